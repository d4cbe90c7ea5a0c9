/*
 * Carries the reports of one exchange file into the open diary, each inside its own document
 * transaction. run() prepares the shared report index and passes row after row through readRow()
 * to mergeReport(), which looks for the diary's copy, removes it if there is one, and writes the
 * new row and then its child rows. What belongs to the report in hand, such as the pictures it
 * replaces, is kept in the synchronisation object and emptied when mergeReport() starts. The index
 * and the row lists learn of a report only after its commit, so they still match the tables after
 * a rollback.
 */
#include "kvzreportmerge.h"

#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzreportnumbers.h"
#include "kvzreportsynchronisation.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace {
const QString Number = QStringLiteral("number");

// The columns of a report in the file, with what a NULL becomes.
enum class Kind
{
    Text,
    Integer,
    Date,
    Time,
    DateTime,
    // Handed on as it came, a NULL included.
    AsStored
};
struct ReportColumn
{
    // Serves both as the SQL column and as the key in FileReport::values.
    const char* name;
    Kind kind;
};
// The order matters: run() builds its SELECT list from this array and readRow() walks it by
// position, while run() itself reads positions 1 and 4 as locked and number. New columns therefore
// belong after the fifth entry.
const ReportColumn ReportColumns[] = {
    {"id", Kind::Integer},
    {"locked", Kind::Integer},
    {"persistent_document", Kind::AsStored},
    {"persistent_document_ct", Kind::AsStored},
    {"number", Kind::Text},
    {"inspection_date", Kind::Date},
    {"inspection_time_from", Kind::Time},
    {"inspection_time_to", Kind::Time},
    {"env_time", Kind::Time},
    {"env_weather1", Kind::Text},
    {"env_weather2", Kind::Text},
    {"env_weather3", Kind::Text},
    {"env_temperature", Kind::Text},
    {"env_humidity", Kind::Text},
    {"progress", Kind::Text},
    {"deficiencies", Kind::Text},
    {"tests", Kind::Text},
    {"interventions", Kind::Text},
    {"special_incidents", Kind::Text},
    {"construction_material_sample", Kind::Integer},
    {"notice", Kind::Text},
    {"print_notice", Kind::Integer},
    {"print_telephone_notice", Kind::Integer},
    {"progress_audio_id", Kind::Integer},
    {"user_id", Kind::Text},
    {"creation_date", Kind::DateTime},
    {"exported_by_app", Kind::Integer},
};

// A NULL text becomes an empty string that is not null, because Qt's SQL drivers write a null
// QString as NULL again. A NULL integer becomes 0, as does a text that is no number, and a date or
// time that cannot be read becomes an invalid one.
QVariant withDefault(const QVariant& value, Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return value.isNull() ? QString(QLatin1String("")) : value.toString();
    case Kind::Integer:
        return value.toInt();
    case Kind::Date:
        return value.toDate();
    case Kind::Time:
        return value.toTime();
    case Kind::DateTime:
        return value.toDateTime();
    case Kind::AsStored:
        break;
    }
    return value;
}

// Turns the document connection's memory map off while it lives: the merge writes,
// and what it reads of the diary (the reports twice, the pictures it replaces)
// would stay mapped into the process.
class NoMemoryMap
{
public:
    explicit NoMemoryMap(QSqlDatabase db) : db(db)
    {
        // The size in force is read before it is changed, because the destructor sets that same
        // size again. If the query fails or the map is already off, size stays 0 and neither end
        // touches the setting.
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA mmap_size")) && query.next())
            size = query.value(0).toLongLong();
        if (size > 0)
            query.exec(QStringLiteral("PRAGMA mmap_size = 0"));
    }
    ~NoMemoryMap()
    {
        if (size > 0)
            QSqlQuery(db).exec(QStringLiteral("PRAGMA mmap_size = %1").arg(size));
    }
    // The destructor of a copy would switch the map on again while the original still lives.
    NoMemoryMap(const NoMemoryMap&) = delete;
    NoMemoryMap& operator=(const NoMemoryMap&) = delete;

private:
    QSqlDatabase db;
    qint64 size = 0;
};
} // namespace

// The synchronisation object is held by reference and has to outlive run(), as does the open
// connection to the file.
KVZReportMerge::KVZReportMerge(KVZReportSynchronisation& sync, QSqlDatabase db, const QString& path,
                               const QDateTime& importVersion)
    : sync(sync), db(db), path(path), importVersion(importVersion)
{
}

int KVZReportMerge::run(int reportTotal, int reportOffset, int& reportCounter)
{
    reportCounter = 0;
    // Guards the diary's connection, not the file's, and lives until run() returns, so the reload
    // of the reports model at the end still runs without the map.
    const NoMemoryMap noMap(*KVZDocument::database());
    QStringList columns;
    for (const ReportColumn& column : ReportColumns)
        columns << QLatin1String(column.name);
    // Reports are taken by inspection date, so that those renumbered on the way, each as the
    // highest number plus one, rise with their dates.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM entry ORDER BY inspection_date")
                        .arg(columns.join(QLatin1String(", "))))) {
        sync.showMessage(QMessageBox::Critical, tr("Datenbankfehler"),
                         tr("Die Datei\n%1\n enthält keinen gültigen Bericht.\n%2")
                             .arg(path, KVZReportSynchronisation::shownText(query.lastError().text())));
        return 1;
    }
    // What is pending in these two models is written first, so that a report
    // taken back drops nothing but its own changes.
    KVZDocument* document = sync.document;
    KVZAllEntryTableModel* reports = document->modelEntryAll();
    for (KVZSqlTableModel* model : {static_cast<KVZSqlTableModel*>(reports), document->modelKvz()}) {
        if (model->isDirty())
            model->submitAll();
    }
    sync.reportIndex.build(reports);
    // Left unbuilt until mergeReport() meets the first report that replaces one, so a file with
    // new reports alone never reads the section tables.
    sync.reportRows.clear();

    while (query.next()) {
        // Counted before the skips below, so that locked and deleted reports move the progress on
        // too: the third row of a file with an offset of 10 is shown as 13.
        ++reportCounter;
        sync.setProgressText(tr("Baubericht %1 von %2 wird importiert ...")
                                 .arg(reportCounter + reportOffset)
                                 .arg(reportTotal));
        // Such a report leaves no record in the result list either.
        if (query.value(1).toInt() != 0)
            continue; // locked on the device: never taken
        FileReport report = readRow(query);
        // Only a report without identity is judged by its id alone. One with an identity goes on
        // to the merge even when the index does not know its id.
        if (!KVZReportIndex::hasIdentity(report.userId, report.creationDate) &&
            wasDeleted(report.fileEntryId)) {
            record(query.value(4).toString(), QString(), QString(), false,
                   KVZReportSynchronisationResult::Deleted);
            continue;
        }
        mergeReport(report);
    }
    sync.reportRows.clear();
    // The merge writes past the reports model: it is read again once per file.
    reports->select();
    reports->fetch_all();
    reports->updateDates();
    return 0;
}

KVZReportMerge::FileReport KVZReportMerge::readRow(const QSqlQuery& query)
{
    FileReport report;
    int position = 0;
    for (const ReportColumn& column : ReportColumns)
        report.values.insert(QLatin1String(column.name), withDefault(query.value(position++), column.kind));
    // The id is valid in the file alone: it is kept to find the child rows there and taken out of
    // the values meant for the diary.
    report.fileEntryId = report.values.take(QStringLiteral("id")).toInt();
    report.values.insert(QStringLiteral("exported_by_app"), 0);
    report.number = report.values.value(Number).toString();
    report.userId = report.values.value(QStringLiteral("user_id")).toString();
    report.creationDate = report.values.value(QStringLiteral("creation_date")).toDateTime();
    return report;
}

// Takes an id up to the counter in id_generator as handed out before, so that one missing from the
// index must have been deleted. With the counter at 40, a missing id 37 counts as deleted and id
// 41 does not. If the counter cannot be read the answer is false, and the report is merged.
bool KVZReportMerge::wasDeleted(int fileEntryId) const
{
    QSqlQuery query(*KVZDocument::database());
    if (!query.exec(
            QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = 'entry'")) ||
        !query.next())
        return false;
    return fileEntryId <= query.value(1).toInt() && !sync.reportIndex.contains(fileEntryId);
}

// The checks come before beginTransaction(), so their early returns need no rollback; from there
// on a failure has to pass through rollBack(). Each way out adds one record to the result list.
void KVZReportMerge::mergeReport(FileReport& report)
{
    KVZDocument* document = sync.document;
    sync.replacedImageIds.clear();
    sync.replacedAudioIds.clear();
    sync.writtenRows.clear();

    const int matched = sync.entryBySynchId(report.fileEntryId, report.userId, report.creationDate);
    const bool replacesEntry = matched > 0;
    QString diaryNumber;
    if (replacesEntry) {
        const KVZReportSynchronisation::StoredReport stored = sync.storedReport(matched);
        diaryNumber = stored.number;
        // Asked before the lock, so a copy that is both locked and from a newer file is reported
        // as NewerImported.
        if (!sync.checkReportVersion(matched, importVersion)) {
            record(diaryNumber, QString(), report.userId, false,
                   KVZReportSynchronisationResult::NewerImported);
            return;
        }
        if (stored.locked) {
            record(diaryNumber, QString(), report.userId, false, KVZReportSynchronisationResult::Locked);
            return;
        }
    }
    // A replacement keeps the diary's number, so the file's number is checked for new reports
    // only. The || stops at the first refusal, and the user sees one box, not two.
    if ((!replacesEntry && !sync.acceptsReportNumber(report.number)) || !sync.hasNumberRoom()) {
        record(report.number, diaryNumber, report.userId, replacesEntry,
               KVZReportSynchronisationResult::DatabaseError);
        return;
    }

    // The rows are written straight into the tables; models of a replaced report
    // that a view may show are read again once it is committed.
    const bool shownModels = replacesEntry && document->hasEntryModels(matched);
    document->beginTransaction();
    // The diary's numbers take the width the report needs in its transaction, so
    // that taking the report back leaves them as they were.
    const int width = sync.numberWidthFor(replacesEntry ? QString() : report.number);
    // A width of 0 means that the numbers stay as they are.
    bool ok = width == 0 || sync.widenNumbers(width);
    if (!replacesEntry) {
        // A number narrower than the diary's takes the diary's width.
        const int diaryWidth = qMax(width, sync.reportIndex.narrowestWidth());
        report.values.insert(Number, KVZReportNumbers::widened(report.number, diaryWidth));
    }
    if (replacesEntry) {
        // The replaced report keeps its number. After a widening it is read from the table again,
        // since diaryNumber still has the old width, and this has to happen before removeEntry()
        // deletes the row.
        report.values.insert(Number, width > 0 ? sync.storedReport(matched).number : diaryNumber);
        ok = ok && (sync.reportRows.isBuilt() || sync.reportRows.build(*KVZDocument::database()));
        if (ok) {
            // Collected before the removal, because the names are read from the very rows that
            // removeEntry() deletes.
            sync.internalDocuments = documentsNamedBy(matched);
            ok = sync.removeEntry(matched);
        }
    }
    int maxNumber = -1;
    int maxEntryId = -1;
    // Compared here with the diary's highest report, but offered only once the child rows are in:
    // a report that fails before that asks the user nothing, and the update needs the new row.
    const bool offerNumber =
        !replacesEntry &&
        sync.checkImportedReportNumber(
            report.number, report.values.value(QStringLiteral("inspection_date")).toDate(),
            report.values.value(QStringLiteral("inspection_time_from")).toTime(), maxNumber, maxEntryId);
    // A dictation that cannot be stored fails the report like a child row.
    const bool dictationStored = !ok || importDictation(report);
    // Comes after importDictation(), which puts the recording's new id into the values. A failed
    // dictation does not stop the append; it is caught below through dictationStored.
    const int newEntryId = ok ? sync.appendEntry(replacesEntry, matched, report.values, importVersion) : -1;
    if (newEntryId < 0) {
        rollBack(width > 0);
        record(report.number, diaryNumber, report.userId, replacesEntry,
               KVZReportSynchronisationResult::DatabaseError);
        return;
    }
    // The number as it stands in the table, padding included; renumberEntry() overwrites it when
    // the report is renamed.
    QString storedNumber = report.values.value(Number).toString();
    ok = dictationStored && importChildren(newEntryId, report.fileEntryId, replacesEntry);
    if (ok && offerNumber)
        ok = sync.renumberEntry(newEntryId, maxNumber, maxEntryId, storedNumber);
    if (ok && replacesEntry) {
        // The replaced report's own pictures and dictation go with it, in its transaction.
        for (int id : qAsConst(sync.replacedImageIds))
            ok = document->deleteImage(id) && ok;
        // The call stands before "&& ok", so every deletion is attempted even after one failed,
        // while the failure is kept and takes the whole report back.
        for (int id : qAsConst(sync.replacedAudioIds))
            ok = document->deleteAudioRecord(id) && ok;
    }
    ok = ok && commit();
    if (!ok) {
        rollBack(width > 0);
        record(report.number, storedNumber, report.userId, false,
               KVZReportSynchronisationResult::DatabaseError);
        return;
    }
    // Lists not yet built need no update, since a later build() reads this report from the tables.
    if (sync.reportRows.isBuilt())
        sync.reportRows.replace(newEntryId, sync.writtenRows);
    if (shownModels) {
        for (int section = 0; section < KVZDocument::EntrySectionCount; ++section)
            document->modelEntrySection(KVZDocument::EntrySection(section), newEntryId)->select();
    }
    if (replacesEntry)
        sync.relinkRecordsOnDocumentsDb4Entry(newEntryId);
    // Models the relink made are let go: no view shows them.
    if (!shownModels)
        document->releaseEntryModels(newEntryId);
    if (width > 0)
        sync.reportIndex.widened(width);
    // Has to be current before the next report of the file, whose match and highest number are
    // taken from the index.
    sync.reportIndex.add(newEntryId, report.userId, report.creationDate, importVersion, storedNumber);
    record(report.number, storedNumber, report.userId, false, KVZReportSynchronisationResult::Merged);
}

// Finds the material and delivery rows through reportRows, so the lists must be built and the
// report's rows still be in the tables. Rows that name no document are left out; the rest come in
// the order of their position.
QList<KVZRecordWithInternalDocument> KVZReportMerge::documentsNamedBy(int entryId) const
{
    QList<KVZRecordWithInternalDocument> documents;
    const QList<KVZReportRows::Row> rows = sync.reportRows.rowsOf(entryId);
    for (KVZDocument::EntrySection section :
         {KVZDocument::SectionConstructionmaterial, KVZDocument::SectionScheduleddelivery}) {
        const QString table = QLatin1String(KVZSections::of(section).table);
        QStringList ids;
        for (const KVZReportRows::Row& row : rows) {
            if (row.table == table)
                ids << QString::number(row.id);
        }
        if (ids.isEmpty())
            continue;
        QSqlQuery query(*KVZDocument::database());
        query.exec(QStringLiteral("SELECT id, document FROM %1 WHERE id IN (%2) ORDER BY pos, id")
                       .arg(table, ids.join(QLatin1Char(','))));
        while (query.next()) {
            const QString name = query.value(1).toString();
            if (!name.isEmpty())
                documents.append({entryId, query.value(0).toInt(), table, name});
        }
    }
    return documents;
}

// An id of 0 or less means that the report has no dictation, which is a success. Otherwise the
// file's id is swapped for the new one, so that the appended entry points to the diary's
// recording.
bool KVZReportMerge::importDictation(FileReport& report)
{
    const QString audioColumn = QStringLiteral("progress_audio_id");
    const int audioId = report.values.value(audioColumn).toInt();
    if (audioId <= 0)
        return true;
    const int newAudioId = sync.importAudioRecording(audioId, db, path);
    if (newAudioId <= 0)
        return false;
    report.values.insert(audioColumn, newAudioId);
    return true;
}

// Time records need the ids of the workforce rows, and photos need the maps handed to the progress
// and image steps, so the order of the steps is fixed.
bool KVZReportMerge::importChildren(int newEntryId, int fileEntryId, bool replacesEntry)
{
    KVZDocument* document = sync.document;
    // Only pending in the model until commit() submits it. A replacement reuses an id and leaves
    // the counter alone.
    if (!replacesEntry)
        document->modelKvz()->setDataById(1, QStringLiteral("entrycounter"), newEntryId, Qt::EditRole);

    bool failed = sync.importAttendees(newEntryId, fileEntryId, db, path) < 0;
    if (!failed) {
        QList<QPair<int, int>> workforceIds;
        const int workforce = sync.importWorkforce(newEntryId, fileEntryId, db, path, workforceIds);
        failed = workforce < 0;
        // Every workforce row's time records are read, also after one failed.
        for (int i = 0; workforce > 0 && i < workforceIds.size(); ++i)
            failed = sync.importTimeRecording(workforceIds[i].first, workforceIds[i].second, newEntryId,
                                              fileEntryId, db, path) < 0 ||
                     failed;
    }
    QHash<int, int> deficiencyIds;
    QHash<int, int> imageIds;
    int delays = 0;
    int obstructions = 0;
    int acceptances = 0;
    int directives = 0;
    int auxiliaryServices = 0;
    int photos[5] = {};
    // Success is tested in two ways: some steps must return 0, while for others any result that is
    // not negative will do.
    const std::function<bool()> steps[] = {
        [&] {
            return sync.importProgress(newEntryId, fileEntryId, db, path, delays, obstructions, acceptances,
                                       deficiencyIds) == 0;
        },
        [&] { return sync.importImages(fileEntryId, db, path, imageIds) == 0; },
        [&] {
            return sync.importPhotos(newEntryId, fileEntryId, db, path, imageIds, deficiencyIds, photos) == 0;
        },
        [&] {
            return sync.importTask(newEntryId, fileEntryId, db, path, directives, auxiliaryServices) == 0;
        },
        [&] { return sync.importConstructionMeasure(newEntryId, fileEntryId, db, path) >= 0; },
        [&] {
            return sync.importConstructionMaterial(replacesEntry, newEntryId, fileEntryId, db, path) >= 0;
        },
        [&] { return sync.importScheduledDelivery(replacesEntry, newEntryId, fileEntryId, db, path) >= 0; },
        [&] { return sync.importTelephoneNotice(newEntryId, fileEntryId, db, path) >= 0; },
        [&] { return sync.importConcern(newEntryId, fileEntryId, db, path) >= 0; },
        [&] { return sync.importEquipment(newEntryId, fileEntryId, db, path) >= 0; },
    };
    for (const std::function<bool()>& step : steps) {
        if (failed)
            break;
        failed = !step();
    }
    return !failed;
}

// The counter is submitted before the transaction ends, so that it is stored or taken back
// together with the report it belongs to.
bool KVZReportMerge::commit()
{
    KVZSqlTableModel* counters = sync.document->modelKvz();
    if (counters->isDirty() && !counters->submitAll())
        return false;
    return sync.document->endTransaction();
}

void KVZReportMerge::rollBack(bool numbersWidened)
{
    sync.document->rollbackTransaction();
    // Without this the counter set in importChildren() would stay pending and be written with the
    // next report.
    sync.document->modelKvz()->revertAll();
    // the reports model shows the numbers as the widening wrote them
    if (numbersWidened)
        sync.document->modelEntryAll()->select();
}

// The list holds plain pointers and owns the record from here on; clearResultList() deletes it.
void KVZReportMerge::record(const QString& reportNumber, const QString& diaryNumber, const QString& userId,
                            bool replaced, int code)
{
    sync.resultList << new KVZReportSynchronisationResult(path, reportNumber, diaryNumber, userId, replaced,
                                                          code);
}
