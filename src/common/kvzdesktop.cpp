#include "kvzdesktop.h"

#include "kvzclock.h"
#include "kvzmessagebox.h"
#include "kvztypedkeys.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <utility>

namespace {
struct Recorder
{
    bool on = false;
    bool result = true;
    QList<KVZDesktop::Call> calls;
};

Recorder& recorder()
{
    static Recorder r;
    return r;
}

int& running()
{
    static int count = 0;
    return count;
}

// Runs the answer, taken or refused.
bool answerAtOnce(bool taken, const std::function<void()>& whenRefused,
                  const std::function<void()>& whenTaken)
{
    const std::function<void()>& answer = taken ? whenTaken : whenRefused;
    if (answer)
        answer();
    return taken;
}

// The window of a box that may come late: the caller's window while it is shown, else the first
// shown window it stood on, as a cell editor closes or a dialog goes in the meantime; with none
// shown, the first that is still there.
std::function<QWidget*()> laterParent(QWidget* parent)
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window = parent ? parent->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        windows << window;
    return [windows] {
        QWidget* there = nullptr;
        for (const QPointer<QWidget>& window : windows) {
            if (window && window->isVisible())
                return window.data();
            there = there ? there : window.data();
        }
        return there;
    };
}

std::function<void()> tellRefused(QWidget* parent, const QString& title, const QString& text)
{
    return [parent = laterParent(parent), title, text] { KVZMessageBox::warning(parent(), title, text); };
}
} // namespace

bool KVZDesktop::openUrl(const QUrl& url, std::function<void()> whenRefused, std::function<void()> whenTaken)
{
    if (recorder().on) {
        recorder().calls.append({Call::OpenUrl, url, {}, {}});
        return answerAtOnce(recorder().result, whenRefused, whenTaken);
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's own opener tells by its exit status whether a program took the address.
    const bool mail = url.scheme() == QLatin1String("mailto");
    const QString opener =
        QStandardPaths::findExecutable(mail ? QStringLiteral("xdg-email") : QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return runProgram(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)},
                          std::move(whenRefused), std::move(whenTaken));
#endif
    return answerAtOnce(QDesktopServices::openUrl(url), whenRefused, whenTaken);
}

bool KVZDesktop::openFile(const QString& path, std::function<void()> whenRefused)
{
    return openUrl(QUrl::fromLocalFile(path), std::move(whenRefused));
}

void KVZDesktop::showUrl(QWidget* parent, const QString& title, const QUrl& url)
{
    QString text;
    if (!url.isLocalFile())
        text = tr("Die Seite ließ sich nicht öffnen: Kein Programm hat die Adresse übernommen:\n%1")
                   .arg(url.toString());
    else if (QFileInfo(url.toLocalFile()).isDir())
        text = tr("Der Ordner ließ sich nicht öffnen: Kein Programm hat ihn übernommen. Er liegt hier:\n%1")
                   .arg(QDir::toNativeSeparators(url.toLocalFile()));
    else
        text = tr("Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum Anzeigen übernommen. Sie "
                  "liegt hier:\n%1")
                   .arg(QDir::toNativeSeparators(url.toLocalFile()));
    openUrl(url, tellRefused(parent, title, text));
}

void KVZDesktop::showFile(QWidget* parent, const QString& title, const QString& path)
{
    showUrl(parent, title, QUrl::fromLocalFile(path));
}

void KVZDesktop::startForUser(QWidget* parent, const QString& title, const QString& program,
                              const QStringList& arguments)
{
    const auto refused =
        tellRefused(parent, title,
                    tr("Das Programm ließ sich nicht starten:\n%1").arg(QDir::toNativeSeparators(program)));
    // A desktop entry starts through the desktop's launcher, which tells by its status whether it could.
    if (program.endsWith(QLatin1String(".desktop")))
        runProgram(QStringLiteral("gio"), QStringList{QStringLiteral("launch"), program} + arguments,
                   refused);
    else
        runProgram(program, arguments, refused);
}

bool KVZDesktop::startProgram(const QString& program, const QStringList& arguments)
{
    if (recorder().on) {
        recorder().calls.append({Call::StartProgram, {}, program, arguments});
        return recorder().result;
    }
    return QProcess::startDetached(program, arguments);
}

bool KVZDesktop::runProgram(const QString& program, const QStringList& arguments,
                            std::function<void()> whenRefused, std::function<void()> whenTaken)
{
    if (recorder().on) {
        recorder().calls.append({Call::StartProgram, {}, program, arguments});
        return answerAtOnce(recorder().result, whenRefused, whenTaken);
    }
    // The process ends on its own time, the window answering meanwhile; its end is heard in the loop.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    ++running();
    const auto ended = [process] {
        --running();
        process->deleteLater();
    };
    // Decided once: by a failed start, by the end, or by a run long enough to have shown the
    // file or the mail (a viewer run in the foreground ends when the user closes it, at logout
    // even with a signal).
    const qint64 started = KVZClock::steadyMs();
    const auto ranLong = [started] { return KVZClock::steadyMs() - started >= TakenAfterMs; };
    const auto decided = std::make_shared<bool>(false);
    const auto decide = [decided, whenRefused, whenTaken](bool taken) {
        if (std::exchange(*decided, true))
            return;
        // The user may be typing elsewhere by now.
        const KVZBoxKind unasked(KVZTypedKeys::Kind::Unasked);
        answerAtOnce(taken, whenRefused, whenTaken);
    };
    auto* longRun = new QTimer(process);
    longRun->setSingleShot(true);
    QObject::connect(longRun, &QTimer::timeout, process, [longRun, started, ranLong, decide] {
        if (ranLong())
            decide(true);
        else
            longRun->start(int(TakenAfterMs - (KVZClock::steadyMs() - started)));
    });
    longRun->start(int(TakenAfterMs));
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [ended, decide](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         decide(false);
                         ended();
                     });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [ended, decide, ranLong](int code, QProcess::ExitStatus status) {
                         decide((status == QProcess::NormalExit && code == 0) || ranLong());
                         ended();
                     });
    process->start(program, arguments);
    return process->error() != QProcess::FailedToStart;
}

void KVZDesktop::setRecording(bool on, bool result)
{
    recorder().on = on;
    recorder().result = result;
    recorder().calls.clear();
}

int KVZDesktop::programsRunning()
{
    return running();
}

QList<KVZDesktop::Call> KVZDesktop::calls()
{
    return recorder().calls;
}

void KVZDesktop::clearCalls()
{
    recorder().calls.clear();
}
