#pragma once

#include <QSqlDatabase>
#include <QString>

class KVZDocument;

// Copies the rows of one table of the open diary into the table of the same name and
// column order in another database, by position. Every value goes over bound as its
// text (NULL as the empty text); table names and conditions are the program's own.
class KVZRowCopy
{
public:
    explicit KVZRowCopy(const KVZDocument& document) : document(document) {}

    // The columns the diary's table declares; -1 for a table it does not have (the
    // name compared exactly) or an unreadable catalogue.
    int columnCount(const QString& table) const;

    // Every row, or those `where` ("WHERE ...", or empty) selects, written into target
    // inside the caller's transaction. False without a box for an unknown table; after
    // the "SQL Error" box when the read or a row's insert fails, or, with `error` given,
    // with the failing statement's error text there and no box.
    bool insertRows(QSqlDatabase target, const QString& table, const QString& where,
                    QString* error = nullptr) const;

private:
    const KVZDocument& document;
};
