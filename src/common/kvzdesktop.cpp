#include "kvzdesktop.h"

#include "kvzmessagebox.h"
#include "kvztypedkeys.h"

#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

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
} // namespace

bool KVZDesktop::openUrl(const QUrl& url, std::function<void()> whenRefused)
{
    if (recorder().on) {
        recorder().calls.append({Call::OpenUrl, url, {}, {}});
        if (!recorder().result && whenRefused)
            whenRefused();
        return recorder().result;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's own opener tells by its exit status whether a program took the address.
    const bool mail = url.scheme() == QLatin1String("mailto");
    const QString opener =
        QStandardPaths::findExecutable(mail ? QStringLiteral("xdg-email") : QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return runProgram(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)},
                          std::move(whenRefused));
#endif
    if (QDesktopServices::openUrl(url))
        return true;
    if (whenRefused)
        whenRefused();
    return false;
}

bool KVZDesktop::openFile(const QString& path, std::function<void()> whenRefused)
{
    return openUrl(QUrl::fromLocalFile(path), std::move(whenRefused));
}

void KVZDesktop::showFile(QWidget* parent, const QString& title, const QString& path)
{
    openFile(path, [parent = QPointer<QWidget>(parent), title, path] {
        KVZMessageBox::warning(parent, title,
                               tr("Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum Anzeigen "
                                  "übernommen. Sie liegt hier:\n%1")
                                   .arg(QDir::toNativeSeparators(path)));
    });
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
                            std::function<void()> whenRefused)
{
    if (recorder().on) {
        recorder().calls.append({Call::StartProgram, {}, program, arguments});
        if (!recorder().result && whenRefused)
            whenRefused();
        return recorder().result;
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
    const auto refused = [ended, whenRefused] {
        ended();
        if (!whenRefused)
            return;
        // The user may be typing elsewhere by now.
        const KVZBoxKind unasked(KVZTypedKeys::Kind::Unasked);
        whenRefused();
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [refused](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            refused();
    });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [ended, refused](int code, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && code == 0)
                             ended();
                         else
                             refused();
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
