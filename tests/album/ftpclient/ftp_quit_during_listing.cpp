// ftp_quit_during_listing PORT listing|idle deleted|pending: logs in to the FTP server on
// 127.0.0.1 at PORT and quits at once, either at the first entry of a listing, which it aborts
// first and which the worker thread is still reading, or once the login is done and the
// connection idle. "deleted" deletes the client before the application ends, "pending" leaves it
// to a deferred deletion that the ended event loop may never run.
#include "kvzftpclient.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const quint16 port = quint16(QByteArray(argv[1]).toInt());
    const bool duringListing = QByteArray(argv[2]) == "listing";
    const bool deleted = QByteArray(argv[3]) == "deleted";
    auto* client = new KVZFtpClient;
    auto quit = [client, deleted] {
        client->abort();
        if (!deleted)
            client->deleteLater();
        QCoreApplication::quit();
    };
    if (duringListing)
        QObject::connect(client, &KVZFtpClient::listInfo, client, quit);
    else
        QObject::connect(client, &KVZFtpClient::done, client, quit);
    client->connectToHost(QStringLiteral("127.0.0.1"), port);
    client->login(QStringLiteral("bauleiter"), QStringLiteral("geheim"));
    if (duringListing)
        client->list();
    app.exec();
    if (deleted)
        delete client;
    return 0;
}
