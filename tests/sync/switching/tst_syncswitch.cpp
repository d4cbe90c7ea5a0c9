/*
 * Runs KVZCloudSync's startCloudSync and stopCloudSync on a real diary file, with a folder in a
 * temporary directory standing for the cloud drive. Before each test, init() saves the diary with
 * one report, keeps a copy of that file, adds a second report and saves again, so a report count
 * or a file hash tells which version is in place. Hooks and shell callbacks work on that diary and
 * log themselves in calls, while message boxes and the file chooser take answers queued
 * beforehand. FailingFileOps, once installed, makes a chosen copy, replacement or removal fail.
 * The tests then compare the return value, the box titles, the call log, the sync list and the
 * files on disk.
 */
#include "kvzcloudsync.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzexchangebuilder.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzfileops.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsleep.h"
#include "kvzsyncfiletime.h"
#include "kvztestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using KvzTest::shownTitles;

namespace {
// Gives an empty array when the file cannot be opened, which the tests use as the mark of a
// missing file: comparing with QByteArray() means "was not created". Two missing files therefore
// compare equal.
QByteArray hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// setFileTime() needs an open file. ReadWrite opens it without truncating, so the content and its
// hash stay the same and only the time moves.
void setTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

// Switching synchronisation of the open diary on and off, on a real diary and a temporary
// cloud folder; the window's part is recorded.
class TestSyncSwitch : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // The hooks given to sync and the helpers below reach the document through this pointer, so it
    // has to outlive sync; cleanup() resets them in that order.
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<KVZCloudSync> sync;
    // Takes effect only after KVZFileOps::setInstance(&files). The instance is this very object,
    // so a fail field may be set before or after installing it.
    KvzTest::FailingFileOps files;
    // The hooks and shell callbacks append here in the order they run, so comparing the whole list
    // checks the order of steps as well as their presence.
    QStringList calls;
    // The callbacks capture this and read these flags when they are called, so a test can change
    // them after init() has built the hooks.
    bool writeProtected = false;
    bool closeFails = false;
    bool submitWorks = true;
    QByteArray cloudVersion; // the hash of the diary with one report less

    KVZDocument* doc() { return diary->doc(); }
    QString path(const QString& name) const { return dir->filePath(name); }
    QString local() const { return path("local/Bau.kz2"); }
    QString cloudFolder() const { return path("drive/Apps/Tramveld"); }
    QString cloud() const { return path("drive/Apps/Tramveld/Bau.kz2"); }
    // Where the diary is kept when the cloud version replaces it.
    QString localCopy() const { return path("local/Bau.local_backup.kz2"); }
    // Counts rows in the database of the open diary, so reports that are not yet saved count too.
    // It needs an open diary; tests that may end without one check isStateValid() first.
    int reports() { return diary->scalar("SELECT count(*) FROM entry").toInt(); }
    bool listed() const { return sync->isInSyncFilelist(local()); }

    // Exchange files of the diary in the cloud folder, one new report each; the first also
    // brings the project record when asked.
    QStringList placeExchangeFiles(bool masterData = false)
    {
        // The file at index i carries one report dated 2026-05-04 plus i days: i = 0 gives key
        // "010" and 4 May, i = 1 gives "011" and 5 May. The names start with the diary's base name
        // "Bau", and the creation date pattern has room for one digit of the day, so it holds for
        // days up to 9.
        const QStringList names{"Bau.2026-05-04T10-00-00.kze", "Bau.2026-05-05T10-00-00.kze"};
        for (int i = 0; i < names.size(); ++i) {
            KvzTest::ExchangeFileBuilder file(cloudFolder() + "/" + names.at(i), "Bau.kz2");
            file.addReport(
                QString("01%1").arg(i), QDate(2026, 5, 4 + i),
                {{"user_id", "MK"}, {"creation_date", QString("2026-05-0%1T07:00:00").arg(4 + i)}});
            // Only the first file gets the project record, so both variants bring the same two
            // reports and differ in the master data alone.
            if (masterData && i == 0)
                file.setProjectRecord({{"name", "Neubau Kita"}});
        }
        return names;
    }
    int waitingFiles() const { return QDir(cloudFolder()).entryList({"*.kze"}).size(); }

    // The cloud folder holds the diary as it was one report ago.
    void placeCloudVersion() { QVERIFY(QFile::copy(path("cloudversion.kz2"), cloud())); }

    QString lastText() const { return KVZMessageBox::lastShown().text; }

private slots:
    // Qt Test runs this before every test function and again for each data row, so each row starts
    // with its own folder, diary and sync object.
    void init()
    {
        // Settings outlive a single test. Clearing them first keeps stored values, such as a
        // backup count or a cloud folder set by an earlier row, from reaching this one.
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        // Waits in the tested code return at once.
        KVZSleep::setSleepFunction([](int) {});
        dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(path("local"));
        QDir().mkpath(cloudFolder());
        // The setting names the root of the drive; the files are expected below it in
        // Apps/Tramveld, which was created above.
        QSettings().setValue("syncCloud/activeGDriveFolder", path("drive"));
        calls.clear();
        writeProtected = closeFails = false;
        submitWorks = true;
        files = KvzTest::FailingFileOps();

        diary = std::make_unique<KvzTest::DiaryFixture>();
        // The first save holds one report and is copied aside as the later cloud version. The
        // second report is added after that, so the local file has 2 reports and the cloud version
        // 1. Keeping this difference matters: many tests tell the two apart by the count.
        QCOMPARE(doc()->saveDocument(local()), 0);
        QVERIFY(QFile::copy(local(), path("cloudversion.kz2")));
        cloudVersion = hashOf(path("cloudversion.kz2"));
        diary->addReport();
        // An empty name saves to the path the document already has.
        QCOMPARE(doc()->saveDocument(QString()), 0);
        QCOMPARE(reports(), 2);

        window = std::make_unique<QWidget>();
        KVZCloudSync::Hooks hooks;
        // With this selection the sync works in the folder from syncCloud/activeGDriveFolder; the
        // "no cloud" row points that setting to a missing folder and gets a Google Drive error.
        hooks.activeCloud = [] { return 2; };
        hooks.document = [this] { return doc(); };
        hooks.isWriteProtected = [this](const QString&) { return writeProtected; };
        // When closeFails is set, the && stops before closeDocument(), so the diary really stays
        // open. The attempt is logged either way.
        hooks.closeDocument = [this](bool askSave) {
            calls << QString("close %1").arg(askSave);
            return !closeFails && doc()->closeDocument();
        };
        // The two flags are written as 0 or 1: "save 0 1" is saveAs false, explicitSave true. "
        // md" is added when masterDataModified is set on entry; it is read before the save runs,
        // so nothing the save does to the flag can alter the log.
        hooks.saveDocument = [this](bool saveAs, bool explicitSave) {
            calls << QString("save %1 %2").arg(saveAs).arg(explicitSave) +
                         (doc()->masterDataModified ? " md" : "");
            return doc()->saveDocument(QString());
        };
        hooks.addRecentFile = [this](const QString& p) { calls << "recent " + QFileInfo(p).fileName(); };
        hooks.setSyncButtonVisible = [this](bool visible) { calls << QString("button %1").arg(visible); };
        hooks.syncStateChanged = [this](const QString& p) { calls << "state " + QFileInfo(p).fileName(); };
        sync = std::make_unique<KVZCloudSync>(window.get(), nullptr, std::move(hooks));

        KVZShellHooks& shell = KVZShellHooks::instance();
        // Returning false plays an editor whose edits could not be written. The call is logged in
        // both cases, so a lone "submit" shows that the steps after it were left out.
        shell.submitEdits = [this] {
            calls << "submit";
            return submitWorks;
        };
        shell.releaseReport = [this] { calls << "release"; };
        shell.showFirstReport = [this] { calls << "first"; };
        shell.refreshNumberTexts = [this] { calls << "header"; };
        // Setting up the diary and sync may leave the modified flag or boxes behind. Both are
        // cleared last, so a test sees only what it causes itself.
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
    }

    // The file operations are handed back first because the installed pointer refers to a member
    // of this object. The shell callbacks capture this and are dropped too. sync goes before diary
    // since its hooks use the document, and the modified flag is static, so it would otherwise
    // carry over into the next test.
    void cleanup()
    {
        KVZFileOps::setInstance(nullptr);
        KVZSleep::setSleepFunction(nullptr);
        KVZShellHooks::reset();
        sync.reset();
        diary.reset();
        KVZDocument::setModified(false);
    }

    // The first two sizes are neighbours and fix the limit: 200999999 bytes still gives the short
    // text, 201000000 the long one. The size shown is bytes / 1000000 with the rest cut off, so
    // 201999999 reads 201, not 202.
    void largeDocumentTexts_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("mb"); // empty: the short text
        QTest::newRow("below") << qint64(200999999) << "";
        QTest::newRow("from") << qint64(201000000) << "201";
        QTest::newRow("integer division") << qint64(201999999) << "201";
        QTest::newRow("larger") << qint64(1500000000) << "1500";
    }

    void largeDocumentTexts()
    {
        QFETCH(qint64, size);
        QFETCH(QString, mb);
        const QString text = KVZCloudSync::firstCopyNotice(size);
        QCOMPARE(text.contains("mehrere Minuten"), !mb.isEmpty());
        if (!mb.isEmpty())
            QVERIFY(text.contains(QString("(Dateigröße: %1 MB)").arg(mb)));
    }

    // Only the last suffix is exchanged: "a.b.kz2" becomes "a.b.mdd". The folder comes from the
    // first argument, and the diary's own folder is dropped.
    void masterDataFileKeepsInnerPoints()
    {
        QCOMPARE(KVZCloudSync::masterDataFilePath("/c", "/d/a.b.kz2"),
                 QDir::toNativeSeparators("/c/a.b.mdd"));
        QCOMPARE(KVZCloudSync::masterDataFilePath("/c", "/d/Projekt.kz2"),
                 QDir::toNativeSeparators("/c/Projekt.mdd"));
    }

    // Every way switching on stops before listing; nothing is copied to the cloud.
    void switchingOnStops_data()
    {
        // setup picks the preparation in the test below, answer is what startCloudSync() must
        // return, and titles lists the boxes in the order shown. "already listed" is the one row
        // that returns true, since synchronisation is on as wanted.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("sample project") << "sample" << false << QStringList{"Automatische Synchronisation"};
        QTest::newRow("write protected")
            << "protected" << false << QStringList{"Automatische Synchronisation"};
        QTest::newRow("introduction cancelled")
            << "intro" << false << QStringList{"Automatische Synchronisation"};
        QTest::newRow("earlier format cancelled")
            << "format cancel" << false
            << QStringList{"Automatische Synchronisation", "Automatische Synchronisation"};
        // Both questions are answered with Ok here, so the run gets as far as saving in the
        // current format. The last three titles come from that save failing.
        QTest::newRow("earlier format, save fails")
            << "format fails" << false
            << QStringList{"Automatische Synchronisation", "Automatische Synchronisation", "Dateifehler",
                           "Dateifehler", "Fehler"};
        QTest::newRow("new, declined")
            << "new declined" << false << QStringList{"Automatische Synchronisation", "neues Dokument"};
        QTest::newRow("new, chooser cancelled")
            << "new cancelled" << false << QStringList{"Automatische Synchronisation", "neues Dokument"};
        QTest::newRow("already listed")
            << "listed" << true
            << QStringList{"Automatische Synchronisation", "Automatische Synchronisation"};
        QTest::newRow("no cloud folder")
            << "no cloud" << false << QStringList{"Automatische Synchronisation", "Google Drive Fehler"};
    }

    // Preparation has a fixed order: list entries and settings first, then the boxes and the log
    // are cleared, then answers are queued. Queued earlier, the answers would be lost in
    // clearShown().
    void switchingOnStops()
    {
        QFETCH(QString, setup);
        QFETCH(bool, answer);
        QFETCH(QStringList, titles);
        // A recognisable old time. If switching on wrote a new entry over the existing one, the
        // time read back at the end would no longer be 2026-01-02 03:04:05.
        const syncTimes before{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), QDateTime()};
        if (setup == "listed")
            sync->addSyncFile2List(local(), before);
        if (setup == "no cloud")
            QSettings().setValue("syncCloud/activeGDriveFolder", path("fehlt"));
        KVZMessageBox::clearShown(); // also the queued answers
        calls.clear();
        if (setup == "sample") {
            // A diary marked as the sample project.
            QVERIFY(doc()->closeDocument());
            {
                // The connection and its query live in their own block because
                // QSqlDatabase::removeDatabase() needs every object using the connection to be
                // gone. The diary is closed before its file is written to from outside.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sample");
                db.setDatabaseName(local());
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec("INSERT INTO meta (key, value) VALUES ('isdp', '42')"));
                db.close();
            }
            QSqlDatabase::removeDatabase("sample");
            bool ok = true;
            // Opened again so that the document takes in the row just inserted; isDemoProject()
            // confirms that it did.
            QVERIFY(doc()->openDocument(local(), ok));
            QVERIFY(doc()->isDemoProject());
        }
        if (setup == "protected")
            writeProtected = true;
        if (setup == "intro")
            KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        if (setup.startsWith("format")) {
            // The first Ok passes the introduction, the second answer belongs to the question
            // about the earlier format. upgradedFromOlderVersion has to be still set afterwards,
            // as neither cancelling nor a failed save brings the file to the current format.
            doc()->upgradedFromOlderVersion = true;
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            KVZMessageBox::setNextAnswer(setup == "format cancel" ? QMessageBox::Cancel : QMessageBox::Ok);
            KVZFileOps::setInstance(&files);
            files.failReplace = true; // the save cannot put its file in place
        }
        // The fixture's diary is replaced by one that has no file yet. Ok passes the introduction,
        // the next answer goes to the "neues Dokument" box, and the null name stands for a
        // cancelled file chooser.
        if (setup.startsWith("new")) {
            QVERIFY(doc()->closeDocument());
            QVERIFY(doc()->createDocument(false));
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            KVZMessageBox::setNextAnswer(setup == "new declined" ? QMessageBox::Cancel : QMessageBox::Save);
            if (setup == "new cancelled")
                KVZFileDialogHelper::setNextFileName(QString());
        }

        QCOMPARE(sync->startCloudSync(false), answer);
        QCOMPARE(shownTitles(), titles);
        QVERIFY(!QFile::exists(cloud()));
        if (setup.startsWith("format"))
            QVERIFY(doc()->upgradedFromOlderVersion);
        // The document must not have been given a file along the way.
        if (setup.startsWith("new"))
            QVERIFY(doc()->isStateNew());
        // The existing entry keeps its time, yet the window is still told to show the button and
        // refresh the state.
        if (setup == "listed") {
            QCOMPARE(lastText(), QString("Synchronisation ist für dieses Dokument bereits eingeschaltet."));
            QCOMPARE(sync->syncFileList().syncTime(local(), 1), before.localSyncTime);
            QCOMPARE(calls, (QStringList{"button 1", "state Bau.kz2"}));
        } else {
            QCOMPARE(sync->countSyncFiles(), 0);
        }
    }

    void newDocumentIsSavedUnderTheChosenName()
    {
        QVERIFY(doc()->closeDocument());
        QVERIFY(doc()->createDocument(false));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextAnswer(QMessageBox::Save);
        // The name is chosen without a suffix; the saved file, the recent file, the list entry and
        // the cloud copy all carry ".kz2".
        KVZFileDialogHelper::setNextFileName(path("local/Neu"));
        QVERIFY(sync->startCloudSync(false));
        QCOMPARE(doc()->getFilepath(), path("local/Neu.kz2"));
        QVERIFY(calls.contains("recent Neu.kz2"));
        QVERIFY(sync->isInSyncFilelist(path("local/Neu.kz2")));
        QCOMPARE(hashOf(path("drive/Apps/Tramveld/Neu.kz2")), hashOf(path("local/Neu.kz2")));
    }

    // The earlier format is saved in the current one first (without asking again); silent skips it.
    void earlierFormatIsSavedFirst()
    {
        // The silent run goes through with the flag still set and without the question. Its entry
        // and cloud copy are then removed, or the second run would end at "already listed" or at
        // the question about a cloud file of the same name.
        doc()->upgradedFromOlderVersion = true;
        QVERIFY(sync->startCloudSync(true));
        QVERIFY(doc()->upgradedFromOlderVersion);
        QVERIFY(!shownTitles().contains("Automatische Synchronisation"));
        sync->clearSyncFilelist(false);
        QFile::remove(cloud());

        KVZMessageBox::clearShown();
        QVERIFY(sync->startCloudSync(false));
        QVERIFY(!doc()->upgradedFromOlderVersion);
        QCOMPARE(hashOf(cloud()), hashOf(local()));
    }

    // A leftover Bau.mdd belongs to this diary's name and has to go, while Anderes.mdd of another
    // diary must stay. The new entry comes first in the list, ahead of the one added before.
    void listingAFreshDiary()
    {
        const QString masterData = path("drive/Apps/Tramveld/Bau.mdd");
        const QString otherMasterData = path("drive/Apps/Tramveld/Anderes.mdd");
        QVERIFY(KvzTest::writeBytes(masterData, "alt"));
        QVERIFY(KvzTest::writeBytes(otherMasterData, "fremd"));
        sync->addSyncFile2List(path("local/Anderes.kz2"), {});
        // Removed so that the check below speaks of startCloudSync() alone and not of anything
        // done while the list was prepared.
        QFile::remove(path("drive/Apps/Tramveld/Completer.xml"));
        calls.clear();

        QVERIFY(sync->startCloudSync(false));
        QCOMPARE(hashOf(cloud()), hashOf(local()));
        QCOMPARE(sync->getSyncFilePathList().first(), local());
        QCOMPARE(sync->getDatefromSyncFile(local(), 1), KVZSyncFileTime::of(local()));
        QCOMPARE(sync->getDatefromSyncFile(local(), 2), KVZSyncFileTime::of(cloud()));
        // Two invalid times compare equal, so the comparison above would also pass if no cloud
        // time had been recorded at all.
        QVERIFY(sync->getDatefromSyncFile(local(), 2).isValid());
        QVERIFY(!QFile::exists(masterData));
        QVERIFY(QFile::exists(otherMasterData));
        // Not the only entry: no auto-text exchange file.
        QVERIFY(!QFile::exists(path("drive/Apps/Tramveld/Completer.xml")));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Automatische Synchronisation"));
        QVERIFY(lastText().startsWith("Das Dokument wird jetzt im Hintergrund"));
        QCOMPARE(calls, (QStringList{"button 1", "state Bau.kz2"}));
    }

    // The counterpart to the test above: the list is empty at the start, so the diary becomes its
    // only entry and the auto-text file is written from the stored setting.
    void onlyEntryGetsTheAutoTextFile()
    {
        QSettings().setValue("completer_42/Wetter/1", "sonnig");
        QVERIFY(sync->startCloudSync(true));
        QVERIFY(QFile::exists(path("drive/Apps/Tramveld/Completer.xml")));
        QVERIFY(KVZMessageBox::shown().isEmpty()); // silent: no introduction, no notice
    }

    // An old master data file that cannot be removed is reported, even in a silent run, but does
    // not undo switching on: the call returns true and the diary is listed.
    void oldMasterDataThatStays()
    {
        QVERIFY(KvzTest::writeBytes(path("drive/Apps/Tramveld/Bau.mdd"), "alt"));
        files.failRemovalsOf = "Bau.mdd";
        KVZFileOps::setInstance(&files);
        QVERIFY(sync->startCloudSync(true));
        QCOMPARE(shownTitles(), QStringList{"Cloud Fehler"});
        QVERIFY(listed());
    }

    // Waiting exchange files: the editor's edits first, the import, the window, then a save.
    void exchangeFilesAreMerged_data()
    {
        QTest::addColumn<bool>("submitWorks");
        QTest::addColumn<bool>("masterData");
        QTest::newRow("merged") << true << false;
        QTest::newRow("with master data") << true << true;
        QTest::newRow("edits not written") << false << false;
    }

    // Two waiting files with one report each take the count from 2 to 4. If the edits cannot be
    // written, the import and its save are left out and both files keep waiting, but switching on
    // still succeeds. Switching off treats the same failure as a stop; see
    // unwrittenEditsKeepTheDiaryListed().
    void exchangeFilesAreMerged()
    {
        QFETCH(bool, submitWorks);
        QFETCH(bool, masterData);
        this->submitWorks = submitWorks;
        placeExchangeFiles(masterData);
        // Cleared so that " md" in the log can come only from the imported project record.
        doc()->masterDataModified = false;
        QVERIFY(sync->startCloudSync(true));
        QCOMPARE(reports(), submitWorks ? 4 : 2);
        QCOMPARE(waitingFiles(), submitWorks ? 0 : 2);
        const QStringList merged{
            "submit",   "release",      "first", "header", masterData ? "save 0 1 md" : "save 0 1",
            "button 1", "state Bau.kz2"};
        QCOMPARE(calls, submitWorks ? merged : (QStringList{"submit", "button 1", "state Bau.kz2"}));
        QVERIFY(listed());
    }

    void unsavedChanges_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("declined") << false;
    }

    // Saving copies the changes; declining keeps them unsaved and copies the last saved state.
    void unsavedChanges()
    {
        QFETCH(bool, save);
        const QByteArray saved = hashOf(local());
        // Changes the database of the open diary but not its file, so the file still matches the
        // hash taken before.
        diary->addReport();
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(save ? QMessageBox::Save : QMessageBox::Cancel);
        QVERIFY(sync->startCloudSync(true));
        QCOMPARE(KVZMessageBox::shown().first().title, QString("Dokument geändert"));
        QCOMPARE(KVZDocument::isModified(), !save);
        QCOMPARE(hashOf(cloud()), hashOf(local()));
        // Saved: the file differs from the earlier hash. Declined: it is unchanged, and the cloud
        // copy equals this older state while the third report stays open and unsaved.
        QCOMPARE(hashOf(local()) == saved, !save);
        QCOMPARE(calls.contains("submit"), save);
        QVERIFY(listed());
    }

    // Cloud copies are named after the file alone, so local/Bau.kz2 and anderswo/Bau.kz2 would
    // share one cloud file. The second diary is refused, the box names both paths, and the cloud
    // file of the first is left as it was.
    void anotherListedDiaryOfThatName()
    {
        placeCloudVersion();
        const QString other = path("anderswo/Bau.kz2");
        sync->addSyncFile2List(other, {});
        QVERIFY(!sync->startCloudSync(true));
        QCOMPARE(shownTitles(), QStringList{"Automatische Synchronisation"});
        QVERIFY(lastText().contains(QString("Dokument\n%1\nnicht").arg(QDir::toNativeSeparators(local()))));
        QVERIFY(lastText().contains(QString("( %1 )").arg(QDir::toNativeSeparators(other))));
        QCOMPARE(hashOf(cloud()), cloudVersion);
    }

    // A choice is the position in the button list: 0 keeps the local document, 1 the cloud
    // version, 2 is "Abbrechen". -1 stands for closing the box without a button and must act like
    // cancelling.
    void sameNameCancelled_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("Abbrechen") << 2;
        QTest::newRow("Escape") << -1;
    }

    void sameNameCancelled()
    {
        QFETCH(int, choice);
        placeCloudVersion();
        const QByteArray localBefore = hashOf(local());
        KVZMessageBox::setNextChoice(choice);
        QVERIFY(!sync->startCloudSync(true));
        QCOMPARE(shownTitles(), QStringList{"Cloud Fehler"});
        const QString text = lastText();
        // KB here is size / 1024 rounded down, unlike the MB of firstCopyNotice(), which divides
        // by powers of ten.
        QVERIFY(text.contains(QString("Dateigröße: %1 KB").arg(QFileInfo(local()).size() / 1024)));
        QVERIFY(text.contains(QDir::toNativeSeparators(path("local/Bau.cloud_backup.kz2"))));
        QVERIFY(text.contains(QDir::toNativeSeparators(localCopy())));
        QCOMPARE(KVZMessageBox::lastShown().buttons,
                 (QStringList{"Lokales Dokument behalten", "Cloud-Version behalten", "Abbrechen"}));
        QCOMPARE(hashOf(cloud()), cloudVersion);
        QCOMPARE(hashOf(local()), localBefore);
        // The question already names both backup paths, but no backup may be written before a
        // choice is made.
        QVERIFY(QDir(path("local")).entryList({"*_backup*"}).isEmpty());
        QVERIFY(!listed());
    }

    // Keeping the local version: the cloud file is backed up, then replaced by the first copy.
    void keepingTheLocalVersion_data()
    {
        // A silent run leaves out the introduction and the closing notice. The question about the
        // cloud file and the backup message are shown in both modes; the "Dateifehler" box of a
        // failed replacement appears only when not silent.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("kept") << "" << false
                              << QStringList{"Automatische Synchronisation", "Cloud Fehler",
                                             "Backup der Cloud-Datei", "Automatische Synchronisation"};
        QTest::newRow("backup fails")
            << "backup" << true << QStringList{"Cloud Fehler", "Backup der Cloud-Datei"};
        QTest::newRow("replace fails") << "replace" << false
                                       << QStringList{"Automatische Synchronisation", "Cloud Fehler",
                                                      "Backup der Cloud-Datei", "Dateifehler"};
        QTest::newRow("replace fails, silent")
            << "replace" << true << QStringList{"Cloud Fehler", "Backup der Cloud-Datei"};
    }

    // The backup has to exist before the cloud file may be replaced. If the backup fails, the
    // cloud file keeps its bytes and the diary is not listed; if the replacement fails, the backup
    // is there and the cloud file is still the old one.
    void keepingTheLocalVersion()
    {
        QFETCH(QString, failure);
        QFETCH(bool, silent);
        QFETCH(QStringList, titles);
        placeCloudVersion();
        // A taken backup name moves the backup on.
        QVERIFY(KvzTest::writeBytes(path("local/Bau.cloud_backup.kz2"), "älter"));
        // Files are copied to a ".part" name first. The plain backup name is taken by the file
        // written above, so the next one is Bau.cloud_backup.01.kz2 and its partial file is the
        // target that must fail.
        files.failCopiesTo = failure == "backup" ? "cloud_backup.01.kz2.part" : QString();
        // The cloud file's replacement fails, not that of its backup.
        files.failReplacesOf = failure == "replace" ? "Tramveld/Bau.kz2" : QString();
        KVZFileOps::setInstance(&files);
        // The introduction uses up this Ok. It is not shown in a silent run, so nothing is queued
        // for it there.
        if (!silent)
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextChoice(0);

        QCOMPARE(sync->startCloudSync(silent), failure.isEmpty());
        QCOMPARE(shownTitles(), titles);
        const QString backup = path("local/Bau.cloud_backup.01.kz2");
        QCOMPARE(hashOf(backup), failure == "backup" ? QByteArray() : cloudVersion);
        QCOMPARE(hashOf(cloud()), failure.isEmpty() ? hashOf(local()) : cloudVersion);
        QCOMPARE(listed(), failure.isEmpty());
        QCOMPARE(reports(), 2);
        QVERIFY(!QFile::exists(cloud() + ".part"));
    }

    // Keeping the cloud version: the diary is replaced (its backups rotated) and opened again.
    void keepingTheCloudVersion_data()
    {
        // The count tells which version is open: 1 is the cloud version, 2 the untouched local
        // diary. After a failed copy the diary is open again with its 2 reports; a failed
        // reopening leaves none open.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("reportsAfter"); // 0: no diary open
        QTest::newRow("kept") << "" << true << 1;
        QTest::newRow("copy fails") << "copy" << false << 2;
        QTest::newRow("reopen fails") << "reopen" << false << 0;
        QTest::newRow("close fails") << "close" << false << 2;
    }

    void keepingTheCloudVersion()
    {
        QFETCH(QString, failure);
        QFETCH(bool, answer);
        QFETCH(int, reportsAfter);
        placeCloudVersion();
        const QByteArray localBefore = hashOf(local());
        const QByteArray backupBefore = hashOf(local() + ".bak");
        // Two points of failure: the partial file of the download, before the local diary is
        // replaced, and the working copy made on opening, after it has been replaced. That is why
        // "reopen" leaves the cloud version on disk although the call returns false.
        files.failCopiesTo = failure == "copy"     ? "local/Bau.kz2.part"
                             : failure == "reopen" ? ".workingcopy"
                                                   : "";
        closeFails = failure == "close";
        KVZFileOps::setInstance(&files);
        KVZMessageBox::setNextChoice(1);

        QCOMPARE(sync->startCloudSync(true), answer);
        QCOMPARE(listed(), answer);
        QCOMPARE(doc()->isStateValid(), reportsAfter > 0);
        if (reportsAfter > 0)
            QCOMPARE(reports(), reportsAfter);
        QCOMPARE(hashOf(local()), failure.isEmpty() || failure == "reopen" ? cloudVersion : localBefore);
        QCOMPARE(hashOf(cloud()), cloudVersion);
        // A download that fails moves no backup.
        if (failure != "close")
            QCOMPARE(hashOf(local() + ".bak"), failure == "copy" ? backupBefore : localBefore);
        // The diary is kept beside before anything replaces it.
        QCOMPARE(hashOf(localCopy()), localBefore);
        const QStringList titles = shownTitles();
        if (failure == "copy")
            QVERIFY(titles.contains("Fehler Automatische Synchronisation"));
        if (failure == "reopen") {
            QCOMPARE(titles.last(), QString("Dateifehler"));
            QCOMPARE(KVZMessageBox::lastShown().text, QString("Fehler beim Öffnen des Dokuments\n%1.\n")
                                                          .arg(QDir::toNativeSeparators(path("local"))));
        }
        if (failure == "close")
            QCOMPARE(titles.last(), QString("Fehler Automatische Synchronisation"));
        if (answer) {
            QCOMPARE(sync->getDatefromSyncFile(local(), 2), KVZSyncFileTime::of(cloud()));
            QVERIFY(calls.contains("button 1"));
        }
    }

    // Unsaved changes are saved before the cloud version replaces the diary, and the diary is
    // kept beside under the name the question gave, whatever number of save backups is kept.
    void cloudVersionOverUnsavedChanges_data()
    {
        // The column backups sets how many save backups are kept. The value 0 proves that the copy
        // kept beside does not depend on them.
        QTest::addColumn<bool>("submitWorks");
        QTest::addColumn<int>("backups"); // "file/NumberOfBackups"; -1 not stored
        QTest::newRow("saved and kept") << true << -1;
        QTest::newRow("saved and kept, no save backups") << true << 0;
        QTest::newRow("edits not written") << false << -1;
    }

    void cloudVersionOverUnsavedChanges()
    {
        QFETCH(bool, submitWorks);
        QFETCH(int, backups);
        this->submitWorks = submitWorks;
        if (backups >= 0)
            QSettings().setValue("file/NumberOfBackups", backups);
        placeCloudVersion();
        const QByteArray localBefore = hashOf(local());
        diary->addReport(); // three reports, not saved
        KVZDocument::setModified(true);
        KVZMessageBox::setNextChoice(1);
        QCOMPARE(sync->startCloudSync(true), submitWorks);
        // Edits that cannot be written stop the exchange before anything is touched: the file, the
        // three open reports and the modified flag stay, and no copy is made beside.
        if (!submitWorks) {
            QCOMPARE(hashOf(local()), localBefore);
            QCOMPARE(reports(), 3);
            QVERIFY(KVZDocument::isModified());
            QVERIFY(!QFile::exists(localCopy()));
            return;
        }
        QCOMPARE(reports(), 1);
        QVERIFY(!KVZDocument::isModified());
        // The first box is the question, the second reports the backup. Both have to name the same
        // path, so the user finds the copy where the question promised it.
        QVERIFY(KVZMessageBox::shown().first().text.contains(QDir::toNativeSeparators(localCopy())));
        QCOMPARE(KvzTest::shownTitles().at(1), QString("Datei Backup"));
        QVERIFY(KVZMessageBox::shown().at(1).text.endsWith(QDir::toNativeSeparators(localCopy()) + "."));
        // Opening the kept copy shows 3 reports: the unsaved one was saved before the copy was
        // made. With the order reversed it would hold only 2.
        bool ok = true;
        QVERIFY(doc()->closeDocument());
        QVERIFY(doc()->openDocument(localCopy(), ok));
        QCOMPARE(reports(), 3);
    }

    // Switching off something that is not on counts as success. The window is told anyway, so its
    // button ends up hidden; without asking, no box appears.
    void switchingOffAnUnlistedDiary()
    {
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(sync->stopCloudSync(true));
        QCOMPARE(lastText(), QString("Synchronisation ist für dieses Dokument nicht eingeschaltet."));
        QCOMPARE(calls, (QStringList{"button 0", "state Bau.kz2"}));
        KVZMessageBox::clearShown();
        QVERIFY(sync->stopCloudSync(false));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void switchingOffCancelled()
    {
        sync->addSyncFile2List(local(), {});
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        QVERIFY(!sync->stopCloudSync(true));
        QVERIFY(listed());
    }

    void missingCloudCopy_data()
    {
        // Boxes when asked: the confirmation, the error about the missing copy and, if switched
        // off, the closing notice, which makes 3; cancelling at the error leaves 2. Without
        // asking, the missing copy is passed over and the diary is taken off the list.
        QTest::addColumn<bool>("ask");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("boxes");
        QTest::newRow("asked, switched off") << true << 0 << true << 3;
        QTest::newRow("asked, cancelled") << true << 1 << false << 2;
        QTest::newRow("not asked") << false << 0 << true << 0;
    }

    void missingCloudCopy()
    {
        QFETCH(bool, ask);
        QFETCH(int, choice);
        QFETCH(bool, answer);
        QFETCH(int, boxes);
        // Listed with empty times and without a file in the cloud folder, which is the state under
        // test.
        sync->addSyncFile2List(local(), {});
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextChoice(choice);
        QCOMPARE(sync->stopCloudSync(ask), answer);
        QCOMPARE(KVZMessageBox::shown().size(), boxes);
        if (ask)
            QCOMPARE(KVZMessageBox::shown().at(1).title, QString("Cloud Fehler"));
        QCOMPARE(listed(), !answer);
        QCOMPARE(calls.contains("button 0"), answer);
    }

    // A listed diary with its cloud copy as recorded (and its master data beside it).
    void listInStep()
    {
        // The recorded times are read from the files themselves, after the copy was made. The
        // cloud copy thus counts as unchanged, and switching off has no conflict to settle.
        QVERIFY(QFile::copy(local(), cloud()));
        QVERIFY(KvzTest::writeBytes(path("drive/Apps/Tramveld/Bau.mdd"), "stamm"));
        sync->addSyncFile2List(local(), {KVZSyncFileTime::of(local()), KVZSyncFileTime::of(cloud())});
        KVZMessageBox::clearShown();
        calls.clear();
    }

    // Unsaved changes alone cause no conflict when the cloud copy is as recorded. The copy and its
    // master data file are deleted, and the open diary keeps its changes and its modified flag.
    void switchingOffAnUnchangedCopy()
    {
        listInStep();
        KVZDocument::setModified(true); // changes of the open diary stay
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(sync->stopCloudSync(true));
        QVERIFY(!QFile::exists(cloud()));
        QVERIFY(!QFile::exists(path("drive/Apps/Tramveld/Bau.mdd")));
        QVERIFY(!listed());
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(shownTitles(),
                 (QStringList{"Automatische Synchronisation", "Automatische Synchronisation"}));
        QVERIFY(lastText().startsWith("Die automatische Synchronisation wurde ausgeschaltet."));
        QCOMPARE(calls, (QStringList{"button 0", "state Bau.kz2"}));
    }

    // Failing to delete the cloud copy is reported with its path but does not keep synchronisation
    // on. The master data file is still removed and the diary leaves the list.
    void copiesThatCannotBeDeleted()
    {
        listInStep();
        files.failRemovalsOf = "Tramveld/Bau.kz2";
        KVZFileOps::setInstance(&files);
        QVERIFY(sync->stopCloudSync(false));
        QCOMPARE(shownTitles(), QStringList{"Cloud Fehler"});
        QVERIFY(lastText().contains(QDir::toNativeSeparators(cloud())));
        QVERIFY(!QFile::exists(path("drive/Apps/Tramveld/Bau.mdd")));
        QVERIFY(!listed());
    }

    void waitingExchangeFiles_data()
    {
        // Choice 1 leads to a second question. Answering No there keeps both files, yet switching
        // off goes on and ends as with "kept".
        QTest::addColumn<int>("choice"); // import, delete, keep
        QTest::addColumn<bool>("reallyDelete");
        QTest::addColumn<int>("left"); // exchange files left in the cloud folder
        QTest::newRow("imported") << 0 << false << 0;
        QTest::newRow("deleted") << 1 << true << 0;
        QTest::newRow("delete, second No") << 1 << false << 2;
        QTest::newRow("kept") << 2 << false << 2;
    }

    void waitingExchangeFiles()
    {
        QFETCH(int, choice);
        QFETCH(bool, reallyDelete);
        QFETCH(int, left);
        listInStep();
        placeExchangeFiles();
        KVZMessageBox::setNextChoice(choice);
        if (choice == 1)
            KVZMessageBox::setNextAnswer(reallyDelete ? QMessageBox::Yes : QMessageBox::No);
        QVERIFY(sync->stopCloudSync(false));
        QVERIFY(KVZMessageBox::shown().first().text.startsWith("Es stehen noch 2 Austauschdateien"));
        QCOMPARE(waitingFiles(), left);
        // Only importing touches the diary: edits are submitted first, two reports are added and
        // the result is saved. Deleting or keeping the files leaves it at 2 reports.
        QCOMPARE(calls.contains("submit"), choice == 0);
        QCOMPARE(calls.contains("save 0 1"), choice == 0);
        QCOMPARE(reports(), choice == 0 ? 4 : 2);
        if (choice == 0)
            QCOMPARE(calls.mid(0, 3), (QStringList{"submit", "release", "first"}));
        QVERIFY(!listed());
    }

    // The import was asked for but cannot start while edits are unwritten, so switching off stops
    // as a whole. The exchange files, the list entry and the cloud copy all stay, and the call can
    // be repeated.
    void unwrittenEditsKeepTheDiaryListed()
    {
        listInStep();
        placeExchangeFiles();
        submitWorks = false;
        KVZMessageBox::setNextChoice(0);
        QVERIFY(!sync->stopCloudSync(false));
        QVERIFY(lastText().startsWith("Es stehen noch 2 Austauschdateien"));
        QCOMPARE(waitingFiles(), 2);
        QVERIFY(listed());
        QVERIFY(QFile::exists(cloud()));
    }

    // A cloud copy changed since the last copy: taken over or given up by choice.
    void changedCloudCopy_data()
    {
        // First choice: 0 drops the own changes, 1 the mobile ones, 2 cancels, -1 is the closed
        // box. After 1 a second question follows: 0 saves now, 1 later. An unchanged diary is not
        // asked anything and takes the cloud version over.
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<bool>("invalidTime");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("reportsAfter");
        QTest::addColumn<bool>("modifiedAfter");
        QTest::addColumn<bool>("savedSinceCopy"); // the diary's upload after its last save failed
        QTest::newRow("no changes: taken over")
            << false << QList<int>{} << false << true << 1 << false << false;
        QTest::newRow("no recorded time: taken over")
            << false << QList<int>{} << true << true << 1 << false << false;
        QTest::newRow("saved since the last copy: kept beside, taken over")
            << false << QList<int>{} << false << true << 1 << false << true;
        QTest::newRow("drop own changes") << true << QList<int>{0} << false << true << 1 << false << false;
        QTest::newRow("drop own changes, saved since the last copy: kept beside")
            << true << QList<int>{0} << false << true << 1 << false << true;
        QTest::newRow("drop mobile changes, save later")
            << true << QList<int>{1, 1} << false << true << 3 << true << false;
        QTest::newRow("drop mobile changes, save now")
            << true << QList<int>{1, 0} << false << true << 3 << false << false;
        QTest::newRow("cancelled") << true << QList<int>{2} << false << false << 3 << true << false;
        QTest::newRow("closed") << true << QList<int>{-1} << false << false << 3 << true << false;
    }

    void changedCloudCopy()
    {
        QFETCH(bool, modified);
        QFETCH(QList<int>, choices);
        QFETCH(bool, invalidTime);
        QFETCH(bool, answer);
        QFETCH(int, reportsAfter);
        QFETCH(bool, modifiedAfter);
        QFETCH(bool, savedSinceCopy);
        placeCloudVersion();
        const QByteArray localBefore = hashOf(local());
        // The cloud file is dated 60 seconds after the recorded time and so counts as changed; an
        // invalid recorded time has the same effect. For savedSinceCopy the recorded local time
        // lies 60 seconds before the file's own, which makes the local file newer than its last
        // copy.
        const QDateTime synced = KVZSyncFileTime::of(local());
        setTime(cloud(), synced.addSecs(60));
        sync->addSyncFile2List(
            local(), {savedSinceCopy ? synced.addSecs(-60) : synced, invalidTime ? QDateTime() : synced});
        if (modified) {
            diary->addReport();
            KVZDocument::setModified(true);
        }
        KVZMessageBox::clearShown();
        for (int choice : choices)
            KVZMessageBox::setNextChoice(choice);

        QCOMPARE(sync->stopCloudSync(false), answer);
        // 1 is the cloud version taken over; 3 is the local diary with its 2 saved reports and the
        // unsaved one.
        QCOMPARE(reports(), reportsAfter);
        QCOMPARE(KVZDocument::isModified(), modifiedAfter);
        QCOMPARE(listed(), !answer);
        QCOMPARE(QFile::exists(cloud()), !answer);
        if (reportsAfter == 1)
            QCOMPARE(hashOf(local()), cloudVersion);
        if (modified)
            QCOMPARE(shownTitles().first(), QString("Cloud Konflikt"));
        // The copy beside is made only when the file holds saves that never reached the cloud. It
        // equals the last saved state with 2 reports, so an unsaved third report that was given up
        // is not in it.
        QCOMPARE(hashOf(localCopy()), savedSinceCopy ? localBefore : QByteArray());
        QCOMPARE(shownTitles().contains("Datei Backup"), savedSinceCopy);
        if (!modified && !savedSinceCopy)
            QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The column open is whether a diary is still open afterwards. Only a failed closing leaves it
    // open; unlike when switching on, a failed copy here ends with none open.
    void takingOverFails_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("open");
        QTest::newRow("close fails") << "close" << true;
        QTest::newRow("copy fails") << "copy" << false;
        QTest::newRow("reopen fails") << "reopen" << false;
    }

    void takingOverFails()
    {
        QFETCH(QString, failure);
        QFETCH(bool, open);
        placeCloudVersion();
        const QDateTime synced = KVZSyncFileTime::of(local());
        setTime(cloud(), synced.addSecs(60));
        sync->addSyncFile2List(local(), {synced, synced});
        closeFails = failure == "close";
        files.failCopiesTo = failure == "copy"     ? "local/Bau.kz2.part"
                             : failure == "reopen" ? ".workingcopy"
                                                   : "";
        KVZFileOps::setInstance(&files);
        QVERIFY(!sync->stopCloudSync(false));
        QCOMPARE(doc()->isStateValid(), open);
        // Whichever step fails, the list entry and the cloud copy must stay, because the changed
        // cloud version has not been taken over and deleting it would lose its changes.
        QVERIFY(listed());
        QVERIFY(QFile::exists(cloud()));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included below, after the class.
KVZ_TEST_MAIN(TestSyncSwitch)
#include "tst_syncswitch.moc"
