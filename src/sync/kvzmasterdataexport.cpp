#include "kvzmasterdataexport.h"

#include "kvzdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

QString KVZMasterDataExport::fileName(const QString& cloudFolder, const QString& documentPath)
{
    return QDir::toNativeSeparators(cloudFolder + QLatin1Char('/') +
                                    QFileInfo(documentPath).completeBaseName() + QStringLiteral(".mdd"));
}

bool KVZMasterDataExport::isDue(const KVZDocument& document)
{
    return document.masterDataModified || document.companyOrderModified || document.companySnapshotModified;
}

bool KVZMasterDataExport::writeFile(KVZDocument& document, const QString& cloudFolder,
                                    const std::function<bool(QSqlDatabase& db)>& fill)
{
    const QString file = fileName(cloudFolder, document.getFilepath());
    const QString waiting = file + QStringLiteral(".bck");
    if (QFile::exists(file)) {
        QFile::remove(waiting);
        QFile::rename(file, waiting);
    }
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Connection));
        db.setDatabaseName(file);
        written = db.open() && fill && fill(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(Connection));
    if (written) {
        document.resetMasterDataModifiedFlags();
    } else {
        // The flags stay so that the next save tries again.
        QFile::remove(file);
        QFile::rename(waiting, file);
    }
    QFile::remove(waiting);
    return written;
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
