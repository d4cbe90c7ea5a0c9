#pragma once

#include "kvzdocument.h"

#include <QHash>
#include <QString>
#include <QVariant>

// Builds and tears down the document's models: the document-wide ones, one
// set per address list and one model per section kind for each report.
class KVZDocumentModels
{
public:
    explicit KVZDocumentModels(KVZDocument& doc);

    void init();
    void destroy();
    void initAddresslist(int listId);
    void initEntry(int entryId);
    void releaseEntriesBut(int keptId);

    // The declared column types of the reports' model and of a section's models.
    static QHash<QString, QVariant::Type> reportColumnTypes();
    static QHash<QString, QVariant::Type> sectionColumnTypes(KVZDocument::EntrySection section);

    // The meta row "fileversion": written, or read (empty without the row).
    void setFileVersion(const QString& version);
    QString readFileVersion();

private:
    // Whether a model of the report holds changes not yet written.
    bool holdsChanges(int entryId) const;

    KVZDocument& doc;
};
