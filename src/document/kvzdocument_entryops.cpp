// Whole-report operations: copy a report with its rows, lock it with a snapshot
// of the companies it names, and remove it with everything that hangs on it.
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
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
    // The filter is evaluated on each call; copySectionRows then handles the chosen sections
    // alike, so a section with rows that depend on another copied row cannot be treated this way.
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
    // The record supplies the column names. One index serves both models, so source and target
    // must have the same column order. A skipped column keeps whatever the append put there.
    const QSqlRecord columns = source->record();
    for (int c = 0; c < source->columnCount(); ++c) {
        if (skipped.contains(columns.fieldName(c)))
            continue;
        target->setData(target->index(to, c), source->data(source->index(from, c), Qt::EditRole),
                        Qt::EditRole);
    }
}
} // namespace

// Picks the append method for a section and returns its result. A section without a case gives -1,
// which copySectionRows takes as a row to leave out. Time records have no case, because their
// append needs a workforce id as well.
int KVZDocument::appendEntrySectionRow(EntrySection section, int entryId)
{
    switch (section) {
    case SectionAttendee:
        return appendEntryAttendee(entryId);
    case SectionWorkforce:
        return appendEntryWorkforce(entryId);
    case SectionDelay:
        return appendEntryDelay(entryId);
    case SectionObstruction:
        return appendEntryObstruction(entryId);
    case SectionDfcy:
        return appendEntryDfcy(entryId);
    case SectionAcceptance:
        return appendEntryAcceptance(entryId);
    case SectionDirective:
        return appendEntryDirective(entryId);
    case SectionAuxiliaryservice:
        return appendEntryAuxiliaryservice(entryId);
    case SectionConstructionmeasure:
        return appendEntryConstructionmeasure(entryId);
    case SectionConstructionmaterial:
        return appendEntryConstructionmaterial(entryId);
    case SectionScheduleddelivery:
        return appendEntryScheduleddelivery(entryId);
    case SectionTelephoneNotice:
        return appendEntryTelephoneNotice(entryId);
    case SectionConcern:
        return appendEntryConcern(entryId);
    case SectionEquipment:
        return appendEntryEquipment(entryId);
    default:
        return -1;
    }
}

// ---- copy ----

int KVZDocument::copyEntryAll(int row)
{
    // Adds an empty report, fills it from the source and then copies the sections under the new
    // id. One transaction spans it all, and the id generator opens its own inside it, so each
    // return has to be paired with endTransaction(). The result is the row of the copy, or -1 when
    // the report itself could not be added or written.
    KVZSqlTableModel* reports = m_modelEntryAll;
    const int sourceId = reports->data(row, IdColumn, Qt::EditRole).toInt();
    beginTransaction();
    const int newRow = appendEntry();
    if (newRow < 0) {
        endTransaction();
        return -1;
    }
    // The id given at insertion, read before the submit re-reads the table.
    const int newId = reports->data(newRow, IdColumn, Qt::EditRole).toInt();
    // The skipped columns keep what appendEntry() gave them. The audio id must not be shared:
    // removeEntryAll deletes the audio record its report names and would take it from the other
    // report too.
    copyRowValues(reports, row, reports, newRow,
                  {IdColumn, QStringLiteral("number"), QStringLiteral("locked"), QStringLiteral("user_id"),
                   QStringLiteral("progress_audio_id"), QStringLiteral("creation_date"),
                   QStringLiteral("exported_by_app"), QStringLiteral("import_version")});
    // The report is submitted before its sections are copied, so a failure here ends the copy
    // before any section row is made.
    if (!reports->submitAll()) {
        endTransaction();
        return -1;
    }
    for (EntrySection section : copiedSections())
        copySectionRows(section, sourceId, newId);
    copyWorkforceRows(sourceId, newId);

    // Photos stay with the source, so no copied deficiency has any.
    KVZSqlTableModel* deficiencies = modelEntryDfcy(newId);
    // A Qt SQL model counts only the rows fetched so far, so all are loaded before rowCount()
    // serves as the limit.
    deficiencies->fetch_all();
    for (int r = 0; r < deficiencies->rowCount(); ++r)
        deficiencies->setData(r, QStringLiteral("image_cnt"), 0, Qt::EditRole);
    deficiencies->submitAll();
    endTransaction();
    // The row number may have changed with the submit, so the copy is looked up by its id.
    return reports->rowById(newId);
}

// Adds one target row per source row, fills it and submits them together. A row that cannot be
// added is left out and the rest still follow.
void KVZDocument::copySectionRows(EntrySection section, int sourceId, int targetId)
{
    KVZSqlTableModel* source = modelEntrySection(section, sourceId);
    KVZSqlTableModel* target = modelEntrySection(section, targetId);
    source->fetch_all();
    const int rows = source->rowCount();
    for (int r = 0; r < rows; ++r) {
        const int newRow = appendEntrySectionRow(section, targetId);
        if (newRow >= 0)
            copyRowValues(source, r, target, newRow, {IdColumn, EntryIdColumn, QStringLiteral("document")});
    }
    target->submitAll();
}

// Workforce rows, each followed by its time records bound to the copied workforce row.
void KVZDocument::copyWorkforceRows(int sourceId, int targetId)
{
    KVZSqlTableModel* sourceWorkforce = modelEntryWorkforce(sourceId);
    KVZSqlTableModel* targetWorkforce = modelEntryWorkforce(targetId);
    KVZSqlTableModel* sourceTimes = modelEntryTimeRecording(sourceId);
    KVZSqlTableModel* targetTimes = modelEntryTimeRecording(targetId);
    const QString workforceId = QStringLiteral("workforce_id");
    sourceWorkforce->fetch_all();
    const int rows = sourceWorkforce->rowCount();
    for (int r = 0; r < rows; ++r) {
        const int newRow = appendEntryWorkforce(targetId);
        if (newRow < 0)
            continue;
        copyRowValues(sourceWorkforce, r, targetWorkforce, newRow, {IdColumn, EntryIdColumn});
        // The two ids carry the time records over: with workforce row 7 copied as 31, each source
        // time record whose workforce_id is 7 gets a copy bound to 31.
        const int oldWorkforce = sourceWorkforce->data(r, IdColumn, Qt::EditRole).toInt();
        const int newWorkforce = targetWorkforce->data(newRow, IdColumn, Qt::EditRole).toInt();
        sourceTimes->fetch_all();
        for (int t = 0; t < sourceTimes->rowCount(); ++t) {
            if (sourceTimes->data(t, workforceId, Qt::EditRole).toInt() != oldWorkforce)
                continue;
            const int newTime = appendEntryTimeRecording(targetId, newWorkforce);
            // workforce_id is skipped, since copying it would bind the new time record back to the
            // source's workforce row.
            if (newTime >= 0)
                copyRowValues(sourceTimes, t, targetTimes, newTime, {IdColumn, workforceId, EntryIdColumn});
        }
    }
    targetWorkforce->submitAll();
    targetTimes->submitAll();
}

// ---- lock and company snapshot ----

void KVZDocument::lockEntry(int row, bool lock)
{
    m_modelEntryAll->setData(row, QStringLiteral("locked"), lock ? 1 : 0, Qt::EditRole);
    entrySetNumberText(row);
    lockCompanyRecords4lockedEntry(row);
    m_modelEntryAll->submitAll();
}

void KVZDocument::lockCompanyRecords4lockedEntry(int row)
{
    // The keys of the map are the ids of the companies the report names. The copy step sets the
    // value of a key to the id of its snapshot, and the update step hands these pairs to the
    // sections, so the three steps must run in this order on one map.
    QMap<int, int> map;
    getCompanyRecords4lockedEntry(row, &map);
    copyCompanyRecords4lockedEntry(&map);
    updateCompanyRecords4lockedEntry(row, &map);
    if (!map.isEmpty())
        companySnapshotModified = true;
}

void KVZDocument::getCompanyRecords4lockedEntry(int row, QMap<int, int>* map)
{
    const int entryId = m_modelEntryAll->data(row, IdColumn, Qt::EditRole).toInt();
    for (EntrySection section : companySections())
        modelEntrySection(section, entryId)->getCompanyIds(map);
}

void KVZDocument::copyCompanyRecords4lockedEntry(QMap<int, int>* map)
{
    m_modelCompany1->fetch_all();
    m_modelCompany2->fetch_all();
    const QString category = QStringLiteral("category");
    for (int list : {2, 1}) {
        KVZSqlTableModel* companies = list == 2 ? m_modelCompany2 : m_modelCompany1;
        // copyCompany appends to this same model, so the limit is fixed before the first copy is
        // made.
        const int rows = companies->rowCount();
        for (int r = 0; r < rows; ++r) {
            const int id = companies->data(r, IdColumn, Qt::EditRole).toInt();
            // Category -1 in list 1 or -2 in list 2 marks a row that is already a snapshot. It is
            // not copied again.
            if (!map->contains(id) || companies->data(r, category, Qt::EditRole).toInt() == -list)
                continue;
            const int copyId = copyCompany(r, list);
            if (copyId >= 0)
                map->insert(id, copyId);
        }
    }
}

int KVZDocument::copyCompany(int row, int list)
{
    if (list != 1 && list != 2)
        return -1;
    KVZSqlTableModel* companies = list == 2 ? m_modelCompany2 : m_modelCompany1;
    if (companies->data(row, IdColumn, Qt::EditRole).toInt() <= 0)
        return -1;
    const int newRow = list == 2 ? appendCompany2() : appendCompany1(QString());
    if (newRow < 0)
        return -1;
    // id and pos stay as the append set them. The source's category is copied here and then
    // overwritten below, so these two steps must keep their order.
    copyRowValues(companies, row, companies, newRow, {IdColumn, QStringLiteral("pos")});
    companies->setData(newRow, QStringLiteral("category"), -list, Qt::EditRole);
    const int newId = companies->data(newRow, IdColumn, Qt::EditRole).toInt();
    companies->submitAll();
    return newId;
}

void KVZDocument::updateCompanyRecords4lockedEntry(int row, QMap<int, int>* map)
{
    // Walks the same sections as the collecting step, so wherever id 12 was found, its snapshot,
    // say 57, can take its place.
    const int entryId = m_modelEntryAll->data(row, IdColumn, Qt::EditRole).toInt();
    for (EntrySection section : companySections())
        modelEntrySection(section, entryId)->updateCompanyIds(map);
}
