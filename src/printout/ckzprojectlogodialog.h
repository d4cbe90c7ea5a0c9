#pragma once

#include <QDialog>

class CKzProjectLogoPanel;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Logo bearbeiten": the two project logos with their alignment, the printed logo
// height and whether the logos stand under the header texts. Only OK writes.
class CKzProjectLogoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CKzProjectLogoDialog(QWidget* parent);

    CKzProjectLogoPanel* panelFirst;
    CKzProjectLogoPanel* panelSecond;
    QPushButton* buttonCancel;
    QPushButton* buttonOk;
    QCheckBox* checkBoxUnderHeader;
    QSpinBox* spinBoxPrintHeight;
    QLabel* labelPrintHeight;

public slots:
    void accept_clicked();

protected:
    void showEvent(QShowEvent* event) override;
};
