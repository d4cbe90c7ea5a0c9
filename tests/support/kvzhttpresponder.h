#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// A small HTTP server on 127.0.0.1: answers each request by its path (without query) as
// told, else with the default status and body. Keeps every request it received.
class KVZHttpResponder : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;             // sent as "Location" when not empty
        bool silent = false;             // never answers
        std::function<void()> onRequest; // runs before the answer goes out
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    int status = 200;
    QByteArray body;
    QHash<QByteArray, Answer> answers; // by path
    QList<QByteArray> requests;        // as received
    QList<Request> parsed;

    KVZHttpResponder();

    // "127.0.0.1:port"
    QString host() const;
    QString url(const QString& path) const;

private:
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> buffers;
};
