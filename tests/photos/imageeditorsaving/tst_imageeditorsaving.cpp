/*
 * Checks that what is drawn or typed in the image editor ends up in the stored picture, and that a
 * refused or failed save leaves the document alone. A test opens the editor on a stored photo or
 * on a blank sketch, adds items to its scene and clicks OK, then reads the picture back through
 * the document and inspects pixels, database rows, message boxes and the modified flag. Dialogs
 * and questions are answered by handlers or answers registered beforehand, so these must be set
 * before the click that opens them. The last groups start the editor from the photo window and
 * from the report editor instead of building it directly.
 */
#include "kvzclock.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdocumentmarks.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzimageeditortextitem.h"
#include "kvzimageeditorwidget.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"
#include "kvztextitemeditor.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
QPixmap whitePicture(QSize size)
{
    QPixmap picture(size);
    // A new QPixmap has undefined content, so it must be filled before it can serve as a blank
    // picture.
    picture.fill(Qt::white);
    return picture;
}

// Stored pictures are JPEGs: colours are compared by their main channel.
bool isWhite(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}
// The limits leave room for the colour shifts of JPEG compression but still exclude each other:
// red needs green below 90, white needs it above 200. A pixel between the limits matches none of
// the four checks.
bool isRed(const QColor& c)
{
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}
bool isBlue(const QColor& c)
{
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}
bool isDark(const QColor& c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

// Prepares an item added straight to the scene. The origin for transformations goes to the centre
// of the bounding box, so that a later setRotation turns the item on the spot; with the default
// origin it would swing about the point (0, 0). Returning the item with its own type lets the call
// wrap an add function.
template <typename Item> Item* drawnItem(Item* item)
{
    item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    item->setTransformOriginPoint(item->boundingRect().center());
    return item;
}

// The bounding box of everything not white: what was drawn on a white picture.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The darkest channel decides, so coloured ink counts as well: pure red (255, 0, 0)
            // has a minimum of 0, while a white pixel slightly altered by JPEG stays far above
            // 128.
            const QColor c = image.pixelColor(x, y);
            if (std::min({c.red(), c.green(), c.blue()}) < 128)
                box |= QRect(x, y, 1, 1);
        }
    // If nothing was drawn, the box is still the null rectangle, and callers test for this with
    // isValid().
    return box;
}

// Answers the text editor as a user would: in the shown dialog, the text typed over
// whatever it held, then OK.
void typeInTextEditor(const QString& text)
{
    // The text is captured by value because the handler runs only after this function has
    // returned, when the dialog is opened by a later click.
    KVZDialogs::setNextHandler([text](QDialog* dialog) {
        auto* editor = qobject_cast<KVZTextEditor*>(dialog);
        editor->show();
        // With everything selected, the insertion replaces the old text. This is what allows the
        // same helper to be used for a new text and for editing an existing one.
        editor->getTextEdit()->selectAll();
        editor->getTextEdit()->insertPlainText(text);
        editor->ui.pushButtonOk->click();
        return dialog->result();
    });
}

// Returns the first column of the first row as a number, or -1 if the statement fails or yields no
// row. An SQL NULL becomes 0.
int scalar(const QString& sql)
{
    QSqlQuery query(*KVZDocument::database());
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}
} // namespace

// Each test works on the report editor and document that the fixture sets up, with the id of the
// report in use kept in the member below. QObject has to stay the first base class, as moc
// requires. Helpers stand outside the slots section, since Qt Test would run a private slot
// without parameters as a test.
class TstImageEditorSaving : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

    int report = 0;

    // A photo the diary holds before the test: no change of the user's.
    int storePhoto(QSize size)
    {
        // The guard needs a name: it then lives until the image has been created in the return
        // statement, whereas an unnamed temporary would already be gone.
        const KVZDocumentMarks::Unmarked fixture;
        return doc()->createImage(whitePicture(size));
    }

    // A stored white photo of 1000 × 750 pixels, open in the editor as shown.
    std::unique_ptr<KVZImageEditorWidget> showPhoto(int* imageId)
    {
        *imageId = storePhoto(QSize(1000, 750));
        // For a photo that is already stored, the tests pass its image id and 0 for both the
        // report and the photo list. Sketches do the reverse: image id -1, a report id and a list
        // number from 1 to 3.
        auto window =
            std::make_unique<KVZImageEditorWidget>(doc(), *imageId, 0, doc()->getImagePixmap(*imageId), 0);
        // Clicks are later converted between scene and view coordinates, which needs a window that
        // has its final size and layout. Hence the size is set first and the exposure awaited.
        window->resize(1400, 1100);
        window->show();
        // Callers must check for null, which means the window never appeared. The explicit move is
        // needed because a conditional expression does not move a local variable by itself, and a
        // unique_ptr cannot be copied.
        return QTest::qWaitForWindowExposed(window.get()) ? std::move(window) : nullptr;
    }

    // Reads the picture back from the document rather than from the window, so the checks see what
    // was really saved.
    QImage stored(int imageId) { return doc()->getImagePixmap(imageId).toImage(); }

    // Runs OK on the window; answers the question of a stored photo.
    void pressOk(KVZImageEditorWidget& window, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        // The click runs the whole save, including the question, before it returns. The answer
        // therefore has to be waiting already.
        KVZMessageBox::setNextAnswer(answer);
        window.ui.pushButtonOk->click();
    }

private slots:
    // Runs before each test and each data row. The global helpers are cleared first so that
    // message boxes and dialogs of an earlier test are not counted, and the clock is fixed because
    // a new sketch is dated with the current day.
    void init()
    {
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZClock::setNow(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        QVERIFY(setUpEditor(1));
        report = ids.at(1);
        editor->actionGoto(all()->rowById(report));
        // Delivers events that the change of report may have queued, so that they do not arrive in
        // the middle of a test.
        QCoreApplication::sendPostedEvents();
        // This comes last: the tests compare the modified flag, and nothing done during the set-up
        // may show up in it.
        KVZDocument::setModified(false);
    }

    // Qt Test calls this after a failed test too, so hooks and the fixed clock do not leak into
    // the next one.
    void cleanup()
    {
        tearDownEditor();
        KVZShellHooks::reset();
        KVZClock::reset();
    }

    // ---- a stored photo ----

    void lineAcrossAPortraitStaysInTheBand()
    {
        const int imageId = storePhoto(QSize(600, 1000));
        KVZImageEditorWidget window(doc(), imageId, 0, doc()->getImagePixmap(imageId), 0);
        // The line starts 50 pixels above the picture and ends 50 below it, so it is cut off at
        // both ends and not merely drawn short.
        window.editorScene().addLine(QLineF(300, -50, 300, 1050), QPen(QBrush(Qt::red), 12));
        QSignalSpy accepted(&window, &QDialog::accepted);
        pressOk(window);
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen übernehmen"));
        QCOMPARE(
            KVZMessageBox::lastShown().text,
            QStringLiteral("Ihre Änderungen werden jetzt in das Bild übernommen.\nDieser Vorgang lässt sich "
                           "nicht rückgängig machen."));
        const QImage result = stored(imageId);
        QCOMPARE(result.size(), QSize(600, 1000));
        for (int row = 0; row < 1000; ++row) {
            // The band that takes drawings is 800 rows high and centred: (1000 - 800) / 2 = 100
            // rows stay free above and below. Rows 100 and 899 are the first and last red ones; 99
            // and 900 must still be white.
            const bool band = row >= 100 && row <= 899;
            const QColor pixel = result.pixelColor(300, row);
            QVERIFY2(band ? isRed(pixel) : isWhite(pixel), qPrintable(QString::number(row)));
        }
        // A point inside the band but away from the line shows that the rest of the picture there
        // was left unchanged.
        QVERIFY(isWhite(result.pixelColor(100, 500)));
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(scalar(QStringLiteral("SELECT image_width FROM image WHERE id = %1").arg(imageId)), 600);
    }

    // Typed in the text editor and placed by a click into the shown window, a text or
    // own symbol is stored with its centre on the click, near the picture's edge too,
    // and an edit by double click keeps it there.
    void textStoredWhereClicked_data()
    {
        // Qt Test calls this function first and then runs the test of the same name once per row,
        // fetching the columns by these names.
        QTest::addColumn<bool>("symbol");
        QTest::addColumn<QPoint>("click");   // on the picture
        QTest::addColumn<QString>("edited"); // empty: not edited
        QTest::newRow("text in the middle") << false << QPoint(500, 375) << QString();
        QTest::newRow("text at x 120") << false << QPoint(120, 300) << QString();
        QTest::newRow("text near the left edge") << false << QPoint(45, 60) << QString();
        QTest::newRow("text near the bottom right") << false << QPoint(950, 720) << QString();
        QTest::newRow("text edited longer") << false << QPoint(300, 200) << "Riss 2 mm breit";
        QTest::newRow("text edited shorter near the edge") << false << QPoint(60, 500) << "R";
        QTest::newRow("own symbol") << true << QPoint(700, 200) << QString();
        QTest::newRow("own symbol near the edge") << true << QPoint(50, 690) << QString();
    }

    void textStoredWhereClicked()
    {
        QFETCH(bool, symbol);
        QFETCH(QPoint, click);
        QFETCH(QString, edited);
        int imageId = 0;
        const std::unique_ptr<KVZImageEditorWidget> window = showPhoto(&imageId);
        QVERIFY(window);
        KVZImageEditorGraphicsView* view = window->ui.graphicsViewImageEditor;

        // The tool button opens the text editor within its own click, so the typing has to be
        // prepared before it.
        typeInTextEditor(symbol ? QStringLiteral("#") : QStringLiteral("Riss"));
        // The last button of the symbols box is the one for an own symbol; like the text button,
        // it asks for the characters in the text editor.
        if (symbol)
            window->boxButtons(window->textSymbolsBox).last()->click();
        else
            window->findChild<QToolButton*>(QStringLiteral("toolButtonText"))->click();
        // View coordinates are whole pixels, so the wanted point may be rounded when the view is
        // scaled. Mapping the pixel back gives the scene point that is really clicked, and all
        // later comparisons use that one.
        const QPoint at = view->mapFromScene(click);
        const QPointF placed = view->mapToScene(at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Placing the text ends the tool: the marker type is 0 again, whereas it is 65 while a
        // typed text waits for its click.
        QCOMPARE(view->markerType(), 0);
        // The freshly placed text is the selected item. value(0) gives a null pointer for an empty
        // selection, so the check below fails cleanly instead of the list access asserting.
        auto* text = dynamic_cast<KVZGraphicsTextItem*>(window->editorScene().selectedItems().value(0));
        QVERIFY(text);
        QCOMPARE(text->sceneBoundingRect().center(), placed);

        if (!edited.isEmpty()) {
            typeInTextEditor(edited);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(KVZDialogs::shown().last(), QStringLiteral("KVZTextEditor"));
            QCOMPARE(text->toPlainText(), edited);
            // The new text has another width, so the item must have been moved to keep its centre;
            // with a fixed left edge a longer text would shift its centre to the right.
            QCOMPARE(text->sceneBoundingRect().center(), placed);
        }
        pressOk(*window);
        const QRect ink = inkBox(stored(imageId));
        QVERIFY(ink.isValid());
        // The conversion to QRectF keeps half pixels: a box from x = 40 with width 11 has its
        // centre at 45.5, while QRect would give 45.
        const QPointF centre = QRectF(ink).center();
        // The tolerance is needed because the glyphs do not fill the text's bounding box evenly.
        // An "R", for instance, has nothing below the baseline, which is why more is allowed
        // vertically.
        QVERIFY2(qAbs(centre.x() - placed.x()) <= 6 && qAbs(centre.y() - placed.y()) <= 8,
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4, click %5,%6")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(placed.x())
                                .arg(placed.y())));
    }

    // OK with a text typed but not placed yet: it goes where the user clicked into the picture
    // before, or the user is asked (-1: no question) and it goes into the middle, is dropped,
    // or waits for the click while the window stays open.
    void waitingTextOnOk_data()
    {
        QTest::addColumn<bool>("clickedBefore");
        // The choice is the index of the button in the question about the text: 0 puts it into the
        // middle, 1 drops it, 2 goes back to the picture.
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<bool>("closed");
        QTest::newRow("clicked before") << true << -1 << true << true;
        QTest::newRow("asked, into the middle") << false << 0 << true << true;
        QTest::newRow("asked, dropped") << false << 1 << false << true;
        QTest::newRow("asked, back to the picture") << false << 2 << false << false;
    }

    void waitingTextOnOk()
    {
        QFETCH(bool, clickedBefore);
        QFETCH(int, choice);
        QFETCH(bool, placed);
        QFETCH(bool, closed);
        int imageId = 0;
        const std::unique_ptr<KVZImageEditorWidget> window = showPhoto(&imageId);
        QVERIFY(window);
        KVZImageEditorGraphicsView* view = window->ui.graphicsViewImageEditor;
        // This point differs from the middle of the photo at (500, 375), so a text at the
        // remembered click cannot be mistaken for one placed in the middle.
        const QPoint at = view->mapFromScene(QPointF(300, 200));
        // No tool is active yet, so this click places nothing; it only gives the editor a position
        // to use for the text typed afterwards.
        if (clickedBefore)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        typeInTextEditor(QStringLiteral("Riss hier"));
        window->findChild<QToolButton*>(QStringLiteral("toolButtonText"))->click();
        QCOMPARE(view->markerType(), 65);

        // A choice is registered only if the question is expected.
        if (choice >= 0)
            KVZMessageBox::setNextChoice(choice);
        QSignalSpy finished(window.get(), &QDialog::finished);
        pressOk(*window);
        QStringList asked;
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            asked << box.title + QStringLiteral(": ") + box.buttons.join(QStringLiteral(" | "));
        // The order counts: first the question about the waiting text, then the one about changing
        // the photo. The second appears only if the text was placed, since a dropped text leaves
        // nothing to store and the window closes without asking.
        QStringList expected;
        if (choice >= 0)
            expected << QStringLiteral("Text einfügen: In die Bildmitte setzen | Text verwerfen | Zurück zum Bild");
        if (placed)
            expected << QStringLiteral("Änderungen übernehmen: Ok | Abort");
        QCOMPARE(asked, expected);
        QCOMPARE(finished.size(), closed ? 1 : 0);

        QStringList texts;
        for (QGraphicsItem* item : window->editorScene().items()) {
            if (auto* text = dynamic_cast<KVZGraphicsTextItem*>(item)) {
                const QPointF centre = text->sceneBoundingRect().center();
                texts << QStringLiteral("%1 at %2,%3").arg(text->toPlainText()).arg(centre.x()).arg(centre.y());
            }
        }
        // Without an earlier click the middle is that of the scene rectangle.
        const QPointF where = clickedBefore ? view->mapToScene(at) : QRectF(window->calcSceneRect()).center();
        // Both sides are built with the same number formatting, so tiny rounding differences in
        // the coordinates do not matter. Comparing the whole list also catches a text that was
        // inserted twice.
        QCOMPARE(texts, placed ? QStringList{QStringLiteral("Riss hier at %1,%2").arg(where.x()).arg(where.y())}
                               : QStringList());
        // After going back, the text still waits for its click, so the marker type must remain 65.
        QCOMPARE(view->markerType(), closed ? 0 : 65);
        if (placed)
            QVERIFY(inkBox(stored(imageId)).contains(where.toPoint()));
        else
            QVERIFY(!inkBox(stored(imageId)).isValid());
    }

    void laterItemCoversTheEarlier()
    {
        const int imageId = storePhoto(QSize(400, 300));
        KVZImageEditorWidget window(doc(), imageId, 0, doc()->getImagePixmap(imageId), 0);
        KVZImageEditorGraphicsScene& scene = window.editorScene();
        // The squares cover 50 to 150 and 100 to 200 in both directions. They overlap between 100
        // and 150, so (125, 125) lies in both and must show the blue of the later one, while (70,
        // 70) lies only in the red one.
        drawnItem(scene.addPolygon(QPolygonF(QRectF(50, 50, 100, 100)), QPen(Qt::red, 0), QBrush(Qt::red)));
        drawnItem(
            scene.addPolygon(QPolygonF(QRectF(100, 100, 100, 100)), QPen(Qt::blue, 0), QBrush(Qt::blue)));
        pressOk(window);
        const QImage result = stored(imageId);
        QVERIFY(isRed(result.pixelColor(70, 70)));
        QVERIFY(isBlue(result.pixelColor(125, 125)));
        QVERIFY(isBlue(result.pixelColor(180, 180)));
    }

    void turnedEllipseIsStoredTurned()
    {
        const int imageId = storePhoto(QSize(600, 600));
        KVZImageEditorWidget window(doc(), imageId, 0, doc()->getImagePixmap(imageId), 0);
        // The bounding box of this ellipse has its centre at (300, 300), which drawnItem makes the
        // centre of rotation.
        QGraphicsEllipseItem* ellipse =
            drawnItem(window.editorScene().addEllipse(QRectF(200, 285, 200, 30), QPen(Qt::black, 8)));
        ellipse->setRotation(15);
        pressOk(window);
        const QImage result = stored(imageId);
        // The right end of the long axis, turned by 15 degrees about the centre (300, 300).
        const qreal angle = qDegreesToRadians(15.0);
        // With 100 as half the long axis this gives (300 + 96.6, 300 + 25.9), rounded to (397,
        // 326). The end moves down because y grows downwards and a positive angle turns clockwise.
        const QPoint turnedEnd(qRound(300 + 100 * std::cos(angle)), qRound(300 + 100 * std::sin(angle)));
        QVERIFY(isDark(result.pixelColor(turnedEnd)));
        // The long axis would end here without the rotation, so a dark pixel would mean that the
        // turn was lost.
        QVERIFY(isWhite(result.pixelColor(400, 300)));
        // The outline is 8 wide and the half height is 15, which leaves the centre free: an
        // ellipse is stored unfilled.
        QVERIFY(isWhite(result.pixelColor(300, 300)));
    }

    void rectanglesAndPathsAreOutlines()
    {
        const int imageId = storePhoto(QSize(400, 300));
        KVZImageEditorWidget window(doc(), imageId, 0, doc()->getImagePixmap(imageId), 0);
        KVZImageEditorGraphicsScene& scene = window.editorScene();
        // The yellow brush is there to be ignored. If it were stored, the inner points would fail
        // the white check because yellow has no blue. The outer points lie on the left edge, in
        // the middle of the 6 pixel wide pen.
        drawnItem(scene.addRect(QRectF(20, 20, 120, 100), QPen(Qt::black, 6), QBrush(Qt::yellow)));
        QPainterPath path;
        path.addRect(QRectF(200, 20, 120, 100));
        drawnItem(scene.addPath(path, QPen(Qt::black, 6), QBrush(Qt::yellow)));
        pressOk(window);
        const QImage result = stored(imageId);
        QVERIFY(isDark(result.pixelColor(20, 70)));
        QVERIFY(isWhite(result.pixelColor(80, 70)));
        QVERIFY(isDark(result.pixelColor(200, 70)));
        QVERIFY(isWhite(result.pixelColor(260, 70)));
    }

    void abortInTheQuestionKeepsEverything()
    {
        const int imageId = storePhoto(QSize(400, 300));
        const QByteArray before = doc()->getImageData(imageId);
        KVZImageEditorWidget window(doc(), imageId, 0, doc()->getImagePixmap(imageId), 0);
        window.editorScene().addLine(QLineF(0, 0, 400, 300), QPen(Qt::red, 10));
        // getPicture() returns the picture without the items drawn over it, so this copy, taken
        // after adding the line, must still match after the abort.
        const QImage picture = window.getPicture().toImage();
        QSignalSpy finished(&window, &QDialog::finished);
        pressOk(window, QMessageBox::Abort);
        QCOMPARE(finished.size(), 0);
        // One item was in the scene from the start; the second is the line, which must still be
        // there to be edited further.
        QCOMPARE(window.editorScene().items().size(), 2);
        QCOMPARE(window.getPicture().toImage(), picture);
        // Comparing the raw bytes would also reveal a picture that was merely encoded again.
        QCOMPARE(doc()->getImageData(imageId), before);
        QVERIFY(!KVZDocument::isModified());
    }

    void onlyTurnedPhotoAsksAndStoresTurned()
    {
        const int imageId = storePhoto(QSize(400, 300));
        KVZImageEditorWidget window(doc(), imageId, 0, doc()->getImagePixmap(imageId), 0);
        // Nothing is drawn here: the rotation alone has to count as a change that needs the user's
        // consent. Width and height of the stored picture are then swapped.
        window.ui.toolButtonImageRotateRight->click();
        pressOk(window);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(stored(imageId).size(), QSize(300, 400));
    }

    void failingReplacementKeepsTheWindowOpen()
    {
        const int imageId = storePhoto(QSize(400, 300));
        const QByteArray before = doc()->getImageData(imageId);
        // The trigger makes SQLite reject an update of the image table, which simulates a failing
        // save. It is created after the photo, and inserting is not affected by it.
        QVERIFY(
            QSqlQuery(*KVZDocument::database())
                .exec("CREATE TRIGGER refuse BEFORE UPDATE ON image BEGIN SELECT RAISE(ABORT, 'voll'); END"));
        KVZImageEditorWidget window(doc(), imageId, 0, doc()->getImagePixmap(imageId), 0);
        window.editorScene().addLine(QLineF(0, 0, 400, 300), QPen(Qt::red, 10));
        QSignalSpy finished(&window, &QDialog::finished);
        pressOk(window);
        QCOMPARE(finished.size(), 0);
        // The question was answered with OK before, so the last box shown is now the error
        // message.
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Fehler"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Das Bild konnte nicht gespeichert werden."));
        QCOMPARE(window.editorScene().items().size(), 2);
        // The red line runs through (200, 150), yet the window's picture is white there: the
        // drawing was not merged into it when saving failed, and the line remains a separate item.
        QVERIFY(isWhite(window.getPicture().toImage().pixelColor(200, 150)));
        QCOMPARE(doc()->getImageData(imageId), before);
        QVERIFY(!KVZDocument::isModified());
    }

    // ---- a new sketch ----

    void sketchBecomesTheLastDeficiencyPhoto()
    {
        KVZSqlTableModel* photos = doc()->modelEntryPhoto2(report);
        // Qt's SQL models may load their rows in batches, so the row count is only reliable once
        // all have been fetched. The same is done again after saving.
        photos->fetch_all();
        const int rows = photos->rowCount();
        // At least one earlier photo is needed, or being the last would prove nothing.
        QVERIFY(rows > 0);
        KVZImageEditorWidget window(doc(), -1, report, whitePicture(QSize(800, 600)), 2);
        window.editorScene().addLine(QLineF(100, 100, 700, 500), QPen(Qt::red, 6));
        QSignalSpy accepted(&window, &QDialog::accepted);
        window.ui.pushButtonOk->click();
        QCOMPARE(accepted.size(), 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        const int imageId = window.getNewImageId();
        QVERIFY(imageId > 0);
        photos->fetch_all();
        QCOMPARE(photos->rowCount(), rows + 1);
        // Rows count from 0, so the old row count is the index of the new last row.
        QCOMPARE(photos->data(rows, QStringLiteral("photo_image_id"), Qt::EditRole).toInt(), imageId);
        QCOMPARE(photos->data(rows, QStringLiteral("caption"), Qt::EditRole).toString(),
                 QStringLiteral("Zeichnung"));
        QCOMPARE(photos->data(rows, QStringLiteral("date"), Qt::EditRole).toDate(), QDate(2024, 3, 5));
        // Asks the database as well, because a model can also show rows that have not been
        // submitted yet.
        QCOMPARE(
            scalar(QStringLiteral("SELECT COUNT(*) FROM entry_photo WHERE type = 2 AND entry_id = %1 AND "
                                  "photo_image_id = %2")
                       .arg(report)
                       .arg(imageId)),
            1);
        QCOMPARE(
            scalar(QStringLiteral("SELECT MAX(pos) FROM entry_photo WHERE type = 2 AND entry_id = %1")
                       .arg(report)),
            scalar(QStringLiteral("SELECT pos FROM entry_photo WHERE photo_image_id = %1").arg(imageId)));
        // (400, 300) is the midpoint of the line from (100, 100) to (700, 500).
        QVERIFY(isRed(stored(imageId).pixelColor(400, 300)));
        QCOMPARE(stored(imageId).size(), QSize(800, 600));
        QVERIFY(KVZDocument::isModified());
    }

    void sketchWithoutDrawingStoresNothing()
    {
        const int images = scalar(QStringLiteral("SELECT COUNT(*) FROM image"));
        KVZImageEditorWidget window(doc(), -1, report, whitePicture(QSize(800, 600)), 1);
        QSignalSpy accepted(&window, &QDialog::accepted);
        window.ui.pushButtonOk->click();
        // OK on an untouched sketch still closes the window as accepted. Callers can tell from the
        // id -1 that no image was created.
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(window.getNewImageId(), -1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM image")), images);
        QVERIFY(!KVZDocument::isModified());
    }

    void onlyTurnedSketchIsStoredWithoutAsking()
    {
        KVZImageEditorWidget window(doc(), -1, report, whitePicture(QSize(800, 600)), 3);
        // As with a photo, turning counts as a change, but a new sketch overwrites nothing and is
        // therefore stored without a question.
        window.ui.toolButtonImageRotateLeft->click();
        window.ui.pushButtonOk->click();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(window.getNewImageId() > 0);
        QCOMPARE(stored(window.getNewImageId()).size(), QSize(600, 800));
    }

    void failingSketchStoresNoRow()
    {
        // Here inserting is blocked, since a sketch creates a new image instead of updating one.
        QVERIFY(
            QSqlQuery(*KVZDocument::database())
                .exec("CREATE TRIGGER refuse BEFORE INSERT ON image BEGIN SELECT RAISE(ABORT, 'voll'); END"));
        KVZSqlTableModel* photos = doc()->modelEntryPhoto1(report);
        photos->fetch_all();
        const int rows = photos->rowCount();
        // Within this test the variable hides the member function stored().
        const int stored = scalar(QStringLiteral("SELECT COUNT(*) FROM entry_photo"));
        KVZImageEditorWidget window(doc(), -1, report, whitePicture(QSize(800, 600)), 1);
        window.editorScene().addLine(QLineF(100, 100, 700, 500), QPen(Qt::red, 6));
        QSignalSpy finished(&window, &QDialog::finished);
        window.ui.pushButtonOk->click();
        QCOMPARE(finished.size(), 0);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Fehler"));
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QCOMPARE(window.getNewImageId(), -1);
        QCOMPARE(window.editorScene().items().size(), 2);
        photos->fetch_all();
        QCOMPARE(photos->rowCount(), rows);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM entry_photo")), stored);
        // The failed image has the id -1, and no photo row may have been written that refers to
        // it.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM entry_photo WHERE photo_image_id = -1")), 0);
        QVERIFY(!KVZDocument::isModified());
    }

    // ---- from the photo window ----

    void photoWindowEditsTheShownPhoto_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("cancelled") << false;
    }

    void photoWindowEditsTheShownPhoto()
    {
        QFETCH(bool, accept);
        const int imageId = storePhoto(QSize(400, 300));
        doc()->appendEntryPhoto1(report, QDate(2024, 3, 1), QStringLiteral("Riss"), imageId);
        doc()->modelEntryPhoto1(report)->submitAll();
        KVZImageManagerWidget photos(1, nullptr);
        photos.slotDocumentOpened(doc());
        photos.setModel(1, report);
        photos.setSelectedRow(doc()->modelEntryPhoto1(report)->rowCount() - 1);
        photos.show();
        QCOMPARE(photos.getShownImageId(), imageId);
        QVERIFY(photos.ui.pushButtonStartPhotoEditor->isEnabled());
        QCOMPARE(photos.ui.pushButtonStartPhotoEditor->text(),
                 QStringLiteral("In das Bild zeichnen und schreiben"));

        QString title;
        QSize size;
        // Capturing by reference is fine here: the handler runs during the click on the photo
        // editor button below, while these variables still exist.
        KVZDialogs::setNextHandler([&](QDialog* dialog) -> int {
            auto* window = qobject_cast<KVZImageEditorWidget*>(dialog);
            title = window->windowTitle();
            size = window->getPicture().size();
            window->editorScene().addLine(QLineF(0, 150, 400, 150), QPen(Qt::red, 20));
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            if (accept)
                window->ui.pushButtonOk->click();
            else
                window->ui.pushButtonCancel->click();
            return dialog->result();
        });
        // Adding the photo to the report belongs to the preparation. The flag is cleared right
        // before the click so that it reflects only the edit.
        KVZDocument::setModified(false);
        photos.ui.pushButtonStartPhotoEditor->click();
        QCOMPARE(KVZDialogs::shown(), QStringList{QStringLiteral("KVZImageEditorWidget")});
        QCOMPARE(title, QStringLiteral("Foto bearbeiten"));
        QCOMPARE(size, QSize(400, 300));
        QCOMPARE(photos.getShownImageId(), imageId);
        QVERIFY(photos.ui.pushButtonStartPhotoEditor->isEnabled());
        // The photo window must show the new picture itself, not just have it stored; after a
        // cancel both must still be white at this point on the line.
        const QColor middle = photos.getCurrentPixmap().toImage().pixelColor(200, 150);
        QCOMPARE(isRed(middle), accept);
        QCOMPARE(isRed(stored(imageId).pixelColor(200, 150)), accept);
        QCOMPARE(KVZDocument::isModified(), accept);
    }

    // ---- from the report editor ----

    void editorSketchThroughTheHook()
    {
        // The report editor reaches the sketch window through this hook, which init and cleanup
        // reset. It has to be set before the button is clicked.
        KVZShellHooks::instance().drawSketch = &KVZImageEditorWidget::drawSketch;
        QSignalSpy shown(editor.get(), &KVZEntryWidget::displayPhotos3);
        QSize size;
        QColor colour;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* window = qobject_cast<KVZImageEditorWidget*>(dialog);
            size = window->getPicture().size();
            colour = window->getPicture().toImage().pixelColor(400, 300);
            window->editorScene().addLine(QLineF(10, 10, 790, 590), QPen(Qt::blue, 6));
            window->ui.pushButtonOk->click();
            return dialog->result();
        });
        QVERIFY(editor->ui.pushButtonSketch3->isEnabled());
        editor->ui.pushButtonSketch3->click();
        QCOMPARE(KVZDialogs::shown(), QStringList{QStringLiteral("KVZImageEditorWidget")});
        QCOMPARE(size, QSize(800, 600));
        QCOMPARE(colour, QColor(Qt::white));
        QCOMPARE(shown.size(), 1);
        // The signal carries the row of the new photo, which is used to look up the image id in
        // the third photo list.
        const int row = shown.first().at(0).toInt();
        KVZSqlTableModel* photos = doc()->modelEntryPhoto3(report);
        QVERIFY(row >= 0);
        const int imageId = photos->data(row, QStringLiteral("photo_image_id"), Qt::EditRole).toInt();
        QVERIFY(isBlue(stored(imageId).pixelColor(400, 300)));
    }

    void editorSketchWithoutDrawingOpensNothing()
    {
        KVZShellHooks::instance().drawSketch = &KVZImageEditorWidget::drawSketch;
        const int images = scalar(QStringLiteral("SELECT COUNT(*) FROM image"));
        QSignalSpy shown(editor.get(), &KVZEntryWidget::displayPhotos1);
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            qobject_cast<KVZImageEditorWidget*>(dialog)->ui.pushButtonOk->click();
            return dialog->result();
        });
        editor->ui.pushButtonSketch1->click();
        // Without a stored sketch there is no row to show, so the signal must not be sent.
        QCOMPARE(shown.size(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM image")), images);
    }

    void sketchButtonsForDraftsOnly()
    {
        const QList<QPushButton*> buttons{editor->ui.pushButtonSketch1, editor->ui.pushButtonSketch2,
                                          editor->ui.pushButtonSketch3};
        for (QPushButton* button : buttons)
            QVERIFY(button->isEnabled());
        // The locked flag is written to the database first, then the report is opened again so
        // that the editor takes over the new state and updates its buttons.
        all()->setDataById(report, QStringLiteral("locked"), 1);
        all()->submitAll();
        editor->actionGoto(all()->rowById(report));
        QCoreApplication::sendPostedEvents();
        for (QPushButton* button : buttons)
            QVERIFY(!button->isEnabled());
    }
};

// The test class is defined in this source file and uses Q_OBJECT, so the generated moc code has
// to be included after it.
KVZ_TEST_MAIN(TstImageEditorSaving)
#include "tst_imageeditorsaving.moc"
