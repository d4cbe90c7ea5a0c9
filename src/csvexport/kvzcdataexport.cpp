#include "kvzcdataexport.h"

#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzroworder.h"
#include "kvzsavefile.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <numeric>

int KVZCDataExport::dateIdx_ = 0;
int KVZCDataExport::remedyDateIdx_ = 0;
int KVZCDataExport::companyIdx_ = 0;
int KVZCDataExport::recordSize_ = 0;

namespace {
const QString Separator = QStringLiteral(",");

// Date texts already read: parsing a locale's date is slow, and a list holds few dates.
using DateCache = QHash<QString, QDate>;

// A slot at or past the record's end reads as no date.
QDate slotDate(const KVZCDataExport::Record& record, int slot, DateCache* cache)
{
    if (slot < 0 || slot >= record.size() || record.at(slot).isEmpty())
        return QDate();
    const QString& text = record.at(slot);
    if (cache) {
        const auto known = cache->constFind(text);
        if (known != cache->constEnd())
            return known.value();
    }
    const QDate date = QLocale().toDate(text, QLocale::ShortFormat);
    if (cache)
        cache->insert(text, date);
    return date;
}

KVZRowOrder::Key keyOf(const KVZCDataExport::Record& record, DateCache* cache = nullptr)
{
    KVZRowOrder::Key key;
    key.date = slotDate(record, KVZCDataExport::dateIdx_, cache);
    key.remedy = slotDate(record, KVZCDataExport::remedyDateIdx_, cache);
    const int company = KVZCDataExport::companyIdx_;
    key.company =
        KVZRowOrder::companyKey(company >= 0 && company < record.size() ? record.at(company) : QString());
    return key;
}

bool before(const KVZCDataExport::Record& a, const KVZCDataExport::Record& b, KVZRowOrder::Rule rule)
{
    return KVZRowOrder::before(keyOf(a), keyOf(b), rule);
}
} // namespace

KVZCDataExport::KVZCDataExport(QObject* parent) : QObject(parent) {}

QString KVZCDataExport::makeStringCSVCompatible(QString field, QString separator) const
{
    if (field.isEmpty())
        return field;
    bool enclosed = false;
    const auto enclose = [&] {
        field = QLatin1Char('"') + field + QLatin1Char('"');
        enclosed = true;
    };
    if (field.contains(QLatin1Char('"'))) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        enclose();
    }
    if (field.contains(QLatin1Char('\n'))) {
        field.replace(QLatin1Char('\n'), QLatin1Char('|'));
        if (!enclosed)
            enclose();
    }
    if (!enclosed && field.contains(separator))
        enclose();
    return field;
}

bool KVZCDataExport::sortByDateAsc(const Record& a, const Record& b)
{
    return before(a, b, KVZRowOrder::DateAscending);
}

bool KVZCDataExport::sortByDateDesc(const Record& a, const Record& b)
{
    return before(a, b, KVZRowOrder::DateDescending);
}

bool KVZCDataExport::sortByRemedyDateAsc(const Record& a, const Record& b)
{
    return before(a, b, KVZRowOrder::RemedyAscending);
}

bool KVZCDataExport::sortByRemedyDateDesc(const Record& a, const Record& b)
{
    return before(a, b, KVZRowOrder::RemedyDescending);
}

bool KVZCDataExport::sortByCompanyAsc(const Record& a, const Record& b)
{
    return before(a, b, KVZRowOrder::CompanyAscending);
}

bool KVZCDataExport::sortByCompanyDesc(const Record& a, const Record& b)
{
    return before(a, b, KVZRowOrder::CompanyDescending);
}

void KVZCDataExport::sort(int criterion, const QBitArray& flags)
{
    if (criterion < 0 || criterion > 2 || records_.size() < 2)
        return;
    const bool ascending = flags.size() > 1 && flags.testBit(1);
    static const KVZRowOrder::Rule rules[3][2] = {
        {KVZRowOrder::DateDescending, KVZRowOrder::DateAscending},
        {KVZRowOrder::RemedyDescending, KVZRowOrder::RemedyAscending},
        {KVZRowOrder::CompanyDescending, KVZRowOrder::CompanyAscending}};
    const KVZRowOrder::Rule rule = rules[criterion][ascending ? 1 : 0];
    // Each record's keys are read once.
    QVector<KVZRowOrder::Key> keys;
    keys.reserve(records_.size());
    DateCache dates;
    for (const Record& record : records_)
        keys << keyOf(record, &dates);
    QVector<int> order(records_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return KVZRowOrder::before(keys.at(a), keys.at(b), rule); });
    QList<Record> sorted;
    sorted.reserve(records_.size());
    for (const int i : order)
        sorted << std::move(records_[i]);
    records_ = std::move(sorted);
}

QString KVZCDataExport::companyCmd(QString table, const QList<int>& companyIds) const
{
    return CKzShared::companySelection(QStringLiteral(" AND "), table, companyIds);
}

namespace {
QString selectList(const QString& table, const QStringList& columns)
{
    QStringList list;
    for (const QString& column : columns)
        list << table + QLatin1Char('.') + column;
    list << QStringLiteral("entry.inspection_date") << QStringLiteral("entry.number");
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", "));
}
} // namespace

QString KVZCDataExport::statementWithCompany(const QString& table, const QStringList& columns,
                                             const QString& condition)
{
    return selectList(table, columns) +
           QStringLiteral(", company.type, company.firstname, company.lastname, company.company, "
                          "company.street, company.plz, company.city, company.telephone, company.telefax, "
                          "company.mobile, company.email, company.id AS company_key FROM %1,entry,company "
                          "ON entry.id=%1.entry_id AND company.id = %1.company_id")
               .arg(table) +
           (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
}

QString KVZCDataExport::statementWithoutCompany(const QString& table, const QStringList& columns,
                                                const QString& condition)
{
    return selectList(table, columns) +
           QStringLiteral(" FROM %1,entry ON entry.id=%1.entry_id WHERE %2(%1.company_id IS NULL OR NOT "
                          "EXISTS (SELECT * FROM company where company.id=%1.company_id))")
               .arg(table, condition.isEmpty() ? QString() : condition + QStringLiteral(" AND "));
}

KVZCDataExport::Description KVZCDataExport::describe(const QString& table, const QStringList& columns,
                                                     const QString& condition)
{
    Description d;
    d.statementA = statementWithCompany(table, columns, condition);
    d.statementB = statementWithoutCompany(table, columns, condition);
    d.table = table;
    return d;
}

QString KVZCDataExport::reformatTime(QString timeText)
{
    return CKzShared::reformatTime(timeText);
}

QString KVZCDataExport::period2TimeString(int minutes)
{
    return CKzShared::period2TimeString(minutes);
}

KVZCDataExport::Row::Row(const QSqlQuery& query) : query(query) {}

QVariant KVZCDataExport::Row::value(const QString& name) const
{
    auto it = indexes.find(name);
    if (it == indexes.end())
        it = indexes.insert(name, query.record().indexOf(name));
    return query.value(it.value());
}

QString KVZCDataExport::Row::text(const QString& name) const
{
    return value(name).toString().trimmed();
}

QString KVZCDataExport::Row::stored(const QString& name) const
{
    return value(name).toString();
}

QString KVZCDataExport::Row::date(const QString& name) const
{
    const QDate date = QDate::fromString(text(name), Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString KVZCDataExport::Row::time(const QString& name) const
{
    return reformatTime(text(name));
}

QString KVZCDataExport::Row::period(const QString& name) const
{
    return period2TimeString(value(name).toInt());
}

QString KVZCDataExport::Row::reportNumber(bool trimmed) const
{
    return trimmed ? text(QStringLiteral("number")) : stored(QStringLiteral("number"));
}

QMap<QString, QString> KVZCDataExport::Row::companyFields() const
{
    static const QStringList names{"type", "firstname", "lastname", "company", "street", "plz",
                                   "city", "telephone", "telefax",  "mobile",  "email"};
    QMap<QString, QString> fields;
    for (const QString& name : names)
        fields.insert(name, text(name));
    return fields;
}

QString KVZCDataExport::Row::company(QString (*format)(const QMap<QString, QString>&, bool)) const
{
    const qint64 key = value(QStringLiteral("company_key")).toLongLong();
    auto known = companies.constFind(key);
    if (known == companies.constEnd())
        known = companies.insert(key, format(companyFields(), false));
    return known.value();
}

QString KVZCDataExport::translated(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

bool KVZCDataExport::read(QSqlQuery& query, const Description& description, bool withCompany)
{
    if (!query.exec())
        return false;
    const Row row(query);
    while (query.next()) {
        Record record(recordSize_);
        description.fill(row, withCompany, record);
        records_ << record;
    }
    return query.lastError().type() == QSqlError::NoError;
}

bool KVZCDataExport::run(const Description& description, const Request& request)
{
    const QString className = QString::fromLatin1(metaObject()->className());
    const QString function = QStringLiteral("writeData2File");
    QDate from = request.from;
    QDate to = request.to;
    QString pieces;
    if (request.dateFilter) {
        if (to < from)
            std::swap(from, to);
        pieces += QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");
    }
    const bool current = request.options.size() > 0 && request.options.testBit(0);
    if (current)
        pieces += QStringLiteral(" AND ") + description.table + QStringLiteral(".entry_id=:id");
    const auto bind = [&](QSqlQuery& query) {
        if (current)
            query.bindValue(QStringLiteral(":id"), reportId_);
        if (request.dateFilter) {
            query.bindValue(QStringLiteral(":fromDate"), from.toString(Qt::ISODate));
            query.bindValue(QStringLiteral(":toDate"), to.toString(Qt::ISODate));
        }
    };

    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    const bool chosen = request.options.size() > 2 && request.options.testBit(2);
    query.prepare(description.statementA + pieces +
                  (chosen ? companyCmd(description.table, request.companyIds) : QString()));
    bind(query);
    read(query, description, true);
    CKzShared::check_sql_error(query.lastError(), className, function, description.lineA);
    if (query.lastError().type() != QSqlError::NoError)
        return false;
    if (request.options.size() > 1 && request.options.testBit(1)) {
        query.prepare(description.statementB + pieces);
        bind(query);
        read(query, description, false);
        CKzShared::check_sql_error(query.lastError(), className, function, description.lineB);
        if (query.lastError().type() != QSqlError::NoError)
            return false;
    }

    QWidget* parentWidget = qobject_cast<QWidget*>(parent());
    const QString title = translated(description.title);
    if (records_.isEmpty()) {
        KVZMessageBox::information(parentWidget, title, tr("Die Auswahl enthält keine Datensätze."));
        return true;
    }
    sort(request.sortCriterion, request.sortFlags);
    const QString path = KVZFileDialogHelper::getSaveFileName(
        nullptr, tr("Wählen Sie die Datei für den Datenexport"), request.fileName,
        tr("Export-Dateien (*csv)"), nullptr, QFileDialog::Options(),
        KVZFileDialogHelper::FileDialogImportExport);
    if (path.isEmpty())
        return true;
    if (!KVZSaveFile::write(parentWidget, path, [&](QIODevice& file) { writeFile(description, file); }))
        return false;
    KVZMessageBox::information(parentWidget, title,
                               tr("Es wurden %1 Datensätze exportiert.").arg(records_.size()));
    return true;
}

void KVZCDataExport::writeFile(const Description& description, QIODevice& file) const
{
    QTextStream out(&file);
    // UTF-8 whatever the system locale, without byte-order mark.
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    out.setGenerateByteOrderMark(false);
    for (const auto& column : description.columns)
        out << translated(column.first) << Separator;
    out << '\n';
    for (const Record& record : records_) {
        for (const auto& column : description.columns)
            out << makeStringCSVCompatible(record.value(column.second), Separator) << Separator;
        out << '\n';
    }
    out.flush();
}
