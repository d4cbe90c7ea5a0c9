#pragma once

#include "kvzftpentry.h"
#include "kvzftppath.h"
#include "kvzftptask.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>

class KVZFtpWorker;
struct KVZFtpStop;
class QIODevice;

// An FTP client on libcurl. Commands are queued and return their id at once; they run one after
// another on a worker thread, and every notification arrives on the client's own thread. After a
// failed command the queue behind it is dropped; a command queued from inside commandFinished still
// runs. The current folder is kept relative to the login folder and checked on the server by cd().
class KVZFtpClient : public QObject
{
    Q_OBJECT
public:
    enum Command
    {
        None = KVZFtpTask::None,
        ConnectToHost = KVZFtpTask::ConnectToHost,
        Login = KVZFtpTask::Login,
        Close = KVZFtpTask::Close,
        List = KVZFtpTask::List,
        Cd = KVZFtpTask::Cd,
        Put = KVZFtpTask::Put,
        Remove = KVZFtpTask::Remove,
        Mkdir = KVZFtpTask::Mkdir
    };
    enum Error
    {
        NoError,
        UnknownError,
        HostNotFound,
        ConnectionRefused,
        NotConnected
    };
    enum TransferType
    {
        Binary,
        Ascii
    };

    explicit KVZFtpClient(QObject* parent = nullptr);
    ~KVZFtpClient() override;

    int connectToHost(const QString& host, quint16 port = 21);
    int login(const QString& user, const QString& password);
    int list(const QString& dir = QString());
    int cd(const QString& dir);
    int mkdir(const QString& dir);
    int remove(const QString& file);
    // An unopened device is opened for reading; it is read in pieces during the transfer.
    int put(QIODevice* device, const QString& file, TransferType type = Binary);

    // Drops the queued commands and stops the running one, which then finishes with an error.
    void abort();

    // A command whose transfer moves less than KVZFtpWorker::LowSpeedBytes a second for this long,
    // or that waits this long for the greeting or a reply, fails. Applies to commands started later.
    void setStallTimeout(int seconds) { stallSeconds = seconds; }

    Command currentCommand() const;
    Error error() const { return lastError; }
    QString errorString() const { return lastErrorText; }
    bool hasPendingCommands() const { return !queue.isEmpty(); }

signals:
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void dataTransferProgress(qint64 done, qint64 total);
    void done(bool error);
    void listInfo(const KVZFtpEntry& entry);

    void runTask(const KVZFtpTask& task);

private slots:
    void startNext();
    void taskFinished(int id, int error, const QString& errorText);
    void taskEntry(const KVZFtpEntry& entry);

private:
    int enqueue(KVZFtpTask task);
    int enqueueNamed(KVZFtpTask::Kind kind, const QString& name);
    KVZFtpTask resolved(KVZFtpTask task) const;

    static std::atomic_int lastId;

    QThread* thread;
    KVZFtpWorker* worker;
    std::shared_ptr<KVZFtpStop> stop;
    QList<KVZFtpTask> queue;
    KVZFtpTask running; // kind None while idle
    KVZFtpPath folder;
    Error lastError = NoError;
    QString lastErrorText;
    bool kickPosted = false;
    int stallSeconds = 60;
};
