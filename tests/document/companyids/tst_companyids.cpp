/*
 * Checks the model functions that collect, replace or clear company and deficiency ids in report
 * rows, and the lists of measure locations and kks values. The tests write rows with plain SQL
 * first and then build a document and a model on them, so that the model finds the rows when it is
 * made. Results are read through the model while a change is still pending, and from the table
 * with storedColumn or scalar where the stored value matters.
 */
#include "kvzdocument.h"
#include "kvzmodelfixture.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QSqlQuery>

// Company ids of a report's rows for the snapshot of a locked report, and the
// deficiency relation of photos.
class TestCompanyIds : public QObject
{
    Q_OBJECT

    static KVZSqlTableModel* concerns(KVZDocument* doc, bool declareInt = true)
    {
        // Having the column in the table is not enough for getCompanyIds and updateCompanyIds:
        // they go by its declared Int type. Passing false for declareInt gives a model that both
        // of them leave alone.
        KVZSqlTableModel* model = KvzTest::makeModel(doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        if (declareInt)
            model->setType("company_id", QVariant::Int);
        return model;
    }

    static void insertConcerns(const KvzTest::SchemaDatabase& sdb, const QStringList& companyIds)
    {
        // The ids are pasted in as SQL text, so "NULL" stores a real null. The second id of {"5",
        // "7"} gives VALUES (2, 1, 'x', 7, 2). QVERIFY returns without a value, which is why the
        // helper is void; a failed insert ends this loop, but the calling test runs on.
        for (int i = 0; i < companyIds.size(); ++i)
            QVERIFY(sdb.exec(QString("INSERT INTO entry_concern VALUES (%1, 1, 'x', %2, %1)")
                                 .arg(i + 1)
                                 .arg(companyIds.at(i))));
    }

    static QStringList storedColumn(const KvzTest::SchemaDatabase& sdb, const QString& sql)
    {
        QStringList values;
        QSqlQuery query(sdb.db());
        query.exec(sql);
        // A null would turn into an empty string through toString, so it is spelled out to keep
        // the two apart. The order of the values is that of the given SQL.
        while (query.next())
            values << (query.value(0).isNull() ? QString("NULL") : query.value(0).toString());
        return values;
    }

    static void insertPhotos(const KvzTest::SchemaDatabase& sdb, const QStringList& relations)
    {
        // Each photo starts with company 1, the value the tests expect wherever nothing was
        // changed. The relation is pasted in unquoted so that "NULL" works here too.
        for (int i = 0; i < relations.size(); ++i)
            QVERIFY(sdb.exec(
                QString("INSERT INTO entry_photo VALUES (%1, 1, %1, 2, %1, '', '', 1, '2024-01-01', %2)")
                    .arg(i + 1)
                    .arg(relations.at(i))));
    }

private slots:
    void collectsCompanyIds()
    {
        KvzTest::SchemaDatabase sdb;
        insertConcerns(sdb, {"5", "5", "0", "NULL", "7", "-3"});
        KVZDocument doc;
        QMap<int, int> ids{{7, 12}};
        concerns(&doc)->getCompanyIds(&ids);
        // The 5 occurs twice but enters the map once, with -1 for no replacement yet. The 7 was
        // there before and keeps its 12, while 0, NULL and -3 are not collected.
        QCOMPARE(ids, (QMap<int, int>{{5, -1}, {7, 12}}));
    }

    void repointsCompanyIds()
    {
        KvzTest::SchemaDatabase sdb;
        insertConcerns(sdb, {"5", "7", "5", "8", "NULL"});
        KVZDocument doc;
        // Only an id with a real replacement changes: both 5s become 9, the 7 stays because it
        // maps to -1, the 8 stays because it is not in the map, and the null stays null.
        QMap<int, int> ids{{5, 9}, {7, -1}};
        KVZSqlTableModel* model = concerns(&doc);
        model->updateCompanyIds(&ids);
        // updateCompanyIds submits its changes itself, so the table can be read right away.
        QVERIFY(!model->isDirty());
        QCOMPARE(storedColumn(sdb, "SELECT company_id FROM entry_concern ORDER BY id"),
                 QStringList({"9", "7", "9", "8", "NULL"}));
    }

    void modelsWithoutIntCompanyColumnDoNothing()
    {
        KvzTest::SchemaDatabase sdb;
        insertConcerns(sdb, {"5"});
        sdb.exec("INSERT INTO entry_time_recording VALUES (1, 1, 1, 1, '', NULL, NULL, 0, 0, 1)");
        KVZDocument doc;
        QMap<int, int> ids;
        KVZSqlTableModel* untyped = concerns(&doc, false);
        untyped->getCompanyIds(&ids);
        QVERIFY(ids.isEmpty());
        ids.insert(5, 9);
        // This edit is a probe. Had updateCompanyIds gone on to submit, it would have been written
        // as well and the model would no longer be dirty.
        untyped->setData(0, "description", "pending");
        untyped->updateCompanyIds(&ids);
        QVERIFY(untyped->isDirty()); // not even submitted
        QCOMPARE(sdb.scalar("SELECT company_id FROM entry_concern").toInt(), 5);

        KVZSqlTableModel* times =
            KvzTest::makeModel(&doc, "entry_time_recording", KVZSqlTableModel::TableTimeRecording);
        // An Int type on some other column must not be taken for a company id; the map keeps just
        // the pair 5 and 9.
        times->setType("person_count", QVariant::Int);
        times->getCompanyIds(&ids);
        QCOMPARE(ids.size(), 1);
    }

    void photosFollowTheirDeficiency()
    {
        KvzTest::SchemaDatabase sdb;
        insertPhotos(sdb, {"4", "6", "4", "NULL"});
        KVZDocument doc;
        KVZSqlTableModel* photos =
            KvzTest::makeModel(&doc, "entry_photo", KVZSqlTableModel::TablePhotosDeficiencies);
        // Rows 0 and 2 both belong to deficiency 4. With 2 as the last argument row 2 keeps
        // company 1, while the later call with -1 reaches it and sets 8.
        photos->updateCompany4PhotoModel(4, 3, 2);
        QCOMPARE(photos->data(0, "company_id", Qt::EditRole).toInt(), 3);
        QCOMPARE(photos->data(2, "company_id", Qt::EditRole).toInt(), 1);
        QCOMPARE(photos->data(1, "company_id", Qt::EditRole).toInt(), 1);
        QVERIFY(photos->isDirty()); // left for the caller to submit
        photos->updateCompany4PhotoModel(4, 8, -1);
        QCOMPARE(photos->data(2, "company_id", Qt::EditRole).toInt(), 8);
        // an id of 0 also matches a photo without relation
        photos->updateCompany4PhotoModel(0, 5, -1);
        QCOMPARE(photos->data(3, "company_id", Qt::EditRole).toInt(), 5);
        QCOMPARE(photos->data(1, "company_id", Qt::EditRole).toInt(), 1);
    }

    void deficiencyRemovalKeepsPhotos()
    {
        KvzTest::SchemaDatabase sdb;
        insertPhotos(sdb, {"4", "-1", "6", "4"});
        KVZDocument doc;
        KVZSqlTableModel* photos =
            KvzTest::makeModel(&doc, "entry_photo", KVZSqlTableModel::TablePhotosDeficiencies);
        // Clearing a relation writes -1 and leaves the photo in place. Rows 0 and 3 change from 4
        // to -1; the photo of deficiency 6 is untouched.
        photos->removeRelationsFromPhotoModel(4);
        QVERIFY(photos->submitAll());
        QCOMPARE(storedColumn(sdb, "SELECT relation_id FROM entry_photo ORDER BY id"),
                 QStringList({"-1", "-1", "6", "-1"}));

        // a model without the column reads 0 and changes nothing for another id
        KVZSqlTableModel* concernModel = concerns(&doc);
        concernModel->removeRelationsFromPhotoModel(4);
        QVERIFY(!concernModel->isDirty());
    }

    void measureLocationsAndNotes()
    {
        KvzTest::SchemaDatabase sdb;
        // The rows hold a repeated location, an empty one and a null kks value, and none belongs
        // to report 9, the one the model is filtered on. The expected lists thus show that the
        // whole table is searched, that blanks are dropped, and that values come sorted and once
        // each.
        const QStringList rows = {"1, 1, 'a', '07:00', '08:00', NULL, 'B', 'k2', 1",
                                  "2, 1, 'b', '07:00', '08:00', NULL, '', 'k1', 2",
                                  "3, 2, 'c', '07:00', '08:00', NULL, 'A', NULL, 1",
                                  "4, 3, 'd', '07:00', '08:00', NULL, 'B', 'k2', 1"};
        for (const QString& row : rows)
            QVERIFY(sdb.exec("INSERT INTO entry_constructionmeasure VALUES (" + row + ")"));
        KVZDocument doc;
        KVZSqlTableModel* model = KvzTest::makeModel(
            &doc, "entry_constructionmeasure", KVZSqlTableModel::TableConstructionMeasures, "entry_id = '9'");
        QCOMPARE(model->construction_measure_locations(), QStringList({"A", "B"}));
        QCOMPARE(model->construction_measure_kks(), QStringList({"k1", "k2"}));
        // Without the table the query fails, and the result is an empty list. It also shows that
        // the earlier list is not kept for the next call.
        QVERIFY(sdb.exec("DROP TABLE entry_constructionmeasure"));
        QCOMPARE(model->construction_measure_locations(), QStringList());
    }
};

KVZ_TEST_MAIN(TestCompanyIds)
#include "tst_companyids.moc"
