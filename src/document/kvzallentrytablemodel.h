#pragma once

#include "kvzsqltablemodel.h"

#include <QDate>
#include <QList>

// The model of all daily reports (table entry). Besides the rows it tells its
// listeners, such as the report calendar, on which days reports exist.
class KVZAllEntryTableModel : public KVZSqlTableModel
{
    Q_OBJECT
public:
    KVZAllEntryTableModel(const TABLE_NAMES& kind, KVZDocument* document, QSqlDatabase db);

signals:
    void reportDatesChanged(const QList<QDate>& dates);

public slots:
    // Recomputes the dates from the event loop when a change touches the date column.
    void scheduleUpdate(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void updateDates();
};
