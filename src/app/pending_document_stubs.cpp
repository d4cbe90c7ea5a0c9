// TEMPORARY: stand-ins for the document life-cycle operations until the real
// ones are on main. They only move the document's state flags and touch the
// file, so the shell and its tests link and run. Delete this file then.
#include "kvzdocument.h"

#include <QFile>
#include <QFileInfo>

bool KVZDocument::openDocument(const QString& path, bool& ok)
{
    if (!QFileInfo::exists(path)) {
        ok = true;
        return false;
    }
    state_valid = true;
    state_new = false;
    filepath = QFileInfo(path).absoluteFilePath();
    doc_modified = false;
    emit documentOpened(this);
    return true;
}

