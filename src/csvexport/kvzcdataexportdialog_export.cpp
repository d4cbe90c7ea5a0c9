/*
 * Turns the state of the dialog's controls into one export request and hands it to the writer of
 * the chosen table. exportDataClicked checks the company choice and the dates first and returns
 * before anything is saved or written if one is refused.
 */
#include "ckzshared.h"
#include "kvzcdataexportdialog.h"
#include "kvzdateedit.h"
#include "kvzmessagebox.h"

#include <QCheckBox>
#include <QRadioButton>

void KVZCDataExportDialog::exportDataClicked()
{
    KVZCDataExport::Request request;
    // Options: bit 0 current report, bit 1 data without a company, bit 2 company filter. Sort
    // flags: bit 0 by date, bit 1 ascending. Bits not set stay false.
    request.options = QBitArray(3);
    request.sortFlags = QBitArray(2);
    request.options.setBit(0, rbActualEntry->isChecked());
    request.options.setBit(1, checkBoxAnonymous->checkState() == Qt::Checked);
    if (checkBoxCompanyFilter->checkState() == Qt::Checked) {
        request.options.setBit(2);
        if (!readSelectedCompanyIds(request.companyIds)) {
            KVZMessageBox::information(nullptr, tr("Tabellen exportieren"),
                                       tr("Sie haben keine Firma gewählt!"));
            return;
        }
    }
    if (checkBoxDateFilter->isChecked()) {
        if (KVZDateEdit::holdRefused({dateEditFrom, dateEditTo}))
            return;
        request.dateFilter = true;
        request.from = dateEditFrom->date();
        request.to = dateEditTo->date();
    }
    request.sortFlags.setBit(0, rbSortByDate->isChecked());
    request.sortFlags.setBit(1, rbAscending->isChecked());
    // Saved before the writer runs, so the choices are kept whatever it returns.
    saveSettings();

    const KVZCDataExportCatalogue::Table* table = KVZCDataExportCatalogue::table(tableIndex_);
    if (!table)
        return;
    // The project name may hold characters that lead out of the chosen folder.
    request.fileName = CKzShared::projectFileName(projectName_, tr(table->fileName));
    request.sortCriterion = sortCriterion(table->hasRemedyDate());
    runWriter(*table, request);
}

int KVZCDataExportDialog::sortCriterion(bool withRemedyDate) const
{
    // With the remedy radio checked, a table with a remedy date gives 1 and one without gives 2;
    // the date radio gives 0 for both.
    if (rbSortByDate->isChecked())
        return 0;
    return withRemedyDate && rbSortByRemedyDate->isChecked() ? 1 : 2;
}

void KVZCDataExportDialog::runWriter(const KVZCDataExportCatalogue::Table& table,
                                     const KVZCDataExport::Request& request)
{
    table.writer(this, currentEntryId_, request);
}
