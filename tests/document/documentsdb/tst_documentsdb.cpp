/*
 * Tests how KVZDocument keeps attached documents in a second SQLite database next to the diary
 * file and brings it in line with the diary at save and close. Attaching and removing write to
 * that database at once and mark the record with a status; storeChangesOnDocumentsDb then makes
 * the marks permanent, while closeChangesOnDocumentsDb takes them back. The record tests follow
 * that path on a SideDbFixture: create the database, attach, perhaps save, change, settle or roll
 * back, then read the records again. The side connection has one registered name and message boxes
 * are recorded in static state, so both are looked after around each test.
 */
#include "kvzdocument.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmessagebox.h"
#include "kvzsidedbfixture.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

using KvzTest::SideDbFixture;

namespace {
// Values of the tablename column. Record ids repeat between tables, so a record is found by table
// and record id together.
const QString Materials = QStringLiteral("entry_constructionmaterial");
const QString Deliveries = QStringLiteral("entry_scheduleddelivery");
// Expected in place of a status when the record no longer exists. It lies outside the states used
// here: 0 stored, 1 added since the last save, 2 stored and then removed, 3 added and removed
// without a save in between.
constexpr int Gone = -1;
} // namespace

// Qt Test runs each private slot as a test, once per data row where a slot of the same name with
// _data exists. init and cleanup run around each of these runs.
class TestDocumentsDb : public QObject
{
    Q_OBJECT

    static QStringList shownTitles()
    {
        QStringList titles;
        for (const auto& s : KVZMessageBox::shown())
            titles << s.title;
        return titles;
    }

private slots:
    // The recorded boxes outlive a single test; without this, a check for no messages would see
    // those of the test before.
    void init() { KVZMessageBox::clearShown(); }
    // Fails a test after which the side connection is still registered. The tests therefore keep a
    // connection in an inner block or as a local that ends with the test.
    void cleanup() { QVERIFY(!QSqlDatabase::contains(KVZDocumentsDbConnection::ConnectionName)); }

    void sidePath_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("side");
        QTest::newRow("kz2") << "/x/Projekt.kz2"
                             << "/x/Projekt.kzd";
        // The last four characters are replaced, whatever they are, not the extension: cutting
        // "ckup" leaves /x/Bau.ba, and .kzd is added to that.
        QTest::newRow("longer extension") << "/x/Bau.backup"
                                          << "/x/Bau.ba.kzd";
        QTest::newRow("never named") << ""
                                     << "";
        // The whole name is just the four characters to be cut, so nothing is left to name a side
        // file and the result is empty.
        QTest::newRow("too short") << "a.kz"
                                   << "";
    }

    void sidePath()
    {
        QFETCH(QString, diary);
        QFETCH(QString, side);
        QCOMPARE(KVZDocument::documentsDbPath(diary), side);
    }

    void createSchema()
    {
        SideDbFixture f;
        QCOMPARE(f.doc.createDocumentsDb(f.sidePath()), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        {
            // The connection and its query end with this block, before the fixture works on the
            // same file again.
            KVZDocumentsDbConnection c(f.sidePath());
            const QSqlRecord documents = c.database().record("documents");
            QStringList columns;
            for (int i = 0; i < documents.count(); ++i)
                columns << documents.fieldName(i);
            // The comparison includes the order of the columns, so adding or moving one in the
            // schema needs a change here.
            QCOMPARE(columns, QStringList({"id", "entry_id", "tablename", "documentname", "document_content",
                                           "record_id", "status", "orig_record_id", "orig_entry_id"}));
            QSqlQuery q(c.database());
            QVERIFY(q.exec("SELECT key, value FROM meta") && q.next());
            QCOMPARE(q.value(0).toString(), QString("fileversion"));
            QCOMPARE(q.value(1).toString(), QString("0.1"));
            QVERIFY(!q.next());
            // The generator starts without a row; idGenerator shows that the first number is then
            // 1.
            QVERIFY(q.exec("SELECT COUNT(*) FROM id_generator") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        // defaults of the two orig columns
        QVERIFY(f.attach(Materials, 1, 10) > 0);
        // The value -1 means not moved; the move statements further down use it as their
        // condition.
        QCOMPARE(f.records().first().origRecordId, -1);
        QCOMPARE(f.records().first().origEntryId, -1);

        // a second creation on the same file fails at the first statement and keeps the content
        QCOMPARE(f.doc.createDocumentsDb(f.sidePath()), 3);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("interner Fehler"));
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Datenbank-Initialisierung fehlgeschlagen."));
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QCOMPARE(f.records().size(), 1);
    }

    void createInMissingFolder()
    {
        SideDbFixture f;
        const QString path = f.diary.filePathIn("missing/folder/x.kzd");
        // SQLite creates a missing file but not missing folders, so opening fails with 1. A
        // failing schema statement gives 3, as in createSchema.
        QCOMPARE(f.doc.createDocumentsDb(path), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler Dokumente-DB"));
        QVERIFY(!KVZMessageBox::lastShown().text.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void idGenerator()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        KVZDocumentsDbConnection c(f.sidePath());
        // Reading gives the stored counter plus one, or 1 while there is no row. It reserves
        // nothing, so a caller has to write the number back before asking for the next one.
        QCOMPARE(f.doc.getNewRecordId4TableOnDocumentsDb(c.database(), "documents"), 1);
        QCOMPARE(f.doc.getNewRecordId4TableOnDocumentsDb(c.database(), "documents"), 1); // nothing written
        // The number written is the last one used: after 1 the next read gives 2, after 2 it gives
        // 3.
        f.doc.setNewRecordId4TableOnDocumentsDb(c.database(), "documents", 1);
        QCOMPARE(f.doc.getNewRecordId4TableOnDocumentsDb(c.database(), "documents"), 2);
        f.doc.setNewRecordId4TableOnDocumentsDb(c.database(), "documents", 2);
        QCOMPARE(f.doc.getNewRecordId4TableOnDocumentsDb(c.database(), "documents"), 3);
        QSqlQuery q(c.database());
        // The second write changed the existing row instead of adding another.
        QVERIFY(q.exec("SELECT COUNT(*), MAX(id_counter) FROM id_generator") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), 2);
    }

    // One record through its life: attached before or after the last save,
    // perhaps removed, then the document is saved or closed without saving.
    void recordStates_data()
    {
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("pendingStatus");
        QTest::addColumn<int>("finalStatus");
        // Removal turns 0 into 2 and 1 into 3. A save turns 1 into 0 and deletes 2 and 3; a close
        // deletes 1 and 3 and turns 2 back into 0.
        QTest::newRow("attach, save") << false << false << true << 1 << 0;
        QTest::newRow("attach, close") << false << false << false << 1 << Gone;
        QTest::newRow("attach, remove, save") << false << true << true << 3 << Gone;
        QTest::newRow("attach, remove, close") << false << true << false << 3 << Gone;
        QTest::newRow("stored, save") << true << false << true << 0 << 0;
        QTest::newRow("stored, close") << true << false << false << 0 << 0;
        QTest::newRow("stored, remove, save") << true << true << true << 2 << Gone;
        QTest::newRow("stored, remove, close") << true << true << false << 2 << 0;
    }

    void recordStates()
    {
        QFETCH(bool, savedBefore);
        QFETCH(bool, removed);
        QFETCH(bool, save);
        QFETCH(int, pendingStatus);
        QFETCH(int, finalStatus);
        SideDbFixture f;
        QVERIFY(f.create());
        const int id = f.attach(Materials, 1, 10);
        const int neighbour = f.attach(Deliveries, 1, 10); // same record id, other table
        QCOMPARE(id, 1);
        QCOMPARE(neighbour, 2);
        // Brings both records to 0; without it they still count as added since the last save.
        if (savedBefore)
            QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        if (removed)
            QCOMPARE(f.markRemoved(Materials, 10), 0);
        QCOMPARE(f.status(id), pendingStatus);
        // The removal must not reach the neighbour, which shares the record id 10 but not the
        // table.
        QCOMPARE(f.status(neighbour), savedBefore ? 0 : 1);

        const int result = save ? f.doc.storeChangesOnDocumentsDb(&f.doc) : f.doc.closeChangesOnDocumentsDb();
        QCOMPARE(result, 0);
        QCOMPARE(f.status(id), finalStatus);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Attaching to a row whose record is live replaces that record, while one already marked as
    // removed stays until the next save or close decides about it.
    void attachReplacesLiveRecord()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        const int first = f.attach(Materials, 1, 10);
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        QCOMPARE(f.markRemoved(Materials, 10), 0); // stored one removed: 2, not live any more
        const int second = f.attach(Materials, 1, 10);
        const int third = f.attach(Materials, 1, 10); // deletes the live second one
        // Still needed, because a close without saving has to turn it back into 0.
        QCOMPARE(f.status(first), 2);
        QCOMPARE(f.status(second), Gone);
        QCOMPARE(f.status(third), 1);
        // The ids run 1, 2, 3 although 2 was deleted, so a freed number is not given out again.
        QCOMPARE(third, 3);
    }

    void setStatusEdgeCases()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        QCOMPARE(f.markRemoved(Materials, 99), 0); // no live record: nothing changes
        QVERIFY(f.records().isEmpty());
        const int id = f.attach(Materials, 1, 10);
        {
            // markRemoved would turn the 1 of this record into 3; the direct call writes the
            // status it is given.
            KVZDocumentsDbConnection c(f.sidePath());
            QCOMPARE(f.doc.setStatus4DocumentRecord(c.database(), Materials, 10, 0), 0); // written unchanged
        }
        QCOMPARE(f.status(id), 0);
        // Without the table the statements fail, which brings out the error results: 1 from
        // marking, false from deleting.
        QVERIFY(f.sideExec("DROP TABLE documents"));
        KVZMessageBox::clearShown();
        QCOMPARE(f.markRemoved(Materials, 10), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        // Declared after the fixture and therefore destroyed before it.
        KVZDocumentsDbConnection c(f.sidePath());
        QVERIFY(!f.doc.deleteRecordsOnDocumentsDb4RecordId(c.database(), Materials, 10));
    }

    void reportRemovalAndMoves()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        // Reports 5, 7 and 6 get one record each. Only the first is in the report removed below,
        // until the move brings in the second.
        const int stored = f.attach(Materials, 5, 10);
        const int moved = f.attach(Deliveries, 7, 20);
        const int other = f.attach(Materials, 6, 11);
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        // Attached after the save, so its removal has to give 3 and not 2.
        const int added = f.attach(Deliveries, 5, 12);
        // the exchange import moves a stored record to row 30 of report 5, twice
        QVERIFY(f.sideExec("UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id,"
                           " record_id = 30, entry_id = 5 WHERE id = ? AND orig_record_id = -1",
                           {moved}));
        // Changes nothing, as orig_record_id is 20 by now. Without the condition the origin would
        // become 30 and 5, and the close could no longer restore 20 and 7.
        QVERIFY(f.sideExec("UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id,"
                           " record_id = 31, entry_id = 5 WHERE id = ? AND orig_record_id = -1",
                           {moved}));
        // Moves the record on and leaves the orig columns alone, so they still hold 20 and 7.
        QVERIFY(f.sideExec("UPDATE documents SET record_id = 31 WHERE id = ?", {moved}));

        // Records are picked by their present entry_id, so the moved one is included although it
        // was saved under report 7.
        QCOMPARE(f.doc.removeRecordsOnDocumentsDb4Entry(&f.doc, 5), 0);
        QCOMPARE(f.status(stored), 2);
        QCOMPARE(f.status(added), 3);
        QCOMPARE(f.status(moved), 2);
        QCOMPARE(f.status(other), 0);

        // closing without saving restores everything as it was saved
        QCOMPARE(f.doc.closeChangesOnDocumentsDb(), 0);
        const auto records = f.records();
        // Four records were attached; the one added after the save is deleted by the close.
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.value(stored).status, 0);
        QCOMPARE(records.value(moved).status, 0);
        QCOMPARE(records.value(moved).recordId, 20);
        QCOMPARE(records.value(moved).entryId, 7);
        // Back at -1, the columns are ready to take the origin of a later move.
        QCOMPARE(records.value(moved).origRecordId, -1);
        QCOMPARE(records.value(moved).origEntryId, -1);
    }

    void movedRecordIsKeptBySave()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        const int moved = f.attach(Deliveries, 7, 20);
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        // SQL evaluates the right-hand sides on the old row, so orig_record_id gets 20 although
        // the same statement sets record_id to 30.
        QVERIFY(f.sideExec("UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id,"
                           " record_id = 30, entry_id = 8 WHERE id = ?",
                           {moved}));
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        // The save cleared the origin, so this close finds nothing to move back and the record
        // stays at row 30 of report 8.
        QCOMPARE(f.doc.closeChangesOnDocumentsDb(), 0);
        const auto record = f.records().value(moved);
        QCOMPARE(record.recordId, 30);
        QCOMPARE(record.entryId, 8);
        QCOMPARE(record.origRecordId, -1);
    }

    // A missing side database counts as a diary without documents, not as an error, and these
    // calls must not create the file.
    void withoutSideDatabase()
    {
        SideDbFixture f;
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        // Takes the path of the diary, not that of the side file.
        QCOMPARE(f.doc.resetChangesOnDocumentsDb(f.diary.path()), 0);
        QCOMPARE(f.doc.closeChangesOnDocumentsDb(), 0);
        QCOMPARE(f.doc.removeRecordsOnDocumentsDb4Entry(&f.doc, 1), 0);
        QVERIFY(!QFile::exists(f.sidePath()));
        // a document that never had a name has no side database either
        f.doc.setFilepath(QString());
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        QCOMPARE(f.doc.closeChangesOnDocumentsDb(), 0);
        // The path is still empty here, so the null argument is covered only for a document
        // without a side database.
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(nullptr), 0);
        // An empty path with the extension added would give this relative name in the working
        // directory.
        QVERIFY(!QFile::exists(".kzd"));
        QCOMPARE(QDir(f.diary.folder()).entryList(QDir::Files), QStringList({"diary.kz2"}));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // A settle that fails settles nothing, keeps the marks, and is retried at the close
    // instead of rolling back changes the saved diary already relies on.
    void failedSettleIsKeptAndRetried()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        const int stored = f.attach(Materials, 1, 10);
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        const int added = f.attach(Materials, 1, 11);
        QCOMPARE(f.markRemoved(Materials, 10), 0);
        // From here on deletes in this side file fail, until the index named refused is dropped.
        QVERIFY(f.refuseDeletes());

        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), -1);
        // A path is kept and not just a flag, so the retry applies to this file and not to
        // whichever diary is open at the close.
        QCOMPARE(f.doc.documentsDbSettlePendingPath, f.sidePath());
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("refused"));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        QCOMPARE(f.status(added), 1); // the update before the failing delete was undone
        QCOMPARE(f.status(stored), 2);

        QCOMPARE(f.doc.closeChangesOnDocumentsDb(), -1); // retried, still refused
        QCOMPARE(f.status(added), 1);
        // A roll-back would have set this to 0 before failing on the delete, as in
        // failedRollbackGoesOn; the 2 shows that the close tried to settle.
        QCOMPARE(f.status(stored), 2);

        // another diary opened in the meantime is rolled back as usual
        const QString diary = f.diary.path();
        // The pending path still names the first side file, so the close has to roll back here:
        // the new record goes instead of becoming 0.
        f.doc.setFilepath(f.diary.filePathIn("other.kz2"));
        QVERIFY(f.create());
        const int otherAdded = f.attach(Materials, 1, 10);
        QCOMPARE(f.doc.closeChangesOnDocumentsDb(), 0);
        QCOMPARE(f.status(otherAdded), Gone);
        f.doc.setFilepath(diary);

        QVERIFY(f.sideExec("DROP INDEX refused"));
        // This close settles with the result of a successful save: the added record becomes 0 and
        // the removed one is deleted.
        QCOMPARE(f.doc.closeChangesOnDocumentsDb(), 0);
        QVERIFY(f.doc.documentsDbSettlePendingPath.isEmpty());
        QCOMPARE(f.status(added), 0);
        QCOMPARE(f.status(stored), Gone);

        // with the settle done, the close rolls back again
        const int late = f.attach(Materials, 1, 12);
        QCOMPARE(f.doc.closeChangesOnDocumentsDb(), 0);
        QCOMPARE(f.status(late), Gone);
    }

    // A side file that brings triggers of its own: they go before the first write, and
    // attaching and removing documents leaves every other document as it was.
    void storedTriggersDoNotRun()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        // Different contents let the final comparison tell an emptied or lost document from an
        // intact one.
        const int kept = f.attach(Materials, 1, 10, "plan A");
        const int removed = f.attach(Materials, 1, 11, "plan B");
        const int other = f.attach(Deliveries, 2, 20, "plan C");
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        // Each trigger would spoil another step: wipe deletes the other documents on an attach,
        // blank empties them on a status change, and refuse aborts the deletes of a save.
        QVERIFY(f.sideExecAll(
            {"CREATE TRIGGER wipe AFTER INSERT ON documents BEGIN DELETE FROM documents WHERE id <> NEW.id; "
             "END",
             "CREATE TRIGGER blank AFTER UPDATE OF status ON documents BEGIN "
             "UPDATE documents SET document_content = NULL WHERE id <> NEW.id; END",
             "CREATE TRIGGER refuse BEFORE DELETE ON documents BEGIN SELECT RAISE(ABORT, 'nein'); END"}));

        const int added = f.attach(Deliveries, 2, 21, "plan D");
        QVERIFY(added > 0);
        QCOMPARE(f.markRemoved(Materials, 11), 0);
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());

        QMap<int, QByteArray> contents;
        {
            KVZDocumentsDbConnection c(f.sidePath());
            QSqlQuery q(c.database());
            QVERIFY(q.exec("SELECT id, document_content FROM documents"));
            while (q.next())
                contents.insert(q.value(0).toInt(), q.value(1).toByteArray());
            // The triggers are gone from the file itself, not just inactive during the calls
            // above.
            QVERIFY(q.exec("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QCOMPARE(contents, (QMap<int, QByteArray>{{kept, "plan A"}, {other, "plan C"}, {added, "plan D"}}));
        QVERIFY(!contents.contains(removed));
    }

    // Unlike a settle, a roll-back keeps the steps that worked when a later one fails: the removed
    // record is back at 0, while the added one, whose delete is refused, stays at 1.
    void failedRollbackGoesOn()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        const int stored = f.attach(Materials, 1, 10);
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        const int added = f.attach(Materials, 1, 11);
        QCOMPARE(f.markRemoved(Materials, 10), 0);
        QVERIFY(f.refuseDeletes());
        KVZMessageBox::clearShown();
        QCOMPARE(f.doc.resetChangesOnDocumentsDb(f.diary.path()), -1);
        QVERIFY(KVZMessageBox::shown().isEmpty()); // the roll-back only logs
        QCOMPARE(f.status(stored), 0);             // the step before the failing one ran
        QCOMPARE(f.status(added), 1);
    }

    void sideDatabaseCannotBeOpened()
    {
        SideDbFixture f;
        // The path exists, so it does not pass for a missing side database, yet SQLite cannot open
        // a folder.
        QVERIFY(QDir().mkpath(f.sidePath())); // a folder where the file should be
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), -1);
        // A save that could not even open the file is remembered for a retry as well.
        QCOMPARE(f.doc.documentsDbSettlePendingPath, f.sidePath());
        QCOMPARE(f.doc.resetChangesOnDocumentsDb(f.diary.path()), -1);
        QCOMPARE(f.doc.removeRecordsOnDocumentsDb4Entry(&f.doc, 1), -1);
        QStringList expected;
        // One box for each of the three failing calls. The title differs from the one
        // createInMissingFolder expects.
        for (int i = 0; i < 3; ++i)
            expected << "Datenbankfehler Dokumente-Datenbank";
        QCOMPARE(shownTitles(), expected);
    }

    void rowsWithDocuments_data()
    {
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("mask");
        // The result is a bit mask: 1 for deliveries, 2 for materials, so both together give 3.
        QTest::newRow("none") << ""
                              << "" << 0;
        QTest::newRow("blank names do not count") << "  "
                                                  << " " << 0;
        QTest::newRow("delivery") << "plan.pdf"
                                  << "" << 1;
        QTest::newRow("material") << ""
                                  << "sheet.pdf" << 2;
        QTest::newRow("both") << "plan.pdf"
                              << "sheet.pdf" << 3;
    }

    void rowsWithDocuments()
    {
        QFETCH(QString, delivery);
        QFETCH(QString, material);
        QFETCH(int, mask);
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        QVERIFY(
            db.exec("INSERT INTO entry_scheduleddelivery (id, entry_id, deliverynumber, deliveryindex,"
                    " deliverydate, comment, document, pos) VALUES (1, 1, '', '', '2020-01-01', '', ?, 1)",
                    {delivery}));
        QVERIFY(db.exec("INSERT INTO entry_constructionmaterial (id, entry_id, material, process,"
                        " material_temperature, conditions, workflow, note, document, pos)"
                        " VALUES (1, 1, '', '', 0, '', '', '', ?, 1)",
                        {material}));
        // A second material without a document name: NULL must neither set the bit nor hide the
        // name in the first row.
        QVERIFY(db.exec("INSERT INTO entry_constructionmaterial (id, entry_id, material, process,"
                        " material_temperature, conditions, workflow, note, document, pos)"
                        " VALUES (2, 1, '', '', 0, '', '', '', NULL, 2)"));
        QCOMPARE(doc.checkDatabase4Documents(), mask);
        // One missing table makes the whole check give 0, even where a material names a document
        // and the result was 2 before.
        QVERIFY(db.exec("DROP TABLE entry_scheduleddelivery"));
        QCOMPARE(doc.checkDatabase4Documents(), 0);
    }

    void importDocumentFile()
    {
        KVZDocument doc;
        QTemporaryDir dir;
        QFile file(dir.filePath("plan.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four characters, a zero byte and six more make 11. The length is given because
        // QByteArray would otherwise stop at the zero byte, and the import has to carry it
        // through.
        file.write(QByteArray("%PDF\0binary", 11));
        file.close();
        QByteArray content;
        QCOMPARE(doc.importDocumentFile(file.fileName(), content), 0);
        QCOMPARE(content, QByteArray("%PDF\0binary", 11));
        QCOMPARE(doc.importDocumentFile(QString(), content), -1);
        QCOMPARE(doc.importDocumentFile(dir.filePath("missing.pdf"), content), -1);
    }
};

// The class with Q_OBJECT is declared in a .cpp and not in a header, so the moc output has to be
// included below it.
KVZ_TEST_MAIN(TestDocumentsDb)
#include "tst_documentsdb.moc"
