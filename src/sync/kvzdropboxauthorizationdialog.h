#pragma once

#include <QDialog>

class KVZDropboxAuthorization;
class QLineEdit;
class QPushButton;

// Asks for the code that the Dropbox authorization page shows; it cannot be confirmed empty.
class KVZDropboxAuthorizationDialog : public QDialog
{
    Q_OBJECT

public:
    KVZDropboxAuthorizationDialog(QWidget* parent, KVZDropboxAuthorization* authorization = nullptr);

    QString code() const;

    QPushButton* pbOk = nullptr;
    QPushButton* pbCancel = nullptr;
    QLineEdit* leCode = nullptr;

public slots:
    void slotOkClicked();
};
