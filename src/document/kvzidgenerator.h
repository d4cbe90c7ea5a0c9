#pragma once

#include <QSqlRecord>

class KVZDocument;
class KVZSqlTableModel;

// Hands out row ids from the per-table counters in the id_generator table.
class KVZIdGenerator
{
public:
    explicit KVZIdGenerator(KVZDocument& doc);

    // Gives a new row of the model's table its id, unless the row has one already.
    void giveId(const KVZSqlTableModel* model, QSqlRecord& record);
    // The next id of the table's counter, counted at once.
    int nextId(const QString& table);
    // The rows the counters took in this run: written for ids, never for what the user changed.
    static qint64 counterWrites();

private:
    KVZDocument& doc;
};
