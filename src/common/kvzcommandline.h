#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

// What a program's command line asks for: the usage (--help, -h), the version (--version),
// the values of the program's options and the files. An argument that begins with "-" and is
// none of the program's options is refused, and so is an option without its value; after
// "--" every argument is a file, whatever it begins with.
class KVZCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(KVZCommandLine)

public:
    static constexpr int RefusedExitCode = 2;
    // What answer() gives when the program goes on.
    static constexpr int GoOn = -1;

    // Whether the toolkit's own options of a window program (-style, -platform, -display ...)
    // are taken as known: they pass by, with their values, so that the command line can be
    // read before the application object that takes them out is made.
    enum class ToolkitOptions
    {
        Refused,
        Passed
    };

    // arguments: the program first, as QCoreApplication::arguments() or fromMain() give them;
    // valueOptions: the options that take the argument after them as their value.
    explicit KVZCommandLine(const QStringList& arguments, const QStringList& valueOptions = {},
                            ToolkitOptions toolkit = ToolkitOptions::Refused);
    // main()'s arguments, before there is an application object.
    static QStringList fromMain(int argc, char** argv);

    // The program's file name, without its folder.
    QString program() const { return programName; }
    bool asksForUsage() const { return usage; }
    bool asksForVersion() const { return version; }
    // Whether answer() ends the program: the usage or the version asked for, or the command
    // line refused.
    bool isAnswered() const { return usage || version || refused || tooFewFiles; }
    // Why the command line is refused, naming the argument, in the language of the translators
    // installed by now; empty when it is taken.
    QString refusal() const;
    // The value after the option's first appearance, a toolkit's option's too; the fallback when
    // it is not given.
    QString value(const QString& option, const QString& fallback = QString()) const;
    // The arguments that are no options: the files to open or write, and a tool's plain values.
    QStringList files() const { return fileNames; }
    // Refuses the command line unless it gives from `least` to `most` files: too many are
    // refused naming the first one too many.
    void expectFiles(int least, int most);

    // The usage or the version on standard output (0), or the refusal on standard error
    // (RefusedExitCode) with the hint to the usage, the usage itself after too few files; GoOn
    // when the command line asks for neither and is taken. An empty version makes --version an
    // unknown option.
    int answer(const QString& usageText, const QString& versionText) const;

private:
    // The first fault found: its text, untranslated, and what the text names.
    void refuse(const char* why, const QStringList& named);

    QString programName;
    bool usage = false;
    bool version = false;
    const char* refused = nullptr;
    QStringList refusedNames;
    QMap<QString, QString> values;
    QStringList fileNames;
    bool tooFewFiles = false;
};
