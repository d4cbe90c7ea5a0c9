/*
 * Listens to its own dataChanged signal and, when the date column is touched, emits the distinct
 * valid report dates from a later turn of the event loop.
 */
#include "kvzallentrytablemodel.h"

#include <QTimer>

namespace {
constexpr const char* DateColumn = "inspection_date";
}

KVZAllEntryTableModel::KVZAllEntryTableModel(const TABLE_NAMES& kind, KVZDocument* document, QSqlDatabase db)
    : KVZSqlTableModel(kind, document, db)
{
    connect(this, &QAbstractItemModel::dataChanged, this, &KVZAllEntryTableModel::scheduleUpdate);
}

void KVZAllEntryTableModel::scheduleUpdate(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const int column = fieldIndex(QLatin1String(DateColumn));
    // The change spans columns: with the date in column 3, a change over 2 to 5 passes and one
    // over 4 to 5 returns.
    if (column < 0 || topLeft.column() > column || column > bottomRight.column())
        return;
    // later, so that the change that caused this is complete
    QTimer::singleShot(0, this, &KVZAllEntryTableModel::updateDates);
}

void KVZAllEntryTableModel::updateDates()
{
    fetch_all();
    QList<QDate> dates;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QDate date = data(row, QLatin1String(DateColumn), Qt::EditRole).toDate();
        if (date.isValid() && !dates.contains(date))
            dates.append(date);
    }
    emit reportDatesChanged(dates);
}
