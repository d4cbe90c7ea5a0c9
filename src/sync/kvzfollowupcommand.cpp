/*
 * Exports a diary's master data into a new follow-up document and then switches the program over
 * to it. run() fixes the order: checks, merging of waiting exchange files, questions to the user,
 * building in a temporary file, saving the diary, copying to the target, and finally the handover.
 * Each step can end the run, and the later ones clean up the temporary file and the export mark.
 * Access to the open document goes through the hooks of the sync object, most of which are tested
 * before being called.
 */
#include "kvzfollowupcommand.h"

#include "kvzcloudsync.h"
#include "kvzcommandlock.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilesafety.h"
#include "kvzfollowupwriter.h"
#include "kvzmasterdataexport.h"
#include "kvzmasterdataupdate.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzshellhooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString title()
{
    return KVZFollowUpCommand::tr("Stammdaten Export");
}
} // namespace

void KVZFollowUpCommand::run()
{
    KVZCloudSync::Hooks& h = sync->hooks();
    KVZDocument* doc = h.document ? h.document() : nullptr;
    if (!doc)
        return;
    // Held until run() returns, so it also spans the closing and opening of documents in
    // handOver().
    const KVZCommandLock lock;
    const QString path = doc->getFilepath();
    if (refused(*doc, path))
        return;
    // Merged before anything is saved or built, so that what the import brings into the document
    // is there for the export. The step returns no result; the export goes on whatever comes of
    // it.
    mergeWaitingFiles(*doc, path);
    if (!saveInCurrentFormat(*doc, path))
        return;
    // Filled by confirmed(): true means the diary already carried an export mark before this run.
    bool marked = false;
    if (!confirmed(*doc, marked))
        return;
    const QString target = chooseTarget(path);
    if (target.isEmpty())
        return;

    // The new document is first built under a temporary name, so a failed build or save leaves the
    // target untouched.
    const QString tempPath = KVZDocument::findFreeTempFile(QString());
    // A mark this run made is taken back when no follow-up document comes of it.
    const auto unmark = [&] {
        // A mark from an earlier export is kept, because it still describes that export.
        if (!marked)
            KVZFollowUpWriter::removeExportedTo(*doc);
    };
    if (tempPath.isEmpty() || !build(tempPath, target)) {
        QFile::remove(tempPath);
        unmark();
        return;
    }
    // Saving comes after the build, so a failed build ends the run before this save. A missing
    // hook counts as a failed save.
    if (!h.saveDocument || h.saveDocument(false, true) != 0) {
        QFile::remove(tempPath);
        unmark();
        return;
    }
    if (!place(tempPath, target)) {
        QFile::remove(tempPath);
        unmark();
        return;
    }
    // The target is complete by now; if the temporary file cannot be deleted, the run ends without
    // the handover and the old diary stays open.
    if (!QFile::remove(tempPath))
        return;
    handOver(*doc, target);
}

bool KVZFollowUpCommand::refused(const KVZDocument& doc, const QString& path) const
{
    if (doc.isDemoProject()) {
        KVZMessageBox::warning(window, title(),
                               tr("Ein Stammdaten-Export ist für das Musterprojekt nicht möglich."));
        return true;
    }
    if (doc.isStateNew() || path.isEmpty()) {
        KVZMessageBox::warning(window, title(),
                               tr("Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,\nda "
                                  "das Dokument noch nicht gespeichert wurde."));
        return true;
    }
    const KVZCloudSync::Hooks& h = sync->hooks();
    // A file that no longer exists is refused with the same message as a protected one. Without an
    // isWriteProtected hook, existing is enough.
    const bool writable = QFileInfo::exists(path) && !(h.isWriteProtected && h.isWriteProtected(path));
    if (writable)
        return false;
    KVZMessageBox::warning(window, title(),
                           tr("Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,\nda "
                              "die Datei %1 schreibgeschützt ist.")
                               .arg(native(path)));
    return true;
}

void KVZFollowUpCommand::mergeWaitingFiles(KVZDocument& doc, const QString& path)
{
    if (!sync->isInSyncFilelist(path))
        return;
    const QString cloudFolder = sync->getActiveCloudFolder(false);
    if (cloudFolder.isEmpty())
        return;
    const QStringList files = sync->cloudReportExchangeFiles(path, cloudFolder);
    if (!files.isEmpty())
        sync->importExchangeFiles(doc, cloudFolder, files);
}

// Returns true at once for a diary already in the current format. Otherwise the user must agree
// and the save must succeed, or the export ends here.
bool KVZFollowUpCommand::saveInCurrentFormat(KVZDocument& doc, const QString& path)
{
    if (!doc.upgradedFromOlderVersion)
        return true;
    if (KVZMessageBox::warning(
            window, title(),
            tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm den Stammdaten Export "
               "durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.\nSie "
               "können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.\n\nVorgang "
               "fortsetzen?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
        return false;
    // Cleared first, so that the save does not ask the same again.
    doc.upgradedFromOlderVersion = false;
    const auto saveDiary = [&doc] { return doc.saveDocument(QString()); };
    // The folder stays empty when the diary is not synchronised, no master data export is due or
    // no cloud folder is active; the diary is then saved alone. Otherwise
    // KVZMasterDataUpdate::save() receives the same save function together with the master data
    // file to write.
    const QString cloudFolder = sync->isInSyncFilelist(path) && KVZMasterDataExport::isDue(doc)
                                    ? sync->getActiveCloudFolder(false)
                                    : QString();
    const int saved = KVZShellHooks::callSaveOpenDiary([&] {
        return cloudFolder.isEmpty()
                   ? saveDiary()
                   : KVZMasterDataUpdate::save(doc, KVZMasterDataExport::fileName(cloudFolder, path),
                                               KVZReportSynchronisation::masterDataWriter(&doc, window),
                                               window, saveDiary);
    });
    if (saved != 0) {
        // Only result 2 shows a message here; any other nonzero result ends the export silently.
        if (saved == 2)
            KVZMessageBox::critical(window, tr("Fehler"),
                                    tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
        // The file on disk was not converted, so the flag is set again and the question returns at
        // the next attempt.
        doc.upgradedFromOlderVersion = true;
        return false;
    }
    return true;
}

// Asks up to two questions, and a No to either ends the export. An unmodified diary without an
// earlier mark passes without any question. The caller needs marked afterwards to decide whether a
// mark may be removed.
bool KVZFollowUpCommand::confirmed(const KVZDocument& doc, bool& marked) const
{
    const QString earlier = KVZFollowUpWriter::exportedTo(doc, marked);
    if (marked &&
        KVZMessageBox::question(window, tr("Hinweis"),
                                tr("Die Stammdaten dieser Datei wurden bereits exportiert nach %0.\nExport "
                                   "der Stammdaten fortsetzen?")
                                    .arg(native(earlier)),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return false;
    return !KVZDocument::isModified() || KVZMessageBox::question(
                                window, tr("Hinweis"),
                                tr("Die Datei wird vor dem Exportieren der Stammdaten gespeichert!\nExport "
                                   "der Stammdaten fortsetzen?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

QString KVZFollowUpCommand::chooseTarget(const QString& path) const
{
    // The diary's own folder every time: no folder is remembered.
    const QString target = KVZFileDialogHelper::getSaveDiaryName(
        window, title(), QFileInfo(path).absolutePath(), KVZFileDialogHelper::FileDialogDefault);
    if (target.isEmpty())
        return QString();
    // The text comparison catches the identical path; sameFile() is asked when the two paths
    // differ as text. Writing onto the source would replace the diary with its own follow-up.
    if (target == path || KVZFileSafety::sameFile(target, path)) {
        KVZMessageBox::critical(window, tr("Fehler"),
                                tr("Sie können nicht in die Originaldatei exportieren!"));
        return QString();
    }
    return target;
}

// The connection is handed to the writer unopened, with only the file name set. A missing writer
// counts as a failed build.
bool KVZFollowUpCommand::build(const QString& tempPath, const QString& targetPath)
{
    bool built = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Connection));
        db.setDatabaseName(tempPath);
        built = writer && writer(db, targetPath);
        db.close();
    }
    // Qt requires that no QSqlDatabase object still uses a connection when it is removed; the
    // inner block ends the life of db before this call.
    QSqlDatabase::removeDatabase(QLatin1String(Connection));
    return built;
}

bool KVZFollowUpCommand::place(const QString& tempPath, const QString& targetPath)
{
    // An earlier file at the target stays whole until the new one replaces it in one step.
    if (KVZFileSafety::replaceWithCopy(tempPath, targetPath, &KVZFileSafety::quickCheck) ==
        KVZFileSafety::Replaced)
        return true;
    KVZFollowUpWriter::showExportFailure(window);
    return false;
}

// Switches from the old diary to the new one. Synchronisation is stopped while the old diary is
// still open and started only after the new one has opened.
void KVZFollowUpCommand::handOver(KVZDocument& doc, const QString& targetPath)
{
    KVZCloudSync::Hooks& h = sync->hooks();
    // Copied before the document is closed, since the path is needed again at the end and doc is
    // not used after closing.
    const QString source = doc.getFilepath();
    bool moveSync = false;
    if (sync->isInSyncFilelist(source) &&
        KVZMessageBox::question(window, tr("Automatische Synchronisation"),
                                tr("Für die Datei\n%1\nist die automatische Synchronisation "
                                   "eingeschaltet.\n\nAutomatische Synchronisation jetzt ausschalten und für "
                                   "Datei \n%2\neinschalten?")
                                    .arg(native(source), native(targetPath)),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes) {
        moveSync = true;
        sync->stopCloudSync(true);
    }
    if (h.closeDocument)
        h.closeDocument(false);
    // Nothing is switched on for whatever document is open when the new one did not open.
    if (!h.openDocumentInRun || h.openDocumentInRun(targetPath, true, true) != 0)
        return;
    if (moveSync && sync->startCloudSync(false) && h.setCloudSyncActions)
        h.setCloudSyncActions(true);
    // Manual synchronisation is carried over without a question, whatever was answered about the
    // automatic one.
    if (sync->isInManualSyncFilelist(source))
        sync->addManualSyncFile2List(targetPath);
}
