#pragma once

#include <QString>
#include <QStringList>

// The lock-info file beside an open diary (Bau.kz2 -> Bau.udf): four lines naming the
// user, the computer, the date and the time of the open.
class KVZLockInfo
{
public:
    KVZLockInfo() = delete;

    struct Content
    {
        bool exists = false;
        bool readable = false;
        QStringList lines; // at most four
    };

    static QString pathFor(const QString& diaryPath);
    static QString workingCopyFor(const QString& diaryPath);

    static QString currentUser();     // "USER" or tr("unbekannt")
    static QString currentComputer(); // "COMPUTERNAME", the host name or tr("unbekannt")

    static bool write(const QString& lockInfoPath);
    static Content read(const QString& lockInfoPath);
};
