#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace KvzTest {
// A scripted FTP server on 127.0.0.1 for what must happen on cue: any command can get its own
// reply (multi-line replies included), a listing can fail after its data, a STOR can drop its data
// connection after some bytes or stall without reading. Records every command and stored file.
class FakeFtpServer : public QObject
{
public:
    FakeFtpServer();
    ~FakeFtpServer() override;

    QString host() const; // "ftp://127.0.0.1:<port>"
    int port() const { return server.serverPort(); }

    QByteArray greeting = "220 Fake FTP ready\r\n";
    QHash<QByteArray, QByteArray> replies; // by line ("CWD x") or verb ("PASS", "MKD"), CRLF included
    QByteArray listing;                    // sent for every LIST, lines ending in CRLF
    qint64 listingRepeats = 1;             // the listing sent this many times over, made as the peer reads
    bool failListAfterData = false;        // "451" after the listing's data
    int dropStorAfter = -1;                // closes the STOR data connection after this many bytes
    bool stallStor = false;                // never reads the STOR data nor answers
    // Hostile sending, by what it touches: "greeting", "listing" (the data of LIST) or a verb (its
    // replies). An endless text is sent again and again as fast as the peer reads it; a trickled
    // one goes out one byte every trickleMs.
    QByteArray endless;
    QByteArray trickled;
    int trickleMs = 300;

    QList<QByteArray> commands;          // as received, "PASS" arguments left out
    QHash<QByteArray, qint64> sentBytes; // bytes handed to the connections, by what they carried
    QHash<QByteArray, QByteArray> files; // stored, by STOR argument
    int connections = 0;

private:
    struct Session;
    void command(Session* session, const QByteArray& line);
    void withData(Session* session, std::function<void(QTcpSocket*)> action);
    void list(Session* session, QTcpSocket* data);
    void store(Session* session, QTcpSocket* data, const QByteArray& name);
    void send(QTcpSocket* socket, const QByteArray& what, const QByteArray& text,
              std::function<void()> sent = nullptr, qint64 repeats = 1);

    QTcpServer server;
    QList<Session*> sessions;
};
} // namespace KvzTest
