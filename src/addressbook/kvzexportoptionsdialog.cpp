/*
 * Lets the user choose company lists, fields, their order and a separator, and writes the result
 * as UTF-8 text. The constructor restores the last choice from the settings into the controls; the
 * OK button reads the controls into the members, stores the choice, and then DoExport builds and
 * saves the text from those members. Fields are shown by label and stored by column name, with two
 * parallel lists translating between them. The handheld export works without the dialog and shares
 * the walk over the companies and the closing message.
 */
#include "kvzexportoptionsdialog.h"

#include "kvzcompanyfields.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzsavefile.h"
#include "kvzsqltablemodel.h"

#include <QMainWindow>
#include <QSettings>

#include <functional>

const QString KVZExportoptionsDialog::SettingsKey = QStringLiteral("exportoptions_companylist");
// Read by restoreChoice as list bits, separator code and column names. The 0 selects both lists,
// and 44 matches none of the three separators, so the separator box keeps the entry it has.
const QString KVZExportoptionsDialog::DefaultSetting = QStringLiteral("0,44,type,company,lastname,telephone");

namespace {
// The separator box's entries and their characters.
const QList<QChar> Separators = {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char('|')};

// Every company of the list that is not a frozen copy, in list order.
void forEachCompany(KVZDocument* document, int list, const std::function<void(KVZSqlTableModel*, int)>& write)
{
    KVZSqlTableModel* model = list == 1 ? document->modelCompany1() : document->modelCompany2();
    // Load every row first: a model that fetches in batches would otherwise report just the rows
    // loaded so far, and the export would end early.
    model->fetch_all();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->data(row, QStringLiteral("category"), Qt::DisplayRole).toInt() > 0)
            write(model, row);
    }
}

QString text(KVZSqlTableModel* model, int row, const QString& column)
{
    return model->data(row, column, Qt::DisplayRole).toString();
}

QString quoted(const QString& value, QChar separator)
{
    // The separator matters here: a value with a semicolon is quoted when the separator is a
    // semicolon but not when it is a tab. The value a"b becomes "a""b".
    const bool needsQuotes = value.contains(separator) || value.contains(QLatin1Char('"')) ||
                             value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return value;
    return QLatin1Char('"') + QString(value).replace(QLatin1String("\""), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString oneLine(const QString& value)
{
    QString line = value;
    // The pair goes first, so that a Windows line end becomes one blank and not two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

void reportExported(QWidget* parent)
{
    KVZMessageBox::information(
        parent, QCoreApplication::translate("KVZExportoptionsDialog", "Export"),
        QCoreApplication::translate("KVZExportoptionsDialog", "Export wurde erfolgreich abgeschlossen!"));
}
} // namespace

KVZExportoptionsDialog::KVZExportoptionsDialog(KVZDocument* document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document)
{
    ui.setupUi(this);
    ui.ok->setText(tr("Export"));
    // Columns and labels are parallel lists: the label at an index belongs to the column at the
    // same index. A new or moved field has to change in both, and in the same order.
    fieldColumns = KVZCompanyFields::columns();
    fieldLabels =
        QStringList{tr("Typ"),   tr("Vorname"), tr("Nachname"), tr("Firma"), tr("Straße"), tr("Postleitzahl"),
                    tr("Stadt"), tr("Telefon"), tr("Fax"),      tr("Handy"), tr("Email")};
    restoreChoice();
}

KVZExportoptionsDialog::~KVZExportoptionsDialog() = default;

void KVZExportoptionsDialog::restoreChoice()
{
    QString value = QSettings().value(SettingsKey).toString();
    if (value.isEmpty())
        value = DefaultSetting;
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() < 2)
        return;
    // Bit 0 stands for list 1 and bit 1 for list 2, so 3 means both. A stored 0, which is also
    // what unreadable text gives, is taken as both.
    int chosenLists = parts.at(0).toInt();
    if (chosenLists == 0)
        chosenLists = 3;
    ui.checkBoxCat1->setChecked(chosenLists & 1);
    ui.checkBoxCat2->setChecked(chosenLists & 2);
    const int code = parts.at(1).toInt();
    for (int entry = 0; entry < Separators.size(); ++entry) {
        if (Separators.at(entry).unicode() == code)
            ui.comboBoxSeperator->setCurrentIndex(entry);
    }
    for (int field = 0; field < fieldColumns.size(); ++field) {
        if (!value.contains(fieldColumns.at(field)))
            ui.listWidgetAvail->addItem(fieldLabels.at(field));
    }
    // Room for twenty fields, as the stored value is written.
    for (const QString& column : parts.mid(2, MaxFields))
        ui.listWidgetSelected->addItem(TranslateField(column));
}

QString KVZExportoptionsDialog::TranslateField(const QString& column) const
{
    const int field = fieldColumns.indexOf(column);
    return field < 0 ? QString() : fieldLabels.at(field);
}

QString KVZExportoptionsDialog::UntranslateField(const QString& label, int* index) const
{
    // The search goes by the displayed text, so the labels have to differ from each other; two
    // equal ones would both lead to the first column.
    const int field = fieldLabels.indexOf(label);
    if (index)
        *index = field;
    return field < 0 ? QString() : fieldColumns.at(field);
}

void KVZExportoptionsDialog::moveCurrentItem(QListWidget* from, QListWidget* to, bool makeCurrent)
{
    const int row = from->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to this code, and addItem gives it to the other list, so the
    // same item moves and nothing is deleted or copied.
    QListWidgetItem* item = from->takeItem(row);
    to->addItem(item);
    if (makeCurrent)
        to->setCurrentItem(item);
}

void KVZExportoptionsDialog::moveSelected(int step)
{
    QListWidget* list = ui.listWidgetSelected;
    const int row = list->currentRow();
    // A step past either end is ignored. Taking the item out first makes target its final position
    // in both directions: from row 1 with step 1, the neighbour drops to 1 and the item goes in at
    // 2.
    const int target = row + step;
    if (row < 0 || target < 0 || target >= list->count())
        return;
    QListWidgetItem* item = list->takeItem(row);
    list->insertItem(target, item);
    // Taking the item out moved the current row elsewhere; setting it back lets repeated clicks
    // move the same item.
    list->setCurrentItem(item);
}

void KVZExportoptionsDialog::on_add_clicked()
{
    moveCurrentItem(ui.listWidgetAvail, ui.listWidgetSelected, true);
}

void KVZExportoptionsDialog::on_substract_clicked()
{
    moveCurrentItem(ui.listWidgetSelected, ui.listWidgetAvail, false);
}

void KVZExportoptionsDialog::on_listWidgetAvail_itemDoubleClicked()
{
    on_add_clicked();
}

void KVZExportoptionsDialog::on_listWidgetSelected_itemDoubleClicked()
{
    on_substract_clicked();
}

void KVZExportoptionsDialog::on_up_clicked()
{
    moveSelected(-1);
}

void KVZExportoptionsDialog::on_down_clicked()
{
    moveSelected(1);
}

void KVZExportoptionsDialog::on_cancel_clicked()
{
    reject();
}

void KVZExportoptionsDialog::on_ok_clicked()
{
    // The dialog stays open when no file was written, so a second click must not add to the fields
    // of the first.
    chosenFields.clear();
    lists = (ui.checkBoxCat1->isChecked() ? 1 : 0) + (ui.checkBoxCat2->isChecked() ? 2 : 0);
    separator = Separators.value(ui.comboBoxSeperator->currentIndex(), Separators.first());
    QStringList columns;
    for (int row = 0; row < ui.listWidgetSelected->count(); ++row) {
        int field = -1;
        columns << UntranslateField(ui.listWidgetSelected->item(row)->text(), &field);
        chosenFields << field;
    }
    // For both lists, a semicolon and the fields type and company this gives "3,59,type,company".
    // It is stored before the export, so the choice is kept even if the file dialog is cancelled.
    const QString value =
        QStringLiteral("%1,%2,").arg(lists).arg(separator.unicode()) + columns.join(QLatin1Char(','));
    QSettings().setValue(SettingsKey, value);
    if (DoExport())
        accept();
}

bool KVZExportoptionsDialog::DoExport()
{
    const QString path = KVZFileDialogHelper::getSaveFileName(
        this, tr("Firmenliste exportieren"), QString(), tr("Export-Dateien (*.txt *.csv)"), nullptr,
        QFileDialog::Options(), KVZFileDialogHelper::FileDialogImportExport);
    // Relies on on_ok_clicked having set the lists, fields and separator. With an empty path the
    // text is not built at all.
    if (path.isEmpty() ||
        !KVZSaveFile::write(this, path, companyListText(document, lists, chosenFields, separator)))
        return false;
    reportExported(this);
    return true;
}

QByteArray KVZExportoptionsDialog::companyListText(KVZDocument* document, int lists, const QList<int>& fields,
                                                   QChar separator)
{
    const QStringList& columns = KVZCompanyFields::columns();
    QString text;
    for (int list : {1, 2}) {
        if (!(lists & list))
            continue;
        // With both lists a line starts with its list number, such as "2;" before the type; with a
        // single list the prefix is empty.
        const QString prefix = lists == 3 ? QString::number(list) + separator : QString();
        forEachCompany(document, list, [&](KVZSqlTableModel* model, int row) {
            QStringList values;
            for (int field : fields) {
                const bool named = field >= 0 && field < columns.size();
                // An index outside the columns still adds an empty value, so the following fields
                // keep their position in the line. The scope operator is needed because the local
                // variable text hides the helper of that name.
                values << (named ? quoted(::text(model, row, columns.at(field)), separator) : QString());
            }
            text += prefix + values.join(separator) + QLatin1Char('\n');
        });
    }
    return text.toUtf8();
}

QByteArray KVZExportoptionsDialog::handheldText(KVZDocument* document)
{
    QString text;
    for (int list : {1, 2}) {
        forEachCompany(document, list, [&](KVZSqlTableModel* model, int row) {
            // The format counts lines, so a line break left in a value would shift everything
            // after it. The list number and the empty line complete the group of five.
            for (const char* column : {"type", "company", "lastname"})
                text += oneLine(::text(model, row, QLatin1String(column))) + QLatin1Char('\n');
            text += QString::number(list) + QLatin1String("\n\n");
        });
    }
    return text.toUtf8();
}

bool KVZExportoptionsDialog::ExportCompanyListPocketPc(QMainWindow* window, KVZDocument* document)
{
    const QString path = KVZFileDialogHelper::getSaveFileName(
        window, QCoreApplication::translate("QMainWindow", "Firmenliste nach Pocket PC exportieren"),
        QString(), QCoreApplication::translate("QMainWindow", "Export-Dateien (*.kzm)"), nullptr,
        QFileDialog::Options(), KVZFileDialogHelper::FileDialogImportExport);
    // A cancelled file dialog and a failed write both return false; the closing message appears
    // after a successful write.
    if (path.isEmpty() || !KVZSaveFile::write(window, path, handheldText(document)))
        return false;
    reportExported(window);
    return true;
}
