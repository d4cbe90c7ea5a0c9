// Creating, opening and closing documents, the window's close and the sample diary.
#include "kvzmainwindow.h"

#include "ckzsettings.h"
#include "kvzappfolders.h"
#include "kvzcloudsync.h"
#include "kvzcommandlock.h"
#include "kvzcompleterexchange.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilesizedialog.h"
#include "kvzmessagebox.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>

// Takes a diary through opening, creating and closing, all on the window's one document object.
// Opening settles the old diary first, then brings the file in step with the cloud, loads it and
// merges waiting exchange files; creating follows the same save and close order without the cloud
// exchange. closeDocument serves both and also the window's close, which stores the layout and
// offers a last synchronisation. syncDecision holds the cloud decision made for the current file.
void KVZMainWindow::syncCompleterTexts()
{
    KVZCompleterExchange(this).syncCompleterTexts();
}

bool KVZMainWindow::isInsideCloudFolder(const QString& path) const
{
    // Without a usable cloud folder the answer is false, so such a setting does not keep a file
    // from being opened.
    const QString cloudFolder = activeCloudFolder(true);
    if (cloudFolder.isEmpty() || !QFileInfo(cloudFolder).isDir())
        return false;
    // Both paths get native separators, since on Windows C:/a and C:\a would not match as text.
    const QString fileFolder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    return fileFolder.contains(QDir::toNativeSeparators(cloudFolder), Qt::CaseSensitive);
}

// Only runs started by the user are held back while a command lock is active; other roads pass,
// even during a locked command.
bool KVZMainWindow::runKeepsOut(Road road)
{
    return road == Road::User && KVZCommandLock::active();
}

// Returns 0 when the diary is open, 1 when a lock kept the run out or the file dialog was
// cancelled, and 2 when the path was refused or the closing or opening failed. A nonzero result of
// the save prompt is passed on unchanged.
int KVZMainWindow::openDocument(const QString& givenPath, bool noRecentEntry, bool skipSave, Road road)
{
    if (runKeepsOut(road))
        return 1;
    // The open brings the diary in step with its cloud copy and merges waiting files.
    const KVZCommandLock lock;
    // The file is chosen before the save prompt: cancelling the dialog leaves the open
    // diary as it was.
    QString path = givenPath;
    // Only a null path brings up the file dialog. An empty path that is not null skips it and ends
    // with 2 after the save prompt.
    if (path.isNull()) {
        path = KVZFileDialogHelper::getOpenFileName(this, tr("Dokument öffnen"), QString(),
                                                    tr("Kelvodex (*.kz2)"), nullptr, QFileDialog::Options(),
                                                    KVZFileDialogHelper::FileDialogDBOpen);
        if (path.isEmpty())
            return 1;
    }
    if (!skipSave) {
        const int saved = saveDocument(false, false);
        if (saved != 0)
            return saved;
    }
    if (path.isEmpty())
        return 2;
    // Tested before the old diary is closed, so a refused path leaves it open.
    if (isInsideCloudFolder(path)) {
        KVZMessageBox::critical(this, tr("Datei öffnen"),
                                tr("Sie können kein Kelvodex aus Ihrem Cloud-Ordner öffnen.\nUm die "
                                   "automatische Synchronisation für die "
                                   "Datei %1 einzuschalten, klicken "
                                   "Sie:\nSynchronisation->Automatisch->Erst-Import eines Kelvodexs von "
                                   "anderem Gerät per Cloud")
                                    .arg(QDir::toNativeSeparators(path)));
        return 2;
    }
    // No save question here, because it has already been dealt with above. With skipSave the old
    // diary is closed without one.
    if (document->isStateValid() && !closeDocument(false))
        return 2;

    // The decision and the cloud exchange come before the load, so that the document reads the
    // file as the synchronisation left it.
    decideSynchronised(path);
    const bool synchronised = syncDecision.synchronised;
    setCloudSyncActions(synchronised);

    QString cloudFolder;
    QStringList exchangeFiles;
    if (synchronised) {
        cloudFolder = activeCloudFolder(false);
        if (!cloudFolder.isEmpty()) {
            const int result = cloudSync->syncCloudFile(path, cloudFolder);
            // These four results take the file off the synchronisation list and switch its cloud
            // actions off; any other result leaves them on. The exchange files are collected in
            // either case.
            if (result == -6 || result == -4 || result == -3 || result == -2) {
                cloudSync->removeFromSyncFilelist(path);
                syncDecision.synchronised = false;
                setCloudSyncActions(false);
            }
            exchangeFiles = cloudSync->cloudReportExchangeFiles(path, cloudFolder);
        }
    }

    bool ok = true;
    if (!document->openDocument(path, ok)) {
        // The message appears only if the open failed while ok stayed true. A false ok suppresses
        // it, but the result is 2 both ways.
        if (ok) {
            KVZMessageBox::critical(this, tr("Fehler"),
                                    tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
        }
        return 2;
    }
    syncCompleterTexts();

    // The list was collected before the load, but the import needs the loaded document. A
    // successful merge is written to the file by the save further down.
    const bool merged =
        !exchangeFiles.isEmpty() && cloudSync->importExchangeFiles(*document, cloudFolder, exchangeFiles);
    if (!noRecentEntry)
        addRecentFile(document->getFilepath());
    warnAboutFileSize(path);
    if (merged)
        saveDocument(false, true);
    return 0;
}

// The result is true whatever the user chooses; the answers travel in the two reference
// parameters.
bool KVZMainWindow::askAboutFileSize(const QString& text, bool& dontShowAgain, bool& doExport)
{
    KVZFileSizeDialog dialog(this, text);
    KVZDialogs::exec(&dialog);
    dontShowAgain = dialog.dontShowAgain();
    doExport = dialog.doExport();
    return true;
}

void KVZMainWindow::warnAboutFileSize(const QString& path)
{
    // No warning when the document has it switched off or when exportedTo() is set.
    if (document->noFileSizeWarning() != 0 || document->exportedTo())
        return;
    const QString text = KVZFileSizeDialog::messageForFileSize(QFileInfo(path).size());
    bool dontShowAgain = false;
    bool doExport = false;
    // An empty text means that the size calls for no warning, and the dialog is then not opened.
    if (text.isEmpty() || !askAboutFileSize(text, dontShowAgain, doExport))
        return;
    // The choice is kept in the document, so it is saved at once. With both answers given, this
    // save comes before the export.
    if (dontShowAgain) {
        document->setNoFileSizeWarning();
        saveDocument(false, true);
    }
    if (doExport)
        on_actionExportMasterData_triggered();
}

bool KVZMainWindow::createDocument(bool hideSyncButton, Road road)
{
    if (runKeepsOut(road))
        return false;
    if (saveDocument(false, false) != 0)
        return false;
    // The old diary is closed before the new one is created, so after a failed creation it is no
    // longer open.
    if (document->isStateValid() && !closeDocument(false))
        return false;
    if (!document->createDocument(hideSyncButton)) {
        KVZMessageBox::critical(this, tr("Fehler"),
                                tr("Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!"));
        return false;
    }
    decideSynchronised(QString());
    setCloudSyncActions(false);
    syncCompleterTexts();
    return true;
}

// True means that no diary is open any more, which includes the case that none was open before. A
// save prompt that does not end with 0 gives false and leaves the diary open.
bool KVZMainWindow::closeDocument(bool askSave)
{
    if (!document->isStateValid())
        return true;
    if (askSave && saveDocument(false, false) != 0)
        return false;
    if (document->closeDocument())
        return true;
    KVZMessageBox::critical(this, tr("Fehler"),
                            tr("Beim Schließen des Dokuments ist ein Fehler aufgetreten!"));
    return false;
}

void KVZMainWindow::closeEvent(QCloseEvent* event)
{
    // A refusal comes before any other step, so the window stays open with nothing stored or
    // synchronised.
    if (runKeepsOut(Road::User) || !closeDocument(true)) {
        event->ignore();
        return;
    }
    CKzSettings settings;
    settings.setValue(GeometryKey, saveGeometry());
    // The layout is stored while the entry list dock still exists, because saveState records the
    // dock widgets and the dock is deleted below.
    settings.setValue(WindowStateKey, saveState(0));
    syncCompleterTexts();

    // Runs after the diary has been closed, so the synchronisation does not replace a file that
    // this window still has open.
    const QStringList changed = cloudSync->checkCloudSyncFileList4Sync();
    if (!changed.isEmpty()) {
        QString text = tr("Für folgende Dateien liegen neue Versionen vor:\n\n");
        for (const QString& path : changed)
            text += path + QStringLiteral("\n");
        text += tr("\nAutomatische Synchronisation jetzt starten?\n");
        const int answer =
            KVZMessageBox::choose(this, QMessageBox::Question, tr("Automatische Synchronisation"), text,
                                  {tr("Automatische Synchronisation starten"), tr("Abbrechen")}, 0, 1);
        const bool started = answer == 0;
        if (started)
            cloudSync->syncCloudSyncFileList();
    }
    // Clearing the pointers makes a second close event skip this block, so the dock is not deleted
    // twice.
    if (dockEntryList) {
        delete dockEntryList;
        dockEntryList = nullptr;
        dockWidgetEntryList = nullptr;
    }
    QMainWindow::closeEvent(event);
}

void KVZMainWindow::on_actionFileNew_triggered()
{
    createDocument(true);
}

void KVZMainWindow::on_actionFileOpen_triggered()
{
    // Only result 2 leads to a new diary. Cancelling the file dialog gives 1 and leaves everything
    // as it was.
    if (openDocument(QString(), false, false) == 2)
        createDocument(true);
}

QString KVZMainWindow::demoProjectPath()
{
    // The two parts are joined without a separator, so the folder constant has to end with one.
    return KVZAppFolders::resolve(QString::fromLatin1(DemoProjectFolder) +
                                  QString::fromLatin1(DemoProjectFile));
}

void KVZMainWindow::openDemoProject()
{
    // The sample diary stays out of the recent files, but the save prompt for the open diary still
    // comes first.
    openDocument(demoProjectPath(), true, false);
}

void KVZMainWindow::on_actionOpenDemoProject_triggered()
{
    openDemoProject();
}
