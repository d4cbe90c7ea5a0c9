/*
 * Drives the image editor window the way a user would, by clicking its tool buttons, pressing keys
 * and answering dialogs, and then compares the state of the window, its scene and its view. The
 * helper functions build a window on a blank picture and put preselected items straight into the
 * scene, so that a test can reach an operation without drawing by mouse. Dialogs never wait for a
 * person: a test first queues a handler, a colour or a message box answer and only then makes the
 * click that opens the dialog. Methods ending in _data supply the rows for the method of the same
 * name. Each test builds its own window, while the records of shown dialogs and messages are
 * shared and are cleared before each run.
 */
#include "kvzdialogs.h"
#include "kvzimageeditorlayout.h"
#include "kvzimageeditortextitem.h"
#include "kvzimageeditorwidget.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"
#include "kvztextitemeditor.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {
QPixmap whitePicture(QSize size)
{
    // A new QPixmap has undefined contents, so it is filled before use; otherwise comparing pixels
    // would depend on chance.
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

// A window on a stored photo (image id 7) or a new sketch; no document is needed
// until OK stores.
std::unique_ptr<KVZImageEditorWidget> photoWindow(QSize size = QSize(800, 600))
{
    // No test here presses OK in the window itself, so nothing is ever stored from these windows.
    return std::make_unique<KVZImageEditorWidget>(nullptr, 7, 0, whitePicture(size), 0);
}

// Differs from photoWindow() in the image id, the third argument and the last one; with these
// values the window titles itself as a sketch and getNewImageId() still gives -1.
std::unique_ptr<KVZImageEditorWidget> sketchWindow(QSize size = QSize(800, 600))
{
    return std::make_unique<KVZImageEditorWidget>(nullptr, -1, 3, whitePicture(size), 1);
}

// Looks a button up by its objectName. The name must exist in the window: findChild gives null for
// an unknown name, and callers click the result at once.
QToolButton* tool(KVZImageEditorWidget& window, const char* name)
{
    return window.findChild<QToolButton*>(QLatin1String(name));
}

// Gives the scene's items from bottom to top without pixmap items. The background picture is
// itself such an item, so an untouched window gives an empty list here although the scene holds
// one item.
QList<QGraphicsItem*> drawn(KVZImageEditorWidget& window)
{
    QList<QGraphicsItem*> items = window.editorScene().items(Qt::AscendingOrder);
    // remove_if only moves the items to keep to the front; the surrounding erase cuts off the
    // rest.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](QGraphicsItem* item) { return item->type() == QGraphicsPixmapItem::Type; }),
                items.end());
    return items;
}

// Adds a selected ellipse with a red outline 6 wide. Without a brush it counts as an outline, with
// one as a filled shape, and the line width and colour tools treat these two differently.
QGraphicsEllipseItem* addEllipse(KVZImageEditorWidget& window, const QRectF& rect,
                                 const QBrush& brush = Qt::NoBrush)
{
    QGraphicsEllipseItem* ellipse = window.editorScene().addEllipse(rect, QPen(Qt::red, 6), brush);
    // The selectable flag has to come before setSelected(), which does nothing on an item that is
    // not selectable.
    ellipse->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    // Turning and scaling work around this point. The default is the item's origin (0, 0), which
    // would make the shape wander off.
    ellipse->setTransformOriginPoint(ellipse->boundingRect().center());
    ellipse->setSelected(true);
    return ellipse;
}

// Adds a selected triangle whose pen and brush the caller chooses, which the recolouring rows
// need. Selecting it leaves earlier items selected, so several calls build up a multiple
// selection.
QGraphicsPolygonItem* addPolygon(KVZImageEditorWidget& window, const QPen& pen, const QBrush& brush)
{
    QGraphicsPolygonItem* polygon =
        window.editorScene().addPolygon(QPolygonF({{0, 0}, {30, 0}, {15, 20}}), pen, brush);
    polygon->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    polygon->setTransformOriginPoint(polygon->boundingRect().center());
    polygon->setSelected(true);
    return polygon;
}

// The next text editor gets the text typed and OK pressed.
void acceptTextEditor(const QString& text)
{
    // Has to be queued before the click that opens the editor. The text is captured by value
    // because the handler runs after this function has returned.
    KVZDialogs::setNextHandler([text](QDialog* dialog) {
        auto* editor = qobject_cast<KVZTextEditor*>(dialog);
        editor->getTextEdit()->insertPlainText(text);
        editor->ui.pushButtonOk->click();
        return dialog->result();
    });
}

// Adds a selected black text directly, without the text editor or a placing click. The scene owns
// the item from addItem() on, so the plain new needs no delete.
KVZGraphicsTextItem* addText(KVZImageEditorWidget& window, const QString& text)
{
    auto* item = new KVZGraphicsTextItem;
    item->setPlainText(text);
    item->setColor(Qt::black);
    window.editorScene().addItem(item);
    item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    item->setSelected(true);
    return item;
}
} // namespace

// Each private slot is one test that Qt Test finds by itself; a slot pair x and x_data runs x once
// per row.
class TstImageEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and before each data row, so the counts of shown boxes
    // start at zero every time.
    void init()
    {
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }

    // ---- picture set-up ----

    void visiblePictureArea_data()
    {
        // A portrait picture higher than 1.34 times its width is cut to a height of 4/3 of the
        // width, centred vertically. For 600 x 900 the ratio is 1.5, so the height becomes 800 and
        // the top (900 - 800) / 2 = 50. Landscape and square pictures stay whole.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("visible");
        QTest::newRow("portrait 600 x 900") << QSize(600, 900) << QRect(0, 50, 600, 800);
        QTest::newRow("ratio exactly 1.34") << QSize(100, 134) << QRect(0, 0, 100, 134);
        // 804 / 600 is exactly 1.34 and still counts as uncut; one pixel more starts the cut. At
        // 805 the spare 5 pixels give a top of 2, since the half is rounded down.
        QTest::newRow("600 x 804") << QSize(600, 804) << QRect(0, 0, 600, 804);
        QTest::newRow("600 x 805") << QSize(600, 805) << QRect(0, 2, 600, 800);
        QTest::newRow("600 x 1000") << QSize(600, 1000) << QRect(0, 100, 600, 800);
        QTest::newRow("landscape") << QSize(1000, 600) << QRect(0, 0, 1000, 600);
        QTest::newRow("square") << QSize(500, 500) << QRect(0, 0, 500, 500);
    }

    // Checks the pure calculation first and then that the window, the scene and the view all use
    // the same rectangle, as scrolling and drawing would disagree otherwise.
    void visiblePictureArea()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, visible);
        QCOMPARE(KVZImageEditorLayout::visiblePictureArea(picture), visible);
        auto window = photoWindow(picture);
        QCOMPARE(window->calcSceneRect(), visible);
        QCOMPARE(window->editorScene().sceneRect(), QRectF(visible));
        QCOMPARE(window->ui.graphicsViewImageEditor->sceneRect(), QRectF(visible));
    }

    // A 600 x 900 photo opens cut to 600 x 800. After the turn the scene is the full 900 x 600,
    // which shows that the whole picture is turned and not just the visible part, and that the
    // visible area is worked out again for the new shape.
    void quarterTurnShowsTheWholePicture()
    {
        auto window = photoWindow(QSize(600, 900));
        window->show();
        tool(*window, "toolButtonImageRotateRight")->click();
        QCOMPARE(window->getPicture().size(), QSize(900, 600));
        QCOMPARE(window->editorScene().sceneRect(), QRectF(0, 0, 900, 600));
        QCOMPARE(window->ui.graphicsViewImageEditor->sceneRect(), QRectF(0, 0, 900, 600));
        QVERIFY(window->isPictureRotated());
    }

    void newSketchAndStoredPhoto()
    {
        auto sketch = sketchWindow(QSize(800, 600));
        KVZImageEditorGraphicsScene& scene = sketch->editorScene();
        // The factor relates the picture to a base of 600, here 800 / 600 = 1.333. Line widths and
        // text sizes are multiplied by it so that they look alike on pictures of different sizes.
        QCOMPARE(scene.defaultMarkerScaleFactor(), 800 / 600.0);
        QCOMPARE(scene.markerLineWidth(), 6);
        QCOMPARE(scene.markerBorderWidth(), 3.0);
        QCOMPARE(scene.markerColor(), QColor(Qt::red));
        QCOMPARE(sketch->windowTitle(), QStringLiteral("Skizze erstellen"));
        QCOMPARE(sketch->ui.lbl_Foto->text(), QStringLiteral("Skizze"));
        QCOMPARE(sketch->ui.graphicsViewImageEditor->backgroundBrush().color(), QColor(Qt::gray));
        // Marker type 0 means that no tool is armed, so a click into the picture places nothing.
        QCOMPARE(sketch->ui.graphicsViewImageEditor->markerType(), 0);
        QCOMPARE(sketch->getNewImageId(), -1);

        auto photo = photoWindow();
        QCOMPARE(photo->windowTitle(), QStringLiteral("Foto bearbeiten"));
        QCOMPARE(photo->ui.lbl_Foto->text(), QStringLiteral("Foto"));
        QCOMPARE(photo->ui.label->text(), QStringLiteral("Zeichnen"));
        for (QWidget* box : photo->buttonBoxes())
            QVERIFY(!box->isVisible());
    }

    // The starting width is a whole number that shrinks with the picture: 6 at 800 x 600, but 0 at
    // 110 x 90. Unlike the menu entries, it has no lower limit of 1.
    void smallPictureStartsWithLineWidthZero()
    {
        auto window = photoWindow(QSize(110, 90));
        QCOMPARE(window->editorScene().markerLineWidth(), 0);
    }

    // ---- line widths ----

    void lineWidths_data()
    {
        // The expected width is the entry times the scale factor, rounded to the nearest whole
        // number and at least 1. At 800 / 600, 2pt gives 2.67 and so 3, and 16pt gives 21.33 and
        // so 21.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("width");
        const QSize sketch(800, 600);
        QTest::newRow("  1pt at 800/600") << sketch << 1 << 1;
        QTest::newRow("  2pt at 800/600") << sketch << 2 << 3;
        QTest::newRow("  3pt at 800/600") << sketch << 3 << 4;
        QTest::newRow("  5pt at 800/600") << sketch << 5 << 7;
        QTest::newRow("16pt at 800/600") << sketch << 16 << 21;
        // At 0.1 the entries 1 to 4 would round to 0 and are lifted to 1, while 5 to 14 round to 1
        // anyway. 15pt gives 1.5 and is the first to reach 2.
        const QSize tiny(60, 40); // factor 0.1
        for (int entry = 1; entry <= 14; ++entry)
            QTest::newRow(qPrintable(QStringLiteral("%1pt at 0.1").arg(entry))) << tiny << entry << 1;
        QTest::newRow("15pt at 0.1") << tiny << 15 << 2;
        QTest::newRow("16pt at 0.1") << tiny << 16 << 2;
    }

    // Entries count from 1 and the action list from 0, hence the entry - 1. One-digit entries
    // carry two leading blanks, which are part of the compared text.
    void lineWidths()
    {
        QFETCH(QSize, picture);
        QFETCH(int, entry);
        QFETCH(int, width);
        auto window = photoWindow(picture);
        const QList<QAction*> entries = window->lineWidthMenu->actions();
        QCOMPARE(entries.size(), 16);
        QCOMPARE(entries.at(entry - 1)->text(),
                 entry < 10 ? QStringLiteral("  %1pt").arg(entry) : QStringLiteral("%1pt").arg(entry));
        // Arms the line tool by its number, so that the final check proves that choosing a width
        // disarms a tool.
        window->ui.graphicsViewImageEditor->setMarkerType(66);
        entries.at(entry - 1)->trigger();
        QCOMPARE(window->editorScene().markerLineWidth(), width);
        QCOMPARE(window->ui.graphicsViewImageEditor->markerType(), 0);
    }

    // All three items are selected at once, so what stays unchanged is left alone because of its
    // kind and not for want of a selection.
    void lineWidthReachesOnlyOutlines()
    {
        auto window = photoWindow();
        QGraphicsEllipseItem* outline = addEllipse(*window, QRectF(10, 10, 80, 40));
        QGraphicsEllipseItem* filled = addEllipse(*window, QRectF(200, 10, 33, 33), QBrush(Qt::red));
        // Width 0 is Qt's hairline, one pixel wide at any zoom. A filled shape must keep it when
        // the line width changes.
        filled->setPen(QPen(Qt::red, 0));
        KVZGraphicsTextItem* text = addText(*window, QStringLiteral("Riss"));
        const QFont font = text->font();
        // Index 7 is the 8pt entry; 8 times 800 / 600 is 10.67, rounded to the 11 expected below.
        window->lineWidthMenu->actions().at(7)->trigger(); // "  8pt"
        QCOMPARE(outline->pen().width(), 11);
        QCOMPARE(filled->pen().widthF(), 0.0);
        QCOMPARE(text->font(), font);
        QCOMPARE(window->ui.toolButtonLineWidth->menu(), window->lineWidthMenu);
        QCOMPARE(window->ui.toolButtonLineWidth->popupMode(), QToolButton::InstantPopup);
    }

    // ---- tools and boxes ----

    void toolsArmTheirMarker_data()
    {
        // Shapes that are drawn by dragging or by several clicks start with an odd rubberband
        // number, from 1 for the line to 13 for freehand. Symbols have the rubberband type 0, as
        // there is nothing to stretch.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("rubberband");
        QTest::newRow("line") << "toolButtonLine" << 66 << 1;
        QTest::newRow("square") << "toolButtonSquare" << 67 << 3;
        QTest::newRow("rectangle") << "toolButtonRect" << 68 << 5;
        QTest::newRow("circle") << "toolButtonCircle" << 69 << 7;
        QTest::newRow("ellipse") << "toolButtonEllipse" << 70 << 9;
        QTest::newRow("polygon") << "toolButtonPolygon" << 71 << 11;
        QTest::newRow("freehand") << "toolButtonFreehand" << 72 << 13;
        QTest::newRow("circled X") << "toolButtonSymbolX" << 31 << 0;
        QTest::newRow("filled circle") << "toolButtonSymbolFilledCircle" << 32 << 0;
        QTest::newRow("asterisk") << "toolButtonSymbolAsterisk" << 33 << 0;
        QTest::newRow("diamond") << "toolButtonSymbolDiamond" << 34 << 0;
        QTest::newRow("question mark") << "toolButtonTextSymbol1" << 35 << 0;
        QTest::newRow("exclamation mark") << "toolButtonTextSymbol2" << 36 << 0;
        QTest::newRow("ballot X") << "toolButtonTextSymbol3" << 37 << 0;
        QTest::newRow("check mark") << "toolButtonTextSymbol4" << 38 << 0;
    }

    // Builds up two leftovers, a half-drawn polygon and an open arrow box, and expects the clicked
    // tool to clear both before it arms itself.
    void toolsArmTheirMarker()
    {
        QFETCH(QString, button);
        QFETCH(int, marker);
        QFETCH(int, rubberband);
        auto window = photoWindow();
        // A polygon half drawn is dropped first.
        tool(*window, "toolButtonPolygon")->click();
        KVZImageEditorGraphicsScene& scene = window->editorScene();
        // Sets up by hand the state in the middle of a polygon: a path item registered with the
        // scene and the rubberband type 12, which follows the polygon's starting value 11. The
        // path must be in the scene, or the later check for an empty drawing would prove nothing.
        QPainterPath start;
        start.moveTo(10, 10);
        QGraphicsPathItem* half = scene.addPath(QPainterPath());
        half->setPath(start);
        scene.setRubberbandingPathItem(half);
        scene.setRubberbandingType(12);
        tool(*window, "toolButtonArrow1")->click();
        // The main window is never shown in this test. The box can still be visible because it is
        // a window of its own and not an embedded child.
        QVERIFY(window->arrowBox1->isVisible());

        window->findChild<QToolButton*>(button)->click();
        QCOMPARE(window->ui.graphicsViewImageEditor->markerType(), marker);
        QCOMPARE(scene.rubberbandingType(), rubberband);
        QVERIFY(drawn(*window).isEmpty());
        QVERIFY(!window->arrowBox1->isVisible());
    }

    // The opener works as a switch: the first click shows its box, the second hides it. Opening
    // another box closes the one before, which the count over all boxes confirms.
    void oneBoxAtATime()
    {
        auto window = photoWindow();
        window->show();
        QToolButton* hands = tool(*window, "toolButtonArrow7");
        hands->click();
        QVERIFY(window->arrowBox7->isVisible());
        hands->click();
        QVERIFY(!window->arrowBox7->isVisible());
        hands->click();
        QVERIFY(window->arrowBox7->isVisible());
        tool(*window, "toolButtonTriangle")->click();
        QVERIFY(!window->arrowBox7->isVisible());
        QVERIFY(window->triangleBox->isVisible());
        int open = 0;
        for (QWidget* box : window->buttonBoxes())
            open += box->isVisible() ? 1 : 0;
        QCOMPARE(open, 1);
        QVERIFY(window->triangleBox->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->triangleBox->windowFlags() & Qt::WindowStaysOnTopHint);
        // The box position is calculated from the button's geometry inside the main window. As the
        // box is a separate window, the point has to be mapped to screen coordinates before it is
        // compared.
        const QPoint place = KVZImageEditorLayout::boxPlace(window->ui.toolButtonTriangle->geometry(),
                                                            window->ui.gridLayout->horizontalSpacing(),
                                                            window->ui.gridLayout->verticalSpacing());
        QCOMPARE(window->triangleBox->pos(), window->mapToGlobal(place));
        QCOMPARE(window->triangleBox->minimumSize(), QSize(120, 30));

        // Escape closes the box and keeps the window.
        QSignalSpy finished(window.get(), &QDialog::finished);
        // Escape is used up by the open box. If it went on to the dialog, finished would be
        // emitted and the window would close.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->triangleBox->isVisible());
        QCOMPARE(finished.size(), 0);
    }

    void boxPlaceBesideTheButton()
    {
        // The x value is left + width + horizontal spacing + 2, so 30 + 30 + 6 + 2 = 68; the y
        // value is top + vertical spacing + 1, so 219 + 4 + 1 = 224. The second line leaves only
        // the fixed 2 and 1 beside the width.
        QCOMPARE(KVZImageEditorLayout::boxPlace(QRect(30, 219, 30, 30), 6, 4), QPoint(68, 224));
        QCOMPARE(KVZImageEditorLayout::boxPlace(QRect(0, 0, 30, 30), 0, 0), QPoint(32, 1));
    }

    void boxButtonsArmTheirMarker_data()
    {
        // The markers are listed in the order of the buttons in the box, not in numerical order:
        // the double arrows start with 22.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("markers");
        QTest::newRow("block arrows") << "toolButtonArrow1" << QList<int>{1, 2, 3, 4};
        QTest::newRow("outlined arrows") << "toolButtonArrow2" << QList<int>{5, 6, 7, 8};
        QTest::newRow("slim arrows") << "toolButtonArrow3" << QList<int>{9, 10, 11, 12};
        QTest::newRow("thin chevrons") << "toolButtonArrow4" << QList<int>{13, 14, 15, 16};
        QTest::newRow("broad chevrons") << "toolButtonArrow5" << QList<int>{17, 18, 19, 20};
        QTest::newRow("double arrows, up first") << "toolButtonArrow6" << QList<int>{22, 21};
        QTest::newRow("hands left, up, right, down") << "toolButtonArrow7" << QList<int>{23, 24, 25, 26};
        QTest::newRow("triangles") << "toolButtonTriangle" << QList<int>{27, 28, 29, 30};
        QTest::newRow("numbers") << "toolButtonNumberSymbols"
                                 << QList<int>{39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
        QTest::newRow("further symbols")
            << "toolButtonOtherTextSymbols"
            << QList<int>{49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
    }

    // Finds the box through its opener rather than by name, which also proves that each opener
    // shows the right one, as its buttons must then arm the listed markers.
    void boxButtonsArmTheirMarker()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, markers);
        auto window = photoWindow();
        window->show();
        QToolButton* opener = window->findChild<QToolButton*>(button);
        opener->click();
        QWidget* box = nullptr;
        for (QWidget* candidate : window->buttonBoxes())
            if (candidate->isVisible())
                box = candidate;
        QVERIFY(box);
        const QList<QPushButton*> buttons = window->boxButtons(box);
        // At least as many, not equally many: the box with further symbols has 16 buttons but 15
        // fixed markers. Its last button opens the text editor, and another test covers it.
        QVERIFY(buttons.size() >= markers.size());
        for (int i = 0; i < markers.size(); ++i) {
            // Each choice closes the box, so it has to be opened again for the next button. In the
            // first round it is still open.
            if (!box->isVisible())
                opener->click();
            buttons.at(i)->click();
            QCOMPARE(window->ui.graphicsViewImageEditor->markerType(), markers.at(i));
            QCOMPARE(window->editorScene().rubberbandingType(), 0);
            QVERIFY(!box->isVisible());
        }
    }

    // Pins characters to positions, since the marker is armed by position. A changed order would
    // put another symbol into the picture than the one shown on the button.
    void boxCharacters()
    {
        auto window = photoWindow();
        QStringList hands;
        for (QPushButton* button : window->boxButtons(window->arrowBox7))
            hands << button->text();
        QCOMPARE(hands, (QStringList{QString(QChar(0x261C)), QString(QChar(0x261D)), QString(QChar(0x261E)),
                                     QString(QChar(0x261F))}));
        const QList<QPushButton*> numbers = window->boxButtons(window->numberSymbolsBox);
        QCOMPARE(numbers.size(), 10);
        // U+2460 to U+2469 are the circled numbers 1 to 10, so the tenth button must end on this
        // character.
        QCOMPARE(numbers.last()->text(), QString(QChar(0x2469)));
        const QList<QPushButton*> symbols = window->boxButtons(window->textSymbolsBox);
        QCOMPARE(symbols.size(), 16);
        QCOMPARE(symbols.at(0)->text(), QString(QChar(0x00B1)));
        // This symbol is shown as an icon and has no text, so a search for it by text would find
        // nothing.
        QVERIFY(symbols.at(4)->text().isEmpty());
        QVERIFY(!symbols.at(4)->icon().isNull());
        QVERIFY(symbols.at(12)->font().bold());
        QVERIFY(symbols.at(15)->font().bold());
        QCOMPARE(symbols.at(15)->text(), QStringLiteral("..."));
        QCOMPARE(symbols.at(15)->toolTip(), QStringLiteral("Eigenes Symbol erstellen"));
    }

    // Tooltips are compared literally, including the double blanks in two of them.
    void toolTipsAndSymbolTexts()
    {
        auto window = photoWindow();
        const QList<QPair<const char*, QString>> tips{
            {"toolButtonText", QStringLiteral("Text  einfügen")},
            {"toolButtonSquare", QStringLiteral("Quadrat  einfügen")},
            {"toolButtonLine", QStringLiteral("Linie einfügen")},
            {"toolButtonArrow6", QStringLiteral("Doppelpfeil einfügen")},
            {"toolButtonNumberSymbols", QStringLiteral("Zahlensymbol einfügen")},
            {"toolButtonOtherTextSymbols", QStringLiteral("weiteres Symbol einfügen")},
            {"toolButtonLineWidth", QStringLiteral("Linienstärke ändern")},
            {"toolButtonImageRotateLeft", QStringLiteral("Hintergrund nach links drehen")},
            {"toolButtonRotateLeft", QStringLiteral("Selektierte Objekte nach links drehen")},
            {"toolButtonDownscale", QStringLiteral("Selektierte Objekte verkleinern")},
            {"toolButtonColor", QStringLiteral("Farbe ändern")}};
        for (const auto& tip : tips)
            QCOMPARE(tool(*window, tip.first)->toolTip(), tip.second);

        const QList<QPair<const char*, QString>> symbols{
            {"toolButtonArrow7", QString(QChar(0x261C))},
            {"toolButtonTextSymbol1", QStringLiteral("?")},
            {"toolButtonTextSymbol2", QStringLiteral("!")},
            {"toolButtonTextSymbol3", QString(QChar(0x2717))},
            {"toolButtonNumberSymbols", QString(QChar(0x2460))},
            {"toolButtonOtherTextSymbols", QStringLiteral("...")}};
        // Sets the translated texts again on the finished window. The symbols, the font and the
        // photo title must still be right afterwards, so none of them may depend on something that
        // this call overwrites.
        window->ui.retranslateUi(window.get());
        for (const auto& symbol : symbols)
            QCOMPARE(tool(*window, symbol.first)->text(), symbol.second);
        QCOMPARE(tool(*window, "toolButtonArrow7")->font().family(), QStringLiteral("Wingdings"));
        QCOMPARE(tool(*window, "toolButtonArrow7")->font().pointSize(), 24);
        QVERIFY(tool(*window, "toolButtonArrow7")->font().bold());
        QVERIFY(tool(*window, "toolButtonLine")->text().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Foto bearbeiten"));
        QCOMPARE(window->ui.pushButtonCancel->text(), QStringLiteral("Abbrechen"));
    }

    // ---- texts ----

    void textToolArmsTheTextWhenAccepted()
    {
        // Follows the text from the editor to the scene: OK hands over the document and its
        // format, and marker 65 then waits for the click that places it.
        auto window = photoWindow();
        // Uses its own handler instead of acceptTextEditor() because the Bold button has to be
        // pressed between typing and OK.
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* editor = qobject_cast<KVZTextEditor*>(dialog);
            editor->getTextEdit()->insertPlainText(QStringLiteral("Riss 2 mm"));
            editor->ui.pushButtonTextBold->click();
            editor->ui.pushButtonOk->click();
            return dialog->result();
        });
        tool(*window, "toolButtonText")->click();
        KVZImageEditorGraphicsScene& scene = window->editorScene();
        QCOMPARE(window->ui.graphicsViewImageEditor->markerType(), 65);
        QVERIFY(scene.getActualTextDocument());
        QCOMPARE(scene.getActualTextDocument()->toPlainText(), QStringLiteral("Riss 2 mm"));
        QVERIFY(scene.textBold());
        // The scene keeps the size as chosen, 16, while the document holds it scaled for the
        // picture, 16 * 800 / 600 = 21.33 points. Mixing up the two would scale a text twice or
        // not at all.
        QCOMPARE(scene.fontSize(), 16);
        QCOMPARE(scene.fontFamily(), QStringLiteral("Arial"));
        QCOMPARE(scene.textColor(), QColor(Qt::black));
        QTextCursor cursor(scene.getActualTextDocument());
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().fontPointSize(), 16 * 800 / 600.0);
    }

    // After OK in the text editor the status line asks for the click that places the
    // text; placing or dropping it clears the line.
    void waitingTextIsNamedInTheStatusLine_data()
    {
        // The value is either one of the words click and escape or the objectName of the tool to
        // press.
        QTest::addColumn<QString>("then"); // what ends the wait
        QTest::addColumn<int>("marker");   // armed afterwards
        QTest::newRow("click places it") << "click" << 0;
        QTest::newRow("Escape drops it") << "escape" << 0;
        QTest::newRow("another tool drops it") << "toolButtonLine" << 66;
    }

    // The window is shown because isVisible() on the status label needs visible parents, and
    // because the click is aimed at the middle of the laid-out view.
    void waitingTextIsNamedInTheStatusLine()
    {
        QFETCH(QString, then);
        QFETCH(int, marker);
        auto window = photoWindow();
        window->show();
        QLabel* status = window->ui.labelStatusHint;
        KVZImageEditorGraphicsView* view = window->ui.graphicsViewImageEditor;
        QVERIFY(status->text().isEmpty());
        acceptTextEditor(QStringLiteral("Riss"));
        tool(*window, "toolButtonText")->click();
        QCOMPARE(status->text(), QStringLiteral("Klicken Sie in das Bild, wo der Text stehen soll. Esc oder "
                                                "ein anderes Werkzeug verwirft ihn."));
        QVERIFY(status->isVisible());
        // Mouse events of a graphics view arrive at its viewport, so the click goes there, while
        // the key goes to the view itself.
        if (then == "click")
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->viewport()->rect().center());
        else if (then == "escape")
            QTest::keyClick(view, Qt::Key_Escape);
        else
            tool(*window, then.toLatin1().constData())->click();
        QCOMPARE(view->markerType(), marker);
        QVERIFY(status->text().isEmpty());
        // Only the click leaves an item behind; Escape and the other tool must drop the text
        // without a trace in the scene.
        QCOMPARE(drawn(*window).size(), then == "click" ? 1 : 0);
    }

    // The symbol has its own wording. Here the wait is ended by calling abortMarkerCreation()
    // directly, so the clearing of the line is checked without a key or another tool.
    void waitingSymbolIsNamedInTheStatusLine()
    {
        auto window = photoWindow();
        acceptTextEditor(QStringLiteral("#"));
        window->boxButtons(window->textSymbolsBox).last()->click();
        QCOMPARE(window->ui.labelStatusHint->text(),
                 QStringLiteral("Klicken Sie in das Bild, wo das Symbol stehen soll. Esc oder ein anderes "
                                "Werkzeug verwirft es."));
        window->abortMarkerCreation();
        QVERIFY(window->ui.labelStatusHint->text().isEmpty());
    }

    // Text has been typed before Cancel, so this also covers that no half-finished document
    // reaches the scene.
    void cancelledTextArmsNothing()
    {
        auto window = photoWindow();
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* editor = qobject_cast<KVZTextEditor*>(dialog);
            editor->getTextEdit()->insertPlainText(QStringLiteral("Riss"));
            // The answer must be set before the click: click() runs the whole cancel handling
            // before it returns, including a question it may ask.
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            editor->ui.pushButtonCancel->click();
            return dialog->result();
        });
        tool(*window, "toolButtonText")->click();
        QCOMPARE(window->ui.graphicsViewImageEditor->markerType(), 0);
        QVERIFY(!window->editorScene().getActualTextDocument());
    }

    // An own symbol uses the same editor as a text but other starting values: Wingdings at 36
    // instead of Arial at 16, and the current marker colour instead of black. The colour is set to
    // blue first, as the default red could not show where it came from.
    void ownSymbolTakesTheMarkerColour()
    {
        auto window = photoWindow();
        window->editorScene().setMarkerColor(Qt::blue);
        QString family;
        KVZDialogs::setNextHandler([&family](QDialog* dialog) {
            auto* editor = qobject_cast<KVZTextEditor*>(dialog);
            family = editor->ui.comboBoxFont->currentText();
            editor->getTextEdit()->insertPlainText(QStringLiteral("#"));
            editor->ui.pushButtonOk->click();
            return dialog->result();
        });
        window->boxButtons(window->textSymbolsBox).last()->click();
        QCOMPARE(window->ui.graphicsViewImageEditor->markerType(), 64);
        KVZImageEditorGraphicsScene& scene = window->editorScene();
        QCOMPARE(scene.textColor(), QColor(Qt::blue));
        QCOMPARE(scene.fontFamily(), QStringLiteral("Wingdings"));
        QCOMPARE(scene.fontSize(), 36);
        // The colour has to be in the document's characters as well, not only in the scene's
        // setting.
        QTextCursor cursor(scene.getActualTextDocument());
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::blue));
    }

    // ---- item operations ----

    void ellipseEnlargedAndReducedKeepsItsCentre()
    {
        // An ellipse is resized through its rectangle and a polygon through its scale. That keeps
        // the ellipse's scale at 1 and its line at 6, while scaling the item would widen the line
        // too.
        auto window = photoWindow();
        QGraphicsEllipseItem* ellipse = addEllipse(*window, QRectF(100, 100, 40, 20));
        QGraphicsPolygonItem* polygon = addPolygon(*window, QPen(Qt::white, 3), QBrush(Qt::red));
        const QPointF centre = ellipse->sceneBoundingRect().center();
        tool(*window, "toolButtonUpscale")->click();
        tool(*window, "toolButtonDownscale")->click();
        // One step up and one down do not cancel out exactly: steps of 1.1 and 0.9 give 0.99, so
        // the width ends at 39.6 and the height at 19.8.
        QCOMPARE(ellipse->rect().size(), QSizeF(40 * 0.99, 20 * 0.99));
        QCOMPARE(ellipse->scale(), 1.0);
        QCOMPARE(ellipse->sceneBoundingRect().center(), centre);
        // The new rectangle needs a new turning point at its centre, or the next rotation would
        // swing the ellipse aside.
        QCOMPARE(ellipse->transformOriginPoint(), ellipse->boundingRect().center());
        // The polygon's two steps fit together more closely, as 1.1 * 0.9091 = 1.00001.
        QVERIFY(qFuzzyCompare(polygon->scale(), 1.00001));
        QCOMPARE(ellipse->pen().width(), 6);
    }

    // Each click adds 15 degrees to the present angle, and Qt counts clockwise as positive: two
    // clicks right give 30, one left brings it back to 15.
    void selectedItemsTurnBy15Degrees()
    {
        auto window = photoWindow();
        QGraphicsPolygonItem* polygon = addPolygon(*window, QPen(Qt::white, 3), QBrush(Qt::red));
        tool(*window, "toolButtonRotateRight")->click();
        tool(*window, "toolButtonRotateRight")->click();
        QCOMPARE(polygon->rotation(), 30.0);
        tool(*window, "toolButtonRotateLeft")->click();
        QCOMPARE(polygon->rotation(), 15.0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void emptySelectionIsExplained_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("turn right") << "toolButtonRotateRight"
                                    << "Objekte drehen";
        QTest::newRow("turn left") << "toolButtonRotateLeft"
                                   << "Objekte drehen";
        QTest::newRow("enlarge") << "toolButtonUpscale"
                                 << "Objekt vergrößern";
        QTest::newRow("reduce") << "toolButtonDownscale"
                                << "Objekt verkleinern";
    }

    // Without a selection the tools explain themselves in a message and leave the items alone,
    // although there is an item they could work on.
    void emptySelectionIsExplained()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        auto window = photoWindow();
        QGraphicsPolygonItem* polygon = addPolygon(*window, QPen(Qt::white, 3), QBrush(Qt::red));
        polygon->setSelected(false);
        // Arms a tool first, since even an operation that ends in the message has to disarm it.
        tool(*window, "toolButtonCircle")->click();
        window->findChild<QToolButton*>(button)->click();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, title);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Information);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(
            QStringLiteral("Sie haben kein Objekt ausgewählt.\n")));
        QCOMPARE(polygon->rotation(), 0.0);
        QCOMPARE(polygon->scale(), 1.0);
        QCOMPARE(window->ui.graphicsViewImageEditor->markerType(), 0);
        QCOMPARE(window->editorScene().rubberbandingType(), 0);
    }

    // In a filled shape the fill takes the new colour. Its outline follows only if it is a
    // hairline of width 0 and has the colour of the fill; then it is seen as part of the fill. An
    // unfilled shape changes its outline alone.
    void recolourRules_data()
    {
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<QBrush>("brush");
        QTest::addColumn<QColor>("penAfter");
        QTest::addColumn<QColor>("brushAfter");
        const QColor green(Qt::green);
        QTest::newRow("filled, hairline of the fill")
            << QPen(QColor(Qt::red), 0) << QBrush(Qt::red) << green << green;
        // A white outline sets the symbol off from the picture, so it must outlast the
        // recolouring.
        QTest::newRow("filled, white outline")
            << QPen(QColor(Qt::white), 3) << QBrush(Qt::red) << QColor(Qt::white) << green;
        // The same colour is not enough: with a width of 2 the outline stays red. The next row
        // fails the other half of the condition, a hairline that differs from the fill.
        QTest::newRow("filled, wide outline of the fill")
            << QPen(QColor(Qt::red), 2) << QBrush(Qt::red) << QColor(Qt::red) << green;
        QTest::newRow("filled, hairline of another colour")
            << QPen(QColor(Qt::blue), 0) << QBrush(Qt::red) << QColor(Qt::blue) << green;
        // Black is the default colour of a QBrush without a style, so it stands for an untouched
        // brush.
        QTest::newRow("unfilled") << QPen(QColor(Qt::red), 4) << QBrush(Qt::NoBrush) << green
                                  << QColor(Qt::black);
    }

    void recolourRules()
    {
        QFETCH(QPen, pen);
        QFETCH(QBrush, brush);
        QFETCH(QColor, penAfter);
        QFETCH(QColor, brushAfter);
        auto window = photoWindow();
        QGraphicsPolygonItem* polygon = addPolygon(*window, pen, brush);
        KVZDialogs::setNextColor(Qt::green);
        tool(*window, "toolButtonColor")->click();
        QCOMPARE(polygon->pen().color(), penAfter);
        QCOMPARE(polygon->pen().widthF(), pen.widthF());
        QCOMPARE(polygon->brush().color(), brushAfter);
        // The style must stay as it was, or an unfilled shape would suddenly be filled.
        QCOMPARE(polygon->brush().style(), brush.style());
        // The chosen colour also becomes the marker colour, so items drawn later use it.
        QCOMPARE(window->editorScene().markerColor(), QColor(Qt::green));
    }

    // Text carries its colour in the document's characters and a line only in its pen, so both are
    // checked where the colour takes effect. The width of the line must survive the new pen
    // colour.
    void recolourTextsAndOutlines()
    {
        auto window = photoWindow();
        KVZGraphicsTextItem* text = addText(*window, QStringLiteral("Fuge offen"));
        QGraphicsLineItem* line = window->editorScene().addLine(QLineF(0, 0, 50, 50), QPen(Qt::red, 5));
        line->setFlag(QGraphicsItem::ItemIsSelectable);
        line->setSelected(true);
        KVZDialogs::setNextColor(Qt::darkYellow);
        tool(*window, "toolButtonColor")->click();
        QCOMPARE(text->color(), QColor(Qt::darkYellow));
        QTextCursor cursor(text->document());
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::darkYellow));
        QCOMPARE(line->pen().color(), QColor(Qt::darkYellow));
        QCOMPARE(line->pen().width(), 5);
    }

    void cancelledColourChangesNothing()
    {
        auto window = photoWindow();
        QGraphicsPolygonItem* polygon = addPolygon(*window, QPen(Qt::white, 3), QBrush(Qt::red));
        // An invalid QColor is what Qt's colour dialog returns on Cancel.
        KVZDialogs::setNextColor(QColor());
        tool(*window, "toolButtonColor")->click();
        // Proves that the dialog did open; otherwise the unchanged colours below would also pass
        // if the button did nothing.
        QCOMPARE(KVZDialogs::shown(), QStringList{QStringLiteral("QColorDialog")});
        QCOMPARE(window->editorScene().markerColor(), QColor(Qt::red));
        QCOMPARE(polygon->brush().color(), QColor(Qt::red));
    }

    // Four turns in the same direction must give back the picture pixel for pixel, so no turn may
    // smooth, scale or cut it.
    void fourQuarterTurnsRestoreThePicture()
    {
        QPixmap picture(60, 90);
        picture.fill(Qt::white);
        {
            // The blue corner makes the picture asymmetrical, as an all-white one would hide a
            // wrong turn. The braces end the painter before the pixmap is used further.
            QPainter painter(&picture);
            painter.fillRect(0, 0, 10, 20, Qt::blue);
        }
        for (const char* button : {"toolButtonImageRotateRight", "toolButtonImageRotateLeft"}) {
            KVZImageEditorWidget window(nullptr, 7, 0, picture, 0);
            for (int turn = 0; turn < 4; ++turn)
                tool(window, button)->click();
            QCOMPARE(window.getPicture().toImage(), picture.toImage());
            // Still true although the picture looks as before: it records that turns were made,
            // not the resulting angle.
            QVERIFY(window.isPictureRotated());
        }
        KVZImageEditorWidget window(nullptr, 7, 0, picture, 0);
        tool(window, "toolButtonImageRotateRight")->click();
        // A turn to the right moves the top left corner to the top right. The 10 x 20 patch then
        // covers x 70 to 89 and y 0 to 9 of the 90 x 60 picture, so (85, 5) is blue; after a left
        // turn it would be white.
        QCOMPARE(window.getPicture().toImage().pixelColor(85, 5), QColor(Qt::blue));
    }

    // ---- keys ----

    void deleteRemovesTheSelectedItems()
    {
        auto window = photoWindow();
        QTest::keyClick(window.get(), Qt::Key_Delete);
        // With nothing selected Delete has no effect; the one remaining item is the background
        // picture.
        QCOMPARE(window->editorScene().items().size(), 1);
        addText(*window, QStringLiteral("Riss"));
        addPolygon(*window, QPen(Qt::white, 3), QBrush(Qt::red));
        QGraphicsPolygonItem* kept = addPolygon(*window, QPen(Qt::white, 3), QBrush(Qt::red));
        kept->setSelected(false);
        QTest::keyClick(window.get(), Qt::Key_Delete);
        // Both the text and the first polygon go, whatever their type, while the deselected
        // polygon and the background stay.
        QCOMPARE(drawn(*window), QList<QGraphicsItem*>{kept});
        QCOMPARE(window->editorScene().items().size(), 2);
    }

    void escape_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("withItems");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("rejected");
        // Escape works in steps: with an armed tool it only disarms, and asks nothing even though
        // items exist. A further Escape would then be the one that leaves the window.
        QTest::newRow("armed tool") << true << true << int(QMessageBox::Ok) << false << false;
        QTest::newRow("nothing drawn") << false << false << int(QMessageBox::Ok) << false << true;
        QTest::newRow("items, keep") << false << true << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("items, discard") << false << true << int(QMessageBox::Ok) << true << true;
    }

    // Sends a single Escape and checks everything it may touch: the tool, the question, the
    // closing and the items.
    void escape()
    {
        QFETCH(bool, armed);
        QFETCH(bool, withItems);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, rejected);
        auto window = photoWindow();
        if (withItems)
            addPolygon(*window, QPen(Qt::white, 3), QBrush(Qt::red));
        if (armed)
            tool(*window, "toolButtonLine")->click();
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        QSignalSpy rejects(window.get(), &QDialog::rejected);
        // The key goes to the view, where the focus lies after a click into the picture, and must
        // have the same effect as in the window.
        QTest::keyClick(window->ui.graphicsViewImageEditor, Qt::Key_Escape);
        QCOMPARE(window->ui.graphicsViewImageEditor->markerType(), 0);
        QCOMPARE(!KVZMessageBox::shown().isEmpty(), asked);
        if (asked)
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Sollen die Änderungen verworfen werden?"));
        QCOMPARE(rejects.size(), rejected ? 1 : 0);
        // The item is still there even after discarding, since rejecting closes the window and
        // does not empty the scene.
        QCOMPARE(drawn(*window).size(), withItems ? 1 : 0);
    }

    void cancelAndClose_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("cancel") << false;
        QTest::newRow("close button") << true;
    }

    // Runs the same course for the Cancel button and for closing the window, because both must ask
    // before changes are lost.
    void cancelAndClose()
    {
        QFETCH(bool, close);
        auto window = photoWindow();
        window->show();
        addPolygon(*window, QPen(Qt::white, 3), QBrush(Qt::red));
        QSignalSpy rejects(window.get(), &QDialog::rejected);
        const auto leave = [close](KVZImageEditorWidget& editor) {
            if (close)
                editor.close();
            else
                editor.ui.pushButtonCancel->click();
        };
        // Cancel in the question means stay: no rejected signal, the window still open and the
        // drawing intact, so that the same window can be left again below.
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        leave(*window);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
        QCOMPARE(KVZMessageBox::lastShown().buttons.size(), 2);
        QCOMPARE(rejects.size(), 0);
        QVERIFY(window->isVisible());
        QCOMPARE(drawn(*window).size(), 1);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        leave(*window);
        // Exactly one signal, so closing must not reject a second time on top of the confirmed
        // answer.
        QCOMPARE(rejects.size(), 1);

        // Only turned: the turn is a change too, asked for before it is lost.
        auto turned = photoWindow();
        turned->show();
        tool(*turned, "toolButtonImageRotateLeft")->click();
        // Drops the questions recorded for the first window, so that the count of 1 below belongs
        // to the turned one alone.
        KVZMessageBox::clearShown();
        QSignalSpy turnedRejects(turned.get(), &QDialog::rejected);
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        leave(*turned);
        // Nothing is drawn in this window, so the question can only come from the rotation.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(turned->isVisible());
        QVERIFY(turned->isPictureRotated());
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        leave(*turned);
        QCOMPARE(turnedRejects.size(), 1);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a source file,
// and it has to stand below the class.
KVZ_TEST_MAIN(TstImageEditorWindow)
#include "tst_imageeditorwindow.moc"
