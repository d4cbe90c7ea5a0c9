/*
 * Builds a modal form around a single input line and lets it be accepted only once that line holds
 * more than white space. The OK button goes through slotOkClicked(), which tests the same trimmed
 * text that the caller later fetches with code(); Cancel rejects directly.
 */
#include "kvzdropboxauthorizationdialog.h"

#include "kvzmessagebox.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KVZDropboxAuthorizationDialog::KVZDropboxAuthorizationDialog(QWidget* parent, KVZDropboxAuthorization*)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // The widgets are created without a parent; setLayout() below makes the dialog their owner, so
    // they are deleted with it.
    pbOk = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")),
                           tr("Autorisierung abschließen"));
    pbCancel = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")),
                               tr("Abbrechen"));
    // Pressing Enter in the input line therefore acts like a click on this button and passes
    // through the same check.
    pbOk->setDefault(true);
    leCode = new QLineEdit;
    setWindowTitle(tr("Dropbox Autorisierung"));
    setWindowIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/3 Synch/03-synchronisieren-dropbox-ein.ico")));
    leCode->setFixedSize(350, 22);

    auto* codeRow = new QHBoxLayout;
    codeRow->addStretch();
    codeRow->addWidget(new QLabel(tr("Dropbox-Code hier eingeben:")), 2);
    codeRow->addWidget(leCode, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(pbCancel);
    buttonRow->addWidget(pbOk);
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(tr(
        "Sie müssen die Tramveld-Software einmalig für Ihre Dropbox autorisieren.\nIhr Internet-Browser wird "
        "nun geöffnet und Sie werden gebeten, die Software zu autorisieren.\nAnschließend erhalten Sie einen "
        "Code.\nKopieren Sie diesen Code in das Eingabefeld unten und klicken Sie auf 'Autorisierung "
        "abschließen'.\n\nDropbox wird dann einen Unterordner für den Austausch der Tramveld-Dateien\nmit "
        "einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.\n")));
    layout->addLayout(codeRow);
    layout->addLayout(buttonRow);
    setLayout(layout);

    connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pbOk, &QPushButton::clicked, this, &KVZDropboxAuthorizationDialog::slotOkClicked);
}

// Trimming drops blanks and line breaks picked up when copying: " abc " becomes "abc", and a line
// of blanks alone counts as empty.
QString KVZDropboxAuthorizationDialog::code() const
{
    return leCode->text().trimmed();
}

void KVZDropboxAuthorizationDialog::slotOkClicked()
{
    // On empty input the dialog stays open after the warning, so the user can try again.
    if (!code().isEmpty()) {
        accept();
        return;
    }
    KVZMessageBox::warning(this, tr("Fehler"), tr("Sie haben keinen Autorisierungs-Code eingegeben!"));
}
