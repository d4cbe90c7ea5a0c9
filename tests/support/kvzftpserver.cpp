/*
 * Runs the FTP script as a child process for the life of one object and learns its port from the
 * first line it prints. A failed start leaves port at 0.
 */
#include "kvzftpserver.h"

#include "kvztestsupport.h"

#include <QTcpServer>

namespace KvzTest {

FtpServer::FtpServer(const QString& root, const QList<GeneratedFolder>& generated)
{
    QStringList arguments{QStringLiteral(KVZ_FTP_SERVER_SCRIPT), root};
    for (const GeneratedFolder& folder : generated) {
        arguments << QStringLiteral("--generated") << folder.name << QString::number(folder.entries)
                  << QString::number(folder.nameLength);
    }
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(KVZ_FTP_PYTHON), arguments);
    if (!process.waitForStarted(WatchdogMs))
        return;
    QByteArray line;
    // The line may arrive in pieces; "PORT 2121" and a line feed give 2121.
    while (!line.endsWith('\n') && process.waitForReadyRead(WatchdogMs))
        line += process.readLine();
    if (line.startsWith("PORT "))
        port = line.mid(5).trimmed().toInt();
}

FtpServer::~FtpServer()
{
    // The script's input is closed before the wait; if it still runs after 5 seconds it is killed.
    process.closeWriteChannel();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QString FtpServer::host() const
{
    return QStringLiteral("ftp://127.0.0.1:%1").arg(port);
}

int closedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free one.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort(); // closed again when probe goes
}

} // namespace KvzTest
