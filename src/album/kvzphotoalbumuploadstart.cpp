// The upload start behind "Hochladen".
#include "ckzshared.h"
#include "kvzalbumtarget.h"
#include "kvzdocument.h"
#include "kvzftphandler.h"
#include "kvzmessagebox.h"
#include "kvzphotoalbumuploaddialog.h"
#include "kvzscriptenv.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

// Runs one upload up to the start of the transfer: it resets the state, works out host, account
// and target path, checks them, lets the layout script build the album locally and then turns to
// the FTP handler. The target is either the Tramveld server, with a folder obtained for the user,
// or the host typed into the dialog. Script and document work come before any connection, so a
// failing layout leaves the server untouched. The outcome is kept in members, in ftpHandler and in
// diaryDocument, which the later steps share. removeDirectoryOnServer starts the removal of an
// older album by asking for a listing.
void KVZPhotoAlbumUploadDialog::upload_clicked()
{
    if (!diaryDocument || !diaryDocument->isStateValid()) {
        KVZMessageBox::critical(this, tr("Fehler"), tr("Es ist kein Kelvodex geöffnet."));
        return;
    }
    // These members outlive a run, so what an earlier upload from the same dialog left in them is
    // cleared before this one fills them.
    uploadStopped = false;
    walkingTargetDir = false;
    askBeforeMakeDir = true;
    targetDirParts.clear();
    targetDirIndex = 0;
    remoteFileName.clear();
    targetFileName.clear();
    targetDir.clear();
    connectionOpened = false;
    serverDataStatus = 0;
    removingFiles = false;
    removeStage = 0;
    diaryDocument->clearListOfUploadImages();
    const bool toMaker = rbtTramveldServer_->isChecked();
    diaryDocument->upload2TramveldServer = toMaker;
    diaryDocument->maxTramveldServerImageCount = maxTramveldServerImages;
    progressBar_->reset();

    QString user;
    QString password;
    QString targetPath;
    bool generated = false;
    if (toMaker) {
        QString host;
        // Host, user and password are replaced together when readAccount fails, so values from two
        // sources are not mixed.
        if (!readAccount(host, user, password)) {
            QSettings settings;
            host = settings.value(key(serverFtpHostSettingsKey)).toString();
            user = settings.value(key(serverFallbackUserSettingsKey)).toString();
            password = settings.value(key(serverFallbackPasswordSettingsKey)).toString();
        }
        serverHost = host;
        // A count equal to the limit passes without the question.
        if (photoCount > maxTramveldServerImages) {
            const int choice = KVZMessageBox::choose(
                this, QMessageBox::Question, tr("Fotoalbum hochladen"),
                tr("Ihr Fotoalbum enthält %1 Fotos\nAuf den Tramveld-Server können maximal %2 Fotos "
                   "hochgeladen werden.\nEs werden also nicht alle Fotos hochgeladen.")
                    .arg(photoCount)
                    .arg(maxTramveldServerImages),
                {tr("Fotoalbum hochladen"), tr("Abbrechen")}, 0, 1);
            // Index 0 is the button that goes on. Any other answer leaves before a user folder is
            // requested and before settings are saved.
            if (choice != 0)
                return;
        }
        const QString folder = getUserFolder4TramveldServer(generated);
        if (folder.isEmpty()) {
            KVZMessageBox::critical(this, tr("Fehler"),
                                    tr("Fehler beim Erstellen des User-Ordners.\n Das Fotoalbum konnte nicht "
                                       "hochgeladen werden."));
            return;
        }
        // A folder named abc gives www/abc/index.html, which is then split by the same fromPath
        // call as a path typed by the user.
        targetPath = QStringLiteral("www/%1/index.html").arg(folder);
        askBeforeMakeDir = false;
    } else {
        serverHost = host_->text();
        user = userID_->text();
        password = password_->text();
        targetPath = filename_->text();
    }

    // Only the first gap is reported, in the order of the chain. The checks cover both targets,
    // since host, user and password read from the settings can be empty as well.
    QString missing;
    if (layoutScriptPath.isEmpty())
        missing = tr("Sie müssen ein Layout auswählen!");
    else if (serverHost.isEmpty())
        missing = tr("Sie müssen einen Hostnamen eingeben!");
    else if (user.isEmpty())
        missing = tr("Sie müssen eine User-ID eingeben!");
    else if (password.isEmpty())
        missing = tr("Sie müssen ein Passwort eingeben!");
    else if (targetPath.isEmpty())
        missing = tr("Sie müssen einen Dateinamen eingeben!");
    if (!missing.isEmpty()) {
        KVZMessageBox::warning(this, tr("Fehlende Eingabe"), missing);
        return;
    }
    // Comes after the checks, so the user is asked about the layout only when nothing else is
    // missing, and before the script is run.
    if (!layoutConfirmed())
        return;

    lblProgressBar_->setText(tr("Hochladen wird vorbereitet."));
    // Stays disabled once the transfer has started; the three error exits below enable it again
    // themselves.
    upload_->setEnabled(false);
    serverHost = KVZAlbumTarget::serverHost(serverHost);
    save_settings();
    ftpHandler->host = serverHost;
    ftpHandler->user = user;
    ftpHandler->password = password;

    const KVZAlbumTarget target = KVZAlbumTarget::fromPath(targetPath);
    remoteFileName = target.remoteFileName;
    targetFileName = target.remoteFileName;
    targetBaseName = target.baseName;
    targetSuffix = target.suffix;
    imageDirName = target.imageDirName;
    // The script is run on diaryDocument, so file name, suffix, image folder and entries have to
    // be in place before processPhotoAlbum4Upload.
    diaryDocument->photoAlbumFileName = targetBaseName;
    diaryDocument->photoAlbumFileSuffix = targetSuffix;
    diaryDocument->photoAlbumDir = imageDirName;
    diaryDocument->photoAlbumEntryIds = entryIds;

    // With forward slashes a single search finds the folder's end on Windows too:
    // C:\layouts\plain.js becomes C:/layouts/plain.js, the last slash is at 10, and the script is
    // plain.js in C:/layouts.
    const QString script = QDir::fromNativeSeparators(layoutScriptPath);
    const int slash = script.lastIndexOf(QLatin1Char('/'));
    // Emptied so that the test after the run sees only a file made by this run, not one from an
    // earlier upload.
    diaryDocument->lastScriptTempFile.clear();
    QString failedScript;
    {
        // The block ends the script environment, and with it the error connection, before any
        // message box below opens.
        KVZScriptEnv env;
        connect(&env, &KVZScriptEnv::scriptErrorOccured, this,
                &KVZPhotoAlbumUploadDialog::scriptErrorOccured);
        CKzShared::set_busy_cursor();
        failedScript = env.processPhotoAlbum4Upload(diaryDocument, script.mid(slash + 1), script.left(slash));
        CKzShared::restore_cursor();
    }
    // A null string means success. An empty but non-null one would still count as a failure, so
    // isNull must not be swapped for isEmpty.
    if (!failedScript.isNull()) {
        KVZMessageBox::critical(this, tr("Fehler"),
                                tr("Layout-Script\n%1\nkonnte nicht geöffnet werden.\nFotoalbum konnte nicht "
                                   "erstellt werden.")
                                    .arg(failedScript));
        upload_->setEnabled(true);
        stopUpload(true);
        return;
    }
    progressBar_->show();
    localFileName = diaryDocument->lastScriptTempFile;
    if (localFileName.isEmpty()) {
        KVZMessageBox::critical(
            this, tr("Fehler"),
            tr("Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.\nFotoalbum konnte "
               "nicht erstellt werden."));
        upload_->setEnabled(true);
        stopUpload(true);
        return;
    }
    photoFolder = diaryDocument->getImageTempFolder();
    if (photoFolder.isEmpty()) {
        KVZMessageBox::critical(
            this, tr("Fehler"),
            tr("Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.\nFotoalbum konnte "
               "nicht erstellt werden."));
        upload_->setEnabled(true);
        stopUpload(true);
        return;
    }

    ftpHandler->checkFileName = remoteFileName;
    targetDir = target.dir;
    // Without a directory in the path, or with just ".", no connection is opened here and
    // connectionOpened stays false for continueUpload.
    if (!targetDir.isEmpty() && targetDir != QLatin1String(".")) {
        ftpHandler->ftpConnect();
        connectionOpened = true;
        // Only a user folder that was not reported as generated is cleared first. This path
        // returns without continueUpload; the image folder is noted in removeNextDir as the next
        // one to remove.
        if (toMaker && !generated) {
            userFolderPath = targetDir;
            removeDirectoryOnServer(userFolderPath, 1);
            removeNextDir = userFolderPath + QLatin1Char('/') + imageDirName;
            return;
        }
    }
    continueUpload();
}

void KVZPhotoAlbumUploadDialog::removeDirectoryOnServer(const QString& dir, int stage)
{
    // The state is set before the request, so that whoever handles the listing finds the directory
    // and the stage it belongs to.
    removingFiles = true;
    removeStage = stage;
    removeDir = dir;
    ftpHandler->ftpList(dir);
}
