// The report editor in the window's central area and the shell hooks that reach it.
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzmainwindow.h"
#include "kvzshellhooks.h"

void KVZMainWindow::connectEntryWidget()
{
    KVZEntryWidget* editor = ui.widgetEntry;
    connect(document, &KVZDocument::documentOpened, editor, &KVZEntryWidget::slotDocumentOpened);
    connect(document, &KVZDocument::documentClosed, editor, &KVZEntryWidget::slotDocumentClosed);

    KVZShellHooks& hooks = KVZShellHooks::instance();
    hooks.submitEdits = [editor] { editor->actionAskForSubmit(); };
    hooks.currentRow = [editor] { return editor->currentRow(); };
    hooks.currentReport = [editor] { return editor->currentReportId(); };
    hooks.gotoRow = [editor](int row) {
        if (editor->submitBeforeLeaving())
            editor->actionGoto(row);
    };
    hooks.showFirstReport = [editor] {
        if (editor->submitBeforeLeaving())
            editor->actionToFirst();
    };
    hooks.refreshNumberTexts = [editor] { editor->updateGui(); };
    hooks.gotoDate = [editor](const QDate& date) {
        return editor->submitBeforeLeaving() && editor->actionGotoDate(date);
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
    hooks.gotoDate = nullptr;
    hooks.startTimeRecording = nullptr;
}
