/*
 * Writes a diary's export database under a temporary name and then swaps it in for the earlier
 * file, and decides which export to offer. write() joins writeBeside() and moveOver(); the
 * caller's fill function supplies the contents. The fixed connection name allows only one such
 * write at a time.
 */
#include "kvzmasterdataexport.h"

#include "kvzdocument.h"
#include "kvzfileops.h"
#include "kvzfilesafety.h"
#include "kvzsqlitehandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

QString KVZMasterDataExport::fileName(const QString& cloudFolder, const QString& documentPath)
{
    // "site.v2.kvz" in the folder "C:/Cloud" becomes "C:\Cloud\site.v2.mdd" on Windows: only the
    // last suffix is replaced.
    return QDir::toNativeSeparators(cloudFolder + QLatin1Char('/') +
                                    QFileInfo(documentPath).completeBaseName() + QStringLiteral(".mdd"));
}

bool KVZMasterDataExport::isDue(const KVZDocument& document)
{
    return document.masterDataModified || document.companyOrderModified || document.companySnapshotModified;
}

QString KVZMasterDataExport::writeBeside(const QString& file, const Fill& fill, QString& reason)
{
    const QString part = KVZFileSafety::partNameFor(file);
    // Created here rather than by SQLite, which would not tell the system's reason.
    QFile created(part);
    // NewOnly refuses a name that already exists, so a foreign file is never overwritten.
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        reason = created.errorString();
        return QString();
    }
    created.close();

    bool filled = false;
    int systemError = 0;
    {
        // The inner block destroys the handle before removeDatabase(), which must not run while a
        // QSqlDatabase still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Connection));
        db.setDatabaseName(part);
        if (!db.open())
            reason = db.lastError().text();
        else if (fill && fill(db, reason))
            filled = true;
        else
            systemError = KVZSqliteHandle::systemError(db.driver());
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(Connection));
    KVZFileOps* ops = KVZFileOps::instance();
    // Flushed before the rename, so that the earlier file is not replaced by one whose contents
    // have not reached the disk.
    if (filled && !ops->syncFile(part)) {
        filled = false;
        reason = KVZFileOps::lastError();
    }
    if (!filled) {
        // A system error behind a failed fill takes precedence over the statement's text.
        if (systemError != 0)
            reason = qt_error_string(systemError);
        ops->remove(part);
        return QString();
    }
    return part;
}

bool KVZMasterDataExport::moveOver(const QString& written, const QString& file, QString& reason)
{
    if (KVZFileSafety::moveOver(written, file) == KVZFileSafety::Replaced)
        return true;
    reason = KVZFileOps::lastError();
    return false;
}

bool KVZMasterDataExport::write(const QString& file, const Fill& fill, QString& reason)
{
    const QString written = writeBeside(file, fill, reason);
    // An empty name ends here, leaving the earlier file untouched.
    return !written.isEmpty() && moveOver(written, file, reason);
}

void KVZMasterDataExport::offerManualExport(
    const KVZDocument& document, const std::function<bool(const QString& path)>& isListed,
    const std::function<void(bool companyOrder, bool reportsClosed)>& offer)
{
    // isListed is asked last, after both callbacks are known to be set.
    if (!isDue(document) || !isListed || !offer || !isListed(document.getFilepath()))
        return;
    // One offer at most: with master data and company order both changed, only offer(false, false)
    // is made.
    if (document.masterDataModified)
        offer(false, false);
    else if (document.companySnapshotModified)
        offer(false, true);
    else
        offer(true, false);
}
