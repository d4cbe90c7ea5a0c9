#include "kvzftpclient.h"

#include "kvzftpworker.h"
#include "kvzlog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QPointer>
#include <QThread>

#include <curl/curl.h>

#include <mutex>

std::atomic_int KVZFtpClient::lastId{0};

namespace {
// How long the program's end waits for the worker threads: a stopped command ends within
// milliseconds, and a connection is dropped without waiting for the server.
constexpr int ExitWaitMs = 3000;

// A worker thread not yet deleted, and whether its worker has been told to end.
struct WorkerThread
{
    KVZFtpWorker* worker = nullptr;
    std::shared_ptr<KVZFtpStop> stop;
    bool ending = false;
};

// Touched on the GUI thread only: by the clients, by the deferred deletion of the threads and at
// the program's end.
QHash<QThread*, WorkerThread>& workerThreads()
{
    static QHash<QThread*, WorkerThread> threads;
    return threads;
}

// The running command stops at its next chance; the worker then closes its connection, is
// deleted and ends its thread. Never waits for the network.
void endWorker(QThread* thread)
{
    const auto found = workerThreads().find(thread);
    if (found == workerThreads().end() || found->ending)
        return;
    found->ending = true;
    {
        std::lock_guard<std::mutex> lock(found->stop->deviceLock);
        found->stop->requested.store(true);
    }
    KVZFtpWorker* worker = found->worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, thread] {
            delete worker;
            thread->quit();
        },
        Qt::QueuedConnection);
}

// Run when the application object goes: no worker thread may outlive the libraries and the
// statics it uses, which the program's end tears down next.
void endWorkersAtExit()
{
    const QList<QThread*> threads = workerThreads().keys();
    for (QThread* thread : threads)
        endWorker(thread);
    QDeadlineTimer deadline(ExitWaitMs);
    for (QThread* thread : threads) {
        if (!thread->wait(deadline))
            qCWarning(kvzLog, "An FTP worker thread did not end within %d ms", ExitWaitMs);
    }
}

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        qRegisterMetaType<KVZFtpTask>();
        qRegisterMetaType<KVZFtpEntry>();
        qAddPostRoutine(endWorkersAtExit);
    });
}
} // namespace

KVZFtpClient::KVZFtpClient(QObject* parent)
    : QObject(parent), thread(new QThread), stop(std::make_shared<KVZFtpStop>())
{
    initCurlOnce();
    worker = new KVZFtpWorker(stop);
    worker->moveToThread(thread);
    connect(this, &KVZFtpClient::runTask, worker, &KVZFtpWorker::run, Qt::QueuedConnection);
    connect(worker, &KVZFtpWorker::finished, this, &KVZFtpClient::taskFinished, Qt::QueuedConnection);
    connect(worker, &KVZFtpWorker::entry, this, &KVZFtpClient::taskEntry, Qt::QueuedConnection);
    connect(worker, &KVZFtpWorker::progress, this, &KVZFtpClient::dataTransferProgress, Qt::QueuedConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QThread* ownThread = thread;
    connect(thread, &QObject::destroyed, [ownThread] { workerThreads().remove(ownThread); });
    workerThreads().insert(thread, {worker, stop});
    thread->setObjectName(QStringLiteral("ftp"));
    thread->start();
}

// The worker ends on its own thread; the program's end waits for it.
KVZFtpClient::~KVZFtpClient()
{
    endWorker(thread);
}

int KVZFtpClient::connectToHost(const QString& host, quint16 port)
{
    KVZFtpTask task;
    task.kind = KVZFtpTask::ConnectToHost;
    task.host = host;
    task.port = port;
    return enqueue(task);
}

int KVZFtpClient::login(const QString& user, const QString& password)
{
    KVZFtpTask task;
    task.kind = KVZFtpTask::Login;
    task.user = user;
    task.password = password;
    return enqueue(task);
}

int KVZFtpClient::enqueueNamed(KVZFtpTask::Kind kind, const QString& name)
{
    KVZFtpTask task;
    task.kind = kind;
    task.name = name;
    return enqueue(task);
}

int KVZFtpClient::list(const QString& dir)
{
    return enqueueNamed(KVZFtpTask::List, dir);
}

int KVZFtpClient::cd(const QString& dir)
{
    return enqueueNamed(KVZFtpTask::Cd, dir);
}

int KVZFtpClient::mkdir(const QString& dir)
{
    return enqueueNamed(KVZFtpTask::Mkdir, dir);
}

int KVZFtpClient::remove(const QString& file)
{
    return enqueueNamed(KVZFtpTask::Remove, file);
}

int KVZFtpClient::put(QIODevice* device, const QString& file, TransferType)
{
    KVZFtpTask task;
    task.kind = KVZFtpTask::Put;
    task.name = file;
    task.device = device;
    return enqueue(task);
}

void KVZFtpClient::abort()
{
    queue.clear();
    if (running.kind != KVZFtpTask::None)
        stop->requested.store(true);
}

KVZFtpClient::Command KVZFtpClient::currentCommand() const
{
    return Command(running.kind);
}

int KVZFtpClient::enqueue(KVZFtpTask task)
{
    task.id = ++lastId;
    queue.append(task);
    if (running.kind == KVZFtpTask::None && !kickPosted) {
        kickPosted = true;
        QMetaObject::invokeMethod(this, &KVZFtpClient::startNext, Qt::QueuedConnection);
    }
    return task.id;
}

// Folders are resolved when the command starts, after the changes of folder queued before it.
KVZFtpTask KVZFtpClient::resolved(KVZFtpTask task) const
{
    task.stallSeconds = stallSeconds;
    task.folder = folder;
    if (task.kind == KVZFtpTask::Cd) {
        task.folder = folder.changedTo(task.name);
        task.name.clear();
    } else if (task.kind == KVZFtpTask::List || task.kind == KVZFtpTask::Put) {
        const int slash = task.name.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) {
            task.folder = folder.changedTo(task.name.left(slash + 1));
            task.name = task.name.mid(slash + 1);
        }
    }
    return task;
}

void KVZFtpClient::startNext()
{
    kickPosted = false;
    if (running.kind != KVZFtpTask::None || queue.isEmpty())
        return;
    running = resolved(queue.takeFirst());
    stop->requested.store(false);
    QPointer<KVZFtpClient> self(this);
    emit commandStarted(running.id);
    if (self)
        emit runTask(running);
}

void KVZFtpClient::taskEntry(const KVZFtpEntry& entry)
{
    if (running.kind == KVZFtpTask::List)
        emit listInfo(entry);
}

void KVZFtpClient::taskFinished(int id, int error, const QString& errorText)
{
    if (id != running.id || running.kind == KVZFtpTask::None)
        return;
    const bool failed = error != NoError;
    lastError = Error(error);
    lastErrorText = errorText;
    if (failed)
        queue.clear();
    else if (running.kind == KVZFtpTask::Cd)
        folder = running.folder;
    else if (running.kind == KVZFtpTask::ConnectToHost)
        folder = KVZFtpPath();
    QPointer<KVZFtpClient> self(this);
    emit commandFinished(id, failed);
    if (!self)
        return;
    running = KVZFtpTask();
    if (!queue.isEmpty())
        startNext();
    else
        emit done(failed);
}
