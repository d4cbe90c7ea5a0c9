/*
 * Puts two logo panels on tabs, adds two print settings below them and saves everything on OK. The
 * constructor loads the settings into the spin box and the check box, while each panel reads its
 * own logo as it is built, picking the first or second by the number 0 or 1. OK writes the
 * settings, then has both panels store their logos, then closes the dialog. Cancel goes straight
 * to QDialog::reject.
 */
#include "ckzprojectlogodialog.h"

#include "ckzprintout.h"
#include "ckzprojectlogopanel.h"
#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzbuttonrole.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// The widgets are created without a parent. Adding them to the tab widget and to the layouts below
// makes them descendants of the dialog, which then deletes them.
CKzProjectLogoDialog::CKzProjectLogoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      panelFirst(new CKzProjectLogoPanel(0, nullptr)), panelSecond(new CKzProjectLogoPanel(1, nullptr)),
      buttonCancel(new QPushButton(tr("Abbrechen"))), buttonOk(new QPushButton(tr("OK"))),
      checkBoxUnderHeader(new QCheckBox(tr("Logos unter Kopfzeile anzeigen"))),
      spinBoxPrintHeight(new QSpinBox), labelPrintHeight(new QLabel(tr("Logohöhe im Druck:")))
{
    setWindowTitle(tr("Logo bearbeiten"));
    setWindowIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/4 Stammdaten/07-stammdaten-logo.ico")));
    buttonOk->setDefault(true);
    KVZButtonRole::set(buttonOk, QDialogButtonBox::AcceptRole);
    KVZButtonRole::set(buttonCancel, QDialogButtonBox::RejectRole);

    CKzSettings settings;
    spinBoxPrintHeight->setSuffix(tr(" mm"));
    // The range comes before the value because setValue() clamps to it. The maximum stays at
    // QSpinBox's default of 99, so heights run from 0 to 99 mm.
    spinBoxPrintHeight->setMinimum(0);
    spinBoxPrintHeight->setValue(
        settings.value(QLatin1String(CKzPrintout::LogoPrintHeightKey), CKzPrintout::DefaultLogoPrintHeight)
            .toInt());
    checkBoxUnderHeader->setChecked(
        settings.value(QLatin1String(CKzPrintout::PrintLogosUnderHeaderKey), true).toBool());

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(labelPrintHeight);
    bottom->addWidget(spinBoxPrintHeight);
    bottom->addStretch();
    bottom->addWidget(checkBoxUnderHeader);
    bottom->addStretch();
    buttonOk->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")));
    buttonCancel->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")));
    bottom->addWidget(buttonOk);
    bottom->addWidget(buttonCancel);

    auto* tabs = new QTabWidget;
    tabs->addTab(panelFirst, tr("Erstes Logo"));
    tabs->addTab(panelSecond, tr("Zweites Logo"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(tabs);
    layout->addLayout(bottom);

    connect(buttonOk, &QPushButton::clicked, this, &CKzProjectLogoDialog::accept_clicked);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CKzProjectLogoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CKzShared::resize(this, 40, 30, true);
}

// Each panel runs its own transaction and reports no result, so a logo that could not be stored
// stops neither the settings nor the other logo from being written. The dialog's own accept()
// comes last because it closes the window.
void CKzProjectLogoDialog::accept_clicked()
{
    CKzSettings settings;
    settings.setValue(QLatin1String(CKzPrintout::PrintLogosUnderHeaderKey), checkBoxUnderHeader->isChecked());
    settings.setValue(QLatin1String(CKzPrintout::LogoPrintHeightKey), spinBoxPrintHeight->value());
    panelFirst->accept();
    panelSecond->accept();
    accept();
}
