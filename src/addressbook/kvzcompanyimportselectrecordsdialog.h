#pragma once

#include "ui_kvzcompanyimportselectrecordsdialog.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class KVZDocument;
class QComboBox;

// Step 3 of the address file import, when the addresses go to both lists: every
// record from the first to import, with its assigned fields, and the list it goes to
// (persons, firms, or not imported). "Zurück" returns to the field assignment.
class KVZCompanyImportSelectRecordsDialog : public QDialog
{
    Q_OBJECT
public:
    enum Choice
    {
        NotImported = 0,
        ToPersons = 1,
        ToFirms = 2
    };

    KVZCompanyImportSelectRecordsDialog(KVZDocument* document, const QMap<int, int>& fieldMap,
                                        const QList<QStringList>& records, int firstRecord,
                                        QWidget* parent = nullptr);
    ~KVZCompanyImportSelectRecordsDialog() override;

    Ui_KVZCompanyImportSelectRecordsDialog ui;

    void createComboboxes4Table();
    void setTableCaptions();
    void setTableDataColumns();

    // True when the dialog was left with "Zurück".
    bool backFlag() const { return back; }
    int rowCount() const { return rows; }
    QComboBox* choiceBox(int row) const;
    static QString fieldCaption(int field);

private slots:
    void slot_pbSelectAll2Company1_clicked();
    void slot_pbSelectAll2Company2_clicked();
    void slot_pbClearSelection_clicked();
    void slot_pbBack_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();
    void slot_comboboxIndex_changed(int index);

private:
    void chooseForAll(int choice);

    KVZDocument* document;
    QMap<int, int> fields;
    QList<QStringList> records;
    int firstToImport;
    bool back = false;
    int rows = 0;
};
