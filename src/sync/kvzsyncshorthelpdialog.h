#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

// One of the short instructions of the cloud synchronisation, as plain text with a close button.
class KVZSyncShortHelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KVZSyncShortHelpDialog(QWidget* parent);

    void setText(const QString& text);
    // The smallest size of the text area (the dialog follows it).
    void setTextMinimumSize(int width, int height);
    QTextEdit* textArea() const { return teHelp; }

    // The instructions for a mobile device, for a notebook and on the Google Drive folder.
    static QString mobileText();
    static QString notebookText();
    static QString googleDriveFolderText();

public slots:
    void closeClicked();

private:
    QPushButton* pbClose = nullptr;
    QTextEdit* teHelp = nullptr;
};
