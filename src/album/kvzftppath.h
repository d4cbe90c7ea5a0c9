#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A folder on an FTP server: segments below the login folder, or below the root when absolute.
struct KVZFtpPath
{
    bool absolute = false;
    QStringList segments;

    // The folder after changing into dir ("a/b", "..", "/x").
    KVZFtpPath changedTo(const QString& dir) const;

    // The URL of name in this folder, segments percent-encoded; a folder URL ends in "/".
    QByteArray url(const QString& host, int port, const QString& name = QString(), bool folder = false) const;

    // The server path of name in this folder, for commands that take a path.
    QString serverPath(const QString& entryPath, const QString& name) const;
};
