// The image editor window's tools: marker and shape buttons, the pop-up boxes of
// further arrows and symbols, the text tools and the line widths.
#include "kvzdialogs.h"
#include "kvzimageeditoritems.h"
#include "kvzimageeditorlayout.h"
#include "kvzimageeditorwidget.h"
#include "kvztextitemeditor.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {
// Every icon name in this file is appended to this path, so the trailing slash has to stay.
const QString Resources = QStringLiteral(":/KVZMainWindow/Resources/");

// The button starts without a parent. layOutBox hands it to the frame of its box once its row
// joins the frame's layout, and from then on it is deleted with the box.
QPushButton* iconButton(const QString& icon)
{
    auto* button = new QPushButton;
    button->setIcon(QIcon(Resources + icon));
    return button;
}

// The icons "<prefix>left.png", "<prefix>right.png", "<prefix>up.png", "<prefix>down.png".
QList<QPushButton*> directionButtons(const QString& prefix)
{
    QList<QPushButton*> buttons;
    // The order matters: connectBoxButtons pairs buttons with marker types by position, so left,
    // right, up, down takes four consecutive types in just this order.
    for (const char* direction : {"left", "right", "up", "down"})
        buttons << iconButton(prefix + QLatin1String(direction) + QStringLiteral(".png"));
    return buttons;
}

// The code is one full Unicode code point, so the length 1 yields a single character and no
// terminator is needed.
QPushButton* characterButton(char32_t code, const QFont& font, QSize size)
{
    auto* button = new QPushButton(QString::fromUcs4(&code, 1));
    button->setFont(font);
    button->setFixedSize(size);
    return button;
}

// A frameless tool window above the editor whose buttons sit in rows inside a plain
// styled frame, which the box holds with a margin of 1.
void layOutBox(QWidget* box, const QList<QPushButton*>& buttons, int perRow)
{
    // The boxes are created as children of the editor. These flags turn each into a window of its
    // own that the editor still owns, which is why showArrowButtonBox has to move it in screen
    // coordinates.
    box->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    auto* rows = new QVBoxLayout(frame);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    // Each pass takes the next perRow buttons, and mid() shortens the last row when fewer are
    // left. The 16 text symbols at 8 a row give the starts 0 and 8, so two rows. A list with
    // buttons needs perRow above 0, or the loop would not advance.
    for (int first = 0; first < buttons.size(); first += perRow) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        for (QPushButton* button : buttons.mid(first, perRow)) {
            button->setFlat(true);
            row->addWidget(button);
        }
        // The frame already owns the outer layout, so adding the row here also makes the frame the
        // parent of the row's buttons.
        rows->addLayout(row);
    }
    auto* outer = new QGridLayout(box);
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(frame);
}
} // namespace

// ---- building the boxes and the menu ----

// The arrow and triangle boxes: one row of icon buttons.
void KVZImageEditorWidget::createIconButtonBox(QWidget* box, const QList<QPushButton*>& buttons)
{
    for (QPushButton* button : buttons) {
        button->setMinimumSize(28, 28);
        button->setIconSize(QSize(20, 20));
    }
    // As many buttons a row as there are buttons makes a single row.
    installBox(box, buttons, buttons.size());
}

// Besides laying out the box, this records its buttons in their order. connectBoxButtons looks
// them up there, so a box must be installed before its buttons are connected.
void KVZImageEditorWidget::installBox(QWidget* box, const QList<QPushButton*>& buttons, int perRow)
{
    layOutBox(box, buttons, perRow);
    buttonsOfBox.insert(box, buttons);
}

// The pointing hands and the circled numbers: one character a button.
void KVZImageEditorWidget::createCharacterButtonBox(QWidget* box, char32_t first, char32_t last,
                                                    int pointSize, QSize buttonSize, int perRow)
{
    QFont font;
    font.setPointSize(pointSize);
    QList<QPushButton*> buttons;
    // Both ends are included: 0x261C to 0x261F makes 4 buttons, 0x2460 to 0x2469 makes 10.
    for (char32_t character = first; character <= last; ++character)
        buttons << characterButton(character, font, buttonSize);
    installBox(box, buttons, perRow);
}

// Builds 15 symbol buttons and a last one for an own symbol, 16 in two rows of 8.
// createButtonBoxes relies on that order, both for the marker types and for finding the own-symbol
// button as the last one.
void KVZImageEditorWidget::createTextSymbolsButtonBox()
{
    struct Entry
    {
        char32_t character; // 0: an icon
        const char* icon;
        // Point size of the character; icon entries leave it at 0 because they get a fixed icon
        // size instead.
        int size;
        bool bold;
    };
    // The position decides the marker type: entry i, counted from 0, is connected to type 49 + i.
    // The first icon is entry 4 and so arms type 53. Inserting or moving an entry shifts the types
    // of those behind it, so the list in createButtonBoxes must change with it.
    const Entry entries[] = {{0x00B1, nullptr, 32, false},
                             {0x2299, nullptr, 32, false},
                             {0x22A1, nullptr, 32, false},
                             {0x2205, nullptr, 32, false},
                             {0, "icon-fotoeditor-symbol-rechter-winkel.png", 0, false},
                             {0, "icon-fotoeditor-symbol-winkel.png", 0, false},
                             {0x2298, nullptr, 32, false},
                             {0x25CC, nullptr, 40, false},
                             {0x25EC, nullptr, 44, false},
                             {0x22BC, nullptr, 32, false},
                             {0, "icon-fotoeditor-symbol-fadenkreuz.png", 0, false},
                             {0x2318, nullptr, 24, false},
                             {0x2690, nullptr, 32, true},
                             {0x263A, nullptr, 28, true},
                             {0x2639, nullptr, 28, true}};
    // One font goes from button to button, so the bold weight of the flag stays.
    QFont font(QStringLiteral("Arial"));
    QList<QPushButton*> buttons;
    for (const Entry& entry : entries) {
        // Icon entries skip the font steps below, so they leave the shared font as the previous
        // character set it.
        if (!entry.character) {
            QPushButton* button = iconButton(QLatin1String(entry.icon));
            button->setIconSize(QSize(24, 24));
            button->setFixedSize(30, 30);
            buttons << button;
            continue;
        }
        font.setPointSize(entry.size);
        if (entry.bold)
            font.setBold(true);
        buttons << characterButton(entry.character, font, QSize(30, 30));
    }
    // The shared font is bold by now, since the last three entries switched it on and nothing
    // switches it off. The "..." is therefore bold too.
    font.setPointSize(22);
    auto* own = new QPushButton(QStringLiteral("..."));
    own->setFont(font);
    own->setFixedSize(30, 30);
    own->setToolTip(tr("Eigenes Symbol erstellen"));
    buttons << own;
    installBox(textSymbolsBox, buttons, 8);
}

// Pairs button i with marker type i. There may be fewer types than buttons, and the remaining
// buttons stay unconnected here, but never more, since at() must not run past the end of the
// button list.
void KVZImageEditorWidget::connectBoxButtons(QWidget* box, const QList<int>& markerTypes)
{
    const QList<QPushButton*> buttons = buttonsOfBox.value(box);
    for (int i = 0; i < markerTypes.size(); ++i) {
        const int type = markerTypes.at(i);
        // The type is captured by value because the click comes long after this loop has ended.
        connect(buttons.at(i), &QPushButton::clicked, this, [this, type] {
            abortMarkerCreation();
            armMarker(type);
        });
    }
}

// Creates the ten boxes, fills them and gives each button its marker type. It must run before
// connectTools, which copies the box pointers into its own table and sets sizes on two of the
// boxes.
void KVZImageEditorWidget::createButtonBoxes()
{
    // The array holds the addresses of the members, so the loop below can assign the new widgets
    // to them. The first five places are the arrow styles 1 to 5 in order, which the style loop
    // uses as its index.
    QWidget** arrowBoxes[] = {&arrowBox1, &arrowBox2, &arrowBox3,   &arrowBox4,        &arrowBox5,
                              &arrowBox6, &arrowBox7, &triangleBox, &numberSymbolsBox, &textSymbolsBox};
    for (QWidget** box : arrowBoxes)
        *box = new QWidget(this);

    for (int style = 1; style <= 5; ++style) {
        QWidget* box = *arrowBoxes[style - 1];
        createIconButtonBox(box, directionButtons(QStringLiteral("icon-fotoeditor-arrow-%1-").arg(style)));
        // Each style owns four consecutive marker types: style 1 gives 4 * 1 - 3 = 1, so 1 to 4,
        // and style 5 gives 17 to 20.
        const int first = 4 * style - 3;
        connectBoxButtons(box, {first, first + 1, first + 2, first + 3});
    }
    createIconButtonBox(arrowBox6, {iconButton(QStringLiteral("icon-fotoeditor-arrow-6-up.png")),
                                    iconButton(QStringLiteral("icon-fotoeditor-arrow-6-left.png"))});
    // This box shows up before left, so the types run backwards: up arms 22, left arms 21.
    connectBoxButtons(arrowBox6, {22, 21});

    createCharacterButtonBox(arrowBox7, 0x261C, 0x261F, 26, QSize(60, 30), 4);
    connectBoxButtons(arrowBox7, {23, 24, 25, 26});

    createIconButtonBox(triangleBox, directionButtons(QStringLiteral("icon-fotoeditor-triangle-")));
    connectBoxButtons(triangleBox, {27, 28, 29, 30});

    createCharacterButtonBox(numberSymbolsBox, 0x2460, 0x2469, 22, QSize(30, 30), 5);
    connectBoxButtons(numberSymbolsBox, {39, 40, 41, 42, 43, 44, 45, 46, 47, 48});
    createTextSymbolsButtonBox();
    // Fifteen types for sixteen buttons: the last button arms no marker directly but opens the
    // text editor through its own slot.
    connectBoxButtons(textSymbolsBox, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63});
    connect(buttonsOfBox.value(textSymbolsBox).last(), &QPushButton::clicked, this,
            &KVZImageEditorWidget::slotTextSymbol16Clicked);
}

void KVZImageEditorWidget::createLineWidthMenu()
{
    // The entry number picks the icon and the label. Labels below 10 get two leading spaces, as in
    // "  9pt" beside "10pt".
    for (int entry = 1; entry <= 16; ++entry) {
        const QString text =
            entry < 10 ? QStringLiteral("  %1pt").arg(entry) : QStringLiteral("%1pt").arg(entry);
        QAction* action = lineWidthMenu->addAction(
            QIcon(Resources + QStringLiteral("icon-fotoeditor-linewidth%1.png").arg(entry)), text);
        // The scale factor is read when the entry is chosen, not while the menu is built, so the
        // width fits the scale the scene has at that moment.
        connect(action, &QAction::triggered, this, [this, entry] {
            abortMarkerCreation();
            setLineWidth(KVZImageEditorLayout::lineWidthOfEntry(entry, scene.defaultMarkerScaleFactor()));
        });
    }
    lineWidthMenu->adjustSize();
    ui.toolButtonLineWidth->setMenu(lineWidthMenu);
    ui.toolButtonLineWidth->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{ image: none; }"));
}

// ---- choosing a tool ----

void KVZImageEditorWidget::armMarker(int markerType, int rubberbandingType)
{
    // The view holds the marker type and the scene the drawing state. Both are set each time, so a
    // plain marker chosen after a shape replaces the state that shape had left.
    ui.graphicsViewImageEditor->setMarkerType(markerType);
    scene.setRubberbandingType(rubberbandingType);
}

// The palette's marker buttons arm their marker (shapes also their waiting drawing
// state); its box buttons open or close their box. Every tool first drops a marker
// or shape in progress and closes the boxes.
void KVZImageEditorWidget::connectTools()
{
    // Shapes have the types 66 to 72 with the odd states 1 to 13: state = 2 * (type - 66) + 1, so
    // the polygon, 71, waits in state 11. Symbols have no drawing state and pass 0.
    const struct
    {
        QToolButton* button;
        int marker;
        int rubberband;
    } markers[] = {{ui.toolButtonLine, 66, 1},
                   {ui.toolButtonSquare, 67, 3},
                   {ui.toolButtonRect, 68, 5},
                   {ui.toolButtonCircle, 69, 7},
                   {ui.toolButtonEllipse, 70, 9},
                   {ui.toolButtonPolygon, 71, 11},
                   {ui.toolButtonFreehand, 72, 13},
                   {ui.toolButtonSymbolX, 31, 0},
                   {ui.toolButtonSymbolFilledCircle, 32, 0},
                   {ui.toolButtonSymbolAsterisk, 33, 0},
                   {ui.toolButtonSymbolDiamond, 34, 0},
                   {ui.toolButtonTextSymbol1, 35, 0},
                   {ui.toolButtonTextSymbol2, 36, 0},
                   {ui.toolButtonTextSymbol3, 37, 0},
                   {ui.toolButtonTextSymbol4, 38, 0}};
    for (const auto& tool : markers) {
        // The table is local to this method, so the handler keeps its own copy of the row.
        connect(tool.button, &QToolButton::clicked, this, [this, tool] {
            abortMarkerCreation();
            armMarker(tool.marker, tool.rubberband);
        });
    }

    const struct
    {
        QToolButton* button;
        QWidget* box;
        int buttonCount;
    } boxes[] = {{ui.toolButtonArrow1, arrowBox1, 4},
                 {ui.toolButtonArrow2, arrowBox2, 4},
                 {ui.toolButtonArrow3, arrowBox3, 4},
                 {ui.toolButtonArrow4, arrowBox4, 4},
                 {ui.toolButtonArrow5, arrowBox5, 4},
                 {ui.toolButtonArrow6, arrowBox6, 2},
                 {ui.toolButtonArrow7, arrowBox7, 4},
                 {ui.toolButtonTriangle, triangleBox, 4},
                 {ui.toolButtonNumberSymbols, numberSymbolsBox, 10},
                 {ui.toolButtonOtherTextSymbols, textSymbolsBox, 16}};
    // showArrowButtonBox sets a minimum size just for boxes of 2 or 4 buttons, so the two larger
    // ones get theirs here. For the text symbols, 8 buttons of 30 make 240 and two rows of 30 make
    // 60.
    numberSymbolsBox->setMinimumSize(180, 60);
    textSymbolsBox->setMinimumSize(240, 60);
    for (const auto& tool : boxes)
        connect(tool.button, &QToolButton::clicked, this,
                [this, tool] { toggleBox(tool.button, tool.box, tool.buttonCount); });
}

// ---- the boxes ----

void KVZImageEditorWidget::showArrowButtonBox(QToolButton* button, QWidget* box, int buttonCount)
{
    // The place is worked out from the button's position in the editor and the grid's gaps, and is
    // turned into a screen position only for the final move.
    const QPoint place = KVZImageEditorLayout::boxPlace(
        button->geometry(), ui.gridLayout->horizontalSpacing(), ui.gridLayout->verticalSpacing());
    if (buttonCount == 2)
        box->setMinimumSize(60, 30);
    else if (buttonCount == 4)
        box->setMinimumSize(120, 30);
    box->show();
    box->setEnabled(true);
    box->move(mapToGlobal(place));
}

// A box tool button opens its box, or closes it when it was open.
void KVZImageEditorWidget::toggleBox(QToolButton* button, QWidget* box, int buttonCount)
{
    // This must be read before abortMarkerCreation closes the boxes. Afterwards the box would
    // always look closed, and a second click would open it again instead of closing it.
    const bool wasOpen = box->isVisible();
    abortMarkerCreation();
    if (!wasOpen)
        showArrowButtonBox(button, box, buttonCount);
}

// ---- texts ----

void KVZImageEditorWidget::slotTextDocumentChanged(QTextDocument* document)
{
    // Connected to the editor's change signal in runTextEditor, so the scene receives the text at
    // each change and not just once at the end.
    scene.cloneActualTextDocument(document);
}

void KVZImageEditorWidget::on_toolButtonText_clicked()
{
    abortMarkerCreation();
    runTextEditor(1);
}

void KVZImageEditorWidget::slotTextSymbol16Clicked()
{
    abortMarkerCreation();
    runTextEditor(3);
}

// A new text (mode 1: black Arial 16) or an own symbol (mode 3: Wingdings 36 in the
// marker colour); the scene follows the editor's controls, and the next click places
// the text when the editor was accepted.
void KVZImageEditorWidget::runTextEditor(int mode)
{
    const bool symbol = mode == 3;
    const QString family = symbol ? QStringLiteral("Wingdings") : QStringLiteral("Arial");
    const int size = symbol ? 36 : 16;
    // The scene starts from the same values the editor is given below, so nothing of an earlier
    // text or symbol carries over.
    scene.resetActualTextDocument();
    scene.setTextBold(false);
    scene.setTextItalic(false);
    scene.setTextUnderline(false);
    scene.setTextColor(symbol ? scene.markerColor() : QColor(Qt::black));
    scene.setFontFamily(family);
    scene.setFontSize(size);

    // The editor has a parent and a unique_ptr. That works because deleting a QObject also removes
    // it from its parent, so the reset below is the only deletion.
    auto editor = std::make_unique<KVZTextEditor>(Qt::black, mode, this);
    connect(editor.get(), &KVZTextEditor::textDocumentChanged, this,
            &KVZImageEditorWidget::slotTextDocumentChanged);
    connect(editor.get(), &KVZTextEditor::textBold, &scene, &KVZImageEditorGraphicsScene::slotTextBold);
    connect(editor.get(), &KVZTextEditor::textItalic, &scene, &KVZImageEditorGraphicsScene::slotTextItalic);
    connect(editor.get(), &KVZTextEditor::textUnderline, &scene,
            &KVZImageEditorGraphicsScene::slotTextUnderline);
    connect(editor.get(), &KVZTextEditor::colorChanged, &scene, &KVZImageEditorGraphicsScene::slotTextColor);
    connect(editor.get(), &KVZTextEditor::fontFamilyChanged, &scene,
            &KVZImageEditorGraphicsScene::slotFontFamily);
    connect(editor.get(), &KVZTextEditor::fontSizeChanged, &scene,
            &KVZImageEditorGraphicsScene::slotFontSize);
    // These setters run after the connections, so any change signal they cause already reaches the
    // scene.
    editor->setTextBold(false);
    editor->setTextItalic(false);
    editor->setTextUnderline(false);
    editor->setFontScaleFactor(scene.defaultMarkerScaleFactor());
    editor->setTextFontSize(size);
    editor->setTextFontFamily(family);
    if (symbol)
        editor->setTextColor(scene.markerColor());

    const int result = KVZDialogs::exec(editor.get());
    editor.reset();
    // Accepting arms type 64 for an own symbol or 65 for a text. Otherwise the text gathered so
    // far is dropped from the scene.
    if (result == QDialog::Accepted)
        armMarker(symbol ? 64 : 65);
    else
        scene.resetActualTextDocument();
}

// ---- line widths ----

void KVZImageEditorWidget::setLineWidth(int width)
{
    // A width of 0 or less becomes 1.
    const int w = width > 0 ? width : 1;
    scene.setMarkerLineWidth(w);
    // The new width applies to later markers and to the selected items. An empty selection is fine
    // here and brings no message, unlike turning or resizing.
    for (QGraphicsItem* item : scene.selectedItems())
        KVZImageEditorItems::setOutlineWidth(item, w);
}
