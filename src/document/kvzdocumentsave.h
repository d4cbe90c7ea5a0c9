#pragma once

#include "kvzdocument.h"

// Save, save as and close of the document: writes the working copy over the
// diary file (with rotated backups) or under a new name, then reopens it.
class KVZDocumentSave
{
public:
    explicit KVZDocumentSave(KVZDocument& doc);

    // 0 saved, 1 not saved (refused or cancelled), 2 failed.
    int save(const QString& newPath);
    void reopenWorkingCopyAfterError();
    bool close();

private:
    void offerCompaction();
    void closeConnection();
    bool openWorkingCopyConnection();
    int failSave(bool critical, const QString& title, const QString& text);
    bool enoughSpace(const QString& folder, qint64 freed, qint64 needed);
    int writeInPlace();
    int writeSaveAs(const QString& newPath);

    KVZDocument& doc;
};
