/*
 * Counts search hits per report and section, choosing for each report between its loaded models
 * and cached whole-table passes. run() walks the reports and calls searchSection(), which adds the
 * report's own fields, its section tables and the photos according to sectionSpecs(). Both ways of
 * reading end in count() and hand rows of the same column layout to the same callback, so they
 * count alike. Bulk counts, matched deficiencies and the company index are filled on first use and
 * kept for the life of the object, so later data changes need a new search object. A cancelled
 * pass leaves partial counts behind.
 */
#include "kvzreportsearch.h"

#include "kvzallentrytablemodel.h"
#include "kvzsqltablemodel.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
using Section = KVZDocument::EntrySection;

// One section table and the columns searched in it, in the order in which their values reach the
// row callback.
struct TableFields
{
    Section section;
    QStringList fields;
};

// ownFields are read from the report's row in the all-reports model, tables from the section
// tables that belong to the report.
struct SectionSpec
{
    QStringList ownFields;
    QList<TableFields> tables;
};

// Appending the reference here keeps it last in every table, the position rowHits() relies on.
QList<SectionSpec> withCompanyColumns(QList<SectionSpec> specs)
{
    for (SectionSpec& spec : specs) {
        for (TableFields& table : spec.tables)
            table.fields << QStringLiteral("company_id");
    }
    return specs;
}

// What each of the nine sections reads: fields of the report and section tables,
// each table's fields followed by its company reference.
const QList<SectionSpec>& sectionSpecs()
{
    // The position in this list is the section number minus one and must agree with
    // sectionNames(). The last entry is empty because photos are counted by countPhotos().
    static const QList<SectionSpec> specs = withCompanyColumns({
        {{"user_id", "inspection_date", "inspection_time_from", "inspection_time_to", "env_time",
          "env_weather1", "env_weather2", "env_weather3", "env_temperature", "env_humidity", "progress",
          "special_incidents"},
         {{KVZDocument::SectionAcceptance, {"description"}}}},
        {{},
         {{KVZDocument::SectionAttendee, {"comment"}},
          {KVZDocument::SectionWorkforce, {"comment", "person_count", "person_type", "man_hours"}}}},
        {{"deficiencies"},
         {{KVZDocument::SectionObstruction, {"description"}},
          {KVZDocument::SectionDfcy, {"roomname", "roombook_number", "description"}},
          {KVZDocument::SectionDelay, {"description"}},
          {KVZDocument::SectionConcern, {"description"}}}},
        {{"tests", "notice"},
         {{KVZDocument::SectionAuxiliaryservice, {"description"}},
          {KVZDocument::SectionTelephoneNotice, {"description", "time"}}}},
        {{"interventions"},
         {{KVZDocument::SectionConstructionmeasure, {"description", "timefrom", "timeto"}},
          {KVZDocument::SectionDirective, {"description"}}}},
        {{},
         {{KVZDocument::SectionConstructionmaterial,
           {"material", "quantity", "unit", "process", "material_temperature", "conditions", "workflow",
            "note"}}}},
        {{},
         {{KVZDocument::SectionScheduleddelivery,
           {"deliverynumber", "deliveryindex", "deliverydate", "comment"}}}},
        {{},
         {{KVZDocument::SectionEquipment,
           {"equipment", "operating_zone", "entry_time", "exit_time", "operating_time", "downtime",
            "downtime_reasons", "comment"}}}},
        {{}, {}},
    });
    return specs;
}

// These are section numbers counted from one, not positions in the list.
const int MaterialsSection = 6;
const int PhotosSection = 9;
const QString CompanyId = QStringLiteral("company_id");

// A stored value in the type its model declares, as the model's edit role gives it.
QVariant declaredValue(QVariant::Type type, const QVariant& value)
{
    if (type == QVariant::Invalid || !value.isValid())
        return value;
    // A null number becomes an invalid value, while other types keep a null of their own type.
    if (value.isNull())
        return type == QVariant::Double ? QVariant() : QVariant(type);
    // Text that cannot be read as a date and time is treated as an empty one.
    if (type == QVariant::DateTime && !value.toDateTime().isValid())
        return QVariant(QVariant::DateTime);
    QVariant converted = value;
    converted.convert(int(type));
    return converted;
}
} // namespace

QStringList KVZReportSearch::sectionNames()
{
    return {tr("Bautenstand"), tr("Anwesende"), tr("Störungen"),     tr("Vermerke"),
            tr("Bauablauf"),   tr("Baustoffe"), tr("Planlieferung"), tr("Geräte und Maschinen"),
            tr("Bilder")};
}

// A null document leaves the model pointer null, and run() then returns an empty list.
KVZReportSearch::KVZReportSearch(KVZDocument* document, const KVZSearchMatcher& matcher,
                                 bool everyReportModels)
    : document(document), all(document ? document->modelEntryAll() : nullptr), matcher(matcher),
      everyReportModels(everyReportModels)
{
}

QList<KVZReportSearch::ReportHits> KVZReportSearch::run()
{
    QList<ReportHits> result;
    if (!all)
        return result;
    // The rows are loaded first because the loop is bounded by rowCount().
    all->fetch_all();
    const QStringList names = sectionNames();
    for (int row = 0; row < all->rowCount() && !stopNow(); ++row) {
        ReportHits report;
        report.id = all->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        for (int section = 1; section <= names.size(); ++section) {
            const int count = searchSection(section, row);
            if (count > 0) {
                report.sections << SectionHits{names.at(section - 1), count};
                report.total += count;
            }
        }
        // Cancelling can interrupt a table pass in the middle of this report, so its counts may be
        // too low and it is dropped as a whole.
        if (report.sections.isEmpty() || cancelled)
            continue;
        report.title = tr("Bericht %1").arg(document->entryNumberShown(row));
        result << report;
    }
    return result;
}

int KVZReportSearch::searchSection(int section, int row)
{
    const SectionSpec& spec = sectionSpecs().at(section - 1);
    const int entryId = all->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
    int count = 0;
    for (const QString& field : spec.ownFields)
        count += matcher.matches(all->index(row, allColumn(field)).data(Qt::EditRole)) ? 1 : 0;
    if (section == MaterialsSection) {
        // The flag is searched as the translated word the user would type, not as its stored 0 or
        // 1.
        const bool sample =
            all->data(row, QStringLiteral("construction_material_sample"), Qt::EditRole).toInt() != 0;
        count += matcher.matches(sample ? tr("Probekörper") : QString()) ? 1 : 0;
    }
    for (const TableFields& table : spec.tables)
        count += countTable(table.section, entryId, table.fields);
    if (section == PhotosSection)
        count += countPhotos(entryId);
    return count;
}

// The fields end with the company reference.
int KVZReportSearch::rowHits(const QVector<QVariant>& values)
{
    // The list must hold at least the company reference. Each matching column counts once however
    // often the text occurs in it, and the company adds at most one: two matching columns and a
    // matching company give 3.
    const int last = values.size() - 1;
    int count = 0;
    for (int i = 0; i < last; ++i)
        count += matcher.matches(values.at(i)) ? 1 : 0;
    return count + (matchCompany(values.at(last)) ? 1 : 0);
}

// The section doubles as the cache slot, so each table needs one fixed set of columns.
int KVZReportSearch::countTable(Section section, int entryId, const QStringList& fields)
{
    return count(section, entryId, fields, section,
                 [this](int, const QVector<QVariant>& values) { return rowHits(values); });
}

// Caption and comment of the five photo kinds; a deficiency photo also by the
// description of the report's deficiency it is linked to.
int KVZReportSearch::countPhotos(int entryId)
{
    // The callback below reads these columns by position: 0 caption, 1 comment, 2 relation, 3
    // company.
    static const QStringList photoColumns{QStringLiteral("caption"), QStringLiteral("comment"),
                                          QStringLiteral("relation_id"), CompanyId};
    const Section kinds[] = {KVZDocument::SectionPhoto1, KVZDocument::SectionPhoto2,
                             KVZDocument::SectionPhoto3, KVZDocument::SectionPhoto4,
                             KVZDocument::SectionPhoto5};
    int hits = 0;
    for (Section kind : kinds) {
        hits += count(kind, entryId, photoColumns, kind,
                      [this, kind](int reportId, const QVector<QVariant>& values) {
                          const int relation = values.at(2).toInt();
                          // Only this photo kind follows its relation, and zero or an empty value
                          // means that nothing is linked.
                          const bool linked = kind == KVZDocument::SectionPhoto2 && relation > 0 &&
                                              deficiencyMatches(reportId, relation);
                          // The relation is left out of the searched values, otherwise its bare
                          // number could match the search text.
                          return rowHits({values.at(0), values.at(1), values.at(3)}) + (linked ? 1 : 0);
                      });
    }
    return hits;
}

// Answers from the report's model or from a set filled by one pass, following the same choice as
// count(), so that pending edits of a description count for the linked photos too.
bool KVZReportSearch::deficiencyMatches(int entryId, int deficiencyId)
{
    if (readsModels(entryId)) {
        KVZSqlTableModel* model = document->modelEntryDfcy(entryId);
        const int row = model ? model->rowById(deficiencyId) : -1;
        return row >= 0 && matcher.matches(model->data(row, QStringLiteral("description"), Qt::EditRole));
    }
    if (!deficienciesRead) {
        // The flag, not the content of the set, marks the pass as done, so a search without a
        // matching deficiency does not read the table again.
        deficienciesRead = true;
        streamBulk(KVZDocument::SectionDfcy, {QStringLiteral("id"), QStringLiteral("description")},
                   [this](int reportId, const QVector<QVariant>& values) {
                       if (matcher.matches(values.at(1)))
                           matchedDeficiencies.insert(qMakePair(reportId, values.at(0).toInt()));
                   });
    }
    // The report id is part of the key, so a photo matches only through a deficiency of its own
    // report.
    return matchedDeficiencies.contains(qMakePair(entryId, deficiencyId));
}

int KVZReportSearch::allColumn(const QString& field)
{
    auto found = allColumns.constFind(field);
    // The column index is looked up once per field name, which spares a search by name for each
    // report.
    if (found == allColumns.constEnd())
        found = allColumns.insert(field, all->fieldIndex(field));
    return *found;
}

bool KVZReportSearch::stopNow()
{
    // The answer is latched: after the first yes the check is not asked again and every loop that
    // calls this ends. Without a check the search runs to the end.
    if (!cancelled && cancelCheck)
        cancelled = cancelCheck();
    return cancelled;
}

bool KVZReportSearch::readsModels(int entryId) const
{
    // An attendee model held for the report is taken as the sign that its section models exist.
    return everyReportModels ||
           document->m_modelEntrySections[KVZDocument::SectionAttendee].contains(entryId);
}

// The hits of one report in a section table: from its models, or from the
// counts of one pass over the whole table, kept under the slot.
int KVZReportSearch::count(Section section, int entryId, const QStringList& columns, int slot,
                           const RowHits& hits)
{
    if (readsModels(entryId)) {
        KVZSqlTableModel* model = document->modelEntrySection(section, entryId);
        if (!model)
            return 0;
        model->fetch_all();
        int total = 0;
        QVector<QVariant> values(columns.size());
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int i = 0; i < columns.size(); ++i)
                values[i] = model->data(row, columns.at(i), Qt::EditRole);
            total += hits(entryId, values);
        }
        return total;
    }
    // The cache is keyed by slot alone. A slot must therefore be used with the same table, columns
    // and callback each time, or the counts of the first use come back.
    auto counts = bulkCounts.constFind(slot);
    if (counts == bulkCounts.constEnd()) {
        // The slot is created before the pass, so an empty table or a failed query is remembered
        // too. The callback must not add slots while this reference is in use; the deficiency
        // lookup, which may start a pass of its own from here, writes to a separate set.
        QHash<int, int>& byReport = bulkCounts[slot];
        streamBulk(section, columns, [&](int reportId, const QVector<QVariant>& values) {
            byReport[reportId] += hits(reportId, values);
        });
        counts = bulkCounts.constFind(slot);
    }
    // A report without rows in the table has no entry and counts as 0.
    return counts->value(entryId, 0);
}

// One query over the whole table of a section kind; its table, filter and
// column types come from a model of that kind.
void KVZReportSearch::streamBulk(Section section, const QStringList& columns, const RowVisit& visit)
{
    // The first report serves only as the template, so this needs at least one report in the
    // model.
    const int templateId = all->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
    KVZSqlTableModel* model = document->modelEntrySection(section, templateId);
    if (!model)
        return;
    // The model's filter is "entry_id = '<id>'" followed by the kind's own condition.
    const QString filter = model->filter();
    // From "entry_id = '7' AND x = 2" the part " AND x = 2" is kept and joined to "WHERE 1 = 1",
    // which widens the query to all reports. A filter without a second condition leaves the whole
    // table.
    const int tail = filter.indexOf(QLatin1String(" AND "));
    const QString condition = tail < 0 ? QString() : filter.mid(tail);

    QStringList selected;
    QVector<QVariant::Type> types;
    QVector<bool> missing;
    for (const QString& column : columns) {
        const int index = model->fieldIndex(column);
        missing << (index < 0);
        // An unknown column is selected as NULL instead of being skipped, so that the values keep
        // the positions the callbacks expect.
        selected << (index < 0 ? QStringLiteral("NULL") : column);
        types << (index < 0 ? QVariant::Invalid : model->type(index));
    }
    QSqlQuery query(*KVZDocument::database());
    // Rows are read once from front to back, so the result need not be held for going back.
    query.setForwardOnly(true);
    // A failed query visits no row, so the table simply adds no hits.
    if (!query.exec(QStringLiteral("SELECT entry_id, %1 FROM %2 WHERE 1 = 1%3")
                        .arg(selected.join(QStringLiteral(", ")), model->tableName(), condition)))
        return;
    QVector<QVariant> values(columns.size());
    while (!stopNow() && query.next()) {
        // Result column 0 is the report id, which shifts column i of the request to i + 1.
        for (int i = 0; i < columns.size(); ++i)
            values[i] = missing.at(i) ? QVariant() : declaredValue(types.at(i), query.value(i + 1));
        visit(query.value(0).toInt(), values);
    }
}

// Maps each company id to its model and row, so that a reference is resolved without searching
// both models. The stored row numbers hold only as long as no rows are added, removed or reordered
// in these models.
void KVZReportSearch::indexCompanies()
{
    companiesIndexed = true;
    for (KVZSqlTableModel* model : {document->modelCompany1(), document->modelCompany2()}) {
        if (!model)
            continue;
        model->fetch_all();
        for (int row = 0; row < model->rowCount(); ++row) {
            const int id = model->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
            // For an id found in both models the first model wins.
            if (!companies.contains(id))
                companies.insert(id, qMakePair(model, row));
        }
    }
}

// A referenced company matches by its last name, company name or type.
bool KVZReportSearch::matchCompany(const QVariant& companyId)
{
    // An empty reference is turned away here, since toInt() would make it 0 and look up that id.
    if (!companyId.isValid() || companyId.isNull())
        return false;
    if (!companiesIndexed)
        indexCompanies();
    const auto found = companies.constFind(companyId.toInt());
    if (found == companies.constEnd())
        return false;
    KVZSqlTableModel* model = found->first;
    const int row = found->second;
    // The first matching column ends the loop, so a company counts once even when its name and
    // type both match.
    for (const char* column : {"lastname", "company", "type"}) {
        if (matcher.matches(model->data(row, QLatin1String(column), Qt::EditRole)))
            return true;
    }
    return false;
}
