/*
 * Declares the handler between the album upload and KVZFtpClient. A caller fills in host, user and
 * password, calls ftpConnect(), queues commands and follows them through the signals; each new
 * connection reads the three fields afresh.
 */
#pragma once

#include "kvzftpclient.h"
#include "kvzftpentry.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QFile;

// The FTP side of the photo album upload: a new client per connection, one started and one finished
// signal per command kind, the user's failure texts through ftpError, and the local page files
// deleted once sent.
class KVZFtpHandler : public QObject
{
    Q_OBJECT
public:
    explicit KVZFtpHandler(QObject* parent);
    ~KVZFtpHandler() override;

    void ftpConnect();
    void ftpDisconnect();
    int ftpList(const QString& dir);
    int ftpChangeDir(const QString& dir);
    int ftpMakeDir(const QString& dir);
    int ftpRemoveFile(const QString& file);
    // False means that no command was queued, so no ftpPutFinished follows for this file.
    bool ftpUploadFile(const QString& localPath, const QString& remoteName);
    void ftpFileExists(const QString& name, bool connectFirst);

    QString host;
    QString user;
    QString password;
    QString checkFileName;

signals:
    void ftpConnectStarted(int id);
    void ftpLoginStarted(int id);
    void ftpListStarted(int id);
    void ftpPutStarted(int id);
    void ftpConnectFinished(bool error);
    void ftpLoginFinished(bool error);
    void ftpListFinished(bool error, const QList<KVZFtpEntry>& list);
    void ftpPutFinished(bool error);
    void ftpChangeDirFinished(bool error);
    void ftpMakeDirFinished(bool error);
    void ftpRemoveFileFinished(bool error);
    void ftpDone(bool error);
    // Comes before the finished signal of the failed command; a failed change of folder sends
    // none.
    void ftpError(const QString& message);
    void ftpProgress(qint64 done, qint64 total);

private slots:
    void slot_commandStarted(int id);
    void slot_commandFinished(int id, bool error);
    void slot_updateDataTransferProgress(qint64 done, qint64 total);
    void slot_done(bool error);
    void slot_addToDirList(const KVZFtpEntry& entry);

private:
    void commandSucceeded(KVZFtpClient::Command kind);
    void commandFailed(KVZFtpClient::Command kind);
    static QString failureText(const QString& clientText, const QString& text);
    void releaseUpload(int id);

    // Null while there is no connection, which the methods test before they queue anything.
    QPointer<KVZFtpClient> ftp;
    QList<KVZFtpEntry> dirList;
    QString changeDirName;
    QString makeDirName;
    QString removeFileName;
    // Keyed by the id of the put command; the handler owns these files.
    QMap<int, QFile*> uploadFiles;
};
