// The two import runs: every waiting file of the cloud folder, or one chosen file; each
// ends with its result summary.
#include "kvzreportsynchronisation.h"

#include "ckzshared.h"
#include "kvzcommandlock.h"
#include "kvzdocument.h"
#include "kvzfileops.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsyncsummary.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>

namespace {
// One import at a time: a second one would merge into the reports the first is writing.
bool importRunning = false;

// Marks an import as running for as long as the object lives. The member entered reads the flag
// before the constructor body sets it, so only the outermost guard gets true, and only that one
// clears the flag. With an outer and an inner guard, the inner has entered == false and leaves the
// flag set when it goes; the outer resets it at its own end.
class RunGuard
{
public:
    RunGuard() : entered(!importRunning) { importRunning = true; }
    ~RunGuard()
    {
        if (entered)
            importRunning = false;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
    // false inside another import.
    bool entered;

private:
    // The window's commands wait until the run, its summary and its save are done.
    const KVZCommandLock lock;
};

// The %1 is still open in the returned text; callers fill in the path of the file that failed.
QString stoppedText()
{
    return KVZReportSynchronisation::tr(
        "Aufgrund von Fehlern beim Import der Austauschdatei \n%1.\nwurde die "
        "Synchronisation abgebrochen.\nBitte wenden Sie sich an den Support.");
}
} // namespace

// A file that cannot be opened counts as 0 reports, so it adds nothing to the total and raises no
// error here.
int KVZReportSynchronisation::reportCount(const QString& path)
{
    const KVZExchangeFile file(path, &checkedFiles);
    return file.isOpen() ? KVZExchangeFile::count(file.database(), KVZExchangeFile::Reports) : 0;
}

void KVZReportSynchronisation::keepWide(QMessageBox& box)
{
    // QMessageBox lays itself out and does not keep a width set from outside, so an extra grid row
    // spanning all columns carries a spacer that forces the width. If the layout is no grid, the
    // box stays as it is.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(ResultBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The text needs a %1 for the path. A failed removal only leads to a warning; both import runs
// ignore the result and carry on.
bool KVZReportSynchronisation::removeImportedFile(const QString& path, const QString& text)
{
    if (KVZFileOps::instance()->remove(path))
        return true;
    KVZMessageBox::warning(dialogParent, tr("Dateifehler"), text.arg(path));
    return false;
}

// ---- every waiting file of the cloud folder ----

int KVZReportSynchronisation::importCloudReportExchangeFiles(const QString& cloudFolder,
                                                             const QStringList& fileNames,
                                                             bool& masterDataImported)
{
    // Declared first so that it outlives everything below, including the summary box and the
    // removal of the files.
    const RunGuard run;
    if (fileNames.isEmpty() || !run.entered)
        return 0;
    showProgress();
    CKzShared::set_busy_cursor();

    // All files are counted before the first import, because each import is given the total over
    // the whole run.
    QStringList paths;
    QList<int> counts;
    int total = 0;
    for (const QString& name : fileNames) {
        paths << QDir::toNativeSeparators(cloudFolder + QLatin1Char('/') + name);
        counts << reportCount(paths.last());
        total += counts.last();
    }

    QStringList imported;
    QStringList importedPaths;
    QStringList notImported;
    bool stopped = false;
    bool masterDataCame = false;
    int offset = 0;
    // The offset says how many reports lie before the current file. With counts 3, 2 and 4 the
    // total is 9: if the first file succeeds with a counter of 3, the second starts at 3; if that
    // one gives answer 2, its counted 2 are added all the same and the third starts at 5.
    for (int i = 0; i < fileNames.size(); ++i) {
        int answer = 1;
        int counter = 0;
        if (!stopped) {
            bool fileMasterData = false;
            answer = importReportExchangeFile(paths.at(i), total, offset, counter, fileMasterData);
            // Accumulated over the files, so a later file without master data does not undo an
            // earlier one that had some.
            masterDataCame = masterDataCame || fileMasterData;
            if (answer == 0) {
                imported << fileNames.at(i);
                importedPaths << paths.at(i);
                offset += counter;
                continue;
            }
            // Answer 1 ends the run: the remaining files are not opened for import and are listed
            // as not imported. Other nonzero answers skip just this file.
            if (answer == 1) {
                showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"),
                            stoppedText().arg(paths.at(i)));
                stopped = true;
            }
        }
        notImported << fileNames.at(i);
        offset += counts.at(i);
    }
    // Progress window and busy cursor go before the summary, which waits for the user.
    hideProgress();
    CKzShared::restore_cursor();
    if (masterDataCame)
        masterDataImported = true;

    // Has to be built before clearResultList below, as it reads the results collected by the
    // imports. The files are deleted only after the summary, and only those with answer 0.
    const QString summary = KVZSyncSummary::fileBlock(imported, notImported) +
                            KVZSyncSummary::reportSections(resultList) +
                            KVZSyncSummary::companySections(deletedCompanies, keptCompanies);
    if (!summary.isEmpty())
        showCloudSummary(summary);
    clearResultList(resultList);
    for (const QString& path : qAsConst(importedPaths))
        removeImportedFile(path,
                           tr("Die importierte Austauschdatei\n%1\nkonnte nicht gelöscht werden.\nBitte "
                              "löschen Sie diese Datei manuell."));
    if (document)
        emit document->showUserIds(document);
    // The return value is 0 on every path; the caller learns of the outcome through
    // masterDataImported, which is only ever set to true here.
    return 0;
}

void KVZReportSynchronisation::showCloudSummary(const QString& summary)
{
    QMessageBox box(QMessageBox::Information, tr("Ergebnis der Synchronisation"), summary, QMessageBox::Ok,
                    dialogParent);
    // Without this QMessageBox guesses the format, and a summary that happens to contain tags
    // could be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowIcon(QIcon(QLatin1String(ProgressIcon)));
    keepWide(box);
    KVZSyncSummary::fitToScreen(box);
    KVZMessageBox::exec(box);
}

// ---- one chosen file ----

int KVZReportSynchronisation::importManualReportExchangeFile(const QString& path, bool& masterDataImported)
{
    const RunGuard run;
    if (!run.entered)
        return 0;
    progressTitle = tr("Import einer Austauschdatei");
    progressIcon = QLatin1String(ManualImportIcon);
    progressLine = tr("Import der Austauschdatei läuft.");
    showProgress();
    CKzShared::set_busy_cursor();

    const int total = reportCount(path);
    int counter = 0;
    bool fileMasterData = false;
    const int answer = importReportExchangeFile(path, total, 0, counter, fileMasterData);
    if (fileMasterData)
        masterDataImported = true;
    if (answer == 1)
        showMessage(QMessageBox::Warning, tr("Synchronisationsfehler"), stoppedText().arg(path));
    hideProgress();
    CKzShared::restore_cursor();

    // Worked out here because the list is cleared before the return value is decided.
    const bool databaseErrors =
        KVZSyncSummary::holds(resultList, KVZReportSynchronisationResult::DatabaseError);
    const QString sections = KVZSyncSummary::reportSections(resultList) +
                             KVZSyncSummary::companySections(deletedCompanies, keptCompanies);
    // Without any section there is nothing to ask, so the file is kept and no save is started.
    if (!sections.isEmpty()) {
        bool deleteFile = false;
        const bool saveNow = askAfterManualImport(
            sections + tr("\nNach dem Import von Berichten sollte das Kelvodex gespeichert werden.\n"), path,
            deleteFile);
        if (deleteFile)
            removeImportedFile(path,
                               tr("Die Austauschdatei\n%1\nkonnte nicht gelöscht werden.\nBitte löschen "
                                  "Sie diese Datei manuell."));
        const KVZShellHooks& shell = KVZShellHooks::instance();
        // The hooks may be unset, hence the checks. masterDataModified is set before saveDocument
        // runs so that the save can see it. Afterwards masterDataImported is cleared, as the
        // change has been dealt with here; if the user chooses to save later, it keeps its value
        // for the caller.
        if (saveNow) {
            if (shell.updateGui4ManualReportExchangeFileImport)
                shell.updateGui4ManualReportExchangeFileImport();
            if (masterDataImported)
                document->masterDataModified = true;
            if (shell.saveDocument)
                shell.saveDocument(false, true);
            masterDataImported = false;
        }
    }
    clearResultList(resultList);
    emit document->showUserIds(document);

    // A database error outweighs a successful answer: answer 0 with one DatabaseError result gives
    // -1, not 1. The value 0 is left for other answers and for a call made during another import.
    if (answer == 1 || answer == 2 || databaseErrors)
        return -1;
    return answer == 0 ? 1 : 0;
}

// Returns true for saving now. The check box counts whichever button was pressed, and deleteFile
// becomes false when no check box was offered.
bool KVZReportSynchronisation::askAfterManualImport(const QString& summary, const QString& path,
                                                    bool& deleteFile)
{
    QMessageBox box(QMessageBox::Information, tr("Ergebnis der Synchronisation"), summary,
                    QMessageBox::NoButton, dialogParent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowIcon(QIcon(QLatin1String(ManualImportIcon)));
    // A file under the temporary folder is not offered for deletion.
    QCheckBox* check = nullptr;
    // The temporary folder is converted to native separators and compared by case, so the path is
    // expected in that same form.
    if (!path.contains(QDir::toNativeSeparators(QDir::tempPath()), Qt::CaseSensitive)) {
        check =
            new QCheckBox(tr("Importierte Austauschdatei %1 löschen").arg(QFileInfo(path).fileName()), &box);
        check->setChecked(true);
        box.setCheckBox(check);
    }
    QPushButton* now = box.addButton(tr("Jetzt speichern"), QMessageBox::AcceptRole);
    QAbstractButton* later = box.addButton(tr("Später speichern"), QMessageBox::RejectRole);
    box.setDefaultButton(now);
    // Escape or closing the window therefore means saving later, while Enter means saving now.
    box.setEscapeButton(later);
    KVZSyncSummary::fitToScreen(box);
    const int answer = KVZMessageBox::exec(box);
    deleteFile = check && check->isChecked();
    // If the box reports no clicked button, the value returned by exec decides, and 0 counts as
    // saving now.
    const QAbstractButton* clicked = box.clickedButton();
    return clicked ? clicked == now : answer == 0;
}
