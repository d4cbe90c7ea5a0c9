/*
 * Completes the stored groups of the auto-text lists before an exchange. It first goes through the
 * list objects that exist below the root, correcting their page where needed, and then through the
 * table models there, whose lists may have no object yet. For each field that the table names for
 * a model's kind, a short-lived list object reads its group, writes it if an id is lacking and,
 * for some kinds, sets the page anew.
 */
#include "kvzcompletergroups.h"

#include "kvzautotexts.h"
#include "kvzcompleter.h"
#include "kvzsqltablemodel.h"

#include <QObject>
#include <QStringList>

namespace {
// One row of the table below: the columns of a table kind that have a list, and the page they
// share.
struct TableFields
{
    int registerIndex;
    QStringList fields;
    // True sets the page again even for a list whose group is complete already; false leaves the
    // stored page of such a list alone.
    bool resetRegisterIndex;
};

// The fields with auto-text lists per table kind, and the editor page that shows them.
const TableFields* fieldsOfTable(int kind)
{
    using M = KVZSqlTableModel;
    // Built once, at the first call, and never changed afterwards, so the pointer returned into it
    // stays valid. A kind with several columns gets one list for each: TableConstructionMeasures
    // yields three, all on page 3.
    static const QMap<int, TableFields> table{
        {M::TableWorkforce, {1, {"comment"}, false}},
        {M::TableDelays, {2, {"description"}, false}},
        {M::TableObstructions, {2, {"description"}, false}},
        {M::TableDeficiencies, {2, {"description", "roomname", "roombook_number"}, false}},
        {M::TableAcceptances, {0, {"description"}, false}},
        {M::TablePhotosProgress, {0, {"comment"}, false}},
        {M::TablePhotosDeficiencies, {2, {"comment"}, false}},
        {M::TablePhotosObstructions, {2, {"comment"}, false}},
        {M::TableDirectives, {3, {"description"}, true}},
        {M::TableAuxiliaryServices, {4, {"description"}, true}},
        {M::TableConstructionMeasures, {3, {"description", "location", "kks"}, true}},
        {M::TableConstructionMaterials,
         {5, {"workflow", "material", "unit", "note", "conditions", "process"}, false}},
        {M::TableScheduledDeliveries, {6, {"comment", "deliveryindex", "deliverynumber"}, false}},
        {M::TableAttendees, {1, {"comment"}, false}},
        {M::TableTelephoneNotices, {4, {"description"}, true}},
        {M::TableConcerns, {4, {"description"}, true}},
        {M::TableTimeRecording, {1, {"person_type"}, false}},
        {M::TableEquipment, {7, {"operating_zone", "equipment", "comment", "downtime_reasons"}, false}},
        {M::TablePhotosConstructionMeasures, {3, {"comment"}, true}},
        {M::TablePhotosConstructionMaterials, {5, {"comment"}, false}},
    };
    const auto it = table.constFind(kind);
    return it == table.constEnd() ? nullptr : &it.value();
}

// The report's text fields "Prüfungen" and "Notizen" belong to the notes page, "Eingriffe" to
// the schedule page; older lists named other pages.
void repairRegisterIndex(KVZCompleter& completer)
{
    constexpr int TextFieldsTable = KVZSqlTableModel::TableKvz;
    if (completer.tableId() != TextFieldsTable || completer.fieldTitle() != KVZAutoTexts::SimpleColumnGroup)
        return;
    // Only the pairs named here are moved: column 6 on the schedule page goes to the notes page,
    // while column 6 on any other page stays where it is. A list already on its right page is
    // therefore left alone.
    const int column = completer.columnId();
    const int index = completer.registerIndex();
    if ((column == 6 || column == 9) && index == KVZAutoTexts::REGISTER_SCHEDULE)
        completer.resetCompleterRegIdx(KVZAutoTexts::REGISTER_NOTES);
    else if (column == 7 && index == KVZAutoTexts::REGISTER_NOTES)
        completer.resetCompleterRegIdx(KVZAutoTexts::REGISTER_SCHEDULE);
}
} // namespace

void KVZCompleterGroups::initCompleters4Sync(QObject* root)
{
    if (!root)
        return;
    for (KVZCompleter* completer : root->findChildren<KVZCompleter*>()) {
        // The page is put right before the group is read and perhaps written.
        repairRegisterIndex(*completer);
        completer->readSettings();
        if (!completer->tableIdStored())
            completer->writeSettings(false);
    }
    for (KVZSqlTableModel* model : root->findChildren<KVZSqlTableModel*>()) {
        const TableFields* fields = fieldsOfTable(model->tableId);
        if (!fields)
            continue;
        // One call for each column, since every column has a list and a group of its own.
        for (const QString& field : fields->fields)
            initCompleter4Sync(fields->registerIndex, model, field, fields->resetRegisterIndex);
    }
}

void KVZCompleterGroups::initCompleter4Sync(int registerIndex, KVZSqlTableModel* model,
                                            const QString& fieldName, bool resetRegisterIndex)
{
    const int columnId = model->fieldIndex(fieldName);
    // A model without the column has no list for it (an empty title would name the text-field group).
    if (columnId < 0)
        return;
    // The list is named by the column's displayed header, not by its field name, so another header
    // text leads to another list.
    const QString fieldTitle = model->headerData(columnId, Qt::Horizontal, Qt::DisplayRole).toString();
    // Lives only for this call and belongs to no field; it serves to read and write the group.
    KVZCompleter completer(registerIndex, model->objectName(), model->tableId, fieldTitle, columnId);
    // The two stored flags tested next tell what this reading found, so it has to come first.
    completer.readSettings();
    if (!completer.tableIdStored() || !completer.columnIdStored())
        completer.writeSettings(false);
    if (resetRegisterIndex)
        completer.resetCompleterRegIdx(registerIndex);
}
