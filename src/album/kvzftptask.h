#pragma once

#include "kvzftppath.h"

#include <QMetaType>
#include <QPointer>
#include <QString>

class QIODevice;

// One command as the client hands it to its worker thread.
struct KVZFtpTask
{
    enum Kind
    {
        None,
        ConnectToHost,
        Login,
        Close,
        List,
        Cd,
        Put,
        Remove,
        Mkdir
    };

    int id = 0;
    Kind kind = None;
    QString host; // connect
    int port = 21;
    QString user; // login
    QString password;
    KVZFtpPath folder; // the folder the command works in, or the folder to change into
    QString name;      // file or folder in it
    QIODevice* device = nullptr;
    int stallSeconds = 60; // see KVZFtpClient::setStallTimeout
};

Q_DECLARE_METATYPE(KVZFtpTask)
