/*
 * Runs the album's FTP commands through one KVZFtpClient per connection and turns the client's
 * general notifications into signals for the single command kinds. Calls made here only queue
 * work; the outcome arrives in slot_commandFinished(), which asks the client what kind of command
 * just ended. The client reports done as soon as its queue is empty, and slot_done() then drops
 * the connection, so follow-up commands must be queued beforehand or from a slot directly
 * connected to a finished signal. Methods that return an id give 0 without a client; real ids
 * count up from 1.
 */
#include "kvzftphandler.h"

#include "kvzlog.h"

#include <QFile>
#include <QUrl>

namespace {
void log(const QString& line)
{
    qCDebug(kvzLog).noquote() << line;
}
} // namespace

KVZFtpHandler::KVZFtpHandler(QObject* parent) : QObject(parent) {}

KVZFtpHandler::~KVZFtpHandler()
{
    // The client goes before the files: it may still hold pointers to them, and its destructor
    // raises the worker's stop flag under the device lock.
    delete ftp.data();
    qDeleteAll(uploadFiles);
    uploadFiles.clear();
}

void KVZFtpHandler::ftpConnect()
{
    ftp = new KVZFtpClient(this);
    connect(ftp, &KVZFtpClient::commandStarted, this, &KVZFtpHandler::slot_commandStarted);
    connect(ftp, &KVZFtpClient::commandFinished, this, &KVZFtpHandler::slot_commandFinished);
    connect(ftp, &KVZFtpClient::dataTransferProgress, this, &KVZFtpHandler::slot_updateDataTransferProgress);
    connect(ftp, &KVZFtpClient::done, this, &KVZFtpHandler::slot_done);
    connect(ftp, &KVZFtpClient::listInfo, this, &KVZFtpHandler::slot_addToDirList);
    const QUrl url(host);
    // Both commands are only queued here and start from the event loop, so the caller can queue
    // more behind them. If connecting fails, the client drops the login and whatever follows it.
    ftp->connectToHost(url.host(QUrl::FullyDecoded), quint16(url.port(21)));
    ftp->login(user, password);
}

void KVZFtpHandler::ftpDisconnect()
{
    if (ftp) {
        log(QStringLiteral("abort and close connection"));
        // done stays connected on purpose of the flow: when this runs inside commandFinished, the
        // client goes on to emit done afterwards, and slot_done() passes that on as ftpDone.
        disconnect(ftp, &KVZFtpClient::commandStarted, this, nullptr);
        disconnect(ftp, &KVZFtpClient::commandFinished, this, nullptr);
        disconnect(ftp, &KVZFtpClient::dataTransferProgress, this, nullptr);
        disconnect(ftp, &KVZFtpClient::listInfo, this, nullptr);
        ftp->abort();
        // Deletion is deferred because this is also called from slots of the client's own signals,
        // while its code is still on the stack.
        ftp->deleteLater();
        ftp = nullptr;
    }
    dirList.clear();
}

int KVZFtpHandler::ftpList(const QString& dir)
{
    dirList.clear();
    return ftp ? ftp->list(dir) : 0;
}

int KVZFtpHandler::ftpChangeDir(const QString& dir)
{
    changeDirName = dir;
    return ftp ? ftp->cd(dir) : 0;
}

int KVZFtpHandler::ftpMakeDir(const QString& dir)
{
    makeDirName = dir;
    return ftp ? ftp->mkdir(dir) : 0;
}

int KVZFtpHandler::ftpRemoveFile(const QString& file)
{
    removeFileName = file;
    return ftp ? ftp->remove(file) : 0;
}

// Checks the file before queueing, so an unreadable one is reported at once. A refusal also ends
// the whole connection, including commands already queued; without a client the result is false
// with no message.
bool KVZFtpHandler::ftpUploadFile(const QString& localPath, const QString& remoteName)
{
    QString refusal;
    auto* file = new QFile(localPath);
    if (localPath.isEmpty())
        refusal = tr("Quelldatei ist leer.\nFotoalbum konnte nicht erstellt werden.");
    else if (remoteName.isEmpty())
        refusal = tr("Ziel-Dateiname ist leer.\nFotoalbum konnte nicht erstellt werden.");
    else if (!file->open(QIODevice::ReadOnly))
        refusal =
            tr("Temporäre HTML-Datei konnte nicht geöffnet werden.\nFotoalbum konnte nicht erstellt werden.");
    if (!refusal.isEmpty() || !ftp) {
        delete file;
        if (!refusal.isEmpty())
            emit ftpError(refusal);
        ftpDisconnect();
        return false;
    }
    // Opening was only a test of readability; the client opens the file again for the transfer.
    file->close();
    // The put starts from the event loop at the earliest, so the file is in the map under its id
    // before slot_commandFinished() looks for it.
    uploadFiles.insert(ftp->put(file, remoteName, KVZFtpClient::Binary), file);
    return true;
}

// Does not answer by itself: it keeps the name in checkFileName and requests a listing of the
// current folder, whose entries arrive with ftpListFinished. With connectFirst the listing is
// queued behind connect and login and is dropped if either fails.
void KVZFtpHandler::ftpFileExists(const QString& name, bool connectFirst)
{
    dirList.clear();
    checkFileName = name;
    if (connectFirst)
        ftpConnect();
    if (ftp)
        ftp->list(QString());
}

void KVZFtpHandler::slot_commandStarted(int id)
{
    if (!ftp)
        return;
    // The client sets its running command before it emits commandStarted, so the kind belongs to
    // this id.
    switch (ftp->currentCommand()) {
    case KVZFtpClient::ConnectToHost:
        log(QStringLiteral("Connect started"));
        emit ftpConnectStarted(id);
        break;
    case KVZFtpClient::Login:
        log(QStringLiteral("Login  started"));
        emit ftpLoginStarted(id);
        break;
    case KVZFtpClient::List:
        log(QStringLiteral("List  started"));
        emit ftpListStarted(id);
        break;
    case KVZFtpClient::Put:
        log(QStringLiteral("Upload started"));
        emit ftpPutStarted(id);
        break;
    // Change of folder, removal and creation of a folder are only logged at their start; they have
    // no started signal.
    case KVZFtpClient::Cd:
        log(QStringLiteral("QFtp::Cd: started"));
        break;
    case KVZFtpClient::Remove:
        log(QStringLiteral("QFtp::Remove started"));
        break;
    case KVZFtpClient::Mkdir:
        log(QStringLiteral("QFtp::Mkdir started"));
        break;
    default:
        break;
    }
}

void KVZFtpHandler::slot_commandFinished(int id, bool error)
{
    if (!ftp)
        return;
    // Read the kind now: commandFailed() may call ftpDisconnect(), after which ftp is null. The
    // client still holds the command as running while it emits commandFinished.
    const KVZFtpClient::Command kind = ftp->currentCommand();
    if (error)
        commandFailed(kind);
    else
        commandSucceeded(kind);
    // Comes after the finished signal, so a slot connected directly still finds the local file on
    // disk.
    if (kind == KVZFtpClient::Put)
        releaseUpload(id);
}

void KVZFtpHandler::commandSucceeded(KVZFtpClient::Command kind)
{
    switch (kind) {
    case KVZFtpClient::ConnectToHost:
        log(QStringLiteral("Connect finished."));
        log(QStringLiteral("Connect OK"));
        emit ftpConnectFinished(false);
        break;
    case KVZFtpClient::Login:
        log(QStringLiteral("Login finished."));
        log(QStringLiteral("login OK"));
        emit ftpLoginFinished(false);
        break;
    case KVZFtpClient::List:
        log(QStringLiteral("List finished."));
        log(QStringLiteral("list OK"));
        emit ftpListFinished(false, dirList);
        break;
    case KVZFtpClient::Cd:
        log(QStringLiteral("cd ok füt Ordner: ") + changeDirName);
        changeDirName.clear();
        emit ftpChangeDirFinished(false);
        break;
    case KVZFtpClient::Put:
        log(QStringLiteral("Upload beendet."));
        log(QStringLiteral("Upload OK."));
        emit ftpPutFinished(false);
        break;
    case KVZFtpClient::Remove:
        log(QStringLiteral("Remove ok: Datei ") + removeFileName);
        removeFileName.clear();
        emit ftpRemoveFileFinished(false);
        break;
    case KVZFtpClient::Mkdir:
        log(QStringLiteral("Mkdir ok: Ordner ") + makeDirName);
        makeDirName.clear();
        emit ftpMakeDirFinished(false);
        break;
    default:
        break;
    }
}

// Reports a failure in a fixed order: the message for the user, then the finished signal with
// true, then the teardown where there is one. The client has already emptied its queue by now, so
// commands queued earlier will not run.
void KVZFtpHandler::commandFailed(KVZFtpClient::Command kind)
{
    // Code and text are copied first, since ftp can become null further down.
    const int code = ftp->error();
    const QString clientText = ftp->errorString();
    switch (kind) {
    case KVZFtpClient::ConnectToHost:
        log(QStringLiteral("Connect finished."));
        emit ftpError(failureText(
            clientText, tr("Verbinden mit dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(host)));
        log(QStringLiteral("Verbinden mit dem FTP-server fehlgeschlagen.\nFTP-Fehler:\n") + clientText);
        emit ftpConnectFinished(true);
        ftpDisconnect();
        break;
    case KVZFtpClient::Login:
        log(QStringLiteral("Login finished."));
        emit ftpError(failureText(
            clientText, tr("Login bei dem FTP server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(host)));
        log(QStringLiteral("login error: ") + QString::number(code));
        emit ftpLoginFinished(true);
        ftpDisconnect();
        break;
    case KVZFtpClient::List:
        log(QStringLiteral("List finished."));
        emit ftpError(failureText(
            clientText,
            tr("Zugriff auf die Dateiliste des Server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n").arg(host)));
        log(QStringLiteral("list error: ") + QString::number(code));
        emit ftpListFinished(true, dirList);
        // Must follow the signal above, because it empties the dirList that signal hands out.
        ftpDisconnect();
        break;
    case KVZFtpClient::Cd:
        log(QStringLiteral("cd error: ") + QString::number(code));
        // No message and no teardown here: a slot can react to the missing folder, for instance by
        // queueing ftpMakeDir(), and that command still runs. If nothing is queued, the client's
        // done ends the connection.
        emit ftpChangeDirFinished(true);
        break;
    case KVZFtpClient::Put:
        log(QStringLiteral("Upload beendet."));
        emit ftpError(failureText(clientText, tr("Hochladen der Datei fehlgeschlagen.\nFTP-Fehler:\n")));
        log(QStringLiteral("Uploading config file failed: ") + QString::number(code));
        log(QStringLiteral("Uploading config file failed: ") + clientText);
        // No teardown here either; slot_done() does it once the client has nothing left to run.
        emit ftpPutFinished(true);
        break;
    case KVZFtpClient::Remove:
        emit ftpError(failureText(
            clientText,
            tr("Datei %1 konnte auf dem Server nicht gelöscht werden.\nFTP-Fehler:\n").arg(removeFileName)));
        log(QStringLiteral("Remove error: ") + QString::number(code));
        emit ftpRemoveFileFinished(true);
        ftpDisconnect();
        break;
    case KVZFtpClient::Mkdir:
        emit ftpError(failureText(
            clientText,
            tr("Ordner %1 konnte auf dem Server nicht angelegt werden.\nFTP-Fehler:\n").arg(makeDirName)));
        log(QStringLiteral("Mkdir error: ") + QString::number(code));
        emit ftpMakeDirFinished(true);
        ftpDisconnect();
        break;
    default:
        break;
    }
}

// The template ends in a line break; the client's own text follows it.
QString KVZFtpHandler::failureText(const QString& clientText, const QString& text)
{
    // Joined only after arg() has filled the template, so a "%1" inside the server's text stays as
    // it is.
    return text + clientText;
}

// Runs after failed uploads as well as successful ones. The QFile object stays in the map until
// the destructor; only the file on disk is removed.
void KVZFtpHandler::releaseUpload(int id)
{
    QFile* file = uploadFiles.value(id);
    if (!file || !file->exists())
        return;
    file->close();
    const QString path = file->fileName();
    // Deletes the local source by its ending: "/tmp/seite.htm" goes, while a picture such as
    // "bild.jpg" stays.
    if (path.endsWith(QLatin1String("html")) || path.endsWith(QLatin1String("htm")))
        QFile::remove(path);
}

void KVZFtpHandler::slot_updateDataTransferProgress(qint64 done, qint64 total)
{
    emit ftpProgress(done, total);
}

void KVZFtpHandler::slot_done(bool error)
{
    // A client torn down earlier still reports its done; it must not end a newer connection.
    if (ftp && sender() == ftp)
        ftpDisconnect();
    // Sent after the teardown, so a slot may call ftpConnect() for the next connection right away.
    emit ftpDone(error);
}

void KVZFtpHandler::slot_addToDirList(const KVZFtpEntry& entry)
{
    dirList.append(entry);
}
