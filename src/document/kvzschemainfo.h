#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// Table name -> (column name -> declared type), as the stored CREATE statements say.
using KVZTablesInfo = QHash<QString, QHash<QString, QString>>;

// Reads the tables and column declarations of a diary database. Every upgrade step of
// the open is decided by a look-up in this map.
class KVZSchemaInfo
{
public:
    KVZSchemaInfo() = delete;

    static KVZTablesInfo readTables(QSqlDatabase db);
    // Columns of one CREATE TABLE statement; a piece without a blank is no column.
    static QHash<QString, QString> readFields(const QString& createStatement);

    static bool hasTable(const KVZTablesInfo& info, const QString& table);
    static bool hasColumn(const KVZTablesInfo& info, const QString& table, const QString& column);
    static QString declaredType(const KVZTablesInfo& info, const QString& table, const QString& column);
};
