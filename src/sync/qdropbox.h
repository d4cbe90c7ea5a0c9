#pragma once

#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QEventLoop;
class QNetworkReply;

// One request the client sent: its kind, method and host; a redirect also names the request
// it continues.
struct qdropbox_request
{
    int kind = 0;
    QString method;
    QString host;
    int linkedRequest = 0;
};

// The HTTP client for the Dropbox web service, cut down to the one-time authorization: the
// token request, the authorization page and the exchange of the code the user copies from it.
// Nothing it receives is stored beyond the object. The hosts and the scheme are settings; only
// https is spoken unless the setting AllowPlainHttpKey allows http.
class QDropbox : public QObject
{
    Q_OBJECT

public:
    enum OAuthMethod
    {
        MethodPlaintext = 0,
        MethodHmacSha1 = 1
    };

    enum Error
    {
        ErrorNone = 0,
        ErrorNetwork = 1,
        ErrorSignMethod = 3,
        ErrorUnknownReply = 4,
        ErrorUnexpectedAnswer = 5,
        ErrorRequestMethod = 6,
        ErrorStatus400 = 7,
        ErrorStatus403 = 8,
        ErrorStatus405 = 9,
        ErrorStatus503 = 10,
        ErrorStatus507 = 11,
        ErrorStatus401 = 12,
        ErrorStatus404 = 13
    };
    Q_ENUM(Error)

    enum RequestKind
    {
        KindTokenRequest = 2,
        KindRedirect = 4,
        KindTokenRequestBlocking = 7,
        KindCodeExchangeBlocking = 16,
        KindCodeExchange = 17
    };

    static constexpr const char* ApiHostKey = "syncCloud/dropboxApiHost";
    static constexpr const char* ApiHostDefault = "api.dropbox.com";
    static constexpr const char* OAuth2HostKey = "syncCloud/dropboxOAuth2Host";
    static constexpr const char* OAuth2HostDefault = "api.dropboxapi.com";
    static constexpr const char* WebHostKey = "syncCloud/dropboxWebHost";
    static constexpr const char* WebHostDefault = "www.dropbox.com";
    static constexpr const char* SchemeKey = "syncCloud/dropboxScheme";
    static constexpr const char* AllowPlainHttpKey = "syncCloud/dropboxAllowPlainHttp";
    static constexpr int TransferTimeoutMs = 30000;
    static constexpr int MaxReplyBytes = 64 * 1024;
    static constexpr int NonceLength = 128;

    // url: the API host without scheme ("name[:port]").
    QDropbox(const QString& key, const QString& sharedSecret, OAuthMethod method, const QString& url,
             QObject* parent = nullptr);

    void setKey(const QString& key) { appKey = key; }
    void setSharedSecret(const QString& sharedSecret) { appSecret = sharedSecret; }
    void setApiVersion(const QString& version) { versionText = version; }
    void setAuthMethod(OAuthMethod method);
    void setApiUrl(const QString& host);
    void prepareApiUrl();
    // How long a request may take before it fails as a network error.
    void setTransferTimeout(int ms) { transferTimeoutMs = ms; }

    QString key() const { return appKey; }
    QString sharedSecret() const { return appSecret; }
    OAuthMethod authMethod() const { return signMethod; }
    QString apiVersion() const { return versionText; }
    QString apiUrl() const { return apiBase.toString(); }
    Error error() const { return lastError; }
    QString errorString() const { return lastErrorText; }
    void clearError();
    QString currentToken() const { return token; }
    QString currentTokenSecret() const { return tokenSecret; }

    // The token request; blocking returns after its final outcome. Answers the request number
    // (-1 when nothing was sent).
    int requestToken(bool blocking);
    bool requestTokenAndWait();
    // The page on which the user authorizes the program and gets the code.
    QUrl authorizeLink() const;
    // The exchange of the code on the OAuth 2 host; blocking as above.
    int requestAccessTokenFromCode(const QString& code, bool blocking);
    bool requestAccessTokenFromCodeAndWait(const QString& code);

    QString signatureMethodString();
    // length pieces, each "0" to "F" or "10".
    static QString generateNonce(int length);
    // "secret&tokenSecret" for PLAINTEXT; empty (error 3) for any other method.
    QString oAuthSign();
    // The body of the code exchange: every value percent-encoded, "+" included.
    static QByteArray codeExchangeBody(const QByteArray& code, const QString& key, const QString& secret);

signals:
    void errorOccured(QDropbox::Error errorcode);
    void tokenExpired();
    void fileNotFound();
    void operationFinished(int requestnr);
    void requestTokenFinished(const QString& token, const QString& secret);
    void accessTokenFinished(const QString& token, const QString& secret);
    void tokenChanged(const QString& token, const QString& secret);

private slots:
    void networkReplyFinished(QNetworkReply* rply);

private:
    int sendRequest(const QUrl& url, const QString& method, const QByteArray& body, const QString& host);
    void requestFinished(int nr, QNetworkReply* rply);
    bool schemeAllowed(const QString& scheme) const;
    QUrl serviceUrl(const QString& host, const QString& path) const;
    void fail(Error code, const QString& text = QString());
    void startEventLoop();
    void stopEventLoop();
    // Ends a blocking wait when nr (or the request it continues) is the blocking request.
    void checkReleaseEventLoop(int nr);
    QString withoutSecrets(QNetworkReply* rply) const;
    bool parseToken(const QString& answer);
    void responseTokenRequest(const QString& answer);
    void responseBlockedTokenRequest(const QString& answer);
    void responseAccessTokenFromCode(const QString& answer);
    void responseBlockingAccessTokenFromCode(const QString& answer);

    QNetworkAccessManager networkManager;
    Error lastError = ErrorNone;
    QString lastErrorText;
    QString appKey;
    QString appSecret;
    QUrl apiBase;
    QString lastNonce;
    qint64 lastTimestamp = 0;
    OAuthMethod signMethod = MethodPlaintext;
    QString versionText;
    QString token;
    QString tokenSecret;
    QMap<QNetworkReply*, int> replyNumbers;
    int lastRequestNumber = 0;
    QMap<int, qdropbox_request> requests;
    QEventLoop* eventLoop = nullptr;
    int transferTimeoutMs = TransferTimeoutMs;
};
