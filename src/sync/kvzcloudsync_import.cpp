// The exchange files that the mobile app leaves in the cloud folder, merged into the open diary.
#include "kvzcloudsync.h"

#include "kvzcommandlock.h"
#include "kvzdocument.h"
#include "kvzreportsynchronisation.h"
#include "kvzshellhooks.h"

// Finds the exchange files waiting for a diary and merges them into the open one.
// importExchangeFiles runs the merge in a fixed order: the editor's edits are written, the shown
// report is released, runCloudImport merges, and the display is rebuilt. The report synchroniser
// is built anew per call around the document the window has open then.
QStringList KVZCloudSync::cloudReportExchangeFiles(const QString& path, const QString& cloudFolder)
{
    KVZDocument* doc = h.document ? h.document() : nullptr;
    return KVZReportSynchronisation(doc, window).getCloudReportExchangeFiles(path, cloudFolder);
}

void KVZCloudSync::runCloudImport(const QString& cloudFolder, const QStringList& files,
                                  bool& masterDataImported)
{
    KVZDocument* doc = h.document ? h.document() : nullptr;
    if (!doc || files.isEmpty())
        return;
    KVZReportSynchronisation(doc, window)
        .importCloudReportExchangeFiles(cloudFolder, files, masterDataImported);
}

bool KVZCloudSync::importExchangeFiles(KVZDocument& doc, const QString& cloudFolder, const QStringList& files)
{
    const KVZCommandLock lock;
    const KVZShellHooks& shell = KVZShellHooks::instance();
    // A failed write stops here, before the report is released or a file is merged, so the
    // exchange files stay waiting.
    if (!KVZShellHooks::callSubmitEdits())
        return false;
    if (shell.releaseReport)
        shell.releaseReport();
    bool masterDataImported = false;
    runCloudImport(cloudFolder, files, masterDataImported);
    if (h.updateGui)
        h.updateGui();
    if (shell.showFirstReport)
        shell.showFirstReport();
    if (shell.refreshNumberTexts)
        shell.refreshNumberTexts();
    if (masterDataImported)
        doc.masterDataModified = true;
    return true;
}
