/*
 * Finds the exchange files waiting for a diary and imports them one at a time.
 * importReportExchangeFile() opens and checks a file, and importCheckedFile() then brings in its
 * master data and after that its reports. The later methods are the steps that KVZReportMerge
 * calls back for each report: matching, version check, removal, append and numbering. They share
 * reportIndex, reportRows and the lists of replaced ids, which the merge prepares before it calls
 * them. They write to the tables by SQL and not through the reports model, which is therefore
 * behind until it is selected again.
 */
#include "kvzreportsynchronisation.h"

#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzbusynotice.h"
#include "kvzdocument.h"
#include "kvzdocumentmodels.h"
#include "kvzlog.h"
#include "kvzmasterdataimport.h"
#include "kvzmessagebox.h"
#include "kvzreportmerge.h"
#include "kvzreportnumbers.h"
#include "kvzrowinsert.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
// The characters between the diary's name with its dot and the suffix. Only their count is
// checked, not what they are.
constexpr int StampLength = 19;
const QString ExchangeSuffix = QStringLiteral(".kze");
constexpr int LongestShownText = 200;

// A number text read as atoi reads it (leading blanks, a sign, digits), held within int.
int integerPart(const QString& text)
{
    // strtoll stops at the first character that is no digit and holds at its own limits on
    // overflow, so "0123a" gives 123, "abc" gives 0 and 99999999999 ends as INT_MAX.
    const long long value = std::strtoll(text.toLatin1().constData(), nullptr, 10);
    return int(qBound<long long>(INT_MIN, value, INT_MAX));
}
} // namespace

KVZReportSynchronisation::KVZReportSynchronisation(KVZDocument* document, QWidget* window, QObject* parent)
    : QObject(parent), document(document), dialogParent(window), progressTitle(tr("Cloud Synchronisation")),
      progressLine(tr("Cloud-Synchronisation läuft."))
{
    clearResultList(resultList);
}

KVZReportSynchronisation::~KVZReportSynchronisation()
{
    // The runs free their records before they return; whatever is left goes here.
    clearResultList(resultList);
}

// The list owns its records. It is emptied after the deletes, so that no dangling pointer stays
// behind and a second call does nothing.
void KVZReportSynchronisation::clearResultList(QList<KVZReportSynchronisationResult*>& list)
{
    for (KVZReportSynchronisationResult* record : qAsConst(list))
        delete record;
    list.clear();
}

QStringList KVZReportSynchronisation::getCloudReportExchangeFiles(const QString& diaryPath,
                                                                  const QString& cloudFolder)
{
    if (diaryPath.isEmpty() || cloudFolder.isEmpty())
        return {};
    // Compared by hand rather than as a wildcard filter, so that characters of the
    // diary's name such as "[" or "*" stand for themselves.
    const QString prefix = QFileInfo(diaryPath).completeBaseName() + QLatin1Char('.');
    // For a diary "site.abc" the prefix is "site." and a name must have 5 + 19 + 4 = 28
    // characters. The exact length keeps out the files of a diary "site.x.abc", which begin with
    // the same prefix but are two characters longer.
    const int length = prefix.size() + StampLength + ExchangeSuffix.size();
    QStringList names;
    const QStringList entries = QDir(cloudFolder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        if (name.size() == length && name.startsWith(prefix, Qt::CaseInsensitive) &&
            name.endsWith(ExchangeSuffix, Qt::CaseInsensitive))
            names << name;
    }
    // Names with the same spelling of the prefix differ only in the stamp, which then decides the
    // order.
    std::sort(names.begin(), names.end());
    for (const QString& name : qAsConst(names))
        qCDebug(kvzLog) << "exchange file waiting:" << name;
    return names;
}

// ---- progress box and messages ----

void KVZReportSynchronisation::showProgress()
{
    // A box that is already open stays, with the text it shows.
    if (progressBox)
        return;
    progressBox = std::make_unique<KVZBusyNotice>(dialogParent, progressTitle, progressLine);
    progressBox->setWindowIcon(QIcon(progressIcon));
}

void KVZReportSynchronisation::hideProgress()
{
    progressBox.reset();
}

void KVZReportSynchronisation::setProgressText(const QString& text)
{
    // Kept even while no box is open, so that the next showProgress() starts with the latest text.
    progressLine = text;
    if (progressBox)
        progressBox->setText(text);
}

void KVZReportSynchronisation::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // Callers run under the busy cursor: it is taken away while the box waits for an answer and
    // set again afterwards.
    CKzShared::restore_cursor();
    if (icon == QMessageBox::Critical)
        KVZMessageBox::critical(dialogParent, title, text);
    else if (icon == QMessageBox::Warning)
        KVZMessageBox::warning(dialogParent, title, text);
    else
        KVZMessageBox::information(dialogParent, title, text);
    CKzShared::set_busy_cursor();
}

// Meant for texts that come from a file and could otherwise blow up a message box. A longer text
// is cut to 200 characters and gets an ellipsis, so at most 201 are shown.
QString KVZReportSynchronisation::shownText(const QString& text)
{
    if (text.size() <= LongestShownText)
        return text;
    return text.left(LongestShownText) + QChar(0x2026);
}

void KVZReportSynchronisation::slotRenameCheckboxStateChanged(int state)
{
    renameForAll = state == Qt::Checked;
}

// ---- checks of an exchange file ----

bool KVZReportSynchronisation::checkFileVersion(QSqlDatabase db, const QString& path)
{
    // Each verdict but FormatUsable ends in one warning and false.
    const QString version = KVZExchangeFile::metaValue(db, QStringLiteral("fileversion"));
    QString text;
    switch (KVZExchangeFile::formatVerdict(version)) {
    case KVZExchangeFile::FormatUsable:
        return true;
    case KVZExchangeFile::FormatMissing:
        text = tr("Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.");
        break;
    case KVZExchangeFile::FormatNewer:
        text = tr("Das Format der Austauschdatei \n%1\nist mit dieser Version der Kelvodex Software nicht "
                  "kompatibel.\nFür den Import ist ein Update der Kelvodex Software erforderlich.");
        break;
    case KVZExchangeFile::FormatOlder:
        text = tr("Das Format der Austauschdatei \n%1\nist mit dieser Version der Kelvodex Software nicht "
                  "kompatibel.\nDie Austauschdatei wurde mit einer älteren Version der Kelvodex Software "
                  "erstellt.");
        break;
    }
    showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"), text.arg(path));
    return false;
}

// The name stored in the file has to equal the diary's file name exactly, upper and lower case
// included, although the search for waiting files ignores case.
bool KVZReportSynchronisation::checkDatabaseName(QSqlDatabase db, const QString& databaseName,
                                                 const QString& path)
{
    const QString name = KVZExchangeFile::metaValue(db, QStringLiteral("database"));
    if (name.isEmpty()) {
        showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"),
                    tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.")
                        .arg(path));
        return false;
    }
    if (name == databaseName)
        return true;
    // Both values go into a single arg() call, so that a "%2" occurring in the path is not taken
    // for a placeholder.
    showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"),
                tr("Die Datei %1 kann nur in das Kelvodex %2 importiert werden.\n\nBitte beachten Sie, dass "
                   "Kelvodex-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt "
                   "werden dürfen.")
                    .arg(path, shownText(name)));
    return false;
}

// Mind the sense of the result: true means that the time is missing or is no ISO date.
bool KVZReportSynchronisation::getImportVersion(QSqlDatabase db, QDateTime& creationDateTime)
{
    creationDateTime = QDateTime::fromString(
        KVZExchangeFile::metaValue(db, QStringLiteral("creationDateTime")), Qt::ISODate);
    return !creationDateTime.isValid();
}

// Returns -1 without a valid creation time, 0 when the diary already has newer master data, and 1
// when the file's may be imported. Equal times give 1, so the same file can be imported again.
int KVZReportSynchronisation::checkMasterDataVersion(QSqlDatabase db, QDateTime& creationDateTime)
{
    if (getImportVersion(db, creationDateTime))
        return -1;
    const QDateTime imported = document->masterDataImportVersion();
    if (!imported.isValid())
        return 1;
    return creationDateTime < imported ? 0 : 1;
}

// ---- one exchange file ----

int KVZReportSynchronisation::importReportExchangeFile(const QString& path, int reportTotal, int reportOffset,
                                                       int& reportCounter, bool& masterDataImported)
{
    QString openError;
    // The codes are 0 for a file gone through, 1 when it could not be opened, 2 when the master
    // data import did not succeed, and 3 for a file that was refused or whose reports could not be
    // read. The branches below that only show a message rely on this 3.
    int result = 3;
    {
        const KVZExchangeFile file(path, &checkedFiles);
        QSqlDatabase db = file.database();
        if (file.state() == KVZExchangeFile::OpenFailed) {
            // Copied out because the file object ends with this block, while the message is shown
            // after it.
            openError = file.errorText();
            result = 1;
            // A file that failed its checks is not measured; a generated column is named.
        } else if (const QString column = file.isOpen() ? KVZExchangeFile::tooLongTextColumn(db)
                                                        : KVZExchangeFile::generatedColumn(db);
                   !column.isEmpty()) {
            showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"),
                        tr("Die Datei \n%1\nkann nicht importiert werden: Die Spalte %2 enthält zu lange "
                           "Texte.")
                            .arg(path, shownText(column)));
        } else if (file.state() == KVZExchangeFile::Invalid) {
            showMessage(
                QMessageBox::Warning, tr("Synchronisationsfehler"),
                tr("Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.")
                    .arg(path));
        } else if (checkFileVersion(db, path) &&
                   checkDatabaseName(db, QFileInfo(document->getFilepath()).fileName(), path)) {
            // Reached only when format and diary name both fit. Otherwise the check that failed
            // has shown its own message and the result stays 3.
            result =
                importCheckedFile(db, path, reportTotal, reportOffset, reportCounter, masterDataImported);
        }
    }
    if (result == 1)
        showMessage(QMessageBox::Warning, tr("Datenbankfehler"),
                    tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(path, openError));
    return result;
}

// Master data go in before the reports, and a failure there keeps the reports out as well. Master
// data older than those in the diary are merely skipped with a message, and the reports are still
// merged.
int KVZReportSynchronisation::importCheckedFile(QSqlDatabase db, const QString& path, int reportTotal,
                                                int reportOffset, int& reportCounter,
                                                bool& masterDataImported)
{
    const QString missingTime = tr("Das Erstelldatum der Austauschdatei fehlt.\nDie Datei %1 kann nicht "
                                   "importiert werden, da sie keine gültige Austauschdatei ist.\n");
    QDateTime creationDateTime;
    const bool hasMasterData = KVZExchangeFile::count(db, KVZExchangeFile::ProjectRecords) > 0 ||
                               KVZExchangeFile::count(db, KVZExchangeFile::Companies) > 0;
    if (hasMasterData) {
        const int version = checkMasterDataVersion(db, creationDateTime);
        if (version == -1) {
            showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"), missingTime.arg(path));
            return 3;
        }
        if (version == 0) {
            showMessage(QMessageBox::Warning, tr("Stammdaten Synchronisation"),
                        tr("Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits "
                           "aktuellere Stammdaten in das Kelvodex importiert wurden.")
                            .arg(path));
        } else {
            const int answer = importMasterData(db, path, masterDataImported);
            if (answer != 0) {
                if (answer == 3)
                    showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"),
                                tr("Fehlerhafte Projektdaten in der Austauschdatei \n%1.\nDie Projektdaten "
                                   "konnten nicht importiert werden.")
                                    .arg(path));
                return 2;
            }
            // Set only after the import succeeded, so a failed one leaves the earlier version
            // standing and the file can be tried again.
            document->setMasterDataImportVersion(creationDateTime);
        }
    }

    // Images and dictations that the merge removes do not count toward the
    // compaction offer.
    const int deletedImages = document->compactDbImageCnt;
    const int deletedAudios = document->compactDbAudioCnt;
    // Still invalid only if the file had no master data; otherwise the time was read above. The
    // reports need it as their import version.
    if (!creationDateTime.isValid() && getImportVersion(db, creationDateTime)) {
        showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"), missingTime.arg(path));
        return 3;
    }
    const int merged = importReports(db, path, reportTotal, reportOffset, reportCounter, creationDateTime);
    // Set back whether or not the merge succeeded.
    document->compactDbImageCnt = deletedImages;
    document->compactDbAudioCnt = deletedAudios;
    // A single report that failed does not show here, because run() goes on to the next one and
    // returns 0. Its outcome is in resultList.
    return merged == 0 ? 0 : 3;
}

int KVZReportSynchronisation::importMasterData(QSqlDatabase db, const QString& path, bool& masterDataImported)
{
    return KVZMasterDataImport(*this, db, path).run(masterDataImported);
}

int KVZReportSynchronisation::importReports(QSqlDatabase db, const QString& path, int reportTotal,
                                            int reportOffset, int& reportCounter,
                                            const QDateTime& importVersion)
{
    return KVZReportMerge(*this, db, path, importVersion).run(reportTotal, reportOffset, reportCounter);
}

// ---- steps of the merge of one report ----

KVZReportSynchronisation::StoredReport KVZReportSynchronisation::storedReport(int entryId) const
{
    // Read from the table on each call and not from the model, so the result includes what the
    // running transaction has written, such as widened numbers. Without a row, found is not set
    // and callers must not use the rest.
    StoredReport report;
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("SELECT number, locked, progress_audio_id, inspection_date, "
                                 "inspection_time_from FROM entry WHERE id = ?"));
    query.addBindValue(entryId);
    if (!query.exec() || !query.next())
        return report;
    report.found = true;
    report.number = query.value(0).toString();
    report.locked = query.value(1).toBool();
    report.audioId = query.value(2).toInt();
    report.inspectionDate = query.value(3).toDate();
    report.inspectionTimeFrom = query.value(4).toTime();
    return report;
}

int KVZReportSynchronisation::entryBySynchId(int fileEntryId, const QString& userId,
                                             const QDateTime& creationDate)
{
    // The index only proposes a match; the table has to confirm that the report is still there. No
    // match is -1.
    const int id = reportIndex.match(fileEntryId, userId, creationDate);
    return id >= 0 && storedReport(id).found ? id : -1;
}

// A report without an import version can always be replaced, and so can one with the same version,
// so importing a file twice is allowed. Only a strictly older file is turned away.
bool KVZReportSynchronisation::checkReportVersion(int entryId, const QDateTime& importVersion)
{
    const QDateTime version = reportIndex.importVersion(entryId);
    return !version.isValid() || !(importVersion < version);
}

// Deletes the report's row and its section rows, but only notes its pictures and dictation in
// replacedImageIds and replacedAudioIds. mergeReport() deletes those once the new rows are in,
// within the same transaction.
bool KVZReportSynchronisation::removeEntry(int entryId)
{
    // Without the lists the section rows could not be found and would stay behind without their
    // report.
    if (!reportRows.isBuilt())
        return false;
    // A picture goes with the report only when every photo showing it is the report's own,
    // however many of them show it.
    const QList<KVZReportRows::Row> rows = reportRows.rowsOf(entryId);
    QHash<int, int> ownPhotos;
    for (const KVZReportRows::Row& row : rows) {
        if (row.imageId > 0)
            ++ownPhotos[row.imageId];
    }
    QMap<QString, QStringList> ids;
    for (const KVZReportRows::Row& row : rows) {
        ids[row.table] << QString::number(row.id);
        // With two own photos and a count of two in the diary the picture goes; with a count of
        // three another report still shows it and it stays. The contains() test keeps the second
        // own photo from listing it twice.
        if (row.imageId > 0 && !replacedImageIds.contains(row.imageId) &&
            reportRows.photosShowing(row.imageId) <= ownPhotos.value(row.imageId))
            replacedImageIds << row.imageId;
    }
    // Read now, because the loop below deletes the row that names the recording.
    const StoredReport stored = storedReport(entryId);
    if (stored.audioId > 0)
        replacedAudioIds << stored.audioId;
    // The report's own row joins the map, so that one loop with one DELETE per table removes
    // everything. The first failure ends it, and the caller rolls back.
    ids.insert(QStringLiteral("entry"), {QString::number(entryId)});
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        QSqlQuery remove(*KVZDocument::database());
        if (!remove.exec(QStringLiteral("DELETE FROM %1 WHERE id IN (%2)")
                             .arg(it.key(), it.value().join(QLatin1Char(',')))))
            return false;
    }
    return true;
}

// The values are taken by copy: the conversions and removals here do not reach the caller, which
// goes on reading its own afterwards.
int KVZReportSynchronisation::appendEntry(bool replacesEntry, int replacedEntryId,
                                          QHash<QString, QVariant> values, const QDateTime& importVersion)
{
    for (const char* column : {"progress", "tests", "interventions", "special_incidents", "notice"}) {
        const QString name = QLatin1String(column);
        values.insert(name, KVZDocument::plainText2RichText(values.value(name).toString()));
    }
    values.remove(QStringLiteral("id"));
    // Reports locked in the file were skipped before, so an imported report starts open.
    values.insert(QStringLiteral("locked"), 0);
    values.insert(QStringLiteral("import_version"), importVersion);
    KVZRowInsert insert(*document, QStringLiteral("entry"), KVZDocumentModels::reportColumnTypes());
    // A replacement takes over the id of the row that removeEntry() deleted, so references to the
    // report by id still hold. The caller takes a negative result as a failure.
    return insert.insert(values, replacesEntry ? replacedEntryId : 0);
}

// True when the report should be offered a new number: its own is not above the highest, yet its
// inspection is not earlier. If the highest is 12, inspected on 3 May, a file report 10 of 5 May
// gets the offer and a report 13 does not. maxNumber and maxEntryId are set either way, both to -1
// for a diary without reports.
bool KVZReportSynchronisation::checkImportedReportNumber(const QString& fileNumber,
                                                         const QDate& inspectionDate,
                                                         const QTime& inspectionTimeFrom, int& maxNumber,
                                                         int& maxEntryId)
{
    maxEntryId = reportIndex.highestReport();
    maxNumber = maxEntryId < 0 ? -1 : reportIndex.highestNumber();
    const QChar highestLetter = reportIndex.highestLetter();
    const int number = integerPart(fileNumber);
    const int digits = KVZDocument::entryNumberDigits(fileNumber);
    // The letter directly after the digits, such as b in "12b"; 0 if the text has no digits in
    // front or ends with them.
    const QChar letter = digits > 0 && digits < fileNumber.size() && fileNumber.at(digits).isLetter()
                             ? fileNumber.at(digits)
                             : QChar(0);
    // A highest number at the limit has no successor to offer.
    if (number > maxNumber || maxEntryId < 0 || maxNumber >= KVZReportNumbers::Highest)
        return false;
    // With the same number the letter decides: "12b" already follows "12" or "12a" and keeps its
    // number.
    if (number == maxNumber && letter.unicode() != 0 &&
        (highestLetter.unicode() == 0 || letter.unicode() > highestLetter.unicode()))
        return false;
    const StoredReport highest = storedReport(maxEntryId);
    if (inspectionDate != highest.inspectionDate)
        return inspectionDate > highest.inspectionDate;
    // On the same day an equal start time still gets the offer; only an earlier one does not.
    return !(inspectionTimeFrom < highest.inspectionTimeFrom);
}

// Offers the highest number plus one, padded to the digits of the highest: "0012" leads to "0013".
// Padding never shortens, so a number that outgrows the width stays whole. The result is false
// only if the update fails; a user who declines leaves number unchanged and the import goes on.
bool KVZReportSynchronisation::renumberEntry(int newEntryId, int maxNumber, int maxEntryId, QString& number)
{
    const QString highestNumber = storedReport(maxEntryId).number;
    const int width = KVZDocument::entryNumberDigits(highestNumber);
    QString newNumber = QString::number(maxNumber + 1);
    if (width > 0)
        newNumber = newNumber.rightJustified(width, QLatin1Char('0'));
    // The earlier answer counts only while renameForAll is set; otherwise the question below
    // overwrites it.
    bool rename = renameAnswer;
    if (!renameForAll) {
        bool checked = false;
        CKzShared::restore_cursor();
        const int answer = KVZMessageBox::chooseWithCheckBox(
            dialogParent, QMessageBox::Question, tr("Baubericht-Synchronisation"),
            tr("Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten "
               "Bauberichts-Nummer: "
               "%2.\nSoll er fortlaufend nummeriert und in %3 umbenannt werden?")
                .arg(shownText(KVZReportNumbers::numberPart(number)),
                     shownText(KVZReportNumbers::numberPart(highestNumber)), newNumber),
            {tr("Baubericht umbenennen"), tr("Nein")}, tr("Alle weiteren genauso behandeln"), &checked, 0, 1);
        CKzShared::set_busy_cursor();
        slotRenameCheckboxStateChanged(checked ? Qt::Checked : Qt::Unchecked);
        rename = answer == 0;
        // The answer is remembered only when the box was ticked, and then serves the following
        // reports without asking.
        if (renameForAll)
            renameAnswer = rename;
    }
    if (!rename)
        return true;
    // An imported report is open: its number carries the draft mark.
    const QString stored = KVZReportNumbers::currentNumberText(newNumber, false);
    QSqlQuery update(*KVZDocument::database());
    update.prepare(QStringLiteral("UPDATE entry SET number = ? WHERE id = ?"));
    update.addBindValue(stored);
    update.addBindValue(newEntryId);
    if (!update.exec())
        return false;
    // Changed only after the update went through, so that the caller indexes and records what the
    // table holds.
    number = stored;
    return true;
}

// A diary without reports has no highest number to compare and always has room.
bool KVZReportSynchronisation::hasNumberRoom()
{
    if (reportIndex.isEmpty() || reportIndex.highestNumber() < KVZReportNumbers::Highest)
        return true;
    CKzShared::restore_cursor();
    KVZMessageBox::critical(
        nullptr, tr("Bauberichtnummer ungültig "),
        tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
           "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an."));
    CKzShared::set_busy_cursor();
    return false;
}

// The width the diary's numbers must be widened to, or 0 if they can stay. With a highest number
// of 999 and a narrowest width of 3 the next number needs four digits, so the result is 4; if the
// narrowest is already 4 it is 0. A report "12345" in a diary of width 4 gives 5, while a "123" in
// one of width 2 gives 0.
int KVZReportSynchronisation::numberWidthFor(const QString& number) const
{
    const int narrowest = reportIndex.narrowestWidth();
    if (narrowest <= 0)
        return 0;
    const int highest = reportIndex.highestNumber();
    int width = highest == 9999 ? 5 : highest == 999 ? 4 : 0;
    width = qMax(width, qMin(KVZReportNumbers::digits(number), KVZReportNumbers::HighestDigits));
    // numbers widen to four or five digits, never to three
    return width > narrowest && width >= 4 ? width : 0;
}

// Has to run inside the report's transaction, so that a rollback takes the new width back too.
bool KVZReportSynchronisation::widenNumbers(int width)
{
    // The reports model is read again only here: the merge writes past it.
    document->modelEntryAll()->select();
    return document->entryNumbersAddDigit(width);
}

// Asked before the transaction begins. A number above the limit gets its own message here, and the
// report then ends in the result list without having touched the tables.
bool KVZReportSynchronisation::acceptsReportNumber(const QString& number)
{
    if (KVZReportNumbers::valueOf(number) <= KVZReportNumbers::Highest)
        return true;
    CKzShared::restore_cursor();
    KVZMessageBox::critical(nullptr, tr("Bauberichtnummer ungültig "),
                            tr("Der Baubericht %1 wird nicht importiert.\nEin Baubericht kann keine "
                               "Bauberichtnummer größer 99999 haben.")
                                .arg(shownText(KVZReportNumbers::numberPart(number))));
    CKzShared::set_busy_cursor();
    return false;
}
