/*
 * Holds the form and the run state of an album upload that moves forward on FTP signals rather
 * than in one blocking call. Listings and directory changes come back to the same slots whatever
 * they were requested for, so the flags removingFiles and walkingTargetDir decide how a result is
 * read. When server folders are cleared, that comes before the target path is walked; then the
 * pages are queued, the image folder is entered and the photos follow. Byte counters combine the
 * files' progress into one percentage, and the last signal leads either to the success dialog or
 * to a reset for another attempt.
 */
#pragma once

#include "kvzftpentry.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

class KVZDocument;
class KVZFtpHandler;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Fotoalbum hochladen": builds a web album of the chosen reports' photos with an upload layout
// script and sends it by FTP to the maker's photo server or to the user's own server. The whole
// upload run lives in this object and goes on from the FTP handler's signals.
class KVZPhotoAlbumUploadDialog : public QDialog
{
    Q_OBJECT
public:
    static const char* const photoAlbumLayoutIndexSettingsKey;
    static const char* const photoAlbumLayoutSettingsKey;
    static const char* const layoutUnconfirmedSettingsKey;
    static const char* const hostNameSettingsKey;
    static const char* const userIDSettingsKey;
    static const char* const passwordSettingsKey;
    static const char* const filenameSettingsKey;
    static const char* const rememberPasswordSettingsKey;
    static const char* const serverSelectionSettingsKey;
    static const char* const tramveldServerUserFolderSettingsKey;
    // The maker's photo server: machine settings, not part of the settings file.
    static const char* const serverFtpHostSettingsKey;
    static const char* const serverWebHostSettingsKey;
    static const char* const serverFallbackUserSettingsKey;
    static const char* const serverFallbackPasswordSettingsKey;
    static const char* const serverDecodeConstantSettingsKey;
    static constexpr int defaultLayoutIndex = 0;
    static constexpr int defaultServerSelection = 1;
    static constexpr bool defaultRememberPassword = false;
    static constexpr int maxTramveldServerImages = 100;

    KVZPhotoAlbumUploadDialog(QWidget* parent, KVZDocument* document, QList<int>& ids);
    ~KVZPhotoAlbumUploadDialog() override;

    void stopUpload(bool stop);
    void setProgressText(const QString& text);
    // An empty result makes slot_ftpDone close the dialog without showing an album address.
    QString getUserFolder4TramveldServer(bool& generated);
    static QString generateUserFolder4TramveldServer();
    static QString decodeString(const QString& text);
    static QString accountFilePath();
    // Stage 1 means that removeNextDir is cleared afterwards as stage 2; after stage 2 the upload
    // itself continues.
    void removeDirectoryOnServer(const QString& dir, int stage);

    // The form, for the window and tests.
    QComboBox* fotoLayout_;
    QLabel* lblPhotoCnt;
    QLabel* lblPhotosPerPage;
    QSpinBox* spinBoxPhotosPerPage;
    QRadioButton* rbtTramveldServer_;
    QRadioButton* rbtCustomServer_;
    QFrame* frame;
    QLineEdit* host_;
    QLineEdit* userID_;
    QLineEdit* password_;
    QLineEdit* filename_;
    QCheckBox* rememberPassword_;
    QProgressBar* progressBar_;
    QLabel* lblProgressBar_;
    QPushButton* upload_;
    QPushButton* closeDialog_;

    QString layoutPath() const { return layoutScriptPath; }
    QList<int> reportIds() const { return entryIds; }
    int photos() const { return photoCount; }
    KVZFtpHandler* handler() const;

public slots:
    void fotoLayoutSelection(int index);
    void server_toggled(bool checked);
    void closeDialog_clicked();
    void upload_clicked();
    void slot_photosPerPageChanged(int value);
    void scriptErrorOccured(const QString& file, int line, const QString& message);

    void slot_ftpConnectStarted(int id);
    void slot_ftpLoginStarted(int id);
    void slot_ftpListStarted(int id);
    void slot_ftpPutStarted(int id);
    void slot_ftpConnectFinished(bool error);
    void slot_ftpLoginFinished(bool error);
    void slot_ftpListFinished(bool error, const QList<KVZFtpEntry>& list);
    void slot_ftpPutFinished(bool error);
    void slot_ftpChangeDirFinished(bool error);
    void slot_ftpMakeDirFinished(bool error);
    void slot_ftpRemoveFileFinished(bool error);
    void slot_ftpError(const QString& text);
    void slot_ftpDone(bool error);
    void slot_ftpProgress(qint64 done, qint64 total);

private:
    static QString key(const char* name) { return QString::fromLatin1(name); }
    void buildForm();
    void init();
    void restore_settings();
    void save_settings();
    int countPhotos();
    QString suppliedScript(int index) const;
    bool layoutConfirmed();
    bool readAccount(QString& host, QString& user, QString& password);
    void continueUpload();
    void queuePages(bool connectFirst);
    bool uploadFile(bool connectFirst);
    void uploadImages();
    void resetProgressText();
    void clearingListed(const QList<KVZFtpEntry>& list);
    void clearingStepDone();
    void checkTarget(const QList<KVZFtpEntry>& list);
    void showServerDataBox();
    void resetRun();
    QString pageLocalName(int n) const;

    KVZDocument* diaryDocument;
    QList<int> entryIds;
    // QPointer becomes null by itself when the handler is destroyed, and it does not own the
    // handler.
    QPointer<KVZFtpHandler> ftpHandler;
    QString layoutScriptPath;
    int photoCount = 0;
    // Values 1 to 3 pick the message in showServerDataBox after a failed connect or login; 0 shows
    // none.
    int serverDataStatus = 0;

    QString serverHost;
    QString remoteFileName;
    QString targetFileName;
    QString targetBaseName;
    // Kept without its dot, since queuePages writes the dot itself when it builds page names.
    QString targetSuffix;
    QString targetDir;
    QString imageDirName;
    QString localFileName;
    QString photoFolder;
    QString userFolderPath;
    // Cleared by the first "yes", so one answer covers all further missing folders of the path.
    bool askBeforeMakeDir = true;
    bool connectionOpened = false;
    // Tells the directory slots that a result belongs to the target path and not to the image
    // folder.
    bool walkingTargetDir = false;
    QStringList targetDirParts;
    // Position in targetDirParts of the folder being entered or created.
    int targetDirIndex = 0;
    // Set while the next listing is meant for clearing a folder; otherwise a listing is checked
    // for name conflicts.
    bool removingFiles = false;
    int removeStage = 0;
    QString removeDir;
    QString removeNextDir;
    // Number of removals queued for the current folder; removeDoneCount has to reach it before the
    // run goes on.
    int removeTotal = 0;
    int removeDoneCount = 0;
    qint64 bytesTotal = 0;
    // Bytes of finished files only; the file in transfer is added from its own progress signal.
    qint64 bytesDone = 0;
    qint64 bytesCurrentFile = 0;
    // Makes slot_ftpDone report an abort even when the handler ends without an error.
    bool uploadStopped = false;
};
