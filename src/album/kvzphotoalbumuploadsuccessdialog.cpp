/*
 * Builds the closing dialog of an upload and opens the album's address on request. The constructor
 * fills the address field and wires the two buttons; startBrowser_clicked reads the field again,
 * so an edit made by the user counts. The dialog ends as accepted after the browser button and as
 * rejected after the other one.
 */
#include "kvzphotoalbumuploadsuccessdialog.h"

#include "kvzdesktop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

KVZPhotoAlbumUploadSuccessDialog::KVZPhotoAlbumUploadSuccessDialog(QWidget* parent, const QString& url)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    browserButton = new QPushButton(tr("Browser starten"), this);
    quitButton = new QPushButton(tr("Beenden"), this);
    urlLineEdit = new QLineEdit(this);
    setWindowTitle(tr("Fotoalbum hochladen"));

    urlLineEdit->setMinimumWidth(300);
    urlLineEdit->setMinimumHeight(20);
    // A hint for input methods such as on-screen keyboards; it does not check what is typed.
    urlLineEdit->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    urlLineEdit->setText(url);

    auto* addressRow = new QHBoxLayout;
    addressRow->setContentsMargins(4, 10, 4, 10);
    addressRow->addWidget(new QLabel(tr("URL:"), this));
    addressRow->addWidget(urlLineEdit);
    addressRow->addStretch();

    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(
        new QLabel(tr("Das Hochladen des Fotoalbums wurde erfolgreich beendet.\n\nSie haben "
                      "jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu "
                      "starten.\n"),
                   this));
    textColumn->addLayout(addressRow);
    textColumn->addStretch();

    auto* upperRow = new QHBoxLayout;
    upperRow->addLayout(textColumn);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    browserButton->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")));
    quitButton->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")));
    buttonRow->addWidget(browserButton);
    buttonRow->addWidget(quitButton);

    // Made with the dialog as parent, this becomes its layout; the nested rows and columns pass to
    // it through addLayout, so none needs deleting.
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(upperRow);
    mainLayout->addLayout(buttonRow);

    connect(browserButton, &QPushButton::clicked, this,
            &KVZPhotoAlbumUploadSuccessDialog::startBrowser_clicked);
    connect(quitButton, &QPushButton::clicked, this, &QDialog::reject);
}

void KVZPhotoAlbumUploadSuccessDialog::startBrowser_clicked()
{
    // The tolerant mode mends small slips in a typed address, for example a space in the path,
    // which becomes %20.
    KVZDesktop::showUrl(this, windowTitle(), QUrl(urlLineEdit->text(), QUrl::TolerantMode));
    // Closes the dialog without regard to whether a browser came up.
    accept();
}
