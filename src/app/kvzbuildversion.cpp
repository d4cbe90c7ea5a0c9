#include "kvzbuildversion.h"

#include <QStringList>

QString KVZBuildVersion::buildDate()
{
    return QStringLiteral(__DATE__);
}

QString KVZBuildVersion::versionText(const QString& buildDate)
{
    // Padded so that a short or broken date text gives "unknown" instead of reading past its end.
    const QString d = buildDate.leftJustified(11, QLatin1Char(' '));
    static const QStringList months = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                       QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                       QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                       QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    const int month = months.indexOf(d.left(3)) + 1;
    if (month == 0)
        return QStringLiteral("unknown");
    QString v = d.mid(7, 4) + QLatin1Char('-') + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) +
                QLatin1Char('-');
    if (d.at(4) == QLatin1Char(' '))
        v += QLatin1Char('0') + d.at(5);
    else
        v += d.mid(4, 2);
    return QStringLiteral("MacOS ") + v;
}

QString KVZBuildVersion::installedVersion()
{
    return versionText(buildDate());
}
