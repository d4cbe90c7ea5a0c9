#include "kvzdesktop.h"

#include <QDesktopServices>
#include <QProcess>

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
    return QDesktopServices::openUrl(url);
}

bool KVZDesktop::openFile(const QString& path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

bool KVZDesktop::startProgram(const QString& program, const QStringList& arguments)
{
    if (recorder().on) {
        recorder().calls.append({Call::StartProgram, {}, program, arguments});
        return recorder().result;
    }
    return QProcess::startDetached(program, arguments);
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
