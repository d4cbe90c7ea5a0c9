/*
 * Edits the project record, the two company lists and the company output formats in one dialog.
 * Opening a document binds the list models to the views and fills the form through actionRevert;
 * the controls then hold the record's edits, while the list edits wait in the models. actionSubmit
 * writes list 1, list 2 and the record, and OK, printing and importing all go through it.
 * recordValues compares form and record for both the submit and the test for changes. The list
 * filters switch between a narrow set while the dialog runs and a wider one outside it.
 */
#include "kvzprojectdatawidget.h"

#include "allcompanymodel.h"
#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzcompanysort.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzsettingsfile.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztextroom.h"
#include "kvztypedkeys.h"
#include "kvzwhenfree.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

const QString KVZProjectDataWidget::GeometryKey = QStringLiteral("Geometries/ProjectData/Geometry");
// While the dialog runs, a list shows its positive category alone; outside it, the entries with
// the negative category belong to it too. exec, printing and importing set the narrow filter, and
// actionSubmit and actionRevert go back to the wide one.
const QString KVZProjectDataWidget::OpenFilterCompany1 = QStringLiteral("category = '1'");
const QString KVZProjectDataWidget::OpenFilterCompany2 = QStringLiteral("category = '2'");
const QString KVZProjectDataWidget::OutsideFilterCompany1 =
    QStringLiteral("category = '1' OR category = '-1'");
const QString KVZProjectDataWidget::OutsideFilterCompany2 =
    QStringLiteral("category = '2' OR category = '-2'");

namespace {
const int ProjectRecordId = 1;
const QString ClassName = QStringLiteral("KVZProjectDataWidget");

// A text column of the project record and its control (a line or a text edit).
struct TextBinding
{
    const char* column;
    // Exactly one of line and edit is set and the other is null; text() and setText() go to edit
    // whenever line is null.
    QLineEdit* line;
    QTextEdit* edit;

    QString text() const { return line ? line->text() : edit->toPlainText(); }
    void setText(const QString& text) const
    {
        if (line)
            line->setText(text);
        else // never as rich text: a "<" in a description is text
            edit->setPlainText(text);
    }
};

struct CheckBinding
{
    const char* column;
    QCheckBox* box;
};

struct ChoiceBinding
{
    const char* column;
    QComboBox* combo;
};

// The further text columns in the order the submit compares them; the name comes first.
QList<TextBinding> furtherTexts(const Ui_KVZProjectDataWidgetClass& ui)
{
    return {{"headline_left", ui.lineEditHeadlineLeft, nullptr},
            {"headline_center", ui.lineEditHeadlineCenter, nullptr},
            {"headline_right", ui.lineEditHeadlineRight, nullptr},
            {"footer_left", ui.lineEditFooterLeft, nullptr},
            {"footer_center", ui.lineEditFooterCenter, nullptr},
            {"footer_right", ui.lineEditFooterRight, nullptr},
            {"projectnumber", ui.lineEditProjectNumber, nullptr},
            {"projectaddress", nullptr, ui.te_projectaddress},
            {"projectdescription", nullptr, ui.te_projectdescription}};
}

QList<CheckBinding> checks(const Ui_KVZProjectDataWidgetClass& ui)
{
    return {{"display_empty_categories", ui.checkBoxEmptyCategories},
            {"show_projectname", ui.cb_projectname},
            {"show_projectnumber", ui.cb_projectnumber},
            {"show_headleft", ui.cb_headleft},
            {"show_headcenter", ui.cb_headcenter},
            {"show_headright", ui.cb_headright},
            {"show_footerleft", ui.cb_footleft},
            {"show_footercenter", ui.cb_footcenter},
            {"show_footerright", ui.cb_footright},
            {"show_projectaddress", ui.cb_projectaddress},
            {"show_projectdescription", ui.cb_projectdescription},
            {"show_address1", ui.cb_address1},
            {"show_address2", ui.cb_address2},
            {"show_address3", ui.cb_address3}};
}

QList<ChoiceBinding> choices(const Ui_KVZProjectDataWidgetClass& ui)
{
    return {
        {"address1", ui.combo_address1}, {"address2", ui.combo_address2}, {"address3", ui.combo_address3}};
}

// 0 and -1 both mean that no company is chosen.
int choiceId(const QVariant& value)
{
    // A NULL also becomes 0 through toInt, while a real id such as 7 passes unchanged. Comparing
    // ids in this form keeps a stored -1 from looking like a change.
    return qMax(0, value.toInt());
}
} // namespace

KVZProjectDataWidget::KVZProjectDataWidget(QWidget* parent)
    : KVZEditingDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    // The dialog stays disabled until slotDocumentOpened has bound the models and loaded the
    // record.
    setEnabled(false);
    setUpCompanyView(ui.tableViewCompanies1);
    setUpCompanyView(ui.tableViewCompanies2);
    restoreGeometry(CKzSettings().value(GeometryKey).toByteArray());
    // The project page scrolls upright on a low screen, never sideways.
    QScrollArea* page = ui.scrollAreaProjectData;
    page->setMinimumWidth(page->widget()->minimumSizeHint().width() +
                          page->verticalScrollBar()->sizeHint().width());
    KVZTextRoom::fitTexts(this);
    connect(ui.pbPrint, &QPushButton::clicked, this, &KVZProjectDataWidget::sl_printProjectData);
    connect(ui.pbImport, &QPushButton::clicked, this, &KVZProjectDataWidget::sl_importCompanyData);
    connect(ui.tabWidget, &QTabWidget::currentChanged, this, &KVZProjectDataWidget::slot_tabChanged);
    setUpOutputFormats();
    // Taken after the format controls are set up, so that filling them does not count as a change
    // in hasChanges.
    formatStateAtOpen = formatState();
}

KVZProjectDataWidget::~KVZProjectDataWidget() = default;

void KVZProjectDataWidget::setUpCompanyView(KVZCompanyTableView* view)
{
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->setSortingEnabled(false);
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->setDropIndicatorShown(true);
    view->setDragDropMode(QAbstractItemView::InternalMove);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A company row added for typing and left untouched is taken back, and is no change.
    view->setDropsUntouchedRows(true);
    // addCompany saves the flag before it appends. Putting that value back undoes just the mark of
    // the untouched row: if the lists were changed before, the flag stays true.
    connect(view, &KVZTableView::untouchedRowTakenBack, this, [this] {
        if (boundDocument)
            boundDocument->companiesModified = companiesModifiedBeforeAdd;
    });
}

void KVZProjectDataWidget::bindCompanyView(KVZCompanyTableView* view, KVZSqlTableModel* model,
                                           const QString& widthsKey)
{
    // The model has to be set first, because hiding columns and applying widths need the columns
    // it brings.
    view->setModel(model);
    for (const char* column : {"id", "category", "pos"})
        view->setColumnHidden(QLatin1String(column), true);
    view->applyCompanyWidths(widthsKey, true);
    view->floorColumnsAtHeaders();
    view->resizeColumns();
    view->setSortingEnabled(false);
}

void KVZProjectDataWidget::slotDocumentOpened(KVZDocument* doc)
{
    boundDocument = doc;
    companyModel1 = doc->modelCompany1();
    bindCompanyView(ui.tableViewCompanies1, companyModel1, KVZTableView::Company1ColumnsKey);
    // List 1 asks and removes here; list 2's view removes by itself.
    ui.tableViewCompanies1->setFlagAutodelete(false);
    companyModel2 = doc->modelCompany2();
    bindCompanyView(ui.tableViewCompanies2, companyModel2, KVZTableView::Company2ColumnsKey);
    ui.tableViewCompanies2->setFlagAutodelete(true);
    delete allCompanyModel;
    // This has to come before actionRevert, which looks up the stored address ids in this model to
    // set the combo boxes.
    allCompanyModel = createAllCompanyModel();
    actionRevert();
    setEnabled(true);
}

void KVZProjectDataWidget::slotDocumentClosed(KVZDocument*)
{
    boundDocument = nullptr;
    setEnabled(false);
    // The views let go of the models before the pointers to them are cleared.
    ui.tableViewCompanies1->setModel(nullptr);
    ui.tableViewCompanies2->setModel(nullptr);
    companyModel1 = nullptr;
    companyModel2 = nullptr;
    ui.lineEditProjectname->clear();
    for (const TextBinding& text : furtherTexts(ui))
        text.setText(QString());
    for (const CheckBinding& check : checks(ui)) {
        if (check.box != ui.checkBoxEmptyCategories)
            check.box->setChecked(false);
    }
    delete allCompanyModel; // the combo boxes let go of it
    allCompanyModel = nullptr;
}

AllCompanyModel* KVZProjectDataWidget::createAllCompanyModel()
{
    auto* model = new AllCompanyModel(this, *KVZDocument::database());
    model->setFilter(AllCompanyModel::BothListsFilter);
    model->select();
    // Fetch everything, so that the lookup between ids and combo box rows covers all companies and
    // not just a first batch. The database pointer is dereferenced above, so a document has to be
    // open.
    model->fetchAll();
    for (const ChoiceBinding& choice : choices(ui)) {
        // A new model resets the combo box's choice. Whoever calls this must set the choices
        // again, as actionRevert does after opening and updateAllCompanyModel does itself.
        choice.combo->setModel(model);
        choice.combo->setModelColumn(1);
    }
    return model;
}

void KVZProjectDataWidget::updateAllCompanyModel()
{
    if (!boundDocument)
        return;
    // The ids are remembered, not the rows, since a company's row can change with the new model:
    // id 7 may move from row 2 to row 3 when another company comes in before it.
    QList<int> chosen;
    for (const ChoiceBinding& choice : choices(ui))
        chosen << (allCompanyModel ? allCompanyModel->getIdForIndex(choice.combo->currentIndex()) : 0);
    AllCompanyModel* old = allCompanyModel;
    allCompanyModel = createAllCompanyModel();
    // The old model goes after the combo boxes have the new one, and after the chosen ids were
    // read from it.
    delete old;
    const QList<ChoiceBinding> combos = choices(ui);
    for (int i = 0; i < combos.size(); ++i)
        combos.at(i).combo->setCurrentIndex(allCompanyModel->getIndexForId(chosen.at(i)));
}

void KVZProjectDataWidget::setListFilters(bool dialogOpen)
{
    // Both callers that widen the filter write or drop pending edits first, since a QSqlTableModel
    // selects its rows afresh when the filter changes.
    if (companyModel1)
        companyModel1->setFilter(dialogOpen ? OpenFilterCompany1 : OutsideFilterCompany1);
    if (companyModel2)
        companyModel2->setFilter(dialogOpen ? OpenFilterCompany2 : OutsideFilterCompany2);
}

void KVZProjectDataWidget::loadRecord()
{
    // A freshly loaded record may bring the headline reminder again, even for the same text.
    headerReminded = false;
    KVZSqlTableModel* record = boundDocument ? boundDocument->modelKvz() : nullptr;
    // Without a record every value is a null QVariant, which empties the texts, clears the boxes
    // and gives the choices id 0.
    const auto value = [record](const char* column) {
        return record ? record->dataById(ProjectRecordId, QLatin1String(column), Qt::EditRole) : QVariant();
    };
    ui.lineEditProjectname->setText(value("name").toString());
    for (const TextBinding& text : furtherTexts(ui))
        text.setText(value(text.column).toString());
    for (const CheckBinding& check : checks(ui))
        check.box->setChecked(value(check.column).toBool());
    for (const ChoiceBinding& choice : choices(ui)) {
        const int id = choiceId(value(choice.column));
        choice.combo->setCurrentIndex(allCompanyModel ? allCompanyModel->getIndexForId(id) : -1);
    }
}

quint64 KVZProjectDataWidget::checkBoxSignature() const
{
    quint64 signature = 0;
    // One bit per box, the first found in the highest place: checked, unchecked, checked gives 1,
    // 2, 5. The number holds 64 boxes; with more, the first ones would be shifted out.
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        signature = (signature << 1) + (box->isChecked() ? 1 : 0);
    return signature;
}

void KVZProjectDataWidget::actionRevert()
{
    for (KVZSqlTableModel* model : {companyModel1, companyModel2}) {
        if (model)
            model->revertAll();
    }
    if (boundDocument && boundDocument->modelKvz())
        boundDocument->modelKvz()->revertAll();
    // The models are reverted above, so the form now shows the stored values and not edits that
    // were just dropped.
    loadRecord();
    checkBoxSignatureAtRevert = checkBoxSignature();
    setListFilters(false);
    KVZCompanySort::reset();
}

QList<KVZProjectDataWidget::RecordValue> KVZProjectDataWidget::recordValues() const
{
    // Needs an open document; actionSubmit and hasChanges test for one before they get here.
    KVZSqlTableModel* record = boundDocument->modelKvz();
    const auto stored = [record](const char* column) {
        return record->dataById(ProjectRecordId, QLatin1String(column), Qt::EditRole);
    };
    const QString name = ui.lineEditProjectname->text();
    // The name has to stay first, because writeRecord reads the name change from the first
    // element. The third value tells whether the form equals the record, and the last whether a
    // change counts as master data: true for texts, false for check boxes and choices.
    QList<RecordValue> values{{"name", name, stored("name").toString() == name, true}};
    for (const TextBinding& text : furtherTexts(ui))
        values.append({text.column, text.text(), stored(text.column).toString() == text.text(), true});
    for (const CheckBinding& check : checks(ui)) {
        const bool on = check.box->isChecked();
        values.append({check.column, on, stored(check.column).toBool() == on, false});
    }
    for (const ChoiceBinding& choice : choices(ui)) {
        const int id = allCompanyModel ? allCompanyModel->getIdForIndex(choice.combo->currentIndex()) : 0;
        values.append({choice.column, id, choiceId(stored(choice.column)) == id, false});
    }
    return values;
}

bool KVZProjectDataWidget::writeRecord(bool* nameChanged)
{
    KVZSqlTableModel* record = boundDocument->modelKvz();
    const QList<RecordValue> values = recordValues();
    *nameChanged = !values.first().stored;
    // A record the user left as it was is not written. Once written, it holds what the form
    // shows: a choice stored as -1 or NULL is written as the form's "none" too.
    if (std::all_of(values.cbegin(), values.cend(), [](const RecordValue& value) { return value.stored; }))
        return true;
    for (const RecordValue& value : values) {
        const QLatin1String column(value.column);
        // Skips a value that is the same in the record itself. If address2 is stored as -1 and the
        // user changes just the name, address2 counts as unchanged but differs from the form's 0,
        // so 0 is written along with the name.
        if (value.stored && record->dataById(ProjectRecordId, column, Qt::EditRole) == value.value)
            continue;
        if (!value.stored && value.masterData)
            boundDocument->masterDataModified = true;
        record->setDataById(ProjectRecordId, column, value.value, Qt::EditRole);
    }
    if (!record->submitAll()) {
        CKzShared::check_sql_error(record->lastError(), ClassName, QStringLiteral("actionSubmit"), __LINE__);
        // The controls keep the edits; the next submit writes them all again.
        record->revertAll();
        return false;
    }
    return true;
}

bool KVZProjectDataWidget::submitList(KVZSqlTableModel* model)
{
    // Asked before submitAll, after which the model is no longer dirty.
    const bool pending = model->isDirty();
    if (!model->submitAll()) {
        CKzShared::check_sql_error(model->lastError(), ClassName, QStringLiteral("actionSubmit"), __LINE__);
        return false;
    }
    // Marking the document here covers the case that list 1 is written and list 2 or the record
    // then fails, which ends actionSubmit early.
    if (pending && boundDocument->companiesModified)
        boundDocument->masterDataModified = true;
    return true;
}

bool KVZProjectDataWidget::actionSubmit()
{
    // Without a document there is nothing to write, and true lets accept() close the dialog.
    if (!boundDocument)
        return true;
    // Untouched new rows go before the lists are submitted, or they would be written as empty
    // companies.
    for (KVZCompanyTableView* view : {ui.tableViewCompanies1, ui.tableViewCompanies2})
        view->dropUntouchedRow();
    // The first failure stops the submit: list 2 is not tried after list 1 fails, and the record
    // is not written after either. The dialog then keeps its narrow filters.
    if (!submitList(companyModel1) || !submitList(companyModel2))
        return false;
    if (boundDocument->companiesModified)
        boundDocument->masterDataModified = true;
    bool nameChanged = false;
    if (!writeRecord(&nameChanged))
        return false;
    setListFilters(false);
    // Emitted last, when the new name is stored and a receiver can read it from the record.
    if (nameChanged)
        emit si_updateEntryWidget();
    return true;
}

int KVZProjectDataWidget::exec()
{
    // The dialog runner calls back here to show the dialog.
    if (running)
        return QDialog::exec();
    // Runs on the outer call alone; the nested call has returned above, so filters and baseline
    // are set once per showing.
    setListFilters(true);
    for (KVZTableView* list : {ui.tableViewCompanies1, ui.tableViewCompanies2})
        list->keepValuesWhole();
    formatStateAtOpen = formatState();
    running = true;
    const int result = KVZDialogs::exec(this);
    running = false;
    return result;
}

void KVZProjectDataWidget::accept()
{
    // A failed submit leaves the dialog open with its contents, so the user can correct them or
    // cancel.
    if (!actionSubmit())
        return;
    QDialog::accept();
}

void KVZProjectDataWidget::on_pushButtonOk_clicked()
{
    // Formats and column widths are stored before accept(), so they stay stored even if the submit
    // fails and the dialog remains open.
    saveCompanyOutputFormat2Settings();
    saveCompanyOutputFormat1Settings();
    storeCompanyColumnWidths();
    accept();
}

void KVZProjectDataWidget::on_pushButtonCancel_clicked()
{
    reject();
}

bool KVZProjectDataWidget::hasChanges() const
{
    // The format settings are compared first because they can change without a document, while the
    // lists and the record need one.
    if (formatState() != formatStateAtOpen)
        return true;
    if (!boundDocument)
        return false;
    for (const KVZSqlTableModel* list : {companyModel1, companyModel2}) {
        if (list && list->isDirty())
            return true;
    }
    const QList<RecordValue> values = recordValues();
    return std::any_of(values.cbegin(), values.cend(),
                       [](const RecordValue& value) { return !value.stored; });
}

void KVZProjectDataWidget::dropChanges()
{
    restoreCompanyOutputFormat2Settings();
    updateFormat2Controls();
    restoreCompanyOutputFormat1Settings();
    updateFormat1Controls();
    // Window geometry and column widths are kept even when the edits are dropped.
    storeCompanyColumnWidths();
    actionRevert();
}

// The close button leaves as Cancel does, through reject().
void KVZProjectDataWidget::closeEvent(QCloseEvent* event)
{
    storeCompanyColumnWidths();
    KVZEditingDialog::closeEvent(event);
}

void KVZProjectDataWidget::showEvent(QShowEvent* event)
{
    // Stored widths are applied once more on the first show after this flag was set; clearing it
    // lets later shows keep the widths the user has set.
    if (importedSettings) {
        if (ui.tableViewCompanies1->applyCompanyWidths(KVZTableView::Company1ColumnsKey, false))
            ui.tableViewCompanies1->resizeColumns();
        if (ui.tableViewCompanies2->applyCompanyWidths(KVZTableView::Company2ColumnsKey, false))
            ui.tableViewCompanies2->resizeColumns();
        importedSettings = false;
    }
    // The tab widget emits no signal when the page was already current, so slot_tabChanged does
    // not cover a dialog that opens on this page.
    if (ui.tabWidget->currentIndex() == ProjectDataPage)
        updateAllCompanyModel();
    QDialog::showEvent(event);
    updateCurrentState();
}

void KVZProjectDataWidget::storeCompanyColumnWidths()
{
    CKzSettings settings;
    settings.save(GeometryKey, saveGeometry());
    const auto store = [&settings](KVZCompanyTableView* view, const QString& key) {
        KVZSqlTableModel* model = view->kvzModel();
        // With no model there are no columns to measure, and returning here keeps the widths
        // stored earlier.
        if (!model)
            return;
        QList<int> widths;
        const QHeaderView* header = view->horizontalHeader();
        // The stored list begins with the width of the type column; columns before it are left
        // out.
        for (int column = model->fieldIndex(QStringLiteral("type")); column < header->count(); ++column)
            widths << header->sectionSize(column);
        settings.save(key, CKzShared::intlist2strlist(widths));
    };
    store(ui.tableViewCompanies1, KVZTableView::Company1ColumnsKey);
    store(ui.tableViewCompanies2, KVZTableView::Company2ColumnsKey);
}

void KVZProjectDataWidget::activateTab(SettingsType page)
{
    const QString stammdaten = QStringLiteral(":/KVZMainWindow/Resources/4 Stammdaten/");
    if (page == ProjectDataPage) {
        // If this changes the page, slot_tabChanged runs and sets the print button and the address
        // choices.
        ui.tabWidget->setCurrentWidget(ui.tab_projectdata);
        setWindowIcon(QIcon(stammdaten + QStringLiteral("01-stammdaten-projektdaten.ico")));
        return;
    }
    ui.tabWidget->setCurrentWidget(page == CompanyListPage ? ui.tab_companylist
                                                           : ui.tab_company_output_format);
    setWindowIcon(QIcon(stammdaten + QStringLiteral("02-stammdaten-firmenliste.ico")));
}

void KVZProjectDataWidget::setPrintButtonVisible(bool visible)
{
    ui.pbPrint->setVisible(visible);
}

void KVZProjectDataWidget::slot_tabChanged(int index)
{
    // Tab indexes are compared with page constants, so the constants have to follow the order of
    // the tabs.
    ui.pbPrint->setVisible(index != ProjectDataPage && index != CompanyOutputFormatPage);
    if (index == ProjectDataPage)
        updateAllCompanyModel();
}

void KVZProjectDataWidget::slot_rehighlight()
{
    ui.te_projectdescription->slot_rehighlight();
}

void KVZProjectDataWidget::on_lineEditProjectname_editingFinished() {}

void KVZProjectDataWidget::on_lineEditHeadlineLeft_editingFinished()
{
    // Once for each text left (Return and the focus leaving both end the editing), when the user
    // is free for it: in the middle of typing it would stand in front of the next field.
    const QString header = ui.lineEditHeadlineLeft->text();
    // Nothing to remind of when the headline equals the name. For a text already reminded of, the
    // second editingFinished ends here; a different text brings the notice again.
    if (header == ui.lineEditProjectname->text() || (headerReminded && header == remindedHeader))
        return;
    headerReminded = true;
    remindedHeader = header;
    KVZWhenFree::atWindow(this, [this] {
        // Tested again because the call may run later, when the user has already corrected one of
        // the two fields.
        if (ui.lineEditHeadlineLeft->text() == ui.lineEditProjectname->text())
            return;
        const KVZBoxKind unasked(KVZTypedKeys::Kind::Unasked);
        // If the dialog has been closed in the meantime, the box appears over its parent window.
        KVZMessageBox::information(
            isVisible() ? static_cast<QWidget*>(this) : parentWidget(), tr("Projektname"),
            tr("Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!"));
    });
}

void KVZProjectDataWidget::on_tableViewCompanies1_signalButtonAddClicked()
{
    addCompany(1);
}

void KVZProjectDataWidget::on_tableViewCompanies2_signalButtonAddClicked()
{
    addCompany(2);
}

void KVZProjectDataWidget::addCompany(int list)
{
    if (!boundDocument)
        return;
    // Before the new row (at most once a run), so that the notice never comes up between the
    // cells of a row being typed.
    boundDocument->showDataProtectionMessage();
    // Saved before the append, for the handler in setUpCompanyView that restores it when the row
    // is taken back untouched.
    companiesModifiedBeforeAdd = boundDocument->companiesModified;
    const int row = list == 1 ? boundDocument->appendCompany1(QString()) : boundDocument->appendCompany2();
    if (row < 0)
        CKzShared::check_sql_error((list == 1 ? companyModel1 : companyModel2)->lastError(), ClassName,
                                   QStringLiteral("addCompany"), __LINE__);
    (list == 1 ? ui.tableViewCompanies1 : ui.tableViewCompanies2)->scrollToBottom();
    boundDocument->companiesModified = true;
}

void KVZProjectDataWidget::on_tableViewCompanies1_signalButtonDeleteClicked()
{
    if (!boundDocument)
        return;
    // The view does not delete in list 1, so the question and the removal happen here. No is the
    // default button, and with single selection the first index gives the row.
    const QItemSelectionModel* selection = ui.tableViewCompanies1->selectionModel();
    const QModelIndexList selected = selection ? selection->selectedIndexes() : QModelIndexList();
    if (!selected.isEmpty()) {
        if (KVZMessageBox::question(this, tr("Eintrag entfernen"),
                                    tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        companyModel1->removeRows(selected.first().row(), 1);
    }
    boundDocument->companiesModified = true;
}

void KVZProjectDataWidget::on_tableViewCompanies2_signalButtonDeleteClicked()
{
    // The view of list 2 removes the row itself, which leaves just the mark to set here.
    if (boundDocument)
        boundDocument->companiesModified = true;
}

void KVZProjectDataWidget::sl_printProjectData()
{
    // Printing starts after the edits are stored, and a failed submit cancels it.
    if (!actionSubmit())
        return;
    // actionSubmit has widened the filters, but the dialog is still open, so the narrow ones come
    // back before the signal. On the output format page no signal is sent.
    setListFilters(true);
    if (ui.tabWidget->currentWidget() == ui.tab_projectdata)
        emit si_printProjectdata();
    else if (ui.tabWidget->currentWidget() == ui.tab_companylist)
        emit si_printCompanyList();
}

void KVZProjectDataWidget::sl_importCompanyData()
{
    // The lists are written before the import adds to them.
    if (!actionSubmit())
        return;
    // actionSubmit also returns true without a document, so the document is tested again, along
    // with whether an import function is set.
    if (importCompanies && boundDocument)
        importCompanies(boundDocument, this);
    // Narrows the filters again after actionSubmit widened them, whether or not an import ran.
    setListFilters(true);
}
