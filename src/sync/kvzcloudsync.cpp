/*
 * Keeps two lists of diaries, those synchronised automatically through the cloud folder and those
 * exchanged by hand, and shows both in one menu. A diary added to the automatic list leaves the
 * manual one, and one added to the manual list must first give up its automatic synchronisation.
 * Adding or removing an entry ends in updateGuiSyncFileList(), which rebuilds the menu from both
 * lists. Cloud folders are looked up through cloudFolders, which calls back into
 * authorizeDropbox() when a Dropbox root lacks the program's folder. The window is reached through
 * hooks, which may be unset and are tested before use.
 */
#include "kvzcloudsync.h"

#include "ckzshared.h"
#include "kvzcloudfilemove.h"
#include "kvzcompleterexchange.h"
#include "kvzdropboxauthorization.h"
#include "kvzfilesafety.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"
#include "kvzsyncfiletime.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSettings>

// The callback holds this object's pointer; cloudFolders is a member and goes with it, so the
// pointer stays valid for as long as cloudFolders can call it.
KVZCloudSync::KVZCloudSync(QWidget* owner, QMenu* syncFilesMenu, Hooks hooks)
    : QObject(owner), window(owner), h(std::move(hooks)),
      cloudFolders(owner, [this](const QString& root) { return authorizeDropbox(root); })
{
    // Qt needs the type registered before syncTimes can be passed through a queued signal.
    qRegisterMetaType<syncTimes>("syncTimes");
    setSyncFilesMenu(syncFilesMenu);
}

KVZCloudSync::~KVZCloudSync() = default;

// ---- the list of automatically synchronised diaries ----

void KVZCloudSync::addSyncFile2List(const QString& path, const syncTimes& times)
{
    // add() answers with the absolute path, the form in which the manual list holds its entries
    // too.
    const QString absolutePath = syncFiles.add(path, times);
    // A count of 1 after adding means this is the only diary listed, so the completer file is
    // created now; a second or third diary does not create it again.
    if (syncFiles.count() == 1)
        KVZCompleterExchange(window, [this](bool silent) {
            return getActiveCloudFolder(silent);
        }).createCompleterXMLFile();
    // Needed even for a diary that was never exchanged by hand, because this call also rebuilds
    // the menu.
    removeFromManualSyncFilelist(absolutePath);
}

// No menu rebuild follows: the entries show names and icons, not times.
bool KVZCloudSync::setDate4SyncFile(const QString& path, const QDateTime& localTime,
                                    const QDateTime& cloudTime)
{
    return syncFiles.setTimes(path, localTime, cloudTime);
}

void KVZCloudSync::clearSyncFilelist(bool ask)
{
    // What another copy of the program lists while the question is open stays.
    const QStringList listed = syncFiles.paths();
    if (ask) {
        QString text = tr("Für folgende Dokumente ist die automatische Synchronisation eingeschaltet:\n");
        for (const QString& path : listed)
            text += QDir::toNativeSeparators(path) + QLatin1Char('\n');
        text += QStringLiteral("\n\n") +
                tr("Automatische Synchronisation für diese Dokumente jetzt ausschalten?");
        if (KVZMessageBox::choose(messageParent(), QMessageBox::Warning, tr("Automatische Synchronisation"),
                                  text, {tr("Synchronisation ausschalten"), tr("Abbrechen")}, 0, 1) != 0)
            return;
    }
    takeOutOfSyncFileList(listed);
}

void KVZCloudSync::removeFromSyncFilelist(const QString& path)
{
    // Made absolute, since the list holds absolute paths; a relative one is resolved against the
    // current directory.
    takeOutOfSyncFileList({QFileInfo(path).absoluteFilePath()});
}

void KVZCloudSync::takeOutOfSyncFileList(const QStringList& paths)
{
    // An answer of 0 takes the completer file away again, the counterpart of its creation in
    // addSyncFile2List().
    if (syncFiles.remove(paths) == 0)
        deleteCompleterXMLFile();
    updateGuiSyncFileList();
}

bool KVZCloudSync::deleteCompleterXMLFile()
{
    // The exchange gets a look-up instead of a folder, so it works with the cloud active at that
    // moment and decides itself whether boxes may appear.
    return KVZCompleterExchange(window, [this](bool silent) { return getActiveCloudFolder(silent); })
        .deleteCompleterXMLFile();
}

QDateTime KVZCloudSync::getlastModifiedDateTime4CloudSync(const QFileInfo& info)
{
    return KVZSyncFileTime::of(info);
}

// ---- the list of diaries exchanged by hand ----

void KVZCloudSync::purgeManualSyncFileList()
{
    manualSyncFiles.purge();
    updateGuiSyncFileList();
}

// True means the diary is in the manual list, whether it was there already or has just been added.
// False means it stays out, because the user kept the automatic synchronisation or it could not be
// stopped.
bool KVZCloudSync::addManualSyncFile2List(const QString& path)
{
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    if (manualSyncFiles.contains(absolutePath))
        return true;
    if (isInSyncFilelist(absolutePath)) {
        const auto answer = KVZMessageBox::question(
            messageParent(), tr("manuelle Synchronisation"),
            tr("Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\n\nWenn Sie die Datei "
               "manuell synchronisieren, wird die automatische Synchronisation ausgeschaltet. Sie können "
               "nach der "
               "manuellen Synchronisation die Datei wieder zur automatische Synchronisation anmelden.\n\n"
               "Automatische Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?")
                .arg(QDir::toNativeSeparators(absolutePath)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // The order matters: stopCloudSync() runs only after a "Yes", and its failure ends the
        // method before the manual list is touched.
        if (answer != QMessageBox::Yes || !stopCloudSync(false))
            return false;
        if (h.setCloudSyncActions)
            h.setCloudSyncActions(false);
    }
    manualSyncFiles.add(absolutePath);
    updateGuiSyncFileList();
    return true;
}

void KVZCloudSync::removeFromManualSyncFilelist(const QString& path)
{
    // The menu is rebuilt whether or not the path was listed; addSyncFile2List() relies on that.
    manualSyncFiles.remove(path);
    updateGuiSyncFileList();
}

// ---- the menu of both lists ----

void KVZCloudSync::setSyncFilesMenu(QMenu* syncFilesMenu)
{
    // The signal comes from the menu that holds this one, because this one is hidden while both
    // lists are empty and could not announce itself. Qt::UniqueConnection keeps a repeated call
    // with the same menu from doubling the rebuild.
    menu = syncFilesMenu;
    // Another copy of the program may have changed the lists since the last rebuild.
    if (auto* holder = menu ? qobject_cast<QMenu*>(menu->parentWidget()) : nullptr)
        connect(holder, &QMenu::aboutToShow, this, &KVZCloudSync::updateGuiSyncFileList,
                Qt::UniqueConnection);
}

void KVZCloudSync::updateGuiSyncFileList()
{
    if (!menu)
        return;
    const QStringList automatic = syncFiles.paths();
    const QStringList manual = manualSyncFiles.all();
    // The entry that opened a diary may still be emitting: entries go later, not now.
    for (QAction* action : menu->actions()) {
        menu->removeAction(action);
        // Entries made by addEntry belong to the menu and are deleted; an action with another
        // parent is only taken out, since its owner still holds it.
        if (action->parent() == menu)
            action->deleteLater();
    }
    // With both lists empty the whole sub-menu disappears from its parent menu.
    menu->menuAction()->setVisible(!automatic.isEmpty() || !manual.isEmpty());
    // The entry shows the bare file name while the full path travels in its data, so two diaries
    // of the same name in different folders still open correctly.
    const auto addEntry = [this](const QString& path, const char* icon) {
        QAction* action = menu->addAction(QIcon(QLatin1String(icon)), QFileInfo(path).fileName());
        action->setData(path);
        connect(action, &QAction::triggered, this, &KVZCloudSync::slot_actionSyncFile_triggered);
    };
    for (const QString& path : automatic)
        addEntry(path, AutoSyncIcon);
    for (const QString& path : manual)
        addEntry(path, ManualSyncIcon);
}

void KVZCloudSync::slot_actionSyncFile_triggered()
{
    // sender() is null when the slot is called directly rather than by a signal; nothing is opened
    // then.
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action || !h.openDocument)
        return;
    // Only the answer 2 leads on to createDocument; any other result of opening ends here.
    if (h.openDocument(action->data().toString(), true, false) == 2 && h.createDocument)
        h.createDocument(true);
}

void KVZCloudSync::setSyncButtonVisible(bool visible)
{
    if (h.setSyncButtonVisible)
        h.setSyncButtonVisible(visible);
}

// ---- the cloud folder ----

QString KVZCloudSync::getActiveCloudFolder(bool silent)
{
    // An unset hook counts as cloud 0, the same as no cloud chosen.
    return cloudFolders.getActiveCloudFolder(h.activeCloud ? h.activeCloud() : 0, silent);
}

// Stores a new Dropbox root and then offers to copy the cloud files into it. The new root is
// already stored when the later questions appear, so declining the copy or a failed copy does not
// bring the old one back.
void KVZCloudSync::changeDropboxFolder()
{
    // Must be read before the change: the look-up follows the stored root, which the next call
    // replaces.
    const QString oldFolder = KVZCloudFolders::existingDropboxSubfolder();
    if (cloudFolders.changeDropboxFolder() != 0)
        return;
    const QString newFolder = KVZCloudFolders::existingDropboxSubfolder();
    // Nothing to copy when no diary is synchronised or when both roots lead to the same folder.
    if (syncFiles.isEmpty() || KVZFileSafety::sameFile(oldFolder, newFolder))
        return;
    const QString title = tr("Dropbox Ordner ändern");
    const QIcon icon(QLatin1String(KVZCloudFolders::DropboxIcon));
    if (oldFolder.isEmpty()) {
        KVZMessageBox::plain(
            window, QMessageBox::Warning, title,
            tr("Der bisherige Dropbox-Ordner wurde nicht gefunden.\nDie Cloud-Dateien der "
               "synchronisierten Kelvodexe können daher nicht in den neuen Ordner %1 kopiert "
               "werden.\n")
                .arg(QDir::toNativeSeparators(newFolder)),
            icon);
        return;
    }
    // Other devices may still work in the old folder: its files stay, whatever is chosen.
    if (KVZMessageBox::choose(
            window, QMessageBox::Question, title,
            tr("Die Cloud-Dateien der synchronisierten Kelvodexe liegen im bisherigen Ordner\n%1\n\nSollen "
               "sie in den neuen Ordner\n%2\nkopiert werden? Der bisherige Ordner bleibt dabei "
               "unverändert.\n\nOhne Kopie fehlen sie im neuen Ordner: ein Kelvodex wird dort erst beim "
               "Speichern neu abgelegt, und wird es vorher geöffnet, wird seine automatische "
               "Synchronisation ausgeschaltet.")
                .arg(QDir::toNativeSeparators(oldFolder), QDir::toNativeSeparators(newFolder)),
            {tr("Dateien kopieren"), tr("Nicht kopieren")}, 0, 1) != 0)
        return;
    // Copies only the files that belong to listed diaries; 0 means all went through, and the user
    // is told only otherwise.
    if (KVZCloudFileMove(window, KVZCloudFileMove::baseNamesOf(syncFiles.fileNames()))
            .copy(oldFolder, newFolder) == 0)
        return;
    KVZMessageBox::plain(window, QMessageBox::Warning, title,
                         tr("Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 kopiert "
                            "werden.\nKopieren Sie diese Dateien manuell.")
                             .arg(QDir::toNativeSeparators(oldFolder), QDir::toNativeSeparators(newFolder)),
                         icon);
}

// Answers true only when the authorization succeeded and the program's folder has also appeared
// below root, because the caller goes on to use that folder.
bool KVZCloudSync::authorizeDropbox(const QString& root)
{
    const QSettings settings;
    // An empty stored value counts as not set and gives way to the built-in default.
    const auto setting = [&settings](const char* key, const char* fallback) {
        const QString value = settings.value(QLatin1String(key)).toString();
        return value.isEmpty() ? QString::fromLatin1(fallback) : value;
    };
    QDropbox client(setting(DropboxAppKeyKey, DropboxAppKeyDefault),
                    setting(DropboxAppSecretKey, DropboxAppSecretDefault), QDropbox::MethodPlaintext,
                    setting(QDropbox::ApiHostKey, QDropbox::ApiHostDefault), window);
    KVZDropboxAuthorization authorization;
    const QIcon dropboxIcon(QLatin1String(KVZCloudFolders::DropboxIcon));
    switch (authorization.connectDropbox(&client, QDropbox::MethodPlaintext, messageParent())) {
    case KVZDropboxAuthorization::Authorized: {
        // The Dropbox client brings the folder in on its own; the window waits without events.
        CKzShared::set_busy_cursor();
        // Each look is preceded by a pause, the first included: a folder seen at the third look
        // has cost three pauses. The wait is thus at most AppFolderLooks times
        // AppFolderLookPauseMs, plus the looks themselves.
        bool found = false;
        for (int look = 0; look < AppFolderLooks && !found; ++look) {
            KVZSleep::sleep(AppFolderLookPauseMs);
            found = !KVZCloudFolders::getDropboxSubfolder(root).isEmpty();
        }
        // Restored before the box opens and on both outcomes, so that no busy cursor is left
        // behind.
        CKzShared::restore_cursor();
        if (!found) {
            KVZMessageBox::plain(
                messageParent(), QMessageBox::Warning, tr("Dropbox Autorisierung"),
                tr("Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,\nda der "
                   "Dropbox-Unterordner für den Austausch der Tramveld-Dateien noch nicht\nin Ihrem Dropbox "
                   "Ordner existiert.\n\nWiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren "
                   "Dropbox-Ordner aktualisiert hat."),
                dropboxIcon);
        }
        // False here although Dropbox agreed: without the folder there is nowhere to put the
        // diaries, and the user is asked to repeat the step later.
        return found;
    }
    case KVZDropboxAuthorization::TokenRequestFailed:
    case KVZDropboxAuthorization::ExchangeFailed:
        // Both failures share one box, which takes number and text from the client while it still
        // exists in this method.
        KVZMessageBox::plain(messageParent(), QMessageBox::Critical, tr("Dropbox Autorisierungsfehler"),
                             tr("Die Dropbox-Autorisierung der Tramveld-Software wurde mit folgendem Fehler "
                                "abgebrochen: \n\nFehler: %1 - %2")
                                 .arg(int(client.error()))
                                 .arg(client.errorString()),
                             dropboxIcon);
        return false;
    case KVZDropboxAuthorization::ExchangeRefused:
        KVZMessageBox::plain(
            messageParent(), QMessageBox::Critical, tr("Dropbox Autorisierungsfehler"),
            tr("Die Dropbox-Autorisierung der Tramveld-Software wurde nicht durchgeführt.\nDer "
               "Vorgang wird abgebrochen."),
            dropboxIcon);
        return false;
    // Any other outcome ends without a box and counts as not authorized.
    default:
        return false;
    }
}
