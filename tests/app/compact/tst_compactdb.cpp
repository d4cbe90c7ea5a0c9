/*
 * Exercises the clean-up of a diary database against a real SQLite file: deleting unreferenced
 * images, shrinking the file, saving, and passing changed master data on to synchronisation. A
 * temporary document is built from the schema for each test, and a KVZCompactDB then works on it
 * through the shared document connection. Hooks take the place of saving, cloud lookup and export,
 * so a test can choose their results and count their calls. Pauses and message boxes are recorded
 * instead of being waited for or answered by hand. Outcomes are read back from the tables, the
 * file size, the document's flags and those recordings.
 */
#include "kvzcompactdb.h"
#include "kvzdocument.h"
#include "kvzmasterdataexport.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {
// A diary working copy opened as the document connection, built from the schema.
class DiaryDocument : public KVZDocument
{
public:
    // Prepares an open, already saved document without going through the normal open path. The
    // folder must exist beforehand and outlive the object, because SQLite creates the working copy
    // inside it.
    explicit DiaryDocument(const QString& folder)
    {
        filepath = folder + "/projekt.kz2";
        filepath_working_copy = filepath + ".workingcopy";
        // Registering under the document's own connection name and then storing the handle in
        // KVZDocument::database() lets the tested code and the test helpers work on the same
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", KVZDocument::ConnectionName);
        db.setDatabaseName(filepath_working_copy);
        db.open();
        for (const QString& statement : KVZDocument::schemaStatements())
            QSqlQuery(db).exec(statement);
        *KVZDocument::database() = db;
        // These flags make the document count as open and not new. Clearing state_valid later is
        // enough to make the clean-up refuse, even though the connection itself stays open.
        state_valid = true;
        state_new = false;
    }

    ~DiaryDocument() override
    {
        // The order matters: QSqlDatabase::removeDatabase expects that no handle or query still
        // uses the connection. The shared handle is therefore closed and replaced by an empty one
        // first. Queries in a test are locals, so they are gone before cleanup() gets here.
        KVZDocument::database()->close();
        *KVZDocument::database() = QSqlDatabase();
        QSqlDatabase::removeDatabase(KVZDocument::ConnectionName);
    }

    // Lets a test switch the document between sample project and ordinary project while it stays
    // open.
    void setDemo(bool on) { demoProject = on; }
    void setClosed() { state_valid = false; }

    // Inserts a row, giving every other NOT NULL column without default a plain value.
    bool insert(const QString& table, const QVariantMap& values)
    {
        // A reference, not a copy, so no additional handle to the connection is created here.
        QSqlDatabase& db = *KVZDocument::database();
        QVariantMap row = values;
        QSqlQuery info(db);
        info.exec(QString("PRAGMA table_info(%1)").arg(table));
        // A column is filled in only if the caller left it out, it is NOT NULL and it has no
        // default: 0 for types containing "INT", otherwise "x". A value passed explicitly as NULL
        // counts as present and stays NULL, which the image tests rely on.
        while (info.next()) {
            const QString name = info.value("name").toString();
            if (!row.contains(name) && info.value("notnull").toInt() == 1 &&
                info.value("dflt_value").isNull())
                row[name] = info.value("type").toString().contains("INT") ? QVariant(0) : QVariant("x");
        }
        // Table and column names cannot be bound as parameters, so they are put into the text,
        // while the values go through placeholders.
        QStringList marks;
        for (int i = 0; i < row.size(); ++i)
            marks << "?";
        QSqlQuery query(db);
        query.prepare(
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, row.keys().join(", "), marks.join(", ")));
        // QVariantMap is sorted by key, and keys() and this iteration use the same order, so the
        // positional values line up with the column list above.
        for (const QVariant& v : qAsConst(row))
            query.addBindValue(v);
        // The warning puts the SQL error in the test log, since the caller's QVERIFY would show no
        // more than a false result.
        if (!query.exec())
            qWarning() << query.lastError().text();
        return query.lastError().type() == QSqlError::NoError;
    }

    // The bytes argument sets the size of the stored image, which is how a test makes the database
    // file large. The content is filler and not a decodable picture.
    bool addImage(int id, int bytes = 16)
    {
        return insert("image",
                      {{"id", id}, {"image", QByteArray(bytes, 'i')}, {"thumbnail", QByteArray(8, 't')}});
    }

    // Sorted by id so that the result can be compared directly with a literal list.
    static QList<int> imageIds()
    {
        QList<int> ids;
        QSqlQuery query("SELECT id FROM image ORDER BY id", *KVZDocument::database());
        while (query.next())
            ids << query.value(0).toInt();
        return ids;
    }
};
} // namespace

// QtTest runs the private slots as tests, with init() and cleanup() around each one and around
// each row of a _data function. State therefore carries over only through members and statics,
// which init() resets.
class TestCompactDB : public QObject
{
    Q_OBJECT

    QList<int> sleeps;
    // Declared before doc so that doc is destroyed first; the database must be closed before the
    // directory holding it is deleted.
    QScopedPointer<QTemporaryDir> folder;
    QScopedPointer<DiaryDocument> doc;

private slots:
    void initTestCase()
    {
        // Installed once for the whole run. Requested pauses are noted in milliseconds, so a five
        // second wait costs no time and can still be checked.
        KVZSleep::setSleepFunction([this](int ms) { sleeps << ms; });
    }

    void init()
    {
        // The folder has to exist before the document, which creates its file there. The previous
        // document was already closed in cleanup(), so replacing the old folder removes no open
        // database.
        folder.reset(new QTemporaryDir);
        doc.reset(new DiaryDocument(folder->path()));
        KVZMessageBox::clearShown();
        sleeps.clear();
        // The modified flag is static and outlives the document object; some tests leave it set.
        KVZDocument::setModified(false);
    }

    // Closes the database after the test's own queries and KVZCompactDB object have gone out of
    // scope.
    void cleanup() { doc.reset(); }

    void sizeTexts_data()
    {
        // The expected texts follow from whole KB of 1024 bytes, cut off and not rounded, with
        // 1000 KB making one MB. For example 1023999 / 1024 gives 999 KB, and 1024000 / 1024 gives
        // 1000, shown as 1 MB. 2048000 bytes are 2000 KB and so 2 MB, while 2000000 bytes are 1953
        // KB and so 1 MB.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 KB";
        QTest::newRow("below one KB") << qint64(1023) << "0 KB";
        QTest::newRow("last KB value") << qint64(1023999) << "999 KB";
        QTest::newRow("first MB value") << qint64(1024000) << "1 MB";
        QTest::newRow("900,000 bytes") << qint64(900000) << "878 KB";
        QTest::newRow("2,000,000 bytes") << qint64(2000000) << "1 MB";
        QTest::newRow("2,048,000 bytes") << qint64(2048000) << "2 MB";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(KVZCompactDB::sizeText(bytes), text);
    }

    void resultTexts_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("text");
        const QString plain = "Die Datenbank wurde erfolgreich bereinigt.\n";
        const QString reduced = plain + "Die Dateigröße wurde von %1 auf %2 reduziert.";
        // The bare numbers rise from 1 to 878 although the size falls, so the units have to be
        // part of the comparison.
        QTest::newRow("MB to KB") << qint64(2000000) << qint64(900000) << reduced.arg("1 MB", "878 KB");
        // 1464 KB and 1074 KB are both shown as 1 MB. A sentence saying "from 1 MB to 1 MB" would
        // be pointless, so the size line is left out.
        QTest::newRow("same MB number") << qint64(1500000) << qint64(1100000) << plain;
        QTest::newRow("fewer MB") << qint64(5120000) << qint64(2048000) << reduced.arg("5 MB", "2 MB");
        QTest::newRow("fewer KB") << qint64(512000) << qint64(102400) << reduced.arg("500 KB", "100 KB");
        QTest::newRow("same KB number") << qint64(102400) << qint64(102401) << plain;
        QTest::newRow("grew") << qint64(102400) << qint64(204800) << plain;
        // The opposite trap: the number drops from 999 to 1, yet the file grew by one byte across
        // the unit boundary.
        QTest::newRow("KB to MB") << qint64(1023999) << qint64(1024000) << plain;
    }

    void resultTexts()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(QString, text);
        QCOMPARE(KVZCompactDB::resultText(before, after), text);
    }

    void obsoleteImagesAreRemovedOnce()
    {
        // Seven images, of which 1 is a logo and 3 and 5 are photos. That leaves 0, 2, 4 and 6 to
        // delete, hence the count of 4 below.
        for (int id : {0, 1, 2, 3, 4, 5, 6})
            QVERIFY(doc->addImage(id));
        // Logo 1 is kept; logo2 = 0 protects nothing (not even an image with id 0).
        QVERIFY(doc->insert("kvz", {{"id", 1}, {"logo_image_id", 1}, {"logo2_image_id", 0}}));
        QVERIFY(doc->insert("entry_photo", {{"id", 1}, {"photo_image_id", 3}}));
        QVERIFY(doc->insert("entry_photo", {{"id", 2}, {"photo_image_id", 5}}));
        // Image 99 does not exist; such a dangling reference must not disturb the removal.
        QVERIFY(doc->insert("entry_photo", {{"id", 3}, {"photo_image_id", 99}}));
        // A NULL reference is a real hazard here: in SQL, "id NOT IN (...)" is not true for any
        // row once the list contains NULL, so a naive query would delete nothing.
        QVERIFY(doc->insert("entry_photo", {{"id", 4}, {"photo_image_id", QVariant(QVariant::Int)}}));

        KVZCompactDB compact(doc.data(), nullptr);
        QCOMPARE(compact.removeObsoleteImages(), 0);
        QCOMPARE(DiaryDocument::imageIds(), QList<int>({1, 3, 5}));
        QCOMPARE(doc->compactDbImageCnt, 4);
        // The marker row in meta records that the removal has run, and it is stored in the
        // document's own database.
        QSqlQuery marker("SELECT value FROM meta WHERE key = 'imageDeletion'", *KVZDocument::database());
        QVERIFY(marker.next());
        QCOMPARE(marker.value(0).toString(), QString("done"));
        QVERIFY(KVZMessageBox::shown().isEmpty());

        // Images that become unreferenced later stay: the removal ran once.
        QSqlQuery(*KVZDocument::database()).exec("DELETE FROM entry_photo WHERE id = 1");
        // Image 3 has just lost its reference and image 7 never had one. Both survive the second
        // call, which still reports success with 0.
        QVERIFY(doc->addImage(7));
        QCOMPARE(compact.removeObsoleteImages(), 0);
        QCOMPARE(DiaryDocument::imageIds(), QList<int>({1, 3, 5, 7}));
    }

    void negativeLogoIdsProtectNothing()
    {
        QVERIFY(doc->addImage(1));
        QVERIFY(doc->addImage(2));
        // -1 means no logo and must not keep image 1, while the second logo id is evaluated
        // independently and keeps image 2.
        QVERIFY(doc->insert("kvz", {{"id", 1}, {"logo_image_id", -1}, {"logo2_image_id", 2}}));
        KVZCompactDB compact(doc.data(), nullptr);
        QCOMPARE(compact.removeObsoleteImages(), 0);
        QCOMPARE(DiaryDocument::imageIds(), QList<int>({2}));
    }

    void failedQueryDeletesNothing()
    {
        QVERIFY(doc->addImage(1));
        // Without this table the photo references cannot be read. Treating that as "no references"
        // would wipe every image, so the call has to return 1 and leave the rows alone.
        QSqlQuery(*KVZDocument::database()).exec("DROP TABLE entry_photo");
        QWidget window;
        KVZCompactDB compact(doc.data(), &window);
        QCOMPARE(compact.removeObsoleteImages(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        // Compares the address, to check that the box belongs to the window passed to the
        // constructor.
        QVERIFY(KVZMessageBox::lastShown().parent == &window);
        QCOMPARE(DiaryDocument::imageIds(), QList<int>({1}));
    }

    void noOpenDocument()
    {
        doc->setClosed();
        KVZCompactDB compact(doc.data(), nullptr);
        QCOMPARE(compact.removeObsoleteImages(), 1);
        compact.compactDB(false);
        // One box for both calls together: the removal reports a closed document through its
        // return value, and compactDB turns the failure into a message.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden."));
        // The pause is requested on the failure path too, and the wait cursor must be gone
        // afterwards.
        QCOMPARE(sleeps, QList<int>({5000}));
        QVERIFY(!QApplication::overrideCursor());
    }

    void compactingShrinksTheWorkingCopy()
    {
        // About 2.5 MB of photos nothing refers to, and one small referenced one.
        QVERIFY(doc->addImage(1, 1000));
        // Five images of 500000 bytes make 2.5 MB, safely above the 2048000 bytes checked below.
        // Once they are removed the file must fall below 1024000 bytes, so the result text changes
        // from MB to KB.
        for (int id = 2; id <= 6; ++id)
            QVERIFY(doc->addImage(id, 500000));
        QVERIFY(doc->insert("entry_photo", {{"id", 1}, {"photo_image_id", 1}}));
        const qint64 before = QFileInfo(doc->getFilepathWorkingCopy()).size();
        QVERIFY(before >= 2048000);

        int sideCompactions = 0;
        int saves = 0;
        KVZCompactDB::Hooks hooks;
        hooks.compactSideDatabase = [&] { ++sideCompactions; };
        // The comma expression counts the call and then returns 0, the value for a successful
        // save.
        hooks.saveInPlace = [&] { return ++saves, 0; };
        KVZCompactDB compact(doc.data(), nullptr, hooks);
        compact.compactDB(false);

        QCOMPARE(sleeps, QList<int>({5000}));
        QCOMPARE(sideCompactions, 1);
        QCOMPARE(saves, 0); // compacting for the document's own save saves nothing
        QCOMPARE(DiaryDocument::imageIds(), QList<int>({1}));
        // Deleting rows normally leaves an SQLite file at its size and merely marks pages as free,
        // so a smaller file shows that the database was really rebuilt.
        const qint64 after = QFileInfo(doc->getFilepathWorkingCopy()).size();
        QVERIFY(after < 1024000);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown result = KVZMessageBox::lastShown();
        QCOMPARE(result.title, QString("Datenbank bereinigen"));
        QCOMPARE(result.icon, QMessageBox::Information);
        QCOMPARE(result.text, KVZCompactDB::resultText(before, after));
        QVERIFY(result.text.contains(" MB auf "));
        QVERIFY(!QApplication::overrideCursor());

        // With saveAfter the save runs once.
        KVZMessageBox::clearShown();
        // The second run finds nothing left to remove and an already compact file, so the message
        // comes without the size line.
        compact.compactDB(true);
        QCOMPARE(saves, 1);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Die Datenbank wurde erfolgreich bereinigt.\n"));
    }

    void failedSaveAfterCompaction_data()
    {
        QTest::addColumn<int>("saveResult");
        QTest::addColumn<int>("boxes");
        // The save result decides who informs the user: 2 is a failure that compactDB must report
        // itself, while 1 means the save has already shown its message and a second box would
        // repeat it.
        QTest::newRow("failed") << 2 << 1;
        QTest::newRow("refused, the save told the user") << 1 << 0;
    }

    void failedSaveAfterCompaction()
    {
        QFETCH(int, saveResult);
        QFETCH(int, boxes);
        KVZCompactDB::Hooks hooks;
        hooks.saveInPlace = [=] { return saveResult; };
        bool offered = false;
        // The document is listed for manual sync and its master data is marked as changed, so an
        // offer would be due. That makes the check on offered meaningful: a failed save must
        // suppress it.
        hooks.isInManualSyncFilelist = [](const QString&) { return true; };
        hooks.showMasterDataExportMessage = [&](bool, bool) { offered = true; };
        doc->masterDataModified = true;
        KVZCompactDB compact(doc.data(), nullptr, hooks);
        compact.compactDB(true);
        QCOMPARE(KVZMessageBox::shown().size(), boxes);
        if (boxes)
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QString("Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!"));
        QVERIFY(!offered);
        QVERIFY(!QApplication::overrideCursor());
    }

    void manualSyncOffer_data()
    {
        QTest::addColumn<bool>("masterData");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("order");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("offer");
        // The rows fix a precedence. Changed master data wins over the other two flags and gives
        // "false,false"; locked reports win over the company order; the order alone gives
        // "true,false".
        QTest::newRow("master data") << true << true << true << true << "false,false";
        QTest::newRow("locked reports") << false << true << true << true << "false,true";
        QTest::newRow("company order") << false << false << true << true << "true,false";
        QTest::newRow("nothing changed") << false << false << false << true << "";
        QTest::newRow("not listed") << true << false << false << false << "";
    }

    void manualSyncOffer()
    {
        QFETCH(bool, masterData);
        QFETCH(bool, locked);
        QFETCH(bool, order);
        QFETCH(bool, listed);
        QFETCH(QString, offer);
        doc->masterDataModified = masterData;
        doc->companySnapshotModified = locked;
        doc->companyOrderModified = order;
        QString offered;
        KVZCompactDB::Hooks hooks;
        hooks.isInManualSyncFilelist = [=](const QString& path) {
            // Matches the document's real path, so asking with the working copy path would yield
            // no offer.
            return listed && path == doc->getFilepath();
        };
        hooks.showMasterDataExportMessage = [&](bool companyOrder, bool reportsClosed) {
            offered = QString("%1,%2").arg(companyOrder ? "true" : "false", reportsClosed ? "true" : "false");
        };
        KVZCompactDB compact(doc.data(), nullptr, hooks);
        compact.compactDB(false);
        QCOMPARE(offered, offer);
    }

    void masterDataFileForAutomaticSync_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("master data") << "masterData";
        QTest::newRow("company order") << "companyOrder";
        QTest::newRow("locked reports") << "lockedReports";
    }

    void masterDataFileForAutomaticSync()
    {
        QFETCH(QString, flag);
        // Sets exactly one of the three flags per row and clears the others, so each flag has to
        // trigger the export by itself.
        const auto setFlag = [&] {
            doc->masterDataModified = flag == "masterData";
            doc->companyOrderModified = flag == "companyOrder";
            doc->companySnapshotModified = flag == "lockedReports";
        };
        const auto flagSet = [&] {
            return doc->masterDataModified || doc->companyOrderModified || doc->companySnapshotModified;
        };
        QTemporaryDir cloud;
        const QString mdd = KVZMasterDataExport::fileName(cloud.path(), doc->getFilepath());
        QCOMPARE(mdd, QDir::toNativeSeparators(cloud.path() + "/projekt.mdd"));
        // An earlier export already lies in the cloud folder, so the test can see whether it is
        // replaced or restored.
        QFile old(mdd);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        bool exportSucceeds = false;
        KVZCompactDB::Hooks hooks;
        hooks.saveInPlace = [] { return 0; };
        hooks.isSynchronised = [](const QString&) { return true; };
        // Yields the folder only for a call with silent set to false; a silent query would get an
        // empty path and no file would be written.
        hooks.getActiveCloudFolder = [&](bool silent) { return silent ? QString() : cloud.path(); };
        hooks.exportMasterData = [&](QSqlDatabase& db, QString&) {
            // The hook must be given an open database under the export's own connection name,
            // separate from the document connection.
            if (!db.isOpen() || db.connectionName() != KVZMasterDataExport::Connection)
                return false;
            // SQLite writes its file header with the first change, so creating a table makes the
            // new file recognisable. It happens before a failing return as well, so the failed
            // export leaves a half-finished file that must be replaced by the old one.
            QSqlQuery(db).exec("CREATE TABLE masterdata (x INTEGER)");
            return exportSucceeds;
        };
        KVZCompactDB compact(doc.data(), nullptr, hooks);

        // A failed export puts the previous file back and keeps the flags.
        setFlag();
        compact.compactDB(true);
        QVERIFY(flagSet());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        old.close();
        QVERIFY(!QFile::exists(mdd + ".bck"));
        // The export connection has to be released after a failure too, or the next run would meet
        // a leftover connection of the same name.
        QVERIFY(!QSqlDatabase::contains(KVZMasterDataExport::Connection));

        exportSucceeds = true;
        compact.compactDB(true);
        // The flags are cleared once the export has succeeded; until then they keep the change
        // pending for the next attempt.
        QVERIFY(!flagSet());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(old.readAll().startsWith("SQLite format 3"));
        QVERIFY(!QFile::exists(mdd + ".bck"));

        // Nothing changed: the file is left alone.
        QFile::remove(mdd);
        compact.compactDB(true);
        QVERIFY(!QFile::exists(mdd));
    }

    void menuCommand()
    {
        int saves = 0;
        int submits = 0;
        KVZCompactDB::Hooks hooks;
        hooks.saveInPlace = [&] { return ++saves, 0; };
        hooks.submitPendingEdits = [&] {
            ++submits;
            return true;
        };
        KVZCompactDB compact(doc.data(), nullptr, hooks);

        // The sample project is refused.
        doc->setDemo(true);
        compact.on_actionCompactDB_triggered();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich."));
        // compactDB requests its pause even when it fails, so an empty list shows that it was not
        // started at all.
        QVERIFY(sleeps.isEmpty());
        doc->setDemo(false);

        // "Abbrechen" on the explanation stops.
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        compact.on_actionCompactDB_triggered();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(" Verringern der Datenbankgröße"));
        QVERIFY(sleeps.isEmpty());

        // A modified document is saved first, then compacted and saved again.
        KVZDocument::setModified(true);
        KVZMessageBox::clearShown();
        // Two answers are queued in order: the first confirms the explanation, the second the
        // question about saving the modified document.
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        compact.on_actionCompactDB_triggered();
        QCOMPARE(submits, 1);
        // One save before the compaction and one after it. The hook just counts, so the cleared
        // modified flag checked next does not come from the hook.
        QCOMPARE(saves, 2);
        QVERIFY(!KVZDocument::isModified());
        // The explanation, the save question and the final result, in that order.
        QCOMPARE(KVZMessageBox::shown().size(), 3);
        QCOMPARE(KVZMessageBox::shown().at(1).icon, QMessageBox::Question);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Die Datenbank wurde erfolgreich bereinigt."));
    }

    // Edits the editor could not write stop the clean-up before it saves.
    void menuCommandStopsOnUnwrittenEdits()
    {
        int saves = 0;
        KVZCompactDB::Hooks hooks;
        hooks.saveInPlace = [&] { return ++saves, 0; };
        // Reports that pending edits could not be written. Saving regardless would store a
        // document without them, so the command must stop before the first save and leave the
        // document marked as modified.
        hooks.submitPendingEdits = [] { return false; };
        KVZCompactDB compact(doc.data(), nullptr, hooks);
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        compact.on_actionCompactDB_triggered();
        QCOMPARE(saves, 0);
        QVERIFY(sleeps.isEmpty());
        QVERIFY(KVZDocument::isModified());
    }

    void menuCommandSaveFails()
    {
        KVZCompactDB::Hooks hooks;
        // This failure hits the save that precedes the compaction. The database must then stay
        // untouched, which the empty sleeps list shows, and the document must remain modified so
        // that the changes can still be saved.
        hooks.saveInPlace = [] { return 2; };
        KVZCompactDB compact(doc.data(), nullptr, hooks);
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        compact.on_actionCompactDB_triggered();
        QCOMPARE(
            KVZMessageBox::lastShown().text,
            QString("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie Datenbank konnte nicht "
                    "bereinigt werden.\n"));
        QVERIFY(sleeps.isEmpty());
        QVERIFY(KVZDocument::isModified());
    }

    void pause()
    {
        // Zero and negative durations must not reach the sleep function at all; a positive one is
        // passed on unchanged in a single call.
        KVZCompactDB::mySleep(0);
        KVZCompactDB::mySleep(-5);
        KVZCompactDB::mySleep(1500);
        QCOMPARE(sleeps, QList<int>({1500}));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file, so
// its generated meta-object code has to be compiled into this same unit.
KVZ_TEST_MAIN(TestCompactDB)
#include "tst_compactdb.moc"
