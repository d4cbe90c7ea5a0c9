#pragma once

#include <QDialog>
#include <QMessageBox>

#include <functional>
#include <memory>

class QIODevice;
class QNetworkReply;
class Ui_KVZUpdateDialogClass;

// The online update check: fetches the versions file from the update host, compares the
// version listed for this program with the running build and offers a newer one. It only
// reads and compares; the download is handed to the web browser. A silent check (start-up)
// shows nothing but the offer; the menu check reports every outcome. An answer that arrives
// while a box waits or a run holds the window is taken up once they are done.
class KVZUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* ShowDialogKey = "updateCheck/showDialog";
    static constexpr const char* LastCheckedVersionKey = "updateCheck/lastCheckedVersion";
    // The update host ("name[:port]" over HTTP, or "https://name[:port]"); empty: the silent
    // check does nothing and the menu check reports the host unreachable.
    static constexpr const char* HostKey = "updateCheck/host";
    // The address of the setup image and of the download page (http or https only).
    static constexpr const char* DownloadUrlKey = "updateCheck/downloadUrl";
    static constexpr const char* DownloadPageKey = "updateCheck/downloadPage";
    static constexpr const char* VersionsFilePath = "/versions.txt";
    static constexpr const char* VersionsFileKey = "Kelvodex Mac";

    enum class VersionsFile
    {
        Found,
        NotVersionsFile,
        NoEntry
    };

    explicit KVZUpdateDialog(QWidget* parent);
    ~KVZUpdateDialog() override;

    void check4NewVersion(bool silent);

    // Reads the versions file line by line; on Found, version holds the simplified
    // value of the first line whose key is exactly "Kelvodex Mac".
    static VersionsFile readVersionsFile(QIODevice* device, QString& version);
    // 1 first later, 0 same date, -1 first earlier; -2 first empty, -3 second empty,
    // -4 first malformed, -5 second malformed.
    static int compareVersions(QString first, QString second);
    // The URL of the versions file on the configured host; invalid without a host.
    static QUrl versionsFileUrl();

    QString latestVersion() const { return latest; }
    bool isSilent() const { return silent; }
    QString updateText() const;
    bool doNotShowAgainVisible() const;

signals:
    // Emitted when a reply has been handled, whatever its outcome.
    void checkFinished();

public slots:
    void on_pbUpdate_clicked();
    void on_pbClose_clicked();
    void chbxDoNotShowAgainStateChanged(int state);
    void onNetworkReplyVersionFile(QNetworkReply* reply);

private:
    void evaluate(QNetworkReply* reply);
    void offerUpdate(const QString& available, const QString& installed);
    bool declinedBefore(const QString& available) const;
    void report(QMessageBox::Icon icon, const QString& text);
    void reportUnreachable();
    void downloadSetup();
    // After a failed download: says so and opens the download page for the user.
    static void offerDownloadPage(QWidget* parent);

    std::unique_ptr<Ui_KVZUpdateDialogClass> ui;
    bool silent = false;
    QString latest;
};
