#pragma once

#include <QDialog>

class CKzTextDemo;
class QPushButton;

// "Schriftarten ändern": the fonts of header, title, contents and footer of the
// printouts. Only OK stores them in the print configuration.
class CKzConfigDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DefaultDialogWidth = 35;

    explicit CKzConfigDialog(QWidget* parent);

    void restore_settings();
    void save_settings();

    QPushButton* buttonCancel;
    QPushButton* buttonOk;
    QPushButton* buttonDefaults;
    CKzTextDemo* demoHeader;
    CKzTextDemo* demoTitle;
    CKzTextDemo* demoContents;
    CKzTextDemo* demoFooter;
    QPushButton* buttonHeader;
    QPushButton* buttonTitle;
    QPushButton* buttonContents;
    QPushButton* buttonFooter;

public slots:
    void accept_clicked();
    void default_clicked();
    void header_clicked();
    void title_clicked();
    void contents_clicked();
    void footer_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseFont(CKzTextDemo* sample, const QString& title);
};
