/*
 * Runs the report commands of the editor (new, copy, delete, finish, renumber, insert and the two
 * author ids) against a diary with three reports and compares database, display and messages. Each
 * test prepares rows by direct SQL, reopens the editor so that its models read them, queues the
 * answers for the coming message boxes and dialogs, and then calls the command. The answers must
 * be queued first, because the command asks while it runs. Results are mostly read back with SQL,
 * so that a change held only in a model does not count as saved.
 */
#include "kvzallentrytablemodel.h"
#include "kvzbusrecorder.h"
#include "kvzclock.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdocumentmarks.h"
#include "kvzeditorfixture.h"
#include "kvzentrynumberdialog.h"
#include "kvzentrywidget.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztextinputdialog.h"
#include "kzevent.h"
#include "kzeventscontroller.h"
#include "qspinboxletter.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

using KvzTest::BusRecorder;

namespace {
// The fixture's own writes: they set up the diary and are no change of the user's.
bool run(const QString& sql)
{
    // A named object, so that it lives until the statement has run; a temporary would be gone
    // before the next line. The result is false if the SQL fails.
    const KVZDocumentMarks::Unmarked fixture;
    return QSqlQuery(*KVZDocument::database()).exec(sql);
}

// Answers the next number dialog with a number and a letter (0 for none), or cancels it.
void answerNumber(int number, char letter, bool ok = true)
{
    // Copies the arguments, because the dialog opens only after this function has returned.
    KVZDialogs::setNextHandler([=](QDialog* d) {
        auto* dialog = qobject_cast<KVZEntryNumberDialog*>(d);
        // A dialog of another type is rejected as well, so a command that opens the wrong one ends
        // as if the user had cancelled.
        if (!dialog || !ok)
            return int(QDialog::Rejected);
        dialog->numberBox()->setValue(number);
        // The box counts letters from 1 and uses 0 for none: 'a' has the code 97, and 97 - 96 is
        // 1. Only lower-case letters fit this sum.
        dialog->letterBox()->setValue(letter ? letter - 96 : 0);
        return int(QDialog::Accepted);
    });
}

// Answers the next text dialog with a text; records the header it offered.
void answerText(const QString& text, QString* header = nullptr, QString* initial = nullptr)
{
    // The pointers are copied, not what they point to, so the caller's strings must live until the
    // dialog has been answered.
    KVZDialogs::setNextHandler([=](QDialog* d) {
        auto* dialog = qobject_cast<KVZTextInputDialog*>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        if (header)
            *header = dialog->findChild<QLabel*>(QStringLiteral("lblHeader"))->text();
        // Read before the new text is set, and before a possible cancel, so the caller learns the
        // offered text in both cases.
        if (initial)
            *initial = dialog->lineEdit()->text();
        // A null string cancels, while an empty one that is not null is accepted as empty input.
        // The author tests depend on this difference.
        if (text.isNull())
            return int(QDialog::Rejected);
        dialog->lineEdit()->setText(text);
        return int(QDialog::Accepted);
    });
}
} // namespace

// The fixture's reports are 001, 002 and 003, with their ids in the same order in ids, so
// ids.at(1) is 002. An open report is stored with " (Entwurf)" after its number, which finishing
// removes.
class TstReportCommands : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT
    int rowOfId(int id) { return all()->rowById(id); }
    QString shownNumber() { return doc()->entryNumberString(editor->currentRow()); }
    // Counts in the database, so a row that exists only in a model is not included.
    int reportCount() { return diary->scalar(QStringLiteral("SELECT count(*) FROM entry")).toInt(); }
    int counter()
    {
        return diary->scalar(QStringLiteral("SELECT entrycounter FROM kvz WHERE id = 1")).toInt();
    }

    // Tests name a report by its id, because its row depends on the sort order and on rows added
    // or removed. The comparison catches an id without a row.
    void showReport(int id)
    {
        editor->actionGoto(rowOfId(id));
        QCOMPARE(editor->currentReportId(), id);
    }

    // Writes past the models, so callers reopen the editor before they rely on the number. The
    // number is given as stored, with the draft suffix.
    void setNumber(int id, const QString& number)
    {
        QVERIFY(run(QStringLiteral("UPDATE entry SET number = '%1' WHERE id = %2").arg(number).arg(id)));
    }

    // Stores a recording and links it to the report through progress_audio_id. Gives the id of the
    // new audio row, or -1 if the insert failed.
    int addDictation(int reportId, int status)
    {
        QSqlQuery q(*KVZDocument::database());
        q.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, "
                                 "recording_status) VALUES (?, '2024-01-01', '10:00', ?)"));
        q.addBindValue(QByteArray("mp3"));
        q.addBindValue(status);
        if (!q.exec())
            return -1;
        // The id belongs to the insert just done and is needed for the link in the report's row.
        const int audioId = q.lastInsertId().toInt();
        run(QStringLiteral("UPDATE entry SET progress_audio_id = %1 WHERE id = %2")
                .arg(audioId)
                .arg(reportId));
        return audioId;
    }

private slots:
    void init()
    {
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        // Settings outlast the program, so an id left by an earlier test or run would change what
        // the author commands offer and store.
        QSettings().remove(KVZEntryWidget::UIDSettingsKey);
        QVERIFY(setUpEditor(2));
        // Comes after the set-up, so that a test that finds the diary modified has seen the change
        // made by its own command.
        KVZDocument::setModified(false);
    }

    void cleanup()
    {
        tearDownEditor();
        // Takes back the fixed time a test may have set, so that the next one does not inherit it.
        KVZClock::reset();
    }

    void newAndCopyLandOnTheNewReport_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("sortColumn");
        QTest::addColumn<int>("order");
        // Three sort orders for each command, six rows in all. They put the new report at
        // different places, so a command that simply went to the first or the last row would fail
        // in some of them.
        for (bool copy : {false, true}) {
            const char* name = copy ? "copy" : "new";
            QTest::addRow("%s, number descending", name) << copy << "number" << int(Qt::DescendingOrder);
            QTest::addRow("%s, number ascending", name) << copy << "number" << int(Qt::AscendingOrder);
            QTest::addRow("%s, by date", name) << copy << "inspection_date" << int(Qt::AscendingOrder);
        }
    }

    void newAndCopyLandOnTheNewReport()
    {
        QFETCH(bool, copy);
        QFETCH(QString, sortColumn);
        // The clock gives the new report its date: 2 May falls between 1 May and 3 May.
        QFETCH(int, order);
        // The new report's date lies between the others, so a date sort puts it in the middle.
        KVZClock::setNow(QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
        const QStringList dates{"2024-05-01", "2024-05-03", "2024-05-04"};
        for (int i = 0; i < ids.size(); ++i)
            run(QStringLiteral("UPDATE entry SET inspection_date = '%1' WHERE id = %2")
                    .arg(dates.at(i))
                    .arg(ids.at(i)));
        // The sort order is set before the editor is reopened, and showReport then looks up the
        // row that ids.at(0) has in this order.
        all()->setSort(all()->fieldIndex(sortColumn), Qt::SortOrder(order));
        reopenEditor();
        showReport(ids.at(0));
        // Recording starts after showReport, so that only what the command announces is counted.
        BusRecorder bus(EVENT_CURRENT_REPORT_ROW);
        QSignalSpy userIds(doc(), &KVZDocument::showUserIds);

        copy ? editor->actionCopy() : editor->actionNew();
        // Delivers what the command left in the event queue, so that a late second announcement
        // would be counted too.
        QCoreApplication::sendPostedEvents();

        QCOMPARE(reportCount(), 4);
        QCOMPARE(shownNumber(), QStringLiteral("004"));
        // Exactly one announcement is allowed, and it has to name the row of the new report. A
        // stop at another row on the way would add a value to the list.
        QCOMPARE(bus.values, QVariantList{editor->currentRow()});
        QCOMPARE(userIds.count(), 1);
        QVERIFY(KVZDocument::isModified());
    }

    void newWidensTheNumbersPast999()
    {
        // The next number after 999 needs four digits. The numbers already given are then padded
        // to the same width, so 001 becomes 0001 and the draft suffix stays.
        setNumber(ids.at(2), QStringLiteral("999 (Entwurf)"));
        reopenEditor();
        editor->actionNew();
        QCOMPARE(shownNumber(), QStringLiteral("1000"));
        QCOMPARE(
            diary->scalar(QStringLiteral("SELECT number FROM entry WHERE id = %1").arg(ids.at(0))).toString(),
            QStringLiteral("0001 (Entwurf)"));
    }

    void deleteShowsTheNeighbourOrNothing_data()
    {
        QTest::addColumn<int>("reports");
        QTest::addColumn<int>("deletedRow");
        QTest::addColumn<int>("shownRow");
        // The shown row stays the same while a report follows the deleted one. After the last
        // report the row before it is shown, and with no report left the row is -1.
        QTest::newRow("first of three: the next moves up") << 3 << 0 << 0;
        QTest::newRow("middle") << 3 << 1 << 1;
        QTest::newRow("last: the new last") << 3 << 2 << 1;
        QTest::newRow("the only one: none") << 1 << 0 << -1;
    }

    void deleteShowsTheNeighbourOrNothing()
    {
        QFETCH(int, reports);
        QFETCH(int, deletedRow);
        QFETCH(int, shownRow);
        // Cuts the three reports down to the wanted count. The row is looked up for each id,
        // because rows move up with every removal.
        for (int i = reports; i < ids.size(); ++i)
            QVERIFY(doc()->removeEntryAll(rowOfId(ids.at(i))));
        reopenEditor();
        editor->actionGoto(deletedRow);
        const int deletedId = editor->currentReportId();
        // Finds, before the deletion, the report that will be shown after it. For the middle one
        // row 1 is deleted and row 1 shown, so the expected id stands in row 2 now. For the last
        // one row 2 is deleted and row 1 shown, and row 1 does not move.
        const int followingRow = shownRow == deletedRow ? deletedRow + 1 : shownRow;
        const int followingId =
            shownRow == -1 ? -1 : all()->data(followingRow, QStringLiteral("id"), Qt::EditRole).toInt();
        BusRecorder bus(EVENT_CURRENT_REPORT_ROW);

        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        editor->actionDelete();
        QCoreApplication::sendPostedEvents();

        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Möchten Sie den Bericht wirklich löschen?"));
        QCOMPARE(
            diary->scalar(QStringLiteral("SELECT count(*) FROM entry WHERE id = %1").arg(deletedId)).toInt(),
            0);
        QCOMPARE(editor->currentRow(), shownRow);
        QCOMPARE(editor->currentReportId(), followingId);
        // With no report left nothing is announced; otherwise the shown row is announced once,
        // even where its number is the same as before the deletion.
        QCOMPARE(bus.values, shownRow == -1 ? QVariantList() : QVariantList{shownRow});
    }

    void deleteRefusesLockedAndKeepsOnNo()
    {
        showReport(ids.at(1));
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        editor->actionDelete();
        QCOMPARE(reportCount(), 3);
        QVERIFY(!KVZDocument::isModified());

        // The lock is set by SQL, and the editor has to be reopened to see it.
        run(QStringLiteral("UPDATE entry SET locked = 1 WHERE id = %1").arg(ids.at(1)));
        reopenEditor();
        showReport(ids.at(1));
        // Drops the question from the first half, so that the size below counts the refusal alone:
        // a locked report must not lead to the question at all.
        KVZMessageBox::clearShown();
        editor->actionDelete();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Information);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie können einen abgeschlossenen Bericht nicht löschen!"));
        QCOMPARE(reportCount(), 3);
    }

    void finishAsksByTheDictationStatus_data()
    {
        QTest::addColumn<int>("status"); // -1: no dictation
        QTest::addColumn<QString>("sentence");
        // The sentence takes the place of %1 in the question. It begins with its own line break,
        // so without a dictation it leaves no gap: "vornehmen. Fortsetzen?".
        QTest::newRow("none") << -1 << QString();
        QTest::newRow("completed") << 2
                                   << "\nDer Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim "
                                      "Abschließen des Berichts gelöscht.";
        QTest::newRow("pending") << 1
                                 << "\nDer Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim "
                                    "Abschließen des Berichts gelöscht.";
        QTest::newRow("status 0") << 0
                                  << "\nDer Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen "
                                     "des Berichts gelöscht.";
    }

    void finishAsksByTheDictationStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, sentence);
        const int id = ids.at(1);
        // Without a dictation the id is 0 and the count below is expected to be 0 from the start,
        // so the same query serves all rows.
        const int audioId = status < 0 ? 0 : addDictation(id, status);
        reopenEditor();
        showReport(id);
        const QString audioRows = QStringLiteral("SELECT count(*) FROM audio WHERE id = %1").arg(audioId);

        // No comes first, because it must leave dictation and lock untouched and the same report
        // can then be finished with Yes.
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        editor->on_pushButtonFinish_clicked();
        const QString question = QStringLiteral("Wenn Sie den Bericht abschließen, können Sie keine "
                                                "Änderungen mehr daran vornehmen.%1 Fortsetzen?");
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bericht abschließen"));
        QCOMPARE(KVZMessageBox::lastShown().text, question.arg(sentence));
        QCOMPARE(diary->scalar(audioRows).toInt(), status < 0 ? 0 : 1);
        QVERIFY(!diary->scalar(QStringLiteral("SELECT locked FROM entry WHERE id = %1").arg(id)).toBool());

        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        editor->on_pushButtonFinish_clicked();
        // Finishing removes both the recording and the link to it. toInt() gives 0 for a null link
        // as well as for a stored 0.
        QCOMPARE(diary->scalar(audioRows).toInt(), 0);
        QCOMPARE(diary->scalar(QStringLiteral("SELECT progress_audio_id FROM entry WHERE id = %1").arg(id))
                     .toInt(),
                 0);
        QVERIFY(diary->scalar(QStringLiteral("SELECT locked FROM entry WHERE id = %1").arg(id)).toBool());
        // The stored number has lost its draft suffix, while the number itself stays 002.
        QCOMPARE(diary->scalar(QStringLiteral("SELECT number FROM entry WHERE id = %1").arg(id)).toString(),
                 QStringLiteral("002"));
        QVERIFY(!editor->ui.pushButtonFinish->isEnabled());
        QVERIFY(KVZDocument::isModified());
    }

    void failingLockIsReportedAndTakenBack()
    {
        const int id = ids.at(1);
        // The report gets a dictation and an attendee's company, so that there is something
        // besides the lock that a failed finish could leave changed.
        const int audioId = addDictation(id, 2);
        const int companyRow = doc()->appendCompany2();
        QVERIFY(doc()->modelCompany2()->submitAll());
        const int companyId = doc()->modelCompany2()->last_id();
        QVERIFY(companyRow >= 0 && companyId > 0);
        QVERIFY(run(QStringLiteral("UPDATE entry_attendee SET company_id = %1 WHERE entry_id = %2")
                        .arg(companyId)
                        .arg(id)));
        // Joins the company ids of the report's attendees into one value, so that a single
        // comparison before and after covers them together.
        const QString companies =
            QStringLiteral("SELECT group_concat(company_id) FROM entry_attendee WHERE entry_id = %1").arg(id);
        const QVariant companiesBefore = diary->scalar(companies);
        const int companyRows = diary->scalar(QStringLiteral("SELECT count(*) FROM company")).toInt();
        // Makes just the step that sets the lock fail. ABORT undoes only the statement that raised
        // it and keeps earlier changes of the same transaction, so anything else finishing had
        // written must be taken back separately. A TEMP trigger belongs to the connection and is
        // not stored in the diary file.
        QVERIFY(
            run(QStringLiteral("CREATE TEMP TRIGGER refuse_lock BEFORE UPDATE OF locked ON main.entry "
                               "WHEN NEW.locked = 1 BEGIN SELECT RAISE(ABORT, 'locked by policy'); END")));
        reopenEditor();
        showReport(id);

        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        editor->on_pushButtonFinish_clicked();

        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QVERIFY(KVZMessageBox::lastShown().text.contains(QStringLiteral("locked by policy")));
        // The model must not keep the lock that the database refused. The button and the draft
        // mark in the label show whether the display was taken back as well.
        QVERIFY(!all()->data(editor->currentRow(), QStringLiteral("locked"), Qt::EditRole).toBool());
        QVERIFY(editor->ui.pushButtonFinish->isEnabled());
        QVERIFY(editor->ui.labelEntryInfo->text().contains(QStringLiteral("(Entwurf)")));
        QCOMPARE(diary->scalar(QStringLiteral("SELECT progress_audio_id FROM entry WHERE id = %1").arg(id))
                     .toInt(),
                 audioId);
        QCOMPARE(
            diary->scalar(QStringLiteral("SELECT count(*) FROM audio WHERE id = %1").arg(audioId)).toInt(),
            1);
        // The attendees and the number of companies must be as they were before the attempt, not
        // only the report's own row.
        QCOMPARE(diary->scalar(companies), companiesBefore);
        QCOMPARE(diary->scalar(QStringLiteral("SELECT count(*) FROM company")).toInt(), companyRows);
    }

    void renumberKeepsTheRules_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("counterBefore");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("counterAfter");
        QTest::addColumn<bool>("modified");
        // The report being changed is 002. The counter follows only upwards: 20 against 15 gives
        // 20, while 9 against 15 leaves 15. Adding a letter counts as a change but does not move
        // the counter.
        QTest::newRow("same number: nothing") << 2 << char(0) << 3 << "002" << 3 << false;
        QTest::newRow("letter: counter stays") << 2 << 'a' << 3 << "002a" << 3 << true;
        QTest::newRow("higher: counter raised") << 20 << char(0) << 15 << "020" << 20 << true;
        QTest::newRow("lower: counter stays") << 9 << char(0) << 15 << "009" << 15 << true;
        QTest::newRow("taken by another") << 3 << char(0) << 3 << "002" << 3 << false;
    }

    void renumberKeepsTheRules()
    {
        QFETCH(int, number);
        QFETCH(char, letter);
        QFETCH(int, counterBefore);
        QFETCH(QString, shown);
        QFETCH(int, counterAfter);
        QFETCH(bool, modified);
        run(QStringLiteral("UPDATE kvz SET entrycounter = %1").arg(counterBefore));
        reopenEditor();
        showReport(ids.at(1));
        answerNumber(number, letter);
        editor->actionAlterNumber();
        QCOMPARE(shownNumber(), shown);
        QCOMPARE(editor->currentReportId(), ids.at(1));
        QCOMPARE(counter(), counterAfter);
        QCOMPARE(KVZDocument::isModified(), modified);
        // Number 3 belongs to another of the three reports. The message shows it padded, as 003,
        // and nothing is changed.
        const bool taken = number == 3;
        QCOMPARE(KVZMessageBox::shown().size(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Die Nummer 003 ist bereits vergeben!"));
        // The dialog gives the number without a suffix, and the command has to store it with one
        // as long as the report is a draft.
        if (modified)
            QCOMPARE(diary->scalar(QStringLiteral("SELECT number FROM entry WHERE id = %1").arg(ids.at(1)))
                         .toString(),
                     shown + QStringLiteral(" (Entwurf)"));
    }

    void renumberAsksOnceAboutThePredecessor()
    {
        // The same number stands in two earlier files, yet one question is expected, and it names
        // the first of them.
        for (const QString& path : {QStringLiteral("/alt/a.kz2"), QStringLiteral("/alt/b.kz2")})
            run(QStringLiteral("INSERT INTO external_entry_number (number, filepath) VALUES ('007', '%1')")
                    .arg(path));
        reopenEditor();
        showReport(ids.at(1));
        // No has to come before Yes: after Yes the report carries 007 itself, and the start from
        // 002 would be lost.
        for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            KVZMessageBox::clearShown();
            answerNumber(7, 0);
            KVZMessageBox::setNextAnswer(answer);
            editor->actionAlterNumber();
            QCOMPARE(KVZMessageBox::shown().size(), 1);
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Die Nummer 007 ist bereits in der Vorgänger-Datei /alt/a.kz2 "
                                    "vergeben!\nNummer trotzdem vergeben?"));
            QCOMPARE(shownNumber(),
                     answer == QMessageBox::Yes ? QStringLiteral("007") : QStringLiteral("002"));
        }
    }

    void renumberLeavesLockedReportsAlone()
    {
        // A locked report is passed over in silence: neither the number dialog nor a message
        // appears, unlike with deleting or changing the author, where a message gives the reason.
        run(QStringLiteral("UPDATE entry SET locked = 1 WHERE id = %1").arg(ids.at(1)));
        reopenEditor();
        showReport(ids.at(1));
        editor->actionAlterNumber();
        QVERIFY(KVZDialogs::shown().isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Both commands show the report anew through "no report"; the deficiency table still
    // has room name and room-book number between description and company.
    void deficiencyColumnsKeepTheirOrderAfterRenumberAndInsert()
    {
        // The columns are counted from the left as displayed: visualIndex turns the model's column
        // into its place on screen. Columns 6 and 7 have to be at places 4 and 5 after each of the
        // two commands.
        const QHeaderView* header = editor->ui.entrydataDfcy->horizontalHeader();
        showReport(ids.at(1));
        answerNumber(12, 0);
        editor->actionAlterNumber();
        QCOMPARE(shownNumber(), QStringLiteral("012"));
        QCOMPARE(header->visualIndex(6), 4);
        QCOMPARE(header->visualIndex(7), 5);
        answerNumber(30, 0);
        editor->actionInsert();
        QCOMPARE(shownNumber(), QStringLiteral("030"));
        QCOMPARE(header->visualIndex(6), 4);
        QCOMPARE(header->visualIndex(7), 5);
    }

    void insertRefusesATakenNumber()
    {
        // The stored text carries the draft suffix and the dialog gives only 5 and 'a', so the
        // check must compare the number with its letter and leave the suffix aside.
        setNumber(ids.at(2), QStringLiteral("005a (Entwurf)"));
        reopenEditor();
        answerNumber(5, 'a');
        editor->actionInsert();
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Die Nummer 005a ist bereits vergeben!"));
        // The refusal must come before anything is written: no fourth report, and a diary that
        // does not count as modified.
        QCOMPARE(reportCount(), 3);
        QVERIFY(!KVZDocument::isModified());
    }

    void insertWidensTheChosenNumberAt999()
    {
        setNumber(ids.at(2), QStringLiteral("999 (Entwurf)"));
        reopenEditor();
        // 15 would fit into three digits, but with 999 present the insert widens the numbers all
        // the same: 15 is stored as 0015 and 999 becomes 0999.
        answerNumber(15, 0);
        editor->actionInsert();
        QCOMPARE(reportCount(), 4);
        QCOMPARE(shownNumber(), QStringLiteral("0015"));
        // The inserted report must not keep or leave behind the 1000 that a new report would get
        // here. The pattern also matches the number with a suffix.
        QCOMPARE(
            diary->scalar(QStringLiteral("SELECT count(*) FROM entry WHERE number LIKE '1000%'")).toInt(), 0);
        QCOMPARE(
            diary->scalar(QStringLiteral("SELECT number FROM entry WHERE id = %1").arg(ids.at(2))).toString(),
            QStringLiteral("0999 (Entwurf)"));
        QVERIFY(KVZDocument::isModified());
    }

    void insertStopsOnTheNoToThePredecessor()
    {
        run(QStringLiteral(
            "INSERT INTO external_entry_number (number, filepath) VALUES ('002a', '/alt/a.kz2')"));
        reopenEditor();
        // The earlier file holds 002a, so the letter counts in this comparison too. After No there
        // must be no new report.
        answerNumber(2, 'a');
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        editor->actionInsert();
        QCOMPARE(reportCount(), 3);
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
    }

    void computersAuthorId_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("entered");  // null: cancelled
        QTest::addColumn<QString>("expected"); // null: no key
        QTest::addColumn<bool>("firstHeader");
        // A null string stands for a missing key or a cancelled dialog, an empty one for input
        // that was emptied and accepted. The header differs only by whether an id was there
        // before.
        QTest::newRow("first id") << QString() << "AB"
                                  << "AB" << true;
        QTest::newRow("empty stays without key") << QString() << "" << QString() << true;
        QTest::newRow("emptied: key removed") << "AB"
                                              << "" << QString() << false;
        QTest::newRow("changed") << "AB"
                                 << "C"
                                 << "C" << false;
        QTest::newRow("cancelled") << "AB" << QString() << "AB" << false;
    }

    void computersAuthorId()
    {
        QFETCH(QString, current);
        QFETCH(QString, entered);
        QFETCH(QString, expected);
        QFETCH(bool, firstHeader);
        if (!current.isNull())
            QSettings().setValue(KVZEntryWidget::UIDSettingsKey, current);
        showReport(ids.at(1));
        BusRecorder bus(EVENT_CURRENT_REPORT_ROW);
        QString header;
        answerText(entered, &header);
        editor->actionSettingsChangeUID();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(header.startsWith(QStringLiteral("Geben Sie hier")), firstHeader);
        // Whether the key exists is tested on its own, since a missing key and a stored empty text
        // would both compare as an empty string.
        QCOMPARE(QSettings().contains(KVZEntryWidget::UIDSettingsKey), !expected.isNull());
        QCOMPARE(QSettings().value(KVZEntryWidget::UIDSettingsKey).toString(), expected);
        // The current row is announced once in each case, after a cancel too.
        QCOMPARE(bus.values, QVariantList{editor->currentRow()});
    }

    void reportsAuthorId_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("computerAfter"); // null: no key
        // The computer's id changes along with the report's when the two were equal or the report
        // had no author. With XY in the report and AB on the computer it stays AB. A report
        // without an author offers the computer's id as the start value.
        QTest::newRow("computer's id follows") << "AB"
                                               << "AB"
                                               << "CD"
                                               << "AB"
                                               << "CD";
        QTest::newRow("emptied computer's id removed") << "AB"
                                                       << "AB"
                                                       << ""
                                                       << "AB" << QString();
        QTest::newRow("another author: computer stays") << "AB"
                                                        << "XY"
                                                        << "CD"
                                                        << "XY"
                                                        << "AB";
        QTest::newRow("first id becomes the computer's") << QString() << ""
                                                         << "A"
                                                         << ""
                                                         << "A";
        QTest::newRow("no author offers the computer's") << "AB"
                                                         << ""
                                                         << "CD"
                                                         << "AB"
                                                         << "CD";
    }

    void reportsAuthorId()
    {
        QFETCH(QString, computer);
        QFETCH(QString, author);
        QFETCH(QString, entered);
        QFETCH(QString, initial);
        QFETCH(QString, computerAfter);
        if (!computer.isNull())
            QSettings().setValue(KVZEntryWidget::UIDSettingsKey, computer);
        // An author given as empty is stored as an empty text, which the test treats as no author.
        run(QStringLiteral("UPDATE entry SET user_id = '%1' WHERE id = %2").arg(author).arg(ids.at(1)));
        reopenEditor();
        showReport(ids.at(1));
        // Attached after the report is shown, so that the single signal expected below comes from
        // the command.
        QSignalSpy userIds(doc(), &KVZDocument::showUserIds);
        QString offered;
        answerText(entered, nullptr, &offered);
        editor->actionEntryChangeUID();
        QCOMPARE(offered, initial);
        QCOMPARE(diary->scalar(QStringLiteral("SELECT user_id FROM entry WHERE id = %1").arg(ids.at(1)))
                     .toString(),
                 entered);
        QCOMPARE(QSettings().contains(KVZEntryWidget::UIDSettingsKey), !computerAfter.isNull());
        QCOMPARE(QSettings().value(KVZEntryWidget::UIDSettingsKey).toString(), computerAfter);
        QCOMPARE(editor->currentReportId(), ids.at(1));
        QCOMPARE(userIds.count(), 1);
    }

    void authorOfLockedOrMobileReportsStays_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("refusal"); // empty: the change is made
        QTest::newRow("locked") << "locked = 1"
                                << "Sie können den Autor für den Bericht 002 nicht ändern, da der Bericht "
                                   "abgeschlossen ist.";
        // A report counts as made on a mobile device when it has both an author and a creation
        // date. The last row has the date without an author and may be changed.
        QTest::newRow("from a mobile device") << "user_id = 'MK', creation_date = '2024-05-01 10:00:00'"
                                              << "Sie können den Autor für den Bericht 002 nicht ändern, da "
                                                 "der Bericht auf einem mobilen Gerät erstellt wurde.";
        QTest::newRow("creation date without author") << "creation_date = '2024-05-01 10:00:00'" << QString();
    }

    void authorOfLockedOrMobileReportsStays()
    {
        QFETCH(QString, update);
        QFETCH(QString, refusal);
        run(QStringLiteral("UPDATE entry SET %1 WHERE id = %2").arg(update).arg(ids.at(1)));
        reopenEditor();
        showReport(ids.at(1));
        // Read after the update above, since that may itself set the author, as it does with MK.
        const QVariant before =
            diary->scalar(QStringLiteral("SELECT user_id FROM entry WHERE id = %1").arg(ids.at(1)));
        // An answer is ready in the refused cases too. If the command did open the dialog, ZZ
        // would be stored and the comparison of the author would fail.
        answerText(QStringLiteral("ZZ"));
        editor->actionEntryChangeUID();
        const QString after =
            diary->scalar(QStringLiteral("SELECT user_id FROM entry WHERE id = %1").arg(ids.at(1)))
                .toString();
        if (refusal.isEmpty()) {
            QCOMPARE(after, QStringLiteral("ZZ"));
            return;
        }
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Autor ändern"));
        QCOMPARE(KVZMessageBox::lastShown().text, refusal);
        QCOMPARE(after, before.toString());
        QVERIFY(KVZDialogs::shown().isEmpty());
    }

    // A removed row deletes what hangs on it at once; reverting it would bring back a
    // row without them, so every command writes it first.
    void commandsWriteAPendingRowRemoval_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : {"new", "copy", "finish", "renumber", "insert", "author", "computer id"})
            QTest::newRow(command) << command;
    }

    void commandsWriteAPendingRowRemoval()
    {
        QFETCH(QString, command);
        const int id = ids.at(1);
        showReport(id);
        // Bound to the id of the first report, so the count still speaks of that report after new,
        // copy or insert has moved on to another.
        const QString workforce =
            QStringLiteral("SELECT count(*) FROM entry_workforce WHERE entry_id = %1").arg(id);
        const int before = diary->scalar(workforce).toInt();
        KVZTableView* view = editor->ui.entrydataWorkforce;
        view->selectRow(0);
        // Answers the question about deleting the row. The command that follows sets its own
        // answer when it needs one.
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        view->slotButtonDeleteClicked();
        // Makes sure the removal is still waiting. If it had been written already, the final count
        // would be right whatever the command did.
        QVERIFY(editor->isDirty());

        const std::map<QString, std::function<void()>> commands{
            {"new", [&] { editor->actionNew(); }},
            {"copy", [&] { editor->actionCopy(); }},
            {"finish",
             [&] {
                 // Finish, renumber and the two author commands are broken off here. The removal
                 // has to be written even then, so it cannot depend on the command being carried
                 // through.
                 KVZMessageBox::setNextAnswer(QMessageBox::No);
                 editor->on_pushButtonFinish_clicked();
             }},
            {"renumber",
             [&] {
                 answerNumber(0, 0, false);
                 editor->actionAlterNumber();
             }},
            {"insert",
             [&] {
                 // 40 is free among the three reports, so the insert runs to its end without a
                 // question about the number.
                 answerNumber(40, 0);
                 editor->actionInsert();
             }},
            {"author",
             [&] {
                 answerText(QString());
                 editor->actionEntryChangeUID();
             }},
            {"computer id",
             [&] {
                 answerText(QString());
                 editor->actionSettingsChangeUID();
             }},
        };
        // at() throws for a name that is not in the map, so a row of the data function without an
        // entry cannot pass unnoticed.
        commands.at(command)();
        QCOMPARE(diary->scalar(workforce).toInt(), before - 1);
    }
};

KVZ_TEST_MAIN(TstReportCommands)
#include "tst_reportcommands.moc"
