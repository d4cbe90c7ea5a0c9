#include "kvzclock.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzfilefixtures.h"
#include "kvzfileops.h"
#include "kvzmasterdataexport.h"
#include "kvzmasterdataexportnote.h"
#include "kvzmasterdataupdate.h"
#include "kvzmessagebox.h"
#include "kvzmetasettings.h"
#include "kvzreportsynchronisation.h"
#include "kvzrowcopy.h"
#include "kvzschemadb.h"
#include "kvztestsupport.h"

#include <QDir>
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

// File steps as in a folder where a file may be written but not renamed.
struct RefusedReplace : KVZFileOps
{
    bool replace(const QString&, const QString&) override { return failed(EACCES); }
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
        for (const QString& table : QStringList{"company", "external_entry_number", "kvz"}) {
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
        // The writer leaves the diary as it is: the export is noted where the file is published.
        const QByteArray before = KvzTest::tableContent(diary);
        const QString path = KVZMasterDataExport::fileName(f.dir.path(), f.diary.doc()->getFilepath());
        QCOMPARE(QFileInfo(path).fileName(), QString("Neubau.mdd"));
        QCOMPARE(QFileInfo(KVZMasterDataExport::fileName(f.dir.path(), "/x/a.b.kz2")).fileName(),
                 QString("a.b.mdd"));
        QVERIFY(f.write(path));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(KvzTest::tableContent(diary), before);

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

    // The writer in its quiet form names the failing statement instead of showing it.
    void quietWriterNamesTheFailure()
    {
        MasterDataFixture f;
        const QString path = f.dir.filePath("Neubau.mdd");
        QVERIFY(f.write(path));
        KVZMessageBox::clearShown();
        QString reason;
        bool written = true;
        {
            QSqlDatabase md = QSqlDatabase::addDatabase("QSQLITE", KVZMasterDataExport::Connection);
            md.setDatabaseName(path);
            written = KVZReportSynchronisation(f.diary.doc()).exportMasterData4Synch(md, reason);
            md.close();
        }
        QSqlDatabase::removeDatabase(KVZMasterDataExport::Connection);
        QVERIFY(!written);
        QVERIFY2(reason.contains("already exists"), qPrintable(reason));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The save that renews the master-data file: the file written beside the present one and
    // its export noted before the save, so that the saved diary holds the note; a save that
    // fails takes both back, a file that cannot be written or put in place leaves the present
    // one and the flags, and one box names it with the reason.
    void renewalWithTheSave_data()
    {
        QTest::addColumn<QString>("failure"); // "", "writer", "save" or "replace"
        QTest::addColumn<bool>("published");
        QTest::addColumn<bool>("noted");     // the note in the working copy afterwards
        QTest::addColumn<QString>("reason"); // in the one box; empty: no box
        QTest::newRow("written") << "" << true << true << "";
        QTest::newRow("writer fails") << "writer" << false << false << "UNIQUE constraint failed";
        QTest::newRow("save fails") << "save" << false << false << "";
        QTest::newRow("replace fails") << "replace" << false << false << qt_error_string(EACCES);
    }

    void renewalWithTheSave()
    {
        QFETCH(QString, failure);
        QFETCH(bool, published);
        QFETCH(bool, noted);
        QFETCH(QString, reason);
        MasterDataFixture f;
        KVZDocument* doc = f.diary.doc();
        const QString cloud = f.dir.filePath("cloud");
        QDir().mkpath(cloud);
        const QString file = KVZMasterDataExport::fileName(cloud, doc->getFilepath());
        QVERIFY(KvzTest::writeBytes(file, "earlier file"));
        doc->masterDataModified = true;
        KVZDocument::setModified(false);
        if (failure == "writer") // two company rows of one id: the copy fails on the second
            QVERIFY(KvzTest::execBound(*KVZDocument::database(),
                                       "CREATE TEMP TABLE company AS SELECT * FROM main.company UNION ALL "
                                       "SELECT * FROM main.company",
                                       {}));
        RefusedReplace refused;
        if (failure == "replace")
            KVZFileOps::setInstance(&refused);
        QStringList atSave; // what the cloud folder and the working copy hold when the diary is saved
        const int answer = KVZMasterDataUpdate::save(
            *doc, file,
            [doc](QSqlDatabase& md, QString& why) {
                return KVZReportSynchronisation(doc).exportMasterData4Synch(md, why);
            },
            nullptr,
            [&] {
                atSave = QDir(cloud).entryList(QDir::Files);
                atSave << KVZMetaSettings(doc->modelMeta())
                              .value(KVZMetaSettings::MasterDataExportCompanyId)
                              .toString();
                return failure == "save" ? 2 : 0;
            });
        KVZFileOps::setInstance(nullptr);
        if (failure == "writer")
            QVERIFY(KvzTest::execBound(*KVZDocument::database(), "DROP TABLE temp.company", {}));

        QCOMPARE(answer, failure == "save" ? 2 : 0);
        if (failure == "writer")
            QCOMPARE(atSave, (QStringList{"Neubau.mdd", ""}));
        else
            QCOMPARE(atSave, (QStringList{"Neubau.mdd", "Neubau.mdd.part", "4"}));
        QCOMPARE(QDir(cloud).entryList(QDir::Files), QStringList{"Neubau.mdd"});
        QCOMPARE(KvzTest::readBytes(file).startsWith("SQLite format 3"), published);
        if (!published)
            QCOMPARE(KvzTest::readBytes(file), QByteArray("earlier file"));
        QCOMPARE(doc->masterDataModified, !published);
        const KVZMetaSettings meta(doc->modelMeta());
        QCOMPARE(meta.contains(KVZMetaSettings::MasterDataExportCompanyId), noted);
        QCOMPARE(meta.contains(KVZMetaSettings::MasterDataExportTimes), noted);
        // The saved diary notes an export that did not take place: the close asks to save.
        QCOMPARE(KVZDocument::isModified(), failure == "replace");
        if (reason.isEmpty()) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            return;
        }
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Stammdaten-Export"});
        const QString text = KVZMessageBox::lastShown().text;
        QVERIFY2(
            text.contains(QDir::toNativeSeparators(file) + "\n") && text.contains(reason) &&
                text.endsWith("Die mobile App behält ihre bisherigen Stammdaten bis zum nächsten Speichern."),
            qPrintable(text));
    }

    // Which companies the app had when it wrote its file: those of the latest export noted
    // with its time at least the margin before the file, never those of a note without time.
    void exportsTheAppCanHaveRead_data()
    {
        QTest::addColumn<QString>("times");   // the noted exports, "" for none
        QTest::addColumn<int>("fileMinutes"); // the file's time after 06:00 UTC; -1 none
        QTest::addColumn<int>("known");
        const QString both = "10@2026-05-04T06:00:00Z;14@2026-05-04T09:00:00Z";
        QTest::newRow("no note") << "" << 600 << -1;
        QTest::newRow("after both") << both << 600 << 14;
        QTest::newRow("second at the margin") << both << 300 << 14;
        QTest::newRow("second within the margin") << both << 299 << 10;
        QTest::newRow("first at the margin") << both << 120 << 10;
        QTest::newRow("first within the margin") << both << 119 << -1;
        QTest::newRow("file before both") << both << -60 << -1;
        QTest::newRow("no file time") << both << -1 << -1;
        QTest::newRow("unreadable entries") << "x@2026-05-04T06:00:00Z;12@gestern;@;;7" << 600 << -1;
    }

    void exportsTheAppCanHaveRead()
    {
        QFETCH(QString, times);
        QFETCH(int, fileMinutes);
        QFETCH(int, known);
        MasterDataFixture f;
        KVZMetaSettings meta(f.diary.doc()->modelMeta());
        // An earlier version noted the counter alone: that export's time is unknown.
        QVERIFY(meta.setValue(KVZMetaSettings::MasterDataExportCompanyId, 14));
        if (!times.isEmpty())
            QVERIFY(meta.setValue(KVZMetaSettings::MasterDataExportTimes, times));
        // The app writes its local time without an offset.
        const QDateTime utc = QDateTime::fromString("2026-05-04T06:00:00Z", Qt::ISODate);
        const QDateTime file = fileMinutes == -1 ? QDateTime() : utc.addSecs(60 * fileMinutes).toLocalTime();
        QCOMPARE(KVZMasterDataExportNote(*f.diary.doc()).knownAt(file), known);
    }

    // Each export notes the counter with its time when it raised the counter; taken back, the
    // note is as it was.
    void exportNotes()
    {
        MasterDataFixture f;
        KVZDocument* doc = f.diary.doc();
        const auto noted = [doc] {
            const KVZMetaSettings meta(doc->modelMeta());
            return meta.value(KVZMetaSettings::MasterDataExportCompanyId).toString() + "|" +
                   meta.value(KVZMetaSettings::MasterDataExportTimes).toString();
        };
        const auto exportAt = [doc](const QString& utc) {
            KVZClock::setNow(QDateTime::fromString(utc, Qt::ISODate));
            KVZMasterDataExportNote note(*doc);
            note.add();
            KVZClock::reset();
            return note;
        };
        // taken back without an earlier note: none
        exportAt("2026-05-04T05:00:00Z").takeBack();
        QCOMPARE(noted(), QString("|"));
        QVERIFY(!KVZMetaSettings(doc->modelMeta()).contains(KVZMetaSettings::MasterDataExportTimes));

        exportAt("2026-05-04T06:00:00Z");
        QCOMPARE(noted(), QString("4|4@2026-05-04T06:00:00Z"));
        // the same companies again: the earlier time stays the one that counts
        exportAt("2026-05-04T07:00:00Z");
        QCOMPARE(noted(), QString("4|4@2026-05-04T06:00:00Z"));
        QVERIFY(KvzTest::execBound(*KVZDocument::database(),
                                   "UPDATE id_generator SET id_counter = 6 WHERE id_table = 'company'", {}));
        KVZMasterDataExportNote later = exportAt("2026-05-04T08:00:00+02:00");
        QCOMPARE(noted(), QString("6|4@2026-05-04T06:00:00Z;6@2026-05-04T06:00:00Z"));
        later.takeBack();
        QCOMPARE(noted(), QString("4|4@2026-05-04T06:00:00Z"));
    }
};

KVZ_TEST_MAIN(TestMasterData)
#include "tst_masterdata.moc"
