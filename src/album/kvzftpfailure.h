#pragma once

#include <QAbstractSocket>
#include <QCoreApplication>
#include <QString>

#include <curl/curl.h>

// What the user reads when an FTP command fails on the network or at the server: the program's
// sentence of what happened, then the library's or the server's own text on a line of its own.
class KVZFtpFailure
{
    Q_DECLARE_TR_FUNCTIONS(KVZFtpFailure)
public:
    // The transfer libcurl ended with `code`; `detail` is the server's failing reply or libcurl's text.
    static QString ofTransfer(CURLcode code, const QString& detail);
    // The connection that never got to the greeting; `detail` is the socket's text.
    static QString ofConnection(QAbstractSocket::SocketError error, const QString& detail);
    static QString withDetail(const QString& sentence, const QString& detail);
};
