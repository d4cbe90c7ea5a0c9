/*
 * Asks which reports, photo categories, folder and picture format an export covers, and leaves the
 * answers in entries, categories, folder and fileFormat. OK gathers them in that order: without a
 * report or a category it warns and stays open, without a folder it opens the folder choice. The
 * reports are read from document; while that is not set, none is found and OK ends at the first
 * warning.
 */
#include "kvzimageexportselectordialog.h"

#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzimageexportfolder.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"

KVZImageExportSelectorDialog::KVZImageExportSelectorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    connect(ui.rbEntriesByRange, &QRadioButton::toggled, this,
            &KVZImageExportSelectorDialog::slotEntriesByRangeToggled);
}

int KVZImageExportSelectorDialog::selectedEntryMode() const
{
    // The result is the position plus 1: 1 all, 2 locked, 3 drafts, 4 the current report, 5 a
    // range. getSelectedEntries tests these numbers, so the order must stay.
    const QRadioButton* modes[] = {ui.rbAllEntries, ui.rbAllLockedEntries, ui.rbAllDraftEntries,
                                   ui.rbActualEntry, ui.rbEntriesByRange};
    for (int i = 0; i < 5; ++i) {
        if (modes[i]->isChecked())
            return i + 1;
    }
    return -1;
}

int KVZImageExportSelectorDialog::fromEntryNumber() const
{
    // Empty or non-numeric text gives 0.
    return ui.leFromEntry->text().toInt();
}

int KVZImageExportSelectorDialog::toEntryNumber() const
{
    return ui.leToEntry->text().toInt();
}

void KVZImageExportSelectorDialog::setFromEntryNumber(int number)
{
    ui.leFromEntry->setText(QString::number(number));
}

void KVZImageExportSelectorDialog::setToEntryNumber(int number)
{
    ui.leToEntry->setText(QString::number(number));
}

void KVZImageExportSelectorDialog::resetFromEntryNumber()
{
    ui.leFromEntry->clear();
}

void KVZImageExportSelectorDialog::resetToEntryNumber()
{
    ui.leToEntry->clear();
}

void KVZImageExportSelectorDialog::slotEntriesByRangeToggled(bool on)
{
    ui.leFromEntry->setEnabled(on);
    ui.leToEntry->setEnabled(on);
    // Leaving the range mode empties both fields; entering it fills them with the lowest and
    // highest report number.
    if (!on || !document) {
        resetFromEntryNumber();
        resetToEntryNumber();
        return;
    }
    KVZAllEntryTableModel* reports = document->modelEntryAll();
    reports->fetch_all();
    // The start values give way to the first real numbers: 7, 3 and 5 end as 3 and 7. Without
    // reports 99999 and 1 remain, a range that matches nothing.
    int lowest = 99999;
    int highest = 1;
    for (int row = 0; row < reports->rowCount(); ++row) {
        const int number = document->entryNumberInt(row);
        lowest = std::min(lowest, number);
        highest = std::max(highest, number);
    }
    setFromEntryNumber(lowest);
    setToEntryNumber(highest);
}

QString KVZImageExportSelectorDialog::readImageExportPathFromSettings(const QString& path) const
{
    return KVZImageExportFolder::read(path);
}

void KVZImageExportSelectorDialog::saveImageExportPathToSettings(const QString& path) const
{
    KVZImageExportFolder::save(path);
}

// The folder is remembered at once, also when the dialog is then cancelled.
void KVZImageExportSelectorDialog::on_pbExportFolder_clicked()
{
    if (!document)
        return;
    const QString chosen = KVZImageExportFolder::choose(this, document->getFilepath());
    if (!chosen.isNull())
        folder = chosen;
}

void KVZImageExportSelectorDialog::getSelectedEntries()
{
    entries.clear();
    if (!document)
        return;
    const int mode = selectedEntryMode();
    KVZAllEntryTableModel* reports = document->modelEntryAll();
    const QString id = QStringLiteral("id");
    if (mode == 4) {
        const KVZShellHooks& hooks = KVZShellHooks::instance();
        // Without the hook, or without a current row, the list stays empty and OK shows its
        // warning.
        const int row = hooks.currentRow ? hooks.currentRow() : -1;
        if (row != -1)
            entries << reports->data(row, id, Qt::EditRole).toInt();
        return;
    }
    if (mode == -1)
        return;
    // Comes before the loop because that sees only the rows the model already holds.
    reports->fetch_all();
    const int from = fromEntryNumber();
    const int to = toEntryNumber();
    for (int row = 0; row < reports->rowCount(); ++row) {
        const int locked = reports->data(row, QStringLiteral("locked"), Qt::EditRole).toInt();
        // Mode 1 keeps this value, so every report is taken.
        bool matches = true;
        if (mode == 2)
            matches = locked == 1;
        else if (mode == 3)
            matches = locked == 0;
        else if (mode == 5) {
            // Both ends belong to the range: 3 to 5 takes 3, 4 and 5. A start above the end takes
            // none.
            const int number = document->entryNumberInt(row);
            matches = from <= number && number <= to;
        }
        if (matches)
            entries << reports->data(row, id, Qt::EditRole).toInt();
    }
}

void KVZImageExportSelectorDialog::getSelectedCategories()
{
    // Five cleared bits, one for each box in the order below; readers of categories depend on that
    // order.
    categories = QBitArray(5);
    const QCheckBox* boxes[] = {ui.cbxPerformanceLevel, ui.cbxDeficiencies, ui.cbxObstructions,
                                ui.cbxConstructionMeasures, ui.cbxConstructionMaterial};
    for (int i = 0; i < 5; ++i)
        categories.setBit(i, boxes[i]->isChecked());
}

bool KVZImageExportSelectorDialog::getSelectedFileFormat()
{
    const QRadioButton* formats[] = {ui.rbFormatPNG, ui.rbFormatJPG, ui.rbFormatTIF, ui.rbFormatBMP};
    // 1 is PNG, 2 JPG, 3 TIF, 4 BMP; 0 means that no format is checked.
    fileFormat = 0;
    for (int i = 0; i < 4; ++i) {
        if (formats[i]->isChecked())
            fileFormat = i + 1;
    }
    return fileFormat != 0;
}

void KVZImageExportSelectorDialog::on_pbOk_clicked()
{
    const QString title = tr("Bilder-Export");
    getSelectedEntries();
    if (entries.isEmpty()) {
        KVZMessageBox::warning(this, title, tr("Sie haben keinen Bericht ausgewählt."));
        return;
    }
    getSelectedCategories();
    if (categories.count(true) == 0) {
        KVZMessageBox::warning(this, title, tr("Sie haben keine Foto-Kategorie ausgewählt."));
        return;
    }
    // A cancelled choice leaves folder unchanged, so the second test finds it still empty and
    // cancels the whole dialog.
    if (folder.isEmpty())
        on_pbExportFolder_clicked();
    if (folder.isEmpty()) {
        on_pbCancel_clicked();
        return;
    }
    getSelectedFileFormat();
    accept();
}

void KVZImageExportSelectorDialog::on_pbCancel_clicked()
{
    // The answers are emptied before closing, so a caller finds no half-made selection; categories
    // then has no bits at all, not five cleared ones.
    entries.clear();
    categories = QBitArray();
    folder.clear();
    fileFormat = 0;
    reject();
}
