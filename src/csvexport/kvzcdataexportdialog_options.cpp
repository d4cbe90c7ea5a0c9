/*
 * Writes the dialog's choices to the settings and reads them back, key by key. A key that cannot
 * be read leaves its control as it stands. The sort choice has two forms, a number from 0 to 2 for
 * tables with a remedy date and a bool for the others; saving and restoring must pick the same
 * form, so both ask hasRemedyDate.
 */
#include "ckzsettings.h"
#include "kvzcdataexportdialog.h"
#include "kvzdateedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {
Qt::CheckState checkState(bool checked)
{
    return checked ? Qt::Checked : Qt::Unchecked;
}

// Checks the first radio as told and its partner the other way.
void setPair(QRadioButton* radio, QRadioButton* partner, bool checked)
{
    // Qt ignores false on the checked radio of an exclusive group; in that case checking the
    // partner is what unchecks it, so both calls are needed.
    radio->setChecked(checked);
    partner->setChecked(!checked);
}

bool hasRemedyDate(int tableIndex)
{
    const KVZCDataExportCatalogue::Table* table = KVZCDataExportCatalogue::table(tableIndex);
    return table && table->hasRemedyDate();
}
} // namespace

// Needs the company list loaded and the signals connected: setting the company or date filter
// enables its controls through the slots.
void KVZCDataExportDialog::restoreSettings()
{
    CKzSettings settings;
    QVariant value;
    if (settings.read(CurrentReportKey, value))
        setPair(rbActualEntry, rbAllEntries, value.toBool());
    if (settings.read(CompanyFilterKey, value))
        checkBoxCompanyFilter->setCheckState(checkState(value.toBool()));
    restoreSelectedCompanies();
    if (settings.read(AnonymousKey, value))
        checkBoxAnonymous->setCheckState(checkState(value.toBool()));
    if (hasRemedyDate(tableIndex_)) {
        if (settings.read(SortCriteriaKey, value)) {
            const int criterion = value.toInt();
            // Another number, such as 3, leaves the radios as they stand.
            if (criterion >= 0 && criterion <= 2) {
                // Just one of the three gets true, and the exclusive group then unchecks the radio
                // that was checked before.
                rbSortByDate->setChecked(criterion == 0);
                rbSortByRemedyDate->setChecked(criterion == 1);
                rbSortByCompany->setChecked(criterion == 2);
            }
        }
    } else if (settings.read(SortByDateKey, value)) {
        // Without a remedy date two choices remain, so false means by company.
        setPair(rbSortByDate, rbSortByCompany, value.toBool());
    }
    if (settings.read(SortAscendingKey, value))
        setPair(rbAscending, rbDescending, value.toBool());
    if (settings.read(DateFilterKey, value))
        checkBoxDateFilter->setChecked(value.toBool());
    if (settings.read(FromDateKey, value))
        dateEditFrom->setDate(value.toDate());
    if (settings.read(ToDateKey, value))
        dateEditTo->setDate(value.toDate());
}

// Runs after the checks in exportDataClicked, so a refused request changes no stored choice.
void KVZCDataExportDialog::saveSettings()
{
    CKzSettings settings;
    settings.save(SelectedTableKey, comboBoxTable->currentData(Qt::UserRole).toInt());
    settings.save(CurrentReportKey, rbActualEntry->isChecked());
    settings.save(CompanyFilterKey, checkBoxCompanyFilter->checkState() == Qt::Checked);
    // With the filter off, the marks stored earlier are left untouched here.
    if (checkBoxCompanyFilter->checkState() == Qt::Checked)
        saveSelectedCompanies();
    settings.save(AnonymousKey, checkBoxAnonymous->checkState() == Qt::Checked);
    if (hasRemedyDate(tableIndex_))
        settings.save(SortCriteriaKey, sortCriterion(true));
    else
        settings.save(SortByDateKey, rbSortByDate->isChecked());
    settings.save(SortAscendingKey, rbAscending->isChecked());
    settings.save(DateFilterKey, checkBoxDateFilter->isChecked());
    settings.save(FromDateKey, dateEditFrom->date());
    settings.save(ToDateKey, dateEditTo->date());
}
