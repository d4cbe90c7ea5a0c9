#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class KVZDocument;

// The points where the document commands of the main window hand over to the
// cloud synchronisation, the exchange import, the master-data export, the
// report editor and the document's meta values. Each subsystem fills its
// members before the main window is built; an empty member does nothing and
// answers as if the subsystem had nothing to do (no cloud, no sync list, no
// exchange files, no editor).
struct KVZShellHooks
{
    // Cloud synchronisation.
    std::function<bool()> hasAutoSyncFiles;
    std::function<QString()> findGoogleDriveFolder;
    std::function<bool(const QString& path)> isInSyncFilelist;
    std::function<QString(bool silent)> activeCloudFolder;
    std::function<int(const QString& path, const QString& cloudFolder)> syncCloudFile;
    std::function<void(const QString& path)> removeFromSyncFilelist;
    std::function<QStringList()> checkCloudSyncFileList4Sync;
    std::function<void()> syncCloudSyncFileList;
    std::function<void()> updateGuiSyncFileList;
    std::function<void()> purgeManualSyncFileList;
    std::function<QDateTime(const QString& cloudFile)> cloudFileModified;
    std::function<QDateTime(const QString& path)> storedCloudSyncTime;
    std::function<QString(const QString& folder, const QString& fileName)> cloudFileBackupPath;
    std::function<int(const QString& localFile, const QString& cloudFile, bool silent)>
        copyLocalFile2CloudFolder;
    std::function<int(const QString& cloudFile, const QString& localFile, bool silent)>
        copyCloudFile2LocalFolder;

    // Auto-text lists shared through the cloud folder.
    std::function<void()> initCompleters4Sync;
    std::function<void()> syncCompleterTexts;
    // Runs the auto-text list editor; answers its dialog result.
    std::function<int()> editAutoTexts;

    // Report exchange files waiting in the cloud folder.
    std::function<QStringList(const QString& path, const QString& cloudFolder)> cloudReportExchangeFiles;
    std::function<void(const QString& cloudFolder, const QStringList& files, bool& masterDataImported)>
        importCloudReportExchangeFiles;
    // Start-up import of an exchange file into a new document.
    std::function<void(const QString& path)> exchangeReport;

    // Master data: the file for the mobile app (filled through the open connection
    // "MD_EXCHANGE_DB"), the manual-sync offer and the follow-up document.
    std::function<bool(KVZDocument* document)> exportMasterData4Synch;
    std::function<bool(const QString& path)> isInManualSyncFilelist;
    std::function<void(bool companyOrder, bool reportsClosed)> showMasterDataExportMessage;
    std::function<void()> exportMasterData;

    // The report editor.
    std::function<void()> submitEdits;
    std::function<int()> currentRow;
    std::function<void(int row)> gotoRow;
    std::function<void()> showFirstReport;
    std::function<void()> refreshNumberTexts;
    std::function<void()> alterNumber;
    std::function<void()> copyReport;
    std::function<void()> deleteReport;
    std::function<void()> changeReportAuthor;
    std::function<bool(const QDate& date)> gotoDate;
    // Id of the report the editor shows (-1 for none).
    std::function<int()> currentReportId;

    static KVZShellHooks& instance();
    // Back to the empty hooks (tests).
    static void reset();
};
