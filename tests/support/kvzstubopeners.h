#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace KvzTest {
// The desktop's openers (xdg-open, xdg-email) replaced on PATH by stubs that note their
// arguments and end with the given status: 0 as where a program took the file or mail, 3 as
// on a desktop without one; after the given seconds, as an opener slow to give up on a loaded
// machine. PATH is restored at the end.
class StubOpeners
{
public:
    explicit StubOpeners(int status, int seconds = 0) : path(qgetenv("PATH"))
    {
        for (const char* name : {"xdg-open", "xdg-email"}) {
            QFile script(bin.filePath(QLatin1String(name)));
            script.open(QIODevice::WriteOnly);
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" >>'%1'\nsleep %3\nexit %2\n")
                             .arg(noted())
                             .arg(status)
                             .arg(seconds)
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

private:
    QString noted() const { return bin.filePath(QStringLiteral("calls")); }

    QTemporaryDir bin;
    QByteArray path;
};
} // namespace KvzTest
