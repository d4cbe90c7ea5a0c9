/*
 * Turns the compiler's date text into the version strings of the program. versionText and
 * displayVersion both take the date from isoDate and differ only in the prefix: the fixed
 * UpdatePlatform for comparing with the host, the real platform for display. An empty date becomes
 * Unknown in both.
 */
#include "kvzbuildversion.h"

#include <QStringList>
#include <QSysInfo>

namespace {
// The update host names its versions after this platform.
const QString UpdatePlatform = QStringLiteral("MacOS");
const QString Unknown = QStringLiteral("unknown");
} // namespace

QString KVZBuildVersion::buildDate()
{
    // This is the day this source file was compiled; an incremental build that leaves it alone
    // keeps the older date.
    return QStringLiteral(__DATE__);
}

QString KVZBuildVersion::isoDate(const QString& buildDate)
{
    // Padded so that a short or broken date text gives no date instead of reading past its end.
    const QString d = buildDate.leftJustified(11, QLatin1Char(' '));
    static const QStringList months = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                       QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                       QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                       QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    // indexOf gives -1 for an unknown name, so 0 stands for no month and Jan is 1.
    const int month = months.indexOf(d.left(3)) + 1;
    if (month == 0)
        return QString();
    QString v = d.mid(7, 4) + QLatin1Char('-') + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) +
                QLatin1Char('-');
    // The compiler pads a one-digit day with a blank: "Mar  5 2024" has it at index 4, so the 5 at
    // index 5 gets a zero and the result is 2024-03-05. "Jan 25 2024" takes both digits and gives
    // 2024-01-25.
    if (d.at(4) == QLatin1Char(' '))
        v += QLatin1Char('0') + d.at(5);
    else
        v += d.mid(4, 2);
    return v;
}

QString KVZBuildVersion::versionText(const QString& buildDate)
{
    const QString date = isoDate(buildDate);
    return date.isEmpty() ? Unknown : UpdatePlatform + QLatin1Char(' ') + date;
}

QString KVZBuildVersion::installedVersion()
{
    return versionText(buildDate());
}

QString KVZBuildVersion::displayVersion(const QString& buildDate)
{
    const QString date = isoDate(buildDate);
    return date.isEmpty() ? Unknown : platformName() + QLatin1Char(' ') + date;
}

QString KVZBuildVersion::platformName()
{
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    return QSysInfo::kernelType();
#endif
}
