/*
 * Derives the names of the two files kept beside an open diary and writes and reads the small text
 * file that tells who opened it. write() and read() share a line order of user, computer, date and
 * time, so a change to one needs the other.
 */
#include "kvzlockinfo.h"

#include "kvzclock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QSysInfo>
#include <QTextStream>

QString KVZLockInfo::pathFor(const QString& diaryPath)
{
    // suffix() is the part after the last dot, and the dot itself stays: Bau.alt.kz2 becomes
    // Bau.alt.udf.
    const QString suffix = QFileInfo(diaryPath).suffix();
    return diaryPath.left(diaryPath.size() - suffix.size()) + QStringLiteral("udf");
}

QString KVZLockInfo::workingCopyFor(const QString& diaryPath)
{
    return diaryPath + QStringLiteral(".workingcopy");
}

QString KVZLockInfo::currentUser()
{
    const QString user = QString::fromLocal8Bit(qgetenv("USER"));
    return user.isEmpty() ? QObject::tr("unbekannt") : user;
}

QString KVZLockInfo::currentComputer()
{
    QString computer = QString::fromLocal8Bit(qgetenv("COMPUTERNAME"));
    if (computer.isEmpty())
        computer = QSysInfo::machineHostName();
    return computer.isEmpty() ? QObject::tr("unbekannt") : computer;
}

bool KVZLockInfo::write(const QString& lockInfoPath)
{
    QFile file(lockInfoPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&file);
    out << currentUser() << '\n'
        << currentComputer() << '\n'
        << QLocale().toString(KVZClock::today(), QLocale::ShortFormat) << '\n'
        << KVZClock::now().time().toString(QStringLiteral("hh:mm")) << '\n';
    return true;
}

KVZLockInfo::Content KVZLockInfo::read(const QString& lockInfoPath)
{
    Content content;
    QFile file(lockInfoPath);
    content.exists = file.exists();
    if (!content.exists || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return content;
    // Set once the open succeeded; a file that exists but can't be opened keeps readable false and
    // lines empty.
    content.readable = true;
    QTextStream in(&file);
    while (content.lines.size() < 4 && !in.atEnd())
        content.lines << in.readLine();
    return content;
}
