#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

class KVZDocument;

namespace KvzTest {
// Lets go of the document's models and its connection "KDXDOC" without the
// document's own close, whatever state a test left the document in.
void releaseDocumentConnection(KVZDocument& document);

// One statement on a connection, the values bound to its placeholders in order;
// a failure is logged with the statement.
bool execBound(QSqlDatabase db, const QString& sql, const QVariantList& values);
// The first column of the first row, invalid when there is none.
QVariant scalarBound(QSqlDatabase db, const QString& sql, const QVariantList& values);
// The rows of a query, each its values joined by "|" (NULL as "NULL").
QStringList rowTexts(QSqlDatabase db, const QString& sql);
// Every row of every table but the skipped ones, as text, to compare a database
// before and after.
QByteArray tableContent(QSqlDatabase db, const QStringList& skipped = {});

// A database file with the current diary schema, opened as the document
// connection "KDXDOC" for as long as the object lives.
class SchemaDatabase
{
public:
    explicit SchemaDatabase(const QString& fileName = QStringLiteral("diary.kz2"), bool createSchema = true);
    ~SchemaDatabase();

    QString path() const { return filePath; }
    QString folder() const { return dir.path(); }
    QString filePathIn(const QString& name) const { return dir.filePath(name); }
    bool isValid() const { return open; }
    QSqlDatabase db() const;
    // Runs one statement; fails the caller's test through the return value.
    bool exec(const QString& sql) const;
    QVariant scalar(const QString& sql) const;
    // The same with the values bound to the statement's placeholders in order.
    bool exec(const QString& sql, const QVariantList& values) const;
    QVariant scalar(const QString& sql, const QVariantList& values) const;

    void close();

private:
    QTemporaryDir dir;
    QString filePath;
    bool open = false;
};
} // namespace KvzTest
