/*
 * Reads a command line in one pass in the constructor and keeps what it found; nothing is printed
 * until answer() is called. Faults met on the way go to refuse(), which keeps the first one while
 * the reading goes on, so a later --help still counts. expectFiles() checks the collected files
 * afterwards and so has to run before answer(). The output and the exit code then follow one
 * order: usage, version, refusal, too few files, go on.
 */
#include "kvzcommandline.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {
const QString EndOfOptions = QStringLiteral("--");
const char* const UnknownOption = QT_TRANSLATE_NOOP("KVZCommandLine", "Unbekannte Option: %1");
const char* const MissingValue = QT_TRANSLATE_NOOP("KVZCommandLine", "Nach %1 fehlt der Wert.");

// The options a widget program's application object takes out of its command line (Qt 5.15,
// the window system's plug-in included), named without the one or two dashes before them.
const QStringList ToolkitValueOptions =
    QStringLiteral(
        "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowtitle qwindowicon "
        "session style stylesheet geometry title icon display name visual")
        .split(QLatin1Char(' '));
const QStringList ToolkitFlags =
    QStringLiteral("reverse testability widgetcount nograb dograb qdebug qdevel").split(QLatin1Char(' '));
// The options that take their value after "=" in the same argument.
const QStringList ToolkitJoinedOptions =
    QStringLiteral("style= stylesheet= session= qmljsdebugger=").split(QLatin1Char(' '));

// Both "--style" and "-style" become "style" for the lookup; as a key in values the argument keeps
// its dashes.
QString toolkitName(const QString& argument)
{
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

bool isToolkitFlag(const QString& name)
{
    if (ToolkitFlags.contains(name))
        return true;
    return std::any_of(ToolkitJoinedOptions.cbegin(), ToolkitJoinedOptions.cend(),
                       [&name](const QString& joined) { return name.startsWith(joined); });
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
    std::fflush(stream);
}
} // namespace

KVZCommandLine::KVZCommandLine(const QStringList& arguments, const QStringList& valueOptions,
                               ToolkitOptions toolkit)
    : programName(QFileInfo(arguments.value(0)).fileName())
{
    const bool toolkitPasses = toolkit == ToolkitOptions::Passed;
    bool optionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-'))) {
            fileNames << argument;
        } else if (argument == EndOfOptions) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            usage = true;
        } else if (argument == QLatin1String("--version")) {
            version = true;
        } else if (valueOptions.contains(argument)) {
            // The value is the next argument whatever it looks like: if "--out" takes a value,
            // "--out --help" gives it "--help". The ++i steps over the value, for a repeated
            // option too, or it would be read again as an argument of its own.
            if (i + 1 == arguments.size())
                refuse(MissingValue, {argument});
            else if (values.contains(argument))
                refuse(QT_TR_NOOP("%1 ist zweimal angegeben: %2"), {argument, arguments.at(++i)});
            else
                values.insert(argument, arguments.at(++i));
        } else if (toolkitPasses && ToolkitValueOptions.contains(toolkitName(argument))) {
            // A repeated toolkit option is no fault: the first value stays, and the later one is
            // stepped over so that it is not taken for a file.
            if (i + 1 == arguments.size())
                refuse(MissingValue, {argument});
            else if (!values.contains(argument))
                values.insert(argument, arguments.at(++i));
            else
                ++i;
        } else if (!toolkitPasses || !isToolkitFlag(toolkitName(argument))) {
            refuse(UnknownOption, {argument});
        }
    }
}

void KVZCommandLine::refuse(const char* why, const QStringList& named)
{
    // The first fault is the one told.
    if (refused)
        return;
    refused = why;
    refusedNames = named;
}

QString KVZCommandLine::refusal() const
{
    if (!refused)
        return QString();
    // Translated when told: the line may be read before there are translators.
    const QString text = tr(refused);
    // Both names go in with one call: chained arg() calls would also replace a "%2" that stands
    // inside the first name.
    return refusedNames.size() == 2 ? text.arg(refusedNames.at(0), refusedNames.at(1))
                                    : text.arg(refusedNames.value(0));
}

QStringList KVZCommandLine::fromMain(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString KVZCommandLine::value(const QString& option, const QString& fallback) const
{
    return values.value(option, fallback);
}

void KVZCommandLine::expectFiles(int least, int most)
{
    // Too few files only sets a flag and leaves refusal() empty. Too many are refused by name:
    // with most at 2 and three files given, the one at index 2 is told.
    tooFewFiles = fileNames.size() < least;
    if (fileNames.size() > most)
        refuse(QT_TR_NOOP("Eine Datei zu viel: %1"), {fileNames.at(most)});
}

int KVZCommandLine::answer(const QString& usageText, const QString& versionText) const
{
    if (usage) {
        print(stdout, usageText);
        return 0;
    }
    if (version && !versionText.isEmpty()) {
        print(stdout, versionText);
        return 0;
    }
    // With an empty version text, --version is told as an unknown option even if another fault was
    // stored before.
    const QString why = version ? tr(UnknownOption).arg(QStringLiteral("--version")) : refusal();
    if (!why.isEmpty())
        print(stderr, why + QLatin1Char('\n') + tr("Hilfe zum Aufruf: %1 --help").arg(programName));
    else if (tooFewFiles)
        print(stderr, usageText);
    else
        return GoOn;
    return RefusedExitCode;
}
