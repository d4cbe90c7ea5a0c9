#include "kvzcloudfolders.h"

#include "kvzdesktop.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace {
const char* const SyncIcon = ":/KVZMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";
const char* const DropboxIcon = ":/KVZMainWindow/Resources/3 Synch/03-synchronisieren-dropbox-ein.ico";
const char* const GoogleDriveIcon = ":/KVZMainWindow/Resources/3 Synch/google-drive-logo.ico";

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Removes the last occurrence of part, whatever follows it stays.
QString withoutLast(const QString& text, const QString& part)
{
    const int at = text.lastIndexOf(part, -1, Qt::CaseInsensitive);
    return at < 0 ? text : text.left(at) + text.mid(at + part.size());
}
} // namespace

KVZCloudFolders::KVZCloudFolders(QWidget* messageParent, std::function<bool(const QString&)> authorize)
    : parent(messageParent), authorizeDropbox(std::move(authorize))
{
}

void KVZCloudFolders::warn(const QString& title, const QString& text, const char* windowIcon)
{
    KVZMessageBox::plain(parent, QMessageBox::Warning, title, text, QIcon(QLatin1String(windowIcon)));
}

QString KVZCloudFolders::getActiveCloudFolder(int cloud, bool silent)
{
    if (cloud == 0) {
        if (!silent) {
            warn(tr("Automatische Synchronisation"),
                 tr("Sie haben noch keine Cloud für die automatische Synchronisation ausgewählt.\nSie wählen "
                    "eine Cloud aus, indem Sie im Hauptfenster-Menü auf 'Synchronisation->Automatisch->Cloud "
                    "auswählen' klicken.\n"),
                 SyncIcon);
        }
        return QString();
    }
    QString folder;
    if (getCloudFolder(cloud, folder, silent) != 0 || folder.isEmpty())
        return QString();
    if (!QFileInfo(folder).isDir()) {
        if (!silent) {
            warn(tr("Automatische Synchronisation"),
                 tr("Der Cloud-Ordner %1 exisitert nicht.\nAutomatische Synchronisation ist nicht möglich.\n")
                     .arg(native(folder)),
                 SyncIcon);
        }
        return QString();
    }
    return folder;
}

int KVZCloudFolders::getCloudFolder(int cloud, QString& folder, bool silent)
{
    folder.clear();
    QString root;
    if (cloud == 0)
        return 1;
    if (cloud == 1) {
        const int result = getDropboxFolder(root, silent);
        if (result != 0)
            return result + 1;
        folder = getDropboxSubfolder(root);
        // The authorization asks the user itself, also for a silent look-up.
        if (folder.isEmpty()) {
            if (!authorizeDropbox || !authorizeDropbox(root))
                return 4;
            folder = getDropboxSubfolder(root);
        }
    } else if (cloud == 2) {
        const QString title = tr("Google Drive Fehler");
        switch (getGoogleDriveFolder(root)) {
        case 1:
            if (!silent) {
                warn(title,
                     tr("Es ist kein Google Drive Ordner für die Synchronisation festgelegt.\nDie "
                        "automatische "
                        "Synchronisation ist nicht möglich."),
                     SyncIcon);
            }
            return 5;
        case 2:
            if (!silent) {
                warn(title,
                     tr("Der Google Drive Ordner %1 existiert nicht.\nDie automatische Synchronisation ist "
                        "nicht "
                        "möglich.\nSie können den Google Drive Ordner ändern über "
                        "Synchronisation->Automatisch->Google Drive Ordner ändern.")
                         .arg(native(root)),
                     SyncIcon);
            }
            return 6;
        default:
            break;
        }
        folder = getGoogleDriveSubfolder(root);
        if (folder.isEmpty()) {
            if (!silent) {
                warn(title,
                     tr("Der Google Drive Unterordner %1 konnte nicht angelegt werden. Überprüfen Sie Ihre "
                        "Schreibrechte auf den Ordner %2.\nDie automatische Synchronisation ist nicht "
                        "möglich.")
                         .arg(QString::fromLatin1(GoogleDriveSubfolder).mid(1), native(root)),
                     SyncIcon);
            }
            return 7;
        }
    }
    folder = QDir::fromNativeSeparators(folder);
    return 0;
}

int KVZCloudFolders::getDropboxFolder(QString& root, bool silent)
{
    const int result = getDropboxPath(root);
    if (result == 0 || silent)
        return result;
    const QString title = tr("Dropbox Fehler");
    if (result == 1) {
        const QString site =
            QSettings().value(QLatin1String(DropboxSiteKey), QLatin1String(DropboxSiteDefault)).toString();
        const QString host = site.isEmpty() ? QStringLiteral("Dropbox") : QUrl(site).host();
        const QString text = tr("Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!\nUm über Dropbox "
                                "synchronisieren zu können, müssen Sie sich auf ") +
                             host + tr(" registrieren und die Dropbox-Software installieren.\n");
        if (site.isEmpty()) {
            warn(title, text, DropboxIcon);
        } else if (KVZMessageBox::choose(parent, QMessageBox::Warning, title, text,
                                         {tr("Dropbox Software herunterladen"), tr("Abbrechen")}, 0,
                                         1) == 0) {
            KVZDesktop::openUrl(QUrl(site));
        }
    } else {
        warn(title,
             tr("Ihr Dropbox-Ordner konnte nicht ermiittelt werden.\nInstallieren Sie die Dropbox-Software "
                "erneut. Falls der Fehler dadurch nicht behoben wird, wenden Sie sich an den Support."),
             DropboxIcon);
    }
    return result;
}

bool KVZCloudFolders::getDropboxHostDBPath(QString& path)
{
    // The home folder as it stands: no shell expansion of the name.
    const QString home = QDir::homePath();
    if (home.isEmpty())
        return false;
    path = home + QStringLiteral("/.dropbox/host.db");
    return true;
}

int KVZCloudFolders::getDropboxPath(QString& root)
{
    root.clear();
    QString hostFile;
    if (!getDropboxHostDBPath(hostFile))
        return 1;
    QFile file(hostFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    file.readLine();
    const QByteArray secondLine = file.readLine();
    file.close();

    const QByteArray decoded = base64Decode(secondLine);
    const QString path = QFile::decodeName(decoded);
    if (decoded.isEmpty() || !QFileInfo(path).isDir())
        return 2;
    // The composed form where it names the same folder (it always does where the file system
    // composes names itself); a folder stored decomposed elsewhere keeps its own name.
    const QString composed = path.normalized(QString::NormalizationForm_C);
    root = composed != path && QFileInfo(composed).isDir() ? composed : path;
    return 0;
}

QByteArray KVZCloudFolders::base64Decode(const QByteArray& in)
{
    static const QByteArray alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    QByteArray out;
    int sextets[4] = {0, 0, 0, 0};
    int pending = 0;
    const auto appendGroup = [&] {
        const char bytes[3] = {char((sextets[0] << 2) | (sextets[1] >> 4)),
                               char(((sextets[1] << 4) | (sextets[2] >> 2)) & 0xFF),
                               char(((sextets[2] << 6) | sextets[3]) & 0xFF)};
        for (char byte : bytes) {
            if (byte == '\0' || out.size() >= MaxDecodedPath)
                break;
            out.append(byte);
        }
        pending = 0;
    };
    for (const char c : in) {
        if (c == '\0')
            break;
        if (c == '=') {
            if (pending > 0) {
                for (int i = pending; i < 4; ++i)
                    sextets[i] = 0;
                appendGroup();
            }
            break;
        }
        const int position = alphabet.indexOf(c);
        if (position < 0)
            continue;
        sextets[pending++] = position;
        if (pending == 4)
            appendGroup();
    }
    return out;
}

QString KVZCloudFolders::getDropboxSubfolder(const QString& root)
{
    for (const char* subfolder : {DropboxSubfolder, DropboxSpanishSubfolder}) {
        const QString candidate = root + QLatin1Char('/') + QLatin1String(subfolder);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

int KVZCloudFolders::getGoogleDriveFolder(QString& folder)
{
    folder = QSettings().value(QLatin1String(GDriveFolderKey)).toString();
    if (folder.isEmpty())
        return 1;
    return QFileInfo::exists(folder) ? 0 : 2;
}

QString KVZCloudFolders::getGoogleDriveSubfolder(const QString& root)
{
    const QString candidate = QDir::fromNativeSeparators(root) + QLatin1String(GoogleDriveSubfolder);
    if (QFileInfo(candidate).isDir())
        return candidate;
    if (!QFileInfo(root).isDir())
        return QString();
    QDir().mkpath(candidate);
    return QFileInfo(candidate).isDir() ? candidate : QString();
}

QString KVZCloudFolders::cleanGDriveFolder(const QString& chosen)
{
    QString root = withoutLast(chosen, QLatin1String(GoogleDriveSubfolder));
    const QString apps = QStringLiteral("/Apps");
    if (root.endsWith(apps, Qt::CaseInsensitive))
        root.chop(apps.size());
    return root;
}

int KVZCloudFolders::changeGDriveFolder()
{
    const QString title = tr("Google Drive Ordner ändern");
    const QString text =
        tr("Wählen Sie im folgenden Dialog den Google Drive Ordner aus, über den Sie Ihre Kelvodexe "
           "synchronisieren.\n\nDrive for Desktop:\nWählen Sie den Ordner 'Meine Ablage' in Ihrem Google "
           "Drive "
           "Ordner.\n\nBackup & Sync:\nWählen Sie den Google Drive Ordner.\n\n") +
        tr("WICHTIG:\nWählen Sie KEINEN Unterordner.\nIhre Kelvodexe werden immer über den Unterordner %1 "
           "synchronisiert. Dieser Ordner wird automatisch angelegt.\n\n")
            .arg(QLatin1String(GoogleDriveSubfolder)) +
        tr("So finden Sie den Google Drive Ordner:\n\nDrive for Desktop:\n1. Klicken Sie auf das Google "
           "Drive "
           "Symbol im Infobereich der Taskbar.\n2. Klicken Sie auf das Ordner-Symbol hinter dem Konto, über "
           "das "
           "Sie synchronisieren.\n\nBackup & Sync:\n1. Klicken Sie auf das Google Drive Symbol im "
           "Infobereich der "
           "Taskbar.\n2. Klicken Sie oben rechts auf das Ordner-Symbol\n");
    if (KVZMessageBox::choose(parent, QMessageBox::Information, title, text, {tr("Weiter"), tr("Abbrechen")},
                              0, 1) != 0)
        return 1;
    const QString chosen = KVZFileDialogHelper::getExistingDirectory(
        parent, tr("Google Drive Ordner wählen"), QFileDialog::ShowDirsOnly,
        KVZFileDialogHelper::FileDialogGDriveFolder);
    if (chosen.isEmpty())
        return 1;
    QSettings().setValue(QLatin1String(GDriveFolderKey),
                         cleanGDriveFolder(QDir::fromNativeSeparators(chosen)));
    KVZMessageBox::plain(
        parent, QMessageBox::Information, title,
        tr("Der Google Drive Ordner wurde erfolgreich umgestellt.\n\nWICHTIGER HINWEIS\nSie "
           "müssen den Google Drive Ordner im Kelvodex ändern (Synchronisation->Automatisch->Google "
           "Drive Ordner ändern), wenn Sie\n- über ein anderes Google Drive Konto synchronisieren "
           "wollen\n- Ihr Google Drive Konto von 'Spiegeln' auf 'Streamen' (oder umgekehrt) "
           "umgestellt haben.\n"),
        QIcon(QLatin1String(GoogleDriveIcon)));
    return 0;
}

int KVZCloudFolders::getGoogleDriveFolder4BackupAndSync(QString& root)
{
    root.clear();
    const QString account = QSettings().value(QLatin1String(DriveAccountFolderKey)).toString();
    if (account.isEmpty())
        return 1;
    const QString connection = QLatin1String(GoogleDriveConnection);
    bool read = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // The Drive client's own file: never created, never written.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(account + QStringLiteral("/sync_config.db"));
        if (db.open()) {
            QSqlQuery query(db);
            read = query.exec(
                QStringLiteral("SELECT  data_value from data WHERE entry_key = 'local_sync_root_path';"));
            if (read && query.next())
                root = query.value(query.record().indexOf(QStringLiteral("data_value"))).toString();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!read)
        return 1;
    return root.isEmpty() ? 2 : 0;
}
