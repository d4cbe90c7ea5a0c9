/*
 * Builds the widget tree of a formatted-text field: a 30 pixel tool bar of small icon buttons
 * above a spell-checking text edit, both inside one frame. setupUi() creates the widgets once
 * through makeButton() and makeLine() and stores them in the struct's pointers; Qt's parent chain
 * up to the form owns them. It ends with retranslateUi(), which sets the translated texts and
 * needs those pointers filled. No button is connected to an action here.
 */
#include "kvzrichtexteditform.h"

#include "kvzspellcheckercompletertextedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Goes before the icon file names given to makeButton(). It is a resource path, so setupUi()
// registers the resources before it makes the first button.
const QString IconFolder = QStringLiteral(":/KVZMainWindow/Resources/RichTextEditor/");

// Creates one tool bar button of either class, as QToolButton and QPushButton share the setters
// used here. The tool bar has no layout, so x is the final position; neighbours stand 18 pixels
// apart, 16 for the button and 2 for the gap, as with 5, 23 and 41.
template <class Button>
Button* makeButton(QWidget* toolbar, const char* name, int x, bool checkable, Qt::FocusPolicy focus,
                   const char* icon)
{
    auto* button = new Button(toolbar);
    button->setObjectName(QLatin1String(name));
    // The 7 centres a 16 pixel button in the 30 pixel tool bar: (30 - 16) / 2.
    button->setGeometry(x, 7, 16, 16);
    button->setFixedSize(16, 16);
    button->setCheckable(checkable);
    button->setFocusPolicy(focus);
    button->setIcon(QIcon(IconFolder + QLatin1String(icon)));
    button->setIconSize(QSize(10, 10));
    return button;
}

// The bold and italic icons show the German letters; where the language has another
// letter, the button shows that letter in the style it stands for.
void showLetter(QToolButton* button, const QString& letter, const char* iconLetter,
                void (QFont::*style)(bool))
{
    // The icon already shows this letter, so the button keeps it. This is the case for the German
    // source text "F" on the bold button.
    if (letter == QLatin1String(iconLetter))
        return;
    // The button goes over to text alone; style is the QFont setter, setBold or setItalic, that
    // gives the letter the look of the format.
    button->setIcon(QIcon());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont font = button->font();
    (font.*style)(true);
    // A size in pixels rather than points keeps the letter within the fixed 16 pixel button
    // whatever the screen's resolution.
    font.setPixelSize(11);
    button->setFont(font);
    button->setText(letter);
}

// A sunken vertical line over the full height of the tool bar. Its 8 pixels fill the gap between
// two groups: strike-out ends at 59 + 16 = 75, the line covers 75 to 83, and the next button
// starts at 83.
QFrame* makeLine(QWidget* toolbar, const char* name, int x)
{
    auto* line = new QFrame(toolbar);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(x, 0, 8, 30);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

// Call it once for a form, before anything reads the pointers. The widgets are made from the
// outside in, since each one needs its parent, and are added to the layouts from top to bottom.
void Ui_KVZRichTextEditClass::setupUi(QWidget* form)
{
    // Registers the icons explicitly, which Qt needs where the resource is linked in from a static
    // library.
    Q_INIT_RESOURCE(editoricons);
    form->setObjectName(QStringLiteral("KVZRichTextEditClass"));
    form->resize(841, 265);
    form->setFocusPolicy(Qt::WheelFocus);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(form);
    frame->setObjectName(QStringLiteral("frame"));
    // Leaves the text at least about 20 pixels below the 30 of the tool bar.
    frame->setMinimumHeight(50);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(1);
    verticalLayout_2 = new QVBoxLayout(frame);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    toolbar = new QWidget(frame);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setFixedHeight(30);
    toolbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    const Qt::FocusPolicy click = Qt::ClickFocus;
    // Throwaway buttons tell the default focus policies of their classes. Buttons made with them
    // keep the usual focus behaviour, while those made with ClickFocus are left out of the Tab
    // order.
    const Qt::FocusPolicy tool = QToolButton().focusPolicy();
    const Qt::FocusPolicy push = QPushButton().focusPolicy();
    btnBold = makeButton<QToolButton>(toolbar, "btnBold", 5, true, click, "RichTextEditor-fett.ico");
    btnItalic = makeButton<QToolButton>(toolbar, "btnItalic", 23, true, click, "RichTextEditor-kursiv.ico");
    btnUnderline =
        makeButton<QToolButton>(toolbar, "btnUnderline", 41, true, click, "RichTextEditor-unterstrichen.ico");
    btnStrikeOut = makeButton<QToolButton>(toolbar, "btnStrikeOut", 59, true, tool,
                                           "RichTextEditor-durchgestrichen.ico");
    line = makeLine(toolbar, "line", 75);
    btnForegroundColor = makeButton<QPushButton>(toolbar, "btnForegroundColor", 83, false, click,
                                                 "RichTextEditor-Textfarbe.ico");
    btnMarker =
        makeButton<QPushButton>(toolbar, "btnMarker", 101, false, click, "RichTextEditor-markieren.ico");
    line_2 = makeLine(toolbar, "line_2", 117);
    btnCopyFormat =
        makeButton<QPushButton>(toolbar, "btnCopyFormat", 125, false, push, "RichTextEditor-quast.ico");
    line_3 = makeLine(toolbar, "line_3", 141);
    btnListBullet =
        makeButton<QToolButton>(toolbar, "btnListBullet", 149, true, tool, "RichTextEditor-list-punkt.ico");
    btnListSquare =
        makeButton<QToolButton>(toolbar, "btnListSquare", 167, true, tool, "RichTextEditor-list-quadrat.ico");
    btnListNum =
        makeButton<QToolButton>(toolbar, "btnListNum", 185, true, tool, "RichTextEditor-list-num.ico");
    btnListAbc =
        makeButton<QToolButton>(toolbar, "btnListAbc", 203, true, tool, "RichTextEditor-list-abc.ico");
    btnDecreaseIndent = makeButton<QPushButton>(toolbar, "btnDecreaseIndent", 221, false, push,
                                                "RichTextEditor-einschub-li.ico");
    btnIncreaseIndent = makeButton<QPushButton>(toolbar, "btnIncreaseIndent", 239, false, push,
                                                "RichTextEditor-einschub-rechts.ico");
    verticalLayout_2->addWidget(toolbar);

    // The frame is its parent as it is the tool bar's; added second, it takes the height the fixed
    // tool bar leaves.
    textedit = new KVZSpellCheckerCompleterTextEdit(frame);
    textedit->setObjectName(QStringLiteral("textedit"));
    textedit->setFrameShadow(QFrame::Plain);
    verticalLayout_2->addWidget(textedit);
    verticalLayout->addWidget(frame);
    retranslateUi(form);
}

// Can run again after a change of language, as it sets texts on existing widgets and creates none.
void Ui_KVZRichTextEditClass::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QString());
    btnBold->setToolTip(tr("Fett"));
    btnItalic->setToolTip(tr("Kursiv"));
    // The second argument of tr() tells translators what the single letter is for and separates it
    // from other uses of "F". The third is the letter drawn in the icon, which is not translated.
    showLetter(btnBold, tr("F", "letter on the bold button"), "F", &QFont::setBold);
    showLetter(btnItalic, tr("K", "letter on the italic button"), "K", &QFont::setItalic);
    btnUnderline->setToolTip(tr("Unterstrichen"));
    btnStrikeOut->setToolTip(tr("Durchgestrichen"));
    btnForegroundColor->setToolTip(tr("Textfarbe"));
    btnMarker->setToolTip(tr("Text markieren"));
    btnCopyFormat->setToolTip(tr("Format übertragen"));
    btnListBullet->setToolTip(tr("Aufzählung"));
    btnListSquare->setToolTip(tr("Aufzählung"));
    btnListNum->setToolTip(tr("Nummerierung"));
    btnListAbc->setToolTip(tr("Alphabetisch"));
    btnDecreaseIndent->setToolTip(tr("Einzug verkleinern"));
    btnIncreaseIndent->setToolTip(tr("Einzug vergrößern"));
}
