/*
 * Offers four picture formats as radio buttons; OK turns the checked one into its code and closes
 * the dialog with accept().
 */
#include "kvzimagefileformatdialog.h"

KVZImageFileFormatDialog::KVZImageFileFormatDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    ui.setupUi(this);
}

void KVZImageFileFormatDialog::on_pushButtonOK_clicked()
{
    // The position fixes the code: TIF at index 2 is stored as 3.
    const QRadioButton* buttons[] = {ui.radioButtonFormatPNG, ui.radioButtonFormatJPG,
                                     ui.radioButton_FormatTIF, ui.radioButtonFormatBMP};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]->isChecked())
            format = i + 1;
    }
    accept();
}
