#pragma once

#include <QSqlDatabase>
#include <QString>

class KVZDocument;

// Compaction of the attached-documents side database: offered when it holds
// much free space, run on request; clears the document's documentsDbModified.
class KVZDocumentsDbCompaction
{
public:
    explicit KVZDocumentsDbCompaction(KVZDocument& doc);

    void offerIfWorthwhile(bool afterSave);
    void compact(bool interactive, bool dropDeadRecords);
    // The closing text of an interactive compaction for the file sizes before and after.
    static QString resultText(qint64 bytesBefore, qint64 bytesAfter);

private:
    // Drops the document records whose row in the diary no longer exists.
    void removeDeadRecords(QSqlDatabase sideDb);

    KVZDocument& doc;
};
