/*
 * Lets the user choose how an address file is read and previews the result. fileText and
 * fieldSeparator are the inputs; updatePreviewData derives addresses and columns from them and has
 * to run after either changes. A new separator parses the text already in memory, while a new
 * codec reads the file again. The next button passes the records, the column count and the first
 * record to KVZCompanyImportSelectDialog, whose result also ends this dialog.
 */
#include "kvzcompanyimportdialog.h"

#include "kvzaddressfile.h"
#include "kvzbuttonrole.h"
#include "kvzcompanyimportselectdialog.h"
#include "kvzdialogs.h"
#include "kvzmessagebox.h"

#include <QHeaderView>

namespace {
void warnUnreadable(QWidget* parent)
{
    KVZMessageBox::warning(parent, KVZCompanyImportDialog::tr("Dateifehler"),
                           KVZCompanyImportDialog::tr("Die Datei konnte nicht geöffnet werden."));
}
} // namespace

KVZCompanyImportDialog::KVZCompanyImportDialog(KVZDocument* document, const QString& fileName,
                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      fileName(fileName)
{
    ui.setupUi(this);
    ui.rbComma->setChecked(true);
    // setChecked does not emit clicked, so the separator that goes with the checked button is set
    // by hand.
    fieldSeparator = QLatin1Char(',');
    // The order matters: slot_cbxCodec_changed takes index 1 for Windows and everything else for
    // Apple.
    ui.cbxCodec->addItems({QStringLiteral("Apple"), QStringLiteral("Windows")});
    ui.cbxCodec->setEditable(false);
    ui.leSeparator->setEnabled(false);
    connect(ui.rbComma, &QRadioButton::clicked, this, &KVZCompanyImportDialog::slot_rbComma_clicked);
    connect(ui.rbTabStop, &QRadioButton::clicked, this, &KVZCompanyImportDialog::slot_rbTabStop_clicked);
    connect(ui.rbSemicolon, &QRadioButton::clicked, this, &KVZCompanyImportDialog::slot_rbSemicolon_clicked);
    connect(ui.rbOther, &QRadioButton::clicked, this, &KVZCompanyImportDialog::slot_rbOther_clicked);
    connect(ui.leSeparator, &QLineEdit::textEdited, this, &KVZCompanyImportDialog::slot_leSeparator_changed);
    connect(ui.pbCancel, &QPushButton::clicked, this, &KVZCompanyImportDialog::slot_pbCancel_clicked);
    KVZButtonRole::set(ui.pbCancel, QDialogButtonBox::RejectRole);
    KVZButtonRole::set(ui.pbNext, QDialogButtonBox::AcceptRole);
    connect(ui.pbNext, &QPushButton::clicked, this, &KVZCompanyImportDialog::slot_pbNext_clicked);
    // Connected only after the box is filled, because adding the first item changes the current
    // index and would read the file too early.
    connect(ui.cbxCodec, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KVZCompanyImportDialog::slot_cbxCodec_changed);
    codecName = KVZAddressFile::AppleCodec;
    fileText = KVZAddressFile::readFromFile(fileName, codecName);
    // Empty means the file could not be opened: an empty file still gives "\n", as initString ends
    // every text with a line feed. The warning stands over the parent, since this dialog is not
    // shown yet.
    if (fileText.isEmpty())
        warnUnreadable(parent);
    updatePreviewData();
}

KVZCompanyImportDialog::~KVZCompanyImportDialog() = default;

// The spin box counts from 1 and the list from 0, so 3 gives index 2. Without records the upper
// bound would be -1, hence the early 0.
int KVZCompanyImportDialog::firstRecord() const
{
    if (addresses.isEmpty())
        return 0;
    return qBound(0, ui.spinBoxFirstRow->value() - 1, addresses.size() - 1);
}

void KVZCompanyImportDialog::updatePreviewData()
{
    int tooWideLine = 0;
    addresses = KVZAddressFile::parse(fileText, fieldSeparator, &tooWideLine);
    // In this case parse has answered no records, so the steps below empty the preview.
    if (tooWideLine > 0)
        warnTooWide(tooWideLine);
    columns = KVZAddressFile::columnCount(addresses);
    QTableWidget* preview = ui.tableWidgetPreview;
    preview->setUpdatesEnabled(false);
    preview->clearContents();
    // The table needs its size before setPreviewItems runs, as QTableWidget does not take items
    // outside its rows and columns.
    preview->setRowCount(addresses.size());
    preview->setColumnCount(columns);
    // Fixed widths while the cells fill: sizing to the contents at every cell is slow.
    preview->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setPreviewItems();
    // Without records, the maximum of 0 pulls the minimum down with it. The minimum therefore goes
    // back to 1 here once there are records again.
    if (!addresses.isEmpty())
        ui.spinBoxFirstRow->setMinimum(1);
    ui.spinBoxFirstRow->setMaximum(addresses.size());
    preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    preview->setUpdatesEnabled(true);
}

// Before the dialog is shown, its box stands over the caller's window.
void KVZCompanyImportDialog::warnTooWide(int line)
{
    KVZMessageBox::warning(isVisible() ? this : parentWidget(), tr("Dateifehler"),
                           tr("Zeile %1 der Datei hat mehr als %2 Felder. Mit diesem Trennzeichen ist "
                              "die Datei keine Adressdatei und kann nicht importiert werden.")
                               .arg(line)
                               .arg(KVZAddressFile::MaxColumns));
}

// Records may be shorter than the widest one; their missing cells simply get no item. The table
// owns the items, and clearContents deletes them at the next update.
void KVZCompanyImportDialog::setPreviewItems()
{
    for (int row = 0; row < addresses.size(); ++row) {
        const QStringList& record = addresses.at(row);
        for (int column = 0; column < record.size(); ++column) {
            auto* cell = new QTableWidgetItem(record.at(column));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            ui.tableWidgetPreview->setItem(row, column, cell);
        }
    }
}

void KVZCompanyImportDialog::chooseSeparator(QChar separator, bool otherField)
{
    fieldSeparator = separator;
    ui.leSeparator->setEnabled(otherField);
    updatePreviewData();
}

void KVZCompanyImportDialog::slot_rbComma_clicked()
{
    chooseSeparator(QLatin1Char(','), false);
}

void KVZCompanyImportDialog::slot_rbSemicolon_clicked()
{
    chooseSeparator(QLatin1Char(';'), false);
}

void KVZCompanyImportDialog::slot_rbTabStop_clicked()
{
    chooseSeparator(QLatin1Char('\t'), false);
}

// With nothing typed yet, the current separator stays in force, so the preview keeps its shape
// while the field is opened for typing.
void KVZCompanyImportDialog::slot_rbOther_clicked()
{
    const QString typed = ui.leSeparator->text();
    chooseSeparator(typed.isEmpty() ? fieldSeparator : typed.at(0), true);
}

// Only the first character counts. An emptied field keeps the last separator, so the preview does
// not change while another one is being typed.
void KVZCompanyImportDialog::slot_leSeparator_changed(const QString& text)
{
    if (text.isEmpty())
        return;
    fieldSeparator = text.at(0);
    updatePreviewData();
}

void KVZCompanyImportDialog::slot_cbxCodec_changed(int index)
{
    codecName = index == 1 ? KVZAddressFile::WindowsCodec : KVZAddressFile::AppleCodec;
    fileText = KVZAddressFile::readFromFile(fileName, codecName);
    if (fileText.isEmpty()) {
        warnUnreadable(this);
        reject();
    }
    updatePreviewData();
}

void KVZCompanyImportDialog::slot_pbCancel_clicked()
{
    reject();
}

void KVZCompanyImportDialog::slot_pbNext_clicked()
{
    KVZCompanyImportSelectDialog assignment(document, addresses, columns, firstRecord(), this);
    // Remembered before hiding, so that a dialog that was not on screen is not brought up
    // afterwards.
    const bool wasVisible = isVisible();
    hide();
    const int result = KVZDialogs::exec(&assignment);
    if (wasVisible)
        show();
    // Cancelling the second dialog ends this one as well; it does not lead back to the preview.
    if (result == QDialog::Rejected)
        reject();
    else
        accept();
}
