/*
 * Plays the server side of FTP on the loopback address, driven by signals of the event loop. Each
 * control connection gets a Session; its bytes are cut into lines, and command() answers each line
 * with a scripted reply or a built-in one. EPSV or PASV opens a listener for the data connection,
 * and withData() joins that connection with the LIST or STOR waiting for it, whichever comes
 * first. Greeting, command replies and listing data go out through send(), which can also repeat
 * or trickle them. The public settings are read at the moment of use, so a test sets them before
 * the command they concern.
 */
#include "kvzfakeftpserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace KvzTest {

// State of one control connection. The session owns the data socket and the passive listener;
// pending holds a transfer whose command came before its data connection.
struct FakeFtpServer::Session
{
    QTcpSocket* control = nullptr;
    QByteArray buffer;
    QTcpServer* passive = nullptr;
    QTcpSocket* data = nullptr;
    std::function<void(QTcpSocket*)> pending;
};

FakeFtpServer::FakeFtpServer()
{
    // Port 0 lets the system choose a free port; host() and port() tell which.
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            ++connections;
            auto* session = new Session;
            session->control = socket;
            sessions.append(session);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, session] {
                session->buffer += session->control->readAll();
                int end;
                // TCP keeps no line borders: one read may bring two commands or half of one. An
                // unfinished line waits in the buffer for the next read.
                while ((end = session->buffer.indexOf("\r\n")) >= 0) {
                    const QByteArray line = session->buffer.left(end);
                    session->buffer.remove(0, end + 2);
                    command(session, line);
                }
            });
            send(socket, "greeting", greeting);
        }
    });
}

FakeFtpServer::~FakeFtpServer()
{
    for (Session* session : sessions) {
        delete session->control;
        delete session->data;
        delete session->passive;
        delete session;
    }
}

QString FakeFtpServer::host() const
{
    return QStringLiteral("ftp://127.0.0.1:%1").arg(server.serverPort());
}

void FakeFtpServer::command(Session* session, const QByteArray& line)
{
    // "STOR a b.kze" splits at the first blank into STOR and "a b.kze", so names may contain
    // blanks.
    const int blank = line.indexOf(' ');
    const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
    const QByteArray argument = blank < 0 ? QByteArray() : line.mid(blank + 1);
    commands.append(verb == "PASS" ? verb : line);
    auto reply = [this, session, verb](const QByteArray& text) { send(session->control, verb, text); };
    // A reply for the whole line wins over one for the verb. It also replaces the action: a
    // scripted LIST sends no listing and a scripted PASV opens no listener.
    if (replies.contains(line) || replies.contains(verb)) {
        reply(replies.value(line, replies.value(verb)));
        return;
    }
    if (verb == "USER") {
        reply("331 Password required\r\n");
    } else if (verb == "PASS") {
        reply("230 Logged in\r\n");
    } else if (verb == "PWD") {
        reply("257 \"/\" is the current directory\r\n");
    } else if (verb == "CWD") {
        reply("250 OK\r\n");
    } else if (verb == "TYPE") {
        reply("200 Type set\r\n");
    } else if (verb == "EPSV" || verb == "PASV") {
        // A new passive request drops the data connection and listener of the one before.
        delete session->data;
        delete session->passive;
        session->data = nullptr;
        session->passive = new QTcpServer;
        session->passive->listen(QHostAddress::LocalHost, 0);
        QObject::connect(session->passive, &QTcpServer::newConnection, this, [session] {
            session->data = session->passive->nextPendingConnection();
            // Qt makes the socket a child of the listener. Without this it would be deleted along
            // with the listener, while the session deletes it too.
            session->data->setParent(nullptr);
            if (session->pending) {
                // pending is emptied before the call, so the action runs once.
                auto action = std::move(session->pending);
                session->pending = nullptr;
                action(session->data);
            }
        });
        const quint16 port = session->passive->serverPort();
        if (verb == "EPSV")
            reply("229 Entering Extended Passive Mode (|||" + QByteArray::number(port) + "|)\r\n");
        else
            reply("227 Entering Passive Mode (127,0,0,1," + QByteArray::number(port / 256) + "," +
                  QByteArray::number(port % 256) + ")\r\n");
    } else if (verb == "LIST" || verb == "NLST") {
        reply("150 Here comes the listing\r\n");
        withData(session, [this, session](QTcpSocket* data) { list(session, data); });
    } else if (verb == "STOR") {
        reply("150 Ok to send data\r\n");
        withData(session, [this, session, argument](QTcpSocket* data) { store(session, data, argument); });
    } else if (verb == "MKD") {
        reply("257 \"" + argument + "\" created\r\n");
    } else if (verb == "DELE") {
        reply("250 Deleted\r\n");
    } else if (verb == "QUIT") {
        reply("221 Bye\r\n");
        session->control->disconnectFromHost();
    } else {
        reply("502 Not implemented\r\n");
    }
}

void FakeFtpServer::withData(Session* session, std::function<void(QTcpSocket*)> action)
{
    if (session->data)
        action(session->data);
    else
        session->pending = std::move(action);
}

void FakeFtpServer::list(Session* session, QTcpSocket* data)
{
    // The closing reply waits for the end of the data connection. The handler is connected before
    // sending, because a short listing is written and closed within send().
    QObject::connect(data, &QTcpSocket::disconnected, this, [this, session] {
        session->control->write(failListAfterData ? "451 Listing aborted: local error\r\n"
                                                  : "226 Transfer complete\r\n");
    });
    send(data, "listing", listing, [data] { data->disconnectFromHost(); }, listingRepeats);
}

void FakeFtpServer::store(Session* session, QTcpSocket* data, const QByteArray& name)
{
    if (stallStor) {
        data->setReadBufferSize(4096); // the connection's buffers fill, and the sender stalls
        return;
    }
    // Shared by both handlers, which live on after this method returns.
    auto received = std::make_shared<QByteArray>();
    auto finish = [this, session, data, received, name] {
        received->append(data->readAll());
        // Checked after each read, so more than the limit may have come in: with 1000 and two
        // reads of 600 the drop happens at 1200. A limit of 0 drops at once, and -1 never.
        if (dropStorAfter >= 0 && received->size() >= dropStorAfter) {
            // abort() emits disconnected, and the handler below would then store the partial file
            // and answer 226.
            QObject::disconnect(data, nullptr, this, nullptr);
            data->abort();
            session->control->write("426 Connection closed; transfer aborted\r\n");
            return true;
        }
        return false;
    };
    QObject::connect(data, &QTcpSocket::readyRead, this, finish);
    // The client marks the end of the file by closing the connection, so the content is complete
    // here.
    QObject::connect(data, &QTcpSocket::disconnected, this, [this, session, data, received, name] {
        received->append(data->readAll());
        files.insert(name, *received);
        send(session->control, "STOR", "226 Transfer complete\r\n");
    });
    // Data may have arrived before readyRead was connected, and no signal would come for it again.
    finish();
}

// A text sent once at full speed is written directly; a repeated, endless or trickled one goes out
// in timer steps. sent is called after the last write, so for an endless text it is not called.
void FakeFtpServer::send(QTcpSocket* socket, const QByteArray& what, const QByteArray& text,
                         std::function<void()> sent, qint64 repeats)
{
    const bool slow = what == trickled;
    const qint64 size = text.size();
    const qint64 total = what == endless ? -1 : size * repeats; // -1: without end
    // An empty text has to leave here, since the position below is taken modulo its size.
    if ((total == size && !slow) || text.isEmpty()) {
        // write() answers -1 on failure, which counts as 0 bytes.
        sentBytes[what] += qMax<qint64>(0, socket->write(text));
        if (sent)
            sent();
        return;
    }
    auto* timer = new QTimer(socket); // ends with the connection
    timer->setInterval(slow ? trickleMs : 1);
    auto offset = std::make_shared<qint64>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [=] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        // With more than 1 MiB unsent this step is skipped, so memory stays bounded and the pace
        // follows the peer.
        if (socket->bytesToWrite() > (1 << 20))
            return;
        QByteArray chunk;
        const qint64 want = slow ? 1 : 64 * 1024;
        while (chunk.size() < want && (total < 0 || *offset < total)) {
            // The position wraps at the end of the text: 10 bytes sent 3 times give one chunk of
            // 30, taken in three pieces.
            const qint64 at = *offset % size;
            qint64 take = qMin(size - at, want - chunk.size());
            if (total >= 0)
                take = qMin(take, total - *offset);
            chunk += text.mid(int(at), int(take));
            *offset += take;
        }
        sentBytes[what] += qMax<qint64>(0, socket->write(chunk));
        if (total >= 0 && *offset >= total) {
            timer->stop();
            if (sent)
                sent();
        }
    });
    timer->start();
}

} // namespace KvzTest
