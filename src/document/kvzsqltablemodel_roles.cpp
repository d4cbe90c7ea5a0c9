// How the cells of every document model present themselves: declared value
// types, display kinds, pending-row colours, check boxes and item flags.
#include "kvzdocument.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QIcon>
#include <QPixmap>

namespace {
const char* const CameraIcon = ":/KVZMainWindow/Resources/icon-camera.png";

// A null built this way is valid yet empty: isValid() is true and isNull() is true, so the
// column's type survives although there is no content.
QVariant nullOf(QVariant::Type type)
{
    return QVariant(type);
}

// A value of a declared type: converted, or a null of that type when it has no content.
QVariant toDeclaredType(const QVariant& value, QVariant::Type type)
{
    if (!value.isValid() || value.isNull())
        return nullOf(type);
    QVariant converted = value;
    // The result of convert() is not looked at: content that does not fit the type is lost without
    // an error, so callers that care test for it beforehand.
    converted.convert(int(type));
    return converted;
}
} // namespace

// Roles with a rule of their own return inside the switch; the others leave it and take the base
// model's value, which is then reworked for display and editing only.
QVariant KVZSqlTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QSqlTableModel::data(index, role);
    const int column = index.column();
    switch (role) {
    case Qt::DecorationRole:
        if (tableName() == QLatin1String("entry_progress") &&
            column == fieldIndex(QStringLiteral("image_cnt")) &&
            data(index.row(), QStringLiteral("type"), Qt::EditRole).toInt() ==
                KVZSections::ProgressDeficiency) {
            // Registers the icon's resource collection before its path is looked up; resources
            // linked in from a static library are not registered by themselves.
            Q_INIT_RESOURCE(modelicons);
            return QIcon(QString::fromLatin1(CameraIcon));
        }
        break;
    case Qt::ToolTipRole:
        if (tableName() == QLatin1String("entry_photo"))
            return photoTooltip(index);
        break;
    case Qt::TextAlignmentRole:
        if (type(column) == QVariant::Double)
            return int(Qt::AlignRight);
        break;
    // QSqlTableModel marks a row waiting for insertion with "*" and one waiting for deletion with
    // "!", which gives green and red. A row without either mark keeps the base background.
    case Qt::BackgroundRole: {
        // Under manual submission the vertical header marks pending rows.
        const QString mark = headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString();
        if (mark == QLatin1String("*"))
            return QColor(120, 255, 120);
        if (mark == QLatin1String("!"))
            return QColor(255, 120, 120);
        break;
    }
    case Qt::CheckStateRole:
        // A model without declared types leaves check states to the base class. Otherwise a Bool
        // column turns its raw value into a box, and a null reads as unchecked.
        if (columnTypes.isEmpty())
            return QSqlTableModel::data(index, role);
        if (type(column) == QVariant::Bool)
            return QSqlTableModel::data(index, Qt::EditRole).toBool() ? int(Qt::Checked) : int(Qt::Unchecked);
        break;
    default:
        break;
    }

    const QVariant value = QSqlTableModel::data(index, role);
    if (role == Qt::DisplayRole) {
        // A display kind wins over the declared type. The two measure kinds lie inside the tested
        // range but are excluded, so their cells go on to the type conversion below.
        const int kind = displayroleType(column);
        if (kind >= DisplayCompany1Format2 && kind <= DisplayReportNumber && kind != DisplayMeasureLocation &&
            kind != DisplayMeasureKks)
            return displayKindText(kind, value, index);
    }
    // An invalid value is passed on as it is, since the conversion would turn it into a typed
    // null.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && columnTypes.contains(column) && value.isValid())
        return convertedForRead(column, value);
    return value;
}

QVariant KVZSqlTableModel::convertedForRead(int column, const QVariant& value) const
{
    const QVariant::Type declared = type(column);
    // An empty Double cell reads as an invalid variant, while the other types give a typed null.
    if (value.isNull())
        return declared == QVariant::Double ? QVariant() : nullOf(declared);
    if (declared == QVariant::DateTime && !value.toDateTime().isValid())
        return nullOf(QVariant::DateTime);
    return toDeclaredType(value, declared);
}

// Embeds the thumbnail as base64 in an HTML image tag, so that the tooltip needs no image file.
// Without a document or a thumbnail the text is empty.
QVariant KVZSqlTableModel::photoTooltip(const QModelIndex& index) const
{
    const int imageId = data(index.row(), QStringLiteral("photo_image_id"), Qt::EditRole).toInt();
    const QPixmap thumbnail = document ? document->getImageThumbnailPixmap(imageId) : QPixmap();
    if (thumbnail.isNull())
        return QString();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "JPG");
    return QByteArray("<img src=\"data:image/jpg;base64,") + jpeg.toBase64() + QByteArray("\"/>");
}

bool KVZSqlTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int column = index.column();
    // A ticked box arrives as a check state but is stored as a boolean through the edit role:
    // Checked (2) becomes true, 0 and 1 become false. This path skips the conversion and
    // fetch_all() below.
    if (role == Qt::CheckStateRole && type(column) == QVariant::Bool)
        return QSqlTableModel::setData(index, value.toInt() == int(Qt::Checked), Qt::EditRole);

    QVariant stored = value;
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && columnTypes.contains(column))
        stored = convertedForWrite(column, value);
    // Kept before fetch_all(), which also runs after a refused write, so that the caller is told
    // about the write alone.
    const bool result = QSqlTableModel::setData(index, stored, role);
    fetch_all();
    return result;
}

QVariant KVZSqlTableModel::convertedForWrite(int column, const QVariant& value) const
{
    return storedValue(type(column), value);
}

// Handles dates and times before the general conversion, so that unreadable text ends as a null of
// the declared type: "25:70" for a Time column is stored as null. A date with time given to a Date
// or Time column loses its other half.
QVariant KVZSqlTableModel::storedValue(QVariant::Type declared, const QVariant& value)
{
    if (declared == QVariant::Invalid)
        return value;
    const QVariant::Type given = value.type();
    if (given == QVariant::DateTime && declared == QVariant::Date)
        return value.toDateTime().date();
    if (given == QVariant::DateTime && declared == QVariant::Time)
        return value.toDateTime().time();
    if ((given == QVariant::DateTime || given == QVariant::String) && declared == QVariant::DateTime) {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? QVariant(dateTime) : nullOf(QVariant::DateTime);
    }
    if (given == QVariant::String && declared == QVariant::Time) {
        const QTime time = value.toTime();
        return time.isValid() ? QVariant(time) : nullOf(QVariant::Time);
    }
    if (given == QVariant::String && declared == QVariant::Date) {
        const QDate date = value.toDate();
        return date.isValid() ? QVariant(date) : nullOf(QVariant::Date);
    }
    return toDeclaredType(value, declared);
}

Qt::ItemFlags KVZSqlTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QSqlTableModel::flags(index);
    // The root stands for no item: item models leave it without drag flags.
    if (!index.isValid())
        return result;
    // A box can be ticked only where the column is Bool and the model allows it; otherwise it just
    // shows its state.
    if (type(index.column()) == QVariant::Bool && userCheckable)
        result |= Qt::ItemIsUserCheckable;
    // Photos take dropped photo blocks, the row tables dropped rows.
    if (tableName() == QLatin1String("entry_photo") || isRowTable(tableName()))
        result |= Qt::ItemIsDropEnabled;
    return result | Qt::ItemIsDragEnabled;
}
