// The main window's printout settings commands.
#include "kvzmainwindow.h"

#include "ckzconfigdialog.h"
#include "ckzprojectlogodialog.h"
#include "kvzbackupconfigdialog.h"
#include "kvzdialogs.h"
#include "kvzprinttextseditor.h"

// Each command builds its dialog as a local with the main window as parent and runs it through
// KVZDialogs::exec. The result is not looked at, so nothing here depends on how the user left the
// dialog.
void KVZMainWindow::on_actionSchriftarten_triggered()
{
    CKzConfigDialog dialog(this);
    KVZDialogs::exec(&dialog);
}

void KVZMainWindow::on_actionDrucktexte_triggered()
{
    KVZPrintTextsEditor dialog(this);
    KVZDialogs::exec(&dialog);
}

void KVZMainWindow::on_actionNumberOfBackups_triggered()
{
    KVZBackupConfigDialog dialog(this);
    KVZDialogs::exec(&dialog);
}

void KVZMainWindow::on_actionSettingsProjectLogo_triggered()
{
    CKzProjectLogoDialog dialog(this);
    KVZDialogs::exec(&dialog);
}
