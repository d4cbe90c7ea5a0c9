#pragma once

#include "ui_kvzcompanyimportkdxdialog.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

class KVZDocument;
class QCheckBox;

// Copies chosen persons and firms from another diary into the company lists. The
// other file is opened read-only, only while init reads its company table.
class KVZCompanyImportKdxDialog : public QDialog
{
    Q_OBJECT
public:
    static const QString ConnectionName; // "IMPORTDB"

    KVZCompanyImportKdxDialog(KVZDocument* document, QWidget* parent = nullptr);
    ~KVZCompanyImportKdxDialog() override;

    // Reads the other diary and fills the tables: 0 ready; -1 empty path (no message);
    // -2 not opened; -3 table company missing or invalid; -4 a query failed or its texts
    // are too long to be read; -5 no entries. Every failure but -1 has been reported when
    // it returns.
    int init(const QString& path);

    Ui_KVZCompanyImportKdxDialog ui;

    // The check box of a row (null when the row has none).
    static QCheckBox* rowCheckBox(QTableWidget* table, int row);
    // Column name -> the rest of its definition, from a CREATE TABLE text.
    static QHash<QString, QString> getFieldsInfo(const QString& sql);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void slot_pbSelectAllPersons_clicked();
    void slot_pbClearPersonSelection_clicked();
    void slot_pbSelectAllCompanies_clicked();
    void slot_pbClearCompanySelection_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();

private:
    int checkFieldsOfImportDb();
    QHash<QString, QString> getCompanyTableInfo();
    bool getRecords4Import(QList<QStringList>& records, int category);
    void createCheckboxes4Tables();
    void setTableCaptions();
    void setTableDataColumns();
    void closeDb();
    static void checkAll(QTableWidget* table, bool checked);
    static QList<int> checkedRows(QTableWidget* table);

    QSqlDatabase importDb;
    KVZDocument* document;
    QList<QStringList> personRecords;
    QList<QStringList> companyRecords;
    bool noPosColumn = false;
};
