/*
 * Takes a snapshot of a model row's edit values and later compares it, column by column, with what
 * the row holds, to tell whether the row was changed. The record id marks the object as in use,
 * and 0 means that no row is held.
 */
#include "kvzprovisionalrow.h"

#include <QAbstractItemModel>

namespace {
bool isBlank(const QVariant& value)
{
    if (value.isNull())
        return true;
    return value.type() == QVariant::String && value.toString().trimmed().isEmpty();
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    return (isBlank(a) && isBlank(b)) || a == b;
}
} // namespace

void KVZProvisionalRow::start(const QAbstractItemModel* model, int row, int id, bool diaryModified)
{
    recordId = id;
    diaryWasModified = diaryModified;
    retake(model, row);
}

void KVZProvisionalRow::retake(const QAbstractItemModel* model, int row)
{
    values = valuesOf(model, row);
}

// With the mark set to true, restoresUnchangedDiary() answers false while no row is held.
void KVZProvisionalRow::clear()
{
    recordId = 0;
    values.clear();
    diaryWasModified = true;
}

bool KVZProvisionalRow::isUntouched(const QAbstractItemModel* model, int row) const
{
    // A row no longer in the model yields an empty list, which differs in size from a filled
    // snapshot and so counts as touched.
    const QVariantList now = valuesOf(model, row);
    if (!isActive() || now.size() != values.size())
        return false;
    for (int column = 0; column < now.size(); ++column) {
        if (!sameValue(now.at(column), values.at(column)))
            return false;
    }
    return true;
}

QVariantList KVZProvisionalRow::valuesOf(const QAbstractItemModel* model, int row)
{
    QVariantList list;
    if (!model || row < 0 || row >= model->rowCount())
        return list;
    for (int column = 0; column < model->columnCount(); ++column)
        list << model->index(row, column).data(Qt::EditRole);
    return list;
}
