#pragma once

#include <QHash>
#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class QSqlQuery;

// The current row of an executed query, read by column name: texts trimmed
// (NULL reads as empty) and cut as CKzPrintableText cuts them, numbers as ints. Each name is looked up once.
class CKzSqlRow
{
public:
    explicit CKzSqlRow(const QSqlQuery& query);

    QVariant value(const QString& name) const;
    QString text(const QString& name) const;
    int integer(const QString& name) const;
    double real(const QString& name) const;
    // The eleven company fields under the names the company formats use; the
    // company's type is read from typeColumn.
    QMap<QString, QString> companyFields(const QString& typeColumn = QStringLiteral("type")) const;

    static const QStringList CompanyFieldNames;

private:
    int index(const QString& name) const;

    const QSqlQuery& query;
    QSqlRecord record;
    mutable QHash<QString, int> indexes;
};
