#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzmasterdataexport.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzrowcopy.h"
#include "kvzschemadb.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {
const QString Tricky = "O'Brien ''Bau'' '";

QStringList rows(QSqlDatabase db, const QString& sql)
{
    return KvzTest::rowTexts(db, sql);
}

QStringList columnsOf(QSqlDatabase db, const QString& table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.exec(QString("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        columns << query.value(1).toString();
    return columns;
}

// A diary named Neubau.kz2 with companies of all four categories, texts with
// apostrophes and line breaks and two locked reports (one without user id).
struct MasterDataFixture
{
    QTemporaryDir dir;
    KvzTest::DiaryFixture diary;

    MasterDataFixture()
    {
        KVZMessageBox::clearShown();
        diary.setFilepath(dir.filePath("Neubau.kz2"));
        QSqlDatabase db = *KVZDocument::database();
        KvzTest::execBound(db, "DELETE FROM company", {});
        int id = 0;
        for (int category : {1, 2, -1, -2}) {
            ++id;
            KvzTest::execBound(
                db,
                "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                "city, telephone, telefax, mobile, email, pos) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?)",
                {id, category, "Rohbau", "Anna", Tricky, "Bau & Söhne\nGmbH", "Weg 1", "12345", "Köln",
                 "0221", "", "", "a'b@bau.de", id});
        }
        KvzTest::execBound(db,
                           "UPDATE kvz SET name = ?, headline_left = ?, footer_right = ?, createdate = "
                           "'2015-01-12T07:30:00'",
                           {"Neubau", Tricky, "Zeile 1\nZeile 2"});
        const int first = diary.addReport();
        const int second = diary.addReport();
        KvzTest::execBound(db, "UPDATE entry SET locked = 1, user_id = 'MK', creation_date = ? WHERE id = ?",
                           {"2015-02-26T07:06:00", first});
        KvzTest::execBound(
            db, "UPDATE entry SET locked = 1, user_id = NULL, creation_date = NULL WHERE id = ?", {second});
    }

    // Writes the file at path through a connection as the callers register it.
    bool write(const QString& path)
    {
        bool ok = false;
        {
            QSqlDatabase md = QSqlDatabase::addDatabase("QSQLITE", KVZMasterDataExport::Connection);
            md.setDatabaseName(path);
            ok = KVZReportSynchronisation(diary.doc()).exportMasterData4Synch(md);
            md.close();
        }
        QSqlDatabase::removeDatabase(KVZMasterDataExport::Connection);
        return ok;
    }
};

// A second database with the diary's own tables, to copy into.
struct Target
{
    QTemporaryDir dir;
    QSqlDatabase db;

    explicit Target(const QStringList& tables)
    {
        db = QSqlDatabase::addDatabase("QSQLITE", "COPYTARGET");
        db.setDatabaseName(dir.filePath("target.db"));
        db.open();
        for (const QString& table : tables)
            KvzTest::execBound(db,
                               KvzTest::scalarBound(*KVZDocument::database(),
                                                    "SELECT sql FROM sqlite_master WHERE name = ?", {table})
                                   .toString(),
                               {});
    }
    ~Target()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("COPYTARGET");
    }
};
} // namespace

class TestMasterData : public QObject
{
    Q_OBJECT

private slots:
    void init() { KVZMessageBox::clearShown(); }

    void rowCopyCarriesEveryValue()
    {
        MasterDataFixture f;
        QSqlDatabase db = *KVZDocument::database();
        KvzTest::execBound(db, "INSERT INTO external_entry_number (number, filepath) VALUES (?, ?)",
                           {"0'12", "/baustellen/it's/Bau'.kz2"});
        KvzTest::execBound(db, "UPDATE kvz SET logo_image_id = NULL", {});
        Target target({"company", "external_entry_number", "kvz"});
        const KVZRowCopy copy(*f.diary.doc());
        for (const QString& table : {"company", "external_entry_number", "kvz"}) {
            QVERIFY(copy.insertRows(target.db, table, QString()));
            if (table != "kvz")
                QCOMPARE(rows(target.db, "SELECT * FROM " + table), rows(db, "SELECT * FROM " + table));
        }
        QCOMPARE(rows(target.db, "SELECT count(*) FROM company WHERE lastname = 'O''Brien ''''Bau'''' '''"),
                 QStringList{"4"});
        QCOMPARE(rows(target.db, "SELECT filepath FROM external_entry_number"),
                 QStringList{"/baustellen/it's/Bau'.kz2"});
        // a NULL arrives as the empty text, numbers as numbers
        QCOMPARE(rows(target.db, "SELECT typeof(logo_image_id), logo_image_id, typeof(id) FROM kvz"),
                 QStringList{"text||integer"});
        // only the frozen copies' opposite
        Target persons({"company"});
        QVERIFY(copy.insertRows(persons.db, "company", "WHERE category > 0"));
        QCOMPARE(rows(persons.db, "SELECT category FROM company ORDER BY id"), (QStringList{"1", "2"}));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void rowCopyRefusals_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("count"); // what columnCount answers
        QTest::addColumn<bool>("box");
        QTest::newRow("empty table") << "addresslist"
                                     << "" << true << 2 << false;
        QTest::newRow("nothing selected") << "company"
                                          << "WHERE category = 7" << true << 14 << false;
        QTest::newRow("unknown table") << "companies"
                                       << "" << false << -1 << false;
        QTest::newRow("letter case") << "Company"
                                     << "" << false << -1 << false;
        QTest::newRow("no table name") << ""
                                       << "" << false << -1 << false;
        QTest::newRow("invalid condition") << "company"
                                           << "WHERE category >" << false << 14 << true;
    }

    void rowCopyRefusals()
    {
        QFETCH(QString, table);
        QFETCH(QString, where);
        QFETCH(bool, result);
        QFETCH(int, count);
        QFETCH(bool, box);
        MasterDataFixture f;
        KvzTest::execBound(*KVZDocument::database(), "DELETE FROM addresslist", {});
        Target target({"company", "addresslist"});
        const KVZRowCopy copy(*f.diary.doc());
        QCOMPARE(copy.columnCount(table), count);
        QCOMPARE(copy.insertRows(target.db, table, where), result);
        QCOMPARE(KVZMessageBox::shown().size(), box ? 1 : 0);
        if (box)
            QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        QCOMPARE(
            rows(target.db, "SELECT (SELECT count(*) FROM company) + (SELECT count(*) FROM addresslist)"),
            QStringList{"0"});
    }

    void duplicateKeyKeepsNothing()
    {
        MasterDataFixture f;
        Target target({"company"});
        KvzTest::execBound(
            target.db, "INSERT INTO company SELECT 3, 1, '', '', '', '', '', '', '', '', '', '', '', 1", {});
        QVERIFY(target.db.transaction());
        QVERIFY(!KVZRowCopy(*f.diary.doc()).insertRows(target.db, "company", QString()));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        QVERIFY(target.db.rollback());
        QCOMPARE(rows(target.db, "SELECT id FROM company"), QStringList{"3"});
    }

    void masterDataFileReadBack()
    {
        MasterDataFixture f;
        QSqlDatabase diary = *KVZDocument::database();
        // The diary notes only how far its companies went to the mobile app.
        const QByteArray before = KvzTest::tableContent(diary, {"meta"});
        QCOMPARE(KVZMasterDataExport::exportedCompanyIds(*f.diary.doc()), -1);
        const QString path = KVZMasterDataExport::fileName(f.dir.path(), f.diary.doc()->getFilepath());
        QCOMPARE(QFileInfo(path).fileName(), QString("Neubau.mdd"));
        QCOMPARE(QFileInfo(KVZMasterDataExport::fileName(f.dir.path(), "/x/a.b.kz2")).fileName(),
                 QString("a.b.mdd"));
        QVERIFY(f.write(path));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(KvzTest::tableContent(diary, {"meta"}), before);
        QCOMPARE(KVZMasterDataExport::exportedCompanyIds(*f.diary.doc()), 4);

        QSqlDatabase md = QSqlDatabase::addDatabase("QSQLITE", "MDDCHECK");
        md.setDatabaseName(path);
        QVERIFY(md.open());
        QCOMPARE(columnsOf(md, "company"), columnsOf(diary, "company"));
        QCOMPARE(rows(md, "SELECT key, value FROM meta ORDER BY key"),
                 (QStringList{"database|Neubau.kz2", "fileversion|0.1"}));
        QCOMPARE(rows(md, "SELECT * FROM company"), rows(diary, "SELECT * FROM company"));
        QCOMPARE(rows(md, "SELECT category FROM company ORDER BY id"), (QStringList{"1", "2", "-1", "-2"}));
        // date-times as the SQL layer writes a bound date-time
        QCOMPARE(rows(md, "SELECT * FROM kvz"),
                 rows(diary, "SELECT id, name, createdate || '.000', headline_left, headline_center, "
                             "headline_right, footer_left, footer_center, footer_right FROM kvz"));
        QCOMPARE(rows(md, "SELECT headline_left, footer_right FROM kvz"),
                 QStringList{Tricky + "|Zeile 1\nZeile 2"});
        const QStringList locked =
            rows(md, "SELECT id, user_id, creation_date FROM locked_reports ORDER BY id");
        QCOMPARE(locked.size(), 2);
        QVERIFY(locked[0].endsWith("|MK|2015-02-26T07:06:00.000"));
        QVERIFY(locked[1].endsWith("|NULL|NULL"));
        md.close();
        md = QSqlDatabase();
        QSqlDatabase::removeDatabase("MDDCHECK");
    }

    void failuresAnswerFalseAfterTheirBox()
    {
        MasterDataFixture f;
        const QString path = f.dir.filePath("Neubau.mdd");
        // a file left at the path: the first table exists already
        QVERIFY(f.write(path));
        KVZMessageBox::clearShown();
        QVERIFY(!f.write(path));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));

        // a meta row refused
        KVZMessageBox::clearShown();
        {
            QSqlDatabase md = QSqlDatabase::addDatabase("QSQLITE", "MDDCHECK");
            md.setDatabaseName(path);
            QVERIFY(md.open());
            QVERIFY(!KVZReportSynchronisation(f.diary.doc()).setFileVersion(md));
            md.close();
        }
        QSqlDatabase::removeDatabase("MDDCHECK");
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler"));
    }

    void failedWriteLeavesTheEarlierFile()
    {
        MasterDataFixture f;
        const QString file = KVZMasterDataExport::fileName(f.dir.path(), f.diary.doc()->getFilepath());
        {
            QFile earlier(file);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier file");
        }
        f.diary.doc()->masterDataModified = true;
        QSqlDatabase diary = *KVZDocument::database();
        const QByteArray before = KvzTest::tableContent(diary);
        // two company rows of one id: the copy fails on the second
        QVERIFY(KvzTest::execBound(diary,
                                   "CREATE TEMP TABLE company AS SELECT * FROM main.company UNION ALL "
                                   "SELECT * FROM main.company",
                                   {}));
        KVZReportSynchronisation sync(f.diary.doc());
        QVERIFY(!KVZMasterDataExport::writeFile(
            *f.diary.doc(), f.dir.path(), [&](QSqlDatabase& md) { return sync.exportMasterData4Synch(md); }));
        QVERIFY(KvzTest::execBound(diary, "DROP TABLE temp.company", {}));
        QCOMPARE(KVZMessageBox::shown().size(), 2);
        QCOMPARE(KVZMessageBox::shown().first().title, QString("SQL Error"));
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Export-Datenbank konnte nicht erstellt werden!"));
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier file"));
        QVERIFY(!QFile::exists(file + ".bck"));
        QVERIFY(f.diary.doc()->masterDataModified);
        QCOMPARE(KvzTest::tableContent(diary), before);
    }
};

KVZ_TEST_MAIN(TestMasterData)
#include "tst_masterdata.moc"
