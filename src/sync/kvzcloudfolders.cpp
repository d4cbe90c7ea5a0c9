/*
 * Finds the local folder through which a cloud service synchronises the diaries, and lets the user
 * change it. getActiveCloudFolder() relies on getCloudFolder(), which first determines the
 * service's root folder and then the program's subfolder in it, creating that where possible. The
 * roots come from the settings; for Dropbox, the client's own host.db is read if no folder was
 * chosen. The two change methods write the same settings that later look-ups read, so a new choice
 * takes effect at the next look-up. Failures travel up as small numbers, and silent suppresses the
 * message boxes along the way.
 */
#include "kvzcloudfolders.h"

#include "kvzdesktop.h"
#include "kvzfiledialoghelper.h"
#include "kvzfileops.h"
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
    // getCloudFolder() has shown its own message by now. The empty check is needed as well, since
    // it answers 0 with an empty folder for an unknown cloud number or when the Dropbox subfolder
    // is still missing after the authorization.
    if (getCloudFolder(cloud, folder, silent) != 0 || folder.isEmpty())
        return QString();
    // getDropboxSubfolder() only tests that the name exists, so a plain file of that name is
    // turned down here.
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

// Answers 0 for success, 1 for no cloud, 2 to 4 and 8 for Dropbox, 5 to 7 for Google Drive. Folder
// is cleared first, so on failure it does not keep the caller's old value.
int KVZCloudFolders::getCloudFolder(int cloud, QString& folder, bool silent)
{
    folder.clear();
    QString root;
    if (cloud == 0)
        return 1;
    if (cloud == 1) {
        const int result = getDropboxFolder(root, silent);
        // getDropboxFolder() fails with 1 or 2; shifted by one, these become 2 and 3 and stay
        // distinct from 1, which means no cloud.
        if (result != 0)
            return result + 1;
        folder = getDropboxSubfolder(root);
        if (folder.isEmpty() && !chosenDropboxFolder().isEmpty()) {
            // A folder the user chose is kept in step by a program of its own: the program's
            // folder is made there, without the Dropbox service.
            folder = makeDropboxSubfolder(root, silent);
            if (folder.isEmpty())
                return 8;
        } else if (folder.isEmpty()) {
            // The authorization asks the user itself, also for a silent look-up.
            if (!authorizeDropbox || !authorizeDropbox(root))
                return 4;
            // The look-up is repeated because the folder may have appeared during the
            // authorization. If it has not, folder stays empty although the method answers 0.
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
    // A silent look-up ends here with the plain result; otherwise the user gets the chance to name
    // a folder, and a successful choice turns the failure into 0.
    if (result == 0 || silent)
        return result;
    return offerDropboxFolderChoice(result, root) ? 0 : result;
}

// Where the client's folder is not found, the user may name the folder that a sync
// client keeps in step with the Dropbox; it is remembered for every later look-up.
bool KVZCloudFolders::offerDropboxFolderChoice(int result, QString& root)
{
    const QString chosen = chosenDropboxFolder();
    const QString site =
        QSettings().value(QLatin1String(DropboxSiteKey), QLatin1String(DropboxSiteDefault)).toString();
    QString text;
    // A stored choice can only be here if its folder is gone, as getDropboxPath() would have
    // succeeded with an existing one.
    if (!chosen.isEmpty()) {
        text = tr("Der gewählte Dropbox-Ordner %1 existiert nicht.\n").arg(native(chosen));
    } else if (result == 1) {
        const QString host = site.isEmpty() ? QStringLiteral("Dropbox") : QUrl(site).host();
        text = tr("Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!\nUm über Dropbox "
                  "synchronisieren zu können, müssen Sie sich auf ") +
               host + tr(" registrieren und die Dropbox-Software installieren.\n");
    } else {
        text = tr("Ihr Dropbox-Ordner konnte nicht ermittelt werden.\n");
    }
    text += tr("Wählen Sie den Ordner, den die Dropbox-Software oder ein anderes Programm auf diesem "
               "Computer mit Ihrer Dropbox abgleicht. Der Ordner wird für die weitere Synchronisation "
               "gespeichert.");
    const QString choose = tr("Ordner wählen");
    const QString download = tr("Dropbox Software herunterladen");
    QStringList buttons{choose};
    if (!site.isEmpty())
        buttons << download;
    buttons << tr("Abbrechen");
    // The download button is optional, so "Abbrechen" sits at index 1 or 2. Comparing the button's
    // text instead of its index keeps the checks below independent of that; an index outside the
    // list gives an empty text and counts as cancelling.
    const QString answer = buttons.value(KVZMessageBox::choose(
        parent, QMessageBox::Warning, tr("Dropbox Fehler"), text, buttons, 0, buttons.size() - 1));
    // Opening the site chooses no folder, so this answer goes on to return false like a cancelled
    // box.
    if (answer == download)
        KVZDesktop::showUrl(parent, tr("Dropbox Fehler"), QUrl(site));
    if (answer != choose)
        return false;

    QString start = chosen;
    if (start.isEmpty())
        start = QFileInfo(QDir::homePath() + QStringLiteral("/Dropbox")).isDir()
                    ? QDir::homePath() + QStringLiteral("/Dropbox")
                    : QDir::homePath();
    return chooseDropboxFolder(start, root);
}

// Answers 0 once a new folder is stored, 1 when the dialog was cancelled or the program's folder
// could not be made in it. In the latter cases the old setting stays.
int KVZCloudFolders::changeDropboxFolder()
{
    QString current;
    if (getDropboxPath(current) != 0)
        current = QDir::homePath();
    QString root;
    return chooseDropboxFolder(current, root) ? 0 : 1;
}

// The folder is stored only once the program's folder is in it, so that a folder that cannot
// serve never becomes the Dropbox.
bool KVZCloudFolders::chooseDropboxFolder(const QString& start, QString& root)
{
    const QString picked = KVZFileDialogHelper::getExistingDirectory(parent, tr("Dropbox Ordner wählen"),
                                                                     start, QFileDialog::ShowDirsOnly,
                                                                     KVZFileDialogHelper::FileDialogDefault);
    if (picked.isEmpty())
        return false;
    // The user may have picked the program's folder itself; without going back to the root, a
    // second one would be nested inside it.
    const QString chosen = cleanDropboxFolder(QDir::fromNativeSeparators(picked));
    if (makeDropboxSubfolder(chosen, false).isEmpty())
        return false;
    QSettings().setValue(QLatin1String(DropboxFolderKey), chosen);
    root = chosen;
    return true;
}

QString KVZCloudFolders::makeDropboxSubfolder(const QString& root, bool silent)
{
    // A folder under either of the two known names is reused, so the Spanish one does not get a
    // sibling.
    const QString existing = getDropboxSubfolder(root);
    if (!existing.isEmpty())
        return existing;
    const QString folder = root + QLatin1Char('/') + QLatin1String(DropboxSubfolder);
    if (KVZFileOps::instance()->makePath(folder))
        return folder;
    if (!silent) {
        warn(tr("Dropbox Fehler"),
             tr("Der Ordner %1 kann im Dropbox-Ordner %2 nicht angelegt werden:\n%3\nDie automatische "
                "Synchronisation ist nicht möglich.")
                 .arg(native(QLatin1String(DropboxSubfolder)), native(root), KVZFileOps::lastError()),
             DropboxIcon);
    }
    return QString();
}

QString KVZCloudFolders::chosenDropboxFolder()
{
    return QSettings().value(QLatin1String(DropboxFolderKey)).toString();
}

// Looks without creating, asking or authorizing anything; empty when there is no root or no
// subfolder in it.
QString KVZCloudFolders::existingDropboxSubfolder()
{
    QString root;
    return getDropboxPath(root) == 0 ? getDropboxSubfolder(root) : QString();
}

QString KVZCloudFolders::cleanDropboxFolder(const QString& chosen)
{
    // Also removes a trailing slash, which would keep the endings below from matching.
    QString root = QDir::cleanPath(chosen);
    for (const char* subfolder : {DropboxSubfolder, DropboxSpanishSubfolder}) {
        const QString appFolder = QLatin1Char('/') + QLatin1String(subfolder);
        // Section 0 is the empty text before the leading slash, so sections 0 to 1 of "/A/B" give
        // "/A". With the subfolder "A/B", both "/home/u/Dropbox/A/B" and "/home/u/Dropbox/A"
        // become "/home/u/Dropbox".
        const QString apps = appFolder.section(QLatin1Char('/'), 0, 1);
        for (const QString& tail : {appFolder, apps}) {
            // The size check keeps a path that consists of nothing but the ending from becoming
            // empty.
            if (root.size() > tail.size() && root.endsWith(tail, Qt::CaseInsensitive)) {
                root.chop(tail.size());
                return root;
            }
        }
    }
    return root;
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

// Answers 0 with the root, 1 when there is no home folder to look in, 2 when the folder or the
// client's entry is missing or unusable. A chosen folder that is gone gives 2 without falling back
// to host.db, so the look-up does not switch to another Dropbox unasked.
int KVZCloudFolders::getDropboxPath(QString& root)
{
    root.clear();
    // A folder the user chose stands in for the client's own word, as long as it exists.
    const QString chosen = chosenDropboxFolder();
    if (!chosen.isEmpty()) {
        if (!QFileInfo(chosen).isDir())
            return 2;
        root = chosen;
        return 0;
    }
    QString hostFile;
    if (!getDropboxHostDBPath(hostFile))
        return 1;
    QFile file(hostFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    // The path stands Base64-encoded in the second line; the first is read only to get past it.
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

// Turns each four characters into three bytes and stops at '=' or a zero byte. "L2E=" gives the
// values 11, 54 and 4, hence the bytes 47, 97 and 0, which is "/a" once the zero is dropped. One
// to three characters left over without a closing '=' are discarded.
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
            // The zero bytes that padding produces must not get into the path; the size check caps
            // the result at MaxDecodedPath.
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
                // The unused places still hold values of the group before and would spoil the last
                // bytes.
                for (int i = pending; i < 4; ++i)
                    sextets[i] = 0;
                appendGroup();
            }
            break;
        }
        const int position = alphabet.indexOf(c);
        // Skips characters outside the alphabet, such as the line break that readLine() leaves at
        // the end.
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
    // If both folders exist, the first name in the list wins.
    for (const char* subfolder : {DropboxSubfolder, DropboxSpanishSubfolder}) {
        const QString candidate = root + QLatin1Char('/') + QLatin1String(subfolder);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

// Answers 1 when no folder is stored and 2 when the stored one is gone; folder then still holds
// the path, so that the caller's message can name it.
int KVZCloudFolders::getGoogleDriveFolder(QString& folder)
{
    folder = QSettings().value(QLatin1String(GDriveFolderKey)).toString();
    if (folder.isEmpty())
        return 1;
    return QFileInfo::exists(folder) ? 0 : 2;
}

QString KVZCloudFolders::getGoogleDriveSubfolder(const QString& root)
{
    // The subfolder constant is appended without a separator and so has to begin with a slash;
    // getCloudFolder() cuts off that first character for its message.
    const QString candidate = QDir::fromNativeSeparators(root) + QLatin1String(GoogleDriveSubfolder);
    if (QFileInfo(candidate).isDir())
        return candidate;
    // mkpath() would create a missing root too, so a root that is not there, perhaps an unmounted
    // drive, is refused first.
    if (!QFileInfo(root).isDir())
        return QString();
    // The check afterwards decides, not mkpath()'s own answer.
    QDir().mkpath(candidate);
    return QFileInfo(candidate).isDir() ? candidate : QString();
}

// Brings a folder chosen too deep back to the root, since getGoogleDriveSubfolder() appends the
// whole subfolder again: "/drive/Apps" becomes "/drive".
QString KVZCloudFolders::cleanGDriveFolder(const QString& chosen)
{
    QString root = withoutLast(chosen, QLatin1String(GoogleDriveSubfolder));
    const QString apps = QStringLiteral("/Apps");
    if (root.endsWith(apps, Qt::CaseInsensitive))
        root.chop(apps.size());
    return root;
}

// Answers 0 once the folder is stored and 1 when either dialog was cancelled, which leaves the
// setting as it was. The subfolder is not made here but at the next getCloudFolder().
int KVZCloudFolders::changeGDriveFolder()
{
    const QString title = tr("Google Drive Ordner ändern");
    const QString text =
        tr("Wählen Sie im folgenden Dialog den Google Drive Ordner aus, über den Sie Ihre Kelvodexe "
           "synchronisieren: den Ordner, den ein Programm auf diesem Computer mit Ihrem Google Drive "
           "abgleicht (gleicht es mehrere Ordner ab, den Ordner 'Meine Ablage').\n\n") +
        tr("WICHTIG:\nWählen Sie KEINEN Unterordner.\nIhre Kelvodexe werden immer über den Unterordner %1 "
           "synchronisiert. Dieser Ordner wird automatisch angelegt.\n\n")
            .arg(QLatin1String(GoogleDriveSubfolder)) +
        tr("So finden Sie den Google Drive Ordner:\nÖffnen Sie die Einstellungen des Programms, das Ihr "
           "Google Drive abgleicht; dort ist der Ordner auf diesem Computer angegeben.\n");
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
           "wollen\n- Ihr Google Drive in einem anderen Ordner abgleichen lassen.\n"),
        QIcon(QLatin1String(GoogleDriveIcon)));
    return 0;
}

// Answers 0 with the path from the client's database, 1 when no account folder is set or the
// database cannot be read, 2 when it was read but names no path.
int KVZCloudFolders::getGoogleDriveFolder4BackupAndSync(QString& root)
{
    root.clear();
    const QString account = QSettings().value(QLatin1String(DriveAccountFolderKey)).toString();
    if (account.isEmpty())
        return 1;
    const QString connection = QLatin1String(GoogleDriveConnection);
    bool read = false;
    {
        // The database and query objects live in a block of their own: Qt requires them to be gone
        // before removeDatabase(), which otherwise warns that the connection is still in use.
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
    // Tells a failed open or query from one that ran but found no entry.
    if (!read)
        return 1;
    return root.isEmpty() ? 2 : 0;
}
