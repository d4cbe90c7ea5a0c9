#pragma once

#include <QString>

class KVZDocument;

// What the open's version probe and schema upgrade need of the document: the
// comparison of file versions and taking back an upgrade's open transaction.
class KVZDocumentUpgrade
{
public:
    explicit KVZDocumentUpgrade(KVZDocument& doc);

    // Whether a "fileversion" text names a newer format than this program writes.
    static bool isNewerFileVersion(const QString& version);
    // Ends an open transaction without keeping anything of it; the depth is 0 afterwards.
    void rollbackTransaction();

private:
    KVZDocument& doc;
};
