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
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <QTime>

#include <memory>

using KvzTest::Leave;

class TstTimeRecording : public QObject
{
    Q_OBJECT

    std::unique_ptr<KvzTest::DiaryFixture> diary;
    int reportId = 0;
    int workforceId = 0;

    KVZDocument* doc() { return diary->doc(); }
    KVZSqlTableModel* times() { return doc()->modelEntryTimeRecording(reportId); }

    // One time record of the workforce row, stored; answers its id.
    int addRecord(int workforce, int persons, const QString& type)
    {
        const int row = doc()->appendEntryTimeRecording(reportId, workforce);
        times()->setData(row, QStringLiteral("person_count"), persons);
        times()->setData(row, QStringLiteral("person_type"), type);
        times()->submitAll();
        return times()->last_id();
    }

    std::unique_ptr<KVZTimeRecordingWidget> openDialog()
    {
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
        if (auto* box = qobject_cast<QAbstractSpinBox*>(editor))
            return box->text();
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            return line->text();
        return QString();
    }

    // Commits a time the way the cell editor does.
    static void commitTime(KVZTimeRecordingWidget& dialog, KVZSqlTableModel* m, int row,
                           const QString& column, const QTime& time)
    {
        m->setData(row, column, time.isValid() ? QVariant(time) : QVariant());
        dialog.slotUpdateHours(m->index(row, column), !time.isValid());
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        diary = std::make_unique<KvzTest::DiaryFixture>();
        QVERIFY(diary->created());
        reportId = diary->addReport();
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(reportId);
        doc()->appendEntryWorkforce(reportId);
        doc()->appendEntryWorkforce(reportId);
        QVERIFY(workforce->submitAll());
        workforceId = workforce->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        QVERIFY(workforceId > 0);
        KVZMessageBox::clearShown();
    }
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        diary.reset();
    }

    void hoursFromTimes_data()
    {
        QTest::addColumn<int>("persons");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::addColumn<QVariant>("breaks");
        QTest::addColumn<QVariant>("hours");
        QTest::addColumn<QString>("total");
        QTest::newRow("day with break")
            << 3 << QTime(7, 0) << QTime(16, 30) << QVariant(30) << QVariant(27.0) << "27.00";
        QTest::newRow("past midnight")
            << 2 << QTime(22, 0) << QTime(6, 0) << QVariant() << QVariant(16.0) << "16.00";
        QTest::newRow("equal times") << 4 << QTime(8, 0) << QTime(8, 0) << QVariant() << QVariant(0.0)
                                     << "0.00";
        QTest::newRow("breaks longer than span")
            << 1 << QTime(8, 0) << QTime(12, 0) << QVariant(600) << QVariant(-6.0) << "-6.00";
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
        m->setData(0, QStringLiteral("breaks"), breaks);
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), from);
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), to);
        const QVariant stored = m->data(0, QStringLiteral("hours"), Qt::EditRole);
        QCOMPARE(stored.isNull(), hours.isNull());
        if (!hours.isNull())
            QCOMPARE(stored.toDouble(), hours.toDouble());
        QCOMPARE(dialog->ui.totalHours->text(), total);
        QCOMPARE(dialog->totalHoursIsValid(), !hours.isNull());
    }

    void totalUsesTheDefaultLocale()
    {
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
        const auto hours = [m] { return m->data(0, QStringLiteral("hours"), Qt::EditRole); };
        m->setData(0, QStringLiteral("breaks"), 30);
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), QTime(8, 0));
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(12, 0));
        QCOMPARE(hours().toDouble(), 7.0);
        m->setData(0, QStringLiteral("person_count"), 3);
        QCOMPARE(hours().toDouble(), 10.5);

        m->setData(0, QStringLiteral("hours"), 5.0);
        dialog->slotHoursChangedByUser(m->index(0, QStringLiteral("hours")));
        for (const char* column : {"time_from", "time_to", "breaks"})
            QVERIFY2(m->data(0, QLatin1String(column), Qt::EditRole).isNull(), column);
        QCOMPARE(hours().toDouble(), 5.0);
        QCOMPARE(dialog->ui.totalHours->text(), QStringLiteral("5.00"));
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), QTime(8, 0));
        QCOMPARE(hours().toDouble(), 5.0);
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(10, 0));
        QCOMPARE(hours().toDouble(), 6.0);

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
        for (const char* typed : {"830", "0830", "8:30", "08:30", "8.30"})
            QTest::newRow(typed) << QString(typed) << QTime(8, 30) << 15.0;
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
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(16, 30));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        const QModelIndex cell = view->model()->index(0, m->fieldIndex(QStringLiteral("time_from")));
        view->edit(cell);
        auto* editor = qobject_cast<KVZTimeEdit*>(view->indexWidget(cell));
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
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
        commitTime(*dialog, m, 0, QStringLiteral("time_from"), QTime(9, 10));
        commitTime(*dialog, m, 0, QStringLiteral("time_to"), QTime(18, 20));
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        KvzTest::doubleClickCell(view, view->model()->index(0, m->fieldIndex(QStringLiteral("time_from"))));
        QVERIFY(qobject_cast<KVZTimeEdit*>(QApplication::focusWidget()));
        const QStringList reached =
            KvzTest::typeCellByCell({span.from, span.to}, KvzTest::editedColumn(view));
        dialog->on_pushButtonOk_clicked();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const QString sql = QStringLiteral("SELECT %1 FROM entry_time_recording WHERE id = %2");
        QCOMPARE(diary->scalar(sql.arg("time_from").arg(id)).toTime(), span.fromTime);
        QCOMPARE(diary->scalar(sql.arg("time_to").arg(id)).toTime(), span.toTime);
        // Two persons with half an hour's break each.
        const int minutes =
            span.fromTime.secsTo(span.toTime) / 60 + (span.toTime < span.fromTime ? 24 * 60 : 0);
        QCOMPARE(diary->scalar(sql.arg("hours").arg(id)).toDouble(), 2 * (minutes - 30) / 60.0);
        QCOMPARE(reached, (QStringList{"time_from", "time_to"}));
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
            QVERIFY(doc()->modelEntryAll()->setDataById(reportId, QStringLiteral("locked"), 1, Qt::EditRole));
            QVERIFY(doc()->modelEntryAll()->submitAll());
        }
        auto dialog = openDialog();
        QVERIFY(dialog->prepare());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        KVZTableView* view = dialog->ui.tableViewTimeRecording;
        KVZSqlTableModel* m = times();
        const QModelIndex sum = view->model()->index(0, m->fieldIndex(QStringLiteral("hours")));
        KvzTest::doubleClickCell(view, sum);
        QCOMPARE(view->currentIndex(), sum);
        QCOMPARE(view->indexWidget(sum) != nullptr, !locked);
        KvzTest::pressKey(Qt::Key_Tab);
        QApplication::processEvents();
        if (locked) {
            QCOMPARE(m->rowCount(), 1);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused && focused != view && !view->isAncestorOf(focused));
            return;
        }
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(view->currentIndex(),
                 view->model()->index(1, m->fieldIndex(QStringLiteral("person_count"))));
        QCOMPARE(KvzTest::typeCellByCell({"3", "Polier"}, KvzTest::editedColumn(view)),
                 (QStringList{"person_count", "person_type"}));
        dialog->on_pushButtonOk_clicked();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const QString sql =
            QStringLiteral("SELECT %1 FROM entry_time_recording WHERE workforce_id = %2 AND id <> %3");
        QCOMPARE(diary->scalar(sql.arg("COUNT(*)").arg(workforceId).arg(id)).toInt(), 1);
        QCOMPARE(diary->scalar(sql.arg("person_count").arg(workforceId).arg(id)).toInt(), 3);
        QCOMPARE(diary->scalar(sql.arg("person_type").arg(workforceId).arg(id)).toString(),
                 QStringLiteral("Polier"));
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
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const int id = addRecord(workforceId, 2, QStringLiteral("Maurer"));
        KVZSqlTableModel* m = times();
        m->setData(0, QStringLiteral("time_from"), QTime(7, 0));
        m->setData(0, QStringLiteral("time_to"), QTime(16, 30));
        m->setData(0, QStringLiteral("breaks"), 30);
        m->setData(0, QStringLiteral("hours"), 18.0);
        QVERIFY(m->submitAll());

        int warningsOnLeaving = -1;
        bool keptOpen = false;
        bool dialogOpen = false;
        bool focusKept = false;
        QString shown;
        QString keptText;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            KVZTableView* view = dialog->ui.tableViewTimeRecording;
            const QModelIndex cell = view->model()->index(0, times()->fieldIndex(column));
            KvzTest::doubleClickCell(view, cell);
            QPointer<QWidget> editor = view->indexWidget(cell);
            if (!editor)
                return int(QDialog::Rejected);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            if (typed.isEmpty())
                QTest::keyClick(editor, Qt::Key_Backspace);
            else
                QTest::keyClicks(editor, typed);
            shown = textOf(editor);
            KvzTest::answerLikeAShownBox();
            if (how == Leave::Click)
                QTest::mouseClick(dialog->ui.pushButtonOk, Qt::LeftButton);
            else
                QTest::keyClick(editor, how == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
            QApplication::processEvents();
            warningsOnLeaving = KVZMessageBox::shown().size();
            keptOpen = editor && view->indexWidget(cell) == editor;
            dialogOpen = dialog->isVisible();
            focusKept = keptOpen && QApplication::focusWidget() == editor;
            if (keptOpen) {
                keptText = textOf(editor);
                QTest::keyClick(editor, Qt::Key_Escape);
            }
            if (dialog->isVisible())
                QTest::mouseClick(dialog->ui.pushButtonOk, Qt::LeftButton);
            return dialog->result();
        });
        QCOMPARE(KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId), int(QDialog::Accepted));

        QCOMPARE(warningsOnLeaving, warned ? 1 : 0);
        QCOMPARE(KVZMessageBox::shown().size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Warnung"));
            QVERIFY(KVZMessageBox::lastShown().text.startsWith(
                QStringLiteral("Sie haben einen ungültigen Wert eingegeben.")));
            QVERIFY(keptOpen);
            QVERIFY(focusKept);
            QVERIFY(dialogOpen);
            QCOMPARE(keptText, shown);
        } else {
            QVERIFY(!keptOpen);
        }
        const QString sql = QStringLiteral("SELECT %1 FROM entry_time_recording WHERE id = %2");
        QCOMPARE(diary->scalar(sql.arg("person_count").arg(id)).toInt(), persons);
        const QVariant storedBreaks = diary->scalar(sql.arg("breaks").arg(id));
        QCOMPARE(storedBreaks.isNull(), breaks.isNull());
        QCOMPARE(storedBreaks.toInt(), breaks.toInt());
        QCOMPARE(diary->scalar(sql.arg("time_from").arg(id)).toTime(), from);
        const double hours = persons * (from.secsTo(QTime(16, 30)) / 3600.0 - breaks.toInt() / 60.0);
        QCOMPARE(diary->scalar(sql.arg("hours").arg(id)).toDouble(), hours);
        QCOMPARE(doc()
                     ->modelEntryWorkforce(reportId)
                     ->dataById(workforceId, QStringLiteral("man_hours"), Qt::EditRole)
                     .toDouble(),
                 hours);
    }

    void filterNarrowedAndRestored()
    {
        addRecord(workforceId, 1, QStringLiteral("Maurer"));
        const int otherWorkforce =
            doc()->modelEntryWorkforce(reportId)->data(1, QStringLiteral("id"), Qt::EditRole).toInt();
        addRecord(otherWorkforce, 1, QStringLiteral("Helfer"));
        QCOMPARE(times()->rowCount(), 2);
        {
            auto dialog = openDialog();
            QVERIFY(dialog->prepare());
            QCOMPARE(times()->rowCount(), 1);
            QCOMPARE(times()->data(0, QStringLiteral("person_type"), Qt::EditRole).toString(),
                     QStringLiteral("Maurer"));
        }
        QCOMPARE(times()->filter(), QStringLiteral("entry_id = '%1'").arg(reportId));
        times()->fetch_all();
        QCOMPARE(times()->rowCount(), 2);
    }

    // The widths the user left keep their proportions across the table, but no column
    // is narrower than its header, however narrow it was stored.
    void storedWidthsKeepEveryHeaderWhole_data()
    {
        QTest::addColumn<QStringList>("columns"); // widths of the model's ten columns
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
            for (int c = 3; c <= 8; ++c) {
                widths << view->columnWidth(c);
                needed << view->horizontalHeader()->sectionSizeHint(c);
            }
            room = view->viewport()->width();
            dialog->reject();
            return int(QDialog::Rejected);
        });
        KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId);
        settings.remove(QStringLiteral("TimeRecordingWidget"));
        QCOMPARE(widths.size(), 6);
        int sum = 0;
        for (int i = 0; i < widths.size(); ++i) {
            QVERIFY2(
                widths.at(i) >= needed.at(i),
                qPrintable(
                    QStringLiteral("column %1: %2 of %3").arg(i + 3).arg(widths.at(i)).arg(needed.at(i))));
            sum += widths.at(i);
        }
        QVERIFY2(sum <= room + 6, qPrintable(QStringLiteral("%1 of %2").arg(sum).arg(room)));
        // The person types stay the widest column where the user made them so.
        if (columns.at(4).toInt() > 100) {
            for (int i = 0; i < widths.size(); ++i)
                QVERIFY(i == 1 || widths.at(i) < widths.at(1));
        }
    }

    void okWritesTheTotalsIntoTheWorkforceRow()
    {
        for (const char* type : {"Maurer", "Helfer", "Maurer", "", "maurer"})
            addRecord(workforceId, 2, QLatin1String(type));
        KVZDialogs::setNextHandler([this](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            KVZSqlTableModel* m = times();
            m->setData(0, QStringLiteral("hours"), 3.5);
            m->setData(1, QStringLiteral("hours"), 4.0);
            dialog->on_pushButtonOk_clicked();
            return dialog->result();
        });
        QCOMPARE(KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId), int(QDialog::Accepted));
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(reportId);
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("person_count"), Qt::EditRole).toInt(), 10);
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("man_hours"), Qt::EditRole).toDouble(), 7.5);
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("person_type"), Qt::EditRole).toString(),
                 QStringLiteral("Maurer, Helfer, maurer"));
        QCOMPARE(diary->scalar(QStringLiteral("SELECT SUM(hours) FROM entry_time_recording")).toDouble(),
                 7.5);
    }

    void failingSubmitKeepsTheDialogOpen()
    {
        addRecord(workforceId, 2, QStringLiteral("Maurer"));
        QSqlQuery q(*KVZDocument::database());
        QVERIFY(q.exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON main.entry_time_recording BEGIN "
                           "SELECT RAISE(ABORT, 'Zeiten gesperrt'); END")));
        bool stillOpen = false;
        int keptCount = 0;
        KVZDialogs::setNextHandler([&](QDialog* d) -> int {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            times()->setData(0, QStringLiteral("person_count"), 5);
            dialog->on_pushButtonOk_clicked();
            stillOpen = dialog->result() != QDialog::Accepted;
            keptCount = times()->data(0, QStringLiteral("person_count"), Qt::EditRole).toInt();
            return dialog->result();
        });
        QVERIFY(KVZTimeRecordingWidget::run(nullptr, doc(), workforceId, reportId) != QDialog::Accepted);
        QVERIFY(stillOpen);
        QCOMPARE(keptCount, 5);
        QVERIFY(KVZMessageBox::lastShown().text.contains(QStringLiteral("Zeiten gesperrt")));
        QCOMPARE(doc()
                     ->modelEntryWorkforce(reportId)
                     ->dataById(workforceId, QStringLiteral("person_count"), Qt::EditRole)
                     .toInt(),
                 0);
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

        dialog = openDialog();
        QVERIFY(dialog->prepare());
        dialog->setResult(-1);
        dialog->slot_addButtonClicked();
        KVZMessageBox::setNextAnswer(QMessageBox::Abort);
        dialog->ui.pushButtonCancel->click();
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Sollen die Änderungen verworfen werden?"));
        QCOMPARE(dialog->result(), -1);
        QCOMPARE(times()->rowCount(), 2);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        dialog->ui.pushButtonCancel->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(times()->rowCount(), 1);
    }
};

KVZ_TEST_MAIN(TstTimeRecording)
#include "tst_timerecording.moc"
