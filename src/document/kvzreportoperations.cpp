/*
 * Copies, locks and removes a whole report through the document's table models, each time inside a
 * document transaction. copyReport writes the new report row first and then its sections, with
 * workforce rows and their time records handled together. lock and removeReport also open a
 * savepoint; when a write fails they roll back and make the models read their tables again. The
 * companies of a lock pass through one id map, which companiesOf fills, copyCompanies completes
 * with the copies' ids and pointToCopies applies to the report's rows.
 */
#include "kvzreportoperations.h"

#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzdocumentmarks.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QSet>

namespace {
const QString IdColumn = QStringLiteral("id");
const QString EntryIdColumn = QStringLiteral("entry_id");
const QString CompanyIdColumn = QStringLiteral("company_id");

// The sections a copy takes over one by one (workforce and time records go together).
QList<KVZDocument::EntrySection> copiedSections()
{
    return KVZSections::walk([](const KVZSections::Section& s) { return s.copy == KVZSections::Copy::Rows; });
}

// The sections whose rows name companies, in the order of the snapshot.
QList<KVZDocument::EntrySection> companySections()
{
    return KVZSections::walk([](const KVZSections::Section& s) { return s.namesCompanies; });
}

// Writes every column of row `from` in `source` into row `to` of `target`, except the skipped ones.
void copyRowValues(KVZSqlTableModel* source, int from, KVZSqlTableModel* target, int to,
                   const QSet<QString>& skipped)
{
    const QSqlRecord columns = source->record();
    // Values move by column position and the name serves only for the skip list, so both models
    // must have the same column order.
    for (int c = 0; c < source->columnCount(); ++c) {
        if (skipped.contains(columns.fieldName(c)))
            continue;
        target->setData(target->index(to, c), source->data(source->index(from, c), Qt::EditRole),
                        Qt::EditRole);
    }
}
// The sections a removal empties before the photos, then the photo sections.
QList<KVZDocument::EntrySection> removedSections(bool photos)
{
    return KVZSections::walk([photos](const KVZSections::Section& s) { return s.holdsPhotos == photos; });
}
} // namespace

KVZReportOperations::KVZReportOperations(KVZDocument& doc) : doc(doc) {}

// ---- copy ----

int KVZReportOperations::copyReport(int row)
{
    KVZSqlTableModel* reports = doc.modelEntryAll();
    const int sourceId = reports->data(row, IdColumn, Qt::EditRole).toInt();
    doc.beginTransaction();
    const int newRow = doc.appendEntry();
    if (newRow < 0) {
        doc.endTransaction();
        return -1;
    }
    // The id given at insertion, read before the submit re-reads the table.
    const int newId = reports->data(newRow, IdColumn, Qt::EditRole).toInt();
    // The skipped columns keep what the new row got at insertion, so the copy has its own id and
    // does not take over the source's number or lock.
    copyRowValues(reports, row, reports, newRow,
                  {IdColumn, QStringLiteral("number"), QStringLiteral("locked"), QStringLiteral("user_id"),
                   QStringLiteral("progress_audio_id"), QStringLiteral("creation_date"),
                   QStringLiteral("exported_by_app"), QStringLiteral("import_version")});
    if (!reports->submitAll()) {
        doc.endTransaction();
        return -1;
    }
    for (Section section : copiedSections())
        copySectionRows(section, sourceId, newId);
    copyWorkforceRows(sourceId, newId);

    // Photos stay with the source, so no copied deficiency has any.
    KVZSqlTableModel* deficiencies = doc.modelEntryDfcy(newId);
    deficiencies->fetch_all();
    for (int r = 0; r < deficiencies->rowCount(); ++r)
        deficiencies->setData(r, QStringLiteral("image_cnt"), 0, Qt::EditRole);
    deficiencies->submitAll();
    doc.endTransaction();
    // newRow may no longer fit after the submit, so the row is looked up by its id.
    return reports->rowById(newId);
}

void KVZReportOperations::copySectionRows(Section section, int sourceId, int targetId)
{
    KVZSqlTableModel* source = doc.modelEntrySection(section, sourceId);
    KVZSqlTableModel* target = doc.modelEntrySection(section, targetId);
    source->fetch_all();
    const int rows = source->rowCount();
    for (int r = 0; r < rows; ++r) {
        const int newRow = doc.appendSectionRow(section, targetId);
        // Skipping entry_id leaves the new row with the target report; copying it would tie the
        // row to the source again.
        if (newRow >= 0)
            copyRowValues(source, r, target, newRow, {IdColumn, EntryIdColumn, QStringLiteral("document")});
    }
    target->submitAll();
}

// Workforce rows, each followed by its time records bound to the copied workforce row.
void KVZReportOperations::copyWorkforceRows(int sourceId, int targetId)
{
    KVZSqlTableModel* sourceWorkforce = doc.modelEntryWorkforce(sourceId);
    KVZSqlTableModel* targetWorkforce = doc.modelEntryWorkforce(targetId);
    KVZSqlTableModel* sourceTimes = doc.modelEntryTimeRecording(sourceId);
    KVZSqlTableModel* targetTimes = doc.modelEntryTimeRecording(targetId);
    const QString workforceId = QStringLiteral("workforce_id");
    sourceWorkforce->fetch_all();
    const int rows = sourceWorkforce->rowCount();
    for (int r = 0; r < rows; ++r) {
        const int newRow = doc.appendEntryWorkforce(targetId);
        if (newRow < 0)
            continue;
        copyRowValues(sourceWorkforce, r, targetWorkforce, newRow, {IdColumn, EntryIdColumn});
        // This pair of ids links the two levels: if workforce row 7 was copied as row 31, the time
        // records with workforce_id 7 are copied and bound to 31.
        const int oldWorkforce = sourceWorkforce->data(r, IdColumn, Qt::EditRole).toInt();
        const int newWorkforce = targetWorkforce->data(newRow, IdColumn, Qt::EditRole).toInt();
        sourceTimes->fetch_all();
        for (int t = 0; t < sourceTimes->rowCount(); ++t) {
            if (sourceTimes->data(t, workforceId, Qt::EditRole).toInt() != oldWorkforce)
                continue;
            const int newTime = doc.appendEntryTimeRecording(targetId, newWorkforce);
            // workforce_id is skipped because copying it would overwrite the new binding with the
            // old id.
            if (newTime >= 0)
                copyRowValues(sourceTimes, t, targetTimes, newTime, {IdColumn, workforceId, EntryIdColumn});
        }
    }
    targetWorkforce->submitAll();
    targetTimes->submitAll();
}

// ---- lock and company snapshot ----

bool KVZReportOperations::lock(int row, bool lock)
{
    KVZSqlTableModel* reports = doc.modelEntryAll();
    const int entryId = reports->data(row, IdColumn, Qt::EditRole).toInt();
    doc.beginTransaction();
    // A savepoint, so that a refused report leaves no company snapshot behind, nor its mark.
    const bool snapshotMarked = doc.companySnapshotModified;
    KVZDocumentMarks::Savepoint savepoint(QStringLiteral("lock_report"));
    // The flag is set before the number text is renewed, since the draft mark depends on it.
    reports->setData(row, QStringLiteral("locked"), lock ? 1 : 0, Qt::EditRole);
    doc.entrySetNumberText(row);
    snapshotCompanies(row);
    const bool ok = reports->submitAll();
    if (ok) {
        savepoint.release();
    } else {
        // copyCompany has already submitted its copies, so reverting the models alone would not
        // remove them. The rollback comes first, then revertAll drops pending edits and select
        // reads the tables as they were before the lock.
        savepoint.rollBack();
        // The mark returns to its earlier value and not to false, because it may have been set
        // before this lock.
        doc.companySnapshotModified = snapshotMarked;
        reports->revertAll();
        for (KVZSqlTableModel* companies : {doc.m_modelCompany1, doc.m_modelCompany2}) {
            companies->revertAll();
            companies->select();
        }
        for (Section section : companySections()) {
            KVZSqlTableModel* model = doc.modelEntrySection(section, entryId);
            model->revertAll();
            model->select();
        }
    }
    doc.endTransaction();
    return ok;
}

void KVZReportOperations::snapshotCompanies(int row)
{
    // Each call needs the map as the one before left it. A report that names company 7 first gives
    // 7 the value 0; once the company is copied as 42, the map leads from 7 to 42, and the rows
    // are then updated from it.
    QMap<int, int> map;
    companiesOf(row, &map);
    copyCompanies(&map);
    pointToCopies(row, &map);
    if (!map.isEmpty())
        doc.companySnapshotModified = true;
}

void KVZReportOperations::companiesOf(int row, QMap<int, int>* map)
{
    const int entryId = doc.modelEntryAll()->data(row, IdColumn, Qt::EditRole).toInt();
    for (Section section : companySections())
        doc.modelEntrySection(section, entryId)->getCompanyIds(map);
}

void KVZReportOperations::copyCompanies(QMap<int, int>* map)
{
    doc.m_modelCompany1->fetch_all();
    doc.m_modelCompany2->fetch_all();
    const QString category = QStringLiteral("category");
    for (int list : {2, 1}) {
        KVZSqlTableModel* companies = list == 2 ? doc.m_modelCompany2 : doc.m_modelCompany1;
        const int rows = companies->rowCount();
        for (int r = 0; r < rows; ++r) {
            const int id = companies->data(r, IdColumn, Qt::EditRole).toInt();
            // A copy carries its negated list number as category, -2 or -1, and is therefore not
            // copied again when the report is locked another time.
            if (!map->contains(id) || companies->data(r, category, Qt::EditRole).toInt() == -list)
                continue;
            const int copyId = copyCompany(r, list);
            if (copyId >= 0)
                map->insert(id, copyId);
        }
    }
}

int KVZReportOperations::copyCompany(int row, int list)
{
    if (list != 1 && list != 2)
        return -1;
    KVZSqlTableModel* companies = list == 2 ? doc.m_modelCompany2 : doc.m_modelCompany1;
    if (companies->data(row, IdColumn, Qt::EditRole).toInt() <= 0)
        return -1;
    const int newRow = list == 2 ? doc.appendCompany2() : doc.appendCompany1(QString());
    if (newRow < 0)
        return -1;
    // pos keeps the value given at appending, and the category copied here is replaced on the next
    // line, which marks the row as a copy.
    copyRowValues(companies, row, companies, newRow, {IdColumn, QStringLiteral("pos")});
    companies->setData(newRow, QStringLiteral("category"), -list, Qt::EditRole);
    const int newId = companies->data(newRow, IdColumn, Qt::EditRole).toInt();
    companies->submitAll();
    return newId;
}

void KVZReportOperations::pointToCopies(int row, QMap<int, int>* map)
{
    const int entryId = doc.modelEntryAll()->data(row, IdColumn, Qt::EditRole).toInt();
    for (Section section : companySections())
        doc.modelEntrySection(section, entryId)->updateCompanyIds(map);
}

bool KVZReportOperations::removeReport(int row)
{
    KVZSqlTableModel* reports = doc.modelEntryAll();
    // The ids are read up front, as entryId is still needed when the report's row is gone.
    const int entryId = reports->data(row, IdColumn, Qt::EditRole).toInt();
    const int audioId = reports->data(row, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
    doc.beginTransaction();
    // A savepoint, so that a failure takes back the whole removal also inside an outer transaction.
    KVZDocumentMarks::Savepoint savepoint(QStringLiteral("remove_report"));
    bool ok = removeSections(entryId) && removePhotos(entryId);
    if (ok) {
        if (audioId > 0)
            doc.deleteAudioRecord(audioId);
        reports->removeRows(row, 1);
        ok = reports->submitAll();
    }
    if (ok) {
        savepoint.release();
        // This runs after the release, so the records are touched only when the removal succeeded,
        // and the savepoint can no longer bring them back.
        doc.removeRecordsOnDocumentsDb4Entry(&doc, entryId);
    } else {
        savepoint.rollBack();
        reports->revertAll();
        // The sections are submitted one after another, so some may already have been emptied when
        // a later one failed; all of them are read again.
        for (Section section : removedSections(false) + removedSections(true)) {
            KVZSqlTableModel* model = doc.modelEntrySection(section, entryId);
            model->revertAll();
            model->select();
        }
    }
    doc.endTransaction();
    return ok;
}

bool KVZReportOperations::removeSections(int entryId)
{
    for (Section section : removedSections(false)) {
        KVZSqlTableModel* model = doc.modelEntrySection(section, entryId);
        // The row count is complete only after everything is fetched; otherwise rows not yet
        // loaded would stay in the table.
        model->fetch_all();
        if (model->rowCount() > 0)
            model->removeRows(0, model->rowCount());
        if (!model->submitAll())
            return false;
    }
    return true;
}

// Photos last to first; a picture goes with the last photo row that names it. A
// picture whose use count cannot be read counts as still in use.
bool KVZReportOperations::removePhotos(int entryId)
{
    const QString imageColumn = QStringLiteral("photo_image_id");
    for (Section section : removedSections(true)) {
        KVZSqlTableModel* model = doc.modelEntrySection(section, entryId);
        model->fetch_all();
        // Going backwards keeps the rows still to be visited at their positions when one is
        // removed.
        for (int r = model->rowCount() - 1; r >= 0; --r) {
            const int imageId = model->data(r, imageColumn, Qt::EditRole).toInt();
            // The uses are counted while this row still exists, so 1 means that no other row needs
            // the picture. If two photo rows share picture 9, the first one removed finds 2 and
            // keeps it; as each removal is submitted at once, the next finds 1 and deletes it. A
            // row without a picture id gets -1, so nothing is deleted for it.
            const int uses = imageId > 0 ? doc.countImageAccess(imageId) : -1;
            model->removeRows(r, 1);
            if (!model->submitAll())
                return false;
            if (uses >= 0 && uses < 2)
                doc.deleteImage(imageId);
        }
    }
    return true;
}
