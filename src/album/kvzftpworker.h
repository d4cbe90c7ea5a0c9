#pragma once

#include "kvzftpclient.h"
#include "kvzftpentry.h"
#include "kvzftptask.h"

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <QSet>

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
    // The most lines a listing may hold. An album's image folder holds an image and a thumbnail
    // per photo, and ten years of a diary with 20 photos on each of 250 working days a year make
    // 50,000 photos: no real album folder comes near, and the entries stay a few megabytes.
    static constexpr int MaxListEntries = 100000;
    // The most bytes a listing may hold: 100,000 lines of 160 bytes, twice the usual line of an
    // album folder, and far past what the names of any real folder add up to. The entries kept
    // from it then stay some tens of megabytes, however long each name is.
    static constexpr qint64 MaxListBytes = 16 * 1024 * 1024;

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

    static Result aborted();
    Result connectToHost(const KVZFtpTask& task);
    Result login(const KVZFtpTask& task);
    Result list(const KVZFtpTask& task);
    Result changeDir(const KVZFtpTask& task);
    Result put(const KVZFtpTask& task);
    Result quote(const QByteArray& command, const KVZFtpTask& task);

    void prepare(const QByteArray& url);
    CURLcode transfer();
    Result perform();
    bool takeListing(bool all);
    bool takeListLine(const QByteArray& line);

    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onListData(char* data, size_t size, size_t count, void* self);
    static size_t onRead(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                          curl_off_t ulNow);
    static curl_socket_t onOpenSocket(void* self, curlsocktype purpose, curl_sockaddr* address);
    static int onCloseSocket(void* self, curl_socket_t socket);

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

    QByteArray reply;        // the server reply being read
    QByteArray failedReply;  // the last reply of 400 or above in this command
    QByteArray listing;      // listing bytes not yet parsed
    int listingScanned = 0;  // leading bytes of listing known to hold no line end
    int listingLines = 0;    // lines of the listing taken so far
    qint64 listingBytes = 0; // bytes of the listing received so far
    QDate listingToday;      // places the dates without a year, taken once per listing
    QIODevice* device = nullptr;
    qint64 uploadTotal = 0;
    qint64 uploadReported = -1;
    QElapsedTimer progressClock;
    QSet<curl_socket_t> sockets; // open, of the connections libcurl keeps
};
