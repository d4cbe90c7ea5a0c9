/*
 * Checks choosing a cloud, carrying files from one cloud folder to the next and opening a listed
 * diary, with folders inside a temporary directory standing for the clouds. init() builds a fresh
 * KVZCloudSync for each test, whose hooks end in the test object's own variables: a test sets
 * activeCloud or openAnswer beforehand and reads activeCloud and calls afterwards. Answers to
 * message boxes and to the folder choice have to be set before the dialog is run, since accept()
 * asks its questions within the call. Boxes are then checked from the recorded list, and stored
 * choices from QSettings.
 */
#include "kvzcloudfilemove.h"
#include "kvzcloudselectdialog.h"
#include "kvzcloudsync.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzfilesafety.h"
#include "kvzmessagebox.h"
#include "kvzsynclistdialog.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using KvzTest::shownTitles;

namespace {
// Local time without milliseconds, from which the target times are counted: -60 gives 10:14:00 and
// 60 gives 10:16:00.
const QDateTime Base(QDate(2026, 3, 1), QTime(10, 15, 0));

void writeFile(const QString& path, const QByteArray& content, const QDateTime& time)
{
    // A failing QVERIFY returns from this helper alone; the calling test runs on with the failure
    // noted.
    QVERIFY(KvzTest::writeBytes(path, content));
    QFile file(path);
    // ReadWrite keeps the bytes just written, where WriteOnly would empty the file. Nothing is
    // written through this handle, so closing it leaves the time set below as it is.
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Gives "none" for a file that cannot be opened, so the tables can expect a missing file; an
// existing empty file gives an empty array instead.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("none");
}
} // namespace

// Choosing the cloud, moving the synchronised files and the list of synchronised diaries,
// on temporary cloud roots.
class TestCloudChoice : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QWidget> window;
    // Declared after window and so destroyed before it, as it is given the window's pointer.
    std::unique_ptr<KVZCloudSync> sync;
    // What the hooks report and change: 0 no cloud, 1 Dropbox, 2 Google Drive. The number in
    // QSettings is separate and is read by storedCloud(), so tests of a choice compare both.
    int activeCloud = 0;
    // Returned by the openDocument hook: the list dialog closes on 0, stays open on 1 (save prompt
    // cancelled) and asks for a new document on 2.
    int openAnswer = 0;
    // The open and create requests in the order they came in, as text.
    QStringList calls;

    QString path(const QString& name) const { return dir->filePath(name); }

    // The Dropbox root named by the host file, with the program's folder.
    QString dropboxFolder()
    {
        QDir().mkpath(path("Dropbox/Apps/Tramveld"));
        KvzTest::writeDropboxHostFile(path("Dropbox"));
        return path("Dropbox/Apps/Tramveld");
    }

    // The answers of the Google Drive folder choice picking root.
    static void pickDriveRoot(const QString& root)
    {
        QDir().mkpath(root);
        // Without a download page the hint offers Weiter and Abbrechen, so 0 goes on to the folder
        // choice. Answers are used in the order they were set; a test that needs another answer
        // for the hint sets it before calling this.
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(root);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
    }

    // Runs the dialog with the cloud checked (0 none) and OK.
    void choose(int cloud)
    {
        // The constructor checks the button of the active cloud, so both buttons are set here.
        // accept() is called directly, without exec(), which keeps the test free of an event loop.
        KVZCloudSelectDialog dialog(sync.get(), window.get());
        dialog.dropboxButton()->setChecked(cloud == 1);
        dialog.googleDriveButton()->setChecked(cloud == 2);
        dialog.accept();
    }

    // A key that is missing reads as 0, the same as a stored "no cloud".
    int storedCloud() const { return QSettings().value("syncCloud/activeCloud", 0).toInt(); }
    QString driveRoot() const { return QSettings().value("syncCloud/activeGDriveFolder").toString(); }

private slots:
    void init()
    {
        // The settings outlive a test, unlike dir, and would hand the last test's cloud and list
        // to the next one.
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDesktop::setRecording(true);
        KVZDesktop::clearCalls();
        QFile::remove(QDir::homePath() + "/.dropbox/host.db");
        dir = std::make_unique<QTemporaryDir>();
        activeCloud = 0;
        openAnswer = 0;
        calls.clear();
        window = std::make_unique<QWidget>();
        KVZCloudSync::Hooks hooks;
        // The hooks read the members at the time of the call, so a test may still change
        // activeCloud or openAnswer after init().
        hooks.activeCloud = [this] { return activeCloud; };
        hooks.setActiveCloud = [this](int cloud) { activeCloud = cloud; };
        hooks.openDocument = [this](const QString& p, bool noRecent, bool skipSave) {
            // Keeps the file name without its folder, as the temporary path differs from run to
            // run, and the flags as 1 or 0: "open a.kz2 1 0" means noRecent set and skipSave not.
            calls << QString("open %1 %2 %3").arg(QFileInfo(p).fileName()).arg(noRecent).arg(skipSave);
            return openAnswer;
        };
        hooks.createDocument = [this](bool hide) {
            calls << QString("create %1").arg(hide);
            return true;
        };
        sync = std::make_unique<KVZCloudSync>(window.get(), nullptr, std::move(hooks));
    }

    void cleanup()
    {
        // init() replaces the window before it makes the next sync; without this the old sync
        // would outlive the window it was given.
        sync.reset();
        // Lies in the home directory, so removing the temporary directory does not take it away,
        // and a later test would still find a Dropbox root.
        QFile::remove(QDir::homePath() + "/.dropbox/host.db");
    }

    void sameFile_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("one path") << "old"
                                  << "old" << true;
        QTest::newRow("trailing slash") << "old"
                                        << "old/" << true;
        QTest::newRow("dot dot") << "old"
                                 << "new/../old" << true;
        QTest::newRow("link") << "old"
                              << "link" << true;
        QTest::newRow("other folder") << "old"
                                      << "new" << false;
        // Neither "gone" nor "fort" is ever created, so these two rows can be told apart by the
        // cleaned path alone.
        QTest::newRow("missing, same") << "gone"
                                       << "./gone/" << true;
        QTest::newRow("missing, other") << "gone"
                                        << "fort" << false;
    }

    void sameFile()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QDir().mkpath(path("old"));
        QDir().mkpath(path("new"));
        // A symbolic link to the folder, made for the "link" row: its path differs from "old" and
        // has to be followed to give the same folder.
        QFile::link(path("old"), path("link"));
        QCOMPARE(KVZFileSafety::sameFile(path(a), path(b)), same);
        // An empty path is no file, whatever it is compared with.
        QCOMPARE(KVZFileSafety::sameFile(QString(), path(b)), false);
    }

    // One file of the old folder against the new folder's file of that name, moved or copied.
    void carryingOneFile_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("targetSecs"); // the target's time against the source; 999: none
        QTest::addColumn<bool>("sourceStays");
        QTest::addColumn<QByteArray>("target"); // what the new folder holds afterwards
        // Runs the rows below twice, which makes 30 cases: 15 moved and 15 copied.
        for (const bool copy : {false, true}) {
            // A copy leaves the old folder as it was.
            const auto row = [copy](const char* name) -> QTestData& {
                // The value of the first column is filled in here, so the rows below give the
                // remaining four.
                return QTest::addRow("%s, %s", copy ? "copy" : "move", name) << copy;
            };
            // Passing copy as sourceStays reads: a move removes the source, a copy leaves it.
            row("diary, no target") << "Projekt.kz2" << 999 << copy << QByteArray("alt");
            row("diary, older target") << "Projekt.kz2" << -60 << copy << QByteArray("alt");
            row("diary, equal target") << "Projekt.kz2" << 0 << copy << QByteArray("neu");
            // The newer target wins, yet a move still removes the old file: the row expects "neu"
            // in the new folder and no source.
            row("diary, newer target") << "Projekt.kz2" << 60 << copy << QByteArray("neu");
            row("master data") << "Projekt.mdd" << 999 << copy << QByteArray("alt");
            row("exchange file") << "Projekt.2024-03-01T10-15-00.kze" << 999 << copy << QByteArray("alt");
            // The listed base "Bau.A" has a dot of its own, so the name has to be matched up to
            // the time and not up to its first dot.
            row("dotted base") << "Bau.A.2024-03-01T10-15-00.kze" << 999 << copy << QByteArray("alt");
            row("other suffix") << "Projekt.kzd" << 999 << true << QByteArray("none");
            // Suffixes are matched by case: .KZ2 stays behind although .kz2 is carried.
            row("upper case") << "Projekt.KZ2" << 999 << true << QByteArray("none");
            row("not synchronised") << "Anderes.kz2" << 999 << true << QByteArray("none");
            row("exchange without time") << "Projekt.kze" << 999 << true << QByteArray("none");
            row("temporary copy") << "Projekt.kz2.part" << 999 << true << QByteArray("none");
            // This file is copied even by a move, so the source stays in both runs. It needs no
            // entry in the list of base names, but a newer target is kept here too.
            row("auto-texts, no target") << "Completer.xml" << 999 << true << QByteArray("alt");
            row("auto-texts, older target") << "Completer.xml" << -60 << true << QByteArray("alt");
            row("auto-texts, newer target") << "Completer.xml" << 60 << true << QByteArray("neu");
        }
    }

    void carryingOneFile()
    {
        QFETCH(bool, copy);
        QFETCH(QString, name);
        QFETCH(int, targetSecs);
        QFETCH(bool, sourceStays);
        QFETCH(QByteArray, target);
        QDir().mkpath(path("old"));
        QDir().mkpath(path("new"));
        writeFile(path("old/" + name), "alt", Base);
        // The equal case is written 400 ms after Base: targetSecs 0 gives 10:15:00.400, the same
        // second but not the same time.
        if (targetSecs != 999)
            writeFile(path("new/" + name), "neu", Base.addSecs(targetSecs).addMSecs(targetSecs ? 0 : 400));
        KVZCloudFileMove files(window.get(), {"Projekt", "Bau.A"});
        // 0 is also the answer when the file was passed over, so what really happened is read from
        // the two folders below.
        QCOMPARE(copy ? files.copy(path("old"), path("new/")) : files.move(path("old"), path("new/")), 0);
        QCOMPARE(QFile::exists(path("old/" + name)), sourceStays);
        if (sourceStays && target != "none")
            QCOMPARE(contentOf(path("old/" + name)), QByteArray("alt"));
        QCOMPARE(contentOf(path("new/" + name)), target);
        // Holds for the "temporary copy" row as well, whose .part file must not be carried over.
        QVERIFY(QDir(path("new")).entryList({"*.part"}).isEmpty());
        // A copied diary file keeps its time, so that its next synchronisation finds it in step.
        if (copy && target == "alt" && name != KVZCloudFileMove::CompleterFile)
            QCOMPARE(QFileInfo(path("new/" + name)).lastModified(), Base);
    }

    void noticeFromTheMegabytes_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<qint64>("megabytes");
        QTest::addColumn<bool>("notice");
        // Bytes are cut to megabytes file by file before adding: 999999 gives 0 three times, so 0
        // in all, where the sum of 2999997 bytes would give 2.
        QTest::newRow("below a megabyte each") << QList<qint64>{999999, 999999, 999999} << qint64(0) << false;
        QTest::newRow("200") << QList<qint64>{150000000, 50999999} << qint64(200) << false;
        // 150 and 51 make 201, the first number above the limit; the row before has 150 and 50,
        // and 200 still shows no notice.
        QTest::newRow("201") << QList<qint64>{150000000, 51000000} << qint64(201) << true;
        QTest::newRow("beyond 32 bits") << QList<qint64>{5000000000LL} << qint64(5000) << true;
    }

    void noticeFromTheMegabytes()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(qint64, megabytes);
        QFETCH(bool, notice);
        QCOMPARE(KVZCloudFileMove::wholeMegabytes(sizes), megabytes);
        QCOMPARE(KVZCloudFileMove::showsNotice(sizes), notice);
    }

    // The same folder under another name, or a file that is its own target, loses nothing.
    void oneFolderUnderTwoNames()
    {
        QDir().mkpath(path("old"));
        writeFile(path("old/Projekt.kz2"), "alt", Base);
        writeFile(path("old/Projekt.mdd"), "stamm", Base);
        QFile::link(path("old"), path("link"));
        KVZCloudFileMove move(window.get(), {"Projekt"});
        // Old and new are one folder here. Copying and then removing the source would delete the
        // only file there is.
        QCOMPARE(move.move(path("old"), path("link")), 0);
        QCOMPARE(move.move(path("old"), path("old/")), 0);
        QDir().mkpath(path("new"));
        // The target is a link to the source itself. Were the source removed as already present,
        // the link would point to nothing.
        QFile::link(path("old/Projekt.kz2"), path("new/Projekt.kz2"));
        // The .mdd file has no such link and is moved, so one run both leaves a file and carries
        // one.
        QCOMPARE(move.move(path("old"), path("new")), 0);
        QCOMPARE(contentOf(path("old/Projekt.kz2")), QByteArray("alt"));
        QVERIFY(!QFile::exists(path("old/Projekt.mdd")));
        QCOMPARE(contentOf(path("new/Projekt.mdd")), QByteArray("stamm"));
    }

    void vanishedNewFolder()
    {
        QDir().mkpath(path("old"));
        for (const QString& name : QStringList{"Projekt.kz2", "Projekt.mdd", "Projekt.2024-03-01T10-15-00.kze"})
            writeFile(path("old/" + name), "alt", Base);
        // The list supplies the base name Projekt for the move; the local diary itself is not
        // created.
        sync->addSyncFile2List(path("local/Projekt.kz2"), {});
        KVZMessageBox::clearShown();
        // "fort" does not exist. The failure has to be told in one box, and the three files have
        // to be left in the old folder.
        KVZCloudSelectDialog(sync.get(), window.get()).moveSyncedFilesToNewCloud(path("old"), path("fort"));
        QCOMPARE(shownTitles(), QStringList{"Cloud ändern"});
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Es konnten nicht alle Dateien"));
        QCOMPARE(QDir(path("old")).entryList(QDir::Files).size(), 3);
    }

    void nothingCheckedStaysOpen()
    {
        KVZCloudSelectDialog dialog(sync.get(), window.get());
        QVERIFY(!dialog.dropboxButton()->isChecked() && !dialog.googleDriveButton()->isChecked());
        dialog.accept();
        // QDialog::accept() would have set Accepted, so Rejected shows that the dialog ended
        // before closing.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(shownTitles(), QStringList{"Cloud wählen"});
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Sie haben keine Cloud ausgewählt.\n"));
        QCOMPARE(storedCloud(), 0);
    }

    void firstDropboxChoice()
    {
        dropboxFolder();
        choose(1);
        QCOMPARE(activeCloud, 1);
        QCOMPARE(storedCloud(), 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void firstGoogleDriveChoice_data()
    {
        QTest::addColumn<QString>("page"); // the download page set, empty: none
        QTest::addColumn<int>("hint");     // the button chosen in the hint
        QTest::addColumn<int>("cloud");
        const QString page = "https://drive.example/download";
        // The meaning of the number depends on the buttons. With a page they are download 0,
        // Weiter 1 and Abbrechen 2; without one Weiter moves to 0 and Abbrechen to 1.
        QTest::newRow("download") << page << 0 << 0;
        QTest::newRow("Weiter, with a page") << page << 1 << 2;
        QTest::newRow("Abbrechen, with a page") << page << 2 << 0;
        QTest::newRow("Weiter") << "" << 0 << 2;
        QTest::newRow("Abbrechen") << "" << 1 << 0;
    }

    // On this platform the hint offers no software to download unless a page is set.
    void firstGoogleDriveChoice()
    {
        QFETCH(QString, page);
        QFETCH(int, hint);
        QFETCH(int, cloud);
        if (!page.isEmpty())
            QSettings().setValue(KVZCloudSelectDialog::GoogleDriveDownloadKey, page);
        // Choice 0 means the download only when a page is set; in the "Weiter" row the same 0 goes
        // on.
        const bool download = !page.isEmpty() && hint == 0;
        // Set before pickDriveRoot() adds its own 0, so the hint takes this one: with a page 1
        // comes first and means Weiter.
        KVZMessageBox::setNextChoice(hint);
        if (cloud == 2)
            pickDriveRoot(path("Drive"));
        choose(2);
        QCOMPARE(activeCloud, cloud);
        QCOMPARE(storedCloud(), cloud);
        const KVZMessageBox::Shown first = KVZMessageBox::shown().first();
        QCOMPARE(first.title, QString("Google Drive"));
        QVERIFY(first.text.contains("ein Programm, das einen Ordner auf diesem Computer"));
        QVERIFY(!first.text.contains("Drive for Desktop"));
        QStringList buttons{"Weiter", "Abbrechen"};
        if (!page.isEmpty())
            buttons.prepend("Google Drive Software herunterladen");
        QCOMPARE(first.buttons, buttons);
        QCOMPARE(KVZDesktop::calls().size(), download ? 1 : 0);
        if (download)
            QCOMPARE(KVZDesktop::calls().first().url, QUrl(page));
        QCOMPARE(driveRoot(), cloud == 2 ? path("Drive") : QString());
        // No switch question for a first choice.
        QVERIFY(!shownTitles().contains("Cloud ändern"));
        // pickDriveRoot() makes the root alone, so the program's folder below it comes from the
        // dialog.
        QCOMPARE(QFileInfo(path("Drive/Apps/Tramveld")).isDir(), cloud == 2);
    }

    void confirmingGoogleDriveAgain()
    {
        // Set before the dialog is built, because the constructor picks the checked button from
        // it.
        activeCloud = 2;
        KVZCloudSelectDialog dialog(sync.get(), window.get());
        QVERIFY(dialog.googleDriveButton()->isChecked());
        dialog.accept();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(KVZDialogs::shown().isEmpty());
        QCOMPARE(activeCloud, 2);
    }

    // From Dropbox to Google Drive, cancelled at the question: the picked root stays stored.
    void switchCancelledAtTheQuestion()
    {
        dropboxFolder();
        activeCloud = 1;
        pickDriveRoot(path("Drive"));
        // Second in the row of answers: the 0 from pickDriveRoot() answers the hint, this 1 is
        // Abbrechen at the question.
        KVZMessageBox::setNextChoice(1);
        choose(2);
        QCOMPARE(activeCloud, 1);
        QCOMPARE(driveRoot(), path("Drive"));
        QCOMPARE(KVZMessageBox::lastShown().buttons, (QStringList{"Cloud wechseln", "Abbrechen"}));
    }

    // From Google Drive to Dropbox: the files move and the Google Drive root is forgotten.
    void switchToDropbox()
    {
        const QString dropbox = dropboxFolder();
        QDir().mkpath(path("Drive/Apps/Tramveld"));
        QSettings().setValue("syncCloud/activeGDriveFolder", path("Drive"));
        activeCloud = 2;
        writeFile(path("Drive/Apps/Tramveld/Projekt.kz2"), "alt", Base);
        // Files are carried by the base names of the list; without this entry Projekt.kz2 would
        // stay in the old folder.
        sync->addSyncFile2List(path("local/Projekt.kz2"), {});
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(0);
        choose(1);
        QCOMPARE(activeCloud, 1);
        QCOMPARE(storedCloud(), 1);
        QVERIFY(driveRoot().isEmpty());
        QCOMPARE(contentOf(dropbox + "/Projekt.kz2"), QByteArray("alt"));
        QVERIFY(!QFile::exists(path("Drive/Apps/Tramveld/Projekt.kz2")));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Dropbox ist jetzt als Cloud für die automatische Synchronisation eingerichtet."));
    }

    void lostOldFolder()
    {
        dropboxFolder();
        // A stored root whose folder is gone: there is nothing to move, but the switch to Dropbox
        // is still carried out.
        QSettings().setValue("syncCloud/activeGDriveFolder", path("fort"));
        activeCloud = 2;
        KVZMessageBox::setNextChoice(0);
        choose(1);
        QCOMPARE(shownTitles(), (QStringList{"Cloud ändern", "Cloud ändern", "Cloud ändern"}));
        QVERIFY(
            KVZMessageBox::shown().at(1).text.startsWith("Der Google Drive Ordner wurde nicht gefunden."));
        QVERIFY(KVZMessageBox::shown().at(1).text.contains("in den Dropbox Ordner"));
        QCOMPARE(activeCloud, 1);
    }

    void syncListDialog()
    {
        sync->addSyncFile2List(path("a.kz2"), {});
        sync->addSyncFile2List(path("b.kz2"), {});
        KVZSyncListDialog dialog(window.get());
        dialog.setCloudSync(sync.get());
        dialog.show();
        QListWidget* list = dialog.list();
        QCOMPARE(list->count(), 2);
        // The diary listed last comes first: b is row 0 and a is row 1.
        QCOMPARE(list->item(0)->text(), path("b.kz2"));

        // Nothing selected: a warning, the dialog stays.
        KVZMessageBox::clearShown();
        dialog.openFileClicked();
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Bitte wählen Sie zunächst eine Datei aus."));
        QVERIFY(calls.isEmpty());
        QVERIFY(dialog.isVisible());

        // The save prompt cancelled: still open.
        list->setCurrentRow(1);
        openAnswer = 1;
        dialog.openFileClicked();
        QCOMPARE(calls, QStringList{"open a.kz2 1 0"});
        QVERIFY(dialog.isVisible());

        // Opened by a double click.
        openAnswer = 0;
        // The slot is called directly with the item, which need not be the current row: that is
        // still a.
        dialog.SyncFileDoubleClicked(list->item(0));
        QCOMPARE(calls.last(), QString("open b.kz2 1 0"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Shown again: the paths are appended once more.
        dialog.show();
        // Two rows from the first show and two from the second, in the order b, a, b, a; row 3 is
        // therefore a again.
        QCOMPARE(list->count(), 4);

        // A failed open ends with a new document.
        openAnswer = 2;
        list->setCurrentRow(3);
        dialog.openFileClicked();
        // The last two calls show the order too: the new document is asked for after the open has
        // failed.
        QCOMPARE(calls.mid(calls.size() - 2), (QStringList{"open a.kz2 1 0", "create 1"}));
        QVERIFY(!dialog.isVisible());
    }
};

KVZ_TEST_MAIN(TestCloudChoice)
#include "tst_cloudchoice.moc"
