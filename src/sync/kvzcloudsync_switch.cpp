// Switching automatic synchronisation of the open diary on and off.
#include "kvzcloudsync.h"

#include "ckzshared.h"
#include "kvzbusynotice.h"
#include "kvzcommandlock.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzfileops.h"
#include "kvzfilesafety.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsyncfiletime.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {
// Lists the open diary once a cloud copy is in place, or unlists it and removes that copy. Both
// directions enter through onOpenDocument, which holds the command lock, runs one switch on the
// document and reports to the window. Switching on settles the questions and saves first, then
// chooses between the local and the cloud version, and changes the list last. Switching off deals
// with waiting exchange files and a changed cloud copy before it deletes the copy and the entry.
// The steps hand back false, or Version::Stop, to end the switch early.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QIcon syncIcon()
{
    return QIcon(QLatin1String(KVZCloudSync::AutoSyncIcon));
}

// The free functions have no tr of their own; going through KVZCloudSync::tr keeps the texts in
// that class's translation context.
QString title()
{
    return KVZCloudSync::tr("Automatische Synchronisation");
}

// "Fehler" / "Beim Speichern ..." for a failed save; a cancelled one stops silently.
void reportSaveFailure(QWidget* parent, int result)
{
    if (result == 2)
        KVZMessageBox::critical(parent, KVZCloudSync::tr("Fehler"),
                                KVZCloudSync::tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
}
} // namespace

// completeBaseName drops only the last suffix, so "a.2024.db" gives "a.2024.mdd". Switching on and
// switching off both delete this file when it is there.
QString KVZCloudSync::masterDataFilePath(const QString& cloudFolder, const QString& documentPath)
{
    return native(cloudFolder + QLatin1Char('/') + QFileInfo(documentPath).completeBaseName() +
                  QStringLiteral(".mdd"));
}

// The size is told in decimal megabytes, rounded down: 52,900,000 bytes read as 52 MB, provided
// showsProgress counts that size as large enough for the longer text. Smaller diaries get the text
// without a size.
QString KVZCloudSync::firstCopyNotice(qint64 localSize)
{
    if (KVZCloudCopies::showsProgress(localSize))
        return tr("Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.\nDieser "
                  "Vorgang "
                  "kann mehrere Minuten dauern (Dateigröße: %1 MB)\nAnschließend steht das Dokument zur "
                  "Bearbeitung auf dem Mobilgerät zur Verfügung.\n")
            .arg(localSize / 1000000);
    return tr(
        "Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.\nAnschließend steht "
        "das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.\n");
}

// Takes the switch as a member pointer, so that both directions share the document lookup, the
// lock and the report to the window. Without an open document it answers false and reports
// nothing.
bool KVZCloudSync::onOpenDocument(bool (KVZCloudSync::*step)(KVZDocument&, bool), bool flag)
{
    KVZDocument* doc = h.document ? h.document() : nullptr;
    if (!doc)
        return false;
    const KVZCommandLock lock;
    const bool answer = (this->*step)(*doc, flag);
    // The path is read after the step, since switching on may have given a new diary its first
    // file. The hook is called after a failed or cancelled step too.
    if (h.syncStateChanged)
        h.syncStateChanged(doc->getFilepath());
    return answer;
}

// Returns 0 for a saved diary. Callers tell the user about 2, a failed save, and stop without a
// box on any other value.
int KVZCloudSync::saveInPlace(KVZDocument& doc)
{
    return KVZShellHooks::callSaveOpenDiary([&doc] { return doc.saveDocument(QString()); });
}

// ---- switching on ----

bool KVZCloudSync::startCloudSync(bool silent)
{
    return onOpenDocument(&KVZCloudSync::switchOn, silent);
}

// The list entry comes last. Each step before it can end the switch with false, and the diary then
// stays unlisted; a save made by then is not taken back.
bool KVZCloudSync::switchOn(KVZDocument& doc, bool silent)
{
    if (!prepareDocument(doc, silent))
        return false;
    // Read only now: a new diary gets its path from the save in prepareDocument.
    const QString path = doc.getFilepath();
    if (path.isEmpty()) {
        KVZMessageBox::critical(messageParent(), tr("Fehler"),
                                tr("Die Dokument-Datei wurde nicht gefunden!"));
        return false;
    }
    // A diary already listed counts as success; no copy is made, only the button is brought in
    // line.
    if (isInSyncFilelist(path)) {
        KVZMessageBox::information(messageParent(), title(),
                                   tr("Synchronisation ist für dieses Dokument bereits eingeschaltet."));
        setSyncButtonVisible(true);
        return true;
    }
    const QString cloudFolder = getActiveCloudFolder(false);
    if (cloudFolder.isEmpty())
        return false;

    // The size before this run saved or replaced anything.
    const qint64 localSize = QFileInfo(path).size();
    // Local stays the choice when the cloud folder has no file of this name. After Version::Cloud
    // the diary was just replaced by the cloud file, so neither a save nor a first copy follows.
    Version version = Version::Local;
    if (QDir(cloudFolder).exists(QFileInfo(path).fileName()))
        version = resolveSameName(doc, path, cloudFolder);
    if (version == Version::Stop)
        return false;
    if (version == Version::Local) {
        if (KVZDocument::isModified() && !saveBeforeFirstCopy(doc, path, localSize))
            return false;
        if (!placeFirstCopy(path, cloudFolder, localSize, silent))
            return false;
    }
    listAndFinish(doc, path, cloudFolder, localSize, silent);
    return true;
}

// Sample project, write protection, introduction, earlier format and a first save of a new diary.
bool KVZCloudSync::prepareDocument(KVZDocument& doc, bool silent)
{
    // The obstacles that no answer can remove are checked before the questions, so that the user
    // is not asked in vain.
    if (doc.isDemoProject()) {
        KVZMessageBox::warning(
            messageParent(), title(),
            tr("Die automatische Synchronisation ist für das Musterprojekt nicht möglich."));
        return false;
    }
    const QString path = doc.getFilepath();
    // A new diary has no file yet that could be protected.
    if (!doc.isStateNew() && h.isWriteProtected && h.isWriteProtected(path)) {
        KVZMessageBox::warning(messageParent(), title(),
                               tr("Die automatische Synchronisation kann für dieses Dokument nicht "
                                  "eingeschaltet werden,\nda die Datei %1 schreibgeschützt ist.")
                                   .arg(native(path)));
        return false;
    }
    if (!silent) {
        if (KVZMessageBox::information(
                messageParent(), title(),
                tr("Mit der Synchronisation über eine Cloud tauschen Sie das Kelvodex über Ihren "
                   "Cloud-Ordner "
                   "mit anderen Geräten aus.\nAuf Seiten des Computers erfolgt die Synchronisation "
                   "automatisch. Am Smartphone oder Tablet muss die Synchronisation mit der App stets "
                   "manuell "
                   "angestoßen werden (Seitenmenü - Synchronisation).\nStellen Sie bitte sicher, dass das "
                   "Dokument nie gleichzeitig auf beiden Geräten verändert wird, da sonst Konflikte "
                   "auftreten.\n\nVorgang fortsetzen?"),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
            return false;
        if (doc.upgradedFromOlderVersion) {
            if (KVZMessageBox::warning(
                    messageParent(), title(),
                    tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm das Dokument "
                       "synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert "
                       "werden.\nSie können das Dokument dann nicht mehr mit füheren Programmversionen "
                       "bearbeiten.\n\nVorgang fortsetzen?"),
                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
                return false;
            // Cleared so that the save does not ask the same again.
            doc.upgradedFromOlderVersion = false;
            const int saved = saveInPlace(doc);
            if (saved != 0) {
                reportSaveFailure(messageParent(), saved);
                // The file was not written in the current format, so the flag returns and the next
                // attempt asks again.
                doc.upgradedFromOlderVersion = true;
                return false;
            }
        }
    }
    // A diary never saved has no file to copy, so it needs one first; this is asked even in a
    // silent run.
    if (doc.isStateNew()) {
        if (KVZMessageBox::question(messageParent(), tr("neues Dokument"),
                                    tr("Das Dokument wurde noch nicht gespeichert.\nSie müssen das Dokument "
                                       "speichern, um es zur Synchronisation freizugeben."),
                                    QMessageBox::Save | QMessageBox::Cancel,
                                    QMessageBox::Save) != QMessageBox::Save)
            return false;
        const QString chosen = KVZFileDialogHelper::getSaveDiaryName(
            messageParent(), tr("Datei speichern"), path, KVZFileDialogHelper::FileDialogDBSave);
        if (chosen.isEmpty())
            return false;
        const int saved =
            KVZShellHooks::callSaveOpenDiary([&doc, &chosen] { return doc.saveDocument(chosen); });
        if (saved != 0) {
            reportSaveFailure(messageParent(), saved);
            return false;
        }
        // Only after the save, when getFilepath names the new file.
        if (h.addRecentFile)
            h.addRecentFile(doc.getFilepath());
    }
    return true;
}

// Called when the cloud folder already has a file of the diary's name. Stop ends the switch, Local
// means that the cloud file is backed up and may be replaced, and Cloud means that its content is
// now the open diary.
KVZCloudSync::Version KVZCloudSync::resolveSameName(KVZDocument& doc, const QString& path,
                                                    const QString& cloudFolder)
{
    const QFileInfo local(path);
    const QString fileName = local.fileName();
    // Cloud files are told apart by name alone, so two listed diaries of one name would share a
    // single copy. The box shows the path of the other one.
    const QString other = checkSyncFileList4CloudFile(fileName);
    if (!other.isEmpty()) {
        KVZMessageBox::critical(
            messageParent(), title(),
            tr("Die automatische Synchronisation kann für das Dokument\n%1\nnicht eingeschaltet werden.\nSie "
               "haben die Synchronisation bereits für ein anderes Dokument gleichen Namens eingeschaltet\n( "
               "%2 "
               ")\nSchalten Sie die vorhandene Synchronisation aus und versuchen Sie es erneut.")
                .arg(native(path), native(other)));
        return Version::Stop;
    }

    const QString cloudFile = cloudFilePath(cloudFolder, path);
    const QFileInfo cloud(cloudFile);
    const QString timeFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");
    const QString localFolder = local.absolutePath();
    // Both backup names are worked out beforehand, so that the user sees where the losing version
    // goes. Sizes are whole KB of 1024 bytes: 10,000 bytes show as 9 KB.
    const QString text =
        tr("Es existiert bereits ein Dokument %1 im Cloud Ordner.\nSie haben folgende Möglichkeiten:\n\n1. "
           "Das "
           "lokale Dokument (im Ordner %2) wird zur aktuellen Dokument-Version.\n  Letzte Änderung: %3\n  "
           "Dateigröße: %4 KB\n  Die Cloud-Version wird dann unter \n  %5\n  gesichert.\n\n2. Die "
           "Cloud-Version des Dokuments wird zur aktuellen Dokument-Version.\n  Letzte Änderung: %6\n  "
           "Dateigröße: %7 KB\n  Ihre Änderungen werden dann unter \n  %8\n  gesichert.\n")
            .arg(fileName, native(localFolder), KVZSyncFileTime::of(local).toString(timeFormat))
            .arg(local.size() / 1024)
            .arg(native(getCloudFileBackupPath(localFolder, fileName)),
                 KVZSyncFileTime::of(cloud).toString(timeFormat))
            .arg(cloud.size() / 1024)
            .arg(native(KVZCloudCopies::localCopyPath(path)));
    const int choice = KVZMessageBox::choose(
        messageParent(), QMessageBox::Critical, tr("Cloud Fehler"), text,
        {tr("Lokales Dokument behalten"), tr("Cloud-Version behalten"), tr("Abbrechen")}, 0, 2);

    if (choice == 0) {
        // The cloud file stays until the first copy replaces it.
        QString backup;
        // Nothing has been replaced yet, so a failed backup can stop here with both versions
        // intact.
        if (!KVZCloudCopies::backUpCloudFile(cloudFile, path, backup)) {
            KVZMessageBox::critical(messageParent(), tr("Backup der Cloud-Datei"),
                                    tr("Das Backup der Cloud-Datei ist fehlgeschlagen.\nDie Datei\n%1\nkonte "
                                       "nicht nach\n%2\nkopiert werden.")
                                            .arg(native(cloudFile), native(backup)) +
                                        QStringLiteral("\n\n") + KVZCloudCopies::reason());
            return Version::Stop;
        }
        KVZMessageBox::information(
            messageParent(), tr("Backup der Cloud-Datei"),
            tr("Von der Cloud-Datei\n%1\nwurde eine Sicherungskopie erstellt unter\n%2.")
                .arg(native(cloudFile), native(backup)));
        return Version::Local;
    }
    // The cancel button, like any answer other than 0 or 1, leaves both files as they are.
    if (choice != 1)
        return Version::Stop;

    // The unsaved changes are saved, and the diary is kept beside under the name the box gave.
    if (KVZDocument::isModified()) {
        // The version kept beside is taken from the file on disk, so edits still in memory have to
        // be written first or they would be missing from it.
        const int saved = saveInPlace(doc);
        if (saved != 0) {
            reportSaveFailure(messageParent(), saved);
            return Version::Stop;
        }
    }
    // Must come before closeAndReplace, which overwrites the diary's file.
    if (!keepLocalVersion(path))
        return Version::Stop;
    bool copied = false;
    if (!closeAndReplace(doc, path, cloudFile, copied)) {
        KVZMessageBox::critical(messageParent(), tr("Fehler Automatische Synchronisation"),
                                tr("Fehler beim Schließen des Dokuments.\nDie Cloud-Datei %1 konnte nicht in "
                                   "den Ordner\n%2\nkopiert werden.")
                                    .arg(fileName, native(localFolder)));
        return Version::Stop;
    }
    // No return here: the diary is closed by now and has to be opened again whether the copy
    // succeeded or not. Only then does a failed copy end in Stop.
    if (!copied)
        KVZMessageBox::critical(messageParent(), tr("Fehler Automatische Synchronisation"),
                                tr("Die automatische Synchronisation ist fehlgeschlagen.\nDie Cloud-Datei %1 "
                                   "konnte nicht in den Ordner\n%2\nkopiert werden.")
                                    .arg(fileName, native(localFolder)));
    bool ok = true;
    if (!doc.openDocument(path, ok)) {
        KVZMessageBox::critical(messageParent(), tr("Dateifehler"),
                                tr("Fehler beim Öffnen des Dokuments\n%1.\n").arg(native(localFolder)));
        return Version::Stop;
    }
    return copied ? Version::Cloud : Version::Stop;
}

// Closes the diary without asking and copies the cloud file over it; false when the close failed.
bool KVZCloudSync::closeAndReplace(KVZDocument& doc, const QString& path, const QString& cloudFile,
                                   bool& copied)
{
    // The hook gets false so that it does not ask about saving; without a hook the document closes
    // itself.
    const bool closed = h.closeDocument ? h.closeDocument(false) : doc.closeDocument();
    if (!closed)
        return false;
    // The flag is static and not held by one document. By now the old edits are saved or given up,
    // so it must not mark the replaced diary as changed.
    KVZDocument::setModified(false);
    // Kept apart from the return value, so that callers can tell a diary that would not close from
    // a closed one whose copy failed.
    copied = copyCloudFile2LocalFolder(cloudFile, path, false) == 0;
    return true;
}

// False stops the switching on: the save failed or was cancelled on its way. Declining the
// question itself is no such stop.
bool KVZCloudSync::saveBeforeFirstCopy(KVZDocument& doc, const QString& path, qint64 localSize)
{
    if (KVZMessageBox::question(messageParent(), tr("Dokument geändert"),
                                tr("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"),
                                QMessageBox::Save | QMessageBox::Cancel,
                                QMessageBox::Save) != QMessageBox::Save)
        return true; // the cloud gets the last saved state; the changes stay unsaved
    // Held by pointer because the notice appears only for a large diary; reset on an empty pointer
    // does nothing. It is closed before a box can open.
    std::unique_ptr<KVZBusyNotice> notice;
    if (KVZCloudCopies::showsProgress(localSize))
        notice =
            std::make_unique<KVZBusyNotice>(messageParent(), title(), tr("Das Dokument wird gespeichert."));
    const int saved = saveInPlace(doc);
    notice.reset();
    if (saved == 0) {
        if (h.addRecentFile)
            h.addRecentFile(path);
        return true;
    }
    if (saved == 2)
        KVZMessageBox::critical(
            messageParent(), title(),
            tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie automatische "
               "Synchronisation konnte für das Dokument\n%1\nnicht eingeschaltet werden.\n")
                .arg(native(path)));
    return false;
}

// The diary replaces the cloud file in one step, or becomes the first cloud copy.
bool KVZCloudSync::placeFirstCopy(const QString& path, const QString& cloudFolder, qint64 localSize,
                                  bool silent)
{
    const QString fileName = QFileInfo(path).fileName();
    const QString cloudFile = cloudFilePath(cloudFolder, path);
    // Cursor and notice are undone before the result is looked at, so that each way out, with or
    // without a box, leaves them cleared.
    CKzShared::set_busy_cursor();
    std::unique_ptr<KVZBusyNotice> notice;
    if (KVZCloudCopies::showsProgress(localSize)) {
        notice = std::make_unique<KVZBusyNotice>(messageParent(), title(),
                                                 tr("Das Dokument wird in den Cloud-Ordner kopiert."));
        notice->setWindowIcon(syncIcon());
    }
    // Cleared so that an error left by an earlier operation does not pass for the reason of this
    // one.
    KVZFileOps::setLastError(QString());
    const KVZFileSafety::Result result = KVZFileSafety::replaceWithCopy(path, cloudFile);
    notice.reset();
    CKzShared::restore_cursor();
    if (result == KVZFileSafety::Replaced)
        return true;
    if (result == KVZFileSafety::ReplaceFailed) {
        if (!silent)
            KVZMessageBox::plain(
                messageParent(), QMessageBox::Critical, tr("Dateifehler"),
                tr("Kopieren des Dokuments %1 in den Cloud Ordner\n%2\nfehlgeschlagen.\n\n")
                        .arg(fileName, native(cloudFolder)) +
                    KVZCloudCopies::reasonTail(QFileDevice::RenameError,
                                               tr("Die Cloud-Datei kann nicht ersetzt werden.")),
                syncIcon());
        return false;
    }
    KVZMessageBox::plain(
        messageParent(), QMessageBox::Critical, tr("Dateifehler"),
        tr("Kopieren des Dokuments %1 in den Ordner\n %2\n fehlgeschlagen.\n\n")
                .arg(fileName, native(cloudFolder)) +
            KVZCloudCopies::reasonTail(QFileDevice::CopyError, tr("Die Datei kann nicht kopiert werden.")),
        syncIcon());
    return false;
}

// Runs with a copy on both sides, whether the diary was copied up or the cloud version was taken
// over. The entry is made first, so the notice and the import already concern a listed diary.
void KVZCloudSync::listAndFinish(KVZDocument& doc, const QString& path, const QString& cloudFolder,
                                 qint64 localSize, bool silent)
{
    const QString cloudFile = cloudFilePath(cloudFolder, path);
    // Both times are read after the copy. They may differ, as each file is later compared with its
    // own: with 10:00 recorded for the diary and 10:02 for the cloud copy, checkCloudSyncFile4Sync
    // finds no change until one of the files gets another time.
    addSyncFile2List(path, {KVZSyncFileTime::of(path), KVZSyncFileTime::of(cloudFile)});
    if (!silent)
        KVZMessageBox::plain(messageParent(), QMessageBox::Information, title(), firstCopyNotice(localSize),
                             syncIcon());
    const QString masterData = masterDataFilePath(cloudFolder, path);
    if (QFile::exists(masterData))
        removeFromCloudFolder(masterData);
    // The import changes the open diary, so a successful one is followed by a save; the flags ask
    // for no new name and mark the save as explicit.
    const QStringList files = cloudReportExchangeFiles(path, cloudFolder);
    // Exchange files the editor's edits kept from importing stay for the next open.
    if (!files.isEmpty() && importExchangeFiles(doc, cloudFolder, files) && h.saveDocument)
        h.saveDocument(false, true);
    setSyncButtonVisible(true);
}

// A file that cannot be deleted is only reported. Callers go on regardless, as the box tells the
// user to remove it by hand.
void KVZCloudSync::removeFromCloudFolder(const QString& file)
{
    CKzShared::set_busy_cursor();
    const bool removed = KVZFileOps::instance()->remove(file);
    CKzShared::restore_cursor();
    if (!removed)
        KVZMessageBox::critical(
            messageParent(), tr("Cloud Fehler"),
            tr("Die Datei\n%1\nkonnte nicht gelöscht werden.\nSie müssen die Datei manuell "
               "löschen.")
                .arg(native(file)));
}

// ---- switching off ----

bool KVZCloudSync::stopCloudSync(bool ask)
{
    return onOpenDocument(&KVZCloudSync::switchOff, ask);
}

// Answers true whenever the diary ends up unlisted, also when it was not listed before. With ask
// false the introduction and the notices are left out, but the questions about exchange files and
// about edits that clash with a changed cloud copy still come.
bool KVZCloudSync::switchOff(KVZDocument& doc, bool ask)
{
    const QString off =
        tr("Die automatische Synchronisation wurde ausgeschaltet.\nDas Dokument steht nicht mehr "
           "zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur "
           "Verfügung.");
    if (ask &&
        KVZMessageBox::information(messageParent(), title(),
                                   tr("Mit dem Ausschalten der automatischen Synchronisation steht das "
                                      "Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät "
                                      "(Smartphone, Tablet-PC, Notebook) zur Verfügung.\n\nVorgang "
                                      "fortsetzen?"),
                                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
        return false;
    const QString path = doc.getFilepath();
    if (path.isEmpty() || !isInSyncFilelist(path)) {
        if (ask)
            KVZMessageBox::information(messageParent(), title(),
                                       tr("Synchronisation ist für dieses Dokument nicht eingeschaltet."));
        setSyncButtonVisible(false);
        return true;
    }
    const QString cloudFolder = getActiveCloudFolder(false);
    if (cloudFolder.isEmpty())
        return false;
    const QString fileName = QFileInfo(path).fileName();
    // Without a cloud copy there is none to take over or delete, so only the entry goes. With ask
    // false this happens without a question.
    if (!QDir(cloudFolder).exists(fileName)) {
        if (ask && KVZMessageBox::choose(messageParent(), QMessageBox::Critical, tr("Cloud Fehler"),
                                         tr("Fehler im Cloud-Ordner:\nDie Datei %1 existiert nicht im "
                                            "Cloud-Ordner\n %2.\n\nSynchronisation trotzdem ausschalten?")
                                             .arg(fileName, native(cloudFolder)),
                                         {tr("Synchronisation ausschalten"), tr("Abbrechen")}, 0, 1) != 0)
            return false;
        removeFromSyncFilelist(path);
        setSyncButtonVisible(false);
        if (ask)
            KVZMessageBox::plain(messageParent(), QMessageBox::Information, title(), off, syncIcon());
        return true;
    }
    // False means that the editor's edits could not be written; the diary then stays listed and
    // its cloud copy stays in place.
    if (!handleExchangeFiles(doc, path, cloudFolder))
        return false;

    const QString cloudFile = cloudFilePath(cloudFolder, path);
    // A recorded 10:00 and a file time of 10:05 make cloudChanged true. Equal times leave it
    // false, and the cloud copy is deleted without being taken over.
    const QDateTime cloudSyncTime = getDatefromSyncFile(path, 2);
    // An unknown time counts as a changed cloud copy: the user decides.
    const bool cloudChanged =
        !cloudSyncTime.isValid() || cloudSyncTime < KVZSyncFileTime::of(QFileInfo(cloudFile));
    if (cloudChanged && !takeOverCloudCopy(doc, path, cloudFile))
        return false;

    // This must come after takeOverCloudCopy, which copies from this very file.
    removeFromCloudFolder(cloudFile);
    const QString masterData = masterDataFilePath(cloudFolder, path);
    if (QFile::exists(masterData))
        removeFromCloudFolder(masterData);
    // Comes after the steps above, since they still read the recorded times from the entry.
    removeFromSyncFilelist(path);
    setSyncButtonVisible(false);
    if (ask)
        KVZMessageBox::plain(messageParent(), QMessageBox::Information, title(), off, syncIcon());
    return true;
}

// Imports, deletes or keeps the waiting exchange files; false when the editor's edits stopped the import.
bool KVZCloudSync::handleExchangeFiles(KVZDocument& doc, const QString& path, const QString& cloudFolder)
{
    const QStringList files = cloudReportExchangeFiles(path, cloudFolder);
    if (files.isEmpty())
        return true;
    const bool one = files.size() == 1;
    const QString text =
        one ? tr("Es steht noch eine Austauschdatei zum Import an.\nSie können die Austauschdatei\n- jetzt "
                 "importieren (empfohlen!)\n- aus dem Cloud-Ordner löschen.\n- für einen späteren manuellen "
                 "Import im Cloud-Ordner belassen.\n")
            : tr("Es stehen noch %1 Austauschdateien zum Import an.\nSie können die Austauschdateien\n- "
                 "jetzt "
                 "importieren (empfohlen!)\n- aus dem Cloud-Ordner löschen.\n- für einen späteren manuellen "
                 "Import im Cloud-Ordner belassen.\n")
                  .arg(files.size());
    const QStringList buttons =
        one ? QStringList{tr("Austauschdatei importieren"), tr("Austauschdatei löschen"), tr("Abbrechen")}
            : QStringList{tr("Austauschdateien importieren"), tr("Austauschdateien löschen"),
                          tr("Abbrechen")};
    // Only a stopped import answers false. The third button, or No to the deletion, leaves the
    // files in the cloud folder and lets the switching off continue.
    const int choice =
        KVZMessageBox::choose(messageParent(), QMessageBox::Question, title(), text, buttons, 0, 2);
    if (choice == 0) {
        if (!importExchangeFiles(doc, cloudFolder, files))
            return false;
        if (h.saveDocument)
            h.saveDocument(false, true);
    } else if (choice == 1) {
        const QString really =
            one ? tr("Soll die Austauschdatei wirklich aus dem Cloud-Ordner gelöscht werden?\n")
                : tr("Sollen die Austauschdateien wirklich aus dem Cloud-Ordner gelöscht werden?\n");
        // The files hold changes not yet imported, so the deletion is asked a second time, with No
        // preset.
        if (KVZMessageBox::question(messageParent(), title(), really, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes) {
            // The list holds bare names, so the folder is put in front.
            for (const QString& name : files)
                KVZFileOps::instance()->remove(cloudFolder + QLatin1Char('/') + name);
        }
    }
    return true;
}

// The cloud copy changed since the last copy: taken over, or given up by the user's choice.
bool KVZCloudSync::takeOverCloudCopy(KVZDocument& doc, const QString& path, const QString& cloudFile)
{
    if (KVZDocument::isModified()) {
        // Unsaved edits and the changes from the mobile device cannot both become the diary:
        // button 0 drops the edits, 1 drops the mobile changes, and 2 cancels.
        const int choice = KVZMessageBox::choose(
            messageParent(), QMessageBox::Critical, tr("Cloud Konflikt"),
            tr("Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur "
               "Synchronisation anstehen.\n\nVorgang fortsetzen?"),
            {tr("aktuelle Änderungen verwerfen"), tr("Änderungen des Mobilgeräts verwerfen"),
             tr("Abbrechen")},
            2, 2);
        // The local diary stays as it is, and true lets switchOff delete the cloud copy. The edits
        // stay unsaved in the editor when the user puts the save off; a save that fails or is
        // cancelled stops the switch before that deletion.
        if (choice == 1) {
            if (KVZMessageBox::choose(messageParent(), QMessageBox::Question, tr("Dokument geändert"),
                                      tr("Möchten Sie die Änderungen jetzt speichern?"),
                                      {tr("Änderungen jetzt speichern"), tr("Änderungen später speichern")},
                                      0, 1) != 0)
                return true;
            const int saved = saveInPlace(doc);
            if (saved == 2)
                KVZMessageBox::critical(messageParent(), title(),
                                        tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie "
                                           "automatische Synchronisation konnte für das Dokument\n%1\nnicht "
                                           "ausgeschaltet werden.\n")
                                            .arg(native(path)));
            return saved == 0;
        }
        // Button 0 goes on below, where closeAndReplace closes the diary without asking and the
        // unsaved edits are dropped.
        if (choice != 0)
            return false;
    }
    // A diary changed since its last copy (an upload failed, a backup was put back) holds what
    // the cloud copy lacks.
    const QDateTime localSynced = getDatefromSyncFile(path, 1);
    // The version beside is made only when needed: with 10:00 recorded, a file time of 10:00 skips
    // it, while 10:20 or no recorded time at all calls for it. If it cannot be made, nothing is
    // replaced.
    if ((!localSynced.isValid() || KVZSyncFileTime::of(path) != localSynced) && !keepLocalVersion(path))
        return false;
    bool copied = false;
    if (!closeAndReplace(doc, path, cloudFile, copied)) {
        KVZMessageBox::critical(messageParent(), title(),
                                tr("Fehler beim Schließen des Dokuments.\nDie automatische Synchronisation "
                                   "konnte für das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                    .arg(native(path)));
        return false;
    }
    if (!copied)
        return false;
    bool ok = true;
    // closeAndReplace left the diary closed, so the new content is loaded here; only when that
    // works may switchOff delete the cloud copy.
    if (!doc.openDocument(path, ok)) {
        KVZMessageBox::critical(
            messageParent(), tr("Fehler"),
            tr("Beim Öffnen des Dokuments ist ein Fehler aufgetreten!\nDie automatische "
               "Synchronisation konnte für das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                .arg(native(path)));
        return false;
    }
    return true;
}
