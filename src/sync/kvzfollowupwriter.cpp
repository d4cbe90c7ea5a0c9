/*
 * Fills an empty database with the beginnings of a new diary, taken from the open one. write()
 * opens the connection and runs three transactions in turn: the schema, the master data together
 * with the marks in both documents, and one draft report. Data is read through the diary's
 * connection or the document object and inserted through the db handle passed along. A false from
 * a step stops the && chains, so the target is complete only when write() returns true. The order
 * matters, because the draft raises an id counter that the master data copy put there.
 */
#include "kvzfollowupwriter.h"

#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzdraftmark.h"
#include "kvzmessagebox.h"
#include "kvzmetasettings.h"
#include "kvzrowcopy.h"
#include "kvzsqltablemodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {
// copyProjectRecord() builds its SELECT, its INSERT and the bound values from this one list and
// matches them by position. A name added here is therefore copied at once, but it has to exist in
// the kvz table of the diary and of the new schema.
const QStringList ProjectColumns{
    "id",
    "name",
    "logo_image_id",
    "logo_align",
    "logo2_image_id",
    "logo2_align",
    "headline_left",
    "headline_center",
    "headline_right",
    "footer_left",
    "footer_center",
    "footer_right",
    "createdate",
    "entrycounter",
    "email_subject",
    "email_body",
    "display_empty_categories",
    "projectnumber",
    "projectaddress",
    "projectdescription",
    "show_projectname",
    "show_projectnumber",
    "show_headleft",
    "show_headcenter",
    "show_headright",
    "show_footerleft",
    "show_footercenter",
    "show_footerright",
    "show_projectaddress",
    "show_projectdescription",
    "show_address1",
    "show_address2",
    "show_address3",
    "address1",
    "address2",
    "address3",
};

const QString MetaInsert = QStringLiteral("INSERT INTO meta (key, value) VALUES (:key, :value)");

// The returned handle shares the diary's existing connection, so queries on it see the diary as it
// stands. Writing goes to the db parameter of the methods instead; mixing up the two would change
// the open diary.
QSqlDatabase diary()
{
    return *KVZDocument::database();
}

void showSqlError(const QSqlQuery& query)
{
    KVZDocumentsDbConnection::showSqlError(query.lastError());
}

bool commit(QSqlDatabase db)
{
    if (db.commit())
        return true;
    KVZDocumentsDbConnection::showSqlError(db.lastError());
    return false;
}

// Prepares and runs a statement with its bound values; the "SQL Error" box when it fails.
bool run(QSqlQuery& query, const QString& sql, const QVariantMap& values)
{
    // A failed prepare skips both the binding and the exec, so the box shows the error of the
    // prepare. Values are bound by placeholder name, which makes the order of the map irrelevant.
    bool ok = query.prepare(sql);
    for (auto it = values.cbegin(); ok && it != values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    ok = ok && query.exec();
    if (!ok)
        showSqlError(query);
    return ok;
}
} // namespace

// Keeps a reference and a plain pointer, so the document and the window must outlive the writer.
KVZFollowUpWriter::KVZFollowUpWriter(KVZDocument& document, QWidget* window)
    : document(document), window(window)
{
}

QString KVZFollowUpWriter::draftNumber(int highestNumber)
{
    // Pads with zeros to three digits and lets longer numbers grow: 7 gives "008", 999 gives
    // "1000", each followed by the draft mark.
    return QStringLiteral("%1").arg(highestNumber + 1, 3, 10, QLatin1Char('0')) + KVZDraftMark::text();
}

void KVZFollowUpWriter::showExportFailure(QWidget* window)
{
    KVZMessageBox::critical(window, tr("Fehler"), tr("Export-Datenbank konnte nicht erstellt werden!"));
}

bool KVZFollowUpWriter::write(QSqlDatabase db, const QString& targetPath)
{
    if (!db.open()) {
        showExportFailure(window);
        return false;
    }
    // No other process reads the new file while it is written.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // The schema has to be committed before rows can go in, and addDraft() updates the
    // id_generator row that copyMasterData() brought over.
    return createSchema(db) && copyMasterData(db, targetPath) && addDraft(db);
}

bool KVZFollowUpWriter::createSchema(QSqlDatabase db)
{
    if (!db.transaction()) {
        showExportFailure(window);
        return false;
    }
    // An empty list counts as a failure. Without this check the loop would run zero times and a
    // database without tables would be committed as a success.
    const QStringList statements = KVZDocument::schemaStatements();
    if (statements.isEmpty()) {
        showExportFailure(window);
        return false;
    }
    for (const QString& statement : statements) {
        QSqlQuery create(db);
        if (!create.exec(statement)) {
            showSqlError(create);
            return false;
        }
    }
    return commit(db);
}

bool KVZFollowUpWriter::copyMasterData(QSqlDatabase db, const QString& targetPath)
{
    if (!db.transaction()) {
        showExportFailure(window);
        return false;
    }
    // Copies rows table by table and adds the failure box, so that each table can be one link of
    // the chain below.
    const KVZRowCopy rows(document);
    const auto copy = [&](const char* table, const QString& where) {
        if (rows.insertRows(db, QLatin1String(table), where))
            return true;
        showExportFailure(window);
        return false;
    };
    // The first failing link ends the chain before the commit. The diary's own
    // external_entry_number rows go over before copyReportNumbers() adds its reports, so numbers
    // from still earlier documents are carried along a series of follow-ups. markBoth() runs after
    // the copies because it also changes the diary, which the transaction on db does not cover.
    return copy("id_generator", {}) && copyMeta(db) && copy("addresslist", {}) &&
           copy("addresslist_item", {}) && copyProjectRecord(db) &&
           copy("company", QStringLiteral("WHERE category > 0")) &&
           copyLogo(db, QStringLiteral("logo_image_id")) && copyLogo(db, QStringLiteral("logo2_image_id")) &&
           copy("external_entry_number", {}) && copyReportNumbers(db) && markBoth(db, targetPath) &&
           commit(db);
}

bool KVZFollowUpWriter::copyMeta(QSqlDatabase db)
{
    // Both marks are left out: they describe the open diary's own links to other documents, and
    // markBoth() inserts a new ExportedFrom that would otherwise meet a copied one.
    QSqlQuery read(diary());
    read.setForwardOnly(true);
    if (!run(read, QStringLiteral("SELECT key, value FROM meta WHERE key <> :key1 AND key <> :key2"),
             {{":key1", KVZMetaSettings::ExportedTo}, {":key2", KVZMetaSettings::ExportedFrom}}))
        return false;
    if (!read.isActive()) {
        showExportFailure(window);
        return false;
    }
    int failures = 0;
    while (read.next()) {
        const QString key = read.value(0).toString();
        // The tables come from the current schema statements, so the version must be the current
        // one too, whatever the diary has stored.
        const QVariant value =
            key == QLatin1String("fileversion") ? QVariant(KVZDocument::CurrentFileVersion) : read.value(1);
        QSqlQuery insert(db);
        // A failing row is counted and the loop goes on, so each bad setting shows its own error
        // before the closing box refuses the copy.
        if (!run(insert, MetaInsert, {{":key", key}, {":value", value}}))
            ++failures;
    }
    if (failures > 0) {
        showExportFailure(window);
        return false;
    }
    return true;
}

bool KVZFollowUpWriter::copyProjectRecord(QSqlDatabase db)
{
    QSqlQuery read(diary());
    read.setForwardOnly(true);
    // A SELECT that fails counts as nothing to copy: the answer is true, with no row and no box.
    if (!read.exec(QStringLiteral("SELECT %1 FROM kvz").arg(ProjectColumns.join(QLatin1String(", ")))))
        return true;
    // The template supplies the colon of the first placeholder and the join supplies the others,
    // giving "VALUES (:id, :name, :logo_image_id, ...)". The keys of the value map below are
    // formed the same way and must match.
    const QString sql =
        QStringLiteral("INSERT INTO kvz (%1) VALUES (:%2)")
            .arg(ProjectColumns.join(QLatin1String(", ")), ProjectColumns.join(QLatin1String(", :")));
    while (read.next()) {
        // Each value is bound as text; SQLite's column affinity turns number text back into
        // numbers in columns declared numeric.
        QVariantMap values;
        for (int i = 0; i < ProjectColumns.size(); ++i)
            values.insert(QLatin1Char(':') + ProjectColumns.at(i), read.value(i).toString());
        QSqlQuery insert(db);
        if (!run(insert, sql, values))
            return false;
    }
    return true;
}

// The project record was copied with its image ids unchanged, so the picture is inserted under the
// same id to keep that reference valid. idColumn goes into the SQL text unescaped and must be a
// column name from the code.
bool KVZFollowUpWriter::copyLogo(QSqlDatabase db, const QString& idColumn)
{
    QSqlQuery logo(diary());
    if (!logo.exec(QStringLiteral("SELECT %1 FROM kvz").arg(idColumn)))
        return true;
    // Only the first kvz row is asked. No row, a NULL or a text that is no number all give 0,
    // which like a negative id means that there is no logo to copy.
    const int id = logo.next() ? logo.value(0).toInt() : 0;
    if (id <= 0)
        return true;
    // The picture bytes come from the document's getters, while types and dimensions are read
    // straight from the image table.
    const QByteArray image = document.getImageData(id);
    const QByteArray thumbnail = document.getImageThumbnailData(id);
    QSqlQuery sizes(diary());
    if (!run(sizes,
             QStringLiteral("SELECT image_ct, image_width, image_height, thumbnail_ct, thumbnail_width, "
                            "thumbnail_height FROM image WHERE id=:id"),
             {{":id", id}}))
        return false;
    // A logo whose picture is gone stays behind; its empty columns would fail the whole document.
    if (!sizes.isActive() || !sizes.next())
        return true;
    QSqlQuery insert(db);
    return run(insert,
               QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                              "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:id, :image, "
                              ":image_ct, :image_width, :image_height, :thumbnail, :thumbnail_ct, "
                              ":thumbnail_width, :thumbnail_height)"),
               {{":id", id},
                {":image", image},
                {":image_ct", sizes.value(0).toString()},
                {":image_width", sizes.value(1).toInt()},
                {":image_height", sizes.value(2).toInt()},
                {":thumbnail", thumbnail},
                {":thumbnail_ct", sizes.value(3).toString()},
                {":thumbnail_width", sizes.value(4).toInt()},
                {":thumbnail_height", sizes.value(5).toInt()}});
}

// Records each report number of the diary together with the diary's path, so the new document
// knows which numbers are taken and where. The reports themselves are not copied.
bool KVZFollowUpWriter::copyReportNumbers(QSqlDatabase db)
{
    QSqlQuery read(diary());
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT number FROM entry")))
        return true;
    const QString path = document.getFilepath();
    while (read.next()) {
        QSqlQuery insert(db);
        if (!run(insert,
                 QStringLiteral("INSERT INTO external_entry_number (number, filepath) VALUES "
                                "(:number, :filepath)"),
                 {{":number", read.value(0).toString()}, {":filepath", path}}))
            return false;
    }
    return true;
}

QString KVZFollowUpWriter::exportedTo(const KVZDocument& document, bool& found)
{
    const KVZMetaSettings meta(document.modelMeta());
    // A key stored with an empty value still sets found, so callers must test found and not the
    // returned text.
    found = meta.contains(KVZMetaSettings::ExportedTo);
    return found ? meta.value(KVZMetaSettings::ExportedTo).toString() : QString();
}

bool KVZFollowUpWriter::removeExportedTo(const KVZDocument& document)
{
    return KVZMetaSettings(document.modelMeta()).remove(KVZMetaSettings::ExportedTo);
}

bool KVZFollowUpWriter::markBoth(QSqlDatabase db, const QString& targetPath)
{
    // Through the meta model, so that the diary's own look-ups see the mark at once.
    KVZMetaSettings meta(document.modelMeta());
    // An existing mark keeps its old target, and targetPath is then not recorded in the diary.
    if (!meta.contains(KVZMetaSettings::ExportedTo)) {
        if (!meta.setValue(KVZMetaSettings::ExportedTo, targetPath)) {
            KVZDocumentsDbConnection::showSqlError(document.modelMeta()->lastError());
            // Drops the pending change from the model, so that the mark that could not be saved is
            // neither shown nor submitted later.
            document.modelMeta()->revertAll();
            return false;
        }
    }
    QSqlQuery insert(db);
    return run(insert, MetaInsert,
               {{":key", KVZMetaSettings::ExportedFrom}, {":value", document.getFilepath()}});
}

bool KVZFollowUpWriter::addDraft(QSqlDatabase db)
{
    // The highest number comes from the diary, since the new entry table is still empty.
    const int highest = document.maxEntryNumber();
    // The raised counter and the draft share one transaction, so neither is committed without the
    // other.
    if (!db.transaction()) {
        showExportFailure(window);
        return false;
    }
    const QString table = QStringLiteral("entry");
    // The counter holds the last id handed out.
    QSqlQuery counter(diary());
    // Read from the diary but written to db, which works because the id_generator rows were copied
    // unchanged before.
    counter.prepare(
        QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"));
    counter.bindValue(QStringLiteral(":tablename"), table);
    int id = 1;
    QSqlQuery update(db);
    if (counter.exec() && counter.next()) {
        // With a counter of 41 the draft gets id 42 and 42 is stored as the last id. Without a row
        // for the table the draft keeps id 1 and a new row starts at 1.
        id = counter.value(1).toInt() + 1;
        update.prepare(
            QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"));
        update.bindValue(QStringLiteral(":newid"), id);
    } else {
        update.prepare(
            QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 1)"));
    }
    update.bindValue(QStringLiteral(":tablename"), table);
    update.exec();

    const QString empty = QStringLiteral("");
    QSqlQuery insert(db);
    // The draft is inserted unlocked, dated today, with the current time in all its time fields
    // and the other contents blank or false.
    const bool inserted = run(
        insert,
        QStringLiteral(
            "INSERT INTO entry (id, locked, persistent_document, persistent_document_ct, number, "
            "inspection_date, inspection_time_from, inspection_time_to, env_time, env_weather1, "
            "env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, tests, "
            "interventions, special_incidents, construction_material_sample, notice, print_notice, "
            "print_telephone_notice) VALUES (:id, 0, :document, :document_ct, :number, :date, :from, :to, "
            ":env_time, :w1, :w2, :w3, :temperature, :humidity, :progress, :deficiencies, :tests, "
            ":interventions, :incidents, :sample, :notice, :print_notice, :print_telephone_notice)"),
        {{":id", id},
         {":document", empty},
         {":document_ct", empty},
         {":number", draftNumber(highest)},
         // the same value types as a report the editor adds, so stored in the same text forms
         {":date", KVZClock::today()},
         {":from", KVZClock::now().time()},
         {":to", KVZClock::now().time()},
         {":env_time", KVZClock::now().time()},
         {":w1", empty},
         {":w2", empty},
         {":w3", empty},
         {":temperature", empty},
         {":humidity", empty},
         {":progress", empty},
         {":deficiencies", empty},
         {":tests", empty},
         {":interventions", empty},
         {":incidents", empty},
         {":sample", false},
         {":notice", empty},
         {":print_notice", false},
         {":print_telephone_notice", false}});
    // Leaves before the commit, so the raised counter is not committed either; run() has already
    // shown the error.
    if (!inserted)
        return false;
    return commit(db);
}
