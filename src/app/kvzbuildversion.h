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
    // "MacOS yyyy-MM-dd" from a date text of that form, the form in which the update
    // host lists its versions; "unknown" when the month name (compared
    // case-sensitively) is none of the twelve.
    static QString versionText(const QString& buildDate);
    // versionText(buildDate()).
    static QString installedVersion();
    // The version as the about box shows it: the platform the program runs on and the
    // date, e.g. "Linux 2024-01-25"; "unknown" as versionText.
    static QString displayVersion(const QString& buildDate);
    // "Linux", "Windows" or "macOS"; the kernel's name elsewhere.
    static QString platformName();

private:
    // "yyyy-MM-dd", empty for an unknown month.
    static QString isoDate(const QString& buildDate);
};
