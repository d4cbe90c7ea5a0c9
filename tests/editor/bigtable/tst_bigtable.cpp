/*
 * Opens the enlarged table of a small section view and checks that both work on one model and one
 * selection. Apart from the gesture test, which builds the dialog itself, a test sets a model on a
 * small view and calls the enlarge helper, which clicks the view's button and runs the test's
 * checks while the dialog is open. What was done in the big view is then read back from the small
 * view, its signals or the model. The message parent and shell hooks are global, so init sets or
 * resets them and cleanup clears them again.
 */
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztableviewdialog.h"
#include "kvztestsupport.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QToolButton>

// The enlarged table dialog opened from a section view.
class TestBigTable : public QObject
{
    Q_OBJECT

    KvzTest::DiaryFixture* diary = nullptr;
    QWidget window;

    // Opens the small view's enlarged table and lets `inside` act on it before it closes.
    static void enlarge(KVZTableView& small, const std::function<void(KVZTableViewDialog*)>& inside)
    {
        // The handler must be in place before the click, because the click is what opens the
        // dialog. It may hold `inside` by reference, since it runs within this call, and its
        // return value stands for the user's closing of the dialog.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            inside(static_cast<KVZTableViewDialog*>(dialog));
            return int(QDialog::Accepted);
        });
        small.bigviewButton()->click();
    }

private slots:
    void init()
    {
        diary = new KvzTest::DiaryFixture;
        QVERIFY(diary->created());
        window.resize(1000, 701);
        KVZDocumentHooks::instance().messageParent = [this] { return &window; };
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
    }
    void cleanup()
    {
        KVZDocumentHooks::instance().messageParent = nullptr;
        KVZShellHooks::reset();
        delete diary;
    }

    void sizeAndSharedSelection()
    {
        diary->fillSections(1, 3);
        KVZTableView small;
        small.setModel(diary->doc()->modelEntryConcern(1));
        small.setColumnHidden(0, true);
        small.setToolTip("Bedenken");
        QVERIFY(!small.bigviewButton()->isHidden());
        enlarge(small, [&](KVZTableViewDialog* dialog) {
            KVZTableView* big = dialog->getTableView();
            // Nine tenths of the 1000 by 701 window: 900, and 630.9 cut to 630. The odd height
            // tells cutting from rounding, which would give 631.
            QCOMPARE(dialog->size(), QSize(900, 630));
            QCOMPARE(dialog->windowTitle(), QString("Bedenken"));
            QVERIFY(big->bigviewButton()->isHidden());
            QVERIFY(!big->isFlagAutodelete());
            QCOMPARE(big->model(), small.model());
            QCOMPARE(big->selectionModel(), small.selectionModel());
            QVERIFY(big->isColumnHidden(0));
            // Row 2 is chosen in the big view only; the small view reports it after the dialog has
            // closed because the selection model is shared.
            big->setCurrentIndex(big->model()->index(2, 1));
        });
        QCOMPARE(small.currentIndex().row(), 2);
    }

    void removeAndAddThroughSmallView()
    {
        diary->fillSections(1, 2);
        KVZSqlTableModel* concerns = diary->doc()->modelEntryConcern(1);
        const int rows = concerns->rowCount();
        KVZTableView small;
        small.setModel(concerns);
        QSignalSpy removed(&small, &KVZTableView::signalButtonDeleteClicked);
        QSignalSpy added(&small, &KVZTableView::signalButtonAddClicked);
        enlarge(small, [&](KVZTableViewDialog* dialog) {
            KVZTableView* big = dialog->getTableView();
            big->setCurrentIndex(big->model()->index(0, 1));
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            big->deleteButton()->click();
            big->addButton()->click();
        });
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(concerns->submitAll());
        // One row less, although Add was clicked too: that click is passed on as the small view's
        // signal and appends no row by itself.
        QCOMPARE(concerns->rowCount(), rows - 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(added.size(), 1);
    }

    void deficiencyColumnsMoved_data()
    {
        QTest::addColumn<int>("currentReport");
        QTest::addColumn<bool>("moved");
        QTest::newRow("current report") << 1 << true;
        QTest::newRow("other report") << 2 << false;
    }
    void deficiencyColumnsMoved()
    {
        QFETCH(int, currentReport);
        QFETCH(bool, moved);
        KVZShellHooks::instance().currentReport = [=] { return currentReport; };
        KVZTableView small;
        small.setModel(diary->doc()->modelEntryDfcy(1));
        enlarge(small, [&](KVZTableViewDialog* dialog) {
            QHeaderView* header = dialog->getTableView()->horizontalHeader();
            // logicalIndex gives the model column shown at a position, so in the current report
            // columns 6 and 7 stand at positions 4 and 5. The model belongs to report 1, hence a
            // current report of 2 leaves the order alone.
            QCOMPARE(header->logicalIndex(4), moved ? 6 : 4);
            QCOMPARE(header->logicalIndex(5), moved ? 7 : 5);
        });
    }

    void gesturesGoThroughTheShell()
    {
        KVZTableViewDialog dialog(nullptr);
        QList<int> calls;
        KVZShellHooks::instance().startTimeRecording = [&](QWidget*, KVZDocument*, int id, int report) {
            calls << id << report;
        };
        dialog.slot_startTimeRecording(0, 5, 1); // no model: nothing
        QVERIFY(calls.isEmpty());
        dialog.getTableView()->setModel(diary->doc()->modelEntryWorkforce(1));
        dialog.slot_startTimeRecording(0, 5, 1);
        dialog.slot_entrydataDfcy_startImageAssignDialog(0, 6, 1); // empty hook: nothing
        QCOMPARE(calls, QList<int>({5, 1}));
    }
};

KVZ_TEST_MAIN(TestBigTable)
#include "tst_bigtable.moc"
