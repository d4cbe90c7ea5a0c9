#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Tells that the album was sent and offers to open its address, which the user may edit, in the
// web browser.
class KVZPhotoAlbumUploadSuccessDialog : public QDialog
{
    Q_OBJECT
public:
    KVZPhotoAlbumUploadSuccessDialog(QWidget* parent, const QString& url);

    QLineEdit* urlField() const { return urlLineEdit; }
    QPushButton* browser() const { return browserButton; }
    QPushButton* quit() const { return quitButton; }

public slots:
    void startBrowser_clicked();

private:
    QPushButton* browserButton;
    QPushButton* quitButton;
    QLineEdit* urlLineEdit;
};
