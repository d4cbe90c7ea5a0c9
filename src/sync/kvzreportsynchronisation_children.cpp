/*
 * Copies the rows that belong to one report from an exchange database into the open diary and
 * translates the file's ids into the diary's. Section rows go through readChildRows, which hands
 * each file row as a column map to a callback that adjusts it and appends it through SectionRows;
 * pictures and recordings are copied through BlobRowInsert. Order matters: importWorkforce yields
 * the id pairs importTimeRecording needs, and importImages and importProgress fill the maps
 * importPhotos reads. A negative result means failure, and rows written before it are left for the
 * caller to undo.
 */
#include "kvzdocument.h"
#include "kvzdocumentmodels.h"
#include "kvzreportsynchronisation.h"
#include "kvzrowinsert.h"
#include "kvzsections.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QVector>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {
using Row = QHash<QString, QVariant>;

// One child table of the file: its columns besides id and what a NULL becomes in
// them (texts the diary declares NOT NULL: "", times and dates: no value).
struct ChildTable
{
    const char* table;
    // Used both as text in the SELECT on the file and as keys of the row handed to the diary's
    // insert, so a column needs the same name on both sides.
    QStringList columns;
    QStringList texts;
    QStringList times = {};
    QStringList dates = {};
};

// Only NULLs are touched; a value the file does hold passes through unconverted. A column named in
// none of the three lists keeps its NULL: in entry_progress a NULL description is replaced, while
// a NULL company_id or date is passed on as NULL.
QVariant withNullRule(const ChildTable& table, const QString& column, const QVariant& value)
{
    if (!value.isNull())
        return value;
    if (table.texts.contains(column))
        return QString(QLatin1String(""));
    if (table.times.contains(column))
        return QTime();
    if (table.dates.contains(column))
        return QDate();
    return value;
}

// The key under which readChildRows stores the diary's report id. The condition below compares the
// same column with the file's report id, so the two ids must not be mixed up.
const QString EntryIdColumn = QStringLiteral("entry_id");
const QString ReportCondition = QStringLiteral("entry_id = ?");

// Reads the rows of one child table that the condition selects (values bound in
// order) and hands each as a row of the diary report to place, with its id in the
// file; place answers false to stop. The rows placed, or -1 after a failure (the
// box is shown for a failed query only).
int readChildRows(KVZReportSynchronisation& sync, QSqlDatabase db, const QString& path,
                  const ChildTable& table, const QString& condition, const QVariantList& values,
                  int newEntryId, const std::function<bool(Row& row, int fileId)>& place)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The id is selected ahead of the listed columns, so value(0) below is the row's id in the
    // file. There is no ORDER BY, so place must not depend on the order in which rows arrive.
    query.prepare(QStringLiteral("SELECT id, %1 FROM %2 WHERE %3")
                      .arg(table.columns.join(QLatin1String(", ")), QLatin1String(table.table), condition));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        sync.showTableNotImported(QLatin1String(table.table), path, query.lastError().text());
        return -1;
    }
    const QSqlRecord record = query.record();
    // The indexes are looked up by name once, before the loop, instead of for each row.
    QVector<int> positions;
    for (const QString& column : table.columns)
        positions << record.indexOf(column);
    int count = 0;
    while (query.next()) {
        Row row;
        row.insert(EntryIdColumn, newEntryId);
        for (int i = 0; i < table.columns.size(); ++i)
            row.insert(table.columns.at(i),
                       withNullRule(table, table.columns.at(i), query.value(positions.at(i))));
        // place may change the row before storing it, hence the non-const reference. When it
        // refuses a row the read ends at once, and the rows it stored earlier are not taken back
        // here.
        if (!place(row, query.value(0).toInt()))
            return -1;
        ++count;
    }
    return count;
}

// The report's new rows, written section by section into their tables.
class SectionRows
{
public:
    explicit SectionRows(KVZReportSynchronisation& sync) : sync(sync) {}

    // The new row's id, or -1; noted in the merge's written rows.
    int append(KVZDocument::EntrySection section, const Row& row)
    {
        const KVZSections::Section& spec = KVZSections::of(section);
        // operator[] creates an empty pointer for a section met for the first time. The insert is
        // then built and kept, so a table with mixed sections, such as entry_progress, prepares
        // one insert per section and reuses it for later rows.
        std::unique_ptr<KVZRowInsert>& insert = inserts[section];
        if (!insert)
            insert = std::make_unique<KVZRowInsert>(*sync.document, QLatin1String(spec.table),
                                                    KVZDocumentModels::sectionColumnTypes(section));
        const int id = insert->insert(row);
        // For sections that hold photos the picture's id is noted too. importPhotos has put the
        // diary's image id into the row before it calls append, so the noted id is not the file's.
        if (id > 0)
            sync.writtenRows.append(
                {QLatin1String(spec.table), id,
                 spec.holdsPhotos ? row.value(QStringLiteral("photo_image_id")).toInt() : 0});
        return id;
    }

private:
    KVZReportSynchronisation& sync;
    std::map<int, std::unique_ptr<KVZRowInsert>> inserts;
};

// Writes every row into the report's rows of one section.
int readRowsInto(KVZReportSynchronisation& sync, QSqlDatabase db, const QString& path,
                 const ChildTable& table, KVZDocument::EntrySection section, int newEntryId, int fileEntryId)
{
    SectionRows rows(sync);
    // The row goes in as read and its file id is dropped. Sections whose rows are referred to by
    // others, such as workforce and deficiencies, have their own callbacks that keep it.
    return readChildRows(sync, db, path, table, ReportCondition, {fileEntryId}, newEntryId,
                         [&](Row& row, int) { return rows.append(section, row) >= 0; });
}

// The section of a typed table's type, or -1.
int sectionOfType(const char* table, int type)
{
    // Table and type must both match, since entry_progress, entry_photo and entry_task each have a
    // type column of their own. A NULL type arrives here as 0 through toInt(). Callers must test
    // for -1 before casting the result to EntrySection.
    for (const KVZSections::Section& section : KVZSections::all()) {
        if (qstrcmp(section.table, table) == 0 && section.typeCode == type)
            return section.entrySection;
    }
    return -1;
}

// The INSERT of rows with pictures or recordings, prepared once for all rows of a read.
class BlobRowInsert
{
public:
    // Prepares on the diary's connection, not the file's. For columns a and b of table t the
    // statement is INSERT INTO t (a, b) VALUES (?, ?). Both users leave out id, so the diary's
    // database assigns a new one and the file's id cannot collide with an existing row.
    BlobRowInsert(const QString& table, const QStringList& columns)
        : table(table), columns(columns), insert(*KVZDocument::database())
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    }

    // The source row's columns of the same names stored: the new id, or -1 after the box.
    int copy(KVZReportSynchronisation& sync, const QSqlQuery& source, const QString& path)
    {
        // The source must stand on a valid row and have selected every column of the insert,
        // because values are matched by name. NULLs are copied as they are; withNullRule plays no
        // part here.
        const QSqlRecord record = source.record();
        // Every placeholder is bound anew on each call, so nothing of the previous row is left in
        // the reused statement.
        for (int i = 0; i < columns.size(); ++i)
            insert.bindValue(i, source.value(record.indexOf(columns.at(i))));
        if (!insert.exec()) {
            sync.showTableNotImported(table, path, insert.lastError().text());
            return -1;
        }
        return insert.lastInsertId().toInt();
    }

private:
    QString table;
    QStringList columns;
    QSqlQuery insert;
};

// The positions 1 to n of each kind of the report's photos, in the order of their
// positions in the file (equal ones in file order), by file id. false after the box.
bool photoPositions(KVZReportSynchronisation& sync, QSqlDatabase db, const QString& path, int fileEntryId,
                    QHash<int, int>& positions)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Sorting by type first lets a single counter serve all kinds in one pass. Photos without a
    // position are left out and so keep their NULL in importPhotos.
    query.prepare(QStringLiteral("SELECT id, type FROM entry_photo WHERE entry_id = ? AND pos IS NOT NULL "
                                 "ORDER BY type, pos, id"));
    query.addBindValue(fileEntryId);
    if (!query.exec()) {
        sync.showTableNotImported(QStringLiteral("entry_photo"), path, query.lastError().text());
        return false;
    }
    int type = 0;
    int position = 0;
    while (query.next()) {
        // A change of type restarts the count. Rows of type 1 with pos 5, 9 and 9 get 1, 2 and 3,
        // and a following row of type 2 with pos 4 gets 1.
        if (query.value(1).toInt() != type) {
            type = query.value(1).toInt();
            position = 0;
        }
        positions.insert(query.value(0).toInt(), ++position);
    }
    return true;
}
} // namespace

QString KVZReportSynchronisation::tableNotImported(const QString& table, const QString& path,
                                                   const QString& error)
{
    // All three values go in with one arg() call, so a percent sign and digit inside the path or
    // the error text are not taken for a placeholder, as could happen with chained calls.
    return tr("Die Tabelle '%1' der Datei\n%2\n konnte nicht importiert werden.\n%3")
        .arg(table, path, shownText(error));
}

void KVZReportSynchronisation::showTableNotImported(const QString& table, const QString& path,
                                                    const QString& error)
{
    showMessage(QMessageBox::Critical, tr("Datenbankfehler"), tableNotImported(table, path, error));
}

int KVZReportSynchronisation::importAudioRecording(int audioId, QSqlDatabase exchangeDb,
                                                   const QString& filePath)
{
    QSqlQuery query(exchangeDb);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, recording, recording_date, recording_time, recording_status "
                                 "FROM audio WHERE id = :audioId"));
    query.bindValue(QStringLiteral(":audioId"), audioId);
    if (!query.exec()) {
        showTableNotImported(QStringLiteral("audio"), filePath, query.lastError().text());
        return -1;
    }
    // A recording that is not in the file is no error: 0 means there is nothing to refer to,
    // whereas -1 follows a failed read or insert.
    if (!query.next())
        return 0;
    // The file's id is selected but not inserted. References to the recording have to use the
    // returned id, which the diary assigned.
    BlobRowInsert insert(QStringLiteral("audio"),
                         {QStringLiteral("recording"), QStringLiteral("recording_date"),
                          QStringLiteral("recording_time"), QStringLiteral("recording_status")});
    return insert.copy(*this, query, filePath);
}

int KVZReportSynchronisation::importAttendees(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                              const QString& filePath)
{
    // company_id is copied unchanged, here and wherever a section has it, unlike picture,
    // workforce and deficiency ids. It names the right company only when the diary's company list
    // uses the file's ids, so the master data have to be in place first.
    static const ChildTable table{"entry_attendee", {"company_id", "comment", "pos"}, {"comment"}};
    return readRowsInto(*this, exchangeDb, filePath, table, KVZDocument::SectionAttendee, newEntryId,
                        fileEntryId);
}

int KVZReportSynchronisation::importWorkforce(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                              const QString& filePath, QList<QPair<int, int>>& workforceIds)
{
    static const ChildTable table{
        "entry_workforce",
        {"company_id", "comment", "person_count", "person_type", "man_hours", "pos"},
        {"comment", "person_type"}};
    // Emptied first so that no pairs of an earlier report remain. After a failure the list holds
    // the pairs stored up to then and is incomplete.
    workforceIds.clear();
    SectionRows rows(*this);
    return readChildRows(*this, exchangeDb, filePath, table, ReportCondition, {fileEntryId}, newEntryId,
                         [&](Row& row, int fileId) {
                             const int newId = rows.append(KVZDocument::SectionWorkforce, row);
                             if (newId < 0)
                                 return false;
                             // New id first, file id second, the order in which
                             // importTimeRecording takes them. File row 12 stored as 340 gives
                             // (340, 12); its time recordings are then read for 12 and written for
                             // 340.
                             workforceIds << qMakePair(newId, fileId);
                             return true;
                         });
}

// Handles one pair from importWorkforce per call, after that workforce row exists in the diary. A
// result of 0 means the row has no time recordings and is not a failure.
int KVZReportSynchronisation::importTimeRecording(int newWorkforceId, int fileWorkforceId, int newEntryId,
                                                  int fileEntryId, QSqlDatabase exchangeDb,
                                                  const QString& filePath)
{
    static const ChildTable table{
        "entry_time_recording",
        {"person_count", "person_type", "time_from", "time_to", "breaks", "hours", "pos"},
        {"person_type"},
        {"time_from", "time_to"}};
    SectionRows rows(*this);
    return readChildRows(*this, exchangeDb, filePath, table,
                         QStringLiteral("workforce_id = ? AND entry_id = ?"), {fileWorkforceId, fileEntryId},
                         newEntryId, [&](Row& row, int) {
                             // workforce_id is not among the columns read, so this line alone
                             // links the recording to its new workforce row. The report id has
                             // already been set by readChildRows.
                             row.insert(QStringLiteral("workforce_id"), newWorkforceId);
                             return rows.append(KVZDocument::SectionTimeRecording, row) >= 0;
                         });
}

// Has to run before importPhotos, which uses deficiencyIds to point photos at the stored
// deficiencies. The table holds several sections, told apart by the type column.
int KVZReportSynchronisation::importProgress(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                             const QString& filePath, int& delayCount, int& obstructionCount,
                                             int& acceptanceCount, QHash<int, int>& deficiencyIds)
{
    static const ChildTable table{
        "entry_progress",
        {"type", "description", "company_id", "date", "roomname", "roombook_number", "pos", "image_cnt"},
        {"description", "roomname", "roombook_number"}};
    delayCount = obstructionCount = acceptanceCount = 0;
    deficiencyIds.clear();
    SectionRows sectionRows(*this);
    const int rows =
        readChildRows(*this, exchangeDb, filePath, table, ReportCondition, {fileEntryId}, newEntryId,
                      [&](Row& row, int fileId) {
                          const int section =
                              sectionOfType("entry_progress", row.value(QStringLiteral("type")).toInt());
                          // An unknown type stops the whole read with -1 instead of skipping the
                          // row, so no report arrives with part of its rows silently left out.
                          if (section < 0)
                              return false;
                          const int newId = sectionRows.append(KVZDocument::EntrySection(section), row);
                          if (newId < 0)
                              return false;
                          // Deficiencies have no counter because the size of deficiencyIds is
                          // their number. The last branch takes every remaining section of the
                          // table, so a new section in entry_progress would count as an acceptance
                          // unless it gets its own branch.
                          if (section == KVZDocument::SectionDfcy)
                              deficiencyIds.insert(fileId, newId);
                          else if (section == KVZDocument::SectionDelay)
                              ++delayCount;
                          else if (section == KVZDocument::SectionObstruction)
                              ++obstructionCount;
                          else
                              ++acceptanceCount;
                          return true;
                      });
    // The row total is dropped because the counters and the id map already carry the result by
    // kind. A report without such rows also gives 0.
    return rows < 0 ? -1 : 0;
}

int KVZReportSynchronisation::importImages(int fileEntryId, QSqlDatabase exchangeDb, const QString& filePath,
                                           QHash<int, int>& imageIds)
{
    imageIds.clear();
    // Each picture once, however many photos show it; one row in memory at a time.
    QSqlQuery query(exchangeDb);
    query.setForwardOnly(true);
    // The IN subquery yields an image row once even when several photos name it: two photos of
    // picture 7 give one copy and one map entry. A picture id without a row in the image table
    // gets no entry, and importPhotos then stores 0 for it.
    query.prepare(
        QStringLiteral("SELECT id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                       "thumbnail_width, thumbnail_height FROM image WHERE id IN "
                       "(SELECT photo_image_id FROM entry_photo WHERE entry_id = :entryId)"));
    query.bindValue(QStringLiteral(":entryId"), fileEntryId);
    if (!query.exec()) {
        showTableNotImported(QStringLiteral("image"), filePath, query.lastError().text());
        return -1;
    }
    BlobRowInsert insert(QStringLiteral("image"),
                         {QStringLiteral("image"), QStringLiteral("image_ct"), QStringLiteral("image_width"),
                          QStringLiteral("image_height"), QStringLiteral("thumbnail"),
                          QStringLiteral("thumbnail_ct"), QStringLiteral("thumbnail_width"),
                          QStringLiteral("thumbnail_height")});
    while (query.next()) {
        const int newId = insert.copy(*this, query, filePath);
        if (newId < 0)
            return -1;
        imageIds.insert(query.value(0).toInt(), newId);
    }
    return 0;
}

// Both maps must come from importImages and importProgress for this same file report; with maps of
// another report the photos would point at wrong rows or at 0.
int KVZReportSynchronisation::importPhotos(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                           const QString& filePath, const QHash<int, int>& imageIds,
                                           const QHash<int, int>& deficiencyIds, int* photoCounts)
{
    static const ChildTable table{
        "entry_photo",
        {"pos", "type", "photo_image_id", "caption", "comment", "company_id", "date", "relation_id"},
        {"caption", "comment"}};
    std::fill(photoCounts, photoCounts + 5, 0);
    QHash<int, int> positions;
    // The positions are worked out before any photo is written, so a failure here leaves no photo
    // row behind.
    if (!photoPositions(*this, exchangeDb, filePath, fileEntryId, positions))
        return -1;
    SectionRows sectionRows(*this);
    const int rows = readChildRows(
        *this, exchangeDb, filePath, table, ReportCondition, {fileEntryId}, newEntryId,
        [&](Row& row, int fileId) {
            const int type = row.value(QStringLiteral("type")).toInt();
            const int section = sectionOfType("entry_photo", type);
            if (section < 0)
                return false;
            // With picture 7 stored as 51, a photo naming 7 is written with 51. This must happen
            // before append, which notes the row's picture id in the written rows.
            row.insert(QStringLiteral("photo_image_id"),
                       imageIds.value(row.value(QStringLiteral("photo_image_id")).toInt(), 0));
            // A relation that is not in the map, for instance to an id that is not one of this
            // report's deficiencies, becomes 0.
            row.insert(QStringLiteral("relation_id"),
                       deficiencyIds.value(row.value(QStringLiteral("relation_id")).toInt(), 0));
            // Gaps in the file's numbering close here: positions 3 and 8 of one kind become 1 and
            // 2.
            if (positions.contains(fileId))
                row.insert(QStringLiteral("pos"), positions.value(fileId));
            if (sectionRows.append(KVZDocument::EntrySection(section), row) < 0)
                return false;
            // Type codes start at 1 and the array at 0, so type 3 raises photoCounts[2]. The type
            // codes of entry_photo therefore have to stay within 1 to 5, the number of counters
            // the caller provides. A photo is counted only once its row is stored.
            ++photoCounts[type - 1];
            return true;
        });
    return rows < 0 ? -1 : 0;
}

int KVZReportSynchronisation::importTask(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                         const QString& filePath, int& directiveCount,
                                         int& auxiliaryServiceCount)
{
    static const ChildTable table{
        "entry_task", {"type", "description", "company_id", "pos"}, {"description"}};
    directiveCount = auxiliaryServiceCount = 0;
    SectionRows sectionRows(*this);
    const int rows = readChildRows(
        *this, exchangeDb, filePath, table, ReportCondition, {fileEntryId}, newEntryId, [&](Row& row, int) {
            const int section = sectionOfType("entry_task", row.value(QStringLiteral("type")).toInt());
            // The order of the tests matters: the second is evaluated only for a known section, so
            // -1 is not cast to EntrySection.
            if (section < 0 || sectionRows.append(KVZDocument::EntrySection(section), row) < 0)
                return false;
            // Both operands are int references, so the conditional yields the counter itself and
            // ++ changes the caller's variable. Every entry_task section other than
            // SectionDirective counts as an auxiliary service.
            ++(section == KVZDocument::SectionDirective ? directiveCount : auxiliaryServiceCount);
            return true;
        });
    return rows < 0 ? -1 : 0;
}

int KVZReportSynchronisation::importConstructionMeasure(int newEntryId, int fileEntryId,
                                                        QSqlDatabase exchangeDb, const QString& filePath)
{
    // timefrom and timeto are listed as times, so a NULL in them becomes an invalid QTime.
    // location and kks are in no list and keep a NULL from the file.
    static const ChildTable table{
        "entry_constructionmeasure",
        {"description", "timefrom", "timeto", "company_id", "location", "kks", "pos"},
        {"description"},
        {"timefrom", "timeto"}};
    return readRowsInto(*this, exchangeDb, filePath, table, KVZDocument::SectionConstructionmeasure,
                        newEntryId, fileEntryId);
}

namespace {
// Materials and deliveries keep the name of an attached document only when they
// replace a report, for the attached documents to follow them.
int readRowsWithDocument(KVZReportSynchronisation& sync, QSqlDatabase db, const QString& path,
                         const ChildTable& table, KVZDocument::EntrySection section, bool replacesEntry,
                         int newEntryId, int fileEntryId)
{
    SectionRows rows(sync);
    return readChildRows(sync, db, path, table, ReportCondition, {fileEntryId}, newEntryId,
                         [&](Row& row, int) {
                             // insert() overwrites the name read from the file. In a replacement
                             // it has to survive, because relinkRecordsOnDocumentsDb4Entry finds
                             // the attached documents' new rows by the name they carry.
                             if (!replacesEntry)
                                 row.insert(QStringLiteral("document"), QString(QLatin1String("")));
                             return rows.append(section, row) >= 0;
                         });
}
} // namespace

int KVZReportSynchronisation::importConstructionMaterial(bool replacesEntry, int newEntryId, int fileEntryId,
                                                         QSqlDatabase exchangeDb, const QString& filePath)
{
    // quantity, unit and document are in no list, so their NULLs are passed on. For document that
    // matters only in a replacement, since readRowsWithDocument sets it for a new report anyway.
    static const ChildTable table{"entry_constructionmaterial",
                                  {"material", "quantity", "unit", "process", "company_id",
                                   "material_temperature", "conditions", "workflow", "note", "document",
                                   "pos"},
                                  {"material", "process", "conditions", "workflow", "note"}};
    return readRowsWithDocument(*this, exchangeDb, filePath, table, KVZDocument::SectionConstructionmaterial,
                                replacesEntry, newEntryId, fileEntryId);
}

int KVZReportSynchronisation::importScheduledDelivery(bool replacesEntry, int newEntryId, int fileEntryId,
                                                      QSqlDatabase exchangeDb, const QString& filePath)
{
    // The empty braces fill the place of the times list. Without them deliverydate would count as
    // a time, and a NULL would become a QTime instead of a QDate.
    static const ChildTable table{
        "entry_scheduleddelivery",
        {"deliverynumber", "deliveryindex", "deliverydate", "company_id", "comment", "document", "pos"},
        {"deliverynumber", "deliveryindex", "comment"},
        {},
        {"deliverydate"}};
    return readRowsWithDocument(*this, exchangeDb, filePath, table, KVZDocument::SectionScheduleddelivery,
                                replacesEntry, newEntryId, fileEntryId);
}

int KVZReportSynchronisation::importTelephoneNotice(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                                    const QString& filePath)
{
    // pos is copied as the file has it; only photos are renumbered.
    static const ChildTable table{
        "entry_telephone_notice", {"description", "company_id", "time", "pos"}, {"description"}, {"time"}};
    return readRowsInto(*this, exchangeDb, filePath, table, KVZDocument::SectionTelephoneNotice, newEntryId,
                        fileEntryId);
}

int KVZReportSynchronisation::importConcern(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                            const QString& filePath)
{
    // Concerns need no id mapping and no split by type, so the returned row count is the number of
    // concerns imported.
    static const ChildTable table{"entry_concern", {"description", "company_id", "pos"}, {"description"}};
    return readRowsInto(*this, exchangeDb, filePath, table, KVZDocument::SectionConcern, newEntryId,
                        fileEntryId);
}

int KVZReportSynchronisation::importEquipment(int newEntryId, int fileEntryId, QSqlDatabase exchangeDb,
                                              const QString& filePath)
{
    // operating_time and downtime are not in the times list, so a NULL in them stays NULL, while
    // one in entry_time or exit_time becomes an invalid QTime.
    static const ChildTable table{"entry_equipment",
                                  {"equipment", "operating_zone", "company_id", "entry_time", "exit_time",
                                   "operating_time", "downtime", "downtime_reasons", "comment", "pos"},
                                  {"equipment", "operating_zone", "downtime_reasons", "comment"},
                                  {"entry_time", "exit_time"}};
    return readRowsInto(*this, exchangeDb, filePath, table, KVZDocument::SectionEquipment, newEntryId,
                        fileEntryId);
}
