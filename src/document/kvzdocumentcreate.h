#pragma once

#include "kvzdocument.h"

// Creates a new diary: a fresh working copy with the schema, the rows every
// diary starts with and the default auto-text lists.
class KVZDocumentCreate
{
public:
    explicit KVZDocumentCreate(KVZDocument& doc);

    bool create(bool hideSyncButton);

private:
    void writeNewDocumentRows();

    KVZDocument& doc;
};
