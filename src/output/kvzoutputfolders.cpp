/*
 * Picks start folders by asking the file system on each call; a missing or read-only folder is not
 * created but replaced.
 */
#include "kvzoutputfolders.h"

#include "kvzfiledialoghelper.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString KVZOutputFolders::documentsOrHome()
{
    return KVZFileDialogHelper::documentsOrHome();
}

QString KVZOutputFolders::usableDefault(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() ? folder : documentsOrHome();
}
