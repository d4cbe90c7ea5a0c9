/*
 * Runs the one-time authorization of the program against the Dropbox web service. Each public
 * request builds an address or body and hands it to sendRequest, which checks it, sends it and
 * files a record under a running number. Each answer comes back through networkReplyFinished to
 * requestFinished, which sorts out errors and redirects and picks the handler by the kind in the
 * record. The blocking variants wait in a nested event loop, so each outcome of a blocking request
 * has to end that loop. Failures go through fail, which keeps the last error for the callers that
 * return only true or false.
 */
#include "qdropbox.h"

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSettings>

namespace {
// A stored value that is empty or only blanks counts as missing and gives way to the fallback, so
// clearing a setting restores the default host or scheme.
QString setting(const char* key, const char* fallback)
{
    const QString value = QSettings().value(QLatin1String(key)).toString().trimmed();
    return value.isEmpty() ? QLatin1String(fallback) : value;
}

// Encodes all but letters, digits and "-._~". The "&" inside a PLAINTEXT signature thus becomes
// "%26" and cannot split the query into another item.
QString percentEncoded(const QByteArray& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(value)));
}

// The bytes up to the first zero byte, one character each.
QString answerText(const QByteArray& body)
{
    const int end = body.indexOf('\0');
    return QString::fromLatin1(end < 0 ? body : body.left(end));
}

// The kinds whose caller sits in startEventLoop. A new blocking kind has to be added here, or a
// failed request of that kind would leave its caller waiting.
bool isBlocking(int kind)
{
    return kind == QDropbox::KindTokenRequestBlocking || kind == QDropbox::KindCodeExchangeBlocking;
}
} // namespace

QDropbox::QDropbox(const QString& key, const QString& sharedSecret, OAuthMethod method, const QString& url,
                   QObject* parent)
    : QObject(parent), networkManager(this), appKey(key), appSecret(sharedSecret), signMethod(method),
      versionText(QStringLiteral("2.0"))
{
    setApiUrl(url);
    connect(&networkManager, &QNetworkAccessManager::finished, this, &QDropbox::networkReplyFinished);
}

void QDropbox::setAuthMethod(OAuthMethod method)
{
    signMethod = method;
    prepareApiUrl();
}

void QDropbox::setApiUrl(const QString& host)
{
    // The leading slashes make QUrl read the text as host and port. Without them "name:8080" would
    // be taken for a scheme "name" with a path.
    apiBase = QUrl(QStringLiteral("//%1").arg(host));
    prepareApiUrl();
}

// Reads the scheme setting at this moment and keeps it in apiBase, from which serviceUrl copies it
// for the other hosts. A later change of the setting counts only after the next setApiUrl or
// setAuthMethod.
void QDropbox::prepareApiUrl()
{
    apiBase.setScheme(setting(SchemeKey, "https"));
}

void QDropbox::clearError()
{
    lastError = ErrorNone;
    lastErrorText.clear();
}

// Stores code and text before emitting, so that a slot can already read them with error() and
// errorString(). Status 401 is announced by tokenExpired alone, not by errorOccured as well.
void QDropbox::fail(Error code, const QString& text)
{
    lastError = code;
    lastErrorText = text;
    if (code == ErrorStatus401)
        emit tokenExpired();
    else
        emit errorOccured(code);
}

QString QDropbox::signatureMethodString()
{
    switch (signMethod) {
    case MethodPlaintext:
        return QStringLiteral("PLAINTEXT");
    case MethodHmacSha1:
        return QStringLiteral("HMAC-SHA1");
    }
    fail(ErrorSignMethod, QStringLiteral("Authentication method %1 is unknown").arg(int(signMethod)));
    return QString();
}

// The bound 17 is exclusive, so a piece is 0 to 16 and 16 gives two characters. The pieces 10, 16
// and 3 make "A103": the text can be longer than length.
QString QDropbox::generateNonce(int length)
{
    QString nonce;
    for (int i = 0; i < length; ++i)
        nonce += QString::number(QRandomGenerator::system()->bounded(17), 16).toUpper();
    return nonce;
}

// Before a token has been received tokenSecret is empty and the signature is the secret followed
// by a bare "&".
QString QDropbox::oAuthSign()
{
    if (signMethod == MethodPlaintext)
        return QStringLiteral("%1&%2").arg(appSecret, tokenSecret);
    fail(ErrorSignMethod, QStringLiteral("Authentication method %1 is unknown").arg(int(signMethod)));
    return QString();
}

// The setting is read at each call. Since sendRequest asks here for redirect targets too, a
// redirect from https to http is refused unless plain http is allowed.
bool QDropbox::schemeAllowed(const QString& scheme) const
{
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && QSettings().value(QLatin1String(AllowPlainHttpKey)).toBool());
}

QUrl QDropbox::serviceUrl(const QString& host, const QString& path) const
{
    QUrl url(QStringLiteral("//%1").arg(host));
    url.setScheme(apiBase.scheme());
    url.setPath(path);
    return url;
}

int QDropbox::requestToken(bool blocking)
{
    clearError();
    const QString method = signatureMethodString();
    lastTimestamp = QDateTime::currentMSecsSinceEpoch() / 1000;
    lastNonce = generateNonce(NonceLength);

    QUrl url = apiBase;
    url.setPath(QStringLiteral("/oauth2/request_token"));
    const QList<QPair<QString, QString>> items{
        {QStringLiteral("oauth_consumer_key"), appKey},
        {QStringLiteral("oauth_nonce"), lastNonce},
        {QStringLiteral("oauth_signature_method"), method},
        {QStringLiteral("oauth_timestamp"), QString::number(lastTimestamp)},
        {QStringLiteral("oauth_version"), versionText},
        {QStringLiteral("oauth_signature"), oAuthSign()}};
    QStringList query;
    for (const auto& item : items)
        query << item.first + QLatin1Char('=') + percentEncoded(item.second.toUtf8());
    // The values are percent-encoded already. Strict mode takes the query as it is and does not
    // try to repair it.
    url.setQuery(query.join(QLatin1Char('&')), QUrl::StrictMode);

    const int nr = sendRequest(url, QStringLiteral("GET"), QByteArray(), QString());
    if (nr < 0)
        return nr;
    // The kind can be set after sending because the finished signal arrives only through the event
    // loop, which runs again at the earliest in startEventLoop.
    requests[nr].kind = blocking ? KindTokenRequestBlocking : KindTokenRequest;
    if (blocking)
        startEventLoop();
    return nr;
}

bool QDropbox::requestTokenAndWait()
{
    // The number is not needed: a request that was never sent and one that failed both leave
    // lastError set.
    requestToken(true);
    return lastError == ErrorNone;
}

QUrl QDropbox::authorizeLink() const
{
    QUrl url = serviceUrl(setting(WebHostKey, WebHostDefault), QStringLiteral("/oauth2/authorize"));
    url.setQuery(QStringLiteral("response_type=code&client_id=") + percentEncoded(appKey.toUtf8()),
                 QUrl::StrictMode);
    return url;
}

QByteArray QDropbox::codeExchangeBody(const QByteArray& code, const QString& key, const QString& secret)
{
    // The code ends at its first zero byte. A "+" in it is sent as "%2B", since a bare plus in a
    // form body means a blank.
    const int end = code.indexOf('\0');
    const QByteArray codeBytes = end < 0 ? code : code.left(end);
    return "grant_type=authorization_code&code=" + QUrl::toPercentEncoding(QString::fromUtf8(codeBytes)) +
           "&client_id=" + QUrl::toPercentEncoding(key) + "&client_secret=" + QUrl::toPercentEncoding(secret);
}

int QDropbox::requestAccessTokenFromCode(const QString& code, bool blocking)
{
    clearError();
    const QUrl url = serviceUrl(setting(OAuth2HostKey, OAuth2HostDefault), QStringLiteral("/oauth2/token"));
    const int nr = sendRequest(url, QStringLiteral("POST"),
                               codeExchangeBody(code.toUtf8(), appKey, appSecret), QString());
    if (nr < 0)
        return nr;
    requests[nr].kind = blocking ? KindCodeExchangeBlocking : KindCodeExchange;
    if (blocking)
        startEventLoop();
    return nr;
}

bool QDropbox::requestAccessTokenFromCodeAndWait(const QString& code)
{
    requestAccessTokenFromCode(code, true);
    return lastError == ErrorNone;
}

// The one place where requests leave the object, redirects included. The host is only recorded and
// does not change the address. Both refusals return -1 before a number is used up or a record is
// made, so callers must check for a negative number before they touch requests.
int QDropbox::sendRequest(const QUrl& url, const QString& method, const QByteArray& body, const QString& host)
{
    QString recordedHost = host.trimmed();
    if (recordedHost.isEmpty())
        recordedHost = apiBase.toString(QUrl::RemoveScheme).mid(2);
    if (method != QLatin1String("GET") && method != QLatin1String("POST")) {
        fail(ErrorRequestMethod, QStringLiteral("The provided query method is unknown."));
        return -1;
    }
    if (!url.isValid() || !schemeAllowed(url.scheme())) {
        fail(ErrorNetwork, QStringLiteral("%1 - %2")
                               .arg(int(QNetworkReply::ProtocolUnknownError))
                               .arg(QStringLiteral("The address is not allowed.")));
        return -1;
    }
    QNetworkRequest request(url);
    // Qt must not follow redirects itself: requestFinished limits them to one and sends the target
    // through the scheme check above.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A stalled transfer ends as a network error, which also frees a caller waiting in the event
    // loop.
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = nullptr;
    if (method == QLatin1String("GET")) {
        reply = networkManager.get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        reply = networkManager.post(request, body);
    }
    // Numbers start at 1, so the 0 that replyNumbers gives for an unknown reply never matches a
    // record.
    const int nr = ++lastRequestNumber;
    replyNumbers.insert(reply, nr);
    requests[nr].method = method;
    requests[nr].host = recordedHost;
    return nr;
}

void QDropbox::networkReplyFinished(QNetworkReply* rply)
{
    requestFinished(replyNumbers.value(rply), rply);
}

// The order of the checks matters: HTTP status, then network error, then redirect, then the
// handler for the kind. A reply without any HTTP answer has status 0 and falls through to the
// network error.
void QDropbox::requestFinished(int nr, QNetworkReply* rply)
{
    const QString answer = answerText(rply->read(MaxReplyBytes));
    const int status = rply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    static const QMap<int, Error> statusErrors{
        {400, ErrorStatus400}, {401, ErrorStatus401}, {403, ErrorStatus403}, {404, ErrorStatus404},
        {405, ErrorStatus405}, {503, ErrorStatus503}, {507, ErrorStatus507}};
    // Comes before the check of error(), because Qt reports these statuses as network errors too
    // and the specific code would be lost.
    if (statusErrors.contains(status)) {
        fail(statusErrors.value(status));
        if (status == 404)
            emit fileNotFound();
        checkReleaseEventLoop(nr);
        return;
    }
    if (rply->error() != QNetworkReply::NoError) {
        fail(ErrorNetwork, QStringLiteral("%1 - %2").arg(int(rply->error())).arg(withoutSecrets(rply)));
        checkReleaseEventLoop(nr);
        return;
    }
    if (status == 302) {
        const qdropbox_request record = requests.value(nr);
        // One redirect is followed; a redirect of a redirect is no answer this client knows.
        if (record.kind == KindRedirect) {
            fail(ErrorUnknownReply, QStringLiteral("Received a response to an unknown request"));
            checkReleaseEventLoop(nr);
            return;
        }
        // A relative Location such as "/x" has no scheme, so sendRequest refuses it and the
        // original request ends with a network error.
        const QUrl target = QUrl(QString::fromUtf8(rply->rawHeader("Location")), QUrl::StrictMode);
        const int redirect = sendRequest(target, record.method, QByteArray(), record.host);
        if (redirect < 0) {
            checkReleaseEventLoop(nr);
            return;
        }
        // The record of the original request stays, because its kind chooses the handler once the
        // redirect is answered. A blocking caller keeps waiting meanwhile.
        requests[redirect].kind = KindRedirect;
        requests[redirect].linkedRequest = nr;
        return;
    }

    // Goes back to the request that was redirected. If request 1 was continued as 2, record 2 is
    // dropped, the handler is chosen by the kind of 1, and operationFinished reports 1, the number
    // the caller knows.
    if (requests.value(nr).kind == KindRedirect) {
        const int linked = requests.value(nr).linkedRequest;
        requests.remove(nr);
        nr = linked;
    }
    switch (requests.value(nr).kind) {
    case KindTokenRequest:
        responseTokenRequest(answer);
        break;
    case KindTokenRequestBlocking:
        responseBlockedTokenRequest(answer);
        break;
    case KindCodeExchange:
        responseAccessTokenFromCode(answer);
        break;
    case KindCodeExchangeBlocking:
        responseBlockingAccessTokenFromCode(answer);
        break;
    default:
        fail(ErrorUnknownReply, QStringLiteral("Received a response to an unknown request"));
        break;
    }
    requests.remove(nr);
    emit operationFinished(nr);
}

void QDropbox::startEventLoop()
{
    // Created at the first blocking request and reused. Other events of the program go on being
    // handled during the wait.
    if (!eventLoop)
        eventLoop = new QEventLoop(this);
    eventLoop->exec();
}

void QDropbox::stopEventLoop()
{
    if (eventLoop)
        eventLoop->exit(0);
}

void QDropbox::checkReleaseEventLoop(int nr)
{
    // A redirect's wait belongs to the request it continues.
    int root = nr;
    // For redirect 2 of blocking request 1 the first step leads to 1, whose kind ends the wait. A
    // number without a record has kind 0 and releases nothing.
    for (int step = 0; step < 2 && requests.value(root).kind == KindRedirect; ++step)
        root = requests.value(root).linkedRequest;
    if (isBlocking(requests.value(root).kind))
        stopEventLoop();
}

QString QDropbox::withoutSecrets(QNetworkReply* rply) const
{
    // The token request's address carries the signature: the text names it without its query.
    QString text = rply->errorString();
    const QUrl url = rply->url();
    // The error text may contain the address in any of these spellings, so each is replaced.
    for (const QString& form : {url.toString(), url.toDisplayString(), QString::fromLatin1(url.toEncoded())})
        text.replace(form, url.toString(QUrl::RemoveQuery));
    // Replacing an empty text would put asterisks between all characters.
    if (!appSecret.isEmpty()) {
        text.replace(appSecret, QStringLiteral("***"));
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(appSecret)), QStringLiteral("***"));
    }
    return text;
}

// Expects the secret first: "oauth_token_secret=s&oauth_token=t" gives tokenSecret "s" and token
// "t". Any other order or a single piece is an error and leaves the tokens held before unchanged.
bool QDropbox::parseToken(const QString& answer)
{
    clearError();
    const QStringList pieces = answer.split(QLatin1Char('&'));
    if (pieces.size() < 2 || !pieces.at(0).startsWith(QLatin1String("oauth_token_secret")) ||
        !pieces.at(1).startsWith(QLatin1String("oauth_token"))) {
        fail(ErrorUnexpectedAnswer, QStringLiteral("The Dropbox API did not respond as expected."));
        return false;
    }
    tokenSecret = pieces.at(0).section(QLatin1Char('='), 1, 1);
    token = pieces.at(1).section(QLatin1Char('='), 1, 1);
    emit tokenChanged(token, tokenSecret);
    return true;
}

void QDropbox::responseTokenRequest(const QString& answer)
{
    parseToken(answer);
    emit requestTokenFinished(token, tokenSecret);
}

void QDropbox::responseBlockedTokenRequest(const QString& answer)
{
    clearError();
    responseTokenRequest(answer);
    // Exiting only marks the loop as done. The waiting caller goes on after requestFinished has
    // removed the record and emitted operationFinished.
    stopEventLoop();
}

void QDropbox::responseAccessTokenFromCode(const QString&)
{
    emit accessTokenFinished(token, tokenSecret);
}

void QDropbox::responseBlockingAccessTokenFromCode(const QString& answer)
{
    clearError();
    responseAccessTokenFromCode(answer);
    stopEventLoop();
}
