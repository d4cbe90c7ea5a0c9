#include "kvzdesktop.h"

#include "kvzmessagebox.h"

#include <QDesktopServices>
#include <QDir>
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
} // namespace

bool KVZDesktop::openUrl(const QUrl& url)
{
    if (recorder().on) {
        recorder().calls.append({Call::OpenUrl, url, {}, {}});
        return recorder().result;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's own opener tells by its exit status whether a program took the address.
    const bool mail = url.scheme() == QLatin1String("mailto");
    const QString opener =
        QStandardPaths::findExecutable(mail ? QStringLiteral("xdg-email") : QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return runProgram(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)},
                          AnswerWaitMs) == 0;
#endif
    return QDesktopServices::openUrl(url);
}

bool KVZDesktop::openFile(const QString& path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

bool KVZDesktop::showFile(QWidget* parent, const QString& title, const QString& path)
{
    if (openFile(path))
        return true;
    KVZMessageBox::warning(parent, title,
                           tr("Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum Anzeigen "
                              "übernommen. Sie liegt hier:\n%1")
                               .arg(QDir::toNativeSeparators(path)));
    return false;
}

bool KVZDesktop::startProgram(const QString& program, const QStringList& arguments)
{
    if (recorder().on) {
        recorder().calls.append({Call::StartProgram, {}, program, arguments});
        return recorder().result;
    }
    return QProcess::startDetached(program, arguments);
}

int KVZDesktop::runProgram(const QString& program, const QStringList& arguments, int timeoutMs)
{
    if (recorder().on) {
        recorder().calls.append({Call::StartProgram, {}, program, arguments});
        return recorder().result ? 0 : 1;
    }
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted(timeoutMs)) {
        delete process;
        return -1;
    }
    if (!process->waitForFinished(timeoutMs)) {
        // A program that stays (a mail program or viewer opened in the foreground) has started.
        QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                         &QObject::deleteLater);
        return 0;
    }
    const int code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    delete process;
    return code;
}

void KVZDesktop::setRecording(bool on, bool result)
{
    recorder().on = on;
    recorder().result = result;
    recorder().calls.clear();
}

QList<KVZDesktop::Call> KVZDesktop::calls()
{
    return recorder().calls;
}

void KVZDesktop::clearCalls()
{
    recorder().calls.clear();
}
