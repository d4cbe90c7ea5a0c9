// Listings past the FTP client's bounds, each against libcurl reading the same listing and
// stopping where the client must, with no more work than that:
// - entries: 5,000,000 short lines from the scripted FTP server (made as the client reads them)
//   through the FTP client, which ends them past KVZFtpWorker::MaxListEntries lines; the baseline
//   counts as many lines.
// - bytes: the local pyftpdlib server's listing of 100,000 files with names of 65,000 characters
//   (6.5 GB, made as the client reads it) through the FTP handler, which keeps the entries as the
//   album upload does and ends past KVZFtpWorker::MaxListBytes; the baseline keeps the bytes it
//   reads up to that bound.
// The servers run on a thread or in a process of their own; the side that goes first alternates.
// Times and the rise of the peak resident memory over each run.
//
//   bench_ftplist [--pairs N] [--lines 5000000] [--entries 100000] [--name-length 65000]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzfakeftpserver.h"
#include "kvzftpclient.h"
#include "kvzftphandler.h"
#include "kvzftpserver.h"
#include "kvzftpworker.h"
#include "kvzmemorypeak.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <curl/curl.h>

#include <malloc.h>

#include <cstdio>

namespace {
const QByteArray Line = "-rw-r--r-- 1 u g 10 Mar 01 08:00 a.jpg\r\n";
const QString GeneratedFolder = QStringLiteral("riesig");

// Time in ms and the rise of the peak resident memory in MB.
struct Run
{
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

Run measured(const std::function<bool()>& side)
{
    // what the run before freed goes back to the system, so that each side's peak is its own
    malloc_trim(0);
    const KvzTest::MemoryPeak memory;
    Run run;
    run.ms = KvzBench::timeMs([&] { run.ok = side(); });
    run.peakMb = double(memory.riseKb()) / 1024.0;
    return run;
}

struct Figures
{
    std::vector<double> programMs, curlMs, programMb, curlMb;
};

// Runs both sides `pairs` times in turn; false when a side did not end where it must.
bool compare(int pairs, const std::function<bool()>& program, const std::function<bool()>& curl,
             Figures& figures)
{
    for (int pair = 0; pair < pairs; ++pair) {
        for (int side = 0; side < 2; ++side) {
            const bool first = (side + pair) % 2 == 0;
            const Run run = measured(first ? program : curl);
            if (!run.ok) {
                fprintf(stderr, "pair %d: the %s listing did not end at the bound\n", pair,
                        first ? "program's" : "curl");
                return false;
            }
            (first ? figures.programMs : figures.curlMs).push_back(run.ms);
            (first ? figures.programMb : figures.curlMb).push_back(run.peakMb);
        }
    }
    return true;
}

void print(const char* program, const char* curl, const Figures& figures)
{
    printf("%s", qPrintable(KvzBench::spreadLine(program, figures.programMs, "ms")));
    printf("%s", qPrintable(KvzBench::spreadLine(curl, figures.curlMs, "ms")));
    printf("%s", qPrintable(
                     KvzBench::spreadLine("ratio", KvzBench::ratios(figures.programMs, figures.curlMs), "")));
    printf("%s", qPrintable(KvzBench::spreadLine("program peak rise", figures.programMb, "MB")));
    printf("%s", qPrintable(KvzBench::spreadLine("curl peak rise", figures.curlMb, "MB")));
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

// The handler keeps every entry until the listing ends, as the upload run's listings do.
bool listWithHandler(const KvzTest::FtpServer& server, int nameLength)
{
    KVZFtpHandler handler(nullptr);
    handler.host = server.host();
    handler.user = KvzTest::FtpServer::User;
    handler.password = KvzTest::FtpServer::Password;
    bool failed = false;
    int entries = 0;
    QObject::connect(&handler, &KVZFtpHandler::ftpListFinished,
                     [&](bool error, const QList<KVZFtpEntry>& list) {
                         failed = error;
                         entries = list.size();
                     });
    QEventLoop loop;
    QObject::connect(&handler, &KVZFtpHandler::ftpDone, &loop, &QEventLoop::quit);
    handler.ftpConnect();
    handler.ftpList(GeneratedFolder);
    loop.exec();
    // lines of the listing as libcurl hands them on: 55 characters before the name, "\n" after it
    return failed && entries == KVZFtpWorker::MaxListBytes / (nameLength + 56);
}

struct Read
{
    qint64 lines = 0;
    QByteArray kept;
};

size_t countLines(char* data, size_t size, size_t count, void* read)
{
    auto* seen = static_cast<Read*>(read);
    for (size_t i = 0; i < size * count; ++i)
        seen->lines += data[i] == '\n';
    return seen->lines > KVZFtpWorker::MaxListEntries ? 0 : size * count;
}

size_t keepBytes(char* data, size_t size, size_t count, void* read)
{
    auto* seen = static_cast<Read*>(read);
    if (seen->kept.size() + qint64(size * count) > KVZFtpWorker::MaxListBytes)
        return 0;
    seen->kept.append(data, int(size * count));
    return size * count;
}

CURLcode listWithCurl(const QByteArray& url, const char* user, const char* password, curl_write_callback take,
                      Read* read)
{
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user);
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, read);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return code;
}
} // namespace

constexpr char Usage[] = "bench_ftplist [--pairs N] [--lines 5000000] [--entries 100000] [--name-length 65000]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, "--pairs", 5);
    const int lines = KvzBench::intOption(args, "--lines", 5000000);
    const int entries = KvzBench::intOption(args, "--entries", 100000);
    const int nameLength = KvzBench::intOption(args, "--name-length", 65000);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // One arena and a fixed mmap threshold: what a run frees leaves the resident memory, so
    // that each run's peak is its own whichever side went before.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QThread serverThread;
    QObject inServerThread;
    inServerThread.moveToThread(&serverThread);
    serverThread.start();
    KvzTest::FakeFtpServer* fake = nullptr;
    QMetaObject::invokeMethod(
        &inServerThread,
        [&] {
            fake = new KvzTest::FakeFtpServer;
            fake->listing = Line;
            fake->listingRepeats = lines;
        },
        Qt::BlockingQueuedConnection);
    const int fakePort = fake->port();
    Figures manyLines;
    const bool linesEnded = compare(
        pairs, [&] { return listWithClient(fakePort); },
        [&] {
            Read read;
            const QByteArray url = QStringLiteral("ftp://127.0.0.1:%1/").arg(fakePort).toUtf8();
            return listWithCurl(url, "u", "p", countLines, &read) == CURLE_WRITE_ERROR &&
                   read.lines > KVZFtpWorker::MaxListEntries;
        },
        manyLines);
    QMetaObject::invokeMethod(
        &inServerThread, [&] { delete fake; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    if (!linesEnded)
        return 1;

    QTemporaryDir root;
    const KvzTest::FtpServer server(root.path(), {{GeneratedFolder, entries, nameLength}});
    if (!server.isRunning()) {
        fprintf(stderr, "the pyftpdlib server did not start\n");
        return 1;
    }
    Figures longNames;
    const bool bytesEnded = compare(
        pairs, [&] { return listWithHandler(server, nameLength); },
        [&] {
            Read read;
            const QByteArray url =
                QStringLiteral("ftp://127.0.0.1:%1/%2/").arg(server.port).arg(GeneratedFolder).toUtf8();
            return listWithCurl(url, KvzTest::FtpServer::User, KvzTest::FtpServer::Password, keepBytes,
                                &read) == CURLE_WRITE_ERROR &&
                   read.kept.size() > KVZFtpWorker::MaxListBytes - nameLength - 56;
        },
        longNames);
    if (!bytesEnded)
        return 1;

    printf("bench_ftplist: %d pairs, load %s\n", pairs, qPrintable(KvzBench::loadAverage()));
    printf("a listing of %d short lines, cap %d entries (scripted server)\n", lines,
           KVZFtpWorker::MaxListEntries);
    print("client", "curl, lines counted", manyLines);
    printf("a listing of %d names of %d characters, bound %lld MB (pyftpdlib server)\n", entries, nameLength,
           KVZFtpWorker::MaxListBytes / (1024 * 1024));
    print("handler, entries kept", "curl, bytes kept", longNames);
    return 0;
}
