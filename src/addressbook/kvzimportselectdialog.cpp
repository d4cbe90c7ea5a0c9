/*
 * Offers the two import sources as buttons and runs the chosen one. A click first calls the
 * matching file chooser, then hands its answer to KVZCompanyImports, and finish turns the import's
 * result into Accepted or Rejected. The dialog therefore closes after one attempt, whatever its
 * outcome.
 */
#include "kvzimportselectdialog.h"

#include "kvzcompanyimports.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton* addButton(QVBoxLayout* layout, const QString& text, const QString& icon)
{
    // Return presses the one with the focus.
    auto* button = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/") + icon), text);
    // The button is created without a parent; adding it to a layout already set on the dialog
    // makes the dialog its owner.
    layout->addWidget(button);
    return button;
}
} // namespace

KVZImportSelectDialog::KVZImportSelectDialog(KVZDocument* document, FileChooser chooseOtherDiary,
                                             FileChooser chooseAddressFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      chooseOtherDiary(std::move(chooseOtherDiary)), chooseAddressFile(std::move(chooseAddressFile))
{
    setWindowTitle(tr("Quelle wählen"));
    setMinimumWidth(160);
    auto* layout = new QVBoxLayout(this);
    otherDiary = addButton(layout, tr("Anderes &Kelvodex"),
                           QStringLiteral("4 Stammdaten/05-stammdaten-firmenimport-kdx.ico"));
    addressFile = addButton(layout, tr("&Externe Adress-Datei"),
                            QStringLiteral("4 Stammdaten/04-stammdaten-firmenimport-ex.ico"));
    cancel = addButton(layout, tr("&Abbrechen"), QStringLiteral("icon-allgemein-cancel.png"));
    connect(otherDiary, &QPushButton::clicked, this, &KVZImportSelectDialog::btnImportKdxData_clicked);
    connect(addressFile, &QPushButton::clicked, this, &KVZImportSelectDialog::btnImportExternalData_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void KVZImportSelectDialog::finish(bool imported)
{
    if (imported)
        accept();
    else
        reject();
}

void KVZImportSelectDialog::btnImportKdxData_clicked()
{
    // The chooser is an argument of the import and so runs before it. An empty answer is passed on
    // as it is, and a false result closes the dialog as Cancel would.
    finish(KVZCompanyImports::importOtherDiary(document, chooseOtherDiary(this), this));
}

void KVZImportSelectDialog::btnImportExternalData_clicked()
{
    finish(KVZCompanyImports::importAddressFile(document, chooseAddressFile(this), this));
}
