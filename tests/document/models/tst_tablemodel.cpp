/*
 * Drives KVZSqlTableModel against a small SQLite schema and checks ids, positions, lookups and
 * pending rows. Apart from the table name lookup, the tests set up a SchemaDatabase first, then a
 * KVZDocument, then a model on the document's connection. Ids come from sqlTableIdGenerator, which
 * the primeInsert signal calls while a row is being inserted. Models submit manually, so a row
 * stays in the model until submitAll(), while its id counter is stored at once; sdb.scalar() reads
 * the database itself to tell the two apart.
 */
#include "kvzdocument.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>

class TestTableModel : public QObject
{
    Q_OBJECT

    // A document-owned model on the given table, wired to the id generator.
    static KVZSqlTableModel* makeModel(KVZDocument* doc, const QString& table,
                                       KVZSqlTableModel::TABLE_NAMES kind, const QString& filter = QString())
    {
        auto* model = new KVZSqlTableModel(kind, doc, *KVZDocument::database());
        model->setTable(table);
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        if (!filter.isEmpty())
            model->setFilter(filter);
        // Has to be connected before the first row is appended: QSqlTableModel emits primeInsert
        // during the insert, and that is where the row gets its id.
        QObject::connect(model, &QSqlTableModel::primeInsert, doc, &KVZDocument::sqlTableIdGenerator);
        model->select();
        // The tester checks the model at its change signals and reports a violation as a test
        // failure. As a child of the model it lives exactly as long as the model does.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
        return model;
    }

    static QHash<QString, QVariant> concern(int entryId, const QString& text, int pos)
    {
        // Leaves out the id on purpose, so that the generator has to supply it.
        return {{"entry_id", entryId}, {"description", text}, {"pos", pos}};
    }

private slots:
    void tableNames()
    {
        QCOMPARE(KVZSqlTableModel::resolveTableName(0), QString("Bau-Besetzung"));
        QCOMPARE(KVZSqlTableModel::resolveTableName(15), QString("Adressliste"));
        QCOMPARE(KVZSqlTableModel::resolveTableName(24), QString("Geräte und Maschinen"));
        // A number without a table name gives an empty string, even 22, which lies between named
        // ones. QCOMPARE does not tell a null QString from an empty one.
        QCOMPARE(KVZSqlTableModel::resolveTableName(22), QString());
        QCOMPARE(KVZSqlTableModel::resolveTableName(27), QString());
        QCOMPARE(KVZSqlTableModel::resolveTableName(-1), QString());
    }

    void emptyModel()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model = makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        QCOMPARE(model->objectName(), QString("Bedenkenanmeldungen"));
        QCOMPARE(model->tableId, 21);
        // With no rows, a search by id answers -1 and both maxima answer 0, so "largest plus one"
        // starts at 1.
        QCOMPARE(model->rowById(1), -1);
        QCOMPARE(model->last_id(), 0);
        QCOMPARE(model->maxPos(), 0);
        QCOMPARE(model->record_position(1), -1);
        QVERIFY(!model->indexById(1, "description").isValid());
        QVERIFY(!model->dataById(1, "description").isValid());
        // Writing to an unknown id has to report failure instead of adding a row or touching
        // another one.
        QVERIFY(!model->setDataById(1, "description", "x"));
        QVERIFY(!model->index(0, "no_such_column").isValid());
    }

    void appendGivesIdBeforeValues()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model = makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        // appendRow() returns the index of the new row, counted from 0; the id counts from 1.
        QCOMPARE(model->appendRow(concern(5, "Statik", 1)), 0);
        QCOMPARE(model->data(0, "id").toInt(), 1);
        // The counter is already in the database although the row itself is still pending in the
        // model.
        QCOMPARE(sdb.scalar("SELECT id_counter FROM id_generator WHERE id_table = 'entry_concern'").toInt(), 1);
        QCOMPARE(model->appendRow(concern(5, "Brandschutz", 4)), 1);
        // QSqlTableModel marks a row that is inserted but not yet submitted with "*" in the
        // vertical header.
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QString("*"));
        QVERIFY(model->submitAll());
        QCOMPARE(sdb.scalar("SELECT COUNT(*) FROM entry_concern").toInt(), 2);

        QCOMPARE(model->rowById(2), 1);
        QCOMPARE(model->dataById(2, "description").toString(), QString("Brandschutz"));
        QVERIFY(model->setDataById(2, "description", "Lärm"));
        QCOMPARE(model->last_id(), 2);
        // The largest position, not the number of rows: the two rows hold 1 and 4, so the result
        // is 4.
        QCOMPARE(model->maxPos(), 4);
        QCOMPARE(model->record_position(2), 1);
        QCOMPARE(model->record_position(model->record(1), true), 1);

        // an empty map inserts a row holding only its generated id
        QVERIFY(model->insertRow(model->rowCount(), QHash<QString, QVariant>()));
        QCOMPARE(model->data(2, "id").toInt(), 3);
    }

    void negativeValuesNeverWin()
    {
        KvzTest::SchemaDatabase sdb;
        // The row has id -3 and position -5. Both maxima start at 0, so neither value lowers them,
        // yet the row can still be found by its negative id.
        sdb.exec("INSERT INTO entry_concern VALUES (-3, 1, 'a', NULL, -5)");
        KVZDocument doc;
        KVZSqlTableModel* model = makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        QCOMPARE(model->last_id(), 0);
        QCOMPARE(model->maxPos(), 0);
        QCOMPARE(model->rowById(-3), 0);
    }

    void metaHasNoPos()
    {
        KvzTest::SchemaDatabase sdb;
        sdb.exec("INSERT INTO meta VALUES ('fileversion', '0.4')");
        KVZDocument doc;
        KVZSqlTableModel* model = makeModel(&doc, "meta", KVZSqlTableModel::TableMeta);
        // The table holds a row, so 0 and -1 come from the missing pos and id columns and not from
        // an empty result.
        QCOMPARE(model->maxPos(), 0);
        QCOMPARE(model->rowById(1), -1);
    }

    void sharedCounterAndKeptIds()
    {
        KvzTest::SchemaDatabase sdb;
        // The counter belongs to the table, not to the model. Starting at 41, the first list takes
        // 42 and the second 43; with a counter for each model both would hand out 42 for the same
        // table.
        sdb.exec("INSERT INTO id_generator VALUES ('company', 41)");
        KVZDocument doc;
        KVZSqlTableModel* list1 = makeModel(&doc, "company", KVZSqlTableModel::TableCompany1, "category = '1'");
        KVZSqlTableModel* list2 = makeModel(&doc, "company", KVZSqlTableModel::TableCompany2, "category = '2'");
        list1->appendRow({});
        list2->appendRow({});
        QCOMPARE(list1->data(0, "id").toInt(), 42);
        QCOMPARE(list2->data(0, "id").toInt(), 43);

        // an id set before the generator runs is kept, 0 counts as none
        auto* concerns = new KVZSqlTableModel(KVZSqlTableModel::TableConcerns, &doc, sdb.db());
        concerns->setTable("entry_concern");
        concerns->setEditStrategy(QSqlTableModel::OnManualSubmit);
        // Captured by reference below, so the later change to 0 reaches the connected lambda.
        int presetId = 7;
        // Connected ahead of the generator because Qt calls slots in the order of their
        // connection: the preset id is in the record by the time the generator looks at it.
        connect(concerns, &QSqlTableModel::primeInsert, this,
                [&presetId](int, QSqlRecord& r) { r.setValue("id", presetId); });
        connect(concerns, &QSqlTableModel::primeInsert, &doc, &KVZDocument::sqlTableIdGenerator);
        concerns->select();
        concerns->appendRow({});
        QCOMPARE(concerns->data(0, "id").toInt(), 7);
        // A kept id leaves the counter alone; not even a row for the table is created. That is why
        // the next generated id is 1 and not 8.
        QCOMPARE(sdb.scalar("SELECT COUNT(*) FROM id_generator WHERE id_table = 'entry_concern'").toInt(), 0);
        presetId = 0;
        concerns->appendRow({});
        QCOMPARE(concerns->data(1, "id").toInt(), 1);

        // a reverted row does not give its id back
        list1->revertAll();
        // 42 and 43 are used up, so the new row gets 44 although 42 was never submitted.
        list1->appendRow({});
        QCOMPARE(list1->data(0, "id").toInt(), 44);
    }

    void generatorJoinsOuterTransaction()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model = makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        doc.beginTransaction();
        model->appendRow(concern(1, "a", 1));
        // Still 1 after the append: the generator has left the outer transaction open for the
        // caller to end.
        QCOMPARE(doc.transactionLevel(), 1);
        // the counter is not yet visible to another connection
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(sdb.path());
            // Without this the driver would wait for the lock before giving up, and the expected
            // failure would come late.
            other.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
            QVERIFY(other.open());
            QVERIFY(!QSqlQuery(other).exec("SELECT * FROM id_generator"));
            other.close();
        }
        // Comes after the inner block, since Qt warns about a connection still in use while a
        // QSqlDatabase object refers to it.
        QSqlDatabase::removeDatabase("other");
        doc.endTransaction();
        QCOMPARE(sdb.scalar("SELECT id_counter FROM id_generator").toInt(), 1);
    }

    void failingSubmitKeepsRowsPending()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model = makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        model->appendRow({{"entry_id", 1}, {"pos", 1}}); // description NOT NULL is missing
        // The failure goes to the program's diagnostic lines, shown when switched on.
        QLoggingCategory::setFilterRules(QStringLiteral("kelvodex.debug=true"));
        // Restores the default rules even when a check below leaves the function early, so later
        // tests do not log more than they expect.
        auto defaultRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        // Must be announced before the failing submit. If the message does not come, the test
        // fails as well.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^SQL-Error: .*"));
        QVERIFY(!model->submitAll());
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QString("*"));
        QCOMPARE(sdb.scalar("SELECT COUNT(*) FROM entry_concern").toInt(), 0);
    }

    void removeMarksRowUntilSubmit()
    {
        KvzTest::SchemaDatabase sdb;
        sdb.exec("INSERT INTO entry_concern VALUES (1, 1, 'a', NULL, 1)");
        KVZDocument doc;
        KVZSqlTableModel* model = makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        // With manual submit a removed row stays in the model, marked "!", until submitAll()
        // deletes it in the database and reloads the model.
        QVERIFY(model->removeRows(0, 1));
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QString("!"));
        QVERIFY(model->submitAll());
        QCOMPARE(model->rowCount(), 0);
    }

    void typesAndNames()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model = makeModel(&doc, "entry_time_recording", KVZSqlTableModel::TableTimeRecording);
        model->setType("breaks", QVariant::Int);
        model->setDisplayroleType("breaks", KVZSqlTableModel::DisplayMinutes);
        const int col = model->fieldIndex("breaks");
        QCOMPARE(model->columnNames.value(col), QString("breaks"));
        QCOMPARE(model->type(col), QVariant::Int);
        // Pins the number behind DisplayMinutes: the type is set by name and read back as 8.
        QCOMPARE(model->displayroleType(col), 8);
        model->setType("missing", QVariant::Int);
        // An unknown field name is filed under column -1, the result of fieldIndex() for a missing
        // field, while setHeaderData() refuses such a name.
        QCOMPARE(model->columnNames.value(-1), QString("missing"));
        QVERIFY(!model->setHeaderData("missing", Qt::Horizontal, "x"));
        QVERIFY(model->setHeaderData("breaks", Qt::Horizontal, "Pause"));
    }
};

KVZ_TEST_MAIN(TestTableModel)
#include "tst_tablemodel.moc"
