#pragma once

#include <QString>

// The version of the running build, made from the compiler's build date. The about
// box shows it and the update check compares it with the version on the update host.
class KVZBuildVersion
{
public:
    KVZBuildVersion() = delete;

    // The compiler's date text of this build, e.g. "Jan 25 2024" or "Mar  5 2024".
    static QString buildDate();
    // "MacOS yyyy-MM-dd" from a date text of that form; "unknown" when the month
    // name (compared case-sensitively) is none of the twelve.
    static QString versionText(const QString& buildDate);
    // versionText(buildDate()).
    static QString installedVersion();
};
