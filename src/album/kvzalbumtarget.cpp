/*
 * Splits the target path into the names an album uses on the server and builds the FTP and web
 * addresses. The helpers look for '/' alone, so fromPath() converts native separators before it
 * calls them. It settles the final page name first, because the image folder is named after it.
 */
#include "kvzalbumtarget.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString completeBaseName(const QString& name)
{
    // Cuts at the last dot only: "a.b.htm" gives "a.b", and ".htm" gives an empty text.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString folderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : path.left(slash);
}
} // namespace

KVZAlbumTarget KVZAlbumTarget::fromPath(const QString& targetPath)
{
    QString path = QDir::fromNativeSeparators(targetPath);
    KVZAlbumTarget target;
    target.remoteFileName = fileNameOf(path);
    target.baseName = completeBaseName(target.remoteFileName);
    // A path such as "fotos/" or "fotos/.htm" names no page, so the default page name is put in
    // and the folder part is kept.
    if (target.baseName.trimmed().isEmpty()) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        path = (slash < 0 ? QString() : path.left(slash + 1)) + QStringLiteral("tramveld-fotoalbum.htm");
        target.remoteFileName = fileNameOf(path);
        target.baseName = completeBaseName(target.remoteFileName);
    }
    const int dot = target.remoteFileName.lastIndexOf(QLatin1Char('.'));
    target.suffix = dot < 0 ? QString() : target.remoteFileName.mid(dot + 1);
    // "album.php" becomes "album.php.htm", so past this block the suffix is either "htm" or
    // "html".
    if (target.suffix != QLatin1String("htm") && target.suffix != QLatin1String("html")) {
        target.remoteFileName += QStringLiteral(".htm");
        target.suffix = QStringLiteral("htm");
    }
    // 5 and 4 are the lengths of ".html" and ".htm": "album.html" gives "album_images".
    target.imageDirName = target.remoteFileName.left(target.remoteFileName.size() -
                                                     (target.suffix == QLatin1String("html") ? 5 : 4)) +
                          QStringLiteral("_images");
    target.dir = folderOf(path);
    if (target.dir.isEmpty())
        target.dir = QStringLiteral(".");
    return target;
}

QString KVZAlbumTarget::serverHost(const QString& typed)
{
    const QString host = typed.simplified();
    if (host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive))
        return host;
    return QStringLiteral("ftp://") + host;
}

QString KVZAlbumTarget::ownServerAddress(const QString& serverHost, const QString& dir,
                                         const QString& fileName)
{
    QString address = serverHost.left(3).compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("http") + serverHost.mid(3)
                          : QStringLiteral("http://") + serverHost;
    // "." stands for no folder and must not appear in the address.
    if (dir == QLatin1String("."))
        return address + QLatin1Char('/') + fileName;
    return address + QLatin1Char('/') + dir + QLatin1Char('/') + fileName;
}
