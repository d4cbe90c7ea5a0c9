/*
 * Drives the list of reports against a diary made by a fixture and checks what it tells the rest
 * of the program. bindThreeReports builds document, model and widget; the tests then click, type
 * or call slots and read the widget's signals and the messages of the events controller. Those
 * messages are posted and arrive only with sendPostedEvents, so the tests call it before
 * comparing. Rows count from the highest number: row 0 holds report 3, row 2 report 1. The pie
 * menu is tested through the list and, for the hit test of its slices, alone.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzentrylistwidget.h"
#include "kvzitemdelegate.h"
#include "kvzpiemenu.h"
#include "kvzprogramlanguage.h"
#include "kvzshellhooks.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
// Records the navigation messages of the bus as "number:argument".
struct BusRecorder : QObject
{
    // Holds the messages in the order of arrival; 1001 carries a row, 1007 and 1008 the id of the
    // report left and of the one entered.
    QStringList seen;
    BusRecorder()
    {
        for (int number : {EVENT_GOTO_REPORT, EVENT_SAVE_TABLE_METRICS, EVENT_RESTORE_TABLE_METRICS})
            KzEventsController::instance()->append(this, number);
    }
    // Without this the controller would keep a pointer to a recorder whose test has ended.
    ~BusRecorder() override { KzEventsController::instance()->remove(this); }
    void customEvent(QEvent* e) override
    {
        if (auto* k = dynamic_cast<KzEvent*>(e))
            seen << QStringLiteral("%1:%2").arg(k->number()).arg(k->argument(0).toString());
    }
};

// Gives the point at an angle counted clockwise from twelve o'clock, relative to the centre.
// Screen y grows downwards, hence the minus before the cosine: 0 degrees at radius 50 is (0, -50),
// 90 degrees is (50, 0).
QPoint onRing(double degrees, double radius)
{
    const double a = degrees * M_PI / 180.0;
    return QPoint(int(std::lround(radius * std::sin(a))), int(std::lround(-radius * std::cos(a))));
}
} // namespace

class TstEntryList : public QObject
{
    Q_OBJECT

    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Declared after diary and so destroyed before it; cleanup keeps the same order, because the
    // table shows a model that comes from the diary's document.
    std::unique_ptr<KVZEntryListWidget> list;
    // Borrowed from the document and set anew by each bindThreeReports; not to be used once
    // cleanup has dropped the diary.
    KVZAllEntryTableModel* all = nullptr;

    // Three reports: ids 1, 2, 3 on 3, 4 and 5 May; bound and shown highest number first.
    void bindThreeReports()
    {
        diary = std::make_unique<KvzTest::DiaryFixture>();
        QVERIFY(diary->created());
        diary->addReport();
        diary->addReport();
        all = diary->doc()->modelEntryAll();
        // Before the list is bound the rows still stand in the order of the ids: row 0 is report 1
        // and gets 3 May. After binding, report 3 of 5 May is on top.
        for (int row = 0; row < 3; ++row)
            all->setData(row, QStringLiteral("inspection_date"), QDate(2026, 5, 3 + row));
        QVERIFY(all->submitAll());
        list = std::make_unique<KVZEntryListWidget>();
        list->resize(300, 400);
        list->show();
        list->slotDocumentOpened(diary->doc());
        QCOMPARE(all->rowCount(), 3);
    }

    int idAt(int row) { return all->data(row, QStringLiteral("id"), Qt::EditRole).toInt(); }
    KVZTableView* table() { return list->ui.tableViewEntriesAll; }
    // Uses a visible column, as a hidden one has no area to click. The point is in viewport
    // coordinates, which is why the mouse events go to the viewport.
    QPoint cellCentre(int row)
    {
        return table()->visualRect(all->index(row, all->fieldIndex(QStringLiteral("number")))).center();
    }

    // The first click: the press makes the row current, the view's bus message
    // arrives before the release.
    void firstClick(int row)
    {
        QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, cellCentre(row));
        QCoreApplication::sendPostedEvents();
        QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, cellCentre(row));
        QCoreApplication::sendPostedEvents();
    }

private slots:
    void cleanup()
    {
        // The hooks are global and would outlast the test. The widget goes before the document it
        // shows, and the last line empties the queue so that no late message reaches the next
        // test's recorder.
        KVZShellHooks::reset();
        list.reset();
        diary.reset();
        QCoreApplication::sendPostedEvents();
    }

    void bindsSortedHighestFirstWithNumberAndDate()
    {
        bindThreeReports();
        QCOMPARE(idAt(0), 3);
        QCOMPARE(idAt(2), 1);
        QVERIFY(table()->isColumnHidden(all->fieldIndex(QStringLiteral("user_id"))));
        QVERIFY(table()->isColumnHidden(all->fieldIndex(QStringLiteral("locked"))));
        QVERIFY(!table()->isColumnHidden(all->fieldIndex(QStringLiteral("number"))));
        QVERIFY(!table()->isColumnHidden(all->fieldIndex(QStringLiteral("inspection_date"))));
        // Number and date share the width, also once the table has been painted; the date,
        // last, stretches.
        table()->repaint();
        const int number = table()->columnWidth(all->fieldIndex(QStringLiteral("number")));
        const int date = table()->columnWidth(all->fieldIndex(QStringLiteral("inspection_date")));
        QVERIFY2(std::abs(number - date) <= 6, qPrintable(QStringLiteral("%1 %2").arg(number).arg(date)));
        QVERIFY(number > table()->viewport()->width() / 3);
    }

    void firstClickThenArrowKeysNavigate()
    {
        bindThreeReports();
        BusRecorder bus;
        QSignalSpy dates(list.get(), &KVZEntryListWidget::dateSelected);
        firstClick(1);
        // No report was left, so no 1007 comes first: only the move to row 1 and then the id 2 of
        // the report entered.
        QCOMPARE(bus.seen, (QStringList{"1001:1", QStringLiteral("1008:%1").arg(idAt(1))}));
        QCOMPARE(dates.size(), 1);
        QCOMPARE(dates.takeFirst().at(0).toDate(), QDate(2026, 5, 4));

        bus.seen.clear();
        QTest::keyClick(table(), Qt::Key_Down);
        QCOMPARE(dates.size(), 1); // at once, before the posted messages
        QCOMPARE(dates.takeFirst().at(0).toDate(), QDate(2026, 5, 3));
        QVERIFY(bus.seen.isEmpty());
        QCoreApplication::sendPostedEvents();
        // The order is the point: 1007 for report 2 while it is still the one shown, then the move
        // to row 2, then 1008 for report 1. Saving after the move would catch the table metrics of
        // the wrong report.
        QCOMPARE(bus.seen, (QStringList{QStringLiteral("1007:%1").arg(idAt(1)), "1001:2",
                                        QStringLiteral("1008:%1").arg(idAt(2))}));

        // Another column of the same row: nothing.
        bus.seen.clear();
        table()->setCurrentIndex(all->index(2, all->fieldIndex(QStringLiteral("inspection_date"))));
        QCoreApplication::sendPostedEvents();
        QVERIFY(bus.seen.isEmpty());
        QVERIFY(dates.isEmpty());
    }

    // Tab and Shift+Tab leave the list for the next field and choose no report; the arrow
    // keys still do.
    void tabLeavesTheListArrowsChoose()
    {
        bindThreeReports();
        auto* outside = new QLineEdit(list.get());
        outside->show();
        QApplication::setActiveWindow(list.get());
        QVERIFY(QTest::qWaitForWindowActive(list.get()));
        firstClick(1);
        // Built after the first click, so the messages of that click are not in the record.
        BusRecorder bus;
        QSignalSpy dates(list.get(), &KVZEntryListWidget::dateSelected);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Each round starts with the focus back in the table; the mouse reason keeps this step
            // from counting as a Tab into the list.
            table()->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(table(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(QApplication::focusWidget(), outside);
            QCOMPARE(table()->currentIndex().row(), 1);
        }
        QVERIFY(bus.seen.isEmpty());
        QVERIFY(dates.isEmpty());

        table()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(table(), Qt::Key_Up);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(bus.seen.filter(QStringLiteral("1001:")), QStringList{"1001:0"});
        QCOMPARE(dates.size(), 1);
    }

    // The rows read anew with the third one's report shown (as a save does), and at once a
    // focus comes into the list by Tab or Shift+Tab: the list marks that report, sends the
    // editor nowhere and tells the calendar no other day.
    void readAnewTheListMarksTheShownReport_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::newRow("Tab") << Qt::TabFocusReason;
        QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason;
    }

    void readAnewTheListMarksTheShownReport()
    {
        QFETCH(Qt::FocusReason, reason);
        bindThreeReports();
        // Names id 1 as the report being shown, which stands in the third row. cleanup takes the
        // hook away again.
        KVZShellHooks::instance().currentReport = [] { return 1; };
        auto* outside = new QLineEdit(list.get());
        outside->show();
        QApplication::setActiveWindow(list.get());
        QVERIFY(QTest::qWaitForWindowActive(list.get()));
        outside->setFocus();
        BusRecorder bus;
        QSignalSpy dates(list.get(), &KVZEntryListWidget::dateSelected);
        QVERIFY(all->select());
        // Reading anew drops the current index, and a table that gains focus without one can pick
        // a cell itself. No posted event is delivered between select and this line, so the right
        // row has to be marked without help from the event loop.
        table()->setFocus(reason);
        QCOMPARE(table()->currentIndex().row(), all->rowById(1));
        QVERIFY(table()->selectionModel()->isRowSelected(all->rowById(1), {}));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(bus.seen.filter(QStringLiteral("1001:")), QStringList());
        const QDate shown = all->data(all->rowById(1), QStringLiteral("inspection_date"), Qt::EditRole).toDate();
        // No fixed number of signals is asked for, none is fine too, as long as each names the day
        // of the shown report.
        for (const QList<QVariant>& date : dates)
            QCOMPARE(date.at(0).toDate(), shown);
        QCOMPARE(table()->currentIndex().row(), all->rowById(1));
    }

    void lockedStateFollowsTheBus()
    {
        bindThreeReports();
        QVERIFY(all->setData(0, QStringLiteral("locked"), 1));
        QCoreApplication::sendPostedEvents(); // the binding's own row message
        QSignalSpy locked(list.get(), &KVZEntryListWidget::rowChangedToLockedEntry);
        QSignalSpy unlocked(list.get(), &KVZEntryListWidget::rowChangedToUnlockedEntry);
        // Row 0 is locked, row 1 is not and row 99 does not exist, which makes one locked and two
        // unlocked signals.
        for (int row : {0, 1, 99}) // a row outside the model counts as unlocked
            KzEventsController::instance()->send_event(EVENT_TABLE_ROW_CHANGED, row, -1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(locked.size(), 1);
        QCOMPARE(unlocked.size(), 2);
    }

    void pieMenuFollowsTheLockAndReachesTheSlots_data()
    {
        QTest::addColumn<int>("locked");
        QTest::addColumn<QList<int>>("disabled");
        QTest::newRow("draft") << 0 << QList<int>();
        QTest::newRow("locked") << 1
                                << QList<int>{KVZEntryListWidget::PieAlterNumber,
                                              KVZEntryListWidget::PieDelete};
    }

    void pieMenuFollowsTheLockAndReachesTheSlots()
    {
        QFETCH(int, locked);
        QFETCH(QList<int>, disabled);
        bindThreeReports();
        all->setData(1, QStringLiteral("locked"), locked);
        KVZPieMenu* pie = list->getPieMenu();
        QCOMPARE(pie->count(), 7);
        QCOMPARE(pie->innerRadius(), 10);
        QCOMPARE(pie->outerRadius(), 90);
        // The position in this list is the item number in the menu, so its order must follow the
        // items. The string form of the signals lets the loop pick one by index.
        const QList<const char*> signalNames{SIGNAL(doEntryAllAlterNumber(int)), SIGNAL(doEntryAllPrint(int)),
                                             SIGNAL(doEntryAllPdf(int)),         SIGNAL(doEntryAllCopy(int)),
                                             SIGNAL(doEntryAllDelete(int)),      SIGNAL(doEntryAllMail(int)),
                                             SIGNAL(doEntryAllChangeUID(int))};
        for (int item = 0; item < 7; ++item) {
            // Opened anew in each round, because a release closes the menu, even over a disabled
            // item. The lock of the row given here decides which items can be chosen.
            list->display_piemenu(all->index(1, 4));
            QCOMPARE(pie->isItemEnabled(item), !disabled.contains(item));
            QSignalSpy spy(list.get(), signalNames.at(item));
            // A release over the item on the ring, as the user chooses it.
            const QPoint centre(pie->outerRadius(), pie->outerRadius());
            // The centre of the menu is at (90, 90), and item n sits at n * 360 / 7 degrees, item
            // 1 at about 51. Radius 50 lies between the hole of 10 and the rim of 90.
            QTest::mouseRelease(pie, Qt::LeftButton, {}, centre + onRing(item * 360.0 / 7, 50));
            QCOMPARE(spy.size(), disabled.contains(item) ? 0 : 1);
            if (!spy.isEmpty())
                QCOMPARE(spy.first().at(0).toInt(), 1);
            QVERIFY(!pie->isVisible());
        }
        // A menu closed without a choice keeps the row until the next opening.
        list->display_piemenu(all->index(2, 4));
        QTest::mouseRelease(pie, Qt::LeftButton, {}, QPoint(pie->outerRadius(), pie->outerRadius()));
        QCOMPARE(list->getPieRow(), 2);
    }

    // The press makes the row under the pointer current as a click does: the editor
    // goes there, and the menu's command acts on that report.
    void rightPressOpensTheMenuForTheRowUnderThePointer()
    {
        bindThreeReports();
        // Puts the current row elsewhere first, so that the press on row 0 has something to
        // change.
        table()->setCurrentIndex(all->index(2, 4));
        QCoreApplication::sendPostedEvents();
        BusRecorder bus;
        QTest::mousePress(table()->viewport(), Qt::RightButton, {}, cellCentre(0));
        QVERIFY(list->getPieMenu()->isVisible());
        QCOMPARE(list->getPieRow(), 0);
        QCOMPARE(table()->currentIndex().row(), 0);
        QCoreApplication::sendPostedEvents();
        QVERIFY(bus.seen.contains("1001:0"));
        list->getPieMenu()->hide();

        // Rows that move before the choice: the command still names that report.
        QSignalSpy deleted(list.get(), &KVZEntryListWidget::doEntryAllDelete);
        const int number = all->fieldIndex(QStringLiteral("number"));
        // Ascending order takes report 3 from row 0 to row 2. A list that had kept the bare row
        // number would now name report 1, which has come to row 0.
        table()->horizontalHeader()->setSortIndicator(number, Qt::AscendingOrder);
        list->slotEntryDelete();
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.first().at(0).toInt(), all->rowById(3));
        QCOMPARE(all->rowById(3), 2);
    }

    void finishedReportsAreShadedAndDatesHaveTheDayFirst()
    {
        bindThreeReports();
        QVERIFY(all->setData(1, QStringLiteral("locked"), 1));
        QVERIFY(all->submitAll());
        auto* delegate = qobject_cast<KVZItemDelegate*>(table()->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->editorType(all->fieldIndex(QStringLiteral("inspection_date"))),
                 KVZItemDelegate::EditorDate);
        // A selected row is painted in the highlight colour, which would hide the shading.
        table()->clearSelection();
        const QImage image = table()->viewport()->grab().toImage();
        const int number = all->fieldIndex(QStringLiteral("number"));
        const auto background = [&](int row) {
            // Takes a pixel in the lower left corner of the cell, away from the text, so that a
            // letter does not give the colour.
            const QRect cell = table()->visualRect(all->index(row, number));
            return image.pixelColor(cell.left() + 1, cell.bottom() - 1);
        };
        QVERIFY(background(1) != background(0));
        QCOMPARE(background(0), background(2));
    }

    // One diary with the draft marks of three languages, as reports made and
    // imported under each of them store it: the list shows the user's mark on every
    // draft and keeps the order of the numbers; the file keeps its texts.
    void draftMarkInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language"); // translation file, empty for German
        QTest::addColumn<QString>("mark");
        QTest::newRow("German") << ""
                                << " (Entwurf)";
        QTest::newRow("English") << "kvz_en"
                                 << " (draft)";
        QTest::newRow("English USA") << "kvz_usa"
                                     << " (draft)";
        QTest::newRow("Spanish") << "kvz_es"
                                 << " (borrador)";
    }
    void draftMarkInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, mark);
        // Set up before the list is built and kept until the end of the test, so that the widget
        // is made and read under the same language.
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        bindThreeReports();
        const QStringList stored{"001 (Entwurf)", "002 (draft)", "003 (borrador)"};
        for (int id = 1; id <= 3; ++id)
            QVERIFY(all->setData(all->rowById(id), QStringLiteral("number"), stored.at(id - 1)));
        QVERIFY(all->submitAll());

        auto* delegate = qobject_cast<QStyledItemDelegate*>(table()->itemDelegate());
        QVERIFY(delegate);
        const int number = all->fieldIndex(QStringLiteral("number"));
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(idAt(row), 3 - row); // highest number first
            const QVariant value = table()->model()->index(row, number).data(Qt::DisplayRole);
            // The mark is translated for display: in row 0 the stored "003 (borrador)" has to come
            // out as "003 (draft)" in English. The expected text is the id padded to three digits
            // plus the mark of the data row.
            QCOMPARE(delegate->displayText(value, QLocale()),
                     QStringLiteral("%1").arg(idAt(row), 3, 10, QLatin1Char('0')) + mark);
        }
        QSqlQuery query(*KVZDocument::database());
        // Reads the table with SQL, past model and delegate, to prove that showing the marks
        // rewrote nothing.
        QVERIFY(query.exec(QStringLiteral("SELECT number FROM entry ORDER BY id")));
        QStringList file;
        while (query.next())
            file << query.value(0).toString();
        QCOMPARE(file, stored);
    }

    void authorColumnStandsBetweenNumberAndDate()
    {
        bindThreeReports();
        all->setData(0, QStringLiteral("user_id"), QStringLiteral("AB"));
        QVERIFY(all->submitAll());
        list->slotShowUserIds(diary->doc());
        const int userId = all->fieldIndex(QStringLiteral("user_id"));
        QVERIFY(!table()->isColumnHidden(userId));
        QHeaderView* header = table()->horizontalHeader();
        // A column's number in the model says nothing about its place on screen, since header
        // sections can be moved, so visual indexes are compared.
        const int number = header->visualIndex(all->fieldIndex(QStringLiteral("number")));
        const int date = header->visualIndex(all->fieldIndex(QStringLiteral("inspection_date")));
        QVERIFY(number < header->visualIndex(userId) && header->visualIndex(userId) < date);
        // 40 pixels, or as wide as its header's text where that needs more.
        QCOMPARE(table()->columnWidth(userId),
                 qMax(int(KVZEntryListWidget::UserIdWidth), header->sectionSizeHint(userId)));
    }

    void sortingSubmitsFirst()
    {
        bindThreeReports();
        QStringList calls;
        // Notes which report is on top at the moment of the signal. A 3 means the rows were still
        // in the old order, so edits can be submitted before sorting moves them.
        connect(diary->doc(), &KVZDocument::checkForSubmit, this,
                [&] { calls << QStringLiteral("submit %1").arg(idAt(0)); });
        table()->setCurrentIndex(all->index(0, 4));
        const int number = all->fieldIndex(QStringLiteral("number"));
        QHeaderView* header = table()->horizontalHeader();
        const QPoint section(header->sectionViewportPosition(number) + header->sectionSize(number) / 2,
                             header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section); // descending to ascending
        QCOMPARE(calls, QStringList{"submit 3"});                           // before the rows moved
        QCOMPARE(idAt(0), 1);
        QCOMPARE(table()->currentIndex().row(), all->rowById(3)); // still on the same report
    }

    void closingUnbinds()
    {
        bindThreeReports();
        list->slotDocumentClosed(diary->doc());
        QVERIFY(!list->getModelAll());
        QVERIFY(!table()->model());
        BusRecorder bus;
        // Unlocked is the signal to watch, since even a row outside the model gives it while the
        // list is bound; silence shows that the widget no longer follows the bus.
        QSignalSpy locked(list.get(), &KVZEntryListWidget::rowChangedToUnlockedEntry);
        KzEventsController::instance()->send_event(EVENT_TABLE_ROW_CHANGED, 0, 1);
        QCoreApplication::sendPostedEvents();
        QVERIFY(locked.isEmpty());
    }

    void pieHitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("item");
        // Seven slices of about 51.4 degrees, the first centred on twelve o'clock, so it reaches
        // 25.7 degrees to either side. The last border is at 334.3: one degree less is slice 6,
        // one more is slice 0 again. Radii 10 and 90 both belong to the ring.
        QTest::newRow("centre") << QPoint(0, 0) << -1;
        QTest::newRow("inside the hole") << QPoint(0, -9) << -1;
        QTest::newRow("twelve o'clock") << QPoint(0, -50) << 0;
        QTest::newRow("inner edge") << QPoint(0, -10) << 0;
        QTest::newRow("outer edge") << QPoint(0, -90) << 0;
        QTest::newRow("outside") << QPoint(0, -91) << -1;
        QTest::newRow("second slice") << onRing(360.0 / 7, 60) << 1;
        QTest::newRow("just before the last border") << onRing(360.0 - 360.0 / 14 - 1, 60) << 6;
        QTest::newRow("just past the last border") << onRing(360.0 - 360.0 / 14 + 1, 60) << 0;
        QTest::newRow("six o'clock") << QPoint(0, 60) << 4; // 180 degrees lies in slice 4 of 7 (154..206)
    }

    void pieHitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(int, item);
        KVZPieMenu pie(QString(), nullptr, 10, 90);
        for (int i = 0; i < 7; ++i)
            pie.insertItem(QIcon(), nullptr, nullptr);
        QCOMPARE(pie.itemAt(point), item);
    }
};

KVZ_TEST_MAIN(TstEntryList)
#include "tst_entrylist.moc"
