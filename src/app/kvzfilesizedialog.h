#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// "Datei-Information": after opening a large diary, suggests a follow-up file. The caller
// reads dontShowAgain() and doExport() after the run. Closed without a button (title bar
// or Escape) both answer false: nothing is stored and nothing exported.
class KVZFileSizeDialog : public QDialog
{
    Q_OBJECT

public:
    KVZFileSizeDialog(QWidget* parent, const QString& message);

    bool dontShowAgain() const { return dontShow; }
    bool doExport() const { return exportFlag; }

    // The prompt's text for a file of the given size; empty when it is not larger than
    // the limit of "file/FileSize" (default 100 MB, 1 MB = 1,024,000 bytes).
    static QString messageForFileSize(qint64 bytes);

    QCheckBox* checkBox() const { return check; }

public slots:
    void ok_clicked();
    void cancel_clicked();

private:
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QCheckBox* check = nullptr;
    bool dontShow = false;
    bool exportFlag = false;
};
