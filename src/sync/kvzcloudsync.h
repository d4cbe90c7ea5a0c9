#pragma once

#include "kvzcloudcopies.h"
#include "kvzcloudfolders.h"
#include "kvzmanualsynclist.h"
#include "kvzsyncfilelist.h"
#include "kvzsynctimes.h"

#include <QObject>
#include <QPointer>

#include <functional>

class KVZDocument;
class QFileInfo;
#include <QMenu>
#include <QWidget>

// The cloud synchronisation of the main window: the list of automatically synchronised
// diaries, the list of diaries exchanged by hand, the menu of both, and the cloud folder.
// The window owns one and hands it what it needs of the window through the hooks. Both lists
// live in the settings only (each question reads them, each change writes at once), so two
// copies of the program keep each other's entries.
class KVZCloudSync : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* AutoSyncIcon =
        ":/KVZMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";
    static constexpr const char* ManualSyncIcon =
        ":/KVZMainWindow/Resources/3 Synch/02-synchronisieren-manuell.ico";
    // The program's key and secret at the Dropbox service.
    static constexpr const char* DropboxAppKeyKey = "syncCloud/dropboxAppKey";
    static constexpr const char* DropboxAppKeyDefault = "pw4qzk7ncy2hrle";
    static constexpr const char* DropboxAppSecretKey = "syncCloud/dropboxAppSecret";
    static constexpr const char* DropboxAppSecretDefault = "gu9skw3boye7npx";
    // The wait for the app folder after the authorization: this many looks, this far apart.
    static constexpr int AppFolderLooks = 7;
    static constexpr int AppFolderLookPauseMs = 3000;

    struct Hooks
    {
        // The window's document commands: open (0 open, 1 cancelled or refused, 2 nothing
        // opened), create, save (0, 1 cancelled, 2 failed) and close. Open and create are the
        // user's and refused while a run holds the window; the run holding it opens its next
        // diary through openDocumentInRun.
        std::function<int(const QString& path, bool noRecentEntry, bool skipSave)> openDocument;
        std::function<int(const QString& path, bool noRecentEntry, bool skipSave)> openDocumentInRun;
        std::function<bool(bool hideSyncButton)> createDocument;
        std::function<int(bool saveAs, bool explicitSave)> saveDocument;
        std::function<bool(bool askSave)> closeDocument;
        std::function<void(const QString& path)> addRecentFile;
        // The window's title and the editor's sync button.
        std::function<void()> updateGui;
        std::function<void(bool visible)> setSyncButtonVisible;
        // The active cloud: 0 none, 1 Dropbox, 2 Google Drive.
        std::function<int()> activeCloud;
        // Makes the cloud active (the setting is written already).
        std::function<void(int cloud)> setActiveCloud;
        // The commands that switch synchronisation on and off, set for a synchronised diary or not.
        std::function<void(bool synchronised)> setCloudSyncActions;
        // The open diary (null for none) and whether its file may not be written.
        std::function<KVZDocument*()> document;
        std::function<bool(const QString& path)> isWriteProtected;
        // The diary at the path was taken into the list or out of it.
        std::function<void(const QString& path)> syncStateChanged;
    };

    // The window is the parent of every box; syncFilesMenu is the menu "Synchronisierte
    // Dateien..." (may be null).
    KVZCloudSync(QWidget* window, QMenu* syncFilesMenu, Hooks hooks);
    ~KVZCloudSync() override;

    Hooks& hooks() { return h; }
    // The menu is rebuilt whenever the menu that holds it opens.
    void setSyncFilesMenu(QMenu* syncFilesMenu);
    KVZCloudFolders& folders() { return cloudFolders; }

    // ---- the list of automatically synchronised diaries ----
    // Puts the diary first, creates the auto-text exchange file for the only entry, takes the
    // diary off the manual list and rebuilds the menu.
    void addSyncFile2List(const QString& path, const syncTimes& times);
    bool setDate4SyncFile(const QString& path, const QDateTime& localTime, const QDateTime& cloudTime);
    // Takes every listed diary out (after the question when ask: those it named) and deletes the
    // auto-text exchange file when the list is empty then.
    void clearSyncFilelist(bool ask);
    int countSyncFiles() const { return syncFiles.count(); }
    QStringList getSyncFilePathList() const { return syncFiles.paths(); }
    QStringList getFilenamesFromSyncFiles() const { return syncFiles.fileNames(); }
    QString checkSyncFileList4CloudFile(const QString& fileName) const
    {
        return syncFiles.findContaining(fileName);
    }
    bool isInSyncFilelist(const QString& path) const { return syncFiles.contains(path); }
    // Takes the diary out; an empty list deletes the auto-text exchange file.
    void removeFromSyncFilelist(const QString& path);
    QDateTime getDatefromSyncFile(const QString& path, int which) const
    {
        return syncFiles.syncTime(path, which);
    }
    const KVZSyncFileList& syncFileList() const { return syncFiles; }
    // Deletes "Completer.xml" of the active cloud folder and the last exchange time.
    bool deleteCompleterXMLFile();
    static QDateTime getlastModifiedDateTime4CloudSync(const QFileInfo& info);

    // ---- the list of diaries exchanged by hand ----
    void purgeManualSyncFileList();
    bool isInManualSyncFilelist(const QString& path) const { return manualSyncFiles.contains(path); }
    // Puts the diary on the list, switching its automatic synchronisation off first (asked).
    bool addManualSyncFile2List(const QString& path);
    void removeFromManualSyncFilelist(const QString& path);
    QString checkManualSyncFileList4File(const QString& name) const
    {
        return manualSyncFiles.findContaining(name);
    }
    const KVZManualSyncList& manualSyncFileList() const { return manualSyncFiles; }

    // ---- the menu of both lists ----
    void updateGuiSyncFileList();
    void setSyncButtonVisible(bool visible);

    // ---- the cloud folder ----
    QString getActiveCloudFolder(bool silent);
    int getCloudFolder(int cloud, QString& folder, bool silent)
    {
        return cloudFolders.getCloudFolder(cloud, folder, silent);
    }
    int changeGDriveFolder() { return cloudFolders.changeGDriveFolder(); }
    // Asks for another folder to serve as the Dropbox; the synchronised diaries' cloud files
    // are copied into it when the user wants, and the old folder keeps its files.
    void changeDropboxFolder();
    // The one-time Dropbox authorization for a root without the program's folder; true when the
    // folder is there afterwards. Every failure but a cancel is told in a box.
    virtual bool authorizeDropbox(const QString& root);

    // ---- keeping a diary in step with its cloud copy ----
    // 2 downloaded, 1 uploaded, 0 nothing to do, -1 upload failed, -2 no cloud copy, -3 no diary,
    // -4 neither, -5 conflict not resolved, -6 no times recorded, -7 download failed.
    int syncCloudFile(const QString& localPath, const QString& cloudFolder);
    // 0 both there (or no path), 1 no cloud copy, 2 no diary, 3 neither; each with its box.
    int cloudSyncFileErrorHandler(const QString& localPath, const QString& cloudFolder);
    // -1 no path, 0 nothing in the way, 1/-3/-4 missing files, -7 no times, 2 conflict resolved
    // (cloud copy backed up, diary uploaded), -5 the backup failed, -6 the upload failed.
    int cloudSyncConflictHandler(const QString& localPath, const QString& cloudFolder);
    // Whether the listed diary or its cloud copy changed since the last copy; no box.
    bool checkCloudSyncFile4Sync(const QString& localPath, const QString& cloudFolder) const;
    int copyLocalFile2CloudFolder(const QString& localPath, const QString& cloudFile, bool silent);
    int copyCloudFile2LocalFolder(const QString& cloudFile, const QString& localPath, bool silent);
    static QString getCloudFileBackupPath(const QString& folder, const QString& fileName);
    // Keeps the diary as it stands beside it before the cloud version replaces it; both boxes.
    bool keepLocalVersion(const QString& localPath) { return copies().keepLocalVersion(localPath); }
    // The cloud copy's path of a diary, in native separators.
    static QString cloudFilePath(const QString& cloudFolder, const QString& localPath);
    // Brings every listed diary in step; a list that lies in the other cloud switches it.
    void syncCloudSyncFileList();
    // The listed diaries that changed on either side since their last copy.
    QStringList checkCloudSyncFileList4Sync();

    // ---- switching synchronisation of the open diary on and off ----
    // Lists the open diary and places its first copy in the cloud folder; true when it is
    // listed afterwards. Silent leaves out the introduction, the format question and the notices.
    virtual bool startCloudSync(bool silent);
    // Takes the open diary off the list and its copy and master data out of the cloud folder,
    // after the waiting mobile changes were taken over or given up; true when it is unlisted.
    virtual bool stopCloudSync(bool ask);
    // The cloud folder's master-data file of a diary: "<complete base name>.mdd".
    static QString masterDataFilePath(const QString& cloudFolder, const QString& documentPath);
    // The notice after the first copy, naming the size from ProgressFromBytes on.
    static QString firstCopyNotice(qint64 localSize);

    // ---- the exchange files waiting in the cloud folder ----
    // The names of the diary's waiting files, oldest first.
    QStringList cloudReportExchangeFiles(const QString& path, const QString& cloudFolder);
    // Merges the files into the open diary; the editor has let go of its report.
    void runCloudImport(const QString& cloudFolder, const QStringList& files, bool& masterDataImported);
    // Writes the editor's edits, lets go of the shown report, merges the files, shows the first
    // report and marks the master data for the next save; false (nothing imported) when the
    // edits could not be written.
    bool importExchangeFiles(KVZDocument& doc, const QString& cloudFolder, const QStringList& files);

public slots:
    // Opens the diary of the menu entry that sent the signal; a new document when that fails.
    void slot_actionSyncFile_triggered();

private:
    QWidget* messageParent() const { return window; }
    KVZCloudCopies copies();
    // Takes the listed paths out, deletes the auto-text exchange file when none is left and
    // rebuilds the menu.
    void takeOutOfSyncFileList(const QStringList& paths);
    // Runs a switch on the open diary and tells the window its new state.
    bool onOpenDocument(bool (KVZCloudSync::*step)(KVZDocument&, bool), bool flag);

    // The steps of switching on and off (kvzcloudsync_switch.cpp).
    enum class Version
    {
        Stop,
        Local,
        Cloud
    };
    bool switchOn(KVZDocument& doc, bool silent);
    bool prepareDocument(KVZDocument& doc, bool silent);
    Version resolveSameName(KVZDocument& doc, const QString& path, const QString& cloudFolder);
    bool saveBeforeFirstCopy(KVZDocument& doc, const QString& path, qint64 localSize);
    bool placeFirstCopy(const QString& path, const QString& cloudFolder, qint64 localSize, bool silent);
    void listAndFinish(KVZDocument& doc, const QString& path, const QString& cloudFolder, qint64 localSize,
                       bool silent);
    bool switchOff(KVZDocument& doc, bool ask);
    bool handleExchangeFiles(KVZDocument& doc, const QString& path, const QString& cloudFolder);
    bool takeOverCloudCopy(KVZDocument& doc, const QString& path, const QString& cloudFile);
    bool closeAndReplace(KVZDocument& doc, const QString& path, const QString& cloudFile, bool& copied);
    void removeFromCloudFolder(const QString& file);
    int saveInPlace(KVZDocument& doc);

    QPointer<QWidget> window;
    QPointer<QMenu> menu;
    Hooks h;
    KVZSyncFileList syncFiles;
    KVZManualSyncList manualSyncFiles;
    KVZCloudFolders cloudFolders;
};
