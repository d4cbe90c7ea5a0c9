#pragma once

#include "kvzcdataexport.h"
#include "kvzcdataexportcatalogue.h"

#include <QDialog>

class KVZDateEdit;
class KVZDocument;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Tabellen exportieren": the choice of table, reports, companies, dates and order
// for one CSV export after another, opened with the choices of the last export.
class KVZCDataExportDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* SelectedTableKey = "DataExportDialog/selectedTable";
    static constexpr const char* CurrentReportKey = "DataExportDialog/CurrentReport";
    static constexpr const char* CompanyFilterKey = "DataExportDialog/CompanyFilter";
    static constexpr const char* AnonymousKey = "DataExportDialog/Anonymous";
    static constexpr const char* SortCriteriaKey = "DataExportDialog/SortCriteria";
    static constexpr const char* SortByDateKey = "DataExportDialog/SortByDate";
    static constexpr const char* SortAscendingKey = "DataExportDialog/SortAscending";
    static constexpr const char* DateFilterKey = "DataExportDialog/dateFilter";
    static constexpr const char* FromDateKey = "DataExportDialog/fromDate";
    static constexpr const char* ToDateKey = "DataExportDialog/toDate";

    // tableIndex -1 opens the table of the last export.
    KVZCDataExportDialog(QWidget* parent, int currentEntryId, int tableIndex, KVZDocument* document);

    // The first part of every proposed file name.
    void setProjectName(const QString& name) { projectName_ = name; }
    int tableIndex() const { return tableIndex_; }
    // 0 before the first load, else the kind of the companies listed.
    int companyListKind() const { return companyListKind_; }

    QComboBox* comboBoxTable;
    QGroupBox* groupBoxDataSelection;
    QGroupBox* groupBoxCompanies;
    QPushButton* pbCancel;
    QPushButton* pbExportData;
    QPushButton* pbCheckAllCompanies;
    QPushButton* pbUncheckAllCompanies;
    QPushButton* pbReverseCompanySelection;
    QRadioButton* rbAllEntries;
    QRadioButton* rbActualEntry;
    QCheckBox* checkBoxCompanyFilter;
    QCheckBox* checkBoxAnonymous;
    QCheckBox* checkBoxDateFilter;
    QLabel* labelFrom;
    QLabel* labelTo;
    KVZDateEdit* dateEditFrom;
    KVZDateEdit* dateEditTo;
    QRadioButton* rbSortByDate;
    QRadioButton* rbSortByRemedyDate;
    QRadioButton* rbAscending;
    QRadioButton* rbDescending;
    QRadioButton* rbSortByCompany;
    QListWidget* listWidgetCompanies;

protected:
    void showEvent(QShowEvent* event) override;
    // Runs the table's writer once (a test records the request instead).
    virtual void runWriter(const KVZCDataExportCatalogue::Table& table,
                           const KVZCDataExport::Request& request);

private slots:
    void tableSelectionIndexChanged(int);
    void companyFilterChanged(int state);
    void dateFilterChanged(int state);
    void exportDataClicked();
    void pbCheckAllCompaniesClicked();
    void pbUncheckAllCompaniesClicked();
    void pbReverseCompanySelectionClicked();

private:
    void createControls();
    void layOut();
    void connectControls();
    void enableCompanyChoice(bool on);
    void populateTableSelection();
    // The sort texts and the remedy radio of tableIndex_.
    void showSortChoices();
    // 0 report date, 1 remedy date (only where the table has one), 2 company.
    int sortCriterion(bool withRemedyDate) const;

    void populateCompanyList();
    void saveSelectedCompanies();
    bool readSelectedCompanyIds(QList<int>& ids) const;
    QStringList intList2StringList(const QList<int>& ids) const;
    void restoreSelectedCompanies();
    void selectCompanies(const QList<int>& ids);
    QList<int> stringList2intList(const QStringList& texts) const;

    void restoreSettings();
    void saveSettings();

    int currentEntryId_;
    int tableIndex_;
    KVZDocument* document_;
    QString projectName_;
    int companyListKind_ = 0;
};
