// The project data dialog and its commands.
#include "kvzcompanyimports.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzexportoptionsdialog.h"
#include "kvzimportselectdialog.h"
#include "kvzmainwindow.h"
#include "kvzmenucommands.h"
#include "kvzprojectdatawidget.h"
#include "kvzshellhooks.h"

// Keeps one project data dialog for the life of the window and connects it to the document's open
// and close signals, the entry widget and the window's print commands. Three menu commands reuse
// that dialog: each selects a page, runs it modally and refreshes the window afterwards.
// buildAddressBook has to run before them, because they use the dialog pointer without a test. The
// import and export commands bypass the dialog and work on the open document directly.
void KVZMainWindow::buildAddressBook()
{
    projectDataDialog = new KVZProjectDataWidget(this);
    KVZProjectDataWidget* dialog = projectDataDialog;
    connect(document, &KVZDocument::documentOpened, dialog, &KVZProjectDataWidget::slotDocumentOpened);
    connect(document, &KVZDocument::documentClosed, dialog, &KVZProjectDataWidget::slotDocumentClosed);
    connect(this, &KVZMainWindow::rehighlightAllSpellCheckerWidgets, dialog,
            &KVZProjectDataWidget::slot_rehighlight);
    connect(dialog, &KVZProjectDataWidget::si_updateEntryWidget, ui.widgetEntry, &KVZEntryWidget::updateGui);
    connect(dialog, &KVZProjectDataWidget::si_printProjectdata, this, &KVZMainWindow::sl_ProjectdataPreview);
    connect(dialog, &KVZProjectDataWidget::si_printCompanyList, this,
            &KVZMainWindow::on_actionFilePrintCompanyList_triggered);
    // The two choosers are passed as function pointers and not called here, so no file is asked
    // for until the choice dialog uses one of them.
    dialog->importCompanies = [](KVZDocument* doc, QWidget* parent) {
        KVZImportSelectDialog choice(doc, &KVZMenuCommands::chooseOtherDiary,
                                     &KVZMenuCommands::chooseExternalAddressFile, parent);
        KVZDialogs::exec(&choice);
    };
}

void KVZMainWindow::on_actionSettingsProjectData_triggered()
{
    projectDataDialog->activateTab(KVZProjectDataWidget::ProjectDataPage);
    projectDataDialog->setPrintButtonVisible(false);
    projectDataDialog->exec();
    updateGui();
}

void KVZMainWindow::on_actionSettingsCompanyList_triggered()
{
    projectDataDialog->activateTab(KVZProjectDataWidget::CompanyListPage);
    projectDataDialog->exec();
    updateGui();
}

void KVZMainWindow::on_actionFormatCompany_triggered()
{
    projectDataDialog->activateTab(KVZProjectDataWidget::CompanyOutputFormatPage);
    projectDataDialog->exec();
    updateGui();
}

void KVZMainWindow::on_actionImportExternalCompanies_triggered()
{
    // The chooser is an argument of the import call, so it opens only after both tests have
    // passed.
    if (document && document->isStateValid())
        KVZCompanyImports::importAddressFile(document, KVZMenuCommands::chooseExternalAddressFile(this),
                                             this);
}

void KVZMainWindow::on_actionEntryImportTextCompany_triggered()
{
    if (document && document->isStateValid())
        KVZCompanyImports::importOtherDiary(document, KVZMenuCommands::chooseOtherDiary(this), this);
}

void KVZMainWindow::on_actionEntryExportTextCompany_triggered()
{
    // The order matters: pending edits are submitted only for a valid document, and a refusal
    // there ends the command before the export dialog is built.
    if (!document || !document->isStateValid() || !KVZShellHooks::callSubmitEdits())
        return;
    KVZExportoptionsDialog dialog(document, nullptr);
    KVZDialogs::exec(&dialog);
}
