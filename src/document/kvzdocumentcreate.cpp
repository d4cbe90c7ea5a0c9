/*
 * Builds a new diary in a temporary working copy and makes it the open document. create() opens
 * the connection, writes schema and first rows between beginTransaction and endTransaction, then
 * fills the document's state fields and emits documentOpened. The models must be initialised
 * before the rows, because the rows are appended through them. A failed connection or schema
 * returns false before state_valid is set. The auto-text lists are looked up in the user's
 * settings, not in the diary.
 */
#include "kvzdocumentcreate.h"
#include "kvztypedkeys.h"

#include "kvzallentrytablemodel.h"
#include "kvzdocumenthooks.h"
#include "kvzsqltablemodel.h"

#include "kvzautotexts.h"
#include "kvzclock.h"
#include "kvzmessagebox.h"

#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Report editor pages that the default auto-text lists serve.
constexpr int RegisterDeficiencies = 2;
constexpr int RegisterConstructionMaterials = 5;

// A list counts as present when the language's group has a subgroup for the table and, directly
// below it, one for the column. QSettings knows a group only through the keys in it, and
// childGroups names direct children only, so a column name with a slash would not be found.
bool hasCompleterList(const QString& table, const QString& column)
{
    QSettings settings;
    settings.beginGroup(KVZAutoTexts::GroupPattern.arg(KVZAutoTexts::currentLanguage()));
    settings.beginGroup(table);
    return settings.childGroups().contains(column);
}

// Opens the new working copy as the document connection, held exclusively.
bool openWorkingCopy(const QString& path)
{
    // a connection left by an earlier document is replaced
    QSqlDatabase& db = *KVZDocument::database();
    // Drops the handle's reference to the old connection first; Qt warns that a connection is
    // still in use when it is removed while a QSqlDatabase refers to it.
    db = QSqlDatabase();
    if (QSqlDatabase::contains(QLatin1String(KVZDocument::ConnectionName)))
        QSqlDatabase::removeDatabase(QLatin1String(KVZDocument::ConnectionName));
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(KVZDocument::ConnectionName));
    db.setDatabaseName(path);
    // The empty path is tested before open(), since SQLite accepts an empty name and opens a
    // private temporary database, which would pass for success. This order also decides the
    // message: the driver's text is shown only after a real attempt to open.
    if (path.isEmpty() || !db.open()) {
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datenbankfehler"),
                                path.isEmpty() ? KVZDocument::tr("Datenbank-Initialisierung fehlgeschlagen.")
                                               : db.lastError().driverText());
        return false;
    }
    KVZDocument::prepareConnection(*KVZDocument::database());
    return true;
}

// Runs the schema statements; false at the first that fails.
bool createSchema()
{
    // An empty list counts as a failure; otherwise the loop would run zero times and a database
    // without tables would be reported as ready.
    const QStringList statements = KVZDocument::schemaStatements();
    if (statements.isEmpty())
        return false;
    for (const QString& statement : statements) {
        // The SQLite driver executes one statement per call, so each list element must hold a
        // single statement. Statements run in list order, and the first failure ends the loop with
        // the later ones not run.
        QSqlQuery query(*KVZDocument::database());
        if (!query.exec(statement))
            return false;
    }
    return true;
}

// The default auto-text lists, each only when the user has none of that name.
void writeDefaultCompleterLists()
{
    // The factory lists first: once this writes its own lists the language's group
    // exists and the reset would write nothing.
    KVZAutoTexts::resetToDefaults(true);
    // Table and column names are translated, so the check and the write must use the same string.
    // Holding each in a local keeps the two in step.
    const QString materials = KVZDocument::tr("Baustoffe");
    const QString unit = KVZDocument::tr("Einheit");
    if (!hasCompleterList(materials, unit))
        KVZAutoTexts::writeEntry(RegisterConstructionMaterials, materials, unit,
                                 {KVZDocument::tr("m"), KVZDocument::tr("m²"), KVZDocument::tr("m³"),
                                  KVZDocument::tr("kg"), KVZDocument::tr("t")});

    const QString deficiencies = KVZDocument::tr("Mängel");
    const QString roomName = KVZDocument::tr("Raumname");
    if (!hasCompleterList(deficiencies, roomName))
        KVZAutoTexts::writeEntry(RegisterDeficiencies, deficiencies, roomName,
                                 {KVZDocument::tr("Büro"), KVZDocument::tr("Küche"), KVZDocument::tr("WC"),
                                  KVZDocument::tr("Flur"), KVZDocument::tr("Treppenhaus"),
                                  KVZDocument::tr("Zimmer")});
    // Each column is checked on its own: a user who has the room names but no room book numbers
    // still gets the second list.
    const QString roomBook = KVZDocument::tr("Raumbuch-Nr.");
    if (!hasCompleterList(deficiencies, roomBook))
        KVZAutoTexts::writeEntry(RegisterDeficiencies, deficiencies, roomBook,
                                 {KVZDocument::tr("UG-001"), KVZDocument::tr("EG-001"),
                                  KVZDocument::tr("OG-001"), KVZDocument::tr("DG-001")});
}
} // namespace

KVZDocumentCreate::KVZDocumentCreate(KVZDocument& doc) : doc(doc) {}

// The rows every diary starts with: meta, project record, three persons
// involved and the first report.
void KVZDocumentCreate::writeNewDocumentRows()
{
    doc.modelMeta()->appendRow({{QStringLiteral("key"), QStringLiteral("fileversion")},
                                {QStringLiteral("value"), QLatin1String(KVZDocument::CurrentFileVersion)}});
    // new documents never import the document files of old diaries
    doc.modelMeta()->appendRow({{QStringLiteral("key"), QStringLiteral("documentImport")},
                                {QStringLiteral("value"), QStringLiteral("noAction")}});

    const QString empty = QStringLiteral("");
    doc.modelKvz()->appendRow({
        {QStringLiteral("id"), 1},
        {QStringLiteral("name"), KVZDocument::tr("Neues Kelvodex")},
        {QStringLiteral("logo_image_id"), QVariant()},
        {QStringLiteral("logo_align"), 2},
        {QStringLiteral("headline_left"), KVZDocument::tr("Neues Kelvodex")},
        {QStringLiteral("headline_center"), empty},
        {QStringLiteral("headline_right"), empty},
        {QStringLiteral("footer_left"), KVZDocument::tr("Tramveld")},
        {QStringLiteral("footer_center"), KVZDocument::tr("Kelvodex")},
        {QStringLiteral("footer_right"), KVZDocument::tr("www.tramveld.de")},
        {QStringLiteral("createdate"), KVZClock::today()},
        {QStringLiteral("entrycounter"), 0},
        {QStringLiteral("email_subject"), empty},
        {QStringLiteral("email_body"), empty},
        {QStringLiteral("display_empty_categories"), false},
    });
    doc.modelMeta()->submitAll();
    doc.modelKvz()->submitAll();

    // These three go in through the document's own append method and are submitted together
    // afterwards, separately from the meta and project rows submitted above.
    doc.appendCompany1(KVZDocument::tr("Bauherr"));
    doc.appendCompany1(KVZDocument::tr("Bauleitung"));
    doc.appendCompany1(KVZDocument::tr("Architekt"));
    doc.m_modelCompany1->submitAll();

    doc.appendEntry();
    doc.modelEntryAll()->submitAll();
}

bool KVZDocumentCreate::create(bool hideSyncButton)
{
    // Refuses while a document is open, before anything is touched, so its connection and fields
    // stay as they are.
    if (doc.state_valid)
        return false;

    // Clears what an earlier document may have left in the object. This happens before the first
    // step that can fail, so these fields are reset even when create() returns false later.
    doc.upgradedFromOlderVersion = false;
    doc.demoProject = false;
    doc.documentFilesToRemove.clear();
    doc.lockInfoFilePath = QString();

    const QString workingCopy = KVZDocument::findFreeTempFile(QString(), KVZDocument::TempKind::File);
    if (!openWorkingCopy(workingCopy))
        return false;

    doc.beginTransaction();
    if (!createSchema()) {
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), KVZDocument::tr("interner Fehler"),
                                KVZDocument::tr("Datenbank-Initialisierung fehlgeschlagen."));
        doc.endTransaction();
        return false;
    }
    // Must follow the schema and precede writeNewDocumentRows(), which reaches the tables through
    // these models.
    doc.initModels();
    doc.documentFileVersion = QLatin1String(KVZDocument::CurrentFileVersion);
    writeNewDocumentRows();
    doc.endTransaction();

    // From here on a second create() is refused. The new and unsaved flags go with the empty
    // filepath: the diary exists only as the working copy until it is saved.
    doc.state_valid = true;
    doc.state_new = true;
    doc.state_saved = false;
    doc.filepath = QStringLiteral("");
    doc.filepath_working_copy = workingCopy;
    // Must be set before pictures are requested: KVZDocumentImages::tempFile() returns an empty
    // path while this folder is empty.
    doc.imageTempFolder = KVZDocument::findFreeTempFile(QString(), KVZDocument::TempKind::Folder);

    KVZTypedKeys::placeMoves();
    // Emitted after the state fields are filled, so that directly connected slots find a valid
    // document with its paths in place.
    emit doc.documentOpened(&doc);

    writeDefaultCompleterLists();

    // Clears the marks last, because writing the first rows or a slot of documentOpened may have
    // set them. An untouched new diary therefore starts as unmodified.
    KVZDocument::setModified(false);
    doc.documentsDbModified = false;
    doc.resetMasterDataModifiedFlags();
    // False leaves the button as it is; it does not show it.
    if (hideSyncButton)
        KVZDocumentHooks::syncButtonVisible(false);
    return true;
}
