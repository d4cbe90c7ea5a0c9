// Reordering and copying rows by drag and drop inside one table view. The
// payload carries row numbers of the dragging model; a drop is only accepted
// from this very model (an in-process marker travels beside the payload).
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMimeData>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <algorithm>

namespace {
// The table name is appended, so a drag from another table already fails the format check.
const char* const MimePrefix = "application/vnd.kelvodex2.";
// Private format naming the model (and process) a drag comes from.
const char* const SourceMarkerFormat = "application/x-kelvodex-drag-source";

// Rows of these tables have a type, and a drag carries it as a second item. A drop is accepted
// just between rows of equal type.
bool carriesType(const QString& table)
{
    return table == QLatin1String("entry_progress") || table == QLatin1String("entry_task");
}

// Process id and object address together, such as "4711:7f10" for process 4711 and address 0x7f10.
// The address alone could also occur in another process.
QByteArray sourceMarker(const void* model)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(quintptr(model), 16);
}

// Undoes the streaming done in mimeData. Reading stops at the first damaged or cut-off item and
// keeps those before it.
QList<QByteArray> readByteArrays(const QByteArray& payload)
{
    QList<QByteArray> result;
    QDataStream stream(payload);
    while (!stream.atEnd()) {
        QByteArray item;
        stream >> item;
        if (stream.status() != QDataStream::Ok)
            break;
        result << item;
    }
    return result;
}

// A comma-separated list of the columns that keep the target row's own values in a copy; empty for
// other tables.
QString columnsNotCopied(const QString& table)
{
    if (table == QLatin1String("entry_time_recording"))
        return QStringLiteral("workforce_id");
    if (table == QLatin1String("entry_workforce"))
        return QStringLiteral("person_count,person_type,man_hours");
    return QString();
}
} // namespace

QStringList KVZSqlTableModel::mimeTypes() const
{
    return {QString::fromLatin1(MimePrefix) + tableName()};
}

// Packs row numbers as decimal text. Photos stream one item per dragged row, typed tables stream
// row and type, and other tables carry the bare row number, so payloadSourceRow has to tell the
// same cases apart.
QMimeData* KVZSqlTableModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray payload;
    const QString table = tableName();
    if (table == QLatin1String("entry_photo")) {
        const int captionColumn = fieldIndex(QStringLiteral("caption"));
        QDataStream stream(&payload, QIODevice::WriteOnly);
        for (const QModelIndex& index : indexes) {
            // A selected row can contribute an index for each of its columns; counting just the
            // caption cell lists each row once.
            if (index.isValid() && index.column() == captionColumn)
                stream << QByteArray::number(index.row(), 10);
        }
    } else if (!indexes.isEmpty()) {
        // Outside the photo table a single row is dragged, the one of the first index.
        const int row = indexes.first().row();
        if (carriesType(table)) {
            QDataStream stream(&payload, QIODevice::WriteOnly);
            stream << QByteArray::number(row, 10)
                   << QByteArray::number(data(row, QStringLiteral("type"), Qt::EditRole).toInt(), 10);
        } else {
            payload = QByteArray::number(row, 10);
        }
    }
    auto* mime = new QMimeData;
    mime->setData(mimeTypes().first(), payload);
    // Checked by acceptsDrop, because row numbers mean nothing to a different model, even one on
    // the same table.
    mime->setData(QString::fromLatin1(SourceMarkerFormat), sourceMarker(this));
    return mime;
}

Qt::DropActions KVZSqlTableModel::supportedDropActions() const
{
    const QString table = tableName();
    if (table == QLatin1String("entry_photo") ||
        (table == QLatin1String("entry_progress") && sectionKind == KVZSections::ModelDeficiency))
        return Qt::MoveAction;
    return Qt::CopyAction | Qt::MoveAction;
}

bool KVZSqlTableModel::acceptsDrop(const QMimeData* data) const
{
    return data && data->hasFormat(mimeTypes().first()) &&
           data->data(QString::fromLatin1(SourceMarkerFormat)) == sourceMarker(this);
}

// The target is the row of parent, the cell dropped onto; the separate row and column arguments
// play no part. Photos can be moved as a block, row tables moved or copied row by row, and for
// other combinations true is returned with nothing changed.
bool KVZSqlTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    if (action == Qt::IgnoreAction)
        return true;
    if (!acceptsDrop(data))
        return false;
    const QString table = tableName();
    if (action == Qt::MoveAction) {
        if (table == QLatin1String("entry_photo"))
            return dropPhotoBlock(data, parent);
        if (isRowTable(table))
            return dropMoveRow(data, parent);
        return true;
    }
    if (action == Qt::CopyAction && isRowTable(table))
        return dropCopyRow(data, parent);
    return true;
}

bool KVZSqlTableModel::isRowTable(const QString& table)
{
    return KVZSections::isRowTable(table);
}

int KVZSqlTableModel::payloadSourceRow(const QByteArray& payload, bool* ok) const
{
    *ok = false;
    if (payload.isEmpty())
        return -1;
    QByteArray text = payload;
    // Typed tables need unpacking first, as the row number is the first streamed item there;
    // elsewhere the payload is the number itself.
    if (carriesType(tableName())) {
        const QList<QByteArray> items = readByteArrays(payload);
        if (items.isEmpty())
            return -1;
        text = items.first();
    }
    return text.toInt(ok, 10);
}

// The dragged row of a row drop, or -1 when the payload or the target names a row
// the model does not have: such a drop is refused before anything is written.
int KVZSqlTableModel::droppedSourceRow(const QByteArray& payload, const QModelIndex& parent) const
{
    bool ok = false;
    const int source = payloadSourceRow(payload, &ok);
    if (!ok || !isOwnRow(source) || !parent.isValid() || !isOwnRow(parent.row()))
        return -1;
    return source;
}

// Row numbers of a payload or a drop target that the model does not have leave the table alone.
bool KVZSqlTableModel::isOwnRow(int row) const
{
    return row >= 0 && row < rowCount();
}

// Checked again after the submit that precedes a row drop: both rows are still there,
// differ in `column` (a row dropped onto itself does nothing) and the dragged type fits.
bool KVZSqlTableModel::dropStillApplies(const QByteArray& payload, int source, int target,
                                        const QString& column)
{
    return isOwnRow(source) && isOwnRow(target) &&
           data(source, column, Qt::EditRole).toInt() != data(target, column, Qt::EditRole).toInt() &&
           payloadTypeMatches(payload, target);
}

bool KVZSqlTableModel::payloadTypeMatches(const QByteArray& payload, int targetRow)
{
    if (!carriesType(tableName()))
        return true;
    const QList<QByteArray> items = readByteArrays(payload);
    // Both row and type must have been read; a shorter payload fits no target.
    if (items.size() < 2)
        return false;
    bool ok = false;
    const int draggedType = items.at(1).toInt(&ok, 10);
    return ok && draggedType == data(targetRow, QStringLiteral("type"), Qt::EditRole).toInt();
}

// Moves a closed block of photos to the row dropped on. The rows are sorted first, because the
// selection may list them in any order.
bool KVZSqlTableModel::dropPhotoBlock(const QMimeData* data, const QModelIndex& parent)
{
    QList<int> rows;
    for (const QByteArray& item : readByteArrays(data->data(mimeTypes().first())))
        rows << item.toInt(nullptr, 10);
    std::sort(rows.begin(), rows.end());
    const int count = rows.size();
    if (count == 0)
        return false;
    const int first = rows.first();
    const int last = rows.last();
    // Span and number must agree: rows 3, 4, 5 span 3 and pass, rows 3 and 5 span 3 but are 2. The
    // set catches repeats such as 3, 3, 5, where the span alone would fit.
    if (last - first + 1 != count || QSet<int>(rows.begin(), rows.end()).size() != count) {
        KVZMessageBox::information(
            nullptr, QCoreApplication::translate("KVZSqlTableModel", "Drag&Drop-Fehler"),
            QCoreApplication::translate(
                "KVZSqlTableModel",
                "Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!"));
        return false;
    }
    if (!isOwnRow(first) || !isOwnRow(last) || !parent.isValid() || !isOwnRow(parent.row()))
        return false;
    int focusRow = -1;
    runSilently([&] {
        // Saves pending edits before positions are rewritten. The submit can re-read the table, so
        // the row numbers are checked again afterwards.
        submitAll();
        const int target = parent.isValid() ? parent.row() : -1;
        if (isOwnRow(target) && isOwnRow(first) && isOwnRow(last))
            focusRow = movePhotoPositions(first, last, target);
    });
    // Still -1 when the rows were gone after the submit, so no position was written.
    if (focusRow < 0)
        return false;
    emit setItemFocus(focusRow, parent.column());
    emit reselectRows(focusRow, count);
    return true;
}

// Renumbers positions so that the block takes the target's place and the rows between close up.
// This relies on the rows being shown in ascending order of "pos", with consecutive numbers inside
// the block's new range.
int KVZSqlTableModel::movePhotoPositions(int first, int last, int target)
{
    const QString pos = QStringLiteral("pos");
    const int count = last - first + 1;
    // A block dropped onto itself stays where it is, and nothing is written.
    if (target >= first && target <= last)
        return first;
    if (document)
        document->beginTransaction();
    int focusRow = target;
    if (target < first) {
        // Read before the loop, which overwrites the target's position. With positions 1 to 6,
        // moving rows 3 and 4 onto row 1 gives start 2: rows 1 and 2 go to 4 and 5, the block gets
        // 2 and 3.
        const int start = data(target, pos, Qt::EditRole).toInt();
        for (int r = target; r < first; ++r)
            setData(r, pos, data(r, pos, Qt::EditRole).toInt() + count);
        for (int i = 0; i < count; ++i)
            setData(first + i, pos, start + i);
    } else {
        // Downwards the block ends at the target's old position. With positions 1 to 6, moving
        // rows 1 and 2 onto row 4 gives end 5: rows 3 and 4 drop to 2 and 3, the block gets 4 and
        // 5 and then starts at row 3.
        const int end = data(target, pos, Qt::EditRole).toInt();
        for (int r = last + 1; r <= target; ++r)
            setData(r, pos, data(r, pos, Qt::EditRole).toInt() - count);
        for (int i = 0; i < count; ++i)
            setData(first + i, pos, end - count + 1 + i);
        focusRow = target - count + 1;
    }
    submitAll();
    if (document)
        document->endTransaction();
    return focusRow;
}

// Gives the dragged row the target's place through moveRowPositions. The payload is checked
// against the current rows before the submit, and the rows are compared again after it.
bool KVZSqlTableModel::dropMoveRow(const QMimeData* data, const QModelIndex& parent)
{
    if (tableName() == QLatin1String("company") && document)
        document->companyOrderModified = true;
    const QByteArray payload = data->data(mimeTypes().first());
    const int source = droppedSourceRow(payload, parent);
    if (source < 0)
        return false;
    bool completed = false;
    runSilently([&] {
        submitAll();
        const int target = parent.isValid() ? parent.row() : -1;
        if (!dropStillApplies(payload, source, target, QStringLiteral("pos")))
            return;
        completed = moveRowPositions(source, target);
    });
    // Built anew from the row and column numbers, since indexes from before the model reset must
    // not be used any longer.
    const QModelIndex focus = index(parent.row(), parent.column());
    if (completed && focus.isValid())
        emit setItemFocus(focus);
    return completed;
}

// The dragged row takes the target's position and the rows in between move one
// place toward the dragged row's old place. Only positions are rewritten, in one
// transaction, so the row keeps its record and no step can lose it.
bool KVZSqlTableModel::moveRowPositions(int source, int target)
{
    const QString pos = QStringLiteral("pos");
    // All old positions are copied before the first write, because each row takes over its
    // neighbour's value. Gaps in the numbering survive, as existing values are just handed round.
    QList<int> positions;
    const int low = qMin(source, target);
    const int high = qMax(source, target);
    for (int r = low; r <= high; ++r)
        positions << data(r, pos, Qt::EditRole).toInt();

    if (document)
        document->beginTransaction();
    // With positions 1 to 4, dragging row 3 onto row 1 saves 2, 3, 4: rows 1 and 2 take 3 and 4,
    // the dragged row 2. Downwards the step is -1 and each row takes the position before it.
    const int step = source > target ? 1 : -1;
    for (int r = low; r <= high; ++r) {
        // The dragged row lies at the end of the range the step points to, so its lookup would run
        // outside the list.
        if (r == source)
            continue;
        setData(r, pos, positions.at(r + step - low));
    }
    setData(source, pos, positions.at(target - low));
    const bool ok = submitAll();
    if (document)
        document->endTransaction();
    // A failed submit keeps the changes pending in the model; they are dropped so that it shows
    // the stored order again.
    if (!ok)
        revertAll();
    return ok;
}

// Overwrites the target row with the values of the dragged one; no row is added. Time recording
// rows are neither submitted before nor after, so the copy stays pending there, and the hours are
// recalculated on the signal sent at the end.
bool KVZSqlTableModel::dropCopyRow(const QMimeData* data, const QModelIndex& parent)
{
    const bool timeRecording = tableName() == QLatin1String("entry_time_recording");
    const QByteArray payload = data->data(mimeTypes().first());
    const int source = droppedSourceRow(payload, parent);
    if (source < 0)
        return false;
    bool completed = false;
    runSilently([&] {
        if (!timeRecording)
            submitAll();
        const int target = parent.isValid() ? parent.row() : -1;
        // Compared by id, since a copy is pointless just when both rows are the same record.
        if (!dropStillApplies(payload, source, target, QStringLiteral("id")))
            return;
        copyRowValues(source, target);
        if (!timeRecording)
            submitAll();
        completed = true;
    });
    if (!completed)
        return false;
    const QModelIndex focus = index(parent.row(), parent.column());
    if (focus.isValid())
        emit setItemFocus(focus);
    if (timeRecording)
        emit calculateHours4TimeRecording();
    return true;
}

void KVZSqlTableModel::copyRowValues(int source, int target)
{
    // The target keeps its identity, its report and its place in the order.
    QStringList skipped = {QStringLiteral("id"), QStringLiteral("entry_id"), QStringLiteral("pos")};
    skipped += columnsNotCopied(tableName()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QSqlRecord columns = record();
    for (int c = 0; c < columnCount(); ++c) {
        // The edit role copies stored values, such as a company id, instead of the texts displayed
        // for them.
        if (!skipped.contains(columns.fieldName(c)))
            setData(index(target, c), data(index(source, c), Qt::EditRole), Qt::EditRole);
    }
}

// Runs a drop step with the model's signals blocked, so that views see none of the
// intermediate re-reads, then tells them once that the model may have changed.
void KVZSqlTableModel::runSilently(const std::function<void()>& step)
{
    {
        // Restores the earlier blocking state when the scope ends, so a model that was already
        // blocked stays so.
        const QSignalBlocker blocker(this);
        step();
        fetch_all();
    }
    // Placed after the blocker's scope, which would swallow the reset signals. A reset makes views
    // drop selection and current cell, so the callers send their focus signals after this function
    // has returned.
    beginResetModel();
    endResetModel();
}
