/*
 * Runs KVZFtpHandler against a local pyftpdlib server and, for replies that one would not give,
 * against the scripted server. A test fills in host, user and password, connects and queues
 * commands; the handler works them off while the test waits in the event loop. Events notes what
 * the handler emits as short texts, and the tests compare their order and wording. One folder tree
 * is served to all tests and changed by some of them, so their order matters. A second server
 * makes up large listings to check the limits on size and memory.
 */
#include "kvzfakeftpserver.h"
#include "kvzftpclient.h"
#include "kvzftphandler.h"
#include "kvzftpserver.h"
#include "kvzftpworker.h"
#include "kvzmemorypeak.h"
#include "kvzprogramlanguage.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Lives outside the test class because a Qt message handler is a plain function that cannot carry
// an object with it.
QStringList logLines;

void recordLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logLines << message;
}

// Sorts the names, so a comparison does not depend on the order in which the server lists a
// folder. Folders get a slash: the login folder reads "liesmich.txt,projekte/".
QString names(const QList<KVZFtpEntry>& list)
{
    QStringList out;
    for (const KVZFtpEntry& entry : list)
        out << entry.name + (entry.isDir ? "/" : "");
    out.sort();
    return out.join(',');
}

// Everything a handler emitted, in order.
struct Events
{
    QStringList all;
    QList<KVZFtpEntry> lastList;
    QList<qint64> progress;
    int done = 0;

    // Errors are written as 0 or 1. The lambdas hold this object's address, so it must not move
    // while the handler can emit.
    explicit Events(KVZFtpHandler* h)
    {
        auto add = [this](const QString& text) { all << text; };
        QObject::connect(h, &KVZFtpHandler::ftpConnectStarted, [add](int) { add("connectStarted"); });
        QObject::connect(h, &KVZFtpHandler::ftpLoginStarted, [add](int) { add("loginStarted"); });
        QObject::connect(h, &KVZFtpHandler::ftpListStarted, [add](int) { add("listStarted"); });
        QObject::connect(h, &KVZFtpHandler::ftpPutStarted, [add](int) { add("putStarted"); });
        QObject::connect(h, &KVZFtpHandler::ftpConnectFinished,
                         [add](bool e) { add(QString("connect %1").arg(e)); });
        QObject::connect(h, &KVZFtpHandler::ftpLoginFinished,
                         [add](bool e) { add(QString("login %1").arg(e)); });
        // With no entries the text ends in a blank, as in "list 1 ", and the expected texts have
        // to include it.
        QObject::connect(h, &KVZFtpHandler::ftpListFinished,
                         [this, add](bool e, const QList<KVZFtpEntry>& list) {
                             lastList = list;
                             add(QString("list %1 %2").arg(e).arg(names(list)));
                         });
        QObject::connect(h, &KVZFtpHandler::ftpPutFinished, [add](bool e) { add(QString("put %1").arg(e)); });
        QObject::connect(h, &KVZFtpHandler::ftpChangeDirFinished,
                         [add](bool e) { add(QString("cd %1").arg(e)); });
        QObject::connect(h, &KVZFtpHandler::ftpMakeDirFinished,
                         [add](bool e) { add(QString("mkdir %1").arg(e)); });
        QObject::connect(h, &KVZFtpHandler::ftpRemoveFileFinished,
                         [add](bool e) { add(QString("remove %1").arg(e)); });
        QObject::connect(h, &KVZFtpHandler::ftpError, [add](const QString& text) { add("error " + text); });
        // Kept apart from the other events, because the number of progress signals varies from run
        // to run and would make the event list impossible to compare.
        QObject::connect(h, &KVZFtpHandler::ftpProgress, [this](qint64 done, qint64) { progress << done; });
        QObject::connect(h, &KVZFtpHandler::ftpDone, [this, add](bool e) {
            ++done;
            add(QString("done %1").arg(e));
        });
    }

    // Counts the ends of connections since this object was made, so a test that connects a second
    // time waits for 2. Clearing the event list does not reset the count.
    bool waitDone(int count = 1)
    {
        return QTest::qWaitFor([this, count] { return done >= count; }, KvzTest::WatchdogMs);
    }
    // Gives what follows the first occurrence of the event. If the event is missing, indexOf gives
    // -1 and the whole list comes back, which then fails the comparison and shows what did happen.
    QStringList after(const QString& event) const { return all.mid(all.indexOf(event) + 1); }
};

// The events of a good connection and login, common to the tests that compare the full list.
const QStringList loggedIn{"connectStarted", "connect 0", "loginStarted", "login 0"};
} // namespace

// The FTP handler against a local pyftpdlib server and a scripted one.
class TstFtpHandler : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    // Holds the files to be uploaded, apart from the served tree, so a local file that disappears
    // cannot be mistaken for one on the server.
    QTemporaryDir local;
    // Created in initTestCase, as it needs the path of root. Declared after root, so it is
    // destroyed first and the server ends before its folder is removed.
    std::unique_ptr<KvzTest::FtpServer> server;
    // Serves listings made up as they are read: within the byte bound, past it, and 100,000
    // names of 65,000 characters (6.5 GB).
    QTemporaryDir generatedRoot;
    std::unique_ptr<KvzTest::FtpServer> generated;

    // Sets the account without connecting, so a test can still change the host before
    // ftpConnect().
    void account(KVZFtpHandler& handler, const QString& user = KvzTest::FtpServer::User,
                 const QString& password = KvzTest::FtpServer::Password)
    {
        handler.host = server->host();
        handler.user = user;
        handler.password = password;
    }

    void login(KVZFtpHandler& handler, const QString& user = KvzTest::FtpServer::User,
               const QString& password = KvzTest::FtpServer::Password)
    {
        account(handler, user, password);
        handler.ftpConnect();
    }

    // Writes the content, replacing an older file of that name, and returns the full path. The
    // file is closed on return, so the handler finds it complete.
    QString localFile(const QString& name, const QByteArray& content)
    {
        QFile file(local.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

private slots:
    // The listing tests expect this tree exactly: one file and one folder at the top, and
    // projekt-1 alone inside projekte. Qt Test runs the functions in the order of their
    // declaration, so those tests have to stay ahead of the ones that create folders or upload
    // files.
    void initTestCase()
    {
        server = std::make_unique<KvzTest::FtpServer>(root.path());
        QVERIFY2(server->isRunning(), "the pyftpdlib server did not start");
        QDir(root.path()).mkpath("projekte/projekt-1");
        QFile readme(root.filePath("liesmich.txt"));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.write("Baustelle");
        // Each folder is given as name, number of entries and length of their names. With 56 more
        // bytes per line, the first comes to 2,000 * 4,056 = 8,112,000 bytes and lies within the
        // bound of 16,777,216; the second, 300 * 60,056 = 18,016,800, lies just past it.
        generated = std::make_unique<KvzTest::FtpServer>(
            generatedRoot.path(), QList<KvzTest::GeneratedFolder>{{"innerhalb", 2000, 4000},
                                                                  {"darueber", 300, 60000},
                                                                  {"riesig", 100000, 65000}});
        QVERIFY2(generated->isRunning(), "the pyftpdlib server did not start");
    }

    // Runs after each test, so the log handler is removed also when a test that installed it stops
    // early at a failed check.
    void cleanup() { qInstallMessageHandler(nullptr); }

    void connectLoginAndList()
    {
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        login(handler);
        // The handler does not judge whether the file exists: it lists the folder and keeps the
        // name in checkFileName, and the receiver of the list compares the two.
        handler.ftpFileExists("liesmich.txt", false);
        QVERIFY(events.waitDone());
        QCOMPARE(events.all,
                 loggedIn + QStringList({"listStarted", "list 0 liesmich.txt,projekte/", "done 0"}));
        QCOMPARE(handler.checkFileName, QString("liesmich.txt"));
        QCOMPARE(events.lastList.size(), 2);
    }

    // A failed change of folder gives no text and ends the connection only when nothing follows.
    void changeFolder()
    {
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        login(handler);
        handler.ftpChangeDir("projekte");
        handler.ftpChangeDir("fehlt");
        QVERIFY(events.waitDone());
        // No "error" text stands between the two results. Nothing is queued after the second
        // change of folder, so its failure is also the result of the connection.
        QCOMPARE(events.after("login 0"), (QStringList{"cd 0", "cd 1", "done 1"}));
    }

    // ftpFileExists(name, false) lists the folder of the connection; (name, true) the login folder
    // of a new one.
    void existenceChecks()
    {
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        login(handler);
        handler.ftpChangeDir("projekte");
        // The listing is asked for while the handler reports the change of folder. The connection
        // must still be open for that slot, or the request would come too late.
        connect(&handler, &KVZFtpHandler::ftpChangeDirFinished, this,
                [&](bool) { handler.ftpFileExists("projekt-1", false); });
        QVERIFY(events.waitDone());
        QCOMPARE(events.after("login 0"),
                 (QStringList{"cd 0", "listStarted", "list 0 projekt-1/", "done 0"}));
        // Empties the list of events but not the count of finished connections, hence the wait for
        // 2 below.
        events.all.clear();
        handler.ftpFileExists("liesmich.txt", true);
        QVERIFY(events.waitDone(2));
        // The full login sequence appears again, which shows that a new connection was made, and
        // the list is that of the login folder and no longer that of projekte.
        QCOMPARE(events.all,
                 loggedIn + QStringList({"listStarted", "list 0 liesmich.txt,projekte/", "done 0"}));
    }

    // Both commands use bare names after a change of folder, so the checks on disk prove that they
    // took effect inside projekte and not in the login folder. The folder made here stays for the
    // tests that follow.
    void makeFolderAndRemoveFile()
    {
        localFile("weg.txt", "x");
        // The file is put straight into the served tree, so the removal does not depend on an
        // upload working.
        QFile::copy(local.filePath("weg.txt"), root.filePath("projekte/weg.txt"));
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        login(handler);
        handler.ftpChangeDir("projekte");
        handler.ftpMakeDir("neu 1");
        handler.ftpRemoveFile("weg.txt");
        QVERIFY(events.waitDone());
        QCOMPARE(events.after("login 0"), (QStringList{"cd 0", "mkdir 0", "remove 0", "done 0"}));
        QVERIFY(QFileInfo(root.filePath("projekte/neu 1")).isDir());
        QVERIFY(!QFile::exists(root.filePath("projekte/weg.txt")));
    }

    void uploadIsByteIdentical()
    {
        QByteArray content(5 * 1024 * 1024, Qt::Uninitialized);
        // The fixed seed gives the same content on each run. All byte values can occur, line ends
        // and zeros included, so an upload that converted text or stopped at a zero would be
        // noticed.
        QRandomGenerator generator(7);
        for (char& c : content)
            c = char(generator.bounded(256));
        const QString path = localFile("gross.jpg", content);
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        login(handler);
        handler.ftpChangeDir("projekte/projekt-1");
        QVERIFY(handler.ftpUploadFile(path, "Foto 1.jpg"));
        QVERIFY(events.waitDone());
        QCOMPARE(events.after("login 0"), (QStringList{"cd 0", "putStarted", "put 0", "done 0"}));
        QFile sent(root.filePath("projekte/projekt-1/Foto 1.jpg"));
        QVERIFY(sent.open(QIODevice::ReadOnly));
        QVERIFY(sent.readAll() == content);
        QVERIFY(!events.progress.isEmpty());
        // Progress may repeat a value but never go back, and it must end at the full size of
        // 5,242,880 bytes.
        QVERIFY(std::is_sorted(events.progress.begin(), events.progress.end()));
        QCOMPARE(events.progress.last(), qint64(content.size()));
        // A picture is the user's own file and stays, unlike the page files in the next test.
        QVERIFY(QFile::exists(path));
    }

    // Page files ("html" or "htm" at the end, compared case-sensitively) go once sent, also when
    // the server refused them; the read-only user's refusal does not end the connection.
    void pageFilesGoAfterUpload()
    {
        // The third name ends in capitals and the fourth is no page, so both stay. They are the
        // counterpart to the two that must go.
        const QStringList files{"seite.htm", "seite_1.html", "SEITE.HTML", "bild.jpg"};
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        login(handler);
        // All four uploads are queued on one connection before the first one starts, so each needs
        // a local file that stays until its own turn.
        for (const QString& name : files)
            QVERIFY(handler.ftpUploadFile(localFile(name, "<p>Seite</p>"), "sent-" + name));
        QVERIFY(events.waitDone());
        QCOMPARE(events.all.count("put 0"), 4);
        const QList<bool> kept{false, false, true, true};
        for (int i = 0; i < files.size(); ++i) {
            QCOMPARE(QFile::exists(local.filePath(files.at(i))), kept.at(i));
            QVERIFY(QFile::exists(root.filePath("sent-" + files.at(i))));
        }
    }

    // The account may read but not write. After the first refusal a second upload is queued from
    // the finish slot, and it must start on the same connection, without a new login.
    void refusedUploadKeepsTheConnection()
    {
        const QString page = localFile("abgelehnt.html", "<p>Seite</p>");
        const QString picture = localFile("abgelehnt.jpg", "jpeg");
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        login(handler, KvzTest::FtpServer::Reader, KvzTest::FtpServer::ReaderPassword);
        QVERIFY(handler.ftpUploadFile(page, "abgelehnt.html"));
        connect(&handler, &KVZFtpHandler::ftpPutFinished, this, [&](bool error) {
            // The count restricts this to the first refusal. Without it each refused upload would
            // queue another and the connection would never end.
            if (error && events.all.count("putStarted") == 1)
                handler.ftpUploadFile(picture, "abgelehnt.jpg");
        });
        QVERIFY(events.waitDone());
        const QStringList tail = events.after("login 0");
        // The seven are started, error text and result for each of the two uploads, then the end
        // of the connection.
        QCOMPARE(tail.size(), 7);
        QCOMPARE(tail.at(1),
                 QString("error Hochladen der Datei fehlgeschlagen.\nFTP-Fehler:\n"
                         "Der Server hat die Datei nicht angenommen.\n550 Not enough privileges."));
        QCOMPARE(tail.at(2), QString("put 1"));
        QCOMPARE(tail.at(3), QString("putStarted"));
        QCOMPARE(tail.at(5), QString("put 1"));
        QCOMPARE(tail.at(6), QString("done 1"));
        // The refused page is deleted locally and the refused picture is not: the rule goes by the
        // name of the file and not by the outcome.
        QVERIFY(!QFile::exists(page));
        QVERIFY(QFile::exists(picture));
        QVERIFY(!QFile::exists(root.filePath("abgelehnt.html")));
    }

    // The words page, missing and folder stand for paths that the test fills in when it runs; the
    // empty path is passed on as it is.
    void refusedUploadQueuesNothing_data()
    {
        QTest::addColumn<QString>("localPath");
        QTest::addColumn<QString>("remoteName");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty path") << ""
                                    << "fotos.html"
                                    << "Quelldatei ist leer.\nFotoalbum konnte nicht erstellt werden.";
        QTest::newRow("empty name") << "page"
                                    << ""
                                    << "Ziel-Dateiname ist leer.\nFotoalbum konnte nicht erstellt werden.";
        const QString unreadable =
            "Temporäre HTML-Datei konnte nicht geöffnet werden.\nFotoalbum konnte nicht erstellt werden.";
        QTest::newRow("missing file") << "missing"
                                      << "fotos.html" << unreadable;
        QTest::newRow("folder") << "folder"
                                << "fotos.html" << unreadable;
    }

    // These refusals are decided in the call itself: ftpUploadFile() returns false and the error
    // text has been emitted by then.
    void refusedUploadQueuesNothing()
    {
        QFETCH(QString, localPath);
        QFETCH(QString, remoteName);
        if (localPath == "page")
            localPath = localFile("seite.html", "<p/>");
        else if (localPath == "missing")
            localPath = local.filePath("fehlt.html");
        else if (localPath == "folder")
            localPath = local.path();
        KvzTest::FakeFtpServer fake;
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        account(handler);
        // Replaces the host set by account(), so the commands the server received can be checked
        // below.
        handler.host = fake.host();
        handler.ftpConnect();
        QVERIFY(!handler.ftpUploadFile(localPath, remoteName));
        QFETCH(QString, text);
        // No wait comes before this, so the text is the first event, ahead of any start of the
        // connection. value() gives an empty text if nothing was emitted, where at() would stop
        // the program.
        QCOMPARE(events.all.value(0), "error " + text);
        handler.ftpConnect(); // the refusal tore the first client down
        QVERIFY(events.waitDone());
        // Checked on both sides after a complete second connection: the handler announced no
        // upload and the server saw no STOR.
        QVERIFY(!events.all.contains("putStarted"));
        QVERIFY(!fake.commands.join().contains("STOR"));
        if (localPath.endsWith("seite.html"))
            QVERIFY(QFile::exists(localPath)); // a refused page stays
    }

    // The expected events are joined with "|". The text is what the handler adds, with the host in
    // place of %1, and the client's part follows directly after its last line break.
    void failureTexts_data()
    {
        QTest::addColumn<QString>("hostKind");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected"); // the events after the text
        QTest::addColumn<QString>("text");     // the template; the client's text follows it
        QTest::addColumn<QString>("client");   // its sentence, then the server's or Qt's own text

        QTest::newRow("bare host name")
            << "bare" << KvzTest::FtpServer::Password << ""
            << "connect 1|done 1"
            << "Verbinden mit dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n"
            << "Der Server wurde nicht gefunden.";
        QTest::newRow("closed port") << "closed" << KvzTest::FtpServer::Password << ""
                                     << "connect 1|done 1"
                                     << "Verbinden mit dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n"
                                     << "Der Server nimmt keine Verbindung an.\nConnection refused";
        QTest::newRow("refused login")
            << "pyftpdlib"
            << "falsch"
            << ""
            << "login 1|done 1"
            << "Login bei dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n"
            << "Der Server hat die Anmeldung abgelehnt.\n530 Authentication failed.";
        // The blank after "list 1" belongs to the event: it is followed by an empty list of names.
        QTest::newRow("missing folder listed")
            << "pyftpdlib" << KvzTest::FtpServer::Password << "list"
            << "list 1 |done 1"
            << "Zugriff auf die Dateiliste des Server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n"
            << "Der Ordner ist auf dem Server nicht vorhanden oder nicht zugänglich.\n550 No such file or "
               "directory.";
        QTest::newRow("refused remove")
            << "fake"
            << ""
            << "remove"
            << "remove 1|done 1"
            << "Datei alt.jpg konnte auf dem Server nicht gelöscht werden.\nFTP-Fehler:\n"
            << "Der Server hat den Befehl abgelehnt.\n550 Permission denied.";
        QTest::newRow("refused make folder")
            << "fake"
            << ""
            << "mkdir"
            << "mkdir 1|done 1"
            << "Ordner fotos_images konnte auf dem Server nicht angelegt werden.\nFTP-Fehler:\n"
            << "Der Server hat den Befehl abgelehnt.\n550-Create directory operation failed.\n550 Quota "
               "exceeded.";
    }

    void failureTexts()
    {
        QFETCH(QString, hostKind);
        QFETCH(QString, password);
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        KvzTest::FakeFtpServer fake;
        // These replies are set for each row but matter only to those that use the scripted
        // server.
        fake.replies.insert("DELE", "550 Permission denied.\r\n");
        fake.replies.insert("MKD", "550-Create directory operation failed.\r\n550 Quota exceeded.\r\n");
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        account(handler, KvzTest::FtpServer::User, password);
        if (hostKind == "closed")
            handler.host = QString("ftp://127.0.0.1:%1").arg(KvzTest::closedPort());
        else if (hostKind == "fake")
            handler.host = fake.host();
        else if (hostKind == "bare")
            handler.host = "127.0.0.1";
        // The command is queued straight after, before the connection exists. In the rows that
        // fail to connect or log in it is empty, so nothing is waiting when they end.
        handler.ftpConnect();
        if (command == "list")
            handler.ftpList("fehlt");
        else if (command == "remove")
            handler.ftpRemoveFile("alt.jpg");
        else if (command == "mkdir")
            handler.ftpMakeDir("fotos_images");
        QVERIFY(events.waitDone());
        // Searching a string list by expression demands a match of the whole entry, and the error
        // texts run over several lines, so the dot has to match line breaks too.
        const int error = events.all.indexOf(
            QRegularExpression("^error .*", QRegularExpression::DotMatchesEverythingOption));
        QVERIFY(error >= 0);
        // Cuts off the six characters of "error ".
        const QString shown = events.all.at(error).mid(6);
        // Some templates name a file or folder and have no place for the host; calling arg() on
        // those would make Qt print a warning.
        const QString head = text.contains("%1") ? text.arg(handler.host) : text;
        QFETCH(QString, client);
        QCOMPARE(shown, head + client);
        QCOMPARE(events.all.mid(error + 1).join('|'), expected);
    }

    // A listing past the byte bound ends with the client's error as soon as it passes the bound,
    // in bounded memory; one within it arrives whole.
    void listingIsBoundedInBytes_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("entries"); // all of them arrive; 0: the listing fails
        QTest::addColumn<int>("nameLength");
        QTest::newRow("within the bound") << "innerhalb" << 2000 << 4000;
        QTest::newRow("past the bound") << "darueber" << 0 << 60000;
        QTest::newRow("100,000 names of 65,000 characters") << "riesig" << 0 << 65000;
    }

    // Collects the signals itself and does not use Events, which would join names of up to 65,000
    // characters into one more long text and add to the memory measured.
    void listingIsBoundedInBytes()
    {
        QFETCH(QString, folder);
        QFETCH(int, entries);
        QFETCH(int, nameLength);
        KVZFtpHandler handler(nullptr);
        QStringList errors;
        connect(&handler, &KVZFtpHandler::ftpError, this, [&](const QString& text) { errors << text; });
        bool listFailed = false;
        QList<KVZFtpEntry> list;
        connect(&handler, &KVZFtpHandler::ftpListFinished, this,
                [&](bool error, const QList<KVZFtpEntry>& got) {
                    listFailed = error;
                    list = got;
                });
        bool done = false;
        connect(&handler, &KVZFtpHandler::ftpDone, this, [&] { done = true; });
        handler.host = generated->host();
        handler.user = KvzTest::FtpServer::User;
        handler.password = KvzTest::FtpServer::Password;
        // Made before the connection starts, so the rise covers the reading of the listing and the
        // entries kept from it. The limit of 100 MB leaves room above the 16 MB bound but lies far
        // below the 6.5 GB of the largest folder.
        const KvzTest::MemoryPeak memory;
        handler.ftpConnect();
        handler.ftpList(folder);
        QVERIFY(QTest::qWaitFor([&] { return done; }, KvzTest::WatchdogMs));
        QVERIFY2(memory.riseKb() < 100 * 1024, qPrintable(QString::number(memory.riseKb())));
        // Holds for failed listings too: the line at which the bound is passed must not come
        // through as an entry with a shortened name.
        for (const KVZFtpEntry& entry : qAsConst(list))
            QCOMPARE(entry.name.size(), nameLength);
        if (entries > 0) {
            QVERIFY(!listFailed);
            QCOMPARE(list.size(), entries);
            QVERIFY(errors.isEmpty());
            return;
        }
        QVERIFY(listFailed);
        // For names of 60,000 characters this is 16,777,216 / 60,056 = 279 lines, for 65,000 it is
        // 16,777,216 / 65,056 = 257.
        QCOMPARE(list.size(), int(KVZFtpWorker::MaxListBytes / (nameLength + 56))); // the lines within it
        QCOMPARE(errors, QStringList{"Zugriff auf die Dateiliste des Server:\n " + handler.host +
                                     "\nfehlgeschlagen.\nFTP-Fehler:\nDie Dateiliste ist größer als 16 MB."});
    }

    // What the user reads of a failure holds the program's sentences in the user's language only;
    // the server's or Qt's own text follows them. (The upload test shows a box of the client's own
    // text in each language.)
    void failureTextsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("text"); // %1: the host

        // The texts of each language below follow this order, as both are read with the same
        // index.
        const QStringList failures{"refused login", "closed port"};
        const QStringList german{"Login bei dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n"
                                 "Der Server hat die Anmeldung abgelehnt.\n530 Authentication failed.",
                                 "Verbinden mit dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n"
                                 "Der Server nimmt keine Verbindung an.\nConnection refused"};
        const QStringList english{"Logging in to the FTP server:\n %1\nfailed.\nFTP error:\n"
                                  "The server refused the login.\n530 Authentication failed.",
                                  "Connecting to the FTP server:\n %1\nfailed.\nFTP error:\n"
                                  "The server does not accept connections.\nConnection refused"};
        const QStringList spanish{"El inicio de sesión en el servidor FTP:\n %1\nha fallado.\nError de FTP:\n"
                                  "El servidor ha rechazado el inicio de sesión.\n530 Authentication failed.",
                                  "La conexión con el servidor FTP:\n %1\nha fallado.\nError de FTP:\n"
                                  "El servidor no acepta conexiones.\nConnection refused"};
        // The empty name stands for German, the language the texts are written in. Two languages
        // share the English texts, so four languages and two failures make eight rows.
        const QList<std::pair<QString, QStringList>> languages{
            {"", german}, {"kvz_en", english}, {"kvz_usa", english}, {"kvz_es", spanish}};
        for (const auto& language : languages) {
            for (int i = 0; i < failures.size(); ++i) {
                const QString name =
                    (language.first.isEmpty() ? "German" : language.first) + ", " + failures.at(i);
                QTest::newRow(qPrintable(name)) << language.first << failures.at(i) << language.second.at(i);
            }
        }
    }

    void failureTextsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, failure);
        // Has to be in place before the handler composes its texts and stay until they have been
        // compared, so it is made first and lives as long as the function.
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        account(handler, KvzTest::FtpServer::User,
                failure == "refused login" ? "falsch" : KvzTest::FtpServer::Password);
        if (failure == "closed port")
            handler.host = QString("ftp://127.0.0.1:%1").arg(KvzTest::closedPort());
        handler.ftpConnect();
        QVERIFY(events.waitDone());
        // Here the expression needs to match only the beginning of an entry. One failure must give
        // one text, not a second one from the client beside it.
        const QStringList shown = events.all.filter(QRegularExpression("^error "));
        QCOMPARE(shown.size(), 1);
        QFETCH(QString, text);
        QCOMPARE(shown.first().mid(6), text.arg(handler.host));
    }

    // A failed listing passes on what it received; the next listing starts empty.
    void failedListingKeepsItsEntries()
    {
        // Both listings go through the same handler, each on a connection that ftpFileExists()
        // opens itself, because its second argument is true.
        KvzTest::FakeFtpServer fake;
        fake.listing = "-rw-r--r-- 1 u g 10 Mar 01 08:00 a.jpg\r\n";
        fake.failListAfterData = true;
        KVZFtpHandler handler(nullptr);
        Events events(&handler);
        account(handler);
        handler.host = fake.host();
        handler.ftpFileExists("a.jpg", true);
        QVERIFY(events.waitDone());
        QVERIFY(events.all.contains("list 1 a.jpg"));
        fake.failListAfterData = false;
        fake.listing = "-rw-r--r-- 1 u g 10 Mar 01 08:00 b.jpg\r\n";
        handler.ftpFileExists("b.jpg", true);
        QVERIFY(events.waitDone(2));
        QCOMPARE(events.all.last(), QString("done 0"));
        // The exact text matters: entries left over from the failed listing would make it "list 0
        // a.jpg,b.jpg".
        QVERIFY(events.all.contains("list 0 b.jpg"));
    }

    // Deletes the handler while its client is sending to a server that reads nothing, and checks
    // that this neither takes long nor touches the local file.
    void destroyedDuringATransfer()
    {
        KvzTest::FakeFtpServer fake;
        fake.stallStor = true;
        // 48 MB is more than the connection's buffers take, so the upload is certain to be stuck
        // and not finished.
        const QString path = localFile("riesig.jpg", QByteArray(48 * 1024 * 1024, 'x'));
        // Made with new, so that the moment of its deletion can be chosen and timed.
        auto* handler = new KVZFtpHandler(nullptr);
        account(*handler);
        handler->host = fake.host();
        // Creates the client, which the next statement looks up among the handler's children, so
        // the order of the two matters.
        handler->ftpConnect();
        // A stall far past the watchdog: a handler that waited for the transfer to give up would
        // hold its deletion that long.
        handler->findChild<KVZFtpClient*>()->setStallTimeout(3600);
        QVERIFY(handler->ftpUploadFile(path, "riesig.jpg"));
        QSignalSpy progress(handler, &KVZFtpHandler::ftpProgress);
        // Waits until data has gone out; a deletion before that would meet no running transfer.
        QVERIFY(progress.wait(KvzTest::WatchdogMs));
        QElapsedTimer timer;
        timer.start();
        delete handler;
        QVERIFY2(timer.elapsed() < KvzTest::WatchdogMs, "the deletion waited for the stalled transfer");
        QVERIFY(QFile::exists(path));
    }

    // Neither a good nor a refused login writes the password to the log.
    void passwordStaysOutOfTheLog()
    {
        logLines.clear();
        // The log is the program's diagnostic lines, shown when switched on.
        QLoggingCategory::setFilterRules(QStringLiteral("kelvodex.debug=true"));
        // Restores the rules on each way out of the function, failed checks included, so later
        // tests do not inherit the switched-on log.
        auto defaultRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        qInstallMessageHandler(recordLog);
        // One password is accepted and the other refused, because the two outcomes are logged by
        // different lines.
        for (const QString& password : {QString(KvzTest::FtpServer::Password), QString("Pw-Falsch-0815")}) {
            KVZFtpHandler handler(nullptr);
            Events events(&handler);
            login(handler, KvzTest::FtpServer::User, password);
            handler.ftpFileExists("x", false);
            QVERIFY(events.waitDone());
        }
        qInstallMessageHandler(nullptr);
        // Both lines must be there. If the log were off or not recorded, the search for passwords
        // below would pass on an empty list.
        QVERIFY(logLines.contains("login OK"));
        QVERIFY(logLines.contains("login error: 1"));
        // Looks for part of the wrong password, so a line that holds it cut short is found as
        // well.
        for (const QString& line : logLines)
            QVERIFY2(!line.contains("Pw-Falsch") && !line.contains(KvzTest::FtpServer::Password),
                     qPrintable(line));
    }
};

KVZ_TEST_MAIN(TstFtpHandler)
#include "tst_ftphandler.moc"
