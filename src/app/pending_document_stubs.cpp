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

int KVZDocument::saveDocument(const QString& newPath)
{
    const QString target = newPath.isEmpty() ? filepath : newPath;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return 2;
    emit documentClosed(this);
    filepath = QFileInfo(target).absoluteFilePath();
    state_new = false;
    doc_modified = false;
    emit documentOpened(this);
    return 0;
}

void KVZDocument::reopenWorkingCopyAfterError() {}

bool KVZDocument::closeDocument()
{
    emit documentClosed(this);
    state_valid = false;
    return true;
}
