#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>

class KVZSqlTableModel;
class KVZAllEntryTableModel;
class QScriptEngine;
class KVZMetaSettings;
class KVZReportNumbers;

// The unsaved-changes flag the program acts on; set through KVZDocument::setModified.
extern bool doc_modified;

// The one open diary document. The same object holds one document after another:
// create, open, save and close change the database behind it.
class KVZDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool state_valid READ isStateValid)
    Q_PROPERTY(bool state_new READ isStateNew)
    Q_PROPERTY(bool state_modified READ isStateModified)
    Q_PROPERTY(QString filepath READ getFilepath)
    Q_PROPERTY(QString filepath_working_copy READ getFilepathWorkingCopy)
    Q_PROPERTY(bool state_saved READ isStateSaved)

public:
    static constexpr const char* ConnectionName = "KDXDOC";
    static constexpr const char* CurrentFileVersion = "0.4";
    static constexpr const char* SchemaResource = ":/KVZDatabase/Resources/database_create.sql";
    // The tables of a report exchange file written by the mobile app.
    static constexpr const char* ExchangeSchemaResource = ":/KVZDatabase/Resources/exchangeDB_create.sql";
    static constexpr const char* MasterDataSchemaResource = ":/KVZDatabase/Resources/masterdataDB_create.sql";

    enum class TempKind
    {
        File,
        Folder
    };

    explicit KVZDocument(QObject* parent = nullptr);
    ~KVZDocument() override;

    static KVZDocument* theDocument;
    static QSqlDatabase* database();

    // Marks the open diary as changed (or saved): the one writer of doc_modified. A commit of
    // the working copy that changed its rows marks it by itself (KVZDocumentMarks).
    static void setModified(bool modified);
    // Whether a save would store something the file does not hold: the mark, or an edit the
    // editor shows and has not written yet.
    static bool isModified();

    // Free temporary names "<tmp>/kdx_temp.<up>.<r>[.<suffix>]", created exclusively
    // (as an empty file or a folder) inside a private per-user folder.
    static QString findFreeTempFile(const QString& suffix, TempKind kind = TempKind::File);
    QString getFreeTempFile(const QString& suffix);
    // The private per-user folder that holds every temporary name.
    static QString tempRoot();
    // Test hook: replaces the random part of temporary names (null restores it).
    static void setTempRandomSource(std::function<quint32()> source);

    void beginTransaction();
    // Commits when the outermost level ends; a commit that fails is rolled back and
    // answers false.
    bool endTransaction();

    // Installs the global "document" (a KVZScriptDocument the engine owns).
    void setupScriptEngine(QScriptEngine* engine);
    int transactionLevel() const { return transactionDepth; }

    bool isStateValid() const { return state_valid; }
    bool isStateNew() const { return state_new; }
    bool isStateModified() const { return true; }
    bool isStateSaved() const { return state_saved; }
    bool isDemoProject() const { return demoProject; }
    QString getFilepath() const { return filepath; }
    QString getFilepathWorkingCopy() const { return filepath_working_copy; }
    QString getImageTempFolder() const { return imageTempFolder; }

    void resetMasterDataModifiedFlags();
    void addFileToDocumentFilesToRemove(const QString& path);

    // Takes the working copy for this process alone and reads it memory-mapped.
    static void prepareConnection(QSqlDatabase& connection);

    // The statements of a schema resource; by default those of a new diary.
    static QStringList schemaStatements(const QString& resource = QLatin1String(SchemaResource));

    // ---- row ids (KVZIdGenerator) ----
public slots:
    void sqlTableIdGenerator(int row, QSqlRecord& record);

public:
    // ---- document-wide and per-report models (KVZDocumentModels) ----
    // The twenty per-report section kinds, in the order in which they are built.
    enum EntrySection
    {
        SectionAttendee,
        SectionWorkforce,
        SectionTimeRecording,
        SectionDelay,
        SectionObstruction,
        SectionDfcy,
        SectionAcceptance,
        SectionPhoto1,
        SectionPhoto2,
        SectionPhoto3,
        SectionPhoto4,
        SectionPhoto5,
        SectionDirective,
        SectionAuxiliaryservice,
        SectionTelephoneNotice,
        SectionConcern,
        SectionConstructionmeasure,
        SectionConstructionmaterial,
        SectionScheduleddelivery,
        SectionEquipment,
        EntrySectionCount
    };

    void initModels();
    void destroyModels();
    void initAddresslistModels(int listId);
    void initEntryModels(int entryId);
    bool hasEntryModels(int entryId) const { return m_modelEntrySections[0].contains(entryId); }
    // Lets go of the report's models (built again on use); only for models no view shows.
    void releaseEntryModels(int entryId);
    // Lets go of the models of every report but the kept one, so that what stays loaded
    // follows the report shown, not how many were shown; a report whose models hold changes
    // not yet written keeps them. Only while no view shows another report's models.
    void releaseEntryModelsBut(int keptId);

    KVZSqlTableModel* modelMeta() const { return m_modelMeta; }
    KVZSqlTableModel* modelKvz() const { return m_modelKvz; }
    KVZSqlTableModel* modelAddresslist() const { return m_modelAddresslist; }
    KVZSqlTableModel* modelCompany1() const { return m_modelCompany1; }
    KVZSqlTableModel* modelCompany2() const { return m_modelCompany2; }
    KVZSqlTableModel* modelExternalEntryNumber() const { return m_modelExternalEntryNumber; }
    KVZAllEntryTableModel* modelEntryAll() const { return m_modelEntryAll; }
    KVZSqlTableModel* modelAddresslistItem(int listId);

    // The report's model of one section kind (built with all kinds on first use).
    KVZSqlTableModel* modelEntrySection(EntrySection section, int entryId);
    KVZSqlTableModel* modelEntryAttendee(int entryId);
    KVZSqlTableModel* modelEntryWorkforce(int entryId);
    KVZSqlTableModel* modelEntryTimeRecording(int entryId);
    KVZSqlTableModel* modelEntryDelay(int entryId);
    KVZSqlTableModel* modelEntryObstruction(int entryId);
    KVZSqlTableModel* modelEntryDfcy(int entryId);
    KVZSqlTableModel* modelEntryAcceptance(int entryId);
    KVZSqlTableModel* modelEntryPhoto1(int entryId);
    KVZSqlTableModel* modelEntryPhoto2(int entryId);
    KVZSqlTableModel* modelEntryPhoto3(int entryId);
    KVZSqlTableModel* modelEntryPhoto4(int entryId);
    KVZSqlTableModel* modelEntryPhoto5(int entryId);
    KVZSqlTableModel* modelEntryDirective(int entryId);
    KVZSqlTableModel* modelEntryAuxiliaryservice(int entryId);
    KVZSqlTableModel* modelEntryTelephoneNotice(int entryId);
    KVZSqlTableModel* modelEntryConcern(int entryId);
    KVZSqlTableModel* modelEntryConstructionmeasure(int entryId);
    KVZSqlTableModel* modelEntryConstructionmaterial(int entryId);
    KVZSqlTableModel* modelEntryScheduleddelivery(int entryId);
    KVZSqlTableModel* modelEntryEquipment(int entryId);

    // The meta row "fileversion" and its cached text.
    void setFileVersion(const QString& version);
    void getFileVersion();
    QString fileVersion() const { return documentFileVersion; }

    // Per-report registries: report id -> model, one map per section kind.
    // Only destroyModels and releaseEntryModels take models out again.
    QMap<int, KVZSqlTableModel*> m_modelEntrySections[EntrySectionCount];

    // ---- report numbers (KVZReportNumbers) ----
    static int entryNumberDigits(const QString& text);
    int entryNumberDigits(int row);
    QString entryNumberString(int row);
    QChar entryNumberLetter(int row);
    int entryNumberInt(int row);
    QString entryNumberWithUserId(int row);
    // The number with the author id as the user reads it: the draft mark in the user's language.
    QString entryNumberShown(int row);
    QString externalEntryNumberString(int row);
    int maxEntryNumber();
    int maxEntryNumber(int& number, QChar& letter);
    int maxEntryID();
    void entrySetNumberText(int row);
    // The number text with the draft mark for an open report, without it for a locked one.
    static QString currentNumberText(const QString& text, bool locked);
    // Widens every number to `digits` digits (4 or 5) and writes them; false when the write fails.
    bool entryNumbersAddDigit(int digits);
    bool checkDocument4UserId();

    // ---- new reports, section rows, companies and address lists (KVZNewRows) ----
    static QString plainText2RichText(const QString& text);

    int appendEntry();

    int appendEntryAttendee(int entryId);
    int appendEntryWorkforce(int entryId);
    int appendEntryTimeRecording(int entryId, int workforceId);
    int appendEntryDelay(int entryId);
    int appendEntryObstruction(int entryId);
    int appendEntryDfcy(int entryId);
    int appendEntryAcceptance(int entryId);
    int appendEntryPhoto1(int entryId, const QDate& date, const QString& caption, int imageId);
    int appendEntryPhoto2(int entryId, const QDate& date, const QString& caption, int imageId);
    int appendEntryPhoto3(int entryId, const QDate& date, const QString& caption, int imageId);
    int appendEntryPhoto4(int entryId, const QDate& date, const QString& caption, int imageId);
    int appendEntryPhoto5(int entryId, const QDate& date, const QString& caption, int imageId);
    int appendEntryDirective(int entryId);
    int appendEntryAuxiliaryservice(int entryId);
    int appendEntryConstructionmeasure(int entryId);
    int appendEntryConstructionmaterial(int entryId);
    int appendEntryScheduleddelivery(int entryId);
    int appendEntryTelephoneNotice(int entryId);
    int appendEntryConcern(int entryId);
    int appendEntryEquipment(int entryId);
    // A new row of any section; photo sections take the picture and caption.
    int appendSectionRow(EntrySection section, int entryId, int imageId = 0, const QString& caption = QString());

    int appendCompany1(const QString& type);
    int appendCompany2();
    int appendAddresslist();
    int appendAddresslistItem(int addresslistId, bool active, bool bcc);

    // ---- report copy, locking with the company snapshot, removal (KVZReportOperations) ----
    int copyEntryAll(int row);
    bool lockEntry(int row, bool lock);
    void lockCompanyRecords4lockedEntry(int row);
    void getCompanyRecords4lockedEntry(int row, QMap<int, int>* map);
    void copyCompanyRecords4lockedEntry(QMap<int, int>* map);
    int copyCompany(int row, int list);
    void updateCompanyRecords4lockedEntry(int row, QMap<int, int>* map);
    bool removeEntryAll(int row);

public:
    // ---- images and dictations (KVZImageStore; temporary files and counts in KVZDocumentImages) ----
    // Pictures are stored upright, fitted to the photo size, as JPEG with a thumbnail.
    int createImage(const QString& path);
    int createImage(const QPixmap& pixmap);
    int exchangeImage(int id, const QPixmap& pixmap, bool scale);
    QList<int> getImageIds();
    QByteArray getImageData(int id);
    QByteArray getImageThumbnailData(int id);
    QPixmap getImagePixmap(int id);
    QPixmap getImageThumbnailPixmap(int id);
    bool getImageMetadata(int id, QMap<QString, QVariant>& map);
    int exportImage(int id, const QString& path);
    // Temporary files of a picture or thumbnail, written once per id while a document is open.
    QString getImageTempPath(int id);
    QString getImageThumbnailTempPath(int id);
    QString getImageTempPath4Upload(int id);
    QString getImageThumbnailTempPath4Upload(int id);
    QList<QString> getListOfUploadImages() const;
    void clearListOfUploadImages();
    bool deleteImage(int id);
    int countImageAccess(int id);
    bool deleteAudioRecord(int id);
    // Deleted pictures and dictations, counted so that the save can offer a compaction.
    void decrementCompactDbImageCnt();
    void decrementCompactDbAudioCnt();
    void resetCompactDbAudioCnt();
    // ---- settings of this diary in its meta table (KVZMetaSettings) ----
    void setNoFileSizeWarning();
    int noFileSizeWarning();
    bool exportedTo();
    bool exportedFrom();
    void setMasterDataImportVersion(const QDateTime& version);
    QDateTime masterDataImportVersion();
    void setImageUploadAdvertisingMessage1Shown();
    void setImageUploadAdvertisingMessage2Shown();
    int imageUploadAdvertisingMessage1Shown();
    int imageUploadAdvertisingMessage2Shown();
    void setVondrasuiteDatabasePath(const QString& path);
    void removeVondrasuiteDatabasePath();
    QString getVondrasuiteDatabasePath();
    // The notice on recording personal data, at most once a run, before a company is added.
    void showDataProtectionMessage();

    // ---- attached-documents side database (KVZDocumentsDb) ----
    static constexpr const char* DocumentsSchemaResource = ":/KVZDatabase/Resources/documentDB_create.sql";
    static QString documentsDbPath(const QString& diaryPath);
    int createDocumentsDb(const QString& path);
    bool setFileVersionOnDocumentsDb(QSqlDatabase sideDb);
    int importDocumentFile(const QString& path, QByteArray& content);
    int getNewRecordId4TableOnDocumentsDb(QSqlDatabase sideDb, const QString& table);
    void setNewRecordId4TableOnDocumentsDb(QSqlDatabase sideDb, const QString& table, int id);
    int setStatus4DocumentRecord(QSqlDatabase sideDb, const QString& table, int recordId, int status);
    bool deleteRecordsOnDocumentsDb4RecordId(QSqlDatabase sideDb, const QString& table, int recordId);
    int removeRecordsOnDocumentsDb4Entry(KVZDocument* doc, int entryId);
    int storeChangesOnDocumentsDb(KVZDocument* doc);
    int resetChangesOnDocumentsDb(const QString& path);
    int closeChangesOnDocumentsDb();
    int checkDatabase4Documents();
    // Compaction (KVZDocumentsDbCompaction); documentsDbModified is the
    // attached-documents check flag that makes save and close offer it.
    void checkDocumentDBsFreeSpace(bool afterSave);
    void compactDocumentDB(bool interactive, bool removeDeadRecords);
    // The closing text of an interactive compaction for the file sizes before and after.
    static QString compactionResultText(qint64 bytesBefore, qint64 bytesAfter);
    QString documentsDbSettlePendingPath;

    // ---- create (KVZDocumentCreate), save, settings backup, close (KVZDocumentSave) ----
    bool createDocument(bool hideSyncButton);
    int saveDocument(const QString& newPath);
    void reopenWorkingCopyAfterError();
    static bool saveSettings();
    bool closeDocument();

    // ---- open (KVZDocumentOpen) and upgrade (kvzdocument_upgrade.cpp) ----
    bool openDocument(const QString& path, bool& ok);

    // "ok" for an intact database, anything else for a damaged one.
    QString checkDbIntegrity(QSqlDatabase db);
    QString getBackupFile4Restore(const QString& path, int& found);
    int restoreBackupFile(const QString& path, const QString& backup, QString& newName, QString& error);
    QHash<QString, QHash<QString, QString>> read_tables_info() const;
    QHash<QString, QString> read_fields_info(const QString& createStatement) const;
    // Whether a "fileversion" text names a newer format than this program writes.
    static bool isNewerFileVersion(const QString& version);
    // Ends an open transaction without keeping anything of it; the depth is 0 afterwards.
    void rollbackTransaction();
    QString getLockInfoFilePath() const { return lockInfoFilePath; }

    // The notice on a missing side database, with %1 its file name and %2 its folder.
    static QString missingDocumentsDbText();

public:
signals:
    void documentOpened(KVZDocument*);
    void documentClosed(KVZDocument*);
    void checkForSubmit();
    void showUserIds(KVZDocument*);

public:
    // The photo album of an upload: set by the upload dialog, read and partly
    // written by its layout script, read back by the upload run. Kept for the
    // object's whole life, across documents.
    QString photoAlbumFileName;
    QString photoAlbumFileSuffix;
    QString photoAlbumDir;
    int photoAlbumPhotosPerPage = 0;
    QList<int> photoAlbumEntryIds;
    int photoAlbumPageCnt = 0;
    bool upload2TramveldServer = false;
    int maxTramveldServerImageCount = 0;
    // The temporary name a script asked for last.
    QString lastScriptTempFile;

    bool upgradedFromOlderVersion = false;
    QList<QString> documentFilesToRemove;

    QMap<int, KVZSqlTableModel*> m_modelAddresslistItems;
    KVZSqlTableModel* m_modelCompany1 = nullptr;
    KVZSqlTableModel* m_modelCompany2 = nullptr;

    int compactDbImageCnt = 0;
    int compactDbAudioCnt = 0;

    // The upgrade at open extended the file's structure; cleared by a save.
    bool structureUpgraded = false;
    // The file came with a valid report-form stamp, so none of its reports still
    // holds a deficiency text in the report row.
    bool reportsStampedAtOpen = false;
    // A deficiency text of a report could not be moved into its own row: the save
    // then writes no stamp, so that the next open tries again.
    bool deficiencyTextsLeft = false;
    bool masterDataModified = false;
    bool companiesModified = false;
    bool companyOrderModified = false;
    bool companySnapshotModified = false;
    bool documentsDbModified = false;

protected:
    friend class KVZDocumentCreate;
    friend class KVZDocumentImages;
    friend class KVZDocumentModels;
    friend class KVZDocumentSave;
    friend class KVZDocumentOpen;
    friend class KVZDocumentUpgrade;

    KVZSqlTableModel* m_modelMeta = nullptr;
    KVZSqlTableModel* m_modelKvz = nullptr;
    KVZSqlTableModel* m_modelAddresslist = nullptr;
    KVZSqlTableModel* m_modelExternalEntryNumber = nullptr;
    KVZAllEntryTableModel* m_modelEntryAll = nullptr;

    bool state_valid = false;
    bool state_new = true;
    bool state_saved = false;
    QString filepath;
    QString filepath_working_copy;
    QString imageTempFolder;
    QHash<int, QString> imageTempFiles;
    QHash<int, QString> thumbnailTempFiles;
    // Temporary files of pictures and thumbnails handed to an upload, by image id.
    QMap<int, QString> uploadImageFiles;
    QMap<int, QString> uploadThumbnailFiles;
    QList<QString> tempFiles;
    int transactionDepth = 0;
    QString documentFileVersion;
    bool demoProject = false;
    QString lockInfoFilePath;

    static QSqlDatabase db;

private:
    KVZReportNumbers reportNumbers() const;
    KVZMetaSettings metaSettings() const;
};
