// Keeping the listed diaries in step with their cloud copies: one diary, and the run over the list.
#include "kvzcloudsync.h"

#include "kvzbusynotice.h"
#include "kvzcloudcopies.h"
#include "kvzcommandlock.h"
#include "kvzfileops.h"
#include "kvzlog.h"
#include "kvzmessagebox.h"
#include "kvzsyncdecision.h"
#include "kvzsyncfiletime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>

namespace {
// Compares listed diaries with their cloud copies by file time and by the two times recorded at
// the last copy, and copies the changed side over the other. syncCloudSyncFileList first checks
// that the copies lie in the active cloud, then calls syncCloudFile per diary. That asks
// cloudSyncConflictHandler, which in turn asks cloudSyncFileErrorHandler whether both files exist,
// so each layer translates the result codes of the one below. Diaries whose code rules out
// synchronising leave the list only after the run. The check methods look for changes without
// copying.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString cloudName(int cloud)
{
    return cloud == 1 ? QStringLiteral("Dropbox") : QStringLiteral("Google Drive");
}
} // namespace

// Only the file name goes into the cloud path, so diaries of one name from different folders share
// one cloud file. On Windows "D:/a/x.db" with the folder "C:/cloud" gives "C:\cloud\x.db".
QString KVZCloudSync::cloudFilePath(const QString& cloudFolder, const QString& localPath)
{
    return native(cloudFolder + QLatin1Char('/') + QFileInfo(localPath).fileName());
}

// Builds a helper per call. Its callback writes both file times into the list, where later
// comparisons read them. The lambda captures this, so the returned object must not outlive this
// one.
KVZCloudCopies KVZCloudSync::copies()
{
    return KVZCloudCopies(window, [this](const QString& path, const QDateTime& local,
                                         const QDateTime& cloud) { setDate4SyncFile(path, local, cloud); });
}

int KVZCloudSync::copyLocalFile2CloudFolder(const QString& localPath, const QString& cloudFile, bool silent)
{
    return copies().copyLocalFile2CloudFolder(localPath, cloudFile, silent);
}

int KVZCloudSync::copyCloudFile2LocalFolder(const QString& cloudFile, const QString& localPath, bool silent)
{
    return copies().copyCloudFile2LocalFolder(cloudFile, localPath, silent);
}

QString KVZCloudSync::getCloudFileBackupPath(const QString& folder, const QString& fileName)
{
    return KVZCloudCopies::getCloudFileBackupPath(folder, fileName);
}

// The conflict handler runs first and shows its own boxes; its codes are then mapped to the ones
// callers expect. A conflict settled by uploading (2) comes back as 1, a failed backup (-5) and a
// failed upload (-6) both as -5, and missing recorded times (-7) as -6.
int KVZCloudSync::syncCloudFile(const QString& localPath, const QString& cloudFolder)
{
    if (localPath.isEmpty())
        return 0;
    switch (cloudSyncConflictHandler(localPath, cloudFolder)) {
    case 0:
        break;
    case 1:
        return -2;
    case -3:
        return -3;
    case -4:
        return -4;
    case -7:
        return -6;
    case 2:
        return 1;
    case -5:
    case -6:
        return -5;
    default:
        return 0;
    }
    const QString cloudFile = cloudFilePath(cloudFolder, localPath);
    // At this point both files exist, both recorded times are valid and no conflict was found. A
    // download ends in 2 or -7, an upload in 1 or -1.
    switch (KVZSyncDecision::decide(KVZSyncFileTime::of(localPath), KVZSyncFileTime::of(cloudFile),
                                    getDatefromSyncFile(localPath, 1), getDatefromSyncFile(localPath, 2))) {
    case KVZSyncDecision::Nothing:
        return 0;
    case KVZSyncDecision::Download:
        return copyCloudFile2LocalFolder(cloudFile, localPath, false) == 0 ? 2 : -7;
    default:
        return copyLocalFile2CloudFolder(localPath, cloudFile, false) == 0 ? 1 : -1;
    }
}

// Tells in a box which file is missing but leaves the list alone; syncCloudSyncFileList takes the
// diary out by the code that comes back.
int KVZCloudSync::cloudSyncFileErrorHandler(const QString& localPath, const QString& cloudFolder)
{
    if (localPath.isEmpty())
        return 0;
    const bool localExists = QFileInfo::exists(localPath);
    const QString cloudFile = cloudFilePath(cloudFolder, localPath);
    const bool cloudExists = QFileInfo::exists(cloudFile);
    const QString title = tr("Automatische Synchronisation");
    const QString intro =
        tr("Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\n").arg(native(localPath));
    if (localExists && cloudExists)
        return 0;
    if (!localExists && !cloudExists) {
        KVZMessageBox::critical(messageParent(), title,
                                intro +
                                    tr("Da die Datei nicht existiert, wird die automatische Synchronisation "
                                       "für diese Datei ausgeschaltet."));
        return 3;
    }
    // Only the cloud copy is left and may be the last one of this diary, so both indexes after the
    // buttons point at the one that keeps it. A failed deletion is told, but the result is 2 all
    // the same.
    if (!localExists) {
        const int choice = KVZMessageBox::choose(
            messageParent(), QMessageBox::Warning, title,
            intro + tr("Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei "
                       "ausgeschaltet.\n\nSoll die zugehörige Cloud-Datei gelöscht werden?"),
            {tr("Cloud-Datei löschen"), tr("Cloud-Datei behalten")}, 1, 1);
        if (choice == 0 && !KVZFileOps::instance()->remove(cloudFile)) {
            KVZMessageBox::critical(messageParent(), tr("Cloud Fehler"),
                                    tr("Die Datei\n%1\nkonnte nicht gelöscht werden.\nSie müssen die Datei "
                                       "manuell löschen.")
                                        .arg(cloudFile));
        }
        return 2;
    }
    KVZMessageBox::critical(messageParent(), title,
                            intro + tr("Da die Cloud-Datei nicht existiert, wird die automatische "
                                       "Synchronisation für diese Datei ausgeschaltet."));
    if (h.setCloudSyncActions)
        h.setCloudSyncActions(false);
    return 1;
}

// Works in order: missing files, missing recorded times, then the comparison of the four times.
// Either conflict ends with the local diary winning: the cloud copy is backed up and then
// overwritten. The codes of the file check are renumbered, so its 2 (no diary) leaves here as -3
// and its 3 (neither) as -4.
int KVZCloudSync::cloudSyncConflictHandler(const QString& localPath, const QString& cloudFolder)
{
    if (localPath.isEmpty())
        return -1;
    switch (cloudSyncFileErrorHandler(localPath, cloudFolder)) {
    case 1:
        return 1;
    case 2:
        return -3;
    case 3:
        return -4;
    default:
        break;
    }
    const QDateTime localTime = KVZSyncFileTime::of(localPath);
    const QString cloudFile = cloudFilePath(cloudFolder, localPath);
    const QDateTime cloudTime = KVZSyncFileTime::of(cloudFile);
    const QDateTime localSynced = getDatefromSyncFile(localPath, 1);
    const QDateTime cloudSynced = getDatefromSyncFile(localPath, 2);
    const QString title = tr("Fehler Cloud Synchronisation");
    // Without both recorded times there is no base to tell which side changed, so nothing is
    // copied. syncCloudFile turns the -7 into -6, and the run then unlists the diary.
    if (!localSynced.isValid() || !cloudSynced.isValid()) {
        KVZMessageBox::critical(
            messageParent(), title,
            tr("Die Datei\n%1\nkonnte nicht synchronisiert werden, da kein Datum der letzten "
               "Synchronisation existiert.\nDie Cloud-Synchronisation wird für diese Datei "
               "ausgeschaltet.")
                .arg(native(localPath)));
        return -7;
    }
    qCDebug(kvzLog) << " Datum lokal: " << localTime;
    qCDebug(kvzLog) << " Sync lokal: " << localSynced;
    qCDebug(kvzLog) << " Datum Cloud: " << cloudTime;
    qCDebug(kvzLog) << " Sync Cloud: " << cloudSynced;

    QString reason;
    switch (KVZSyncDecision::decide(localTime, cloudTime, localSynced, cloudSynced)) {
    case KVZSyncDecision::ConflictLocalOlder:
        reason =
            tr("Das Datum der Datei\n%1\nist älter als bei der letzten Synchronisation.\n(Mögliche Ursache: "
               "eine Backup-Datei wurde wiederhergestellt.)\n")
                .arg(native(localPath));
        break;
    case KVZSyncDecision::ConflictBothChanged:
        reason = tr("Sowohl die lokale Datei\n%1\nals auch die Cloud-Datei\n%2\nwurden seit der letzten "
                    "Synchronisation geändert.\n")
                     .arg(native(localPath), cloudFile);
        break;
    default:
        return 0;
    }
    // The backup is made first, so that the box names the file written.
    QString backup;
    // A failed backup must end the method, because the upload below overwrites the cloud version.
    if (!KVZCloudCopies::backUpCloudFile(cloudFile, localPath, backup)) {
        KVZMessageBox::plain(messageParent(), QMessageBox::Critical, title,
                             tr("Es ist ein Datei-Konflikt entstanden:\n\n") + reason +
                                 tr("Dateifehler!\nBackup der Cloud-Datei ist fehlgeschlagen.\nDie Cloud "
                                    "Synchronisation wurde abgebrochen.") +
                                 QStringLiteral("\n\n") + KVZCloudCopies::reason());
        return -5;
    }
    KVZMessageBox::plain(messageParent(), QMessageBox::Critical, title,
                         tr("Es ist ein Datei-Konflikt entstanden:\n\n") + reason +
                             tr("\nDie Cloud-Datei wird durch die lokale Datei ersetzt.\nEin Backup der "
                                "Cloud-Datei finden Sie unter\n%1")
                                 .arg(native(backup)));
    return copyLocalFile2CloudFolder(localPath, cloudFile, false) == 0 ? 2 : -6;
}

bool KVZCloudSync::checkCloudSyncFile4Sync(const QString& localPath, const QString& cloudFolder) const
{
    if (localPath.isEmpty() || !isInSyncFilelist(localPath) || !QFileInfo::exists(localPath) ||
        cloudFolder.isEmpty())
        return false;
    const QString cloudFile = cloudFilePath(cloudFolder, localPath);
    if (!QFileInfo::exists(cloudFile))
        return false;
    const QDateTime localSynced = getDatefromSyncFile(localPath, 1);
    const QDateTime cloudSynced = getDatefromSyncFile(localPath, 2);
    if (!localSynced.isValid() || !cloudSynced.isValid())
        return false;
    // Each file is compared with its own recorded time, and with != rather than >, so a restored
    // older diary counts too: recorded 10:00 and a file time of 09:00 give true.
    return KVZSyncFileTime::of(localPath) != localSynced || KVZSyncFileTime::of(cloudFile) != cloudSynced;
}

QStringList KVZCloudSync::checkCloudSyncFileList4Sync()
{
    QStringList changed;
    const QStringList listed = syncFiles.paths();
    if (listed.isEmpty())
        return changed;
    const QString folder = getActiveCloudFolder(true);
    if (folder.isEmpty())
        return changed;
    for (const QString& path : listed) {
        if (checkCloudSyncFile4Sync(path, folder))
            changed << path;
    }
    return changed;
}

// Runs in three stages: it looks for the listed diaries in the active cloud, decides what to do
// when some are missing, and then synchronises one after the other. Missing files stop the run
// before the first copy, unless all diaries are missing here and lie in the other cloud.
void KVZCloudSync::syncCloudSyncFileList()
{
    const QStringList paths = syncFiles.paths();
    if (paths.isEmpty())
        return;
    const KVZCommandLock lock;
    QString folder = getActiveCloudFolder(false);
    if (folder.isEmpty())
        return;
    QStringList missing;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (!QFileInfo::exists(cloudFilePath(folder, path)))
            missing << name;
    }
    const QIcon windowIcon{QLatin1String(AutoSyncIcon)};
    const QString title = tr("Automatische Synchronisation");
    const QString chooseCloud = tr(
        "Wenn die Cloud, über die die automatische Synchronisation durchgeführt wird, auf einem anderen "
        "Gerät gewechselt wurde, müssen Sie auch auf diesem Gerät die Cloud wechseln.\nInstallieren Sie die "
        "Software für die neue Cloud und wählen Sie die Cloud aus, indem Sie im Hauptfenster-Menü auf "
        "'Synchronisation->Automatisch->Cloud auswählen' klicken.\n");
    if (!missing.isEmpty()) {
        const int active = h.activeCloud ? h.activeCloud() : 0;
        // 1 and 2 swap; with no active cloud (0) there is no other one to search, and
        // foundElsewhere stays 0.
        const int other = active == 1 ? 2 : active == 2 ? 1 : 0;
        int foundElsewhere = 0;
        QString otherFolder;
        if (other != 0)
            getCloudFolder(other, otherFolder, true);
        if (!otherFolder.isEmpty()) {
            for (const QString& name : missing)
                foundElsewhere += QFileInfo::exists(native(otherFolder + QLatin1Char('/') + name)) ? 1 : 0;
        }
        if (missing.size() == paths.size()) {
            // The cloud is switched only when the other one holds all the diaries. With 3 listed
            // and 3 missing, 2 found there still end with the notice; 3 found lead to the switch.
            if (foundElsewhere != missing.size()) {
                const QString text =
                    paths.size() == 1
                        ? tr("Die automatische Synchronisation ist für 1 Kelvodex eingeschaltet.\nDiese "
                             "Kelvodex-Datei existiert jedoch nicht in Ihrem %1 Ordner.\n")
                              .arg(cloudName(active))
                        : tr("Die automatische Synchronisation ist für %1 Kelvodexe eingeschaltet.\nDiese "
                             "Kelvodex-Dateien existieren jedoch nicht in Ihrem %2 Ordner.\n")
                              .arg(paths.size())
                              .arg(cloudName(active));
                KVZMessageBox::plain(messageParent(), QMessageBox::Information, title, text + chooseCloud,
                                     windowIcon);
                return;
            }
            // Written first because the setActiveCloud hook expects the setting to be in place.
            QSettings().setValue(QStringLiteral("syncCloud/activeCloud"), other);
            if (h.setActiveCloud)
                h.setActiveCloud(other);
            KVZMessageBox::plain(messageParent(), QMessageBox::Information, title,
                                 tr("Die Cloud für die automatische Synchronisation wurde von %1 auf %2 "
                                    "geändert.")
                                     .arg(cloudName(active), cloudName(other)),
                                 windowIcon);
        } else {
            // With 3 listed and 1 missing, the 2 that are present are not synchronised in this run
            // either.
            KVZMessageBox::plain(
                messageParent(), QMessageBox::Warning, title,
                tr("Die automatische Synchronisation ist für %1 Kelvodexe eingeschaltet.\n%2 "
                   "dieser Kelvodex-Dateien existieren nicht in Ihrem %3 Ordner.\n")
                        .arg(paths.size())
                        .arg(missing.size())
                        .arg(cloudName(active)) +
                    chooseCloud,
                windowIcon);
            return;
        }
    }

    QStringList ended;
    {
        // The notice lives in this block, so it is gone before the closing box. Events are
        // processed once to let it appear before the copying starts.
        KVZBusyNotice notice(messageParent(), QString(), tr("Automatische Synchronisation läuft."));
        QApplication::processEvents();
        // Asked again because the active cloud may have been switched above.
        folder = getActiveCloudFolder(false);
        // The list as it stands now: another copy of the program may have changed it meanwhile.
        for (const QString& path : syncFiles.paths()) {
            const int result = syncCloudFile(path, folder);
            // These codes mean a missing file or missing times. A failed copy (-1, -7) or an
            // unresolved conflict (-5) keeps the diary listed, so the next run tries again.
            if (result == -6 || result == -4 || result == -3 || result == -2)
                ended << path;
        }
    }
    QApplication::processEvents();
    if (ended.isEmpty())
        return;
    QString text = tr("Für folgende Dokumente wurde die automatische Synchronisation ausgeschaltet:\n");
    // Taken out after the run, so that one box can name them all. Removing the last entry also
    // deletes the auto-text exchange file.
    for (const QString& path : ended) {
        removeFromSyncFilelist(path);
        text += native(path) + QLatin1Char('\n');
    }
    KVZMessageBox::information(messageParent(), title, text);
}
