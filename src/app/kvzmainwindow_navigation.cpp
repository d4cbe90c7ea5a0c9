// The window's report list, calendar and search docks, and the report selection
// of the output commands.
#include "kvzmainwindow.h"

#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrydatewidget.h"
#include "kvzentrylistwidget.h"
#include "kvzentryselection.h"
#include "kvzentryselectorwidget.h"
#include "kvzentrywidget.h"
#include "kvzfloatingdock.h"
#include "kvzprintpreviewwidget.h"
#include "kvzscriptenv.h"
#include "kvzsearchwidget.h"
#include "kvzshellhooks.h"
#include "kvztimerecordingwidget.h"

#include <QDockWidget>

// Creates the list, calendar and search widgets and wires report selection between them, the
// window and the open document. User actions travel by signal to window slots, except that a date
// picked in the list goes straight to the calendar. The document's signals drive the list and the
// search, and its report model supplies the calendar's dates after an opening. The widgets must be
// built here before connectNavigation or buildOutputCommands runs, since both connect to them. The
// selector at the end turns the user's choice into report ids for the output commands.
void KVZMainWindow::buildNavigationWidgets()
{
    dockWidgetEntryList = new KVZEntryListWidget;
    dockWidgetEntryDate = new KVZEntryDateWidget;
    dockWidgetSearch = new KVZSearchWidget;

    KVZEntryListWidget* list = dockWidgetEntryList;
    connect(list, &KVZEntryListWidget::doEntryAllAlterNumber, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryAllAlterNumber);
    connect(list, &KVZEntryListWidget::doEntryAllCopy, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryAllCopy);
    connect(list, &KVZEntryListWidget::doEntryAllDelete, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryAllDelete);
    connect(list, &KVZEntryListWidget::doEntryAllChangeUID, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryAllChangeUID);
    connect(list, &KVZEntryListWidget::rowChangedToLockedEntry, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryDisableDelete);
    connect(list, &KVZEntryListWidget::rowChangedToUnlockedEntry, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryEnableDelete);
    connect(list, &KVZEntryListWidget::dateSelected, dockWidgetEntryDate,
            &KVZEntryDateWidget::slot_dateSelected);
    connect(dockWidgetEntryDate, &KVZEntryDateWidget::dateSelected, this,
            &KVZMainWindow::slot_dockWidgetEntryDate_dateSelected);
    connect(dockWidgetSearch, &KVZSearchWidget::entryClicked, this,
            &KVZMainWindow::slot_dockWidgetSearch_entryClicked);
}

// The docks bind to every document the window's document object opens.
void KVZMainWindow::connectNavigation()
{
    // The document and the widgets must exist by now: connect takes the pointers as they are at
    // this moment, so an object created later in their place would not be wired.
    connect(document, &KVZDocument::documentOpened, dockWidgetEntryList,
            &KVZEntryListWidget::slotDocumentOpened);
    connect(document, &KVZDocument::documentClosed, dockWidgetEntryList,
            &KVZEntryListWidget::slotDocumentClosed);
    connect(document, &KVZDocument::showUserIds, dockWidgetEntryList, &KVZEntryListWidget::slotShowUserIds);
    connect(document, &KVZDocument::documentOpened, dockWidgetSearch, &KVZSearchWidget::slotDocumentOpened);
    connect(document, &KVZDocument::documentClosed, dockWidgetSearch, &KVZSearchWidget::slotDocumentClosed);
    connect(document, &KVZDocument::checkForSubmit, this, &KVZMainWindow::slot_document_checkForSubmit);
    // The report model is asked for at each opening, because it comes from the document just
    // opened. Without a model the calendar gets no dates from here.
    connect(document, &KVZDocument::documentOpened, this, [this](KVZDocument* doc) {
        KVZAllEntryTableModel* all = doc->modelEntryAll();
        if (!all)
            return;
        // If the same model object comes back on a later opening, the unique connection prevents a
        // second link, which would deliver each date change twice.
        connect(all, &KVZAllEntryTableModel::reportDatesChanged, dockWidgetEntryDate,
                &KVZEntryDateWidget::setAvailableDates, Qt::UniqueConnection);
        // The connection has to stand first: a reportDatesChanged sent during this call would
        // otherwise miss the calendar.
        all->updateDates();
    });

    // The workforce gesture of the editor and of its enlarged tables: totals written
    // on OK, then the editor's person count refreshed.
    KVZEntryWidget* editor = ui.widgetEntry;
    // The handler sits in the shared hook object and captures the editor as a plain pointer, so
    // the editor must exist whenever the hook is called. A cancelled dialog leaves the count as it
    // was.
    KVZShellHooks::instance().startTimeRecording = [editor](QWidget* parent, KVZDocument* doc,
                                                            int workforceId, int reportId) {
        if (KVZTimeRecordingWidget::run(parent, doc, workforceId, reportId) == QDialog::Accepted)
            editor->updateGuiWorkforceCount();
    };
}

void KVZMainWindow::slot_document_checkForSubmit()
{
    // The hook may be unset, hence the test. Its outcome is not looked at here, unlike in the
    // search slot below, which stops when the edits could not be written.
    if (KVZShellHooks::instance().submitEdits)
        KVZShellHooks::instance().submitEdits();
}

void KVZMainWindow::on_actionSettingsSearch_triggered()
{
    KVZFloatingDock::open(dockSearch, dockEntryList, KVZFloatingDock::Keys::Taken);
}

// Renders the report of the clicked hit into picture files, handing the search term and its two
// options to the renderer, and shows the files in the preview dock.
void KVZMainWindow::slot_dockWidgetSearch_entryClicked(int reportId, const QString& term, bool caseSensitive,
                                                       bool wholeWord)
{
    // The preview shows the stored report, which would lack edits that could not be written.
    if (!KVZShellHooks::callSubmitEdits())
        return;
    // No return stands between this call and the restore at the end; one added there would leave
    // the busy cursor on.
    CKzShared::set_busy_cursor();
    if (document) {
        QList<QString> pictures;
        KVZScriptEnv env;
        // Connected before the run, so that script errors raised while rendering reach the window.
        // The environment is local, so the connection ends with this block.
        connect(&env, &KVZScriptEnv::scriptErrorOccured, this,
                &KVZMainWindow::slot_scriptEnv_scriptErrorOccured);
        env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PICTURES, KVZScriptEnv::PRINTING_MODE_ENTRIES,
                            document, {reportId}, QString(), &pictures, term, caseSensitive, wholeWord);
        dockWidgetPrintPreview->setPreviewFiles(pictures);
    }
    KVZFloatingDock::open(dockPrintPreview, dockSearch->isVisible() ? dockSearch : dockEntryList);
    CKzShared::restore_cursor();
}

// Returns 0 when the dialog is cancelled, and entryIds, outputKind and fileName then keep the
// caller's values. Otherwise the result comes from KVZEntrySelection; the callers go on at 1 and
// warn about an empty selection at -1.
int KVZMainWindow::displayEntrySelector(QList<int>& entryIds, int preselectedMode, const QString& labelText,
                                        int kind, int& outputKind, QString& fileName)
{
    KVZEntrySelectorWidget dialog(kind, this);
    dialog.setLabelText(labelText);

    KVZAllEntryTableModel* all = document ? document->modelEntryAll() : nullptr;
    const int currentRow = getCurrentWidgetEntryRow();
    QList<KVZSelectionReport> reports;
    if (all) {
        // Loads the rows before the loop counts them, so the selection can cover reports that had
        // not been fetched yet.
        all->fetch_all();
        for (int row = 0; row < all->rowCount(); ++row) {
            KVZSelectionReport report;
            report.id = all->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
            report.numberText = all->data(row, QStringLiteral("number"), Qt::EditRole).toString();
            report.bareNumber = document->entryNumberString(row);
            report.userId = all->data(row, QStringLiteral("user_id"), Qt::EditRole).toString();
            report.locked = all->data(row, QStringLiteral("locked"), Qt::EditRole).toInt();
            // Only the report shown gets the number with the user id; for the others the field
            // keeps its default.
            if (row == currentRow)
                report.numberWithUserId = document->entryNumberShown(row);
            reports << report;
        }
    }
    QString from;
    QString to;
    KVZEntrySelection::rangePresets(reports, from, to);
    dialog.setSelectionMode5From(from);
    dialog.setSelectionMode5To(to);
    // A mode outside 1 to 5 falls back to 4: a caller's 1 stays 1, while 0 or 6 becomes 4.
    dialog.setSelectedMode(preselectedMode >= 1 && preselectedMode <= 5 ? preselectedMode : 4);
    if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
        return 0;

    // Only kind 0 takes the output kind from the dialog; for any other kind the caller gets 0.
    outputKind = kind == 0 ? dialog.outputKind : 0;
    KVZEntrySelection::Choice choice;
    choice.mode = dialog.getSelectedMode();
    choice.from = dialog.getSelectionMode5From();
    choice.to = dialog.getSelectionMode5To();
    choice.currentRow = currentRow;
    choice.outputKind = outputKind;
    if (document && document->modelKvz())
        choice.projectName =
            document->modelKvz()->dataById(1, QStringLiteral("name"), Qt::EditRole).toString();
    const KVZEntrySelection::Outcome outcome = KVZEntrySelection::choose(reports, choice);
    entryIds = outcome.ids;
    // The caller's file name is overwritten only if the choice produced one, so callers should
    // initialise it.
    if (outcome.fileNameSet)
        fileName = outcome.fileName;
    return outcome.result;
}
