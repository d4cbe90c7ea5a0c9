#pragma once

#include <QtGlobal>

// The change marks of the open diary, lent to the windows below the document
// (KVZChangeMarks): the changed flag, then the marks of the master data, the company list,
// the company order, the companies' snapshot and the documents file.
class KVZDocumentMarks
{
public:
    KVZDocumentMarks() = delete;

    static void lend();
    // The rows the diary's connection wrote, but for the id counters: taking an id for a row
    // that is dropped again changes nothing the user wrote.
    static qint64 writes();
};
