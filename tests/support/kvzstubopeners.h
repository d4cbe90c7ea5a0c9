#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KvzTest {
// The desktop's openers (xdg-open, xdg-email) replaced on PATH by stubs that note their
// arguments and end with the given status: 0 as where a program took the file or mail, 3 as
// on a desktop without one, Killed as one ended by a signal; after the given seconds, as an opener
// slow to give up on a loaded machine. Held ones wait until release() before they end, as a viewer
// run in the foreground until its window is closed. PATH is restored at the end.
class StubOpeners
{
public:
    static constexpr int Killed = -1;

    explicit StubOpeners(int status, int seconds = 0, bool held = false) : path(qgetenv("PATH"))
    {
        if (held)
            mkfifo(QFile::encodeName(gate()).constData(), 0600);
        const QString wait = held ? QStringLiteral("read line <'%1'\n").arg(gate()) : QString();
        const QString end =
            status == Killed ? QStringLiteral("kill -TERM $$") : QStringLiteral("exit %1").arg(status);
        for (const char* name : {"xdg-open", "xdg-email"}) {
            QFile script(bin.filePath(QLatin1String(name)));
            script.open(QIODevice::WriteOnly);
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" >>'%1'\n%2sleep %3\n%4\n")
                             .arg(noted(), wait)
                             .arg(seconds)
                             .arg(end)
                             .toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    }
    ~StubOpeners() { qputenv("PATH", path); }
    StubOpeners(const StubOpeners&) = delete;
    StubOpeners& operator=(const StubOpeners&) = delete;

    // Each call's opener name and its arguments, one a line.
    QStringList calls() const
    {
        QFile file(noted());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& line : lines) {
            if (line.startsWith(bin.path() + QLatin1Char('/')))
                line = line.mid(bin.path().size() + 1);
        }
        return lines;
    }

    // Lets the held openers end; false while none waits yet.
    bool release() const
    {
        const int gateEnd = ::open(QFile::encodeName(gate()).constData(), O_WRONLY | O_NONBLOCK);
        if (gateEnd < 0)
            return false;
        ::close(gateEnd);
        return true;
    }

private:
    QString noted() const { return bin.filePath(QStringLiteral("calls")); }
    QString gate() const { return bin.filePath(QStringLiteral("gate")); }

    QTemporaryDir bin;
    QByteArray path;
};
} // namespace KvzTest
