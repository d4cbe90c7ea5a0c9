/*
 * Loads the company list that belongs to the current table and keeps the check marks of each list
 * kind under a settings key of its own. populateCompanyList switches between kinds: it saves the
 * old marks, reads the new companies and restores the marks stored for them. The buttons below the
 * list change the marks only in the widget.
 */
#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzcdataexportdialog.h"
#include "kvzcompanychecklist.h"
#include "kvzdocument.h"

#include <QListWidget>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const int CompanyListLine = 938;

const char* settingsKey(int kind)
{
    // A kind without a company list has no key; saving and restoring then do nothing.
    const KVZCDataExportCatalogue::CompanyList* list = KVZCDataExportCatalogue::companyList(kind);
    return list ? list->settingsKey : nullptr;
}
} // namespace

void KVZCDataExportDialog::populateCompanyList()
{
    const KVZCDataExportCatalogue::Table* table = KVZCDataExportCatalogue::table(tableIndex_);
    if (!table || table->companyListKind == companyListKind_)
        return;
    // Comes before clear and before the new kind is set, because it reads the marks from the
    // widget and the key from companyListKind_. Going from kind 1 to 2, the marks land under the
    // key of kind 1.
    saveSelectedCompanies();
    listWidgetCompanies->clear();
    companyListKind_ = table->companyListKind;

    QSqlQuery query(*KVZDocument::database());
    if (query.exec(QStringLiteral("SELECT id,type,company FROM company WHERE") +
                   QLatin1String(KVZCDataExportCatalogue::companyList(companyListKind_)->condition)))
        KVZCompanyCheckList::fill(listWidgetCompanies, query);
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("KVZCDataExportDialog"),
                               QStringLiteral("populateCompanyList"), CompanyListLine);
    // Marks are restored only into a list that was read without an error.
    if (query.lastError().type() == QSqlError::NoError)
        restoreSelectedCompanies();
}

void KVZCDataExportDialog::saveSelectedCompanies()
{
    const char* key = settingsKey(companyListKind_);
    if (!key)
        return;
    QList<int> ids;
    // The result is not needed: an empty choice is saved too, so that unchecked companies do not
    // come back.
    readSelectedCompanyIds(ids);
    CKzSettings().save(QLatin1String(key), intList2StringList(ids));
}

bool KVZCDataExportDialog::readSelectedCompanyIds(QList<int>& ids) const
{
    // ids is replaced, not extended. False means that no company is checked, on which
    // exportDataClicked stops.
    ids = KVZCompanyCheckList::checkedIds(listWidgetCompanies);
    return !ids.isEmpty();
}

QStringList KVZCDataExportDialog::intList2StringList(const QList<int>& ids) const
{
    return CKzShared::intlist2strlist(ids);
}

QList<int> KVZCDataExportDialog::stringList2intList(const QStringList& texts) const
{
    return CKzShared::strlist2intlist(texts);
}

void KVZCDataExportDialog::restoreSelectedCompanies()
{
    const char* key = settingsKey(companyListKind_);
    QVariant value;
    // Without a stored value the marks stay as they are.
    if (key && CKzSettings().read(QLatin1String(key), value))
        selectCompanies(stringList2intList(value.toStringList()));
}

void KVZCDataExportDialog::selectCompanies(const QList<int>& ids)
{
    KVZCompanyCheckList::check(listWidgetCompanies, ids);
}

void KVZCDataExportDialog::pbCheckAllCompaniesClicked()
{
    KVZCompanyCheckList::checkAll(listWidgetCompanies);
}

void KVZCDataExportDialog::pbUncheckAllCompaniesClicked()
{
    KVZCompanyCheckList::uncheckAll(listWidgetCompanies);
}

void KVZCDataExportDialog::pbReverseCompanySelectionClicked()
{
    KVZCompanyCheckList::reverse(listWidgetCompanies);
}
