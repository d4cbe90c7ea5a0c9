// The diary copy and the master-data file handed to a mobile device: into the
// memory-card folder, beside the diary for a USB device, or by e-mail.
#include "kvzreportsynchronisation.h"

#include "ckzshared.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilesafety.h"
#include "kvzlockinfo.h"
#include "kvzmanualsynclist.h"
#include "kvzmasterdataexport.h"
#include "kvzmasterdataexportnote.h"
#include "kvzmessagebox.h"
#include "kvzsavefile.h"
#include "kvzshellhooks.h"
#include "kvzsynchronisationmaildialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>

namespace {
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Only the last suffix is cut off: "a.b.c" gives "a.b", so dots inside a diary's name survive in
// the export name.
QString baseName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

// Copies source into the open target; a source that cannot be read cancels the target.
// A failed write needs no cancel: the target keeps its reason and refuses the commit.
void copyInto(const QString& source, QIODevice& target)
{
    // Null for any other kind of device, which has no cancel; the copy then just ends early.
    auto* saveFile = qobject_cast<QSaveFile*>(&target);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (saveFile)
            saveFile->cancelWriting();
        return;
    }
    // Reading in pieces of 1,048,576 bytes keeps memory use flat for large diaries: a file of 2.5
    // MiB takes three reads, the last one of 0.5 MiB.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // An empty piece alone is no failure; only together with an error does it stop the copy.
        // Cancelling makes the later commit fail, so a half-read diary does not replace the
        // earlier export.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            if (saveFile)
                saveFile->cancelWriting();
            return;
        }
        if (target.write(chunk) != chunk.size())
            return;
    }
}
} // namespace

// Common gate of all four exports; the callers go on only when it returns true. The order matters:
// open edits are submitted before the modified state is asked for, and a new diary gets its file
// before anything needs the path.
bool KVZReportSynchronisation::prepareExport(ExportKind kind, bool byMail)
{
    const QString path = document->getFilepath();
    if (byMail && !path.isEmpty()) {
        // A diary without a path has no file whose rights could be tested, so it skips this check.
        // A set hook decides instead of the file system.
        const bool writable =
            exportHooks.isWritable ? exportHooks.isWritable(path) : QFileInfo(path).isWritable();
        if (!writable) {
            KVZMessageBox::warning(dialogParent, tr("Stammdaten Export"),
                                   tr("Der Stammdaten Export kann für dieses Dokument nicht durchgeführt "
                                      "werden,\nda Sie für die Datei \n%1\n keine Schreibrechte besitzen.")
                                       .arg(native(path)));
            return false;
        }
    }
    // The open report's edits are changes of the diary that the export takes along.
    if (!KVZShellHooks::callSubmitEdits())
        return false;
    // The save writes them and shows the open report again.
    const auto saved = [this](const QString& name) {
        // 0 means saved and 2 means that saving failed, which is reported here. Any other answer
        // ends the export without a further message from this function.
        const int answer =
            KVZShellHooks::callSaveOpenDiary([this, &name] { return document->saveDocument(name); });
        if (answer == 2)
            KVZMessageBox::critical(dialogParent, tr("Fehler"),
                                    tr("Beim Speichern des Kelvodexs ist ein Fehler aufgetreten!"));
        return answer == 0;
    };
    // A new diary has to be saved under a chosen name first. Cancelling the question or the file
    // dialog ends the export before anything is written.
    if (document->isStateNew()) {
        if (KVZMessageBox::question(dialogParent, tr("Neues Kelvodex"),
                                    tr("Das Kelvodex wurde noch nicht gespeichert.\nSie müssen das Dokument "
                                       "vor dem Export speichern."),
                                    QMessageBox::Save | QMessageBox::Cancel,
                                    QMessageBox::Save) != QMessageBox::Save)
            return false;
        const QString name = KVZFileDialogHelper::getSaveDiaryName(dialogParent, tr("Kelvodex speichern"),
                                                                   document->getFilepath(),
                                                                   KVZFileDialogHelper::FileDialogDBSave);
        if (name.isEmpty() || !saved(name))
            return false;
        // The path is asked for again because the one read at the start dates from before this
        // save.
        if (exportHooks.addRecentFile)
            exportHooks.addRecentFile(document->getFilepath());
    }
    if (kind == ExportKind::DiaryCopy && document->getFilepath().isEmpty()) {
        KVZMessageBox::critical(dialogParent, tr("Fehler"), tr("Die Kelvodex-Datei wurde nicht gefunden!"));
        return false;
    }
    // Changes of reports alone do not reach the master-data file.
    const bool saveFirst =
        kind == ExportKind::DiaryCopy ? KVZDocument::isModified() : KVZMasterDataExport::isDue(*document);
    // No name is passed here, unlike for a new diary. If nothing relevant has changed, the save is
    // skipped and the export works with the file on disk.
    if (saveFirst && !saved(QString()))
        return false;
    // The last step, reached only when all saves succeeded. An unset hook yields false too, and
    // then the callers do not export.
    return exportHooks.addManualSyncFile2List && exportHooks.addManualSyncFile2List(document->getFilepath());
}

// Kind 0 is the memory card and 1 the USB device. Other values return before any question is asked
// or anything is saved.
void KVZReportSynchronisation::exportDatabase4SynchOnExternalDataStorage(int kind)
{
    if ((kind != 0 && kind != 1) || !prepareExport(ExportKind::DiaryCopy, false))
        return;
    // The flags are reset only after an export that returned true; a cancelled or failed one
    // leaves them as they were.
    if (kind == 0 ? exportDatabase4SynchOnSDCard() : exportDatabase4SynchOnUSB())
        document->resetMasterDataModifiedFlags();
}

void KVZReportSynchronisation::exportDatabase4SynchByEmail()
{
    // The dialog's result is not used here, since the flags are reset by the callback set in
    // runMailDialog. Mode 1 goes with the diary itself, mode 2 with the master-data file.
    if (prepareExport(ExportKind::DiaryCopy, true))
        runMailDialog(document->getFilepath(), 1);
}

void KVZReportSynchronisation::exportMasterData4SynchOnExternalDataStorage(int kind)
{
    if ((kind != 0 && kind != 1) || !prepareExport(ExportKind::MasterData, false))
        return;
    if (kind == 0 ? exportMasterData4SynchOnSDCard() : exportMasterData4SynchOnUSB())
        document->resetMasterDataModifiedFlags();
}

void KVZReportSynchronisation::exportMasterData4SynchByEmail()
{
    if (prepareExport(ExportKind::MasterData, true))
        exportMasterDataByEmail(document->getFilepath());
}

// Returns a null string when the user cancels, which callers must test before using the path.
// Otherwise the path has native separators.
QString KVZReportSynchronisation::chooseMemoryCardFile(const QString& name, const QString& filter,
                                                       const QString& suffix)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(KVZManualSyncList::Group));
    QString folder = settings.value(QLatin1String(SdCardFolderKey)).toString();
    // The remembered folder may be gone, for example when the card is not inserted; the dialog
    // then starts in the documents or home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = KVZFileDialogHelper::documentsOrHome();
    const QString chosen = KVZFileDialogHelper::getSaveFileNameEndingIn(
        dialogParent, tr("Export-Ordner wählen"), native(folder + QLatin1Char('/') + name), filter,
        KVZFileDialogHelper::FileDialogDefault, suffix);
    if (chosen.isEmpty())
        return QString();
    // Only the folder is remembered, not the file name, and a cancelled dialog keeps the earlier
    // folder. It is stored even if the caller then refuses the chosen file.
    settings.setValue(QLatin1String(SdCardFolderKey), QFileInfo(chosen).absolutePath());
    return native(chosen);
}

// Guards the open diary, its working copy and its lock file against being overwritten by an
// export. It shows the message itself, so callers just stop on true.
bool KVZReportSynchronisation::refusedAsDiaryFile(const QString& target)
{
    const QString diary = document->getFilepath();
    bool own = false;
    // Empty paths are left out of the comparison, and after the first match no further file is
    // compared.
    for (const QString& file : {diary, document->getFilepathWorkingCopy(), KVZLockInfo::pathFor(diary)})
        own = own || (!file.isEmpty() && KVZFileSafety::sameFile(target, file));
    if (own)
        KVZMessageBox::critical(dialogParent, tr("Fehler"),
                                tr("Die Datei\n%1\ngehört zum geöffneten Kelvodex und kann nicht als "
                                   "Export-Datei verwendet werden.\nBitte wählen Sie einen anderen Namen.")
                                    .arg(native(target)));
    return own;
}

bool KVZReportSynchronisation::exportDatabase4SynchOnSDCard()
{
    const QString diary = document->getFilepath();
    const QString target =
        chooseMemoryCardFile(QFileInfo(diary).fileName(), KVZFileDialogHelper::diaryFilter(),
                             QLatin1String(KVZFileDialogHelper::DiarySuffix));
    // The null test comes first, so a cancelled dialog ends without a message.
    if (target.isNull() || refusedAsDiaryFile(target))
        return false;
    // The earlier file is replaced only by a complete copy; a failure shows "Dateifehler".
    const bool copied = KVZSaveFile::write(dialogParent, target, [&diary](QIODevice& file) {
        // The copy is made from the diary file on disk, which is why prepareExport has to save
        // changes first. copyInto reports failure through the target rather than by a result, so
        // the cursor is restored on each of its ways out.
        CKzShared::set_busy_cursor();
        copyInto(diary, file);
        CKzShared::restore_cursor();
    });
    if (!copied)
        return false;
    KVZMessageBox::plain(dialogParent, QMessageBox::Information, tr("Datenbank-Export"),
                         tr("Das Kelvodex wurde erfolgreich in den Export-Ordner kopiert."),
                         QIcon(QLatin1String(SdCardIcon)));
    return true;
}

// Writes nothing: the user copies the diary file itself, so the folder is only shown. It returns
// true without knowing whether the copy was made, and the caller then resets the flags.
bool KVZReportSynchronisation::exportDatabase4SynchOnUSB()
{
    const QString diary = document->getFilepath();
    KVZMessageBox::plain(dialogParent, QMessageBox::Information, tr("Datenbank-Export"),
                         tr("Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 "
                            "auf das Gerät.")
                             .arg(QFileInfo(diary).fileName()),
                         QIcon(QLatin1String(UsbIcon)));
    KVZDesktop::showFile(dialogParent, tr("Datenbank-Export"), QFileInfo(diary).absolutePath());
    return true;
}

void KVZReportSynchronisation::showMasterDataExportFailed()
{
    KVZMessageBox::critical(dialogParent, tr("Fehler"),
                            tr("Der Stammdaten-Export konnte nicht durchgeführt werden!"));
}

bool KVZReportSynchronisation::writeMasterData(const QString& target)
{
    // The writer's steps show their own boxes here; the reason is not shown again.
    QString reason;
    // The callback fills the new database through exportMasterData4Synch and leaves its message
    // parameter unused. Whichever step fails, the user gets the same general message.
    if (!KVZMasterDataExport::write(
            target, [this](QSqlDatabase& db, QString&) { return exportMasterData4Synch(db); }, reason)) {
        showMasterDataExportFailed();
        return false;
    }
    // The note is added only once the file has been written, so a failed export leaves none.
    KVZMasterDataExportNote(*document).add();
    return true;
}

bool KVZReportSynchronisation::exportMasterData4SynchOnSDCard()
{
    const QString target = chooseMemoryCardFile(baseName(document->getFilepath()) + QStringLiteral(".mdd"),
                                                tr("Austauschdatei (*.mdd)"), QStringLiteral("mdd"));
    if (target.isNull() || refusedAsDiaryFile(target))
        return false;
    // Runs after the refusal check, so a file recognised as belonging to the open diary is not
    // deleted. If the old file cannot be removed, the export stops before writing.
    if (QFile::exists(target) && !QFile::remove(target)) {
        showMasterDataExportFailed();
        return false;
    }
    if (!writeMasterData(target))
        return false;
    KVZMessageBox::plain(dialogParent, QMessageBox::Information, tr("Stammdaten-Export"),
                         tr("Der Stammdaten-Export wurde erfolgreich durchgeführt."),
                         QIcon(QLatin1String(SdCardIcon)));
    return true;
}

bool KVZReportSynchronisation::exportMasterData4SynchOnUSB()
{
    const QString diary = document->getFilepath();
    const QString name = baseName(diary) + QStringLiteral(".mdd");
    // The file lands beside the diary under the same base name. A diary that itself ends in .mdd
    // would give its own path here, which the check below refuses.
    const QString target = native(QFileInfo(diary).absolutePath() + QLatin1Char('/') + name);
    if (refusedAsDiaryFile(target) || !writeMasterData(target))
        return false;
    KVZMessageBox::plain(dialogParent, QMessageBox::Information, tr("Datenbank-Export"),
                         tr("Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei "
                            "%1 auf das Gerät.")
                             .arg(name),
                         QIcon(QLatin1String(UsbIcon)));
    // Shown after the message, so that the folder with the file to be moved is open when the user
    // needs it.
    KVZDesktop::showFile(dialogParent, tr("Datenbank-Export"), QFileInfo(target).absolutePath());
    return true;
}

bool KVZReportSynchronisation::exportMasterDataByEmail(const QString& diaryPath)
{
    // The private temporary folder: the file holds the company addresses.
    const QString target =
        native(KVZDocument::tempRoot() + QLatin1Char('/') + baseName(diaryPath) + QStringLiteral(".mdd"));
    // A file left from an earlier export of a diary with the same base name would be in the way,
    // as the name has no unique part.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        KVZMessageBox::warning(dialogParent, tr("Stammdaten Export"),
                               tr("Der Stammdaten Export kann nicht durchgeführt werden.\nDie temporäre "
                                  "Export-Datei \n%1\nexistiert bereits und kann nicht gelöscht werden.")
                                   .arg(target));
        return false;
    }
    if (!writeMasterData(target))
        return false;
    // Hands the file to the document's list of files to remove instead of deleting it after the
    // dialog, because the mail program may still need it. It is listed before the dialog opens, so
    // a cancelled mail is covered too.
    document->addFileToDocumentFilesToRemove(target);
    return runMailDialog(target, 2);
}

bool KVZReportSynchronisation::runMailDialog(const QString& attachment, int mode)
{
    KVZSynchronisationMailDialog dialog(document, attachment, mode, dialogParent);
    // The mail program may take the mail later, or refuse it: the diary open then is this one.
    dialog.whenSent = [document = QPointer<KVZDocument>(document), diary = document->getFilepath()] {
        // The callback holds no pointer to this object and may run late. The guarded pointer turns
        // null when the document is destroyed, and the path comparison keeps a late mail from
        // resetting the flags of another diary opened since.
        if (document && document->getFilepath() == diary)
            document->resetMasterDataModifiedFlags();
    };
    // The result only tells how the dialog was closed; whether the flags are reset depends on the
    // callback alone.
    return KVZDialogs::exec(&dialog) == QDialog::Accepted;
}
