#include "kvzftpclient.h"

#include "kvzftpworker.h"

#include <QPointer>
#include <QThread>

#include <curl/curl.h>

#include <mutex>

std::atomic_int KVZFtpClient::lastId{0};

namespace {
void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        qRegisterMetaType<KVZFtpTask>();
        qRegisterMetaType<KVZFtpEntry>();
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
    thread->setObjectName(QStringLiteral("ftp"));
    thread->start();
}

// Never waits for the network: the running command stops at its next chance, and the worker
// closes the connection and ends its thread on its own.
KVZFtpClient::~KVZFtpClient()
{
    {
        std::lock_guard<std::mutex> lock(stop->deviceLock);
        stop->requested.store(true);
    }
    QThread* workerThread = thread;
    KVZFtpWorker* ownWorker = worker;
    QMetaObject::invokeMethod(
        worker,
        [ownWorker, workerThread] {
            delete ownWorker;
            workerThread->quit();
        },
        Qt::QueuedConnection);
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
