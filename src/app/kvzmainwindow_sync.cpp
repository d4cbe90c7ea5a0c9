// The cloud synchronisation's place in the window: its object with the window's commands, the
// hooks that other areas ask, and the commands that switch synchronisation on and off.
#include "kvzmainwindow.h"

#include "kvzcloudsync.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"

#include <QFileInfo>

void KVZMainWindow::buildCloudSync()
{
    KVZCloudSync::Hooks hooks;
    hooks.openDocument = [this](const QString& path, bool noRecentEntry, bool skipSave) {
        return openDocument(path, noRecentEntry, skipSave);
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
    hooks.document = [this] { return document; };
    hooks.isWriteProtected = [this](const QString& path) { return isWriteProtected(path); };
    hooks.syncStateChanged = [this](const QString& path) { decideSynchronised(path); };
    cloudSync = new KVZCloudSync(this, nullptr, std::move(hooks));

    // The report editor's sync button and the auto-text exchange ask through the shell.
    KVZShellHooks& shell = KVZShellHooks::instance();
    shell.hasAutoSyncFiles = [this] { return cloudSync->countSyncFiles() > 0; };
    shell.activeCloudFolder = [this](bool silent) { return cloudSync->getActiveCloudFolder(silent); };
    shell.isInSyncFilelist = [this](const QString& path) { return cloudSync->isInSyncFilelist(path); };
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
