#pragma once

#include "kvzdocument.h"

#include <QDate>
#include <QVariant>

namespace KvzTest {
// A document whose file path a test sets, so that what lies beside the diary file
// (the attached-documents database) is found.
class SideDocument : public KVZDocument
{
public:
    void setFilepath(const QString& path) { filepath = path; }
};

// Appends one row of the given section kind to a report through the document's
// own append operation (photos with the given image id, 0 for none).
int appendSectionRow(KVZDocument* doc, KVZDocument::EntrySection section, int entryId, int imageId = 0);

// A new diary made by KVZDocument::createDocument in its working copy, with
// helpers to add reports and rows; closes the connection and removes the
// working copy when it goes.
class DiaryFixture
{
public:
    DiaryFixture();
    ~DiaryFixture();
    DiaryFixture(const DiaryFixture&) = delete;
    DiaryFixture& operator=(const DiaryFixture&) = delete;

    bool created() const { return ok; }
    KVZDocument* doc() { return &document; }
    // The diary file the document stands for; its working copy stays.
    void setFilepath(const QString& path) { document.setFilepath(path); }

    // Appends a report and stores it; returns its id (-1 when refused).
    int addReport();
    // Gives the report rowsPerSection rows in every one of its twenty section
    // kinds and stores them.
    void fillSections(int entryId, int rowsPerSection = 1);
    // The common diary: `reports` reports beside the first one, each with
    // rowsPerSection rows in every section. Returns the ids of all reports.
    QList<int> buildDiary(int reports, int rowsPerSection = 1);

    QVariant scalar(const QString& sql) const;
    // Stores every per-report model of the report.
    void submitSections(int entryId);
    void close();

private:
    SideDocument document;
    bool ok = false;
    bool open = false;
};

// Whether any of the document's master-data change flags is set.
inline bool masterDataFlagged(const KVZDocument* doc)
{
    return doc->masterDataModified || doc->companyOrderModified || doc->companySnapshotModified ||
           doc->companiesModified;
}
} // namespace KvzTest
