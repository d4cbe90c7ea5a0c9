#pragma once

#include "qdropbox.h"

#include <QObject>

class QWidget;

// The one-time authorization of the program for the user's Dropbox: the token request, the
// authorization page in the browser, the code dialog and the exchange of the code.
class KVZDropboxAuthorization : public QObject
{
    Q_OBJECT

public:
    enum Result
    {
        Authorized = 0,
        Cancelled = 1,
        TokenRequestFailed = 2,
        ExchangeRefused = 3,
        ExchangeFailed = 4
    };

    // One of Result; the client's error() tells the details of 2 and 4.
    int connectDropbox(QDropbox* dropbox, QDropbox::OAuthMethod method, QWidget* parent);
    // False when the user cancelled the code dialog; true when the exchange has run.
    bool authorizeApplication(QDropbox* dropbox, QWidget* parent);
};
