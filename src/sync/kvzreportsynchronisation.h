#pragma once

#include "kvzexchangefile.h"
#include "kvzmasterdataexport.h"
#include "kvzreportindex.h"
#include "kvzreportrows.h"
#include "kvzreportsynchronisationresult.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <memory>

class KVZBusyNotice;
class KVZDocument;
class QSqlError;
class QWidget;

// An attached document of a diary row that the report merge removes, kept so that
// the merge can link it to the row that replaces it.
struct KVZRecordWithInternalDocument
{
    int entryId = 0;
    int recordId = 0;
    QString tableName;
    QString documentName;
};

// The worker of the report exchange import, made for one user action with the open
// document: it finds the exchange files waiting for the diary, checks and imports
// them (master data first, then the reports) and keeps what a run needs across its
// files: the progress box, the result records and the merge's scratch lists.
class KVZReportSynchronisation : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* ProgressIcon =
        ":/KVZMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";
    static constexpr const char* ManualImportIcon =
        ":/KVZMainWindow/Resources/3 Synch/02-synchronisieren-manuell.ico";
    // The narrowest the result box of a run may be.
    static constexpr int ResultBoxWidth = 500;

    // window is the parent of every box the import shows.
    explicit KVZReportSynchronisation(KVZDocument* document, QWidget* window = nullptr,
                                      QObject* parent = nullptr);
    ~KVZReportSynchronisation() override;

    // Deletes every record of the list and empties it.
    void clearResultList(QList<KVZReportSynchronisationResult*>& list);

    // The names of the exchange files of the diary in the cloud folder, oldest first:
    // the diary's name without its last suffix, ".", 19 characters, ".kze".
    QStringList getCloudReportExchangeFiles(const QString& diaryPath, const QString& cloudFolder);

    // Imports the named files of the cloud folder one after the other, shows one summary of
    // every file and report, then removes the files that were imported. masterDataImported
    // becomes true when a file brought master data. Always 0; a file that cannot be opened
    // ends the run, the others are only left where they are. Both runs keep the window's
    // commands locked until they return, and neither starts inside another (nothing done).
    int importCloudReportExchangeFiles(const QString& cloudFolder, const QStringList& fileNames,
                                       bool& masterDataImported);
    // Imports one chosen file; the summary asks whether to save now and whether to delete the
    // file. 1 imported, -1 it could not be opened, its master data failed or a report failed
    // for a database error, 0 refused by a check. masterDataImported: true when master data
    // came in and were not saved here.
    int importManualReportExchangeFile(const QString& path, bool& masterDataImported);
    // The reports of a file; 0 when they cannot be counted. No message.
    int reportCount(const QString& path);
    // Keeps a result box at least ResultBoxWidth wide.
    static void keepWide(QMessageBox& box);

    // Checks and imports one exchange file: 0 imported, 1 it could not be opened,
    // 2 its master data failed, 3 a check or the report merge failed.
    int importReportExchangeFile(const QString& path, int reportTotal, int reportOffset, int& reportCounter,
                                 bool& masterDataImported);

    // The checks of an exchange file; the first two show their message on failure.
    bool checkFileVersion(QSqlDatabase db, const QString& path);
    bool checkDatabaseName(QSqlDatabase db, const QString& databaseName, const QString& path);
    // -1 no valid creation time, 0 master data older than the diary's, 1 may be imported.
    int checkMasterDataVersion(QSqlDatabase db, QDateTime& creationDateTime);
    // false when the creation time is valid.
    bool getImportVersion(QSqlDatabase db, QDateTime& creationDateTime);

    // Project texts and both company lists of the file: 0 done, 1 refused, 2 failed
    // (nothing kept), 3 the diary has no project record of the file's id.
    int importMasterData(QSqlDatabase db, const QString& path, bool& masterDataImported);

    // The master-data file for the mobile app written through md (registered as
    // "MD_EXCHANGE_DB" on a path where no file lies; opened here when it is not):
    // false after the box of the step that failed, its content then uncommitted.
    bool exportMasterData4Synch(QSqlDatabase md);
    // The same without a box: the failing step's error text goes to `reason`, for the
    // caller's own box.
    bool exportMasterData4Synch(QSqlDatabase md, QString& reason);
    // That writer for the document, as the save that renews the file calls it.
    static KVZMasterDataExport::Fill masterDataWriter(KVZDocument* document, QWidget* parent);
    bool setFileVersion(QSqlDatabase md);
    bool setDatabaseName(QSqlDatabase md, const QString& name);

    // The merge of the file's reports into the diary, each whole or not at all: 0,
    // or 1 when they cannot be read.
    int importReports(QSqlDatabase db, const QString& path, int reportTotal, int reportOffset,
                      int& reportCounter, const QDateTime& importVersion);

    // ---- steps of the merge of one report ----
    // The columns of a diary report that the merge reads; found is false for an id
    // no report has.
    struct StoredReport
    {
        bool found = false;
        QString number;
        bool locked = false;
        int audioId = 0;
        QDate inspectionDate;
        QTime inspectionTimeFrom;
    };
    StoredReport storedReport(int entryId) const;
    // The diary report that is the file's report, -1 for none.
    int entryBySynchId(int fileEntryId, const QString& userId, const QDateTime& creationDate);
    // false when the diary holds a version imported from a newer file.
    bool checkReportVersion(int entryId, const QDateTime& importVersion);
    // Deletes the report's rows (reportRows built) and notes the images and the
    // dictation that only it uses; false when a statement fails.
    bool removeEntry(int entryId);
    // Writes the report's row (columns of the file's entry table) unlocked, with its
    // long texts as rich text and the import version: its id (the replaced report's
    // for a replacement), or -1.
    int appendEntry(bool replacesEntry, int replacedEntryId, QHash<QString, QVariant> values,
                    const QDateTime& importVersion);
    // true when a report of that number, date and start is newer than the diary's
    // highest-numbered report without a higher number: it is offered the next one.
    // maxEntryId is that report, -1 for none.
    bool checkImportedReportNumber(const QString& fileNumber, const QDate& inspectionDate,
                                   const QTime& inspectionTimeFrom, int& maxNumber, int& maxEntryId);
    // Asks (or takes the answer kept for the run) whether the new report takes the
    // next number after the highest one; number is the report's number afterwards.
    // false when writing the new number fails.
    bool renumberEntry(int newEntryId, int maxNumber, int maxEntryId, QString& number);
    // After a replacement: the attached documents of the replaced rows follow the new
    // rows that name them (or are marked removed), removed ones named again come back,
    // and a new row names no document the side database lacks. Nothing without a side file.
    void relinkRecordsOnDocumentsDb4Entry(int newEntryId);
    // Room for one more report number: false after the box when the numbers are used up.
    bool hasNumberRoom();
    // The width the diary's numbers must take before a report numbered `number` (empty
    // for a replacement, which keeps the diary's number) is appended: at 999 and 9999
    // one digit more, and never fewer digits than the new number has. 0 when they have it.
    int numberWidthFor(const QString& number) const;
    // The diary's numbers widened to `width` digits, written in the open transaction.
    bool widenNumbers(int width);
    // false after a box naming it when a new report's number lies beyond the highest a
    // diary can hold.
    bool acceptsReportNumber(const QString& number);

    // ---- child rows of one report: rows appended, or -1 after a failure ----
    // The file's dictation stored in the diary: its new id, 0 when the file has none.
    int importAudioRecording(int audioId, QSqlDatabase exchangeDb, const QString& filePath);
    int importAttendees(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath);
    int importWorkforce(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath,
                        QList<QPair<int, int>>& workforceIds);
    int importTimeRecording(int newWorkforceId, int fileWorkforceId, int newEntryId, int fileEntryId,
                            QSqlDatabase exchangeDb, const QString& filePath);
    // 0 or -1; the deficiencies' new ids by their ids in the file.
    int importProgress(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath,
                       int& delayCount, int& obstructionCount, int& acceptanceCount,
                       QHash<int, int>& deficiencyIds);
    // 0 or -1; each picture the report's photos show, stored once: new id by file id.
    int importImages(int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath,
                     QHash<int, int>& imageIds);
    // 0 or -1; photoCounts holds five counters, one per photo kind. The photos of
    // each kind take the positions 1 to n in the order of their positions in the file.
    int importPhotos(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath,
                     const QHash<int, int>& imageIds, const QHash<int, int>& deficiencyIds, int* photoCounts);
    // 0 or -1.
    int importTask(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath,
                   int& directiveCount, int& auxiliaryServiceCount);
    int importConstructionMeasure(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                  const QString& filePath);
    int importConstructionMaterial(bool replacesEntry, int newEntryId, int fileEntryId,
                                   QSqlDatabase exchangeDb, const QString& filePath);
    int importScheduledDelivery(bool replacesEntry, int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                const QString& filePath);
    int importTelephoneNotice(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                              const QString& filePath);
    int importConcern(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath);
    int importEquipment(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath);

    // "Die Tabelle '<table>' der Datei ... konnte nicht importiert werden." with the reason.
    static QString tableNotImported(const QString& table, const QString& path, const QString& error);
    void showTableNotImported(const QString& table, const QString& path, const QString& error);

    // The progress box of a run: hidden until shown, its text kept while hidden.
    void showProgress();
    void hideProgress();
    void setProgressText(const QString& text);
    QString progressText() const { return progressLine; }

    // A message with one OK button, the busy cursor lifted while it shows.
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);
    QWidget* window() const { return dialogParent; }

    // A file's text as a message shows it: long values are cut.
    static QString shownText(const QString& text);

    // ---- the diary copy and the master-data file for a device (kvzreportsynchronisation_exports.cpp) ----
    static constexpr const char* SdCardIcon = ":/KVZMainWindow/Resources/3 Synch/12-synchronisieren-sd.ico";
    static constexpr const char* UsbIcon = ":/KVZMainWindow/Resources/3 Synch/13-synchronisieren-usb.ico";
    static constexpr const char* SdCardFolderKey = "sdCardExportDir";

    // What the exports ask of the window.
    struct ExportHooks
    {
        // Whether the diary is on the manual-sync list afterwards.
        std::function<bool(const QString& path)> addManualSyncFile2List;
        std::function<void(const QString& path)> addRecentFile;
        // Whether the file may be written; the file system answers when empty.
        std::function<bool(const QString& path)> isWritable;
    };
    ExportHooks exportHooks;

    // The commands: kind 0 the memory-card folder, 1 a USB device, others nothing. Each
    // saves a new or changed diary first, puts it on the manual-sync list and clears the
    // master-data flags once the export is done (a mail once the mail program took it).
    void exportDatabase4SynchOnExternalDataStorage(int kind);
    void exportDatabase4SynchByEmail();
    void exportMasterData4SynchOnExternalDataStorage(int kind);
    void exportMasterData4SynchByEmail();
    // The ways: true when the file was handed over.
    bool exportDatabase4SynchOnSDCard();
    bool exportDatabase4SynchOnUSB();
    bool exportMasterData4SynchOnSDCard();
    bool exportMasterData4SynchOnUSB();
    // The master-data file in the private temporary folder, sent from the sync mail
    // dialog: true when the dialog ended accepted (runMailDialog).
    bool exportMasterDataByEmail(const QString& diaryPath);

public slots:
    void slotRenameCheckboxStateChanged(int state);

public:
    KVZDocument* document;
    QList<KVZReportSynchronisationResult*> resultList;
    QList<int> replacedImageIds;
    QList<int> replacedAudioIds;
    bool renameAnswer = false;
    bool renameForAll = false;
    QList<KVZRecordWithInternalDocument> internalDocuments;
    // Diary companies a master-data import kept although its file lacked them, and those it
    // deleted because its file lacked them.
    QStringList keptCompanies;
    QStringList deletedCompanies;
    // The diary's reports by identity during a merge.
    KVZReportIndex reportIndex;
    // The section rows by report, for replacements; the rows the report being
    // merged has written.
    KVZReportRows reportRows;
    QList<KVZReportRows::Row> writtenRows;

private:
    enum class ExportKind
    {
        DiaryCopy,
        MasterData
    };
    // The common first steps of the commands; false ends the command.
    bool prepareExport(ExportKind kind, bool byMail);
    // The memory-card save dialog at the folder last used; the folder of the chosen
    // file is kept, and its name ends in "." + suffix. Null when cancelled.
    QString chooseMemoryCardFile(const QString& name, const QString& filter, const QString& suffix);
    // A target that is the diary, its working copy or its lock file is refused with a box.
    bool refusedAsDiaryFile(const QString& target);
    bool writeMasterData(const QString& target);
    void showMasterDataExportFailed();
    // The master-data writer's failures: the step's box, or, while `masterDataReason` is
    // set, its error text there. Answers false.
    enum class FailureBox
    {
        SqlError,
        DatabaseError,
        ExportFailed
    };
    bool masterDataFailed(const QSqlError& error, FailureBox box);
    bool insertMeta(QSqlDatabase md, const QString& sql, const QString& placeholder, const QString& value);
    bool insertMasterDataRow(QSqlDatabase md, const QString& sql, const QVariantList& values);
    // True when the mail was handed over; the marks of changed master data are cleared once the
    // mail program took it.
    bool runMailDialog(const QString& attachment, int mode);

    // The result boxes of the two runs; whether "Jetzt speichern" closed the manual one.
    void showCloudSummary(const QString& summary);
    bool askAfterManualImport(const QString& summary, const QString& path, bool& deleteFile);
    // Removes an imported file; false after the warning when it stays.
    bool removeImportedFile(const QString& path, const QString& text);

    // The steps after the file passed its format and owner checks.
    int importCheckedFile(QSqlDatabase db, const QString& path, int reportTotal, int reportOffset,
                          int& reportCounter, bool& masterDataImported);

    QPointer<QWidget> dialogParent;
    QString* masterDataReason = nullptr;
    QString progressTitle;
    QString progressLine;
    QString progressIcon = QLatin1String(ProgressIcon);
    std::unique_ptr<KVZBusyNotice> progressBox;
    // The files this object has checked, so that a run checks each once.
    KVZExchangeFile::CheckedFiles checkedFiles;
};
