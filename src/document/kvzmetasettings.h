#pragma once

#include <QString>
#include <QVariant>

class KVZSqlTableModel;

// Settings of one diary, kept as key/value rows in its meta table and written at
// once through the meta model.
class KVZMetaSettings
{
public:
    static const QString NoFileSizeWarning;
    static const QString ExportedTo;
    static const QString ExportedFrom;
    static const QString MasterDataImportVersion;
    static const QString MasterDataExportCompanyId;
    static const QString MasterDataExportTimes;
    static const QString ImageUploadMessage1;
    static const QString ImageUploadMessage2;
    static const QString DefectManagerPath;
    // The text form of time stamps in the meta table.
    static const QString TimeStampFormat;

    explicit KVZMetaSettings(KVZSqlTableModel* meta);

    bool contains(const QString& key) const;
    // A null value for a missing key.
    QVariant value(const QString& key) const;
    // Sets or appends the key; false when the meta table refused it.
    bool setValue(const QString& key, const QVariant& value);
    // False when the key was not there.
    bool remove(const QString& key);

private:
    // The first row whose key equals the key exactly, after all rows were fetched; -1 when none.
    int findRow(const QString& key) const;

    KVZSqlTableModel* meta;
};
