/*
 * Opens a diary by copying it to a working copy and connecting the document to that copy. open()
 * runs the stages in order: openCheckedFile() deals with a leftover copy or makes and probes a new
 * one and connects to it, upgradeSchema() extends its tables, and completeOpen() imports external
 * documents, sets up the models and announces the document. An OpenState goes through the stages
 * and records what this open has created; failOpen() reads it to decide what to take back. From
 * the connection on a deadline limits the statements, so the later stages ask outOfTime() before
 * they believe a result.
 */
#include "kvzdocumentopen.h"
#include "kvztypedkeys.h"

#include "ckzshared.h"
#include "kvzdatetext.h"
#include "kvzdiarysnapshot.h"
#include "kvzdocumenthooks.h"
#include "kvzexternaldocumentimport.h"
#include "kvzforeigndatabase.h"
#include "kvzleftoverworkingcopy.h"
#include "kvzlockinfo.h"
#include "kvzlog.h"
#include "kvzmessagebox.h"
#include "kvzschemainfo.h"
#include "kvzschemaupgrade.h"
#include "kvzsqltablemodel.h"
#include "kvzstatementdeadline.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

// What one open has created so far, so that a failed open can take it back.
struct KVZDocumentOpen::OpenState
{
    // Starts as the path that belongs to the diary and changes to a temporary file when
    // createWorkingCopy() has to fall back to one.
    QString workingCopy;
    QString lockInfo;
    bool keptRemnant = false;     // a crash remnant that stays on disk
    bool createdCopy = false;     // the working copy was made by this open
    bool inTemporaryCopy = false; // a sample in a folder nobody may write to
    // Lets failOpen() remove the lock-info file only when this open wrote it.
    bool wroteLockInfo = false;
    bool restoredOpened = false; // result of the open of a file restored from its backup
    // Read once after connecting, then used for the check of required tables and for the schema
    // upgrade.
    KVZTablesInfo tables;
    // Carried from the schema upgrade to migrateDeficiencies(), which runs only after the models
    // are set up.
    bool photoLinksAdded = false;
    // Ends any statement of the open on the working copy that works too long.
    std::unique_ptr<KVZStatementDeadline> deadline;
};

namespace {
// A short-lived connection on the diary itself, held in the document handle while used.
class ScopedFileConnection
{
public:
    // Puts its connection into the document's shared handle, so the handle must not be in use for
    // an open document while this object lives.
    ScopedFileConnection(const QString& name, const QString& path) : connectionName(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        *KVZDocument::database() = db;
        opened = db.open();
        if (!opened)
            errorText = db.lastError().text();
    }
    // Qt wants no QSqlDatabase object left on a connection when it is removed. The handle is
    // therefore closed and replaced by an empty one before removeDatabase().
    ~ScopedFileConnection()
    {
        KVZDocument::database()->close();
        *KVZDocument::database() = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
    bool isOpen() const { return opened; }
    QString error() const { return errorText; }
    // Returns another handle on the same connection. It and the queries made from it have to be
    // gone before this object is destroyed.
    QSqlDatabase db() const { return *KVZDocument::database(); }

private:
    QString connectionName;
    QString errorText;
    bool opened = false;
};

QString damagedBeyondRepairText(const QString& path)
{
    return QObject::tr("Die Datei\n%1\nist so stark beschädigt, dass sie nicht geöffnet werden kann.\n"
                       "Stellen Sie ein Backup oder eine Sicherungskopie dieser Datei wieder her.")
        .arg(QDir::toNativeSeparators(path));
}

// Takes the busy cursor away before the box and does not bring it back, as its callers are about
// to give up.
void showDatabaseError(const QString& text)
{
    CKzShared::restore_cursor();
    KVZMessageBox::warning(nullptr, QObject::tr("Datenbankfehler"), text);
}

void showUnreadable(const QString& path)
{
    CKzShared::restore_cursor();
    KVZMessageBox::critical(
        KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dateifehler"),
        KVZDocument::tr("Die Datei\n%1\nkann nicht gelesen werden.").arg(QDir::toNativeSeparators(path)));
}
} // namespace

KVZDocumentOpen::KVZDocumentOpen(KVZDocument& doc) : doc(doc) {}

// The return value says whether the diary is open. ok turns false when the file is missing,
// unreadable, in use or from a newer program version, or when the user cancels at a damaged file;
// other failures, such as too little disk space, return false and leave ok true.
bool KVZDocumentOpen::open(const QString& path, bool& ok)
{
    ok = true;
    if (doc.isStateValid())
        return false;
    OpenState state;
    const StageResult checked = openCheckedFile(path, ok, state);
    // Finished means that a backup was restored and a nested open() has already run to its end, so
    // its result is handed on and nothing here is left to clean up.
    if (checked == StageResult::Finished)
        return state.restoredOpened;
    if (checked == StageResult::Failed)
        return false;

    // An ended statement can leave the upgrade incomplete even when it reports success, so the
    // deadline is asked as well. If the upgrade itself fails, outOfTime() isn't called.
    if (!upgradeSchema(path, state) || outOfTime(path, state))
        return failOpen(path, state);
    const bool opened = completeOpen(path, state);
    // On success the limit ends here, so the document's later work runs without it. After a
    // failure failOpen() has already released the deadline, and the second reset does nothing.
    state.deadline.reset();
    return opened;
}

// A statement of the open was ended: the file holds more than a diary's work.
bool KVZDocumentOpen::outOfTime(const QString& path, const OpenState& state)
{
    // Before the connection exists there is no deadline, and nothing can have expired. A true
    // result means that the user has been told, so callers show no message of their own.
    if (!state.deadline || !state.deadline->expired())
        return false;
    showUnreadable(path);
    return true;
}

// When this returns Failed, whatever had to be taken back has been taken back already; open() just
// returns.
KVZDocumentOpen::StageResult KVZDocumentOpen::openCheckedFile(const QString& path, bool& ok, OpenState& state)
{
    doc.resetMasterDataModifiedFlags();
    doc.structureUpgraded = false;

    if (!QFileInfo::exists(path)) {
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dateifehler"),
            KVZDocument::tr("Die Datei\n%1\nexistiert nicht.").arg(QDir::toNativeSeparators(path)));
        KVZDocumentHooks::callRemoveRecentFile(path);
        ok = false;
        return StageResult::Failed;
    }
    const QFileInfo info(path);
    // A folder passes the test for existence above and is stopped here.
    if (!info.isFile() || !info.isReadable()) {
        showUnreadable(path);
        ok = false;
        return StageResult::Failed;
    }

    // The path is held twice: the document's copy may be cleared while a leftover is handled, and
    // failOpen() still needs the path to remove the file.
    doc.lockInfoFilePath = KVZLockInfo::pathFor(path);
    state.lockInfo = doc.lockInfoFilePath;
    CKzShared::set_busy_cursor();
    state.workingCopy = KVZLockInfo::workingCopyFor(path);

    // A working copy that is already there comes from a session that did not end properly or is
    // still in use elsewhere. The handler's outcome decides: Stop ends the open, Keep continues
    // with that copy, and otherwise a new copy is made below.
    if (QFileInfo::exists(state.workingCopy)) {
        KVZLeftoverWorkingCopy leftover(path, state.workingCopy, state.lockInfo);
        leftover.resetDocumentsDb = [this](const QString& diary) { rollbackDocumentsDb(diary); };
        const KVZLeftoverWorkingCopy::Outcome outcome = leftover.handle();
        if (leftover.lockInfoPathLost())
            doc.lockInfoFilePath.clear();
        if (outcome == KVZLeftoverWorkingCopy::Stop) {
            // Only a diary refused as in use turns ok false; other reasons to stop leave it true.
            if (leftover.refusedInUse())
                ok = false;
            return StageResult::Failed;
        }
        state.keptRemnant = outcome == KVZLeftoverWorkingCopy::Keep;
    }

    if (state.keptRemnant) {
        CKzShared::restore_cursor();
        KVZMessageBox::information(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datei öffnen"),
            KVZDocument::tr("Die letzte Bearbeitung der Kelvodex-Datei wurde nicht ordnungsgemäß "
                            "abgeschlossen.\nDer letzte "
                            "Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie "
                            "diesen Stand behalten wollen."));
        CKzShared::set_busy_cursor();
    }

    // The order counts: space is checked before the copy is written, and the copy is probed before
    // the document connects to it.
    if (!state.keptRemnant) {
        if (!checkFreeSpace(path) || !createWorkingCopy(path, state, ok))
            return StageResult::Failed;
        const StageResult checked = checkWorkingCopy(path, state, ok);
        if (checked != StageResult::Continue)
            return checked;
    } else {
        // For a remnant the probe sets the sample mark and stops the open when the copy can't be
        // read. The values of newer and damaged aren't used here.
        bool newer = false;
        bool damaged = false;
        if (!probeWorkingCopy(path, state.workingCopy, newer, damaged))
            return StageResult::Failed;
    }

    // The connection needs to read and write the copy, so missing owner rights are added before it
    // is opened.
    const QFile::Permissions ownerRights = QFile::ReadOwner | QFile::WriteOwner;
    if ((QFile::permissions(state.workingCopy) & ownerRights) != ownerRights)
        QFile::setPermissions(state.workingCopy,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // Has to follow the probe, which finds out whether this is the sample. The sample gets no
    // warning, and for other files the open goes on after it.
    if (!QFileInfo(path).isWritable() && !doc.isDemoProject()) {
        CKzShared::restore_cursor();
        KVZMessageBox::warning(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datei-Warnung"),
            KVZDocument::tr("Sie haben keine Schreibrechte für die Datei %1.\nWenn Sie die Datei "
                            "speichern wollen, können Sie dies "
                            "nur unter einem anderen Namen oder in einen anderen Ordner.\nWählen Sie "
                            "hierzu im Menü 'Datei' den "
                            "Menüpunkt 'Speichern unter'.")
                .arg(QDir::toNativeSeparators(path)));
        CKzShared::set_busy_cursor();
    }

    if (!openDocumentConnection(path, state)) {
        failOpen(path, state);
        return StageResult::Failed;
    }
    // Written only after openDocumentConnection() has succeeded, that is, once this instance holds
    // the lock on the working copy.
    state.wroteLockInfo = KVZLockInfo::write(state.lockInfo);

    state.tables = doc.read_tables_info();
    // The deadline is asked first: an ended statement may have left the table list incomplete, and
    // the user would then be told that a table is missing.
    if (outOfTime(path, state) || !checkRequiredTables(state.tables)) {
        failOpen(path, state);
        return StageResult::Failed;
    }
    return StageResult::Continue;
}

// Reads the sample mark, the file version and the integrity of the working copy;
// the diary itself is never probed.
bool KVZDocumentOpen::probeWorkingCopy(const QString& path, const QString& workingCopy, bool& newer,
                                       bool& damaged)
{
    // Reset first, so that the mark of a file opened earlier doesn't carry over when this one has
    // no "isdp" row.
    doc.demoProject = false;
    ScopedFileConnection connection(QStringLiteral("VERSIONTEST"), workingCopy);
    if (!connection.isOpen()) {
        showDatabaseError(connection.error());
        return false;
    }
    {
        // The inner block destroys the query and the deadline before the integrity check, which
        // therefore doesn't run under this limit, and before the connection is removed.
        const KVZStatementDeadline deadline(connection.db(), KVZStatementDeadline::OpenLimitMs);
        QSqlQuery query(connection.db());
        query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // If the statement fails, newer stays false and the file counts as no sample.
        if (query.exec(QStringLiteral("SELECT key, value FROM meta WHERE key IN ('isdp', 'fileversion')"))) {
            while (query.next()) {
                // The WHERE clause lets only two keys through, so the else branch is the file
                // version. A third key in the clause would need its own test here.
                if (query.value(0).toString() == QLatin1String("isdp"))
                    doc.demoProject = query.value(1).toInt() == 42;
                else
                    newer = doc.isNewerFileVersion(query.value(1).toString());
            }
        }
        // A statement that was cut short may have delivered only some of its rows, so neither the
        // version nor the sample mark can be relied on.
        if (deadline.expired()) {
            showUnreadable(path);
            return false;
        }
    }
    // A newer file is refused anyway, which saves the integrity check. It also means that newer
    // and damaged are never both true, so such a file doesn't lead to the question about a backup.
    if (!newer)
        damaged = doc.checkDbIntegrity(connection.db()) != QLatin1String("ok");
    return true;
}

// The checks of a fresh working copy: version, integrity and the damaged-file question.
KVZDocumentOpen::StageResult KVZDocumentOpen::checkWorkingCopy(const QString& path, OpenState& state,
                                                               bool& ok)
{
    // Clears createdCopy together with the file, so that the state doesn't claim a copy that is
    // gone.
    const auto dropCopy = [&] {
        KVZDiarySnapshot::remove(state.workingCopy);
        state.createdCopy = false;
    };
    bool newer = false;
    bool damaged = false;
    if (!probeWorkingCopy(path, state.workingCopy, newer, damaged)) {
        dropCopy();
        return StageResult::Failed;
    }
    // Only the sample may be worked on in a temporary copy, and the probe is the first to tell
    // whether it is one. Any other file gets the message it would have got if the copy had failed
    // outright.
    if (state.inTemporaryCopy && !doc.isDemoProject()) {
        dropCopy();
        CKzShared::restore_cursor();
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dateifehler"),
                                KVZDocument::tr("Die Working Copy Datei konnte nicht erstellt werden."));
        return StageResult::Failed;
    }
    if (damaged) {
        switch (handleDamagedFile(path, ok)) {
        case DamagedOutcome::Restored:
            // The copy has to go before the nested open(), which would otherwise find it and treat
            // it as the leftover of an earlier session.
            dropCopy();
            // The restored file goes through the whole open once more.
            state.restoredOpened = open(path, ok);
            return StageResult::Finished;
        case DamagedOutcome::RestoreFailed:
        case DamagedOutcome::Cancelled:
            dropCopy();
            return StageResult::Failed;
        // The user accepted the risk, so the open continues with the damaged copy.
        case DamagedOutcome::OpenDamaged:
            break;
        }
    }
    if (newer) {
        dropCopy();
        CKzShared::restore_cursor();
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datei öffnen"),
            KVZDocument::tr("Die Datei kann nicht geöffnet werden, da sie mit einer neueren "
                            "Programmversion erstellt wurde."));
        ok = false;
        return StageResult::Failed;
    }
    return StageResult::Continue;
}

// Asks the user what to do with a damaged diary; when a backup is chosen, it is also restored
// here. Dropping the working copy and opening again are left to checkWorkingCopy().
KVZDocumentOpen::DamagedOutcome KVZDocumentOpen::handleDamagedFile(const QString& path, bool& ok)
{
    CKzShared::restore_cursor();
    int found = 0;
    const QString backup = doc.getBackupFile4Restore(path, found);
    const QString title = KVZDocument::tr("Beschädigte Datenbank-Datei");
    // An empty path means that no usable backup exists. found then selects the text: not zero says
    // that the backups are damaged too, zero that there are none.
    if (backup.isEmpty()) {
        const QString text =
            found != 0
                ? KVZDocument::tr(
                      "Die interne Struktur der Datenbank ist beschädigt.\nWenn Sie mit dieser Datenbank "
                      "weiterarbeiten, "
                      "drohen Datenverluste!\nDie Backup-Dateien sind ebenfalls beschädigt. Wenn sie über "
                      "Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.\nAnsonsten "
                      "öffnen Sie die "
                      "beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser "
                      "Datei "
                      "weiter.")
                : KVZDocument::tr(
                      "Die interne Struktur der Datenbank ist beschädigt.\nWenn Sie mit dieser Datenbank "
                      "weiterarbeiten, "
                      "drohen Datenverluste!\nEs existieren keine Backup-Dateien. Wenn sie über "
                      "Sicherungskopien dieser "
                      "Datei verfügen, stellen Sie diese wieder her.\nAnsonsten öffnen Sie die beschädigte "
                      "Datei, "
                      "kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser Datei weiter.");
        // Closing the box belongs to the open button, as its reject role says.
        const int choice = KVZMessageBox::choose(
            KVZDocumentHooks::parentWidget(), QMessageBox::Critical, title, text,
            {KVZDocument::tr("Abbrechen"), KVZDocument::tr("Beschädigte Datei öffnen")}, 0, 1);
        // The choice is the index in the button list, and index 0 differs between the two boxes:
        // here it cancels, in the one below it restores the backup.
        if (choice == 0) {
            ok = false;
            return DamagedOutcome::Cancelled;
        }
        return DamagedOutcome::OpenDamaged;
    }

    const QString date = KVZDateText::of(QFileInfo(backup).lastModified().date());
    const QString text =
        KVZDocument::tr("Die interne Struktur der Datenbank ist beschädigt.\nWenn Sie mit dieser Datenbank "
                        "weiterarbeiten, drohen Datenverluste!\nDas neueste unbeschädigte Backup stammt vom "
                        "%1.\nSoll dieses Backup wiederhergestellt werden (empfohlen)?")
            .arg(date);
    const int choice = KVZMessageBox::choose(
        KVZDocumentHooks::parentWidget(), QMessageBox::Critical, title, text,
        {KVZDocument::tr("Backup wiederherstellen"), KVZDocument::tr("Beschädigte Datei öffnen")}, 0, 1);
    if (choice != 0)
        return DamagedOutcome::OpenDamaged;

    CKzShared::restore_cursor();
    QString newName;
    QString error;
    // Zero means success. newName then holds the name the damaged file was given, otherwise error
    // holds the reason.
    if (doc.restoreBackupFile(path, backup, newName, error) != 0) {
        KVZMessageBox::information(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Backup wiederherstellen"),
            KVZDocument::tr("Die Datei konnte nicht wiederhegestellt werden.\n") + error);
        return DamagedOutcome::RestoreFailed;
    }
    // arg() fills the marker with the lowest number, so %2 is replaced although the text has no
    // %1.
    KVZMessageBox::information(
        KVZDocumentHooks::parentWidget(), KVZDocument::tr("Backup wiederherstellen"),
        KVZDocument::tr("Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.\nDie "
                        "beschädigte Datei wurde umbenannt in %2.")
            .arg(newName));
    return DamagedOutcome::Restored;
}

bool KVZDocumentOpen::checkFreeSpace(const QString& path)
{
    const KVZDocumentHooks::VolumeSpace space =
        KVZDocumentHooks::callVolumeSpace(QFileInfo(path).absoluteDir().absolutePath());
    // Without usable figures for the volume the open isn't held up.
    if (!space.usable)
        return true;
    const qint64 available = space.bytesAvailable;
    const qint64 size = QFileInfo(path).size();
    // The working copy needs as much room as the diary itself. With 50,000,000 bytes needed and
    // 20,000,000 free, the message asks for (50,000,000 - 20,000,000) / 1,000,000 = 30 MB.
    if (available < size) {
        CKzShared::restore_cursor();
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Speicherplatz nicht ausreichend"),
            KVZDocument::tr(
                "Auf dem Laufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das "
                "Kelvodex zu öffnen.\nGeben Sie mindestens %2 MB Speicherplatz frei und versuchen "
                "Sie es erneut.")
                .arg(space.name)
                .arg((size - available) / 1000000));
        return false;
    }
    // Enough for the copy but less than three times the diary's size: this only warns. A diary of
    // 50 MB with 120 MB free gets the warning, as 120 is below 150, and is opened all the same.
    if (available < 3 * size) {
        CKzShared::restore_cursor();
        KVZMessageBox::warning(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Speicherplatz"),
            KVZDocument::tr(
                "Sie sollten auf dem Laufwerk %1 Speicherplatz freigeben, da es sonst zu Problemen "
                "beim Speichern des Kelvodexs kommen kann.")
                .arg(space.name));
        CKzShared::set_busy_cursor();
    }
    return true;
}

// Copies the diary to its working copy, the only read of the diary's contents.
bool KVZDocumentOpen::createWorkingCopy(const QString& path, OpenState& state, bool& ok)
{
    // Only Failed leads to the temporary copy. A diary that is in use falls through to its own
    // message, since a different target wouldn't help.
    KVZDiarySnapshot::Result result = KVZDiarySnapshot::copy(path, state.workingCopy);
    if (result == KVZDiarySnapshot::Failed) {
        // The sample may lie in a folder nobody can write to: it is worked on in a temporary
        // copy, once the copy shows that it is the sample.
        const QString temp = doc.getFreeTempFile(QStringLiteral(".kz2"));
        // The copy goes to a free name, so the temporary file is removed first. QFile::remove()
        // also returns false when there is no such file, and then the fallback is skipped.
        if (!temp.isEmpty() && QFile::remove(temp)) {
            result = KVZDiarySnapshot::copy(path, temp);
            if (result == KVZDiarySnapshot::Copied) {
                // Changed only after the copy succeeded. From here on the state names the
                // temporary file, so the later stages and failOpen() work on that one.
                state.workingCopy = temp;
                state.inTemporaryCopy = true;
            }
        }
    }
    if (result == KVZDiarySnapshot::Copied) {
        state.createdCopy = true;
        return true;
    }
    CKzShared::restore_cursor();
    if (result == KVZDiarySnapshot::InUse) {
        ok = false;
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datenbank in Bearbeitung"),
            KVZDocument::tr("Die Datei\n%1\nwird gerade von einem anderen Programm bearbeitet und "
                            "kann jetzt nicht geöffnet werden.\nVersuchen Sie es später erneut.")
                .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dateifehler"),
                            KVZDocument::tr("Die Working Copy Datei konnte nicht erstellt werden."));
    return false;
}

// On failure the half-made connection is left as it is; the caller passes the state to failOpen(),
// which closes and removes it.
bool KVZDocumentOpen::openDocumentConnection(const QString& path, OpenState& state)
{
    doc.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(doc.ConnectionName));
    doc.db.setDatabaseName(state.workingCopy);
    if (!doc.db.open()) {
        showDatabaseError(doc.db.lastError().text());
        return false;
    }
    // Set as soon as the connection is open, so that preparing, disarming and the first write
    // already fall under the limit.
    state.deadline.reset(new KVZStatementDeadline(doc.db, KVZStatementDeadline::OpenLimitMs));
    doc.prepareConnection(doc.db);
    // Nothing the file brings runs on the writes from here on.
    const QSqlError disarmed = KVZForeignDatabase::disarm(doc.db);
    if (disarmed.type() != QSqlError::NoError) {
        qCWarning(kvzLog) << "working copy not disarmed:" << disarmed.text();
        // outOfTime() shows its own message, so the text about a damaged file appears only when
        // the deadline wasn't the cause.
        if (!outOfTime(path, state))
            showDatabaseError(damagedBeyondRepairText(path));
        return false;
    }
    QSqlQuery query(doc.db);
    // The write takes SQLite's exclusive lock on the working copy, which the locking mode
    // keeps until the document is closed: that is what other instances detect.
    query.exec(QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('dummy', 'dummy');"));
    // The row served only to force a write and is deleted again. lastError() belongs to the latest
    // statement, so the test below catches a failed INSERT, after which no DELETE is run, as well
    // as a failed DELETE.
    if (query.lastError().type() == QSqlError::NoError)
        query.exec(QStringLiteral("DELETE FROM meta WHERE KEY='dummy';"));
    if (query.lastError().type() != QSqlError::NoError) {
        qCWarning(kvzLog) << "working copy not writable:" << query.lastError().text();
        if (!outOfTime(path, state))
            showDatabaseError(damagedBeyondRepairText(path));
        return false;
    }
    return true;
}

bool KVZDocumentOpen::checkRequiredTables(const KVZTablesInfo& tables)
{
    // The order matters: the message below is chosen by position in this list. Another table needs
    // its own branch there, or it would be reported under the name of the last one.
    const QStringList required = {QStringLiteral("kvz"), QStringLiteral("entry_photo"),
                                  QStringLiteral("entry_scheduleddelivery")};
    for (const QString& table : required) {
        if (KVZSchemaInfo::hasTable(tables, table))
            continue;
        const QString text = table == required.at(0) ? KVZDocument::tr("Tabelle kvz fehlt")
                             : table == required.at(1)
                                 ? KVZDocument::tr("Tabelle entry_photo fehlt")
                                 : KVZDocument::tr("Tabelle entry_scheduleddelivery fehlt");
        showDatabaseError(text);
        return false;
    }
    return true;
}

bool KVZDocumentOpen::upgradeSchema(const QString& path, OpenState& state)
{
    doc.upgradedFromOlderVersion = false;
    KVZSchemaUpgrade upgrade(*&doc, doc.db, state.tables);
    if (!upgrade.run())
        return false;
    // Taken before the early return, so the value is passed on whether or not the structure
    // changed.
    state.photoLinksAdded = upgrade.photoLinksAdded();
    if (!upgrade.structureChanged())
        return true;

    CKzShared::restore_cursor();
    // Set only for a real change of structure; openCheckedFile() puts it back to false at the
    // start of each open.
    doc.structureUpgraded = true;
    // The texts differ at their end: a diary that is already synchronised gets a firm demand to
    // update the app, any other a conditional one.
    const QString text =
        KVZDocumentHooks::callIsInSyncFilelist(path)
            ? KVZDocument::tr(
                  "Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie "
                  "Struktur des "
                  "Dokuments wird jetzt erweitert.\n\nWenn Sie das Dokument speichern, wird es im aktuellen "
                  "Dateiformat "
                  "gespeichert.\nSie können das Dokument dann nicht mehr mit früheren Programmversionen "
                  "bearbeiten.\n\nFür dieses Dokument ist die Synchronisation mit einem mobilen Endgerät "
                  "eingeschaltet.\nUm eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem "
                  "mobilen "
                  "Endgerät die neueste Version der Kelvodex-App installieren!\n")
            : KVZDocument::tr(
                  "Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie "
                  "Struktur des "
                  "Dokuments wird jetzt erweitert.\n\nWenn Sie das Dokument speichern, wird es im aktuellen "
                  "Dateiformat "
                  "gespeichert.\nSie können das Dokument dann nicht mehr mit früheren Programmversionen "
                  "bearbeiten.\n\nWenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, "
                  "müssen Sie "
                  "auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!\n");
    // The box only informs. The working copy has been upgraded by now, but the diary keeps its old
    // format until the user saves.
    KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datei-Warnung"), text);
    CKzShared::set_busy_cursor();
    return true;
}

// Takes back what this open created and returns false in every case, so callers can return its
// result directly. It copes with a connection that was never added.
bool KVZDocumentOpen::failOpen(const QString& path, OpenState& state)
{
    // The deadline lets go of the connection before it closes.
    state.deadline.reset();
    // Comes before closing, as the rollback needs the open connection.
    doc.rollbackTransaction();
    // Touches the handle only if it belongs to the document's named connection. The handle must
    // let go of that connection before removeDatabase() is called.
    if (doc.db.connectionName() == QLatin1String(doc.ConnectionName)) {
        doc.db.close();
        doc.db = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(QLatin1String(doc.ConnectionName));
    // A crash remnant stays for the next open, and with it the lock-info file that keeps it.
    if (state.keptRemnant || !state.createdCopy)
        return false;
    // Reached only when this open made the working copy itself, so no earlier edits are lost with
    // it.
    rollbackDocumentsDb(path);
    KVZDiarySnapshot::remove(state.workingCopy);
    // The document forgets the path only when the file is really gone.
    if (state.wroteLockInfo && QFile::remove(state.lockInfo))
        doc.lockInfoFilePath.clear();
    return false;
}

bool KVZDocumentOpen::importExternalDocuments(const QString& path, bool& documentsImported)
{
    KVZExternalDocumentImport import(*&doc, doc.db, path);
    const bool ok = import.run();
    // Read even after a failed run; completeOpen() gives up in that case and doesn't use the
    // value.
    documentsImported = import.documentsImported();
    return ok;
}

// Shared by failOpen() and by the leftover handler, which gets it as a callback, so both reset the
// documents file the same way.
void KVZDocumentOpen::rollbackDocumentsDb(const QString& path)
{
    doc.resetChangesOnDocumentsDb(path);
}

// The last stage. Until the transaction begins no models exist and failOpen() alone is enough;
// after that dropModels() has to come first.
bool KVZDocumentOpen::completeOpen(const QString& path, OpenState& state)
{
    bool documentsImported = false;
    if (!importExternalDocuments(path, documentsImported) || outOfTime(path, state))
        return failOpen(path, state);
    // Setting up the models rewrites every report row; one commit instead of one per row.
    doc.beginTransaction();
    // A crash remnant holds the last edits, imported documents a state the file lacks: both
    // open marked, so that quitting asks before they are lost.
    migrateAfterModels(path, state.workingCopy, documentsImported || state.keptRemnant);
    doc.endTransaction();
    // Asked after the transaction has ended, and again after the deficiencies. The flag keeps the
    // message from being shown twice and skips the second migration once a statement has been cut
    // short.
    bool ended = outOfTime(path, state);
    if (!ended) {
        migrateDeficiencies(state.photoLinksAdded);
        ended = outOfTime(path, state);
    }
    if (ended) {
        // The models hold the document's connection, so they have to be destroyed before
        // failOpen() closes and removes it.
        dropModels();
        return failOpen(path, state);
    }
    completeOpenNotices(path);
    KVZTypedKeys::placeMoves();
    // Emitted last, when models and migrations are complete, so receivers find a finished
    // document. The deadline is still in place at this point, as open() releases it only after
    // this method returns.
    emit doc.documentOpened(&doc);
    return true;
}

// Takes back what the set-up of the models made, before the connection goes.
void KVZDocumentOpen::dropModels()
{
    doc.state_valid = false;
    doc.destroyModels();
    // The test for an empty path is essential: QDir("") stands for the current directory, and
    // removeRecursively() would delete that.
    if (!doc.imageTempFolder.isEmpty())
        QDir(doc.imageTempFolder).removeRecursively();
    doc.imageTempFolder.clear();
    doc.filepath.clear();
    doc.filepath_working_copy.clear();
}
