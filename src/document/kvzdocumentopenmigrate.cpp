/*
 * Brings the content of an opened diary into its present form and shows the notices that go with
 * opening. Photo positions and companies are repaired, and deficiencies kept as photo comments or
 * report text become rows of their own. These steps first ask SQL which reports are affected and
 * then work through the table models of those reports only. A note is cleared from its old place
 * only after its new row has been submitted, so a failed write leaves it where it was. The
 * document state set in migrateAfterModels, such as filepath and state_saved, is what the notices
 * and later saves rely on.
 */
#include "kvzdocumentopen.h"

#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace {
// A null, empty or non-numeric cell reads as 0, which the callers take as no relation or no
// company.
int intValue(KVZSqlTableModel* model, int row, const char* column)
{
    return model->data(row, QLatin1String(column), Qt::EditRole).toInt();
}

// The reports, in the order of the report list, that a query names as having something
// to repair; only those get their models, so that an intact file opens quickly.
QList<int> reportsToVisit(QSqlDatabase db, const QString& idsQuery)
{
    // Stays empty when the query fails, so the calling repair then visits no report.
    QList<int> ids;
    QSqlQuery query(db);
    // The inner query may name a report once per photo or photo type; the outer SELECT gives one
    // row per report and drops ids that have no row in entry.
    if (query.exec(QStringLiteral("SELECT id FROM entry WHERE id IN (%1) ORDER BY rowid").arg(idsQuery))) {
        while (query.next())
            ids << query.value(0).toInt();
    }
    return ids;
}

// Type 4 is the value by which alignDeficiencyPhotoCompanies finds the rows that a photo's
// relation_id points to. The date is a null of date type, so the row starts undated, and company
// may be a null as well. imageCount is the number of photos linked at the moment of creation: 1
// for a photo comment, 0 for a report text.
QHash<QString, QVariant> deficiencyRow(int reportId, const QString& description, const QVariant& company,
                                       int pos, int imageCount)
{
    return {{QStringLiteral("entry_id"), reportId},
            {QStringLiteral("type"), 4},
            {QStringLiteral("roomname"), QStringLiteral("")},
            {QStringLiteral("roombook_number"), QStringLiteral("")},
            {QStringLiteral("description"), description},
            {QStringLiteral("company_id"), company},
            {QStringLiteral("date"), QVariant(QVariant::Date)},
            {QStringLiteral("pos"), pos},
            {QStringLiteral("image_cnt"), imageCount}};
}
} // namespace

void KVZDocumentOpen::migrateAfterModels(const QString& path, const QString& workingCopy, bool notInFile)
{
    doc.initModels();
    doc.state_valid = true;
    doc.state_new = false;
    // While this is false, a save in place shifts the backup generations; save() then sets it, and
    // later saves of the same session renew only the newest backup.
    doc.state_saved = false;
    doc.filepath = path;
    doc.filepath_working_copy = workingCopy;
    doc.imageTempFolder = doc.findFreeTempFile(QString(), KVZDocument::TempKind::Folder);

    doc.getFileVersion();
    // Set ahead of the repairs, because snapshotLockedReports may raise the flag. The other way
    // round, its change would be forgotten whenever notInFile is false.
    doc.setModified(notInFile);
    doc.documentsDbModified = false;

    // The oldest files kept no company snapshot for their locked reports.
    if (doc.documentFileVersion == QLatin1String("0.0") || doc.documentFileVersion == QLatin1String("0.1")) {
        // All rows are loaded before they are counted, since the count passed on is the number of
        // reports the snapshot loop visits; rows not yet loaded would be left out.
        doc.modelEntryAll()->fetch_all();
        snapshotLockedReports(doc.modelEntryAll()->rowCount());
    }
    renumberPhotos();
    alignDeficiencyPhotoCompanies();
}

void KVZDocumentOpen::snapshotLockedReports(int reportCount)
{
    KVZSqlTableModel* reports = doc.modelEntryAll();
    for (int row = 0; row < reportCount; ++row) {
        if (!reports->data(row, QStringLiteral("locked"), Qt::EditRole).toBool())
            continue;
        // The models of the report are set up by its id, while the snapshot call after it takes
        // the row in the report list. The two numbers must not be mixed up.
        doc.initEntryModels(intValue(reports, row, "id"));
        doc.lockCompanyRecords4lockedEntry(row);
        doc.setModified(true);
    }
}

// The query looks at each photo type of a report by itself and needs all three tests. Positions 2,
// 3 fail on the minimum, and 1, 2, 4 on the maximum, which is 4 for 3 photos. Positions 1, 1, 3
// pass both, with minimum 1 and maximum 3 for 3 photos, and are caught only by the 2 distinct
// values.
void KVZDocumentOpen::renumberPhotos()
{
    // Positions are already 1..n in most reports; those are not touched at all.
    const QList<int> unordered = reportsToVisit(
        doc.db,
        QStringLiteral("SELECT entry_id FROM entry_photo WHERE type BETWEEN 1 AND 5 GROUP BY entry_id, type "
                       "HAVING MIN(pos) <> 1 OR MAX(pos) <> COUNT(*) OR COUNT(DISTINCT pos) <> COUNT(*)"));
    for (int id : unordered) {
        doc.initEntryModels(id);
        // One type out of order brings in all five lists of the report. A list already in order
        // leaves changed at false and is not submitted.
        for (KVZSqlTableModel* photos :
             {doc.modelEntryPhoto1(id), doc.modelEntryPhoto2(id), doc.modelEntryPhoto3(id),
              doc.modelEntryPhoto4(id), doc.modelEntryPhoto5(id)}) {
            photos->fetch_all();
            bool changed = false;
            for (int r = 0; r < photos->rowCount(); ++r) {
                // The row order of the model decides the new numbers: rows holding 1, 2, 4 keep
                // the first two, and the third becomes 3.
                if (intValue(photos, r, "pos") != r + 1) {
                    photos->setData(r, QStringLiteral("pos"), r + 1, Qt::EditRole);
                    changed = true;
                }
            }
            if (changed)
                photos->submitAll();
        }
    }
}

// The deficiency decides and the photo follows: a photo with company 7 linked to a deficiency of
// company 3 gets 3. Because of the LEFT JOIN, a link that leads to no row counts as company 0, so
// such a photo is listed when it still carries a company.
void KVZDocumentOpen::alignDeficiencyPhotoCompanies()
{
    const QList<int> differing = reportsToVisit(
        doc.db, QStringLiteral(
                    "SELECT p.entry_id FROM entry_photo p LEFT JOIN entry_progress d ON d.id = p.relation_id "
                    "AND d.entry_id = p.entry_id AND d.type = 4 WHERE p.type = 2 AND p.relation_id > 0 AND "
                    "IFNULL(p.company_id, 0) <> IFNULL(d.company_id, 0)"));
    for (int id : differing) {
        doc.initEntryModels(id);
        KVZSqlTableModel* photos = doc.modelEntryPhoto2(id);
        KVZSqlTableModel* deficiencies = doc.modelEntryDfcy(id);
        photos->fetch_all();
        bool changed = false;
        for (int r = 0; r < photos->rowCount(); ++r) {
            const int relation = intValue(photos, r, "relation_id");
            // Photos without a link keep the company they have, as the query does not look at them
            // either.
            if (relation <= 0)
                continue;
            const int company =
                deficiencies->dataById(relation, QStringLiteral("company_id"), Qt::EditRole).toInt();
            // Compared as numbers, so a null and a 0 are equal here just as with IFNULL in the
            // query, and no write is made for that difference alone.
            if (intValue(photos, r, "company_id") != company) {
                photos->setData(r, QStringLiteral("company_id"), company, Qt::EditRole);
                changed = true;
            }
        }
        if (changed)
            photos->submitAll();
    }
}

// Photo comments are converted before report texts. Both append behind the highest position, so
// within a report the deficiency made from its text comes after those made from its photos.
void KVZDocumentOpen::migrateDeficiencies(bool photoLinksAdded)
{
    if (photoLinksAdded) {
        CKzShared::set_busy_cursor();
        const QList<int> commented = reportsToVisit(
            doc.db, QStringLiteral("SELECT entry_id FROM entry_photo WHERE type = 2 AND comment <> ''"));
        for (int id : commented)
            convertDeficiencyPhotos(id);
        CKzShared::restore_cursor();
    }
    CKzShared::set_busy_cursor();
    // A stamped file was saved with no text left in its report rows: the scan, which
    // reads every report row whole, is spared.
    doc.deficiencyTextsLeft = false;
    if (!doc.reportsStampedAtOpen) {
        const QList<int> withText =
            reportsToVisit(doc.db, QStringLiteral("SELECT id FROM entry WHERE deficiencies <> ''"));
        // The query yields ids but the conversion takes a row of the report list;
        // convertDeficiencyText ignores a row below zero.
        for (int id : withText)
            convertDeficiencyText(doc.modelEntryAll()->rowById(id));
    }
    CKzShared::restore_cursor();
}

// Photos with the same comment and company share one deficiency. With company 7 and the comments
// A, A, B, the first photo appends a row with image_cnt 1, the second raises it to 2, and the
// third appends another row. Each photo then points to its row through relation_id.
void KVZDocumentOpen::convertDeficiencyPhotos(int reportId)
{
    KVZSqlTableModel* photos = doc.modelEntryPhoto2(reportId);
    KVZSqlTableModel* deficiencies = doc.modelEntryDfcy(reportId);
    photos->fetch_all();
    const int count = photos->rowCount();
    for (int r = 0; r < count; ++r) {
        const QString comment = photos->data(r, QStringLiteral("comment"), Qt::EditRole).toString();
        // An empty comment also marks a photo that was converted before, so running this again
        // does not raise its image_cnt a second time.
        if (comment.isEmpty())
            continue;
        const int company = intValue(photos, r, "company_id");
        // Repeated for each photo, since the round before may have added and submitted a row that
        // this search has to find.
        deficiencies->fetch_all();
        int match = -1;
        for (int d = 0; d < deficiencies->rowCount() && match < 0; ++d) {
            // The same words for two companies stay two deficiencies. If several rows match, the
            // first one is taken.
            if (deficiencies->data(d, QStringLiteral("description"), Qt::EditRole).toString() == comment &&
                intValue(deficiencies, d, "company_id") == company)
                match = d;
        }
        if (match >= 0) {
            deficiencies->setData(match, QStringLiteral("image_cnt"),
                                  intValue(deficiencies, match, "image_cnt") + 1, Qt::EditRole);
        } else {
            match = deficiencies->appendRow(
                deficiencyRow(reportId, comment, company, deficiencies->maxPos() + 1, 1));
        }
        // Read before submitAll(), because match is only a row number and need not name the same
        // row once the submit has reloaded the model.
        const int deficiencyId = match < 0 ? 0 : intValue(deficiencies, match, "id");
        // The comment is cleared only once the deficiency row holding it is stored.
        if (match < 0 || !deficiencies->submitAll()) {
            // Drops the pending row or count, which the submit for the next photo would otherwise
            // send along. This photo keeps its comment and gets no link.
            deficiencies->revertAll();
            continue;
        }
        photos->setData(r, QStringLiteral("relation_id"), deficiencyId, Qt::EditRole);
        photos->setData(r, QStringLiteral("comment"), QStringLiteral(""), Qt::EditRole);
        photos->submitAll();
    }
}

// The whole text becomes a single deficiency without company or photos; it is not split at line
// breaks. It is placed last: with a highest position of 3 it gets 4.
void KVZDocumentOpen::convertDeficiencyText(int reportRow)
{
    KVZSqlTableModel* reports = doc.modelEntryAll();
    if (reportRow < 0)
        return;
    const QString text = reports->data(reportRow, QStringLiteral("deficiencies"), Qt::EditRole).toString();
    if (text.isEmpty())
        return;
    const int id = intValue(reports, reportRow, "id");
    KVZSqlTableModel* deficiencies = doc.modelEntryDfcy(id);
    const int row = deficiencies->appendRow(
        deficiencyRow(id, text, QVariant(QVariant::Int), deficiencies->maxPos() + 1, 0));
    // The report keeps its text unless the new deficiency row reached the file.
    if (row < 0 || !deficiencies->submitAll()) {
        deficiencies->revertAll();
        // Only raised in this method. migrateDeficiencies clears it once before its loop, so a
        // single failed report is enough to keep it set after the others succeed.
        doc.deficiencyTextsLeft = true;
        return;
    }
    reports->setData(reportRow, QStringLiteral("deficiencies"), QStringLiteral(""), Qt::EditRole);
    if (!reports->submitAll())
        doc.deficiencyTextsLeft = true;
}

void KVZDocumentOpen::completeOpenNotices(const QString& path)
{
    KVZDocumentHooks::syncButtonVisible(KVZDocumentHooks::callIsInSyncFilelist(path));
    showMissingDocumentsDbNotice();
    // Left out when the structure was upgraded during this opening. save() tests
    // upgradedFromOlderVersion alone, so its question before overwriting comes in either case.
    if (doc.upgradedFromOlderVersion && !doc.structureUpgraded)
        KVZMessageBox::warning(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Datei-Warnung"),
            KVZDocument::tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt "
                            "wurde.\nWenn Sie das Dokument speichern, wird es im aktuellen Dateiformat "
                            "gespeichert.\nSie können das Dokument dann nicht mehr mit früheren "
                            "Programmversionen bearbeiten.\n"));
}

void KVZDocumentOpen::showMissingDocumentsDbNotice()
{
    const QString sidePath = doc.documentsDbPath(doc.filepath);
    // The side path is derived from doc.filepath, which therefore has to be set before this is
    // called.
    if (doc.isDemoProject() || doc.checkDatabase4Documents() <= 0 || QFileInfo::exists(sidePath))
        return;
    QSqlQuery query(doc.db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = '%1'")
                      .arg(QStringLiteral("skipMissingDocumentDbMsg")));
    // The row being there is what silences the notice; its value is not looked at.
    if (query.exec() && query.next())
        return;

    const QFileInfo side(sidePath);
    bool skip = false;
    // The arg() call with two arguments fills both places in one pass, so a file name that itself
    // contains a percent sign and a digit is not filled in again.
    KVZMessageBox::withCheckBox(
        KVZDocumentHooks::parentWidget(), QMessageBox::Warning, KVZDocument::tr("Dokumente Datei"),
        missingDocumentsDbText().arg(side.fileName(), QDir::toNativeSeparators(side.absolutePath())),
        KVZDocument::tr("Diese Meldung für dieses Kelvodex nicht mehr anzeigen"), &skip, Qt::RichText);
    if (skip) {
        // The choice is kept in the diary's own meta table, not in the user's settings, so it
        // holds for this diary alone. It reaches the diary file only with a save, hence the
        // modified flag.
        doc.modelMeta()->appendRow({{QStringLiteral("key"), QStringLiteral("skipMissingDocumentDbMsg")},
                                    {QStringLiteral("value"), QStringLiteral("on")}});
        doc.setModified(true);
    }
}

// Returns the text with %1 for the file name and %2 for the folder still open; the caller fills
// them in that order. The German source is also the key for tr(), so after any change to it an
// existing translation is no longer found.
QString KVZDocumentOpen::missingDocumentsDbText()
{
    return KVZDocument::tr(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-size:13pt; font-weight:400; font-style:normal;\">\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\"><br />Das Kelvodex enthält Verweise "
        "auf "
        "zuvor hinzugefügte Dokumente.</p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\">Dokumente werden in einer separaten "
        "Datei "
        "(%1) gespeichert. </p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\">Diese Datei existiert nicht im "
        "Ordner "
        "%2.</p>\n"
        "<p style=\"-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\">Mögliche Ursachen: </p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\"><br />1. Die Kelvodex-Datei (.kz2) "
        "wurde "
        "umbenannt.</p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-style:italic;\"> "
        "   "
        "Benennen Sie die Dokumente-Datei (.kzd) ebenfalls um.</span></p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-style:italic;\"> "
        "   "
        "Beide Dateien müssen denselben Namen (abgesehen von der Endung .kzd) haben.</span><br /></p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\">2. Die Kelvodex-Datei  (.kz2)  wurde "
        "in "
        "einen anderen Ordner verschoben oder kopiert. </p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-style:italic;\"> "
        "   "
        "Verschieben / Kopieren Sie die Dokumente-Datei (.kzd) ebenfalls in diesen Ordner.</span></p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\"><br />3. Die Dokumente-Datei (.kzd) "
        "wurde "
        "umbenannt oder in einen anderen Ordner verschoben. </p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-style:italic;\"> "
        "   "
        "Machen Sie diese Änderung rückgängig.</span></p>\n"
        "<p style=\"-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\">4. Die Dokumente-Datei (.kzd) wurde "
        "gelöscht.</p>\n"
        "<p style=\" margin:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-style:italic;\"> "
        "   "
        "Stellen Sie die Dokumente-Datei aus dem Papierkorb oder einem Backup wieder her.</span><br /></p>\n"
        "<p style=\"-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;\"><br "
        "/></p></body></html>");
}
