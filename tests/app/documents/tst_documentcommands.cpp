/*
 * Drives the main window's document commands (new, open, save, save as, follow-up diary, clean-up,
 * synchronisation, quitting) and checks what the user is asked and what ends up on disk. A test
 * queues its message box answers, choices, file names or dialog handlers first, then triggers the
 * command, then reads back the boxes shown, the file requests, the document's state and the files.
 * The queues come first because the command runs to its end inside the trigger. init() gives each
 * test a new temporary folder and a new window, and cleanup() takes the window away. Settings, the
 * modified flag, shell hooks and the record of boxes belong to the whole process, so they are
 * reset between tests, and whatever else a test changes there it puts back itself.
 */
#include "kvzallentrytablemodel.h"
#include "kvzappfolders.h"
#include "kvzcloudsync.h"
#include "kvzcommandlock.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzfilefixtures.h"
#include "kvzfilesizeconfigdialog.h"
#include "kvzfilesizedialog.h"
#include "kvzlockinfo.h"
#include "kvzmainwindow.h"
#include "kvzmanualsynclist.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzreportsynchronisation.h"
#include "kvzschemadb.h"
#include "kvzshellhooks.h"
#include "kvzsleep.h"
#include "kvzsyncfiletime.h"
#include "kvztestsupport.h"
#include "kvztipswidget.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {
// Compared as a whole sentence, so a different box, or the same one reworded, fails the tests that
// expect the save question.
const QString SavePrompt =
    QStringLiteral("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?");

// A file that cannot be opened gives an empty array, just as an empty file does. Callers that
// compare two reads therefore rely on the first read having found a diary with content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The titles come in the order the boxes were shown since the last clearShown(). Comparing the
// whole list thus checks the number and the order of the boxes as well as their titles.
QStringList titles()
{
    QStringList out;
    for (const auto& box : KVZMessageBox::shown())
        out << box.title;
    return out;
}

// Records the report rows posted on the bus.
class RowReceiver : public QObject
{
public:
    // Holds argument 0 of each event received, in order of arrival. It stays empty until posted
    // events are delivered, so a test has to run sendPostedEvents() before it reads the list.
    QList<int> rows;
    // Registers for one kind of event. The destructor takes the registration back, since the
    // receiver lives on a test's stack while the controller is a process-wide instance.
    RowReceiver() { KzEventsController::instance()->append(this, EVENT_CURRENT_REPORT_ROW); }
    ~RowReceiver() override { KzEventsController::instance()->remove(this); }

protected:
    void customEvent(QEvent* event) override
    {
        // The cast drops events that are not a KzEvent, so Qt's own custom events cannot add a
        // row.
        if (auto* e = dynamic_cast<KzEvent*>(event))
            rows << e->argument(0).toInt();
    }
};
} // namespace

// Qt Test runs each private slot that returns void and takes no parameters as a test, once per row
// if a slot of the same name ending in _data fills a table. The helpers above "private slots" are
// plain methods and are left alone. init() and cleanup() surround every single row, so rows cannot
// lean on each other's files.
class TstDocumentCommands : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Declared after dir and so destroyed before it: the window lets go of its diary before the
    // folder with the files is deleted. In init() the same holds, because cleanup() has already
    // reset the window when dir is replaced.
    std::unique_ptr<KVZMainWindow> w;

    // Builds a path and creates nothing. The name may hold subfolders, such as
    // "Baustelle/Bestand.kz2", but the test has to make them first.
    QString path(const QString& name) const { return dir->filePath(name); }

    // Google Drive chosen, its root under the test folder; answers the cloud folder.
    QString useCloud()
    {
        // The setting names the root "drive", while the folder the program works in is
        // "drive/Apps/Tramveld" below it. It is created here so that tests can put files there at
        // once.
        QDir().mkpath(path(QStringLiteral("drive/Apps/Tramveld")));
        QSettings().setValue(KVZMainWindow::ActiveCloudKey, 2);
        QSettings().setValue(KVZCloudFolders::GDriveFolderKey, path(QStringLiteral("drive")));
        // The window was built in init(), before this setting was written, so its own field is set
        // as well.
        w->activeCloud = 2;
        return path(QStringLiteral("drive/Apps/Tramveld"));
    }

    // The diary on the list of automatically synchronised diaries, with the times of now.
    void listForSync(const QString& diary, const QString& cloudFile = QString())
    {
        // The pair is the local file's time first, then the cloud copy's. A file changed after
        // this call no longer matches its recorded time, which is how the tests produce a diary
        // that needs synchronising. Without cloudFile the diary is listed with no cloud copy
        // behind it.
        w->cloudSync->addSyncFile2List(diary, {KVZSyncFileTime::of(diary), KVZSyncFileTime::of(cloudFile)});
    }

    // The diary's own save dialogs start in the test folder; the open diary is saved where
    // the command needs one.
    void prepareDiaryCommand(const QString& command)
    {
        // These two commands start from a diary that already has a file. The others run on the
        // unsaved diary init() leaves open, because that is what makes them ask for a name.
        if (command == "save as" || command == "follow-up")
            saveAs(QStringLiteral("Bestand.kz2"));
        QSettings().setValue(QStringLiteral("fileDialogPaths/DBSavePath"), dir->path());
        // The memory card command asks for a second target, and that folder is kept in a settings
        // group of its own. Pointing it at the test folder lets the test look for both files
        // through path().
        QSettings card;
        card.beginGroup(KVZManualSyncList::Group);
        card.setValue(KVZReportSynchronisation::SdCardFolderKey, dir->path());
    }

    // Runs a command that writes a diary under a name the user chooses, answering the
    // questions before its first save dialog.
    void runDiaryCommand(const QString& command)
    {
        if (command == "save as") {
            w->ui.actionFileSaveAs->trigger();
        } else if (command == "save") {
            w->ui.actionFileSave->trigger();
        } else if (command == "follow-up") {
            w->ui.actionExportMasterData->trigger();
        } else if (command == "memory card") {
            // The new diary has no file yet. Save answers the question about that and leads to the
            // first save dialog.
            KVZMessageBox::setNextAnswer(QMessageBox::Save);
            w->ui.actionExportDatabaseBySdCard->trigger();
        } else if (command == "cloud") {
            useCloud();
            // Answers are used up in the order they were queued: Ok goes to the command's own
            // question, Save to the one about the unsaved diary. Swapped, each would reach the
            // wrong box.
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            KVZMessageBox::setNextAnswer(QMessageBox::Save);
            w->ui.actionStartCloudSync->trigger();
        } else {
            // Every name not matched above ends here; the tables pass "vondramat".
            KVZMessageBox::setNextAnswer(QMessageBox::Save);
            w->ui.widgetEntry->ui.pbStartVondrasuite->click();
        }
    }

    // Saves the open diary through the real command and leaves the new file open. The returned
    // path is the given name unchanged, so callers pass it with ".kz2"; without it the diary would
    // be stored under a name other than the one returned.
    QString saveAs(const QString& name)
    {
        KVZFileDialogHelper::setNextFileName(path(name));
        w->ui.actionFileSaveAs->trigger();
        return path(name);
    }

private slots:
    void init()
    {
        // Cleared before the window is built, so that it starts without the recent files, cloud
        // choice or geometry an earlier test stored.
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setNextFileNames({});
        KVZFileDialogHelper::takeNextAnswer({}); // drop a queued answer of an earlier test
        // The flag is static and outlives the previous test's window. Left set, it would make the
        // next test's first command ask whether to save.
        KVZDocument::setModified(false);
        dir = std::make_unique<QTemporaryDir>();
        w = std::make_unique<KVZMainWindow>();
        // Program code reaches the window through this plain global pointer, so it has to follow
        // the new window here and be cleared in cleanup().
        mainWindow = w.get();
        // Cleared a second time because building the window may show boxes of its own; tests count
        // from zero after this.
        KVZMessageBox::clearShown();
    }

    void cleanup()
    {
        // The window is already gone when a test destroyed it itself, as
        // leavingWithTheFocusInAField() does, and there is no valid document after a failed open.
        // In both cases there is nothing to close.
        if (w && w->document->isStateValid())
            w->document->closeDocument();
        w.reset();
        // Cleared after the window is destroyed, so its destructor still finds the pointer, while
        // nothing later can reach a deleted window through it.
        mainWindow = nullptr;
    }

    void newWithoutChangesAsksNothing()
    {
        const QString a = saveAs(QStringLiteral("a.kz2"));
        // Drops anything the preparing save showed, so the check below speaks of the "new" command
        // alone.
        KVZMessageBox::clearShown();
        w->ui.actionFileNew->trigger();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(w->document->isStateNew());
        QCOMPARE(w->windowTitle(), QStringLiteral("Neues Dokument - Kelvodex"));
        QVERIFY(QFileInfo::exists(a));
    }

    void savePromptAnswers_data()
    {
        // In each row "replaced" and "stillModified" are opposites: either the new diary takes
        // over and the change is settled, or the old diary stays with its change pending.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("stillModified");
        QTest::newRow("cancel keeps everything") << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("discard lets it go") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("save writes first") << int(QMessageBox::Save) << true << false;
    }

    void savePromptAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QFETCH(bool, stillModified);
        const QString a = saveAs(QStringLiteral("prompt.kz2"));
        // Setting the flag is enough to bring up the question; no entry has to be edited for it.
        KVZDocument::setModified(true);
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        w->ui.actionFileNew->trigger();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QStringLiteral("Dokument geändert"));
        QCOMPARE(box.text, SavePrompt);
        QStringList buttons = box.buttons;
        // Sorted because the check is about which buttons there are, not about the order in which
        // the box lists them.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Cancel", "Discard", "Save"}));
        QCOMPARE(box.parent.data(), w.get());
        QCOMPARE(w->document->isStateNew(), replaced);
        QCOMPARE(KVZDocument::isModified(), stillModified);
        // After Cancel the flag alone would not show which diary is open, so the path is compared
        // too.
        if (!replaced)
            QCOMPARE(w->document->getFilepath(), a);
    }

    void crashRemnantAsksAtQuit_data()
    {
        // "stored" is the weather text expected in the diary's file after quitting; empty means
        // the recovered text never got there.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Speichern stores it") << int(QMessageBox::Save) << "Sturm";
        QTest::newRow("Verwerfen leaves the file as it was") << int(QMessageBox::Discard) << "";
    }

    // The last state a crash left in the working copy opens after its notice and is not the
    // file's: quitting asks, "Speichern" stores it, "Verwerfen" leaves the file as it was.
    void crashRemnantAsksAtQuit()
    {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        const QString diary = saveAs(QStringLiteral("Halle.kz2"));
        // Closing comes first because the remnant is laid out by hand next. QFile::copy() does not
        // overwrite, so the copy below succeeds only if closing has removed the real working copy.
        QVERIFY(w->closeDocument(false));
        const QString working = KVZLockInfo::workingCopyFor(diary);
        QVERIFY(QFile::copy(diary, working));
        // Changes the working copy and not the diary, so the two files differ by exactly this
        // text. With the lock file written next, the folder looks as it would after a crash in the
        // middle of an edit.
        QVERIFY(KvzTest::execOnFile(working, {"UPDATE entry SET env_weather3 = 'Sturm'"}));
        QVERIFY(KVZLockInfo::write(KVZLockInfo::pathFor(diary)));
        const QByteArray before = readAll(diary);

        KVZMessageBox::clearShown();
        QCOMPARE(w->openDocument(diary, true, true), 0);
        // Opening shows the notice and nothing else; the question about saving has to wait until
        // the user leaves.
        QCOMPARE(titles(), QStringList{"Datei öffnen"});
        QCOMPARE(w->ui.widgetEntry->ui.entrydataEnvWeather3->text(), QStringLiteral("Sturm"));
        // The window has to be on the screen first, otherwise the later check that it is no longer
        // visible would pass without any closing.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        KvzTest::requestClose(w.get());
        QCoreApplication::processEvents();

        // The list was not cleared after opening, so it holds the notice first and the question
        // second.
        QCOMPARE(titles(), (QStringList{"Datei öffnen", "Dokument geändert"}));
        QVERIFY(!w->isVisible());
        // With the working copy gone, the next open finds no remnant and does not repeat the
        // notice.
        QVERIFY(!QFileInfo::exists(working));
        // A new diary has one report, so group_concat() gives just that report's text. A NULL and
        // an empty text both arrive here as an empty string.
        QCOMPARE(KvzTest::scalarInFile(diary, "SELECT group_concat(env_weather3) FROM entry").toString(), stored);
        // Stricter than the query above: after discarding, not a single byte of the file may have
        // changed.
        if (answer == QMessageBox::Discard)
            QCOMPARE(readAll(diary), before);
    }

    // Edits the editor could not write are neither saved past nor dropped unasked.
    void unwrittenEditsStopTheSave_data()
    {
        // "explicitSave" is passed on as the second argument of saveDocument(). "result" is its
        // return value, where 0 lets the caller go on and 1 stops it. An answer of 0 stands for no
        // queued answer, since the save command is expected to ask nothing.
        QTest::addColumn<bool>("explicitSave");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("questions");
        QTest::newRow("save command") << true << 0 << 1 << 0;
        QTest::newRow("leaving, save") << false << int(QMessageBox::Save) << 1 << 1;
        QTest::newRow("leaving, discard") << false << int(QMessageBox::Discard) << 0 << 1;
    }

    void unwrittenEditsStopTheSave()
    {
        QFETCH(bool, explicitSave);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(int, questions);
        const QString a = saveAs(QStringLiteral("ungeschrieben.kz2"));
        QFile file(a);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        auto& hooks = KVZShellHooks::instance();
        const auto editorSubmit = hooks.submitEdits;
        // Stands in for an editor that could not write its fields into the diary. The real hook is
        // kept above so that it can be put back.
        hooks.submitEdits = [] { return false; };
        KVZMessageBox::clearShown();
        if (answer)
            KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        // The document itself is unchanged: only the editor holds edits.
        KVZDocument::setModified(false);
        const int saved = w->saveDocument(false, explicitSave);
        // Put back before the checks, because a failing check leaves the function at once and
        // cleanup() would then close the diary with the failing hook still in place.
        hooks.submitEdits = editorSubmit;
        QCOMPARE(saved, result);
        QCOMPARE(KVZMessageBox::shown().size(), questions);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Holds for all three rows, the two that chose to save included: while the edits cannot be
        // written, the file is not touched.
        QCOMPARE(file.readAll(), before);
    }

    void savingANewDocumentAsksForAName()
    {
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Save);
        // Save was chosen, but a diary without a file needs a name first. Giving none has to
        // cancel the whole command, or the change would be lost.
        KVZFileDialogHelper::setNextFileNames({}); // the save dialog is closed
        // False tells the caller that no new diary was made; the old one is still there with its
        // change, as the checks below confirm.
        QVERIFY(!w->createDocument(true));
        const auto requests = KVZFileDialogHelper::requests();
        QCOMPARE(requests.last().caption, QStringLiteral("Datei speichern"));
        QCOMPARE(requests.last().filter, QStringLiteral("Kelvodex (*.kz2)"));
        QVERIFY(KVZDocument::isModified());
        QVERIFY(w->document->isStateNew());
        // The same rule through saveDocument(): 1 means that the caller may not go on to replace
        // the diary.
        QCOMPARE(w->saveDocument(false, false), 1);
    }

    void saveMenuOnNewDocumentCancelled()
    {
        KVZFileDialogHelper::setNextFileNames({});
        w->ui.actionFileSave->trigger();
        QVERIFY(w->document->isStateNew());
        // A cancelled save must leave no trace of a file: no recent entry, and the title of an
        // untitled diary.
        QVERIFY(w->recentFileList.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Neues Dokument - Kelvodex"));
    }

    void saveAsAddsTheDiarySuffix()
    {
        KVZFileDialogHelper::setNextFileName(path(QStringLiteral("ohne_endung")));
        w->ui.actionFileSaveAs->trigger();
        // The suffix has to be added before the name is passed on, so that path, recent list and
        // title agree: "ohne_endung" becomes "ohne_endung.kz2" in all three.
        QCOMPARE(w->document->getFilepath(), path(QStringLiteral("ohne_endung.kz2")));
        QCOMPARE(w->recentFileList.first(), path(QStringLiteral("ohne_endung.kz2")));
        QCOMPARE(w->windowTitle(), QStringLiteral("ohne_endung.kz2 - Kelvodex"));
    }

    // "Speichern unter" starts in the diary's folder with the diary's name, wherever the last
    // diary was saved to, in Qt's own dialog and where the desktop's is allowed: the folder is
    // the dialog's directory and the diary's whole path its selection. A name typed there and
    // Return put the copy beside the diary.
    void saveAsStartsAtTheDiary_data()
    {
        // Decides whether Qt is told to use its own dialog; the expected start folder and
        // selection are the same either way.
        QTest::addColumn<bool>("qtOwn");
        QTest::newRow("Qt's dialog") << true;
        QTest::newRow("the desktop's allowed") << false;
    }

    void saveAsStartsAtTheDiary()
    {
        QFETCH(bool, qtOwn);
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("Baustelle")));
        const QString diary = saveAs(QStringLiteral("Baustelle/Bestand.kz2"));
        // A decoy: the remembered save folder now points elsewhere. Were the dialog to start from
        // it, folder and selection would differ from the diary's.
        QSettings().setValue(QStringLiteral("fileDialogPaths/DBSavePath"), path(QStringLiteral("woanders")));
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, qtOwn);
        QString folder;
        QStringList selected;
        // The handler runs on the real dialog inside the trigger. It has to read folder and
        // selection before the name is typed, since typing changes the selection. It captures
        // local variables by reference, so it must be used up before this function returns.
        KVZFileDialogHelper::setNextDialogHandler([&](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            selected = dialog.selectedFiles();
            return KvzTest::typeFileName(QStringLiteral("Kopie"))(dialog);
        });
        w->ui.actionFileSaveAs->trigger();
        // The attribute applies to the whole application and is reset before the checks, since a
        // failing check would otherwise leave it set for later tests.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);

        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, diary);
        QCOMPARE(folder, path(QStringLiteral("Baustelle")));
        QCOMPARE(selected, QStringList{diary});
        // "Kopie" typed in the folder "Baustelle" gives "Baustelle/Kopie.kz2": the suffix is added
        // and the folder is the diary's, not the remembered one.
        QCOMPARE(w->document->getFilepath(), path(QStringLiteral("Baustelle/Kopie.kz2")));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("Baustelle/Kopie.kz2"))));
    }

    // "Speichern unter" with a name in a folder that does not exist ("Haus 3/4", typed in Qt's
    // dialog, or as a dialog gives it): one sentence names the name and the cause, the dialog
    // comes again in the folder there is, and nothing is written; the diary stays open as it was.
    void saveAsIntoAFolderThatDoesNotExist_data()
    {
        // A typed name passes through Qt's dialog, a given one comes back as the finished result.
        // Both have to end in the same message.
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed in Qt's dialog") << true;
        QTest::newRow("given by the dialog") << false;
    }

    void saveAsIntoAFolderThatDoesNotExist()
    {
        QFETCH(bool, typed);
        const QString diary = saveAs(QStringLiteral("Bestand.kz2"));
        KVZDocument::setModified(true);
        const QByteArray stored = readAll(diary);
        // The listing covers folders as well as files, so the comparison at the end also notices
        // if "Haus 3" had been created to make the name work.
        const QStringList files = QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        KVZMessageBox::clearShown();
        const int asked = KVZFileDialogHelper::requests().size();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        if (typed)
            KVZFileDialogHelper::setNextDialogHandler(KvzTest::typeFileName(QStringLiteral("Haus 3/4")));
        else
            KVZFileDialogHelper::setNextFileName(path(QStringLiteral("Haus 3/4")));
        // Answers the dialog that comes back after the warning. With no name queued it counts as
        // cancelled, which ends the command.
        KVZFileDialogHelper::setNextFileNames({});
        w->ui.actionFileSaveAs->trigger();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);

        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
        // "Haus 3/4" is read as the file "4" in the folder "Haus 3". The sentence quotes the name
        // with its suffix, as it would have been written, and names the folder as the cause.
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Die Datei „Haus 3/4.kz2“ lässt sich nicht speichern: Der Ordner „Haus 3“ "
                                "existiert nicht."));
        // Two requests: the one that gave the bad name and the repeated one that was cancelled.
        // The second starts at the diary again and not at the folder that is missing.
        QCOMPARE(KVZFileDialogHelper::requests().size(), asked + 2);
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, diary);
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
        QCOMPARE(readAll(diary), stored);
        QVERIFY(w->document->isStateValid());
        QCOMPARE(w->document->getFilepath(), diary);
        QVERIFY(KVZDocument::isModified());
    }

    // "Kelvodex Folgedatei anlegen" with a name typed without ".kz2" into the real save dialog:
    // the follow-up diary, its lock file and the title carry the suffix, and "Öffnen" lists it.
    void followUpDiaryTypedWithoutSuffix()
    {
        saveAs(QStringLiteral("Kita_Sonnenblume_2026.kz2"));
        KVZMessageBox::clearShown();
        // Works on the real dialog instead of queueing a finished path, because the suffix is what
        // is being tested and has to be missing from the typed text.
        KVZFileDialogHelper::setNextDialogHandler(
            KvzTest::typeFileName(QStringLiteral("Kita_Sonnenblume_2027")));
        w->ui.actionExportMasterData->trigger();

        const QString followUp = path(QStringLiteral("Kita_Sonnenblume_2027.kz2"));
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QStringLiteral("Stammdaten Export"));
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, dir->path());
        QCOMPARE(w->document->getFilepath(), followUp);
        QVERIFY(w->document->exportedFrom());
        QVERIFY(QFileInfo::exists(followUp));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("Kita_Sonnenblume_2027"))));
        // The lock file's name follows from the diary's: "Kita_Sonnenblume_2027.kz2" goes with
        // "Kita_Sonnenblume_2027.udf". Neither the bare typed name nor a lock name without its dot
        // may appear, which is what a suffix added too late would leave behind.
        QVERIFY(QFileInfo::exists(path(QStringLiteral("Kita_Sonnenblume_2027.udf"))));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("Kita_Sonnenblume_2027udf"))));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kita_Sonnenblume_2027.kz2 - Kelvodex"));

        QStringList listed;
        // Looks at what the open dialog lists and then rejects it, so the follow-up diary stays
        // open for the last check.
        KVZFileDialogHelper::setNextDialogHandler([&](QFileDialog& dialog) {
            listed = KvzTest::listedFiles(dialog, dir->path());
            return int(QDialog::Rejected);
        });
        w->ui.actionFileOpen->trigger();
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QStringLiteral("Dokument öffnen"));
        listed.sort();
        // Both diaries are listed and the lock files beside them are not.
        QCOMPARE(listed, (QStringList{"Kita_Sonnenblume_2026.kz2", "Kita_Sonnenblume_2027.kz2"}));
        QCOMPARE(w->document->getFilepath(), followUp);
    }

    // Every command that writes a diary under a name the user types: each name typed without
    // ".kz2" into the real save dialog is written with it; the diary open afterwards has its
    // lock file and title by that name.
    void everyDiaryDialogAddsTheSuffix_data()
    {
        QTest::addColumn<QString>("command");
        // The captions are in the order in which the dialogs come. The memory card row has two
        // because an unsaved diary is first stored under its own name and then written to the
        // card's folder.
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Speichern unter") << "save as" << QStringList{"Datei speichern"};
        QTest::newRow("Speichern, new diary") << "save" << QStringList{"Datei speichern"};
        QTest::newRow("Kelvodex Folgedatei anlegen") << "follow-up" << QStringList{"Stammdaten Export"};
        QTest::newRow("memory card, new diary")
            << "memory card" << QStringList{"Kelvodex speichern", "Export-Ordner wählen"};
        QTest::newRow("automatic synchronisation, new diary") << "cloud" << QStringList{"Datei speichern"};
        QTest::newRow("Vondramat, new diary") << "vondramat" << QStringList{"Datei speichern"};
    }

    void everyDiaryDialogAddsTheSuffix()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, captions);
        prepareDiaryCommand(command);
        // The first name is for the diary itself, the second for the memory card. A row can
        // therefore have at most two captions.
        const QStringList typed{QStringLiteral("Neubau_Halle_3"), QStringLiteral("Speicherkarte")};
        for (int i = 0; i < captions.size(); ++i)
            KVZFileDialogHelper::setNextDialogHandler(KvzTest::typeFileName(typed.at(i)));
        // Counted after the preparation, which may already have used a save dialog of its own;
        // only requests from here on belong to the command.
        const int asked = KVZFileDialogHelper::requests().size();
        runDiaryCommand(command);

        QStringList asking;
        for (const auto& request : KVZFileDialogHelper::requests().mid(asked))
            asking << request.caption;
        // Checks number and order together: a dialog that is missing, extra or out of turn makes
        // the lists differ.
        QCOMPARE(asking, captions);
        for (int i = 0; i < captions.size(); ++i) {
            QVERIFY2(QFileInfo::exists(path(typed.at(i) + ".kz2")), qPrintable(typed.at(i)));
            QVERIFY2(!QFileInfo::exists(path(typed.at(i))), qPrintable(typed.at(i)));
        }
        // The diary that stays open is the one named first, for the memory card too; the second
        // file is a copy and is not opened.
        const QString open = path(typed.first() + ".kz2");
        QCOMPARE(w->document->getFilepath(), open);
        QVERIFY(QFileInfo::exists(path(typed.first() + ".udf")));
        QCOMPARE(w->windowTitle(), typed.first() + ".kz2 - Kelvodex");
    }

    // The desktop's dialog gives the name as typed and has asked nothing: "Probe" typed where
    // "Probe.kz2" exists. The question comes once, about "Probe.kz2"; "Nein" shows the dialog
    // again at that name, and cancelling it leaves the file as it was.
    void everyDiaryRoadAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Speichern unter") << "save as"
                                         << "Datei speichern";
        QTest::newRow("Speichern, new diary") << "save"
                                              << "Datei speichern";
        QTest::newRow("Kelvodex Folgedatei anlegen") << "follow-up"
                                                     << "Stammdaten Export";
        QTest::newRow("memory card, new diary") << "memory card"
                                                << "Kelvodex speichern";
        QTest::newRow("automatic synchronisation, new diary") << "cloud"
                                                              << "Datei speichern";
        QTest::newRow("Vondramat, new diary") << "vondramat"
                                              << "Datei speichern";
    }

    void everyDiaryRoadAsksBeforeReplacing()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        prepareDiaryCommand(command);
        const QString existing = path(QStringLiteral("Probe.kz2"));
        // Not a working diary, just bytes that can be recognised. If they come back unchanged,
        // nothing was written over them.
        const QByteArray before = "SQLite format 3 – the diary of another site";
        QVERIFY(KvzTest::writeBytes(existing, before));
        // For "save as" and "follow-up" this is the diary stored during the preparation; for the
        // others it is the path of a diary not saved yet.
        const QString open = w->document->getFilepath();
        KVZMessageBox::clearShown();
        const int asked = KVZFileDialogHelper::requests().size();
        // Queues both steps before the command runs: the name "Probe" without its suffix, then the
        // cancelling of the dialog that comes again.
        KvzTest::typeAsDesktopThenCancel(path(QStringLiteral("Probe")));
        // The command's own questions come first; "Nein" is the default of the replace question.
        runDiaryCommand(command);

        KvzTest::verifyAskedOnceAbout(caption, existing, asked);
        // A failing check inside the helper returns from the helper alone. Without this question
        // the test would carry on after a failure.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(KvzTest::readBytes(existing), before);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("Probe"))));
        // The lock file must be missing as well, since one left beside the foreign diary would
        // mark it as in use.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("Probe.udf"))));
        QCOMPARE(w->document->getFilepath(), open);
    }

    void saveOfUnchangedDocumentWritesWithoutQuestion()
    {
        const QString a = saveAs(QStringLiteral("unveraendert.kz2"));
        // Emptied so that the save has to enter the diary again. The entry below then shows that
        // the command ran to its end although nothing had changed.
        w->recentFileList.clear();
        KVZMessageBox::clearShown();
        RowReceiver receiver;
        w->ui.actionFileSave->trigger();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(w->recentFileList, QStringList{a});
        // Delivers events that were posted and not sent, so that an empty list below means none
        // was posted rather than none had arrived yet.
        QCoreApplication::sendPostedEvents();
        // The new diary's one report stays shown and selected; no table is sent to the
        // report's row.
        QVERIFY(receiver.rows.isEmpty());
        QCOMPARE(w->getCurrentWidgetEntryRow(), 0);
        QCOMPARE(w->dockWidgetEntryList->ui.tableViewEntriesAll->currentIndex().row(), 0);
        // Going on to another command without changes writes nothing and asks nothing.
        QCOMPARE(w->saveDocument(false, false), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void openCancelledKeepsTheDocument()
    {
        const QString a = saveAs(QStringLiteral("vorher.kz2"));
        KVZDocument::setModified(true);
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setNextFileNames({});
        w->ui.actionFileOpen->trigger();
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QStringLiteral("Dokument öffnen"));
        // The diary is modified, yet nothing is asked: the file dialog comes first, and cancelling
        // it ends the command before the question about the changes is due.
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(w->document->getFilepath(), a);
        QVERIFY(KVZDocument::isModified());
    }

    void cleanUpOfAnUntitledDiaryAsksForItsFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("named") << "bereinigt.kz2";
        QTest::newRow("dialog cancelled") << "";
    }

    void cleanUpOfAnUntitledDiaryAsksForItsFile()
    {
        QFETCH(QString, fileName);
        // Replaces the waiting with nothing so the test does not spend time on it; it is set back
        // right after the command.
        KVZSleep::setSleepFunction([](int) {});
        KVZDocument::setModified(true);
        // Agrees to the clean-up itself. The diary has no file, so the name queued next decides
        // whether it can go ahead.
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZFileDialogHelper::setNextFileNames(fileName.isEmpty() ? QStringList{}
                                                                 : QStringList{path(fileName)});
        w->ui.actionCompactDB->trigger();
        KVZSleep::setSleepFunction(nullptr);
        // True in both rows: whether cleaned up or cancelled, the user is not left without an open
        // diary.
        QVERIFY(w->document->isStateValid());
        if (fileName.isEmpty()) {
            // Cancelling the name leaves everything as it was, an untitled diary with its change
            // still pending.
            QVERIFY(w->document->isStateNew());
            QVERIFY(KVZDocument::isModified());
            return;
        }
        QCOMPARE(w->document->getFilepath(), path(fileName));
        QVERIFY(!w->document->isStateNew());
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Die Datenbank wurde erfolgreich bereinigt."));
        // Every later save works.
        KVZDocument::setModified(true);
        QCOMPARE(w->saveDocument(false, true), 0);
    }

    void openPutsTheFileFirst()
    {
        const QString a = saveAs(QStringLiteral("erst.kz2"));
        w->ui.actionFileNew->trigger();
        const QString b = saveAs(QStringLiteral("zweit.kz2"));
        // The latest file comes first: "erst" was saved before "zweit", so the list is zweit,
        // erst.
        QCOMPARE(w->recentFileList, (QStringList{b, a}));
        KVZFileDialogHelper::setNextFileName(a);
        w->ui.actionFileOpen->trigger();
        QCOMPARE(w->document->getFilepath(), a);
        // Opening "erst" moves its entry to the front and does not add a second one, so the list
        // still holds two names.
        QCOMPARE(w->recentFileList, (QStringList{a, b}));
        QCOMPARE(w->windowTitle(), QStringLiteral("erst.kz2 - Kelvodex"));
    }

    void emptyPathOpensNothingWithoutDialog()
    {
        const int before = KVZFileDialogHelper::requests().size();
        // 2 is the result for an open that did not take place, the same as for a refused and for a
        // missing file.
        QCOMPARE(w->openDocument(QStringLiteral(""), false, true), 2);
        QCOMPARE(KVZFileDialogHelper::requests().size(), before);
        QVERIFY(w->document->isStateNew()); // nothing was closed
    }

    void filesInTheCloudFolderAreRefused_data()
    {
        QTest::addColumn<QString>("subPath");
        QTest::newRow("in the cloud folder") << "drive/Apps/Tramveld/a.kz2";
        QTest::newRow("below it") << "drive/Apps/Tramveld/unter/a.kz2";
    }

    void filesInTheCloudFolderAreRefused()
    {
        QFETCH(QString, subPath);
        // Makes the subfolder for the second row. The diary "a.kz2" itself is created in neither,
        // since the folder alone decides.
        QDir().mkpath(useCloud() + QStringLiteral("/unter"));
        const QString a = saveAs(QStringLiteral("lokal.kz2"));
        KVZMessageBox::clearShown();
        QCOMPARE(w->openDocument(path(subPath), false, true), 2);
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Datei öffnen"));
        QVERIFY(box.text.contains(QDir::toNativeSeparators(path(subPath))));
        // This tells a refusal from a failed open. Both return 2, but a missing file leaves no
        // document, as failedOpenLeavesNoDocument() shows, while a refusal comes before anything
        // is closed.
        QCOMPARE(w->document->getFilepath(), a); // still open
    }

    void missingCloudFolderRefusesNothing()
    {
        useCloud();
        // The cloud stays chosen while its folder points nowhere. The check for the cloud folder
        // must then not match ordinary paths, or no diary could be opened.
        QSettings().setValue(KVZCloudFolders::GDriveFolderKey, path(QStringLiteral("gibtsnicht")));
        const QString a = saveAs(QStringLiteral("x.kz2"));
        w->ui.actionFileNew->trigger();
        QCOMPARE(w->openDocument(a, false, true), 0);
    }

    void failedOpenLeavesNoDocument()
    {
        QCOMPARE(w->openDocument(path(QStringLiteral("fehlt.kz2")), false, true), 2);
        // The previous diary was closed before the file turned out to be missing, so no document
        // is open now. cleanup() allows for this state.
        QVERIFY(!w->document->isStateValid());
        QVERIFY(!KVZMessageBox::shown().isEmpty());
        QVERIFY(w->recentFileList.isEmpty());
    }

    // "Kelvodex Folgedatei anlegen" on a diary never saved names that reason and asks for no target.
    void followUpOfANeverSavedDiary()
    {
        w->ui.actionFileNew->trigger();
        KVZMessageBox::clearShown();
        const int asked = KVZFileDialogHelper::requests().size();
        w->ui.actionExportMasterData->trigger();
        QCOMPARE(titles(), QStringList{QStringLiteral("Stammdaten Export")});
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,\nda "
                                "das Dokument noch nicht gespeichert wurde."));
        // No save dialog was asked for: the reason is given before the user is sent to choose a
        // target.
        QCOMPARE(KVZFileDialogHelper::requests().size(), asked);
        QVERIFY(w->document->isStateNew());
    }

    void largeFileOffersTheFollowUpDocument()
    {
        const QString a = saveAs(QStringLiteral("gross.kz2"));
        w->ui.actionFileNew->trigger();
        // With a limit of -1 even a diary that counts as 0 MB is above it, so the test needs no
        // large file.
        QSettings().setValue(KVZFileSizeConfigDialog::FileSizeSettingsKey, -1); // every file is too large
        QString promptText;
        // Takes the place of the user in the size dialog. It keeps the text for the check below,
        // ticks the box, accepts, and returns the dialog's own result as running it would.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* prompt = qobject_cast<KVZFileSizeDialog*>(dialog);
            for (const QLabel* label : prompt->findChildren<QLabel*>()) {
                if (label->text().startsWith(QStringLiteral("Diese Datei")))
                    promptText = label->text();
            }
            prompt->checkBox()->setChecked(true);
            prompt->ok_clicked();
            return prompt->result();
        });
        // Accepting runs the follow-up command on the diary just opened.
        const QString followUp = path(QStringLiteral("folge.kz2"));
        // Meant for the follow-up command's save dialog, which comes up inside openDocument(); it
        // must be queued before the open.
        KVZFileDialogHelper::setNextFileName(followUp);
        QCOMPARE(w->openDocument(a, false, true), 0);
        QCOMPARE(promptText,
                 QStringLiteral("Diese Datei hat eine Größe von 0 MB.\nSie können eine Folgedatei anlegen, "
                                "indem Sie die Stammdaten exportieren."));
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QStringLiteral("Stammdaten Export"));
        // One call has opened "gross.kz2" and then moved on to its follow-up, so the open diary is
        // no longer the one that was passed in.
        QCOMPARE(w->document->getFilepath(), followUp);
        QVERIFY(w->document->exportedFrom());
        QVERIFY(!w->recentFileList.contains(followUp));
        QVERIFY(w->ui.actionExportMasterData->isEnabled());

        w->ui.actionFileNew->trigger();
        bool marked = false;
        QCOMPARE(w->openDocument(a, false, true), 0);
        // The original remembers where its follow-up went: the path is returned, and the flag is
        // reported through the argument, which starts as false.
        QCOMPARE(w->check4ExportedMasterData(marked), followUp);
        QVERIFY(marked);

        // The marker was saved with the diary: the next open does not warn.
        promptText.clear();
        w->ui.actionFileNew->trigger();
        QCOMPARE(w->openDocument(a, false, true), 0);
        // The box ticked in the dialog comes back from the file as 1, two opens later, although
        // the limit is still -1.
        QCOMPARE(w->document->noFileSizeWarning(), 1);
        QVERIFY(promptText.isEmpty());
    }

    // One of the user's roads to another diary.
    void takeRoad(const QString& road, const QString& other)
    {
        // Being void is not enough for Qt Test to run this as a test; its parameters keep it out.
        // Its own checks return from here and not from the test that called it.
        if (road == "open") {
            w->openDocument(other, false, false);
        } else if (road == "dialog") {
            // A null path makes openDocument() ask for the file through the dialog, so the caller
            // has to queue a name when one is wanted.
            w->openDocument(QString(), false, false);
        } else if (road == "recent") {
            // A run that opens or places a diary rebuilds the list, its entries with it.
            w->addRecentFile(other);
            // Looked up after addRecentFile(), as an entry fetched before could belong to the old
            // menu. An empty menu gives a null pointer, which the check below catches.
            QAction* entry = w->ui.menuFileRecent->actions().value(0);
            QVERIFY(entry && entry->data().toString() == other);
            entry->trigger();
        } else if (road == "sync list") {
            w->cloudSync->hooks().openDocument(other, true, false);
        } else if (road == "start page") {
            w->welcomeDialog->slot_anchorClicked(QUrl(QStringLiteral("openDemoProject")));
        } else {
            // Catches a misspelt road in the table, which would otherwise quietly run as "new".
            QCOMPARE(road, QStringLiteral("new"));
            w->createDocument(true);
        }
    }

    // Reads the open diary's model and not the file, so it also sees a change that has not been
    // saved. Returning a value keeps Qt Test from running it as a test.
    QString weather() const
    {
        return w->document->modelEntryAll()->data(0, QStringLiteral("env_weather1"), Qt::EditRole).toString();
    }

    void userRoadsWaitForTheRun_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("reached"); // the diary open once the run is over; empty: a new one
        QTest::newRow("open") << "open" << "zweit.kz2";
        QTest::newRow("open through the file dialog") << "dialog" << "zweit.kz2";
        QTest::newRow("recent files") << "recent" << "zweit.kz2";
        QTest::newRow("synchronised diaries") << "sync list" << "zweit.kz2";
        QTest::newRow("sample project from the start page") << "start page" << "Projects/Ejemplo.kz2";
        QTest::newRow("new diary") << "new" << "";
    }

    // While a run (an open that merges, an import) holds the window, no road of the user's
    // replaces the diary it works on: nothing is asked, saved or closed.
    void userRoadsWaitForTheRun()
    {
        QFETCH(QString, road);
        QFETCH(QString, reached);
        // The sample project is looked for beside the base folder: with "bin" as base, it is
        // "Projects/Ejemplo.kz2" in the test folder. A copy of the other diary serves as the
        // sample.
        KVZAppFolders::setBaseFolder(path(QStringLiteral("bin")));
        const QString other = saveAs(QStringLiteral("zweit.kz2"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("Projects"))));
        QVERIFY(QFile::copy(other, path(QStringLiteral("Projects/Ejemplo.kz2"))));
        w->ui.actionFileNew->trigger();
        const QString diary = saveAs(QStringLiteral("erst.kz2"));
        // A real change this time, so the test can tell that the open diary was neither reloaded
        // nor written while the run lasted.
        QVERIFY(w->document->modelEntryAll()->setData(0, QStringLiteral("env_weather1"),
                                                      QStringLiteral("Nebel")));
        KVZDocument::setModified(true);
        const QByteArray saved = readAll(diary);
        KVZMessageBox::clearShown();
        const int asked = KVZFileDialogHelper::requests().size();
        {
            // Holds the window until the closing brace, and also lets go if a check in between
            // fails and returns.
            const KVZCommandLock run;
            takeRoad(road, other);
            QCOMPARE(w->document->getFilepath(), diary);
            QVERIFY(KVZDocument::isModified());
            QCOMPARE(weather(), QStringLiteral("Nebel"));
        }
        // Checked again after the lock has gone: a command refused during the run must not be
        // caught up on when it ends.
        QCOMPARE(w->document->getFilepath(), diary);
        QCOMPARE(readAll(diary), saved);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(KVZFileDialogHelper::requests().size(), asked);

        // Once the run is over, the same road leads on; the change is discarded at the prompt.
        KVZMessageBox::setNextAnswer(QMessageBox::Discard);
        // The name is queued only for the second try. During the run no file dialog may come up,
        // so nothing was prepared for one.
        if (road == "dialog")
            KVZFileDialogHelper::setNextFileName(other);
        takeRoad(road, other);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text, SavePrompt);
        if (reached.isEmpty())
            QVERIFY(w->document->isStateNew());
        else
            QCOMPARE(w->document->getFilepath(), path(reached));
        // The change was discarded, so the file still holds what the save before the run wrote.
        QCOMPARE(readAll(diary), saved);
        KVZAppFolders::setBaseFolder(QString());
    }

    void closeEventCancelledKeepsEverything()
    {
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        // The event is sent directly, so that its accepted state can be read afterwards; that
        // state is what decides whether a window really closes.
        QCloseEvent event;
        QCoreApplication::sendEvent(w.get(), &event);
        QVERIFY(!event.isAccepted());
        QVERIFY(w->document->isStateValid());
        // The geometry is stored when closing goes through. A cancelled close must stop before
        // that and before the dock windows are taken apart.
        QVERIFY(!QSettings().contains(KVZMainWindow::GeometryKey));
        QVERIFY(w->dockEntryList);
    }

    void closeEventStoresWindowAndOffersSync()
    {
        // Two listed diaries changed since their last copy.
        const QString cloud = useCloud();
        QStringList changed;
        for (const QString name : {"a.kz2", "b.kz2"}) {
            changed << saveAs(name);
            QVERIFY(QFile::copy(changed.last(), cloud + "/" + name));
            // Recorded while file and copy still belong together. Moving the local file's time a
            // minute ahead afterwards makes the diary newer than its record, without waiting or
            // editing it.
            listForSync(changed.last(), cloud + "/" + name);
            QFile f(changed.last());
            f.open(QIODevice::ReadWrite);
            f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
        }
        // Puts an unsaved diary in front, so closing first has the save question to settle and
        // then the offer to synchronise.
        w->ui.actionFileNew->trigger();
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Discard);
        // Choice 0 is the first button, the one that starts the synchronisation.
        KVZMessageBox::setNextChoice(0);
        QCloseEvent event;
        QCoreApplication::sendEvent(w.get(), &event);
        QVERIFY(event.isAccepted());
        QVERIFY(QSettings().contains(KVZMainWindow::GeometryKey));
        QVERIFY(QSettings().contains(KVZMainWindow::WindowStateKey));
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QStringLiteral("Automatische Synchronisation"));
        // The diary listed last is named first: "b.kz2", then "a.kz2".
        QCOMPARE(box.text, "Für folgende Dateien liegen neue Versionen vor:\n\n" + changed.at(1) + "\n" +
                               changed.at(0) + "\n\nAutomatische Synchronisation jetzt starten?\n");
        QCOMPARE(box.buttons, (QStringList{"Automatische Synchronisation starten", "Abbrechen"}));
        // The synchronisation has really run: with new times recorded, neither diary counts as
        // changed.
        QVERIFY(w->cloudSync->checkCloudSyncFileList4Sync().isEmpty());
        QVERIFY(!w->dockEntryList);
    }

    void autoTextsAreExchangedAfterEachCommand_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : {"new", "open", "save", "close"})
            QTest::newRow(command) << command;
    }

    void autoTextsAreExchangedAfterEachCommand()
    {
        QFETCH(QString, command);
        const QString a = saveAs(QStringLiteral("a.kz2"));
        // An auto text as the settings hold it: a numbered entry and the size of the list. Both
        // are needed for one entry to be found.
        QSettings().setValue(QStringLiteral("completer_42/Baustoffe/Einheit/values/1/centry"), "m³");
        QSettings().setValue(QStringLiteral("completer_42/Baustoffe/Einheit/values/size"), 1);
        const QString exchangeFile = useCloud() + QStringLiteral("/Completer.xml");
        // A different diary is listed, not the open one, so the exchange is shown to depend on the
        // list and not on the diary the command works on.
        listForSync(path(QStringLiteral("other.kz2")));
        // The exchange file is already there at this point. Removing it makes sure that the one
        // found below was written by the command under test.
        QVERIFY(QFile::remove(exchangeFile));
        if (command == "new") {
            w->ui.actionFileNew->trigger();
        } else if (command == "open") {
            QCOMPARE(w->openDocument(a, true, false), 0);
        } else if (command == "save") {
            KVZDocument::setModified(true);
            QCOMPARE(w->saveDocument(false, true), 0);
        } else {
            QCloseEvent event;
            QCoreApplication::sendEvent(w.get(), &event);
        }
        QFile file(exchangeFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<centry>m³</centry>"));
    }

    void closeWithoutChangedSyncFilesAsksNothing()
    {
        QCloseEvent event;
        QCoreApplication::sendEvent(w.get(), &event);
        QVERIFY(event.isAccepted());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void discardClearsMasterDataFlags()
    {
        saveAs(QStringLiteral("stamm.kz2"));
        // Set directly in place of edits to the master data. After discarding they must be cleared
        // with the modified flag, or they would announce changes that no longer exist.
        w->document->masterDataModified = true;
        w->document->companyOrderModified = true;
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Discard);
        QCOMPARE(w->saveDocument(false, false), 0);
        QVERIFY(!w->document->masterDataModified);
        QVERIFY(!w->document->companyOrderModified);
        QVERIFY(!KVZDocument::isModified());
    }

    void saveAsOfSynchronisedDiaryLeavesTheCloud()
    {
        useCloud();
        const QString a = saveAs(QStringLiteral("sync.kz2"));
        // Listed after the first save, so that saving under the new name starts from a diary that
        // is synchronised.
        listForSync(a);
        KVZMessageBox::clearShown();
        saveAs(QStringLiteral("kopie.kz2"));
        QCOMPARE(titles(), QStringList{"Automatische Synchronisation"});
        QVERIFY(
            KVZMessageBox::lastShown().text.startsWith(QStringLiteral("Sie speichern eine Datei, für die")));
        QVERIFY(!QFileInfo::exists(QFileInfo(path("drive/Apps/Tramveld/kopie.kz2")).filePath()));
        // The copy is not synchronised.
        QVERIFY(!w->ui.actionStopCloudSync->isEnabled());
    }

    void synchronisedSaveCopiesToTheCloud_data()
    {
        QTest::addColumn<int>("changedMs"); // the cloud copy's time after the recorded one
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("conflict");
        // The recorded time is a whole second, so 400 ms later still falls into the same one and
        // counts as unchanged, while 5000 ms is five seconds later and a conflict. A choice of -1
        // means that no box is expected.
        QTest::newRow("same second") << 400 << -1 << false;
        QTest::newRow("conflict, keep local") << 5000 << 0 << true;
    }

    void synchronisedSaveCopiesToTheCloud()
    {
        QFETCH(int, changedMs);
        QFETCH(int, choice);
        QFETCH(bool, conflict);
        const QString a = saveAs(QStringLiteral("baustelle.kz2"));
        const QString cloud = useCloud();
        const QString cloudFile = cloud + QStringLiteral("/baustelle.kz2");
        {
            QFile f(cloudFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("cloud");
        }
        const QDateTime cloudTime = QDateTime::fromSecsSinceEpoch(1700000000);
        w->cloudSync->addSyncFile2List(a, {KVZSyncFileTime::of(a), cloudTime});
        {
            QFile f(cloudFile);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Done in a second step, after the first block has closed the file: writing its
            // content would set the time to now and undo the chosen one.
            f.setFileTime(cloudTime.addMSecs(changedMs), QFileDevice::FileModificationTime);
        }
        const QString backup = path(QStringLiteral("baustelle.cloud_backup.kz2"));
        KVZMessageBox::clearShown();
        if (choice >= 0)
            KVZMessageBox::setNextChoice(choice);
        w->ui.actionFileSave->trigger();
        // Both rows end with the local diary in the cloud. In the conflict row the replaced cloud
        // file survives as the backup beside the diary.
        QCOMPARE(readAll(cloudFile), readAll(a));
        QCOMPARE(QFileInfo::exists(backup), conflict);
        if (conflict) {
            QCOMPARE(titles(), (QStringList{"Automatische Synchronisation", "Backup der Cloud-Datei"}));
            // The question names the backup of either side, because it is asked before the choice
            // has settled which version is replaced.
            QVERIFY(KVZMessageBox::shown().first().text.contains(backup));
            QVERIFY(KVZMessageBox::shown().first().text.contains(
                path(QStringLiteral("baustelle.local_backup.kz2"))));
        } else {
            QVERIFY(KVZMessageBox::shown().isEmpty());
        }
    }

    void masterDataFileIsWrittenOrRestored_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("exportWorks");
        QTest::newRow("master data, written") << "masterData" << true;
        QTest::newRow("master data, failed") << "masterData" << false;
        QTest::newRow("company order, written") << "companyOrder" << true;
        QTest::newRow("locked reports, written") << "lockedReports" << true;
        QTest::newRow("locked reports, failed") << "lockedReports" << false;
    }

    void masterDataFileIsWrittenOrRestored()
    {
        QFETCH(QString, flag);
        QFETCH(bool, exportWorks);
        const QString a = saveAs(QStringLiteral("stammdaten.kz2"));
        // Leaves the diary first, so that it is copied and listed while it is closed.
        w->ui.actionFileNew->trigger();
        const QString cloud = useCloud();
        QVERIFY(QFile::copy(a, cloud + QStringLiteral("/stammdaten.kz2")));
        listForSync(a, cloud + QStringLiteral("/stammdaten.kz2"));
        const QString mdd = cloud + QStringLiteral("/stammdaten.mdd");
        {
            QFile f(mdd);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Stands for the master data file of an earlier save. The failing rows must find
            // exactly these bytes again.
            f.write("vorher");
        }
        // Listed when opened: the open decides that the diary is synchronised.
        QCOMPARE(w->openDocument(a, true, true), 0);
        w->document->masterDataModified = flag == "masterData";
        w->document->companyOrderModified = flag == "companyOrder";
        w->document->companySnapshotModified = flag == "lockedReports";
        // A column the file's company table lacks makes the writer fail.
        if (!exportWorks)
            QVERIFY(KvzTest::execBound(*KVZDocument::database(), "ALTER TABLE company ADD COLUMN extra TEXT",
                                       {}));
        KVZMessageBox::clearShown();
        w->ui.actionFileSave->trigger();
        // These two hold whether the export worked or not: its database connection is removed and
        // its ".bck" file is gone.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("MD_EXCHANGE_DB")));
        QVERIFY(!QFileInfo::exists(mdd + QStringLiteral(".bck")));
        if (exportWorks) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "MDDCHECK");
            file.setDatabaseName(mdd);
            QVERIFY(file.open());
            QCOMPARE(
                KvzTest::scalarBound(file, "SELECT value FROM meta WHERE key = 'database'", {}).toString(),
                QString("stammdaten.kz2"));
            // Close the connection and let go of the handle before removing it; Qt warns about a
            // connection still in use if a QSqlDatabase refers to it.
            file.close();
            file = QSqlDatabase();
            QSqlDatabase::removeDatabase("MDDCHECK");
        } else {
            // One box names the file and the reason; the earlier file stays as it was.
            QCOMPARE(KvzTest::shownTitles(), QStringList{"Stammdaten-Export"});
            const QString text = KVZMessageBox::lastShown().text;
            // The added column gives the open diary 15 values per row for a table of 14 columns.
            // SQLite's own message has to reach the user along with the file's name.
            QVERIFY2(text.startsWith("Die Stammdaten-Datei\n" + QDir::toNativeSeparators(mdd) + "\n") &&
                         text.contains("has 14 columns but 15 values"),
                     qPrintable(text));
            QVERIFY(QDir(cloud).entryList({"*.part*"}).isEmpty());
            QFile f(mdd);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("vorher"));
        }
        const bool flagKept = w->document->masterDataModified || w->document->companyOrderModified ||
                              w->document->companySnapshotModified;
        // A failed export keeps its flag, so the change still counts as not handed on; a
        // successful one clears it.
        QCOMPARE(flagKept, !exportWorks);
    }

    void manualSyncOfferAfterSave()
    {
        const QString a = saveAs(QStringLiteral("manuell.kz2"));
        w->cloudSync->addManualSyncFile2List(a);
        // Picks the offers out by title, so other boxes shown along the way do not disturb the
        // comparison.
        const auto offered = [] {
            QStringList texts;
            for (const auto& box : KVZMessageBox::shown()) {
                if (box.title == QLatin1String("Synchronisation"))
                    texts << box.text;
            }
            return texts;
        };
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(2);
        w->document->companyOrderModified = true;
        // The document's modified flag is not set. The changed company order alone is enough for
        // the offer, and 0 still lets the caller go on.
        QCOMPARE(w->saveDocument(false, false), 0); // unchanged: still offered
        QCOMPARE(offered(), QStringList{KVZMainWindow::masterDataNoticeText(true, false)});
        KVZMessageBox::setNextChoice(2);
        w->document->masterDataModified = true;
        w->ui.actionFileSave->trigger();
        // The boxes were not cleared in between, so the first offer is still in the list and the
        // new one is the last.
        QCOMPARE(offered().last(), KVZMainWindow::masterDataNoticeText(false, false));
    }

    void writeProtectedFileOnExplicitSave()
    {
        const QString a = saveAs(QStringLiteral("geschuetzt.kz2"));
        QFile::setPermissions(a, QFile::ReadOwner | QFile::ReadUser);
        // Some users, such as root, may write to files marked read-only. The case cannot be
        // produced then, so the test is skipped rather than failed.
        if (QFileInfo(a).isWritable())
            QSKIP("the file system lets this user write any file");
        KVZMessageBox::clearShown();
        // The first time the box is answered with choice 1, and no file name is queued because
        // none should be needed. Choice 0 further down goes on to the save dialog and to
        // "frei.kz2".
        KVZMessageBox::setNextChoice(1);
        w->ui.actionFileSave->trigger();
        QCOMPARE(titles(), QStringList{"Dokument speichern"});
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(path(QStringLiteral("frei.kz2")));
        w->ui.actionFileSave->trigger();
        QCOMPARE(w->document->getFilepath(), path(QStringLiteral("frei.kz2")));
    }

    void sampleProjectPathAndRefusal()
    {
        QTemporaryDir app;
        QDir().mkpath(app.filePath(QStringLiteral("bin")));
        KVZAppFolders::setBaseFolder(app.filePath(QStringLiteral("bin")));
        // The path is built from the base folder's parent: ".../bin" leads to
        // ".../Projects/Ejemplo.kz2". The file does not have to exist for that, and here it does
        // not.
        QCOMPARE(KVZMainWindow::demoProjectPath(), app.filePath(QStringLiteral("Projects/Ejemplo.kz2")));

        // Missing: the document's message, no document, nothing created here.
        w->openDemoProject();
        QVERIFY(!w->document->isStateValid());
        QVERIFY(!KVZMessageBox::shown().isEmpty());
        // The base folder is shared by the whole process and would still point into this test's
        // temporary folder once that is deleted.
        KVZAppFolders::setBaseFolder(QString());
    }

    void sampleProjectNeverEntersRecentFiles()
    {
        QTemporaryDir app;
        QDir().mkpath(app.filePath(QStringLiteral("Projects")));
        KVZAppFolders::setBaseFolder(app.filePath(QStringLiteral("bin")));
        // Makes the sample by saving the new diary at the sample's own path, so no ready-made file
        // is needed.
        KVZFileDialogHelper::setNextFileName(app.filePath(QStringLiteral("Projects/Ejemplo.kz2")));
        w->ui.actionFileSaveAs->trigger();
        w->ui.actionFileNew->trigger();
        // Emptied after the preparation, so that the check below covers the opening alone.
        w->recentFileList.clear();
        w->ui.actionOpenDemoProject->trigger();
        QCOMPARE(w->document->getFilepath(), app.filePath(QStringLiteral("Projects/Ejemplo.kz2")));
        QVERIFY(w->recentFileList.isEmpty());
        KVZAppFolders::setBaseFolder(QString());
    }

    void sampleProjectSaveAsIsRefused()
    {
        // Any diary marked "isdp" = 42 is the sample, whatever its name.
        const QString a = saveAs(QStringLiteral("muster.kz2"));
        // Leaves the diary before its file is changed from outside, so that the mark is read when
        // it is opened again.
        w->ui.actionFileNew->trigger();
        {
            // A connection of its own, apart from the program's. The braces end the lives of the
            // query and the handle, which has to happen before removeDatabase() below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MARK"));
            db.setDatabaseName(a);
            QVERIFY(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('isdp', '42')"));
            QVERIFY(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("MARK"));
        QCOMPARE(w->openDocument(a, false, true), 0);
        QVERIFY(w->document->isDemoProject());
        KVZMessageBox::clearShown();
        const int requests = KVZFileDialogHelper::requests().size();
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Speichern"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Das Musterprojekt kann nicht gespeichert werden."));
        // The refusal comes before the file dialog, so the user is not asked for a name that would
        // not be used.
        QCOMPARE(KVZFileDialogHelper::requests().size(), requests);
    }

    // A word typed into "Wind", the focus left there; then the window is closed by its
    // frame or by "Beenden", the diary saved or its changes discarded, or another diary is
    // opened, or the window goes with the diary open, as at the program's end. Nothing is
    // written into the report editor on its way out, and the file holds what the user chose.
    void leavingWithTheFocusInAField_data()
    {
        QTest::addColumn<QString>("road");
        // The text expected in the file at the end. It is "Sturm" where the user chose to save,
        // and empty where the change was discarded or the window went without asking.
        QTest::addColumn<QString>("stored");
        QTest::newRow("window closed, saved") << "close" << "Sturm";
        QTest::newRow("window closed, discarded") << "close, discard" << "";
        QTest::newRow("Beenden, discarded") << "exit, discard" << "";
        QTest::newRow("another diary opened, saved") << "open" << "Sturm";
        QTest::newRow("window gone with the diary open") << "gone" << "";
    }

    void leavingWithTheFocusInAField()
    {
        QFETCH(QString, road);
        QFETCH(QString, stored);
        const QString other = saveAs(QStringLiteral("Nord.kz2"));
        const QString diary = saveAs(QStringLiteral("Halle.kz2"));
        // Fetched while the window exists; the query at the end needs it when the window is gone.
        const int reportId = w->ui.widgetEntry->currentReportId();
        w->show();
        QApplication::setActiveWindow(w.get());
        // Keyboard focus needs an active window, and the system activates it in its own time, so
        // the test has to wait before it clicks.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QLineEdit* wind = w->ui.widgetEntry->ui.entrydataEnvWeather3;
        QTest::mouseClick(wind, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(wind->hasFocus());
        KvzTest::typeKeys(QStringLiteral("Sturm"));
        // Typing may open a list of suggestions that takes the keys. Escape closes it, and the
        // focus has to be back in the field, as the test is about leaving from there.
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
        QApplication::setActiveWindow(w.get());
        QTRY_VERIFY(wind->hasFocus());

        // Queued for every road. "gone" shows no question, so its answer stays unused.
        KVZMessageBox::setNextAnswer(road.endsWith(QLatin1String("discard")) ? QMessageBox::Discard
                                                                            : QMessageBox::Save);
        if (road.startsWith(QLatin1String("close")))
            KvzTest::requestClose(w.get());
        else if (road.startsWith(QLatin1String("exit")))
            w->ui.actionFileExit->trigger();
        else if (road == QLatin1String("open"))
            QCOMPARE(w->openDocument(other, false, false), 0);
        // Opening another diary keeps the window, and "gone" has not touched it yet; closing and
        // "Beenden" must have hidden it.
        QCOMPARE(w->isVisible(), road == QLatin1String("open") || road == QLatin1String("gone"));
        // Destroyed here and not in cleanup(), so that anything the editor might still write on
        // its way out has happened before the file is read.
        w.reset();
        mainWindow = nullptr;
        QCOMPARE(KvzTest::scalarInFile(diary, QStringLiteral("SELECT env_weather3 FROM entry WHERE id = %1")
                                                  .arg(reportId))
                     .toString(),
                 stored);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output is
// included below, after the class it describes.
KVZ_TEST_MAIN(TstDocumentCommands)
#include "tst_documentcommands.moc"
