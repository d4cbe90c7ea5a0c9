#pragma once

#include <QStringList>
#include <QUrl>

// Hands files and URLs to the system's handlers and starts programs with an
// argument list (never a shell line). Tests swap in a recorder.
class KVZDesktop
{
public:
    struct Call
    {
        enum Kind { OpenUrl, StartProgram } kind;
        QUrl url;
        QString program;
        QStringList arguments;
    };

    static bool openUrl(const QUrl& url);
    static bool openFile(const QString& path);
    static bool startProgram(const QString& program, const QStringList& arguments);

    // Test hooks: while recording, calls are kept instead of carried out and
    // answered with the given result.
    static void setRecording(bool on, bool result = true);
    static QList<Call> calls();
    static void clearCalls();
};
