#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace KvzTest {

// A fresh diary database in a temporary folder, opened as the document connection
// and filled with the schema of a new document. The connection is removed again
// when the object goes out of scope.
class SchemaDatabase
{
public:
    explicit SchemaDatabase(const QString& fileName = QStringLiteral("diary.kz2"));
    ~SchemaDatabase();
    SchemaDatabase(const SchemaDatabase&) = delete;
    SchemaDatabase& operator=(const SchemaDatabase&) = delete;

    bool isValid() const { return valid; }
    QString path() const { return filePath; }
    QString dirPath() const { return dir.path(); }
    QString filePathIn(const QString& name) const { return dir.filePath(name); }
    QSqlDatabase database() const;

    // Runs one statement on the document connection; false and a warning on failure.
    bool exec(const QString& sql, const QVariantList& values = {}) const;
    // The first column of the first row, or an invalid value.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;

private:
    QTemporaryDir dir;
    QString filePath;
    bool valid = false;
};

} // namespace KvzTest
