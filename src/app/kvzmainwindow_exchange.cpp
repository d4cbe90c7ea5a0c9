// Importing the mobile app's report exchange files by hand, and the first copy on this computer of
// a diary or an exchange file that another device left in the cloud folder.
#include "kvzmainwindow.h"

#include "ckzshared.h"
#include "kvzbusynotice.h"
#include "kvzcloudcopies.h"
#include "kvzcloudsync.h"
#include "kvzcommandlock.h"
#include "kvzdocument.h"
#include "kvzexchangefileowner.h"
#include "kvzfiledialoghelper.h"
#include "kvzfileops.h"
#include "kvzfilesafety.h"
#include "kvzleftoverworkingcopy.h"
#include "kvzlockinfo.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvzsyncfiletime.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <memory>

namespace {
using Buttons = QList<QPair<QString, QMessageBox::ButtonRole>>;

// disconnectEntryWidget() sets the hooks to nullptr, so the code below tests a hook before calling
// it.
const KVZShellHooks& hooks()
{
    return KVZShellHooks::instance();
}

// Used for paths shown in messages and also for the target paths handed to saving and copying; on
// Windows "D:/Bau/A.kz2" becomes "D:\Bau\A.kz2".
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QIcon manualIcon()
{
    return QIcon(QStringLiteral(":/KVZMainWindow/Resources/3 Synch/08-synchronisieren-berichtimport.ico"));
}

QIcon firstImportIcon()
{
    return QIcon(QStringLiteral(":/KVZMainWindow/Resources/3 Synch/05-synchronisieren-erstimport.ico"));
}

// The answer of the "Datei ersetzen" boxes that keeps the file there: "Anderen Ordner wählen".
constexpr int KeepTheFile = 1;

// A box with own buttons and their roles: the index of the clicked one, -1 when none was
// (Escape or the close request without an escape button). Escape gives the one button
// of the reject role, else the one without a role.
int choose(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
           const Buttons& buttons, const QIcon& windowIcon, int defaultIndex)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    if (!windowIcon.isNull())
        box.setWindowIcon(windowIcon);
    // Filled in the order of the buttons argument, so an index in this list is the index the
    // callers compare with: 0 is the first button they passed.
    QList<QAbstractButton*> added;
    for (const auto& button : buttons)
        added << box.addButton(button.first, button.second);
    // value() gives a null pointer for an index outside the list, so a defaultIndex without a
    // button does no harm here.
    box.setDefaultButton(qobject_cast<QPushButton*>(added.value(defaultIndex)));
    const int answer = KVZMessageBox::exec(box);
    if (box.clickedButton())
        return added.indexOf(box.clickedButton());
    // In test mode a box can end without a clicked button; the number exec() returned is then
    // taken directly as the index.
    return KVZMessageBox::testMode() ? answer : -1;
}

// A box with standard buttons and a window icon: the button that closed it.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton, const QIcon& windowIcon)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (!windowIcon.isNull())
        box.setWindowIcon(windowIcon);
    // For standard buttons exec() returns the enum value of the button, so the cast is enough and
    // no index has to be looked up as in choose().
    return QMessageBox::StandardButton(KVZMessageBox::exec(box));
}

} // namespace

// Runs after an import, when the shown report has been released and the reports may have changed:
// the editor goes to the first report, then its texts are refreshed for that report.
void KVZMainWindow::updateGui4ManualReportExchangeFileImport()
{
    if (hooks().showFirstReport)
        hooks().showFirstReport();
    if (hooks().refreshNumberTexts)
        hooks().refreshNumberTexts();
}

// ---- an exchange file chosen or named by hand ----

void KVZMainWindow::on_actionExchangeReport_triggered()
{
    // An empty path makes exchangeReport() ask for the file.
    exchangeReport(QString());
}

void KVZMainWindow::on_actionExchangeReport_2_triggered()
{
    exchangeReport(QString());
}

// Imports one exchange file into the diary it names. The steps depend on each other: the owner is
// read from the file, the diary with that name is opened unless it already is, and only then does
// the import run on the open document. Any step that fails or is cancelled ends the command before
// the import.
void KVZMainWindow::exchangeReport(const QString& givenPath)
{
    // Lives until the method returns, so it spans the dialogs, the change of diary and the import.
    const KVZCommandLock lock;
    QString path = givenPath;
    if (path.isEmpty()) {
        // Tells the two reasons for an empty path apart: the user cancelled, which ends quietly,
        // or the dialog gave no path without a cancel, which brings up the advice about files on
        // external devices.
        bool cancelled = false;
        path = KVZFileDialog::getOpenFileName(cancelled, this, tr("Austausch-Datei wählen"),
                                              tr("Austauschdatei (*.kze)"), QFileDialog::Options(),
                                              KVZFileDialogHelper::FileDialogReportExchangeFile);
        if (path.isEmpty()) {
            if (!cancelled)
                KVZMessageBox::warning(
                    this, tr("Austauschdatei von externem Gerät"),
                    tr("Zum Importieren von Austauschdateien von externen USB-Geräten gehen Sie bitte wie "
                       "folgt "
                       "vor:\nKopieren Sie die Austauschdatei auf Ihre Festplatte und importieren Sie die "
                       "kopierte "
                       "Datei wie zuvor.\nOder schließen Sie das Programm und starten Sie den Import direkt "
                       "vom "
                       "USB-Gerät durch Doppelklick auf die Datei im Dateimanager Ihres Betriebssystems.\n"));
            return;
        }
    }
    const KVZExchangeFileOwner owner = readExchangeFileOwner(path);
    if (owner.state != KVZExchangeFileOwner::Read)
        return;
    // Only file names are compared, not folders: with "D:\Bau\A.kz2" open, an exchange file whose
    // owner is "A.kz2" goes straight to the import. The second operand runs only when the names
    // differ, and it returns true only once a diary for the import is open.
    if (QFileInfo(document->getFilepath()).fileName() != owner.diaryName && !openDiaryOfExchangeFile(owner))
        return;
    importExchangeFileIntoOpenDiary(path);
}

// Reads the owner and shows the message for either failure itself, so a caller only has to stop
// when the state is not Read.
KVZExchangeFileOwner KVZMainWindow::readExchangeFileOwner(const QString& path)
{
    const KVZExchangeFileOwner owner = KVZExchangeFileOwner::read(path);
    if (owner.state == KVZExchangeFileOwner::OpenFailed)
        KVZMessageBox::warning(
            this, tr("Datenbankfehler"),
            tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(native(path), owner.errorText));
    else if (owner.state == KVZExchangeFileOwner::NoDiaryName)
        KVZMessageBox::warning(
            this, tr("Synchronisationsfehler"),
            tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.")
                .arg(native(path)));
    return owner;
}

// Gets a diary for the exchange file open, in one of three ways: one known from the
// synchronisation lists, a new one placed in a chosen folder, or an existing file the user picks.
// False means that the import must not go on, because the user declined or a step failed.
bool KVZMainWindow::openDiaryOfExchangeFile(const KVZExchangeFileOwner& owner)
{
    const QString title = tr("Manuelle Synchronisation");
    // The manual list comes first; the automatic one is asked only when the manual one has no
    // diary of that name.
    QString listed = cloudSync->checkManualSyncFileList4File(owner.diaryName);
    if (listed.isEmpty())
        listed = cloudSync->checkSyncFileList4CloudFile(owner.diaryName);
    if (!listed.isEmpty()) {
        // A new, unchanged document holds nothing to keep, so it gives way without a question.
        // Otherwise the user must agree and the open diary must be saved first; a result of
        // saveDocument() other than 0 leaves it open and ends the import.
        if (!(document->isStateNew() && !KVZDocument::isModified())) {
            const int answer = choose(
                this, QMessageBox::Information, title,
                tr("Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.\nSoll die Kelvodex-Datei jetzt "
                   "geöffnet "
                   "werden, um die Austauschdatei zu importieren?")
                    .arg(native(listed)),
                {{tr("Datei öffnen"), QMessageBox::AcceptRole}, {tr("Abbrechen"), QMessageBox::NoRole}},
                manualIcon(), 0);
            if (answer != 0 || saveDocument(false, false) != 0)
                return false;
        }
        return replaceOpenDiary(listed);
    }

    // Stays empty when the file has both company and project data, and then no question is asked.
    // With companies but no project, for example, the second case supplies the text.
    QString missing;
    if (!owner.hasCompanies && !owner.hasProject)
        missing = tr("Die gewählte Austauschdatei enthält weder Firmendaten noch Projektdaten.\n\n");
    else if (!owner.hasProject)
        missing = tr("Die gewählte Austauschdatei enthält keine Projektdaten.\n\n");
    else if (!owner.hasCompanies)
        missing = tr("Die gewählte Austauschdatei enthält keine Firmendaten.\n\n");
    // The default is button 1, "Abbrechen", so Enter does not start an incomplete import; any
    // answer other than 0 ends it.
    if (!missing.isEmpty() &&
        choose(this, QMessageBox::Warning, title,
               missing + tr("Möchten Sie die Austauschdatei dennoch importieren?"),
               {{tr("Importieren"), QMessageBox::AcceptRole}, {tr("Abbrechen"), QMessageBox::RejectRole}},
               manualIcon(), 1) != 0)
        return false;
    // Both buttons have the accept role, so neither serves Escape. A box left without a click
    // gives -1, which the check for 0 further down turns into a cancel.
    const int where =
        choose(this, QMessageBox::Information, title,
               tr("Gehört dieser Import zu einem auf diesem Computer vorhandenen Kelvodex?\nOder "
                  "möchten Sie ein mit der App erstelltes Kelvodex erstmals importieren?"),
               {{tr("Vorhandenes Kelvodex auswählen"), QMessageBox::AcceptRole},
                {tr("Neues Kelvodex von App importieren"), QMessageBox::AcceptRole}},
               manualIcon(), 0);
    // This way may use a folder inside the cloud: with forCloud false, the folder is not checked
    // against the empty cloud path passed here.
    if (where == 1)
        return !placeNewDiary(owner.diaryName, QString(), false).isEmpty();
    if (where != 0)
        return false;
    // Repeats until the picked file has exactly the name stored in the exchange file, or the user
    // gives up in the file dialog or the message box.
    for (;;) {
        const QString chosen = KVZFileDialogHelper::getOpenFileName(
            this, tr("Kelvodex-Datei wählen"), QString(), tr("Kelvodex (*.kz2)"), nullptr,
            QFileDialog::Options(), KVZFileDialogHelper::FileDialogDBOpen);
        if (chosen.isEmpty())
            return false;
        if (QFileInfo(chosen).fileName() == owner.diaryName) {
            // Saved only now that a fitting file is chosen, so a cancelled search leaves the open
            // document as it was.
            if (KVZDocument::isModified() && saveDocument(false, false) != 0)
                return false;
            return replaceOpenDiary(chosen);
        }
        if (KVZMessageBox::information(
                this, title,
                tr("Sie müssen eine Datei mit dem Namen %1 auswählen.\nDatei erneut auswählen?\n")
                    .arg(owner.diaryName),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
            return false;
    }
}

// Closes the open document and opens the one at path. When opening fails, the previous document is
// already closed, so callers save its changes before they come here.
bool KVZMainWindow::replaceOpenDiary(const QString& path)
{
    if (!closeDocument(false))
        return false;
    bool ok = true;
    if (!document->openDocument(path, ok)) {
        // The general message appears only when openDocument() failed and left ok true; with ok
        // false nothing more is shown here.
        if (ok)
            KVZMessageBox::critical(this, tr("Fehler"),
                                    tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
        return false;
    }
    // The decision is made for the new path before the menu actions are set from syncDecision, so
    // that they match the diary just opened.
    decideSynchronised(path);
    setCloudSyncActions(syncDecision.synchronised);
    return true;
}

// Saves a new document under diaryName in a folder the user chooses, then empties its reports and
// persons so that the import finds no starting entries. Returns the full path, or an empty string
// when the user cancels or a step fails. forCloud selects the title and icon and demands a folder
// outside cloudFolder.
QString KVZMainWindow::placeNewDiary(const QString& diaryName, const QString& cloudFolder, bool forCloud)
{
    // A new, unchanged document is used as it is; anything else must first make way through
    // createDocument(), and its refusal ends the placement.
    if (!(document->isStateNew() && !KVZDocument::isModified()) && !createDocument(true, Road::Run))
        return QString();
    const QString title = forCloud ? tr("Automatische Synchronisation") : tr("Manuelle Synchronisation");
    const QIcon icon = forCloud ? firstImportIcon() : manualIcon();
    ask(this, QMessageBox::Information, title,
        tr("Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen."),
        QMessageBox::Ok, QMessageBox::Ok, icon);
    QString target;
    for (bool chooseFolder = true;;) {
        if (chooseFolder) {
            const QString folder =
                chooseLocalFolder(title, icon, cloudFolder, KVZFileDialogHelper::FileDialogDBSave, forCloud);
            if (folder.isEmpty())
                return QString();
            target = native(folder + QLatin1Char('/') + diaryName);
        }
        if (!QFileInfo::exists(target))
            break;
        // Asked only when the name is taken. The default button keeps the existing file, so
        // replacing it needs a deliberate choice.
        const int answer =
            choose(this, QMessageBox::Warning, title,
                   tr("Die Datei %1 existiert bereits in dem gewählten Ordner.\n").arg(diaryName),
                   {{tr("Datei ersetzen"), QMessageBox::AcceptRole},
                    {tr("Anderen Ordner wählen"), QMessageBox::AcceptRole},
                    {tr("Abbrechen"), forCloud ? QMessageBox::RejectRole : QMessageBox::NoRole}},
                   forCloud ? icon : QIcon(), KeepTheFile);
        if (answer == 0)
            break;
        // Answer 1 goes round the loop to the folder dialog again; "Abbrechen" (2) and a box
        // closed without a button (-1) both give up.
        if (answer != 1)
            return QString();
    }

    const int saved = document->saveDocument(target);
    // After a failed save a fresh document takes over and the synchronisation is decided for an
    // empty path, so nothing goes on referring to the target. Only result 2 brings a message here.
    if (saved != 0) {
        if (saved == 2)
            KVZMessageBox::critical(this, tr("Fehler"),
                                    tr("Beim Speichern des Kelvodexs ist ein Fehler aufgetreten!"));
        document->createDocument(true);
        decideSynchronised(QString());
        return QString();
    }
    // The first report and the persons of a new document go; the file keeps them until the next save.
    document->removeEntryAll(0);
    KVZSqlTableModel* persons = document->modelCompany1();
    // An SQL table model may have loaded only part of its rows, and rowCount() counts just those.
    // Everything is fetched first so that the removal reaches the whole list.
    persons->fetch_all();
    persons->removeRows(0, persons->rowCount());
    persons->submitAll();
    decideSynchronised(target);
    updateGui();
    return target;
}

// Returns the chosen folder, or an empty string on cancel. With outsideCloud set, a folder inside
// cloudFolder is refused and the dialog comes back; without it the first choice is accepted.
QString KVZMainWindow::chooseLocalFolder(const QString& title, const QIcon& windowIcon,
                                         const QString& cloudFolder,
                                         KVZFileDialogHelper::KVZFileDialogType type, bool outsideCloud)
{
    for (;;) {
        const QString folder =
            KVZFileDialogHelper::getExistingDirectory(this, title, QFileDialog::ShowDirsOnly, type);
        // The cancel test stands first, so an empty folder is never checked against the cloud
        // folder.
        if (folder.isEmpty() || !outsideCloud || !KVZExchangeFileOwner::isInsideCloud(folder, cloudFolder))
            return folder;
        if (ask(this, QMessageBox::Information, title,
                tr("Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.\nWenn Sie das "
                   "Kelvodex mit "
                   "anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Kelvodexs per Cloud "
                   "auf jedem "
                   "beteiligten PC aus."),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, windowIcon) == QMessageBox::Cancel)
            return QString();
    }
}

// Expects the diary that belongs to the file to be open already; exchangeReport() sees to that.
void KVZMainWindow::importExchangeFileIntoOpenDiary(const QString& path)
{
    // The diary goes on the manual list before the import. If that fails, the editor has not been
    // touched yet and nothing is imported.
    if (!cloudSync->addManualSyncFile2List(document->getFilepath()))
        return;
    // The editor writes its edits and lets go of the shown report, which the import may replace.
    if (!KVZShellHooks::callSubmitEdits())
        return;
    // Follows the submit, since the edits still belong to the report that is let go here.
    if (hooks().releaseReport)
        hooks().releaseReport();
    bool masterDataImported = false;
    const int result =
        KVZReportSynchronisation(document, this).importManualReportExchangeFile(path, masterDataImported);
    // The window is refreshed whatever the import returned, because the editor has let go of its
    // report in any case.
    updateGui();
    updateGui4ManualReportExchangeFileImport();
    // Shown only when the result is 1 and the import also set masterDataImported.
    if (result == 1 && masterDataImported)
        showMasterDataExportMessage(false, false);
}

// ---- the first copy of a cloud file on this computer ----

void KVZMainWindow::on_actionSyncNewCloudFile_triggered()
{
    const QString title = tr("Automatische Synchronisation");
    if (choose(
            this, QMessageBox::Question, title,
            tr("Sie können ein neues Kelvodex von einem anderen Gerät über zwei Wege synchronisieren:\n\n1. "
               "Sie "
               "wählen die Kelvodexdatei (.kz2), die Sie mit der App in die Cloud hochgeladen haben "
               "(Import-Export-Modus).\n\n2. Sie wählen die Austauschdatei (.kze), die Sie aus der App per "
               "Cloud exportiert haben (Bericht-Export-Modus).\n\nIn beiden Fällen wird auf diesem Computer "
               "ein "
               "neues Kelvodex mit den vorhandenen Inhalten erstellt und für künftige automatische "
               "Synchronisationen angemeldet."),
            {{tr("Weiter"), QMessageBox::AcceptRole}, {tr("Abbrechen"), QMessageBox::RejectRole}},
            firstImportIcon(), 0) != 0)
        return;
    const QString cloudFolder = activeCloudFolder(false);
    if (cloudFolder.isEmpty())
        return;
    // Starts in the cloud folder and remembers no folder.
    const QString chosen = KVZFileDialogHelper::getOpenFileName(
        this, tr("Datei auswählen"), cloudFolder, tr("Kelvodex (*.kz2 *.kze)"), nullptr,
        QFileDialog::Options(), KVZFileDialogHelper::FileDialogDefault);
    if (chosen.isEmpty())
        return;
    // The suffix is the text after the last dot, so "A.v2.kze" gives "kze". Without a dot
    // lastIndexOf() returns -1, mid(0) yields the whole name, and neither branch below is taken.
    const QString name = QFileInfo(chosen).fileName();
    const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
    if (suffix == QLatin1String("kz2"))
        newCloudFile(chosen);
    else if (suffix == QLatin1String("kze"))
        newCloudExchangeFile(chosen, cloudFolder);
}

// Copies a diary from the cloud folder to a local folder, registers the copy for automatic
// synchronisation and offers to open it. The questions all come before the copying, so a cancel
// there leaves files and lists unchanged.
void KVZMainWindow::newCloudFile(const QString& cloudFilePath)
{
    const KVZCommandLock lock;
    const QString title = tr("Automatische Synchronisation");
    if (isInSyncFilelist(cloudFilePath)) {
        KVZMessageBox::information(this, title,
                                   tr("Synchronisation ist für dieses Dokument bereits eingeschaltet."));
        return;
    }
    if (ask(this, QMessageBox::Information, title,
            tr("Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur "
               "Verfügung.\n"
               "Bearbeiten Sie immer die Datei in diesem Ordner und nie im Cloud-Ordner!\nStellen Sie "
               "sicher, dass "
               "das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt "
               "auftritt.\n\nVorgang fortsetzen?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, firstImportIcon()) != QMessageBox::Ok)
        return;
    ask(this, QMessageBox::Information, title,
        tr("Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern "
           "wollen.\n"),
        QMessageBox::Ok, QMessageBox::Ok, firstImportIcon());

    const QString fileName = QFileInfo(cloudFilePath).fileName();
    QString folder;
    QString target;
    // Remembers that the user agreed to overwrite an existing file. The check whether that is
    // possible waits until the loop has settled the target.
    bool replace = false;
    for (;;) {
        // The chosen folder must lie outside the cloud, because the user is to edit a local copy
        // and not the cloud file itself.
        folder = chooseLocalFolder(title, firstImportIcon(), activeCloudFolder(false),
                                   KVZFileDialogHelper::FileDialogDBOpen, true);
        if (folder.isEmpty())
            return;
        target = native(folder + QLatin1Char('/') + fileName);
        if (!QFileInfo::exists(target))
            break;
        const int answer = choose(this, QMessageBox::Warning, title, tr("%1 besteht bereits.\n").arg(target),
                                  {{tr("Datei ersetzen"), QMessageBox::AcceptRole},
                                   {tr("Anderen Ordner wählen"), QMessageBox::AcceptRole},
                                   {tr("Abbrechen"), QMessageBox::NoRole}},
                                  firstImportIcon(), KeepTheFile);
        if (answer == 0) {
            replace = true;
            break;
        }
        // Only "Anderen Ordner wählen" (1) continues the loop; 2 and -1 end the command.
        if (answer != 1)
            return;
    }

    // Beginning shared by both failure messages below; each adds its own reason.
    const QString failure = tr("Kopieren des Dokuments %1 in den Ordner\n %2\n fehlgeschlagen.\n\n")
                                .arg(fileName, native(folder));
    // Has to come before the copying: it refuses a diary that is in use and clears away a leftover
    // working copy of the old file. A target that did not exist needs no such check.
    if (replace && !mayReplaceLocalDiary(target)) {
        KVZMessageBox::critical(this, tr("Fehler"),
                                failure + tr("Das Dokument ist momentan zur Bearbeitung geöffnet."));
        return;
    }
    CKzShared::set_busy_cursor();
    std::unique_ptr<KVZBusyNotice> notice;
    // The notice is created only for sizes for which showsProgress() says so; otherwise the
    // pointer stays null and the later reset() does nothing.
    if (KVZCloudCopies::showsProgress(QFileInfo(cloudFilePath).size()))
        notice = std::make_unique<KVZBusyNotice>(
            this, title,
            tr("Das Dokument %1 wird in den Ordner\n %2\n kopiert.").arg(fileName, native(folder)));
    // Only a complete, sound copy replaces a diary already there.
    KVZFileOps::setLastError(QString());
    const KVZFileSafety::Result copied =
        KVZFileSafety::replaceWithCopy(cloudFilePath, target, &KVZFileSafety::quickCheck);
    // Notice and busy cursor go before the result is examined, so that neither remains while a
    // message box waits for an answer.
    notice.reset();
    CKzShared::restore_cursor();
    if (copied != KVZFileSafety::Replaced) {
        KVZMessageBox::critical(this, tr("Dateifehler"),
                                failure + KVZCloudCopies::replaceFailureTail(copied));
        return;
    }
    // Both times are read after the copying, which has just written the target; taken earlier, the
    // local one would describe the replaced file or none at all.
    cloudSync->addSyncFile2List(target, {KVZSyncFileTime::of(target), KVZSyncFileTime::of(cloudFilePath)});

    // The diary is already registered at this point, so "Nein" only leaves it unopened; its
    // synchronisation stays on.
    if (ask(this, QMessageBox::Information, title,
            tr("Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.\nDie automatische "
               "Synchronisation wurde für das Dokument eingeschaltet.\nWenn die mobile Bearbeitung des "
               "Dokuments "
               "dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den "
               "Speicherplatz in "
               "Ihrer Cloud freizugeben.\n\nStellen Sie sicher, dass das Dokument nie gleichzeitig auf "
               "beiden "
               "Geräten bearbeitet wird, da sonst ein Konflikt auftritt.\n\nDokument zur Bearbeitung öffnen?")
                .arg(fileName, native(folder)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, firstImportIcon()) != QMessageBox::Yes)
        return;
    const int opened = openDocument(target, true, false, Road::Run);
    // Only 0 counts as opened and enters the list of recent files. Result 2 is followed by a new
    // document; other results need nothing more here.
    if (opened == 0)
        addRecentFile(target);
    else if (opened == 2)
        createDocument(true, Road::Run);
}

// Tells whether the file at target may be overwritten, and deletes its leftover working copy on
// the way. Call it only when the replacement is really about to happen.
bool KVZMainWindow::mayReplaceLocalDiary(const QString& target)
{
    // Compared as files through sameFile(), not as path strings, so the diary that is open in this
    // window is refused.
    if (document->isStateValid() && KVZFileSafety::sameFile(document->getFilepath(), target))
        return false;
    // A working copy left by a crash goes; one that another program holds refuses the replace.
    const QString workingCopy = KVZLockInfo::workingCopyFor(target);
    if (!QFileInfo::exists(workingCopy))
        return true;
    // The order matters: remove() runs only when no other program holds the working copy. If the
    // removal fails, the answer is false as well.
    return !KVZLeftoverWorkingCopy::heldByAnother(workingCopy) && KVZFileOps::instance()->remove(workingCopy);
}

// Brings in an exchange file from the cloud folder. The diary's name leads to one of three ways: a
// diary on the automatic list is synchronised, opened and given its exchange files; one on the
// manual list is opened and switched to automatic; an unknown one is placed as a new document and
// switched on. A diary of that name already open ends the command with advice.
void KVZMainWindow::newCloudExchangeFile(const QString& kzeFile, const QString& cloudFolder)
{
    const KVZCommandLock lock;
    const QString title = tr("Automatische Synchronisation");
    const KVZExchangeFileOwner owner = readExchangeFileOwner(kzeFile);
    if (owner.state != KVZExchangeFileOwner::Read)
        return;
    if (!KVZExchangeFileOwner::followsCloudNameRule(QFileInfo(kzeFile).fileName(), owner.diaryName)) {
        KVZMessageBox::warning(
            this, tr("Synchronisationsfehler"),
            tr("Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den "
               "Regeln zur automatischen Synchronisation entspricht.")
                .arg(kzeFile));
        return;
    }
    const QString openName = QFileInfo(document->getFilepath()).fileName();
    const QString automatic = cloudSync->checkSyncFileList4CloudFile(owner.diaryName);
    // Comparing the file name alone is enough to stop, even if the open diary lies in another
    // folder. The advice depends on the automatic list: switch synchronisation on, or just save.
    if (openName == owner.diaryName) {
        KVZMessageBox::warning(
            this, title,
            automatic.isEmpty()
                ? tr("Die Zieldatei %1 ist bereits geöffnet.\nSchalten Sie die automatische Synchronisation "
                     "ein, um "
                     "die Daten zu importieren.")
                      .arg(openName)
                : tr("Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist "
                     "eingeschaltet.\nSpeichern Sie die Datei, um die Daten zu importieren.")
                      .arg(openName));
        return;
    }

    const Buttons openOrCancel{{tr("Datei öffnen"), QMessageBox::AcceptRole},
                               {tr("Abbrechen"), QMessageBox::RejectRole}};
    QString target;
    // Set when the target comes from the manual list; it then skips the synchronisation before
    // opening and leads to switching the automatic one on afterwards.
    bool manual = false;
    if (!automatic.isEmpty()) {
        if (choose(
                this, QMessageBox::Information, title,
                tr("Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.\nFür diese Kelvodex-Datei ist "
                   "die "
                   "automatische Synchronisation bereits aktiviert.\nSoll die Kelvodex-Datei jetzt geöffnet "
                   "werden, um die Austauschdatei zu importieren?")
                    .arg(automatic),
                openOrCancel, firstImportIcon(), 0) != 0)
            return;
        target = automatic;
    }
    // Also asked when the automatic list had a match. A diary found here overrides that target
    // once the user agrees, so the manual way wins when both lists know the name.
    const QString listed = cloudSync->checkManualSyncFileList4File(owner.diaryName);
    if (!listed.isEmpty()) {
        if (choose(this, QMessageBox::Information, title,
                   tr("Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.\nFür diese Kelvodex-Datei "
                      "ist die "
                      "manuelle Synchronisation aktiviert.\nSoll die Kelvodex-Datei geöffnet und die "
                      "automatische "
                      "Synchronisation aktiviert werden, um die Austauschdatei zu importieren?")
                       .arg(listed),
                   openOrCancel, firstImportIcon(), 0) != 0)
            return;
        target = listed;
        manual = true;
    }
    // Neither list knows the diary, so it is created here. An empty path from placeNewDiary()
    // means cancelled or failed, and synchronisation is not switched on.
    if (target.isEmpty()) {
        if (placeNewDiary(owner.diaryName, cloudFolder, true).isEmpty())
            return;
        // Comes before the switch, so that startCloudSync() meets a document without the modified
        // mark.
        KVZDocument::setModified(false);
        switchCloudSyncOnSilently();
        return;
    }

    // Everything that can still be declined lies before closing: the questions above come first,
    // then the save, and a result other than 0 keeps the open document.
    if (KVZDocument::isModified() && saveDocument(false, false) != 0)
        return;
    if (!closeDocument(false))
        return;
    // The synchronisation runs while no document is open and before the target is opened, so
    // openDocument() reads the file as syncCloudFile() left it.
    if (!manual) {
        const int synced = cloudSync->syncCloudFile(target, cloudFolder);
        // These four results take the diary off the synchronisation list and end the command with
        // no document opened. Any other result, including other negative ones, continues with
        // opening.
        if (synced == -6 || synced == -4 || synced == -3 || synced == -2) {
            cloudSync->removeFromSyncFilelist(target);
            return;
        }
    }
    bool ok = true;
    if (!document->openDocument(target, ok)) {
        if (ok)
            KVZMessageBox::critical(this, tr("Fehler"),
                                    tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
        return;
    }
    decideSynchronised(target);
    // A diary from the manual list ends here once synchronisation is switched on; the import below
    // is for one that was already on the automatic list.
    if (manual) {
        switchCloudSyncOnSilently();
        return;
    }
    setCloudSyncActions(true);
    syncCompleterTexts();
    // The files are looked up in the cloud folder for this diary instead of using kzeFile alone,
    // so others waiting for the same diary are imported along with it.
    const QStringList files = cloudSync->cloudReportExchangeFiles(target, cloudFolder);
    // An empty list skips the import, and the diary is saved only when importExchangeFiles()
    // reports success.
    if (!files.isEmpty() && cloudSync->importExchangeFiles(*document, cloudFolder, files))
        saveDocument(false, true);
}

// Used for a diary that has just been placed or opened, so the document must be in place before
// the call.
void KVZMainWindow::switchCloudSyncOnSilently()
{
    // If the start fails, both actions keep their state; they change over only once
    // synchronisation really runs.
    if (!cloudSync->startCloudSync(true))
        return;
    ui.actionStartCloudSync->setEnabled(false);
    ui.actionStopCloudSync->setEnabled(true);
}
