#pragma once

#include <QDialog>

class KVZCloudSync;
class QDialogButtonBox;
class QLabel;
class QRadioButton;

// Chooses the cloud (Dropbox or Google Drive) through which every synchronised diary is kept
// in step; a switch moves the synchronised files into the new cloud's folder.
class KVZCloudSelectDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* GoogleDriveIcon = ":/KVZMainWindow/Resources/3 Synch/google-drive-logo.ico";
    // The download page of a Google Drive software; empty: the hint offers no download. The
    // maker's software does not run on this platform, so none is offered unless set.
    static constexpr const char* GoogleDriveDownloadKey = "links/googleDriveDownload";
    static constexpr const char* GoogleDriveDownloadDefault = "";

    // sync: the window's synchronisation, whose active cloud the dialog shows and changes.
    KVZCloudSelectDialog(KVZCloudSync* sync, QWidget* parent);

    // The Google Drive software hint: 1 "Weiter", 0 otherwise (the download opens the page).
    int showGDriveSoftwareMessage();
    // Moves the synchronised diaries' files; a failure is told once.
    void moveSyncedFilesToNewCloud(const QString& oldFolder, const QString& newFolder);

    QRadioButton* dropboxButton() const { return rbDropbox; }
    QRadioButton* googleDriveButton() const { return rbGoogleDrive; }

public slots:
    // Stays open while no cloud is checked.
    void accept() override;
    void slot_accepted();

private:
    void warn(const QString& title, const QString& text);

    QLabel* label = nullptr;
    QRadioButton* rbDropbox = nullptr;
    QRadioButton* rbGoogleDrive = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    KVZCloudSync* sync = nullptr;
};
