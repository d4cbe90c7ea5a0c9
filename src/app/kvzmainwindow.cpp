/*
 * Builds the main window, its docks and its action states, and joins them to the document and to
 * the shared hook objects. The constructor creates the parts in dependency order and opens a first
 * document last, so that document meets finished panels and connected slots. Afterwards control
 * arrives through Qt slots: dock actions store visibility settings, and list and calendar commands
 * go through KVZShellHooks to the editor. The hook objects outlive the window and hold lambdas on
 * it, so the destructor empties them. Visibility of the report list and calendar is kept in the
 * settings, apart from Qt's saved window state.
 */
#include "kvzmainwindow.h"

#include "ckzsettings.h"
#include "kvzclock.h"
#include "kvzcloudsync.h"
#include "kvzcommandlock.h"
#include "kvzcompactdb.h"
#include "kvzcompletergroups.h"
#include "kvzdatetext.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzentrydatewidget.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzlog.h"
#include "kvzmenubarfocus.h"
#include "kvzmenucommands.h"
#include "kvzmessagebox.h"
#include "kvzopeningfocus.h"
#include "kvzprintpreviewwidget.h"
#include "kvzsearchwidget.h"
#include "kvzshellhooks.h"
#include "kvztaborder.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QDateTime>
#include <QDockWidget>
#include <QFileInfo>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

// The constructor body does not assign this pointer, so code running during construction should
// use the window it was given instead of this global.
KVZMainWindow* mainWindow = nullptr;

// The action icons live in the shell's own library (outside a namespace, as the
// resource's initialiser must be).
static void loadIcons()
{
    // Naming the initialiser here makes the linker keep the resource when the library is linked
    // statically; without a reference it may be dropped, and the icon paths would then find
    // nothing.
    Q_INIT_RESOURCE(kvzicons);
}

// The order of the steps below matters: cloud object, icons, form, docks and dialogs, hooks,
// document, connections, first diary, start work. Move a step only after checking which members it
// reads.
KVZMainWindow::KVZMainWindow(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    CKzSettings settings;
    recentFileList = settings.value(RecentFileListKey).toStringList();
    // Has to come before readCloudSettings(), which asks cloudSync for the number of synchronised
    // files.
    buildCloudSync();
    readCloudSettings();

    // The resource must be registered before setupUi(), because the form loads its icons by
    // resource path while it is being built.
    loadIcons();
    // Also connects the slots named on_<object>_<signal> by object name, which is why no connect()
    // for the menu actions appears here. Renaming an action in the form cuts it off from its slot
    // without a compile error.
    ui.setupUi(this);
    new KVZMenuBarFocus(menuBar());
    // A window destroyed before the next one is built leaves a handler that does nothing.
    KVZCommandLock::setHandler([window = QPointer<KVZMainWindow>(this)](bool locked) {
        // QPointer turns null when the window is destroyed, so this handler can stay registered
        // after the window has gone, unlike the hooks below, which capture a plain this.
        if (window)
            window->lockCommands(locked);
    });
    // The menu exists only once setupUi() has run, so it is handed over here and not where
    // cloudSync is built.
    cloudSync->setSyncFilesMenu(ui.menuSyncFiles);
    adjustForm();
    buildDocks();
    buildPhotoWindows();
    buildShellDialogs();

    // The document's own boxes belong to this window; a diary that no longer
    // exists leaves the recent-files list.
    KVZDocumentHooks& documentHooks = KVZDocumentHooks::instance();
    // These lambdas hold a plain this in an object that outlives the window. A hook added here
    // needs a matching reset in the destructor.
    documentHooks.messageParent = [this]() -> QWidget* { return this; };
    documentHooks.removeRecentFile = [this](const QString& path) { removeRecentFile(path); };
    documentHooks.addRecentFile = [this](const QString& path) { addRecentFile(path); };
    documentHooks.isInSyncFilelist = [this](const QString& path) { return isSynchronised(path); };
    // Created after its hooks are set and before the connections that need the object. As a child
    // of the window it is deleted with it.
    document = new KVZDocument(this);
    connect(document, &KVZDocument::documentOpened, this, &KVZMainWindow::slotDocumentOpened);
    connect(document, &KVZDocument::documentClosed, this, &KVZMainWindow::slotDocumentClosed);
    connectNavigation();
    // The photo windows take each new document before the editor shows its first report,
    // which binds them to it; taken after, they would stay unbound and disabled.
    connectPhotoWindows();
    connectEntryWidget();
    buildOutputCommands();
    buildCompaction();
    buildAddressBook();
    buildDictationHooks();
    // Opened only now, when the title slots, navigation, photo windows and editor are connected;
    // earlier, they would miss the signals of the first diary.
    createDocument(false);

    // The first status text appears about one second after the start, since nothing in the
    // constructor calls updateStatusBar() directly.
    clock = new QTimer(this);
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, &KVZMainWindow::updateStatusBar);
    clock->start();

    updateGuiRecentFileList();
    setUpSpellingActions();
    runStartHooks();
    // The keys start in the report, not on its "Bericht abschließen", and the focus shows
    // from the start.
    KVZOpeningFocus::focusFirstField(ui.widgetEntry);
}

// The synchronisation's own start work: its menu, the auto-text lists, one pass
// over the synchronised diaries and the clean-up of the manual list.
void KVZMainWindow::runStartHooks()
{
    cloudSync->updateGuiSyncFileList();
    KVZCompleterGroups::initCompleters4Sync(this);
    cloudSync->syncCloudSyncFileList();
    KVZDocumentHooks::syncButtonVisible(false);
    cloudSync->purgeManualSyncFileList();
}

// The body runs before Qt deletes the child widgets, so the editor still exists when it is
// disconnected. The hooks are emptied first, so nothing can call back into a window that is half
// destroyed.
KVZMainWindow::~KVZMainWindow()
{
    KVZDocumentHooks& documentHooks = KVZDocumentHooks::instance();
    documentHooks.messageParent = nullptr;
    documentHooks.removeRecentFile = nullptr;
    documentHooks.addRecentFile = nullptr;
    documentHooks.isInSyncFilelist = nullptr;
    documentHooks.compactDB = nullptr;
    KVZShellHooks& shellHooks = KVZShellHooks::instance();
    shellHooks.editAutoTexts = nullptr;
    shellHooks.showDeficiencyPhotos = nullptr;
    shellHooks.hasAutoSyncFiles = nullptr;
    shellHooks.activeCloudFolder = nullptr;
    shellHooks.isInSyncFilelist = nullptr;
    clearDictationHooks();
    disconnectEntryWidget();
}

// Settles which cloud is active. With nothing stored and, say, two files on the sync lists,
// activeCloud goes from 0 to 1 and the 1 is stored, so the next start reads it directly. With no
// files it stays 0.
void KVZMainWindow::readCloudSettings()
{
    CKzSettings settings;
    activeCloud = settings.value(ActiveCloudKey, 0).toInt();
    if (activeCloud == 0 && cloudSync->countSyncFiles() > 0) {
        activeCloud = 1;
        settings.setValue(ActiveCloudKey, 1);
    }
    // Looks for the Google Drive folder only while none is stored, so a folder already chosen is
    // kept. When the search finds nothing the key stays empty and the next start searches again.
    if (activeCloud == 2 && settings.value(ActiveGDriveFolderKey).toString().isEmpty()) {
        QString root;
        KVZCloudFolders::getGoogleDriveFolder4BackupAndSync(root);
        if (!root.isEmpty())
            settings.setValue(ActiveGDriveFolderKey, root);
    }
}

// Needs the finished form and activeCloud, so it runs after setupUi() and readCloudSettings().
void KVZMainWindow::adjustForm()
{
    showCloudCommands();
    // The zero-width non-joiner keeps the platform from treating the menu as its own help menu.
    ui.menuHelp->setTitle(QChar(0x200C) + ui.menuHelp->title());
    ui.mainToolBar->setStyleSheet(QStringLiteral("background: rgb(255, 255, 255); border:none;"));
    disableActionsWithoutCommand();
}

// Object names that must match the form exactly. Being listed only spares an action from being
// disabled at start; it does not enable one that the form or other code has disabled.
// setCloudSyncActions() consults the same list.
QStringList KVZMainWindow::workingActions()
{
    return {QStringLiteral("actionFileNew"), QStringLiteral("actionFileOpen"),
            QStringLiteral("actionFileSave"), QStringLiteral("actionFileSaveAs"),
            QStringLiteral("actionOpenDemoProject"), QStringLiteral("actionFileExit"),
            QStringLiteral("actionStartCloudSync"), QStringLiteral("actionStopCloudSync"),
            QStringLiteral("actionSyncNewCloudFile"), QStringLiteral("actionExchangeReport"),
            QStringLiteral("actionExchangeReport_2"),
            QStringLiteral("actionSelectCloud"), QStringLiteral("actionChangeGoogleDriveFolder"),
            QStringLiteral("actionChangeDropboxFolder"),
            QStringLiteral("actionShowCloudSyncFiles"), QStringLiteral("actionDropboxSyncShortHelpMobile"),
            QStringLiteral("actionDropboxSyncShortHelpNotebook"),
            QStringLiteral("actionGoogleSyncShortHelpChangeFolder"), QStringLiteral("actionExportMasterData"),
            // Help and start pages.
            QStringLiteral("actionHelpHints"), QStringLiteral("actionShowWelcomePage"),
            QStringLiteral("actionHelpShowHelp"), QStringLiteral("actionHelpInfoDialog"),
            QStringLiteral("actionUpdateTest"),
            // Settings and the database clean-up.
            QStringLiteral("actionSettingsLanguage"), QStringLiteral("actionExportImportSettings"),
            QStringLiteral("actionFotos_verkleinern"), QStringLiteral("actionSettingsSketchSize"),
            QStringLiteral("actionFileSizeWarning"), QStringLiteral("actionCompactDB"),
            QStringLiteral("actionVorschlagtexte"), QStringLiteral("actionStartSpellChecking"),
            QStringLiteral("actionStartSpellCheckerDialog"), QStringLiteral("actionDictationManager"),
            // Printout settings.
            QStringLiteral("actionSchriftarten"), QStringLiteral("actionDrucktexte"),
            QStringLiteral("actionNumberOfBackups"), QStringLiteral("actionSettingsProjectLogo"),
            QStringLiteral("actionPrintoutSettings"),
            // Report output and mail.
            QStringLiteral("actionFilePrintCurEntry"), QStringLiteral("actionFilePrintEntries"),
            QStringLiteral("actionFilePreviewEntry"), QStringLiteral("actionFilePDFCurEntry"),
            QStringLiteral("actionEntrySendAsEmail"), QStringLiteral("actionImagesExport"),
            QStringLiteral("actionDataExport"),
            // Company list and blank form.
            QStringLiteral("actionFilePrintCompanyList"), QStringLiteral("actionToolbarPrintCompanyList"),
            QStringLiteral("actionFilePrintEmptyEntry"),
            // The lists across reports.
            QStringLiteral("actionMangelListe"), QStringLiteral("actionObstructionList"),
            QStringLiteral("actionDelayList"), QStringLiteral("actionDirectiveList"),
            QStringLiteral("actionAuxiliaryServiceList"), QStringLiteral("actionMaterialList"),
            QStringLiteral("actionMeasureList"), QStringLiteral("actionDeliveryList"),
            QStringLiteral("actionTimeRecording"), QStringLiteral("actionEquipment"),
            QStringLiteral("actionViewPhotoAlbum"), QStringLiteral("actionUploadPhotoAlbum"),
            // View.
            QStringLiteral("actionViewToolbar"), QStringLiteral("actionViewStatusbar"),
            QStringLiteral("actionViewEntryList"), QStringLiteral("actionEntrySearchByDate"),
            QStringLiteral("actionSettingsSearch"),
            // Report commands.
            QStringLiteral("actionEntryNew"), QStringLiteral("actionEntryInsert"),
            QStringLiteral("actionEntryCopy"), QStringLiteral("actionEntryDelete"),
            QStringLiteral("actionEntryAlterNumber"), QStringLiteral("actionEntryChangeUID"),
            QStringLiteral("actionSettingsChangeUID"),
            // Project data and the company lists.
            QStringLiteral("actionSettingsProjectData"), QStringLiteral("actionSettingsCompanyList"),
            QStringLiteral("actionFormatCompany"), QStringLiteral("actionImportExternalCompanies"),
            QStringLiteral("actionEntryImportTextCompany"), QStringLiteral("actionEntryExportTextCompany"),
            // Exchange with mobile devices by hand; the handheld commands are hidden.
            QStringLiteral("actionExportDatabaseByEmail"), QStringLiteral("actionExportDatabaseBySdCard"),
            QStringLiteral("actionExportMasterDataByEmail"), QStringLiteral("actionExportMasterDataBySdCard"),
            QStringLiteral("actionEntryExportPocketPC"), QStringLiteral("actionEntryExportPocketPCCompany"),
            QStringLiteral("actionEntryImportPocketPC")};
}

void KVZMainWindow::disableActionsWithoutCommand()
{
    const QStringList working = workingActions();
    for (QAction* action : findChildren<QAction*>()) {
        // Skips actions that do not follow the form's naming, such as separators and unnamed
        // actions, which would otherwise be disabled for not being listed.
        if (!action->objectName().startsWith(QLatin1String("action")))
            continue;
        if (!working.contains(action->objectName()))
            action->setEnabled(false);
    }
}

void KVZMainWindow::lockCommands(bool locked)
{
    // A disabled group keeps each action's own state: an action enabled or disabled
    // meanwhile comes back so when the group is enabled again.
    if (locked) {
        // A second lock without an unlock starts a fresh group, which also takes in actions
        // created since. Deleting a group only releases its actions, since it does not own them;
        // on the first lock the pointer is null and the delete does nothing.
        delete lockedCommands;
        lockedCommands = new QActionGroup(this);
        // The default policy is exclusive: checking one checkable action, such as the toolbar's,
        // would uncheck another, such as the status bar's.
        lockedCommands->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        for (QAction* action : findChildren<QAction*>()) {
            // An action belongs to one group at a time, so adding a grouped action here would pull
            // it out of its own group and lose that group's behaviour.
            if (!action->actionGroup())
                lockedCommands->addAction(action);
        }
        lockedCommands->setEnabled(false);
        return;
    }
    // An unlock without a preceding lock changes nothing.
    if (!lockedCommands)
        return;
    // Enabling must come before the removal: an action taken out of a disabled group stays
    // disabled.
    lockedCommands->setEnabled(true);
    // actions() returns a copy of the list, so removing from the group inside the loop does not
    // disturb the iteration.
    for (QAction* action : lockedCommands->actions())
        lockedCommands->removeAction(action);
    delete lockedCommands;
    lockedCommands = nullptr;
}

// Makes a dock that owns its content. The object name is the key by which saveState() and
// restoreState() recognise the dock, so changing it loses the stored position. The caller still
// sets the features and adds the dock to an area.
QDockWidget* KVZMainWindow::addPanelDock(const QString& objectName, const QString& title, QWidget* content)
{
    auto* dock = new QDockWidget(title, this);
    dock->setObjectName(objectName);
    dock->setWidget(content);
    return dock;
}

void KVZMainWindow::buildDocks()
{
    // Must come first, because the docks below take the panels it creates.
    buildNavigationWidgets();
    dockEntryList =
        addPanelDock(QStringLiteral("dockEntryList"), tr("Bautagesberichte"), dockWidgetEntryList);
    // Closable alone means the user can hide this dock but neither move nor float it; the same
    // holds for the calendar.
    dockEntryList->setFeatures(QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::RightDockWidgetArea, dockEntryList);

    dockEntryDate =
        addPanelDock(QStringLiteral("dockEntryDate"), tr("Bauberichts-Kalender"), dockWidgetEntryDate);
    dockEntryDate->setFeatures(QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::RightDockWidgetArea, dockEntryDate);
    // Tab from the report list goes to the shown report's first field, then the calendar.
    KVZTabOrder::chain(QList<QWidget*>{dockWidgetEntryList->ui.tableViewEntriesAll} +
                       ui.widgetEntry->tabStops() + QList<QWidget*>{dockWidgetEntryDate});

    // triggered() fires when the user picks the action, not when code calls setVisible().
    // Restoring visibility at start therefore neither shows the hint nor overwrites the setting.
    connect(dockEntryList->toggleViewAction(), &QAction::triggered, this,
            &KVZMainWindow::slot_dockEntryListViewActionTriggered);
    // The title bar's close button closes the dock without triggering the toggle action, so it
    // needs its own connection. It is found by Qt's internal object name; if there is no such
    // button, the connection is skipped.
    if (auto* close = dockEntryList->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton")))
        connect(close, &QAbstractButton::clicked, this, &KVZMainWindow::slot_dockEntryListCloseButtonClicked);
    connect(dockEntryDate->toggleViewAction(), &QAction::triggered, this,
            &KVZMainWindow::slot_dockEntryDateViewActionTriggered);
    if (auto* close = dockEntryDate->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton")))
        connect(close, &QAbstractButton::clicked, this, &KVZMainWindow::slot_dockEntryDateCloseButtonClicked);
    showDockHint = true;

    const auto floatingDock =
        QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    // Created without a parent; the dock becomes its owner through setWidget().
    dockWidgetPrintPreview = new KVZPrintPreviewWidget;
    dockPrintPreview =
        addPanelDock(QStringLiteral("dockPrintPreview"), tr("Druck-Ansicht"), dockWidgetPrintPreview);
    dockPrintPreview->setFeatures(floatingDock);
    addDockWidget(Qt::LeftDockWidgetArea, dockPrintPreview);

    dockSearch = addPanelDock(QStringLiteral("dockSearch"), tr("Volltextsuche"), dockWidgetSearch);
    dockSearch->setFeatures(floatingDock);
    addDockWidget(Qt::LeftDockWidgetArea, dockSearch);

    applyDockStartState();
}

// Runs at construction and again after restoreState(). Without a stored setting the report list
// and calendar are shown.
void KVZMainWindow::applyDockStartState()
{
    CKzSettings settings;
    dockEntryList->setVisible(settings.value(KVZMenuCommands::ShowEntryListKey, true).toBool());
    dockEntryDate->setVisible(settings.value(KVZMenuCommands::ShowEntryDateKey, true).toBool());
    // Floating is set before hiding, so that these two open as separate windows when they are
    // first shown.
    for (QDockWidget* dock : {dockPrintPreview, dockSearch}) {
        dock->setFloating(true);
        dock->hide();
    }
}

void KVZMainWindow::restoreWindowSettings()
{
    CKzSettings settings;
    restoreGeometry(settings.value(GeometryKey).toByteArray());
    // The 0 is the state version and must equal the one passed to saveState(); on a mismatch, or
    // with nothing stored, restoreState() returns false and leaves the layout alone.
    restoreState(settings.value(WindowStateKey).toByteArray(), 0);
    // Has to follow restoreState(), which also brings back each dock's saved visibility and would
    // otherwise override the separate settings.
    applyDockStartState();
}

// Sets the title by document state: "Kelvodex" without a valid document, "Neues Dokument -
// Kelvodex" for a new one, and for a file at /site/Bau.kz2 "Bau.kz2 - Kelvodex". The validity test
// comes first because the other branches read the document.
void KVZMainWindow::updateGui()
{
    qCDebug(kvzLog) << "Updating Gui";
    const QString program = QStringLiteral("Kelvodex");
    if (!document || !document->isStateValid())
        setWindowTitle(program);
    else if (document->isStateNew())
        setWindowTitle(tr("Neues Dokument") + QStringLiteral(" - ") + program);
    else
        setWindowTitle(QFileInfo(document->getFilepath()).fileName() + QStringLiteral(" - ") + program);
}

// Answers -1 while no editor has registered its row hook.
int KVZMainWindow::getCurrentWidgetEntryRow() const
{
    const KVZShellHooks& hooks = KVZShellHooks::instance();
    return hooks.currentRow ? hooks.currentRow() : -1;
}

void KVZMainWindow::slotDocumentOpened(KVZDocument*)
{
    updateGui();
}

void KVZMainWindow::slotDocumentClosed(KVZDocument*)
{
    updateGui();
}

void KVZMainWindow::updateStatusBar()
{
    statusBar()->showMessage(KVZDateText::of(KVZClock::now()));
}

void KVZMainWindow::slot_scriptEnv_scriptErrorOccured(const QString& file, int line, const QString& message)
{
    KVZMessageBox::critical(
        this, tr("Fehler"),
        tr("Fehler in Datei %1 Zeile %2!\n\nNachricht:\n%3").arg(file).arg(line).arg(message));
}

// Shares showDockHint with showEntryDateHint(), so whichever panel is hidden first shows its hint
// and the other stays silent until the window is built again.
void KVZMainWindow::showEntryListHint()
{
    if (!showDockHint)
        return;
    KVZMessageBox::information(
        this, tr("Bautagesberichte wieder einschalten"),
        tr("Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die "
           "Symbolleiste oder die Menüleiste wieder einschalten."));
    showDockHint = false;
}

void KVZMainWindow::showEntryDateHint()
{
    if (!showDockHint)
        return;
    KVZMessageBox::information(this, tr("Bauberichts-Kalender wieder einschalten"),
                               tr("Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die "
                                  "Symbolleiste oder die Menüleiste wieder einschalten."));
    showDockHint = false;
}

// Hiding through the menu shows the hint and then stores false; showing again stores true without
// a box.
void KVZMainWindow::slot_dockEntryListViewActionTriggered(bool checked)
{
    if (!checked)
        showEntryListHint();
    CKzSettings().setValue(KVZMenuCommands::ShowEntryListKey, checked);
}

void KVZMainWindow::slot_dockEntryDateViewActionTriggered(bool checked)
{
    if (!checked)
        showEntryDateHint();
    CKzSettings().setValue(KVZMenuCommands::ShowEntryDateKey, checked);
}

// A click on the close button carries no checked state, so false is stored outright.
void KVZMainWindow::slot_dockEntryListCloseButtonClicked()
{
    showEntryListHint();
    CKzSettings().setValue(KVZMenuCommands::ShowEntryListKey, false);
}

void KVZMainWindow::slot_dockEntryDateCloseButtonClicked()
{
    showEntryDateHint();
    CKzSettings().setValue(KVZMenuCommands::ShowEntryDateKey, false);
}

// The report list's commands act on the report the editor shows; pending edits go first.
void KVZMainWindow::slot_dockWidgetEntryList_doEntryAllAlterNumber(int)
{
    const KVZShellHooks& hooks = KVZShellHooks::instance();
    // The edits are submitted first, and a refusal short-circuits the condition, so the number is
    // not altered while edits are unwritten. The row argument goes unused, because the command
    // acts on the report already shown.
    if (KVZShellHooks::callSubmitEdits() && hooks.alterNumber)
        hooks.alterNumber();
    updateGui();
}

// False when the editor kept its report because its edits could not be written. The
// report is held by its id, since writing the edits may move the rows.
bool KVZMainWindow::showReportOfRow(int row)
{
    const KVZShellHooks& hooks = KVZShellHooks::instance();
    // Read before gotoRow(), because afterwards the same row number may stand for a different
    // report.
    const int id = reportIdOfRow(row);
    if (hooks.gotoRow)
        hooks.gotoRow(row);
    // Sends the row the editor really shows, not the requested one, so listeners stay right when
    // the editor kept its report.
    KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, getCurrentWidgetEntryRow());
    // Suppose the row held id 17: the answer is true only if the editor now shows 17, and false if
    // it stayed on 12. The id >= 0 test keeps an invalid row from matching an editor that shows no
    // report.
    return id >= 0 && KVZShellHooks::callCurrentReport() == id;
}

void KVZMainWindow::slot_dockWidgetEntryList_doEntryAllCopy(int row)
{
    if (showReportOfRow(row) && KVZShellHooks::instance().copyReport)
        KVZShellHooks::instance().copyReport();
}

void KVZMainWindow::slot_dockWidgetEntryList_doEntryAllDelete(int row)
{
    // The check on the left must run first, since deleteReport takes no row and acts on the report
    // shown. Without it, a refused change of report would delete the wrong one.
    if (showReportOfRow(row) && KVZShellHooks::instance().deleteReport)
        KVZShellHooks::instance().deleteReport();
}

void KVZMainWindow::slot_dockWidgetEntryList_doEntryAllChangeUID(int row)
{
    if (showReportOfRow(row) && KVZShellHooks::instance().changeReportAuthor)
        KVZShellHooks::instance().changeReportAuthor();
}

void KVZMainWindow::slot_dockWidgetEntryDate_dateSelected(const QDate& date, bool& found)
{
    // Leaves found as the caller set it, so the caller has to initialise it before emitting.
    if (!document || !document->isStateValid())
        return;
    // The editor writes the shown report's edits before it shows another.
    const KVZShellHooks& hooks = KVZShellHooks::instance();
    found = hooks.gotoDate ? hooks.gotoDate(date) : false;
}

// Sets the actions' own state, so a change made while lockCommands() holds them takes effect after
// the unlock.
void KVZMainWindow::slot_dockWidgetEntryList_doEntryDisableDelete()
{
    ui.actionEntryDelete->setEnabled(false);
    ui.actionEntryAlterNumber->setEnabled(false);
}

void KVZMainWindow::slot_dockWidgetEntryList_doEntryEnableDelete()
{
    ui.actionEntryDelete->setEnabled(true);
    ui.actionEntryAlterNumber->setEnabled(true);
}

bool KVZMainWindow::isSynchronised(const QString& path)
{
    // Compares absolute paths, so a relative and an absolute spelling of the same file share one
    // decision. While the path stays the same the stored answer is reused, and a changed sync list
    // shows only after decideSynchronised() is called again.
    if (QFileInfo(path).absoluteFilePath() != syncDecision.path)
        decideSynchronised(path);
    return syncDecision.synchronised;
}

// Recomputes the answer unconditionally and replaces the stored one. An empty path counts as not
// synchronised without the list being asked.
void KVZMainWindow::decideSynchronised(const QString& path)
{
    syncDecision.path = QFileInfo(path).absoluteFilePath();
    syncDecision.synchronised = !path.isEmpty() && isInSyncFilelist(path);
}

void KVZMainWindow::setCloudSyncActions(bool synchronised)
{
    // Until their commands work both stay disabled.
    const QStringList working = workingActions();
    // Both names are required, because the setEnabled() calls below would undo what
    // disableActionsWithoutCommand() did.
    if (!working.contains(ui.actionStartCloudSync->objectName()) ||
        !working.contains(ui.actionStopCloudSync->objectName()))
        return;
    // Exactly one of the pair is enabled: for a synchronised diary only stopping is offered,
    // otherwise only starting.
    ui.actionStartCloudSync->setEnabled(!synchronised);
    ui.actionStopCloudSync->setEnabled(synchronised);
}
