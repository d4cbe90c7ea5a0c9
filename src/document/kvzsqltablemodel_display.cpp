// Display texts of the columns that hold ids, minutes or report numbers.
#include "kvzdocument.h"
#include "kvzdraftmark.h"
#include "kvzsqltablemodel.h"

#include "ckzshared.h"

#include <QCoreApplication>

namespace {
// Selects which of the two CKzShared functions builds the text.
enum class CompanyFormat
{
    Format1,
    Format2
};

// The company text of id in the given list; empty when the list lacks it.
QString companyText(KVZSqlTableModel* list, int id, CompanyFormat format)
{
    if (!list)
        return QString();
    const int row = list->rowById(id);
    if (row < 0)
        return QString();
    return format == CompanyFormat::Format1 ? CKzShared::getCompanyFormat1(list, row)
                                            : CKzShared::getCompanyFormat2(list, row);
}
} // namespace

// Turns a stored value into the text its column's display kind asks for. Company kinds take the
// value as an id and look it up in the document's company lists; without a document both lists are
// null and the text is empty.
QVariant KVZSqlTableModel::displayKindText(int kind, const QVariant& value, const QModelIndex& index) const
{
    KVZSqlTableModel* list1 = document ? document->m_modelCompany1 : nullptr;
    KVZSqlTableModel* list2 = document ? document->m_modelCompany2 : nullptr;
    const int id = value.toInt();
    switch (kind) {
    case DisplayCompany1Format2:
        return companyText(list1, id, CompanyFormat::Format2);
    case DisplayCompany2Format1:
    case DisplayDeficiencyPhotoCompany:
    case DisplayDeficiencyCompany:
        return companyText(list2, id, CompanyFormat::Format1);
    case DisplayCompany2Format2:
        return companyText(list2, id, CompanyFormat::Format2);
    case DisplayCompany1Or2Format2:
        // The first list wins when both contain the id; the second is asked only if the first is
        // absent or lacks it.
        if (list1 && list1->rowById(id) >= 0)
            return companyText(list1, id, CompanyFormat::Format2);
        return companyText(list2, id, CompanyFormat::Format2);
    case DisplayCheckBoxOnly:
        return QString();
    case DisplayDeficiencyDescription:
        return deficiencyDescription(id, index);
    case DisplayReportNumber:
        return KVZDraftMark::shown(value.toString());
    case DisplayMinutes:
        // Zero minutes leave the cell blank, while 90 reads "90 min".
        if (value.toInt() == 0)
            return QVariant();
        return value.toString() + QCoreApplication::translate("KVZSqlTableModel", " min");
    // Reached by the measure kinds too, whose columns already hold readable text.
    default:
        return value;
    }
}

// The description of a deficiency of the row's own report.
QVariant KVZSqlTableModel::deficiencyDescription(int id, const QModelIndex& index) const
{
    // Deficiency ids are looked up in the model of the report named by the row's entry_id, not
    // across all reports. Both reads use the edit role, to get the stored value instead of a
    // display text.
    if (!document)
        return QString();
    const int entryId = data(index.row(), QStringLiteral("entry_id"), Qt::EditRole).toInt();
    KVZSqlTableModel* deficiencies = document->modelEntryDfcy(entryId);
    const int row = deficiencies->rowById(id);
    if (row < 0)
        return QString();
    return deficiencies->data(row, QStringLiteral("description"), Qt::EditRole).toString();
}
