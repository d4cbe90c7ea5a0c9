/*
 * Reads a query's current row by column name and converts the values. Every read goes through
 * value, which takes the column's position from index and its cache. The query is held by
 * reference, so it must outlive this object, and moving it to another row changes what is read
 * here. The record is a copy made at construction, so the positions remain those of the statement
 * executed by then.
 */
#include "ckzsqlrow.h"

#include "ckzprintabletext.h"

#include <QSqlQuery>

const QStringList CKzSqlRow::CompanyFieldNames = {
    QStringLiteral("type"),    QStringLiteral("firstname"), QStringLiteral("lastname"),
    QStringLiteral("company"), QStringLiteral("street"),    QStringLiteral("plz"),
    QStringLiteral("city"),    QStringLiteral("telephone"), QStringLiteral("telefax"),
    QStringLiteral("mobile"),  QStringLiteral("email")};

CKzSqlRow::CKzSqlRow(const QSqlQuery& q) : query(q), record(q.record()) {}

int CKzSqlRow::index(const QString& name) const
{
    auto it = indexes.constFind(name);
    // A missing column is cached as -1 like a found position, so it is not searched for again.
    if (it == indexes.constEnd())
        it = indexes.insert(name, record.indexOf(name));
    return it.value();
}

QVariant CKzSqlRow::value(const QString& name) const
{
    const int i = index(name);
    // The invalid variant of a missing column converts to empty text or 0, so the typed readers
    // need no check of their own.
    return i < 0 ? QVariant() : query.value(i);
}

QString CKzSqlRow::text(const QString& name) const
{
    return CKzPrintableText::plain(value(name).toString().trimmed());
}

int CKzSqlRow::integer(const QString& name) const
{
    return value(name).toInt();
}

double CKzSqlRow::real(const QString& name) const
{
    return value(name).toDouble();
}

QMap<QString, QString> CKzSqlRow::companyFields(const QString& typeColumn) const
{
    QMap<QString, QString> fields;
    for (const QString& name : CompanyFieldNames)
        fields.insert(name, text(name == QLatin1String("type") ? typeColumn : name));
    return fields;
}
