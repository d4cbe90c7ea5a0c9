// The cloud synchronisation's place in the window: its object with the window's commands, the
// hooks that other areas ask, and the commands that switch synchronisation on and off.
#include "kvzmainwindow.h"

#include "kvzcloudselectdialog.h"
#include "kvzcloudsync.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsynclistdialog.h"
#include "kvzsyncshorthelpdialog.h"

#include "kvzfilesafety.h"

#include <QFileInfo>

// Joins the window and the cloud object in both directions: the object reaches the window through
// a set of callbacks, and the shell's hooks let other areas ask the object. buildCloudSync creates
// the object, so it has to run before the methods that use cloudSync. The activeCloud field is
// shared: the object reads and sets it through the callbacks, and the menu commands take their
// visibility and guards from it. Starting or stopping synchronisation changes the menu entries
// only after the object has reported success.
void KVZMainWindow::buildCloudSync()
{
    KVZCloudSync::Hooks hooks;
    hooks.openDocument = [this](const QString& path, bool noRecentEntry, bool skipSave) {
        return openDocument(path, noRecentEntry, skipSave);
    };
    hooks.openDocumentInRun = [this](const QString& path, bool noRecentEntry, bool skipSave) {
        return openDocument(path, noRecentEntry, skipSave, Road::Run);
    };
    hooks.createDocument = [this](bool hideSyncButton) { return createDocument(hideSyncButton); };
    hooks.saveDocument = [this](bool saveAs, bool explicitSave) {
        return saveDocument(saveAs, explicitSave);
    };
    hooks.closeDocument = [this](bool askSave) { return closeDocument(askSave); };
    hooks.addRecentFile = [this](const QString& path) { addRecentFile(path); };
    hooks.updateGui = [this] { updateGui(); };
    hooks.setSyncButtonVisible = [](bool visible) { KVZDocumentHooks::syncButtonVisible(visible); };
    hooks.activeCloud = [this] { return activeCloud; };
    hooks.setActiveCloud = [this](int cloud) { activeCloud = cloud; };
    hooks.setCloudSyncActions = [this](bool synchronised) { setCloudSyncActions(synchronised); };
    // Fetched at each call, so the object gets the document the window holds at that moment, even
    // if the pointer has changed since the hooks were built.
    hooks.document = [this] { return document; };
    hooks.isWriteProtected = [this](const QString& path) { return isWriteProtected(path); };
    hooks.syncStateChanged = [this](const QString& path) { decideSynchronised(path); };
    // The hooks are moved into the object, so a further callback has to be set above this line.
    cloudSync = new KVZCloudSync(this, nullptr, std::move(hooks));

    // The report editor's sync button and the auto-text exchange ask through the shell.
    KVZShellHooks& shell = KVZShellHooks::instance();
    // These lambdas read cloudSync through the window when they are called, not when they are set.
    // They hold the window's pointer, so they are valid only as long as the window lives.
    shell.hasAutoSyncFiles = [this] { return cloudSync->countSyncFiles() > 0; };
    shell.activeCloudFolder = [this](bool silent) { return cloudSync->getActiveCloudFolder(silent); };
    shell.isInSyncFilelist = [this](const QString& path) { return cloudSync->isInSyncFilelist(path); };
    shell.cloudReportExchangeFiles = [this](const QString& path, const QString& cloudFolder) {
        return cloudSync->cloudReportExchangeFiles(path, cloudFolder);
    };
    shell.importCloudReportExchangeFiles = [this](const QString& cloudFolder, const QStringList& files,
                                                  bool& masterDataImported) {
        cloudSync->runCloudImport(cloudFolder, files, masterDataImported);
    };
    shell.updateGui4ManualReportExchangeFileImport = [this] { updateGui4ManualReportExchangeFileImport(); };
}

bool KVZMainWindow::isInSyncFilelist(const QString& path) const
{
    return cloudSync->isInSyncFilelist(path);
}

QString KVZMainWindow::activeCloudFolder(bool silent) const
{
    return cloudSync->getActiveCloudFolder(silent);
}

bool KVZMainWindow::isInManualSyncFilelist(const QString& path) const
{
    return cloudSync->isInManualSyncFilelist(path);
}

void KVZMainWindow::on_actionStartCloudSync_triggered()
{
    if (!cloudSync->startCloudSync(false))
        return;
    // Reached only when startCloudSync has answered true; otherwise both entries keep their state.
    // The two are set in opposition, so that only the fitting one can be chosen.
    ui.actionStartCloudSync->setEnabled(false);
    ui.actionStopCloudSync->setEnabled(true);
    if (document->structureUpgraded) {
        KVZMessageBox::warning(
            this, tr("Automatische Synchronisation"),
            tr("Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, "
               "dessen "
               "Struktur erweitert wurde.\nUm eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie "
               "auf "
               "dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!\n"));
    }
}

void KVZMainWindow::on_actionStopCloudSync_triggered()
{
    if (!cloudSync->stopCloudSync(true))
        return;
    ui.actionStartCloudSync->setEnabled(true);
    ui.actionStopCloudSync->setEnabled(false);
}

void KVZMainWindow::showCloudCommands()
{
    // 0 means no cloud is chosen, 1 is Dropbox and 2 is Google Drive. With 2, the four general
    // commands and the two for Google Drive are visible and the Dropbox folder command is hidden.
    const bool chosen = activeCloud != 0;
    for (QAction* action : {ui.actionStartCloudSync, ui.actionStopCloudSync, ui.actionSyncNewCloudFile,
                            ui.actionShowCloudSyncFiles})
        action->setVisible(chosen);
    const bool googleDrive = activeCloud == 2;
    ui.actionChangeGoogleDriveFolder->setVisible(googleDrive);
    ui.actionGoogleSyncShortHelpChangeFolder->setVisible(googleDrive);
    ui.actionChangeDropboxFolder->setVisible(activeCloud == 1);
}

void KVZMainWindow::on_actionSelectCloud_triggered()
{
    // The value before the dialog tells a first choice from a later one: 0 before and 2 after
    // brings the message and the opened sub-menu, while 1 before and 2 after only updates the
    // commands.
    const int before = activeCloud;
    {
        // The inner block ends the dialog's life before the commands change and the message box or
        // the menu opens.
        KVZCloudSelectDialog dialog(cloudSync, this);
        KVZDialogs::exec(&dialog);
    }
    showCloudCommands();
    if (before != 0 || activeCloud == 0)
        return;
    KVZMessageBox::plain(
        this, QMessageBox::Information, tr("Cloud ändern"),
        tr("%1 wird jetzt als Cloud verwendet.\nSie können die automatische Synchronisation für "
           "Ihre Kelvodexe über 'Synchronisation->Automatisch' einschalten.\n")
            .arg(activeCloud == 1 ? QStringLiteral("Dropbox") : QStringLiteral("Google Drive")),
        QIcon(QLatin1String(KVZCloudSync::AutoSyncIcon)));
    // The sub-menu opens below the menu "Synchronisation", so that synchronisation can be switched on at
    // once.
    const QRect entry = ui.menuBar->actionGeometry(ui.menuSynchronisation->menuAction());
    KVZDialogs::execMenu(ui.menuCloudSynchronisation, ui.menuBar->mapToGlobal(entry.bottomLeft()));
}

void KVZMainWindow::on_actionChangeGoogleDriveFolder_triggered()
{
    if (activeCloud != 2)
        return;
    QString oldFolder, newFolder;
    // The old folder has to be read before changeGDriveFolder runs, as the same lookup afterwards
    // serves for the new one. A lookup counts as successful only with the result 0.
    const int oldFound = cloudSync->getCloudFolder(2, oldFolder, true);
    cloudSync->changeGDriveFolder();
    const int newFound = cloudSync->getCloudFolder(activeCloud, newFolder, true);
    // Moving is offered only when both folders are known, they differ and at least one file is
    // synchronised. If the folder is unchanged, the command ends here without a question.
    if (oldFound != 0 || newFound != 0 || oldFolder.isEmpty() || newFolder.isEmpty() ||
        KVZFileSafety::sameFile(oldFolder, newFolder) || cloudSync->countSyncFiles() == 0)
        return;
    // Only answer 0, the first button, moves the files. The folder change has already run above,
    // so cancelling here declines the move and does not take that change back.
    if (KVZMessageBox::choose(this, QMessageBox::Question, tr("Google Drive Ordner"),
                              tr("Sollen die synchronisierten Kelvodexe in den neuen Google Drive Ordner "
                                 "verschoben werden?"),
                              {tr("Dateien verschieben"), tr("Abbrechen")}, 0, 1) != 0)
        return;
    KVZCloudSelectDialog(cloudSync, this).moveSyncedFilesToNewCloud(oldFolder, newFolder);
}

void KVZMainWindow::on_actionChangeDropboxFolder_triggered()
{
    if (activeCloud == 1)
        cloudSync->changeDropboxFolder();
}

void KVZMainWindow::on_actionShowCloudSyncFiles_triggered()
{
    showCloudSyncFiles();
}

void KVZMainWindow::showCloudSyncFiles()
{
    if (cloudSync->countSyncFiles() == 0) {
        KVZMessageBox::information(this, tr("Automatische Synchronisation"),
                                   tr("Die automatische Synchronisation ist für keine Datei eingeschaltet."));
        return;
    }
    KVZSyncListDialog dialog(this);
    dialog.setCloudSync(cloudSync);
    dialog.setWindowIcon(QIcon(QLatin1String(KVZSyncListDialog::ListIcon)));
    KVZDialogs::exec(&dialog);
}

// Shared by the three short-help commands, which pass their own text and its minimum size: 400 by
// 400 for the mobile and notebook texts, 500 by 150 for the Google Drive folder.
void KVZMainWindow::showSyncShortHelp(const QString& title, const char* icon, const QString& text,
                                      const QSize& textSize)
{
    KVZSyncShortHelpDialog dialog(this);
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(QIcon(QLatin1String(icon)));
    dialog.setText(text);
    dialog.setTextMinimumSize(textSize.width(), textSize.height());
    KVZDialogs::exec(&dialog);
}

void KVZMainWindow::on_actionDropboxSyncShortHelpMobile_triggered()
{
    showSyncShortHelp(tr("Kurzanleitung automatische Synchronisation"), KVZCloudSync::AutoSyncIcon,
                      KVZSyncShortHelpDialog::mobileText(), QSize(400, 400));
}

void KVZMainWindow::on_actionDropboxSyncShortHelpNotebook_triggered()
{
    showSyncShortHelp(tr("Kurzanleitung automatische Synchronisation"), KVZCloudSync::AutoSyncIcon,
                      KVZSyncShortHelpDialog::notebookText(), QSize(400, 400));
}

void KVZMainWindow::on_actionGoogleSyncShortHelpChangeFolder_triggered()
{
    showSyncShortHelp(tr("Kurzanleitung Google Drive Ordner"), KVZCloudSelectDialog::GoogleDriveIcon,
                      KVZSyncShortHelpDialog::googleDriveFolderText(), QSize(500, 150));
}
