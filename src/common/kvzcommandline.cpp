#include "kvzcommandline.h"

#include <QFileInfo>

#include <cstdio>

namespace {
const QString EndOfOptions = QStringLiteral("--");

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
    std::fflush(stream);
}
} // namespace

KVZCommandLine::KVZCommandLine(const QStringList& arguments, const QStringList& valueOptions)
    : programName(QFileInfo(arguments.value(0)).fileName())
{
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
        } else if (!valueOptions.contains(argument)) {
            if (refused.isEmpty())
                refused = unknown(argument);
        } else if (i + 1 == arguments.size()) {
            if (refused.isEmpty())
                refused = tr("Nach %1 fehlt der Wert.").arg(argument);
        } else if (!values.contains(argument)) {
            values.insert(argument, arguments.at(++i));
        } else {
            ++i;
        }
    }
}

QString KVZCommandLine::unknown(const QString& argument)
{
    return tr("Unbekannte Option: %1").arg(argument);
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
    filesFit = fileNames.size() >= least && fileNames.size() <= most;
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
    const QString why = version ? unknown(QStringLiteral("--version")) : refused;
    if (!why.isEmpty())
        print(stderr, why + QLatin1Char('\n') + tr("Die Aufrufe zeigt: %1 --help").arg(programName));
    else if (!filesFit)
        print(stderr, usageText);
    else
        return GoOn;
    return RefusedExitCode;
}
