/*
 * Holds one fixed list of section records and answers lookups on it. The list is built on the
 * first call of catalogue() and never changes afterwards, so the references and pointers handed
 * out stay valid while the program runs. Two orders live side by side: the position in the list,
 * by which of() indexes, and walkOrder, by which walk() sorts. Sections that share a table are
 * told apart by typeCode in the row filter and by modelKind in find(); these two numberings are
 * independent and must not be exchanged.
 */
#include "kvzsections.h"

#include <QSet>

#include <algorithm>

namespace KVZSections {
namespace {
// Stands for "declare no type" in a column record, so that the choice in progressColumns reads
// plainly.
constexpr QVariant::Type None = QVariant::Invalid;

// Serves the four sections kept in entry_progress. The column names are the same for all of them,
// since the table is the same; the flags change only headers, the date's declared type and the
// company display. With deficiency set, room name, room book number and image count get headers;
// otherwise these are null and set nothing. With acceptance set, the date gets no declared type,
// and the caller passes a null date header to go with it.
QList<Column> progressColumns(const char* dateHeader, bool deficiency, bool acceptance)
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and yields it unchanged. The
    // records therefore hold the German source texts, and the translation has to happen where a
    // header is used. This also keeps the list independent of the language set when it is first
    // built.
    return {
        column("id", nullptr, QVariant::Int),
        column("entry_id", nullptr, QVariant::Int),
        column("type", nullptr, QVariant::Int),
        column("description", QT_TRANSLATE_NOOP("KVZDocument", "Beschreibung"), QVariant::String),
        column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
               deficiency ? KVZSqlTableModel::DisplayDeficiencyCompany
                          : KVZSqlTableModel::DisplayCompany2Format1),
        column("date", dateHeader, acceptance ? None : QVariant::Date),
        column("roomname", deficiency ? QT_TRANSLATE_NOOP("KVZDocument", "Raumname") : nullptr,
               QVariant::String),
        column("roombook_number", deficiency ? QT_TRANSLATE_NOOP("KVZDocument", "Raumbuch-Nr.") : nullptr,
               QVariant::String),
        column("image_cnt", deficiency ? QT_TRANSLATE_NOOP("KVZDocument", "Bilder") : nullptr, QVariant::Int),
    };
}

// The photo columns but company_id and relation_id, which depend on the table.
QList<Column> photoColumns()
{
    // The five photo sections get the same columns, as they differ only in type code, model table
    // and place in the walk. The ids, the type and photo_image_id have no header.
    return {
        column("id", nullptr, QVariant::Int),
        column("entry_id", nullptr, QVariant::Int),
        column("pos", QT_TRANSLATE_NOOP("KVZDocument", "Position"), QVariant::Int),
        column("type", nullptr, QVariant::Int),
        column("photo_image_id", nullptr, QVariant::Int),
        column("caption", QT_TRANSLATE_NOOP("KVZDocument", "Titel"), QVariant::String),
        column("comment", QT_TRANSLATE_NOOP("KVZDocument", "Kommentar"), QVariant::String),
        column("date", QT_TRANSLATE_NOOP("KVZDocument", "Datum"), QVariant::Date),
    };
}

// Directives and auxiliary services share this list because both live in entry_task. Their rows
// are separated by type 1 and 2, not by their columns.
QList<Column> taskColumns()
{
    return {
        column("id", nullptr, QVariant::Int),
        column("entry_id", nullptr, QVariant::Int),
        column("type", nullptr, QVariant::Int),
        column("description", QT_TRANSLATE_NOOP("KVZDocument", "Beschreibung"), QVariant::String),
        column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
               KVZSqlTableModel::DisplayCompany2Format2),
    };
}

// Written as UTF-8 bytes, so the character does not depend on how the compiler reads the source
// file. Columns with this header are built with braces instead of column(), because column()
// always sets translated to true.
const char* const PersonCountHeader = "\xce\xa3"; // "Σ" in every language

// The defaults fit most sections: rows are copied and companies are named. Workforce and time
// recording pass Copy::WithWorkforce instead, and time recording also passes false for
// namesCompanies, as it has no company_id column and points to a workforce row.
Section section(KVZDocument::EntrySection entry, const char* table, int typeCode,
                KVZSqlTableModel::TABLE_NAMES modelTable, ModelKind modelKind, int walkOrder,
                QList<Column> columns, Copy copy = Copy::Rows, bool namesCompanies = true)
{
    // The fields follow the order of the struct, not that of the parameters: copy and
    // namesCompanies come before columns. The fixed false is holdsPhotos, which only photoSection
    // sets.
    return {entry, table, typeCode, modelTable, modelKind, walkOrder, copy, namesCompanies, false, columns};
}

// Photos stay with their report: a copy takes none.
Section photoSection(KVZDocument::EntrySection entry, PhotoType typeCode,
                     KVZSqlTableModel::TABLE_NAMES modelTable, int walkOrder)
{
    // namesCompanies is true although photoColumns lists no company_id, because that column is
    // added per table elsewhere. The kind is ModelNone, so the photo sections cannot be told apart
    // by kind. holdsPhotos keeps entry_photo out of isRowTable.
    return {entry,     "entry_photo", typeCode, modelTable, ModelNone,
            walkOrder, Copy::None,    true,     true,       photoColumns()};
}

// A record's position must equal the value of its EntrySection, because of() uses that value as
// the index. A new section therefore goes where its enumerator stands, and its place in the walk
// is set by walkOrder alone. For example, the telephone notice stands at position 14 but has
// walkOrder 17, behind construction measures, materials and deliveries with 14, 15 and 16.
const QList<Section>& catalogue()
{
    // A local static is built once, on first use, and C++11 makes that safe when several threads
    // arrive together. The walkOrder values run from 0 to 19 without a repeat. Workforce has 1 and
    // time recording 2, so a walk meets the workforce rows before the rows that refer to them by
    // workforce_id.
    static const QList<Section> sections{
        section(KVZDocument::SectionAttendee, "entry_attendee", 0, KVZSqlTableModel::TableAttendees,
                ModelAttendee, 0,
                {column("id", nullptr, QVariant::Int), column("entry_id", nullptr, QVariant::Int),
                 column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Anwesende Person"), QVariant::Int,
                        KVZSqlTableModel::DisplayCompany1Format2),
                 column("comment", QT_TRANSLATE_NOOP("KVZDocument", "Kommentar"), QVariant::String)}),
        section(KVZDocument::SectionWorkforce, "entry_workforce", 0, KVZSqlTableModel::TableWorkforce,
                ModelWorkforce, 1,
                {column("id", nullptr, QVariant::Int),
                 column("entry_id", nullptr, QVariant::Int),
                 column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
                        KVZSqlTableModel::DisplayCompany2Format1),
                 column("comment", QT_TRANSLATE_NOOP("KVZDocument", "Tagewerk"), QVariant::String),
                 {"person_count", PersonCountHeader, QVariant::Int, 0, false},
                 column("person_type", QT_TRANSLATE_NOOP("KVZDocument", "Personen"), QVariant::String),
                 column("man_hours", QT_TRANSLATE_NOOP("KVZDocument", "Mannstunden"), QVariant::Double)},
                Copy::WithWorkforce, true),
        section(KVZDocument::SectionTimeRecording, "entry_time_recording", 0,
                KVZSqlTableModel::TableTimeRecording, ModelNone, 2,
                {column("id", nullptr, QVariant::Int),
                 column("entry_id", nullptr, QVariant::Int),
                 column("workforce_id", nullptr, QVariant::Int),
                 {"person_count", PersonCountHeader, QVariant::Int, 0, false},
                 column("person_type", QT_TRANSLATE_NOOP("KVZDocument", "Personen"), QVariant::String),
                 column("time_from", QT_TRANSLATE_NOOP("KVZDocument", "von"), QVariant::Time),
                 column("time_to", QT_TRANSLATE_NOOP("KVZDocument", "bis"), QVariant::Time),
                 column("breaks", QT_TRANSLATE_NOOP("KVZDocument", "Pausen"), QVariant::Int,
                        KVZSqlTableModel::DisplayMinutes),
                 column("hours", QT_TRANSLATE_NOOP("KVZDocument", "Mannstunden"), QVariant::Double)},
                Copy::WithWorkforce, false),
        section(KVZDocument::SectionDelay, "entry_progress", ProgressDelay, KVZSqlTableModel::TableDelays,
                ModelDelay, 3,
                progressColumns(QT_TRANSLATE_NOOP("KVZDocument", "Aufarbeitung"), false, false)),
        section(KVZDocument::SectionObstruction, "entry_progress", ProgressObstruction,
                KVZSqlTableModel::TableObstructions, ModelObstruction, 4,
                progressColumns(QT_TRANSLATE_NOOP("KVZDocument", "Beseitigung"), false, false)),
        section(KVZDocument::SectionDfcy, "entry_progress", ProgressDeficiency,
                KVZSqlTableModel::TableDeficiencies, ModelDeficiency, 5,
                progressColumns(QT_TRANSLATE_NOOP("KVZDocument", "Beseitigung"), true, false)),
        section(KVZDocument::SectionAcceptance, "entry_progress", ProgressAcceptance,
                KVZSqlTableModel::TableAcceptances, ModelAcceptance, 6,
                progressColumns(nullptr, false, true)),
        photoSection(KVZDocument::SectionPhoto1, PhotoProgress, KVZSqlTableModel::TablePhotosProgress, 7),
        photoSection(KVZDocument::SectionPhoto2, PhotoDeficiency, KVZSqlTableModel::TablePhotosDeficiencies,
                     8),
        photoSection(KVZDocument::SectionPhoto3, PhotoObstruction, KVZSqlTableModel::TablePhotosObstructions,
                     9),
        photoSection(KVZDocument::SectionPhoto4, PhotoConstructionMeasure,
                     KVZSqlTableModel::TablePhotosConstructionMeasures, 10),
        photoSection(KVZDocument::SectionPhoto5, PhotoConstructionMaterial,
                     KVZSqlTableModel::TablePhotosConstructionMaterials, 11),
        section(KVZDocument::SectionDirective, "entry_task", TaskDirective, KVZSqlTableModel::TableDirectives,
                ModelDirective, 12, taskColumns()),
        section(KVZDocument::SectionAuxiliaryservice, "entry_task", TaskAuxiliaryService,
                KVZSqlTableModel::TableAuxiliaryServices, ModelAuxiliaryService, 13, taskColumns()),
        section(KVZDocument::SectionTelephoneNotice, "entry_telephone_notice", 0,
                KVZSqlTableModel::TableTelephoneNotices, ModelTelephoneNotice, 17,
                {column("id", nullptr, QVariant::Int), column("entry_id", nullptr, QVariant::Int),
                 column("description", QT_TRANSLATE_NOOP("KVZDocument", "Beschreibung"), QVariant::String),
                 column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
                        KVZSqlTableModel::DisplayCompany1Or2Format2),
                 column("time", QT_TRANSLATE_NOOP("KVZDocument", "Uhrzeit"), QVariant::Time)}),
        section(KVZDocument::SectionConcern, "entry_concern", 0, KVZSqlTableModel::TableConcerns,
                ModelConcern, 18,
                {column("id", nullptr, QVariant::Int), column("entry_id", nullptr, QVariant::Int),
                 column("description", QT_TRANSLATE_NOOP("KVZDocument", "Beschreibung"), QVariant::String),
                 column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
                        KVZSqlTableModel::DisplayCompany2Format1)}),
        section(KVZDocument::SectionConstructionmeasure, "entry_constructionmeasure", 0,
                KVZSqlTableModel::TableConstructionMeasures, ModelNone, 14,
                {column("id", nullptr, QVariant::Int), column("entry_id", nullptr, QVariant::Int),
                 column("description", QT_TRANSLATE_NOOP("KVZDocument", "Beschreibung"), QVariant::String),
                 column("timefrom", QT_TRANSLATE_NOOP("KVZDocument", "Von (Uhrzeit)"), QVariant::Time),
                 column("timeto", QT_TRANSLATE_NOOP("KVZDocument", "Bis (Uhrzeit)"), QVariant::Time),
                 column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
                        KVZSqlTableModel::DisplayCompany2Format1),
                 column("location", QT_TRANSLATE_NOOP("KVZDocument", "Ort"), QVariant::String,
                        KVZSqlTableModel::DisplayMeasureLocation),
                 column("kks", QT_TRANSLATE_NOOP("KVZDocument", "Notiz"), QVariant::String,
                        KVZSqlTableModel::DisplayMeasureKks)}),
        section(KVZDocument::SectionConstructionmaterial, "entry_constructionmaterial", 0,
                KVZSqlTableModel::TableConstructionMaterials, ModelNone, 15,
                {column("id", nullptr, QVariant::Int), column("entry_id", nullptr, QVariant::Int),
                 column("material", QT_TRANSLATE_NOOP("KVZDocument", "Baustoff"), QVariant::String),
                 column("quantity", QT_TRANSLATE_NOOP("KVZDocument", "Menge"), QVariant::Double),
                 column("unit", QT_TRANSLATE_NOOP("KVZDocument", "Einheit"), QVariant::String),
                 column("process", QT_TRANSLATE_NOOP("KVZDocument", "Vorgang"), QVariant::String),
                 column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
                        KVZSqlTableModel::DisplayCompany2Format1),
                 column("material_temperature", QT_TRANSLATE_NOOP("KVZDocument", "°C"), QVariant::Int),
                 column("conditions", QT_TRANSLATE_NOOP("KVZDocument", "Verarbeitung"), QVariant::String),
                 column("workflow", QT_TRANSLATE_NOOP("KVZDocument", "Arbeitsablauf"), QVariant::String),
                 column("note", QT_TRANSLATE_NOOP("KVZDocument", "Memo"), QVariant::String),
                 column("document", QT_TRANSLATE_NOOP("KVZDocument", "Dokument"), QVariant::String)}),
        section(KVZDocument::SectionScheduleddelivery, "entry_scheduleddelivery", 0,
                KVZSqlTableModel::TableScheduledDeliveries, ModelNone, 16,
                {column("id", nullptr, QVariant::Int), column("entry_id", nullptr, QVariant::Int),
                 column("deliverynumber", QT_TRANSLATE_NOOP("KVZDocument", "Nummer"), QVariant::String),
                 column("deliveryindex", QT_TRANSLATE_NOOP("KVZDocument", "Index"), QVariant::String),
                 column("deliverydate", QT_TRANSLATE_NOOP("KVZDocument", "Datum"), QVariant::Date),
                 column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Eingegangen bei"), QVariant::Int,
                        KVZSqlTableModel::DisplayCompany1Or2Format2),
                 column("comment", QT_TRANSLATE_NOOP("KVZDocument", "Kommentar"), QVariant::String),
                 column("document", QT_TRANSLATE_NOOP("KVZDocument", "Dokument"), QVariant::String)}),
        section(
            KVZDocument::SectionEquipment, "entry_equipment", 0, KVZSqlTableModel::TableEquipment, ModelNone,
            19,
            {column("id", nullptr, QVariant::Int), column("entry_id", nullptr, QVariant::Int),
             column("equipment", QT_TRANSLATE_NOOP("KVZDocument", "Gerät"), QVariant::String),
             column("operating_zone", QT_TRANSLATE_NOOP("KVZDocument", "Einsatzbereich"), QVariant::String),
             column("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
                    KVZSqlTableModel::DisplayCompany2Format1),
             column("entry_time", QT_TRANSLATE_NOOP("KVZDocument", "Zugang"), QVariant::Time),
             column("exit_time", QT_TRANSLATE_NOOP("KVZDocument", "Abgang"), QVariant::Time),
             column("operating_time", QT_TRANSLATE_NOOP("KVZDocument", "Einsatzzeit"), QVariant::Int),
             column("downtime", QT_TRANSLATE_NOOP("KVZDocument", "Stillstand"), QVariant::Int),
             column("downtime_reasons", QT_TRANSLATE_NOOP("KVZDocument", "Stillstandsgründe"),
                    QVariant::String),
             column("comment", QT_TRANSLATE_NOOP("KVZDocument", "Notiz"), QVariant::String)}),
    };
    return sections;
}
} // namespace

// For report 7 the attendee section, with typeCode 0, gives "entry_id = '7'". The deficiency
// section, with typeCode 4, gives "entry_id = '7' AND type = '4'".
QString Section::filter(int entryId) const
{
    QString text = QStringLiteral("entry_id = '%1'").arg(entryId);
    // Without the type condition a model on entry_progress would show delays, obstructions,
    // acceptances and deficiencies of the report together. The type enumerations start at 1, which
    // leaves 0 free to mean that no condition is needed.
    if (typeCode != 0)
        text += QStringLiteral(" AND type = '%1'").arg(typeCode);
    return text;
}

// Hands out the shared list itself, not a copy, in list order; use walk() where the order of
// processing matters.
const QList<Section>& all()
{
    return catalogue();
}

const Section& of(KVZDocument::EntrySection section)
{
    // QList::at checks the index only by an assertion in debug builds, so the argument must be a
    // real section value from 0 to 19. The result refers into the shared list and needs no
    // release.
    return catalogue().at(section);
}

// Both values must match. With "entry_progress" and kind 2 the answer is the deficiency section,
// since ModelDeficiency is 2, although its type code in the table is 4. With "entry_attendee" and
// kind 0 the answer is null, because that section has kind 7.
const Section* find(const QString& table, int modelKind)
{
    // The loop variable must stay a reference: its address is returned, and the address of a copy
    // would be dead after the return. The first match wins, so "entry_photo" with kind 0 gives the
    // first photo section, whichever photo type the model shows.
    for (const Section& section : catalogue()) {
        if (table == QLatin1String(section.table) && modelKind == section.modelKind)
            return &section;
    }
    return nullptr;
}

// First filters, then sorts, then reduces the records to their section values. The predicate is
// called once per section in list order, not in walk order, so it should not rely on what it saw
// before. It must hold a function, as calling an empty std::function throws. If nothing passes,
// the result is an empty list.
QList<KVZDocument::EntrySection> walk(const std::function<bool(const Section&)>& take)
{
    // Pointers spare copying the records with their column lists while sorting; they point into
    // the shared list and so remain valid.
    QList<const Section*> taken;
    for (const Section& section : catalogue()) {
        if (take(section))
            taken << &section;
    }
    // std::sort does not keep the order of equal elements, so the result is fixed only as long as
    // each walkOrder is unique. If telephone notices (17) and construction measures (14) are
    // taken, they enter in that order and leave with the measures first.
    std::sort(taken.begin(), taken.end(),
              [](const Section* a, const Section* b) { return a->walkOrder < b->walkOrder; });
    QList<KVZDocument::EntrySection> order;
    // Callers get plain enum values and can fetch the full record again through of().
    for (const Section* section : taken)
        order << section->entrySection;
    return order;
}

bool isRowTable(const QString& table)
{
    // The lambda runs once, on the first call, and later calls only look up the finished set.
    // "company" is entered by hand because it belongs to no report section.
    static const QSet<QString> tables = [] {
        QSet<QString> names{QStringLiteral("company")};
        for (const Section& section : catalogue()) {
            // All sections on entry_photo carry the flag, so that table never enters the set and
            // isRowTable("entry_photo") is false. Tables shared by several sections are inserted
            // repeatedly, which a set ignores: fifteen sections yield eleven names, twelve with
            // "company".
            if (!section.holdsPhotos)
                names.insert(QLatin1String(section.table));
        }
        return names;
    }();
    // The comparison is exact and case sensitive; an unknown or empty name gives false.
    return tables.contains(table);
}

} // namespace KVZSections
