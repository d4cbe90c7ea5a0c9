// The upload run: each step answers one signal of the FTP handler and queues the next commands.
#include "kvzalbumtarget.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzftphandler.h"
#include "kvzlog.h"
#include "kvzmessagebox.h"
#include "kvzphotoalbumuploaddialog.h"
#include "kvzphotoalbumuploadsuccessdialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

// Enters the target path one folder at a time. Only the first change is queued here;
// slot_ftpChangeDirFinished queues the others and finally the pages.
void KVZPhotoAlbumUploadDialog::continueUpload()
{
    if (!targetDir.isEmpty() && targetDir != QLatin1String(".")) {
        walkingTargetDir = true;
        // Empty parts are skipped, so "fotos//2020/" gives "fotos" and "2020".
        targetDirParts = targetDir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        targetDirIndex = 0;
        if (!targetDirParts.isEmpty()) {
            ftpHandler->ftpChangeDir(targetDirParts.first());
            return;
        }
        // A path made only of slashes leaves no parts, so the walk is called off and the pages go
        // to the current directory.
        walkingTargetDir = false;
    }
    // The flag is read before it is set, so the first pass asks for a connection and later ones
    // reuse it.
    queuePages(!connectionOpened);
    connectionOpened = true;
}

QString KVZPhotoAlbumUploadDialog::pageLocalName(int n) const
{
    // Cuts five characters, the length of ".html", so "album.html" becomes "album_1.html" for page
    // 1. The main page's file name must therefore end in a suffix of that length.
    const QString main = diaryDocument->lastScriptTempFile;
    return main.left(main.size() - 5) + QStringLiteral("_%1.html").arg(n);
}

// The existence check, every page and the change into the image folder, in one go.
void KVZPhotoAlbumUploadDialog::queuePages(bool connectFirst)
{
    ftpHandler->ftpFileExists(connectFirst ? targetFileName : ftpHandler->checkFileName, connectFirst);
    // The main page goes first, with the local and remote names already in the members; the loop
    // below then overwrites both for every further page.
    bool queued = uploadFile(false);
    // Page 0 is the main page, so a count of 3 adds the pages _1 and _2. The first refused file
    // ends the loop.
    for (int n = 1; queued && n < diaryDocument->photoAlbumPageCnt; ++n) {
        localFileName = pageLocalName(n);
        remoteFileName = targetBaseName + QStringLiteral("_%1.").arg(n) + targetSuffix;
        queued = uploadFile(false);
    }
    if (!queued) {
        ftpHandler->ftpDisconnect();
        stopUpload(true);
        // refused before the connection's first command ran: no end will be reported
        if (connectFirst) {
            resetRun();
            stopUpload(true);
            // slot_ftpDone reads this flag as an abort, so it must not stay set for the next
            // attempt.
            uploadStopped = false;
            upload_->setEnabled(true);
        }
        return;
    }
    // The result of this change starts the photos: slot_ftpChangeDirFinished calls uploadImages,
    // or creates the folder first.
    ftpHandler->ftpChangeDir(imageDirName);
}

// Queues the file named by localFileName and remoteFileName and recomputes the size of the whole
// run. It also zeroes the progress counters, so it must not be called once files of the run have
// been counted as done.
bool KVZPhotoAlbumUploadDialog::uploadFile(bool connectFirst)
{
    qCDebug(kvzLog) << "uploadFile";
    if (localFileName.isEmpty()) {
        KVZMessageBox::critical(this, tr("Fehler"),
                                tr("Quelldatei ist leer.\nFotoalbum konnte nicht erstellt werden."));
        return false;
    }
    bytesTotal = QFileInfo(diaryDocument->lastScriptTempFile).size();
    for (int n = 1; n < diaryDocument->photoAlbumPageCnt; ++n)
        bytesTotal += QFileInfo(pageLocalName(n)).size();
    // Photos count towards the total although they are queued later, so the bar does not reach
    // 100% when only the pages are through.
    for (const QString& path : diaryDocument->getListOfUploadImages())
        bytesTotal += QFileInfo(path).size();
    bytesDone = 0;
    bytesCurrentFile = 0;
    if (connectFirst)
        ftpHandler->ftpConnect();
    return ftpHandler->ftpUploadFile(localFileName, remoteFileName);
}

// Runs after the change into the image folder, which is why the bare file name is enough as remote
// name. It calls the handler directly instead of uploadFile, which keeps the bytes already counted
// for the pages.
void KVZPhotoAlbumUploadDialog::uploadImages()
{
    qCDebug(kvzLog) << "uploadImages";
    for (const QString& path : diaryDocument->getListOfUploadImages()) {
        const QFileInfo info(path);
        if (!ftpHandler->ftpUploadFile(info.absoluteFilePath(), info.fileName())) {
            stopUpload(true);
            return;
        }
    }
}

void KVZPhotoAlbumUploadDialog::slot_ftpConnectStarted(int)
{
    setProgressText(tr("Verbinden..."));
}

void KVZPhotoAlbumUploadDialog::slot_ftpLoginStarted(int)
{
    setProgressText(tr("Anmelden..."));
}

void KVZPhotoAlbumUploadDialog::slot_ftpListStarted(int)
{
    setProgressText(tr("Verbunden"));
}

void KVZPhotoAlbumUploadDialog::slot_ftpPutStarted(int)
{
    setProgressText(tr("Hochladen: ") + QStringLiteral("0%"));
}

void KVZPhotoAlbumUploadDialog::slot_ftpConnectFinished(bool error)
{
    if (!error) {
        resetProgressText();
        return;
    }
    setProgressText(tr("Verbinden fehlgeschlagen."));
    showServerDataBox();
}

void KVZPhotoAlbumUploadDialog::slot_ftpLoginFinished(bool error)
{
    if (!error) {
        resetProgressText();
        return;
    }
    setProgressText(tr("Anmelden fehlgeschlagen."));
    showServerDataBox();
}

void KVZPhotoAlbumUploadDialog::showServerDataBox()
{
    if (serverDataStatus == 1)
        KVZMessageBox::critical(
            this, tr("Upload-Fehler"),
            tr("Upload-Fehler 1: keine Serverdaten.\nBitte wenden Sie sich an den Support."));
    else if (serverDataStatus == 2)
        KVZMessageBox::critical(
            this, tr("Upload-Fehler"),
            tr("Upload-Fehler 2: keine Serverdaten.\nSie benötigen Leserechte auf den Ordner %1.")
                .arg(accountFilePath()));
    else if (serverDataStatus == 3)
        KVZMessageBox::critical(
            this, tr("Upload-Fehler"),
            tr("Upload-Fehler 3: Fehler in den Serverdaten.\nBitte wenden Sie sich an den Support."));
}

void KVZPhotoAlbumUploadDialog::slot_ftpListFinished(bool error, const QList<KVZFtpEntry>& list)
{
    if (error) {
        setProgressText(tr("Dateizugriff fehlgeschlagen."));
        return;
    }
    // The flag must be tested here because both kinds of listing arrive through this slot.
    if (removingFiles)
        clearingListed(list);
    else
        checkTarget(list);
}

// Only plain files of the cleared folder go; names from the server that could point elsewhere stay.
void KVZPhotoAlbumUploadDialog::clearingListed(const QList<KVZFtpEntry>& list)
{
    QStringList files;
    for (const KVZFtpEntry& entry : list) {
        if (entry.isDir || entry.name.contains(QLatin1Char('/')) || entry.name == QLatin1String(".") ||
            entry.name == QLatin1String(".."))
            continue;
        files << entry.name;
    }
    // The total has to be set before the removals are queued, because slot_ftpRemoveFileFinished
    // compares its count with it.
    removeTotal = files.size();
    removeDoneCount = 0;
    removingFiles = false;
    // With nothing to delete no removal would ever report back, so the step is ended directly.
    if (removeTotal == 0) {
        clearingStepDone();
        return;
    }
    for (const QString& name : files)
        ftpHandler->ftpRemoveFile(removeDir + QLatin1Char('/') + name);
}

// Moves from the first folder to the second, and from there to the upload.
void KVZPhotoAlbumUploadDialog::clearingStepDone()
{
    removeTotal = 0;
    removeDoneCount = 0;
    if (removeStage == 1) {
        removeDirectoryOnServer(removeNextDir, 2);
    } else {
        removeStage = 0;
        continueUpload();
    }
}

void KVZPhotoAlbumUploadDialog::slot_ftpRemoveFileFinished(bool error)
{
    // A failed removal is not counted. With three files and one failure the count stops at 2, and
    // the upload is not continued from here.
    if (error)
        return;
    ++removeDoneCount;
    qCDebug(kvzLog) << "removed File " << removeDoneCount << " of " << removeTotal;
    if (removeDoneCount >= removeTotal)
        clearingStepDone();
}

// Looks for names that would block the album: a folder where the main page should go, or a plain
// file where the image folder should be. An existing page file or image folder is no obstacle and
// lets the run continue.
void KVZPhotoAlbumUploadDialog::checkTarget(const QList<KVZFtpEntry>& list)
{
    resetProgressText();
    bool targetFound = false;
    bool targetIsDir = false;
    bool imagesFound = false;
    bool imagesIsFile = false;
    for (const KVZFtpEntry& entry : list) {
        if (!targetFound && entry.name == targetFileName) {
            targetFound = true;
            targetIsDir = entry.isDir;
        } else if (!imagesFound && entry.name == imageDirName) {
            imagesFound = true;
            imagesIsFile = !entry.isDir;
        }
        if (targetFound && imagesFound)
            break;
    }
    if (targetIsDir) {
        KVZMessageBox::warning(this, tr("Fehler"),
                               tr("Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!")
                                   .arg(targetFileName));
    } else if (imagesIsFile) {
        KVZMessageBox::warning(
            this, tr("Fehler"),
            tr("Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!").arg(imageDirName));
    } else {
        return;
    }
    ftpHandler->ftpDisconnect();
    stopUpload(true);
}

// Serves two phases, first the walk along the target path, then the image folder. For "a/b",
// success on "a" requests "b", and success on "b" queues the pages.
void KVZPhotoAlbumUploadDialog::slot_ftpChangeDirFinished(bool error)
{
    if (walkingTargetDir) {
        if (!error) {
            ++targetDirIndex;
            if (targetDirIndex < targetDirParts.size()) {
                ftpHandler->ftpChangeDir(targetDirParts.at(targetDirIndex));
                return;
            }
            // The walk must be over before the pages are queued, because queuePages ends with a
            // directory change whose result has to be taken as the image folder's.
            walkingTargetDir = false;
            targetDirParts.clear();
            targetDirIndex = 0;
            queuePages(false);
            return;
        }
        // The question is only reached while askBeforeMakeDir is set; after that, missing folders
        // are created without asking.
        if (askBeforeMakeDir &&
            KVZMessageBox::question(this, tr("Warnung"),
                                    tr("Der Pfad \n %1 \nexistiert nicht auf dem Server!\nSollen die nötigen "
                                       "Ordner angelegt werden?")
                                        .arg(targetDir),
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Yes) != QMessageBox::Yes) {
            ftpHandler->ftpDisconnect();
            return;
        }
        askBeforeMakeDir = false;
        ftpHandler->ftpMakeDir(targetDirParts.at(targetDirIndex));
        return;
    }
    // A failed change is taken to mean that the image folder is missing. After creating it,
    // slot_ftpMakeDirFinished repeats the change, which leads back here.
    if (!error)
        uploadImages();
    else
        ftpHandler->ftpMakeDir(imageDirName);
}

void KVZPhotoAlbumUploadDialog::slot_ftpMakeDirFinished(bool error)
{
    if (!error) {
        // Creating a folder does not enter it, so the change that failed before is requested
        // again; targetDirIndex still points to the same part.
        ftpHandler->ftpChangeDir(walkingTargetDir ? targetDirParts.at(targetDirIndex) : imageDirName);
        return;
    }
    if (walkingTargetDir) {
        targetDirParts.clear();
        targetDirIndex = 0;
        walkingTargetDir = false;
    }
    progressBar_->reset();
    setProgressText(tr("Hochladen abgebrochen."));
    // Without this, an end reported with no error would open the success dialog.
    uploadStopped = true;
}

void KVZPhotoAlbumUploadDialog::slot_ftpPutFinished(bool error)
{
    if (error) {
        setProgressText(tr("Hochladen fehlgeschlagen."));
        return;
    }
    // bytesCurrentFile holds the file size from the last progress signal, so the finished file now
    // counts in full.
    bytesDone += bytesCurrentFile;
    resetProgressText();
}

void KVZPhotoAlbumUploadDialog::slot_ftpProgress(qint64 done, qint64 total)
{
    bytesCurrentFile = total;
    // Multiplying before dividing keeps the integer result from dropping to 0. With 1000 bytes in
    // total, 400 done and 100 of the current file sent, this gives 50. An empty total gives 0
    // instead of a division by zero.
    const qint64 percent = bytesTotal > 0 ? (done + bytesDone) * 100 / bytesTotal : 0;
    progressBar_->setValue(int(percent));
    // Paints at once instead of waiting for the event loop to get to it.
    progressBar_->repaint();
    setProgressText(tr("Hochladen:  %1").arg(percent, 2, 10, QLatin1Char(' ')) + QLatin1Char('%'));
}

void KVZPhotoAlbumUploadDialog::slot_ftpError(const QString& text)
{
    KVZMessageBox::critical(this, tr("FTP-Fehler"), text);
}

// Ends the run in one of three ways: success, an abort without an FTP error, or an FTP error. Only
// success closes the dialog; the other two leave it open for another try.
void KVZPhotoAlbumUploadDialog::slot_ftpDone(bool error)
{
    if (!error && !uploadStopped) {
        setProgressText(tr("Hochladen beendet."));
        QString address;
        if (!rbtTramveldServer_->isChecked()) {
            address = KVZAlbumTarget::ownServerAddress(serverHost, targetDir, targetFileName);
        } else {
            bool generated = false;
            const QString folder = getUserFolder4TramveldServer(generated);
            // Without a folder no address can be built, so the dialog closes without the success
            // window.
            if (folder.isEmpty()) {
                accept();
                return;
            }
            address = QStringLiteral("https://") +
                      QSettings().value(key(serverWebHostSettingsKey)).toString() +
                      QStringLiteral("/kelvodex/fotos/%1/index.html").arg(folder);
        }
        KVZPhotoAlbumUploadSuccessDialog success(this, address);
        KVZDialogs::exec(&success);
        accept();
        return;
    }
    if (!error) {
        KVZMessageBox::critical(this, tr("Fotoalbum hochladen"), tr("Hochladen abgebrochen."));
    } else {
        setProgressText(tr("Hochladen fehlgeschlagen."));
        KVZMessageBox::critical(this, tr("Fotoalbum hochladen"), tr("Hochladen fehlgeschlagen."));
    }
    // Clears the run's state before the button is enabled, so a new upload cannot start on
    // leftovers of this one.
    resetRun();
    upload_->setEnabled(true);
}
