/*
 * Runs real saves and closes of SQLite diary files in temporary folders and checks what is left on
 * disk, in the document's state and in the recorded message boxes. A test writes a version stamp
 * into the open working copy, saves, and later reads the stamp back from the diary or a backup to
 * tell which version landed where. Two substitutes for the file operations, installed through
 * KVZFileOps::setInstance(), fail one chosen call or log the calls while the base class does the
 * real work. Settings, recorded boxes and the installed file operations outlive a single document,
 * so init() resets them before the next test starts.
 */
#include "kvzbackupgenerations.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzfileops.h"
#include "kvzintegritycheck.h"
#include "kvzlockinfo.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// Gives access to the states a save reads, to stand in for a fresh open.
class Document : public KVZDocument
{
public:
    using KVZDocument::demoProject;
    using KVZDocument::lockInfoFilePath;
    using KVZDocument::state_saved;
};

// Marks the working copy with a version text, so a file can be told apart later.
void stamp(const QString& version)
{
    // The stamp goes into the database the document has open, not into the diary file, so
    // stampOf(path) shows it only after a successful save.
    QSqlQuery q(*KVZDocument::database());
    q.prepare("INSERT OR REPLACE INTO meta (key, value) VALUES ('stamp', :v)");
    q.bindValue(":v", version);
    q.exec();
}

// The stamp of a diary file on disk, "" when the file is missing or not readable.
QString stampOf(const QString& file)
{
    // A missing file, a damaged one and one without a stamp row all give an empty result, so a
    // comparison with a real version fails for each of them.
    if (!QFile::exists(file))
        return QString();
    QString result;
    {
        // The inner block ends the life of the query and the database handle before
        // removeDatabase() below. Qt complains about a connection still in use if either one
        // outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
        db.setDatabaseName(file);
        // Read-only access keeps the probe from creating or changing the file whose state is being
        // judged.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            // quick_check answers with the single row "ok" only for an intact database, so a
            // half-written file is not mistaken for a readable version.
            if (q.exec("PRAGMA quick_check") && q.next() && q.value(0).toString() == "ok" &&
                q.exec("SELECT value FROM meta WHERE key = 'stamp'") && q.next())
                result = q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("probe");
    return result;
}

// File operations that fail at the n-th call.
class FailingOps : public KVZFileOps
{
public:
    // Calls are numbered from 1, so the default -1 matches none of them and no operation fails.
    int failAt = -1;
    // Keeps counting after the failed call. interruptedSaveKeepsFiles() compares the total with
    // failAt to see whether the failure was reached at all.
    int calls = 0;
    // Free bytes that volumeOf() reports in place of the real volume's figure.
    qint64 available = -1;
    // Counts first, then compares. With failAt = 3 the calls 1 and 2 do their work, call 3 returns
    // false without touching the disk because && stops there, and call 4 works again. This is one
    // single fault, not a disk that stays broken.
    bool step() { return ++calls != failAt; }
    bool copy(const QString& a, const QString& b) override { return step() && KVZFileOps::copy(a, b); }
    bool rename(const QString& a, const QString& b) override { return step() && KVZFileOps::rename(a, b); }
    bool replace(const QString& a, const QString& b) override { return step() && KVZFileOps::replace(a, b); }
    bool link(const QString& a, const QString& b) override { return step() && KVZFileOps::link(a, b); }
    bool remove(const QString& p) override { return step() && KVZFileOps::remove(p); }
    bool syncFile(const QString& p) override { return step() && KVZFileOps::syncFile(p); }
    bool syncFolder(const QString& p) override { return step() && KVZFileOps::syncFolder(p); }
    // Bypasses step(), so asking for the free space neither shifts the call numbers nor can be the
    // call that fails.
    Volume volumeOf(const QString&) override { return {true, "Testvolume", available}; }
};

// File operations that do their work and write down each call as "op arguments".
class RecordingOps : public KVZFileOps
{
public:
    // In call order, which durableReplace() relies on when it compares positions in the list.
    QStringList calls;
    bool copy(const QString& a, const QString& b) override
    {
        // log() returns true, so the real operation runs in any case. The entry is written before
        // it, which means that a failing operation is logged as well.
        return log("copy", a, b) && KVZFileOps::copy(a, b);
    }
    bool rename(const QString& a, const QString& b) override
    {
        return log("rename", a, b) && KVZFileOps::rename(a, b);
    }
    bool replace(const QString& a, const QString& b) override
    {
        return log("replace", a, b) && KVZFileOps::replace(a, b);
    }
    bool link(const QString& a, const QString& b) override
    {
        return log("link", a, b) && KVZFileOps::link(a, b);
    }
    bool remove(const QString& p) override { return log("remove", p) && KVZFileOps::remove(p); }
    bool syncFile(const QString& p) override { return log("syncFile", p) && KVZFileOps::syncFile(p); }
    bool syncFolder(const QString& p) override { return log("syncFolder", p) && KVZFileOps::syncFolder(p); }

private:
    bool log(const char* op, const QString& a, const QString& b = QString())
    {
        // Only the last part of each path is kept, because the temporary folder has a different
        // name in each run. A path ending in a slash has an empty file name, and trimmed() then
        // removes the blank left behind the operation's name.
        calls << (QLatin1String(op) + ' ' + QFileInfo(a).fileName() +
                  (b.isEmpty() ? "" : ' ' + QFileInfo(b).fileName()))
                     .trimmed();
        return true;
    }
};
} // namespace

// QtTest calls init() before each test function and again before each data row. The member dir is
// shared by all of them, so tests using it pick their own file names, while tests that list a
// folder or depend on its backups create a QTemporaryDir of their own.
class TestSave : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void init()
    {
        KVZMessageBox::clearShown();
        QSettings().clear();
        // A failed QCOMPARE or QVERIFY returns from the test at once and can skip the line that
        // uninstalls a substitute living on that test's stack. Resetting here keeps the next test
        // from calling a destroyed object.
        KVZFileOps::setInstance(nullptr);
    }

    void nothingOpen()
    {
        KVZDocument doc;
        // The results of saveDocument() seen in this class are 0 for a finished save, 1 for a
        // refusal (demo project, cancelled warning, own side database as target) and 2 when the
        // save cannot be done (nothing open, no name, no space, failed copy).
        QCOMPARE(doc.saveDocument(QString()), 2);
        QVERIFY(!doc.closeDocument());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void saveAsNewDocument()
    {
        qputenv("USER", "bauleiter");
        Document doc;
        QVERIFY(doc.createDocument(false));
        const QString tempCopy = doc.getFilepathWorkingCopy();
        const QString path = dir.filePath("Neu.kz2");
        // The spies are attached after createDocument(), so they count only the change from the
        // temporary document to the named one: one close and one open.
        QSignalSpy closed(&doc, &KVZDocument::documentClosed);
        QSignalSpy opened(&doc, &KVZDocument::documentOpened);
        QCOMPARE(doc.saveDocument(path), 0);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(doc.getFilepath(), path);
        QCOMPARE(doc.getFilepathWorkingCopy(), path + ".workingcopy");
        // The working copy moves next to the diary under a new name, and the temporary one must
        // not be left behind.
        QVERIFY(!QFile::exists(tempCopy));
        QVERIFY(QFile::exists(path));
        QVERIFY(doc.isStateSaved() && !doc.isStateNew() && doc.isStateValid());
        QFile udf(dir.filePath("Neu.udf"));
        QVERIFY(udf.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(udf.readAll()).split('\n');
        QCOMPARE(lines.size(), 5); // four lines, each ended by a line break
        QCOMPARE(lines.at(0), QString("bauleiter"));
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d$").match(lines.at(3)).hasMatch());
        QVERIFY(doc.closeDocument());
        QVERIFY(!QFile::exists(path + ".workingcopy"));
        QVERIFY(!QFile::exists(dir.filePath("Neu.udf")));
        QVERIFY(QFile::exists(path));
        // A second close finds nothing open, returns false and emits nothing. The count of 2 below
        // is made up of the close inside the save under a new name and the one explicit close.
        QVERIFY(!doc.closeDocument());
        QCOMPARE(closed.count(), 2);
    }

    void backupRotation_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("count"); // the generations kept
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("five") << 5 << 5;
        QTest::newRow("twelve") << 12 << 12;
        // Counts beyond the backup dialog's range keep its bounds (and the save stays quick).
        QTest::newRow("two billion keeps 25") << 2000000000 << 25;
        QTest::newRow("negative keeps none") << -7 << 0;
    }
    // Each round stands for an open followed by two saves; the stamps show which
    // version every generation holds.
    void backupRotation()
    {
        QFETCH(int, setting);
        QFETCH(int, count);
        // Has to be stored before the first KVZBackupGenerations and the first save, as both are
        // expected to follow it.
        QSettings().setValue("file/NumberOfBackups", setting);
        QTemporaryDir folder;
        const QString path = folder.filePath("Bau.kz2");
        QCOMPARE(KVZBackupGenerations(path).count(), count);
        Document doc;
        QVERIFY(doc.createDocument(false));
        stamp("v0");
        QCOMPARE(doc.saveDocument(path), 0);
        // One round more than there are generations pushes the oldest backup out at least once.
        // For 25 generations that is 26 rounds: the last one kept holds v2a, and v1a must be gone.
        const int rounds = std::max(14, count + 1);
        for (int round = 1; round <= rounds; ++round) {
            // With the flag cleared the next save shifts the generations. In round 2 that save
            // moves v1a to generation 1, puts v1 into generation 0 and writes v2a; the following
            // save finds the flag set and only overwrites generation 0 with v2a. So v1 is lost on
            // purpose and each round leaves one generation.
            doc.state_saved = false; // as after a fresh open
            stamp(QString("v%1a").arg(round));
            QCOMPARE(doc.saveDocument(QString()), 0);
            stamp(QString("v%1").arg(round));
            QCOMPARE(doc.saveDocument(QString()), 0);
        }
        QCOMPARE(stampOf(path), QString("v%1").arg(rounds));
        if (count <= 0) {
            QVERIFY(!QFile::exists(KVZIntegrityCheck::backupName(path, 0)));
            return;
        }
        // A later save only replaces generation 0, so generation k holds what
        // generation 0 held at the end of round - k.
        for (int k = 0; k < count; ++k)
            QCOMPARE(stampOf(KVZIntegrityCheck::backupName(path, k)), QString("v%1a").arg(rounds - k));
        // Generations are numbered from 0 to count - 1, so the index count is the first that must
        // not exist.
        QVERIFY(!QFile::exists(KVZIntegrityCheck::backupName(path, count)));
        // Twelve generations end at index 11, which covers the step from one digit to two: 9 is
        // written as 09.
        if (count == 12) {
            QVERIFY(QFile::exists(path + ".09.bak"));
            QVERIFY(QFile::exists(path + ".10.bak"));
            QVERIFY(QFile::exists(path + ".11.bak"));
        }
        doc.closeDocument();
    }

    void freeSpaceRefusal_data()
    {
        QTest::addColumn<qint64>("shortfall");
        QTest::addColumn<QString>("megabytes");
        // The message gives whole megabytes, rounded down: 2500000 missing bytes show as 2 and
        // 999999 as 0.
        QTest::newRow("2.5 MB") << qint64(2500000) << "2";
        QTest::newRow("just under 1 MB") << qint64(999999) << "0";
    }
    void freeSpaceRefusal()
    {
        QFETCH(qint64, shortfall);
        QFETCH(QString, megabytes);
        Document doc;
        QVERIFY(doc.createDocument(false));
        const QString path = dir.filePath("Platz.kz2");
        QCOMPARE(doc.saveDocument(path), 0);
        FailingOps ops;
        // a second save frees the size of generation 0 and needs the working copy
        ops.available = QFileInfo(doc.getFilepathWorkingCopy()).size() -
                        QFileInfo(KVZIntegrityCheck::backupName(path, 0)).size() - shortfall;
        KVZFileOps::setInstance(&ops);
        KVZMessageBox::clearShown();
        QCOMPARE(doc.saveDocument(QString()), 2);
        // Uninstalled before the checks, so that neither an early return nor closeDocument() uses
        // the local object.
        KVZFileOps::setInstance(nullptr);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Speicherplatz nicht ausreichend"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("Testvolume"));
        QVERIFY(KVZMessageBox::lastShown().text.contains(QString("mindestens %1 MB").arg(megabytes)));
        QVERIFY(doc.isStateValid()); // reopened
        doc.closeDocument();
    }

    // Whatever single file operation fails, the diary file and its newest backup stay readable.
    void interruptedSaveKeepsFiles_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("firstSave");
        // firstSave selects the path through the save: true clears state_saved, so the generations
        // are shifted, while false lets the save overwrite generation 0. With a count of 0 there
        // are no backups to look after.
        QTest::newRow("n=0") << 0 << true;
        QTest::newRow("n=3 first") << 3 << true;
        QTest::newRow("n=3 later") << 3 << false;
    }
    void interruptedSaveKeepsFiles()
    {
        QFETCH(int, count);
        QFETCH(bool, firstSave);
        QSettings().setValue("file/NumberOfBackups", count);
        // Each pass starts from a new folder and a new document and fails one call further on. If
        // an undisturbed save makes 7 calls, passes 1 to 7 each break one of them; pass 8 runs
        // through, counts 7 calls, which is less than 8, and ends the loop.
        for (int failAt = 1;; ++failAt) {
            QTemporaryDir folder;
            const QString path = folder.filePath("Bau.kz2");
            Document doc;
            QVERIFY(doc.createDocument(false));
            stamp("old");
            QCOMPARE(doc.saveDocument(path), 0);
            stamp("older");
            QCOMPARE(doc.saveDocument(QString()), 0); // gives a generation 0 to keep
            doc.state_saved = !firstSave;
            stamp("new");
            // Installed only around the save under test, so call 1 is the first operation of that
            // save and not one of the preparation.
            FailingOps ops;
            ops.failAt = failAt;
            KVZFileOps::setInstance(&ops);
            const int result = doc.saveDocument(QString());
            KVZFileOps::setInstance(nullptr);
            // Read after the real operations are back and before the document is closed, so it
            // shows exactly what the interrupted save left.
            const QString onDisk = stampOf(path);
            QVERIFY2(onDisk == "older" || onDisk == "new",
                     qPrintable(QString("step %1: %2").arg(failAt).arg(onDisk)));
            if (count > 0) {
                QString newestBackup;
                // Looks from the newest generation to the oldest and takes the first readable one.
                // A failure halfway through shifting may leave a gap at generation 0, and that is
                // accepted as long as a later one can be read.
                for (int k = 0; k < count && newestBackup.isEmpty(); ++k)
                    newestBackup = stampOf(KVZIntegrityCheck::backupName(path, k));
                QVERIFY2(!newestBackup.isEmpty(), qPrintable(QString::number(failAt)));
                // the version the save replaced is kept: on disk or as a backup
                if (onDisk == "new")
                    QCOMPARE(newestBackup, QString("older"));
            }
            // Stricter than the check above: the return value has to agree with the disk. A save
            // that gets over a failed step and returns 0 must have written "new", and one that
            // reports an error must have left "older" in place.
            QCOMPARE(onDisk, QString(result == 0 ? "new" : "older"));
            // The new file is first built under a name containing ".saving", and none of these may
            // remain, whichever step failed.
            QCOMPARE(QDir(folder.path()).entryList({"*.saving*"}), QStringList());
            // A failed save must leave the document open and usable, so that the user's entries
            // are not lost with it.
            QVERIFY(doc.isStateValid());
            QVERIFY(doc.closeDocument());
            if (ops.calls < failAt)
                break; // every operation of this save has been failed once
        }
    }

    void durableReplace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("save as") << "save as";
        QTest::newRow("first save after open") << "first";
        QTest::newRow("repeat save") << "repeat";
    }
    // The new file is complete on disk before it takes the diary's name, and the
    // rename is made durable by a sync of the folder; the working copy is never synced.
    void durableReplace()
    {
        QFETCH(QString, kind);
        QSettings().setValue("file/NumberOfBackups", 2);
        QTemporaryDir folder;
        const QString path = folder.filePath("Bau.kz2");
        Document doc;
        QVERIFY(doc.createDocument(false));
        // For "save as" the diary does not exist yet and the stamped save below is its first. The
        // other two kinds need an existing diary and differ only in state_saved.
        if (kind != "save as") {
            QCOMPARE(doc.saveDocument(path), 0);
            doc.state_saved = kind == "repeat";
        }
        stamp("durable");
        RecordingOps ops;
        KVZFileOps::setInstance(&ops);
        QCOMPARE(doc.saveDocument(kind == "save as" ? path : QString()), 0);
        KVZFileOps::setInstance(nullptr);

        // The name behind ".saving" is not fixed here, so the pattern matches its beginning, and
        // exactly one such copy may occur.
        const QStringList copies = ops.calls.filter(QRegularExpression("^copy \\S+ Bau\\.kz2\\.saving"));
        QCOMPARE(copies.size(), 1);
        // An entry reads "copy source target", so the section from index 2 on is the target. It
        // names the file to follow through the later steps.
        const QString fresh = copies.first().section(' ', 2);
        const int copied = ops.calls.indexOf(copies.first());
        const int synced = ops.calls.indexOf("syncFile " + fresh);
        const int replaced = ops.calls.indexOf("replace " + fresh + " Bau.kz2");
        // The folder may be synced several times during a save. Taking the last entry asks only
        // that one sync comes after the replace.
        const int folderSynced = ops.calls.lastIndexOf("syncFolder " + QFileInfo(folder.path()).fileName());
        // A missing entry has the index -1. As copied is at least 0, a step that was left out
        // breaks the chain just like a step in the wrong order.
        QVERIFY2(copied < synced && synced < replaced && replaced < folderSynced,
                 qPrintable(ops.calls.join(" | ")));
        // This one entry is the sync of the new file found above, which rules out a sync of the
        // working copy.
        QCOMPARE(ops.calls.filter("syncFile").size(), 1);
        QCOMPARE(stampOf(path), QString("durable"));
        doc.closeDocument();
    }

    void diaryFileDeletedMeanwhile_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("boxes");
        QTest::newRow("with backups") << 3 << 1;
        QTest::newRow("without backups") << 0 << 0;
    }
    // The diary file is written anew; with backups the missing generation 0 is reported.
    void diaryFileDeletedMeanwhile()
    {
        QFETCH(int, count);
        QFETCH(int, boxes);
        QSettings().setValue("file/NumberOfBackups", count);
        QTemporaryDir folder;
        const QString path = folder.filePath("Bau.kz2");
        Document doc;
        QVERIFY(doc.createDocument(false));
        QCOMPARE(doc.saveDocument(path), 0);
        // Only the diary file is removed. The content is still in the open working copy, from
        // which the save can write it again.
        QVERIFY(QFile::remove(path));
        stamp("again");
        KVZMessageBox::clearShown();
        QCOMPARE(doc.saveDocument(QString()), 0);
        QCOMPARE(stampOf(path), QString("again"));
        QCOMPARE(KVZMessageBox::shown().size(), boxes);
        // The failed move to generation 0 is reported but does not stop the save, which returned 0
        // above.
        if (boxes)
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QString("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.").arg(path + ".bak"));
        doc.closeDocument();
    }

    void saveAsKeepsPathOnFailure()
    {
        Document doc;
        QVERIFY(doc.createDocument(false));
        const QString path = dir.filePath("Alt.kz2");
        QCOMPARE(doc.saveDocument(path), 0);
        const QString target = dir.filePath("Ziel.kz2");
        // An empty file under the name of the future working copy is enough to make that copy
        // fail, after the save under a new name has begun.
        QFile blocker(target + ".workingcopy");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(doc.saveDocument(target), 2);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Fehler beim Kopieren der Working Copy Datei."));
        // The document must fall back to its old diary completely, with path, working copy and
        // valid state, not half way to the new name.
        QCOMPARE(doc.getFilepath(), path);
        QCOMPARE(doc.getFilepathWorkingCopy(), path + ".workingcopy");
        QVERIFY(doc.isStateValid());
        QFile::remove(target + ".workingcopy");

        // onto the own file: a save in place; onto the own side database: refused
        QCOMPARE(doc.saveDocument(path), 0);
        QCOMPARE(doc.getFilepath(), path);
        QCOMPARE(doc.saveDocument(KVZDocument::documentsDbPath(path)), 1);
        QCOMPARE(doc.getFilepath(), path);
        doc.closeDocument();
    }

    void saveAsKeepsAttachedDocuments_data()
    {
        QTest::addColumn<QString>("target");
        // The first three targets differ from Bau.kz2 only in the ending or its letter case, so
        // names built from the base name, such as the .udf lock file, can coincide for old and new
        // diary. The last two change the base name or the folder.
        QTest::newRow("old") << "Bau.old";
        QTest::newRow("bak") << "Bau.bak";
        QTest::newRow("letter case") << "Bau.KZ2";
        QTest::newRow("other name") << "Halle.kz2";
        QTest::newRow("other folder") << "Ablage/Bau.kz2";
    }

    // Documents attached before and since the last save stay readable from the new diary.
    void saveAsKeepsAttachedDocuments()
    {
        QFETCH(QString, target);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("Ablage"));
        Document doc;
        QVERIFY(doc.createDocument(false));
        const QString path = folder.filePath("Bau.kz2");
        QCOMPARE(doc.saveDocument(path), 0);
        QCOMPARE(doc.createDocumentsDb(KVZDocument::documentsDbPath(path)), 0);
        // Writes straight into the side database over a connection of its own, so the rows are
        // there without the document having been told. The id also serves as record_id and in the
        // file name, and the content is four bytes long.
        const auto attach = [&](int id, int status) {
            QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "SIDE");
            side.setDatabaseName(KVZDocument::documentsDbPath(path));
            bool ok =
                side.open() && QSqlQuery(side).exec(
                                   QString("INSERT INTO documents (id, entry_id, tablename, documentname, "
                                           "document_content, record_id, status) VALUES (%1, 1, "
                                           "'entry_constructionmaterial', 'plan%1.pdf', x'25504446', %1, %2)")
                                       .arg(id)
                                       .arg(status));
            side.close();
            // Drops the last handle to the connection, which removeDatabase() needs in order to
            // remove it without a warning.
            side = QSqlDatabase();
            QSqlDatabase::removeDatabase("SIDE");
            return ok;
        };
        QVERIFY(attach(1, 0)); // saved with the diary
        QVERIFY(attach(2, 1)); // attached since the last save

        const QString newPath = folder.filePath(target);
        QCOMPARE(doc.saveDocument(newPath), 0);
        QCOMPARE(doc.getFilepath(), newPath);
        QCOMPARE(doc.getLockInfoFilePath(), KVZLockInfo::pathFor(newPath));
        // Where old and new diary share one lock file, giving up the old one must not delete the
        // file that now belongs to the new one.
        QVERIFY(QFile::exists(doc.getLockInfoFilePath()));
        QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "SIDE");
        side.setDatabaseName(KVZDocument::documentsDbPath(newPath));
        QVERIFY(side.open());
        QSqlQuery q(side);
        QVERIFY(
            q.exec("SELECT group_concat(documentname || ':' || status || ':' || length(document_content)) "
                   "FROM (SELECT * FROM documents ORDER BY id)"));
        QVERIFY(q.next());
        // Each part reads name, status and content length. plan2 was attached with status 1 and
        // has to arrive with status 0, as a saved document, and with its four bytes intact.
        QCOMPARE(q.value(0).toString(), QString("plan1.pdf:0:4,plan2.pdf:0:4"));
        // The query has to let go of the connection before it is closed and removed.
        q = QSqlQuery();
        side.close();
        side = QSqlDatabase();
        QSqlDatabase::removeDatabase("SIDE");
        QVERIFY(doc.closeDocument());
    }

    // A never-saved diary without a name stays new and nameless; a later save with a name works.
    void saveWithoutNameKeepsTheNewDiary()
    {
        Document doc;
        QVERIFY(doc.createDocument(false));
        QCOMPARE(doc.saveDocument(QString()), 2);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Dateiname fehlt."));
        QVERIFY(doc.isStateValid() && doc.isStateNew() && !doc.isStateSaved());
        QVERIFY(doc.getFilepath().isEmpty());
        const QString path = dir.filePath("Benannt.kz2");
        QCOMPARE(doc.saveDocument(path), 0);
        QCOMPARE(doc.getFilepath(), path);
        QVERIFY(!doc.isStateNew() && doc.isStateSaved());
        QVERIFY(doc.closeDocument());
    }

    void refusals()
    {
        Document doc;
        QVERIFY(doc.createDocument(false));
        const QString path = dir.filePath("Schutz.kz2");
        QCOMPARE(doc.saveDocument(path), 0);
        doc.upgradedFromOlderVersion = true;
        // The answer is set in advance because the box appears inside saveDocument().
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        QCOMPARE(doc.saveDocument(QString()), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datei-Warnung"));
        QSqlQuery q(*KVZDocument::database());
        // After the cancelled save the database is still open and still carries its file version.
        QVERIFY(q.exec("SELECT value FROM meta WHERE key = 'fileversion'") && q.next());
        QCOMPARE(q.value(0).toString(), QString("0.4"));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        QCOMPARE(doc.saveDocument(QString()), 0);
        // Accepting the warning clears the flag.
        QVERIFY(!doc.upgradedFromOlderVersion);
        doc.closeDocument();
    }

    void compactionOffer_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("audio");
        QTest::addColumn<bool>("dontShow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("choice"); // 0 compact, 1 cancel
        QTest::addColumn<bool>("tick");  // "nicht mehr anzeigen"
        QTest::newRow("images") << 5 << 0 << false << "Es wurden mehrere Bilder gelöscht." << 0 << false;
        QTest::newRow("dictations") << 4 << 3 << false << "Es wurden mehrere Diktate gelöscht." << 0 << false;
        QTest::newRow("cancelled, never again")
            << 5 << 0 << false << "Es wurden mehrere Bilder gelöscht." << 1 << true;
        QTest::newRow("below") << 4 << 2 << false << QString() << 0 << false;
        QTest::newRow("suppressed") << 7 << 0 << true << QString() << 0 << false;
    }
    void compactionOffer()
    {
        QFETCH(int, images);
        QFETCH(int, audio);
        QFETCH(bool, dontShow);
        QFETCH(QString, text);
        QFETCH(int, choice);
        QFETCH(bool, tick);
        QSettings().setValue("Messages/dontShowCompactDbMsg", dontShow);
        int compactCalls = 0;
        // Counts the calls instead of compacting. The lambda refers to a local variable, so the
        // hook is taken out again after the save.
        KVZDocumentHooks::instance().compactDB = [&compactCalls](bool) { ++compactCalls; };
        Document doc;
        QVERIFY(doc.createDocument(false));
        QCOMPARE(doc.saveDocument(dir.filePath("Kompakt.kz2")), 0);
        // The counters are set after the first save and its boxes are forgotten, so only the
        // second save can make the offer.
        KVZMessageBox::clearShown();
        doc.compactDbImageCnt = images;
        doc.compactDbAudioCnt = audio;
        // Answers are prepared only for rows that expect a box, so none is left over in the
        // others.
        if (!text.isEmpty()) {
            KVZMessageBox::setNextChoice(choice);
            KVZMessageBox::setNextCheckState(tick);
        }
        QCOMPARE(doc.saveDocument(QString()), 0);
        KVZDocumentHooks::instance().compactDB = nullptr;
        if (text.isEmpty()) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            QCOMPARE(compactCalls, 0);
            // Silencing the box does not keep the count: 7 images go back to 0 without an offer,
            // while 4 images stay at 4 and keep adding up towards the limit.
            const bool offered = images > 4 || audio > 2;
            QCOMPARE(doc.compactDbImageCnt, offered ? 0 : images);
        } else {
            const auto box = KVZMessageBox::shown().first();
            QVERIFY(box.text.startsWith(text));
            QCOMPARE(box.buttons, QStringList({"Datenbank bereinigen", "Abbrechen"}));
            QCOMPARE(compactCalls, choice == 0 ? 1 : 0);
            QCOMPARE(QSettings().value("Messages/dontShowCompactDbMsg").toBool(), tick);
            // Both counters start again after an offer, also when the user cancelled it.
            QCOMPARE(doc.compactDbImageCnt, 0);
            QCOMPARE(doc.compactDbAudioCnt, 0);
        }
        doc.closeDocument();
    }

    void demoProjectRefused()
    {
        Document doc;
        QVERIFY(doc.createDocument(false));
        doc.demoProject = true;
        // Well above the limit for the compaction offer. That it is still 10 afterwards shows that
        // the refusal leaves the counter alone.
        doc.compactDbImageCnt = 10;
        QCOMPARE(doc.saveDocument(dir.filePath("Muster.kz2")), 1);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Das Musterprojekt kann nicht gespeichert werden."));
        QCOMPARE(doc.compactDbImageCnt, 10);
        QVERIFY(!QFile::exists(dir.filePath("Muster.kz2")));
        // Taken back so that the document is closed like an ordinary one.
        doc.demoProject = false;
        doc.closeDocument();
    }

    void closeWithoutWorkingCopy()
    {
        Document doc;
        QVERIFY(doc.createDocument(false));
        const QString path = dir.filePath("Weg.kz2");
        QCOMPARE(doc.saveDocument(path), 0);
        const QString registered = dir.filePath("registered.tmp");
        // The temporary QFile closes at the end of the statement and leaves an empty file behind.
        QFile(registered).open(QIODevice::WriteOnly);
        doc.addFileToDocumentFilesToRemove(registered);
        // Path and folder name are copied before the close, since the checks below need them when
        // the document is no longer open.
        const QString lock = doc.lockInfoFilePath;
        QVERIFY(QFile::exists(lock));
        const QString tempFolder = doc.getImageTempFolder();
        QFile::remove(doc.getFilepathWorkingCopy());
        QVERIFY(doc.closeDocument()); // already gone counts as removed
        QVERIFY(!QFile::exists(lock));
        QVERIFY(!QFile::exists(registered));
        // The name is empty when the document had no image folder, and then there is nothing to
        // check.
        QVERIFY(tempFolder.isEmpty() || !QFileInfo::exists(tempFolder));
        QVERIFY(QFileInfo::exists(KVZDocument::tempRoot())); // the parent stays
    }
};

// The moc output included below is needed because the Q_OBJECT class is defined in a .cpp file,
// and it has to come after the class definition.
KVZ_TEST_MAIN(TestSave)
#include "tst_save.moc"
