#pragma once

#include <QBitArray>
#include <QDate>
#include <QDialog>
#include <QList>

#include "ckzemptylistcause.h"

#include <functional>
#include <memory>

class CKzListPrintout;
class KVZDateEdit;
class KVZDocument;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// The dialog that prints one of the ten lists across reports: scope, companies,
// rows without company, date range, sort order and the kind's output options,
// remembered for the next list of any kind.
class CKzMangelListeDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* CurrentReportSettingsKey = "MangelPrintDialog/Current Report";
    static constexpr const char* SelectedFirmaSettingsKey = "MangelPrintDialog/Selected Firma";
    static constexpr const char* SelectedFirmsSettingsKey = "MangelPrintDialog/Firms";
    static constexpr const char* AnonymousSettingsKey = "MangelPrintDialog/Anonymous";
    static constexpr const char* SortCriteriaSettingsKey = "MangelPrintDialog/Sort Criteria";
    static constexpr const char* SortByDateSettingsKey = "MangelPrintDialog/Sort By Date";
    static constexpr const char* SortAscendingSettingsKey = "MangelPrintDialog/Sort Ascending";
    static constexpr const char* dateFilterActiveSettingsKey = "MangelPrintDialog/dateFilter";
    static constexpr const char* fromDateSettingsKey = "MangelPrintDialog/fromDate";
    static constexpr const char* toDateSettingsKey = "MangelPrintDialog/toDate";
    static constexpr const char* companyOutputSettingsKey = "MangelPrintDialog/companyOutput";
    static constexpr const char* imagesInListOutputSettingsKey = "MangelPrintDialog/imagesInListOutput";
    static constexpr const char* imagesAsAnnexOutputSettingsKey = "MangelPrintDialog/imagesAsAnnexOutput";
    static constexpr const char* unrelatedImagesOutputSettingsKey = "MangelPrintDialog/unrelatedImagesOutput";

    // What the run hands to the hour and equipment lists (kinds 8 and 9).
    struct Request
    {
        int kind = 0;
        int currentEntryId = 0;
        bool pdf = false;
        QBitArray options;
        QBitArray sortBits;
        bool dateFilter = false;
        QDate from;
        QDate to;
        QList<int> companyIds;
        int companyTotals = 0;
        QString fileName;
        QString dir;

        // The rows asked of the list.
        CKzListRequest listRequest() const;
    };
    // Prints kind 8 or 9; true when something was printed (the dialog then closes).
    using TablePrinter = std::function<bool(QWidget* parent, const Request& request)>;
    // Replaces the hour and equipment lists (tests record the request); none restores them.
    static void setTablePrinter(const TablePrinter& printer);

    CKzMangelListeDialog(QWidget* parent, int currentEntryId, int listKind, KVZDocument* document);

    void read_data();
    void restore_settings();
    void save_settings(const QList<int>& companyIds);
    QStringList int_list2str_list(const QList<int>& ids) const;
    QList<int> str_list2int_list(const QStringList& texts) const;
    void select_ids(const QList<int>& ids);
    void printList(bool pdf);
    bool read_ids(QList<int>& companyIds) const;

    // The kind's title of its messages and the name of its PDF after the project name.
    QString printTitle() const;
    QString listFileName() const;
    // The name the PDF save dialog proposes: the project name, " - " and the list's name.
    QString pdfFileName() const;

    QString projectName;

    QGroupBox* groupBoxSelection;
    QGroupBox* groupBoxCompanies;
    QPushButton* pushButtonCancel;
    QPushButton* pushButtonPrint;
    QPushButton* pushButtonPdf;
    QPushButton* pushButtonCheckAll;
    QPushButton* pushButtonUncheckAll;
    QPushButton* pushButtonReverse;
    QRadioButton* radioButtonAllReports;
    QRadioButton* radioButtonCurrentReport;
    QCheckBox* checkBoxFirma;
    QCheckBox* checkBoxAnonymous;
    QCheckBox* checkBoxDateFilter;
    KVZDateEdit* dateEditFrom;
    KVZDateEdit* dateEditTo;
    QRadioButton* radioButtonSortByDate;
    QRadioButton* radioButtonSortByRemedyDate;
    QRadioButton* radioButtonAscending;
    QRadioButton* radioButtonDescending;
    QRadioButton* radioButtonSortByCompany;
    QListWidget* listWidgetCompanies;
    QCheckBox* checkBoxCompanyOutput;
    QCheckBox* checkBoxImagesInList;
    QCheckBox* checkBoxImagesAsAnnex;
    QCheckBox* checkBoxUnrelatedImages;
    QGroupBox* groupBoxSort = nullptr;
    QGroupBox* groupBoxOutput = nullptr;
    QGroupBox* groupBoxImages = nullptr;

    int currentEntryId;
    int listKind;
    int companyListOutput = 0;
    bool imagesInListOutput = false;
    bool imagesAsAnnexOutput = false;
    bool unrelatedImagesOutput = false;
    KVZDocument* document;

public slots:
    void firma_changed(int state);
    void dateFilterChanged(int state);
    void print_clicked();
    void pdf_output_clicked();
    void check_clicked();
    void uncheck_clicked();
    void reverse_clicked();
    void companyListOutputChanged(int state);
    void imagesInListOutputChanged(int state);
    void imagesAsAnnexOutputChanged(int state);
    void unrelatedImagesOutputChanged(int state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyKindTexts();
    void buildLayout();
    bool sortsByCriterion() const { return listKind <= 2; }
    bool hoursOrEquipment() const { return listKind >= 8; }
    int criterion() const;
    // One of the eight table lists; false when it had nothing to print.
    bool printTableList(const Request& request);
    // The kind's table list read, sorted and, for the deficiencies, with its photos,
    // as it is printed; null for no table list and after a read error (reported).
    std::unique_ptr<CKzListPrintout> readTableList(const CKzListRequest& request, const QBitArray& sortBits);
    // The message of an empty table list: what left it empty.
    static QString emptyListText(CKzEmptyListCause::Cause cause, const CKzListRequest& request);
};
