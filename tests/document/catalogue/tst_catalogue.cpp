/*
 * Checks the section catalogue against a real schema, built in an in-memory SQLite database from
 * the document's own statements. The schema is created once and only read by the tests, which
 * compare tables, columns and type codes with it. Other tests look at the catalogue alone: its
 * order, the types within shared tables and which tables count as row tables.
 */
#include "kvzsections.h"
#include "kvztestsupport.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

// The section catalogue against the schema a new diary is made from.
class TestCatalogue : public QObject
{
    Q_OBJECT

    QSqlDatabase schema;

private slots:
    void initTestCase()
    {
        // A connection name of its own keeps the default connection untouched. The in-memory
        // database lasts only as long as this connection is open.
        schema = QSqlDatabase::addDatabase("QSQLITE", "catalogue_schema");
        schema.setDatabaseName(":memory:");
        QVERIFY(schema.open());
        for (const QString& statement : KVZDocument::schemaStatements())
            QVERIFY2(QSqlQuery(schema).exec(statement), qPrintable(statement));
    }

    void cleanupTestCase()
    {
        schema.close();
        // The member is a handle to the connection. It has to be let go first, as Qt warns when a
        // connection is removed while still in use.
        schema = QSqlDatabase();
        QSqlDatabase::removeDatabase("catalogue_schema");
    }

    void everySectionOnceInItsPlace()
    {
        const QList<KVZSections::Section>& sections = KVZSections::all();
        QCOMPARE(sections.size(), int(KVZDocument::EntrySectionCount));
        QSet<int> walkOrders;
        for (int i = 0; i < sections.size(); ++i) {
            // Position and enum value must agree, so a section inserted in the wrong place fails
            // here.
            QCOMPARE(int(sections.at(i).entrySection), i);
            walkOrders.insert(sections.at(i).walkOrder);
        }
        // The set drops duplicates: walk orders 1, 2, 2 would leave two values for three sections.
        // Gaps between the values are allowed.
        QCOMPARE(walkOrders.size(), sections.size());
    }

    void tablesAndColumnsExist_data()
    {
        QTest::addColumn<int>("section");
        // Rows come from the catalogue itself, so a new section is tested without a change here.
        for (const KVZSections::Section& section : KVZSections::all())
            QTest::newRow(qPrintable(KVZSqlTableModel::resolveTableName(section.modelTable)))
                << int(section.entrySection);
    }

    void tablesAndColumnsExist()
    {
        QFETCH(int, section);
        const KVZSections::Section& s = KVZSections::of(KVZDocument::EntrySection(section));
        // The record of a table that does not exist is empty, which is how a wrong table name
        // shows.
        const QSqlRecord table = schema.record(QLatin1String(s.table));
        QVERIFY2(!table.isEmpty(), s.table);
        for (const KVZSections::Column& column : s.columns)
            QVERIFY2(table.contains(QLatin1String(column.name)), column.name);
        // Checked both ways: a type code other than 0 needs the column, and a table with the
        // column needs such a code. The same goes for company_id and its flag.
        QCOMPARE(table.contains("type"), s.typeCode != 0);
        QCOMPARE(table.contains("company_id"), s.namesCompanies);
        QVERIFY(table.contains("entry_id"));
        QVERIFY(table.contains("pos"));
    }

    // Rows of tables that hold several sections are told apart by their type.
    void sharedTablesHaveDistinctTypes()
    {
        // One set of codes and one count of sections per table. Two sections that share a table
        // and both use type 1 give one code against a count of two, and the test fails.
        QHash<QString, QSet<int>> codes;
        QHash<QString, int> counts;
        for (const KVZSections::Section& s : KVZSections::all()) {
            codes[s.table].insert(s.typeCode);
            ++counts[s.table];
        }
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QCOMPARE(codes.value(it.key()).size(), it.value());
    }

    void rowTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("rows");
        QTest::newRow("progress") << "entry_progress" << true;
        QTest::newRow("time records") << "entry_time_recording" << true;
        QTest::newRow("companies") << "company" << true;
        QTest::newRow("photos move as blocks") << "entry_photo" << false;
        QTest::newRow("reports") << "entry" << false;
    }

    void rowTables()
    {
        QFETCH(QString, table);
        QFETCH(bool, rows);
        QCOMPARE(KVZSections::isRowTable(table), rows);
    }
};

KVZ_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
