#pragma once

#include <QDateTime>
#include <QString>

namespace KvzTest {
// Tells whether anything opened or read a file after the watch began: the
// kernel's open and access events, and the file's access time, which is first
// put back behind its modification time so that any read moves it.
class ReadWatch
{
public:
    explicit ReadWatch(const QString& path);
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    bool wasRead();

private:
    QString path;
    QDateTime accessTime;
    int fd = -1;
};
} // namespace KvzTest
