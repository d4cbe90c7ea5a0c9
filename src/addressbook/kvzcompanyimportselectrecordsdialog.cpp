/*
 * Shows the records of an address file in a table, with a target box in column 0 and the assigned
 * fields after it, and writes the chosen records to the company lists. The constructor sizes the
 * table, then fills boxes, captions and cells from its own copies of the records and the field
 * map. The choices live in the combo boxes alone: the bulk buttons set them through chooseForAll,
 * and the import reads them back. Table row r stands for record firstToImport + r. Back and Cancel
 * both reject, and the back flag tells them apart.
 */
#include "kvzcompanyimportselectrecordsdialog.h"

#include "ckzshared.h"
#include "kvzcompanylistwriter.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

KVZCompanyImportSelectRecordsDialog::KVZCompanyImportSelectRecordsDialog(KVZDocument* document,
                                                                         const QMap<int, int>& fieldMap,
                                                                         const QList<QStringList>& records,
                                                                         int firstRecord, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      fields(fieldMap), records(records), firstToImport(firstRecord)
{
    ui.setupUi(this);
    // With 5 records and firstToImport 1 the table gets 4 rows; a start past the end, such as 7,
    // gives 0 instead of -2. The rows and columns must exist before the steps below put widgets
    // and items into them.
    rows = qMax(0, records.size() - firstToImport);
    ui.twAssignTable->setRowCount(rows);
    ui.twAssignTable->setColumnCount(fields.size() + 1);
    createComboboxes4Table();
    setTableCaptions();
    setTableDataColumns();
    ui.twAssignTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui.twAssignTable->horizontalHeader()->setStretchLastSection(true);
    using D = KVZCompanyImportSelectRecordsDialog;
    connect(ui.pbSelectAll2Company1, &QPushButton::clicked, this, &D::slot_pbSelectAll2Company1_clicked);
    connect(ui.pbSelectAll2Company2, &QPushButton::clicked, this, &D::slot_pbSelectAll2Company2_clicked);
    connect(ui.pbClearSelection, &QPushButton::clicked, this, &D::slot_pbClearSelection_clicked);
    connect(ui.pbBack, &QPushButton::clicked, this, &D::slot_pbBack_clicked);
    connect(ui.pbImport, &QPushButton::clicked, this, &D::slot_pbImport_clicked);
    connect(ui.pbCancel, &QPushButton::clicked, this, &D::slot_pbCancel_clicked);
}

KVZCompanyImportSelectRecordsDialog::~KVZCompanyImportSelectRecordsDialog() = default;

QString KVZCompanyImportSelectRecordsDialog::fieldCaption(int field)
{
    const QStringList captions = {tr("Typ/Gewerk"), tr("Vorname"), tr("Nachname"), tr("Firma"),
                                  tr("Straße"),     tr("PLZ"),     tr("Stadt"),    tr("Telefon"),
                                  tr("Fax"),        tr("Handy"),   tr("E-Mail")};
    // The list is in field number order, so 3 gives "Firma"; a number outside 0 to 10 gives an
    // empty caption.
    return captions.value(field);
}

void KVZCompanyImportSelectRecordsDialog::createComboboxes4Table()
{
    const QStringList entries = {tr("nicht importieren"), tr("Am Bau beteiligte Person"),
                                 tr("Gewerk/Baufirma")};
    for (int row = 0; row < rows; ++row) {
        auto* box = new QComboBox;
        box->addItems(entries);
        // Editable with a read-only line edit: the user cannot type, but the text can be cleared
        // while the index stays at NotImported, so an unchosen row looks blank.
        box->setEditable(true);
        box->lineEdit()->setReadOnly(true);
        box->setMaxVisibleItems(entries.size());
        box->setCurrentIndex(NotImported);
        box->clearEditText();
        ui.twAssignTable->setCellWidget(row, 0, box);
        connect(box, qOverload<int>(&QComboBox::activated), this,
                &KVZCompanyImportSelectRecordsDialog::slot_comboboxIndex_changed);
    }
}

void KVZCompanyImportSelectRecordsDialog::setTableCaptions()
{
    ui.twAssignTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Import-Ziel")));
    int column = 1;
    // The map runs in key order here and in setTableDataColumns, which keeps captions and cells in
    // step: with {0: 2, 3: 0}, table column 1 is field 0 from file column 2, and table column 2 is
    // field 3 from file column 0.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it, ++column)
        ui.twAssignTable->setHorizontalHeaderItem(column, new QTableWidgetItem(fieldCaption(it.key())));
}

void KVZCompanyImportSelectRecordsDialog::setTableDataColumns()
{
    for (int row = 0; row < rows; ++row) {
        const QStringList& record = records.at(firstToImport + row);
        int column = 1;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it, ++column) {
            // A record too short for the assigned column leaves its cell empty; the table column
            // still advances, so later fields stay under their captions.
            if (it.value() >= record.size())
                continue;
            auto* cell = new QTableWidgetItem(record.at(it.value()));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            ui.twAssignTable->setItem(row, column, cell);
        }
    }
}

QComboBox* KVZCompanyImportSelectRecordsDialog::choiceBox(int row) const
{
    return qobject_cast<QComboBox*>(ui.twAssignTable->cellWidget(row, 0));
}

void KVZCompanyImportSelectRecordsDialog::slot_comboboxIndex_changed(int index)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (box && index == NotImported)
        box->clearEditText();
}

void KVZCompanyImportSelectRecordsDialog::chooseForAll(int choice)
{
    for (int row = 0; row < rows; ++row) {
        QComboBox* box = choiceBox(row);
        // Setting the index from code does not emit activated, so slot_comboboxIndex_changed does
        // not run and the text has to be cleared here.
        box->setCurrentIndex(choice);
        if (choice == NotImported)
            box->clearEditText();
    }
}

void KVZCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company1_clicked()
{
    chooseForAll(ToPersons);
}

void KVZCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company2_clicked()
{
    chooseForAll(ToFirms);
}

void KVZCompanyImportSelectRecordsDialog::slot_pbClearSelection_clicked()
{
    chooseForAll(NotImported);
}

void KVZCompanyImportSelectRecordsDialog::slot_pbBack_clicked()
{
    back = true;
    reject();
}

void KVZCompanyImportSelectRecordsDialog::slot_pbCancel_clicked()
{
    back = false;
    reject();
}

void KVZCompanyImportSelectRecordsDialog::slot_pbImport_clicked()
{
    back = false;
    CKzShared::set_busy_cursor();
    KVZCompanyListWriter writer(document);
    int added = 0;
    for (int row = 0; row < rows; ++row) {
        const int choice = choiceBox(row)->currentIndex();
        if (choice != ToPersons && choice != ToFirms)
            continue;
        // The choice is passed on as the writer's list number, so the values of ToPersons and
        // ToFirms must stay 1 and 2.
        writer.appendRecord(choice, fields, records.at(firstToImport + row));
        ++added;
    }
    // On a failure the error box has been shown by now, and the dialog ends as rejected with the
    // back flag false.
    if (!writer.submitOrShowError({1, 2}, QStringLiteral("KVZCompanyImportSelectRecordsDialog"), __LINE__)) {
        reject();
        return;
    }
    writer.reportAdded(
        this, tr("Import von Adressen"), added,
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/4 Stammdaten/04-stammdaten-firmenimport-ex.ico")));
    accept();
}
