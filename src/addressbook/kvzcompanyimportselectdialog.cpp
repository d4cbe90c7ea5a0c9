/*
 * Lets the user assign file columns to company fields and then writes the records or passes them
 * on to a choice per record. The combo boxes hold the assignment: fieldMap reads it from them when
 * the import starts, while assignedFields is a derived copy used for colouring. That copy is
 * refreshed when a box loses the focus. Paging through the records changes only the displayed
 * values, never the assignment or the first record to import.
 */
#include "kvzcompanyimportselectdialog.h"

#include "ckzshared.h"
#include "kvzcompanyimportselectcombobox.h"
#include "kvzcompanyimportselectrecordsdialog.h"
#include "kvzcompanylistwriter.h"
#include "kvzdialogs.h"
#include "kvzmessagebox.h"

#include <QColor>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

namespace {
// Entry 0 means no assignment, so entry n stands for company field n - 1; "PLZ" is entry 6 and
// field 5.
const int EntryCount = 12; // "nicht zuordnen" and the eleven company fields
} // namespace

KVZCompanyImportSelectDialog::KVZCompanyImportSelectDialog(KVZDocument* document,
                                                           const QList<QStringList>& records, int columnCount,
                                                           int firstRecord, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      records(records), columns(columnCount), firstToImport(firstRecord),
      recordLabelText(tr("Angezeigter Datensatz der Import-Datei: %1"))
{
    ui.setupUi(this);
    // setChecked does not emit clicked, so no slot runs here. The button has to agree with the
    // initial value of targetList, which is TargetFirms.
    ui.rbCompany2->setChecked(true);
    QTableWidget* table = ui.twAssignTable;
    table->setRowCount(columns);
    table->setColumnCount(2);
    setTableDataColumn(0);
    createComboboxes4Table();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Import-Datei")));
    table->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Firmenliste")));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui.lblActRowIdx->setText(recordLabelText.arg(1));
    // Measures the header sections, so it must follow the setting of both captions.
    floorTextWidths();
    connect(ui.pbFirstRecord, &QPushButton::clicked, this,
            &KVZCompanyImportSelectDialog::slot_pbFirstRecord_clicked);
    connect(ui.pbNextRecord, &QPushButton::clicked, this,
            &KVZCompanyImportSelectDialog::slot_pbNextRecord_clicked);
    connect(ui.pbPrevRecord, &QPushButton::clicked, this,
            &KVZCompanyImportSelectDialog::slot_pbPrevRecord_clicked);
    connect(ui.pbCancel, &QPushButton::clicked, this, &KVZCompanyImportSelectDialog::slot_pbCancel_clicked);
    connect(ui.pbImport, &QPushButton::clicked, this, &KVZCompanyImportSelectDialog::slot_pbImport_clicked);
    connect(ui.rbCompany1, &QRadioButton::clicked, this,
            &KVZCompanyImportSelectDialog::slot_rbCompany1_clicked);
    connect(ui.rbCompany2, &QRadioButton::clicked, this,
            &KVZCompanyImportSelectDialog::slot_rbCompany2_clicked);
    connect(ui.rbAssignRecords, &QRadioButton::clicked, this,
            &KVZCompanyImportSelectDialog::slot_rbAssignRecords_clicked);
    for (int entry = 1; entry < EntryCount; ++entry)
        assignedFields.insert(entry, false);
}

KVZCompanyImportSelectDialog::~KVZCompanyImportSelectDialog() = default;

// Room for the record line with the highest record number and for both headers: the
// two columns stretch alike, so the table takes twice the wider one.
void KVZCompanyImportSelectDialog::floorTextWidths()
{
    QLabel* record = ui.lblActRowIdx;
    // QLabel's indent is negative while none is set; qMax keeps that from narrowing the label.
    record->setMinimumWidth(record->fontMetrics().horizontalAdvance(recordLabelText.arg(records.size())) +
                            2 * record->margin() + qMax(0, record->indent()));
    QTableWidget* table = ui.twAssignTable;
    const QHeaderView* header = table->horizontalHeader();
    const int widest = qMax(header->sectionSizeHint(0), header->sectionSizeHint(1));
    table->setMinimumWidth(2 * widest + table->verticalHeader()->sizeHint().width() +
                           table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth());
}

// A record number outside the list gives empty cells. setItem deletes the item it replaces, so
// paging does not pile up cells.
void KVZCompanyImportSelectDialog::setTableDataColumn(int record)
{
    const QStringList fields = records.value(record);
    for (int column = 0; column < columns; ++column) {
        // A shorter record leaves no text of a longer one behind.
        auto* cell = new QTableWidgetItem(fields.value(column));
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        ui.twAssignTable->setItem(column, 0, cell);
    }
}

QString KVZCompanyImportSelectDialog::typeEntryText() const
{
    if (targetList == TargetPersons)
        return tr("Typ");
    if (targetList == TargetBothLists)
        return tr("Typ/Gewerk");
    return tr("Gewerk");
}

// The order of the entries is the field numbering used by fieldMap, so a new or moved entry
// changes what is written. The type entry must stay at index 1, where changeTypeItem4Comboboxes
// renames it.
void KVZCompanyImportSelectDialog::createComboboxes4Table()
{
    const QStringList entries = {tr("nicht zuordnen"), typeEntryText(), tr("Vorname"), tr("Nachname"),
                                 tr("Firma"),          tr("Straße"),    tr("PLZ"),     tr("Stadt"),
                                 tr("Telefon"),        tr("Fax"),       tr("Handy"),   tr("E-Mail")};
    for (int row = 0; row < columns; ++row) {
        auto* box = new KVZCompanyImportSelectComboBox(ui.twAssignTable, this);
        box->addItems(entries);
        // The box reads this property when it loses the focus, to leave itself out when the other
        // rows give up the field.
        box->setProperty("row", row);
        // Only an editable box can show a blank text while entry 0 is selected. The read-only line
        // edit keeps the user from typing into it.
        box->setEditable(true);
        box->lineEdit()->setReadOnly(true);
        box->setMaxVisibleItems(entries.size());
        box->setCurrentIndex(0);
        box->clearEditText();
        ui.twAssignTable->setCellWidget(row, 1, box);
    }
}

QComboBox* KVZCompanyImportSelectDialog::assignmentBox(int row) const
{
    return qobject_cast<QComboBox*>(ui.twAssignTable->cellWidget(row, 1));
}

void KVZCompanyImportSelectDialog::changeTypeItem4Comboboxes()
{
    const QString text = typeEntryText();
    for (int row = 0; row < ui.twAssignTable->rowCount(); ++row) {
        if (QComboBox* box = assignmentBox(row))
            box->setItemText(1, text);
    }
}

// Counts afresh from all boxes, so a field that was given up loses its mark. Has to run before
// flagComboboxItems, which only reads the marks.
void KVZCompanyImportSelectDialog::updateAssignedFields()
{
    for (int entry = 1; entry < EntryCount; ++entry)
        assignedFields[entry] = false;
    for (int row = 0; row < ui.twAssignTable->rowCount(); ++row) {
        const QComboBox* box = assignmentBox(row);
        if (box && box->currentIndex() >= 1 && box->currentIndex() < EntryCount)
            assignedFields[box->currentIndex()] = true;
    }
}

void KVZCompanyImportSelectDialog::flagComboboxItems()
{
    for (int row = 0; row < ui.twAssignTable->rowCount(); ++row) {
        QComboBox* box = assignmentBox(row);
        if (!box)
            continue;
        for (int entry = 1; entry < EntryCount; ++entry)
            box->setItemData(entry, QColor(checkComboboxItem(entry) ? Qt::blue : Qt::black),
                             Qt::ForegroundRole);
    }
}

// Entry 0 and numbers out of range have no mark and give false.
bool KVZCompanyImportSelectDialog::checkComboboxItem(int entry) const
{
    return assignedFields.value(entry, false);
}

// If column 0 is set to "Nachname" (entry 3) and column 2 to "PLZ" (entry 6), the map is 2 to 0
// and 5 to 2. Unassigned columns do not appear, so an empty map means that nothing was chosen.
QMap<int, int> KVZCompanyImportSelectDialog::fieldMap() const
{
    QMap<int, int> map;
    for (int row = 0; row < ui.twAssignTable->rowCount(); ++row) {
        const QComboBox* box = assignmentBox(row);
        if (box && box->currentIndex() > 0)
            map.insert(box->currentIndex() - 1, row);
    }
    return map;
}

void KVZCompanyImportSelectDialog::showRecord(int record)
{
    shownIndex = record;
    setTableDataColumn(record);
    ui.lblActRowIdx->setText(recordLabelText.arg(record + 1));
}

void KVZCompanyImportSelectDialog::slot_pbFirstRecord_clicked()
{
    showRecord(0);
}

// Wraps around: with 5 records, index 4 is followed by index 0.
void KVZCompanyImportSelectDialog::slot_pbNextRecord_clicked()
{
    showRecord(shownIndex + 1 < records.size() ? shownIndex + 1 : 0);
}

// Wraps the other way, from index 0 to index 4 of 5 records. qMax keeps the index at 0 when there
// are no records.
void KVZCompanyImportSelectDialog::slot_pbPrevRecord_clicked()
{
    showRecord(shownIndex > 0 ? shownIndex - 1 : qMax(0, records.size() - 1));
}

void KVZCompanyImportSelectDialog::slot_pbCancel_clicked()
{
    reject();
}

// Renaming the type entry keeps the assignments, since only its text changes. The button says
// "Weiter" for both lists because another dialog follows before anything is written.
void KVZCompanyImportSelectDialog::chooseTarget(int target)
{
    targetList = target;
    changeTypeItem4Comboboxes();
    ui.pbImport->setText(target == TargetBothLists ? tr("Weiter") : tr("Importieren"));
}

void KVZCompanyImportSelectDialog::slot_rbCompany1_clicked()
{
    chooseTarget(TargetPersons);
}

void KVZCompanyImportSelectDialog::slot_rbCompany2_clicked()
{
    chooseTarget(TargetFirms);
}

void KVZCompanyImportSelectDialog::slot_rbAssignRecords_clicked()
{
    chooseTarget(TargetBothLists);
}

void KVZCompanyImportSelectDialog::slot_pbImport_clicked()
{
    const QMap<int, int> map = fieldMap();
    if (map.isEmpty()) {
        KVZMessageBox::information(this, tr("fehlerhafte Zuordnung der Felder"),
                                   tr("Sie haben keine Felder der Firmenliste ausgewählt!"));
        return;
    }
    // Persons and firms are written directly, as the target number is also the list number. Only
    // TargetBothLists needs the further dialog.
    if (targetList != TargetBothLists) {
        importInto(targetList, map);
        return;
    }
    KVZCompanyImportSelectRecordsDialog choice(document, map, records, firstToImport, this);
    const int result = KVZDialogs::exec(&choice);
    // Checked before the result, because going back must keep this dialog open however the other
    // one ended. Otherwise this dialog closes with the same outcome.
    if (choice.backFlag())
        return; // back to the assignments
    if (result == QDialog::Accepted)
        accept();
    else
        reject();
}

// Writes every record from firstToImport to the end, whichever record is shown. All entries are
// collected in the writer first and submitted together.
void KVZCompanyImportSelectDialog::importInto(int list, const QMap<int, int>& fieldMap)
{
    CKzShared::set_busy_cursor();
    KVZCompanyListWriter writer(document);
    for (int record = firstToImport; record < records.size(); ++record)
        writer.appendRecord(list, fieldMap, records.at(record));
    // With 10 records and a first index of 2, records 2 to 9 are written and 8 are reported.
    const int added = qMax(0, records.size() - firstToImport);
    // A failed submit closes the dialog as rejected, without the report of added entries.
    if (!writer.submitOrShowError({list}, QStringLiteral("KVZCompanyImportSelectDialog"), __LINE__)) {
        reject();
        return;
    }
    writer.reportAdded(this, tr("Import von Adressen"), added);
    accept();
}
