/*
 * Drives KVZFtpClient against a scripted FTP server and checks the listing parser and the path
 * rules on their own. A client call queues a command and returns; the commands run while the test
 * waits in the event loop. That loop also serves the scripted server, so a wait that blocked the
 * thread would keep the server from answering. A Recorder turns the client's signals into short
 * texts in order of arrival, and the tests compare that sequence, or its tail, with the expected
 * one. What the server is to do is set before the wait begins. Quitting with a live client is
 * checked in a separate process.
 */
#include "kvzfakeftpserver.h"
#include "kvzftpclient.h"
#include "kvzftplistparser.h"
#include "kvzftppath.h"
#include "kvzftpworker.h"
#include "kvztestsupport.h"

#include <QBuffer>
#include <QProcess>
#include <QSignalSpy>

namespace {
// What a client reported, in order: "started <kind>", "finished <kind> <error>", "entry <name>",
// "done <error>", each finish with the kind the client gave during it.
struct Recorder
{
    // Commands appear as the number of their enum value and errors as 0 or 1, the same format that
    // started() and finished() build, so the tests never spell out a number for a kind.
    QStringList events;
    // The ids of the commands that started. A command dropped from the queue leaves no id here,
    // which is how a test tells that it never ran.
    QList<int> ids;
    int doneCount = 0;
    bool lastDoneError = false;

    // The lambdas capture this, so a Recorder must stay at its address as long as the client can
    // emit. Connect it before the event loop runs, or the first events are lost.
    explicit Recorder(KVZFtpClient* client)
    {
        // The kind is read from the client during the signal and not remembered from the call, so
        // this also checks that currentCommand() already names the command being started.
        QObject::connect(client, &KVZFtpClient::commandStarted, [this, client](int id) {
            ids << id;
            events << QStringLiteral("started %1").arg(client->currentCommand());
        });
        // The kind must still be that of the finishing command here; a client that cleared it
        // before emitting would show up as a different number.
        QObject::connect(client, &KVZFtpClient::commandFinished, [this, client](int, bool error) {
            events << QStringLiteral("finished %1 %2").arg(client->currentCommand()).arg(error);
        });
        QObject::connect(client, &KVZFtpClient::listInfo,
                         [this](const KVZFtpEntry& entry) { events << "entry " + entry.name; });
        // Counter, error and event are set in one slot, so when waitDone() sees the count rise the
        // event list already ends with this "done".
        QObject::connect(client, &KVZFtpClient::done, [this](bool error) {
            ++doneCount;
            lastDoneError = error;
            events << QStringLiteral("done %1").arg(error);
        });
    }

    // Returns at once if a done has already arrived, so it fits the first batch of commands of a
    // client and not a second one. Gives false when the watchdog time runs out.
    bool waitDone()
    {
        return QTest::qWaitFor([this] { return doneCount > 0; }, KvzTest::WatchdogMs);
    }
};

// Must give exactly the text the Recorder writes for commandStarted, since the two are compared as
// strings.
QString started(KVZFtpClient::Command kind)
{
    return QStringLiteral("started %1").arg(kind);
}
QString finished(KVZFtpClient::Command kind, bool error = false)
{
    return QStringLiteral("finished %1 %2").arg(kind).arg(error);
}

// Queues two commands, which on success give the first four events: connect started and finished,
// login started and finished. Tests that look at what follows therefore skip them with mid(4).
void connectAndLogin(KVZFtpClient& client, const KvzTest::FakeFtpServer& server)
{
    client.connectToHost(QStringLiteral("127.0.0.1"), quint16(server.port()));
    client.login(QStringLiteral("bauleiter"), QStringLiteral("geheim"));
}
} // namespace

// The FTP client against a scripted server, and its listing and path rules.
class TstFtpClient : public QObject
{
    Q_OBJECT

private slots:
    // The expected dates depend on the reference day 10 March 2024 that listingLines() passes. A
    // line with a time has no year and gets the latest one that does not put it after that day.
    void listingLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDir");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QDateTime>("modified");

        // Refused lines carry this null date as a filler; listingLines() returns before it would
        // compare it.
        const QDateTime none;
        QTest::newRow("unix file") << "-rw-r--r--    1 ftp      ftp        307200 Mar 03 09:15 fotos.html"
                                   << true << "fotos.html" << false << qint64(307200)
                                   << QDateTime(QDate(2024, 3, 3), QTime(9, 15));
        // 31 December 2024 would lie after the reference day of 10 March 2024, so the year becomes
        // 2023.
        QTest::newRow("unix folder, last year")
            << "drwxr-xr-x 2 owner group 4096 Dec 31 23:59 fotos_images" << true << "fotos_images" << true
            << qint64(4096) << QDateTime(QDate(2023, 12, 31), QTime(23, 59));
        // A year in place of the time gives midnight. The name holds blanks, a number and a
        // month-like word, so the date has to be taken from its first match and the rest kept
        // whole as the name.
        QTest::newRow("unix year and blanks in name")
            << "-rw-r--r-- 1 1000 1000 12 Jan  5  2021 Bericht 12 Mai.pdf" << true << "Bericht 12 Mai.pdf"
            << false << qint64(12) << QDateTime(QDate(2021, 1, 5), QTime(0, 0));
        // The name ends before " -> "; the target is not part of it.
        QTest::newRow("unix link") << "lrwxrwxrwx 1 u g 7 Feb 10 10:00 aktuell -> album/x" << true
                                   << "aktuell" << false << qint64(7)
                                   << QDateTime(QDate(2024, 2, 10), QTime(10, 0));
        // With the group column missing, the size is the second column after the link count and no
        // longer the third. Counting columns from the left for the usual layout would miss it.
        QTest::newRow("unix without group")
            << "-rw-r--r-- 1 ftp 99 Mar 01 08:00 a.jpg" << true << "a.jpg" << false << qint64(99)
            << QDateTime(QDate(2024, 3, 1), QTime(8, 0));
        // The date is month-day-year: 03-04-24 is 4 March 2024, and 02:30PM becomes 14:30. A
        // folder has no size in this format and gives 0.
        QTest::newRow("dos folder") << "03-04-24  02:30PM       <DIR>          Baustelle Nord" << true
                                    << "Baustelle Nord" << true << qint64(0)
                                    << QDateTime(QDate(2024, 3, 4), QTime(14, 30));
        // The two-digit year 99 means 1999 while 24 above means 2024. 12:05AM is five past
        // midnight, and the carriage return at the end must not stay in the name.
        QTest::newRow("dos file") << "12-24-99  12:05AM              1234 bild.jpg\r" << true << "bild.jpg"
                                  << false << qint64(1234) << QDateTime(QDate(1999, 12, 24), QTime(0, 5));
        // The entries for the folder itself and its parent are refused in both formats, so callers
        // never see them as subfolders.
        QTest::newRow("dot") << "drwxr-xr-x 2 u g 4096 Mar 01 08:00 ." << false << "" << false << qint64(0)
                             << none;
        QTest::newRow("dot dot") << "03-04-24  02:30PM  <DIR>  .." << false << "" << false << qint64(0)
                                 << none;
        QTest::newRow("total line") << "total 12" << false << "" << false << qint64(0) << none;
    }

    // The fixed reference day keeps the results the same whatever day the test runs on.
    void listingLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, parsed);
        KVZFtpEntry entry;
        QCOMPARE(KVZFtpListParser::parseLine(line, &entry, QDate(2024, 3, 10)), parsed);
        // For a refused line the return value is all that counts; the contents of the entry are
        // left unchecked.
        if (!parsed)
            return;
        QTEST(entry.name, "name");
        QTEST(entry.isDir, "isDir");
        // isFile is checked against the other two flags: an entry that is neither folder nor link
        // must be a file, and one that is either must not be.
        QCOMPARE(entry.isFile, !entry.isDir && !entry.isSymLink);
        QTEST(entry.size, "size");
        QTEST(entry.lastModified, "modified");
    }

    // Each row applies start and then dir to a fresh path, which stands for the login folder, and
    // expects two forms of the result: an encoded URL and the plain path for commands sent to the
    // server.
    void paths_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QString>("serverPath");

        QTest::newRow("login folder")
            << ""
            << ""
            << "fotos.html" << QByteArray("ftp://h:21/fotos.html") << "/home/bau/fotos.html";
        // Blanks become %20 and "#" becomes %23, since a bare "#" would begin the fragment of a
        // URL. The slashes between folders stay, and the server path is not encoded at all.
        QTest::newRow("segments encoded")
            << ""
            << "projekte/Projekt 1"
            << "Fotos #1.html" << QByteArray("ftp://h:21/projekte/Projekt%201/Fotos%20%231.html")
            << "/home/bau/projekte/Projekt 1/Fotos #1.html";
        // From a/b, ".." leads to a, "c" to a/c, and "." changes nothing.
        QTest::newRow("up and dot") << "a/b"
                                    << "../c/."
                                    << "x" << QByteArray("ftp://h:21/a/c/x") << "/home/bau/a/c/x";
        // An absolute folder replaces the start folder. Its leading slash is written as %2F,
        // because a plain path in an FTP URL counts from the login folder; the server path then
        // leaves out /home/bau.
        QTest::newRow("absolute") << "a"
                                  << "/srv/www"
                                  << "i.jpg" << QByteArray("ftp://h:21/%2Fsrv/www/i.jpg") << "/srv/www/i.jpg";
        // In the URL a slash inside the name is encoded so that it does not split the name into
        // folder and file. The server path has no such escape and shows it as it is.
        QTest::newRow("slash in name encoded") << ""
                                               << ""
                                               << "a/b" << QByteArray("ftp://h:21/a%2Fb") << "/home/bau/a/b";
    }

    void paths()
    {
        QFETCH(QString, start);
        QFETCH(QString, dir);
        QFETCH(QString, name);
        // changedTo() returns the new path, so the steps can be chained. An empty text, as in
        // several rows, leaves the path where it is.
        const KVZFtpPath path = KVZFtpPath().changedTo(start).changedTo(dir);
        QTEST(path.url(QStringLiteral("h"), 21, name), "url");
        // The home folder is passed with a slash at its end; the expected paths show that no
        // second slash may come in.
        QTEST(path.serverPath(QStringLiteral("/home/bau/"), name), "serverPath");
    }

    // Ids come from one sequence shared by all clients, so a receiver can tell commands of
    // different clients apart by id alone. If a is 1, then b is 2, c is 3 although it belongs to
    // the first client again, and d is 4. Nothing waits here: the ids are given at the call, and
    // the third client gets one without having a connection.
    void idsRiseAcrossClients()
    {
        KvzTest::FakeFtpServer server;
        KVZFtpClient first;
        KVZFtpClient second;
        const int a = first.connectToHost(QStringLiteral("127.0.0.1"), quint16(server.port()));
        const int b = second.connectToHost(QStringLiteral("127.0.0.1"), quint16(server.port()));
        const int c = first.login(QStringLiteral("u"), QStringLiteral("p"));
        KVZFtpClient third;
        const int d = third.list();
        QVERIFY(a >= 1);
        QCOMPARE(b, a + 1);
        QCOMPARE(c, b + 1);
        QCOMPARE(d, c + 1);
    }

    // Every command reports its start and end with its kind; one done after the last.
    void commandsReportStartAndFinish()
    {
        KvzTest::FakeFtpServer server;
        // In a multi-line FTP reply the code followed by a dash announces more lines, and the code
        // followed by a blank ends it. The login may finish only at the third line.
        server.replies.insert("PASS", "230-Willkommen\r\n230-auf der Baustelle\r\n230 Logged in\r\n");
        // Unix and DOS lines are mixed on purpose: the format is decided per line. The "." line
        // must not become an entry, so two entries are expected from three lines.
        server.listing = "drwxr-xr-x 2 u g 4096 Mar 01 08:00 .\r\n"
                         "-rw-r--r-- 1 u g 10 Mar 01 08:00 alt.html\r\n"
                         "03-04-24  02:30PM       <DIR>          fotos_images\r\n";
        KVZFtpClient client;
        Recorder recorder(&client);
        QBuffer page;
        page.setData("<html></html>");
        connectAndLogin(client, server);
        client.cd(QStringLiteral("www"));
        client.list();
        client.mkdir(QStringLiteral("neu"));
        client.remove(QStringLiteral("alt.html"));
        client.put(&page, QStringLiteral("fotos.html"));
        QVERIFY(recorder.waitDone());
        using C = KVZFtpClient;
        // Each command finishes before the next one starts, entries lie between the start and the
        // finish of their listing, and a single done closes the whole batch.
        const QStringList expected{started(C::ConnectToHost),
                                   finished(C::ConnectToHost),
                                   started(C::Login),
                                   finished(C::Login),
                                   started(C::Cd),
                                   finished(C::Cd),
                                   started(C::List),
                                   "entry alt.html",
                                   "entry fotos_images",
                                   finished(C::List),
                                   started(C::Mkdir),
                                   finished(C::Mkdir),
                                   started(C::Remove),
                                   finished(C::Remove),
                                   started(C::Put),
                                   finished(C::Put),
                                   "done 0"};
        QCOMPARE(recorder.events, expected);
        // Once the batch is over no command is current any more.
        QCOMPARE(client.currentCommand(), C::None);
        QCOMPARE(server.files.value("fotos.html"), QByteArray("<html></html>"));
        // After cd to "www" the bare name "neu" reaches the server as an absolute path, so the
        // command does not depend on the folder the server has in force.
        QVERIFY(server.commands.contains("MKD /www/neu"));
        QVERIFY(server.commands.contains("DELE /www/alt.html"));
        QCOMPARE(server.commands.count("PASS"), 1); // one login for the whole connection
    }

    // After a failure the queue is dropped, but what the finish slot queues runs; done carries the
    // last command's error.
    void failureDropsTheQueue()
    {
        KvzTest::FakeFtpServer server;
        // The key includes the argument, so this one folder is refused while other CWD commands
        // get their normal reply.
        server.replies.insert("CWD fehlt", "550 No such directory\r\n");
        KVZFtpClient client;
        Recorder recorder(&client);
        connectAndLogin(client, server);
        const int cd = client.cd(QStringLiteral("fehlt"));
        client.list();
        client.mkdir(QStringLiteral("nie"));
        bool queued = false;
        // Connected after the Recorder, so its event is already noted when this runs. The flag
        // limits the extra command to one. A failing QCOMPARE in here leaves the lambda alone and
        // not the test function, but remove() is then not queued and the comparison of events
        // below fails as well.
        connect(&client, &KVZFtpClient::commandFinished, this, [&](int id, bool error) {
            if (id == cd && error && !queued) {
                queued = true;
                // Error and text are read inside the slot, while the failed cd is still the
                // command they belong to.
                QCOMPARE(client.error(), KVZFtpClient::UnknownError);
                QCOMPARE(
                    client.errorString(),
                    QStringLiteral("Der Ordner ist auf dem Server nicht vorhanden oder nicht zugänglich.\n"
                                   "550 No such directory"));
                client.remove(QStringLiteral("alt.html"));
            }
        });
        QVERIFY(recorder.waitDone());
        using C = KVZFtpClient;
        const QStringList tail = recorder.events.mid(4);
        // The list and mkdir queued before the failure are gone, while the remove queued during it
        // runs. Done reports 0 although cd failed, because remove was last and succeeded.
        QCOMPARE(tail, (QStringList{started(C::Cd), finished(C::Cd, true), started(C::Remove),
                                    finished(C::Remove), "done 0"}));
        QVERIFY(!server.commands.contains("MKD nie"));

        // The second half covers the opposite case: the last command itself fails, so done carries
        // its error. The two-line reply has to arrive whole in the text, with plain line breaks
        // and none at the end.
        server.replies.insert("DELE", "550-Permission denied\r\n550 for this user\r\n");
        KVZFtpClient failing;
        Recorder last(&failing);
        connectAndLogin(failing, server);
        failing.remove(QStringLiteral("x"));
        QVERIFY(last.waitDone());
        QCOMPARE(last.doneCount, 1);
        QVERIFY(last.lastDoneError);
        QCOMPARE(
            failing.errorString(),
            QStringLiteral("Der Server hat den Befehl abgelehnt.\n550-Permission denied\n550 for this user"));
    }

    // Entries received before a listing fails are passed on, and before the finish signal, so a
    // receiver that collects them has them all when it learns of the error.
    void failedListingPassesItsEntriesFirst()
    {
        KvzTest::FakeFtpServer server;
        server.listing =
            "-rw-r--r-- 1 u g 10 Mar 01 08:00 a.jpg\r\n-rw-r--r-- 1 u g 10 Mar 01 08:00 b.jpg\r\n";
        server.failListAfterData = true;
        KVZFtpClient client;
        Recorder recorder(&client);
        connectAndLogin(client, server);
        client.list();
        QVERIFY(recorder.waitDone());
        QCOMPARE(recorder.events.mid(4),
                 (QStringList{started(KVZFtpClient::List), "entry a.jpg", "entry b.jpg",
                              finished(KVZFtpClient::List, true), "done 1"}));
    }

    void connectFailures_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text"); // Qt's own text follows on the next line
        QTest::newRow("closed port") << "127.0.0.1" << true << int(KVZFtpClient::ConnectionRefused)
                                     << "Der Server nimmt keine Verbindung an.\nConnection refused";
        // No port is probed for this row: the name is refused with the client's sentence alone,
        // and no text of Qt follows.
        QTest::newRow("empty host") << "" << false << int(KVZFtpClient::HostNotFound)
                                    << "Der Server wurde nicht gefunden.";
    }

    void connectFailures()
    {
        QFETCH(QString, host);
        QFETCH(bool, closed);
        int port = 21;
        // Port 0 lets the system pick a free port. The probe closes at the end of this block, so
        // by the time the client connects nothing listens on that port.
        if (closed) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort();
        }
        KVZFtpClient client;
        Recorder recorder(&client);
        client.connectToHost(host, quint16(port));
        client.login(QStringLiteral("u"), QStringLiteral("p"));
        QVERIFY(recorder.waitDone());
        // The queued login never starts, because the failed connect drops it.
        QCOMPARE(recorder.events, (QStringList{started(KVZFtpClient::ConnectToHost),
                                               finished(KVZFtpClient::ConnectToHost, true), "done 1"}));
        QTEST(int(client.error()), "error");
        QTEST(client.errorString(), "text");
    }

    void refusedLoginGivesTheServersText()
    {
        KvzTest::FakeFtpServer server;
        server.replies.insert("PASS", "530 Login incorrect.\r\n");
        KVZFtpClient client;
        Recorder recorder(&client);
        connectAndLogin(client, server);
        client.list();
        QVERIFY(recorder.waitDone());
        // The login is the last command to finish, so the listing queued behind it was dropped.
        QCOMPARE(recorder.events.mid(recorder.events.size() - 2),
                 (QStringList{finished(KVZFtpClient::Login, true), "done 1"}));
        QCOMPARE(client.errorString(),
                 QStringLiteral("Der Server hat die Anmeldung abgelehnt.\n530 Login incorrect."));
    }

    // A server that trickles, or sends a greeting, a reply or a listing line without end, ends the
    // command within the stall time or at the size cap, with the client's error in German.
    void hostileServersEnd_data()
    {
        // The columns endless and trickled name the point at which the server misbehaves:
        // "greeting", a command such as "PASS", or "listing"; empty means not at all. The column
        // failing is the command that must end with the error, since it is the one in progress at
        // that point.
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QByteArray>("endless");
        QTest::addColumn<QByteArray>("trickled");
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<bool>("stallStor");
        QTest::addColumn<int>("failing");
        QTest::addColumn<QString>("error");

        using C = KVZFtpClient;
        const QByteArray hello = "220 Fake FTP ready\r\n";
        const QByteArray lines = QByteArray("-rw-r--r-- 1 u g 10 Mar 01 08:00 a.jpg\r\n").repeated(8);
        // Without a name and a line end, so that whatever the server adds still belongs to the
        // same line.
        const QByteArray lineStart = "-rw-r--r-- 1 u g 10 Mar 01 08:00 ";
        // the program's sentence first, libcurl's own text after it
        const QString stalled = QStringLiteral("Der Server antwortet nicht, oder die Übertragung stockt.\n");
        // libcurl names the stall time in force: the client's, not its own default
        const QString slow =
            stalled + "Operation too slow. Less than 100 bytes/sec transferred the last 1 seconds";
        // libcurl words its two limits differently: waiting for a reply ends with this text, a
        // data transfer that stalls ends with the one about speed.
        const QString timeout = stalled + "server response timeout";
        QTest::newRow("trickled greeting")
            << hello << QByteArray() << QByteArray("greeting") << lines << false << int(C::ConnectToHost)
            << "Der Server hat sich nicht gemeldet.";
        // This row never ends one line, the next never stops sending complete lines. Both must
        // meet the same limit, so a limit on the length of a single line would not be enough.
        QTest::newRow("endless greeting line")
            << QByteArray("220 ") << QByteArray("greeting") << QByteArray() << lines << false
            << int(C::ConnectToHost) << "Die Begrüßung des Servers ist zu lang.";
        QTest::newRow("endless greeting lines")
            << QByteArray("220-Willkommen\r\n") << QByteArray("greeting") << QByteArray() << lines << false
            << int(C::ConnectToHost) << "Die Begrüßung des Servers ist zu lang.";
        QTest::newRow("trickled login reply")
            << hello << QByteArray() << QByteArray("PASS") << lines << false << int(C::Login) << timeout;
        QTest::newRow("endless login reply") << hello << QByteArray("PASS") << QByteArray() << lines << false
                                             << int(C::Login) << "Die Antwort des Servers ist zu lang.";
        QTest::newRow("trickled listing")
            << hello << QByteArray() << QByteArray("listing") << lines << false << int(C::List) << slow;
        QTest::newRow("endless listing line")
            << hello << QByteArray("listing") << QByteArray() << lineStart << false << int(C::List)
            << "Eine Zeile der Dateiliste ist zu lang.";
        QTest::newRow("stalled upload")
            << hello << QByteArray() << QByteArray() << lines << true << int(C::Put) << slow;
        QTest::newRow("trickled upload reply")
            << hello << QByteArray() << QByteArray("STOR") << lines << false << int(C::Put) << timeout;
    }

    // Connect, login, list and put are queued for each row, and the row decides how far they get.
    // The put rows therefore also need a listing that succeeds first.
    void hostileServersEnd()
    {
        QFETCH(QByteArray, endless);
        KvzTest::FakeFtpServer server;
        QFETCH(QByteArray, greeting);
        server.greeting = greeting;
        server.endless = endless;
        QFETCH(QByteArray, trickled);
        server.trickled = trickled;
        QFETCH(QByteArray, listing);
        server.listing = listing;
        QFETCH(bool, stallStor);
        server.stallStor = stallStor;
        if (endless == "PASS")
            server.replies.insert("PASS", "230-Willkommen\r\n");
        // More than the connection's buffers take, so a server that reads nothing stalls it.
        QByteArray photo((stallStor ? 64 : 1) * 1024 * 1024, 'j');
        // The buffer works on photo itself, so photo must stay alive and unchanged until the
        // upload has ended.
        QBuffer device(&photo);
        KVZFtpClient client;
        // One second keeps the rows short, and it is the number that the expected libcurl text
        // names.
        client.setStallTimeout(1);
        Recorder recorder(&client);
        connectAndLogin(client, server);
        client.list();
        client.put(&device, QStringLiteral("bild.jpg"));
        QVERIFY(recorder.waitDone());
        // The client stopped reading at its bound: the server got no further than the
        // connection's buffers take.
        if (!endless.isEmpty())
            QVERIFY2(server.sentBytes.value(endless) < (16 << 20),
                     qPrintable(QString::number(server.sentBytes.value(endless))));
        QFETCH(int, failing);
        QCOMPARE(recorder.events.mid(recorder.events.size() - 2),
                 (QStringList{finished(KVZFtpClient::Command(failing), true), "done 1"}));
        QFETCH(QString, error);
        // Just the beginning is compared, because libcurl's own text may go on after the part that
        // matters here.
        QVERIFY2(client.errorString().startsWith(error), qPrintable(client.errorString()));
    }

    // A listing of more lines than MaxListEntries, or of more bytes than MaxListBytes, ends with the
    // client's error once the bound is passed, however much the server would still send; the
    // entries that lie within the bound arrive.
    void listingEndsAtItsBounds_data()
    {
        // The server sends the text in "line" as many times as "repeats" says. Blank lines count
        // towards the line limit although they give no entry: with a limit of 3, three repeats of
        // a line break plus one entry make four lines, so the blank one and two entries pass
        // before the error.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<qint64>("repeats");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("error"); // empty: the listing succeeds

        const QByteArray line = "-rw-r--r-- 1 u g 10 Mar 01 08:00 a.jpg\r\n";
        const int cap = KVZFtpWorker::MaxListEntries;
        const QString tooMany = QStringLiteral("Die Dateiliste enthält mehr als %L1 Einträge.").arg(cap);
        QTest::newRow("at the cap") << line << qint64(cap) << cap << "";
        QTest::newRow("one line over") << line << qint64(cap) + 1 << cap << tooMany;
        // a blank line first, and the last line without line end is the one over
        QTest::newRow("last line over, without line end")
            << QByteArray("\r\n-rw-r--r-- 1 u g 10 Mar 01 08:00 a.jpg") << qint64(cap) << cap - 1 << tooMany;
        QTest::newRow("five million lines") << line << qint64(5000000) << cap << tooMany;

        // lines of 4 KiB: 4,096 of them fill the bound to the byte (libcurl hands a listing's line
        // ends on as "\n" alone, so the bound counts them so)
        const QByteArray start = "-rw-r--r-- 1 u g 10 Mar 01 08:00 ";
        // The start has 33 characters and the line end one, so 4,062 letters fill the line to
        // 4,096 bytes.
        const QByteArray longLine = start + QByteArray(4096 - start.size() - 1, 'n') + "\n";
        const int fit = int(KVZFtpWorker::MaxListBytes / longLine.size());
        // The row at the bound means something only if the lines fill it without a remainder; this
        // stops the test when a changed bound no longer divides evenly.
        QCOMPARE(qint64(fit) * longLine.size(), KVZFtpWorker::MaxListBytes);
        const QString tooLarge = QStringLiteral("Die Dateiliste ist größer als 16 MB.");
        QTest::newRow("at the byte bound") << longLine << qint64(fit) << fit << "";
        QTest::newRow("one line past the byte bound") << longLine << qint64(fit) + 1 << fit << tooLarge;
        // each name under the line cap, 6.5 GB in all
        const QByteArray hugeLine = start + QByteArray(65000, 'n') + "\n";
        // A line is 33 + 65,000 + 1 = 65,034 bytes, and 16,777,216 / 65,034 leaves 257 whole lines
        // within the bound.
        QTest::newRow("100,000 names of 65,000 characters")
            << hugeLine << qint64(100000) << int(KVZFtpWorker::MaxListBytes / hugeLine.size()) << tooLarge;
    }

    void listingEndsAtItsBounds()
    {
        QFETCH(QByteArray, line);
        QFETCH(qint64, repeats);
        KvzTest::FakeFtpServer server;
        server.listing = line;
        server.listingRepeats = repeats;
        KVZFtpClient client;
        Recorder recorder(&client);
        int entries = 0;
        connect(&client, &KVZFtpClient::listInfo, this, [&entries] { ++entries; });
        connectAndLogin(client, server);
        client.list();
        QVERIFY(recorder.waitDone());
        // The client stopped reading at its bounds: the server got no further than the
        // connection's buffers take, however much it would still send.
        QVERIFY2(server.sentBytes.value("listing") < KVZFtpWorker::MaxListBytes + (16 << 20),
                 qPrintable(QString::number(server.sentBytes.value("listing"))));
        // Entries within the bound must arrive also when the listing ends with an error.
        QTEST(entries, "entries");
        QFETCH(QString, error);
        QCOMPARE(recorder.lastDoneError, !error.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(client.errorString(), error);
    }

    // A program that quits while its client still works ends its worker thread first and exits
    // cleanly: during a listing it has just aborted, and on an idle connection whose server never
    // answers QUIT.
    void quittingEndsTheWorker_data()
    {
        // The two columns are passed on unchanged as the second and third argument of the quit
        // program.
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("client");
        QTest::newRow("aborted listing, client deleted") << "listing"
                                                         << "deleted";
        QTest::newRow("aborted listing, deletion pending") << "listing"
                                                           << "pending";
        QTest::newRow("idle, client deleted") << "idle"
                                              << "deleted";
        QTest::newRow("idle, deletion pending") << "idle"
                                                << "pending";
    }

    // Runs in a process of its own, because a crash or a hang while the program ends can be judged
    // only from outside.
    void quittingEndsTheWorker()
    {
        KvzTest::FakeFtpServer server;
        server.listing = "-rw-r--r-- 1 u g 10 Mar 01 08:00 a.jpg\r\n";
        // Without an end the listing is certain to be still running when the program quits at its
        // first entry.
        server.endless = "listing";
        // An empty reply means that QUIT is never answered, so a client that waited for the answer
        // would hold up the exit.
        server.replies.insert("QUIT", QByteArray());
        QFETCH(QString, when);
        QFETCH(QString, client);
        QProcess program;
        program.start(QStringLiteral(KVZ_FTP_QUIT_PROGRAM), {QString::number(server.port()), when, client});
        QVERIFY(program.waitForStarted());
        // the server answers through this thread's event loop
        QVERIFY(QTest::qWaitFor([&program] { return program.state() == QProcess::NotRunning; },
                                KvzTest::WatchdogMs));
        const QByteArray errors = program.readAllStandardError();
        // A crash shows in the exit status, a plain failure in the exit code. Any output on the
        // error channel counts as well, since Qt reports there a thread destroyed while it is
        // still running.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, errors.constData());
        QVERIFY2(errors.isEmpty(), errors.constData());
        // Makes sure each row went the way it names: idle runs must have quit without asking for a
        // listing.
        QCOMPARE(server.commands.contains("LIST"), when == "listing");
    }

    // abort() drops the queue and stops a running transfer, which finishes with an error.
    void abortStopsATransfer()
    {
        KvzTest::FakeFtpServer server;
        server.stallStor = true;
        // 64 MB is more than the connection's buffers take, so with a server that reads nothing
        // the upload cannot finish before the abort.
        QByteArray big(64 * 1024 * 1024, 'x');
        QBuffer device(&big);
        KVZFtpClient client;
        Recorder recorder(&client);
        connectAndLogin(client, server);
        const int put = client.put(&device, QStringLiteral("gross.bin"));
        client.list();
        QSignalSpy progress(&client, &KVZFtpClient::dataTransferProgress);
        // The first progress signal proves that the upload is under way; an abort before it would
        // test the queue alone.
        QVERIFY(progress.wait(KvzTest::WatchdogMs));
        QCOMPARE(client.currentCommand(), KVZFtpClient::Put);
        client.abort();
        QVERIFY(recorder.waitDone());
        // The listing queued behind the upload never started, so the upload has the last id.
        QCOMPARE(recorder.ids.last(), put);
        QCOMPARE(recorder.events.mid(recorder.events.size() - 2),
                 (QStringList{finished(KVZFtpClient::Put, true), "done 1"}));
    }
};

KVZ_TEST_MAIN(TstFtpClient)
#include "tst_ftpclient.moc"
