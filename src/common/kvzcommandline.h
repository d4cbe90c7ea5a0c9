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

    // arguments: the program first, as QCoreApplication::arguments() gives them;
    // valueOptions: the options that take the argument after them as their value.
    explicit KVZCommandLine(const QStringList& arguments, const QStringList& valueOptions = {});
    // main()'s arguments, before there is an application object.
    static QStringList fromMain(int argc, char** argv);

    // The program's file name, without its folder.
    QString program() const { return programName; }
    bool asksForUsage() const { return usage; }
    bool asksForVersion() const { return version; }
    // Why the command line is refused, naming the argument; empty when it is taken.
    QString refusal() const { return refused; }
    // The value after the option's first appearance; the fallback when it is not given.
    QString value(const QString& option, const QString& fallback = QString()) const;
    // The arguments that are no options: the files to open or write, and a tool's plain values.
    QStringList files() const { return fileNames; }
    // Refuses the command line unless it gives from `least` to `most` files.
    void expectFiles(int least, int most);

    // The usage or the version on standard output (0), or the refusal on standard error
    // (RefusedExitCode), the usage after too few or too many files; GoOn when the command line
    // asks for neither and is taken. An empty version makes --version an unknown option.
    int answer(const QString& usageText, const QString& versionText) const;

private:
    static QString unknown(const QString& argument);

    QString programName;
    bool usage = false;
    bool version = false;
    QString refused;
    QMap<QString, QString> values;
    QStringList fileNames;
    bool filesFit = true;
};
