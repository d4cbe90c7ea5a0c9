/*
 * Copies an SQLite database together with its journal and write-ahead log while holding a read
 * transaction on it. A lock error yields InUse, and a failed copy of a companion removes the whole
 * target.
 */
#include "kvzdiarysnapshot.h"

#include "kvzfileops.h"
#include "kvzlog.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Holds SQLite's shared lock on a database, read-only, as long as it lives.
class SharedReadLock
{
public:
    // The connection name is fixed, so only one of these locks may live at a time.
    explicit SharedReadLock(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QLatin1String(KVZDiarySnapshot::ProbeConnection));
        db.setDatabaseName(path);
        // A timeout of 0 reports a busy database at once instead of waiting.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            errorCode = db.lastError().nativeErrorCode().toInt();
            return;
        }
        QSqlQuery query(db);
        // BEGIN alone takes no lock in SQLite; the first read does, and the open transaction keeps
        // it until COMMIT.
        if (query.exec(QStringLiteral("BEGIN")) &&
            query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next()) {
            held = true;
            return;
        }
        errorCode = query.lastError().nativeErrorCode().toInt();
        qCDebug(kvzLog) << "diary read lock:" << query.lastError().text();
    }
    ~SharedReadLock()
    {
        {
            // The inner block ends this handle before removeDatabase(), which expects the
            // connection to be out of use.
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(KVZDiarySnapshot::ProbeConnection), false);
            if (held)
                QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(KVZDiarySnapshot::ProbeConnection));
    }
    bool isBusy() const { return KVZDiarySnapshot::isLockError(errorCode); }

private:
    bool held = false;
    int errorCode = 0;
};
} // namespace

bool KVZDiarySnapshot::isLockError(int nativeCode)
{
    // Extended SQLite codes carry the primary code in the low byte: 261 becomes 5 and counts as a
    // lock error.
    const int code = nativeCode & 0xff;
    return code == 5 || code == 6;
}

// copy() pairs the lists of diary and target by index, so the order must be the same for both.
QStringList KVZDiarySnapshot::companions(const QString& database)
{
    return {database + QStringLiteral("-journal"), database + QStringLiteral("-wal")};
}

void KVZDiarySnapshot::remove(const QString& target)
{
    QFile::remove(target);
    for (const QString& companion : companions(target))
        QFile::remove(companion);
}

KVZDiarySnapshot::Result KVZDiarySnapshot::copy(const QString& diary, const QString& target)
{
    KVZFileOps* ops = KVZFileOps::instance();
    // What a former copy left beside the target would be applied to the new one.
    for (const QString& companion : companions(target))
        QFile::remove(companion);

    const SharedReadLock lock(diary);
    if (lock.isBusy())
        return InUse;
    if (!ops->copy(diary, target))
        return Failed;
    const QStringList sources = companions(diary);
    const QStringList targets = companions(target);
    for (int i = 0; i < sources.size(); ++i) {
        // A missing companion is skipped, but one that exists must be copied, since it can hold
        // changes the main file lacks.
        if (QFile::exists(sources.at(i)) && !ops->copy(sources.at(i), targets.at(i))) {
            remove(target);
            return Failed;
        }
    }
    return Copied;
}
