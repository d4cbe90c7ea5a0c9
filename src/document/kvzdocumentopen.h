/*
 * Splits the opening of a diary into private stages that share one document. The stages hand their
 * common data along in an OpenState and report back through a bool or one of the two enums.
 */
#pragma once

#include "kvzdocument.h"
#include "kvzschemainfo.h"

// Opens a diary: checks the file, makes and checks the working copy, upgrades
// the schema, migrates old content and takes back what a failed open created.
class KVZDocumentOpen
{
public:
    explicit KVZDocumentOpen(KVZDocument& doc);

    bool open(const QString& path, bool& ok);
    static QString missingDocumentsDbText();

private:
    // Only declared here, so the stages can take it by reference while its fields stay out of this
    // header.
    struct OpenState;
    enum class DamagedOutcome
    {
        Restored,
        RestoreFailed,
        Cancelled,
        OpenDamaged
    };
    enum class StageResult
    {
        Continue,
        Failed,
        Finished
    };
    StageResult openCheckedFile(const QString& path, bool& ok, OpenState& state);
    bool probeWorkingCopy(const QString& path, const QString& workingCopy, bool& newer, bool& damaged);
    DamagedOutcome handleDamagedFile(const QString& path, bool& ok);
    bool checkFreeSpace(const QString& path);
    bool createWorkingCopy(const QString& path, OpenState& state, bool& ok);
    StageResult checkWorkingCopy(const QString& path, OpenState& state, bool& ok);
    bool openDocumentConnection(const QString& path, OpenState& state);
    bool checkRequiredTables(const KVZTablesInfo& tables);
    bool upgradeSchema(const QString& path, OpenState& state);
    bool failOpen(const QString& path, OpenState& state);
    bool outOfTime(const QString& path, const OpenState& state);
    bool completeOpen(const QString& path, OpenState& state);
    void dropModels();
    void rollbackDocumentsDb(const QString& path);
    bool importExternalDocuments(const QString& path, bool& documentsImported);
    // Needs doc.db to be connected, since the repairs in it query that connection directly.
    void migrateAfterModels(const QString& path, const QString& workingCopy, bool notInFile);
    void snapshotLockedReports(int reportCount);
    void renumberPhotos();
    void alignDeficiencyPhotoCompanies();
    // photoLinksAdded decides only whether photo comments are turned into deficiency rows; the
    // texts in the report rows are handled whatever it says.
    void migrateDeficiencies(bool photoLinksAdded);
    void convertDeficiencyPhotos(int reportId);
    void convertDeficiencyText(int reportRow);
    void completeOpenNotices(const QString& path);
    void showMissingDocumentsDbNotice();

    // Held by reference and not owned: the document must outlive this object.
    KVZDocument& doc;
};
