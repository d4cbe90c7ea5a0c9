/*
 * Reads the persons and firms of another diary's company table into string lists, shows them in
 * two tables with a check box per row, and writes the checked rows to the document's own lists.
 * init does all the reading and has to return 0 before the dialog is shown; afterwards only the
 * copied records are used, since the connection is closed again. Persons are category 1 and firms
 * category 2, and the same numbers name the target lists of the writer. Table row n stands for
 * record n, which the import relies on when it turns checked rows back into records.
 */
#include "kvzcompanyimportkdxdialog.h"

#include "ckzshared.h"
#include "kvzcompanyfields.h"
#include "kvzcompanylistwriter.h"
#include "kvzforeigntextlengths.h"
#include "kvzmessagebox.h"
#include "kvztextroom.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// The name sits in Qt's application-wide list of connections, so two imports must not hold it at
// once. Once init has added it, each way out of init removes it again.
const QString KVZCompanyImportKdxDialog::ConnectionName = QStringLiteral("IMPORTDB");

namespace {
const QString IconPath =
    QStringLiteral(":/KVZMainWindow/Resources/4 Stammdaten/05-stammdaten-firmenimport-kdx.ico");

// Takes no parent because init and its helpers call it before the dialog is on screen.
void warn(const QString& title, const QString& text)
{
    KVZMessageBox::plain(nullptr, QMessageBox::Warning, title, text);
}
} // namespace

KVZCompanyImportKdxDialog::KVZCompanyImportKdxDialog(KVZDocument* document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document)
{
    ui.setupUi(this);
    for (QTableWidget* table : {ui.twSelectPersons, ui.twSelectCompanies}) {
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        KVZTextRoom::stretchLastColumn(table);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    using D = KVZCompanyImportKdxDialog;
    connect(ui.pbSelectAllPersons, &QPushButton::clicked, this, &D::slot_pbSelectAllPersons_clicked);
    connect(ui.pbClearPersonSelection, &QPushButton::clicked, this, &D::slot_pbClearPersonSelection_clicked);
    connect(ui.pbSelectAllCompanies, &QPushButton::clicked, this, &D::slot_pbSelectAllCompanies_clicked);
    connect(ui.pbClearCompanySelection, &QPushButton::clicked, this,
            &D::slot_pbClearCompanySelection_clicked);
    connect(ui.pbImport, &QPushButton::clicked, this, &D::slot_pbImport_clicked);
    connect(ui.pbCancel, &QPushButton::clicked, this, &D::slot_pbCancel_clicked);
}

KVZCompanyImportKdxDialog::~KVZCompanyImportKdxDialog() = default;

// The order matters: the table's structure is checked before its columns are queried, the text
// lengths before the texts are loaded, and both lists are read before the connection closes. The
// widgets are filled last, so a failure leaves the tables untouched.
int KVZCompanyImportKdxDialog::init(const QString& path)
{
    if (path.isEmpty())
        return -1;
    importDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
    importDb.setDatabaseName(path);
    // Read-only: nothing here may change the other file, not even a journal rollback.
    importDb.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!importDb.open()) {
        const QString error = importDb.lastError().text();
        // Qt wants no handle left on a connection when it is removed, so the member is reset
        // first.
        importDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(ConnectionName);
        warn(tr("Datenbankfehler"), tr("Fehler beim Öffnen der Import-Datenbank:\n%1").arg(error));
        return -2;
    }
    KVZForeignTextLengths::limitValueBytes(importDb, KVZForeignTextLengths::MaxValueBytes);
    if (checkFieldsOfImportDb() != 0) {
        closeDb();
        return -3;
    }
    // Looks at the same columns and categories that are read below. A non-empty result is the name
    // of the offending column and goes into the message.
    const QString tooLong =
        KVZForeignTextLengths::firstTooLong(importDb, QStringLiteral("company"), KVZCompanyFields::columns(),
                                            QStringLiteral("category IN (1, 2)"));
    if (!tooLong.isEmpty()) {
        closeDb();
        warn(tr("Datenbankfehler"),
             tr("Die Datei\n%1\nkann nicht importiert werden: Die Spalte company.%2 enthält zu lange Texte.")
                 .arg(path, tooLong));
        return -4;
    }
    if (!getRecords4Import(personRecords, 1) || !getRecords4Import(companyRecords, 2)) {
        closeDb();
        return -4;
    }
    closeDb();
    // One empty list is fine; only when both are empty is there nothing to choose from.
    if (personRecords.isEmpty() && companyRecords.isEmpty()) {
        warn(tr("Firmen-Import"), tr("Die Firmenliste der Import-Datenbank ist leer."));
        return -5;
    }
    ui.twSelectPersons->setRowCount(personRecords.size());
    ui.twSelectCompanies->setRowCount(companyRecords.size());
    // Column 0 holds the check box, so field n is shown in column n + 1. Rows and columns must be
    // set before the three calls below, which fill only what exists.
    for (QTableWidget* table : {ui.twSelectPersons, ui.twSelectCompanies})
        table->setColumnCount(KVZCompanyFields::Count + 1);
    createCheckboxes4Tables();
    setTableCaptions();
    setTableDataColumns();
    return 0;
}

// Every query on the connection must be gone by now. The methods here keep theirs local, so they
// end before init calls this. The handle is dropped before the name is removed, as Qt requires.
void KVZCompanyImportKdxDialog::closeDb()
{
    importDb.close();
    importDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(ConnectionName);
}

// Returns 0 when the table can be read. init turns either error code into its own -3, and the
// message has been shown here by then.
int KVZCompanyImportKdxDialog::checkFieldsOfImportDb()
{
    // In this mode SQLite keeps the lock of the first read until the connection closes, so no
    // other program can commit a change between the checks and the reads. The result is not
    // checked, and the import goes on without the mode if it is refused.
    QSqlQuery(importDb).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    const QHash<QString, QString> columns = getCompanyTableInfo();
    if (columns.isEmpty()) {
        warn(tr("Datenbankfehler"), tr("Tabelle company fehlt"));
        return -2;
    }
    const QStringList required =
        QStringList{QStringLiteral("id"), QStringLiteral("category")} + KVZCompanyFields::columns();
    for (const QString& column : required) {
        if (!columns.contains(column)) {
            warn(tr("Datenbankfehler"), tr("Tabelle company ungültig"));
            return -3;
        }
    }
    // A missing pos column is no error. The flag makes getRecords4Import leave it out of the
    // statement and sort by id instead.
    noPosColumn = !columns.contains(QStringLiteral("pos"));
    return 0;
}

// Takes the columns from the CREATE TABLE text that SQLite stores. A failed query and a missing
// table both give an empty hash, which the caller reports as a missing table.
QHash<QString, QString> KVZCompanyImportKdxDialog::getCompanyTableInfo()
{
    QSqlQuery query(importDb);
    query.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = :type AND name = :name"));
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    query.bindValue(QStringLiteral(":name"), QStringLiteral("company"));
    if (!query.exec() || !query.next())
        return {};
    return getFieldsInfo(query.value(1).toString());
}

// Works on the text between the first opening and the last closing bracket. For "CREATE TABLE
// company (id INTEGER PRIMARY KEY, pos INTEGER)" it returns id with "INTEGER PRIMARY KEY" and pos
// with "INTEGER". Without such a pair of brackets the hash is empty.
QHash<QString, QString> KVZCompanyImportKdxDialog::getFieldsInfo(const QString& sql)
{
    QHash<QString, QString> fields;
    const int open = sql.indexOf(QLatin1Char('('));
    const int close = sql.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return fields;
    // simplified turns line breaks and tabs into single blanks, so the search for the first blank
    // below finds the end of the name in a definition spread over several lines too.
    const QString body = sql.mid(open + 1, close - open - 1).simplified();
    for (const QString& rawPart : body.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString part = rawPart.trimmed();
        const int blank = part.indexOf(QLatin1Char(' '));
        if (blank > 0)
            fields.insert(part.left(blank).trimmed(), part.mid(blank + 1).trimmed());
    }
    return fields;
}

// Appends to the list without clearing it. True with nothing added means the category has no rows;
// false means an unknown category or a query error that was reported.
bool KVZCompanyImportKdxDialog::getRecords4Import(QList<QStringList>& records, int category)
{
    if (category != 1 && category != 2)
        return false;
    // Fixed column names only.
    QString statement =
        QStringLiteral("SELECT id, category, ") + KVZCompanyFields::columns().join(QStringLiteral(", "));
    if (!noPosColumn)
        statement += QStringLiteral(", pos");
    statement += QStringLiteral(" FROM company WHERE category=:category ORDER BY ");
    statement += noPosColumn ? QStringLiteral("id;") : QStringLiteral("pos;");
    QSqlQuery query(importDb);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":category"), category);
    if (!query.exec()) {
        // A failed exec without a valid error counts as an empty result, not as a failure.
        if (!query.lastError().isValid())
            return true;
        warn(QStringLiteral("SQL Error"), query.lastError().text());
        return false;
    }
    while (query.next()) {
        // Values are fetched by column name, so id, category and pos in the statement do not shift
        // them: position n in a record is column n of KVZCompanyFields::columns().
        QStringList record;
        for (const QString& column : KVZCompanyFields::columns())
            record << query.value(column).toString(); // NULL stays a null string
        records << record;
    }
    return true;
}

// Every row starts checked, so an import without further clicks takes everything. The box sits in
// a plain widget whose layout centres it, which is why rowCheckBox has to search inside the cell.
void KVZCompanyImportKdxDialog::createCheckboxes4Tables()
{
    for (QTableWidget* table : {ui.twSelectPersons, ui.twSelectCompanies}) {
        for (int row = 0; row < table->rowCount(); ++row) {
            auto* cell = new QWidget;
            auto* layout = new QHBoxLayout(cell);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* box = new QCheckBox;
            box->setChecked(true);
            layout->addWidget(box, 0, Qt::AlignCenter);
            table->setCellWidget(row, 0, cell);
        }
    }
}

// The captions must keep the order of KVZCompanyFields::columns(), because setTableDataColumns
// places the values by field number.
void KVZCompanyImportKdxDialog::setTableCaptions()
{
    const QStringList rest = {tr("Vorname"), tr("Nachname"), tr("Firma"), tr("Straße"), tr("PLZ"),
                              tr("Stadt"),   tr("Telefon"),  tr("Fax"),   tr("Handy"),  tr("E-Mail")};
    ui.twSelectPersons->setHorizontalHeaderLabels(QStringList{QString(), tr("Typ")} + rest);
    ui.twSelectCompanies->setHorizontalHeaderLabels(QStringList{QString(), tr("Gewerk")} + rest);
}

void KVZCompanyImportKdxDialog::setTableDataColumns()
{
    const auto fill = [](QTableWidget* table, const QList<QStringList>& records) {
        for (int row = 0; row < records.size(); ++row) {
            for (int field = 0; field < KVZCompanyFields::Count; ++field) {
                auto* cell = new QTableWidgetItem(records.at(row).value(field));
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
                table->setItem(row, field + 1, cell);
            }
        }
    };
    fill(ui.twSelectPersons, personRecords);
    fill(ui.twSelectCompanies, companyRecords);
}

// The height of wrapped text depends on the column width, so the rows are measured again when the
// dialog is shown.
void KVZCompanyImportKdxDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui.twSelectPersons->resizeRowsToContents();
    ui.twSelectCompanies->resizeRowsToContents();
}

QCheckBox* KVZCompanyImportKdxDialog::rowCheckBox(QTableWidget* table, int row)
{
    QWidget* cell = table->cellWidget(row, 0);
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}

void KVZCompanyImportKdxDialog::checkAll(QTableWidget* table, bool checked)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QCheckBox* box = rowCheckBox(table, row))
            box->setChecked(checked);
    }
}

// Returns the rows in ascending order, and the new entries are written in that order.
QList<int> KVZCompanyImportKdxDialog::checkedRows(QTableWidget* table)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QCheckBox* box = rowCheckBox(table, row);
        if (box && box->isChecked())
            rows << row;
    }
    return rows;
}

void KVZCompanyImportKdxDialog::slot_pbSelectAllPersons_clicked()
{
    checkAll(ui.twSelectPersons, true);
}

void KVZCompanyImportKdxDialog::slot_pbClearPersonSelection_clicked()
{
    checkAll(ui.twSelectPersons, false);
}

void KVZCompanyImportKdxDialog::slot_pbSelectAllCompanies_clicked()
{
    checkAll(ui.twSelectCompanies, true);
}

void KVZCompanyImportKdxDialog::slot_pbClearCompanySelection_clicked()
{
    checkAll(ui.twSelectCompanies, false);
}

void KVZCompanyImportKdxDialog::slot_pbCancel_clicked()
{
    reject();
}

void KVZCompanyImportKdxDialog::slot_pbImport_clicked()
{
    CKzShared::set_busy_cursor();
    const QList<int> persons = checkedRows(ui.twSelectPersons);
    const QList<int> firms = checkedRows(ui.twSelectCompanies);
    if (persons.isEmpty() && firms.isEmpty()) {
        // The normal cursor has to be back before the message waits for the user. The dialog then
        // stays open for another choice.
        CKzShared::restore_cursor();
        KVZMessageBox::information(this, tr("Firmen-Import"),
                                   tr("Sie haben keine Datensätze zum Import ausgewählt"));
        return;
    }
    KVZCompanyListWriter writer(document);
    // With persons checked in rows 0 and 2, this appends two entries to list 1 from records 0 and
    // 2. append returns the entry that the following setValue calls fill, so it has to come first.
    const auto append = [&writer](int list, const QList<int>& rows, const QList<QStringList>& records) {
        for (int row : rows) {
            const QStringList& record = records.at(row);
            // A person's type comes with the new entry, a firm's like every other field.
            const int firstField = list == 1 ? 1 : 0;
            const int entry = writer.append(list, list == 1 ? record.at(0) : QString());
            for (int field = firstField; field < KVZCompanyFields::Count; ++field) {
                if (!record.at(field).isNull()) // NULL in the other file: the field stays empty
                    writer.setValue(list, entry, KVZCompanyFields::columns().at(field), record.at(field));
            }
        }
    };
    append(1, persons, personRecords);
    append(2, firms, companyRecords);
    // Both lists are submitted in one call, even if only one got entries. On failure the dialog
    // ends as rejected, so the caller does not mark the master data as changed.
    if (!writer.submitOrShowError({1, 2}, QStringLiteral("KVZCompanyImportKdxDialog"), __LINE__)) {
        reject();
        return;
    }
    writer.reportAdded(this, tr("Firmen-Import"), persons.size() + firms.size(), QIcon(IconPath));
    accept();
}
