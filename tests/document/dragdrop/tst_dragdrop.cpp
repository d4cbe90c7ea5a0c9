/*
 * Checks how rows of a table model are moved and copied by drag and drop, against a database that
 * each test fills with plain SQL. A model built over those rows packs dragged indexes into a
 * payload with mimeData(), and dropMimeData() takes that payload back, mostly through the drop()
 * helper. The tests then compare the row order in the model, the stored rows, the emitted signals
 * and the recorded message boxes. Rows have to be in the tables before a model is built, or the
 * model needs a new select(). The database is declared before the document in each test, so it is
 * destroyed after it.
 */
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzmodelfixture.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

using Positions = QList<QPair<int, int>>; // (id, pos) in row order

// Reordering and copying rows by dropping them onto rows of the same table view.
class TestDragDrop : public QObject
{
    Q_OBJECT

    static Positions positions(KVZSqlTableModel* model)
    {
        // fetch_all() comes before the loop because rowCount() of an SQL model counts just the
        // rows fetched so far; without it a long table could be compared in part.
        Positions result;
        model->fetch_all();
        for (int r = 0; r < model->rowCount(); ++r)
            result << qMakePair(model->data(r, "id", Qt::EditRole).toInt(),
                                model->data(r, "pos", Qt::EditRole).toInt());
        return result;
    }

    // Reads past the model with a query of its own, so a match with positions() shows that a
    // change was written and that row order equals pos order. There is no filter on the report, so
    // the table should hold the rows of a single one. A failed query gives an empty list, which
    // then fails the comparison.
    static Positions storedPositions(const KvzTest::SchemaDatabase& sdb, const QString& table)
    {
        Positions result;
        QSqlQuery query(sdb.db());
        query.exec(QString("SELECT id, pos FROM %1 ORDER BY pos").arg(table));
        while (query.next())
            result << qMakePair(query.value(0).toInt(), query.value(1).toInt());
        return result;
    }

    // Six photos of report 1, ids 1-6 at positions 1-6.
    static void insertPhotos(const KvzTest::SchemaDatabase& sdb, int count = 6)
    {
        // arg() replaces each %1 in the text, so i = 3 gives "VALUES (3, 1, 3, 1, 3, 'Bild 3',
        // ...". A failing QVERIFY leaves just this helper; the calling test is marked as failed
        // but runs on.
        for (int i = 1; i <= count; ++i)
            QVERIFY(sdb.exec(QString("INSERT INTO entry_photo VALUES (%1, 1, %1, 1, %1, 'Bild %1', '', NULL, "
                                     "'2024-01-01', -1)")
                                 .arg(i)));
    }

    static KVZSqlTableModel* photos(KVZDocument* doc)
    {
        return KvzTest::makeModel(doc, "entry_photo", KVZSqlTableModel::TablePhotosProgress,
                                  "entry_id = '1' AND type = '1'");
    }

    // The rows of a photo drag as a view hands them over: every column of each row.
    static std::unique_ptr<QMimeData> dragRows(KVZSqlTableModel* model, const QList<int>& rows)
    {
        // Each row contributes as many indexes as there are columns, yet it must count once in the
        // drop. payloadBytes() shows why that works: a photo payload takes its entries from column
        // 5 alone.
        QModelIndexList indexes;
        for (int r : rows)
            for (int c = 0; c < model->columnCount(); ++c)
                indexes << model->index(r, c);
        // mimeData() creates a new object that belongs to the caller, which the unique_ptr takes
        // over.
        return std::unique_ptr<QMimeData>(model->mimeData(indexes));
    }

    // Row and column -1 together with a valid index is the way Qt reports a drop onto an item; a
    // drop between items has a real row number instead. The column of the target matters too,
    // because the focus signals carry it.
    static bool drop(KVZSqlTableModel* model, const QMimeData* data, int targetRow,
                     Qt::DropAction action = Qt::MoveAction, int column = 1)
    {
        return model->dropMimeData(data, action, -1, -1, model->index(targetRow, column));
    }

    static void insertConcerns(const KvzTest::SchemaDatabase& sdb, const QStringList& texts)
    {
        // Ids and positions both start at 1, so the text in row r has id r + 1 and pos r + 1. The
        // texts go straight into the SQL string and therefore must not contain a single quote.
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY(sdb.exec(QString("INSERT INTO entry_concern VALUES (%1, 1, '%2', NULL, %1)")
                                 .arg(i + 1)
                                 .arg(texts.at(i))));
    }

private slots:
    void initTestCase() { KVZMessageBox::clearShown(); }

    void payloadBytes()
    {
        // Pins the exact bytes of the three payload forms, since dropMimeData() reads them back
        // and the refusal tests below build such bytes by hand.
        KvzTest::SchemaDatabase sdb;
        for (int i = 1; i <= 4; ++i)
            sdb.exec(
                QString("INSERT INTO entry_progress VALUES (%1, 1, 2, 'x', NULL, NULL, '', '', %1, NULL)")
                    .arg(i));
        insertConcerns(sdb, {"a", "b", "c", "d"});
        insertPhotos(sdb, 3);
        KVZDocument doc;
        KVZSqlTableModel* obstructions = KvzTest::makeModel(
            &doc, "entry_progress", KVZSqlTableModel::TableObstructions, "entry_id = '1' AND type = '2'", 1);
        QCOMPARE(obstructions->mimeTypes(), QStringList("application/vnd.kelvodex2.entry_progress"));
        std::unique_ptr<QMimeData> progress(
            obstructions->mimeData({obstructions->index(3, 0), obstructions->index(1, 0)}));
        // QDataStream writes a QByteArray as a four-byte length followed by its bytes. The first
        // entry, 00000001 33, is "3", the row of the first index. The second, 00000001 32, is "2",
        // the type of these rows. The second dragged index, row 1, leaves no entry, as that would
        // be 31.
        QCOMPARE(progress->data("application/vnd.kelvodex2.entry_progress"),
                 QByteArray::fromHex("00000001330000000132"));

        KVZSqlTableModel* concerns =
            KvzTest::makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        std::unique_ptr<QMimeData> concern(concerns->mimeData({concerns->index(3, 2)}));
        // This table uses the bare row number as text, without a length in front and without a
        // type.
        QCOMPARE(concern->data("application/vnd.kelvodex2.entry_concern"), QByteArray("3"));

        // one entry per dragged index in the caption column, in the order given
        KVZSqlTableModel* pictures = photos(&doc);
        std::unique_ptr<QMimeData> photo(pictures->mimeData(
            {pictures->index(2, 0), pictures->index(2, 5), pictures->index(0, 5), pictures->index(0, 6)}));
        // Decoded, the entries are "2" and "0". The indexes in columns 0 and 6 add nothing, and
        // the rows are not sorted.
        QCOMPARE(photo->data("application/vnd.kelvodex2.entry_photo"),
                 QByteArray::fromHex("00000001320000000130"));
    }

    void dropActions_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("sectionKind");
        QTest::addColumn<int>("actions");
        // The flags travel as int, so that the test data and QCOMPARE can handle them as plain
        // numbers.
        const int both = int(Qt::CopyAction | Qt::MoveAction);
        QTest::newRow("photos") << "entry_photo" << 0 << int(Qt::MoveAction);
        QTest::newRow("deficiencies") << "entry_progress" << 2 << int(Qt::MoveAction);
        QTest::newRow("delays") << "entry_progress" << 3 << both;
        QTest::newRow("companies") << "company" << 0 << both;
        QTest::newRow("reports") << "entry" << 0 << both;
    }

    void dropActions()
    {
        QFETCH(QString, table);
        QFETCH(int, sectionKind);
        QFETCH(int, actions);
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        // The same TableDelays constant is passed for all data rows, so the different answers can
        // come only from the table name and the section kind: entry_progress gives move alone for
        // kind 2, but copy and move for kind 3.
        KVZSqlTableModel* model =
            KvzTest::makeModel(&doc, table, KVZSqlTableModel::TableDelays, QString(), sectionKind);
        QCOMPARE(int(model->supportedDropActions()), actions);
    }

    void photoBlockMoves_data()
    {
        QTest::addColumn<QList<int>>("dragged");
        QTest::addColumn<int>("target");
        QTest::addColumn<Positions>("expected"); // (id, pos) in the new row order
        QTest::addColumn<int>("focusRow");
        // Rows 2, 3 and 4 hold ids 3, 4 and 5. Moving up puts the block in front of the target
        // row, so ids 1 and 2 slide down to positions 4 and 5.
        QTest::newRow("block moves up")
            << QList<int>{2, 3, 4} << 0 << Positions{{3, 1}, {4, 2}, {5, 3}, {1, 4}, {2, 5}, {6, 6}} << 0;
        // Moving down puts the block behind the target: ids 1 and 2 follow id 5. The block then
        // starts at row 4 - 2 + 1 = 3, which is the expected focus row.
        QTest::newRow("block moves down")
            << QList<int>{0, 1} << 4 << Positions{{3, 1}, {4, 2}, {5, 3}, {1, 4}, {2, 5}, {6, 6}} << 3;
        // A target inside the block changes no position, but the drop still succeeds and reports
        // the first row of the block as focus.
        QTest::newRow("dropped onto itself")
            << QList<int>{2, 3} << 3 << Positions{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}} << 2;
        QTest::newRow("single photo to the end")
            << QList<int>{0} << 5 << Positions{{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {1, 6}} << 5;
    }

    void photoBlockMoves()
    {
        QFETCH(QList<int>, dragged);
        QFETCH(int, target);
        // The alias is needed for the macro: the comma in QList<QPair<int, int>> would split it
        // into two arguments.
        QFETCH(Positions, expected);
        QFETCH(int, focusRow);
        KvzTest::SchemaDatabase sdb;
        insertPhotos(sdb);
        KVZDocument doc;
        KVZSqlTableModel* model = photos(&doc);
        // setItemFocus is overloaded, so qOverload has to pick one. Photo moves emit the version
        // with row and column, while the single-row moves further down emit the one with a model
        // index.
        QSignalSpy focus(model, qOverload<int, int>(&KVZSqlTableModel::setItemFocus));
        QSignalSpy reselect(model, &KVZSqlTableModel::reselectRows);
        auto data = dragRows(model, dragged);
        // Column 6 is chosen apart from the helper's default of 1, so the focus check below proves
        // that the drop column is passed on.
        QVERIFY(drop(model, data.get(), target, Qt::MoveAction, 6));
        QCOMPARE(positions(model), expected);
        // Nothing here calls submitAll(), so equal stored positions mean that the drop itself
        // wrote the new order.
        QCOMPARE(storedPositions(sdb, "entry_photo"), expected);
        QCOMPARE(focus.count(), 1);
        QCOMPARE(focus.first(), QList<QVariant>({focusRow, 6}));
        // The view gets the first row and the length of the block, enough to select the moved rows
        // again at their new place.
        QCOMPARE(reselect.first(), QList<QVariant>({focusRow, dragged.size()}));
        // Any other level would mean that the drop left a transaction open.
        QCOMPARE(doc.transactionLevel(), 0);
    }

    void photoBlockRefusals()
    {
        KvzTest::SchemaDatabase sdb;
        insertPhotos(sdb);
        KVZDocument doc;
        KVZSqlTableModel* model = photos(&doc);
        const Positions before = positions(model);

        KVZMessageBox::clearShown();
        // Rows 1 and 3 leave out row 2, so the block is not closed. This is the one refusal in the
        // test that tells the user why.
        auto gap = dragRows(model, {1, 3});
        QVERIFY(!drop(model, gap.get(), 0));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Drag&Drop-Fehler"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!"));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);

        auto block = dragRows(model, {1, 2});
        QVERIFY(!model->dropMimeData(block.get(), Qt::MoveAction, 6, 0, QModelIndex())); // below the last row
        QVERIFY(drop(model, block.get(), 0, Qt::CopyAction)); // photos are not copied: passed over
        // One comparison covers the three drops above, including the copy that returned true: none
        // of them may have changed the order.
        QCOMPARE(positions(model), before);

        // no photo row in the payload, and rows the model does not have
        std::unique_ptr<QMimeData> none(model->mimeData({model->index(0, 0)}));
        // The payload was made from column 0 alone, so it has no photo entry at all.
        QVERIFY(!drop(model, none.get(), 0));
        // The payload must be taken while row 5 still exists. After the delete and select() the
        // model ends at row 4, so the payload names a row that is gone.
        auto outside = dragRows(model, {4, 5});
        QVERIFY(sdb.exec("DELETE FROM entry_photo WHERE id = 6"));
        model->select();
        QVERIFY(!drop(model, outside.get(), 0));
        QCOMPARE(positions(model), before.mid(0, 5));
        // Still the one box from the gap; the other refusals are silent.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    void rowMoves_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("order");
        // The moved row ends up at the row number of the target in both directions. A from row 0
        // onto row 2 gives B, C, A, D; D from row 3 onto row 1 gives A, D, B, C.
        QTest::newRow("A onto C") << 0 << 2 << "BCAD";
        QTest::newRow("D onto B") << 3 << 1 << "ADBC";
        QTest::newRow("B onto A") << 1 << 0 << "BACD";
        QTest::newRow("A onto D") << 0 << 3 << "BCDA";
    }

    void rowMoves()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QString, order);
        KvzTest::SchemaDatabase sdb;
        insertConcerns(sdb, {"A", "B", "C", "D"});
        KVZDocument doc;
        KVZSqlTableModel* model = KvzTest::makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        QSignalSpy focus(model, qOverload<const QModelIndex&>(&KVZSqlTableModel::setItemFocus));
        std::unique_ptr<QMimeData> data(model->mimeData({model->index(source, 2)}));
        QVERIFY(drop(model, data.get(), target, Qt::MoveAction, 2));
        QString seen;
        for (int r = 0; r < 4; ++r) {
            seen += model->data(r, "description").toString();
            // Positions must stay without gaps or duplicates after the move, running from 1 to 4
            // in row order.
            QCOMPARE(model->data(r, "pos").toInt(), r + 1);
        }
        QCOMPARE(seen, order);
        // the moved row keeps its id and record
        const int movedId = source + 1;
        // The id is checked along with the text, because swapping only the descriptions between
        // records would give the same visible order.
        QCOMPARE(model->data(target, "id").toInt(), movedId);
        QCOMPARE(sdb.scalar(QString("SELECT pos FROM entry_concern WHERE id = %1").arg(movedId)).toInt(),
                 target + 1);
        QCOMPARE(sdb.scalar("SELECT COUNT(*) FROM entry_concern").toInt(), 4);
        QCOMPARE(focus.count(), 1);
        QCOMPARE(focus.first().first().toModelIndex(), model->index(target, 2));
        QCOMPARE(doc.transactionLevel(), 0);
    }

    void rowMoveRefusals()
    {
        KvzTest::SchemaDatabase sdb;
        insertConcerns(sdb, {"A", "B", "C"});
        // A row of a second report gives the other model something to drag, while the filter keeps
        // it out of the model under test.
        sdb.exec("INSERT INTO entry_concern VALUES (9, 2, 'X', NULL, 1)");
        KVZDocument doc;
        KVZSqlTableModel* model =
            KvzTest::makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns, "entry_id = '1'");
        KVZSqlTableModel* other =
            KvzTest::makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns, "entry_id = '2'");
        const Positions before = positions(model);
        std::unique_ptr<QMimeData> own(model->mimeData({model->index(0, 0)}));

        QVERIFY(!model->dropMimeData(own.get(), Qt::MoveAction, 3, 0, QModelIndex())); // between rows
        QVERIFY(!drop(model, own.get(), 0));                                           // onto itself
        // Ignore and link actions return true without doing anything. The target is row 2, not the
        // source row, so that an unwanted move would show in the final comparison.
        QVERIFY(model->dropMimeData(own.get(), Qt::IgnoreAction, -1, -1, model->index(2, 0)));
        QVERIFY(model->dropMimeData(own.get(), Qt::LinkAction, -1, -1, model->index(2, 0)));

        // another model of the same table, and foreign bytes under the table's type
        std::unique_ptr<QMimeData> foreign(other->mimeData({other->index(0, 0)}));
        // The bytes read "0", which is a valid row here as well. The refusal must therefore depend
        // on which model made the payload, not on its contents. The hand-made object below tests
        // the same with no model behind it.
        QVERIFY(!drop(model, foreign.get(), 2));
        QVERIFY(!drop(model, foreign.get(), 2, Qt::CopyAction));
        QMimeData outsider;
        outsider.setData("application/vnd.kelvodex2.entry_concern", "0");
        QVERIFY(!drop(model, &outsider, 2));

        // a row number the model does not have, and a payload that is no number: pending edits stay pending
        QVERIFY(model->setData(0, "description", "geändert"));
        for (const QByteArray& bytes :
             {QByteArray("7"), QByteArray("-1"), QByteArray("zwei"), QByteArray()}) {
            // Starting from the model's own payload keeps its origin valid, so that only the
            // replaced bytes can cause the refusal. With three rows, "7" lies past the end.
            std::unique_ptr<QMimeData> forged(model->mimeData({model->index(0, 0)}));
            forged->setData("application/vnd.kelvodex2.entry_concern", bytes);
            QVERIFY2(!drop(model, forged.get(), 2), bytes.constData());
            QVERIFY2(!drop(model, forged.get(), 2, Qt::CopyAction), bytes.constData());
        }
        QVERIFY(model->isDirty());
        model->revertAll();
        QCOMPARE(positions(model), before);
        QCOMPARE(positions(other), Positions({{9, 1}}));
    }

    void progressTypeMustMatch()
    {
        KvzTest::SchemaDatabase sdb;
        sdb.exec("INSERT INTO entry_progress VALUES (1, 1, 1, 'Verzug A', NULL, NULL, '', '', 1, NULL)");
        sdb.exec("INSERT INTO entry_progress VALUES (2, 1, 1, 'Verzug B', NULL, NULL, '', '', 2, NULL)");
        KVZDocument doc;
        KVZSqlTableModel* delays = KvzTest::makeModel(&doc, "entry_progress", KVZSqlTableModel::TableDelays,
                                                      "entry_id = '1' AND type = '1'", 3);
        std::unique_ptr<QMimeData> data(delays->mimeData({delays->index(0, 0)}));
        // Builds a payload by hand that names the valid row 0 but type 2, while the rows of this
        // model have type 1. Both move and copy have to refuse it.
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << QByteArray("0") << QByteArray("2");
        data->setData("application/vnd.kelvodex2.entry_progress", payload);
        QVERIFY(!drop(delays, data.get(), 1));
        QVERIFY(!drop(delays, data.get(), 1, Qt::CopyAction));
        // A payload that ends after the row number has no type to compare and is refused too.
        QByteArray rowOnly;
        QDataStream rowStream(&rowOnly, QIODevice::WriteOnly);
        rowStream << QByteArray("0");
        data->setData("application/vnd.kelvodex2.entry_progress", rowOnly);
        QVERIFY(!drop(delays, data.get(), 1));
        QCOMPARE(delays->data(0, "description").toString(), QString("Verzug A"));

        // The counter-check: an untouched payload with the same row and target is accepted, so the
        // refusals above came from the type entry.
        std::unique_ptr<QMimeData> good(delays->mimeData({delays->index(0, 0)}));
        QVERIFY(drop(delays, good.get(), 1));
        QCOMPARE(delays->data(0, "description").toString(), QString("Verzug B"));
    }

    void companyMoveFlag()
    {
        KvzTest::SchemaDatabase sdb;
        for (int i = 1; i <= 3; ++i)
            sdb.exec(
                QString(
                    "INSERT INTO company VALUES (%1, 2, 'Typ', '', '', 'Firma %1', '', '', '', '', '', '', "
                    "'', %1)")
                    .arg(i));
        KVZDocument doc;
        KVZSqlTableModel* list2 = KvzTest::makeModel(&doc, "company", KVZSqlTableModel::TableCompany2,
                                                     "category = '2' OR category = '-2'");
        // Row 2 is Firma 3. The copy runs first because it must leave the flag false, which could
        // no longer be seen after a move.
        std::unique_ptr<QMimeData> data(list2->mimeData({list2->index(2, 0)}));
        QVERIFY(list2->dropMimeData(data.get(), Qt::CopyAction, -1, -1, list2->index(0, 5)));
        QVERIFY(!doc.companyOrderModified);
        QCOMPARE(list2->data(0, "company").toString(), QString("Firma 3"));
        // The flag is set by the move action as such, even when the drop has no valid target and
        // returns false.
        QVERIFY(!list2->dropMimeData(data.get(), Qt::MoveAction, -1, -1, QModelIndex()));
        QVERIFY(doc.companyOrderModified);
        // Reset, so that the next check speaks for the successful move alone.
        doc.companyOrderModified = false;
        QVERIFY(drop(list2, data.get(), 0));
        QVERIFY(doc.companyOrderModified);
        QCOMPARE(positions(list2), Positions({{3, 1}, {1, 2}, {2, 3}}));
    }

    void copies_data()
    {
        // Each data row gives two records as SQL value lists in the column order of the table,
        // then the columns that must take the source's value and those that must keep the
        // target's. The records should differ in as many columns as possible, because equal values
        // cannot tell a copied column from a kept one.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("delay") << "entry_progress"
                               << QStringList{"1, 1, 1, 'Regen', 5, '2024-01-02', 'R1', 'B1', 1, 2",
                                              "2, 1, 1, 'Frost', 6, '2024-03-04', 'R2', 'B2', 2, 0"}
                               << QStringList{"type",     "description",     "company_id", "date",
                                              "roomname", "roombook_number", "image_cnt"}
                               << QStringList{"id", "entry_id", "pos"};
        QTest::newRow("workforce") << "entry_workforce"
                                   << QStringList{"1, 1, 5, 'Maurer', 3, 'Gesellen', 24.0, 1",
                                                  "2, 1, 6, 'Putz', 2, 'Helfer', 16.0, 2"}
                                   << QStringList{"company_id", "comment"}
                                   << QStringList{"id",           "entry_id",    "pos",
                                                  "person_count", "person_type", "man_hours"};
    }

    void copies()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, copied);
        QFETCH(QStringList, kept);
        KvzTest::SchemaDatabase sdb;
        for (const QString& row : rows)
            QVERIFY(sdb.exec(QString("INSERT INTO %1 VALUES (%2)").arg(table, row)));
        KVZDocument doc;
        KVZSqlTableModel* model =
            KvzTest::makeModel(&doc, table, KVZSqlTableModel::TableDelays, QString(), 3);
        QSignalSpy focus(model, qOverload<const QModelIndex&>(&KVZSqlTableModel::setItemFocus));
        // Both records are taken as values before the drop, since the model's second row changes
        // with it.
        const QSqlRecord source = model->record(0);
        const QSqlRecord target = model->record(1);
        std::unique_ptr<QMimeData> data(model->mimeData({model->index(0, 3)}));
        QVERIFY(drop(model, data.get(), 1, Qt::CopyAction, 3));
        // A clean model means the copy was already submitted. The select() after it reloads the
        // rows, so the comparisons below see the stored values.
        QVERIFY(!model->isDirty());
        model->select();
        for (const QString& column : copied)
            QCOMPARE(model->record(1).value(column), source.value(column));
        for (const QString& column : kept)
            QCOMPARE(model->record(1).value(column), target.value(column));
        QCOMPARE(model->record(0), source);
        QCOMPARE(focus.count(), 1);
        // a row is never copied onto itself
        QVERIFY(!drop(model, data.get(), 0, Qt::CopyAction));
    }

    // Unlike the tables in copies(), a copied time record is not submitted by the drop. The model
    // emits calculateHours4TimeRecording once and stays dirty, so the model shows the new values
    // while the database still has the old ones.
    void timeRecordCopyStaysPending()
    {
        KvzTest::SchemaDatabase sdb;
        sdb.exec(
            "INSERT INTO entry_time_recording VALUES (1, 1, 11, 2, 'Maurer', '07:00', '16:00', 30, 16.0, 1)");
        sdb.exec(
            "INSERT INTO entry_time_recording VALUES (2, 1, 12, 1, 'Helfer', '08:00', '12:00', 0, 4.0, 2)");
        KVZDocument doc;
        KVZSqlTableModel* model =
            KvzTest::makeModel(&doc, "entry_time_recording", KVZSqlTableModel::TableTimeRecording);
        QSignalSpy hours(model, &KVZSqlTableModel::calculateHours4TimeRecording);
        std::unique_ptr<QMimeData> data(model->mimeData({model->index(0, 0)}));
        QVERIFY(drop(model, data.get(), 1, Qt::CopyAction));
        QCOMPARE(hours.count(), 1);
        QVERIFY(model->isDirty());
        QCOMPARE(model->data(1, "person_type").toString(), QString("Maurer"));
        // The copy leaves workforce_id alone: the target keeps its 12 and does not take the
        // source's 11.
        QCOMPARE(model->data(1, "workforce_id").toInt(), 12);
        QCOMPARE(sdb.scalar("SELECT person_type FROM entry_time_recording WHERE id = 2").toString(),
                 QString("Helfer"));
    }
};

KVZ_TEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
