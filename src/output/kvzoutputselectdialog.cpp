/*
 * Asks whether to print or save as PDF. The constructor places either the page-break box or the
 * cancel button, and both output buttons end in choose, which records the answer in outputKind and
 * accepts.
 */
#include "kvzoutputselectdialog.h"

#include "ckzsettings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

KVZOutputSelectDialog::KVZOutputSelectDialog(const QIcon& icon, bool withCheckBox, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      btnCancel(new QPushButton(tr("&Abbrechen"))), btnPrint(new QPushButton(tr("&Drucken"))),
      btnPdfOutput(new QPushButton(tr("&PDF speichern"))),
      checkBoxPageBreak(new QCheckBox(tr("&Listen mit Seitenumbruch trennen")))
{
    setMinimumWidth(160);
    setWindowTitle(tr("Ausgabe wählen"));
    setWindowIcon(icon);
    btnCancel->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")));
    btnPrint->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-datei-drucken-firmenliste.png")));
    btnPdfOutput->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-datei-pdf.png")));
    // Buttons in a dialog are auto-default, so Enter would press the focused or next one; switched
    // off, the default role stays with the PDF button.
    for (QPushButton* button : {btnCancel, btnPrint, btnPdfOutput})
        button->setAutoDefault(false);
    btnPdfOutput->setDefault(true);

    // The layout belongs to the dialog, so each widget added to it gets the dialog as parent and
    // is deleted with it. The destructor relies on this.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(btnPdfOutput);
    layout->addWidget(btnPrint);
    if (withCheckBox) {
        layout->addSpacing(10);
        layout->addWidget(checkBoxPageBreak);
        checkBoxPageBreak->setChecked(CKzSettings().value(QLatin1String(CheckboxStateKey), false).toBool());
        layout->addSpacing(10);
    } else {
        // Only this form has a cancel button; with the check box, Escape and the close button
        // remain for cancelling.
        layout->addWidget(btnCancel);
        connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    connect(btnPrint, &QPushButton::clicked, this, &KVZOutputSelectDialog::btnPrint_clicked);
    connect(btnPdfOutput, &QPushButton::clicked, this, &KVZOutputSelectDialog::btnPdfOutput_clicked);
}

// The widget the form left out has no parent.
KVZOutputSelectDialog::~KVZOutputSelectDialog()
{
    for (QWidget* widget : {static_cast<QWidget*>(btnCancel), static_cast<QWidget*>(checkBoxPageBreak)}) {
        if (!widget->parent())
            delete widget;
    }
}

void KVZOutputSelectDialog::btnPrint_clicked()
{
    choose(0);
}

void KVZOutputSelectDialog::btnPdfOutput_clicked()
{
    choose(1);
}

// Kind 0 prints and 1 saves a PDF. It is set before accept(), so it is in place once the dialog
// ends.
void KVZOutputSelectDialog::choose(int kind)
{
    outputKind = kind;
    CKzSettings().setValue(QLatin1String(CheckboxStateKey), checkBoxPageBreak->isChecked());
    accept();
}
