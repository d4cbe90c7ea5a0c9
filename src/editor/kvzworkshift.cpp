/*
 * Checks that a time record's breaks stay shorter than its span when one of its cells is edited.
 * refusalOf reads the stored values, puts the typed one in place of its column's and lets refusal
 * word the reason. Values for other columns are not judged here.
 */
#include "kvzworkshift.h"

#include "ckzshared.h"
#include "kvzitemdelegate.h"
#include "kvzsqltablemodel.h"

#include <QModelIndex>
#include <QSqlRecord>
#include <QVariant>

namespace {
const QString TimeFrom = QStringLiteral("time_from");
const QString TimeTo = QStringLiteral("time_to");
const QString Breaks = QStringLiteral("breaks");

// Without a model the name is empty and matches none of the three columns, so refusalOf raises no
// objection.
QString columnOf(const QModelIndex& cell)
{
    const KVZSqlTableModel* model = KVZItemDelegate::kvzModel(cell.model());
    return model ? model->record().fieldName(cell.column()) : QString();
}

QVariant valueOf(const QModelIndex& cell, const QString& column)
{
    const KVZSqlTableModel* model = KVZItemDelegate::kvzModel(cell.model());
    return model ? cell.sibling(cell.row(), model->fieldIndex(column)).data(Qt::EditRole) : QVariant();
}
} // namespace

KVZWorkShift KVZWorkShift::ofRecord(const QModelIndex& cell)
{
    KVZWorkShift shift;
    shift.from = valueOf(cell, TimeFrom).toTime();
    shift.to = valueOf(cell, TimeTo).toTime();
    shift.breaks = valueOf(cell, Breaks).toInt();
    return shift;
}

QString KVZWorkShift::refusalOf(const QModelIndex& cell, const QVariant& value)
{
    KVZWorkShift shift = ofRecord(cell);
    const QString column = columnOf(cell);
    if (column == TimeFrom && value.toTime() != shift.from)
        shift.from = value.toTime();
    else if (column == TimeTo && value.toTime() != shift.to)
        shift.to = value.toTime();
    else if (column == Breaks && value.toInt() != shift.breaks)
        shift.breaks = value.toInt();
    else
        return QString();
    return shift.refusal();
}

int KVZWorkShift::secondsBetween(const QTime& from, const QTime& to)
{
    const int seconds = from.secsTo(to);
    // A negative difference means the end is on the next day: 22:00 to 06:00 gives -57600, plus
    // 86400 makes 28800 seconds, or 8 hours.
    return seconds < 0 ? seconds + 86400 : seconds;
}

bool KVZWorkShift::breaksFit() const
{
    // Widened before multiplying, so a huge number of minutes cannot overflow. The comparison is
    // strict: 08:00 to 12:00 is 14400 seconds, so 239 minutes fit and 240 do not.
    return breaks <= 0 || !hasSpan() || qint64(breaks) * 60 < spanSeconds();
}

QString KVZWorkShift::refusal() const
{
    // breaksFit also answers true when a time is missing, so the message below always has two
    // valid times to format.
    if (breaksFit())
        return QString();
    const QString format = QStringLiteral("hh:mm");
    return tr("Die Pausen von %1 min müssen kürzer sein als die Zeit von %2 bis %3 (%4 Std.).")
        .arg(breaks)
        .arg(from.toString(format), to.toString(format), CKzShared::period2TimeString(spanSeconds() / 60));
}
