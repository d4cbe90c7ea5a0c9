#pragma once

#include <QList>
#include <QProcess>
#include <QString>

namespace KvzTest {
// A folder of the server whose listing the server makes up as it sends it: `entries` files with
// names of `nameLength` characters, none of them on disk.
struct GeneratedFolder
{
    QString name;
    qint64 entries = 0;
    int nameLength = 0;
};

// The local FTP server of tests/support/kvz_ftp_server.py on 127.0.0.1, serving root: user
// "bauleiter"/"geheim" may write, "leser"/"lesen" may only list and read. Stops with the object.
class FtpServer
{
public:
    explicit FtpServer(const QString& root, const QList<GeneratedFolder>& generated = {});
    ~FtpServer();

    bool isRunning() const { return port > 0; }
    int port = 0;
    QString host() const; // "ftp://127.0.0.1:<port>"

    static constexpr const char* User = "bauleiter";
    static constexpr const char* Password = "geheim";
    static constexpr const char* Reader = "leser";
    static constexpr const char* ReaderPassword = "lesen";

private:
    QProcess process;
};

// A port on 127.0.0.1 on which nothing listens.
int closedPort();
} // namespace KvzTest
