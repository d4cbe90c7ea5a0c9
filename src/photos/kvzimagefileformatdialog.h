#pragma once

#include "ui_kvzimagefileformatdialog.h"

#include <QDialog>

// The picture format of a several-photo export: 1 PNG, 2 JPEG, 3 TIFF, 4 BMP.
class KVZImageFileFormatDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KVZImageFileFormatDialog(QWidget* parent);

    // The code stored by OK; 1 when OK was never pressed.
    int getSelectedFileFormat() const { return format; }

    Ui_KVZImageFileFormatDialogClass ui;

public slots:
    void on_pushButtonOK_clicked();

private:
    int format = 1;
};
