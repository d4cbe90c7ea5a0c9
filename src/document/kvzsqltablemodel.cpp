/*
 * Lets callers reach table cells by column name or record id instead of by index, and changes the
 * table in rows that are fully loaded. Names are turned into column numbers through fieldIndex,
 * ids into rows by a linear search, and both then end in the index-based data and setData. The
 * base model loads rows in blocks and counts just the loaded ones, so searches, inserts and
 * submits call fetch_all first, and again after steps that may re-read the table.
 */
#include "kvzsqltablemodel.h"

#include "kvzdocument.h"
#include "kvzlog.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlRecord>

// The document becomes the QObject parent and so deletes the model with itself. The table is not
// selected here; the kind just sets the translated title and tableId.
KVZSqlTableModel::KVZSqlTableModel(TABLE_NAMES kind, KVZDocument* document, QSqlDatabase db)
    : QSqlTableModel(document, db), document(document)
{
    setObjectName(resolveTableName(kind));
    tableId = kind;
}

KVZSqlTableModel::~KVZSqlTableModel() = default;

QString KVZSqlTableModel::resolveTableName(int kind)
{
    // Indexed by TABLE_NAMES, so the order must match the enum; the empty entry holds the place of
    // TableEntryAll (22). A new kind needs its enum value, its entry here and a higher limit in
    // the check below.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Bau-Besetzung"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Verzüge"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Behinderungen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Mängel"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Abnahmen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Bilder Leistungsstand"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Bilder Mängel"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Bilder Behinderungen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Weisungen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Zusatzleistungen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Baumaßnahmen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Baustoffe"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Übergaben"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Meta"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "KVZ"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Adressliste"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Firma1"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Firma2"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Empfänger"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Person"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Telefon-Notizen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Bedenkenanmeldungen"),
        "",
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Zeiterfassung"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Geräte und Maschinen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Bilder Baumaßnahmen"),
        QT_TRANSLATE_NOOP("KVZSqlTableModel", "Bilder Baustoffe"),
    };
    if (kind < 0 || kind > 26 || kind == TableEntryAll)
        return QString();
    return QCoreApplication::translate("KVZSqlTableModel", names[kind]);
}

void KVZSqlTableModel::setType(int column, QVariant::Type type)
{
    columnTypes.insert(column, type);
}

// The name is resolved at the time of the call, so the model must already know its table's
// columns. The type is kept under the column number, and the name is remembered beside it.
void KVZSqlTableModel::setType(const QString& column, QVariant::Type type)
{
    const int idx = fieldIndex(column);
    columnNames.insert(idx, column);
    columnTypes.insert(idx, type);
}

void KVZSqlTableModel::setDisplayroleType(int column, DISPLAYROLE_TYPE kind)
{
    displayKinds.insert(column, kind);
}

void KVZSqlTableModel::setDisplayroleType(const QString& column, DISPLAYROLE_TYPE kind)
{
    displayKinds.insert(fieldIndex(column), kind);
}

bool KVZSqlTableModel::setHeaderData(const QString& column, Qt::Orientation orientation, const QVariant& value,
                                     int role)
{
    return QSqlTableModel::setHeaderData(fieldIndex(column), orientation, value, role);
}

// An unknown column gives -1 and so an invalid index, as does a row that is not loaded.
QModelIndex KVZSqlTableModel::index(int row, const QString& column) const
{
    return QSqlTableModel::index(row, fieldIndex(column));
}

QVariant KVZSqlTableModel::data(int row, const QString& column, int role) const
{
    return data(index(row, column), role);
}

bool KVZSqlTableModel::setData(int row, const QString& column, const QVariant& value, int role)
{
    return setData(index(row, column), value, role);
}

// Afterwards rowCount() is the full number of rows. Until then it can be smaller, because the base
// model reads large results of SQLite in portions.
void KVZSqlTableModel::fetch_all()
{
    while (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

// Compares the id column of each row from the top and returns the first match, or -1 without a
// match or without such a column. The row number holds until the table is re-read or reordered.
int KVZSqlTableModel::rowById(int id)
{
    fetch_all();
    const int idColumn = fieldIndex(QStringLiteral("id"));
    if (idColumn < 0)
        return -1;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (data(QSqlTableModel::index(row, idColumn), Qt::DisplayRole).toInt() == id)
            return row;
    }
    return -1;
}

QModelIndex KVZSqlTableModel::indexById(int id, const QString& column)
{
    const int row = rowById(id);
    return row < 0 ? QModelIndex() : index(row, column);
}

QVariant KVZSqlTableModel::dataById(int id, const QString& column, int role)
{
    return data(indexById(id, column), role);
}

// An id that is not found, or an unknown column, gives false without an attempt to write.
bool KVZSqlTableModel::setDataById(int id, const QString& column, const QVariant& value, int role)
{
    const QModelIndex idx = indexById(id, column);
    return idx.isValid() && setData(idx, value, role);
}

int KVZSqlTableModel::maxOfColumn(const QString& column)
{
    fetch_all();
    const int col = fieldIndex(column);
    // Starting at 0 makes an empty table answer 0 and hides negative values: 3, 7, 5 give 7, while
    // -2 alone gives 0.
    int result = 0;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        result = qMax(result, data(QSqlTableModel::index(row, col), Qt::DisplayRole).toInt());
    return result;
}

int KVZSqlTableModel::last_id()
{
    return maxOfColumn(QStringLiteral("id"));
}

int KVZSqlTableModel::maxPos()
{
    // A table without positions answers 0, like an empty one; a "pos" in the very first column
    // counts as absent too.
    if (fieldIndex(QStringLiteral("pos")) <= 0)
        return 0;
    return maxOfColumn(QStringLiteral("pos"));
}

int KVZSqlTableModel::record_position(int id)
{
    fetch_all();
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        // Reads the first field of the record, not a column looked up by name, so the id has to be
        // the table's first column.
        if (record(row).value(0).toInt() == id)
            return row;
    }
    return -1;
}

// Records match when all their fields are equal; of several equal rows the first is returned.
// Without fetch the search covers just the rows loaded so far.
int KVZSqlTableModel::record_position(const QSqlRecord& rec, bool fetch)
{
    if (fetch)
        fetch_all();
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (record(row) == rec)
            return row;
    }
    return -1;
}

int KVZSqlTableModel::appendRow(const QHash<QString, QVariant>& values)
{
    fetch_all();
    // Counted after fetching, or the new row would land behind the last loaded row instead of at
    // the table's end.
    const int row = rowCount();
    return insertRow(row, values) ? row : -1;
}

// Inserts an empty row, then sets the given values one by one in the hash's arbitrary order. The
// first refused value ends it with false; the row inserted before is not taken back here.
bool KVZSqlTableModel::insertRow(int row, const QHash<QString, QVariant>& values)
{
    fetch_all();
    if (!insertRows(row, 1))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        fetch_all();
        if (!setData(row, it.key(), it.value(), Qt::EditRole))
            return false;
    }
    fetch_all();
    return true;
}

// Under manual submit an inserted or deleted row is first just marked in the model, so views are
// told to redraw its header and cells. Row 4 with count 3 covers rows 4 to 6; count must be at
// least 1, or the range would end before it starts.
void KVZSqlTableModel::announceRows(int row, int count)
{
    if (editStrategy() != OnManualSubmit)
        return;
    emit headerDataChanged(Qt::Vertical, row, row + count - 1);
    emit dataChanged(QSqlTableModel::index(row, 0), QSqlTableModel::index(row + count - 1, columnCount() - 1),
                     {});
}

bool KVZSqlTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    const bool ok = QSqlTableModel::insertRows(row, count, parent);
    fetch_all();
    if (ok)
        announceRows(row, count);
    return ok;
}

bool KVZSqlTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Announced before the base class acts, while the row numbers still name the rows to be
    // removed.
    if (count != 0)
        announceRows(row, count);
    const bool ok = QSqlTableModel::removeRows(row, count, parent);
    fetch_all();
    return ok;
}

bool KVZSqlTableModel::submitAll()
{
    fetch_all();
    const bool ok = QSqlTableModel::submitAll();
    // A successful submit under manual strategy selects the table anew, which leaves just the
    // first block loaded.
    fetch_all();
    if (!ok)
        qCDebug(kvzLog, "SQL-Error: %s\n", lastError().text().toLocal8Bit().constData());
    return ok;
}

void KVZSqlTableModel::slotHoursChangedByUser(const QModelIndex& index)
{
    emit hoursChangedByUser(index);
}

void KVZSqlTableModel::slotTimeRecordingTimeChangedByUser(const QModelIndex& index, bool flag)
{
    emit timeRecordingTimeChangedByUser(index, flag);
}

// Copies the kinds as plain integers, so that a reader of the map does not need the enum.
QMap<int, int> KVZSqlTableModel::displayKindMap() const
{
    QMap<int, int> kinds;
    for (auto it = displayKinds.cbegin(); it != displayKinds.cend(); ++it)
        kinds.insert(it.key(), int(it.value()));
    return kinds;
}
