/*
 * Saves and closes the open diary. Editing works on a database connection to a working copy; a
 * save closes that connection, copies the working copy beside its target, swaps the copy in and
 * connects again. save() first does its checks and asks its questions, then passes to writeInPlace
 * or writeSaveAs, which run with the connection closed. When one of these fails, it shows a
 * message and tries to reopen the working copy before it returns, so save() only hands the result
 * on. close() ends the session and removes the working copy together with the temporary files.
 */
#include "kvzdocumentsave.h"
#include "kvztypedkeys.h"

#include "ckzshared.h"
#include "kvzbackupgenerations.h"
#include "kvzdocumenthooks.h"
#include "kvzentryform.h"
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
// Stored in the user's settings: under another key, the message would return for users who have
// switched it off.
const char* const DontShowCompactDbMsgKey = "Messages/dontShowCompactDbMsg";
// Decimal megabytes, not 1048576 bytes.
constexpr qint64 BytesPerMB = 1000000;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A file that does not exist counts as 0, so the space sums need no test of their own for missing
// files.
qint64 sizeOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

// Compares the plain absolute paths first, which also works for files not yet made. The second
// comparison needs both files to exist: canonicalFilePath() is empty for a missing one, and two
// missing files would pass as the same.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.absoluteFilePath() == second.absoluteFilePath())
        return true;
    // A folder that ignores letter case names one file by both.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

// A fresh name beside target for the copy that replaces it in one step.
QString siblingTempName(const QString& target)
{
    // For Bau.kz2 the names tried are Bau.kz2.saving, then Bau.kz2.saving1 up to Bau.kz2.saving99.
    // If none can be made, the result is empty, which the callers treat like a failed copy.
    for (int i = 0; i < 100; ++i) {
        const QString name = target + QStringLiteral(".saving%1").arg(i ? QString::number(i) : QString());
        QFile file(name);
        // NewOnly refuses a name already taken, so a file left there is not overwritten. Creating
        // the file also shows that the folder can be written to; the probe is then removed to
        // leave the name free for the copy.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            file.remove();
            return name;
        }
    }
    return QString();
}
} // namespace

KVZDocumentSave::KVZDocumentSave(KVZDocument& doc) : doc(doc) {}

// Asks from five deleted images or three deleted recordings on. When both limits are reached, the
// message speaks of the images.
void KVZDocumentSave::offerCompaction()
{
    if (doc.compactDbImageCnt <= 4 && doc.compactDbAudioCnt <= 2)
        return;
    const bool images = doc.compactDbImageCnt >= 5;
    // Reset before the setting is read and the question asked, so after a refusal the counting
    // starts anew and the next save does not ask again at once. The kind of message has to be
    // worked out before this.
    doc.compactDbImageCnt = 0;
    doc.compactDbAudioCnt = 0;
    QSettings settings;
    if (settings.value(DontShowCompactDbMsgKey, false).toBool())
        return;

    const QString body = KVZDocument::tr(
        "\n\nDas Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.\nDurch das Bereinigen der "
        "Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird "
        "neu "
        "organisiert.\nDieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.\n");
    bool dontShow = false;
    const int answer = KVZMessageBox::chooseWithCheckBox(
        KVZDocumentHooks::parentWidget(), QMessageBox::Information, KVZDocument::tr("Speichern"),
        (images ? KVZDocument::tr("Es wurden mehrere Bilder gelöscht.")
                : KVZDocument::tr("Es wurden mehrere Diktate gelöscht.")) +
            body,
        {KVZDocument::tr("Datenbank bereinigen"), KVZDocument::tr("Abbrechen")},
        KVZDocument::tr("Diese Meldung nicht mehr anzeigen"), &dontShow, 0, 1);
    if (dontShow)
        settings.setValue(DontShowCompactDbMsgKey, true);
    // The answer is an index into the list of buttons, so changing their order changes what 0
    // means.
    const bool compactChosen = answer == 0;
    if (compactChosen && KVZDocumentHooks::instance().compactDB)
        KVZDocumentHooks::instance().compactDB(false);
}

// Everything that uses the connection has to go before its name is removed: first the models, then
// the open transaction, and last the handle in doc.db.
void KVZDocumentSave::closeConnection()
{
    doc.destroyModels();
    // SQLite rolls back a transaction that is still open when its connection closes, and the save
    // copies the file as it stands afterwards. One COMMIT is enough for any depth, as SQLite does
    // not nest BEGIN.
    if (doc.db.isOpen() && doc.transactionDepth > 0)
        QSqlQuery(doc.db).exec(QStringLiteral("COMMIT TRANSACTION"));
    doc.transactionDepth = 0;
    doc.db.close();
    // Gives up the handle kept in the document, because removeDatabase() expects that no
    // QSqlDatabase object of this name is in use any more.
    doc.db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromLatin1(KVZDocument::ConnectionName));
}

// Registers the connection under the same name as before, so closeConnection() must have run
// first. On failure it shows the driver's message itself and leaves state_valid alone.
bool KVZDocumentSave::openWorkingCopyConnection()
{
    doc.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                       QString::fromLatin1(KVZDocument::ConnectionName));
    doc.db.setDatabaseName(doc.filepath_working_copy);
    if (!doc.db.open()) {
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datenbankfehler"),
                                doc.db.lastError().driverText());
        return false;
    }
    doc.prepareConnection(doc.db);
    return true;
}

// Takes back the closing done in save(): documentOpened answers the documentClosed sent there. If
// the connection cannot be made, state_valid stays false, and later calls of save() and close()
// return at once.
void KVZDocumentSave::reopenWorkingCopyAfterError()
{
    if (!openWorkingCopyConnection())
        return;
    // A failed save leaves a never-saved diary new.
    doc.state_valid = true;
    doc.initModels();
    emit doc.documentOpened(&doc);
}

// Returns the 2 that stands for a failed save, so that callers can report, reopen and leave in one
// statement. The message comes before the reopening, and doc.filepath must already hold the path
// the document is to go on with.
int KVZDocumentSave::failSave(bool critical, const QString& title, const QString& text)
{
    if (critical)
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), title, text);
    else
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), title, text);
    reopenWorkingCopyAfterError();
    CKzShared::restore_cursor();
    return 2;
}

// freed is the size of the files that the save will replace or drop. With 300 MB available, 50 MB
// freed and 400 MB needed, the balance is -50 MB and the message asks for 50 MB. After a false the
// document has been through the reopening already, so the caller just returns 2.
bool KVZDocumentSave::enoughSpace(const QString& folder, qint64 freed, qint64 needed)
{
    const KVZFileOps::Volume volume = KVZFileOps::instance()->volumeOf(folder);
    // A volume that cannot be questioned does not stop the save; a lack of space then shows up
    // when the copy fails.
    if (!volume.validAndReady || volume.bytesAvailable == -1)
        return true;
    const qint64 balance = volume.bytesAvailable + freed - needed;
    if (balance >= 0)
        return true;
    CKzShared::restore_cursor();
    KVZMessageBox::critical(
        KVZDocumentHooks::parentWidget(), KVZDocument::tr("Speicherplatz nicht ausreichend"),
        KVZDocument::tr("Auf dem Ziellaufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das "
                        "Kelvodex zu speichern.\nGeben Sie mindestens %2 MB Speicherplatz frei und versuchen "
                        "Sie es erneut.")
            .arg(volume.name)
            .arg(-balance / BytesPerMB));
    reopenWorkingCopyAfterError();
    return false;
}

// Returns 0 after a save and 1 when it is refused or cancelled while the document is still open. A
// 2 means that there was no valid document, or that the writing or the reopening failed. An empty
// newPath means a save in place.
int KVZDocumentSave::save(const QString& newPath)
{
    if (!doc.state_valid)
        return 2;
    if (doc.isDemoProject()) {
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), KVZDocument::tr("Speichern"),
                               KVZDocument::tr("Das Musterprojekt kann nicht gespeichert werden."));
        return 1;
    }
    // Saving as the own file is a save in place.
    const bool saveAs = !newPath.isEmpty() &&
                        QFileInfo(newPath).absoluteFilePath() != QFileInfo(doc.filepath).absoluteFilePath();
    if (saveAs && !doc.filepath.isEmpty() &&
        QFileInfo(newPath).absoluteFilePath() ==
            QFileInfo(doc.documentsDbPath(doc.filepath)).absoluteFilePath()) {
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dateifehler"),
            KVZDocument::tr("Die Datei\n%1\ngehört zum geöffneten Dokument und kann nicht überschrieben "
                            "werden.")
                .arg(native(newPath)));
        return 1;
    }

    offerCompaction();
    doc.setFileVersion(QString::fromLatin1(KVZDocument::CurrentFileVersion));

    // Only an existing file can be write-protected; a missing one passes and is written anew.
    // Saving under another name has its own test in writeSaveAs.
    if (!saveAs) {
        const QFileInfo target(doc.filepath);
        if (!doc.filepath.isEmpty() && target.exists() && !target.isWritable()) {
            KVZMessageBox::warning(
                KVZDocumentHooks::parentWidget(), KVZDocument::tr("Speicher-Fehler"),
                KVZDocument::tr("Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte "
                                "besitzen.\nWählen Sie im Menü "
                                "'Datei' den Menüpunkt 'Speichern unter',\num die Datei unter einem "
                                "anderen Namen oder in einen "
                                "anderen Ordner zu speichern.\n")
                    .arg(native(doc.filepath)));
            return 1;
        }
    }
    if (doc.upgradedFromOlderVersion) {
        const auto answer = KVZMessageBox::warning(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datei-Warnung"),
            KVZDocument::tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nWenn Sie das "
                            "Dokument jetzt "
                            "speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können das "
                            "Dokument dann nicht "
                            "mehr mit "
                            "früheren Programmversionen bearbeiten.\n\nVorgang fortsetzen?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer == QMessageBox::Cancel)
            return 1;
    }

    // Listeners hear of the closing while the models still exist; closeConnection() destroys them
    // a little later.
    emit doc.documentClosed(&doc);
    doc.state_valid = false;
    // The saved file holds its reports in their current form and says so.
    KVZEntryForm(doc, doc.db).bringChangedIntoForm();
    // Has to come after the last change to the reports and before any copying, so that the copied
    // file holds all that was committed.
    closeConnection();
    CKzShared::set_busy_cursor();
    CKzShared::idle();

    const int written = saveAs ? writeSaveAs(newPath) : writeInPlace();
    if (written != 0)
        return written;

    CKzShared::restore_cursor();
    doc.structureUpgraded = false;
    // These steps wait until the diary file is in place. After a failed write the method has
    // already returned, so the changes for the side database are not stored and the listed
    // document files are not deleted. For a save under a new name, doc.filepath is the new path by
    // now.
    doc.storeChangesOnDocumentsDb(&doc);
    doc.saveSettings();
    for (const QString& name : qAsConst(doc.documentFilesToRemove))
        QFile::remove(name);

    // The diary file has been written at this point; the 2 reports only that the working copy
    // could not be opened again.
    if (!openWorkingCopyConnection())
        return 2;
    // A diary that was never saved has no lock-info file, as its name depends on the path. It gets
    // one with its first save.
    if (doc.lockInfoFilePath.isEmpty()) {
        doc.lockInfoFilePath = KVZLockInfo::pathFor(doc.filepath);
        KVZLockInfo::write(doc.lockInfoFilePath);
    }
    doc.state_valid = true;
    doc.state_new = false;
    doc.state_saved = true;
    doc.initModels();
    emit doc.documentOpened(&doc);
    doc.upgradedFromOlderVersion = false;
    // Comes after the models are rebuilt and the listeners are told, so that nothing done there
    // leaves the saved diary marked as modified.
    doc.setModified(false);
    if (doc.documentsDbModified)
        doc.checkDocumentDBsFreeSpace(true);
    return 0;
}

// Writes the working copy over doc.filepath. The diary file is never absent: the
// copy is made beside it first, the backups are rotated, and the copy then
// replaces the file in one step. Returns 0, or 2 after a failure.
int KVZDocumentSave::writeInPlace()
{
    KVZFileOps* ops = KVZFileOps::instance();
    const QString& path = doc.filepath;
    if (path.isEmpty())
        return failSave(true, KVZDocument::tr("interner Fehler"), KVZDocument::tr("Dateiname fehlt."));

    const KVZBackupGenerations backups(path);
    const int n = backups.count();
    // What the save gives back depends on the backups. With none kept, the present file is
    // replaced and its size counts. The first save of a session drops the oldest generation, index
    // 2 of three; later saves renew only the newest, index 0.
    qint64 freed = 0;
    if (n <= 0)
        freed = sizeOf(path);
    else if (doc.state_saved)
        freed = sizeOf(KVZIntegrityCheck::backupName(path, 0));
    else
        freed = sizeOf(KVZIntegrityCheck::backupName(path, n - 1));
    if (!enoughSpace(QFileInfo(path).absolutePath(), freed, sizeOf(doc.filepath_working_copy)))
        return 2;

    const auto warnBackup = [](const QString& text, const QString& file) {
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dateifehler"),
                               text.arg(native(file)));
    };
    // The generation that drops out goes first: its space is counted as freed.
    if (n >= 1 && !doc.state_saved && !backups.dropOldest())
        warnBackup(KVZDocument::tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen."), backups.name(n - 1));

    // The copy is complete and synced to disk before the remaining backups are shifted, so a
    // failure up to here costs only the temporary file and leaves the present diary as it was.
    const QString fresh = siblingTempName(path);
    if (fresh.isEmpty() || !ops->copy(doc.filepath_working_copy, fresh) || !ops->syncFile(fresh)) {
        ops->remove(fresh);
        return failSave(false, KVZDocument::tr("Dateifehler"),
                        KVZDocument::tr("Kopieren der Datei\n%1\n fehlgeschlagen.")
                            .arg(native(doc.filepath_working_copy)));
    }

    if (n >= 1) {
        // The shift frees index 0 and is done once per session. Later saves overwrite index 0
        // alone, so saving many times in one sitting does not push the backups of earlier sessions
        // out.
        if (!doc.state_saved) {
            backups.shiftUp([&](const QString& older) {
                warnBackup(KVZDocument::tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."), older);
            });
        }
        const QString newest = backups.name(0);
        // A failure stops the save only if a file stands at path. Where there is none, nothing can
        // be lost, and the save goes on after the warning.
        if (!backups.makeNewest()) {
            warnBackup(KVZDocument::tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."), newest);
            // Without its backup the present file is not given up.
            if (QFile::exists(path)) {
                ops->remove(fresh);
                return failSave(false, KVZDocument::tr("Dateifehler"),
                                KVZDocument::tr("Kopieren der Datei\n%1\n fehlgeschlagen.")
                                    .arg(native(doc.filepath_working_copy)));
            }
        }
    }

    if (!ops->replace(fresh, path)) {
        ops->remove(fresh);
        return failSave(false, KVZDocument::tr("Dateifehler"),
                        KVZDocument::tr("Kopieren der Datei\n%1\n fehlgeschlagen.")
                            .arg(native(doc.filepath_working_copy)));
    }
    // The complete file is in place; a folder sync that fails does not undo that.
    ops->syncFolder(QFileInfo(path).absolutePath());
    return 0;
}

// Writes the working copy and the side database under newPath and moves the
// working copy and the lock-info file along. doc.filepath changes only once the
// new diary file is in place and is put back on every failure before that.
int KVZDocumentSave::writeSaveAs(const QString& newPath)
{
    KVZFileOps* ops = KVZFileOps::instance();
    // A copy, not a reference as in writeInPlace, because doc.filepath is reassigned below and the
    // old path is needed to put it back. It is empty for a diary never saved, which then has no
    // side database to copy either.
    const QString oldPath = doc.filepath;
    const QString oldDocumentsDb = oldPath.isEmpty() ? QString() : doc.documentsDbPath(oldPath);
    const QString newDocumentsDb = doc.documentsDbPath(newPath);
    const bool hasDocumentsDb = !oldDocumentsDb.isEmpty() && QFile::exists(oldDocumentsDb);
    // A sibling name (Bau.old, Bau.KZ2) shares the side database and the lock-info file.
    const bool sharedDocumentsDb = hasDocumentsDb && sameFile(oldDocumentsDb, newDocumentsDb);
    const bool copyDocumentsDb = hasDocumentsDb && !sharedDocumentsDb;

    const qint64 freed = sizeOf(newPath) + sizeOf(newDocumentsDb);
    // The working copy counts twice: once for the new diary file and once because it moves to the
    // same folder itself. With 40 MB for it and 100 MB for the side database, 180 MB are needed,
    // or 80 MB when the side database is shared.
    const qint64 needed =
        2 * sizeOf(doc.filepath_working_copy) + (copyDocumentsDb ? sizeOf(oldDocumentsDb) : 0);
    if (!enoughSpace(QFileInfo(newPath).absolutePath(), freed, needed))
        return 2;

    const auto fail = [&](const QString& text, const QStringList& leftovers) {
        for (const QString& f : leftovers)
            ops->remove(f);
        // Put back before failSave(), which reopens the document and emits documentOpened, so
        // listeners find the old path.
        doc.filepath = oldPath;
        return failSave(true, KVZDocument::tr("Dateifehler"), text);
    };
    for (const QString& target :
         copyDocumentsDb ? QStringList{newPath, newDocumentsDb} : QStringList{newPath}) {
        const QFileInfo info(target);
        // A read-only file in a writable folder passes, because replacing a file by another takes
        // rights on the folder. Only when both are closed to writing does the save stop here.
        if (info.exists() && !info.isWritable() && !QFileInfo(info.absolutePath()).isWritable())
            return fail(KVZDocument::tr("Die Datei\n%1\nkonnte nicht gelöscht werden.").arg(native(target)),
                        {});
    }

    // Both copies are finished under temporary names before either target is replaced, so a failed
    // copy leaves existing files at the new path untouched.
    const QString freshDiary = siblingTempName(newPath);
    if (freshDiary.isEmpty() || !ops->copy(doc.filepath_working_copy, freshDiary) ||
        !ops->syncFile(freshDiary))
        return fail(KVZDocument::tr("Fehler beim Kopieren der Working Copy Datei."), {freshDiary});
    QString freshDocumentsDb;
    if (copyDocumentsDb) {
        freshDocumentsDb = siblingTempName(newDocumentsDb);
        if (freshDocumentsDb.isEmpty() || !ops->copy(oldDocumentsDb, freshDocumentsDb) ||
            !ops->syncFile(freshDocumentsDb))
            return fail(KVZDocument::tr("Fehler beim Kopieren der Dokumente Datenbank."),
                        {freshDiary, freshDocumentsDb});
    }
    // Tested before the targets are replaced, since a file of this name would stand in the way of
    // the rename further down.
    const QString movedWorkingCopy = newPath + QStringLiteral(".workingcopy");
    if (QFile::exists(movedWorkingCopy))
        return fail(KVZDocument::tr("Fehler beim Kopieren der Working Copy Datei."),
                    {freshDiary, freshDocumentsDb});

    if (!ops->replace(freshDiary, newPath))
        return fail(KVZDocument::tr("Fehler beim Kopieren der Working Copy Datei."),
                    {freshDiary, freshDocumentsDb});
    // Without a side database to copy, a file already lying under the new name belongs to some
    // other diary and would be taken for this one's, so it is removed. A shared one is the
    // document's own and must stay.
    if (copyDocumentsDb) {
        if (!ops->replace(freshDocumentsDb, newDocumentsDb))
            return fail(KVZDocument::tr("Fehler beim Kopieren der Dokumente Datenbank."), {freshDocumentsDb});
    } else if (!sharedDocumentsDb && QFile::exists(newDocumentsDb) && !ops->remove(newDocumentsDb)) {
        return fail(
            KVZDocument::tr("Die Datei\n%1\nkonnte nicht gelöscht werden.").arg(native(newDocumentsDb)), {});
    }
    ops->syncFolder(QFileInfo(newPath).absolutePath());

    // Possible only because save() has closed the connection. The two paths are set together right
    // after it, so the reopening finds the working copy at its new place.
    if (!ops->rename(doc.filepath_working_copy, movedWorkingCopy))
        return fail(KVZDocument::tr("Fehler beim Kopieren der Working Copy Datei."), {});
    doc.filepath = newPath;
    doc.filepath_working_copy = movedWorkingCopy;
    // The old diary's side database drops what now lives only in the new copy; a shared
    // one is settled by the save like the new diary's own.
    if (copyDocumentsDb)
        doc.resetChangesOnDocumentsDb(oldPath);

    if (!doc.lockInfoFilePath.isEmpty()) {
        const QString movedLockInfo = KVZLockInfo::pathFor(newPath);
        // A sibling name leads to the same lock-info file, which then needs no move. A failure
        // here calls failSave() directly and not fail(): the working copy has already moved, so
        // doc.filepath must keep the new path.
        if (!sameFile(doc.lockInfoFilePath, movedLockInfo) &&
            !ops->rename(doc.lockInfoFilePath, movedLockInfo))
            return failSave(true, KVZDocument::tr("Dateifehler"),
                            KVZDocument::tr("Fehler beim Kopieren der User Data Datei."));
        doc.lockInfoFilePath = movedLockInfo;
    }
    return 0;
}

// Does not ask about unsaved changes: they go with the working copy, so the caller has to offer a
// save first. Returns false when no valid document is open or when the working copy could not be
// deleted.
bool KVZDocumentSave::close()
{
    if (!doc.state_valid)
        return false;
    emit doc.documentClosed(&doc);
    doc.state_valid = false;
    // Keys held for its fields were not meant for another diary.
    KVZTypedKeys::placeMoves();

    for (const QString& name : qAsConst(doc.imageTempFiles))
        QFile::remove(name);
    doc.imageTempFiles.clear();
    for (const QString& name : qAsConst(doc.thumbnailTempFiles))
        QFile::remove(name);
    doc.thumbnailTempFiles.clear();
    // Only the document's own folder goes, never its parents.
    if (!doc.imageTempFolder.isEmpty())
        QDir(doc.imageTempFolder).removeRecursively();
    // The test for an empty name before the removal matters, because QDir takes an empty path as
    // the current directory and would clear that.
    doc.imageTempFolder = QString();
    doc.uploadImageFiles.clear();
    doc.uploadThumbnailFiles.clear();

    // Must come before the removal below, as Windows does not delete a database file that is still
    // open.
    closeConnection();

    bool closed = true;
    if (QFile::exists(doc.filepath_working_copy) && !QFile::remove(doc.filepath_working_copy)) {
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dateifehler"),
                               KVZDocument::tr("Löschen der Datei\n%1\n fehlgeschlagen.")
                                   .arg(native(doc.filepath_working_copy)));
        // Remembered and not returned at once, so that the rest of the cleaning up still takes
        // place.
        closed = false;
    }
    // What belongs to the session goes also when the working copy could not be removed.
    if (!doc.lockInfoFilePath.isEmpty())
        QFile::remove(doc.lockInfoFilePath);
    doc.lockInfoFilePath = QString();
    // save() deletes these files too but leaves their names in the list. For one already gone,
    // QFile::remove() merely returns false.
    for (const QString& name : qAsConst(doc.documentFilesToRemove))
        QFile::remove(name);
    doc.documentFilesToRemove.clear();
    // A diary that was never saved has no path, and so no side database to settle.
    if (!doc.filepath.isEmpty())
        doc.closeChangesOnDocumentsDb();
    if (doc.documentsDbModified)
        doc.checkDocumentDBsFreeSpace(false);
    return closed;
}
