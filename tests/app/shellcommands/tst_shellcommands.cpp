/*
 * Runs a real main window in a Qt test and checks what its menu actions do by reading back
 * recorded side effects: message boxes, opened addresses, settings, exit codes and the saved file.
 * Much of that state is static and shared by the tests, so init() resets it before each test
 * function or data row and cleanup() drops what points into the finished one. Within a test the
 * order matters: settings and prepared answers come first, then the window from makeWindow(), then
 * the trigger, since dialogs and questions are dealt with inside trigger() itself.
 */
#include "kvzappfolders.h"
#include "kvzaudiorecorddialog.h"
#include "kvzautotexts.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzdocumentmarks.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilesizeconfigdialog.h"
#include "kvzfotoconfigdialog.h"
#include "kvzhelp.h"
#include "kvzlanguages.h"
#include "kvzlanguagewidget.h"
#include "kvzmainwindow.h"
#include "kvzmenucommands.h"
#include "kvzmessagebox.h"
#include "kvzphotoalbumuploadsuccessdialog.h"
#include "kvzscriptguiapi.h"
#include "kvzshellhooks.h"
#include "kvzsleep.h"
#include "kvztestsupport.h"
#include "kvztipswidget.h"
#include "kvzupdatedialog.h"

#include <QDockWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

// The window's help, settings, clean-up and view commands, driven through the menu
// actions of the real window; dialogs are handed to the test instead of run.
class TstShellCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Dialogs in the order in which the program ran them, as plain pointers that are not owned
    // here. Compare them while the window of the test still lives; init() empties the list.
    QList<QDialog*> ran;

    // The window lets go of its diary when the test is done with it.
    struct ClosingWindow
    {
        // Called by the unique_ptr, so the diary is also closed when a failing QVERIFY or QCOMPARE
        // returns early from a test. Closing has to come before the delete, as it is a call on the
        // window.
        void operator()(KVZMainWindow* window) const
        {
            window->closeDocument(false);
            delete window;
        }
    };
    using Window = std::unique_ptr<KVZMainWindow, ClosingWindow>;

    // Builds the window and prepares handlers for the dialogs it will run. Each handler notes the
    // dialog in ran and then lets act, if given, operate it as a user would. What act captures by
    // reference must outlive the trigger that runs the dialog.
    Window makeWindow(std::function<void(QDialog*)> act = {})
    {
        // Created before the handlers are registered, so a dialog run inside the constructor would
        // not reach them and would not appear in ran.
        Window window(new KVZMainWindow());
        mainWindow = window.get();
        // One handler is registered per expected dialog. Four are enough for the longest test,
        // which runs the tip and the welcome page twice each; a test that runs more dialogs needs
        // a higher count here.
        for (int i = 0; i < 4; ++i) {
            KVZDialogs::setNextHandler([this, act](QDialog* dialog) {
                ran << dialog;
                // An empty std::function throws when called, and most tests pass none.
                if (act)
                    act(dialog);
                // 0 is QDialog::Rejected, so the caller sees a dialog that was not accepted.
                // Whatever a test wants stored must therefore be done by act, for example by
                // clicking the dialog's own button.
                return 0;
            });
        }
        return window;
    }

private slots:
    void initTestCase()
    {
        // Replaces waiting by a function that returns at once, so pauses in the program do not
        // slow the tests.
        KVZSleep::setSleepFunction([](int) {});
    }

    void init()
    {
        // Wipes what an earlier test stored, so each one starts from the defaults and must set the
        // keys it needs before using them.
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZDesktop::clearCalls();
        ran.clear();
        KVZDialogs::clearShown();
        KVZDocument::setModified(false);
        // Some tests switch the default locale to German and leave it so. The help test relies on
        // starting in English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void cleanup()
    {
        // QTest calls cleanup() after the test function has returned, when its window is already
        // deleted, so the global pointer must not be kept.
        mainWindow = nullptr;
        // The language test installs a function that writes to one of its local variables by
        // reference; that variable is gone by now.
        KVZDialogs::setExitFunction(nullptr);
        KVZAppFolders::setBaseFolder(QString());
    }

    void helpOpensTheMainPageOfTheLanguage()
    {
        QSettings settings;
        settings.setValue(KVZHelp::HelpBaseGermanKey, "https://de.example.org/help");
        settings.setValue(KVZHelp::HelpBaseEnglishKey, "https://en.example.org/help");
        auto w = makeWindow();
        w->ui.actionHelpShowHelp->trigger();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        w->ui.actionHelpShowHelp->trigger();
        const QList<KVZDesktop::Call> calls = KVZDesktop::calls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).url, QUrl("https://en.example.org/help/KDXHilfe.htm"));
        QCOMPARE(calls.at(1).url, QUrl("https://de.example.org/help/KDXHilfe.htm"));
    }

    // Exit goes through the window's close: a changed diary asks first, and cancel keeps the window.
    void exitAsksToSaveAndMayBeRefused()
    {
        auto w = makeWindow();
        w->show();
        // There must be an open diary for the exit to ask about; one is created only if the window
        // has none yet. Marking it as changed has to follow.
        QVERIFY(w->document->isStateValid() || w->document->createDocument(false));
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        w->ui.actionFileExit->trigger();
        QVERIFY(w->isVisible());
        QVERIFY(w->document->isStateValid());
        // The second round proves the opposite case: once the question is answered with Discard,
        // the window is hidden and the diary is closed.
        KVZMessageBox::setNextAnswer(QMessageBox::Discard);
        w->ui.actionFileExit->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->document->isStateValid());
    }

    void aboutBoxHasTheWindowAsParent()
    {
        auto w = makeWindow();
        w->ui.actionHelpInfoDialog->trigger();
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QStringLiteral("Kelvodex"));
        QVERIFY(box.text.contains(QStringLiteral("Version ")));
        // Compared while w is alive, because the recorded parent belongs to this window.
        QCOMPARE(box.parent.data(), w.get());
    }

    // Both pages are instances of one class, told apart by isWelcomePage(). Finding the same two
    // pointers again in ran shows that the window reuses its dialogs instead of creating new ones
    // for each call.
    void tipAndWelcomePageRunTheKeptDialogs()
    {
        auto w = makeWindow();
        QVERIFY(w->tipsDialog && !w->tipsDialog->isWelcomePage());
        QVERIFY(w->welcomeDialog && w->welcomeDialog->isWelcomePage());
        w->ui.actionHelpHints->trigger();
        w->ui.actionShowWelcomePage->trigger();
        // The start-up calls the two pages by name.
        QVERIFY(QMetaObject::invokeMethod(w.get(), "displayTip"));
        // The slot is looked up by its name at run time. Renaming it still compiles, but
        // invokeMethod then returns false and this check fails.
        QVERIFY(QMetaObject::invokeMethod(w.get(), "displayWelcomePage"));
        const QList<QDialog*> expected{w->tipsDialog, w->welcomeDialog, w->tipsDialog, w->welcomeDialog};
        QCOMPARE(ran, expected);
        // Running a dialog does not advance the tip.
        QCOMPARE(QSettings().value(KVZTipsWidget::LastShownTipKey).toInt(), 0);
    }

    void welcomePageShowsTipsAndOpensTheVideo()
    {
        QSettings().setValue(KVZTipsWidget::VideoCourseUrlKey, "https://video.example.org/course");
        auto w = makeWindow();
        w->welcomeDialog->findChild<QPushButton*>(QStringLiteral("pushButtonNext"))->click();
        QCOMPARE(ran, QList<QDialog*>{w->tipsDialog});
        // The anchor is a command word and not an address to open; the page that reaches the
        // desktop comes from the setting stored above.
        w->welcomeDialog->slot_anchorClicked(QUrl(QStringLiteral("startYouTube")));
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDesktop::calls().at(0).url, QUrl("https://video.example.org/course"));
    }

    // A page or a file the program opens for the user says so where no program takes it, naming
    // it, over the window the user clicked in.
    void linksThatNoProgramTakesAreTold_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString page = QStringLiteral("Die Seite ließ sich nicht öffnen: Kein Programm hat die Adresse "
                                            "übernommen:\n");
        QTest::newRow("video course") << "video"
                                      << "Starthilfe" << page + "https://video.example.org/course";
        QTest::newRow("uploaded album") << "album"
                                        << "Fotoalbum hochladen" << page + "https://fotos.example.org/a1";
        QTest::newRow("the recorder's page") << "recorder"
                                             << "Diktat erstellen" << page + "https://store.example.org/app";
        // The file is never created: only its path has to turn up in the message. The path can be
        // built here because the data function and the test share the same temporary folder.
        QTest::newRow("a script's file")
            << "script"
            << "Datei öffnen"
            << QStringLiteral("Die Datei ließ sich nicht anzeigen: Kein Programm hat "
                              "sie zum Anzeigen übernommen. Sie liegt hier:\n") +
                   dir.filePath("Liste.csv");
    }

    void linksThatNoProgramTakesAreTold()
    {
        QFETCH(QString, link);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QSettings().setValue(KVZTipsWidget::VideoCourseUrlKey, "https://video.example.org/course");
        QSettings().setValue(KVZAudioRecordDialog::AppStorePageKey, "https://store.example.org/app");
        auto w = makeWindow();
        w->show();
        // From here on calls to the desktop are recorded but reported as not taken, which is what
        // brings up the warnings.
        KVZDesktop::setRecording(true, false);
        // Stays null for the script row, where no window was clicked, so the last check then
        // expects a message box without a parent.
        QWidget* clicked = nullptr;
        if (link == "video") {
            w->welcomeDialog->show();
            w->welcomeDialog->slot_anchorClicked(QUrl(QStringLiteral("startYouTube")));
            clicked = w->welcomeDialog;
        } else if (link == "album") {
            auto* album = new KVZPhotoAlbumUploadSuccessDialog(w.get(), "https://fotos.example.org/a1");
            album->show();
            album->browser()->click();
            clicked = album;
        } else if (link == "recorder") {
            auto* recorder = new KVZAudioRecordDialog(w->document, -1, w.get());
            recorder->show();
            recorder->appButton()->click();
            clicked = recorder;
        } else {
            KVZScriptGuiAPI(nullptr).shellExec(dir.filePath("Liste.csv"));
        }
        // Put back before the checks, since a failing QCOMPARE returns from the function and would
        // leave the refusal in force for later tests.
        KVZDesktop::setRecording(true);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
        QCOMPARE(KVZMessageBox::lastShown().title, title);
        QCOMPARE(KVZMessageBox::lastShown().text, text);
        QCOMPARE(KVZMessageBox::lastShown().parent.data(), clicked);
    }

    void welcomePageOpensTheSampleWhichIsNotCleanedUp()
    {
        // A copy of the built sample: the program's own folder stays untouched.
        KVZAppFolders::setBaseFolder(QStringLiteral(KVZ_BUILD_BIN_DIR));
        // The path depends on the base folder, so it must be read before that folder is switched
        // to the temporary one.
        const QString built = KVZMainWindow::demoProjectPath();
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Projects"))));
        // QFile::copy does not overwrite and returns false if the target exists. The temporary
        // folder is shared by the whole class, so no other test may use this file name.
        QVERIFY(QFile::copy(built, dir.filePath(QStringLiteral("Projects/Ejemplo.kz2"))));
        // The sample is expected beside the base folder: with the base at "bin" in the temporary
        // folder, it is found in the neighbouring "Projects".
        KVZAppFolders::setBaseFolder(dir.filePath(QStringLiteral("bin")));
        // Remembers the file names next to the built sample. Comparing them at the end shows that
        // no file was added or removed there; it does not look at contents.
        const QStringList builtFolder = QDir(QFileInfo(built).absolutePath()).entryList(QDir::Files);
        auto w = makeWindow();
        w->welcomeDialog->slot_anchorClicked(QUrl(QStringLiteral("openDemoProject")));
        QVERIFY(w->document->isStateValid());
        QVERIFY(w->document->isDemoProject());
        // Drops boxes shown while opening the sample, so the count of one below belongs to the
        // clean-up command alone.
        KVZMessageBox::clearShown();
        w->ui.actionCompactDB->trigger();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich."));
        // Closes the diary and deletes the window now instead of at the end of the test, because
        // the working copy is expected to be gone only after that.
        w.reset();
        QCOMPARE(QDir(QFileInfo(built).absolutePath()).entryList(QDir::Files), builtFolder);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Projects/Ejemplo.kz2.workingcopy"))));
    }

    void menuUpdateCheckReportsItsOutcome()
    {
        // No update host: the silent check would stay quiet, the menu check says so.
        auto w = makeWindow();
        w->ui.actionUpdateTest->trigger();
        QVERIFY(!w->updateDialog->isSilent());
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(box.text.startsWith(QStringLiteral("Der Update-Server ist nicht erreichbar.")));
    }

    void languageChoiceRestartsOnRequest_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("exitCodes");
        QTest::newRow("now") << int(QMessageBox::Yes) << QList<int>{KVZLanguageWidget::RESTART_CODE};
        QTest::newRow("later") << int(QMessageBox::No) << QList<int>{};
    }

    // The choice is stored in both rows; the answer only decides about the restart. Yes gives the
    // list with RESTART_CODE and a closed document, No gives an empty list and a document that is
    // still open, which is why the last check compares its state with exitCodes.isEmpty().
    void languageChoiceRestartsOnRequest()
    {
        QFETCH(int, answer);
        QFETCH(QList<int>, exitCodes);
        // Starts from German so that picking Spanish is a real change.
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, int(KVZLanguages::German));
        QList<int> exits;
        // Takes the place of the real exit: the code is noted and the test process goes on.
        KVZDialogs::setExitFunction([&exits](int code) { exits << code; });
        auto w = makeWindow([](QDialog* dialog) {
            dialog->findChild<QRadioButton*>(QStringLiteral("radioButtonLangSpanish"))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOk"))->click();
        });
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        w->ui.actionSettingsLanguage->trigger();
        QCOMPARE(ran, QList<QDialog*>{w->languageDialog});
        QCOMPARE(QSettings().value(KVZAutoTexts::LanguageSettingsKey).toInt(), int(KVZLanguages::Spanish));
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Sprache wurde geändert"));
        QCOMPARE(exits, exitCodes);
        // The restart closes the window's document first.
        QCOMPARE(w->document->isStateValid(), exitCodes.isEmpty());
    }

    void cleanUpSavesTheCompactedDiaryInPlace()
    {
        auto w = makeWindow();
        const QString path = dir.filePath(QStringLiteral("compact.kz2"));
        KVZFileDialogHelper::setNextFileName(path);
        // Gives the diary a file of its own, so the clean-up has a place to save to without asking
        // for a name.
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(w->document->getFilepath(), path);
        KVZMessageBox::clearShown();

        // Unreferenced images: their removal must not make the clean-up's own save
        // offer the clean-up again.
        {
            // Written as if the file held them already: no change of the user's.
            const KVZDocumentMarks::Unmarked fixture;
            // Uses the document's own connection, so the rows land in the open diary and not yet
            // in the saved file. The guard above must live until the last insert, hence the
            // enclosing block.
            QSqlQuery insert(*KVZDocument::database());
            insert.prepare(QStringLiteral(
                "INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                "thumbnail_ct, thumbnail_width, thumbnail_height) "
                "VALUES (:id, :image, 'jpg', 8, 8, :thumb, 'jpg', 2, 2)"));
            // Six rows that nothing refers to. The bytes are mere filler and not decodable
            // pictures; the rows only have to exist.
            for (int id = 1; id <= 6; ++id) {
                insert.bindValue(QStringLiteral(":id"), id);
                insert.bindValue(QStringLiteral(":image"), QByteArray(64, 'i'));
                insert.bindValue(QStringLiteral(":thumb"), QByteArray(8, 't'));
                QVERIFY(insert.exec());
            }
        }

        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        w->ui.actionCompactDB->trigger();
        // A renewed offer from the clean-up's own save would make this count higher than two.
        QCOMPARE(KVZMessageBox::shown().size(), 2); // the explanation and the result
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(
            QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\n")));
        {
            // The marker of the image clean-up reached the file: the save in place ran.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("SAVED"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'imageDeletion'")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("done"));
        }
        // Must stay outside the block: Qt warns that a connection is still in use if a
        // QSqlDatabase or QSqlQuery object for it exists when it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("SAVED"));
    }

    void documentSaveReachesTheCleanUpWhileTheWindowLives()
    {
        {
            auto w = makeWindow();
            QVERIFY(KVZDocumentHooks::instance().compactDB);
        }
        // The hooks object outlives the window. A function left in it would reach into a deleted
        // window at the next save.
        QVERIFY(!KVZDocumentHooks::instance().compactDB);
    }

    void sizeDialogsStoreTheirSetting_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        // The values must lie within the range of the spin box: setValue() clamps silently, and
        // the stored number would then differ from the expected one.
        QTest::newRow("photo") << "actionFotos_verkleinern" << KVZFotoConfigDialog::ImageSizeSettingsKey
                               << 1200;
        QTest::newRow("file") << "actionFileSizeWarning" << KVZFileSizeConfigDialog::FileSizeSettingsKey
                              << 250;
    }

    void sizeDialogsStoreTheirSetting()
    {
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(int, value);
        QWidget* parent = nullptr;
        auto w = makeWindow([&](QDialog* dialog) {
            parent = dialog->parentWidget();
            auto* sizeDialog = qobject_cast<KVZSizeConfigDialog*>(dialog);
            // A failure here returns from the lambda only. The test function carries on and
            // records further failures in the checks below.
            QVERIFY(sizeDialog);
            sizeDialog->spinBox()->setValue(value);
            sizeDialog->save_clicked();
        });
        // The names in the data table must match the object names of the actions exactly, as
        // findChild returns null for an unknown name.
        w->findChild<QAction*>(action)->trigger();
        QCOMPARE(ran.size(), 1);
        QCOMPARE(parent, w.get());
        QCOMPARE(QSettings().value(key).toInt(), value);
    }

    void viewCommandsToggleAndStoreOnlyTheDocks()
    {
        auto w = makeWindow();
        w->show();
        // isHidden() asks about the widget's own state and, unlike isVisible(), does not depend on
        // whether its parent is on screen.
        QVERIFY(!w->ui.mainToolBar->isHidden());
        w->ui.actionViewToolbar->trigger();
        QVERIFY(w->ui.mainToolBar->isHidden());
        w->ui.actionViewToolbar->trigger();
        QVERIFY(!w->ui.mainToolBar->isHidden());
        w->ui.actionViewStatusbar->trigger();
        QVERIFY(w->statusBar()->isHidden());

        w->ui.actionViewEntryList->trigger();
        QVERIFY(w->dockEntryList->isHidden());
        w->ui.actionEntrySearchByDate->trigger();
        QVERIFY(w->dockEntryDate->isHidden());
        QSettings settings;
        QCOMPARE(settings.value(KVZMenuCommands::ShowEntryListKey), QVariant(false));
        QCOMPARE(settings.value(KVZMenuCommands::ShowEntryDateKey), QVariant(false));
        w->ui.actionEntrySearchByDate->trigger();
        QVERIFY(!w->dockEntryDate->isHidden());
        QCOMPARE(settings.value(KVZMenuCommands::ShowEntryDateKey), QVariant(true));
        // Two keys for the two docks: the toolbar and the status bar were toggled as well but left
        // nothing in this group.
        QCOMPARE(settings.allKeys().filter(QStringLiteral("MainWindow/")).size(), 2);
    }
};

// The moc output has to be included after the class because the Q_OBJECT class is defined in a
// .cpp file; without it the meta-object code that QTest uses to find the slots would be missing.
KVZ_TEST_MAIN(TstShellCommands)
#include "tst_shellcommands.moc"
