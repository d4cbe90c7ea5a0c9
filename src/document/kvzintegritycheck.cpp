/*
 * Judges whether a diary file is intact, looks for a usable backup and puts it in the place of a
 * damaged diary. check gives the answer for an open connection, and checkFile wraps it for a file
 * by opening a temporary one. findBackup runs checkFile over the backup names until one answers
 * "ok". restore then takes such a backup, moves the damaged diary to a free name from
 * damagedFileName and copies the backup to the diary's path.
 */
#include "kvzintegritycheck.h"

#include "ckzshared.h"
#include "kvzbackupgenerations.h"
#include "kvzlog.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
bool looksLikeSqlite(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The header is 15 characters and a closing zero byte. The explicit length of 16 keeps that
    // zero in the comparison, and a shorter file compares unequal.
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}
} // namespace

QString KVZIntegrityCheck::check(QSqlDatabase db)
{
    // SQLite treats a zero-byte file as an empty database and a foreign file may still
    // answer a pragma; neither is a diary, so neither may pass as intact.
    const QString file = db.databaseName();
    if (!file.isEmpty() && file != QLatin1String(":memory:") && QFileInfo::exists(file) &&
        !looksLikeSqlite(file))
        return QStringLiteral("file is not a database");

    QString answer;
    QString error;
    {
        QSqlQuery query(db);
        if (query.prepare(QStringLiteral("PRAGMA quick_check;")) && query.exec()) {
            // An intact database gives the single row "ok". Problems come as rows of their own and
            // are joined into one text, so callers must compare the whole answer with "ok".
            while (query.next()) {
                const QVariant value = query.value(0);
                if (value.canConvert<QString>())
                    answer += value.toString();
                else
                    qCDebug(kvzLog) << "integrity check : [UnknownDataType]";
            }
        }
        // finish() clears the error of the query, so the text is taken first.
        error = query.lastError().text();
        query.finish();
    }
    // The check only reads: a database that gives no answer is not intact.
    if (answer.isEmpty()) {
        qCDebug(kvzLog) << "integrity check : [NoResult]" << error;
        answer = error.trimmed().isEmpty() ? QStringLiteral("no result") : error;
    }
    return answer;
}

QString KVZIntegrityCheck::checkFile(const QString& path, const QString& connectionName)
{
    QString answer;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        // Backups are the user's records: probed read-only, never waited for.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open())
            answer = check(db);
        else
            answer = db.lastError().text();
        db.close();
    }
    // Qt wants no QSqlDatabase object of a connection left when it is removed; the block above
    // ends the life of db before this call.
    QSqlDatabase::removeDatabase(connectionName);
    return answer;
}

QString KVZIntegrityCheck::backupName(const QString& path, int generation)
{
    if (generation == 0)
        return QStringLiteral("%1.bak").arg(path);
    if (generation < 10)
        return QStringLiteral("%1.0%2.bak").arg(path).arg(generation);
    return QStringLiteral("%1.%2.bak").arg(path).arg(generation);
}

QString KVZIntegrityCheck::findBackup(const QString& path, int& found)
{
    found = 0;
    // A configured count of 3 is raised to 8, so i runs from 0 to 7 and the last name tried ends
    // in .07.bak.
    const int generations = qMax(KVZBackupGenerations::configured(8), MinimumBackupGenerations);
    for (int i = 0; i < generations; ++i) {
        const QString candidate = backupName(path, i);
        if (!QFileInfo::exists(candidate))
            continue;
        // Damaged backups count too. An empty result with found at 3 means that three backups
        // exist and none is intact; after a success, found covers the files up to the one
        // returned.
        ++found;
        if (checkFile(candidate, QLatin1String(ProbeConnection)) == QLatin1String("ok"))
            return candidate;
    }
    return QString();
}

QString KVZIntegrityCheck::damagedFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    // The base keeps its dot: Projekt.kz2 is cut to "Projekt.", to which ERROR and the suffix are
    // added.
    const QString base = path.left(path.size() - suffix.size());
    QString name = base + QStringLiteral("ERROR.") + suffix;
    for (int n = 1; QFileInfo::exists(name); ++n) {
        name = n < 10 ? QStringLiteral("%1ERROR.0%2.%3").arg(base).arg(n).arg(suffix)
                      : QStringLiteral("%1ERROR.%2.%3").arg(base).arg(n).arg(suffix);
    }
    return name;
}

int KVZIntegrityCheck::restore(const QString& path, const QString& backup, QString& newName, QString& error)
{
    newName.clear();
    error.clear();
    if (path.isEmpty() || backup.isEmpty())
        return EmptyPath;
    if (!QFileInfo::exists(path) || !QFileInfo::exists(backup))
        return NoFile;

    CKzShared::set_busy_cursor();
    newName = damagedFileName(path);
    // The rename must come before the copy, because QFile::copy does not overwrite an existing
    // file.
    if (!QFile::rename(path, newName)) {
        error = QObject::tr("Die Datei %1 konnte nicht in %2 umbenannt werden.")
                    .arg(QFileInfo(path).fileName(), QFileInfo(newName).fileName());
        CKzShared::restore_cursor();
        return RenameFailed;
    }
    if (!QFile::copy(backup, path)) {
        error = QObject::tr("Fehler beim Kopieren der Backup-Datei %1.").arg(QFileInfo(backup).fileName());
        // The diary path must never stay empty: the damaged file goes back in place.
        QFile::remove(path);
        // After a failed copy newName stays set if the damaged file could not be moved back, and
        // then names the place where it still lies.
        if (QFile::rename(newName, path))
            newName.clear();
        CKzShared::restore_cursor();
        return CopyFailed;
    }
    CKzShared::restore_cursor();
    return Restored;
}
