/*
 * Looks the base folder up anew at each call, so a changed override or environment counts from the
 * next resolve on.
 */
#include "kvzappfolders.h"

#include <QCoreApplication>
#include <QDir>

QString KVZAppFolders::override;

QString KVZAppFolders::baseFolder()
{
    if (!override.isEmpty())
        return override;
    const QString fromEnvironment = qEnvironmentVariable(BaseFolderVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QCoreApplication::applicationDirPath();
}

void KVZAppFolders::setBaseFolder(const QString& folder)
{
    override = folder;
}

QString KVZAppFolders::resolve(const QString& relativePath)
{
    // "/opt/app/bin" with "../Scripts/" gives "/opt/app/Scripts", without the final slash.
    return QDir::cleanPath(QDir(baseFolder()).absoluteFilePath(relativePath));
}
