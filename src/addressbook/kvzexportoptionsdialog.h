#pragma once

#include "ui_kvzexportoptionsdialog.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class KVZDocument;
class QMainWindow;

// The address-book export: writes the company lists to a delimited text file with the
// chosen lists, fields, order and separator, kept in the settings. Also writes the
// handheld company file.
class KVZExportoptionsDialog : public QDialog
{
    Q_OBJECT
public:
    static const QString SettingsKey;    // "exportoptions_companylist"
    static const QString DefaultSetting; // used when the key is missing or empty
    static const int MaxFields = 20;

    KVZExportoptionsDialog(KVZDocument* document, QWidget* parent = nullptr);
    ~KVZExportoptionsDialog() override;

    Ui_KvzExportoptionsDialogClass ui;

    // The label of the field with the column name; empty when there is none.
    QString TranslateField(const QString& column) const;
    // The column name of the field with the label and its index (-1 and empty for none).
    QString UntranslateField(const QString& label, int* index) const;
    // Asks for the target file and writes it; true when it was written.
    bool DoExport();

    // The export text: for list 1 and 2 (bits 0 and 1 of lists) one line per current
    // company, with the list number first when both are written, then the fields
    // (indices into the eleven company fields, -1 an empty field). A value holding the
    // separator, a double quote or a line break is quoted, its quotes doubled.
    static QByteArray companyListText(KVZDocument* document, int lists, const QList<int>& fields,
                                      QChar separator);

    // The handheld company file: five lines per company of both lists (type, firm,
    // last name, list number, empty); line breaks in a value become a blank.
    static bool ExportCompanyListPocketPc(QMainWindow* window, KVZDocument* document);
    static QByteArray handheldText(KVZDocument* document);

private slots:
    void on_add_clicked();
    void on_substract_clicked();
    void on_up_clicked();
    void on_down_clicked();
    void on_ok_clicked();
    void on_cancel_clicked();
    void on_listWidgetAvail_itemDoubleClicked();
    void on_listWidgetSelected_itemDoubleClicked();

private:
    void restoreChoice();
    static void moveCurrentItem(QListWidget* from, QListWidget* to, bool makeCurrent);
    void moveSelected(int step);

    QStringList fieldColumns;
    QStringList fieldLabels;
    QList<int> chosenFields;
    QChar separator = QLatin1Char(';');
    int lists = 3;
    KVZDocument* document;
};
