/*
 * Checks the layout and the opening of exchange files. The layout tests build the diary's and the
 * exchange file's schemas in memory and compare them column by column, so a change made to one
 * schema alone shows up as a failure. The other tests put files into one temporary folder, open
 * them through KVZExchangeFile and look at the state it reports. That class works on a single
 * fixed connection name, so its instances must be gone before the next one opens or the connection
 * is checked for. The damaged files are written once, before the first test runs, and looked up by
 * name later.
 */
#include "kvzdocument.h"
#include "kvzexchangebuilder.h"
#include "kvzexchangecorpus.h"
#include "kvzexchangefile.h"
#include "kvztestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// Column name, declared type, NOT NULL, default and key position of each column.
QStringList columnsOf(QSqlDatabase db, const QString& table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    // Field 0, the column's position, is left out because the order of the list already carries
    // it. A column "id INTEGER PRIMARY KEY" becomes "id INTEGER 0  1", with two blanks around the
    // missing default. A table that does not exist gives no rows and so an empty list.
    while (query.next())
        columns << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                            query.value(4).toString(), query.value(5).toString());
    return columns;
}

// Holds both schemas in memory for the length of one test. The connection names are fixed, so only
// one pair may exist at a time: a second one would replace the connections of the first.
struct SchemaPair
{
    QSqlDatabase diary;
    QSqlDatabase exchange;
    SchemaPair()
    {
        diary = QSqlDatabase::addDatabase("QSQLITE", "SCHEMA_DIARY");
        diary.setDatabaseName(":memory:");
        diary.open();
        // The SQLite driver runs one statement per exec, so the schema is taken as a list and run
        // piece by piece.
        for (const QString& statement : KVZDocument::schemaStatements())
            QSqlQuery(diary).exec(statement);
        exchange = QSqlDatabase::addDatabase("QSQLITE", "SCHEMA_EXCHANGE");
        exchange.setDatabaseName(":memory:");
        exchange.open();
        for (const QString& statement :
             KVZDocument::schemaStatements(QLatin1String(KVZDocument::ExchangeSchemaResource)))
            QSqlQuery(exchange).exec(statement);
    }
    ~SchemaPair()
    {
        diary.close();
        exchange.close();
        // The members must let go of their connections first, otherwise removeDatabase warns that
        // they are still in use.
        diary = exchange = QSqlDatabase();
        QSqlDatabase::removeDatabase("SCHEMA_DIARY");
        QSqlDatabase::removeDatabase("SCHEMA_EXCHANGE");
    }
};

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}
} // namespace

class TestExchangeFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before any other slot, so the map is filled by the time
    // damagedFilesAreRefused looks up its paths.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("damaged"));
        for (const KvzTest::DamagedExchangeFile& file :
             KvzTest::writeDamagedExchangeFiles(dir.filePath("damaged")))
            damaged.insert(file.name, file.path);
    }

    void schemaHoldsTheFormatsTables()
    {
        // Declared before the query, so the query is destroyed first and no longer uses the
        // connection when the pair removes it.
        SchemaPair schemas;
        QStringList tables;
        QSqlQuery query(schemas.exchange);
        // Ordering by rowid gives the order of creation, and the lists are compared in order, so
        // KVZExchangeFile::tables() has to name the tables as the schema creates them. The name
        // filter drops SQLite's internal tables, such as sqlite_sequence.
        query.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER "
                   "BY rowid");
        while (query.next())
            tables << query.value(0).toString();
        QCOMPARE(tables, KVZExchangeFile::tables());
    }

    void reportTablesMatchTheDiary_data()
    {
        QTest::addColumn<QString>("table");
        for (const QString& table : KVZExchangeFile::tables()) {
            // The kvz table is not compared as a whole; projectRecordColumnsAreTheDiarys matches
            // its columns by name instead.
            if (table != "kvz")
                QTest::newRow(qPrintable(table)) << table;
        }
    }

    void reportTablesMatchTheDiary()
    {
        QFETCH(QString, table);
        SchemaPair schemas;
        QStringList diary = columnsOf(schemas.diary, table);
        // The diary's entry table has one column more than the exchange file's, and it must be the
        // last one. A diary column added behind import_version fails here, before the comparison.
        if (table == "entry") {
            QVERIFY(diary.last().startsWith("import_version "));
            diary.removeLast();
        }
        // A table missing from both schemas would give two equal empty lists and pass the
        // comparison.
        QVERIFY(!diary.isEmpty());
        QCOMPARE(columnsOf(schemas.exchange, table), diary);
    }

    void projectRecordColumnsAreTheDiarys()
    {
        SchemaPair schemas;
        const QStringList diary = columnsOf(schemas.diary, "kvz");
        const QStringList exchange = columnsOf(schemas.exchange, "kvz");
        // A fixed count, so a column added to or dropped from the exchange file's table has to be
        // changed here too. It also keeps the loop from passing over an empty list.
        QCOMPARE(exchange.size(), 9);
        for (const QString& column : exchange) {
            // the same declaration, wherever the diary holds it
            const QString name = column.section(' ', 0, 0);
            bool found = false;
            for (const QString& own : diary) {
                if (own.section(' ', 0, 0) == name) {
                    // Cuts off the name in front and the key position at the end: "c TEXT 1 'x' 0"
                    // leaves "TEXT 1 'x'". Type, NOT NULL and default must agree, while the key
                    // position may differ.
                    QCOMPARE(own.section(' ', 1, -2), column.section(' ', 1, -2));
                    found = true;
                }
            }
            QVERIFY2(found, qPrintable(name));
        }
    }

    void soundFileOpensReadOnlyAndStaysUnchanged()
    {
        const QString path = KvzTest::writeSoundExchangeFile(dir.filePath("Bau.2015-03-01T10-15-30.kze"));
        const QByteArray before = hashOf(path);
        {
            KVZExchangeFile::CheckedFiles checked;
            const KVZExchangeFile file(path, &checked);
            QCOMPARE(int(file.state()), int(KVZExchangeFile::Opened));
            QVERIFY(QSqlDatabase::contains(KVZExchangeFile::ConnectionName));
            QCOMPARE(KVZExchangeFile::metaValue(file.database(), "database"), QString("Bau.kz2"));
            QCOMPARE(KVZExchangeFile::metaValue(file.database(), "fileversion"), QString("0.2"));
            // An unknown key gives a null string, which a caller can tell from a value that is
            // present but empty.
            QVERIFY(KVZExchangeFile::metaValue(file.database(), "nothing").isNull());
            QCOMPARE(KVZExchangeFile::count(file.database(), KVZExchangeFile::Reports), 2);
            QCOMPARE(KVZExchangeFile::count(file.database(), KVZExchangeFile::ProjectRecords), 1);
            QCOMPARE(KVZExchangeFile::count(file.database(), KVZExchangeFile::Companies), 3);
            QCOMPARE(KVZExchangeFile::count(file.database(), KVZExchangeFile::FrozenCompanies), 0);
            QSqlQuery write(file.database());
            // Both a changed row and a changed schema must be turned down by the connection
            // itself.
            QVERIFY(!write.exec("UPDATE meta SET value = 'x'"));
            QVERIFY(!write.exec("CREATE TABLE more (id INTEGER)"));
            // The constructor enters its finding in the caller's map under the absolute path, the
            // same key that aRunChecksEachFileOnce fills in by hand.
            QCOMPARE(checked.value(QFileInfo(path).absoluteFilePath()), true);
        }
        QVERIFY(!QSqlDatabase::contains(KVZExchangeFile::ConnectionName));
        // Hashed once the connection is gone, so that a write made while closing would show as
        // well.
        QCOMPARE(hashOf(path), before);
    }

    void aRunChecksEachFileOnce()
    {
        const QString path = KvzTest::writeSoundExchangeFile(dir.filePath("once.kze"));
        KVZExchangeFile::CheckedFiles checked;
        // The file is sound, so Invalid can only come from this planted answer. Without the map,
        // the same file is examined and opens.
        checked.insert(QFileInfo(path).absoluteFilePath(), false);
        // the answer of the run's first look holds for its later ones
        QCOMPARE(int(KVZExchangeFile(path, &checked).state()), int(KVZExchangeFile::Invalid));
        QCOMPARE(int(KVZExchangeFile(path).state()), int(KVZExchangeFile::Opened));
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("state");
        QTest::newRow("truncated") << "truncated" << int(KVZExchangeFile::Invalid);
        QTest::newRow("pages overwritten") << "pages overwritten" << int(KVZExchangeFile::Invalid);
        QTest::newRow("not SQLite") << "not SQLite" << int(KVZExchangeFile::Invalid);
        QTest::newRow("empty") << "empty" << int(KVZExchangeFile::Invalid);
        QTest::newRow("view named entry") << "view named entry" << int(KVZExchangeFile::Invalid);
        QTest::newRow("folder") << "folder named kze" << int(KVZExchangeFile::OpenFailed);
        // These last two rows expect Opened, so that state alone does not promise a caller that
        // the tables are there or that values are of moderate size.
        QTest::newRow("missing tables") << "missing tables" << int(KVZExchangeFile::Opened);
        QTest::newRow("10 MB meta value") << "10 MB meta value" << int(KVZExchangeFile::Opened);
    }

    void damagedFilesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, state);
        // A misspelt name would otherwise give an empty path, which ends in OpenFailed, the very
        // state the folder row expects.
        QVERIFY(damaged.contains(name));
        const QString path = damaged.value(name);
        // A folder has no content to hash, so the comparison at the end is skipped for it. An
        // empty file still has a 20-byte hash and is compared like the others.
        const QByteArray before = QFileInfo(path).isFile() ? hashOf(path) : QByteArray();
        {
            const KVZExchangeFile file(path);
            QCOMPARE(int(file.state()), state);
            if (state == KVZExchangeFile::OpenFailed)
                QVERIFY(!file.errorText().isEmpty());
        }
        QVERIFY(!QSqlDatabase::contains(KVZExchangeFile::ConnectionName));
        if (!before.isEmpty())
            QCOMPARE(hashOf(path), before);
    }

    void aViewOrVirtualTableIsNoExchangeFile_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("statement");
        // names compare without letter case, as SQLite resolves them
        QTest::newRow("view Company") << "company"
                                      << "CREATE VIEW Company AS SELECT 1 AS id";
        QTest::newRow("view kvz") << "kvz"
                                  << "CREATE VIEW kvz AS SELECT 1 AS id";
        // An rtree table takes an id and pairs of bounds, so three columns are the smallest valid
        // form.
        QTest::newRow("virtual audio") << "audio"
                                       << "CREATE VIRTUAL TABLE audio USING rtree(id, a, b)";
    }

    void aViewOrVirtualTableIsNoExchangeFile()
    {
        QFETCH(QString, table);
        QFETCH(QString, statement);
        const QString path = dir.filePath("view.kze");
        {
            KvzTest::ExchangeFileBuilder file(path);
            // Tables and views share one set of names in SQLite, so the real table has to go
            // before the statement can take its name.
            QVERIFY(file.exec(QStringLiteral("DROP TABLE %1").arg(table)));
            // SQLite can be built without rtree, in which case the row is skipped and not counted
            // as a failure.
            if (!file.exec(statement))
                QSKIP("this SQLite has no such module");
        }
        QCOMPARE(int(KVZExchangeFile(path).state()), int(KVZExchangeFile::Invalid));
    }

    void missingFileAndEmptyNameFailToOpen()
    {
        for (const QString& path : {dir.filePath("nowhere.kze"), QString()}) {
            const KVZExchangeFile file(path);
            QCOMPARE(int(file.state()), int(KVZExchangeFile::OpenFailed));
        }
        // SQLite by default creates a database file that does not exist, so a failed open must
        // also be shown to leave nothing behind.
        QVERIFY(!QFile::exists(dir.filePath("nowhere.kze")));
    }

    void anotherReadersConnectionIsLeftAlone()
    {
        const QString path = KvzTest::writeSoundExchangeFile(dir.filePath("busy.kze"));
        {
            // Takes the name KVZExchangeFile uses. Adding a connection under a name in use
            // replaces the earlier one, so the class has to give up with OpenFailed to keep this
            // reader working.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", KVZExchangeFile::ConnectionName);
            other.setDatabaseName(":memory:");
            QVERIFY(other.open());
            {
                const KVZExchangeFile file(path);
                QCOMPARE(int(file.state()), int(KVZExchangeFile::OpenFailed));
            }
            // Checked after the instance is destroyed, so its destructor must not have closed the
            // other reader's connection either.
            QVERIFY(other.isOpen());
            other.close();
        }
        // Runs after the handle has left its scope. A name left registered would make a later
        // KVZExchangeFile fail to open.
        QSqlDatabase::removeDatabase(KVZExchangeFile::ConnectionName);
    }

private:
    // Deletes its files together with the test object, so a test that stops halfway needs no
    // tidying of its own.
    QTemporaryDir dir;
    QHash<QString, QString> damaged; // by name
};

KVZ_TEST_MAIN(TestExchangeFile)
#include "tst_exchangefile.moc"
