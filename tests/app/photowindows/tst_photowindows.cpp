/*
 * Drives the photo windows of a real KVZMainWindow the way a user would and checks what they show,
 * store and export. A test queues a handler with KVZDialogs::setNextHandler, mostly through
 * answerPhotoWindow, and then triggers the action; the dialog is handed to the handler during that
 * action, so the queuing has to come first. Handlers are taken in the order they were queued, and
 * they pass results out through captured locals that the test compares afterwards. The window, the
 * settings, the hooks and the lists of shown dialogs are renewed before every test and every data
 * row. Stored photos are also read back by SQL, so that the file is judged without the program's
 * own models.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfileexistsdialog.h"
#include "kvzfocuswalk.h"
#include "kvzimageeditorwidget.h"
#include "kvzimageexportselectordialog.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzoutputhooks.h"
#include "kvzphotoalbumuploaddialog.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztexteditcombobox.h"
#include "kvztexteditcomboboxlistview.h"
#include "kvztexteditcomboboxtextedit.h"
#include "myproxystyle.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QGraphicsItem>
#include <QMenu>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

namespace {
// Builds the path below the test data's exif folder: "Landscape_1.jpg" becomes dataDir() +
// "/exif/Landscape_1.jpg". Whether the file exists is not checked here.
QString cameraFile(const QString& name)
{
    return KvzTest::dataDir() + QStringLiteral("/exif/") + name;
}

// Stored pictures are JPEGs: colours are compared by their main channel.
bool isRed(const QColor& c)
{
    // JPEG is lossy, so pure red (255, 0, 0) may come back as something like (253, 2, 1), which
    // still passes. White fails, as its green and blue are 255.
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}
bool isBlue(const QColor& c)
{
    // An invalid colour has all its channels at 0 and so counts neither as blue nor as red.
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}

// A filled square in the middle of the picture, drawn in the image editor and stored by OK.
void drawSquareAndStore(KVZImageEditorWidget* editor, const QColor& colour)
{
    editor->show();
    // The size is taken from the picture and not from the view, because the square has to sit
    // where centreColour later samples.
    const QSize size = editor->getPicture().size();
    // For a 400 x 300 picture the square runs from (160, 110) to (240, 190), so the centre pixel
    // (200, 150) lies 40 pixels inside each edge, well clear of JPEG blur. Pen width 0 gives a
    // cosmetic outline, one pixel wide at any zoom.
    QGraphicsItem* square = editor->editorScene().addPolygon(
        QPolygonF(QRectF(size.width() / 2 - 40, size.height() / 2 - 40, 80, 80)), QPen(colour, 0),
        QBrush(colour));
    square->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    // The answer has to be waiting before the click, since a question raised by OK is put while
    // click() is still running.
    KVZMessageBox::setNextAnswer(QMessageBox::Ok);
    editor->ui.pushButtonOk->click();
}

// Samples one pixel, enough for the square of drawSquareAndStore. For a picture that did not
// decode, Qt returns an invalid colour, so isRed and isBlue are both false and the check fails
// instead of crashing.
QColor centreColour(const QImage& picture)
{
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// The photo window that the next request runs: shown as the user sees it, used, then
// left with OK.
void answerPhotoWindow(std::function<void(KVZImageManagerWidget*)> use)
{
    // The callable is captured by value because the handler runs after this function has returned.
    // What the callable itself captures by reference must live until the action that opens the
    // window is done; the tests keep it in their own locals.
    KVZDialogs::setNextHandler([use](QDialog* dialog) {
        auto* window = qobject_cast<KVZImageManagerWidget*>(dialog);
        // With another dialog the callable is not run, so the caller's locals keep their starting
        // values and its later comparisons show the mistake.
        if (!window)
            return int(QDialog::Rejected);
        window->show();
        use(window);
        // OK is pressed even when a QVERIFY inside the callable failed: that macro only returns
        // from the callable. The dialog is thus left in the normal way, and the test has to look
        // at currentTestFailed() itself if it wants to stop.
        window->ui.pushButtonOk->click();
        return window->result();
    });
}

// The captions the photo window's table shows, in its order.
QStringList shownCaptions(KVZImageManagerWidget* window)
{
    QStringList captions;
    // Rows are read from the view's own model, so their order and number are those on screen.
    const QAbstractItemModel* model = window->ui.tableViewImages->model();
    if (!model)
        return captions;
    // The column number comes from the photo model but is used on the view and the view's model,
    // which works only while both number their columns alike.
    const int caption = window->getPhotoModel()->fieldIndex(QStringLiteral("caption"));
    // A hidden column gives an empty list, so text that the user cannot see does not satisfy a
    // comparison.
    if (window->ui.tableViewImages->isColumnHidden(caption))
        return captions;
    for (int row = 0; row < model->rowCount(); ++row)
        captions << model->index(row, caption).data().toString();
    return captions;
}

// The stored picture of a photo row of the saved file, read by SQL.
struct StoredPhoto
{
    // Category number as in the windows: 1 for progress, 2 for deficiencies.
    int type = 0;
    QString caption;
    // Null when the stored bytes cannot be decoded as a picture.
    QImage picture;
};

// Reads the saved file over a second, named connection, leaving the program's own connection
// alone. The result is sorted by category and then by position, so callers may use fixed indexes.
QList<StoredPhoto> storedPhotos(const QString& diary)
{
    QList<StoredPhoto> photos;
    {
        // The connection object and the query live in this inner block so that both are gone
        // before removeDatabase; Qt warns about a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("READBACK"));
        db.setDatabaseName(diary);
        // Read-only access cannot create the file: when saving wrote nothing, open() fails instead
        // of producing a new, empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        // A failed open or query leaves the list empty, which the caller notices by its size. The
        // inner join also drops a photo whose image row is absent, so a lost picture lowers the
        // count too.
        if (db.open() &&
            query.exec(QStringLiteral("SELECT p.type, p.caption, i.image FROM entry_photo p JOIN image i ON "
                                      "i.id = p.photo_image_id ORDER BY p.type, p.pos")))
            while (query.next())
                photos << StoredPhoto{query.value(0).toInt(), query.value(1).toString(),
                                      QImage::fromData(query.value(2).toByteArray())};
    }
    // The name has to be freed, since the next call registers "READBACK" again.
    QSqlDatabase::removeDatabase(QStringLiteral("READBACK"));
    return photos;
}
} // namespace

// The main window's five photo windows and the photo window of one deficiency.
class TstPhotoWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<KVZMainWindow> w;

    // Looked up on each call, because every test has a new main window and a kept pointer would
    // outlive it.
    KVZDocument* doc() { return w->document; }
    int shownReport() { return w->ui.widgetEntry->currentReportId(); }

    // Appends green pictures to the report shown at the moment of the call, so a test switches
    // reports between calls to fill several. The category runs from 1 to 5. A failure in here ends
    // only this function; the calling test goes on but counts as failed.
    void addPhotos(int category, int count)
    {
        // Relies on the photo sections having consecutive enum values: category 1 gives
        // SectionPhoto1 itself, category 2 the value after it.
        const KVZDocument::EntrySection section =
            KVZDocument::EntrySection(KVZDocument::SectionPhoto1 + category - 1);
        // Widths grow by one pixel, 30, 31, 32 and so on, so no two pictures of one call have the
        // same size. A count of 0 adds nothing.
        for (int i = 0; i < count; ++i) {
            QPixmap picture(30 + i, 20);
            picture.fill(Qt::green);
            doc()->appendSectionRow(section, shownReport(), doc()->createImage(picture),
                                    QStringLiteral("Bild"));
        }
        // Submitted at once so that the rows are in the database, where the batch export test
        // looks for them with its own query.
        QVERIFY(doc()->modelEntrySection(section, shownReport())->submitAll());
    }

private slots:
    // Runs once before the first test; the application takes ownership of the style, so nothing
    // deletes it here.
    void initTestCase() { QApplication::setStyle(new MyProxyStyle); }

    void init()
    {
        // Hooks put in by one test, such as the fixed report number 4711, must not reach the next.
        KVZShellHooks::reset();
        KVZOutputHooks::reset();
        // Cleared before the window is built, so that it starts without settings left by an
        // earlier test.
        QSettings().clear();
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        // Emptied after the window is built: several tests compare the whole list of shown dialogs
        // or count the boxes, and anything shown during the start would upset them.
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        QVERIFY(shownReport() > 0);
    }

    // The global pointer is cleared only after the window is destroyed, so code running in its
    // destructor still finds it set. Afterwards it does not dangle until the next init.
    void cleanup()
    {
        w.reset();
        mainWindow = nullptr;
    }

    void fiveWindowsFollowTheEditor()
    {
        // Listed in category order, since the loop below expects index i to hold category i + 1.
        const QList<KVZImageManagerWidget*> windows{w->imageManagerWidget1, w->imageManagerWidget2,
                                                    w->imageManagerWidget3, w->imageManagerWidget4,
                                                    w->imageManagerWidget5};
        const QStringList titles{"Bilder Leistungsstand", "Bilder Mängel", "Bilder Behinderungen",
                                 "Bilder Wichtige Baumaßnahmen", "Bilder Baustoffe"};
        const int first = shownReport();
        const int row = doc()->appendEntry();
        // The id is kept and not the row, as a row number may change when the model is submitted;
        // rowById finds the row again.
        const int second = doc()->modelEntryAll()->data(row, "id", Qt::EditRole).toInt();
        doc()->modelEntryAll()->submitAll();
        w->ui.widgetEntry->actionGoto(doc()->modelEntryAll()->rowById(second));
        // Without a real change of report, the comparison of report ids below would prove nothing.
        QVERIFY(shownReport() != first);
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(windows.at(i)->getCategory(), i + 1);
            QCOMPARE(windows.at(i)->windowTitle(), titles.at(i));
            QCOMPARE(windows.at(i)->getEntryId(), shownReport());
        }
        // Switching reports does not by itself mark the document changed.
        KVZDocument::setModified(false);
        // Adding the report may have set the modified flag, so it was cleared just before; only
        // this switch back can set it again.
        w->ui.widgetEntry->actionGoto(doc()->modelEntryAll()->rowById(first));
        QCOMPARE(w->imageManagerWidget3->getEntryId(), first);
        QVERIFY(!KVZDocument::isModified());
    }

    // Tab goes round the photo window from the stop after the photo table back to the
    // table, each stop showing its focus: from an empty table straight on to the buttons;
    // with a deficiency photo, over the buttons that a picture enables.
    void tabGoesRoundTheWindow_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("stops");
        // The starting widget is not listed as the first stop. Here the walk starts at the table,
        // so its circle begins with toolButtonAddImages and ends at the table after nine stops.
        QTest::newRow("empty table") << 1 << 0 << "tableViewImages"
                                     << QStringList{"toolButtonAddImages",    "toolButtonAddFolder",
                                                    "toolButtonRemoveImages", "toolButtonRemoveAll",
                                                    "toolButtonExportImages", "pushButtonEinstellungen",
                                                    "pushButtonSketchSize",   "pushButtonOk",
                                                    "tableViewImages"};
        // Starts one stop later, at toolButtonAddImages, and expects ten stops: the photo editor
        // button and pbAssignImages2Deficiency are added to the circle.
        QTest::newRow("a deficiency photo")
            << 2 << 1 << "toolButtonAddImages"
            << QStringList{"toolButtonAddFolder",        "toolButtonRemoveImages",
                           "toolButtonRemoveAll",        "toolButtonExportImages",
                           "pushButtonStartPhotoEditor", "pushButtonEinstellungen",
                           "pushButtonSketchSize",       "pushButtonOk",
                           "pbAssignImages2Deficiency",  "tableViewImages"};
    }

    void tabGoesRoundTheWindow()
    {
        QFETCH(int, category);
        QFETCH(int, photos);
        QFETCH(QString, start);
        QFETCH(QStringList, stops);
        addPhotos(category, photos);
        // The row with a photo also gets a deficiency, saved before the window opens.
        if (photos > 0) {
            doc()->appendSectionRow(KVZDocument::SectionDfcy, shownReport());
            QVERIFY(doc()->modelEntryDfcy(shownReport())->submitAll());
        }
        // Filled by the handler while the button's click runs. If the window does not become
        // active, the handler returns early, the list stays empty and the comparison with the
        // stops fails.
        QStringList reached;
        QStringList unseen;
        answerPhotoWindow([&](KVZImageManagerWidget* window) {
            QApplication::setActiveWindow(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
            // Pending events are delivered before the focus is set, so that none of them moves it
            // during the walk.
            QCoreApplication::processEvents();
            // The Tab reason makes this first focus count as reached by keyboard, like the steps
            // that follow.
            window->findChild<QWidget*>(start)->setFocus(Qt::TabFocusReason);
            KvzTest::FocusWalk walk;
            reached = walk.walk(Qt::Key_Tab, QStringLiteral("tableViewImages"), stops.size());
            unseen = walk.unseen();
        });
        // The data rows use categories 1 and 2 only; a row for another category would need its own
        // button here.
        QAbstractButton* photoButton =
            category == 1 ? w->ui.widgetEntry->ui.pushButtonPhotos1 : w->ui.widgetEntry->ui.pushButtonPhotos2;
        photoButton->click();
        QCOMPARE(reached, stops);
        QCOMPARE(unseen, QStringList());
    }

    // The deficiency picker of a photo row in "Bilder Mängel", opened by a click (typed into
    // before it comes or not), a double click, F2 or a typed letter, on either row and again:
    // its description has the focus and the letter typed; Alt+Down, F4 and Ctrl+E open its
    // list, Escape closes the list, then the picker and not the window. Where its window does
    // not get the keyboard (a window manager that leaves it with the photo window), the keys
    // reaching the table go into the picker.
    void deficiencyPickerTakesTheTyping_data()
    {
        // The gesture text is not only a label: the test compares it and looks at its beginning
        // and its end, so rewording a value changes what is done.
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("pickerActivated");
        for (const char* gesture : {"click", "click, typed before it opens", "double click", "F2", "letter"})
            QTest::newRow(gesture) << gesture << true;
        // These rows repeat a gesture under another row name, because only the keyboard's place
        // differs.
        QTest::newRow("double click, the photo window keeps the keyboard") << "double click" << false;
        QTest::newRow("F2, the photo window keeps the keyboard") << "F2" << false;
    }

    void deficiencyPickerTakesTheTyping()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, pickerActivated);
        // Two photos, so that each opening can start from the row that is not current.
        addPhotos(2, 2);
        KVZSqlTableModel* deficiencies = doc()->modelEntryDfcy(shownReport());
        // The typed "Ris" is the beginning of this description, so a picker that completed the
        // text by itself would be caught by the comparison at the end.
        deficiencies->setData(doc()->appendEntryDfcy(shownReport()), QStringLiteral("description"),
                              QStringLiteral("Riss in Wand Achse B"));
        QVERIFY(deficiencies->submitAll());
        QStringList seen;
        bool windowStayed = true;
        answerPhotoWindow([&](KVZImageManagerWidget* window) {
            QApplication::setActiveWindow(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
            // The report editor's notices posted before the window came.
            QCoreApplication::processEvents();
            KVZTableView* table = window->ui.tableViewImages;
            const int column = window->getPhotoModel()->fieldIndex(QStringLiteral("relation_id"));
            // One way to open the list for each opening, by index: Alt+Down first, then F4, then
            // Ctrl+E.
            const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> listKeys{{Qt::Key_Down, Qt::AltModifier},
                                                                        {Qt::Key_F4, Qt::NoModifier},
                                                                        {Qt::Key_E, Qt::ControlModifier}};
            // The window opens on the first row; each opening starts on the other one.
            const QList<int> rows{1, 0, 1};
            for (int opening = 0; opening < rows.size(); ++opening) {
                const QModelIndex cell = table->model()->index(rows.at(opening), column);
                // The window system gives the photo window the keyboard, as its focus-in does
                // (offscreen, the toolkit does not learn it from a window that went).
                QApplication::setActiveWindow(nullptr);
                // Going through no active window makes this a real change; Qt does nothing when
                // the window is already the active one.
                QApplication::setActiveWindow(window);
                // The cell reached as a user does: a click on it, its row not yet chosen, opens
                // nothing.
                const QPoint centre = table->visualRect(cell).center();
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
                QCoreApplication::processEvents();
                // The gestures below count on the cell being current already, because only then
                // does a further click ask for an editor.
                QCOMPARE(table->currentIndex(), cell);
                QVERIFY(!table->indexWidget(cell));
                // Tells whether the gesture itself types the "R". If not, it is typed once the
                // picker is open, so the text is "Ris" either way.
                const bool typedFirst =
                    gesture == QLatin1String("letter") || gesture.endsWith(QLatin1String("opens"));
                // The exact comparison has to come before startsWith, which would match the plain
                // "click" as well. The picker comes with a delay after the click, so the test
                // polls for it.
                if (gesture == QLatin1String("click")) {
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
                    QTRY_VERIFY_WITH_TIMEOUT(table->indexWidget(cell), KvzTest::WatchdogMs);
                } else if (gesture.startsWith(QLatin1String("click"))) {
                    // The editor of a click on the chosen cell waits for a double click.
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
                    // Makes sure the letter is typed during the delay; with the picker already
                    // open this would repeat the plain click case.
                    QVERIFY(!table->indexWidget(cell));
                    KvzTest::typeKeys(QStringLiteral("R"));
                } else if (gesture == QLatin1String("double click")) {
                    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
                } else if (gesture == QLatin1String("F2")) {
                    KvzTest::pressKey(Qt::Key_F2);
                } else {
                    KvzTest::typeKeys(QStringLiteral("R"));
                }
                QCoreApplication::processEvents();
                // The picker is the cell's index widget and at the same time a window of its own,
                // which is why it can be the active window below.
                auto* picker = qobject_cast<KVZTextEditComboBox*>(table->indexWidget(cell));
                QVERIFY(picker);
                // Where the picker's keys go: with its window active the focus widget, else
                // the picker's own focus, to which the table passes them.
                const auto takesKeys = [&] {
                    return pickerActivated ? KvzTest::keyReceiver() : picker->focusWidget();
                };
                if (!pickerActivated) {
                    // Plays the window manager that leaves the keyboard with the photo window: the
                    // focus widget is then the table, although the picker is open.
                    QApplication::setActiveWindow(window);
                    QCoreApplication::processEvents();
                    QCOMPARE(QApplication::focusWidget(), table);
                } else {
                    QCOMPARE(QApplication::activeWindow(), picker);
                    QCOMPARE(QApplication::focusWidget(), picker->textEdit());
                }
                if (!typedFirst)
                    KvzTest::typeKeys(QStringLiteral("R"));
                KvzTest::typeKeys(QStringLiteral("is"));
                // Read here and again after the list is closed, so each opening adds two texts and
                // opening or closing the list must not alter what was typed.
                seen << picker->currentText();
                const QPair<Qt::Key, Qt::KeyboardModifiers> listKey = listKeys.at(opening);
                KvzTest::pressKey(listKey.first, listKey.second);
                QVERIFY(picker->listView()->isVisible());
                QCOMPARE(takesKeys(), picker->listView());
                KvzTest::pressKey(Qt::Key_Escape);
                QVERIFY(!picker->listView()->isVisible());
                QCOMPARE(takesKeys(), picker->textEdit());
                seen << picker->currentText();
                // The first Escape closed the list, this second one the picker. Events are
                // processed before the check so that a delayed removal of the editor can take
                // place.
                KvzTest::pressKey(Qt::Key_Escape);
                QCoreApplication::processEvents();
                QVERIFY(!table->indexWidget(cell));
                // Collected over the openings, since one Escape too many would close the photo
                // window itself.
                windowStayed = windowStayed && window->isVisible();
                // The photo window's keys go to its table again.
                QCOMPARE(window->focusWidget(), table);
                // Escape discards the typed text: the cell has to be as empty as before the picker
                // opened.
                QCOMPARE(cell.data().toString(), QString());
            }
        });
        w->ui.widgetEntry->ui.pushButtonPhotos2->click();
        // Three openings with two readings each give six texts. A check that failed inside the
        // handler cuts the list short, so this comparison fails as well.
        QCOMPARE(seen, QVector<QString>(6, QStringLiteral("Ris")).toList());
        QVERIFY(windowStayed);
    }

    void photoButtonRunsItsWindowOnTheChosenRow()
    {
        // With four photos, row 2 is neither the first nor the last, so it cannot be hit by a
        // default.
        addPhotos(2, 4);
        QList<int> rows;
        // Serves both requests but is queued anew for each, as a handler answers one dialog.
        const auto showRow = [&](QDialog* dialog) {
            auto* window = qobject_cast<KVZImageManagerWidget*>(dialog);
            window->show();
            rows << window->ui.tableViewImages->currentIndex().row();
            window->hide();
            return int(QDialog::Rejected);
        };
        KVZDialogs::setNextHandler(showRow);
        emit w->ui.widgetEntry->displayPhotos2(2);
        KVZDialogs::setNextHandler(showRow);
        // A row of -1 stands for no chosen photo and leads to row 0. It follows the request for
        // row 2, so a window that kept its last row would be noticed.
        emit w->ui.widgetEntry->displayPhotos2(-1);
        QCOMPARE(rows, (QList<int>{2, 0}));
        QCOMPARE(KVZDialogs::shown(), (QStringList{"KVZImageManagerWidget", "KVZImageManagerWidget"}));
    }

    void acceptedOfferReachesTheAlbumCommand()
    {
        addPhotos(1, 20);
        QList<int> uploaded;
        // The first of two handlers for a single request: this one runs the photo window, the next
        // one the upload dialog that follows from it.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* window = qobject_cast<KVZImageManagerWidget*>(dialog);
            window->show();
            // Has to be set before OK, whose handling asks the question.
            KVZMessageBox::setNextChoice(0);
            window->on_pushButtonOk_clicked();
            return window->result();
        });
        // If the upload dialog does not come, this handler does not run and the list stays empty,
        // which fails the comparison below.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            uploaded = qobject_cast<KVZPhotoAlbumUploadDialog*>(dialog)->reportIds();
            return int(QDialog::Rejected);
        });
        emit w->ui.widgetEntry->displayPhotos1(-1);
        QCOMPARE(uploaded, QList<int>{shownReport()});
    }

    void deficiencyGestureOpensItsReportsWindow()
    {
        const int report = shownReport();
        doc()->appendEntryDfcy(report);
        doc()->modelEntryDfcy(report)->submitAll();
        const int deficiencyId = doc()->modelEntryDfcy(report)->data(0, "id", Qt::EditRole).toInt();
        // A recognisable number that is no report of this test. It shows whether the photo window
        // puts its own report in place while it is open and gives the former hook back afterwards.
        KVZShellHooks::instance().currentReport = [] { return 4711; };
        int picked = 0;
        KVZImageManagerWidget* opened = nullptr;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            opened = qobject_cast<KVZImageManagerWidget*>(dialog);
            // The checks sit in a lambda of their own because QVERIFY and QCOMPARE leave the
            // function with a plain return, which the surrounding handler, returning int, could
            // not compile.
            [&] {
                QVERIFY(opened);
                QCOMPARE(opened->getCategory(), 2);
                QCOMPARE(opened->getEntryId(), report);
                QCOMPARE(opened->windowTitle(), QStringLiteral("Bilder Mängel"));
                QVERIFY(opened->isEnabled());
            }();
            // Asked while the window is still open, and compared only after the request has
            // returned.
            picked = KVZShellHooks::callCurrentReport();
            return int(QDialog::Rejected);
        });
        emit w->ui.widgetEntry->ui.entrydataDfcy->mouseClick4DeficienyImageDialog(0, deficiencyId, report);
        QVERIFY(opened);
        QCOMPARE(picked, report);
        // Once the window is closed, the hook set at the start answers again.
        QCOMPARE(KVZShellHooks::callCurrentReport(), 4711);
    }

    void sketchSizeFromTheMenuAndThePhotoWindow()
    {
        QVERIFY(w->ui.actionSettingsSketchSize->isEnabled());
        w->ui.actionSettingsSketchSize->trigger();
        // No handler is queued for either way in, as only the list of shown dialogs matters here:
        // both must open the same dialog.
        w->imageManagerWidget1->ui.pushButtonSketchSize->click();
        QCOMPARE(KVZDialogs::shown(), (QStringList{"KVZSketchSizeDialog", "KVZSketchSizeDialog"}));
    }

    // A diary never saved, at start or after "Neu": photos of the progress and the
    // deficiency category are added, turned, drawn on and sketched in their windows, and
    // "Speichern unter" carries them all into the file, which shows them when opened again.
    void newDiaryKeepsItsPhotosThroughTheFirstSave_data()
    {
        QTest::addColumn<bool>("fileNew");
        QTest::newRow("diary at start") << false;
        QTest::newRow("after Datei Neu") << true;
    }

    void newDiaryKeepsItsPhotosThroughTheFirstSave()
    {
        QFETCH(bool, fileNew);
        QTemporaryDir dir;
        KVZFileDialogHelper::setTestMode(true);
        if (fileNew) {
            // Without the modified flag, "Neu" has no changes to ask about; a further box would
            // break the count at the end of the test.
            KVZDocument::setModified(false);
            w->ui.actionFileNew->trigger();
        }
        QVERIFY(doc()->isStateNew());
        KVZEntryWidget* editor = w->ui.widgetEntry;
        // Read after "Neu", which replaces the diary and with it the report shown.
        const int report = shownReport();
        QVERIFY(report > 0);

        // Leistungsstand: two camera photos, the first turned right through the picture's menu.
        QSize turnedFrom;
        answerPhotoWindow([&](KVZImageManagerWidget* window) {
            QVERIFY(window->isEnabled());
            QVERIFY(window->ui.pushButtonOk->isEnabled());
            QCOMPARE(window->getEntryId(), report);
            KVZFileDialogHelper::setNextFileNames(
                {cameraFile("Landscape_1.jpg"), cameraFile("Landscape_3.jpg")});
            window->ui.toolButtonAddImages->click();
            QCOMPARE(shownCaptions(window), (QStringList{"Landscape_1.jpg", "Landscape_3.jpg"}));
            const int turnedId = window->getShownImageId();
            QVERIFY(turnedId > 0);
            // Taken before the turn; the stored and the reopened picture are compared with it
            // later as well.
            turnedFrom = window->getCurrentPixmap().size();
            // The entry is found by its exact text. If the text changes, nothing is chosen, the
            // picture stays as it is and the size check below fails.
            KVZDialogs::setNextMenuHandler([](QMenu* menu) -> QAction* {
                for (QAction* action : menu->actions())
                    if (action->text() == QStringLiteral("Bild um 90° nach rechts drehen"))
                        return action;
                return nullptr;
            });
            QWidget* view = window->ui.graphicsViewImage->viewport();
            const QPoint at = view->rect().center();
            // Sent to the viewport, as a graphics view gets its mouse and menu events there.
            // sendEvent returns after the event is handled, so the turn can be checked right away.
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
            QApplication::sendEvent(view, &rightClick);
            // The turn changes the picture in place, without a new image id. Width and height
            // swap, a 3 x 2 picture becoming 2 x 3.
            QCOMPARE(window->getShownImageId(), turnedId);
            QCOMPARE(window->getCurrentPixmap().size(), turnedFrom.transposed());
        });
        editor->ui.pushButtonPhotos1->click();
        // A check that fails inside the handler ends only the handler, so the test is stopped here
        // before later steps build on a wrong state.
        QVERIFY(!QTest::currentTestFailed());

        // Mängel: one camera photo with a red square drawn in the image editor.
        answerPhotoWindow([&](KVZImageManagerWidget* window) {
            QVERIFY(window->isEnabled());
            KVZFileDialogHelper::setNextFileNames({cameraFile("Landscape_6.jpg")});
            window->ui.toolButtonAddImages->click();
            QCOMPARE(shownCaptions(window), QStringList{"Landscape_6.jpg"});
            QVERIFY(window->ui.pushButtonStartPhotoEditor->isEnabled());
            // Queued from inside the running photo window, because its own button opens the
            // editor.
            KVZDialogs::setNextHandler([](QDialog* dialog) {
                drawSquareAndStore(qobject_cast<KVZImageEditorWidget*>(dialog), Qt::red);
                return dialog->result();
            });
            window->ui.pushButtonStartPhotoEditor->click();
            // The window has to show the drawing as soon as the editor is closed, without being
            // opened again.
            QVERIFY(isRed(centreColour(window->getCurrentPixmap().toImage())));
        });
        editor->ui.pushButtonPhotos2->click();
        QVERIFY(!QTest::currentTestFailed());

        // A blue sketch of the progress, shown at once in its photo window.
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            drawSquareAndStore(qobject_cast<KVZImageEditorWidget*>(dialog), Qt::blue);
            return dialog->result();
        });
        // The second handler for one click: the sketch button first runs the image editor, then
        // the photo window on the result.
        answerPhotoWindow([&](KVZImageManagerWidget* window) {
            QCOMPARE(shownCaptions(window), (QStringList{"Landscape_1.jpg", "Landscape_3.jpg", "Zeichnung"}));
            // Row 2 is the sketch just added after the two camera photos; it has to be the current
            // one, not the first row.
            QCOMPARE(window->ui.tableViewImages->currentIndex().row(), 2);
            QVERIFY(isBlue(centreColour(window->getCurrentPixmap().toImage())));
        });
        editor->ui.pushButtonSketch1->click();
        QVERIFY(!QTest::currentTestFailed());

        const QString diary = dir.filePath(QStringLiteral("Neubau.kz2"));
        KVZFileDialogHelper::setNextFileName(diary);
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(doc()->getFilepath(), diary);
        QVERIFY(!doc()->isStateNew());

        // Read from the file on disk, so pictures that exist only in the open document do not
        // count.
        const QList<StoredPhoto> stored = storedPhotos(diary);
        QCOMPARE(stored.size(), 4);
        QStringList typesAndCaptions;
        for (const StoredPhoto& photo : stored)
            typesAndCaptions << QString::number(photo.type) + QLatin1Char(' ') + photo.caption;
        QCOMPARE(typesAndCaptions,
                 (QStringList{"1 Landscape_1.jpg", "1 Landscape_3.jpg", "1 Zeichnung", "2 Landscape_6.jpg"}));
        QCOMPARE(stored.at(0).picture.size(), turnedFrom.transposed());
        // The second photo was not turned. It is compared with the first one's former size, so
        // both camera files must have equal dimensions.
        QCOMPARE(stored.at(1).picture.size(), turnedFrom);
        QVERIFY(isBlue(centreColour(stored.at(2).picture)));
        QVERIFY(isRed(centreColour(stored.at(3).picture)));

        // Opened again: both windows of the report show what was stored.
        KVZDocument::setModified(false);
        // An empty diary in between makes sure that what appears next was read from the file and
        // is not left over from before.
        w->ui.actionFileNew->trigger();
        KVZFileDialogHelper::setNextFileName(diary);
        w->ui.actionFileOpen->trigger();
        QCOMPARE(doc()->getFilepath(), diary);
        answerPhotoWindow([&](KVZImageManagerWidget* window) {
            QCOMPARE(shownCaptions(window), (QStringList{"Landscape_1.jpg", "Landscape_3.jpg", "Zeichnung"}));
            QCOMPARE(window->getCurrentPixmap().size(), turnedFrom.transposed());
        });
        editor->ui.pushButtonPhotos1->click();
        answerPhotoWindow([&](KVZImageManagerWidget* window) {
            QCOMPARE(shownCaptions(window), QStringList{"Landscape_6.jpg"});
            QVERIFY(isRed(centreColour(window->getCurrentPixmap().toImage())));
        });
        editor->ui.pushButtonPhotos2->click();
        // In order: the progress window and its menu, the deficiency window and its editor, the
        // sketch's editor and the progress window after it, then both photo windows of the
        // reopened diary. File dialogs do not appear in this list.
        QCOMPARE(KVZDialogs::shown(),
                 (QStringList{"KVZImageManagerWidget", "QMenu", "KVZImageManagerWidget",
                              "KVZImageEditorWidget", "KVZImageEditorWidget", "KVZImageManagerWidget",
                              "KVZImageManagerWidget", "KVZImageManagerWidget"}));
        // Nothing went wrong on the way: the image editor's question was the only box.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen übernehmen"));
    }

    // "Bilder exportieren" of the main window through its dialogs: the deficiency and progress
    // photos of both reports land in the chosen folder; the photo window starts there next.
    void batchExportOfTwoReportsAndTwoCategories()
    {
        QTemporaryDir target;
        const int first = shownReport();
        const int row = doc()->appendEntry();
        const int second = doc()->modelEntryAll()->data(row, "id", Qt::EditRole).toInt();
        QVERIFY(doc()->modelEntryAll()->submitAll());
        // The numbers and the user id reach the file names: the first report appears as "001", the
        // second as "002-AB".
        doc()->modelEntryAll()->setData(doc()->modelEntryAll()->rowById(first), "number", "001");
        doc()->modelEntryAll()->setData(doc()->modelEntryAll()->rowById(second), "number", "002");
        doc()->modelEntryAll()->setData(doc()->modelEntryAll()->rowById(second), "user_id", "AB");
        QVERIFY(doc()->modelEntryAll()->submitAll());
        // Six photos in all, four of them to be exported: one progress and one deficiency photo
        // here, two deficiency photos in the second report. Those of categories 3 and 4 have to
        // stay behind.
        addPhotos(1, 1);
        addPhotos(2, 1);
        addPhotos(3, 1);
        w->ui.widgetEntry->actionGoto(doc()->modelEntryAll()->rowById(second));
        addPhotos(2, 2);
        addPhotos(4, 1);

        KVZFileExistsDialog::registerQuestion();
        KVZFileDialogHelper::setTestMode(true);
        // Waits for the folder button, which the handler presses before OK so that the export has
        // its target.
        KVZFileDialogHelper::setNextFileName(target.path());
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* selector = qobject_cast<KVZImageExportSelectorDialog*>(dialog);
            // With these three categories unticked, progress and deficiencies remain.
            selector->ui.cbxObstructions->setChecked(false);
            selector->ui.cbxConstructionMeasures->setChecked(false);
            selector->ui.cbxConstructionMaterial->setChecked(false);
            selector->ui.rbFormatJPG->setChecked(true);
            selector->on_pbExportFolder_clicked();
            selector->on_pbOk_clicked();
            return selector->result();
        });
        w->ui.actionImagesExport->trigger();

        QStringList expected;
        QSqlQuery query(*KVZDocument::database());
        // The photo ids are part of the file names and are known only to the database, so the
        // expected names are built from it.
        QVERIFY(query.exec("SELECT entry_id, type, id FROM entry_photo WHERE type IN (1, 2)"));
        while (query.next()) {
            const bool isFirst = query.value(0).toInt() == first;
            // A deficiency photo with id 7 in the second report gives
            // "Bericht_002-AB_Mängel_0007.jpg": the id is padded with zeros to four digits.
            expected << QStringLiteral("Bericht_%1_%2_%3.jpg")
                            .arg(isFirst ? "001" : "002-AB",
                                 query.value(1).toInt() == 1 ? "Leistungsstand" : "Mängel")
                            .arg(query.value(2).toInt(), 4, 10, QLatin1Char('0'));
        }
        // Guards the comparison below: if the photos had not been saved, an export that wrote
        // nothing would match an empty list.
        QCOMPARE(expected.size(), 4);
        QStringList written = QDir(target.path()).entryList(QDir::Files);
        // The query sets no order and a folder listing has its own, so both lists are sorted the
        // same way before they are compared.
        expected.sort();
        written.sort();
        QCOMPARE(written, expected);
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("4 Bilder wurden exportiert."));

        KVZImageManagerWidget* photos = w->imageManagerWidget2;
        photos->show();
        KVZFileDialogHelper::setNextFileName(QString());
        photos->on_toolButtonExportImages_clicked();
        // Only the beginning of the proposed path is compared: the folder chosen in the batch
        // export, then the name of the second report, which is still the one shown.
        QVERIFY(KVZFileDialogHelper::requests().last().startPath.startsWith(target.path() +
                                                                            "/Bericht_002-AB_Mängel_"));
        photos->hide();
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included
// below, after the class.
KVZ_TEST_MAIN(TstPhotoWindows)
#include "tst_photowindows.moc"
