// The report editor in the window's central area and the shell hooks that reach it.
#include "kvzallentrytablemodel.h"
#include "kvzcompleter.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzeditingplace.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzhelp.h"
#include "kvzimageeditorwidget.h"
#include "kvzmainwindow.h"
#include "kvzshellhooks.h"

void KVZMainWindow::connectEntryWidget()
{
    KVZEntryWidget* editor = ui.widgetEntry;
    connect(document, &KVZDocument::documentOpened, editor, &KVZEntryWidget::slotDocumentOpened);
    connect(document, &KVZDocument::documentClosed, editor, &KVZEntryWidget::slotDocumentClosed);
    connect(editor, &KVZEntryWidget::reportKept, dockWidgetEntryList, &KVZEntryListWidget::showEditorReport);

    KVZShellHooks& hooks = KVZShellHooks::instance();
    hooks.submitEdits = [editor] { return editor->submitInPlace(); };
    hooks.currentRow = [editor] { return editor->currentRow(); };
    hooks.currentReport = [editor] { return editor->currentReportId(); };
    hooks.gotoRow = [editor](int row) { editor->gotoRow(row); };
    hooks.showFirstReport = [editor] { editor->actionToFirst(); };
    hooks.refreshNumberTexts = [editor] { editor->updateGui(); };
    hooks.releaseReport = [editor] { editor->releaseReport(); };
    hooks.gotoDate = [editor](const QDate& date) { return editor->actionGotoDate(date); };
    hooks.alterNumber = [editor] { editor->actionAlterNumber(); };
    hooks.copyReport = [editor] { editor->actionCopy(); };
    hooks.deleteReport = [editor] { editor->actionDelete(); };
    hooks.changeReportAuthor = [editor] { editor->actionEntryChangeUID(); };
    hooks.drawSketch = &KVZImageEditorWidget::drawSketch;
    hooks.updateGui = [this] { updateGui(); };
    hooks.saveDocument = [this](bool saveAs, bool explicitSave) {
        return saveDocument(saveAs, explicitSave);
    };
    hooks.saveOpenDiary = [this](const std::function<int()>& save) { return saveOpenDiary(save); };
    KVZShellHooks::instance().printList = &KVZMainWindow::runListDialog;
    KVZDocumentHooks::instance().unwrittenEdits = [editor] { return editor->hasUnwrittenEdits(); };
    KVZDocumentHooks::instance().setSyncButtonVisible = [editor](bool visible) {
        editor->setSyncButtonVisible(visible);
    };
}

void KVZMainWindow::disconnectEntryWidget()
{
    KVZShellHooks& hooks = KVZShellHooks::instance();
    hooks.submitEdits = nullptr;
    hooks.currentRow = nullptr;
    hooks.currentReport = nullptr;
    hooks.gotoRow = nullptr;
    hooks.showFirstReport = nullptr;
    hooks.refreshNumberTexts = nullptr;
    hooks.releaseReport = nullptr;
    hooks.gotoDate = nullptr;
    hooks.startTimeRecording = nullptr;
    hooks.printList = nullptr;
    hooks.alterNumber = nullptr;
    hooks.copyReport = nullptr;
    hooks.deleteReport = nullptr;
    hooks.changeReportAuthor = nullptr;
    hooks.drawSketch = nullptr;
    hooks.updateGui = nullptr;
    hooks.saveDocument = nullptr;
    hooks.saveOpenDiary = nullptr;
    KVZDocumentHooks::instance().setSyncButtonVisible = nullptr;
    KVZDocumentHooks::instance().unwrittenEdits = nullptr;
}

// New, insert, copy and delete let the editor write its pending edits first; renumbering
// and the author change do that themselves. The write reads the rows anew, which closes the
// cell editors and moves the carets: while the report stays shown (a question answered
// "Nein", a dialog cancelled, a new number), the user goes on where they were.
static void runReportCommand(KVZMainWindow* window, void (KVZEntryWidget::*command)(), bool writeFirst = true)
{
    if (!window->document->isStateValid())
        return;
    KVZEntryWidget* editor = window->ui.widgetEntry;
    const KVZEditingPlace place(editor);
    // Taken before the write, which closes an open cell's editor; another report shown ends
    // the editing, unless the report and its text are gone.
    const KVZCompleter::EditedText edited(editor);
    const int shownId = editor->currentReportId();
    if (!writeFirst || editor->submitBeforeLeaving())
        (editor->*command)();
    if (editor->currentReportId() != shownId && window->document->modelEntryAll()->rowById(shownId) >= 0)
        edited.learn();
    place.restore();
}

void KVZMainWindow::on_actionEntryNew_triggered()
{
    runReportCommand(this, &KVZEntryWidget::actionNew);
}

void KVZMainWindow::on_actionEntryInsert_triggered()
{
    runReportCommand(this, &KVZEntryWidget::actionInsert);
}

void KVZMainWindow::on_actionEntryCopy_triggered()
{
    runReportCommand(this, &KVZEntryWidget::actionCopy);
}

void KVZMainWindow::on_actionEntryDelete_triggered()
{
    runReportCommand(this, &KVZEntryWidget::actionDelete);
}

void KVZMainWindow::on_actionEntryAlterNumber_triggered()
{
    runReportCommand(this, &KVZEntryWidget::actionAlterNumber, false);
}

void KVZMainWindow::on_actionEntryChangeUID_triggered()
{
    runReportCommand(this, &KVZEntryWidget::actionEntryChangeUID, false);
}

void KVZMainWindow::on_actionSettingsChangeUID_triggered()
{
    ui.widgetEntry->actionSettingsChangeUID();
}

void KVZMainWindow::on_widgetEntry_doOpenHelp(int page)
{
    KVZHelp::displayHelpForId(page);
}
