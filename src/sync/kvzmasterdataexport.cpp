#include "kvzmasterdataexport.h"

#include "kvzdocument.h"
#include "kvzmetasettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

QString KVZMasterDataExport::fileName(const QString& cloudFolder, const QString& documentPath)
{
    return QDir::toNativeSeparators(cloudFolder + QLatin1Char('/') +
                                    QFileInfo(documentPath).completeBaseName() + QStringLiteral(".mdd"));
}

bool KVZMasterDataExport::isDue(const KVZDocument& document)
{
    return document.masterDataModified || document.companyOrderModified || document.companySnapshotModified;
}

bool KVZMasterDataExport::writeFile(KVZDocument& document, const QString& cloudFolder, const Fill& fill)
{
    const bool written = writeReplacing(fileName(cloudFolder, document.getFilepath()), fill);
    // Without the file the flags stay, so that the next save tries again.
    if (written)
        document.resetMasterDataModifiedFlags();
    return written;
}

bool KVZMasterDataExport::writeTo(const QString& file, const Fill& fill)
{
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Connection));
        db.setDatabaseName(file);
        written = db.open() && fill && fill(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(Connection));
    return written;
}

bool KVZMasterDataExport::writeNew(const QString& file, const Fill& fill)
{
    const bool written = writeTo(file, fill);
    if (!written)
        QFile::remove(file);
    return written;
}

bool KVZMasterDataExport::writeReplacing(const QString& file, const Fill& fill)
{
    const QString waiting = file + QStringLiteral(".bck");
    // A stale backup never comes back as the file.
    QFile::remove(waiting);
    const bool keptEarlier = QFile::exists(file) && QFile::rename(file, waiting);
    const bool written = writeTo(file, fill);
    if (!written) {
        QFile::remove(file);
        if (keptEarlier)
            QFile::rename(waiting, file);
    }
    QFile::remove(waiting);
    return written;
}

int KVZMasterDataExport::exportedCompanyIds(KVZDocument& document)
{
    bool ok = false;
    const int id =
        KVZMetaSettings(document.modelMeta()).value(KVZMetaSettings::MasterDataExportCompanyId).toInt(&ok);
    return ok ? id : -1;
}

void KVZMasterDataExport::noteExport(KVZDocument& document)
{
    // The counter rather than the highest id: a company deleted before the export still
    // names no later one.
    QSqlQuery query(*KVZDocument::database());
    if (!query.exec(QStringLiteral("SELECT max(ifnull((SELECT id_counter FROM id_generator WHERE id_table = "
                                   "'company'), 0), ifnull((SELECT max(id) FROM company), 0))")) ||
        !query.next())
        return;
    KVZMetaSettings(document.modelMeta())
        .setValue(KVZMetaSettings::MasterDataExportCompanyId, query.value(0).toInt());
}

void KVZMasterDataExport::offerManualExport(
    const KVZDocument& document, const std::function<bool(const QString& path)>& isListed,
    const std::function<void(bool companyOrder, bool reportsClosed)>& offer)
{
    if (!isDue(document) || !isListed || !offer || !isListed(document.getFilepath()))
        return;
    if (document.masterDataModified)
        offer(false, false);
    else if (document.companySnapshotModified)
        offer(false, true);
    else
        offer(true, false);
}
