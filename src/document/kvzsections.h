#pragma once

#include "kvzdocument.h"
#include "kvzsqltablemodel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// The report sections: one row each, the one place that says which table holds a
// section, how its rows are told apart, what a copy, a lock and a removal do with
// it, and which columns its model shows.
namespace KVZSections {

// The "type" column of the tables that hold several sections.
enum ProgressType : int
{
    ProgressDelay = 1,
    ProgressObstruction = 2,
    ProgressAcceptance = 3,
    ProgressDeficiency = 4
};
enum PhotoType : int
{
    PhotoProgress = 1,
    PhotoDeficiency = 2,
    PhotoObstruction = 3,
    PhotoConstructionMeasure = 4,
    PhotoConstructionMaterial = 5
};
enum TaskType : int
{
    TaskDirective = 1,
    TaskAuxiliaryService = 2
};

// KVZSqlTableModel::sectionKind of a report model (0: no kind).
enum ModelKind : int
{
    ModelNone = 0,
    ModelObstruction = 1,
    ModelDeficiency = 2,
    ModelDelay = 3,
    ModelAcceptance = 4,
    ModelAuxiliaryService = 5,
    ModelDirective = 6,
    ModelAttendee = 7,
    ModelWorkforce = 8,
    ModelTelephoneNotice = 9,
    ModelConcern = 10
};

// How a report copy takes a section's rows.
enum class Copy
{
    None,
    Rows,
    WithWorkforce
};

// A column's header (translated in the context KVZDocument unless marked
// untranslated), declared type and display kind; null / Invalid / 0 set nothing.
struct Column
{
    const char* name;
    const char* header;
    QVariant::Type type;
    int display;
    bool translated;
};

inline Column column(const char* name, const char* header, QVariant::Type type, int display = 0)
{
    return {name, header, type, display, true};
}

struct Section
{
    KVZDocument::EntrySection entrySection;
    const char* table;
    int typeCode; // 0: the table holds this section alone
    KVZSqlTableModel::TABLE_NAMES modelTable;
    ModelKind modelKind;
    int walkOrder; // the order of a copy, a company snapshot and a removal
    Copy copy;
    bool namesCompanies;
    bool holdsPhotos;
    QList<Column> columns;

    // The model filter of one report's rows (built from integers only).
    QString filter(int entryId) const;
};

// Every section, in the order of KVZDocument::EntrySection.
const QList<Section>& all();
const Section& of(KVZDocument::EntrySection section);
// The section of a model's table and kind, or null.
const Section* find(const QString& table, int modelKind);
// The sections that pass `take`, in walk order.
QList<KVZDocument::EntrySection> walk(const std::function<bool(const Section&)>& take);
// Tables whose rows are moved and copied one by one by drag and drop.
bool isRowTable(const QString& table);

} // namespace KVZSections
