#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One entry of a folder listing on an FTP server.
struct KVZFtpEntry
{
    QString name;
    qint64 size = 0;
    bool isDir = false;
    bool isFile = false;
    bool isSymLink = false;
    QDateTime lastModified; // invalid when the listing gave no readable date
};

Q_DECLARE_METATYPE(KVZFtpEntry)
