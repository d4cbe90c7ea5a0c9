#pragma once

#include "ui_kvzcompanyimportselectdialog.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class KVZDocument;
class QComboBox;

// Step 2 of the address file import: one row per file column with the shown record's
// value and the company field it fills, and the list the addresses go to (persons,
// firms, or both with a choice per record in step 3). "Importieren" writes them.
class KVZCompanyImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    enum Target
    {
        TargetPersons = 1,
        TargetFirms = 2,
        TargetBothLists = 3
    };

    KVZCompanyImportSelectDialog(KVZDocument* document, const QList<QStringList>& records, int columnCount,
                                 int firstRecord, QWidget* parent = nullptr);
    ~KVZCompanyImportSelectDialog() override;

    Ui_KVZCompanyImportSelectDialog ui;

    void setTableDataColumn(int record);
    void createComboboxes4Table();
    void changeTypeItem4Comboboxes();
    void updateAssignedFields();
    void flagComboboxItems();
    // Whether some file column holds the field entry (1 to 11).
    bool checkComboboxItem(int entry) const;
    // The field choice of a file column.
    QComboBox* assignmentBox(int row) const;
    // Company field (0 to 10) -> file column; of two columns with one field the later wins.
    QMap<int, int> fieldMap() const;

    int shownRecord() const { return shownIndex; }
    int target() const { return targetList; }
    int firstRecord() const { return firstToImport; }

private slots:
    void slot_pbFirstRecord_clicked();
    void slot_pbNextRecord_clicked();
    void slot_pbPrevRecord_clicked();
    void slot_pbCancel_clicked();
    void slot_pbImport_clicked();
    void slot_rbCompany1_clicked();
    void slot_rbCompany2_clicked();
    void slot_rbAssignRecords_clicked();

private:
    void floorTextWidths();
    void showRecord(int record);
    void chooseTarget(int target);
    void importInto(int list, const QMap<int, int>& fieldMap);
    QString typeEntryText() const;

    KVZDocument* document;
    QList<QStringList> records;
    int columns;
    int firstToImport;
    int shownIndex = 0;
    QString recordLabelText;
    int targetList = TargetFirms;
    QMap<int, bool> assignedFields;
};
