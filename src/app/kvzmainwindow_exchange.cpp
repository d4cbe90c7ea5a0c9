// Importing the mobile app's report exchange files by hand.
#include "kvzmainwindow.h"

#include "kvzshellhooks.h"

void KVZMainWindow::updateGui4ManualReportExchangeFileImport()
{
    const KVZShellHooks& shell = KVZShellHooks::instance();
    if (shell.showFirstReport)
        shell.showFirstReport();
    if (shell.refreshNumberTexts)
        shell.refreshNumberTexts();
}
