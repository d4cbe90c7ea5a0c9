#pragma once

#include <QString>

// The names of an album on the server, derived from the target path the user gave.
struct KVZAlbumTarget
{
    QString remoteFileName; // main page, without folder
    QString baseName;       // its complete base name
    QString suffix;         // "htm" or "html"
    QString dir;            // folder part, "." when none
    QString imageDirName;   // main page name without ".html"/".htm", then "_images"

    static KVZAlbumTarget fromPath(const QString& targetPath);
    // "ftp://" in front unless the simplified text begins with it (in any case).
    static QString serverHost(const QString& typed);
    // The album's web address on an own server.
    static QString ownServerAddress(const QString& serverHost, const QString& dir, const QString& fileName);
};
