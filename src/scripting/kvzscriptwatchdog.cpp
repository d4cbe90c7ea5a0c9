#include "kvzscriptwatchdog.h"

#include "kvzinputhold.h"
#include "kvzmessagebox.h"
#include "kvzscriptlimits.h"

#include <QApplication>
#include <QScriptEngine>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {
// The watch reads the clock at every statement: the coarse clock costs a few
// nanoseconds and is fine enough for bounds of milliseconds.
qint64 nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

qint64 memoryBoundFrom(qint64 memoryNow, const KVZScriptLimits& limits)
{
    qint64 bound = limits.memoryGrowthMb << 20;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        bound = std::min(
            bound, std::max<qint64>(0, (qint64(limit.rlim_cur) - memoryNow) / limits.limitShareDivisor));
    return bound;
}
} // namespace

qint64 KVZScriptWatchdog::processMemoryBytes()
{
    static const long pageSize = sysconf(_SC_PAGESIZE);
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[96];
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0)
        return 0;
    text[got] = '\0';
    return std::strtoll(text, nullptr, 10) * pageSize;
}

// The watchdog's ties to the event loop while a file runs: a timer that the engine's
// process-events call fires, and the hold on user input.
class KVZScriptWatchdog::Events
{
public:
    explicit Events(KVZScriptWatchdog& watchdog)
    {
        QObject::connect(&timer, &QTimer::timeout, [&watchdog] { watchdog.lookNow(false); });
    }

    void start(int everyMs)
    {
        inputHold = std::make_unique<KVZInputHold>();
        timer.start(everyMs);
    }

    void end()
    {
        timer.stop();
        inputHold.reset();
    }

private:
    QTimer timer;
    std::unique_ptr<KVZInputHold> inputHold;
};

KVZScriptWatchdog::KVZScriptWatchdog(QScriptEngine* engine)
    : QScriptEngineAgent(engine), events(std::make_unique<Events>(*this))
{
}

KVZScriptWatchdog::~KVZScriptWatchdog()
{
    events->end();
}

std::optional<KVZScriptWatchdog::Stop>
KVZScriptWatchdog::evaluate(QScriptEngine& engine, const QString& program, const QString& fileName)
{
    if (!KVZScriptLimits::current().watched) {
        engine.evaluate(program, QString(), 1);
        return std::nullopt;
    }
    auto* watchdog = dynamic_cast<KVZScriptWatchdog*>(engine.agent());
    if (!watchdog) {
        watchdog = new KVZScriptWatchdog(&engine);
        engine.setAgent(watchdog);
    }
    watchdog->file = fileName;
    return watchdog->watch(program);
}

std::optional<KVZScriptWatchdog::Stop> KVZScriptWatchdog::watch(const QString& program)
{
    const KVZScriptLimits& limits = KVZScriptLimits::current();
    QScriptEngine& engine = *this->engine();
    stopping = false;
    stopText.clear();
    line = 0;
    fileScript = -1;
    memoryAtStart = processMemoryBytes();
    memoryBound = memoryBoundFrom(memoryAtStart, limits);
    loopLevel = QThread::currentThread()->loopLevel();
    startedMs = nowMs();
    waitedMs = 0;
    lastLookMs = startedMs;
    nextLookMs = startedMs;
    nextEventsMs = startedMs + limits.eventsEveryMs;
    askAtMs = limits.askAfterMs;
    engine.setProcessEventsInterval(limits.eventsEveryMs);
    events->start(limits.eventsEveryMs);
    watching = true;
    engine.evaluate(program, QString(), 1);
    watching = false;
    events->end();
    engine.setProcessEventsInterval(-1);
    if (!stopping)
        return std::nullopt;
    engine.clearExceptions();
    // What the stopped file made and dropped need not wait for the next file's collections.
    engine.collectGarbage();
    return Stop{line, stopText};
}

void KVZScriptWatchdog::scriptLoad(qint64 id, const QString& program, const QString& fileName,
                                   int baseLineNumber)
{
    Q_UNUSED(program)
    Q_UNUSED(fileName)
    Q_UNUSED(baseLineNumber)
    if (watching && fileScript == -1)
        fileScript = id;
}

void KVZScriptWatchdog::positionChange(qint64 scriptId, int lineNumber, int columnNumber)
{
    Q_UNUSED(columnNumber)
    // Functions of earlier files keep the line of the call that led there.
    if (scriptId == fileScript)
        line = lineNumber;
    look();
}

void KVZScriptWatchdog::functionEntry(qint64 scriptId)
{
    Q_UNUSED(scriptId)
    look();
}

void KVZScriptWatchdog::look()
{
    if (!watching)
        return;
    // The engine notices an abort only where it checks for exceptions or at a loop turn;
    // until then every statement and call repeats it.
    if (stopping)
        engine()->abortEvaluation();
    if (!looking && nowMs() >= nextLookMs)
        lookNow(true);
}

void KVZScriptWatchdog::lookNow(bool processEvents)
{
    if (!watching || looking)
        return;
    const KVZScriptLimits& limits = KVZScriptLimits::current();
    looking = true;
    const qint64 now = nowMs();
    // A dialog of the script runs its own event loop: the time it waits for the user
    // is no time the script runs.
    if (QThread::currentThread()->loopLevel() > loopLevel)
        waitedMs += now - lastLookMs;
    lastLookMs = now;
    nextLookMs = now + limits.lookEveryMs;
    if (!stopping && processMemoryBytes() - memoryAtStart > memoryBound)
        stop(tr("Script abgebrochen: Es belegte mehr als %1 MB Speicher.").arg(memoryBound >> 20));
    if (processEvents && now >= nextEventsMs) {
        nextEventsMs = now + limits.eventsEveryMs;
        QCoreApplication::processEvents();
    }
    if (!stopping && ranMs() >= askAtMs)
        ask();
    looking = false;
}

void KVZScriptWatchdog::ask()
{
    const qint64 seconds = (ranMs() + 500) / 1000;
    // The run's busy cursor would hang over the question.
    const bool busy = QGuiApplication::overrideCursor();
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const QMessageBox::StandardButton answer = KVZMessageBox::question(
        QApplication::activeWindow(), tr("Script läuft"),
        tr("Das Script %1 läuft seit %2 Sekunden, ohne fertig zu werden.\n\nSoll es abgebrochen werden?")
            .arg(file)
            .arg(seconds),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    if (answer == QMessageBox::Yes)
        stop(tr("Script abgebrochen: Es lief %1 Sekunden, ohne fertig zu werden.").arg(seconds));
    else
        askAtMs = ranMs() + KVZScriptLimits::current().askAfterMs;
}

qint64 KVZScriptWatchdog::ranMs() const
{
    return nowMs() - startedMs - waitedMs;
}

void KVZScriptWatchdog::stop(const QString& message)
{
    stopping = true;
    stopText = message;
    engine()->abortEvaluation();
}
