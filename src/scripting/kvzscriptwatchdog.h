#pragma once

#include <QCoreApplication>
#include <QScriptEngineAgent>
#include <QString>

#include <memory>
#include <optional>

class QScriptEngine;

// Holds each script file an engine evaluates to the bounds of KVZScriptLimits: a file
// that runs long makes the program ask whether to stop it, one that grows the
// program's memory past its bound is stopped at once. QtScript gives control back only
// at loop turns (its process-events hook) and, to an agent, at statements and calls;
// the watchdog looks at both. Meanwhile the windows repaint and fire their timers,
// while user input to them is dropped, so that no command starts inside a run.
class KVZScriptWatchdog : public QScriptEngineAgent
{
    Q_DECLARE_TR_FUNCTIONS(KVZScriptWatchdog)

public:
    struct Stop
    {
        int line; // the file's last statement begun
        QString message;
    };

    // Evaluates the program of one file (its name for the question) in the engine, its
    // first line numbered 1. The stop when the watchdog ended it; the engine then holds
    // no exception of it.
    static std::optional<Stop> evaluate(QScriptEngine& engine, const QString& program,
                                        const QString& fileName);

    // The measure of the memory bound: the process's address space, what an address-space
    // limit counts and never less than what the process has touched.
    static qint64 processMemoryBytes();

    ~KVZScriptWatchdog() override;

    void scriptLoad(qint64 id, const QString& program, const QString& fileName, int baseLineNumber) override;
    void positionChange(qint64 scriptId, int lineNumber, int columnNumber) override;
    void functionEntry(qint64 scriptId) override;

private:
    class Events;

    explicit KVZScriptWatchdog(QScriptEngine* engine);
    std::optional<Stop> watch(const QString& program);
    void look();
    // processEvents off where an event loop is already at work (the watchdog's timer).
    void lookNow(bool processEvents);
    void ask();
    // Since the file began, less the time its dialogs waited for the user.
    qint64 ranMs() const;
    void stop(const QString& message);

    std::unique_ptr<Events> events;
    QString file;
    qint64 fileScript = -1;
    bool watching = false;
    bool looking = false;
    bool stopping = false;
    int loopLevel = 0;
    qint64 startedMs = 0;
    qint64 waitedMs = 0;
    qint64 lastLookMs = 0;
    qint64 nextLookMs = 0;
    qint64 nextEventsMs = 0;
    qint64 askAtMs = 0; // in ranMs()
    qint64 memoryAtStart = 0;
    qint64 memoryBound = 0;
    int line = 0;
    QString stopText;
};
