#pragma once

#include <QStringList>
#include <QTemporaryFile>

namespace KvzTest {
// Takes what the process writes to standard output and error while it lives, as a
// program run would print it: Qt's own message handler, each line "<type>|<category>|<text>".
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Ends the capture and gives the lines written meanwhile.
    QStringList finish();

private:
    QTemporaryFile file;
    int savedOut = -1;
    int savedErr = -1;
    QtMessageHandler testHandler = nullptr;
};
} // namespace KvzTest
