/*
 * Lets the user set how many backup files are kept, with one spin box and a row of buttons. The
 * constructor builds the widgets and puts the default number in the box; showEvent then replaces
 * it with the stored one, so settings are read on showing and not on construction. OK is the one
 * button that writes the number back; the defaults button changes just the box, and Cancel closes
 * without storing.
 */
#include "kvzbackupconfigdialog.h"

#include "ckzbuttonrow.h"
#include "ckzsettings.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

KVZBackupConfigDialog::KVZBackupConfigDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      buttonOk(new QPushButton(tr("OK"))), buttonCancel(new QPushButton(tr("Abbrechen"))),
      buttonDefaults(new QPushButton(tr("Standardeinstellung"))), spinBoxBackups(new QSpinBox)
{
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttonDefaults->setObjectName(QStringLiteral("buttonDefaults"));
    // Return in the box keeps the number typed; "Standardeinstellung", first in the row,
    // would otherwise take it.
    buttonOk->setDefault(true);
    setWindowTitle(tr("Datensicherung Backups"));
    setWindowIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/6 Einstellungen/09-einstellungen-texte-backup.ico")));

    // Seven X's in the dialog's font, so the box grows with the font size; equal minimum and
    // maximum widths keep the layout from stretching it.
    const int width = 7 * QFontMetrics(font()).horizontalAdvance(QLatin1Char('X'));
    // The range goes first, because a spin box clamps a value to the range in force when it is
    // set.
    spinBoxBackups->setRange(KVZBackupGenerations::MinimumCount, KVZBackupGenerations::MaximumCount);
    spinBoxBackups->setValue(DefaultNumberOfBackups);
    spinBoxBackups->setMinimumWidth(width);
    spinBoxBackups->setMaximumWidth(width);
    spinBoxBackups->setSingleStep(1);

    auto* explanation = new QLabel(
        tr("Hier legen Sie fest, wieviele Backup-Dateien maximal erzeugt werden.\nEine neue Backup-Datei "
           "wird immer "
           "dann erzeugt, wenn Sie das\nKelvodex speichern.\nSie dient der Wiederherstellung vorheriger "
           "Versionen "
           "durch\nUmbenennen der Dateiendung.\nJe höher die Anzahl, desto ältere Versionen können\n"
           "wiederhergestellt werden aber desto größer ist der Speicherbedarf.\n"));
    auto* countRow = new QHBoxLayout;
    countRow->setContentsMargins(4, 20, 4, 10);
    countRow->addWidget(new QLabel(tr("Anzahl der Sicherungs-Dateien:")));
    countRow->addWidget(spinBoxBackups);
    countRow->addStretch();
    auto* inner = new QVBoxLayout;
    inner->addWidget(explanation);
    inner->addLayout(countRow);
    inner->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(inner);

    QHBoxLayout* buttons = CKzButtonRow::make(buttonDefaults, buttonOk, buttonCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(buttonDefaults, &QPushButton::clicked, this, &KVZBackupConfigDialog::default_clicked);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonOk, &QPushButton::clicked, this, &KVZBackupConfigDialog::save_clicked);
}

void KVZBackupConfigDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a stored number the default applies; one outside the range is moved to the nearest
    // bound by the spin box.
    spinBoxBackups->setValue(
        CKzSettings().value(QLatin1String(NumberOfBackupsSettingsKey), DefaultNumberOfBackups).toInt());
}

void KVZBackupConfigDialog::save_clicked()
{
    // Stored before accept, so code that reacts to the accepted dialog already reads the new
    // number.
    CKzSettings().setValue(QLatin1String(NumberOfBackupsSettingsKey), spinBoxBackups->value());
    accept();
}

void KVZBackupConfigDialog::default_clicked()
{
    spinBoxBackups->setValue(DefaultNumberOfBackups);
}
