/*
 * Drives the time recording dialog of one workforce row in a fresh diary and checks what its cells
 * show, what it warns of and what the database holds afterwards. Each test starts from a report
 * with two workforce rows, plants time records through the report's model, then works on the
 * dialog in one of two ways. Either it builds and prepares a dialog itself and calls its slots, or
 * it sets a handler for the next dialog and lets the static run open it. The handler has to be set
 * before run is called, because it plays the user while run is under way. Many tests cross their
 * cases with the ways of leaving a cell: Tab, Return and a click on OK.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzleave.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztimeedit.h"
#include "kvztimerecordingwidget.h"
#include "kvztypedspans.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QSqlQuery>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTime>

#include <memory>
#include <optional>

using KvzTest::Leave;

// Qt Test calls init and cleanup around every test function and every data row, so the members
// below are new each time and no record carries over from one row to the next.
class TstTimeRecording : public QObject
{
    Q_OBJECT

    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Both ids are set by init from rows already stored; the helpers below build on them and
    // cannot be used before that.
    int reportId = 0;
    int workforceId = 0;

    KVZDocument* doc() { return diary->doc(); }
    // The model covers all time records of the report, not just those of one workforce row. A
    // prepared dialog narrows its filter, so row 0 then means the first record the dialog shows.
    KVZSqlTableModel* times() { return doc()->modelEntryTimeRecording(reportId); }

    // One time record of the workforce row, stored; answers its id.
    int addRecord(int workforce, int persons, const QString& type)
    {
        // The new row is filled and submitted before its id is asked for, since the id comes from
        // the insert into the database. Other pending changes of the same model are written along
        // with it.
        const int row = doc()->appendEntryTimeRecording(reportId, workforce);
        times()->setData(row, QStringLiteral("person_count"), persons);
        times()->setData(row, QStringLiteral("person_type"), type);
        times()->submitAll();
        return times()->last_id();
    }

    // A stored time record of the workforce row with its times, breaks (0: none) and hours;
    // answers its id.
    int addTimedRecord(int persons, const QTime& from, const QTime& to, int breaks, const QVariant& hours)
    {
        // Stores the values exactly as given, with no dialog computing anything. A test can thus
        // plant hours that contradict the times, such as -3.0 for three persons from 8:00 to 12:00
        // with 300 minutes of breaks. It takes two submits: one to get the record and its id, one
        // for the values.
        const int id = addRecord(workforceId, persons, QStringLiteral("Maurer"));
        KVZSqlTableModel* m = times();
        // The row is looked up by id rather than assumed, because earlier records may stand in the
        // model as well.
        const int row = m->rowById(id);
        m->setData(row, QStringLiteral("time_from"), from);
        m->setData(row, QStringLiteral("time_to"), to);
        // No breaks are stored as NULL, not as the number 0, so reading them back with toInt still
        // gives 0.
        m->setData(row, QStringLiteral("breaks"), breaks > 0 ? QVariant(breaks) : QVariant());
        m->setData(row, QStringLiteral("hours"), hours);
        // A refused submit is answered with -1, which fails the check for an id above zero that
        // callers make.
        if (!m->submitAll())
            return -1;
        return id;
    }

    QVariant stored(const char* column, int id)
    {
        // Asks the database instead of the model, so a value that is merely pending in the model
        // does not pass for a stored one. The column name goes into the SQL text as it stands, so
        // it has to be a plain column name.
        return diary->scalar(QStringLiteral("SELECT %1 FROM entry_time_recording WHERE id = %2")
                                 .arg(QLatin1String(column))
                                 .arg(id));
    }

    // The hours of persons working the span less the breaks.
    static double hoursOf(int persons, const QTime& from, const QTime& to, int breaks)
    {
        // An end before the start counts as the next day: 22:00 to 6:00 is -57600 seconds, plus
        // 86400 gives 28800, or 8 hours. Equal times stay at 0 and do not become a full day.
        const int seconds = from.secsTo(to) < 0 ? from.secsTo(to) + 86400 : from.secsTo(to);
        // The breaks are taken off for each person: 2 persons over 8 hours with 300 minutes give 2
        // * (8 - 5) = 6. The result is not clamped, so breaks past the span give a negative
        // number.
        return persons * (seconds / 3600.0 - breaks / 60.0);
    }

    std::unique_ptr<KVZTimeRecordingWidget> openDialog()
    {
        // The dialog comes back unprepared and unseen. Each test calls prepare() itself and checks
        // its answer before it touches a cell, and shows the dialog only where keys or focus
        // matter.
        auto dialog = std::make_unique<KVZTimeRecordingWidget>();
        dialog->setDocument(doc());
        dialog->setEntryID(reportId);
        dialog->setWorkforceID(workforceId);
        dialog->setModel(times());
        return dialog;
    }

    // The text a cell editor shows: a number box's or a time field's.
    static QString textOf(QWidget* editor)
    {
        // A null editor or another kind of widget falls through both casts and gives an empty
        // string, so a comparison with the expected text fails instead of crashing.
        if (auto* box = qobject_cast<QAbstractSpinBox*>(editor))
            return box->text();
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            return line->text();
        return QString();
    }

    // Shows the dialog as the active window; false when it does not become one.
    static bool showActive(QDialog* dialog)
    {
        // The window has to be active before keys are sent by focus: without an active window
        // QApplication::focusWidget() has nothing to answer, and the tests could not tell which
        // cell is being edited.
        dialog->show();
        QApplication::setActiveWindow(dialog);
        return QTest::qWaitForWindowActive(dialog);
    }

    // What became of a cell of the first record that the user opened with a double click,
    // typed into and left.
    struct CellVisit
    {
        // Neither Accepted nor Rejected, so a result that was not filled in cannot pass for either
        // of them.
        int result = -1;   // of the dialog, closed by OK afterwards
        // Stays at -1 when the handler gives up before counting, which fails the comparison with 0
        // as well as the one with 1.
        int warnings = -1; // boxes shown on leaving
        bool keptOpen = false;
        bool dialogOpen = false;
        // Can be true only together with keptOpen, since it asks whether that same editor has the
        // focus.
        bool focusKept = false;
        // Taken after typing, so it is the text the editor really accepted. Comparing it with
        // keptText shows that a refusal did not rewrite what the user typed.
        QString shown;    // the editor's text before leaving
        QString keptText; // its text when kept open
        // Read from the model before Escape and the final OK, so it shows what the leaving alone
        // did to the record.
        QVariant hours;   // of the record after leaving
        QString total;    // the dialog's total as it opened
    };

    // Runs the dialog: opens the column's cell of the first record, replaces its text by typed
    // key by key (an empty text: cleared; none: nothing typed), leaves it as given and then
    // closes the dialog with OK, after Escape in a cell kept open.
    CellVisit visitCell(const QString& column, const std::optional<QString>& typed, Leave how)
    {
        CellVisit visit;
        // The lambda holds visit, column, typed and how by reference. That works because run,
        // called below, has finished with the handler before this function returns.
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            // Giving up with Rejected makes the caller's check for Accepted fail, so a window that
            // never became active is not mistaken for a good visit.
            if (!showActive(dialog))
                return int(QDialog::Rejected);
            // Read before a cell is opened, so that it shows the stored hours as the dialog first
            // presents them.
            visit.total = dialog->ui.totalHours->text();
            KVZTableView* view = dialog->ui.tableViewTimeRecording;
            const QModelIndex cell = view->model()->index(0, times()->fieldIndex(column));
            KvzTest::doubleClickCell(view, cell);
            // Leaving the cell may delete the editor. The QPointer then turns null, where a plain
            // pointer would dangle in the checks further down.
            QPointer<QWidget> editor = view->indexWidget(cell);
            if (!editor)
                return int(QDialog::Rejected);
            // No value and an empty text are different cases: without a value the editor is left
            // untouched, with an empty one its content is deleted. Selecting everything first
            // makes the typed keys replace the old text instead of adding to it.
            if (typed) {
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                // Sending an empty string would press no key and leave the old text selected but
                // in place, so clearing needs a key of its own.
                if (typed->isEmpty())
                    QTest::keyClick(editor, Qt::Key_Backspace);
                else
                    QTest::keyClicks(editor, *typed);
            }
            visit.shown = textOf(editor);
            // Has to come before the cell is left, because the leaving itself can bring up the
            // warning.
            KvzTest::answerLikeAShownBox();
            // The click goes straight to OK while the editor is still open, so the dialog must
            // deal with the unfinished cell on its own. Tab and Return go to the editor; what is
            // neither Click nor Tab is sent as Return.
            if (how == Leave::Click)
                QTest::mouseClick(dialog->ui.pushButtonOk, Qt::LeftButton);
            else
                QTest::keyClick(editor, how == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
            // Work that was queued while leaving, such as the removal of the editor, gets its turn
            // before the outcome is read.
            QApplication::processEvents();
            // Counts the boxes since init cleared the list, so it holds for the first visit of a
            // test.
            visit.warnings = KVZMessageBox::shown().size();
            // The editor is tested first because a closed cell has no index widget either:
            // comparing two null pointers would report a closed cell as kept open.
            visit.keptOpen = editor && view->indexWidget(cell) == editor;
            visit.dialogOpen = dialog->isVisible();
            visit.focusKept = visit.keptOpen && QApplication::focusWidget() == editor;
            visit.hours = times()->data(0, QStringLiteral("hours"), Qt::EditRole);
            // A cell kept open still holds the refused text, which would stop the next OK again.
            // Escape drops that text, so the dialog can then close with the record as it was.
            if (visit.keptOpen) {
                visit.keptText = textOf(editor);
                QTest::keyClick(editor, Qt::Key_Escape);
            }
            // With a valid value the click on OK has already closed the dialog, and then there is
            // nothing left to press.
            if (dialog->isVisible())
                QTest::mouseClick(dialog->ui.pushButtonOk, Qt::LeftButton);
            return dialog->result();
        });
        visit.result = KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId);
        return visit;
    }

    // Commits a time the way the cell editor does.
    static void commitTime(KVZTimeRecordingWidget& dialog, KVZSqlTableModel* m, int row,
                           const QString& column, const QTime& time)
    {
        // The value has to be in the model before the slot is told of it. An invalid time stands
        // for an emptied cell: NULL goes into the model and the slot's second argument is true.
        m->setData(row, column, time.isValid() ? QVariant(time) : QVariant());
        dialog.slotUpdateHours(m->index(row, column), !time.isValid());
    }

private slots:
    void init()
    {
        // The expected totals are written with a point, as in 27.00, so the locale is fixed
        // whatever the machine uses. Tests that need German set it after this.
        QLocale::setDefault(QLocale::c());
        diary = std::make_unique<KvzTest::DiaryFixture>();
        QVERIFY(diary->created());
        reportId = diary->addReport();
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(reportId);
        doc()->appendEntryWorkforce(reportId);
        // The second row is needed by the filter test, which gives it a record that the dialog of
        // the first row must not show.
        doc()->appendEntryWorkforce(reportId);
        QVERIFY(workforce->submitAll());
        // Can be read only after the submit, because the database hands out the ids.
        workforceId = workforce->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        QVERIFY(workforceId > 0);
        // The tests compare absolute numbers of boxes, so anything shown while setting up must not
        // count.
        KVZMessageBox::clearShown();
    }
    void cleanup()
    {
        // Runs after a failed test too, so a German locale set by one test does not reach the
        // next. The dialogs are locals of the test functions and are gone before the diary is
        // released here.
        QLocale::setDefault(QLocale::c());
        diary.reset();
    }

    void hoursFromTimes_data()
    {
        QTest::addColumn<int>("persons");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        // Breaks and hours are variants because an empty one has to stay distinct from 0: equal
        // times give 0.0 hours, a missing time gives none.
        QTest::addColumn<QVariant>("breaks");
        QTest::addColumn<QVariant>("hours");
        QTest::addColumn<QString>("total");
        // 7:00 to 16:30 is 9.5 hours, less half an hour of breaks is 9, times 3 persons is 27.
        QTest::newRow("day with break")
            << 3 << QTime(7, 0) << QTime(16, 30) << QVariant(30) << QVariant(27.0) << "27.00";
        // 22:00 to 6:00 runs over midnight for 8 hours, so 2 persons make 16.
        QTest::newRow("past midnight")
            << 2 << QTime(22, 0) << QTime(6, 0) << QVariant() << QVariant(16.0) << "16.00";
        QTest::newRow("equal times") << 4 << QTime(8, 0) << QTime(8, 0) << QVariant() << QVariant(0.0)
                                     << "0.00";
        // Breaks that reach the span (an older diary's) give no hours, never fewer than none.
        QTest::newRow("breaks as long as the span")
            << 1 << QTime(8, 0) << QTime(12, 0) << QVariant(240) << QVariant() << "";
        QTest::newRow("breaks longer than the span")
            << 1 << QTime(8, 0) << QTime(12, 0) << QVariant(600) << QVariant() << "";
        // 22:00 to 2:00 is 240 minutes, fewer than the 300 of the breaks. A span computed without
        // the turn of the day could not be compared with them.
        QTest::newRow("breaks longer than a span past midnight")
            << 1 << QTime(22, 0) << QTime(2, 0) << QVariant(300) << QVariant() << "";
        // The span is 480 minutes here, so the same 300 leave 3 hours for each of the 2 persons.
        QTest::newRow("breaks shorter than a span past midnight")
            << 2 << QTime(22, 0) << QTime(6, 0) << QVariant(300) << QVariant(6.0) << "6.00";
        QTest::newRow("only a start") << 2 << QTime(8, 0) << QTime() << QVariant() << QVariant() << "";
    }
    void hoursFromTimes()
    {
        QFETCH(int, persons);
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(QVariant, breaks);
        QFETCH(QVariant, hours);
        QFETCH(QString, total);
        addRecord(workforceId, persons, QStringLiteral("Maurer"));
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        KVZSqlTableModel* m = times();
        // Set before the times, so that the second commit, which completes the span, already has
        // the breaks to take off.
        m->setData(0, QStringLiteral("breaks"), breaks);
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), from);
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), to);
        const QVariant stored = m->data(0, QStringLiteral("hours"), Qt::EditRole);
        QCOMPARE(stored.isNull(), hours.isNull());
        if (!hours.isNull())
            QCOMPARE(stored.toDouble(), hours.toDouble());
        QCOMPARE(dialog->ui.totalHours->text(), total);
        // Zero hours still make a valid total; just the empty one does not.
        QCOMPARE(dialog->totalHoursIsValid(), !hours.isNull());
    }

    void totalUsesTheDefaultLocale()
    {
        // Set before the dialog is built, so that everything in it starts out with the German
        // decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        addRecord(workforceId, 3, QStringLiteral("Maurer"));
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        KVZSqlTableModel* m = times();
        m->setData(0, QStringLiteral("breaks"), 30);
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), QTime(7, 0));
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(16, 30));
        QCOMPARE(dialog->ui.totalHours->text(), QStringLiteral("27,00"));
    }

    // Person count edits recompute; typed hours replace the times until both are
    // entered again; emptying one time empties the hours.
    void editsOfARecord()
    {
        addRecord(workforceId, 2, QStringLiteral("Maurer"));
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        KVZSqlTableModel* m = times();
        // Reads the model anew at every call, since the edits below change the value several
        // times.
        const auto hours = [m] { return m->data(0, QStringLiteral("hours"), Qt::EditRole); };
        m->setData(0, QStringLiteral("breaks"), 30);
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), QTime(8, 0));
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(12, 0));
        // 4 hours less half an hour, times 2 persons.
        QCOMPARE(hours().toDouble(), 7.0);
        // No slot is called here: writing the person count into the model is enough for the dialog
        // to compute again, 3 * 3.5 = 10.5.
        m->setData(0, QStringLiteral("person_count"), 3);
        QCOMPARE(hours().toDouble(), 10.5);

        m->setData(0, QStringLiteral("hours"), 5.0);
        // Typed hours need this separate call after the value is in the model; it empties the
        // times and the breaks, which would otherwise contradict the 5 hours.
        dialog->slotHoursChangedByUser(m->index(0, QStringLiteral("hours")));
        for (const char* column : {"time_from", "time_to", "breaks"})
            QVERIFY2(m->data(0, QLatin1String(column), Qt::EditRole).isNull(), column);
        QCOMPARE(hours().toDouble(), 5.0);
        QCOMPARE(dialog->ui.totalHours->text(), QStringLiteral("5.00"));
        // A single time gives no span, so the typed hours have to survive this step.
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), QTime(8, 0));
        QCOMPARE(hours().toDouble(), 5.0);
        // The breaks went away with the typed hours, so the new span counts in full: 2 hours times
        // 3 persons is 6, not 4.5.
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(10, 0));
        QCOMPARE(hours().toDouble(), 6.0);

        // Emptying a cell differs from not having filled it yet: after this the hours must not
        // stay at 6 although a start is still there.
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime());
        QVERIFY(hours().isNull());
        QVERIFY(dialog->ui.totalHours->text().isEmpty());
    }

    // A start typed key by key into the dialog's time cell, left with Tab, is stored as
    // meant and gives the hours up to 16:30.
    void typedStart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("hours");
        // The spellings without and with a separator all mean 8:30. Up to 16:30 that is 8 hours,
        // less the half hour of breaks 7.5, times 2 persons 15.
        for (const char* typed : {"830", "0830", "8:30", "08:30", "8.30"})
            QTest::newRow(typed) << QString(typed) << QTime(8, 30) << 15.0;
        // 6:00 to 16:30 is 10.5 hours, less the half hour 10, times 2 persons 20.
        QTest::newRow("0600") << "0600" << QTime(6, 0) << 20.0;
    }
    void typedStart()
    {
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        QFETCH(double, hours);
        addRecord(workforceId, 2, QStringLiteral("Maurer"));
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        KVZSqlTableModel* m = times();
        m->setData(0, QStringLiteral("breaks"), 30);
        // The end is in place first, so that the typed start completes the span and the hours
        // appear with the Tab alone.
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(16, 30));
        dialog->show();
        // Being exposed is enough here, because the keys are sent to the editor itself and not to
        // whatever has the focus.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        const QModelIndex cell = view->model()->index(0, m->fieldIndex(QStringLiteral("time_from")));
        view->edit(cell);
        auto* editor = qobject_cast<KVZTimeEdit*>(view->indexWidget(cell));
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
        // Tab makes the view commit the editor's text; until then the model does not hold the
        // typed start.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(m->data(0, QStringLiteral("time_from"), Qt::EditRole).toTime(), time);
        QCOMPARE(m->data(0, QStringLiteral("hours"), Qt::EditRole).toDouble(), hours);
    }

    // Start and end typed as a user fills the row: double-click into the start, type,
    // Tab, type, Tab, then "OK". Each time lands in the cell whose editor has the focus
    // and the file holds both times and their hours.
    void typedTimesTabByTab_data()
    {
        QTest::addColumn<KvzTest::TypedSpan>("span");
        for (const KvzTest::TypedSpan& span : KvzTest::typedSpans())
            QTest::addRow("%s, %s", span.from, span.to) << span;
    }
    void typedTimesTabByTab()
    {
        QFETCH(KvzTest::TypedSpan, span);
        const int id = addRecord(workforceId, 2, QStringLiteral("Maurer"));
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        KVZSqlTableModel* m = times();
        m->setData(0, QStringLiteral("breaks"), 30);
        // The cells begin with other times, so the typed digits have to replace a text that is
        // already there. Were they mixed into the old one, the stored times would differ.
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), QTime(9, 10));
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(18, 20));
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        KvzTest::doubleClickCell(view, view->model()->index(0, m->fieldIndex(QStringLiteral("time_from"))));
        // The following keys go to the focused widget, so the double click must have put the focus
        // into the time editor and not just selected the cell.
        QVERIFY(qobject_cast<KVZTimeEdit*>(QApplication::focusWidget()));
        const QStringList reached =
            KvzTest::typeCellByCell({span.from, span.to}, KvzTest::editedColumn(view));
        // The dialog's own OK slot is called, so that the checks below read what it wrote to the
        // file.
        dialog->on_pushButtonOk_clicked();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const QString sql = QStringLiteral("SELECT %1 FROM entry_time_recording WHERE id = %2");
        QCOMPARE(diary->scalar(sql.arg("time_from").arg(id)).toTime(), span.fromTime);
        QCOMPARE(diary->scalar(sql.arg("time_to").arg(id)).toTime(), span.toTime);
        // Two persons with half an hour's break each.
        const int minutes =
            span.fromTime.secsTo(span.toTime) / 60 + (span.toTime < span.fromTime ? 24 * 60 : 0);
        // The formula works in minutes: a span of 540 gives 2 * (540 - 30) / 60 = 17 hours.
        QCOMPARE(diary->scalar(sql.arg("hours").arg(id)).toDouble(), 2 * (minutes - 30) / 60.0);
        QCOMPARE(reached, (QStringList{"time_from", "time_to"}));
    }

    // Typed into the empty table as the dialog opens, a number, Tab and a trade start the first
    // record: the number its persons, the trade its kind, Tab moving on as in a record; typed key
    // by key or all waiting at once.
    void typingIntoTheEmptyTableStartsTheFirstRecord_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("key by key") << false;
        QTest::newRow("all waiting at once") << true;
    }
    void typingIntoTheEmptyTableStartsTheFirstRecord()
    {
        QFETCH(bool, atOnce);
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        QVERIFY(showActive(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        KVZSqlTableModel* m = times();
        QCOMPARE(m->rowCount(), 0);
        // The focus is on the table itself with no cell open, as there is no row yet. The first
        // digit has to create the record and also arrive in it.
        view->setFocus(Qt::OtherFocusReason);
        if (atOnce) {
            // All keys are queued before the first is handled. None of them may get lost or land
            // in the wrong cell while the record is being created and its editor opens.
            KvzTest::postKeys(view, QStringLiteral("3\tGeselle"));
            QCoreApplication::processEvents();
        } else {
            KvzTest::typeKeys(QStringLiteral("3"));
            KvzTest::pressKey(Qt::Key_Tab);
            KvzTest::typeKeys(QStringLiteral("Geselle"));
        }
        QCOMPARE(m->rowCount(), 1);
        // One Tab leads from the persons to the trade, and the editor there must hold the whole
        // word, its first letter included.
        QCOMPARE(KvzTest::editedColumn(view)(QApplication::focusWidget()), QStringLiteral("person_type"));
        QCOMPARE(textOf(QApplication::focusWidget()), QStringLiteral("Geselle"));
        // The trade is still just text in the open editor at this point, so OK has to commit it
        // before it writes the record.
        dialog->on_pushButtonOk_clicked();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const QString sql = QStringLiteral("SELECT %1 FROM entry_time_recording WHERE workforce_id = %2");
        QCOMPARE(diary->scalar(sql.arg("person_count").arg(workforceId)).toInt(), 3);
        QCOMPARE(diary->scalar(sql.arg("person_type").arg(workforceId)).toString(),
                 QStringLiteral("Geselle"));
        // Without times there is nothing to compute, and both an empty value and 0 are accepted as
        // no hours.
        QVERIFY(diary->scalar(sql.arg("hours").arg(workforceId)).isNull() ||
                diary->scalar(sql.arg("hours").arg(workforceId)).toDouble() == 0.0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // "Σ" is the last cell of a time record: Tab from it starts a new record of the same
    // workforce row, as "+" does, and the next keys fill its first cells. In a finished
    // report Tab takes the focus out of the table instead.
    void tabFromTheLastCellStartsARecord_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("open report") << false;
        QTest::newRow("finished report") << true;
    }
    void tabFromTheLastCellStartsARecord()
    {
        QFETCH(bool, locked);
        const int id = addRecord(workforceId, 2, QStringLiteral("Maurer"));
        if (locked) {
            // The lock is a field of the report, not of the time record, and it is stored before
            // the dialog opens, so that the dialog finds the report finished from the start.
            QVERIFY(doc()->modelEntryAll()->setDataById(reportId, QStringLiteral("locked"), 1, Qt::EditRole));
            QVERIFY(doc()->modelEntryAll()->submitAll());
        }
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        QVERIFY(showActive(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        KVZSqlTableModel* m = times();
        const QModelIndex sum = view->model()->index(0, m->fieldIndex(QStringLiteral("hours")));
        KvzTest::doubleClickCell(view, sum);
        QCOMPARE(view->currentIndex(), sum);
        // In a finished report the double click may select the cell but must not open an editor.
        QCOMPARE(view->indexWidget(sum) != nullptr, !locked);
        KvzTest::pressKey(Qt::Key_Tab);
        QApplication::processEvents();
        if (locked) {
            QCOMPARE(m->rowCount(), 1);
            QWidget* focused = QApplication::focusWidget();
            // The focus has to be on some other widget: neither the table itself nor anything
            // inside it, such as a cell editor.
            QVERIFY(focused && focused != view && !view->isAncestorOf(focused));
            return;
        }
        // The Tab alone added the row, and the current cell is already its first editable one, so
        // the next keys need no click.
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(view->currentIndex(),
                 view->model()->index(1, m->fieldIndex(QStringLiteral("person_count"))));
        // The helper answers the columns in which the texts were typed, which shows that they went
        // into the new record one cell after the other.
        QCOMPARE(KvzTest::typeCellByCell({"3", "Polier"}, KvzTest::editedColumn(view)),
                 (QStringList{"person_count", "person_type"}));
        dialog->on_pushButtonOk_clicked();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const QString sql =
            QStringLiteral("SELECT %1 FROM entry_time_recording WHERE workforce_id = %2 AND id <> %3");
        // The first record is excluded by its id, so exactly one further record must belong to
        // this workforce row.
        QCOMPARE(diary->scalar(sql.arg("COUNT(*)").arg(workforceId).arg(id)).toInt(), 1);
        QCOMPARE(diary->scalar(sql.arg("person_count").arg(workforceId).arg(id)).toInt(), 3);
        // The Tab after "Polier" takes the auto-text highlighted under it.
        QCOMPARE(diary->scalar(sql.arg("person_type").arg(workforceId).arg(id)).toString(),
                 QStringLiteral("Polier/e"));
    }

    // Two persons from 7:00 to 16:30; "Pausen", "Σ" and "von" typed key by key into the
    // real dialog's cells. A text the cell cannot take brings the warning and keeps the
    // cell open for the correction, by Tab and Return as by a click on OK, which neither
    // closes the dialog nor writes anything: the man-hours never come from a dropped or
    // joined text.
    void typedCells_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("persons");
        QTest::addColumn<QVariant>("breaks");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<Leave>("how");
        const QTime seven(7, 0);
        // Persons, breaks and start in this table are the values expected in the file afterwards.
        // Every case begins with 2 persons, 30 minutes and 7:00, so a refused text repeats these.
        const struct
        {
            const char* column;
            const char* typed;
            bool warned;
            int persons;
            QVariant breaks;
            QTime from;
        } cases[] = {
            {"breaks", "1,5", true, 2, 30, seven},       {"breaks", "1.5", true, 2, 30, seven},
            {"breaks", "abc", true, 2, 30, seven},       {"breaks", "45", false, 2, 45, seven},
            {"breaks", "45 min", false, 2, 45, seven},   {"breaks", "", false, 2, {}, seven},
            {"person_count", "1,5", true, 2, 30, seven}, {"person_count", "", true, 2, 30, seven},
            {"person_count", "3", false, 3, 30, seven},  {"time_from", "24", true, 2, 30, seven},
            {"time_from", "7,3", true, 2, 30, seven},    {"time_from", "0800", false, 2, 30, QTime(8, 0)},
        };
        for (const auto& c : cases) {
            // Every case is crossed with every way of leaving, and the row's name carries both, so
            // a failure tells which key or click caused it.
            for (const auto& way : KvzTest::leaveWays("OK"))
                QTest::addRow("%s \"%s\", %s", c.column, c.typed, way.name)
                    << c.column << c.typed << c.warned << c.persons << c.breaks << c.from << way.how;
        }
    }

    void typedCells()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        QFETCH(int, persons);
        QFETCH(QVariant, breaks);
        QFETCH(QTime, from);
        QFETCH(Leave, how);
        // In German a comma separates decimals and a point groups digits. A lenient reading could
        // make 15 out of 1.5, which is why both spellings are among the refused ones.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const int id = addRecord(workforceId, 2, QStringLiteral("Maurer"));
        KVZSqlTableModel* m = times();
        m->setData(0, QStringLiteral("time_from"), QTime(7, 0));
        m->setData(0, QStringLiteral("time_to"), QTime(16, 30));
        m->setData(0, QStringLiteral("breaks"), 30);
        // 9.5 hours less the half hour, times 2 persons. The record is consistent before the
        // visit, so a refused text must leave exactly 18.
        m->setData(0, QStringLiteral("hours"), 18.0);
        QVERIFY(m->submitAll());

        const CellVisit visit = visitCell(column, typed, how);
        // Holds for refused texts too, because visitCell then presses Escape and clicks OK once
        // more.
        QCOMPARE(visit.result, int(QDialog::Accepted));

        QCOMPARE(visit.warnings, warned ? 1 : 0);
        // The count is taken again after the dialog has closed: the final OK must not add a second
        // warning.
        QCOMPARE(KVZMessageBox::shown().size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Warnung"));
            QVERIFY(KVZMessageBox::lastShown().text.startsWith(
                QStringLiteral("Sie haben einen ungültigen Wert eingegeben.")));
            QVERIFY(visit.keptOpen);
            QVERIFY(visit.focusKept);
            QVERIFY(visit.dialogOpen);
            QCOMPARE(visit.keptText, visit.shown);
        } else {
            QVERIFY(!visit.keptOpen);
        }
        const QString sql = QStringLiteral("SELECT %1 FROM entry_time_recording WHERE id = %2");
        QCOMPARE(diary->scalar(sql.arg("person_count").arg(id)).toInt(), persons);
        const QVariant storedBreaks = diary->scalar(sql.arg("breaks").arg(id));
        // An emptied cell has to be stored as NULL. toInt alone would take that for 0, so both
        // properties are compared.
        QCOMPARE(storedBreaks.isNull(), breaks.isNull());
        QCOMPARE(storedBreaks.toInt(), breaks.toInt());
        QCOMPARE(diary->scalar(sql.arg("time_from").arg(id)).toTime(), from);
        // Worked out from the expected fields: 45 minutes of breaks give 2 * (9.5 - 0.75) = 17.5,
        // and cleared breaks count as 0 and give 19.
        const double hours = persons * (from.secsTo(QTime(16, 30)) / 3600.0 - breaks.toInt() / 60.0);
        QCOMPARE(diary->scalar(sql.arg("hours").arg(id)).toDouble(), hours);
        // The workforce row carries the sum of its time records, and with a single record that sum
        // is the record's own hours.
        QCOMPARE(doc()
                     ->modelEntryWorkforce(reportId)
                     ->dataById(workforceId, QStringLiteral("man_hours"), Qt::EditRole)
                     .toDouble(),
                 hours);
    }

    // Breaks typed against the span of their record, and a start or an end typed against its
    // breaks, key by key into the real dialog's cells and left by Tab, Return or a click on OK:
    // breaks that reach or pass the span are refused with the warning naming the span, and the
    // cell stays open with the text for the correction. The span of an end before the start runs
    // past midnight. No record gets hours below zero.
    void breaksAgainstTheSpan_data()
    {
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::addColumn<int>("breaks"); // stored before; 0: none
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // the warning's hint; empty: taken
        QTest::addColumn<Leave>("how");
        const QTime eight(8, 0);
        const QTime twelve(12, 0);
        const QTime ten(22, 0);
        const QTime two(2, 0);
        const struct
        {
            const char* name;
            QTime from;
            QTime to;
            int breaks;
            const char* column;
            const char* typed;
            // Two parts joined by a bar: the breaks and the span as the warning words them. The
            // test splits them again and puts them into the full sentence.
            const char* refusal;
        } cases[] = {
            {"breaks shorter", eight, twelve, 0, "breaks", "230", ""},
            {"breaks as long", eight, twelve, 0, "breaks", "240", "240 min|08:00 bis 12:00 (4:00 Std.)"},
            {"breaks longer", eight, twelve, 0, "breaks", "300", "300 min|08:00 bis 12:00 (4:00 Std.)"},
            {"breaks longer, past midnight", ten, two, 0, "breaks", "300",
             "300 min|22:00 bis 02:00 (4:00 Std.)"},
            {"breaks shorter, past midnight", ten, QTime(6, 0), 0, "breaks", "300", ""},
            {"end before the breaks end", eight, twelve, 120, "time_to", "0930",
             "120 min|08:00 bis 09:30 (1:30 Std.)"},
            {"end as the breaks end", eight, twelve, 120, "time_to", "1000",
             "120 min|08:00 bis 10:00 (2:00 Std.)"},
            {"end past midnight", ten, two, 120, "time_to", "0030", ""},
            {"start too late", eight, twelve, 120, "time_from", "1030",
             "120 min|10:30 bis 12:00 (1:30 Std.)"},
            {"start before midnight", ten, two, 120, "time_from", "2330", ""},
        };
        // The cases sit on both sides of the limit. From 8:00 to 12:00, 230 minutes are taken and
        // 240 are refused, since breaks have to be shorter than the span and not merely fit into
        // it.
        for (const auto& c : cases) {
            for (const auto& way : KvzTest::leaveWays("OK"))
                QTest::addRow("%s, %s", c.name, way.name)
                    << c.from << c.to << c.breaks << c.column << c.typed << c.refusal << way.how;
        }
    }

    void breaksAgainstTheSpan()
    {
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(int, breaks);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(Leave, how);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The stored hours match the times at first, so the record differs afterwards only if the
        // visit changed it.
        const int id = addTimedRecord(3, from, to, breaks, hoursOf(3, from, to, breaks));
        QVERIFY(id > 0);

        const CellVisit visit = visitCell(column, typed, how);
        QCOMPARE(visit.result, int(QDialog::Accepted));

        const bool refused = !refusal.isEmpty();
        QCOMPARE(visit.warnings, refused ? 1 : 0);
        QCOMPARE(KVZMessageBox::shown().size(), refused ? 1 : 0);
        QCOMPARE(visit.keptOpen, refused);
        if (refused) {
            // The whole text is compared, so the warning must name the breaks and the span as they
            // would be with the typed value, not as they are stored.
            QCOMPARE(
                KVZMessageBox::lastShown().text,
                QStringLiteral("Sie haben einen ungültigen Wert eingegeben.\nDie Pausen von %1 müssen kürzer "
                               "sein als die Zeit von %2.")
                    .arg(refusal.section('|', 0, 0), refusal.section('|', 1)));
            QVERIFY(visit.focusKept);
            QCOMPARE(visit.keptText, visit.shown);
        }
        // Read right after leaving, while a refused text was still in its cell: not even for that
        // moment may the model hold negative hours.
        QVERIFY2(visit.hours.toDouble() >= 0, qPrintable(visit.hours.toString()));
        // A refused value leaves the record as it was; a taken one counts.
        QTime storedFrom = from;
        QTime storedTo = to;
        int storedBreaks = breaks;
        // The typed text is turned back into a value in the way its column means it: minutes for
        // the breaks, four digits such as 0030 for a time.
        if (!refused) {
            if (column == "breaks")
                storedBreaks = typed.toInt();
            else
                (column == "time_from" ? storedFrom : storedTo) = QTime::fromString(typed, "hhmm");
        }
        QCOMPARE(stored("time_from", id).toTime(), storedFrom);
        QCOMPARE(stored("time_to", id).toTime(), storedTo);
        QCOMPARE(stored("breaks", id).toInt(), storedBreaks);
        // For the accepted 230 minutes this is 3 persons times the 10 minutes left, or half an
        // hour.
        const double hours = hoursOf(3, storedFrom, storedTo, storedBreaks);
        QVERIFY(hours >= 0);
        QCOMPARE(stored("hours", id).toDouble(), hours);
        QCOMPARE(doc()
                     ->modelEntryWorkforce(reportId)
                     ->dataById(workforceId, QStringLiteral("man_hours"), Qt::EditRole)
                     .toDouble(),
                 hours);
    }

    // A new record typed as a user fills it, three scaffolders from 8 to 12 with 300 minutes
    // of breaks: the breaks are refused naming the span and the hours stay those of the span;
    // the corrected breaks give the hours.
    void typedRecordWithBreaksPastTheSpan()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A text that converts to 0, so the comparison with 12 fails if the handler leaves before
        // it has read the hours.
        QVariant hoursOnRefusal = QStringLiteral("not reached");
        QString breaksEditor;
        QStringList reached;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            if (!showActive(dialog))
                return int(QDialog::Rejected);
            dialog->slot_addButtonClicked();
            KVZTableView* view = dialog->ui.tableViewTimeRecording;
            KvzTest::doubleClickCell(view, view->model()->index(0, times()->fieldIndex("person_count")));
            // Tab follows each text. The one after 300 is refused, so the list ends in the breaks
            // and the focus is still there when it returns.
            reached = KvzTest::typeCellByCell({"3", "Gerüstbauer", "0800", "1200", "300"},
                                              KvzTest::editedColumn(view));
            // Taken between the refusal and the correction, a state that the file never shows.
            hoursOnRefusal = times()->data(0, QStringLiteral("hours"), Qt::EditRole);
            breaksEditor = KvzTest::editedColumn(view)(QApplication::focusWidget());
            // The refused 300 is still in the editor; selecting it makes the next keys replace it,
            // where otherwise 30 would be added to it.
            KvzTest::pressKey(Qt::Key_A, Qt::ControlModifier);
            KvzTest::typeCellByCell({"30"});
            dialog->on_pushButtonOk_clicked();
            return dialog->result();
        });
        QCOMPARE(KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId), int(QDialog::Accepted));
        QCOMPARE(reached, (QStringList{"person_count", "person_type", "time_from", "time_to", "breaks"}));
        // One box for the whole run: the corrected 30 and the OK after it are accepted silently.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY2(
            KVZMessageBox::lastShown().text.endsWith(
                "Die Pausen von 300 min müssen kürzer sein als die Zeit von 08:00 bis 12:00 (4:00 Std.)."),
            qPrintable(KVZMessageBox::lastShown().text));
        // The hours of the span before the refused breaks, never -3.
        QCOMPARE(hoursOnRefusal.toDouble(), 12.0);
        QCOMPARE(breaksEditor, QStringLiteral("breaks"));
        const QString sql = QStringLiteral("SELECT %1 FROM entry_time_recording WHERE workforce_id = %2");
        QCOMPARE(diary->scalar(sql.arg("breaks").arg(workforceId)).toInt(), 30);
        // 4 hours less the half hour, times 3 persons.
        QCOMPARE(diary->scalar(sql.arg("hours").arg(workforceId)).toDouble(), 10.5);
        // The closing work of run carries the corrected hours over into the workforce row.
        QCOMPARE(doc()
                     ->modelEntryWorkforce(reportId)
                     ->dataById(workforceId, QStringLiteral("man_hours"), Qt::EditRole)
                     .toDouble(),
                 10.5);
    }

    // Values the program put into a record, or an older diary holds, pass through their cells
    // as they stand: a cell opened and left by Tab, Return or a click on OK without typing warns
    // of nothing and writes nothing, be the hours below zero from breaks past the span or
    // computed with more places than shown.
    void storedValuesPassUnchanged_data()
    {
        QTest::addColumn<QTime>("to");
        QTest::addColumn<int>("breaks");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("column");
        QTest::addColumn<Leave>("how");
        // The start is 8:00 in every case, so 300 minutes of breaks up to 12:00 give 3 * (4 - 5) =
        // -3 hours, a value the dialog would not compute itself.
        const struct
        {
            const char* name;
            QTime to;
            int breaks;
            double hours;
            const char* column;
        } cases[] = {
            {"older diary's hours below zero", QTime(12, 0), 300, -3.0, "hours"},
            {"older diary's breaks past the span", QTime(12, 0), 300, -3.0, "breaks"},
            {"older diary's end", QTime(12, 0), 300, -3.0, "time_to"},
            {"older diary's persons", QTime(12, 0), 300, -3.0, "person_count"},
            {"hours with more places than shown", QTime(12, 20), 0, hoursOf(3, QTime(8, 0), QTime(12, 20), 0),
             "hours"},
        };
        for (const auto& c : cases) {
            for (const auto& way : KvzTest::leaveWays("OK"))
                QTest::addRow("%s, %s", c.name, way.name)
                    << c.to << c.breaks << c.hours << c.column << way.how;
        }
    }

    void storedValuesPassUnchanged()
    {
        QFETCH(QTime, to);
        QFETCH(int, breaks);
        QFETCH(double, hours);
        QFETCH(QString, column);
        QFETCH(Leave, how);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QTime from(8, 0);
        const int id = addTimedRecord(3, from, to, breaks, hours);
        QVERIFY(id > 0);
        // No value means that the editor is opened and left without a key typed into it.
        const CellVisit visit = visitCell(column, std::nullopt, how);
        QCOMPARE(visit.result, int(QDialog::Accepted));
        QVERIFY2(KVZMessageBox::shown().isEmpty(), qPrintable(KVZMessageBox::lastShown().text));
        QVERIFY(!visit.keptOpen);
        // The dialog opens with the stored hours as they are, negative ones included, and does not
        // compute them again from the times.
        QCOMPARE(visit.total, QLocale().toString(hours, 'f', 2));
        QCOMPARE(stored("time_from", id).toTime(), from);
        QCOMPARE(stored("time_to", id).toTime(), to);
        QCOMPARE(stored("breaks", id).toInt(), breaks);
        QCOMPARE(stored("person_count", id).toInt(), 3);
        QCOMPARE(stored("hours", id).toDouble(), hours);
    }

    // "Mannstunden" of a record with both its times are what the times give: Tab from "Pausen"
    // passes them to the next record, and a key typed on them (reached by the arrows) opens
    // nothing but the one-line note. F2 opens them, the note saying that a typed value clears
    // the times, and the typed hours are stored without the times. A record without times
    // keeps its hours as a Tab stop.
    void hoursGivenByTheTimes_data()
    {
        QTest::addColumn<bool>("timed");
        QTest::newRow("with times") << true;
        QTest::newRow("without times") << false;
    }
    void hoursGivenByTheTimes()
    {
        QFETCH(bool, timed);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // With times the hours fit them, 2 * (9.5 - 0.5) = 18. Without times the 12 hours stand by
        // themselves beside the 30 minutes of breaks.
        const int id = timed ? addTimedRecord(2, QTime(7, 0), QTime(16, 30), 30, 18.0)
                             : addTimedRecord(2, QTime(), QTime(), 30, 12.0);
        // This record gives the Tab from the first one a place to go to. At the end it also shows
        // that the edits left the neighbour alone.
        const int next = addRecord(workforceId, 1, QStringLiteral("Polier"));
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        QVERIFY(showActive(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        KVZSqlTableModel* m = times();
        const QModelIndex hours = view->model()->index(0, m->fieldIndex(QStringLiteral("hours")));
        KvzTest::doubleClickCell(view, view->model()->index(0, m->fieldIndex(QStringLiteral("breaks"))));
        KvzTest::pressKey(Qt::Key_Tab);
        const QModelIndex reached =
            timed ? view->model()->index(1, m->fieldIndex(QStringLiteral("person_count"))) : hours;
        QCOMPARE(view->currentIndex(), reached);
        // Tab has to open the cell it reaches, not merely select it.
        QVERIFY(view->indexWidget(reached));
        if (timed) {
            // Closes the editor that the Tab opened, so that the arrows move between cells again.
            // Up returns to the first record and End goes to its last cell, the hours.
            KvzTest::pressKey(Qt::Key_Escape);
            KvzTest::pressKey(Qt::Key_Up);
            KvzTest::pressKey(Qt::Key_End);
            QCOMPARE(view->currentIndex(), hours);
            // These digits must be swallowed: no editor opens and the 18 stays, since an
            // accidental key would otherwise cost the record its times.
            KvzTest::typeKeys(QStringLiteral("20"));
            QVERIFY(!view->indexWidget(hours));
            QVERIFY(view->noteLabel()->isVisible());
            QVERIFY(view->noteLabel()->text().contains(QStringLiteral("Doppelklick oder F2")));
            QCOMPARE(m->data(0, QStringLiteral("hours"), Qt::EditRole).toDouble(), 18.0);
            KvzTest::pressKey(Qt::Key_F2);
            QVERIFY(view->indexWidget(hours));
            QCOMPARE(view->noteLabel()->text(),
                     QStringLiteral("Dieser Wert wird aus den Zeiten der Zeile berechnet. Ein eingegebener "
                                    "Wert leert die Zeiten."));
        }
        // Both cases meet here with the editor of the hours open, by F2 or by the Tab. The old
        // value is selected so that 20 replaces it.
        KvzTest::pressKey(Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(QStringLiteral("20"));
        KvzTest::pressKey(Qt::Key_Return);
        dialog->on_pushButtonOk_clicked();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(stored("hours", id).toDouble(), 20.0);
        QVERIFY(stored("time_from", id).isNull());
        QVERIFY(stored("time_to", id).isNull());
        // The breaks go as well, also in the record that had no times, since a typed value stands
        // for the hours as a whole.
        QVERIFY(stored("breaks", id).isNull());
        QCOMPARE(stored("person_count", next).toInt(), 1);
    }

    // An older diary's record whose breaks reach its span gets no hours once it is touched
    // ("Σ" changed): the note at its breaks says why, and the total leaves it out.
    void touchedRecordWithBreaksPastTheSpan()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const int id = addTimedRecord(3, QTime(8, 0), QTime(12, 0), 300, -3.0);
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Baustellenbesetzung und Zeiterfassung"));
        QVERIFY(showActive(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        const QModelIndex persons = view->model()->index(0, times()->fieldIndex(QStringLiteral("person_count")));
        KvzTest::doubleClickCell(view, persons);
        KvzTest::pressKey(Qt::Key_A, Qt::ControlModifier);
        // Changing the persons from 3 to 4 makes the dialog compute the record again, and this
        // time the breaks past the span leave no hours.
        KvzTest::typeKeys(QStringLiteral("4"));
        KvzTest::pressKey(Qt::Key_Tab);
        // The explanation comes as a note in the table and not as a box, because the value just
        // typed is itself valid.
        QVERIFY(view->noteLabel()->isVisible());
        QCOMPARE(view->noteLabel()->text(),
                 QStringLiteral("Die Pausen von 300 min müssen kürzer sein als die Zeit von 08:00 bis 12:00 "
                                "(4:00 Std.). Bis dahin hat die Zeile keine Mannstunden und zählt nicht zur "
                                "Gesamtsumme."));
        QVERIFY(dialog->ui.totalHours->text().isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        dialog->on_pushButtonOk_clicked();
        QCOMPARE(stored("person_count", id).toInt(), 4);
        // The old -3 is replaced by NULL in the file and not by 0 or -4.
        QVERIFY(stored("hours", id).isNull());
    }

    void filterNarrowedAndRestored()
    {
        addRecord(workforceId, 1, QStringLiteral("Maurer"));
        // The id of the second workforce row, read while the filter still covers the whole report.
        const int otherWorkforce =
            doc()->modelEntryWorkforce(reportId)->data(1, QStringLiteral("id"), Qt::EditRole).toInt();
        addRecord(otherWorkforce, 1, QStringLiteral("Helfer"));
        QCOMPARE(times()->rowCount(), 2);
        {
            // The inner block ends the life of the dialog, and the checks after it rely on that:
            // the filter is back once the dialog is destroyed.
            auto dialog = openDialog();
            QVERIFY(dialog->prepare());
            QCOMPARE(times()->rowCount(), 1);
            QCOMPARE(times()->data(0, QStringLiteral("person_type"), Qt::EditRole).toString(),
                     QStringLiteral("Maurer"));
        }
        QCOMPARE(times()->filter(), QStringLiteral("entry_id = '%1'").arg(reportId));
        // The rows are loaded again under the restored filter before they are counted.
        times()->fetch_all();
        QCOMPARE(times()->rowCount(), 2);
    }

    // The widths the user left keep their proportions across the table, but no column
    // is narrower than its header, however narrow it was stored.
    void storedWidthsKeepEveryHeaderWhole_data()
    {
        QTest::addColumn<QStringList>("columns"); // widths of the model's ten columns
        // Columns 3 to 8 are the visible ones; the zeros stand for the hidden ones around them.
        // The 3 is an hours column pushed almost shut.
        QTest::newRow("hours closed") << QStringList{"0", "0", "0", "40", "300", "60", "60", "60", "3", "0"};
        QTest::newRow("all narrow") << QStringList{"0", "0", "0", "5", "5", "5", "5", "5", "5", "0"};
        QTest::newRow("the user's wide person types")
            << QStringList{"0", "0", "0", "60", "900", "80", "80", "80", "120", "0"};
    }

    void storedWidthsKeepEveryHeaderWhole()
    {
        QFETCH(QStringList, columns);
        addRecord(workforceId, 2, QStringLiteral("Maurer"));
        QSettings settings;
        // All four settings have to be there before run builds the dialog, because it takes its
        // size and widths from them when it opens.
        settings.setValue(KVZTimeRecordingWidget::TimeRecordingWidgetColumnsKey, columns);
        settings.setValue(KVZTimeRecordingWidget::TimeRecordingWidgetRowsKey, QStringList{"30"});
        settings.setValue(KVZTimeRecordingWidget::TimeRecordingWidgetWidthKey, 560);
        settings.setValue(KVZTimeRecordingWidget::TimeRecordingWidgetHeightKey, 300);
        QList<int> widths;
        QList<int> needed;
        int room = 0;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            dialog->show();
            QApplication::processEvents();
            KVZTableView* view = dialog->ui.tableViewTimeRecording;
            // Both lists begin with column 3, so index i in them means column i + 3, as the
            // failure message below converts it.
            for (int c = 3; c <= 8; ++c) {
                widths << view->columnWidth(c);
                needed << view->horizontalHeader()->sectionSizeHint(c);
            }
            room = view->viewport()->width();
            dialog->reject();
            return int(QDialog::Rejected);
        });
        KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId);
        // Done before the checks, since a failing comparison returns from the function at once and
        // would leave the odd widths to the tests that follow.
        settings.remove(QStringLiteral("TimeRecordingWidget"));
        // Also fails when the handler did not run and both lists stayed empty, in which case the
        // loop below would check nothing.
        QCOMPARE(widths.size(), 6);
        int sum = 0;
        for (int i = 0; i < widths.size(); ++i) {
            QVERIFY2(
                widths.at(i) >= needed.at(i),
                qPrintable(
                    QStringLiteral("column %1: %2 of %3").arg(i + 3).arg(widths.at(i)).arg(needed.at(i))));
            sum += widths.at(i);
        }
        // The columns together may not outgrow the table, apart from a few pixels of tolerance.
        QVERIFY2(sum <= room + 6, qPrintable(QStringLiteral("%1 of %2").arg(sum).arg(room)));
        // The person types stay the widest column where the user made them so.
        if (columns.at(4).toInt() > 100) {
            // Index 1 is column 4, the person types.
            for (int i = 0; i < widths.size(); ++i)
                QVERIFY(i == 1 || widths.at(i) < widths.at(1));
        }
    }

    // The window opens wide enough for a usual record and for the note that a key typed at once
    // gets: each column holds its header and its value, no row scrolls sideways, and the note's
    // text shows on one line. With no record a digit starts the first one, and a blank gets the
    // note that points to the ways to add one.
    void openingWidthHoldsColumnsAndNote_data()
    {
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("note");
        QTest::newRow("a usual record")
            << true
            << "Bitte wählen Sie zuerst eine Zelle: mit einem Klick, den Pfeiltasten oder der Tabulatortaste.";
        QTest::newRow("no record, a blank")
            << false << "Bitte legen Sie mit „+“ oder einem Doppelklick eine Zeile an.";
    }
    void openingWidthHoldsColumnsAndNote()
    {
        QFETCH(bool, record);
        QFETCH(QString, note);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (record) {
            // 6:45 to 17:15 is 10.5 hours, less 45 minutes 9.75, times 12 persons 117.
            const int id = addTimedRecord(12, QTime(6, 45), QTime(17, 15), 45, 117.0);
            QVERIFY(id > 0);
            // The helper always writes the trade Maurer; the longer word needs a wider column.
            times()->setData(times()->rowById(id), QStringLiteral("person_type"), QStringLiteral("Facharbeiter"));
            QVERIFY(times()->submitAll());
        }
        QStringList cut;
        // Starts as true so that the test fails if the handler gives up before it has looked at
        // the scroll bar.
        bool scrolls = true;
        QString shownNote;
        int noteRoom = -1;
        int noteText = -1;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            if (!showActive(dialog))
                return int(QDialog::Rejected);
            KVZTableView* view = dialog->ui.tableViewTimeRecording;
            const QHeaderView* header = view->horizontalHeader();
            // The room beside the text in a cell, taken from the style in use, so that the check
            // does not depend on one platform's look.
            const int margins =
                2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
            // The delegate turns the value into the text that is painted, so the width is measured
            // on what the user sees and not on the raw value.
            const auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegate());
            for (int c = 0; c < header->count(); ++c) {
                if (view->isColumnHidden(c))
                    continue;
                const QString name = times()->record().fieldName(c);
                if (view->columnWidth(c) < header->sectionSizeHint(c))
                    cut << name + QStringLiteral(" header");
                // Without a record this loop does nothing, and just the headers are checked.
                for (int row = 0; row < view->model()->rowCount(); ++row) {
                    const QModelIndex cell = view->model()->index(row, c);
                    const QString text = delegate->displayText(cell.data(), QLocale());
                    if (view->columnWidth(c) < view->fontMetrics().horizontalAdvance(text) + margins)
                        cut << name + QStringLiteral(" \"") + text + QLatin1Char('"');
                }
            }
            scrolls = view->horizontalScrollBar()->isVisible();
            // No cell has been chosen yet. With a record a digit brings the note; in the empty
            // table it would start a record, so a blank is typed there instead.
            KvzTest::typeKeys(record ? QStringLiteral("3") : QStringLiteral(" "));
            QLabel* label = view->noteLabel();
            shownNote = label->isVisible() ? label->text() : QString();
            // The space left for the text itself, once frame and margin on both sides are taken
            // off.
            noteRoom = label->contentsRect().width() - 2 * label->margin();
            noteText = label->fontMetrics().horizontalAdvance(label->text());
            dialog->reject();
            return int(QDialog::Rejected);
        });
        KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId);
        // All columns that are too narrow are collected first, so that one failure names every one
        // of them.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QVERIFY(!scrolls);
        QCOMPARE(shownNote, note);
        QVERIFY2(noteRoom >= noteText, qPrintable(QStringLiteral("%1 of %2").arg(noteRoom).arg(noteText)));
    }

    // A note longer than the rows are wide wraps: each of its lines shows whole.
    void longNoteWraps()
    {
        addRecord(workforceId, 2, QStringLiteral("Maurer"));
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        QVERIFY(showActive(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        // Repeated so that the text is certain to need more than one line.
        const QString text = QStringLiteral("Bis dahin hat die Zeile keine Mannstunden. ").repeated(4);
        view->showNote(text, view->model()->index(0, times()->fieldIndex(QStringLiteral("breaks"))));
        QLabel* label = view->noteLabel();
        QVERIFY(label->isVisible());
        QVERIFY(label->width() <= view->viewport()->width());
        // A label that wraps needs more height the narrower it is, so the height is compared with
        // the one for its actual width.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        // Makes sure that the text really wrapped; on a single line the checks above would prove
        // little.
        QVERIFY(label->heightForWidth(label->width()) > 2 * label->fontMetrics().lineSpacing());
    }

    void okWritesTheTotalsIntoTheWorkforceRow()
    {
        // Five records of 2 persons give 10. Their trades cover a repeated one, an empty one and
        // one that differs just in its first letter's case.
        for (const char* type : {"Maurer", "Helfer", "Maurer", "", "maurer"})
            addRecord(workforceId, 2, QLatin1String(type));
        KVZDialogs::setNextHandler([this](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            KVZSqlTableModel* m = times();
            // Set in the model and not submitted here, so storing them is left to OK. The other
            // three records have no hours and add nothing to the 7.5.
            m->setData(0, QStringLiteral("hours"), 3.5);
            m->setData(1, QStringLiteral("hours"), 4.0);
            dialog->on_pushButtonOk_clicked();
            return dialog->result();
        });
        QCOMPARE(KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId), int(QDialog::Accepted));
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(reportId);
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("person_count"), Qt::EditRole).toInt(), 10);
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("man_hours"), Qt::EditRole).toDouble(), 7.5);
        // Each trade appears once in the order of the records, the empty one is left out, and
        // upper and lower case count as different.
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("person_type"), Qt::EditRole).toString(),
                 QStringLiteral("Maurer, Helfer, maurer"));
        QCOMPARE(diary->scalar(QStringLiteral("SELECT SUM(hours) FROM entry_time_recording")).toDouble(),
                 7.5);
    }

    void failingSubmitKeepsTheDialogOpen()
    {
        addRecord(workforceId, 2, QStringLiteral("Maurer"));
        QSqlQuery q(*KVZDocument::database());
        // A temporary trigger belongs to this connection and is not written into the diary file.
        // It refuses updates but no inserts, so the record has to exist before and its change is
        // what fails.
        QVERIFY(q.exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON main.entry_time_recording BEGIN "
                           "SELECT RAISE(ABORT, 'Zeiten gesperrt'); END")));
        bool stillOpen = false;
        int keptCount = 0;
        KVZDialogs::setNextHandler([&](QDialog* d) -> int {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            times()->setData(0, QStringLiteral("person_count"), 5);
            dialog->on_pushButtonOk_clicked();
            // Read inside the handler, right after OK, because run answers only when the dialog is
            // already over.
            stillOpen = dialog->result() != QDialog::Accepted;
            // The refused change has to stay in the model, so that the user can try again without
            // typing it anew.
            keptCount = times()->data(0, QStringLiteral("person_count"), Qt::EditRole).toInt();
            return dialog->result();
        });
        QVERIFY(KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId) != QDialog::Accepted);
        QVERIFY(stillOpen);
        QCOMPARE(keptCount, 5);
        QVERIFY(KVZMessageBox::lastShown().text.contains(QStringLiteral("Zeiten gesperrt")));
        // The totals may not run ahead of the records: as the records were not stored, the
        // workforce row still counts 0 persons.
        QCOMPARE(doc()
                     ->modelEntryWorkforce(reportId)
                     ->dataById(workforceId, QStringLiteral("person_count"), Qt::EditRole)
                     .toInt(),
                 0);
        // Ends the refusal, which would otherwise apply to every further update on this
        // connection.
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER temp.refuse")));
    }

    void cancelAsksOnlyAfterChanges()
    {
        addRecord(workforceId, 2, QStringLiteral("Maurer"));
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        dialog->ui.pushButtonCancel->click();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));

        // The new dialog is built before the assignment destroys the old one, but it is prepared
        // only after that.
        dialog = openDialog();
        QVERIFY(dialog->prepare());
        // Rejected is 0, the value a fresh dialog already has. With -1 a dialog that stayed open
        // can be told from one that was rejected.
        dialog->setResult(-1);
        dialog->slot_addButtonClicked();
        // The answer has to be set before the click, because the question is asked and answered
        // within it.
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        dialog->ui.pushButtonCancel->click();
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Sollen die Änderungen verworfen werden?"));
        QCOMPARE(dialog->result(), -1);
        // Answering the question with Cancel keeps the added record along with the open dialog.
        QCOMPARE(times()->rowCount(), 2);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        dialog->ui.pushButtonCancel->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // Discarding takes back the added row in the shared model, not just in the dialog's view.
        QCOMPARE(times()->rowCount(), 1);
    }
};

// The class is declared in a source file, so the meta-object code generated for Q_OBJECT has to be
// included after it; without that the private slots could not be run as tests.
KVZ_TEST_MAIN(TstTimeRecording)
#include "tst_timerecording.moc"
