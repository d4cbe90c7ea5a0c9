#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

// Hands files and URLs to the system's handlers and starts programs with an
// argument list (never a shell line). Tests swap in a recorder.
class KVZDesktop
{
    Q_DECLARE_TR_FUNCTIONS(KVZDesktop)

public:
    struct Call
    {
        enum Kind
        {
            OpenUrl,
            StartProgram
        } kind;
        QUrl url;
        QString program;
        QStringList arguments;
    };

    // Hand the address or the file to the desktop's opener (xdg-open, for "mailto:" xdg-email) and
    // return at once. whenRefused runs once no program took it: the opener ended with an error or
    // did not start. False when that was known at once (whenRefused has run).
    static bool openUrl(const QUrl& url, std::function<void()> whenRefused = {});
    static bool openFile(const QString& path, std::function<void()> whenRefused = {});
    // Opens the file for the user to see; when no program takes it, a warning titled so says where
    // it lies.
    static void showFile(QWidget* parent, const QString& title, const QString& path);
    static bool startProgram(const QString& program, const QStringList& arguments);
    // Starts the program and returns at once; whenRefused runs once it did not start, crashed or
    // ended with an error. False when that was known at once (whenRefused has run).
    static bool runProgram(const QString& program, const QStringList& arguments,
                           std::function<void()> whenRefused);

    // Test hooks: while recording, calls are kept instead of carried out and
    // answered at once with the given result (false: whenRefused runs).
    static void setRecording(bool on, bool result = true);
    static QList<Call> calls();
    // How many programs started by runProgram (and the openers) have not ended yet.
    static int programsRunning();
    static void clearCalls();
};
