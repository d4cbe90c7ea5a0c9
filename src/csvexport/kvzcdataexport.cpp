/*
 * Reads rows from the database into text records, sorts them and writes them as CSV. The entry is
 * run: it completes the description's two statements with the filters of the request, read lets
 * the description's fill function turn each row into a record and notes its full dates in
 * recordDates_, sort rearranges both lists alike, and writeFile puts out the columns. The slot
 * positions and the record size are static and shared by all writers, so they must fit the writer
 * at hand when run starts. Records already in records_ are kept and exported too.
 */
#include "kvzcdataexport.h"

#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzdraftmark.h"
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
// Has to be greater than the slot positions in use, since read sizes each record by it and then
// writes to those slots by index.
int KVZCDataExport::recordSize_ = 0;

const QString KVZCDataExport::ReportDateColumn = QStringLiteral("inspection_date");

namespace {
// Has to stay a single character: writeFile looks for its first character only when it decides
// whether a field needs quoting.
const QString Separator = QStringLiteral(",");

// Date texts already read: parsing a locale's date is slow, and a list holds few dates.
using DateCache = QHash<QString, QDate>;

// Keys of the texts already read. The records of one company share their text's data,
// so a company's key is formed once.
struct KeyCache
{
    DateCache dates;
    // Found by the address of the characters, not by their content, so the cache may live only as
    // long as the records keep their texts. Equal texts at two addresses just get their key formed
    // twice.
    QHash<const QChar*, QString> companies;
};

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
    // The invalid date of an unreadable text is kept as well, so that text is not parsed again.
    if (cache)
        cache->insert(text, date);
    return date;
}

// The dates come from `full` where the record has them, else from its texts. The remedy
// date is read only for a rule that compares it: a table without one leaves its index at
// another table's slot.
KVZRowOrder::Key keyOf(const KVZCDataExport::Record& record, const KVZCDataExport::RecordDates* full,
                       bool withRemedy, KeyCache* cache = nullptr)
{
    KVZRowOrder::Key key;
    DateCache* dates = cache ? &cache->dates : nullptr;
    key.date = full ? full->date : slotDate(record, KVZCDataExport::dateIdx_, dates);
    if (withRemedy)
        key.remedy = full ? full->remedy : slotDate(record, KVZCDataExport::remedyDateIdx_, dates);
    const int slot = KVZCDataExport::companyIdx_;
    const QString company = slot >= 0 && slot < record.size() ? record.at(slot) : QString();
    if (!cache)
        key.company = KVZRowOrder::companyKey(company);
    else {
        auto known = cache->companies.constFind(company.constData());
        if (known == cache->companies.constEnd())
            known = cache->companies.insert(company.constData(), KVZRowOrder::companyKey(company));
        key.company = known.value();
    }
    return key;
}

// Forms both keys anew at each comparison and from the texts alone; sort avoids this by forming
// its keys beforehand.
bool before(const KVZCDataExport::Record& a, const KVZCDataExport::Record& b, KVZRowOrder::Rule rule)
{
    const bool remedy = rule == KVZRowOrder::RemedyAscending || rule == KVZRowOrder::RemedyDescending;
    return KVZRowOrder::before(keyOf(a, nullptr, remedy), keyOf(b, nullptr, remedy), rule);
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
        // The quotes are doubled before the field is enclosed, as the outer pair would be doubled
        // too. The field 5" pipe becomes "5"" pipe".
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        enclose();
    }
    // Enclosed even though the line feed is replaced; a carriage return before it stays in the
    // field and needs the quotes. If the step above has already enclosed the field, no second pair
    // is added.
    if (field.contains(QLatin1Char('\n'))) {
        field.replace(QLatin1Char('\n'), QLatin1Char('|'));
        if (!enclosed)
            enclose();
    }
    // A bare carriage return ends the row for a reader as a line feed does.
    if (!enclosed && (field.contains(QLatin1Char('\r')) || field.contains(separator)))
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
    // With fewer than two records there is nothing to order, and recordDates_ stays as it is.
    if (criterion < 0 || criterion > 2 || records_.size() < 2)
        return;
    // Flags too short to hold bit 1 mean descending.
    const bool ascending = flags.size() > 1 && flags.testBit(1);
    static const KVZRowOrder::Rule rules[3][2] = {
        {KVZRowOrder::DateDescending, KVZRowOrder::DateAscending},
        {KVZRowOrder::RemedyDescending, KVZRowOrder::RemedyAscending},
        {KVZRowOrder::CompanyDescending, KVZRowOrder::CompanyAscending}};
    const KVZRowOrder::Rule rule = rules[criterion][ascending ? 1 : 0];
    // Equal lengths are taken as the sign that both lists match position by position. If records
    // were added in another way, the dates gathered by read are dropped and all records are sorted
    // by their texts, so that the two sources never mix in one order.
    const bool full = recordDates_.size() == records_.size();
    if (!full)
        recordDates_.clear();
    // Each record's keys are read once.
    QVector<KVZRowOrder::Key> keys;
    keys.reserve(records_.size());
    KeyCache cache;
    for (int i = 0; i < records_.size(); ++i)
        keys << keyOf(records_.at(i), full ? &recordDates_.at(i) : nullptr, criterion == 1, &cache);
    // Positions are sorted instead of records, so one order serves both lists. With the dates 3
    // May, 1 May and 2 May, ascending, the order becomes 1, 2, 0. Being stable, the sort leaves
    // records with equal keys in the order they were read.
    QVector<int> order(records_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return KVZRowOrder::before(keys.at(a), keys.at(b), rule); });
    QList<Record> sorted;
    QList<RecordDates> sortedDates;
    sorted.reserve(records_.size());
    for (const int i : order) {
        // Each position occurs once in the order, so no record is read again after it has been
        // moved out.
        sorted << std::move(records_[i]);
        if (full)
            sortedDates << recordDates_.at(i);
    }
    records_ = std::move(sorted);
    recordDates_ = std::move(sortedDates);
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
    // Both columns must be in every statement: read takes the report date from each row, and
    // reportNumber asks for the number.
    list << QStringLiteral("entry.inspection_date") << QStringLiteral("entry.number");
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", "));
}
} // namespace

// Without a condition the statement ends in its ON clause, and the AND pieces that run appends
// extend that clause; with one they extend the WHERE. For this inner join both filter alike. A
// condition with an OR needs brackets of its own, or the appended pieces would bind to its last
// part only.
QString KVZCDataExport::statementWithCompany(const QString& table, const QStringList& columns,
                                             const QString& condition)
{
    return selectList(table, columns) +
           QStringLiteral(", company.id AS company_key FROM %1,entry,company "
                          "ON entry.id=%1.entry_id AND company.id = %1.company_id")
               .arg(table) +
           (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
}

QString KVZCDataExport::statementWithoutCompany(const QString& table, const QStringList& columns,
                                                const QString& condition)
{
    // The brackets around the OR make the pieces appended by run hold for both halves; without
    // them a row whose company is NULL would pass whatever the date filter says.
    return selectList(table, columns) +
           QStringLiteral(" FROM %1,entry ON entry.id=%1.entry_id WHERE %2(%1.company_id IS NULL OR NOT "
                          "EXISTS (SELECT * FROM company where company.id=%1.company_id))")
               .arg(table, condition.isEmpty() ? QString() : condition + QStringLiteral(" AND "));
}

// The other members are left to the caller. At least fill has to be set before run, since read
// calls it for each row and an empty std::function throws.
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

namespace {
// A text column whole: another program may have stored it as bytes, which the variant's
// own conversion would end at the first NUL.
QString storedText(const QVariant& stored)
{
    if (stored.type() == QVariant::ByteArray) {
        const QByteArray bytes = stored.toByteArray();
        return QString::fromUtf8(bytes.constData(), bytes.size());
    }
    return stored.toString();
}
} // namespace

// Keeps a reference: the query has to outlive this object, and after each next() the same object
// shows the new row. What it has looked up or formed stays for the whole statement.
KVZCDataExport::Row::Row(const QSqlQuery& query) : query(query) {}

QVariant KVZCDataExport::Row::value(const QString& name) const
{
    return query.value(indexOf(name));
}

int KVZCDataExport::Row::indexOf(const QString& name) const
{
    // A column is mostly asked for by the same literal, whose data stays put.
    for (const Column& column : columns)
        if (column.name.constData() == name.constData())
            return column.index;
    for (const Column& column : columns)
        if (column.name == name)
            return column.index;
    // A name the statement lacks is remembered with -1, for which the query gives an invalid
    // value. The stored copy shares the name's data and so keeps its address from being reused for
    // another name, on which the comparison by address relies.
    columns.append({name, query.record().indexOf(name)});
    return columns.last().index;
}

QString KVZCDataExport::Row::stored(const QString& name) const
{
    return storedText(value(name));
}

QString KVZCDataExport::Row::text(const QString& name) const
{
    return stored(name).trimmed();
}

// A text that is no ISO date is kept too, as an invalid date with an empty text. The result refers
// into the hash, so date and day copy their part at once, before another call can add to it.
const KVZCDataExport::Row::Day& KVZCDataExport::Row::dayOf(const QString& name) const
{
    const QString stored = text(name);
    auto known = days.constFind(stored);
    if (known == days.constEnd()) {
        const QDate date = QDate::fromString(stored, Qt::ISODate);
        known = days.insert(
            stored, {date, date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString()});
    }
    return known.value();
}

QString KVZCDataExport::Row::date(const QString& name) const
{
    return dayOf(name).text;
}

QDate KVZCDataExport::Row::day(const QString& name) const
{
    return dayOf(name).date;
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
    const QString number = QStringLiteral("number");
    return KVZDraftMark::shown(trimmed ? text(number) : stored(number));
}

namespace {
// The trimmed fields of one company, by the names the company formats read.
QMap<QString, QString> companyFields(qint64 id)
{
    // One list gives both the selected columns and the keys of the map, so value i of the query
    // belongs to name i.
    static const QStringList names{"type", "firstname", "lastname", "company", "street", "plz",
                                   "city", "telephone", "telefax",  "mobile",  "email"};
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM company WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    QMap<QString, QString> fields;
    // After a failed query or for an unknown id, every key is still there with an empty text, so a
    // format finds the same keys in each case.
    const bool found = query.exec() && query.next();
    for (int i = 0; i < names.size(); ++i)
        fields.insert(names.at(i), found ? storedText(query.value(i)).trimmed() : QString());
    return fields;
}
} // namespace

// The text is kept by the company's id alone, not by the format, so one Row must be asked with the
// same format throughout; a second format would get the text of the first. In a statement without
// the company_key column the id reads as 0.
QString KVZCDataExport::Row::company(QString (*format)(const QMap<QString, QString>&, bool)) const
{
    const qint64 key = value(QStringLiteral("company_key")).toLongLong();
    auto known = companies.constFind(key);
    if (known == companies.constEnd())
        known = companies.insert(key, format(companyFields(key), false));
    return known.value();
}

QString KVZCDataExport::translated(const char* text) const
{
    // The writer's own texts first; columns shared by several writers are in the base's context.
    const QString own = QCoreApplication::translate(metaObject()->className(), text);
    // Qt gives the source text back when it finds no translation, so an unchanged result counts as
    // none and the base's context is asked.
    return own != QString::fromUtf8(text) ? own : tr(text);
}

bool KVZCDataExport::read(QSqlQuery& query, const Description& description, bool withCompany)
{
    if (!query.exec())
        return false;
    // Made anew for each statement, as the remembered column positions hold for one select list
    // only.
    const Row row(query);
    const QString& remedy = description.remedyColumn;
    while (query.next()) {
        Record record(recordSize_);
        description.fill(row, withCompany, record);
        // Comes after fill, so it replaces whatever fill put into the date slots.
        record[dateIdx_] = row.date(ReportDateColumn);
        if (!remedy.isEmpty())
            record[remedyDateIdx_] = row.date(remedy);
        records_ << record;
        // Has to be added together with the record, since sort trusts these dates only while both
        // lists are equally long.
        recordDates_ << RecordDates{row.day(ReportDateColumn), remedy.isEmpty() ? QDate() : row.day(remedy)};
    }
    // next() returns false at the end of the rows and after an error alike; only the last error
    // tells them apart.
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
        // BETWEEN matches nothing when its first bound is the larger, so 31 March to 1 March is
        // turned into 1 March to 31 March. Both end days are included.
        if (to < from)
            std::swap(from, to);
        pieces += QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");
    }
    const bool current = request.options.size() > 0 && request.options.testBit(0);
    if (current)
        pieces += QStringLiteral(" AND ") + description.table + QStringLiteral(".entry_id=:id");
    // Binds just the placeholders whose pieces were added above. Both statements get the same
    // pieces, so it serves for either.
    const auto bind = [&](QSqlQuery& query) {
        if (current)
            query.bindValue(QStringLiteral(":id"), reportId_);
        if (request.dateFilter) {
            query.bindValue(QStringLiteral(":fromDate"), from.toString(Qt::ISODate));
            query.bindValue(QStringLiteral(":toDate"), to.toString(Qt::ISODate));
        }
    };

    QSqlQuery query(*KVZDocument::database());
    // read goes through the rows once with next(), so the query need not keep those already
    // passed.
    query.setForwardOnly(true);
    const bool chosen = request.options.size() > 2 && request.options.testBit(2);
    // The choice of companies narrows this statement only; the rows of the second have no existing
    // company that could match.
    query.prepare(description.statementA + pieces +
                  (chosen ? companyCmd(description.table, request.companyIds) : QString()));
    bind(query);
    read(query, description, true);
    // The outcome of read is judged by the query's last error, which is reported before the run
    // ends. The second statement is handled alike.
    CKzShared::check_sql_error(query.lastError(), className, function, description.lineA);
    if (query.lastError().type() != QSqlError::NoError)
        return false;
    // Option bit 1 adds the rows without an existing company; an array too short for the bit
    // counts as not set, as with the other options.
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
    // An empty result is told to the user but is no failure, so run returns true, as it does
    // further down when no path was chosen.
    if (records_.isEmpty()) {
        KVZMessageBox::information(parentWidget, title, tr("Die Auswahl enthält keine Datensätze."));
        return true;
    }
    // Sorted after both statements, so that rows without a company take their places among the
    // others instead of all following them.
    sort(request.sortCriterion, request.sortFlags);
    const QString path = KVZFileDialogHelper::getSaveFileName(
        nullptr, tr("Wählen Sie die Datei für den Datenexport"), request.fileName,
        tr("Export-Dateien (*csv)"), nullptr, QFileDialog::Options(),
        KVZFileDialogHelper::FileDialogImportExport);
    if (path.isEmpty())
        return true;
    // The records go to the file only here, and their number is reported only when the writing
    // succeeded.
    if (!KVZSaveFile::write(parentWidget, path, [&](QIODevice& file) { writeFile(description, file); }))
        return false;
    KVZMessageBox::information(parentWidget, title,
                               records_.size() == 1
                                   ? tr("Es wurde 1 Datensatz exportiert.")
                                   : tr("Es wurden %1 Datensätze exportiert.").arg(records_.size()));
    return true;
}

void KVZCDataExport::writeFile(const Description& description, QIODevice& file) const
{
    QTextStream out(&file);
    // UTF-8 whatever the system locale, without byte-order mark.
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    out.setGenerateByteOrderMark(false);
    // The separator follows the last column too: titles A and B give the line "A,B,", and the
    // records below end the same way, so the columns stay aligned. Titles are not quoted, so they
    // must not hold a separator, a quote or a line break.
    for (const auto& column : description.columns)
        out << translated(column.first) << Separator;
    out << '\n';
    const QString none;
    // Has to look for every character that makeStringCSVCompatible treats; one left out here would
    // reach the file unquoted.
    const auto plain = [](const QString& field) {
        for (const QChar c : field)
            if (c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
                c == Separator.at(0))
                return false;
        return true;
    };
    for (const Record& record : records_) {
        for (const auto& column : description.columns) {
            // A slot past the record's end gives an empty field, which keeps the later columns in
            // their places. Slots must not be negative.
            const QString& field = column.second < record.size() ? record.at(column.second) : none;
            // Most fields need no quoting and are written as they are.
            if (plain(field))
                out << field;
            else
                out << makeStringCSVCompatible(field, Separator);
            out << Separator;
        }
        out << '\n';
    }
    out.flush();
}
