/*
 * Checks how one diary and its cloud copy are brought into step, in both directions, in conflicts
 * and under failing disks, and how the run over the whole list works. The files are tiny SQLite
 * databases with a marker row, so a test reads from the marker which version ended up where.
 * pair() sets both file times against the recorded ones, and that difference decides between
 * upload, download and conflict. File operations and waiting go through replaceable functions: a
 * test puts in its own to make a copy or rename fail, and cleanup() puts the real ones back.
 */
#include "kvzcloudcopies.h"
#include "kvzcloudsync.h"
#include "kvzfilefixtures.h"
#include "kvzfileops.h"
#include "kvzlockinfo.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"
#include "kvzsyncdecision.h"
#include "kvzsyncfiletime.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <utility>

namespace {
// The time recorded for both files in most tests; file times are given as seconds away from it.
const QDateTime Base(QDate(2026, 5, 4), QTime(9, 30, 0));

// A small SQLite diary with one marker row.
void writeDiary(const QString& path, const QString& marker)
{
    // With an old file in place CREATE TABLE would fail and the new row would be added after the
    // old one, so markerOf() would still read the old marker.
    QFile::remove(path);
    {
        // The inner block ends the life of db and query before removeDatabase(), which warns about
        // a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "diaryfixture");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec("CREATE TABLE meta (key TEXT, value TEXT)");
        query.exec(QString("INSERT INTO meta VALUES ('marker', '%1')").arg(marker));
        db.close();
    }
    QSqlDatabase::removeDatabase("diaryfixture");
}

// Gives an empty string when the file is missing, is no database or has no marker, so a comparison
// with a real marker then fails.
QString markerOf(const QString& path)
{
    QString marker;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "diaryreader");
        db.setDatabaseName(path);
        // SQLite creates a missing file when it opens one for writing; read-only, a check leaves
        // the folder as it found it.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("SELECT value FROM meta WHERE key = 'marker'") && query.next())
                marker = query.value(0).toString();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("diaryreader");
    return marker;
}

// Has to come after the last write to the file, since writing moves the time to the present.
void setTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

// Uses Google Drive as the active cloud unless a test changes it. The local folder and the cloud
// folder are siblings in one temporary directory.
class TestCloudCopies : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<KVZCloudSync> sync;
    int activeCloud = 2;
    // The milliseconds of each wait asked for, in order. The replaced sleep function notes them
    // and returns at once, so retries take no time.
    QList<int> slept;

    QString path(const QString& name) const { return dir->filePath(name); }
    QString local() const { return path("local/Bau.kz2"); }
    // Has the same file name as local(): syncCloudFile() is given the cloud folder and the diary,
    // and finds the copy by that name.
    QString cloud() const { return path("drive/Apps/Tramveld/Bau.kz2"); }
    QString cloudFolder() const { return path("drive/Apps/Tramveld"); }

    // Both files written, listed with their times; then moved to the times given (seconds after Base).
    void pair(int localSecs, int cloudSecs, bool listed = true)
    {
        writeDiary(local(), "lokal");
        writeDiary(cloud(), "cloud");
        // Both files match the record while the diary is being listed; the shifts come afterwards.
        // pair(0, 60) thus means an unchanged diary and a cloud copy changed a minute later.
        setTime(local(), Base);
        setTime(cloud(), Base);
        if (listed)
            sync->addSyncFile2List(local(), {Base, Base});
        setTime(local(), Base.addSecs(localSecs));
        setTime(cloud(), Base.addSecs(cloudSecs));
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(path("local"));
        QDir().mkpath(cloudFolder());
        // The root alone is stored; the program's folder Apps/Tramveld lies below it, as
        // cloudFolder() has it.
        QSettings().setValue("syncCloud/activeGDriveFolder", path("drive"));
        activeCloud = 2;
        window = std::make_unique<QWidget>();
        // The hooks for opening and creating documents stay unset, as no test here opens one.
        KVZCloudSync::Hooks hooks;
        hooks.activeCloud = [this] { return activeCloud; };
        hooks.setActiveCloud = [this](int cloud) { activeCloud = cloud; };
        sync = std::make_unique<KVZCloudSync>(window.get(), nullptr, std::move(hooks));
        slept.clear();
        KVZSleep::setSleepFunction([this](int ms) { slept << ms; });
        KVZMessageBox::clearShown();
    }

    void cleanup()
    {
        // The tests install objects from their own stack. A failing QCOMPARE leaves the test
        // early, so the pointer is taken back here, where QTest comes after a failure as well.
        KVZFileOps::setInstance(nullptr);
        // The function installed by init() captures this test object and must not be left behind.
        KVZSleep::setSleepFunction(nullptr);
        sync.reset();
    }

    void decisions_data()
    {
        QTest::addColumn<int>("localSecs"); // file time against the recorded one
        QTest::addColumn<int>("cloudSecs");
        QTest::addColumn<int>("step");
        QTest::newRow("both unchanged") << 0 << 0 << int(KVZSyncDecision::Nothing);
        QTest::newRow("cloud changed") << 0 << 60 << int(KVZSyncDecision::Download);
        // A cloud copy counts as changed when its time differs at all, so an older one is fetched
        // too.
        QTest::newRow("cloud older") << 0 << -60 << int(KVZSyncDecision::Download);
        QTest::newRow("local changed") << 60 << 0 << int(KVZSyncDecision::Upload);
        // A diary older than its record is not simply uploaded: it may be a restored backup, which
        // would replace newer entries in the cloud.
        QTest::newRow("local older") << -60 << 0 << int(KVZSyncDecision::ConflictLocalOlder);
        // The older diary is looked at before the cloud's time, so a changed cloud copy does not
        // turn this into ConflictBothChanged.
        QTest::newRow("local older, cloud changed") << -60 << 60 << int(KVZSyncDecision::ConflictLocalOlder);
        QTest::newRow("both changed") << 60 << 60 << int(KVZSyncDecision::ConflictBothChanged);
    }

    void decisions()
    {
        QFETCH(int, localSecs);
        QFETCH(int, cloudSecs);
        QFETCH(int, step);
        QCOMPARE(int(KVZSyncDecision::decide(Base.addSecs(localSecs), Base.addSecs(cloudSecs), Base, Base)),
                 step);
    }

    // The result is 0 for nothing done, 1 for an upload and 2 for a download; conflicts end as an
    // upload with a box.
    void oneDiary_data()
    {
        QTest::addColumn<int>("localSecs");
        QTest::addColumn<int>("cloudSecs");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("localMarker");
        QTest::addColumn<QString>("cloudMarker");
        QTest::addColumn<QString>("box");
        QTest::newRow("nothing changed") << 0 << 0 << 0 << "lokal"
                                         << "cloud"
                                         << "";
        QTest::newRow("cloud changed") << 0 << 60 << 2 << "cloud"
                                       << "cloud"
                                       << "";
        QTest::newRow("local changed") << 60 << 0 << 1 << "lokal"
                                       << "lokal"
                                       << "";
        // The local version wins although it is the older one. The cloud version is first saved
        // beside the diary, which is checked below for the rows with a box.
        QTest::newRow("backup restored") << -60 << 0 << 1 << "lokal"
                                         << "lokal"
                                         << "Fehler Cloud Synchronisation";
        QTest::newRow("both changed") << 60 << 60 << 1 << "lokal"
                                      << "lokal"
                                      << "Fehler Cloud Synchronisation";
        // The cloud copy gets 09:30:00.700 against a recorded 09:30:00. Times are compared by the
        // second, so nothing is copied and the markers stay different.
        QTest::newRow("change in the same second") << 0 << 0 << 0 << "lokal"
                                                   << "cloud"
                                                   << "";
    }

    void oneDiary()
    {
        QFETCH(int, localSecs);
        QFETCH(int, cloudSecs);
        QFETCH(int, result);
        QFETCH(QString, localMarker);
        QFETCH(QString, cloudMarker);
        QFETCH(QString, box);
        pair(localSecs, cloudSecs);
        if (QTest::currentDataTag() == QString("change in the same second")) {
            QFile file(cloud());
            file.open(QIODevice::ReadWrite);
            file.setFileTime(Base.addMSecs(700), QFileDevice::FileModificationTime);
        }
        QCOMPARE(sync->syncCloudFile(local(), cloudFolder()), result);
        QCOMPARE(markerOf(local()), localMarker);
        QCOMPARE(markerOf(cloud()), cloudMarker);
        QCOMPARE(KvzTest::shownTitles(), box.isEmpty() ? QStringList() : QStringList{box});
        if (!box.isEmpty()) {
            // The losing version is kept in the diary's folder, not in the cloud folder.
            QCOMPARE(markerOf(path("local/Bau.cloud_backup.kz2")), QString("cloud"));
            QVERIFY(KVZMessageBox::lastShown().text.contains(
                QDir::toNativeSeparators(path("local/Bau.cloud_backup.kz2"))));
        }
        KVZMessageBox::clearShown();
        // The first run has recorded the new times, so a second one finds both files in step.
        // Without that record it would copy again or report the conflict again.
        QCOMPARE(sync->syncCloudFile(local(), cloudFolder()), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(QDir(path("drive/Apps/Tramveld")).entryList({"*.part"}).isEmpty());
    }

    void missingFiles_data()
    {
        QTest::addColumn<bool>("localThere");
        QTest::addColumn<bool>("cloudThere");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("choice"); // the question about the cloud copy
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("cloudKept");
        // -1 as choice sets no answer, and the result tells the cases apart: -2 no cloud copy, -3
        // no diary, -4 neither, -6 no recorded times.
        QTest::newRow("cloud copy missing") << true << false << true << -1 << -2 << false;
        QTest::newRow("diary missing, cloud copy deleted") << false << true << true << 0 << -3 << false;
        QTest::newRow("diary missing, cloud copy kept") << false << true << true << 1 << -3 << true;
        QTest::newRow("both missing") << false << false << true << -1 << -4 << false;
        QTest::newRow("no times recorded") << true << true << false << -1 << -6 << true;
        // With no path given nothing is looked up: the result is 0 and no box appears.
        QTest::newRow("no path") << false << false << false << -1 << 0 << false;
    }

    void missingFiles()
    {
        QFETCH(bool, localThere);
        QFETCH(bool, cloudThere);
        QFETCH(bool, listed);
        QFETCH(int, choice);
        QFETCH(int, result);
        QFETCH(bool, cloudKept);
        // Both files are written first and the unwanted ones removed, so a listed diary has its
        // recorded times even when its file is gone.
        pair(0, 0, listed);
        if (!localThere)
            QFile::remove(local());
        if (!cloudThere)
            QFile::remove(cloud());
        if (choice >= 0)
            KVZMessageBox::setNextChoice(choice);
        const QString given = QTest::currentDataTag() == QString("no path") ? QString() : local();
        QCOMPARE(sync->syncCloudFile(given, cloudFolder()), result);
        QCOMPARE(QFile::exists(cloud()), cloudKept);
        QCOMPARE(KVZMessageBox::shown().size(), given.isEmpty() ? 0 : 1);
        // A missing diary is not brought back from the cloud copy, even when that copy is kept.
        QCOMPARE(QFile::exists(local()), localThere);
    }

    void cloudBackupNames_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("answer");
        QTest::newRow("free") << QStringList() << "Projekt.kz2"
                              << "Projekt.cloud_backup.kz2";
        QTest::newRow("local version, free") << QStringList() << "Projekt.kz2"
                                             << "Projekt.local_backup.kz2";
        // Each kind is numbered on its own: cloud_backup.01 is taken, but the local version still
        // gets 01.
        QTest::newRow("local version, one taken")
            << QStringList{"Projekt.local_backup.kz2", "Projekt.cloud_backup.01.kz2"} << "Projekt.kz2"
            << "Projekt.local_backup.01.kz2";
        QTest::newRow("two taken") << QStringList{"Projekt.cloud_backup.kz2", "Projekt.cloud_backup.01.kz2"}
                                   << "Projekt.kz2"
                                   << "Projekt.cloud_backup.02.kz2";
        // The name without a number and 01 to 09 are ten taken names, so the next number is 10,
        // with no zero in front.
        QStringList nine{"P.cloud_backup.kz2"};
        for (int n = 1; n <= 9; ++n)
            nine << QString("P.cloud_backup.0%1.kz2").arg(n);
        QTest::newRow("ten") << nine << "P.kz2"
                             << "P.cloud_backup.10.kz2";
        // Only the .kz2 at the end is the suffix; the one inside the name stays where it is.
        QTest::newRow(".kz2 inside") << QStringList() << "a.kz2b.kz2"
                                     << "a.kz2b.cloud_backup.kz2";
        QTest::newRow(".kz2 twice") << QStringList() << "a.kz2.kz2"
                                    << "a.kz2.cloud_backup.kz2";
        // The suffix is found in either case and written back as .kz2, so Bau.KZ2 meets the taken
        // Bau.cloud_backup.kz2 and goes on to 01.
        QTest::newRow(".KZ2") << QStringList{"Bau.cloud_backup.kz2"} << "Bau.KZ2"
                              << "Bau.cloud_backup.01.kz2";
        QTest::newRow("no suffix") << QStringList() << "Bau"
                                   << "Bau.cloud_backup.kz2";
        QTest::newRow(".kz2 alone") << QStringList() << ".kz2"
                                    << ".cloud_backup.kz2";
    }

    void cloudBackupNames()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, fileName);
        QFETCH(QString, answer);
        // Opening for writing is enough to create the empty file; the temporary QFile closes it at
        // the end of the statement.
        for (const QString& name : taken)
            QFile(path(name)).open(QIODevice::WriteOnly);
        // The expected name picks the function: one takes the diary's full path, the other a
        // folder and a file name.
        const QString named = answer.contains(".local_backup")
                                  ? KVZCloudCopies::localCopyPath(path(fileName))
                                  : KVZCloudCopies::getCloudFileBackupPath(dir->path(), fileName);
        QCOMPARE(named, path(answer));
    }

    // The copy of the losing version is put in place by a rename that replaces no file, or where
    // the file system cannot rename so, by a second name. Another program taking the free name
    // just before the placing moves the copy on to the next number, and that program's file
    // stays as it was; where neither way works, no copy is made and the box says why.
    void conflictCopiesReplaceNoFile_data()
    {
        QTest::addColumn<bool>("cloudVersion");
        QTest::addColumn<bool>("renamesFree"); // the file system renames without replacing
        QTest::addColumn<bool>("links");       // it gives a file a second name
        QTest::addColumn<bool>("takenMeanwhile");
        QTest::addColumn<QString>("number"); // in the copy's name; "-": none is made
        for (const bool cloudVersion : {true, false}) {
            const auto row = [cloudVersion](const char* name, bool renamesFree, bool links, bool taken,
                                            const char* number) {
                // Fills all five columns from the arguments, so each line below is a whole row,
                // used once for the cloud version and once for the local one.
                QTest::addRow("%s, %s", cloudVersion ? "cloud version" : "local version", name)
                    << cloudVersion << renamesFree << links << taken << QString(number);
            };
            row("name free", true, true, false, "");
            row("name taken meanwhile", true, true, true, ".01");
            row("second name", false, true, false, "");
            row("second name, name taken meanwhile", false, true, true, ".01");
            row("neither", false, false, false, "-");
        }
    }

    void conflictCopiesReplaceNoFile()
    {
        QFETCH(bool, cloudVersion);
        QFETCH(bool, renamesFree);
        QFETCH(bool, links);
        QFETCH(bool, takenMeanwhile);
        QFETCH(QString, number);
        pair(60, 60);
        // Answers as a chosen file system would: the two calls return 0 or an error number, and
        // what is not blocked is passed on to the real operation.
        struct FileSystem : KVZFileOps
        {
            bool renamesFree = true;
            bool links = true;
            bool takeName = false;
            // The flag is cleared before the file is written, so one name is taken and the next
            // number stays free; otherwise the search would find each new name taken as well.
            void takeOnce(const QByteArray& name)
            {
                if (std::exchange(takeName, false))
                    writeDiary(QFile::decodeName(name), "fremd");
            }
            int renameNoReplace(const QByteArray& from, const QByteArray& to) override
            {
                takeOnce(to);
                // The name is taken even when this rename is refused. In the "second name, name
                // taken meanwhile" row the link that follows therefore meets the foreign file and
                // the copy moves on to .01.
                return renamesFree ? KVZFileOps::renameNoReplace(from, to) : EINVAL;
            }
            int hardLink(const QByteArray& existing, const QByteArray& newName) override
            {
                takeOnce(newName);
                // EPERM is what link() gives on a file system without hard links.
                return links ? KVZFileOps::hardLink(existing, newName) : EPERM;
            }
        } ops;
        ops.renamesFree = renamesFree;
        ops.links = links;
        ops.takeName = takenMeanwhile;
        KVZFileOps::setInstance(&ops);
        const QString tag = cloudVersion ? "cloud_backup" : "local_backup";
        const QString first = path(QString("local/Bau.%1.kz2").arg(tag));
        QString copy;
        // The path of the finished copy comes back in the third or second argument; neither
        // function shows a box itself, as the count of boxes below proves.
        const bool made = cloudVersion ? KVZCloudCopies::backUpCloudFile(cloud(), local(), copy)
                                       : KVZCloudCopies::backUpLocalFile(local(), copy);
        QVERIFY(QDir(path("local")).entryList({"*.part"}).isEmpty());
        QCOMPARE(markerOf(local()), QString("lokal"));
        QCOMPARE(markerOf(cloud()), QString("cloud"));
        if (number == "-") {
            QVERIFY(!made);
            QVERIFY(!QFile::exists(first));
            const QString reason = "Das Laufwerk kann eine Datei nicht umbenennen, ohne eine gleichnamige "
                                   "Datei zu ersetzen.";
            QCOMPARE(KVZCloudCopies::reason(), reason);
            // Told by the box of the command that wanted the copy.
            if (cloudVersion)
                QCOMPARE(sync->syncCloudFile(local(), cloudFolder()), -5);
            else
                QVERIFY(!KVZCloudCopies(window.get(), {}).keepLocalVersion(local()));
            QCOMPARE(KVZMessageBox::shown().size(), 1);
            QVERIFY2(KVZMessageBox::lastShown().text.contains(reason),
                     qPrintable(KVZMessageBox::lastShown().text));
            QCOMPARE(markerOf(local()), QString("lokal"));
            QCOMPARE(markerOf(cloud()), QString("cloud"));
            // What follows is about a copy that was made.
            return;
        }
        QVERIFY(made);
        // The number is empty or has its own dot: cloud_backup and ".01" give
        // Bau.cloud_backup.01.kz2.
        QCOMPARE(copy, QDir::toNativeSeparators(path(QString("local/Bau.%1%2.kz2").arg(tag, number))));
        QCOMPARE(markerOf(copy), QString(cloudVersion ? "cloud" : "lokal"));
        if (takenMeanwhile)
            QCOMPARE(markerOf(first), QString("fremd"));
    }

    void downloadRotatesTheBackups_data()
    {
        // Entries read generation=marker: "bak" is the file ending in .kz2.bak, "04" the one
        // ending in .kz2.04.bak.
        QTest::addColumn<QVariant>("setting"); // invalid: none stored
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after"); // backups afterwards, with their markers
        // Five backups are bak and 01 to 04. a moves from bak to 01 and d from 03 to 04, e drops
        // out at the end, and the replaced diary becomes bak. The gap at 01 and 02 does no harm.
        QTest::newRow("default 5") << QVariant() << QStringList{"bak=a", "04=e", "03=d"}
                                   << QStringList{"bak=lokal", "01=a", "04=d"};
        QTest::newRow("1") << QVariant(1) << QStringList{"bak=a"} << QStringList{"bak=lokal"};
        // With 0 no backup is made, and the one already there is neither moved nor deleted.
        QTest::newRow("0") << QVariant(0) << QStringList{"bak=a"} << QStringList{"bak=a"};
        QTest::newRow("-1") << QVariant(-1) << QStringList() << QStringList();
        // Twelve go up to 11, so k drops out and i moves from 09 to 10, over the change to two
        // real digits.
        QTest::newRow("12") << QVariant(12) << QStringList{"09=i", "11=k"}
                            << QStringList{"bak=lokal", "10=i"};
    }

    void downloadRotatesTheBackups()
    {
        QFETCH(QVariant, setting);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        // An invalid value leaves the key out of the settings, which is how the default of 5 is
        // reached.
        if (setting.isValid())
            QSettings().setValue("file/NumberOfBackups", setting);
        pair(0, 60);
        const auto backup = [this](const QString& generation) {
            return generation == "bak" ? local() + ".bak" : local() + "." + generation + ".bak";
        };
        for (const QString& entry : before)
            writeDiary(backup(entry.section('=', 0, 0)), entry.section('=', 1));
        QCOMPARE(sync->syncCloudFile(local(), cloudFolder()), 2);
        QCOMPARE(markerOf(local()), QString("cloud"));
        QStringList found;
        for (const QString& name : QDir(path("local")).entryList({"*.bak"}, QDir::Files, QDir::Name)) {
            // Split at the dots, Bau.kz2.04.bak gives Bau, kz2, 04, bak; part 2, counted from 0,
            // is the generation.
            const QString generation = name == "Bau.kz2.bak" ? "bak" : name.section('.', 2, 2);
            found << generation + "=" + markerOf(path("local/" + name));
        }
        // The table puts bak first while the folder lists by name, so both lists are sorted before
        // they are compared.
        QStringList expected = after;
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        QCOMPARE(found, expected);
    }

    void uploadThatNeverWorks()
    {
        pair(60, 0);
        KvzTest::FailingFileOps ops;
        // An upload is first written to a .part file beside the target, so failing that copy
        // leaves the old cloud copy untouched.
        ops.failCopiesTo = ".part";
        KVZFileOps::setInstance(&ops);
        QCOMPARE(sync->copyLocalFile2CloudFolder(local(), cloud(), true), 2);
        // One first try and 200 repeats. Before each repeat it waits 300 ms, which would be a
        // minute of real time.
        QCOMPARE(ops.copies, 201);
        QCOMPARE(slept, QVector<int>(200, 300).toList());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(markerOf(cloud()), QString("cloud"));
        // Number 1 asks for the recorded time of the diary, 2 for that of the cloud copy. Base is
        // still recorded, so the upload stays due for the next run.
        QCOMPARE(sync->getDatefromSyncFile(local(), 1), Base);
        // Not silent: the same answer with its box; the old cloud copy cannot be replaced: 1.
        ops.failCopiesTo.clear();
        // The copy to the .part file works now; the step that puts it in place of the old cloud
        // copy fails.
        ops.failReplace = true;
        QCOMPARE(sync->syncCloudFile(local(), cloudFolder()), -1);
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Dateifehler"});
        QCOMPARE(markerOf(cloud()), QString("cloud"));
    }

    void downloadsThatFail_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("copy fails") << "copy";
        QTest::newRow("cloud copy cut short") << "truncated";
        QTest::newRow("cloud copy not a database") << "garbage";
    }

    void downloadsThatFail()
    {
        QFETCH(QString, fault);
        pair(0, 60);
        // A failed download leaves the backups as they were.
        writeDiary(local() + ".bak", "a");
        KvzTest::FailingFileOps ops;
        if (fault == "copy") {
            // Fails the copy itself; the other two faults let the copying work and damage what is
            // copied.
            ops.failCopiesTo = ".part";
        } else {
            QFile file(cloud());
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (fault == "truncated")
                file.resize(file.size() / 2);
            else
                file.write(QByteArray(4096, 'x'));
            // Closed before the time is set, because bytes still waiting to be written would move
            // the time again.
            file.close();
            // Damaging the file has changed its time, so it is put back to a minute after the
            // record, as pair() had it.
            setTime(cloud(), Base.addSecs(60));
        }
        KVZFileOps::setInstance(&ops);
        QCOMPARE(sync->syncCloudFile(local(), cloudFolder()), -7);
        QCOMPARE(markerOf(local()), QString("lokal"));
        // The recorded time of the cloud copy is unchanged, so the next run will try the download
        // again.
        QCOMPARE(sync->getDatefromSyncFile(local(), 2), Base);
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Dateifehler"});
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Kopieren des Dokuments Bau.kz2 in den Ordner\n"));
        QVERIFY(QDir(path("local")).entryList({"*.part"}).isEmpty());
        QCOMPARE(QDir(path("local")).entryList({"*.bak"}), QStringList{"Bau.kz2.bak"});
        // The backups are moved on only once the new file has proved good. Done earlier, a failed
        // download would push out an old backup for nothing.
        QCOMPARE(markerOf(local() + ".bak"), QString("a"));
        // Silent: the same answer without a box.
        KVZMessageBox::clearShown();
        QCOMPARE(sync->copyCloudFile2LocalFolder(cloud(), local(), true), 4);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void failingConflictBackupOverwritesNothing()
    {
        pair(60, 60);
        KvzTest::FailingFileOps ops;
        // The longer ending fails just the copy that saves the cloud version; the upload's own
        // .part file would get through. The upload must therefore not be started without that
        // saved version.
        ops.failCopiesTo = ".cloud_backup.kz2.part";
        KVZFileOps::setInstance(&ops);
        QCOMPARE(sync->syncCloudFile(local(), cloudFolder()), -5);
        QCOMPARE(markerOf(cloud()), QString("cloud"));
        QCOMPARE(markerOf(local()), QString("lokal"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("Dateifehler!\nBackup der Cloud-Datei"));
    }

    // A full disk, a folder without write permission and a missing folder, on the real file
    // system: each box reads as its cause.
    void failuresNameTheSystemsReason_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("error");
        for (const bool upload : {true, false}) {
            const char* way = upload ? "upload" : "download";
            QTest::addRow("%s, full disk", way) << upload << "full" << ENOSPC;
            QTest::addRow("%s, no write permission", way) << upload << "read-only" << EACCES;
            QTest::addRow("%s, missing folder", way) << upload << "missing" << ENOENT;
        }
    }

    void failuresNameTheSystemsReason()
    {
        QFETCH(bool, upload);
        QFETCH(QString, cause);
        QFETCH(int, error);
        // The shim has to be loaded when the program starts, so a test cannot switch it on later;
        // without it these causes cannot be produced.
        if (!KvzTest::diskShimLoaded())
            QSKIP("the disk shim is not preloaded");
        pair(60, 0);
        // The folders "gone" and "weg" are not created by init(), so the target's folder is
        // missing without any help from the shim.
        const QString target =
            cause == "missing" ? path(upload ? "gone/Bau.kz2" : "weg/Bau.kz2") : (upload ? cloud() : local());
        std::unique_ptr<KvzTest::ShimmedPath> shim;
        // The fault covers the folder of the target, so the source can still be read, and lasts as
        // long as the object lives.
        if (cause != "missing")
            shim = std::make_unique<KvzTest::ShimmedPath>(cause == "full" ? KvzTest::ShimmedPath::Full
                                                                          : KvzTest::ShimmedPath::ReadOnly,
                                                          QFileInfo(target).absolutePath());
        const int answer = upload ? sync->copyLocalFile2CloudFolder(local(), target, false)
                                  : sync->copyCloudFile2LocalFolder(cloud(), target, false);
        // Lifted before the checks, which open files in the same folder.
        shim.reset();
        QCOMPARE(answer, upload ? 2 : 4);
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Dateifehler"});
        const QString text = KVZMessageBox::lastShown().text;
        // The expected text is made from the error number, since the system's wording depends on
        // its language.
        QVERIFY2(text.endsWith("\n" + qt_error_string(error)), qPrintable(text));
        QCOMPARE(markerOf(cloud()), QString("cloud"));
        QCOMPARE(markerOf(local()), QString("lokal"));
    }

    void workingCopyBesideTheDiary_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("held by another program") << true;
        QTest::newRow("left by a crash") << false;
    }

    void workingCopyBesideTheDiary()
    {
        QFETCH(bool, held);
        pair(0, 60);
        const QString workingCopy = KVZLockInfo::workingCopyFor(local());
        writeDiary(workingCopy, "in Arbeit");
        // Declared outside the if, so the lock is held until the end of the test.
        std::unique_ptr<KvzTest::LockHolder> holder;
        if (held) {
            holder = std::make_unique<KvzTest::LockHolder>(workingCopy);
            QVERIFY(holder->held);
        }
        // A held working copy stops the download with 1, and diary and working copy stay. One that
        // nobody holds is taken as a leftover: it is deleted and the download goes on.
        QCOMPARE(sync->copyCloudFile2LocalFolder(cloud(), local(), false), held ? 1 : 0);
        QCOMPARE(QFile::exists(workingCopy), held);
        QCOMPARE(markerOf(local()), held ? QString("lokal") : QString("cloud"));
        if (held)
            QVERIFY(KVZMessageBox::lastShown().text.endsWith(
                "Die Zieldatei ist momentan zur Bearbeitung geöffnet."));
    }

    // ---- the run over the list ----

    void runOverTheList_data()
    {
        QTest::addColumn<QStringList>("inActive");
        QTest::addColumn<QStringList>("inOther");
        QTest::addColumn<int>("cloudAfter");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("synchronised");
        // The cloud is switched only when the diaries are found in the other one: three of three
        // here. In the next row two of three are not enough, and Google Drive stays active.
        QTest::newRow("all in the other cloud") << QStringList() << QStringList{"a", "b", "c"} << 1
                                                << "Die Cloud für die automatische Synchronisation wurde von "
                                                   "Google Drive auf Dropbox geändert."
                                                << true;
        QTest::newRow("two in the other cloud, one nowhere")
            << QStringList() << QStringList{"a", "b"} << 2
            << "Die automatische Synchronisation ist für 3 Kelvodexe eingeschaltet.\nDiese Kelvodex-Dateien "
               "existieren jedoch nicht in Ihrem Google Drive Ordner.\n"
            << false;
        // The count in the text is that of the missing files, 1 of 3; when none is found the other
        // wording is used.
        QTest::newRow("one of three missing") << QStringList{"a", "b"} << QStringList() << 2
                                              << "Die automatische Synchronisation ist für 3 Kelvodexe "
                                                 "eingeschaltet.\n1 dieser Kelvodex-Dateien "
                                                 "existieren nicht in Ihrem Google Drive Ordner.\n"
                                              << false;
    }

    void runOverTheList()
    {
        QFETCH(QStringList, inActive);
        QFETCH(QStringList, inOther);
        QFETCH(int, cloudAfter);
        QFETCH(QString, box);
        QFETCH(bool, synchronised);
        // The other cloud: a Dropbox root with the program's folder.
        const QString dropbox = path("Dropbox/Apps/Tramveld");
        QDir().mkpath(dropbox);
        QDir().mkpath(QDir::homePath() + "/.dropbox");
        QFile host(QDir::homePath() + "/.dropbox/host.db");
        QVERIFY(host.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The root stands base64-coded in the second line, so the first may hold anything.
        host.write("x\n" + QFile::encodeName(path("Dropbox")).toBase64() + "\n");
        host.close();
        for (const QString& name : QStringList{"a", "b", "c"}) {
            const QString diary = path("local/" + name + ".kz2");
            writeDiary(diary, "lokal");
            // An hour's distance is not needed: one minute against the recorded Base already makes
            // each diary due for upload.
            setTime(diary, Base.addSecs(60)); // changed since the last copy
            sync->addSyncFile2List(diary, {Base, Base});
            if (inActive.contains(name))
                writeDiary(cloudFolder() + "/" + name + ".kz2", "cloud");
            if (inOther.contains(name))
                writeDiary(dropbox + "/" + name + ".kz2", "cloud");
        }
        KVZMessageBox::clearShown();
        sync->syncCloudSyncFileList();
        QCOMPARE(activeCloud, cloudAfter);
        // Read with 2 as default, so a run that stores nothing counts as having kept Google Drive.
        QCOMPARE(QSettings().value("syncCloud/activeCloud", 2).toInt(), cloudAfter);
        // value(0) gives an empty entry when no box was shown; the check then fails, where first()
        // would not be allowed on an empty list.
        QVERIFY2(KVZMessageBox::shown().value(0).text.startsWith(box),
                 qPrintable(KVZMessageBox::shown().value(0).text));
        // In the second row this file still says "cloud", and in the third it does not exist and
        // reads as empty; both count as not synchronised.
        QCOMPARE(markerOf(dropbox + "/a.kz2") == "lokal", synchronised);
        // Diaries whose cloud copies were not found stay in the list, so they can be taken up
        // again when the files are back.
        QCOMPARE(sync->countSyncFiles(), 3);
    }

    void runEndsWhatCannotBeSynchronised()
    {
        sync->syncCloudSyncFileList(); // empty list: nothing, not even a box about the cloud
        QVERIFY(KVZMessageBox::shown().isEmpty());

        pair(60, 0);
        const QString other = path("local/Neubau.kz2");
        writeDiary(other, "lokal");
        writeDiary(cloudFolder() + "/Neubau.kz2", "cloud");
        // Without recorded times it cannot be told which side changed. The check leaves this diary
        // out without a word, and the run takes it off the list and says so.
        sync->addSyncFile2List(other, {}); // no times recorded
        KVZMessageBox::clearShown();
        QCOMPARE(sync->checkCloudSyncFileList4Sync(), QStringList{local()});
        QVERIFY(KVZMessageBox::shown().isEmpty());

        sync->syncCloudSyncFileList();
        QCOMPARE(markerOf(cloud()), QString("lokal"));
        // Bau is still listed after its upload; Neubau alone was removed.
        QCOMPARE(sync->getSyncFilePathList(), QStringList{local()});
        QCOMPARE(KVZMessageBox::lastShown().text,
                 "Für folgende Dokumente wurde die automatische Synchronisation ausgeschaltet:\n" +
                     QDir::toNativeSeparators(other) + "\n");
        QVERIFY(sync->checkCloudSyncFileList4Sync().isEmpty());
        activeCloud = 0;
        QVERIFY(sync->checkCloudSyncFileList4Sync().isEmpty());
    }

    // A second copy of the program, started after this one, switches the diary on; then a device
    // changes the cloud copy. The offer at close names it, the run brings it in and records times
    // that the other copy reads; once the other copy switched it off, neither names it.
    void runOverTheListTakesWhatAnotherCopyListed()
    {
        KVZCloudSync::Hooks hooks;
        hooks.activeCloud = [this] { return activeCloud; };
        // Shares nothing with sync but the stored settings, which makes it stand for a second
        // running program.
        KVZCloudSync other(window.get(), nullptr, std::move(hooks));
        // Not listed here, so that the entry comes from the other object alone.
        pair(0, 60, false);
        other.addSyncFile2List(local(), {Base, Base});
        // sync was built before the entry was made, so it has to read the stored list again
        // instead of relying on what it knew at its start.
        QCOMPARE(sync->checkCloudSyncFileList4Sync(), QStringList{local()});
        sync->syncCloudSyncFileList();
        QCOMPARE(markerOf(local()), QString("cloud"));
        QCOMPARE(other.getSyncFilePathList(), QStringList{local()});
        QCOMPARE(other.getDatefromSyncFile(local(), 1), KVZSyncFileTime::of(local()));
        // Downloading leaves the cloud copy's time alone, so the recorded one is that set by
        // pair().
        QCOMPARE(other.getDatefromSyncFile(local(), 2), Base.addSecs(60));

        other.removeFromSyncFilelist(local());
        // Another change after the removal: were the diary still listed, both the check and the
        // run would have to act on it.
        setTime(cloud(), Base.addSecs(120));
        QVERIFY(sync->checkCloudSyncFileList4Sync().isEmpty());
        KVZMessageBox::clearShown();
        sync->syncCloudSyncFileList();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(markerOf(local()), QString("cloud"));
        // The run must not write back the entry from its own memory, or the diary would be
        // switched on again.
        QCOMPARE(sync->countSyncFiles(), 0);
    }
};

KVZ_TEST_MAIN(TestCloudCopies)
#include "tst_cloudcopies.moc"
