/*
 * Drives a Dropbox client supplied by the caller through its authorization and reports the outcome
 * as a number. Nothing is stored here: each network step leaves its outcome in the client's
 * error(), which is read back before going on.
 */
#include "kvzdropboxauthorization.h"

#include "ckzshared.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdropboxauthorizationdialog.h"
#include "kvzlog.h"


int KVZDropboxAuthorization::connectDropbox(QDropbox* dropbox, QDropbox::OAuthMethod method, QWidget* parent)
{
    CKzShared::set_busy_cursor();
    dropbox->requestToken(true);
    const QDropbox::Error tokenError = dropbox->error();
    CKzShared::restore_cursor();
    if (tokenError != QDropbox::ErrorNone) {
        qCDebug(kvzLog) << "error on token request";
        return TokenRequestFailed;
    }
    dropbox->setAuthMethod(method);
    if (!authorizeApplication(dropbox, parent))
        return Cancelled;
    // authorizeApplication() returns true even when the exchange failed, so success is decided
    // here: a 401 gives ExchangeRefused (3), any other error ExchangeFailed (4).
    switch (dropbox->error()) {
    case QDropbox::ErrorNone:
        return Authorized;
    case QDropbox::ErrorStatus401:
        return ExchangeRefused;
    default:
        qCDebug(kvzLog) << "Error:" << int(dropbox->error()) << "-" << dropbox->errorString();
        return ExchangeFailed;
    }
}

bool KVZDropboxAuthorization::authorizeApplication(QDropbox* dropbox, QWidget* parent)
{
    KVZDesktop::showUrl(parent, QStringLiteral("Dropbox"), dropbox->authorizeLink());
    KVZDropboxAuthorizationDialog dialog(parent, this);
    if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
        return false;
    dropbox->requestAccessTokenFromCodeAndWait(dialog.code());
    return true;
}
