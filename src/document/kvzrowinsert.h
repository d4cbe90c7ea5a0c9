#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

class KVZDocument;

// Writes rows into one table of the open diary through one prepared INSERT, each
// value stored as the table's models store it (by the declared column types) and
// a new row numbered by the table's id counter. Only the columns given are named,
// so the others take the table's defaults, as a model's new row does.
class KVZRowInsert
{
public:
    KVZRowInsert(KVZDocument& doc, const QString& table, const QHash<QString, QVariant::Type>& types);

    // The row's id (`id` when above 0, else the table's next), or -1.
    int insert(const QHash<QString, QVariant>& values, int id = 0);
    QString errorText() const { return error; }

private:
    bool prepare(const QStringList& columns);

    KVZDocument& doc;
    QString table;
    QHash<QString, QVariant::Type> types;
    QStringList prepared;
    QSqlQuery query;
    QString error;
};
