/*
 * Runs a Dropbox OAuth client, and the authorization flow and cloud sync built on it, against two
 * local HTTP responders: one answers token requests, the other the code exchange. init() rebuilds
 * both before each test, writes their hosts into the settings and gives them default 200 answers,
 * so a test sets just the answers it wants to differ. Dialogs, message boxes, browser calls and
 * sleeps go through hooks that record or replace them. As the tested calls block until the flow
 * ends, answers and dialog handlers have to be in place before the call.
 */
#include "kvzcloudsync.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdropboxauthorization.h"
#include "kvzdropboxauthorizationdialog.h"
#include "kvzhttpresponder.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"
#include "kvztestsupport.h"
#include "qdropbox.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <memory>

namespace {
// The plus and the slash change under percent-encoding (sec%2Bret%2F9), so a test can tell the raw
// secret from the encoded one.
const QString Secret = QStringLiteral("sec+ret/9");

// Lives at namespace scope because a Qt message handler is a plain function pointer and cannot
// capture anything. init() empties it before each test.
QStringList logLines;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logLines << message;
}

// A port on which nobody listens.
QString closedHost()
{
    // With no port given, listen() takes a free one. The probe is destroyed on return, after the
    // port number has been read, so the port is closed again when the caller connects to it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
}
} // namespace

class TestDropbox : public QObject
{
    Q_OBJECT
    std::unique_ptr<KVZHttpResponder> api;   // token requests
    std::unique_ptr<KVZHttpResponder> oauth; // code exchange
    std::unique_ptr<QTemporaryDir> dir;

    // Just the API host is passed in. The exchange host reaches the client through the settings
    // written in init(), so a client depends on those settings as well.
    std::unique_ptr<QDropbox> client()
    {
        return std::make_unique<QDropbox>("key7", Secret, QDropbox::MethodPlaintext, api->host());
    }

    // Replaces the answer init() has set for the same path. The default body names the secret
    // before the token, the order the client accepts; tokenAnswers() shows the reverse ending in
    // error 5.
    void answerToken(int status, const QByteArray& body = "oauth_token_secret=S&oauth_token=T")
    {
        api->answers.insert("/oauth2/request_token", {status, body, {}, false, {}});
    }

    // The body is an empty JSON object even for 200, so these tests tell a good exchange from a
    // failed one by its status. onRequest lets a test act while the exchange is under way, as
    // silentLookUpStillAuthorizes() does to create a folder.
    void answerExchange(int status, std::function<void()> onRequest = {})
    {
        oauth->answers.insert("/oauth2/token", {status, "{}", {}, false, std::move(onRequest)});
    }

    // The next code dialog gets the code typed in and confirmed; an empty code cancels.
    static void enterCode(const QString& code)
    {
        // The code is captured by value because the handler runs after enterCode() has returned,
        // when the dialog opens.
        KVZDialogs::setNextHandler([code](QDialog* d) {
            auto* dialog = qobject_cast<KVZDropboxAuthorizationDialog*>(d);
            if (code.isEmpty()) {
                dialog->pbCancel->click();
            } else {
                // Clicking the button, instead of setting a result, runs the dialog's own check of
                // the typed text.
                dialog->leCode->setText(code);
                dialog->pbOk->click();
            }
            return dialog->result();
        });
    }

    // Gives one entry per exchange request in the order received, so an empty list proves that no
    // exchange was tried. FullyDecoded turns a%2Bb back into a+b.
    QStringList exchangedCodes() const
    {
        QStringList codes;
        for (const auto& request : oauth->parsed)
            codes << QUrlQuery(QString::fromLatin1(request.body)).queryItemValue("code", QUrl::FullyDecoded);
        return codes;
    }

private slots:
    void init()
    {
        // Clearing comes before the writes below. It drops what an earlier test left behind, such
        // as the closed exchange host from failuresKeepTheSecret().
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDesktop::setRecording(true);
        KVZDesktop::clearCalls();
        // The responders must exist before their hosts are written to the settings and before the
        // default answers are added. New ones also start with no recorded requests, so the tests
        // can count from zero.
        api = std::make_unique<KVZHttpResponder>();
        oauth = std::make_unique<KVZHttpResponder>();
        dir = std::make_unique<QTemporaryDir>();
        QSettings settings;
        settings.setValue(QDropbox::SchemeKey, "http");
        settings.setValue(QDropbox::AllowPlainHttpKey, true);
        settings.setValue(QDropbox::ApiHostKey, api->host());
        settings.setValue(QDropbox::OAuth2HostKey, oauth->host());
        // No responder stands behind this host. It appears in the authorize link, which is
        // compared as text while KVZDesktop records the browser call.
        settings.setValue(QDropbox::WebHostKey, "web.example");
        // Needed by the tests that go through KVZCloudSync, which is handed no secret; client()
        // passes it directly.
        settings.setValue(KVZCloudSync::DropboxAppSecretKey, Secret);
        answerToken(200);
        answerExchange(200);
        logLines.clear();
    }

    // The sleep function set in firstUse() refers to local variables of that test, so it must not
    // outlive it. cleanup() also runs when a check has ended the test early.
    void cleanup() { KVZSleep::setSleepFunction(nullptr); }

    // ---- the client ----

    void tokenAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Holds the number error() must return, with 0 for success. Each failing HTTP status below
        // has its own number, while a 200 with an unusable body gives 5.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("tokenSecret");
        QTest::newRow("secret, then token")
            << 200 << QByteArray("oauth_token_secret=S&oauth_token=T") << 0 << "S";
        QTest::newRow("other order") << 200 << QByteArray("oauth_token=T&oauth_token_secret=S") << 5 << "";
        QTest::newRow("a single pair") << 200 << QByteArray("oauth_token_secret=S") << 5 << "";
        QTest::newRow("400") << 400 << QByteArray() << 7 << "";
        QTest::newRow("401") << 401 << QByteArray() << 12 << "";
        QTest::newRow("403") << 403 << QByteArray() << 8 << "";
        QTest::newRow("404") << 404 << QByteArray() << 13 << "";
        QTest::newRow("405") << 405 << QByteArray() << 9 << "";
        QTest::newRow("503") << 503 << QByteArray() << 10 << "";
        QTest::newRow("507") << 507 << QByteArray() << 11 << "";
    }

    void tokenAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, error);
        QFETCH(QString, tokenSecret);
        answerToken(status, body);
        auto dropbox = client();
        // The spies are attached before the request because they record just the signals sent
        // after their creation.
        QSignalSpy expired(dropbox.get(), &QDropbox::tokenExpired);
        QSignalSpy notFound(dropbox.get(), &QDropbox::fileNotFound);
        QCOMPARE(dropbox->requestTokenAndWait(), error == 0);
        QCOMPARE(int(dropbox->error()), error);
        QCOMPARE(dropbox->currentTokenSecret(), tokenSecret);
        // Token and secret are stored together or not at all, so an empty tokenSecret in the row
        // also means that no token is expected.
        QCOMPARE(dropbox->currentToken(), tokenSecret.isEmpty() ? QString() : QString("T"));
        QCOMPARE(expired.size(), status == 401 ? 1 : 0);
        QCOMPARE(notFound.size(), status == 404 ? 1 : 0);
        if (status >= 400)
            QVERIFY(dropbox->errorString().isEmpty());
    }

    void requestsAsSent()
    {
        auto dropbox = client();
        // The first request of a client is number 1. The responder's record is read straight
        // after, so the call must have finished when it returns.
        QCOMPARE(dropbox->requestToken(true), 1);
        const KVZHttpResponder::Request get = api->parsed.value(0);
        QCOMPARE(get.method, QByteArray("GET"));
        // The raw target is split by hand so that both the order of the parameters and their
        // percent-encoding stay visible to the checks.
        const QList<QByteArray> items = get.target.mid(get.target.indexOf('?') + 1).split('&');
        QStringList names;
        for (const QByteArray& item : items)
            names << QString::fromLatin1(item.left(item.indexOf('=')));
        QCOMPARE(names, (QStringList{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method",
                                     "oauth_timestamp", "oauth_version", "oauth_signature"}));
        QCOMPARE(items.at(0), QByteArray("oauth_consumer_key=key7"));
        QCOMPARE(items.at(2), QByteArray("oauth_signature_method=PLAINTEXT"));
        QCOMPARE(items.at(4), QByteArray("oauth_version=2.0"));
        // The secret and the token secret of the first answer's... none yet: "secret&".
        QCOMPARE(items.at(5), QByteArray("oauth_signature=sec%2Bret%2F9%26"));
        const QByteArray nonce = items.at(1).mid(QByteArray("oauth_nonce=").size());
        // The length may vary between the two bounds; the characters must be uppercase hex digits.
        QVERIFY(nonce.size() >= 128 && nonce.size() <= 256);
        QVERIFY(QRegularExpression("^[0-9A-F]+$").match(QString::fromLatin1(nonce)).hasMatch());

        // The numbering runs on across both hosts: the token request was 1, so the exchange is 2.
        // The code holds characters that have a meaning of their own in a form, to show that they
        // arrive intact.
        QCOMPARE(dropbox->requestAccessTokenFromCode("a+b/c=", true), 2);
        QCOMPARE(int(dropbox->error()), 0);
        // Still one request here, so the exchange did not go to the API host.
        QCOMPARE(api->parsed.size(), 1);
        const KVZHttpResponder::Request post = oauth->parsed.value(0);
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.target, QByteArray("/oauth2/token"));
        QCOMPARE(post.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        const QUrlQuery form(QString::fromLatin1(post.body));
        QCOMPARE(form.queryItemValue("grant_type"), QString("authorization_code"));
        QCOMPARE(exchangedCodes(), QStringList{"a+b/c="});
        QCOMPARE(form.queryItemValue("client_id"), QString("key7"));
        QCOMPARE(form.queryItemValue("client_secret", QUrl::FullyDecoded), Secret);

        // A redirect takes the next number.
        api->answers.insert("/oauth2/request_token", {302, {}, api->url("/moved").toUtf8(), false, {}});
        api->answers.insert("/moved", {200, "oauth_token_secret=S2&oauth_token=T2", {}, false, {}});
        // Created after the first two requests, so its first entry belongs to the redirected one.
        // That entry must carry 3, the number the call returned, although the answer came from
        // /moved.
        QSignalSpy finished(dropbox.get(), &QDropbox::operationFinished);
        QCOMPARE(dropbox->requestToken(true), 3);
        QCOMPARE(int(dropbox->error()), 0);
        QCOMPARE(dropbox->currentToken(), QString("T2"));
        QCOMPARE(finished.value(0).value(0).toInt(), 3);
        QCOMPARE(api->parsed.last().path, QByteArray("/moved"));

        QCOMPARE(dropbox->authorizeLink(),
                 QUrl("http://web.example/oauth2/authorize?response_type=code&client_id=key7"));
    }

    void everyBlockingCallReturns_data()
    {
        QTest::addColumn<QByteArray>("location"); // "" never answers
        QTest::addColumn<int>("targetStatus");
        QTest::addColumn<int>("error");
        QTest::newRow("redirect to a failing target") << QByteArray("/failing") << 503 << 10;
        // The target redirects to itself, so following it without a limit would never end. The
        // call must give up with error 4.
        QTest::newRow("redirect to a redirect") << QByteArray("/again") << 302 << 4;
        QTest::newRow("redirect to another scheme") << QByteArray("ftp://127.0.0.1/x") << 0 << 1;
        QTest::newRow("never answers") << QByteArray() << 0 << 1;
    }

    void everyBlockingCallReturns()
    {
        QFETCH(QByteArray, location);
        QFETCH(int, targetStatus);
        QFETCH(int, error);
        auto dropbox = client();
        // Short for the server that never answers, far past what the local server takes to answer
        // on a busy machine.
        dropbox->setTransferTimeout(2000);
        if (location.isEmpty()) {
            // The fourth field set to true makes the responder take the request and leave it
            // unanswered, so the transfer timeout has to end the call.
            api->answers.insert("/oauth2/request_token", {200, {}, {}, true, {}});
        } else {
            // A path becomes a full address on the API responder; the ftp address is used as it
            // stands.
            const QByteArray target = location.startsWith('/') ? api->url(location).toUtf8() : location;
            api->answers.insert("/oauth2/request_token", {302, {}, target, false, {}});
            api->answers.insert(location, {targetStatus, {}, target, false, {}});
        }
        QVERIFY(!dropbox->requestTokenAndWait());
        QCOMPARE(int(dropbox->error()), error);
        // One request plus at most one followed redirect.
        QVERIFY(api->parsed.size() <= 2);
    }

    // ---- the flow ----

    void connectDropbox_data()
    {
        QTest::addColumn<int>("tokenStatus");
        QTest::addColumn<QString>("code"); // empty: the dialog is cancelled
        QTest::addColumn<int>("exchangeStatus");
        // 0 is authorized, 1 cancelled, 2 a failed token request, 3 an exchange refused with 401,
        // and 4 an exchange that failed with 400 or 404.
        QTest::addColumn<int>("result");
        QTest::newRow("authorized") << 200 << "  abc  " << 200 << 0;
        QTest::newRow("cancelled") << 200 << "" << 200 << 1;
        QTest::newRow("token refused") << 503 << "abc" << 200 << 2;
        QTest::newRow("no token service") << 404 << "abc" << 200 << 2;
        QTest::newRow("code refused") << 200 << "abc" << 401 << 3;
        QTest::newRow("bad request") << 200 << "abc" << 400 << 4;
        QTest::newRow("no exchange service") << 200 << "abc" << 404 << 4;
    }

    void connectDropbox()
    {
        QFETCH(int, tokenStatus);
        QFETCH(QString, code);
        QFETCH(int, exchangeStatus);
        QFETCH(int, result);
        answerToken(tokenStatus);
        answerExchange(exchangeStatus);
        enterCode(code);
        auto dropbox = client();
        KVZDropboxAuthorization authorization;
        QCOMPARE(authorization.connectDropbox(dropbox.get(), QDropbox::MethodPlaintext, nullptr), result);
        // Result 2 ends the flow before the browser and the dialog, so both counts must be 0.
        // Cancelling, result 1, comes after both.
        const bool pageShown = result != 2;
        QCOMPARE(KVZDesktop::calls().size(), pageShown ? 1 : 0);
        if (pageShown)
            QCOMPARE(KVZDesktop::calls().first().url, dropbox->authorizeLink());
        QCOMPARE(KVZDialogs::shown().size(), pageShown ? 1 : 0);
        // Results 0, 3 and 4 got as far as the exchange and must have sent the code once, without
        // outer blanks: "  abc  " arrives as "abc".
        QCOMPARE(exchangedCodes(), result == 0 || result > 2 ? QStringList{code.trimmed()} : QStringList{});
    }

    void unreachableHostAnswersBeforeTheBrowser()
    {
        QDropbox dropbox("key7", Secret, QDropbox::MethodPlaintext, closedHost());
        KVZDropboxAuthorization authorization;
        // A network failure gives the same result 2 as a refusal by status; error 1 on the client
        // tells them apart.
        QCOMPARE(authorization.connectDropbox(&dropbox, QDropbox::MethodPlaintext, nullptr), 2);
        QCOMPARE(int(dropbox.error()), 1);
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(KVZDialogs::shown().isEmpty());
    }

    void theCodeDialogWantsACode()
    {
        KVZDropboxAuthorizationDialog dialog(nullptr);
        for (const QString& typed : {QString(), QString("   ")}) {
            KVZMessageBox::clearShown();
            dialog.leCode->setText(typed);
            dialog.pbOk->click();
            // Rejected is also the result a new QDialog starts with, so this shows that OK did not
            // accept the blank text. The text must stay as typed.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(dialog.leCode->text(), typed);
            QCOMPARE(KVZMessageBox::lastShown().title, QString("Fehler"));
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QString("Sie haben keinen Autorisierungs-Code eingegeben!"));
        }
        // The close button is a cancel.
        KVZDialogs::setNextHandler([](QDialog* d) {
            d->close();
            return d->result();
        });
        auto dropbox = client();
        KVZDropboxAuthorization authorization;
        QCOMPARE(authorization.connectDropbox(dropbox.get(), QDropbox::MethodPlaintext, nullptr), 1);
        QVERIFY(oauth->parsed.isEmpty());
    }

    // ---- the first use ----

    void firstUse_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("exchangeStatus");
        // The number of the sleep during which the folder appears. The flow sleeps before each
        // look, so a folder made in sleep 1 is found after one sleep, and one made in sleep 7 is
        // still found.
        QTest::addColumn<int>("folderAtSleep"); // 0: never
        QTest::addColumn<int>("sleeps");
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<QString>("box"); // start of the box's text, empty: none
        QTest::newRow("folder at the first look") << "abc" << 200 << 1 << 1 << true << "";
        QTest::newRow("folder at the last look") << "abc" << 200 << 7 << 7 << true << "";
        QTest::newRow("folder never comes")
            << "abc" << 200 << 0 << 7 << false
            << "Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,";
        QTest::newRow("cancelled") << "" << 200 << 0 << 0 << false << "";
        QTest::newRow("code refused") << "abc" << 401 << 0 << 0 << false
                                      << "Die Dropbox-Autorisierung der Tramveld-Software wurde nicht "
                                         "durchgeführt.\nDer Vorgang wird abgebrochen.";
        QTest::newRow("exchange fails") << "abc" << 400 << 0 << 0 << false
                                        << "Die Dropbox-Autorisierung der Tramveld-Software wurde mit "
                                           "folgendem Fehler abgebrochen: \n\nFehler: 7 - ";
    }

    void firstUse()
    {
        QFETCH(QString, code);
        QFETCH(int, exchangeStatus);
        QFETCH(int, folderAtSleep);
        QFETCH(int, sleeps);
        QFETCH(bool, authorized);
        QFETCH(QString, box);
        const QString root = dir->filePath("Dropbox");
        QDir().mkpath(root);
        answerExchange(exchangeStatus);
        enterCode(code);
        QList<int> slept;
        // Returns at once and records the wanted time, so seven waits of 3000 ms cost the test no
        // 21 seconds. The count is at least 1 when compared, so a folderAtSleep of 0 never creates
        // the folder.
        KVZSleep::setSleepFunction([&](int ms) {
            slept << ms;
            if (slept.size() == folderAtSleep)
                QDir().mkpath(root + "/Apps/Tramveld");
        });
        QWidget window;
        KVZCloudSync sync(&window, nullptr, {});
        QCOMPARE(sync.authorizeDropbox(root), authorized);
        QCOMPARE(slept, QVector<int>(sleeps, 3000).toList());
        QCOMPARE(KVZMessageBox::shown().size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            // Just the start is compared, since the rows leave out the rest of the longer texts.
            QVERIFY2(KVZMessageBox::lastShown().text.startsWith(box),
                     qPrintable(KVZMessageBox::lastShown().text));
            QCOMPARE(KVZMessageBox::lastShown().parent.data(), &window);
        }
    }

    void failuresKeepTheSecret()
    {
        qInstallMessageHandler(captureLog);
        const QString root = dir->filePath("Dropbox");
        QDir().mkpath(root);
        // The token request fails with a status whose error text names the address.
        answerToken(500);
        QWidget window;
        KVZCloudSync sync(&window, nullptr, {});
        QVERIFY(!sync.authorizeDropbox(root));
        // The exchange fails at the network.
        answerToken(200);
        // Moves the exchange alone to a closed port. The token request still succeeds, so this
        // failure comes after the code has been entered.
        QSettings().setValue(QDropbox::OAuth2HostKey, closedHost());
        enterCode("abc");
        QVERIFY(!sync.authorizeDropbox(root));
        qInstallMessageHandler(nullptr);
        QCOMPARE(KVZMessageBox::shown().size(), 2);
        QStringList seen = logLines;
        for (const auto& shown : KVZMessageBox::shown())
            seen << shown.text;
        for (const QString& line : seen) {
            // Both forms are searched for, because an address quoted in an error text would carry
            // the encoded one.
            QVERIFY2(!line.contains(Secret) && !line.contains(QUrl::toPercentEncoding(Secret)),
                     qPrintable(line));
            QVERIFY2(!line.contains("oauth_signature"), qPrintable(line));
        }
        // The path of the failed request must still be readable, so dropping the whole address
        // from the text would fail here.
        QVERIFY(KVZMessageBox::shown().first().text.contains("/oauth2/request_token"));
        QVERIFY(KVZMessageBox::shown().last().text.contains("Fehler: 1 - "));
    }

    void silentLookUpStillAuthorizes_data()
    {
        QTest::addColumn<int>("exchangeStatus");
        QTest::addColumn<int>("result");
        QTest::newRow("authorized") << 200 << 0;
        // getCloudFolder() has its own result numbers: a 401 from the exchange is 4 here but 3
        // from connectDropbox().
        QTest::newRow("refused") << 401 << 4;
    }

    void silentLookUpStillAuthorizes()
    {
        QFETCH(int, exchangeStatus);
        QFETCH(int, result);
        const QString root = dir->filePath("Dropbox");
        QDir().mkpath(root);
        QDir().mkpath(QDir::homePath() + "/.dropbox");
        QFile host(QDir::homePath() + "/.dropbox/host.db");
        QVERIFY(host.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The second line holds the Dropbox folder as base64 of its encoded path. The look-up is
        // given no root, so it has to take it from here.
        host.write("x\n" + QFile::encodeName(root).toBase64() + "\n");
        host.close();
        // The app folder appears when the exchange is requested, not before. The look-up therefore
        // cannot find it without going through the authorization first.
        answerExchange(exchangeStatus, [root] { QDir().mkpath(root + "/Apps/Tramveld"); });
        KVZSleep::setSleepFunction([](int) {});
        enterCode("abc");
        QWidget window;
        KVZCloudSync sync(&window, nullptr, {});
        QString folder;
        QCOMPARE(sync.getCloudFolder(1, folder, true), result);
        QCOMPARE(folder, result == 0 ? root + "/Apps/Tramveld" : QString());
        // Even with true as the last argument, the page and the code dialog are shown once each,
        // also when the exchange is refused.
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZDropboxAuthorizationDialog"});
    }
};

KVZ_TEST_MAIN(TestDropbox)
#include "tst_dropbox.moc"
