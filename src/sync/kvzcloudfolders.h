#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Finds the cloud folder of Dropbox or of the chosen Google Drive folder: the program's
// sub-folder of the cloud's root, in which every synchronised diary keeps its copy. Every
// look-up reads the host file or the settings afresh; silent look-ups show no box.
class KVZCloudFolders
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    static constexpr const char* DropboxSubfolder = "Apps/Tramveld";
    static constexpr const char* DropboxSpanishSubfolder = "Aplicaciones/Tramveld";
    static constexpr const char* GoogleDriveSubfolder = "/Apps/Tramveld";
    static constexpr const char* GDriveFolderKey = "syncCloud/activeGDriveFolder";
    static constexpr const char* DriveAccountFolderKey = "syncCloud/activeDriveAccountFolder";
    // The Dropbox root the user chose where the client's own folder was not found.
    static constexpr const char* DropboxFolderKey = "syncCloud/dropboxFolder";
    static constexpr const char* DropboxSiteKey = "links/dropboxSite";
    static constexpr const char* DropboxSiteDefault = "https://www.dropbox.com";
    static constexpr const char* GoogleDriveConnection = "GOOGLE_DRIVE";
    static constexpr const char* DropboxIcon =
        ":/KVZMainWindow/Resources/3 Synch/03-synchronisieren-dropbox-ein.ico";
    // The decoded root path holds at most this many bytes.
    static constexpr int MaxDecodedPath = 4095;

    // authorizeDropbox runs the one-time authorization for a Dropbox root without the
    // program's folder; it answers whether it succeeded.
    KVZCloudFolders(QWidget* messageParent, std::function<bool(const QString& root)> authorizeDropbox);

    // The synchronisation folder of the cloud (1 Dropbox, 2 Google Drive), or empty after a
    // box (unless silent) saying why.
    QString getActiveCloudFolder(int cloud, bool silent);
    // 0 found (folder with "/" separators; for another cloud number empty), 1 no cloud,
    // 2 and 3 no Dropbox root, 4 authorization failed, 5 to 7 no Google Drive folder, 8 the
    // program's folder cannot be made in the chosen Dropbox folder. A chosen Dropbox folder gets
    // the program's folder made in it; only the Dropbox client's own root needs the authorization.
    int getCloudFolder(int cloud, QString& folder, bool silent);
    // 0 root found, 1 host-file path cannot be formed, 2 no root. Unless silent, a root that
    // is not found is told and the user may choose the folder (then 0).
    int getDropboxFolder(QString& root, bool silent);
    // The chosen Dropbox folder (2 when it is gone), else the root the host file names.
    static int getDropboxPath(QString& root);
    // The Dropbox root the user chose; empty while the client's own root is used.
    static QString chosenDropboxFolder();
    // The Dropbox cloud folder as it is on disk, found without a box, an authorization or a new
    // folder; empty when there is none.
    static QString existingDropboxSubfolder();
    // Asks for the folder that serves as the Dropbox, makes the program's folder in it and stores
    // it: 0 stored, 1 cancelled or the folder cannot be made (told).
    int changeDropboxFolder();
    static bool getDropboxHostDBPath(QString& path);
    // Standard Base64 as the host file holds it: anything outside the alphabet is skipped,
    // "=" ends the text, an incomplete last group without "=" is dropped, each group's bytes
    // count up to its first zero byte, and at most MaxDecodedPath bytes come out.
    static QByteArray base64Decode(const QByteArray& in);
    static QString getDropboxSubfolder(const QString& root);
    // 0 the set Google Drive folder exists, 1 none is set, 2 it does not exist; folder is the
    // set value in every case.
    static int getGoogleDriveFolder(QString& folder);
    // The Google Drive cloud folder below root, created when missing; empty when it cannot be.
    static QString getGoogleDriveSubfolder(const QString& root);
    // Asks for a new Google Drive root and stores it: 0 stored, 1 cancelled.
    int changeGDriveFolder();
    // A chosen folder made the Google Drive root: "/Apps/Tramveld" and a last "/Apps" go.
    static QString cleanGDriveFolder(const QString& chosen);
    // A chosen folder made the Dropbox root: a last program folder or its parent goes.
    static QString cleanDropboxFolder(const QString& chosen);
    // The Google Drive root that the Drive client's own database names: 0 found, 1 no
    // account folder or the database cannot be read, 2 no root in it. The database is only read.
    static int getGoogleDriveFolder4BackupAndSync(QString& root);

private:
    void warn(const QString& title, const QString& text, const char* windowIcon);
    bool offerDropboxFolderChoice(int result, QString& root);
    // Asks for a folder from start on; false when cancelled or when it cannot serve (told).
    bool chooseDropboxFolder(const QString& start, QString& root);
    // The cloud folder below a chosen Dropbox root, made when missing; empty after a box
    // (unless silent) that names the system's reason.
    QString makeDropboxSubfolder(const QString& root, bool silent);

    QPointer<QWidget> parent;
    std::function<bool(const QString&)> authorizeDropbox;
};
