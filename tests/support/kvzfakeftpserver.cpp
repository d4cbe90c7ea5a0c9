#include "kvzfakeftpserver.h"

#include <QTcpSocket>

namespace KvzTest {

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
                while ((end = session->buffer.indexOf("\r\n")) >= 0) {
                    const QByteArray line = session->buffer.left(end);
                    session->buffer.remove(0, end + 2);
                    command(session, line);
                }
            });
            socket->write(greeting);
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
    const int blank = line.indexOf(' ');
    const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
    const QByteArray argument = blank < 0 ? QByteArray() : line.mid(blank + 1);
    commands.append(verb == "PASS" ? verb : line);
    QTcpSocket* control = session->control;
    if (replies.contains(line) || replies.contains(verb)) {
        control->write(replies.value(line, replies.value(verb)));
        return;
    }
    if (verb == "USER") {
        control->write("331 Password required\r\n");
    } else if (verb == "PASS") {
        control->write("230 Logged in\r\n");
    } else if (verb == "PWD") {
        control->write("257 \"/\" is the current directory\r\n");
    } else if (verb == "CWD") {
        control->write("250 OK\r\n");
    } else if (verb == "TYPE") {
        control->write("200 Type set\r\n");
    } else if (verb == "EPSV" || verb == "PASV") {
        delete session->data;
        delete session->passive;
        session->data = nullptr;
        session->passive = new QTcpServer;
        session->passive->listen(QHostAddress::LocalHost, 0);
        QObject::connect(session->passive, &QTcpServer::newConnection, this, [session] {
            session->data = session->passive->nextPendingConnection();
            session->data->setParent(nullptr);
            if (session->pending) {
                auto action = std::move(session->pending);
                session->pending = nullptr;
                action(session->data);
            }
        });
        const quint16 port = session->passive->serverPort();
        if (verb == "EPSV")
            control->write("229 Entering Extended Passive Mode (|||" + QByteArray::number(port) + "|)\r\n");
        else
            control->write("227 Entering Passive Mode (127,0,0,1," + QByteArray::number(port / 256) + "," +
                           QByteArray::number(port % 256) + ")\r\n");
    } else if (verb == "LIST" || verb == "NLST") {
        control->write("150 Here comes the listing\r\n");
        withData(session, [this, session](QTcpSocket* data) { list(session, data); });
    } else if (verb == "STOR") {
        control->write("150 Ok to send data\r\n");
        withData(session, [this, session, argument](QTcpSocket* data) { store(session, data, argument); });
    } else if (verb == "MKD") {
        control->write("257 \"" + argument + "\" created\r\n");
    } else if (verb == "DELE") {
        control->write("250 Deleted\r\n");
    } else if (verb == "QUIT") {
        control->write("221 Bye\r\n");
        control->disconnectFromHost();
    } else {
        control->write("502 Not implemented\r\n");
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
    QObject::connect(data, &QTcpSocket::disconnected, this, [this, session] {
        session->control->write(failListAfterData ? "451 Listing aborted: local error\r\n"
                                                  : "226 Transfer complete\r\n");
    });
    data->write(listing);
    data->disconnectFromHost();
}

void FakeFtpServer::store(Session* session, QTcpSocket* data, const QByteArray& name)
{
    if (stallStor)
        return;
    auto received = std::make_shared<QByteArray>();
    auto finish = [this, session, data, received, name] {
        received->append(data->readAll());
        if (dropStorAfter >= 0 && received->size() >= dropStorAfter) {
            QObject::disconnect(data, nullptr, this, nullptr);
            data->abort();
            session->control->write("426 Connection closed; transfer aborted\r\n");
            return true;
        }
        return false;
    };
    QObject::connect(data, &QTcpSocket::readyRead, this, finish);
    QObject::connect(data, &QTcpSocket::disconnected, this, [this, session, data, received, name] {
        received->append(data->readAll());
        files.insert(name, *received);
        session->control->write("226 Transfer complete\r\n");
    });
    finish();
}

} // namespace KvzTest
