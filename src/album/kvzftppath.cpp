/*
 * Works out folder changes on an FTP server as plain text, without asking the server, and renders
 * the result as a percent-encoded URL or as a path for commands such as MKD. In both forms the
 * absolute flag decides whether the segments hang below the root or below the login folder.
 */
#include "kvzftppath.h"

#include <QUrl>

KVZFtpPath KVZFtpPath::changedTo(const QString& dir) const
{
    KVZFtpPath path = *this;
    if (dir.startsWith(QLatin1Char('/'))) {
        path.absolute = true;
        path.segments.clear();
    }
    for (const QString& segment : dir.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("."))
            continue;
        // A ".." with nothing left to remove stays in a relative path, as it leaves the login
        // folder, and is dropped at the root: "a" changed to "../../b" gives "../b".
        if (segment == QLatin1String("..") && !path.segments.isEmpty() &&
            path.segments.last() != QLatin1String(".."))
            path.segments.removeLast();
        else if (segment != QLatin1String("..") || !path.absolute)
            path.segments.append(segment);
    }
    return path;
}

QByteArray KVZFtpPath::url(const QString& host, int port, const QString& name, bool folder) const
{
    QByteArray url = "ftp://";
    url += host.contains(QLatin1Char(':')) ? "[" + host.toUtf8() + "]" : host.toUtf8();
    url += ":" + QByteArray::number(port) + "/";
    // The encoded slash starts the path at the root: absolute "a/b" gives "%2Fa/b/".
    if (absolute)
        url += segments.isEmpty() ? "%2F/" : "%2F";
    for (const QString& segment : segments)
        url += QUrl::toPercentEncoding(segment) + "/";
    if (!name.isEmpty()) {
        url += QUrl::toPercentEncoding(name);
        if (folder)
            url += "/";
    }
    return url;
}

QString KVZFtpPath::serverPath(const QString& entryPath, const QString& name) const
{
    QStringList parts = segments;
    parts.append(name);
    if (absolute)
        return QLatin1Char('/') + parts.join(QLatin1Char('/'));
    // A login folder of "/" shrinks to an empty base, so the result is "/name" and not "//name".
    QString base = entryPath;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (entryPath.isEmpty()) // login folder unknown: relative to the server's current folder
        return parts.join(QLatin1Char('/'));
    return base + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}
