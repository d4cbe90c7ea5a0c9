#pragma once

#include <QDialog>
#include <QIcon>

class QCheckBox;
class QPushButton;

// "Ausgabe wählen": printer or PDF file, with either the check box that separates
// the lists by a page break or a cancel button.
class KVZOutputSelectDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* CheckboxStateKey = "OutputSelectDialog/checkboxState";

    KVZOutputSelectDialog(const QIcon& icon, bool withCheckBox, QWidget* parent);
    ~KVZOutputSelectDialog() override;

    int outputKind = 0; // 0 printer, 1 PDF file
    QPushButton* btnCancel;
    QPushButton* btnPrint;
    QPushButton* btnPdfOutput;
    QCheckBox* checkBoxPageBreak;

public slots:
    void btnPrint_clicked();
    void btnPdfOutput_clicked();

private:
    void choose(int kind);
};
