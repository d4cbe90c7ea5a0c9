/*
 * Runs the dialog in which the user picks one of five selection modes and, for kind 0, the output.
 * The radio buttons themselves hold the mode, and modeButton() is the one mapping between them and
 * the mode numbers for reading and setting. The output buttons store their choice in outputKind
 * before they accept, so the caller can read mode, bounds and output once the dialog has closed.
 */
#include "kvzentryselectorwidget.h"

KVZEntrySelectorWidget::KVZEntrySelectorWidget(int kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // setupUi() also connects the on_<object>_clicked slots by name, so renaming a button or its
    // slot breaks the connection without a compile error.
    ui.setupUi(this);
    ui.pushButtonPDF->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-datei-pdf.png")));
    ui.pushButtonPrint->setIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-datei-drucken-mehrere.png")));
    ui.pushButtonOk->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")));
    ui.pushButtonCancel->setIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")));
    // Any kind other than 0 gets the OK button alone.
    const bool outputChoice = kind == 0;
    ui.pushButtonPDF->setVisible(outputChoice);
    ui.pushButtonPrint->setVisible(outputChoice);
    ui.pushButtonOk->setVisible(!outputChoice);
    // Return gives the output the dialog came for.
    (outputChoice ? ui.pushButtonPDF : ui.pushButtonOk)->setDefault(true);
    if (kind == 0)
        setWindowIcon(QIcon(QString::fromUtf8(PrintIcon)));
    else if (kind == 1)
        setWindowIcon(QIcon(QString::fromUtf8(AlbumIcon)));
    // textEdited comes only from the user's typing, not from setText(), so filling in preset
    // bounds leaves the chosen mode alone.
    connect(ui.lineEditEntry5From, &QLineEdit::textEdited, this,
            &KVZEntrySelectorWidget::slot_entryNumberEdited);
    connect(ui.lineEditEntry5To, &QLineEdit::textEdited, this,
            &KVZEntrySelectorWidget::slot_entryNumberEdited);
}

KVZEntrySelectorWidget::~KVZEntrySelectorWidget() = default;

QRadioButton* KVZEntrySelectorWidget::modeButton(int mode) const
{
    switch (mode) {
    case 1:
        return ui.radioButtonEntry1;
    case 2:
        return ui.radioButtonEntry2;
    case 3:
        return ui.radioButtonEntry3;
    case 4:
        return ui.radioButtonEntry4;
    case 5:
        return ui.radioButtonEntry5;
    default:
        return nullptr;
    }
}

// Gives 0 when no button is checked, a value that belongs to no mode.
int KVZEntrySelectorWidget::getSelectedMode() const
{
    for (int mode = 1; mode <= 5; ++mode) {
        if (modeButton(mode)->isChecked())
            return mode;
    }
    return 0;
}

// A mode without a button is ignored and the present choice stays.
void KVZEntrySelectorWidget::setSelectedMode(int mode)
{
    if (QRadioButton* button = modeButton(mode))
        button->setChecked(true);
}

void KVZEntrySelectorWidget::on_pushButtonOk_clicked()
{
    accept();
}

void KVZEntrySelectorWidget::on_pushButtonPrint_clicked()
{
    outputKind = 0;
    accept();
}

void KVZEntrySelectorWidget::on_pushButtonPDF_clicked()
{
    outputKind = 1;
    accept();
}

void KVZEntrySelectorWidget::on_pushButtonCancel_clicked()
{
    reject();
}

void KVZEntrySelectorWidget::slot_entryNumberEdited()
{
    ui.radioButtonEntry5->setChecked(true);
}
