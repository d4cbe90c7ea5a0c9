/*
 * Answers HTTP requests on a free local port through Qt signals, so the event loop of its thread
 * must run meanwhile. Bytes gather per socket until headers and declared body are complete; then
 * the request is recorded, answered and the connection closed, one request to a connection.
 */
#include "kvzhttpresponder.h"

#include <QTcpSocket>

KVZHttpResponder::KVZHttpResponder()
{
    server.listen(QHostAddress::LocalHost);
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    });
}

QString KVZHttpResponder::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
}

QString KVZHttpResponder::url(const QString& path) const
{
    return QStringLiteral("http://") + host() + path;
}

void KVZHttpResponder::read(QTcpSocket* socket)
{
    QByteArray& buffer = buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    // Nothing is consumed yet; the next readyRead parses the grown buffer from its start.
    if (headerEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    request.path = request.target.left(request.target.indexOf('?') < 0 ? request.target.size()
                                                                       : request.target.indexOf('?'));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // Skips lines without a name before the colon; a repeated header keeps its last value.
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length").toInt();
    // The 4 is the blank line's "\r\n\r\n"; without a Content-Length the body counts as empty.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    // take() removes the entry buffer refers to, so the body is copied out before and buffer must
    // not be used after.
    requests << buffers.take(socket);
    parsed << request;
    answer(socket, request);
}

void KVZHttpResponder::answer(QTcpSocket* socket, const Request& request)
{
    Answer reply;
    reply.status = status;
    reply.body = body;
    // An entry for the path replaces the defaults as a whole: one that sets only location still
    // has status 200 and an empty body.
    reply = answers.value(request.path, reply);
    if (reply.onRequest)
        reply.onRequest();
    // The socket stays open, so the client is left waiting.
    if (reply.silent)
        return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n" +
                          "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.location.isEmpty())
        response += "Location: " + reply.location + "\r\n";
    socket->write(response + "\r\n" + reply.body);
    // Bytes still waiting are sent before the connection closes.
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
