#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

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

    // How long a caller waits for a helper program's answer before it counts as started.
    static constexpr int AnswerWaitMs = 3000;

    // False when the desktop could not open the address or the file (where the desktop's opener,
    // xdg-open or for "mailto:" xdg-email, says so by its exit status within AnswerWaitMs).
    static bool openUrl(const QUrl& url);
    static bool openFile(const QString& path);
    // Opens the file for the user to see; when that fails, a warning titled so says where it lies.
    static bool showFile(QWidget* parent, const QString& title, const QString& path);
    static bool startProgram(const QString& program, const QStringList& arguments);
    // Starts the program and waits at most timeoutMs for it to end: its exit code; -1
    // when it could not start or crashed; 0 when it still runs then (it goes on running).
    static int runProgram(const QString& program, const QStringList& arguments, int timeoutMs);

    // Test hooks: while recording, calls are kept instead of carried out and
    // answered with the given result (runProgram: exit code 0 for true, 1 for false).
    static void setRecording(bool on, bool result = true);
    static QList<Call> calls();
    static void clearCalls();
};
