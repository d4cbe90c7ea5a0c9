#pragma once

#include "kvzdocument.h"

#include <QMap>

// Whole-report operations on the document's reports model (by row): copy a report
// with its rows, lock it with a snapshot of the companies it names, and remove it
// with everything that hangs on it.
class KVZReportOperations
{
public:
    explicit KVZReportOperations(KVZDocument& doc);

    // The new report's row, or -1.
    int copyReport(int row);
    // The result of writing the reports model; a refusal takes the whole lock back.
    bool lock(int row, bool lock);
    // Copies the companies a report names and points its rows to the copies.
    void snapshotCompanies(int row);
    // Company id -> 0 for every company the report's rows name.
    void companiesOf(int row, QMap<int, int>* map);
    // Copies each named company that is no copy yet; map then gives id -> copy id.
    void copyCompanies(QMap<int, int>* map);
    // The copy's id, or -1; list 1 the persons involved, 2 the companies.
    int copyCompany(int row, int list);
    void pointToCopies(int row, QMap<int, int>* map);
    bool removeReport(int row);

private:
    using Section = KVZDocument::EntrySection;

    void copySectionRows(Section section, int sourceId, int targetId);
    void copyWorkforceRows(int sourceId, int targetId);
    bool removeSections(int entryId);
    bool removePhotos(int entryId);

    KVZDocument& doc;
};
