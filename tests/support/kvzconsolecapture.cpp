/*
 * Points standard output and error at one temporary file by swapping descriptors, then restores
 * them and reads the file back by name. Both descriptors share one write position, so neither
 * stream overwrites the other.
 */
#include "kvzconsolecapture.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace KvzTest {
ConsoleCapture::ConsoleCapture()
{
    if (!file.open())
        return;
    // Text buffered before the capture must still reach the old output.
    std::fflush(stdout);
    std::fflush(stderr);
    savedOut = dup(STDOUT_FILENO);
    savedErr = dup(STDERR_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    // The default handler, not the test's logger, and a pattern that names each line's type.
    testHandler = qInstallMessageHandler(nullptr);
    qSetMessagePattern(QStringLiteral("%{type}|%{category}|%{message}"));
}

ConsoleCapture::~ConsoleCapture()
{
    finish();
}

QStringList ConsoleCapture::finish()
{
    // Already finished, or never started: the destructor's call then does nothing.
    if (savedOut < 0)
        return {};
    std::fflush(stdout);
    std::fflush(stderr);
    qSetMessagePattern(QStringLiteral("%{if-category}%{category}: %{endif}%{message}"));
    qInstallMessageHandler(testHandler);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);
    savedOut = savedErr = -1;
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace KvzTest
