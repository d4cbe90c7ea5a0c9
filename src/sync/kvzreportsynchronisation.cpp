#include "kvzreportsynchronisation.h"

#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzbusynotice.h"
#include "kvzdocument.h"
#include "kvzmasterdataimport.h"
#include "kvzmessagebox.h"
#include "kvzreportmerge.h"
#include "kvzreportnumbers.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int StampLength = 19;
const QString ExchangeSuffix = QStringLiteral(".kze");
constexpr int LongestShownText = 200;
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
    const int length = prefix.size() + StampLength + ExchangeSuffix.size();
    QStringList names;
    const QStringList entries = QDir(cloudFolder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        if (name.size() == length && name.startsWith(prefix, Qt::CaseInsensitive) &&
            name.endsWith(ExchangeSuffix, Qt::CaseInsensitive))
            names << name;
    }
    std::sort(names.begin(), names.end());
    for (const QString& name : qAsConst(names))
        qDebug() << "exchange file waiting:" << name;
    return names;
}

// ---- progress box and messages ----

void KVZReportSynchronisation::showProgress()
{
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
    progressLine = text;
    if (progressBox)
        progressBox->setText(text);
}

QMessageBox::StandardButton KVZReportSynchronisation::showMessage(QMessageBox::Icon icon,
                                                                  const QString& title, const QString& text)
{
    CKzShared::restore_cursor();
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    if (icon == QMessageBox::Critical)
        answer = KVZMessageBox::critical(dialogParent, title, text);
    else if (icon == QMessageBox::Warning)
        answer = KVZMessageBox::warning(dialogParent, title, text);
    else
        answer = KVZMessageBox::information(dialogParent, title, text);
    CKzShared::set_busy_cursor();
    return answer;
}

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
    showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"),
                tr("Die Datei %1 kann nur in das Kelvodex %2 importiert werden.\n\nBitte beachten Sie, dass "
                   "Kelvodex-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt "
                   "werden dürfen.")
                    .arg(path, shownText(name)));
    return false;
}

bool KVZReportSynchronisation::getImportVersion(QSqlDatabase db, QDateTime& creationDateTime)
{
    creationDateTime = QDateTime::fromString(
        KVZExchangeFile::metaValue(db, QStringLiteral("creationDateTime")), Qt::ISODate);
    return !creationDateTime.isValid();
}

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
    int result = 3;
    {
        const KVZExchangeFile file(path, &checkedFiles);
        QSqlDatabase db = file.database();
        if (file.state() == KVZExchangeFile::OpenFailed) {
            openError = file.errorText();
            result = 1;
        } else if (file.state() == KVZExchangeFile::Invalid) {
            showMessage(
                QMessageBox::Warning, tr("Synchronisationsfehler"),
                tr("Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.")
                    .arg(path));
        } else if (checkFileVersion(db, path) &&
                   checkDatabaseName(db, QFileInfo(document->getFilepath()).fileName(), path)) {
            result =
                importCheckedFile(db, path, reportTotal, reportOffset, reportCounter, masterDataImported);
        }
    }
    if (result == 1)
        showMessage(QMessageBox::Warning, tr("Datenbankfehler"),
                    tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(path, openError));
    return result;
}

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
            document->setMasterDataImportVersion(creationDateTime);
        }
    }

    // Images and dictations that the merge removes do not count toward the
    // compaction offer.
    const int deletedImages = document->compactDbImageCnt;
    const int deletedAudios = document->compactDbAudioCnt;
    if (!creationDateTime.isValid() && getImportVersion(db, creationDateTime)) {
        showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"), missingTime.arg(path));
        return 3;
    }
    const int merged = importReports(db, path, reportTotal, reportOffset, reportCounter, creationDateTime);
    document->compactDbImageCnt = deletedImages;
    document->compactDbAudioCnt = deletedAudios;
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

int KVZReportSynchronisation::entryBySynchId(int fileEntryId, const QString& userId,
                                             const QDateTime& creationDate, int& row)
{
    row = -1;
    const int id = reportIndex.match(fileEntryId, userId, creationDate);
    if (id < 0)
        return -1;
    row = document->modelEntryAll()->rowById(id);
    return row < 0 ? -1 : id;
}

bool KVZReportSynchronisation::checkReportVersion(int entryId, const QDateTime& importVersion)
{
    const QDateTime version = reportIndex.importVersion(entryId);
    return !version.isValid() || !(importVersion < version);
}

void KVZReportSynchronisation::removeEntry(int entryId, int entryRow)
{
    for (KVZDocument::EntrySection section :
         KVZSections::walk([](const KVZSections::Section& s) { return !s.holdsPhotos; })) {
        KVZSqlTableModel* model = document->modelEntrySection(section, entryId);
        model->fetch_all();
        if (model->rowCount() > 0)
            model->removeRows(0, model->rowCount());
    }
    // A picture goes with the report only when no other saved photo shows it; one
    // whose use count cannot be read stays.
    const QString imageColumn = QStringLiteral("photo_image_id");
    for (KVZDocument::EntrySection section :
         KVZSections::walk([](const KVZSections::Section& s) { return s.holdsPhotos; })) {
        KVZSqlTableModel* model = document->modelEntrySection(section, entryId);
        model->fetch_all();
        for (int row = model->rowCount() - 1; row >= 0; --row) {
            const int imageId = model->data(row, imageColumn, Qt::EditRole).toInt();
            const int uses = imageId > 0 ? document->countImageAccess(imageId) : -1;
            model->removeRows(row, 1);
            if (uses >= 0 && uses < 2)
                replacedImageIds << imageId;
        }
    }
    KVZSqlTableModel* reports = document->modelEntryAll();
    if (entryRow < 0 || entryRow >= reports->rowCount())
        return;
    const int audioId = reports->data(entryRow, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
    if (audioId > 0)
        replacedAudioIds << audioId;
    reports->removeRows(entryRow, 1);
}

int KVZReportSynchronisation::appendEntry(bool replacesEntry, int replacedEntryId,
                                          QHash<QString, QVariant> values, const QDateTime& importVersion,
                                          int& newRow)
{
    for (const char* column : {"progress", "tests", "interventions", "special_incidents", "notice"}) {
        const QString name = QLatin1String(column);
        values.insert(name, KVZDocument::plainText2RichText(values.value(name).toString()));
    }
    values.remove(QStringLiteral("id"));
    values.insert(QStringLiteral("locked"), 0);
    values.insert(QStringLiteral("import_version"), importVersion);
    KVZSqlTableModel* reports = document->modelEntryAll();
    newRow = reports->appendRow(values);
    if (newRow < 0)
        return -1;
    if (replacesEntry)
        reports->setData(newRow, QStringLiteral("id"), replacedEntryId, Qt::EditRole);
    return reports->data(newRow, QStringLiteral("id"), Qt::DisplayRole).toInt();
}

bool KVZReportSynchronisation::checkImportedReportNumber(const QString& fileNumber,
                                                         const QDate& inspectionDate,
                                                         const QTime& inspectionTimeFrom, int& maxNumber,
                                                         int& maxRow)
{
    maxNumber = -1;
    QChar highestLetter(0);
    maxRow = document->maxEntryNumber(maxNumber, highestLetter);
    const int number = std::atoi(fileNumber.toLatin1().constData());
    const int digits = KVZDocument::entryNumberDigits(fileNumber);
    const QChar letter = digits > 0 && digits < fileNumber.size() && fileNumber.at(digits).isLetter()
                             ? fileNumber.at(digits)
                             : QChar(0);
    if (number > maxNumber || maxRow < 0)
        return false;
    if (number == maxNumber && letter.unicode() != 0 &&
        (highestLetter.unicode() == 0 || letter.unicode() > highestLetter.unicode()))
        return false;
    KVZSqlTableModel* reports = document->modelEntryAll();
    const QDate highestDate = reports->data(maxRow, QStringLiteral("inspection_date"), Qt::EditRole).toDate();
    if (inspectionDate != highestDate)
        return inspectionDate > highestDate;
    return !(inspectionTimeFrom <
             reports->data(maxRow, QStringLiteral("inspection_time_from"), Qt::EditRole).toTime());
}

void KVZReportSynchronisation::renumberEntry(int newRow, const QString& fileNumber, int maxNumber, int maxRow)
{
    KVZSqlTableModel* reports = document->modelEntryAll();
    const int width = KVZDocument::entryNumberDigits(
        reports->data(maxRow, QStringLiteral("number"), Qt::EditRole).toString());
    QString newNumber = QString::number(maxNumber + 1);
    if (width > 0)
        newNumber = newNumber.rightJustified(width, QLatin1Char('0'));
    bool rename = renameAnswer;
    if (!renameForAll) {
        bool checked = false;
        CKzShared::restore_cursor();
        const int answer = KVZMessageBox::chooseWithCheckBox(
            dialogParent, QMessageBox::Question, tr("Baubericht-Synchronisation"),
            tr("Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten "
               "Bauberichts-Nummer: "
               "%2.\nSoll er fortlaufend nummeriert und in %3 umbenannt werden?")
                .arg(KVZReportNumbers::numberPart(fileNumber), document->entryNumberString(maxRow),
                     newNumber),
            {tr("Baubericht umbenennen"), tr("Nein")}, tr("Alle weiteren genauso behandeln"), &checked, 0, 1);
        CKzShared::set_busy_cursor();
        slotRenameCheckboxStateChanged(checked ? Qt::Checked : Qt::Unchecked);
        rename = answer == 0;
        if (renameForAll)
            renameAnswer = rename;
    }
    if (!rename)
        return;
    reports->setData(newRow, QStringLiteral("number"), newNumber, Qt::EditRole);
    document->entrySetNumberText(newRow);
}

void KVZReportSynchronisation::renumberPhotoPositions4Entry(int newEntryId)
{
    const QString pos = QStringLiteral("pos");
    for (KVZDocument::EntrySection section :
         KVZSections::walk([](const KVZSections::Section& s) { return s.holdsPhotos; })) {
        KVZSqlTableModel* model = document->modelEntrySection(section, newEntryId);
        model->fetch_all();
        bool changed = false;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->data(row, pos, Qt::EditRole).toInt() != row + 1) {
                model->setData(row, pos, row + 1, Qt::EditRole);
                changed = true;
            }
        }
        if (changed)
            model->submitAll();
    }
}

bool KVZReportSynchronisation::makeNumberRoom()
{
    if (reportIndex.isEmpty())
        return true;
    const int highest = reportIndex.highestNumber();
    if (highest == 99999) {
        CKzShared::restore_cursor();
        KVZMessageBox::critical(
            nullptr, tr("Bauberichtnummer ungültig "),
            tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
               "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an."));
        CKzShared::set_busy_cursor();
        return false;
    }
    if (highest == 9999 || highest == 999)
        document->entryNumbersAddDigit(highest == 999 ? 4 : 5);
    return true;
}
