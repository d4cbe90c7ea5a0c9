/*
 * Exercises the photo window by calling its slots and sending it clicks and keys, then compares
 * what the widgets, the table models and the SQL tables hold afterwards. init() builds a new diary
 * with one report for each test or data row, addPhotos() fills a category of that report, and
 * window() gives the window bound to that category. Message boxes are scripted: a test sets the
 * answer before the call that raises the box and afterwards reads what was shown. The modified
 * flag, the default locale, the settings and the shell hooks are shared by the whole process, so
 * tests clear the flag right before the step they measure and undo locale and hooks through scope
 * guards.
 */
#include "kvzalbumoffer.h"
#include "kvzallentrytablemodel.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmessagebox.h"
#include "kvzphotocount.h"
#include "kvzphotoreport.h"
#include "kvzphototablelayout.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztexteditcombobox.h"
#include "kvztexteditcomboboxtextedit.h"
#include "kvztypist.h"
#include "kvzviewselection.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QStyle>

namespace {
// A picture whose top-left quarter is red, so that a turn shows.
QPixmap testPicture(int width, int height)
{
    // The format has no alpha channel, and the white fill must precede the painting because a
    // QImage starts with undefined pixels.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The halves are integer divisions: 64 x 48 gives a red block of 32 x 24, so pixel (5, 5) is
    // red and (58, 42) white. The turning test probes just these two points.
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    // Ends the painting before the image is converted, so that no painter is still active on it.
    painter.end();
    return QPixmap::fromImage(image);
}

// Turns the compact notation of the test data into columns: "caption:2:20" becomes name "caption",
// width type 2 and width 20. Each part needs its three fields, since at() asserts on a shorter
// list; a negative type such as the -1 in "relation_id:-1:0" is read with its sign.
QList<KVZPhotoTableLayout::Column> columnsOf(const QString& spec)
{
    QList<KVZPhotoTableLayout::Column> columns;
    for (const QString& part : spec.split(' ', Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(':');
        columns << KVZPhotoTableLayout::Column{fields.at(0), fields.at(1).toInt(), fields.at(2).toInt()};
    }
    return columns;
}
} // namespace

// The photo window on a real diary: binding, showing, removing, turning, the metrics,
// the album offer and the photo count.
class TstPhotoManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<KvzTest::PhotoReport> f;
    // Id of the report that addPhotos() fills. init() sets it again for each test, so a test may
    // point it at another report, as the photo count test does.
    int report = 0;

    KVZDocument* doc() { return f->doc(); }

    // `count` photos of the category, each with its own picture unless one is given.
    QList<int> addPhotos(int category, int count, int imageId = 0)
    {
        // Holds the ids in row order, so images.at(3) is the picture of row 3 in a category that
        // was empty before. With a given imageId the same id is repeated `count` times.
        QList<int> images;
        // Categories count from 1, so category 1 is SectionPhoto1 itself and category 5 lies four
        // further on. This relies on the photo sections following one another in the enum.
        const KVZDocument::EntrySection section =
            KVZDocument::EntrySection(KVZDocument::SectionPhoto1 + category - 1);
        for (int i = 0; i < count; ++i) {
            // The width grows with the index, 64 x 48, then 65 x 48 and so on, which keeps the
            // pictures of one call different from each other.
            const int image = imageId > 0 ? imageId : doc()->createImage(testPicture(64 + i, 48));
            doc()->appendSectionRow(section, report, image, QStringLiteral("Foto %1").arg(i + 1));
            images << image;
        }
        // The rows are submitted so that the tests which query the database with SQL find them
        // there and not only in the model.
        doc()->modelEntrySection(section, report)->submitAll();
        return images;
    }

    // The caller owns the window. As a local of the test it is destroyed when the test function
    // returns, which is before cleanup() drops the fixture with its document.
    std::unique_ptr<KVZImageManagerWidget> window(int category) { return f->window(category); }

    // Reads one column as numbers in row order. fetch_all() comes first because a Qt SQL model may
    // load its rows in portions, and rowCount() covers only the loaded ones.
    QList<int> column(KVZSqlTableModel* model, const char* name)
    {
        QList<int> values;
        model->fetch_all();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->data(row, QLatin1String(name), Qt::EditRole).toInt();
        return values;
    }

    // For queries with a single number as their result. toInt() turns a value that is no number
    // into 0.
    int scalar(const QString& sql) { return f->diary.scalar(sql).toInt(); }

private slots:
    // Runs before each test function and again before each of its data rows, so rows of one table
    // do not see each other's photos.
    void init()
    {
        f = std::make_unique<KvzTest::PhotoReport>();
        // A failed check here makes Qt Test skip the test function, which would otherwise work on
        // a report that does not exist.
        QVERIFY(f->created());
        report = f->report;
    }

    // Also runs after a failed test, so the next one never starts on this diary.
    void cleanup() { f.reset(); }

    void columnLayout_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("columns"); // name:type:width
        // The widths of type 2 add up to 100 in each row but the last: 20 + 40 + 40 with a company
        // column, 30 + 30 + 40 without. The last row reaches 70 and lists relation_id with type -1
        // and width 0.
        QTest::newRow("progress") << 1 << true << "caption:2:20 comment:2:40 company_id:2:40 date:0:70";
        QTest::newRow("materials") << 5 << true << "caption:2:20 comment:2:40 company_id:2:40 date:0:70";
        QTest::newRow("deficiencies")
            << 2 << true << "caption:2:20 company_id:2:40 date:0:70 relation_id:2:40";
        QTest::newRow("old file") << 1 << false << "caption:2:30 comment:2:30 date:2:40";
        QTest::newRow("old file, deficiencies") << 2 << false << "caption:2:30 date:2:40 relation_id:-1:0";
    }

    void columnLayout()
    {
        QFETCH(int, category);
        QFETCH(bool, company);
        QFETCH(QString, columns);
        const QList<KVZPhotoTableLayout::Column> expected = columnsOf(columns);
        const QList<KVZPhotoTableLayout::Column> actual = KVZPhotoTableLayout::columns(category, company);
        // The sizes are compared first because a failed QCOMPARE leaves the function; the loop can
        // then use at(i) on both lists. Comparing by position makes the order of the columns part
        // of the expectation.
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            QCOMPARE(actual.at(i).name, expected.at(i).name);
            QCOMPARE(actual.at(i).widthType, expected.at(i).widthType);
            QCOMPARE(actual.at(i).width, expected.at(i).width);
        }
    }

    void bindingFollowsTheReport()
    {
        addPhotos(1, 3);
        // Built directly instead of through window(), because the test starts with the state
        // before a document or a report is bound.
        auto w = std::make_unique<KVZImageManagerWidget>(1, nullptr);
        QVERIFY(!w->isEnabled());
        QVERIFY(w->ui.pbAssignImages2Deficiency->isHidden());
        w->slotDocumentOpened(doc());
        // Adding photos and opening the document may have set the flag. Clearing it here makes the
        // later check speak for the row change alone.
        KVZDocument::setModified(false);
        // The slot takes a row of the model of all entries, not a report id, so the id is
        // translated first.
        const int row = doc()->modelEntryAll()->rowById(report);
        w->slot_entryWidget_currentRowChanged(row);
        QVERIFY(w->isEnabled());
        QVERIFY(!KVZDocument::isModified()); // showing the photos changes nothing
        QCOMPARE(w->getEntryId(), report);
        QCOMPARE(w->ui.tableViewImages->model()->rowCount(), 3);
        KVZSqlTableModel* model = w->getPhotoModel();
        // These are the four columns the company layout gives category 1. The fields checked after
        // them stay in the model but must be hidden, so they can still be read by name.
        for (const char* shown : {"caption", "comment", "company_id", "date"})
            QVERIFY2(!w->ui.tableViewImages->isColumnHidden(model->fieldIndex(shown)), shown);
        for (const char* hidden : {"id", "pos", "relation_id", "photo_image_id"})
            QVERIFY2(w->ui.tableViewImages->isColumnHidden(model->fieldIndex(hidden)), hidden);
        for (QWidget* usable : std::initializer_list<QWidget*>{
                 w->ui.toolButtonAddImages, w->ui.toolButtonExportImages, w->ui.pushButtonSketchSize})
            QVERIFY2(usable->isEnabled(), qPrintable(usable->objectName()));

        // Row -1 means that no report is current: the window disables itself, reports id 0 and
        // takes the model off the table.
        w->slot_entryWidget_currentRowChanged(-1);
        QVERIFY(!w->isEnabled());
        QCOMPARE(w->getEntryId(), 0);
        QVERIFY(!w->ui.tableViewImages->model());
        w->slotDocumentClosed(doc());
        w->slot_entryWidget_currentRowChanged(row); // no document: nothing
        QVERIFY(!w->ui.tableViewImages->model());
    }

    void deficiencyColumnAfterTheTitle()
    {
        addPhotos(2, 2);
        auto w = window(2);
        QVERIFY(w->ui.pbAssignImages2Deficiency->isVisibleTo(w.get()));
        // Compares visual positions, because a header can move a column on screen without changing
        // its field index in the model. The model is fetched at each call, since the lambda is
        // used again after the table has been bound anew.
        const auto relationFollowsCaption = [&] {
            const QHeaderView* header = w->ui.tableViewImages->horizontalHeader();
            KVZSqlTableModel* model = w->getPhotoModel();
            return header->visualIndex(model->fieldIndex("relation_id")) ==
                   header->visualIndex(model->fieldIndex("caption")) + 1;
        };
        w->show();
        QVERIFY(relationFollowsCaption());
        QVERIFY(!w->ui.pbAssignImages2Deficiency->isEnabled()); // no deficiency yet
        w->hide();
        // The document closed and opened again: the table lost its model.
        w->slotDocumentClosed(doc());
        w->slotDocumentOpened(doc());
        // The deficiency is added before the window is bound again; with one to assign, the button
        // that was disabled above must now be enabled.
        doc()->appendEntryDfcy(report);
        doc()->modelEntryDfcy(report)->submitAll();
        // Binds category and report directly, as no row change follows the reopening. The new
        // binding must restore both the column order and the header text.
        w->setModel(2, report);
        w->show();
        QVERIFY(relationFollowsCaption());
        QVERIFY(w->ui.pbAssignImages2Deficiency->isEnabled());
        QCOMPARE(w->getPhotoModel()
                     ->headerData(w->getPhotoModel()->fieldIndex("relation_id"), Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Mängelbeschreibung"));
    }

    // The date column of the shown window holds every date whole, in each language's form
    // and in any window width, also after widths stored by an earlier version.
    void datesShowWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("storedWidths");
        QTest::addColumn<QStringList>("dates"); // the photos' dates as the language shows them
        const QLocale german(QLocale::German, QLocale::Germany), spanish(QLocale::Spanish, QLocale::Spain),
            english(QLocale::English, QLocale::UnitedKingdom), usa(QLocale::English, QLocale::UnitedStates);
        // Both days are greater than 12, so a day can't be taken for a month, and each date has
        // the full ten characters in these forms.
        const QStringList germanDates{"15.12.2026", "28.12.2028"}, dayFirst{"15/12/2026", "28/12/2028"};
        QTest::newRow("German") << german << 1 << 900 << "" << germanDates;
        QTest::newRow("Spanish") << spanish << 1 << 900 << "" << dayFirst;
        QTest::newRow("Spanish, deficiencies") << spanish << 2 << 900 << "" << dayFirst;
        QTest::newRow("Spanish, narrow window") << spanish << 1 << 520 << "" << dayFirst;
        // The 40 in the list is the stored width that is too small for a date; the window has to
        // widen it instead of taking it over.
        QTest::newRow("Spanish, narrow stored width")
            << spanish << 1 << 900 << "0,0,0,0,0,200,200,200,40,0" << dayFirst;
        QTest::newRow("English") << english << 1 << 900 << "" << dayFirst;
        QTest::newRow("English, deficiencies") << english << 2 << 520 << "" << dayFirst;
        // Here the month comes first and the year has two digits: 15 December 2026 reads 12/15/26.
        QTest::newRow("English USA") << usa << 1 << 900 << "" << QStringList{"12/15/26", "12/28/28"};
    }

    void datesShowWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, category);
        QFETCH(int, width);
        QFETCH(QString, storedWidths);
        QFETCH(QStringList, dates);
        // Remembers the default locale before it is replaced and puts it back even when a check
        // leaves the function early. Otherwise later tests would run in the language of this row.
        const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(locale);
        addPhotos(category, 2);
        const KVZDocument::EntrySection section =
            KVZDocument::EntrySection(KVZDocument::SectionPhoto1 + category - 1);
        KVZSqlTableModel* photos = doc()->modelEntrySection(section, report);
        photos->setData(0, "date", QDate(2026, 12, 15));
        photos->setData(1, "date", QDate(2028, 12, 28));
        QVERIFY(photos->submitAll());
        // Written before the window is created, so that the window finds the widths whenever it
        // reads them.
        if (!storedWidths.isEmpty())
            QSettings().setValue(KVZImageManagerWidget::ImageManagerColumnsKey, storedWidths.split(','));
        auto w = window(category);
        w->resize(width, 500);
        w->show();
        // Column widths are measured only once the window is on screen and its layout has been
        // applied to the real size.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        KVZTableView* table = w->ui.tableViewImages;
        const int column = w->getPhotoModel()->fieldIndex("date");
        QVERIFY(!table->isColumnHidden(column));
        // Qt's item views keep the focus frame margin plus one pixel free on either side of the
        // text, and shorten text that doesn't fit between. With a margin of 2 this makes 2 * (2 +
        // 1) = 6 pixels on top of the text width.
        const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (const QString& date : dates) {
            // Measured with the table's own font, so the limit follows the platform instead of
            // being a fixed number of pixels.
            const int needed = table->fontMetrics().horizontalAdvance(date) + margins;
            QVERIFY2(table->columnWidth(column) >= needed,
                     qPrintable(QString("%1 needs %2, the column is %3").arg(date).arg(needed).arg(
                         table->columnWidth(column))));
        }
    }

    void selectedRowIsUsedByOneShow()
    {
        const QList<int> images = addPhotos(1, 5);
        auto w = window(1);
        w->setSelectedRow(3);
        w->show();
        QCOMPARE(w->ui.tableViewImages->currentIndex().row(), 3);
        QCOMPARE(w->getShownImageId(), images.at(3));
        QVERIFY(!w->getCurrentPixmap().isNull());
        // The second show has no new setSelectedRow() before it. It must start at row 0, which
        // proves that the first show used up the requested 3.
        w->hide();
        w->show();
        QCOMPARE(w->ui.tableViewImages->currentIndex().row(), 0);
        QCOMPARE(w->getShownImageId(), images.at(0));
    }

    void emptyReportShowsTheReorderHint()
    {
        auto w = window(3);
        w->show();
        QVERIFY(w->getReorderHintLabel()->isVisible());
        QVERIFY(w->getCurrentPixmap().isNull());
        QVERIFY(!w->ui.tableViewImages->currentIndex().isValid());
        // A right click without a picture opens no menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
        // sendEvent() delivers the event at once, so its flag can be read on the next line. A new
        // event starts out accepted; finding it not accepted means the window declined it.
        QApplication::sendEvent(w.get(), &event);
        QVERIFY(!event.isAccepted());
    }

    void removingSelectedRowsRenumbers()
    {
        const QList<int> images = addPhotos(1, 5);
        auto w = window(1);
        w->show();
        // Takes two neighbouring rows from the middle of five, so the test covers a gap in the
        // numbering as well as the choice of the next current row.
        KvzTest::selectRows(w->ui.tableViewImages, {2, 3}, 3);
        KVZDocument::setModified(false);
        // The answer must be set before the slot is called, because the slot asks, acts on the
        // answer and is finished when it returns.
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        w->on_toolButtonRemoveImages_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bild löschen"));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        QVERIFY(KVZDocument::isModified());
        // Asks the database and not the model, which shows that the removal was submitted and
        // isn't merely pending.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM entry_photo WHERE entry_id = %1").arg(report)),
                 3);
        // Rows 0, 1 and 4 are left. Their positions are closed up to 1, 2, 3, while the picture
        // ids keep the old order.
        QCOMPARE(column(w->getPhotoModel(), "pos"), (QList<int>{1, 2, 3}));
        QCOMPARE(column(w->getPhotoModel(), "photo_image_id"),
                 (QList<int>{images.at(0), images.at(1), images.at(4)}));
        // Rows 2 and 3 are gone, so the row just before the removed block becomes current and its
        // picture is shown.
        QCOMPARE(w->ui.tableViewImages->currentIndex().row(), 1);
        QCOMPARE(w->getShownImageId(), images.at(1));
        // The removed pictures went with their only rows.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM image WHERE id IN (%1, %2)")
                            .arg(images.at(2))
                            .arg(images.at(3))),
                 0);
    }

    void threeSelectedRowsAskOnce()
    {
        addPhotos(1, 4);
        auto w = window(1);
        w->show();
        // The rows are not adjacent, so the 3 in the question has to come from the number of
        // selected rows and not from a span of 0 to 3.
        KvzTest::selectRows(w->ui.tableViewImages, {0, 1, 3}, 0);
        KVZMessageBox::setNextAnswer(QMessageBox::Abort);
        w->on_toolButtonRemoveImages_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie haben 3 Bilder zum Löschen ausgewählt.\nSollen diese Bilder tatsächlich "
                                "gelöscht werden?"));
        QCOMPARE(KVZMessageBox::lastShown().buttons, (QStringList{"Ok", "Abort"}));
        // After Abort the four rows must still be in the database.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM entry_photo")), 4);
    }

    void storedImageDeletedOnlyWithItsLastRow_data()
    {
        // The number of rows using the picture, counted while the row to be removed is still
        // there; that is why 1 still deletes. A count of -1 stands for a failed query and keeps
        // the picture, since another row might need it.
        QTest::addColumn<int>("uses");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("no row") << 0 << true;
        QTest::newRow("the removed row only") << 1 << true;
        QTest::newRow("shared") << 2 << false;
        QTest::newRow("count failed") << -1 << false;
    }

    void storedImageDeletedOnlyWithItsLastRow()
    {
        QFETCH(int, uses);
        QFETCH(bool, deletes);
        QCOMPARE(KVZImageManagerWidget::deletesStoredImage(uses), deletes);
    }

    void sharedImageSurvivesUntilItsLastRowGoes()
    {
        const int shared = doc()->createImage(testPicture(40, 30));
        addPhotos(1, 2, shared);
        auto w = window(1);
        w->show();
        const QString stored = QStringLiteral("SELECT COUNT(*) FROM image WHERE id = %1").arg(shared);
        // One number serves both checks. After the first removal one row and the picture are left
        // (1 and 1); after the second the last row is gone and the picture with it (0 and 0).
        for (int remaining : {1, 0}) {
            KvzTest::selectRows(w->ui.tableViewImages, {0}, 0);
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            w->on_toolButtonRemoveImages_clicked();
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM entry_photo")), remaining);
            QCOMPARE(scalar(stored), remaining);
        }
    }

    void deficiencyCountNeverBelowZero_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("1") << 1 << 0;
        // A stored count of 0 although a photo is linked: subtracting one would give -1, so the
        // result has to stop at 0.
        QTest::newRow("0") << 0 << 0;
    }

    void deficiencyCountNeverBelowZero()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        KVZSqlTableModel* deficiencies = doc()->modelEntryDfcy(report);
        doc()->appendEntryDfcy(report);
        // Writes the starting count directly, independent of the single photo linked below, so
        // that counts which don't match the photos can be tested too.
        deficiencies->setData(0, "image_cnt", before);
        deficiencies->submitAll();
        const int deficiencyId = deficiencies->data(0, "id", Qt::EditRole).toInt();
        addPhotos(2, 1);
        // This link is what ties the photo to the deficiency; removing the photo must then lower
        // the image_cnt of that row.
        doc()->modelEntryPhoto2(report)->setData(0, "relation_id", deficiencyId);
        doc()->modelEntryPhoto2(report)->submitAll();
        auto w = window(2);
        w->show();
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        w->on_toolButtonRemoveAll_clicked();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sollen tatsächlich ALLE Bilder gelöscht werden?"));
        QCOMPARE(deficiencies->data(0, "image_cnt", Qt::EditRole).toInt(), after);
        QCOMPARE(w->ui.tableViewImages->model()->rowCount(), 0);
        QVERIFY(w->getCurrentPixmap().isNull());
    }

    // The deficiency picker of a photo row, with "Riss in der Wand" listed before "Riss": the
    // entry that is the typed text, letter case aside, is the one Tab and Return keep, and the
    // photo is linked to it; one Tab leaves the cell, its list open or not; a text that is a description, however the cell is left, never
    // makes a second deficiency of it nor renames the one linked before.
    void pickerKeepsTheTypedDeficiency_data()
    {
        QTest::addColumn<bool>("linkedBefore"); // to "Riss in der Wand"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("keys"); // the last one leaves the cell
        // Shows what each key does to the text: "riss" stays as typed after Escape, but Return
        // replaces it by the entry's own spelling, "Riss". With Tab as the only key this is the
        // typed text itself.
        QTest::addColumn<QString>("shown");    // the text before the last key
        QTest::addColumn<QString>("linked");
        QTest::addColumn<QStringList>("deficiencies");
        // The order matters: "Riss" is also the beginning of the first entry, so a picker that
        // took the first match would link the wrong deficiency.
        const QStringList listed{"Riss in der Wand", "Riss"};
        QTest::newRow("Tab") << false << "Riss" << QStringList{"Tab"} << "Riss"
                             << "Riss" << listed;
        QTest::newRow("Return, Tab") << false << "Riss" << QStringList{"Return", "Tab"} << "Riss"
                                     << "Riss" << listed;
        QTest::newRow("Enter, Enter") << false << "Riss" << QStringList{"Enter", "Enter"} << "Riss"
                                      << "Riss" << listed;
        QTest::newRow("other case, Tab") << false << "riss" << QStringList{"Tab"} << "riss"
                                         << "Riss" << listed;
        QTest::newRow("other case, Return, Tab") << false << "riss" << QStringList{"Return", "Tab"} << "Riss"
                                                 << "Riss" << listed;
        QTest::newRow("other case, Escape, Tab") << false << "riss" << QStringList{"Escape", "Tab"} << "riss"
                                                 << "Riss" << listed;
        QTest::newRow("Escape, Tab") << false << "Riss" << QStringList{"Escape", "Tab"} << "Riss"
                                     << "Riss" << listed;
        QTest::newRow("whole first entry")
            << false << "Riss in der Wand" << QStringList{"Tab"} << "Riss in der Wand"
            << "Riss in der Wand" << listed;
        // "Wand" is no whole description but occurs inside the first one, so Tab links that entry
        // and adds nothing to the list.
        QTest::newRow("part of the first entry")
            << false << "Wand" << QStringList{"Tab"} << "Wand"
            << "Riss in der Wand" << listed;
        // The text occurs in neither entry. This is the one row where a new deficiency is made,
        // and the list grows to three.
        QTest::newRow("no entry's") << false << "Abplatzung" << QStringList{"Tab"} << "Abplatzung"
                                    << "Abplatzung" << (listed + QStringList{"Abplatzung"});
        QTest::newRow("linked to the other, Tab")
            << true << "Riss" << QStringList{"Tab"} << "Riss"
            << "Riss" << listed;
        QTest::newRow("linked to the other, Escape, Tab")
            << true << "riss" << QStringList{"Escape", "Tab"} << "riss"
            << "Riss" << listed;
    }

    void pickerKeepsTheTypedDeficiency()
    {
        QFETCH(bool, linkedBefore);
        QFETCH(QString, typed);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QString, linked);
        QFETCH(QStringList, deficiencies);
        // The hook reads `report` at the time it is called, through the captured test object. The
        // guard below resets the hooks on any way out, so none is left behind for other tests.
        KVZShellHooks::instance().currentReport = [this] { return report; };
        const auto restore = qScopeGuard([] { KVZShellHooks::reset(); });
        KVZSqlTableModel* dfcy = doc()->modelEntryDfcy(report);
        // appendEntryDfcy() returns the number of the new row, which is filled at once; the loop
        // therefore fixes the order in which the entries are listed.
        for (const char* description : {"Riss in der Wand", "Riss"})
            dfcy->setData(doc()->appendEntryDfcy(report), "description", description);
        QVERIFY(dfcy->submitAll());
        addPhotos(2, 1);
        KVZSqlTableModel* photos = doc()->modelEntryPhoto2(report);
        // Link and count are set together, since the checks at the end expect image_cnt to be 1
        // for the linked deficiency and 0 for the others.
        if (linkedBefore) {
            photos->setData(0, "relation_id", dfcy->data(0, "id", Qt::EditRole));
            dfcy->setData(0, "image_cnt", 1);
            QVERIFY(photos->submitAll() && dfcy->submitAll());
        }
        auto w = window(2);
        w->show();
        QApplication::setActiveWindow(w.get());
        // Keyboard focus belongs to the active window. Without this wait the focus check and the
        // key presses below could come too early.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        KVZTableView* table = w->ui.tableViewImages;
        const QModelIndex cell = table->model()->index(0, photos->fieldIndex("relation_id"));
        KvzTest::doubleClickCell(table, cell);
        QCoreApplication::processEvents();
        // The picker is destroyed when the cell closes, which happens while keys are being
        // handled. QPointer then becomes null instead of pointing at freed memory.
        QPointer<KVZTextEditComboBox> picker = qobject_cast<KVZTextEditComboBox*>(table->indexWidget(cell));
        QVERIFY(picker);
        QCOMPARE(QApplication::focusWidget(), picker->textEdit());

        // Enter is the key of the number pad and carries the keypad modifier; Return is the main
        // key, so both codes are covered.
        static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named{
            {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
            {"Return", {Qt::Key_Return, Qt::NoModifier}},
            {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
            {"Escape", {Qt::Key_Escape, Qt::NoModifier}}};
        // Selects the present text so that the typing replaces it. This matters when the cell
        // opens with the description of a deficiency linked before.
        KvzTest::pressKey(Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(typed);
        for (int i = 0; i < keys.size(); ++i) {
            // Just before the last key the same picker must still be open: for Return, Tab this
            // shows that Return kept the cell open. After the loop the picker must be gone, so
            // that single last key closed it.
            if (i == keys.size() - 1) {
                QVERIFY(picker && table->indexWidget(cell) == picker);
                QCOMPARE(picker->currentText(), shown);
            }
            KvzTest::pressKey(named.value(keys.at(i)).first, named.value(keys.at(i)).second);
            // Lets queued work run, such as the closing of the editor, before the next check looks
            // at the cell.
            QCoreApplication::processEvents();
        }
        QVERIFY(!table->indexWidget(cell));

        const int relation = photos->data(0, "relation_id", Qt::EditRole).toInt();
        QVERIFY(photos->submitAll());
        QStringList stored;
        dfcy->fetch_all();
        for (int row = 0; row < dfcy->rowCount(); ++row) {
            stored << dfcy->data(row, "description", Qt::EditRole).toString();
            const bool isLinked = dfcy->data(row, "id", Qt::EditRole).toInt() == relation;
            // For a photo linked before, the count must have moved along: "Riss in der Wand" falls
            // from 1 to 0 and "Riss" rises from 0 to 1.
            QCOMPARE(dfcy->data(row, "image_cnt", Qt::EditRole).toInt(), isLinked ? 1 : 0);
        }
        // Compares the full list in order, so a second deficiency with the same text or a renamed
        // one would show up here.
        QCOMPARE(stored, deficiencies);
        QCOMPARE(dfcy->data(dfcy->rowById(relation), "description", Qt::EditRole).toString(), linked);
        // The model holds an id in this column, but the table has to display the description that
        // belongs to it.
        QCOMPARE(table->model()->index(0, cell.column()).data().toString(), linked);
    }

    void turningLeftThenRightRestoresThePicture()
    {
        // Both rows use this one picture, so turning it from one row must also change what the
        // other row shows.
        const int shared = doc()->createImage(testPicture(64, 48));
        addPhotos(4, 2, shared);
        auto w = window(4);
        w->show();
        QCOMPARE(w->getShownImageId(), shared);
        KVZDocument::setModified(false);
        w->slot_rotateImageLeft();
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(doc()->getImagePixmap(shared).size(), QSize(48, 64));
        QCOMPARE(w->getCurrentPixmap().size(), QSize(48, 64));
        // Turned left, the red quarter is at the bottom left.
        QImage turned = doc()->getImagePixmap(shared).toImage();
        // A left turn moves (x, y) to (y, 63 - x). The red block of 32 x 24 lands at x 0 to 23 and
        // y 32 to 63, which contains (5, 58). The limits 200 and 60 leave room for slight colour
        // shifts.
        QVERIFY(qRed(turned.pixel(5, 58)) > 200 && qGreen(turned.pixel(5, 58)) < 60);
        // The other row shares the picture.
        w->on_tableViewImages_clicked(w->ui.tableViewImages->model()->index(1, 5));
        QCOMPARE(w->getCurrentPixmap().size(), QSize(48, 64));

        w->slot_rotateImageRight();
        const QImage back = doc()->getImagePixmap(shared).toImage();
        QCOMPARE(back.size(), QSize(64, 48));
        QVERIFY(qRed(back.pixel(5, 5)) > 200 && qGreen(back.pixel(5, 5)) < 60);
        // White has high green and red has almost none, so this point in the opposite quarter
        // proves that the picture isn't red all over.
        QVERIFY(qGreen(back.pixel(58, 42)) > 200);
        w->slot_flipImage();
        QCOMPARE(doc()->getImagePixmap(shared).size(), QSize(64, 48));
    }

    void metricsReachTheSettingsOnlyByOk()
    {
        addPhotos(1, 2);
        auto w = window(1);
        w->resize(900, 500);
        w->show();
        // The window is left in three ways in turn. close() and reject() must not write the
        // metrics; only the Ok slot does.
        w->close();
        QVERIFY(!QSettings().contains(KVZImageManagerWidget::ImageManagerColumnsKey));
        w->show();
        w->reject();
        QVERIFY(!QSettings().contains(KVZImageManagerWidget::ImageManagerColumnsKey));
        w->show();
        w->on_pushButtonOk_clicked();
        const QStringList widths =
            QSettings().value(KVZImageManagerWidget::ImageManagerColumnsKey).toStringList();
        // One width is stored for each model column, hidden ones included, so an entry's place in
        // the list matches the field index.
        QCOMPARE(widths.size(), w->getPhotoModel()->columnCount());
        QCOMPARE(QSettings().value(KVZImageManagerWidget::ImageManagerRowsKey).toStringList().size(), 2);
        // Category 1 must leave the separate key of the deficiency window alone.
        QVERIFY(!QSettings().contains(KVZImageManagerWidget::ImageManagerColumnsDfcyKey));
    }

    void albumOffer_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<bool>>("offers");
        // Read as the life of one diary: 20 brings the first offer, 25 and 79 bring none, 80
        // brings the second, and after that even 200 stays quiet.
        QTest::newRow("the usual road") << QList<int>{19, 20, 25, 79, 80, 85, 200}
                                        << QList<bool>{false, true, false, false, true, false, false};
        // A diary first seen with 85 photos gets a single offer, not one for each threshold.
        QTest::newRow("85 at first") << QList<int>{85, 85, 120} << QList<bool>{true, false, false};
        QTest::newRow("few photos") << QList<int>{0, 5, 19} << QList<bool>{false, false, false};
    }

    void albumOffer()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QList<bool>, offers);
        bool first = false;
        bool second = false;
        for (int i = 0; i < counts.size(); ++i) {
            const KVZAlbumOffer offer = KVZAlbumOffer::decide(counts.at(i), first, second);
            QCOMPARE(offer.show, offers.at(i));
            // The marks are carried into the next call and are never taken back, which is what
            // makes each result depend on the counts before it.
            first = first || offer.markFirst;
            second = second || offer.markSecond;
        }
    }

    void okOffersTheAlbumOnce()
    {
        // 20 is the smallest count for which the decision above makes an offer.
        addPhotos(1, 20);
        auto w = window(1);
        QSignalSpy upload(w.get(), &KVZImageManagerWidget::uploadPhotoAlbumRequested);
        w->show();
        KVZMessageBox::setNextChoice(0);
        w->on_pushButtonOk_clicked();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Kostenloser Tramveld Speicher"));
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Sie haben dem Kelvodex bereits 20 Bilder"));
        // Return and Escape publish nothing.
        QCOMPARE(KVZMessageBox::lastShown().defaultButton, QStringLiteral("Abbrechen"));
        QCOMPARE(KVZMessageBox::lastShown().escapeButton, QStringLiteral("Abbrechen"));
        QCOMPARE(upload.count(), 1);
        // The mark is kept in the document, which is why the second Ok further down brings no box
        // although the 20 photos are still there.
        QVERIFY(doc()->imageUploadAdvertisingMessage1Shown());
        // Empties the record of shown boxes, so that the check after the second Ok sees only what
        // that call raised.
        KVZMessageBox::clearShown();
        w->show();
        w->on_pushButtonOk_clicked();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(upload.count(), 1);
    }

    // Closed by a key while the user types on, the window brings its offer only once the typing
    // pauses.
    void albumOfferWaitsForThePause()
    {
        addPhotos(1, 20);
        auto w = window(1);
        QSignalSpy upload(w.get(), &KVZImageManagerWidget::uploadPhotoAlbumRequested);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        KvzTest::Typist user;
        // Ok is triggered from within the typing sequence, so the window closes while the user
        // still counts as typing.
        user.type(QStringLiteral("x")).then([&w] { w->on_pushButtonOk_clicked(); });
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        // The typing has ended but no pause has been signalled yet, so the offer must still be
        // held back.
        QVERIFY(KVZMessageBox::shown().isEmpty());
        KvzTest::userPauses();
        // Polls with a time limit, because the held-back box appears from the event loop and not
        // within userPauses().
        QTRY_COMPARE_WITH_TIMEOUT(KVZMessageBox::shown().size(), 1, KvzTest::WatchdogMs);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Kostenloser Tramveld Speicher"));
        // No choice was prepared for this box, so showing it must not request an upload.
        QCOMPARE(upload.count(), 0);
    }

    // Reports whose models exist count their rows, pending ones included; the others
    // are counted in the database. Both must agree with counting every model.
    void photoCountMatchesTheModels()
    {
        QList<int> reports{report};
        for (int i = 0; i < 3; ++i)
            reports << f->diary.addReport();
        // Report i gets i + 1 photos in category i + 1 and one more in category 5: 1 + 2 + 3 + 4 =
        // 10, plus 4, gives the 14 expected below. `report` is redirected because addPhotos()
        // writes to it.
        for (int i = 0; i < reports.size(); ++i) {
            report = reports.at(i);
            addPhotos(1 + i % 5, i + 1);
            addPhotos(5, 1);
        }
        // Drops the models that addPhotos() created, so the first count has to come from the
        // database. The check on the section is repeated after counting, since counting must not
        // create models itself.
        doc()->destroyModels();
        doc()->initModels();
        QVERIFY(doc()->m_modelEntrySections[KVZDocument::SectionPhoto1].isEmpty());
        QCOMPARE(KVZPhotoCount::count(doc()), 14);
        QVERIFY(doc()->m_modelEntrySections[KVZDocument::SectionPhoto1].isEmpty());

        // A pending new photo in one report, a pending removal in another.
        const int image = doc()->createImage(testPicture(10, 10));
        doc()->appendEntryPhoto3(reports.at(1), QDate(2024, 1, 2), QStringLiteral("neu"), image);
        KVZSqlTableModel* removing = doc()->modelEntryPhoto4(reports.at(3));
        removing->fetch_all();
        QVERIFY(removing->removeRows(0, 1));
        // Must be taken before the loop below: asking for the model of a report and category can
        // create it, and count() would then no longer need the database for those reports.
        const int fast = KVZPhotoCount::count(doc());
        int everyModel = 0;
        for (int id : reports) {
            for (KVZSqlTableModel* model :
                 {doc()->modelEntryPhoto1(id), doc()->modelEntryPhoto2(id), doc()->modelEntryPhoto3(id),
                  doc()->modelEntryPhoto4(id), doc()->modelEntryPhoto5(id)}) {
                model->fetch_all();
                everyModel += model->rowCount();
            }
        }
        QCOMPARE(fast, everyModel);
        // 14 rows were stored, one is pending and at most one has gone, so 14 + 1 - 1 = 14 is the
        // least possible result. This keeps two equally wrong low counts from passing the
        // comparison.
        QVERIFY(fast >= 14);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it for the test to link.
KVZ_TEST_MAIN(TstPhotoManager)
#include "tst_photomanager.moc"
