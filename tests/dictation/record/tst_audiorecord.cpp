/*
 * Clicks the buttons of the audio record dialog and checks what reaches the settings, the audio
 * table, the desktop calls and the message boxes. Each test starts from a fresh diary with one
 * added report, which the dialog is given as a row of the entry model. Answers for message boxes
 * and file choosers are queued before the click that asks for them; afterwards the recorded boxes,
 * requests and calls are read back. Programs are only recorded as calls unless a test turns
 * recording off to run a real script. Settings and helper state outlive a single test, so init
 * puts them back first.
 */
#include "kvzallentrytablemodel.h"
#include "kvzaudiorecorddialog.h"
#include "kvzclock.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzdictationfixture.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzjpegfiles.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

class TstAudioRecord : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Rebuilt in init for each test and data row, so rows added to the audio table by one run do
    // not reach the next.
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // The database id of the report, not its row: row() looks the row up again on each use, so it
    // stays right when the model is reloaded or sorted anew.
    int reportId = -1;

    KVZAllEntryTableModel* all() { return diary->doc()->modelEntryAll(); }
    int row() { return all()->rowById(reportId); }
    // The report's link to its dictation. A null or missing value turns into 0 through toInt, so
    // the tests take anything above 0 as linked.
    int audioId() { return all()->data(row(), QStringLiteral("progress_audio_id"), Qt::EditRole).toInt(); }
    // Counts in the table itself, not through the model, so a stored recording that no report
    // points to would show up too.
    int audioRows() { return diary->scalar(QStringLiteral("SELECT COUNT(*) FROM audio")).toInt(); }

private slots:
    // Runs before each data row as well, not just once per test function. A test may therefore
    // leave recording off or settings changed without harm to the one after it.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDesktop::setRecording(true);
        diary = std::make_unique<KvzTest::DiaryFixture>();
        reportId = diary->addReport();
        // Comes after the report is added, so that a modified mark found later can only stem from
        // what the test did itself.
        KVZDocument::setModified(false);
    }
    void cleanup()
    {
        // The dialogs are locals of the test functions and hold the diary's document; they are
        // gone by the time the diary is destroyed here.
        diary.reset();
        KVZClock::reset();
    }

    void startWithoutProgram_data()
    {
        QTest::addColumn<int>("choice"); // 0 "Programm wählen", 1 "Abbrechen"
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("started");
        QTest::newRow("Abbrechen") << 1 << "" << QStringList{};
        QTest::newRow("chooser cancelled") << 0 << "" << QStringList{};
        QTest::newRow("chosen program started at once")
            << 0 << "/opt/rec/recorder" << QStringList{"/opt/rec/recorder"};
        // A desktop entry is no executable, so it is handed to gio. The path has a blank and must
        // still arrive as one single argument.
        QTest::newRow("desktop entry through gio")
            << 0 << "/usr/share/applications/my rec.desktop"
            << QStringList{"gio", "launch", "/usr/share/applications/my rec.desktop"};
    }
    void startWithoutProgram()
    {
        QFETCH(int, choice);
        QFETCH(QString, chosen);
        QFETCH(QStringList, started);
        KVZAudioRecordDialog dialog(diary->doc(), row());
        // The click blocks until box and chooser are answered, so both answers have to be queued
        // before it.
        KVZMessageBox::setNextChoice(choice);
        // With choice 1 the chooser is not reached. An answer queued for it would be left over for
        // a later request.
        if (choice == 0)
            KVZFileDialogHelper::setNextFileNames(chosen.isEmpty() ? QStringList{} : QStringList{chosen});
        dialog.startButton()->click();
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("Aufnahmeprogramm starten"));
        QCOMPARE(box.text,
                 QString("Es ist kein Aufnahmeprogramm hinterlegt.\nUm Ihr bevorzugtes Aufnahmeprogramm zu "
                         "hinterlegen, klicken Sie auf 'Programm wählen'."));
        QCOMPARE(box.buttons, QStringList({"Programm wählen", "Abbrechen"}));
        // Program and arguments are joined into one list, so a plain start and one through gio
        // compare alike. The list stays empty when no call was recorded, which is what the two
        // cancelled rows expect.
        QStringList call;
        if (!KVZDesktop::calls().isEmpty())
            call = QStringList{KVZDesktop::calls().first().program} + KVZDesktop::calls().first().arguments;
        QCOMPARE(call, started);
        QCOMPARE(QSettings().value(KVZAudioRecordDialog::RecordAppKey).toString(), chosen);
        QCOMPARE(dialog.programLabel()->text(), chosen);
        // Only "Programm wählen" leads to a chooser, so only then does the last request belong to
        // this click.
        if (choice == 0) {
            const KVZFileDialogHelper::Request request = KVZFileDialogHelper::requests().last();
            QCOMPARE(request.caption, QString("Aufnahmeprogramm auswählen"));
            QVERIFY(request.filter.startsWith("Programmdateien (*.desktop)"));
        }
    }

    void registeredProgramRunsWithoutShell()
    {
        // A blank and a quote in the path: the program is started whole, never by a shell.
        const QString folder = dir.filePath("Mein 'Rekorder'");
        QVERIFY(QDir().mkpath(folder));
        // The script proves that it ran by creating this file. Its path is written between single
        // quotes in the script, so it must not hold one itself.
        const QString marker = dir.filePath("gestartet.txt");
        const QString script = folder + "/auf nahme's.sh";
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString("#!/bin/sh\necho ok > '%1'\n").arg(marker).toUtf8());
        file.close();
        // Without the execute right the system refuses to start the script, and the marker would
        // not appear.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSettings().setValue(KVZAudioRecordDialog::RecordAppKey, script);

        // From here on the click starts a real process.
        KVZDesktop::setRecording(false);
        KVZAudioRecordDialog dialog(diary->doc(), row());
        QCOMPARE(dialog.programLabel()->text(), script);
        dialog.startButton()->click();
        // The process runs beside the test, so the marker may appear only after the click has
        // returned.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), KvzTest::WatchdogMs);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // "Programm starten" with a recorder that does not start, or ends with an error at once, says
    // so and names it; one that runs says nothing.
    void recorderThatCannotStartIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("script"); // empty: there is no such file
        QTest::newRow("gone") << "weg/Rekorder"
                              << "";
        QTest::newRow("ends with an error at once") << "Rekorder kaputt.sh"
                                                    << "exit 2";
        // The dash is no script but a sign for the test: the file is written, yet gets no execute
        // right. It exists and still cannot be started.
        QTest::newRow("not a program") << "Rekorder.txt"
                                       << "-";
        QTest::newRow("starts") << "Rekorder.sh"
                                << "exit 0";
    }

    // The four rows differ only in how the program fails or succeeds; the way through the dialog
    // is the same. A failure must give exactly one warning that names the full path, and a clean
    // end must give none.
    void recorderThatCannotStartIsTold()
    {
        QFETCH(QString, name);
        QFETCH(QString, script);
        const QString program = dir.filePath(name);
        if (!script.isEmpty()) {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(("#!/bin/sh\n" + script + "\n").toUtf8());
            file.close();
            if (script != "-")
                file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        QSettings().setValue(KVZAudioRecordDialog::RecordAppKey, program);
        KVZDesktop::setRecording(false);
        KVZAudioRecordDialog dialog(diary->doc(), row());
        dialog.show();
        dialog.startButton()->click();
        // A program that ends with an error is known to have failed only once it has ended.
        // Checking for boxes earlier could find none simply because the script is still running.
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::programsRunning(), 0, KvzTest::WatchdogMs);
        KVZDesktop::setRecording(true);
        if (script == "exit 0") {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            return;
        }
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QString("Aufnahmeprogramm starten"));
        QCOMPARE(box.text, "Das Programm ließ sich nicht starten:\n" + program);
        // The warning belongs to the dialog, which is why the dialog is shown before the click and
        // still alive here.
        QCOMPARE(box.parent.data(), &dialog);
    }

    void addingStoresThePendingDictation()
    {
        // The recording's date and time are taken from this clock, so fixed values can be compared
        // below: 12 June 2024 and 16:30:05.
        KVZClock::setNow(QDateTime(QDate(2024, 6, 12), QTime(16, 30, 5)));
        // Set to 2 so that one added recording is seen to count it down to 1.
        diary->doc()->compactDbAudioCnt = 2;
        // The chooser must open in this folder. Adding then replaces the setting with the folder
        // of the chosen file, checked at the end.
        QSettings().setValue(KVZAudioRecordDialog::RecordPathKey, dir.path());
        KVZAudioRecordDialog dialog(diary->doc(), row());
        KVZFileDialogHelper::setNextFileName(KvzTest::recordingPath());
        dialog.addButton()->click();

        QCOMPARE(QFileInfo(KVZFileDialogHelper::requests().last().startPath).path(), dir.path());
        QCOMPARE(KVZFileDialogHelper::requests().last().filter, QString("Diktate (*.mp3)"));
        QVERIFY(dialog.added());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(audioId() > 0);
        // Reads the row by the id stored in the report, so it proves both that the recording was
        // saved and that the report points to it.
        QSqlQuery query(*KVZDocument::database());
        query.prepare(
            "SELECT recording, recording_date, recording_time, recording_status FROM audio WHERE id = ?");
        query.addBindValue(audioId());
        QVERIFY(query.exec() && query.next());
        QCOMPARE(query.value(0).toByteArray(), KvzTest::recordingBytes());
        QCOMPARE(query.value(1).toDate(), QDate(2024, 6, 12));
        QCOMPARE(query.value(2).toTime().toString("hh:mm:ss"), QString("16:30:05"));
        QCOMPARE(query.value(3).toInt(), 1);
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(diary->doc()->compactDbAudioCnt, 1);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Das Diktat wurde dem Kelvodex hinzugefügt."));
        QCOMPARE(QSettings().value(KVZAudioRecordDialog::RecordPathKey).toString(),
                 QFileInfo(KvzTest::recordingPath()).absolutePath());
    }

    // "Aufnahme hinzufügen" offers the report's own dictation name, in a folder that is there.
    void addingOffersTheReportsDictationName_data()
    {
        QTest::addColumn<QString>("remembered"); // the folder under "Audio/audioRecordPath"
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("offered");
        // The user id follows the number after a hyphen: 007 and MK give 007-MK in the offered
        // name.
        QTest::newRow("none yet") << "none" << "MK" << "Bericht_007-MK_Leistungsstand_Diktat.mp3";
        QTest::newRow("test folder") << "test folder" << "" << "Bericht_007_Leistungsstand_Diktat.mp3";
        QTest::newRow("gone") << "gone" << "MK" << "Bericht_007-MK_Leistungsstand_Diktat.mp3";
    }
    void addingOffersTheReportsDictationName()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, userId);
        QFETCH(QString, offered);
        if (remembered == "test folder")
            QSettings().setValue(KVZAudioRecordDialog::RecordPathKey, dir.path());
        // The folder "weg" is not created, so the remembered path leads nowhere and the home
        // directory is expected instead.
        if (remembered == "gone")
            QSettings().setValue(KVZAudioRecordDialog::RecordPathKey, dir.filePath("weg"));
        all()->setDataById(reportId, "number", "007");
        all()->setDataById(reportId, "user_id", userId);
        // The changed number and user id are submitted before the dialog is built, so it meets a
        // finished report.
        all()->submitAll();
        KVZAudioRecordDialog dialog(diary->doc(), row());
        // The chooser is cancelled: only the path it was offered matters here, and nothing may be
        // added.
        KVZFileDialogHelper::setNextFileNames({});
        dialog.addButton()->click();

        const QFileInfo start(KVZFileDialogHelper::requests().last().startPath);
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QString("Diktat auswählen"));
        QCOMPARE(start.fileName(), offered);
        // Holds for all rows. With nothing remembered, no particular folder is demanded, only one
        // that exists.
        QVERIFY2(QFileInfo(start.path()).isDir(), qPrintable(start.path()));
        if (remembered == "test folder")
            QCOMPARE(start.path(), dir.path());
        if (remembered == "gone")
            QCOMPARE(start.path(), QDir::homePath());
        QVERIFY(!dialog.added());
    }

    // A file is checked as it is added: one that is no mp3 recording is refused by its name, and
    // nothing is added or marked; the dialog stays for another file. An mp3 whose sound begins
    // after a tag is taken.
    void addedFileIsCheckedForSound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");
        const QByteArray mp3 = KvzTest::recordingBytes();
        // An empty recording would make the rows that expect success pointless, so the data stops
        // here.
        QVERIFY(!mp3.isEmpty());
        // An ID3v2 tag of 20 bytes after its header, its size in bytes of seven bits.
        const QByteArray tag = QByteArray("ID3\x04\x00\x00\x00\x00\x00\x14", 10) + QByteArray(20, '\0');
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        QFile photo(KvzTest::writeJpeg(dir.filePath(QStringLiteral("foto.jpg")), picture));
        QVERIFY(photo.open(QIODevice::ReadOnly));
        QByteArray wave("RIFF\x24\x10\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00", 24);
        wave += QByteArray(4096, '\x7f');
        QTest::newRow("the recording") << mp3 << true;
        QTest::newRow("the recording after a tag") << tag + mp3 << true;
        QTest::newRow("a text") << QByteArray("Besprechung mit dem Bauherrn am Montag\n") << false;
        QTest::newRow("a photo") << photo.readAll() << false;
        QTest::newRow("a wave file") << wave << false;
        QTest::newRow("an empty file") << QByteArray() << false;
        // Begins just like the good recording but ends after 60 bytes, so a matching start alone
        // must not be enough.
        QTest::newRow("the recording's first frame, cut") << mp3.left(60) << false;
    }

    void addedFileIsCheckedForSound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        // All rows use the same mp3 name, so only the content can decide. The directory outlives a
        // row, hence the file is truncated before the new bytes go in.
        const QString path = dir.filePath(QStringLiteral("Aufnahme.mp3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        KVZAudioRecordDialog dialog(diary->doc(), row());
        KVZFileDialogHelper::setNextFileName(path);
        dialog.addButton()->click();

        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Diktat hinzufügen"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 taken ? QStringLiteral("Das Diktat wurde dem Kelvodex hinzugefügt.")
                       : QStringLiteral("Die Datei %1 ist keine Tonaufnahme im mp3-Format und wurde nicht "
                                        "hinzugefügt.")
                             .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(dialog.added(), taken);
        // Rejected is also the result of a dialog that has not been closed yet, so this holds
        // while it waits for another file.
        QCOMPARE(dialog.result(), int(taken ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(audioRows(), taken ? 1 : 0);
        QCOMPARE(audioId() > 0, taken);
        QCOMPARE(KVZDocument::isModified(), taken);
    }

    // The trigger makes SQLite abort the insert with its own message. That text must reach the
    // user, while report, audio table and modified mark stay as they were.
    void failedInsertChangesNothing()
    {
        diary->scalar(
            "CREATE TRIGGER refuse BEFORE INSERT ON audio BEGIN SELECT RAISE(ABORT, 'kein Platz'); END");
        KVZAudioRecordDialog dialog(diary->doc(), row());
        KVZFileDialogHelper::setNextFileName(KvzTest::recordingPath());
        dialog.addButton()->click();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("SQL Error"));
        QVERIFY(box.text.contains("kein Platz"));
        QVERIFY(!box.hadParent);
        QVERIFY(!dialog.added());
        QVERIFY(audioId() < 1);
        QCOMPARE(audioRows(), 0);
        QVERIFY(!KVZDocument::isModified());
        diary->scalar("DROP TRIGGER refuse");
    }

    void nothingChosenOrUnreadableAddsNothing()
    {
        // init does not reset the list of requests, so the test counts from the number found at
        // its start.
        const int asked = KVZFileDialogHelper::requests().size();
        KVZAudioRecordDialog dialog(diary->doc(), row());
        KVZFileDialogHelper::setNextFileNames({});
        dialog.addButton()->click();
        // The second try picks a file whose folder does not exist, so it cannot be opened. Unlike
        // a file with the wrong content, it brings up no message.
        KVZFileDialogHelper::setNextFileName(dir.filePath("fehlt/weg.mp3"));
        dialog.addButton()->click();
        QVERIFY(!dialog.added());
        QCOMPARE(audioRows(), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The folder of the unreadable file is remembered all the same.
        QCOMPARE(QSettings().value(KVZAudioRecordDialog::RecordPathKey).toString(), dir.filePath("fehlt"));

        // Row -1 stands for no report. The click must not even open a chooser, so the count stays
        // at the two requests made above.
        KVZAudioRecordDialog withoutReport(diary->doc(), -1);
        withoutReport.addButton()->click();
        QCOMPARE(KVZFileDialogHelper::requests().size(), asked + 2);
    }

    void appButtonFollowsTheStorePageSetting()
    {
        {
            // Built and destroyed before the setting is written; the second dialog is built after
            // it, so each shows the state found at its creation.
            KVZAudioRecordDialog dialog(diary->doc(), row());
            QVERIFY(!dialog.appButton()->isEnabled());
        }
        QSettings().setValue(KVZAudioRecordDialog::AppStorePageKey, "https://store.example/app");
        KVZAudioRecordDialog dialog(diary->doc(), row());
        QVERIFY(dialog.appButton()->isEnabled());
        dialog.appButton()->click();
        // Recording is still on from init, so the address is noted as a call and no browser opens.
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDesktop::calls().first().url, QUrl("https://store.example/app"));
    }
};

KVZ_TEST_MAIN(TstAudioRecord)
#include "tst_audiorecord.moc"
