#pragma once

#include "kvzftpclient.h"
#include "kvzftpentry.h"
#include "kvzftptask.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

// Shared by a client and its worker: set under the lock, no transfer reads the device afterwards.
struct KVZFtpStop
{
    std::atomic_bool requested{false};
    std::mutex deviceLock;
};

// Runs the client's commands one at a time on its own thread with one libcurl handle, so the
// control connection and the login last as long as the worker.
class KVZFtpWorker : public QObject
{
    Q_OBJECT
public:
    explicit KVZFtpWorker(std::shared_ptr<KVZFtpStop> stop);
    ~KVZFtpWorker() override;

    // A transfer slower than this for the stall time fails.
    static constexpr long LowSpeedBytes = 100;
    // The most the greeting, a reply or one line of a listing may hold.
    static constexpr int MaxReplyBytes = 64 * 1024;

public slots:
    void run(const KVZFtpTask& task);

signals:
    void finished(int id, int error, const QString& errorText);
    void entry(const KVZFtpEntry& entry);
    void progress(qint64 done, qint64 total);

private:
    struct Result
    {
        int error = KVZFtpClient::NoError;
        QString text;
    };

    Result connectToHost(const KVZFtpTask& task);
    Result login(const KVZFtpTask& task);
    Result list(const KVZFtpTask& task);
    Result changeDir(const KVZFtpTask& task);
    Result put(const KVZFtpTask& task);
    Result quote(const QByteArray& command, const KVZFtpTask& task);

    void prepare(const QByteArray& url);
    CURLcode transfer();
    Result perform();
    void takeListing(bool all);
    void emitEntry(const QByteArray& line);

    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onListData(char* data, size_t size, size_t count, void* self);
    static size_t onRead(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                          curl_off_t ulNow);

    std::shared_ptr<KVZFtpStop> stop;
    CURL* curl = nullptr;
    CURLM* multi = nullptr;
    char errorBuffer[256];
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString entryPath;
    bool loggedIn = false;
    int stallSeconds = 60;
    QString refusal; // why a callback stopped the transfer

    QByteArray reply;       // the server reply being read
    QByteArray failedReply; // the last reply of 400 or above in this command
    QByteArray listing;     // listing bytes not yet parsed
    int listingScanned = 0; // leading bytes of listing known to hold no line end
    QIODevice* device = nullptr;
    qint64 uploadTotal = 0;
    qint64 uploadReported = -1;
    QElapsedTimer progressClock;
};
