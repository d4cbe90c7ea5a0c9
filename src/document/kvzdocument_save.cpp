/*
 * Saves the open diary from its working copy, in place or under a new name, and closes it.
 * saveDocument() asks its questions first, then gives up models and connection so that the working
 * copy is a closed file while writeInPlace() or writeSaveAs() handles it, and finally reopens it.
 * New files are made under a temporary name beside their target and then swapped in. When a write
 * step fails, the user is told and the working copy is reopened, so the step's result only has to
 * be passed on.
 */
#include "kvzdocument.h"

#include "ckzshared.h"
#include "kvzdocumenthooks.h"
#include "kvzfileops.h"
#include "kvzintegritycheck.h"
#include "kvzlockinfo.h"
#include "kvzmessagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const DontShowCompactDbMsgKey = "Messages/dontShowCompactDbMsg";
constexpr int DefaultNumberOfBackups = 5;
constexpr qint64 BytesPerMB = 1000000;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// An absent file counts as 0 bytes, so the space sums can include files that may not exist.
qint64 sizeOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // The canonical path of an absent file is empty, so both must exist below; otherwise two
    // absent files would compare as equal.
    if (first.absoluteFilePath() == second.absoluteFilePath())
        return true;
    // A folder that ignores letter case names one file by both.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

int numberOfBackups()
{
    return QSettings().value(QLatin1String(KVZIntegrityCheck::NumberOfBackupsKey), DefaultNumberOfBackups).toInt();
}

// A fresh name beside target for the copy that replaces it in one step.
QString siblingTempName(const QString& target)
{
    // Tries .saving, then .saving1 up to .saving99. NewOnly refuses a name already taken, and
    // creating the file also shows that the folder can be written to. The probe is removed again
    // so the copy finds the name free. An empty result means all 100 attempts failed.
    for (int i = 0; i < 100; ++i) {
        const QString name = target + QStringLiteral(".saving%1").arg(i ? QString::number(i) : QString());
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            file.remove();
            return name;
        }
    }
    return QString();
}
} // namespace

void KVZDocument::offerCompaction()
{
    // The offer comes from five deleted pictures or three deleted audio records on. Four and two
    // are still passed over.
    if (compactDbImageCnt <= 4 && compactDbAudioCnt <= 2)
        return;
    // Picks the wording, and must be read before the reset. When both limits are reached, the
    // message speaks of pictures. The counters are cleared even if the user has turned the message
    // off, so counting starts afresh either way.
    const bool images = compactDbImageCnt >= 5;
    compactDbImageCnt = 0;
    compactDbAudioCnt = 0;
    QSettings settings;
    if (settings.value(DontShowCompactDbMsgKey, false).toBool())
        return;

    const QString body = tr(
        "\n\nDas Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.\nDurch das Bereinigen der "
        "Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird "
        "neu "
        "organisiert.\nDieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.\n");
    bool dontShow = false;
    const int answer = KVZMessageBox::chooseWithCheckBox(
        KVZDocumentHooks::parentWidget(), QMessageBox::Information, tr("Speichern"),
        (images ? tr("Es wurden mehrere Bilder gelöscht.") : tr("Es wurden mehrere Diktate gelöscht.")) +
            body,
        {tr("Datenbank bereinigen"), tr("Abbrechen")}, tr("Diese Meldung nicht mehr anzeigen"), &dontShow, 0,
        1);
    if (dontShow)
        settings.setValue(DontShowCompactDbMsgKey, true);
    // The answer is the index of the button, and 0 is the one that starts the compaction.
    const bool compactChosen = answer == 0;
    if (compactChosen && KVZDocumentHooks::instance().compactDB)
        KVZDocumentHooks::instance().compactDB(false);
}

void KVZDocument::closeConnection()
{
    // The models go first because they hold queries on the connection, and Qt cannot remove a
    // connection cleanly while queries still use it.
    destroyModels();
    // SQLite rolls back an open transaction when the connection closes, so pending changes are
    // committed before that. The depth is then reset, as nested begins do not outlive the
    // connection.
    if (db.isOpen() && transactionDepth > 0)
        QSqlQuery(db).exec(QStringLiteral("COMMIT TRANSACTION"));
    transactionDepth = 0;
    db.close();
    // The member must let go of the connection before removeDatabase(), which expects no
    // QSqlDatabase object to refer to it any more.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromLatin1(ConnectionName));
}

bool KVZDocument::openWorkingCopyConnection()
{
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(ConnectionName));
    db.setDatabaseName(filepath_working_copy);
    if (!db.open()) {
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), tr("Datenbankfehler"),
                                db.lastError().driverText());
        return false;
    }
    prepareConnection(db);
    return true;
}

void KVZDocument::reopenWorkingCopyAfterError()
{
    // If even this fails, state_valid keeps the false that saveDocument() gave it, and later calls
    // to save or close return at once.
    if (!openWorkingCopyConnection())
        return;
    // A failed save leaves a never-saved diary new.
    state_valid = true;
    initModels();
    emit documentOpened(this);
}

// Shows the message, brings the working copy back into use and returns 2, so a caller can return
// the result directly. The connection must be closed when this is called, since it is opened anew
// here.
int KVZDocument::failSave(bool critical, const QString& title, const QString& text)
{
    if (critical)
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), title, text);
    else
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), title, text);
    reopenWorkingCopyAfterError();
    CKzShared::restore_cursor();
    return 2;
}

// Tells whether the volume of the folder can take the needed bytes, counting those that the save
// will give up. On false the message has been shown and the working copy reopened, so the caller
// just returns 2.
bool KVZDocument::enoughSpace(const QString& folder, qint64 freed, qint64 needed)
{
    const KVZFileOps::Volume volume = KVZFileOps::instance()->volumeOf(folder);
    // A volume whose free space cannot be read does not block the save; a full disk then shows up
    // when the copy fails.
    if (!volume.validAndReady || volume.bytesAvailable == -1)
        return true;
    // With 40 MB available, 10 MB freed and 70 MB needed the balance is -20 MB, and the message
    // asks for 20 MB.
    const qint64 balance = volume.bytesAvailable + freed - needed;
    if (balance >= 0)
        return true;
    CKzShared::restore_cursor();
    KVZMessageBox::critical(
        KVZDocumentHooks::parentWidget(), tr("Speicherplatz nicht ausreichend"),
        tr("Auf dem Ziellaufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das "
           "Kelvodex zu speichern.\nGeben Sie mindestens %2 MB Speicherplatz frei und versuchen "
           "Sie es erneut.")
            .arg(volume.name)
            .arg(-balance / BytesPerMB));
    reopenWorkingCopyAfterError();
    return false;
}

// Returns 0 after a save, 1 when it was refused or cancelled with the document still open, and 2
// when no document is open or the write or the reopening failed. An empty path means a save in
// place.
int KVZDocument::saveDocument(const QString& newPath)
{
    if (!state_valid)
        return 2;
    if (isDemoProject()) {
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), tr("Speichern"),
                               tr("Das Musterprojekt kann nicht gespeichert werden."));
        return 1;
    }
    // Saving as the own file is a save in place.
    const bool saveAs =
        !newPath.isEmpty() && QFileInfo(newPath).absoluteFilePath() != QFileInfo(filepath).absoluteFilePath();
    // The side database lies at a path derived from the diary's. Saving the diary onto it would
    // destroy data that the open document still uses.
    if (saveAs && !filepath.isEmpty() &&
        QFileInfo(newPath).absoluteFilePath() == QFileInfo(documentsDbPath(filepath)).absoluteFilePath()) {
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), tr("Dateifehler"),
            tr("Die Datei\n%1\ngehört zum geöffneten Dokument und kann nicht überschrieben "
               "werden.")
                .arg(native(newPath)));
        return 1;
    }

    offerCompaction();
    // Done while the connection is still open, so the version is in the working copy before that
    // is copied.
    setFileVersion(QString::fromLatin1(CurrentFileVersion));

    if (!saveAs) {
        // Save as skips this check, since it leaves the write-protected file alone and is the way
        // out offered to the user.
        const QFileInfo target(filepath);
        if (!filepath.isEmpty() && target.exists() && !target.isWritable()) {
            KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), tr("Speicher-Fehler"),
                                   tr("Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte "
                                      "besitzen.\nWählen Sie im Menü "
                                      "'Datei' den Menüpunkt 'Speichern unter',\num die Datei unter einem "
                                      "anderen Namen oder in einen "
                                      "anderen Ordner zu speichern.\n")
                                       .arg(native(filepath)));
            return 1;
        }
    }
    if (upgradedFromOlderVersion) {
        const auto answer = KVZMessageBox::warning(
            KVZDocumentHooks::parentWidget(), tr("Datei-Warnung"),
            tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nWenn Sie das Dokument jetzt "
               "speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können das Dokument dann nicht "
               "mehr mit "
               "früheren Programmversionen bearbeiten.\n\nVorgang fortsetzen?"),
            QMessageBox::Ok | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return 1;
    }

    // Past this point there is no plain return: listeners are told while the models still exist,
    // then the connection closes and the file is complete on disk. Each way out has to reopen the
    // working copy.
    emit documentClosed(this);
    state_valid = false;
    closeConnection();
    CKzShared::set_busy_cursor();
    CKzShared::idle();

    const int written = saveAs ? writeSaveAs(newPath) : writeInPlace();
    if (written != 0)
        return written;

    CKzShared::restore_cursor();
    structureUpgraded = false;
    // Runs after the write because filepath names the new diary by now, and only a successful save
    // may settle the side database.
    storeChangesOnDocumentsDb(this);
    saveSettings();
    for (const QString& name : qAsConst(documentFilesToRemove))
        QFile::remove(name);

    // The diary file is already written at this point. A 2 from here means that the working copy
    // could not be opened again.
    if (!openWorkingCopyConnection())
        return 2;
    // A diary that had no lock-info file, such as one never saved before, gets it now that its
    // path is known. After a save as, an existing one has already been moved along.
    if (lockInfoFilePath.isEmpty()) {
        lockInfoFilePath = KVZLockInfo::pathFor(filepath);
        KVZLockInfo::write(lockInfoFilePath);
    }
    state_valid = true;
    state_new = false;
    // From now on writeInPlace() replaces only the newest backup, so repeated saves in one session
    // do not push out the older generations.
    state_saved = true;
    initModels();
    emit documentOpened(this);
    upgradedFromOlderVersion = false;
    setModified(false);
    if (documentsDbModified)
        checkDocumentDBsFreeSpace(true);
    return 0;
}

// Writes the working copy over filepath. The diary file is never absent: the
// copy is made beside it first, the backups are rotated, and the copy then
// replaces the file in one step. Returns 0, or 2 after a failure.
int KVZDocument::writeInPlace()
{
    KVZFileOps* ops = KVZFileOps::instance();
    const QString& path = filepath;
    if (path.isEmpty())
        return failSave(true, tr("interner Fehler"), tr("Dateiname fehlt."));

    const int n = numberOfBackups();
    // Counts the file this save gives up: the present one without backups, generation 0 on a later
    // save of the session, or the oldest generation on the first. With five backups the oldest is
    // number 4.
    qint64 freed = 0;
    if (n <= 0)
        freed = sizeOf(path);
    else if (state_saved)
        freed = sizeOf(KVZIntegrityCheck::backupName(path, 0));
    else
        freed = sizeOf(KVZIntegrityCheck::backupName(path, n - 1));
    if (!enoughSpace(QFileInfo(path).absolutePath(), freed, sizeOf(filepath_working_copy)))
        return 2;

    // Trouble with an old backup is reported but does not by itself stop the save.
    const auto warnBackup = [](const QString& text, const QString& file) {
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), tr("Dateifehler"), text.arg(native(file)));
    };
    const auto removeIfExists = [&](const QString& file) {
        if (QFile::exists(file) && !ops->remove(file))
            warnBackup(tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen."), file);
    };

    // The generation that drops out goes first: its space is counted as freed.
    if (n >= 1 && !state_saved)
        removeIfExists(KVZIntegrityCheck::backupName(path, n - 1));

    const QString fresh = siblingTempName(path);
    // The copy is complete and synced to disk before any backup is renamed, so a full disk or a
    // failed copy ends the save with the diary file untouched.
    if (fresh.isEmpty() || !ops->copy(filepath_working_copy, fresh) || !ops->syncFile(fresh)) {
        ops->remove(fresh);
        return failSave(false, tr("Dateifehler"),
                        tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(filepath_working_copy)));
    }

    if (n >= 1) {
        if (!state_saved) {
            // Goes from old to new so that each name is free before it is taken: with five backups
            // 3 becomes 4, then 2 becomes 3, down to 0 becoming 1. The other direction would run
            // into names still in use.
            for (int k = n - 1; k >= 1; --k) {
                const QString older = KVZIntegrityCheck::backupName(path, k - 1);
                if (QFile::exists(older) && !ops->rename(older, KVZIntegrityCheck::backupName(path, k)))
                    warnBackup(tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."), older);
            }
        }
        // The present file becomes generation 0 under a second name, so an old
        // generation 0 is replaced only by a complete one.
        const QString newest = KVZIntegrityCheck::backupName(path, 0);
        const QString linked = siblingTempName(newest);
        if (linked.isEmpty() || !ops->link(path, linked) || !ops->replace(linked, newest)) {
            ops->remove(linked);
            warnBackup(tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."), newest);
            // Without its backup the present file is not given up.
            if (QFile::exists(path)) {
                // If the present file has vanished there is nothing left to protect, and the save
                // goes on to put the new copy in place.
                ops->remove(fresh);
                return failSave(
                    false, tr("Dateifehler"),
                    tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(filepath_working_copy)));
            }
        }
    }

    if (!ops->replace(fresh, path)) {
        ops->remove(fresh);
        return failSave(false, tr("Dateifehler"),
                        tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(filepath_working_copy)));
    }
    // The complete file is in place; a folder sync that fails does not undo that.
    ops->syncFolder(QFileInfo(path).absolutePath());
    return 0;
}

// Writes the working copy and the side database under newPath and moves the
// working copy and the lock-info file along. filepath changes only once the
// new diary file is in place and is put back on every failure before that.
int KVZDocument::writeSaveAs(const QString& newPath)
{
    KVZFileOps* ops = KVZFileOps::instance();
    const QString oldPath = filepath;
    // A diary never saved has no path and so no side database to take along.
    const QString oldDocumentsDb = oldPath.isEmpty() ? QString() : documentsDbPath(oldPath);
    const QString newDocumentsDb = documentsDbPath(newPath);
    const bool hasDocumentsDb = !oldDocumentsDb.isEmpty() && QFile::exists(oldDocumentsDb);
    // A sibling name (Bau.old, Bau.KZ2) shares the side database and the lock-info file.
    const bool sharedDocumentsDb = hasDocumentsDb && sameFile(oldDocumentsDb, newDocumentsDb);
    const bool copyDocumentsDb = hasDocumentsDb && !sharedDocumentsDb;

    const qint64 freed = sizeOf(newPath) + sizeOf(newDocumentsDb);
    // The working copy counts twice because the new folder receives both the diary and the moved
    // working copy. A 30 MB working copy with a 10 MB side database to copy needs 70 MB.
    const qint64 needed = 2 * sizeOf(filepath_working_copy) + (copyDocumentsDb ? sizeOf(oldDocumentsDb) : 0);
    if (!enoughSpace(QFileInfo(newPath).absolutePath(), freed, needed))
        return 2;

    // Common way out until filepath changes: removes the temporary files named by the caller, then
    // reports and reopens under the old path.
    const auto fail = [&](const QString& text, const QStringList& leftovers) {
        for (const QString& f : leftovers)
            ops->remove(f);
        filepath = oldPath;
        return failSave(true, tr("Dateifehler"), text);
    };
    for (const QString& target :
         copyDocumentsDb ? QStringList{newPath, newDocumentsDb} : QStringList{newPath}) {
        const QFileInfo info(target);
        // A read-only target is refused only when its folder is read-only too, because the swap
        // works on the folder's entries and not on the old file's contents.
        if (info.exists() && !info.isWritable() && !QFileInfo(info.absolutePath()).isWritable())
            return fail(tr("Die Datei\n%1\nkonnte nicht gelöscht werden.").arg(native(target)), {});
    }

    // Both temporary copies are finished before either target is replaced, so a failure while
    // copying leaves files already present under the new name as they were.
    const QString freshDiary = siblingTempName(newPath);
    if (freshDiary.isEmpty() || !ops->copy(filepath_working_copy, freshDiary) || !ops->syncFile(freshDiary))
        return fail(tr("Fehler beim Kopieren der Working Copy Datei."), {freshDiary});
    QString freshDocumentsDb;
    if (copyDocumentsDb) {
        freshDocumentsDb = siblingTempName(newDocumentsDb);
        if (freshDocumentsDb.isEmpty() || !ops->copy(oldDocumentsDb, freshDocumentsDb) ||
            !ops->syncFile(freshDocumentsDb))
            return fail(tr("Fehler beim Kopieren der Dokumente Datenbank."), {freshDiary, freshDocumentsDb});
    }
    const QString movedWorkingCopy = newPath + QStringLiteral(".workingcopy");
    // A file of this name may be the working copy of another session, so it stops the save and is
    // not overwritten.
    if (QFile::exists(movedWorkingCopy))
        return fail(tr("Fehler beim Kopieren der Working Copy Datei."), {freshDiary, freshDocumentsDb});

    if (!ops->replace(freshDiary, newPath))
        return fail(tr("Fehler beim Kopieren der Working Copy Datei."), {freshDiary, freshDocumentsDb});
    if (copyDocumentsDb) {
        // The diary has been swapped in by now, so only the side database's temporary copy is left
        // to clean up.
        if (!ops->replace(freshDocumentsDb, newDocumentsDb))
            return fail(tr("Fehler beim Kopieren der Dokumente Datenbank."), {freshDocumentsDb});
    } else if (!sharedDocumentsDb && QFile::exists(newDocumentsDb) && !ops->remove(newDocumentsDb)) {
        // Reached when this document has no side database but one lies at the new path and cannot
        // be removed. Left there, it would be taken for the new diary's own.
        return fail(tr("Die Datei\n%1\nkonnte nicht gelöscht werden.").arg(native(newDocumentsDb)), {});
    }
    ops->syncFolder(QFileInfo(newPath).absolutePath());

    // Renaming relies on the connection being closed. Both path members change only after it
    // succeeds, so on failure the working copy is reopened where it still lies.
    if (!ops->rename(filepath_working_copy, movedWorkingCopy))
        return fail(tr("Fehler beim Kopieren der Working Copy Datei."), {});
    filepath = newPath;
    filepath_working_copy = movedWorkingCopy;
    // The old diary's side database drops what now lives only in the new copy; a shared
    // one is settled by the save like the new diary's own.
    if (copyDocumentsDb)
        resetChangesOnDocumentsDb(oldPath);

    if (!lockInfoFilePath.isEmpty()) {
        const QString movedLockInfo = KVZLockInfo::pathFor(newPath);
        // failSave() is used here and not fail(), because the document already lives under the new
        // path and must not be set back to the old one.
        if (!sameFile(lockInfoFilePath, movedLockInfo) && !ops->rename(lockInfoFilePath, movedLockInfo))
            return failSave(true, tr("Dateifehler"), tr("Fehler beim Kopieren der User Data Datei."));
        lockInfoFilePath = movedLockInfo;
    }
    return 0;
}

// Ends the session without saving: changes that exist only in the working copy are lost with it.
// Returns false when no document is open or the working copy could not be deleted; in the second
// case the document is closed all the same.
bool KVZDocument::closeDocument()
{
    if (!state_valid)
        return false;
    emit documentClosed(this);
    state_valid = false;

    for (const QString& name : qAsConst(imageTempFiles))
        QFile::remove(name);
    // Cleared along with the files, or writeImageTempFile() would go on handing out paths of
    // deleted pictures.
    imageTempFiles.clear();
    for (const QString& name : qAsConst(thumbnailTempFiles))
        QFile::remove(name);
    thumbnailTempFiles.clear();
    // Only the document's own folder goes, never its parents.
    if (!imageTempFolder.isEmpty())
        QDir(imageTempFolder).removeRecursively();
    // With an empty folder name writeImageTempFile() writes nothing more until a folder is set
    // again.
    imageTempFolder = QString();
    uploadImageFiles.clear();
    uploadThumbnailFiles.clear();

    // Must come before the working copy is removed, as Windows does not delete a file that is
    // still open.
    closeConnection();

    bool closed = true;
    if (QFile::exists(filepath_working_copy) && !QFile::remove(filepath_working_copy)) {
        KVZMessageBox::warning(
            KVZDocumentHooks::parentWidget(), tr("Dateifehler"),
            tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(native(filepath_working_copy)));
        closed = false;
    }
    // What belongs to the session goes also when the working copy could not be removed.
    if (!lockInfoFilePath.isEmpty())
        QFile::remove(lockInfoFilePath);
    lockInfoFilePath = QString();
    for (const QString& name : qAsConst(documentFilesToRemove))
        QFile::remove(name);
    documentFilesToRemove.clear();
    // A diary that was never saved has no path from which a side database could be derived.
    if (!filepath.isEmpty())
        closeChangesOnDocumentsDb();
    if (documentsDbModified)
        checkDocumentDBsFreeSpace(false);
    return closed;
}
