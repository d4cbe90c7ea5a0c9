/*
 * Builds a small form and, on OK, passes the row of the chosen layout to a script environment made
 * for that one run. Script errors come back by signal during the run and are shown over the
 * dialog, which is accepted afterwards in any case.
 */
#include "kvzphotoalbumdialog.h"

#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzscriptenv.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KVZPhotoAlbumDialog::KVZPhotoAlbumDialog(QWidget* parent, KVZDocument* document)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document)
{
    setWindowTitle(tr("Fotoalbum öffnen"));
    setWindowIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/7 Ansicht/05-ansicht-fotoalbum.ico")));

    // This member hides QWidget::layout(), so in this class the name means the combo box.
    layout = new QComboBox(this);
    layout->setSizePolicy(QSizePolicy::Expanding, layout->sizePolicy().verticalPolicy());
    // ok_clicked passes on only the row number, so moving or inserting a row here changes which
    // layout is run.
    layout->addItems({tr("Foto-Tabelle mit Texten"), tr("Foto-Spalte mit Texten"),
                      tr("Foto-Spalte nur mit Foto-Kommentaren"), tr("Eigenes Layout wählen")});
    layout->setCurrentIndex(0);

    auto* choiceRow = new QHBoxLayout;
    choiceRow->setContentsMargins(4, 20, 4, 10);
    choiceRow->addWidget(new QLabel(tr("Fotoalbum-Layout:"), this));
    choiceRow->addWidget(layout);
    choiceRow->addStretch();

    auto* upper = new QVBoxLayout;
    upper->addWidget(new QLabel(this));
    upper->addWidget(new QLabel(tr("Wählen Sie das Layout des Fotoalbums:"), this));
    upper->addLayout(choiceRow);
    upper->addStretch();

    okButton = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")),
                               tr("OK"), this);
    cancelButton = new QPushButton(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")), tr("Abbrechen"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    // Constructed with the dialog as parent, this becomes its main layout; the rows added below
    // then belong to it.
    auto* main = new QVBoxLayout(this);
    main->addLayout(upper);
    main->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &KVZPhotoAlbumDialog::ok_clicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void KVZPhotoAlbumDialog::ok_clicked()
{
    // Without a document in a valid state OK merely closes the dialog.
    if (document && document->isStateValid()) {
        const int index = layout->currentIndex();
        // Lives on the stack, so the connection made next ends with this block.
        KVZScriptEnv env;
        connect(&env, &KVZScriptEnv::scriptErrorOccured, this, &KVZPhotoAlbumDialog::scriptErrorOccured);
        CKzShared::set_busy_cursor();
        env.processPhotoAlbum(document, index);
        CKzShared::restore_cursor();
    }
    // No outcome of the script is tested, so the caller sees acceptance even after a script error.
    accept();
}

void KVZPhotoAlbumDialog::scriptErrorOccured(const QString& file, int line, const QString& message)
{
    KVZMessageBox::critical(
        this, tr("Fehler"),
        tr("Fehler in Datei %1 Zeile %2!\n\nNachricht:\n%3").arg(file).arg(line).arg(message));
}
