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

    // An opener or a program that has run this long took the file, the page or the mail: its end,
    // however it comes, is no refusal.
    static constexpr qint64 TakenAfterMs = 5000;

    // Hand the address or the file to the desktop's opener (xdg-open, for "mailto:" xdg-email) and
    // return at once. whenRefused runs once no program took it: the opener did not start, or ended
    // with an error or a signal before TakenAfterMs on KVZClock's steady clock. whenTaken runs once
    // it was taken: the opener ended well, or has run that long. False when the refusal was known
    // at once (whenRefused has run).
    static bool openUrl(const QUrl& url, std::function<void()> whenRefused = {},
                        std::function<void()> whenTaken = {});
    static bool openFile(const QString& path, std::function<void()> whenRefused = {});
    // For the user's command: opens the page, the file or the folder, or starts the program (a
    // desktop entry through the desktop's launcher); when none is taken, a warning titled so says
    // which and where it lies, over the caller's window or, once that is gone, the window it stood on.
    static void showUrl(QWidget* parent, const QString& title, const QUrl& url);
    static void showFile(QWidget* parent, const QString& title, const QString& path);
    static void startForUser(QWidget* parent, const QString& title, const QString& program,
                             const QStringList& arguments);
    static bool startProgram(const QString& program, const QStringList& arguments);
    // Starts the program and returns at once; whenRefused and whenTaken as for openUrl.
    static bool runProgram(const QString& program, const QStringList& arguments,
                           std::function<void()> whenRefused, std::function<void()> whenTaken = {});

    // Test hooks: while recording, calls are kept instead of carried out and
    // answered at once with the given result (false: whenRefused runs).
    static void setRecording(bool on, bool result = true);
    static QList<Call> calls();
    // How many programs started by runProgram (and the openers) have not ended yet.
    static int programsRunning();
    static void clearCalls();
};
