/*
 * Turns error codes of libcurl and of Qt's sockets into the sentences the user reads. Both entry
 * points pick a sentence through an overload of sentenceOf() and hand it to withDetail(), which
 * puts the technical text below it. The libcurl overload borrows the socket sentences for an
 * unknown host and a refused connection, so both paths word these alike.
 */
#include "kvzftpfailure.h"

namespace {
QString sentenceOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return KVZFtpFailure::tr("Der Server wurde nicht gefunden.");
    case QAbstractSocket::ConnectionRefusedError:
        return KVZFtpFailure::tr("Der Server nimmt keine Verbindung an.");
    // Timeouts and the other socket errors share this sentence; the socket's text added by
    // ofConnection() tells them apart.
    default:
        return KVZFtpFailure::tr("Die Verbindung zum Server kam nicht zustande.");
    }
}

QString sentenceOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return sentenceOf(QAbstractSocket::HostNotFoundError);
    case CURLE_COULDNT_CONNECT:
        return sentenceOf(QAbstractSocket::ConnectionRefusedError);
    case CURLE_URL_MALFORMAT:
        return KVZFtpFailure::tr("Die Adresse des Servers ist ungültig.");
    case CURLE_LOGIN_DENIED:
        return KVZFtpFailure::tr("Der Server hat die Anmeldung abgelehnt.");
    // For FTP, libcurl reports this when the change of folder fails, hence a sentence about the
    // folder and not about the login.
    case CURLE_REMOTE_ACCESS_DENIED:
        return KVZFtpFailure::tr("Der Ordner ist auf dem Server nicht vorhanden oder nicht zugänglich.");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return KVZFtpFailure::tr("Die Datei oder der Ordner fehlt auf dem Server.");
    case CURLE_UPLOAD_FAILED:
        return KVZFtpFailure::tr("Der Server hat die Datei nicht angenommen.");
    case CURLE_QUOTE_ERROR:
        return KVZFtpFailure::tr("Der Server hat den Befehl abgelehnt.");
    case CURLE_READ_ERROR:
        return KVZFtpFailure::tr("Die Datei konnte nicht gelesen werden.");
    case CURLE_OPERATION_TIMEDOUT:
        return KVZFtpFailure::tr("Der Server antwortet nicht, oder die Übertragung stockt.");
    // These concern FTP's second connection, which carries listings and files; the one for
    // commands already stood.
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED:
        return KVZFtpFailure::tr("Die Datenverbindung zum Server kam nicht zustande.");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_PRET_FAILED:
        return KVZFtpFailure::tr("Der Server hat unerwartet geantwortet.");
    // Here a connection existed and broke off, unlike CURLE_COULDNT_CONNECT above.
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return KVZFtpFailure::tr("Die Verbindung zum Server ist abgebrochen.");
    // libcurl has many more codes than are listed here; for those the detail text carries the
    // specifics.
    default:
        return KVZFtpFailure::tr("Die Übertragung ist fehlgeschlagen.");
    }
}
} // namespace

QString KVZFtpFailure::withDetail(const QString& sentence, const QString& detail)
{
    // Without a detail no line break is added, so the message does not end in an empty line.
    return detail.isEmpty() ? sentence : sentence + QLatin1Char('\n') + detail;
}

QString KVZFtpFailure::ofConnection(QAbstractSocket::SocketError error, const QString& detail)
{
    return withDetail(sentenceOf(error), detail);
}

QString KVZFtpFailure::ofTransfer(CURLcode code, const QString& detail)
{
    return withDetail(sentenceOf(code), detail);
}
