/*
 * Decides what becomes of a working copy found beside a diary: keep it, delete it, set it aside as
 * damaged, or stop opening. handle first probes the copy with a write and an integrity check. An
 * intact copy is then judged by the user and computer in the lock info, a damaged one is renamed,
 * and one in use is reported to the user. Failed file operations set pathLost and end in Stop.
 * While probe runs, the program's shared database handle points to the probe connection, so it has
 * to be released afterwards.
 */
#include "kvzleftoverworkingcopy.h"

#include "ckzshared.h"
#include "kvzdiarysnapshot.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzforeigndatabase.h"
#include "kvzintegritycheck.h"
#include "kvzlockinfo.h"
#include "kvzlog.h"
#include "kvzmessagebox.h"
#include "kvzstatementdeadline.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The shared handle may still hold this connection. It is closed and replaced by an empty one
// first, since Qt wants no user of a connection left when it is removed.
void releaseConnection(const QString& name)
{
    QSqlDatabase* handle = KVZDocument::database();
    if (handle->connectionName() == name) {
        handle->close();
        *handle = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(name);
}

// SQLITE_CORRUPT and SQLITE_NOTADB: the copy itself is unusable.
bool isDamageError(const QSqlError& error)
{
    // SQLite's extended codes carry the primary code in their low byte: 267, a corrupt virtual
    // table, gives 267 & 0xff = 11 and counts as damage.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 || code == 26;
}
} // namespace

KVZLeftoverWorkingCopy::KVZLeftoverWorkingCopy(const QString& diaryPath, const QString& workingCopy,
                                               const QString& lockInfoPath)
    : diary(diaryPath), working(workingCopy), lockInfo(lockInfoPath)
{
}

KVZLeftoverWorkingCopy::Outcome KVZLeftoverWorkingCopy::handle()
{
    switch (probe()) {
    case ProbeFailed:
        return Stop;
    case ProbeInUse:
        showInUse();
        return Stop;
    case ProbeDamaged:
        return putAside();
    case ProbeIntact:
        break;
    }
    // The lock info matters for an intact copy alone; the other probe results have returned by
    // now.
    const KVZLockInfo::Content content = KVZLockInfo::read(lockInfo);
    // A variable that is not set reads as an empty text, which decide answers with KeepBoth if
    // there is a lock info.
    const Decision decision =
        decide(content.exists, content.readable, content.lines, QString::fromLocal8Bit(qgetenv("USER")),
               QString::fromLocal8Bit(qgetenv("COMPUTERNAME")));
    if (decision == KeepBoth)
        return Keep;
    return discard(decision == DiscardWithLockInfo);
}

KVZLeftoverWorkingCopy::ProbeResult KVZLeftoverWorkingCopy::probe()
{
    const QString name = QLatin1String(ProbeConnection);
    ProbeResult result = ProbeIntact;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(working);
        // A locked file is answered at once instead of after the driver's busy wait.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        *KVZDocument::database() = db;
        // On this early return both the shared handle and db must be emptied before the connection
        // can be removed, as the block has not ended yet.
        if (!db.open()) {
            CKzShared::restore_cursor();
            KVZMessageBox::warning(nullptr, QObject::tr("Datenbankfehler"), db.lastError().text());
            *KVZDocument::database() = QSqlDatabase();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return ProbeFailed;
        }
        const QSqlError error = writeProbe(db);
        if (error.type() != QSqlError::NoError) {
            // Only a copy SQLite calls damaged is of no use; a full disk, a read-only copy or
            // an I/O error may hide someone's live copy, which counts as in use.
            qCWarning(kvzLog) << "working copy probe:" << error.text();
            // A full disk, code 13, gives ProbeInUse and leaves the copy untouched, while code 11
            // gives ProbeDamaged and has it renamed.
            result = isDamageError(error) ? ProbeDamaged : ProbeInUse;
        } else {
            // A successful write shows that nobody blocks the copy, not that its pages are sound,
            // so the integrity check follows.
            result = KVZIntegrityCheck::check(db) == QLatin1String("ok") ? ProbeIntact : ProbeDamaged;
        }
        db.close();
    }
    releaseConnection(name);
    return result;
}

bool KVZLeftoverWorkingCopy::heldByAnother(const QString& workingCopy)
{
    const QString name = QStringLiteral("KDXLOCKQUESTION");
    // Stays true when the file cannot be opened, so doubt counts as held. A damaged copy counts as
    // not held.
    bool held = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(workingCopy);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            const QSqlError error = defaultWriteProbe(db);
            held = error.type() != QSqlError::NoError && !isDamageError(error);
            db.close();
        }
    }
    releaseConnection(name);
    return held;
}

// Tests for a foreign lock by writing: another connection's lock makes the INSERT fail at once, as
// both callers set the busy timeout to 0. The DELETE takes the row out again. If the INSERT fails,
// the DELETE is skipped and the returned error is that of the INSERT.
QSqlError KVZLeftoverWorkingCopy::defaultWriteProbe(QSqlDatabase db)
{
    // The copy may have come from anywhere: nothing it brings runs on the probe's write.
    const QSqlError disarmed = KVZForeignDatabase::disarm(db);
    if (disarmed.type() != QSqlError::NoError)
        return disarmed;
    const KVZStatementDeadline deadline(db, KVZStatementDeadline::OpenLimitMs);
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('dummy', 'dummy');")))
        query.exec(QStringLiteral("DELETE FROM meta WHERE KEY='dummy';"));
    return query.lastError();
}

// Compares the first two lines of the lock info, user and computer, with the current ones. Lines
// "u1" and "PC1" match user "u1" on "PC1" and give KeepBoth; the same user on "PC2" gives
// DiscardWithLockInfo.
KVZLeftoverWorkingCopy::Decision KVZLeftoverWorkingCopy::decide(bool lockInfoExists, bool lockInfoReadable,
                                                                const QStringList& lines, const QString& user,
                                                                const QString& computer)
{
    if (!lockInfoExists)
        return DiscardKeepLockInfo;
    // Whoever cannot be told apart from this user on this computer keeps the last state.
    if (!lockInfoReadable || lines.size() < 2)
        return KeepBoth;
    if (user.isEmpty() || computer.isEmpty())
        return KeepBoth;
    if (user == lines.at(0) && computer == lines.at(1))
        return KeepBoth;
    return DiscardWithLockInfo;
}

KVZLeftoverWorkingCopy::Outcome KVZLeftoverWorkingCopy::discard(bool withLockInfo)
{
    // The callback is optional and runs before the file is deleted.
    if (resetDocumentsDb)
        resetDocumentsDb(diary);
    if (!removeFile(working))
        return Stop;
    // The lock info goes after the working copy, so it remains when deleting the copy fails. The
    // check for existence is needed because removeFile reports a missing file as a failure.
    if (withLockInfo && QFile::exists(lockInfo) && !removeFile(lockInfo))
        return Stop;
    return Discard;
}

// A damaged copy may still hold the last edits: it goes beside the diary, not away.
KVZLeftoverWorkingCopy::Outcome KVZLeftoverWorkingCopy::putAside()
{
    if (resetDocumentsDb)
        resetDocumentsDb(diary);
    // The name is one not yet taken, so copies set aside earlier are not replaced.
    const QString target = KVZIntegrityCheck::damagedFileName(working);
    if (!QFile::rename(working, target)) {
        CKzShared::restore_cursor();
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), QObject::tr("Dateifehler"),
                               QObject::tr("Die Datei %1 konnte nicht in %2 umbenannt werden.")
                                   .arg(QDir::toNativeSeparators(working), QDir::toNativeSeparators(target)));
        pathLost = true;
        return Stop;
    }
    setAside = target;
    // Companion files follow the copy under its new name: mid() cuts off the old path and the rest
    // is added to the target. With a working path of 8 characters, a companion ending in "-wal"
    // after them becomes the target plus "-wal".
    for (const QString& companion : KVZDiarySnapshot::companions(working)) {
        if (QFile::exists(companion))
            QFile::rename(companion, target + companion.mid(working.size()));
    }
    if (QFile::exists(lockInfo) && !removeFile(lockInfo))
        return Stop;
    // The caller gets the same outcome as for a deleted copy; setAside tells that the file was
    // kept and where.
    return Discard;
}

// Shows the message itself, so callers just return Stop on false.
bool KVZLeftoverWorkingCopy::removeFile(const QString& path)
{
    if (QFile::remove(path))
        return true;
    CKzShared::restore_cursor();
    KVZMessageBox::warning(
        KVZDocumentHooks::parentWidget(), QObject::tr("Dateifehler"),
        QObject::tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(QDir::toNativeSeparators(path)));
    pathLost = true;
    return false;
}

QString KVZLeftoverWorkingCopy::inUseText(const QString& lockInfoPath)
{
    const KVZLockInfo::Content content = KVZLockInfo::read(lockInfoPath);
    if (!content.readable)
        return QObject::tr("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.");
    const QStringList& l = content.lines;
    // value() gives an empty text for a line that is not there, so a short lock info leaves gaps
    // in the message. The four texts are filled in by one call, so a "%2" within a user name is
    // not taken for a placeholder.
    return QObject::tr(
               "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: %1\nComputer: "
               "%2\nseit dem %3 %4 Uhr.")
        .arg(l.value(0), l.value(1), l.value(2), l.value(3));
}

void KVZLeftoverWorkingCopy::showInUse()
{
    inUse = true;
    const QString text = inUseText(lockInfo);
    CKzShared::restore_cursor();
    // The lines come from a file any other computer may have written: never rich text.
    KVZMessageBox::plain(KVZDocumentHooks::parentWidget(), QMessageBox::Critical,
                         QObject::tr("Datenbank in Bearbeitung"), text);
}
