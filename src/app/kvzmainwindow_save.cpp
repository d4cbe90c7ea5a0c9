// Saving the document: the question, write protection, save as, and the cloud
// and master-data steps of synchronised diaries.
#include "kvzmainwindow.h"

#include "kvzallentrytablemodel.h"
#include "kvzcloudcopies.h"
#include "kvzcloudsync.h"
#include "kvzcommandlock.h"
#include "kvzcompleter.h"
#include "kvzdocument.h"
#include "kvzeditingplace.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzinvalidvalue.h"
#include "kvzmasterdataexport.h"
#include "kvzmasterdataupdate.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzrowcopy.h"
#include "kvzshellhooks.h"
#include "kvzsyncfiletime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace {
const KVZShellHooks& hooks()
{
    return KVZShellHooks::instance();
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What the user reads when the cloud copy was not replaced: why, and what to do.
QString notUploaded(const QString& reason)
{
    return KVZMainWindow::tr("\n\n%1\n\nDie Cloud-Datei wurde nicht überschrieben, Ihre Änderungen sind nur "
                             "lokal gespeichert.\nBeheben Sie die Ursache (z. B. durch Freigeben von "
                             "Speicherplatz) und speichern Sie das Dokument erneut.")
        .arg(reason);
}

} // namespace

bool KVZMainWindow::isWriteProtected(const QString& path) const
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isWritable();
}

// Answers 0 save, 1 cancel, 2 discard.
int KVZMainWindow::askSaveChanges(bool writeProtected, const QString& oldPath)
{
    if (!writeProtected) {
        const auto answer = KVZMessageBox::question(
            this, tr("Dokument geändert"),
            tr("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            return 0;
        return answer == QMessageBox::Discard ? 2 : 1;
    }
    const int choice = KVZMessageBox::choose(
        this, QMessageBox::Question, tr("Dokument geändert"),
        tr("Das Dokument wurde geändert.\nDie Datei \n%1\nist jedoch schreibgeschützt.\n\nMöchten Sie die "
           "Änderungen in einer neuen Datei speichern?")
            .arg(native(oldPath)),
        {tr("Speichern unter"), tr("Verwerfen"), tr("Abbrechen")}, 0, 2);
    if (choice == 0)
        return 0;
    return choice == 1 ? 2 : 1;
}

int KVZMainWindow::saveDocument(bool saveAs, bool explicitSave)
{
    if (!document->isStateValid())
        return 0;
    // The save opens the diary anew: the user goes on where they were, whatever its end.
    const KVZEditingPlace place(ui.widgetEntry);
    const int saved = runSave(saveAs, explicitSave);
    backToPlace(place);
    return saved;
}

bool KVZMainWindow::refusedValueStopsSave()
{
    QWidget* refused = ui.widgetEntry->refusedInput();
    if (!refused)
        return false;
    KVZInvalidValue::warnStopped(refused, tr("Das Dokument wurde nicht gespeichert."));
    refused->setFocus(Qt::OtherFocusReason);
    return true;
}

int KVZMainWindow::runSave(bool saveAs, bool explicitSave)
{
    // A value a field or a cell cannot take stops a save. Before the diary goes it is asked
    // about with the rest: thrown away with it, it is warned about no more.
    if (explicitSave && refusedValueStopsSave())
        return 1;
    const bool refused = ui.widgetEntry->refusedInput() != nullptr;
    // Taken before the edits are written, which closes an open cell's editor.
    const KVZCompleter::EditedText edited(ui.widgetEntry);
    // Edits the editor could not write (it has said why) are never saved past nor dropped unasked.
    const bool editsWritten = !refused && KVZShellHooks::callSubmitEdits();
    if (!editsWritten && explicitSave)
        return 1;

    const QString oldPath = document->getFilepath();
    const bool writeProtected = !saveAs && isWriteProtected(oldPath);
    if (explicitSave && writeProtected) {
        const int choice = KVZMessageBox::choose(this, QMessageBox::Question, tr("Dokument speichern"),
                                                 tr("Das Dokument kann nicht gespeichert werden, da die "
                                                    "Datei\n%1\nschreibgeschützt ist.\n\nMöchten Sie die "
                                                    "Änderungen in einer neuen Datei speichern?")
                                                     .arg(native(oldPath)),
                                                 {tr("Speichern unter"), tr("Abbrechen")}, 0, 1);
        if (choice != 0)
            return 1;
    }
    // Not asked for by the user, the save comes before the diary goes: leaving it with its
    // text kept (nothing to save, or "Speichern" once the diary is saved) ends the editing of
    // the field.
    if (!KVZDocument::isModified() && !explicitSave && editsWritten) {
        edited.learn();
        offerManualSyncExport();
        return 0;
    }

    // By id: the save rebuilds the models in their own order.
    const int reportId = KVZShellHooks::callCurrentReport();
    if (!explicitSave) {
        const int answer = askSaveChanges(writeProtected, oldPath);
        if (answer == 1)
            return 1;
        if (answer == 2) {
            document->resetMasterDataModifiedFlags();
            afterSave(reportId);
            offerManualSyncExport();
            return 0;
        }
        if (refusedValueStopsSave() || !editsWritten)
            return 1;
    }

    const bool plainSave = !writeProtected && !saveAs && !document->isStateNew();
    const bool synchronised = isSynchronised(oldPath);
    bool skipCloud = false;
    bool resetSyncActions = false;
    QString newPath;
    QString cloudFolder;
    QString cloudFile;
    CloudConflict conflict = CloudConflict::None;
    if (plainSave && synchronised) {
        if (document->structureUpgraded) {
            KVZMessageBox::warning(
                this, tr("Automatische Synchronisation"),
                tr("Sie speichern ein Dokument, dessen Struktur erweitert wurde.\nFür dieses Dokument ist "
                   "die "
                   "Synchronisation mit einem mobilen Endgerät eingeschaltet.\nUm eine fehlerfreie "
                   "Synchronisation zu "
                   "gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App "
                   "installieren!\n"));
        }
        cloudFolder = activeCloudFolder(false);
        if (cloudFolder.isEmpty()) {
            skipCloud = true;
        } else {
            cloudFile = native(cloudFolder + QStringLiteral("/") + QFileInfo(oldPath).fileName());
            conflict = checkCloudConflict(oldPath, cloudFile);
        }
    } else if (!plainSave) {
        // The suffix is added here so that the document never sees a diary name without it.
        newPath = KVZFileDialogHelper::getSaveDiaryName(this, tr("Datei speichern"), oldPath,
                                                        KVZFileDialogHelper::FileDialogDBSave);
        if (newPath.isEmpty())
            return 1;
        if (synchronised && !isInSyncFilelist(newPath)) {
            KVZMessageBox::warning(
                this, tr("Automatische Synchronisation"),
                tr("Sie speichern eine Datei, für die die automatische Synchronisation "
                   "eingeschaltet ist unter einem anderen Namen / Ordner.\nFür diese neue Datei ist "
                   "automatische Synchronisation ausgeschaltet."));
            skipCloud = true;
            resetSyncActions = true;
        } else if (synchronised) {
            // Save as onto a listed name: the saved file goes to its own cloud name.
            cloudFolder = activeCloudFolder(false);
            if (!cloudFolder.isEmpty())
                cloudFile = native(cloudFolder + QStringLiteral("/") + QFileInfo(newPath).fileName());
        }
    }

    const QString savedPath = newPath.isEmpty() ? oldPath : newPath;
    // Not when the cloud version replaces the diary: the changes it holds go to a backup.
    const bool masterDataDue = !skipCloud && synchronised && conflict != CloudConflict::KeepCloud &&
                               KVZMasterDataExport::isDue(*document);
    const auto saveDiary = [&] { return document->saveDocument(newPath); };
    bool noteTakenBack = false;
    const int saved =
        masterDataDue && !cloudFolder.isEmpty()
            ? KVZMasterDataUpdate::save(*document, KVZMasterDataExport::fileName(cloudFolder, savedPath),
                                        KVZReportSynchronisation::masterDataWriter(document, this), this,
                                        saveDiary, &noteTakenBack)
            : saveDiary();
    if (saved == 1)
        return 1;
    if (saved == 2) {
        KVZMessageBox::critical(this, tr("Fehler"),
                                tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
        return 2;
    }
    // Not before: a cancelled or failed save leaves the user in the field.
    if (!explicitSave)
        edited.learn();
    syncCompleterTexts();

    if (!skipCloud && synchronised) {
        if (!cloudFile.isEmpty() && runCloudStep(conflict, savedPath, cloudFile) == 2)
            return 2;
        if (masterDataDue && cloudFolder.isEmpty())
            return 2;
    }

    addRecentFile(document->getFilepath());
    afterSave(reportId);
    // The working copy differs from the saved diary by the note taken back.
    if (noteTakenBack)
        KVZDocument::setModified(true);
    if (resetSyncActions)
        setCloudSyncActions(false);
    offerManualSyncExport();
    return 0;
}

KVZMainWindow::CloudConflict KVZMainWindow::checkCloudConflict(const QString& oldPath,
                                                               const QString& cloudFile)
{
    if (!QFileInfo::exists(cloudFile))
        return CloudConflict::None;
    const QDateTime cloudTime = KVZSyncFileTime::of(cloudFile);
    const QDateTime storedTime = cloudSync->getDatefromSyncFile(oldPath, 2);
    if (!storedTime.isValid() || storedTime == cloudTime)
        return CloudConflict::None;

    const QFileInfo local(oldPath);
    const QString cloudBackup = KVZCloudSync::getCloudFileBackupPath(local.absolutePath(), local.fileName());
    const QString localBackup = KVZCloudCopies::localCopyPath(oldPath);
    const QString text =
        tr("Die Datei im Cloud-Ordner wurde während der Bearbeitung der lokalen Datei geändert.\n") +
        tr("Dadurch ist ein Konflikt entstanden.Sie haben folgende Möglichkeiten, den Konflikt zu "
           "beheben:\n\n1. "
           "Das von Ihnen geänderte Dokument wird zur aktuellen Dokument-Version.\n  Die Cloud-Version wird "
           "dann "
           "unter \n  %1\n  gesichert.\n\n2. Die Cloud-Version des Dokuments wird zur aktuellen "
           "Dokument-Version.\n  Ihre Änderungen werden dann unter \n  %2\n  gesichert.\n")
            .arg(cloudBackup, localBackup);
    // Escape and the window's close keep the typed changes in the diary, as Return does.
    const int choice =
        KVZMessageBox::choose(this, QMessageBox::Warning, tr("Automatische Synchronisation"), text,
                              {tr("Aktuelle Änderungen behalten"), tr("Cloud-Version behalten")}, 0, 0);
    return choice == 1 ? CloudConflict::KeepCloud : CloudConflict::KeepLocal;
}

int KVZMainWindow::runCloudStep(CloudConflict conflict, const QString& localPath, const QString& cloudFile)
{
    const QFileInfo local(localPath);
    auto copyToCloud = [&]() {
        const int result = cloudSync->copyLocalFile2CloudFolder(localPath, cloudFile, false);
        if (result != 0) {
            KVZMessageBox::critical(
                this, tr("Fehler Cloud Synchronisation"),
                tr("Die automatische Synchronisation ist fehlgeschlagen.\nDas Dokument %1 konnte "
                   "nicht in den Cloud Ordner\n%2\nkopiert werden.")
                    .arg(local.fileName(), native(cloudFile)));
        }
    };

    // The device's version lies only in the cloud folder: it is overwritten only once its
    // backup is made. Without one the cloud copy and its times stay, so the next save asks again.
    if (conflict == CloudConflict::KeepLocal) {
        QString backup;
        if (!KVZCloudCopies::backUpCloudFile(cloudFile, localPath, backup)) {
            KVZMessageBox::critical(
                this, tr("Backup der Cloud-Datei"),
                tr("Das Backup der Cloud-Datei ist fehlgeschlagen.\nDie Datei\n%1\nkonte nicht "
                   "nach\n%2\nkopiert werden.")
                        .arg(native(cloudFile), backup) +
                    notUploaded(KVZCloudCopies::reason()));
            return 0;
        }
        KVZMessageBox::information(
            this, tr("Backup der Cloud-Datei"),
            tr("Von der Cloud-Datei\n%1\nwurde eine Sicherungskopie erstellt unter\n%2.")
                .arg(native(cloudFile), backup));
    }
    if (conflict != CloudConflict::KeepCloud) {
        copyToCloud();
        return 0;
    }

    // The changes just saved lie only in the local file: they are kept beside it under a name of
    // their own, which neither a later save's backups nor a later conflict replace.
    if (!cloudSync->keepLocalVersion(localPath))
        return 0;
    if (!closeDocument(false)) {
        KVZMessageBox::critical(
            this, tr("Fehler Cloud Synchronisation"),
            tr("Fehler beim Schließen des Dokuments.\nDie Cloud-Datei %1 konnte nicht in den "
               "Ordner\n%2\nkopiert werden.")
                .arg(local.fileName(), native(local.absolutePath())));
        return 0;
    }
    const int copied = cloudSync->copyCloudFile2LocalFolder(cloudFile, localPath, false);
    if (copied != 0) {
        KVZMessageBox::critical(
            this, tr("Fehler Cloud Synchronisation"),
            tr("Die automatische Synchronisation ist fehlgeschlagen.\nDie Cloud-Datei %1 konnte "
               "nicht in den Ordner\n%2\nkopiert werden.")
                .arg(local.fileName(), native(localPath)));
    }
    bool ok = true;
    if (!document->openDocument(localPath, ok)) {
        KVZMessageBox::critical(this, tr("Dateifehler"),
                                tr("Fehler beim Öffnen des Dokuments\n%1.\n").arg(native(localPath)));
        return 2;
    }
    return 0;
}

int KVZMainWindow::columnCount(const QString& table) const
{
    return document ? KVZRowCopy(*document).columnCount(table) : -1;
}

bool KVZMainWindow::insertMasterData(QSqlDatabase target, const QString& table, const QString& where) const
{
    return document && KVZRowCopy(*document).insertRows(target, table, where);
}

int KVZMainWindow::saveOpenDiary(const std::function<int()>& save)
{
    const KVZEditingPlace place(ui.widgetEntry);
    // Edits the editor could not write (it has said why) are never saved past.
    if (refusedValueStopsSave() || !KVZShellHooks::callSubmitEdits())
        return 1;
    const int reportId = KVZShellHooks::callCurrentReport();
    const int saved = save();
    // The save rebuilt the models; a refused save (1) left them as they were. What the save
    // left unsaved (a note taken back) stays marked.
    if (saved != 1 && document->isStateValid()) {
        const bool modified = doc_modified;
        showReportAgain(reportId);
        KVZDocument::setModified(modified);
    }
    backToPlace(place);
    return saved;
}

// The editor shows the report again as the diary opens anew, with nothing else moved; it is
// sent there only where it shows another (the cloud's version replaced the diary).
void KVZMainWindow::showReportAgain(int reportId)
{
    KVZAllEntryTableModel* all = document->modelEntryAll();
    const int row = reportId < 0 || !all ? -1 : all->rowById(reportId);
    if (KVZShellHooks::callCurrentReport() != reportId && hooks().gotoRow)
        hooks().gotoRow(row);
    if (hooks().refreshNumberTexts)
        hooks().refreshNumberTexts();
}

// After every save, one that failed too (it opened the diary anew as well): the report list,
// filled anew, selects the shown report before anything can move its focus there.
void KVZMainWindow::backToPlace(const KVZEditingPlace& place)
{
    if (dockWidgetEntryList)
        dockWidgetEntryList->followEditor();
    place.restore();
}

void KVZMainWindow::afterSave(int reportId)
{
    showReportAgain(reportId);
    KVZDocument::setModified(false);
}

void KVZMainWindow::offerManualSyncExport()
{
    if (!document->isStateValid())
        return;
    KVZMasterDataExport::offerManualExport(
        *document, [this](const QString& path) { return isInManualSyncFilelist(path); },
        [this](bool companyOrder, bool reportsClosed) {
            showMasterDataExportMessage(companyOrder, reportsClosed);
        });
}

void KVZMainWindow::on_actionFileSave_triggered()
{
    // The merge of waiting files and the save run with the window's commands locked.
    const KVZCommandLock lock;
    const QString path = document->getFilepath();
    if (isSynchronised(path)) {
        const QString cloudFolder = activeCloudFolder(false);
        const QStringList files =
            cloudFolder.isEmpty() ? QStringList() : cloudSync->cloudReportExchangeFiles(path, cloudFolder);
        // Edits that could not be written stop the save as they would stop the save itself.
        if (!files.isEmpty() && !cloudSync->importExchangeFiles(*document, cloudFolder, files))
            return;
    }
    saveDocument(false, true);
}

void KVZMainWindow::on_actionFileSaveAs_triggered()
{
    if (document->isDemoProject()) {
        KVZMessageBox::warning(this, tr("Speichern"), tr("Das Musterprojekt kann nicht gespeichert werden."));
        return;
    }
    saveDocument(true, true);
}
