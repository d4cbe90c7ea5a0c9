// 200 files of 300 KB uploaded into one folder of the local pyftpdlib server through the
// FTP handler (one command queued from each finish, as the album upload does), against
// libcurl uploading the same files over one connection in a plain loop, driven the way the
// client drives it (multi handle, waits capped at 5 ms: libcurl 7.88 otherwise waits a second
// before some data connections). Each side gets a fresh server folder; the side that goes
// first alternates and the ratio is taken pair by pair.
//
//   bench_ftp [--pairs N] [--files 200] [--kb 300]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzftphandler.h"
#include "kvzftpserver.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <curl/curl.h>

#include <cstdio>

namespace {
// Read callback for libcurl. At the end of the file fread returns 0, which tells libcurl that the
// upload data is complete.
size_t readFile(char* data, size_t size, size_t count, void* file)
{
    return fread(data, size, count, static_cast<FILE*>(file));
}

// Runs a single transfer to its end and returns its result. The multi handle outlives the call and
// keeps the connection open, so the next file can go over the same one.
CURLcode perform(CURLM* multi, CURL* curl)
{
    curl_multi_add_handle(multi, curl);
    int running = 1;
    // Ends when no transfer is running or the multi handle reports an error. The poll returns
    // early on socket activity, so 5 ms is the longest wait, not a fixed delay.
    while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi, nullptr, 0, 5, nullptr);
    // Stays a failure unless a finished transfer reports its own result.
    CURLcode code = CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        code = message->data.result;
    // The result has to be read before this. Removing the handle lets the caller change its
    // options and add it again for the next file.
    curl_multi_remove_handle(multi, curl);
    return code;
}

// Both handles are created once for all files; making them anew per file would cost a connection
// and login each time.
void uploadWithCurl(const KvzTest::FtpServer& server, const QString& folder, const QStringList& files)
{
    CURLM* multi = curl_multi_init();
    CURL* curl = curl_easy_init();
    for (const QString& path : files) {
        FILE* file = fopen(QFile::encodeName(path).constData(), "rb");
        const QByteArray url = QString("ftp://127.0.0.1:%1/%2/%3")
                                   .arg(server.port)
                                   .arg(folder, QFileInfo(path).fileName())
                                   .toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_USERNAME, KvzTest::FtpServer::User);
        curl_easy_setopt(curl, CURLOPT_PASSWORD, KvzTest::FtpServer::Password);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readFile);
        curl_easy_setopt(curl, CURLOPT_READDATA, file);
        // The option is read as a curl_off_t from a variable argument list, hence the explicit
        // cast. 300 KB are passed as 307200.
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(QFileInfo(path).size()));
        // A failed file does not stop the loop; main notices it when it counts the files in the
        // folder.
        if (perform(multi, curl) != CURLE_OK)
            fprintf(stderr, "curl upload failed\n");
        // Only after perform, since the callback reads from this file during the transfer.
        fclose(file);
    }
    curl_easy_cleanup(curl);
    curl_multi_cleanup(multi);
}

// Drives the handler purely by its signals: login leads to the folder change, that to the first
// file, and each finished file to the next. After an error nothing more is queued.
bool uploadWithHandler(const KvzTest::FtpServer& server, const QString& folder, const QStringList& files)
{
    KVZFtpHandler handler(nullptr);
    handler.host = server.host();
    handler.user = KvzTest::FtpServer::User;
    handler.password = KvzTest::FtpServer::Password;
    // Index of the next file to queue. The lambdas hold it by reference, so it must live until the
    // event loop has ended.
    int next = 0;
    bool finished = false;
    bool failed = false;
    // Queues at most one upload. Once the list is used up it does nothing, and the chain runs out.
    auto sendNext = [&] {
        if (next < files.size()) {
            handler.ftpUploadFile(files.at(next), QFileInfo(files.at(next)).fileName());
            ++next;
        }
    };
    QObject::connect(&handler, &KVZFtpHandler::ftpLoginFinished, [&](bool error) {
        if (!error)
            handler.ftpChangeDir(folder);
    });
    QObject::connect(&handler, &KVZFtpHandler::ftpChangeDirFinished, [&](bool error) {
        if (!error)
            sendNext();
    });
    QObject::connect(&handler, &KVZFtpHandler::ftpPutFinished, [&](bool error) {
        if (!error)
            sendNext();
    });
    QEventLoop loop;
    // The only way out of the event loop, on success and on failure.
    QObject::connect(&handler, &KVZFtpHandler::ftpDone, [&](bool error) {
        failed = error;
        finished = true;
        loop.quit();
    });
    // Started after all signals are connected, so none can be missed.
    handler.ftpConnect();
    loop.exec();
    // A run that ended early without an error still gives false, because next has then not reached
    // the number of files.
    return finished && !failed && next == files.size();
}
} // namespace

constexpr char Usage[] = "bench_ftp [--pairs N] [--files 200] [--kb 300]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, "--pairs", 5);
    const int count = KvzBench::intOption(args, "--files", 200);
    const int kb = KvzBench::intOption(args, "--kb", 300);

    QTemporaryDir local;
    QTemporaryDir served;
    QStringList files;
    // The fixed seed gives the same file contents in each run of the benchmark.
    QRandomGenerator generator(11);
    for (int i = 0; i < count; ++i) {
        // Left uninitialized because the loop below overwrites every byte.
        QByteArray content(kb * 1024, Qt::Uninitialized);
        for (char& c : content)
            c = char(generator.bounded(256));
        // Closed at the end of each pass by its destructor, so the content is completely written
        // before any upload reads it.
        QFile file(local.filePath(QString("image-%1.jpg").arg(i + 1)));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        files << file.fileName();
    }
    // Serves the temporary directory itself, so folders made or counted there through QDir are the
    // ones the clients see.
    KvzTest::FtpServer server(served.path());
    if (!server.isRunning()) {
        fprintf(stderr, "the pyftpdlib server did not start\n");
        return 1;
    }
    // Discards Qt's log messages from here on, so that printing them does not enter the times.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    std::vector<double> handlerMs;
    std::vector<double> curlMs;
    for (int pair = 0; pair < pairs; ++pair) {
        const QString handlerFolder = QString("handler-%1").arg(pair);
        const QString curlFolder = QString("curl-%1").arg(pair);
        // Folders are made and removed outside the timed calls.
        QDir(served.path()).mkdir(handlerFolder);
        QDir(served.path()).mkdir(curlFolder);
        bool ok = true;
        // Odd pairs run curl first, even pairs the handler. Either way each vector gains one time
        // per pair, so equal indexes belong together when the ratios are formed.
        if (pair % 2)
            curlMs.push_back(KvzBench::timeMs([&] { uploadWithCurl(server, curlFolder, files); }));
        handlerMs.push_back(KvzBench::timeMs([&] { ok = uploadWithHandler(server, handlerFolder, files); }));
        if (pair % 2 == 0)
            curlMs.push_back(KvzBench::timeMs([&] { uploadWithCurl(server, curlFolder, files); }));
        // QDir::count includes the entries . and .., so 200 files give 202. Only the number of
        // files is checked, not their content.
        if (!ok || QDir(served.filePath(handlerFolder)).count() != uint(count + 2) ||
            QDir(served.filePath(curlFolder)).count() != uint(count + 2)) {
            fprintf(stderr, "pair %d: not every file arrived\n", pair);
            return 1;
        }
        // Keeps disk use level: with the defaults each pair leaves 2 x 200 x 300 KB, about 117 MB.
        QDir(served.filePath(handlerFolder)).removeRecursively();
        QDir(served.filePath(curlFolder)).removeRecursively();
    }
    printf("bench_ftp: %d files of %d KB, %d pairs, load %s\n", count, kb, pairs,
           qPrintable(KvzBench::loadAverage()));
    printf("handler  %s\n", qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(handlerMs), "ms")));
    printf("curl     %s\n", qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(curlMs), "ms")));
    printf("ratio    %s (target at most 1.3)\n",
           qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(handlerMs, curlMs)), "")));
    // Missing the target does not fail the run; only a server that did not start or an incomplete
    // upload returns 1.
    return 0;
}
