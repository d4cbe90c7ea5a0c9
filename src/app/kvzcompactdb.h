#pragma once

#include "kvzmasterdataexport.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include <functional>

class KVZBusyNotice;
class KVZDocument;
class QSqlDatabase;
class QWidget;

// Compacting the open document: removes the images nothing refers to (once per document),
// rebuilds the working copy with "VACUUM", compacts the attached-documents database,
// optionally saves in place and reports how much smaller the file became. The main window
// owns one, fills the hooks with its own operations and calls compactDB / the menu command.
class KVZCompactDB
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    static constexpr const char* DatabaseIcon = ":/KVZMainWindow/Resources/1 Datei/08-datei-datenbank.ico";
    static constexpr int NoticePauseMs = 5000;

    // What compaction needs from the main window and the rest of the program. A missing
    // hook counts as "nothing to do" except saveInPlace, whose absence is a failed save.
    struct Hooks
    {
        std::function<int()> saveInPlace;                   // in place, editor's edits first: 0, 1 or 2
        std::function<int()> saveUntitled;                  // the window's save with a name: 0, 1 or 2
        std::function<void()> compactSideDatabase;          // KVZDocument::compactDocumentDB(false, false)
        std::function<bool()> submitPendingEdits;           // false when the editor kept unwritten edits
        std::function<bool(const QString&)> isSynchronised; // automatic sync, decided at open
        std::function<QString(bool)> getActiveCloudFolder;  // with messages for false
        KVZMasterDataExport::Fill exportMasterData;         // fills the master-data file
        std::function<bool(const QString&)> isInManualSyncFilelist;  // manual-sync list
        std::function<void(bool, bool)> showMasterDataExportMessage; // (companyOrderChanged, reportsClosed)
    };

    KVZCompactDB(KVZDocument* document, QWidget* parent, Hooks hooks = Hooks());

    Hooks& hooks() { return h; }

    void compactDB(bool saveAfter);
    // 0 done or nothing to do, 1 failure (nothing deleted).
    int removeObsoleteImages();
    // The menu command "Datenbank bereinigen".
    void on_actionCompactDB_triggered();

    // Blocks the calling thread for ms milliseconds without processing events
    // (KVZSleep, which tests replace).
    static void mySleep(int ms);

    // "%1 KB" below 1,024,000 bytes (bytes / 1024), else "%1 MB" (bytes / 1,024,000).
    static QString sizeText(qint64 bytes);
    // The result box's text for the working copy's sizes before and after.
    static QString resultText(qint64 before, qint64 after);

private:
    bool prepareMenuCompaction();
    int showDatabaseBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                        const QString& okText = QString(), const QString& cancelText = QString());
    void failed();
    bool runVacuum(KVZBusyNotice& notice);
    bool saveAfterCompaction(KVZBusyNotice& notice);
    // The save in place; for an automatically synchronised diary with master data to export,
    // with its master-data file renewed (KVZMasterDataUpdate).
    int saveRenewingMasterData();
    void offerManualSyncExport();
    qint64 workingCopySize() const;

    QPointer<KVZDocument> document;
    QPointer<QWidget> parent;
    Hooks h;
};
