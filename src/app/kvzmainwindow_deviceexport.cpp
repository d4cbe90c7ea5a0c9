// The manual exchange with mobile devices: the diary copy and the master-data file by
// memory card, USB and e-mail, the notice after master data changed, and the handheld
// commands.
#include "kvzmainwindow.h"

#include "kvzcloudsync.h"
#include "kvzdocument.h"
#include "kvzexportoptionsdialog.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzscriptenv.h"
#include "kvzshellhooks.h"

#include <QFileInfo>

// Runs each exchange with a mobile device as a short job on the open document. The six diary and
// master-data commands each pass a lambda to runDeviceExport, which tests the document, sets up a
// worker, runs the lambda on it and refreshes the window. The notice after a master-data change
// creates its own worker from the user's answer. The handheld commands take another path: they
// submit pending edits first, the two exports then ask about the folder, and a script or the
// company list export does the work.
void KVZMainWindow::runDeviceExport(const std::function<void(KVZReportSynchronisation& worker)>& command)
{
    if (!document->isStateValid())
        return;
    KVZReportSynchronisation worker(document, this);
    // The hooks are set before the command runs, because the worker calls back into the window and
    // the cloud synchronisation during the export.
    worker.exportHooks.addManualSyncFile2List = [this](const QString& path) {
        return cloudSync->addManualSyncFile2List(path);
    };
    worker.exportHooks.addRecentFile = [this](const QString& path) { addRecentFile(path); };
    // The worker is a local object, so a command must finish with it before returning and must not
    // keep the reference.
    command(worker);
    // A new diary may have been saved under its name.
    updateGui();
}

void KVZMainWindow::on_actionExportDatabaseByEmail_triggered()
{
    runDeviceExport([](KVZReportSynchronisation& worker) { worker.exportDatabase4SynchByEmail(); });
}

void KVZMainWindow::on_actionExportDatabaseBySdCard_triggered()
{
    // The number selects the kind of storage: 0 for the memory card, 1 for USB. The master-data
    // commands use the same pair.
    runDeviceExport(
        [](KVZReportSynchronisation& worker) { worker.exportDatabase4SynchOnExternalDataStorage(0); });
}

void KVZMainWindow::on_actionExportDatabaseByUSB_triggered()
{
    runDeviceExport(
        [](KVZReportSynchronisation& worker) { worker.exportDatabase4SynchOnExternalDataStorage(1); });
}

void KVZMainWindow::on_actionExportMasterDataByEmail_triggered()
{
    runDeviceExport([](KVZReportSynchronisation& worker) { worker.exportMasterData4SynchByEmail(); });
}

void KVZMainWindow::on_actionExportMasterDataBySdCard_triggered()
{
    runDeviceExport(
        [](KVZReportSynchronisation& worker) { worker.exportMasterData4SynchOnExternalDataStorage(0); });
}

void KVZMainWindow::on_actionExportMasterDataByUSB_triggered()
{
    runDeviceExport(
        [](KVZReportSynchronisation& worker) { worker.exportMasterData4SynchOnExternalDataStorage(1); });
}

// Closed reports take precedence over a changed company order: with both flags true the text about
// closed reports is returned, and with both false the general text about changed master data.
QString KVZMainWindow::masterDataNoticeText(bool companyOrderChanged, bool reportsClosed)
{
    if (reportsClosed)
        return tr(
            "Es wurden Berichte abgeschlossen.\nDa das Abschließen von Berichten interne Änderungen an den "
            "Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen "
            "Endgeräten synchronisieren.\n\nStammdaten jetzt exportieren?\n");
    if (companyOrderChanged)
        return tr(
            "Die Reihenfolge der Firmen in der Firmenliste wurde geändert.\nWenn Sie diese Änderung für "
            "die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und "
            "mit den mobilen Endgeräten synchronisieren.\n\nStammdaten jetzt exportieren?\n");
    return tr(
        "Die Stammdaten des Dokuments wurden geändert.\nWenn diese Änderung auf die mobilen Geräte "
        "übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte "
        "importieren.\n\nStammdaten jetzt exportieren?\n");
}

void KVZMainWindow::showMasterDataExportMessage(bool companyOrderChanged, bool reportsClosed)
{
    // The values follow the order of the button labels below: 0 for e-mail, 1 for the memory card,
    // 2 for cancel. Labels and enumerators have to be reordered together, since the answer is
    // compared with these numbers.
    enum
    {
        Email,
        SdCard,
        Cancel
    };
    bool leaveList = false;
    const int choice = KVZMessageBox::chooseWithCheckBox(
        this, QMessageBox::Information, tr("Synchronisation"),
        masterDataNoticeText(companyOrderChanged, reportsClosed),
        {tr("Email"), tr("SD-Karte"), tr("Abbrechen")},
        tr("manuelle Synchronisation für dieses Dokument ausschalten"), &leaveList, Email, Cancel,
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/3 Synch/02-synchronisieren-manuell.ico")));
    // Read once before the export, so that the e-mail export and the removal from the list refer
    // to the same file.
    const QString path = document->getFilepath();
    if (choice == Email || choice == SdCard) {
        KVZReportSynchronisation worker(document, this);
        if (choice == Email)
            worker.exportMasterDataByEmail(path);
        else
            worker.exportMasterData4SynchOnSDCard();
    }
    // The check box counts independently of the button: ticking it and then cancelling still takes
    // the document off the manual list.
    if (leaveList)
        cloudSync->removeFromManualSyncFilelist(path);
    // Once per change, whatever the answer.
    document->resetMasterDataModifiedFlags();
}

// Edits are submitted only when the document is valid. False means that either step failed, and
// the calling command then stops without a message of its own.
bool KVZMainWindow::beginHandheldCommand()
{
    // The scripts read the stored report: its pending edits go first.
    return document->isStateValid() && KVZShellHooks::callSubmitEdits();
}

// Yes is the preselected button, and every other answer counts as a refusal.
bool KVZMainWindow::askForHandheldFolder()
{
    return KVZMessageBox::question(this, tr("Export"),
                                   tr("Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung "
                                      "gestellten Pocket PC Ordner. Fortsetzen?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

// The mode arrives as an int and is cast back, so callers must pass an IMPORTEXPORT_MODE value.
// The script environment exists only for this call, and its destruction also ends the error
// connection.
void KVZMainWindow::runHandheldScript(int mode, int reportId)
{
    KVZScriptEnv env;
    connect(&env, &KVZScriptEnv::scriptErrorOccured, this, &KVZMainWindow::slot_scriptEnv_scriptErrorOccured);
    env.processImportExport(KVZScriptEnv::IMPORTEXPORT_TARGET_POCKETPC, KVZScriptEnv::IMPORTEXPORT_MODE(mode),
                            document, reportId);
}

void KVZMainWindow::on_actionEntryExportPocketPC_triggered()
{
    if (!beginHandheldCommand())
        return;
    // A negative row means that no report is selected. A valid row is only a position in the list,
    // so reportIdOfRow turns it into the id that the script needs.
    const int row = getCurrentWidgetEntryRow();
    if (row < 0) {
        KVZMessageBox::warning(this, tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        return;
    }
    if (askForHandheldFolder())
        runHandheldScript(KVZScriptEnv::IMPORTEXPORT_MODE_EXPORT_ENTRY, reportIdOfRow(row));
}

void KVZMainWindow::on_actionEntryExportPocketPCCompany_triggered()
{
    if (beginHandheldCommand() && askForHandheldFolder())
        KVZExportoptionsDialog::ExportCompanyListPocketPc(this, document);
}

void KVZMainWindow::on_actionEntryImportPocketPC_triggered()
{
    // An import does not start from a selected report, so -1 is passed in place of an id. The
    // folder question is left out as well.
    if (beginHandheldCommand())
        runHandheldScript(KVZScriptEnv::IMPORTEXPORT_MODE_IMPORT_ENTRY, -1);
}
