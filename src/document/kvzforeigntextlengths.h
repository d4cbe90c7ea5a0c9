#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The text of a foreign SQLite file (an exchange file, another diary) is measured with
// length() before any of it is fetched. A generated column, which no file of the program
// has, can yield values of hundreds of megabytes that the file does not hold: it is refused
// unmeasured, like a value that is too long.
class KVZForeignTextLengths
{
public:
    KVZForeignTextLengths() = delete;

    // Far above any real report or address: the characters of one value, and of all
    // measured values of one table together.
    static constexpr qint64 MaxValueLength = 1000000;
    static constexpr qint64 MaxTableLength = 64000000;
    // The bytes a value of MaxValueLength characters can take in the file.
    static constexpr int MaxValueBytes = 4 * MaxValueLength;

    // The first of the columns that is generated, or whose values pass a bound or cannot be
    // measured; empty when all fit. condition, a fixed SQL text, limits the rows measured.
    static QString firstTooLong(QSqlDatabase db, const QString& table, const QStringList& columns,
                                const QString& condition = QString());
    // The columns the file declares for a table, generated ones included, and those of
    // them that are generated.
    static QStringList columnsOf(QSqlDatabase db, const QString& table);
    static QStringList generatedColumnsOf(QSqlDatabase db, const QString& table);
    // Makes any longer text or blob an error of the statement that would build it, so no
    // read of the connection builds one (SQLite connections only).
    static void limitValueBytes(QSqlDatabase db, int bytes);

private:
    static QStringList declared(QSqlDatabase db, const QString& table, bool onlyGenerated);
};
