/*
 * Reads and writes one diary's settings by scanning the key column of its meta model. The lookups
 * share findRow(), whose -1 stands for a missing key as well as for a missing model, so
 * contains(), value() and remove() need no null check of their own. Changes are submitted at once.
 */
#include "kvzmetasettings.h"

#include "kvzsqltablemodel.h"

// These texts are the keys stored in the meta table; after a change, rows written under the old
// text are no longer found.
const QString KVZMetaSettings::NoFileSizeWarning = QStringLiteral("NoFileSizeWarning");
const QString KVZMetaSettings::ExportedTo = QStringLiteral("exportedTo");
const QString KVZMetaSettings::ExportedFrom = QStringLiteral("exportedFrom");
const QString KVZMetaSettings::MasterDataImportVersion = QStringLiteral("masterDataImportVersion");
const QString KVZMetaSettings::MasterDataExportCompanyId = QStringLiteral("masterDataExportCompanyId");
const QString KVZMetaSettings::MasterDataExportTimes = QStringLiteral("masterDataExportTimes");
const QString KVZMetaSettings::ImageUploadMessage1 = QStringLiteral("ImageUploadAdvertisingMessage1Shown");
const QString KVZMetaSettings::ImageUploadMessage2 = QStringLiteral("ImageUploadAdvertisingMessage2Shown");
const QString KVZMetaSettings::DefectManagerPath = QStringLiteral("vondrasuiteDatabasePath");
const QString KVZMetaSettings::TimeStampFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

namespace {
const QString KeyColumn = QStringLiteral("key");
const QString ValueColumn = QStringLiteral("value");
} // namespace

KVZMetaSettings::KVZMetaSettings(KVZSqlTableModel* meta) : meta(meta) {}

int KVZMetaSettings::findRow(const QString& key) const
{
    if (!meta)
        return -1;
    // Fetched before rowCount() is taken, so that the scan also reaches rows the model had not
    // loaded yet.
    meta->fetch_all();
    const int rows = meta->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (meta->data(row, KeyColumn, Qt::EditRole).toString() == key)
            return row;
    }
    return -1;
}

bool KVZMetaSettings::contains(const QString& key) const
{
    return findRow(key) >= 0;
}

QVariant KVZMetaSettings::value(const QString& key) const
{
    const int row = findRow(key);
    return row < 0 ? QVariant() : meta->data(row, ValueColumn, Qt::EditRole);
}

bool KVZMetaSettings::setValue(const QString& key, const QVariant& value)
{
    // Needed here because findRow() also gives -1 without a model, which would lead into the
    // append branch.
    if (!meta)
        return false;
    const int row = findRow(key);
    if (row >= 0)
        meta->setData(row, ValueColumn, value.toString(), Qt::EditRole);
    else
        meta->appendRow({{KeyColumn, key}, {ValueColumn, value}});
    return meta->submitAll();
}

bool KVZMetaSettings::remove(const QString& key)
{
    const int row = findRow(key);
    if (row < 0)
        return false;
    meta->removeRows(row, 1);
    meta->submitAll();
    return true;
}
