// The window's commands that are not document commands: help and start pages,
// language, update check, the size settings, the database clean-up and the view.
#include "kvzmainwindow.h"

#include "completereditor.h"
#include "kvzautotexts.h"
#include "kvzcompactdb.h"
#include "kvzcompleterfield.h"
#include "kvzcompletergroups.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzexchangesettingsdialog.h"
#include "kvzhelp.h"
#include "kvzlanguagewidget.h"
#include "kvzmenucommands.h"
#include "kvzreportsynchronisation.h"
#include "kvzshellhooks.h"
#include "kvzsketchsizedialog.h"
#include "kvzspellchecker.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzspellcheckertextedit.h"
#include "kvzspellingbroadcast.h"
#include "kvzspellingmenu.h"
#include "kvztipswidget.h"
#include "kvzupdatedialog.h"

#include <QApplication>
#include <QDockWidget>
#include <QStatusBar>

// Builds the start, language and update dialogs once and keeps them for the menu commands, which
// run the same objects on demand. The database clean-up is tied to the window by a set of
// callbacks, and one compaction object serves both the menu command and the offer made after a
// save. Spelling state lives in the shared spellChecker, and a successful switch reaches the text
// edits through the rehighlight signal. The build functions have to run before the commands, which
// use the dialog and compaction pointers without a test.
void KVZMainWindow::buildShellDialogs()
{
    // The tip dialog comes first: building it advances the tip of the day.
    tipsDialog = new KVZTipsWidget(this, false);
    welcomeDialog = new KVZTipsWidget(this, true);
    languageDialog = new KVZLanguageWidget(this);
    updateDialog = new KVZUpdateDialog(this);
    // The welcome page only signals a request. The window carries it out, so the sample diary goes
    // through the same save and close steps as a document opened from the menu.
    connect(welcomeDialog, &KVZTipsWidget::openDemoProjectRequested, this, &KVZMainWindow::openDemoProject);
    connect(welcomeDialog, &KVZTipsWidget::showTipRequested, this, &KVZMainWindow::displayTip);
    // The hook captures the window and is valid only as long as the window exists. Its result is
    // that of the editor's dialog run, and the inner lambda gives the editor a way to set up the
    // sync completers again.
    KVZShellHooks::instance().editAutoTexts = [this] {
        CompleterEditor editor(this, [this] { KVZCompleterGroups::initCompleters4Sync(this); });
        return KVZDialogs::exec(&editor);
    };
}

void KVZMainWindow::buildCompaction()
{
    // The hooks look the shell hooks up when they run, so that a hook that
    // registers after the window is still reached.
    KVZCompactDB::Hooks hooks;
    // The save is handed over as a function and not run here, so callSaveOpenDiary is in control
    // of the call.
    hooks.saveInPlace = [this]() {
        return KVZShellHooks::callSaveOpenDiary([this] { return document->saveDocument(QString()); });
    };
    hooks.saveUntitled = [this]() { return saveDocument(false, true); };
    hooks.compactSideDatabase = [this]() { document->compactDocumentDB(false, false); };
    hooks.submitPendingEdits = &KVZShellHooks::callSubmitEdits;
    hooks.isSynchronised = [this](const QString& path) { return isSynchronised(path); };
    hooks.getActiveCloudFolder = [this](bool silent) { return activeCloudFolder(silent); };
    // This hook is built right away from the current document pointer, while the lambdas around it
    // read the member when they run. The document object must therefore exist before this function
    // is called.
    hooks.exportMasterData = KVZReportSynchronisation::masterDataWriter(document, this);
    hooks.isInManualSyncFilelist = [this](const QString& path) { return isInManualSyncFilelist(path); };
    hooks.showMasterDataExportMessage = [this](bool companyOrder, bool reportsClosed) {
        showMasterDataExportMessage(companyOrder, reportsClosed);
    };
    // The hooks are moved into the compaction object, so every one of them has to be assigned
    // above this line; a later change to the local struct would have no effect.
    compaction = std::make_unique<KVZCompactDB>(document, this, std::move(hooks));
    // A save that deleted many images offers the clean-up here.
    KVZDocumentHooks::instance().compactDB = [this](bool saveAfter) { compactDB(saveAfter); };
}

void KVZMainWindow::compactDB(bool saveAfter)
{
    compaction->compactDB(saveAfter);
}

void KVZMainWindow::displayTip()
{
    KVZDialogs::exec(tipsDialog);
}

void KVZMainWindow::displayWelcomePage()
{
    KVZDialogs::exec(welcomeDialog);
}

void KVZMainWindow::on_actionHelpHints_triggered()
{
    displayTip();
}

void KVZMainWindow::on_actionShowWelcomePage_triggered()
{
    displayWelcomePage();
}

void KVZMainWindow::on_actionHelpShowHelp_triggered()
{
    KVZHelp::displayHelp(QLatin1String(KVZHelp::MainHelpPage));
}

void KVZMainWindow::on_actionHelpInfoDialog_triggered()
{
    KVZHelp::showAbout(this);
}

void KVZMainWindow::on_actionUpdateTest_triggered()
{
    // Not silent: the menu check also reports errors and an up-to-date installation.
    updateDialog->check4NewVersion(false);
}

void KVZMainWindow::on_actionSettingsLanguage_triggered()
{
    // Document and close function are handed over before each run, not once when the dialog is
    // built. The function returns true when the diary was closed or none was open, and false when
    // the save did not go through or the closing failed.
    languageDialog->setDocument(document);
    languageDialog->setMainWindow(this, [this]() { return closeDocument(true); });
    KVZDialogs::exec(languageDialog);
}

void KVZMainWindow::on_actionExportImportSettings_triggered()
{
    KVZExchangeSettingsDialog dialog(this);
    KVZDialogs::exec(&dialog);
}

void KVZMainWindow::on_actionFotos_verkleinern_triggered()
{
    KVZMenuCommands::showPhotoSizeDialog(this);
}

void KVZMainWindow::on_actionSettingsSketchSize_triggered()
{
    KVZSketchSizeDialog::run(this);
}

void KVZMainWindow::on_actionFileSizeWarning_triggered()
{
    KVZMenuCommands::showFileSizeDialog(this);
}

void KVZMainWindow::on_actionCompactDB_triggered()
{
    // The menu goes to the compaction object's own command, while compactDB() above serves the
    // document hook and passes on its saveAfter flag.
    compaction->on_actionCompactDB_triggered();
}

void KVZMainWindow::on_actionVorschlagtexte_triggered()
{
    KVZCompleterField::editAutoTexts(this);
}

void KVZMainWindow::setUpSpellingActions()
{
    // A missing spell checker counts as switched off, so the action then offers to switch it on.
    const bool on = spellChecker && spellChecker->active();
    ui.actionStartSpellChecking->setText(on ? tr("Rechtschreibprüfung aus") : tr("Rechtschreibprüfung ein"));
    // With the language set to no spell checking, both actions disappear from view. The connection
    // below is still made.
    if (KVZAutoTexts::currentLanguage() == KVZSpellingMenu::NoSpellCheckLanguage) {
        ui.actionStartSpellChecking->setVisible(false);
        ui.actionStartSpellCheckerDialog->setVisible(false);
    }
    // Every spelling text edit listens to the broadcast: the report's fields, cell
    // editors, the deficiency picker and the dialogs' text fields.
    connect(this, &KVZMainWindow::rehighlightAllSpellCheckerWidgets, KVZSpellingBroadcast::instance(),
            &KVZSpellingBroadcast::rehighlightAll);
}

void KVZMainWindow::on_actionStartSpellChecking_triggered()
{
    // Stays empty when there is no spell checker, so switchSpellChecking has to test it before
    // calling. The lambda needs no capture because spellChecker is not a per-window member.
    std::function<void(bool)> setActive;
    if (spellChecker)
        setActive = [](bool on) { spellChecker->setActive(on); };
    // Filled by the call below and shown on the action whether or not the switch succeeded. The
    // text edits are rehighlighted only after a real switch.
    QString text;
    const bool switched =
        KVZMenuCommands::switchSpellChecking(this, spellChecker && spellChecker->active(), setActive, text);
    ui.actionStartSpellChecking->setText(text);
    if (switched)
        emit rehighlightAllSpellCheckerWidgets();
}

void KVZMainWindow::on_actionStartSpellCheckerDialog_triggered()
{
    QWidget* focused = QApplication::focusWidget();
    // qobject_cast gives null for a null pointer too, so having no focused widget ends in the same
    // message as having the focus in an unsuitable field.
    if (!qobject_cast<KVZSpellCheckerCompleterTextEdit*>(focused) &&
        !qobject_cast<KVZSpellCheckerTextEdit*>(focused)) {
        KVZMenuCommands::reportNoSpellCheckingForField(this);
        return;
    }
    // The slot is looked up by name at run time, because the focused widget may be of either of
    // two classes and is known here only as a QWidget.
    const QMetaObject::Connection run =
        connect(this, SIGNAL(signal_startSpellCheckerDialog()), focused, SLOT(slot_checkSpelling()));
    // Sender and receiver both live in the GUI thread, so the slot runs to its end inside this
    // emit. The connection is then removed; if it stayed, the next start would also check the
    // field that had the focus this time.
    emit signal_startSpellCheckerDialog();
    disconnect(run);
}

void KVZMainWindow::on_actionViewToolbar_triggered()
{
    KVZMenuCommands::toggleVisibility(ui.mainToolBar);
}

void KVZMainWindow::on_actionViewStatusbar_triggered()
{
    KVZMenuCommands::toggleVisibility(statusBar());
}

void KVZMainWindow::on_actionViewEntryList_triggered()
{
    KVZMenuCommands::toggleVisibility(dockEntryList, QLatin1String(KVZMenuCommands::ShowEntryListKey));
}

void KVZMainWindow::on_actionEntrySearchByDate_triggered()
{
    KVZMenuCommands::toggleVisibility(dockEntryDate, QLatin1String(KVZMenuCommands::ShowEntryDateKey));
}

// The window's own close handling asks to save and may refuse.
void KVZMainWindow::on_actionFileExit_triggered()
{
    close();
}
