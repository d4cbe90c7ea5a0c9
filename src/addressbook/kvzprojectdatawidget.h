#pragma once

#include "kvzeditingdialog.h"
#include "ui_kvzprojectdatawidget.h"

#include <QStringList>

#include <functional>

class AllCompanyModel;
class KVZDocument;
class KVZSqlTableModel;

// The project data dialog: the project record, the two company lists and the two
// company output formats of the open diary. Built once by the main window; binds to
// the document's models while a document is open. OK, print and import write the
// edits into the diary's working copy; Cancel, Escape and the close button ask before
// they throw changes away.
class KVZProjectDataWidget : public KVZEditingDialog
{
    Q_OBJECT
public:
    enum SettingsType
    {
        ProjectDataPage = 0,
        CompanyListPage = 1,
        CompanyOutputFormatPage = 2
    };

    static const QString GeometryKey;
    // While the dialog is open the lists hide the frozen copies of locked reports.
    static const QString OpenFilterCompany1;
    static const QString OpenFilterCompany2;
    static const QString OutsideFilterCompany1;
    static const QString OutsideFilterCompany2;
    // Example values of the format fields by field code (0: empty).
    static QStringList exampleCompany;

    explicit KVZProjectDataWidget(QWidget* parent = nullptr);
    ~KVZProjectDataWidget() override;

    Ui_KVZProjectDataWidgetClass ui;

    void activateTab(SettingsType page);
    void setPrintButtonVisible(bool visible);
    int exec() override;
    void accept() override;

    // Runs the import of companies for the dialog (the import choice); the lists are
    // written before and hide the frozen copies again afterwards.
    std::function<void(KVZDocument* document, QWidget* parent)> importCompanies;

    AllCompanyModel* companyChoices() const { return allCompanyModel; }

    // The format operations of the third page.
    static void createExampleCompany();
    static QString format2Example();
    static QString format1Example();

public slots:
    void slotDocumentOpened(KVZDocument* doc);
    void slotDocumentClosed(KVZDocument* doc);
    void actionRevert();
    // Writes the lists and the record; false (after the error box) when a write failed,
    // with the edits still pending in the dialog.
    bool actionSubmit();
    void slot_rehighlight();

signals:
    void si_printProjectdata();
    void si_printCompanyList();
    void si_updateEntryWidget();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool hasChanges() const override;
    // The record, the lists and the formats as they were before the dialog was opened.
    void dropChanges() override;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_lineEditProjectname_editingFinished();
    void on_lineEditHeadlineLeft_editingFinished();
    void on_tableViewCompanies1_signalButtonAddClicked();
    void on_tableViewCompanies2_signalButtonAddClicked();
    void on_tableViewCompanies1_signalButtonDeleteClicked();
    void on_tableViewCompanies2_signalButtonDeleteClicked();
    void sl_printProjectData();
    void sl_importCompanyData();
    void slot_tabChanged(int index);

    // Output formats (kvzprojectdatawidget_formats.cpp).
    void on_pbFormat2Defaults_clicked();
    void on_pbFormat1Defaults_clicked();
    void slot_updateCompanyOutputFormat2FieldIdx1(int index);
    void slot_updateCompanyOutputFormat2FieldIdx2(int index);
    void slot_updateCompanyOutputFormat2FieldIdx3(int index);
    void slot_updateCompanyOutputFormat2FieldIdx4(int index);
    void slot_updateCompanyOutputFormat2Field3InBrackets(int state);
    void slot_updateCompanyOutputFormat2Field4InBrackets(int state);
    void slot_updateCompanyOutputFormat1FieldIdx1(int index);
    void slot_updateCompanyOutputFormat1FieldIdx2(int index);
    void slot_updateCompanyOutputFormat1FieldIdx3(int index);
    void slot_updateCompanyOutputFormat1Field2InBrackets(int state);
    void slot_updateCompanyOutputFormat1Field3InBrackets(int state);

private:
    void setUpCompanyView(KVZCompanyTableView* view);
    void bindCompanyView(KVZCompanyTableView* view, KVZSqlTableModel* model, const QString& widthsKey);
    void setListFilters(bool dialogOpen);
    // A new empty entry at the end of list 1 or 2, pending until the submit; the first of an
    // opening after the personal-data notice.
    void addCompany(int list);
    void storeCompanyColumnWidths();
    void updateAllCompanyModel();
    AllCompanyModel* createAllCompanyModel();
    void loadRecord();
    // A column of the project record as the controls hold it.
    struct RecordValue
    {
        const char* column;
        QVariant value;
        bool stored;     // the record holds this value already
        bool masterData; // a change is one of the master data
    };
    // The name first, then the further texts, the check boxes and the address choices.
    QList<RecordValue> recordValues() const;
    // Writes the controls into the project record; false after a failed write.
    bool writeRecord(bool* nameChanged);
    bool submitList(KVZSqlTableModel* model);
    quint64 checkBoxSignature() const;
    // The left header's text that the reminder to put the project name there was given for.
    bool headerReminded = false;
    QString remindedHeader;

    // Output formats (kvzprojectdatawidget_formats.cpp).
    void setUpOutputFormats();
    void restoreCompanyOutputFormat2Settings();
    void restoreCompanyOutputFormat1Settings();
    void saveCompanyOutputFormat2Settings();
    void saveCompanyOutputFormat1Settings();
    void updateFormat2Controls();
    void updateFormat1Controls();
    void updateFormat2Example();
    void updateFormat1Example();
    void updateCurrentState();
    // The field indexes and bracket flags of both formats.
    static QList<int> formatState();

    KVZDocument* boundDocument = nullptr;
    AllCompanyModel* allCompanyModel = nullptr;
    quint64 checkBoxSignatureAtRevert = 0;
    QList<int> formatStateAtOpen;
    bool running = false;
    // The document's company mark as a row added for typing found it.
    bool companiesModifiedBeforeAdd = false;
    KVZSqlTableModel* companyModel1 = nullptr;
    KVZSqlTableModel* companyModel2 = nullptr;
};
