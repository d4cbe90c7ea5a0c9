// Which cell editor each column of a table model gets.
#include "kvzitemdelegate.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QAbstractItemView>
#include <QHash>

namespace {
using Kind = KVZItemDelegate::EDITOR;

// Pairs a column name with an editor kind. The name is a bare pointer that is never copied, so it
// must point to a string literal, which outlives the static table in fixedTableKinds.
struct ColumnKind
{
    const char* column;
    Kind kind;
};

// EditorDefault means that the type asks for nothing special, and forModel then stores no kind. A
// DateTime column ends here too, since only the pure Date and Time types have a case.
KVZItemDelegate::EDITOR kindForType(QVariant::Type type)
{
    switch (type) {
    case QVariant::Bool:
        return KVZItemDelegate::EditorBool;
    case QVariant::Date:
        return KVZItemDelegate::EditorDate;
    case QVariant::Time:
        return KVZItemDelegate::EditorTime;
    default:
        return KVZItemDelegate::EditorDefault;
    }
}

// Maps the model's display number to an editor kind. For example, 7 gives EditorMeasureKks, while
// 8 has no entry and gives EditorDefault, which forModel skips. The 4 is different: EditorNone is
// a kind of its own and is set on the column.
KVZItemDelegate::EDITOR kindForDisplay(int displayKind)
{
    static const QHash<int, Kind> kinds = {
        {1, KVZItemDelegate::EditorCompany1},          {2, KVZItemDelegate::EditorCompany2},
        {3, KVZItemDelegate::EditorCompany2Format2},   {4, KVZItemDelegate::EditorNone},
        {5, KVZItemDelegate::EditorCompany1And2},      {6, KVZItemDelegate::EditorMeasureLocation},
        {7, KVZItemDelegate::EditorMeasureKks},        {10, KVZItemDelegate::EditorDeficiencyPhotoCompany},
        {11, KVZItemDelegate::EditorDeficiencyCompany}};
    return kinds.value(displayKind, KVZItemDelegate::EditorDefault);
}

// The kind of the text columns of a progress or task model, by its section.
Kind sectionTextKind(const KVZSqlTableModel* model)
{
    // The lookup needs both the table name and the section kind, and it may find nothing, so the
    // pointer is checked before use.
    const KVZSections::Section* section = KVZSections::find(model->tableName(), model->sectionKind);
    // A missing section is replaced by EntrySectionCount, which has no case below. It therefore
    // ends in EditorDescription, like a section that is not listed.
    switch (section ? section->entrySection : KVZDocument::EntrySectionCount) {
    case KVZDocument::SectionObstruction:
        return KVZItemDelegate::EditorObstruction;
    case KVZDocument::SectionDfcy:
        return KVZItemDelegate::EditorDeficiency;
    case KVZDocument::SectionDelay:
        return KVZItemDelegate::EditorDelay;
    case KVZDocument::SectionAcceptance:
        return KVZItemDelegate::EditorAcceptance;
    case KVZDocument::SectionDirective:
        return KVZItemDelegate::EditorDirective;
    case KVZDocument::SectionAuxiliaryservice:
        return KVZItemDelegate::EditorAuxiliaryService;
    default:
        return KVZItemDelegate::EditorDescription;
    }
}

// The fixed per-table column kinds (tables whose kinds depend on the section are
// handled apart).
QList<ColumnKind> fixedTableKinds(const QString& table)
{
    // Built once, on the first call, and only read afterwards. Tables are matched by their exact
    // name.
    static const QHash<QString, QList<ColumnKind>> kinds = {
        {"entry_attendee", {{"comment", KVZItemDelegate::EditorAttendeeComment}}},
        {"entry_workforce",
         {{"comment", KVZItemDelegate::EditorWorkforceComment},
          {"person_count", KVZItemDelegate::EditorReadOnlyLine},
          {"person_type", KVZItemDelegate::EditorReadOnlyLine},
          {"man_hours", KVZItemDelegate::EditorReadOnlyLine}}},
        {"entry_constructionmeasure", {{"description", KVZItemDelegate::EditorMeasureDescription}}},
        {"entry_constructionmaterial",
         {{"material", KVZItemDelegate::EditorMaterial},
          {"quantity", KVZItemDelegate::EditorQuantity},
          {"unit", KVZItemDelegate::EditorUnit},
          {"process", KVZItemDelegate::EditorProcess},
          {"note", KVZItemDelegate::EditorMaterialNote},
          {"conditions", KVZItemDelegate::EditorConditions},
          {"workflow", KVZItemDelegate::EditorWorkflow},
          {"document", KVZItemDelegate::EditorDocument}}},
        {"entry_scheduleddelivery",
         {{"document", KVZItemDelegate::EditorDocument},
          {"deliverynumber", KVZItemDelegate::EditorDeliveryNumber},
          {"deliveryindex", KVZItemDelegate::EditorDeliveryIndex},
          {"comment", KVZItemDelegate::EditorDeliveryComment}}},
        {"entry_photo",
         {{"comment", KVZItemDelegate::EditorPhotoComment},
          {"relation_id", KVZItemDelegate::EditorDeficiencyPicker}}},
        {"entry_telephone_notice", {{"description", KVZItemDelegate::EditorTelephoneNotice}}},
        {"entry_concern", {{"description", KVZItemDelegate::EditorConcern}}},
        {"entry_time_recording",
         {{"person_count", KVZItemDelegate::EditorPersonCount},
          {"person_type", KVZItemDelegate::EditorPersonType},
          {"time_from", KVZItemDelegate::EditorRecordingTime},
          {"time_to", KVZItemDelegate::EditorRecordingTime},
          {"breaks", KVZItemDelegate::EditorBreaks},
          {"hours", KVZItemDelegate::EditorHours}}},
        {"entry_equipment",
         {{"equipment", KVZItemDelegate::EditorEquipmentText},
          {"operating_zone", KVZItemDelegate::EditorEquipmentText},
          {"entry_time", KVZItemDelegate::EditorEntryTime},
          {"exit_time", KVZItemDelegate::EditorExitTime},
          {"operating_time", KVZItemDelegate::EditorOperatingTime},
          {"downtime", KVZItemDelegate::EditorDowntime},
          {"downtime_reasons", KVZItemDelegate::EditorEquipmentText},
          {"comment", KVZItemDelegate::EditorEquipmentText}}},
        {"company",
         {{"type", KVZItemDelegate::EditorCompanyText},
          {"firstname", KVZItemDelegate::EditorCompanyText},
          {"lastname", KVZItemDelegate::EditorCompanyText},
          {"company", KVZItemDelegate::EditorCompanyText},
          {"street", KVZItemDelegate::EditorCompanyText},
          {"plz", KVZItemDelegate::EditorCompanyText},
          {"city", KVZItemDelegate::EditorCompanyText},
          {"telephone", KVZItemDelegate::EditorCompanyText},
          {"telefax", KVZItemDelegate::EditorCompanyText},
          {"mobile", KVZItemDelegate::EditorCompanyText},
          {"email", KVZItemDelegate::EditorCompanyText}}}};
    // An unlisted table yields an empty list, so the loop in setTableEditorKinds sets nothing and
    // its columns keep what their type and display number gave them.
    return kinds.value(table);
}
} // namespace

// Assigns kinds in three passes, from the general to the specific: column type, display number,
// then column name. The order matters because one column can be reached by several passes. The
// view may be null, but the model may not, as it is used in every case.
KVZItemDelegate* KVZItemDelegate::forModel(KVZSqlTableModel* model, QAbstractItemView* view,
                                           int registerIndex, bool readOnly)
{
    // The cast gives both branches a common pointer type; a view and a model have none that the
    // conditional operator could find alone.
    QObject* owner = view ? static_cast<QObject*>(view) : model;
    auto* delegate = new KVZItemDelegate(registerIndex, owner);
    delegate->view = view;
    // Connected before the read-only return, so a read-only delegate has these connections as
    // well.
    connect(delegate, &KVZItemDelegate::hoursChangedByUser, model, &KVZSqlTableModel::slotHoursChangedByUser);
    connect(delegate, &KVZItemDelegate::timeRecordingTimeChangedByUser, model,
            &KVZSqlTableModel::slotTimeRecordingTimeChangedByUser);

    // This goes to the model, not to the delegate, so it is not limited to the view given here.
    model->setUserCheckable(!readOnly);
    // Returning here keeps the passes below from giving editors back to columns that
    // disableEditors has just closed.
    if (readOnly) {
        delegate->disableEditors(model);
        return delegate;
    }
    // The map is held in a local so that both iterators come from the same object and it lives as
    // long as the loop.
    const auto types = model->columnTypeMap();
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        const Kind kind = kindForType(it.value());
        // Skipping the default loses nothing in painting, because paint reads a column without a
        // kind as EditorDefault.
        if (kind != KVZItemDelegate::EditorDefault)
            delegate->setEditorType(it.key(), kind);
    }
    // Runs after the types so that a display number can overrule them. A Date column with number 4
    // first gets EditorDate and then EditorNone; with number 8 it stays at EditorDate.
    const auto displayKinds = model->displayKindMap();
    for (auto it = displayKinds.cbegin(); it != displayKinds.cend(); ++it) {
        const Kind kind = kindForDisplay(it.value());
        if (kind != KVZItemDelegate::EditorDefault)
            delegate->setEditorType(it.key(), kind);
    }
    delegate->setTableEditorKinds(model);
    return delegate;
}

// Handles the kinds that hang on column names. The task and progress tables need the model's
// section and return early; the others take their fixed list.
void KVZItemDelegate::setTableEditorKinds(KVZSqlTableModel* model)
{
    const QString table = model->tableName();
    if (table == QLatin1String("entry_task")) {
        setEditorType(model, QStringLiteral("description"), sectionTextKind(model));
        return;
    }
    if (table == QLatin1String("entry_progress")) {
        // Looked up once, since the room columns and usually the description share the section's
        // kind.
        const Kind text = sectionTextKind(model);
        setEditorType(model, QStringLiteral("roomname"), text);
        setEditorType(model, QStringLiteral("roombook_number"), text);
        // Only the description departs from the section's kind for deficiencies; the two room
        // columns keep it.
        setEditorType(model, QStringLiteral("description"),
                      model->sectionKind == KVZSections::ModelDeficiency
                          ? KVZItemDelegate::EditorDeficiencyDescription
                          : text);
        // Painted just like EditorDate, so the separate kind makes no difference in paint.
        setEditorType(model, QStringLiteral("date"), KVZItemDelegate::EditorProgressDate);
        // With this kind, paint leaves a count of 0 blank and draws only the cell's background.
        setEditorType(model, QStringLiteral("image_cnt"), KVZItemDelegate::EditorImageCount);
        return;
    }
    for (const ColumnKind& entry : fixedTableKinds(table))
        setEditorType(model, QString::fromLatin1(entry.column), entry.kind);
}

// Closes the columns found in either map, then reopens a few by name. The exceptions must come
// last, or the loops would close them again.
void KVZItemDelegate::disableEditors(KVZSqlTableModel* model)
{
    const auto types = model->columnTypeMap();
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        setEditorType(it.key(), KVZItemDelegate::EditorNone);
    // Covers columns that have a display number but might not appear in the type map.
    const auto displayKinds = model->displayKindMap();
    for (auto it = displayKinds.cbegin(); it != displayKinds.cend(); ++it)
        setEditorType(it.key(), KVZItemDelegate::EditorNone);

    const QString table = model->tableName();
    if (table == QLatin1String("entry_scheduleddelivery") ||
        table == QLatin1String("entry_constructionmaterial")) {
        // Documents get their own kind instead of EditorNone, though paint shades both alike, so
        // the cell still looks read-only.
        setEditorType(model, QStringLiteral("document"), KVZItemDelegate::EditorDocumentOpenOnly);
    } else if (table == QLatin1String("entry")) {
        // Here EditorDefault is set outright, unlike in forModel, because it has to replace the
        // EditorNone given by the loops.
        setEditorType(model, QStringLiteral("number"), KVZItemDelegate::EditorDefault);
        // Without EditorDate, paint skips its date branch; a date value still gets the same text
        // format through displayText.
        setEditorType(model, QStringLiteral("inspection_date"), KVZItemDelegate::EditorDefault);
    }
}
