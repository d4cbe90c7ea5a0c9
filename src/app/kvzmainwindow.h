#pragma once

#include "ui_kvzmainwindow.h"

#include "kvzexchangefileowner.h"
#include "kvzfiledialoghelper.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class KVZCloudSync;
class KVZCompactDB;
class KVZDocument;
class KVZEditingPlace;
class KVZEntryDateWidget;
class KVZEntryListWidget;
class KVZImageManagerWidget;
class KVZSearchWidget;
class KVZLanguageWidget;
class KVZTipsWidget;
class KVZUpdateDialog;
class QActionGroup;
class QDialog;
class QDockWidget;
class KVZPrintPreviewWidget;
class QSqlDatabase;
class QTimer;

// The one top-level window: owns the document object, the docks and the photo
// windows, keeps the title in step with the document and carries out the
// document commands (new, open, save, save as, close, recent files, sample).
class KVZMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr const char* RecentFileListKey = "recentFileList";
    static constexpr const char* GeometryKey = "MainWindow/geometry";
    static constexpr const char* WindowStateKey = "MainWindow/windowState";
    static constexpr const char* ActiveCloudKey = "syncCloud/activeCloud";
    static constexpr const char* ActiveGDriveFolderKey = "syncCloud/activeGDriveFolder";
    static constexpr const char* DemoProjectFolder = "../Projects/";
    static constexpr const char* DemoProjectFile = "Ejemplo.kz2";
    static constexpr const char* RecentFileIcon = ":/KVZMainWindow/Resources/1 Datei/03-datei-recent.ico";

    explicit KVZMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KVZMainWindow() override;

    Ui_KVZMainWindowClass ui;

    KVZDocument* document = nullptr;
    QDockWidget* dockEntryList = nullptr;
    KVZEntryListWidget* dockWidgetEntryList = nullptr;
    QDockWidget* dockEntryDate = nullptr;
    KVZEntryDateWidget* dockWidgetEntryDate = nullptr;
    QDockWidget* dockPrintPreview = nullptr;
    KVZPrintPreviewWidget* dockWidgetPrintPreview = nullptr;
    QDockWidget* dockSearch = nullptr;
    KVZSearchWidget* dockWidgetSearch = nullptr;
    KVZImageManagerWidget* imageManagerWidget1 = nullptr;
    KVZImageManagerWidget* imageManagerWidget2 = nullptr;
    KVZImageManagerWidget* imageManagerWidget3 = nullptr;
    KVZImageManagerWidget* imageManagerWidget4 = nullptr;
    KVZImageManagerWidget* imageManagerWidget5 = nullptr;

    QStringList recentFileList;
    int activeCloud = 0;
    bool showDockHint = true;

    // Restores geometry and window state; the report list and the calendar
    // keep following their own settings, print view and search stay hidden.
    void restoreWindowSettings();

    void updateGui();
    int getCurrentWidgetEntryRow() const;

    // Runs "Bautagesberichte auswählen": 0 cancelled, -1 nothing matched, 1 ids chosen
    // (in report-number order); the output kind and, for PDF, a file name are set.
    int displayEntrySelector(QList<int>& entryIds, int preselectedMode, const QString& labelText, int kind,
                             int& outputKind, QString& fileName);

    // Whose road leads to another diary: the user's (the menus, the recent files, the start page,
    // the sync lists, the start-up) or that of the run holding the window (KVZCommandLock), which
    // replaces the diary it works on as a step of its own. While a run holds the window, a road
    // of the user's is refused and leaves the open diary as it is, as the window's close does.
    enum class Road
    {
        User,
        Run
    };
    // open: 0 opened, 1 cancelled or refused, 2 nothing opened.
    bool createDocument(bool hideSyncButton, Road road = Road::User);
    int openDocument(const QString& path, bool noRecentEntry, bool skipSave, Road road = Road::User);
    bool closeDocument(bool askSave);
    int saveDocument(bool saveAs, bool explicitSave);
    // A save from outside the window's own save (KVZShellHooks::saveOpenDiary).
    int saveOpenDiary(const std::function<int()>& save);

    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);
    void updateGuiRecentFileList();

    // The cloud synchronisation: the two sync lists, their menu and the cloud folder.
    KVZCloudSync* cloudSync = nullptr;

    // After a manual exchange import that is saved at once: the editor shows the first report.
    void updateGui4ManualReportExchangeFileImport();
    // Imports an exchange file (chosen when path is empty) into the diary it belongs to: the open
    // one, a listed one, one picked by hand, or a new one.
    void exchangeReport(const QString& path);
    // The first local copy of a diary of the cloud folder, registered for automatic synchronisation.
    void newCloudFile(const QString& cloudFilePath);
    // The diary of an exchange file of the cloud folder found or made, synchronised and merged.
    void newCloudExchangeFile(const QString& kzeFile, const QString& cloudFolder);

    // Whether the diary is synchronised automatically (absolute path).
    bool isInSyncFilelist(const QString& path) const;
    // The list of synchronised diaries, one of them opened on request; a box when it is empty.
    void showCloudSyncFiles();

    static QString demoProjectPath();
    void openDemoProject();

    // The actions with a command; every other action stays disabled until its
    // command is connected.
    static QStringList workingActions();

    // Compacts the open document (menu, the save's offer, the dictation manager).
    void compactDB(bool saveAfter);

    KVZTipsWidget* tipsDialog = nullptr;
    KVZTipsWidget* welcomeDialog = nullptr;
    KVZLanguageWidget* languageDialog = nullptr;
    KVZUpdateDialog* updateDialog = nullptr;

signals:
    void rehighlightAllSpellCheckerWidgets();
    void signal_startSpellCheckerDialog();

public slots:
    void slotDocumentOpened(KVZDocument* doc);
    void slotDocumentClosed(KVZDocument* doc);
    void updateStatusBar();
    void slot_scriptEnv_scriptErrorOccured(const QString& file, int line, const QString& message);
    void slot_dockEntryListViewActionTriggered(bool checked);
    void slot_dockEntryDateViewActionTriggered(bool checked);
    void slot_dockEntryListCloseButtonClicked();
    void slot_dockEntryDateCloseButtonClicked();
    void slot_dockWidgetEntryList_doEntryAllAlterNumber(int row);
    void slot_dockWidgetEntryList_doEntryAllCopy(int row);
    void slot_dockWidgetEntryList_doEntryAllDelete(int row);
    void slot_dockWidgetEntryList_doEntryAllChangeUID(int row);
    void slot_dockWidgetEntryDate_dateSelected(const QDate& date, bool& found);
    void slot_dockWidgetEntryList_doEntryDisableDelete();
    void slot_dockWidgetEntryList_doEntryEnableDelete();
    void slot_dockWidgetSearch_entryClicked(int reportId, const QString& term, bool caseSensitive,
                                            bool wholeWord);
    void slot_document_checkForSubmit();
    void slot_actionRecentFile_triggered();

    void on_actionFileNew_triggered();
    void on_actionFileOpen_triggered();
    void on_actionFileSave_triggered();
    void on_actionFileSaveAs_triggered();
    void on_actionOpenDemoProject_triggered();
    void on_actionStartCloudSync_triggered();
    void on_actionExchangeReport_triggered();
    void on_actionExchangeReport_2_triggered();
    void on_actionSyncNewCloudFile_triggered();
    void on_actionStopCloudSync_triggered();
    // The cloud choice, the Google Drive and Dropbox folders, the list of synchronised diaries, the
    // short helps.
    void on_actionSelectCloud_triggered();
    void on_actionChangeGoogleDriveFolder_triggered();
    void on_actionChangeDropboxFolder_triggered();
    void on_actionShowCloudSyncFiles_triggered();
    void on_actionDropboxSyncShortHelpMobile_triggered();
    void on_actionDropboxSyncShortHelpNotebook_triggered();
    void on_actionGoogleSyncShortHelpChangeFolder_triggered();

    // Help menu and the pages shown after start-up.
    void displayTip();
    void displayWelcomePage();
    void on_actionHelpHints_triggered();
    void on_actionShowWelcomePage_triggered();
    void on_actionHelpShowHelp_triggered();
    void on_actionHelpInfoDialog_triggered();
    void on_actionFileExit_triggered();
    void on_actionUpdateTest_triggered();

    // Settings.
    void on_actionSettingsLanguage_triggered();
    void on_actionExportImportSettings_triggered();
    void on_actionFotos_verkleinern_triggered();
    void on_actionSettingsSketchSize_triggered();
    void on_actionFileSizeWarning_triggered();
    void on_actionCompactDB_triggered();
    void on_actionVorschlagtexte_triggered();
    void on_actionStartSpellChecking_triggered();
    void on_actionStartSpellCheckerDialog_triggered();
    void on_actionDictationManager_triggered();
    void on_actionSchriftarten_triggered();
    void on_actionDrucktexte_triggered();
    void on_actionNumberOfBackups_triggered();
    void on_actionSettingsProjectLogo_triggered();

    // View.
    void on_actionViewToolbar_triggered();
    void on_actionViewStatusbar_triggered();
    void on_actionViewEntryList_triggered();
    void on_actionEntrySearchByDate_triggered();
    void on_actionSettingsSearch_triggered();

    // Report commands of the editor and its help buttons.
    void on_actionEntryNew_triggered();
    void on_actionEntryInsert_triggered();
    void on_actionEntryCopy_triggered();
    void on_actionEntryDelete_triggered();
    void on_actionEntryAlterNumber_triggered();
    void on_actionEntryChangeUID_triggered();
    void on_actionSettingsChangeUID_triggered();
    void on_widgetEntry_doOpenHelp(int page);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The one check of the roads above and of the window's close.
    static bool runKeepsOut(Road road);
    void buildCloudSync();
    // The steps of the manual and first imports (kvzmainwindow_exchange.cpp).
    KVZExchangeFileOwner readExchangeFileOwner(const QString& path);
    bool openDiaryOfExchangeFile(const KVZExchangeFileOwner& owner);
    bool replaceOpenDiary(const QString& path);
    QString placeNewDiary(const QString& diaryName, const QString& cloudFolder, bool forCloud);
    QString chooseLocalFolder(const QString& title, const QIcon& windowIcon, const QString& cloudFolder,
                              KVZFileDialogHelper::KVZFileDialogType type, bool outsideCloud);
    void importExchangeFileIntoOpenDiary(const QString& path);
    bool mayReplaceLocalDiary(const QString& target);
    void switchCloudSyncOnSilently();
    void readCloudSettings();
    void runStartHooks();
    void adjustForm();
    void disableActionsWithoutCommand();
    QDockWidget* addPanelDock(const QString& objectName, const QString& title, QWidget* content);
    void buildDocks();
    void buildNavigationWidgets();
    void connectNavigation();
    void buildPhotoWindows();
    void connectPhotoWindows();
    void runPhotoWindow(KVZImageManagerWidget* window, int row);
    void buildShellDialogs();
    void buildCompaction();
    void setUpSpellingActions();
    void buildDictationHooks();
    void clearDictationHooks();
    void applyDockStartState();
    void showEntryListHint();
    void showEntryDateHint();
    void setCloudSyncActions(bool synchronised);
    // The "Automatisch" entries shown for the active cloud.
    void showCloudCommands();
    void showSyncShortHelp(const QString& title, const char* icon, const QString& text,
                           const QSize& textSize);
    bool showReportOfRow(int row);
    void connectEntryWidget();
    void disconnectEntryWidget();

    QString activeCloudFolder(bool silent) const;
    bool isInsideCloudFolder(const QString& path) const;
    void warnAboutFileSize(const QString& path);
    bool askAboutFileSize(const QString& text, bool& dontShowAgain, bool& doExport);
    void syncCompleterTexts();

    bool isWriteProtected(const QString& path) const;
    int askSaveChanges(bool writeProtected, const QString& oldPath);
    enum class CloudConflict
    {
        None,
        KeepLocal,
        KeepCloud
    };
    CloudConflict checkCloudConflict(const QString& oldPath, const QString& cloudFile);
    int runCloudStep(CloudConflict conflict, const QString& oldPath, const QString& cloudFile);

public:
    // The open diary's rows of one table copied by position into target (see KVZRowCopy).
    int columnCount(const QString& table) const;
    bool insertMasterData(QSqlDatabase target, const QString& table, const QString& where) const;

private:
    bool isInManualSyncFilelist(const QString& path) const;
    // saveDocument's steps, with the editor's place kept around them.
    int runSave(bool saveAs, bool explicitSave);
    // Whether a value the report's fields or cells cannot take stops the save; the user is
    // told which field holds it, and it keeps its text and gets the focus.
    bool refusedValueStopsSave();
    void afterSave(int reportId);
    void showReportAgain(int reportId);
    // The user back where they were in the editor after a save (KVZEditingPlace).
    void backToPlace(const KVZEditingPlace& place);
    void offerManualSyncExport();

    // Whether the diary at the path is synchronised automatically: decided when it is
    // opened (or first asked) and kept while that path stays open.
    bool isSynchronised(const QString& path);
    void decideSynchronised(const QString& path);
    struct SyncDecision
    {
        QString path;
        bool synchronised = false;
    };
    SyncDecision syncDecision;

    QTimer* clock = nullptr;
    std::unique_ptr<KVZCompactDB> compaction;

    // While an import or a synchronisation runs, every command of the window is disabled.
    void lockCommands(bool locked);
    QActionGroup* lockedCommands = nullptr;

    // ---- output commands: reports, mail, lists, templates, exports (kvzmainwindow_output.cpp) ----
public:
    class KVZMailDialog* mailDialog = nullptr;

    static QString createFilename4ImageExport(QString documentPath, QString reportNumber, QString userId,
                                              int photoId, int photoType);
    // Template rendering: nothing is rendered; the PDF export answers false.
    void printReport(const QString& templatePath);
    bool exportReport2PDF(const QString& templatePath, QString& pdfPath);
    void runReport(const QString& templatePath);
    // The standard data-sheet template, asked for when missing; empty when cancelled.
    QString projectDataTemplate();
    // The data-sheet PDF: the remembered folder, else the diary's, documents or home folder.
    QString projectDataPdfPath();
    void uploadPhotoAlbum();

public slots:
    void on_actionFilePrintCurEntry_triggered();
    void on_actionFilePDFCurEntry_triggered();
    void on_actionFilePreviewEntry_triggered();
    void on_actionFilePrintEntries_triggered();
    void slot_dockWidgetEntryList_doEntryAllPrint(int row);
    void slot_dockWidgetEntryList_doEntryAllPdf(int row);
    void slot_dockWidgetEntryList_doEntryAllMail(int row);
    void on_actionEntrySendAsEmail_triggered();
    void on_actionFilePrintEmptyEntry_triggered();
    void on_actionFilePrintCompanyList_triggered();
    void on_actionToolbarPrintCompanyList_triggered();
    void on_actionMangelListe_triggered();
    void on_actionObstructionList_triggered();
    void on_actionDelayList_triggered();
    void on_actionDirectiveList_triggered();
    void on_actionAuxiliaryServiceList_triggered();
    void on_actionMaterialList_triggered();
    void on_actionMeasureList_triggered();
    void on_actionDeliveryList_triggered();
    void on_actionTimeRecording_triggered();
    void on_actionEquipment_triggered();
    void on_actionPrintoutSettings_triggered();
    void on_actionProjektdatenblatt_triggered();
    void sl_ProjectdataPreview();
    void on_actionEigene_Berichte_triggered();
    void on_actionImagesExport_triggered();
    void on_actionDataExport_triggered();
    void on_actionViewPhotoAlbum_triggered();
    void on_actionUploadPhotoAlbum_triggered();

private:
    void buildOutputCommands();
    bool hasReportModel() const;
    QString projectName() const;
    QString documentFolder() const;
    QString reportPdfName(int row) const;
    int reportIdOfRow(int row) const;
    // The id of the list's row once the shown report's edits are written; -1 when they
    // could not be, or for no row.
    int listReportAfterSubmit(int row);
    void printReports(const QList<int>& reportIds, int outputKind, const QString& fileName,
                      const QString& folder);
    void printCurrentReport(int outputKind);
    void runListCommand(int listKind);
    // The list printout dialog of the kind for the report, run modally.
    static void runListDialog(QWidget* parent, KVZDocument* doc, int reportId, int listKind,
                              const QString& project);
    void printCompanyList();
    // ---- end of the output commands ----

    // ---- exchange with mobile devices by hand (kvzmainwindow_deviceexport.cpp) ----
public:
    // After a save or clean-up of a diary on the manual-sync list whose master data changed:
    // offers the master-data file by e-mail or memory card; clears the master-data flags.
    void showMasterDataExportMessage(bool companyOrderChanged, bool reportsClosed);
    static QString masterDataNoticeText(bool companyOrderChanged, bool reportsClosed);

public slots:
    void on_actionExportDatabaseByEmail_triggered();
    void on_actionExportDatabaseBySdCard_triggered();
    void on_actionExportDatabaseByUSB_triggered();
    void on_actionExportMasterDataByEmail_triggered();
    void on_actionExportMasterDataBySdCard_triggered();
    void on_actionExportMasterDataByUSB_triggered();
    void on_actionEntryExportPocketPC_triggered();
    void on_actionEntryExportPocketPCCompany_triggered();
    void on_actionEntryImportPocketPC_triggered();

private:
    void runDeviceExport(const std::function<void(class KVZReportSynchronisation& worker)>& command);
    bool beginHandheldCommand();
    bool askForHandheldFolder();
    void runHandheldScript(int mode, int reportId);
    // ---- end of the exchange with mobile devices ----

    // ---- project data and the company lists (kvzmainwindow_addressbook.cpp) ----
public:
    // Built at start and kept; bound to the document while one is open.
    class KVZProjectDataWidget* projectDataDialog = nullptr;

public slots:
    void on_actionSettingsProjectData_triggered();
    void on_actionSettingsCompanyList_triggered();
    void on_actionFormatCompany_triggered();
    void on_actionImportExternalCompanies_triggered();
    void on_actionEntryImportTextCompany_triggered();
    void on_actionEntryExportTextCompany_triggered();

private:
    void buildAddressBook();
    // ---- end of project data and the company lists ----

    // ---- the follow-up document (kvzmainwindow_followup.cpp) ----
public:
    // Despite its name, the follow-up document writer: fills the unopened connection db with
    // the follow-up document of the open diary and marks the diary "exportedTo" targetPath.
    bool ExportMasterData(QSqlDatabase db, const QString& targetPath);
    // The diary's "exportedTo" value; found tells whether it has one.
    QString check4ExportedMasterData(bool& found) const;

public slots:
    // "Kelvodex Folgedatei anlegen", also run from the large-file notice.
    void on_actionExportMasterData_triggered();
    // ---- end of the follow-up document ----
};

// The one main window; the parent of every message box of the program.
extern KVZMainWindow* mainWindow;
