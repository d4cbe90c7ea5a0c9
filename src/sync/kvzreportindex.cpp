/*
 * Looks up diary reports for the merge. build() clears all state and passes each model row to
 * add(), which the merge can call again for a report it has written, so lookups and highest number
 * stay current without a rebuild. match() finds a report through the same key() that add() stored.
 */
#include "kvzreportindex.h"

#include "kvzreportnumbers.h"
#include "kvzsqltablemodel.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

void KVZReportIndex::build(KVZSqlTableModel* reports)
{
    byIdentity.clear();
    withoutIdentity.clear();
    versions.clear();
    highest = 0;
    // Makes add() take the first report as the highest even when its number counts as 0.
    highestId = -1;
    letter = QChar();
    narrowest = 0;
    // The import versions as stored: the model would read more forms as a date.
    QHash<int, QDateTime> stored;
    QSqlQuery query(reports->database());
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT id, import_version FROM entry"));
    while (query.next())
        stored.insert(query.value(0).toInt(), parseVersion(query.value(1)));
    reports->fetch_all();
    const int rows = reports->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QSqlRecord record = reports->record(row);
        const int id = record.value(QStringLiteral("id")).toInt();
        add(id, record.value(QStringLiteral("user_id")).toString(),
            record.value(QStringLiteral("creation_date")).toDateTime(), stored.value(id),
            record.value(QStringLiteral("number")).toString());
    }
}

int KVZReportIndex::match(int fileEntryId, const QString& userId, const QDateTime& creationDate) const
{
    // Without a valid time the user id is not consulted; with a time but no user id there is no
    // match at all.
    if (!creationDate.isValid())
        return withoutIdentity.contains(fileEntryId) ? fileEntryId : -1;
    if (userId.isEmpty())
        return -1;
    return byIdentity.value(key(userId, creationDate), -1);
}

void KVZReportIndex::add(int id, const QString& userId, const QDateTime& creationDate,
                         const QDateTime& importVersion, const QString& number)
{
    versions.insert(id, importVersion);
    const int value = numberValue(number);
    const QChar numberLetter = KVZReportNumbers::letterOf(number);
    // Must run before `highest` is raised below, as it compares with the old value. On equal
    // values only a better letter replaces the report.
    if (highestId < 0 || value > highest ||
        (value == highest && KVZReportNumbers::letterBeats(numberLetter, letter))) {
        highestId = id;
        letter = numberLetter;
    }
    highest = qMax(highest, value);
    // Numbers with 3 and 2 leading digits give 2; one without digits is ignored.
    const int width = KVZReportNumbers::digits(number);
    if (width > 0 && (narrowest == 0 || width < narrowest))
        narrowest = width;
    if (!hasIdentity(userId, creationDate)) {
        withoutIdentity.insert(id);
        return;
    }
    // A report added again may have gained an identity and must then no longer match by bare id.
    withoutIdentity.remove(id);
    if (!byIdentity.contains(key(userId, creationDate)))
        byIdentity.insert(key(userId, creationDate), id);
}

QDateTime KVZReportIndex::parseVersion(const QVariant& value)
{
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d{1,3})?$"));
    const QString text = value.toString();
    if (!form.match(text).hasMatch())
        return QDateTime();
    // The first 19 characters drop the milliseconds: "2024-03-05T14:07:09.250" reads as 14:07:09.
    // A text of the right form but with month 13 still comes out invalid.
    return QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

int KVZReportIndex::numberValue(const QString& number)
{
    return KVZReportNumbers::valueOf(KVZReportNumbers::numberPart(number));
}

bool KVZReportIndex::hasIdentity(const QString& userId, const QDateTime& creationDate)
{
    return !userId.isEmpty() && creationDate.isValid();
}

QString KVZReportIndex::key(const QString& userId, const QDateTime& creationDate)
{
    // The separator keeps user id and time apart: without it, "a1" with 23 and "a" with 123 would
    // share a key.
    return userId + QChar(0x1f) + QString::number(creationDate.toMSecsSinceEpoch());
}
