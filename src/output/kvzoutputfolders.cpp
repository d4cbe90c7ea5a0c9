#include "kvzoutputfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString KVZOutputFolders::documentsOrHome()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        return QDir::homePath();
    return documents;
}

QString KVZOutputFolders::usableDefault(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() ? folder : documentsOrHome();
}
