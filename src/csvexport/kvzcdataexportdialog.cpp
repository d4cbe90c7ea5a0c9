/*
 * Sets up the export dialog and keeps its controls in step with the chosen table. The constructor
 * creates the widgets, fills the table combo, picks the start table, lays everything out and
 * connects the signals last, so this setup reaches no slot. The company list and the stored
 * choices come later, in showEvent. tableIndex_ is the state the methods share: a new choice in
 * the combo first sets it, then showSortChoices and populateCompanyList read it. The check boxes
 * for companies and dates switch the controls they govern through slots, also when restoreSettings
 * sets them.
 */
#include "kvzcdataexportdialog.h"

#include "ckzsettings.h"
#include "kvzbuttonrole.h"
#include "kvzclock.h"
#include "kvzdateedit.h"
#include "kvzopeningfocus.h"
#include "kvztaborder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const char* const ExportIcon = ":/KVZMainWindow/Resources/6 Einstellungen/07-einstellungen-texte-druck.ico";
const char* const CancelIcon = ":/KVZMainWindow/Resources/icon-allgemein-cancel.png";

// Each call makes a new line, as a widget can stand in a layout only once.
QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMidLineWidth(0);
    line->setEnabled(false);
    return line;
}

// The table named by the stored choice: 0 when nothing (or -1) is stored, 0 for a text
// that is no number.
int rememberedTable()
{
    QVariant value;
    const int index = CKzSettings().read(KVZCDataExportDialog::SelectedTableKey, value) ? value.toInt() : -1;
    return index == -1 ? 0 : index;
}
} // namespace

KVZCDataExportDialog::KVZCDataExportDialog(QWidget* parent, int currentEntryId, int tableIndex,
                                           KVZDocument* document)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      currentEntryId_(currentEntryId), tableIndex_(tableIndex), document_(document)
{
    createControls();
    setWindowIcon(QIcon(QString::fromUtf8(ExportIcon)));
    setWindowTitle(tr("Tabellen exportieren"));
    // The combo makes its first inserted item current; with the slot not yet connected, that
    // leaves tableIndex_ alone.
    populateTableSelection();

    // Only -1 asks for the remembered table; another index is taken as given.
    tableIndex_ = tableIndex == -1 ? rememberedTable() : tableIndex;
    // The entry is looked up by the index stored as its data, not by its place. findData gives -1
    // for an index without an entry, and the combo then shows no table.
    comboBoxTable->setCurrentIndex(comboBoxTable->findData(QVariant(tableIndex_), Qt::UserRole,
                                                           Qt::MatchExactly | Qt::MatchCaseSensitive));

    rbActualEntry->setChecked(true);
    rbSortByDate->setChecked(true);
    rbAscending->setChecked(true);
    // Has to match the unchecked company filter here, because the filter's slot runs only when its
    // state changes.
    enableCompanyChoice(false);

    const QDate today = KVZClock::today();
    // Both fields start disabled, as the date filter starts off; dateFilterChanged enables them
    // later.
    for (KVZDateEdit* field : {dateEditFrom, dateEditTo}) {
        // Choosing a range is no edit of the diary.
        field->setMarksDocument(false);
        field->setHoldsRefused(true);
        field->setDate(today);
        field->setEnabled(false);
        field->setMinimumWidth(75);
    }
    checkBoxDateFilter->setChecked(false);

    layOut();
    // Called directly, since the combo's signal is not connected yet and would not adapt the sort
    // texts to the start table.
    showSortChoices();
    // Has to be done before the first show: restoreSettings relies on the slots to enable the
    // company and date controls.
    connectControls();
}

// Creates the controls with their texts; their arrangement follows in layOut. The group boxes come
// first because many of the other controls take them as parent.
void KVZCDataExportDialog::createControls()
{
    groupBoxDataSelection = new QGroupBox(tr("Datenauswahl"), this);
    groupBoxCompanies = new QGroupBox(tr("Firmen"), this);
    comboBoxTable = new QComboBox(groupBoxDataSelection);
    pbCancel = new QPushButton(QIcon(QString::fromUtf8(CancelIcon)), tr("Abbrechen"), this);
    KVZButtonRole::set(pbCancel, QDialogButtonBox::RejectRole);
    pbExportData = new QPushButton(QIcon(QString::fromUtf8(ExportIcon)), tr("Daten exportieren"), this);
    pbExportData->setDefault(true);
    pbCheckAllCompanies = new QPushButton(tr("Alle auswählen"), groupBoxCompanies);
    pbUncheckAllCompanies = new QPushButton(tr("Auswahl aufheben"), groupBoxCompanies);
    pbReverseCompanySelection = new QPushButton(tr("Auswahl umkehren"), groupBoxCompanies);
    rbAllEntries = new QRadioButton(tr("Daten aller Bauberichte"), groupBoxDataSelection);
    rbActualEntry = new QRadioButton(tr("Daten aus aktuellem Baubericht"), groupBoxDataSelection);
    checkBoxCompanyFilter = new QCheckBox(tr("Nur Daten der Firma"), groupBoxDataSelection);
    checkBoxAnonymous = new QCheckBox(tr("Daten ohne Firmenzuordnung"), groupBoxDataSelection);
    checkBoxDateFilter = new QCheckBox(tr("Nach Datum"), groupBoxDataSelection);
    labelFrom = new QLabel(tr("von"), groupBoxDataSelection);
    labelTo = new QLabel(tr("bis"), groupBoxDataSelection);
    dateEditFrom = new KVZDateEdit(groupBoxDataSelection);
    dateEditTo = new KVZDateEdit(groupBoxDataSelection);
    // The sort radios have the dialog as parent only for now: layOut puts them into the sorting
    // box, whose layout makes that box their parent.
    rbSortByDate = new QRadioButton(tr("Nach Datum"), this);
    rbSortByRemedyDate = new QRadioButton(tr("Nach Beseitigungsdatum"), this);
    rbAscending = new QRadioButton(tr("Aufsteigend"), this);
    rbDescending = new QRadioButton(tr("Absteigend"), this);
    rbSortByCompany = new QRadioButton(tr("Nach Firmenname"), this);
    listWidgetCompanies = new QListWidget(groupBoxCompanies);
}

// Nests the layouts from the inside out. A layout made without a parent gets its owner when it is
// added to another one, and the outermost belongs to the dialog.
void KVZCDataExportDialog::layOut()
{
    auto* selection = new QVBoxLayout(groupBoxDataSelection);
    selection->addWidget(new QLabel(tr("Tabelle für den Export auswählen"), groupBoxDataSelection));
    selection->addWidget(comboBoxTable);
    selection->addWidget(separator(groupBoxDataSelection));
    selection->addWidget(rbActualEntry);
    selection->addWidget(rbAllEntries);
    selection->addWidget(separator(groupBoxDataSelection));
    selection->addWidget(checkBoxCompanyFilter);
    selection->addWidget(checkBoxAnonymous);
    selection->addWidget(separator(groupBoxDataSelection));
    selection->addWidget(checkBoxDateFilter);
    auto* range = new QHBoxLayout;
    auto* from = new QHBoxLayout;
    from->addWidget(labelFrom);
    from->addWidget(dateEditFrom);
    auto* to = new QHBoxLayout;
    to->addWidget(labelTo);
    to->addWidget(dateEditTo);
    range->addLayout(from);
    range->addStretch();
    range->addLayout(to);
    selection->addLayout(range);
    auto* reports = new QButtonGroup(groupBoxDataSelection);
    reports->addButton(rbAllEntries, 0);
    reports->addButton(rbActualEntry, 1);

    auto* sorting = new QGroupBox(tr("Sortierung"), this);
    auto* grid = new QGridLayout(sorting);
    grid->setColumnMinimumWidth(0, 10);
    int row = 0;
    // The casts give the braced list one element type; a loop over mixed pointer types would not
    // compile. The widgets take the rows 0 to 5 in this order.
    for (QWidget* w : {static_cast<QWidget*>(rbSortByDate), static_cast<QWidget*>(rbSortByRemedyDate),
                       static_cast<QWidget*>(rbSortByCompany), static_cast<QWidget*>(separator(sorting)),
                       static_cast<QWidget*>(rbAscending), static_cast<QWidget*>(rbDescending)})
        grid->addWidget(w, row++, 0);
    // All five radios now share one parent, and Qt lets only one of such siblings be checked. The
    // two groups keep criterion and direction apart, so that choosing a direction does not uncheck
    // the criterion.
    auto* criterion = new QButtonGroup(sorting);
    for (QRadioButton* radio : {rbSortByDate, rbSortByRemedyDate, rbSortByCompany})
        criterion->addButton(radio);
    auto* direction = new QButtonGroup(sorting);
    direction->addButton(rbAscending);
    direction->addButton(rbDescending);

    auto* companies = new QVBoxLayout(groupBoxCompanies);
    companies->addWidget(listWidgetCompanies);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(pbCheckAllCompanies);
    buttons->addWidget(pbUncheckAllCompanies);
    buttons->addWidget(pbReverseCompanySelection);
    buttons->addStretch();
    companies->addLayout(buttons);

    auto* left = new QVBoxLayout;
    left->addWidget(groupBoxDataSelection);
    left->addWidget(sorting);
    auto* right = new QVBoxLayout;
    right->addWidget(groupBoxCompanies);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(pbExportData);
    commands->addWidget(pbCancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(commands);

    // Tab goes in reading order, the buttons below last.
    KVZTabOrder::chain({comboBoxTable, rbActualEntry, rbAllEntries, checkBoxCompanyFilter, checkBoxAnonymous,
                        checkBoxDateFilter, dateEditFrom, dateEditTo, rbSortByDate, rbSortByRemedyDate,
                        rbSortByCompany, rbAscending, rbDescending, listWidgetCompanies, pbCheckAllCompanies,
                        pbUncheckAllCompanies, pbReverseCompanySelection, pbExportData, pbCancel});
}

// Runs once, from the constructor; a second call would connect the signals again and run each slot
// twice.
void KVZCDataExportDialog::connectControls()
{
    connect(checkBoxCompanyFilter, &QCheckBox::stateChanged, this,
            &KVZCDataExportDialog::companyFilterChanged);
    connect(pbCancel, &QPushButton::clicked, this, &KVZCDataExportDialog::reject);
    connect(pbCheckAllCompanies, &QPushButton::clicked, this,
            &KVZCDataExportDialog::pbCheckAllCompaniesClicked);
    connect(pbUncheckAllCompanies, &QPushButton::clicked, this,
            &KVZCDataExportDialog::pbUncheckAllCompaniesClicked);
    connect(pbReverseCompanySelection, &QPushButton::clicked, this,
            &KVZCDataExportDialog::pbReverseCompanySelectionClicked);
    connect(pbExportData, &QPushButton::clicked, this, &KVZCDataExportDialog::exportDataClicked);
    connect(checkBoxDateFilter, &QCheckBox::stateChanged, this, &KVZCDataExportDialog::dateFilterChanged);
    // currentIndexChanged is overloaded, so the variant with the int has to be named.
    connect(comboBoxTable, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KVZCDataExportDialog::tableSelectionIndexChanged);
}

// Adds the tables in catalogue order, each with its index as item data. The constructor, the
// selection slot and saveSettings go by that data, so an entry's place in the combo carries no
// meaning.
void KVZCDataExportDialog::populateTableSelection()
{
    for (const KVZCDataExportCatalogue::Table& table : KVZCDataExportCatalogue::tables())
        comboBoxTable->insertItem(comboBoxTable->count(), tr(table.name), QVariant(table.index));
}

// The position passed in is ignored; the table comes from the item's data. tableIndex_ must be set
// before the two calls, as both read it. The company list is reloaded only if the new table needs
// another kind.
void KVZCDataExportDialog::tableSelectionIndexChanged(int)
{
    tableIndex_ = comboBoxTable->currentData(Qt::UserRole).toInt();
    showSortChoices();
    populateCompanyList();
}

// Offers the remedy date only for tables that have one. Beside it the first choice is worded as
// the entry date, to tell the two dates apart; alone it is just the date. An index without a table
// is handled like a table without a remedy date.
void KVZCDataExportDialog::showSortChoices()
{
    const KVZCDataExportCatalogue::Table* table = KVZCDataExportCatalogue::table(tableIndex_);
    if (table && table->hasRemedyDate()) {
        rbSortByDate->setText(tr("Nach Erfassungsdatum"));
        rbSortByRemedyDate->setText(tr(table->remedyText));
        rbSortByRemedyDate->show();
    } else {
        rbSortByDate->setText(tr("Nach Datum"));
        rbSortByRemedyDate->hide();
    }
}

// Qt passes the state as an int, 0 for unchecked and 2 for checked. A partial check, 1, would
// leave the list disabled.
void KVZCDataExportDialog::companyFilterChanged(int state)
{
    enableCompanyChoice(state == Qt::Checked);
}

// Disabling leaves the check marks in the list, so switching the filter off and on again loses no
// choice.
void KVZCDataExportDialog::enableCompanyChoice(bool on)
{
    listWidgetCompanies->setEnabled(on);
    pbCheckAllCompanies->setEnabled(on);
    pbUncheckAllCompanies->setEnabled(on);
    pbReverseCompanySelection->setEnabled(on);
}

// Disabled fields keep their dates. exportDataClicked reads them only with the filter on, while
// saveSettings stores them either way.
void KVZCDataExportDialog::dateFilterChanged(int state)
{
    dateEditFrom->setEnabled(state == Qt::Checked);
    dateEditTo->setEnabled(state == Qt::Checked);
}

// The order matters: populateCompanyList fills the list, then restoreSettings checks companies in
// it and applies the other stored choices, and the focus helper is called once the controls are in
// their restored state. If the dialog is shown again with the same kind of list,
// populateCompanyList returns at once and the loaded list stays.
void KVZCDataExportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    populateCompanyList();
    restoreSettings();
    KVZOpeningFocus::followChoices(this);
}
