#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

// "Druckeinstellungen": the four page margins in millimetres. Only OK stores them.
class CKzPrintoutSettings : public QDialog
{
    Q_OBJECT
public:
    explicit CKzPrintoutSettings(QWidget* parent);

    QPushButton* buttonOk;
    QPushButton* buttonCancel;
    QPushButton* buttonDefaults;
    QSpinBox* spinBoxLeft;
    QSpinBox* spinBoxRight;
    QSpinBox* spinBoxTop;
    QSpinBox* spinBoxBottom;

public slots:
    void save_clicked();
    void default_clicked();
};
