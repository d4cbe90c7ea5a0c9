/*
 * Asks whether to export master data into a follow-up file once a diary exceeds the configured
 * size. messageForFileSize() compares the byte count with the setting and gives the prompt's text,
 * which the constructor takes ready-made. The two button slots record the tick and the choice
 * before they end the dialog, so both can be read after the run.
 */
#include "kvzfilesizedialog.h"

#include "kvzfilesizeconfigdialog.h"
#include "kvzsizeconfiglayout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

KVZFileSizeDialog::KVZFileSizeDialog(QWidget* parent, const QString& message)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Datei-Information"));

    check = new QCheckBox(this);
    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(4, 20, 4, 10);
    checkRow->addWidget(check);
    checkRow->addWidget(new QLabel(tr("für diese Datei nicht mehr anzeigen"), this));
    checkRow->addStretch();

    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(message, this));
    column->addLayout(checkRow);
    column->addStretch();

    KVZSizeConfigLayout::Buttons buttons{};
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(column);
    layout->addLayout(KVZSizeConfigLayout::buttonRow(this, buttons, false));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;

    connect(okButton, &QPushButton::clicked, this, &KVZFileSizeDialog::ok_clicked);
    connect(cancelButton, &QPushButton::clicked, this, &KVZFileSizeDialog::cancel_clicked);
}

QString KVZFileSizeDialog::messageForFileSize(qint64 bytes)
{
    const int limit =
        QSettings()
            .value(KVZFileSizeConfigDialog::FileSizeSettingsKey, KVZFileSizeConfigDialog::DefaultFileSize)
            .toInt();
    // Whole megabytes, rounded down: with the limit 100, a file of 103,423,999 bytes still counts
    // as 100 and gives no prompt, while 103,424,000 bytes count as 101 and do.
    const qint64 megabytes = bytes / 1024000;
    if (megabytes <= limit)
        return QString();
    return tr("Diese Datei hat eine Größe von %1 MB.\nSie können eine Folgedatei anlegen, indem Sie die "
              "Stammdaten exportieren.")
        .arg(megabytes);
}

void KVZFileSizeDialog::ok_clicked()
{
    dontShow = check->isChecked();
    exportFlag = true;
    accept();
}

void KVZFileSizeDialog::cancel_clicked()
{
    // The tick counts on Cancel too, so a user can decline the export and silence the prompt
    // together.
    dontShow = check->isChecked();
    exportFlag = false;
    reject();
}
