/*
 * Creates the SQL table models on the document's connection, stores them in the document's own
 * members and deletes them again. Column lists declare header, type and display role per table;
 * applyColumns() carries them into a model, and the two static type queries hand out the same
 * lists as a hash from name to type. init() builds the document-wide models that are still null,
 * while initAddresslist() and initEntry() add filtered models to registries keyed by list or
 * report id. The file version functions work through the meta model, so init() has to come before
 * them.
 */
#include "kvzdocumentmodels.h"

#include "kvzallentrytablemodel.h"
#include "kvzentryform.h"

#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QCoreApplication>
#include <QSet>

namespace {
using Kind = KVZSqlTableModel::TABLE_NAMES;

using ColumnSpec = KVZSections::Column;

// A display of 0 means that the column has no display role; applyColumns() leaves such a column
// alone in its last pass.
ColumnSpec col(const char* column, const char* header, QVariant::Type type, int display = 0)
{
    return KVZSections::column(column, header, type, display);
}

// Runs three passes, for headers, types and display roles, and each pass skips the columns that
// declare nothing for it. Columns are addressed by name, and the callers here have set the table
// before they come here.
void applyColumns(KVZSqlTableModel* model, const QList<ColumnSpec>& columns)
{
    for (const ColumnSpec& spec : columns) {
        if (!spec.header)
            continue;
        // The column lists only mark their headers with QT_TRANSLATE_NOOP. The lookup happens
        // here, in the context "KVZDocument", so the language is the one installed when the model
        // is built, not when the static list was made.
        const QString header = spec.translated ? QCoreApplication::translate("KVZDocument", spec.header)
                                               : QString::fromUtf8(spec.header);
        model->setHeaderData(QLatin1String(spec.name), Qt::Horizontal, header, Qt::EditRole);
    }
    for (const ColumnSpec& spec : columns) {
        if (spec.type != QVariant::Invalid)
            model->setType(QLatin1String(spec.name), spec.type);
    }
    for (const ColumnSpec& spec : columns) {
        if (spec.display != 0)
            model->setDisplayroleType(QLatin1String(spec.name),
                                      KVZSqlTableModel::DISPLAYROLE_TYPE(spec.display));
    }
}

// ---- document-wide columns ----

const QList<ColumnSpec>& metaColumns()
{
    // Built on the first call and then shared by reference, as are the other static lists below.
    static const QList<ColumnSpec> columns{col("key", nullptr, QVariant::String),
                                           col("value", nullptr, QVariant::String)};
    return columns;
}

const QList<ColumnSpec>& kvzColumns()
{
    static const QList<ColumnSpec> columns{
        col("id", nullptr, QVariant::Int),
        col("name", nullptr, QVariant::String),
        col("logo_image_id", nullptr, QVariant::Int),
        col("logo_align", nullptr, QVariant::Int),
        col("headline_left", nullptr, QVariant::String),
        col("headline_center", nullptr, QVariant::String),
        col("headline_right", nullptr, QVariant::String),
        col("footer_left", nullptr, QVariant::String),
        col("footer_center", nullptr, QVariant::String),
        col("footer_right", nullptr, QVariant::String),
        col("createdate", nullptr, QVariant::DateTime),
        col("entrycounter", nullptr, QVariant::Int),
        col("display_empty_categories", nullptr, QVariant::Bool),
    };
    return columns;
}

const QList<ColumnSpec>& addresslistColumns()
{
    static const QList<ColumnSpec> columns{
        col("id", nullptr, QVariant::Int),
        col("name", QT_TRANSLATE_NOOP("KVZDocument", "Adressenliste"), QVariant::String)};
    return columns;
}

// Returned by value because the header of "type" differs between the two company models: init()
// passes "Typ" for the first and "Gewerk" for the second.
QList<ColumnSpec> companyColumns(const char* typeHeader)
{
    return {
        col("id", nullptr, QVariant::Int),
        col("category", nullptr, QVariant::Int),
        col("type", typeHeader, QVariant::String),
        col("firstname", QT_TRANSLATE_NOOP("KVZDocument", "Vorname"), QVariant::String),
        col("lastname", QT_TRANSLATE_NOOP("KVZDocument", "Nachname"), QVariant::String),
        col("company", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::String),
        col("street", QT_TRANSLATE_NOOP("KVZDocument", "Straße"), QVariant::String),
        col("plz", QT_TRANSLATE_NOOP("KVZDocument", "PLZ"), QVariant::String),
        col("city", QT_TRANSLATE_NOOP("KVZDocument", "Stadt"), QVariant::String),
        col("telephone", QT_TRANSLATE_NOOP("KVZDocument", "Telefon"), QVariant::String),
        col("telefax", QT_TRANSLATE_NOOP("KVZDocument", "Fax"), QVariant::String),
        col("mobile", QT_TRANSLATE_NOOP("KVZDocument", "Handy"), QVariant::String),
        col("email", QT_TRANSLATE_NOOP("KVZDocument", "E-Mail"), QVariant::String),
    };
}

// Serves both the model of all reports and reportColumnTypes(), so a type changed here changes in
// both places.
const QList<ColumnSpec>& entryColumns()
{
    static const QList<ColumnSpec> columns{
        col("id", nullptr, QVariant::Int),
        col("locked", nullptr, QVariant::Int),
        col("persistent_document", nullptr, QVariant::ByteArray),
        col("persistent_document_ct", nullptr, QVariant::String),
        col("number", QT_TRANSLATE_NOOP("KVZDocument", "Baubericht"), QVariant::String,
            KVZSqlTableModel::DisplayReportNumber),
        col("inspection_date", QT_TRANSLATE_NOOP("KVZDocument", "Datum"), QVariant::Date),
        col("inspection_time_from", nullptr, QVariant::Time),
        col("inspection_time_to", nullptr, QVariant::Time),
        col("env_time", nullptr, QVariant::Time),
        col("env_weather1", nullptr, QVariant::String),
        col("env_weather2", nullptr, QVariant::String),
        col("env_weather3", nullptr, QVariant::String),
        col("env_temperature", nullptr, QVariant::String),
        col("env_humidity", nullptr, QVariant::String),
        col("progress", nullptr, QVariant::String),
        col("deficiencies", nullptr, QVariant::String),
        col("tests", nullptr, QVariant::String),
        col("interventions", nullptr, QVariant::String),
        col("special_incidents", nullptr, QVariant::String),
        col("construction_material_sample", nullptr, QVariant::Bool),
        col("notice", nullptr, QVariant::String),
        col("print_notice", nullptr, QVariant::Bool),
        col("print_telephone_notice", nullptr, QVariant::Bool),
        col("user_id", QT_TRANSLATE_NOOP("KVZDocument", "Autor"), QVariant::String),
        col("creation_date", nullptr, QVariant::DateTime),
        col("exported_by_app", nullptr, QVariant::Bool),
        col("import_version", nullptr, QVariant::DateTime),
    };
    return columns;
}

const QList<ColumnSpec>& externalNumberColumns()
{
    static const QList<ColumnSpec> columns{col("number", nullptr, QVariant::String),
                                           col("filepath", nullptr, QVariant::String)};
    return columns;
}

const QList<ColumnSpec>& addresslistItemColumns()
{
    static const QList<ColumnSpec> columns{
        col("id", nullptr, QVariant::Int),
        col("addresslist_id", nullptr, QVariant::Int),
        col("active", QT_TRANSLATE_NOOP("KVZDocument", "AN"), QVariant::Bool,
            KVZSqlTableModel::DisplayCheckBoxOnly),
        col("bcc", QT_TRANSLATE_NOOP("KVZDocument", "BCC"), QVariant::Bool,
            KVZSqlTableModel::DisplayCheckBoxOnly),
        col("type", QT_TRANSLATE_NOOP("KVZDocument", "Typ/Gewerk"), QVariant::String),
        col("lastname", QT_TRANSLATE_NOOP("KVZDocument", "Nachname"), QVariant::String),
        col("company", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::String),
        col("email", QT_TRANSLATE_NOOP("KVZDocument", "E-Mail"), QVariant::String),
    };
    return columns;
}

// Kept out of the section's own column list so that applyPhotoCompanyColumns() and
// sectionColumnTypes() share one declaration.
ColumnSpec photoRelationColumn()
{
    return col("relation_id", QT_TRANSLATE_NOOP("KVZDocument", "Mängelbeschreibung"), QVariant::Int);
}

ColumnSpec photoCompanyColumn(bool deficiencyPhotos)
{
    return col("company_id", QT_TRANSLATE_NOOP("KVZDocument", "Firma"), QVariant::Int,
               deficiencyPhotos ? KVZSqlTableModel::DisplayDeficiencyPhotoCompany
                                : KVZSqlTableModel::DisplayCompany2Format1);
}

// The photo models name their company only when the table has the column
// (old files); the deficiency photos then also show their deficiency.
void applyPhotoCompanyColumns(KVZSqlTableModel* model, bool deficiencyPhotos)
{
    if (deficiencyPhotos)
        applyColumns(model, {photoRelationColumn()});
    // fieldIndex() gives -1 for a column the table lacks. Deficiency photos of such a file have
    // the header and type of relation_id by now, but not its description display, which is set
    // only after this test.
    if (model->fieldIndex(QStringLiteral("company_id")) < 0)
        return;
    applyColumns(model, {photoCompanyColumn(deficiencyPhotos)});
    if (deficiencyPhotos)
        model->setDisplayroleType(QStringLiteral("relation_id"),
                                  KVZSqlTableModel::DisplayDeficiencyDescription);
}

// Columns without a declared type are left out, so a caller that finds no entry for a name can't
// tell an untyped column from an unknown one.
QHash<QString, QVariant::Type> typesOf(const QList<ColumnSpec>& columns)
{
    QHash<QString, QVariant::Type> types;
    for (const ColumnSpec& spec : columns) {
        if (spec.type != QVariant::Invalid)
            types.insert(QLatin1String(spec.name), spec.type);
    }
    return types;
}

// Takes the pointer by reference to null it: init() reads a null member as "still to be built".
// Deleting a null pointer does nothing, so models that were never built need no test.
void deleteModel(KVZSqlTableModel*& model)
{
    delete model;
    model = nullptr;
}

// The clearing matters as much as the deleting: the init methods skip an id that the registry
// still contains, and would leave a dangling pointer in use.
void deleteRegistry(QMap<int, KVZSqlTableModel*>& registry)
{
    qDeleteAll(registry);
    registry.clear();
}
} // namespace

// ---- document-wide models ----

namespace {
// Creates a model of the document on the document connection.
template <typename Model = KVZSqlTableModel>
Model* makeModel(Kind kind, KVZDocument* document, const QString& table, bool manualSubmit)
{
    // Returns the model with its table set but not yet selected; the caller adds columns, filter
    // and sort and then calls select(). setTable() clears a QSqlTableModel, so a filter or sort
    // set before it would be lost.
    auto* model = new Model(kind, document, *KVZDocument::database());
    // With OnManualSubmit, edits stay in the model's cache until submitAll(). holdsChanges()
    // relies on this to find unwritten edits in the section models.
    if (manualSubmit)
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(table);
    return model;
}

// Qt emits primeInsert when a row is being inserted through the model, which lets the document
// fill in fields before the row is submitted.
void connectIdGenerator(KVZSqlTableModel* model, KVZDocument* document)
{
    QObject::connect(model, &QSqlTableModel::primeInsert, document, &KVZDocument::sqlTableIdGenerator);
}

// Both company models read the table "company" and differ only in filter and type header.
KVZSqlTableModel* makeCompanyModel(Kind kind, KVZDocument* document, const QString& filter,
                                   const char* typeHeader)
{
    KVZSqlTableModel* model = makeModel(kind, document, QStringLiteral("company"), true);
    model->setFilter(filter);
    // Needs the table to be set, as fieldIndex() looks the column up in the model's record, and
    // has to precede select(), which builds the query with the sort order in it.
    model->setSort(model->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    applyColumns(model, companyColumns(typeHeader));
    model->select();
    connectIdGenerator(model, document);
    return model;
}
} // namespace

// Keeps only a reference: the models live in the document's members, so the document has to
// outlive this object, while the models don't depend on it.
KVZDocumentModels::KVZDocumentModels(KVZDocument& doc) : doc(doc) {}

// Each block tests its own member, so a repeated call builds only what is missing. After destroy()
// the whole set is built anew.
void KVZDocumentModels::init()
{
    // Before any model selects a report.
    if (!doc.m_modelEntryAll)
        doc.reportsStampedAtOpen = KVZEntryForm(doc, *KVZDocument::database()).bringIntoFormAtOpen();
    if (!doc.m_modelMeta) {
        doc.m_modelMeta = makeModel(KVZSqlTableModel::TableMeta, &doc, QStringLiteral("meta"), true);
        applyColumns(doc.m_modelMeta, metaColumns());
        doc.m_modelMeta->select();
    }
    if (!doc.m_modelKvz) {
        doc.m_modelKvz = makeModel(KVZSqlTableModel::TableKvz, &doc, QStringLiteral("kvz"), true);
        applyColumns(doc.m_modelKvz, kvzColumns());
        doc.m_modelKvz->select();
        connectIdGenerator(doc.m_modelKvz, &doc);
    }
    if (!doc.m_modelAddresslist) {
        doc.m_modelAddresslist =
            makeModel(KVZSqlTableModel::TableAddresslist, &doc, QStringLiteral("addresslist"), true);
        applyColumns(doc.m_modelAddresslist, addresslistColumns());
        doc.m_modelAddresslist->select();
        connectIdGenerator(doc.m_modelAddresslist, &doc);
    }
    // The filters take the positive and the negative number of a category. A row with category -2
    // therefore appears in the second company model, and no row appears in both.
    if (!doc.m_modelCompany1)
        doc.m_modelCompany1 = makeCompanyModel(KVZSqlTableModel::TableCompany1, &doc,
                                               QStringLiteral("category = '1' OR category = '-1'"),
                                               QT_TRANSLATE_NOOP("KVZDocument", "Typ"));
    if (!doc.m_modelCompany2)
        doc.m_modelCompany2 = makeCompanyModel(KVZSqlTableModel::TableCompany2, &doc,
                                               QStringLiteral("category = '2' OR category = '-2'"),
                                               QT_TRANSLATE_NOOP("KVZDocument", "Gewerk"));
    // This member was also tested at the top of init(). It has to stay null until here, or the
    // reports would not be brought into form before the models select them.
    if (!doc.m_modelEntryAll) {
        doc.m_modelEntryAll = makeModel<KVZAllEntryTableModel>(KVZSqlTableModel::TableEntryAll, &doc,
                                                               QStringLiteral("entry"), true);
        applyColumns(doc.m_modelEntryAll, entryColumns());
        doc.m_modelEntryAll->select();
        connectIdGenerator(doc.m_modelEntryAll, &doc);
    }
    if (!doc.m_modelExternalEntryNumber) {
        // only read by its users, so it keeps the default edit strategy
        doc.m_modelExternalEntryNumber =
            makeModel(KVZSqlTableModel::TableMeta, &doc, QStringLiteral("external_entry_number"), false);
        applyColumns(doc.m_modelExternalEntryNumber, externalNumberColumns());
        doc.m_modelExternalEntryNumber->select();
    }
}

// Does nothing for a list that already has its model, so unsubmitted edits in it survive a second
// call.
void KVZDocumentModels::initAddresslist(int listId)
{
    if (doc.m_modelAddresslistItems.contains(listId))
        return;
    KVZSqlTableModel* model =
        makeModel(KVZSqlTableModel::TableAddresslistItem, &doc, QStringLiteral("addresslist_item"), true);
    applyColumns(model, addresslistItemColumns());
    // built from an integer only
    model->setFilter(QStringLiteral("addresslist_id = '%1'").arg(listId));
    model->select();
    doc.m_modelAddresslistItems.insert(listId, model);
    connectIdGenerator(model, &doc);
}

void KVZDocumentModels::destroy()
{
    deleteModel(doc.m_modelMeta);
    deleteModel(doc.m_modelKvz);
    deleteModel(doc.m_modelAddresslist);
    deleteRegistry(doc.m_modelAddresslistItems);
    deleteModel(doc.m_modelCompany1);
    deleteModel(doc.m_modelCompany2);
    deleteModel(doc.m_modelExternalEntryNumber);
    // Nulled like the others, since init() tests this pointer twice: for bringing the reports into
    // form and for building the model.
    delete doc.m_modelEntryAll;
    doc.m_modelEntryAll = nullptr;
    // The section registries themselves stay; only their contents go, so initEntry() can fill them
    // again.
    for (QMap<int, KVZSqlTableModel*>& registry : doc.m_modelEntrySections)
        deleteRegistry(registry);
}

// ---- per-report models ----

void KVZDocumentModels::initEntry(int entryId)
{
    // One model is made per section, each stored in that section's registry under the report's id.
    // Sections that already have a model for the report are skipped, so a partly filled report is
    // completed rather than rebuilt.
    for (const KVZSections::Section& spec : KVZSections::all()) {
        QMap<int, KVZSqlTableModel*>& registry = doc.m_modelEntrySections[spec.entrySection];
        if (registry.contains(entryId))
            continue;
        auto* model = new KVZSqlTableModel(spec.modelTable, &doc, *KVZDocument::database());
        // ModelNone leaves the sectionKind that the model got when it was constructed.
        if (spec.modelKind != KVZSections::ModelNone)
            model->sectionKind = spec.modelKind;
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        model->setTable(QLatin1String(spec.table));
        model->setFilter(spec.filter(entryId));
        model->setSort(model->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
        applyColumns(model, spec.columns);
        // Comes after setTable(), because it asks the model whether the table has the column
        // company_id.
        if (spec.holdsPhotos)
            applyPhotoCompanyColumns(model, spec.typeCode == KVZSections::PhotoDeficiency);
        model->select();
        registry.insert(entryId, model);
        connectIdGenerator(model, &doc);
    }
}

// Releases the models of all reports except the kept one and those with unwritten edits. With
// models for reports 5, 7 and 9, keptId 7 and an edit pending in 5, only 9 is released.
void KVZDocumentModels::releaseEntriesBut(int keptId)
{
    // The ids are gathered first, so no registry is being iterated when releaseEntryModels() runs.
    // The set reduces a report to one id, although it has an entry in several registries.
    QSet<int> reports;
    for (const QMap<int, KVZSqlTableModel*>& registry : doc.m_modelEntrySections) {
        for (auto it = registry.cbegin(); it != registry.cend(); ++it)
            reports.insert(it.key());
    }
    reports.remove(keptId);
    for (int entryId : qAsConst(reports)) {
        if (!holdsChanges(entryId))
            doc.releaseEntryModels(entryId);
    }
}

bool KVZDocumentModels::holdsChanges(int entryId) const
{
    for (const QMap<int, KVZSqlTableModel*>& registry : doc.m_modelEntrySections) {
        // value() returns null for a report without a model in this section and, unlike the index
        // operator, adds no entry to the registry.
        const KVZSqlTableModel* model = registry.value(entryId);
        if (model && model->isDirty())
            return true;
    }
    return false;
}

QHash<QString, QVariant::Type> KVZDocumentModels::reportColumnTypes()
{
    return typesOf(entryColumns());
}

// Works from the declarations alone, without a model or an open document.
QHash<QString, QVariant::Type> KVZDocumentModels::sectionColumnTypes(KVZDocument::EntrySection section)
{
    const KVZSections::Section& spec = KVZSections::of(section);
    // A copy, because the photo columns are appended below and the shared section description must
    // not grow with each call.
    QList<ColumnSpec> columns = spec.columns;
    if (spec.holdsPhotos) {
        const bool deficiencyPhotos = spec.typeCode == KVZSections::PhotoDeficiency;
        if (deficiencyPhotos)
            columns << photoRelationColumn();
        // Added without looking at the table, unlike in applyPhotoCompanyColumns(): the type is
        // reported even for an old file that lacks the column.
        columns << photoCompanyColumn(deficiencyPhotos);
    }
    return typesOf(columns);
}

// ---- file version ----

void KVZDocumentModels::setFileVersion(const QString& version)
{
    // A Qt SQL model on SQLite loads its rows in batches and rowCount() counts only the loaded
    // ones, so the rows are fetched before the loop.
    doc.m_modelMeta->fetch_all();
    const int rows = doc.m_modelMeta->rowCount();
    // Each row with the key gets the version; without such a row nothing is added and the file
    // stays without a version.
    for (int row = 0; row < rows; ++row) {
        if (doc.m_modelMeta->data(row, QStringLiteral("key"), Qt::DisplayRole).toString() ==
            QLatin1String("fileversion"))
            doc.m_modelMeta->setData(row, QStringLiteral("value"), version, Qt::EditRole);
    }
    // The meta model submits manually, so until this call the new version exists only in its
    // cache.
    doc.m_modelMeta->submitAll();
}

QString KVZDocumentModels::readFileVersion()
{
    // empty for a file without the row
    QString version;
    doc.m_modelMeta->fetch_all();
    const int rows = doc.m_modelMeta->rowCount();
    // Runs through all rows without stopping, so the last one wins should the key occur twice.
    for (int row = 0; row < rows; ++row) {
        if (doc.m_modelMeta->data(row, QStringLiteral("key"), Qt::DisplayRole).toString() ==
            QLatin1String("fileversion"))
            version = doc.m_modelMeta->data(row, QStringLiteral("value"), Qt::DisplayRole).toString();
    }
    return version;
}
