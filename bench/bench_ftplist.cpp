// A listing of 5,000,000 short lines from the scripted FTP server (made as the client reads it)
// through the FTP client, which ends it with its error past KVZFtpWorker::MaxListEntries lines,
// against libcurl reading the same listing and stopping after as many lines, counting them and
// no more. The server runs on a thread of its own; the side that goes first alternates. Times
// and the rise of the peak resident memory over each run.
//
//   bench_ftplist [--pairs N] [--lines 5000000]
#include "benchsupport.h"
#include "kvzfakeftpserver.h"
#include "kvzftpclient.h"
#include "kvzftpworker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QThread>

#include <curl/curl.h>

#include <cstdio>

namespace {
const QByteArray Line = "-rw-r--r-- 1 u g 10 Mar 01 08:00 a.jpg\r\n";

// Resident kilobytes: "VmRSS" now or "VmHWM", the peak since the last resetPeak().
qint64 memoryKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Time in ms and the rise of the peak resident memory in MB.
struct Run
{
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

Run measured(const std::function<bool()>& side)
{
    resetPeak();
    const qint64 before = memoryKb("VmRSS");
    Run run;
    run.ms = KvzBench::timeMs([&] { run.ok = side(); });
    run.peakMb = double(memoryKb("VmHWM") - before) / 1024.0;
    return run;
}

bool listWithClient(int port)
{
    KVZFtpClient client;
    int entries = 0;
    QObject::connect(&client, &KVZFtpClient::listInfo, [&entries] { ++entries; });
    QEventLoop loop;
    bool failed = false;
    QObject::connect(&client, &KVZFtpClient::done, [&](bool error) {
        failed = error;
        loop.quit();
    });
    client.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    client.login(QStringLiteral("u"), QStringLiteral("p"));
    client.list();
    loop.exec();
    return failed && entries == KVZFtpWorker::MaxListEntries;
}

struct Counted
{
    qint64 lines = 0;
};

size_t countLines(char* data, size_t size, size_t count, void* counted)
{
    auto* seen = static_cast<Counted*>(counted);
    for (size_t i = 0; i < size * count; ++i)
        seen->lines += data[i] == '\n';
    return seen->lines > KVZFtpWorker::MaxListEntries ? 0 : size * count;
}

bool listWithCurl(int port)
{
    CURL* curl = curl_easy_init();
    const QByteArray url = QStringLiteral("ftp://127.0.0.1:%1/").arg(port).toUtf8();
    Counted counted;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, "u");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, "p");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, countLines);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &counted);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return code == CURLE_WRITE_ERROR && counted.lines > KVZFtpWorker::MaxListEntries;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pairs = KvzBench::intOption(args, "--pairs", 5);
    const int lines = KvzBench::intOption(args, "--lines", 5000000);
    curl_global_init(CURL_GLOBAL_DEFAULT);

    QThread serverThread;
    QObject inServerThread;
    inServerThread.moveToThread(&serverThread);
    serverThread.start();
    KvzTest::FakeFtpServer* server = nullptr;
    QMetaObject::invokeMethod(
        &inServerThread,
        [&] {
            server = new KvzTest::FakeFtpServer;
            server->listing = Line;
            server->listingRepeats = lines;
        },
        Qt::BlockingQueuedConnection);
    const int port = server->port();

    std::vector<double> clientMs, curlMs, clientMb, curlMb;
    for (int pair = 0; pair < pairs; ++pair) {
        for (int side = 0; side < 2; ++side) {
            const bool client = (side + pair) % 2 == 0;
            const Run run = measured([&] { return client ? listWithClient(port) : listWithCurl(port); });
            if (!run.ok) {
                fprintf(stderr, "pair %d: the %s listing did not end at the cap\n", pair, client ? "client's" : "curl");
                return 1;
            }
            (client ? clientMs : curlMs).push_back(run.ms);
            (client ? clientMb : curlMb).push_back(run.peakMb);
        }
    }
    QMetaObject::invokeMethod(&inServerThread, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    printf("bench_ftplist: a listing of %d lines, cap %d entries, %d pairs, load %s\n", lines,
           KVZFtpWorker::MaxListEntries, pairs, qPrintable(KvzBench::loadAverage()));
    printf("%s", qPrintable(KvzBench::spreadLine("client", clientMs, "ms")));
    printf("%s", qPrintable(KvzBench::spreadLine("curl, lines counted", curlMs, "ms")));
    printf("%s", qPrintable(KvzBench::spreadLine("ratio", KvzBench::ratios(clientMs, curlMs), "")));
    printf("%s", qPrintable(KvzBench::spreadLine("client peak rise", clientMb, "MB")));
    printf("%s", qPrintable(KvzBench::spreadLine("curl peak rise", curlMb, "MB")));
    return 0;
}
