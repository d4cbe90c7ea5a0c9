/*
 * Works the main window as its user does, through actions, docks, menus and pop-ups, and checks
 * what is then shown, stored in the settings or written to the diary's database. Tests write their
 * settings first and then build a window with makeWindow(), so the window finds them as at a
 * program start. Answers for message boxes, file dialogs and other dialogs are set before the
 * command that raises them, because the command runs to its end inside trigger(). Settings, hooks,
 * recorded boxes and the modified flag are shared by the whole process; init() resets them before
 * each test.
 */
#include "advancedcalendar.h"
#include "ckzcompanycombobox.h"
#include "completereditor.h"
#include "kvzallentrytablemodel.h"
#include "kvzappfolders.h"
#include "kvzclock.h"
#include "kvzcloudfolders.h"
#include "kvzcompleter.h"
#include "kvzcompleterlineedit.h"
#include "kvzconsolecapture.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzentrydatewidget.h"
#include "kvzentrylistwidget.h"
#include "kvzentryselectorwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzfloatingdock.h"
#include "kvzhelp.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmainwindow.h"
#include "kvzmenucommands.h"
#include "kvzmessagebox.h"
#include "kvzprintpreviewa4pagewidget.h"
#include "kvzprintpreviewwidget.h"
#include "kvzrichtextedit.h"
#include "kvzscriptfolder.h"
#include "kvzsearchwidget.h"
#include "kvzshellhooks.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztimerecordingwidget.h"
#include "kvztypist.h"
#include "kzevent.h"
#include "kzeventscontroller.h"
#include "myproxystyle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDateTime>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

// Qt Test runs a slot once for each row that the slot of the same name with "_data" adds, with
// init() and cleanup() around each row. The temporary folder belongs to the class and not to a
// test, so a diary saved by one test is still there for the next; take a new file name unless
// overwriting is wanted.
class TstMainWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // The caller owns the window, and it goes when the test's unique_ptr does. The global
    // mainWindow only points at it: a second call points it at the newer window, and cleanup()
    // sets it to null.
    std::unique_ptr<KVZMainWindow> makeWindow()
    {
        auto window = std::make_unique<KVZMainWindow>();
        mainWindow = window.get();
        return window;
    }

    // The menu the menu bar shows highlighted: most of its place in the highlight's colour.
    static QString highlightedMenu(QMenuBar* bar)
    {
        // The bar is drawn into an image, so the highlight is judged by what the user would see
        // and not by the bar's active action, which can be set without being drawn.
        const QImage face = bar->grab().toImage();
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        for (QAction* menu : bar->actions()) {
            const QRect place = bar->actionGeometry(menu);
            int lit = 0;
            // QRect's bottom() and right() are the last row and column inside the rectangle, so
            // both loops include them. The comparison adds 1 for a pixel in exactly the
            // highlight's colour and 0 otherwise.
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    lit += face.pixel(x, y) == highlight;
            // More than half the place must be lit, as the letters and their smoothed edges have
            // other colours. A place of 60 x 20 has 1200 pixels, so 601 lit ones are enough: 1202
            // > 1200.
            if (lit * 2 > place.width() * place.height())
                return menu->text();
        }
        // An empty text means that no menu is highlighted; the tests compare with QString() for
        // that.
        return QString();
    }

    // A diary file written through the document itself.
    QString saveNewDiary(KVZMainWindow& window, const QString& name)
    {
        // The name is set before the command because "save as" asks for it while it runs. The path
        // returned is the full one in the temporary folder, which tests compare with the
        // document's own path and with the list of recent files.
        KvzTest::replaceWith(dir.filePath(name));
        window.ui.actionFileSaveAs->trigger();
        return dir.filePath(name);
    }

private slots:
    // Set once before the first test, so that the tests that look at drawn pixels and at the focus
    // see the program's own style. QApplication takes ownership of the style object.
    void initTestCase() { QApplication::setStyle(new MyProxyStyle); }

    // Runs before each test and each data row. A test that needs a setting or a hook has to set it
    // after this and, where the window reads it at its start, before makeWindow().
    void init()
    {
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        // The modified flag is static and outlives the window it was set through, so a changed
        // diary of one test would otherwise count as changed in the next.
        KVZDocument::setModified(false);
    }

    // Runs after a failed check too, since QVERIFY and QCOMPARE leave only the test function. The
    // test's window has already been destroyed by then, so the pointer must not be used any more.
    void cleanup() { mainWindow = nullptr; }

    void formMatchesTheLayout()
    {
        auto w = makeWindow();
        QCOMPARE(w->objectName(), QStringLiteral("KVZMainWindowClass"));
        QCOMPARE(w->minimumSize(), QSize(1220, 680));
        QCOMPARE(w->size(), QSize(1220, 680));
        QStringList menus;
        for (QAction* a : w->menuBar()->actions())
            menus << a->menu()->objectName();
        // The order of the names is part of the check, as the bar returns its actions from left to
        // right. The outer parentheses keep the commas of the list from being taken as separate
        // arguments of the macro.
        QCOMPARE(menus, (QStringList{"menuFile", "menuDrucken", "menuSynchronisation", "menuMasterData",
                                     "menuEntry", "menuSettings", "menuView", "menuHelp"}));
        // The title begins with a zero-width non-joiner, which cannot be seen on the screen; a
        // comparison with plain "&Hilfe" would fail.
        QCOMPARE(w->ui.menuHelp->title(), QString(QChar(0x200C)) + QStringLiteral("&Hilfe"));
        QCOMPARE(w->ui.actionHelpInfoDialog->menuRole(), QAction::AboutRole);
        QCOMPARE(w->ui.mainToolBar->styleSheet(),
                 QStringLiteral("background: rgb(255, 255, 255); border:none;"));
        // The blank at the end belongs to the expected text.
        QCOMPARE(w->ui.actionFileOpen->toolTip(), QStringLiteral("Öffnet ein bestehendes Kelvodex "));
        QCOMPARE(w->ui.menuFileRecent->font().pointSize(), 13);
        QCOMPARE(w->ui.widgetEntry->minimumSize(), QSize(870, 350));
        QCOMPARE(w->ui.actionStartSpellChecking->text(), QStringLiteral("Rechtschreibprüfung ein"));
    }

    // Each menu has its own letter, a word's first where it can. After a tap of Alt the first
    // menu is highlighted, a menu's letter then opens it, and so does the letter with Alt;
    // Escape closes the menu and leaves it highlighted, a second Escape gives the keys back
    // to the field.
    void menuLettersOpenTheirMenus_data()
    {
        QTest::addColumn<bool>("altTapped");
        QTest::newRow("Alt, then the letter") << true;
        QTest::newRow("the letter with Alt") << false;
    }

    void menuLettersOpenTheirMenus()
    {
        QFETCH(bool, altTapped);
        auto w = makeWindow();
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QMenuBar* bar = w->menuBar();
        QStringList titles;
        for (QAction* menu : bar->actions())
            titles << menu->text();
        // Each letter after "&" occurs once. Datei has D, so Drucken takes its r; Synchronisation
        // has S, so Stammdaten takes its t. A new menu or a changed title must keep the letters
        // different, or the key no longer opens a menu by itself.
        QCOMPARE(titles,
                 (QStringList{"&Datei", "D&rucken", "&Synchronisation", "S&tammdaten", "&Baubericht",
                              "&Einstellungen", "&Ansicht", QChar(0x200C) + QStringLiteral("&Hilfe")}));

        // The focus starts in a field of the report, so that the end of the test can show it
        // coming back to this same field and not just leaving the menu bar.
        QWidget* field = w->ui.widgetEntry->ui.entrydataEnvWeather1;
        field->setFocus(Qt::MouseFocusReason);
        QCOMPARE(highlightedMenu(bar), QString());
        // Alt pressed and released with no other key between hands the keyboard to the menu bar,
        // so the letter is then sent to the bar. In the other case the field still has the focus
        // and receives the letter together with Alt.
        if (altTapped) {
            QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(field, Qt::Key_Alt);
            QCOMPARE(QApplication::focusWidget(), bar);
            QCOMPARE(highlightedMenu(bar), QStringLiteral("&Datei"));
            QTest::keyClick(bar, Qt::Key_R);
        } else {
            QTest::keyClick(field, Qt::Key_R, Qt::AltModifier);
        }
        // The menu may need turns of the event loop to open or to close, so both are waited for
        // instead of being checked at once.
        QTRY_VERIFY(w->ui.menuDrucken->isVisible());
        QTest::keyClick(w->ui.menuDrucken, Qt::Key_Escape);
        QTRY_VERIFY(!w->ui.menuDrucken->isVisible());
        // The first Escape closes only the menu. The bar keeps the focus and highlights the menu
        // that was open, not the first one, which is why "D&rucken" is expected in both cases.
        QCOMPARE(QApplication::focusWidget(), bar);
        QCOMPARE(highlightedMenu(bar), QStringLiteral("D&rucken"));
        QTest::keyClick(bar, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(highlightedMenu(bar), QString());
    }

    void noActionHasAShortcutOrIsCheckable()
    {
        auto w = makeWindow();
        int actions = 0;
        // findChildren also returns actions that Qt makes itself, such as those of docks and
        // fields. Only names that begin with "action" come from the form, and the rest is passed
        // over.
        for (QAction* a : w->findChildren<QAction*>()) {
            if (!a->objectName().startsWith(QLatin1String("action")))
                continue;
            ++actions;
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
            QVERIFY2(!a->isCheckable(), qPrintable(a->objectName()));
        }
        // The lower bound keeps the loop from passing because it found nothing to check, for
        // instance after a change to how the actions are named.
        QVERIFY(actions >= 84);
    }

    // The editor for the auto texts is reached through the menu, and its effect is read from a
    // field in the same window: switching off a list takes the completer away from a field already
    // using it.
    void autoTextEditorRunsFromTheMenu()
    {
        auto w = makeWindow();
        auto* field = new KVZCompleterLineEdit(w.get());
        field->setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        field->createCompleter();
        field->ownCompleter()->appendEntry("Lieferschein");
        QWidget* parent = nullptr;
        // The handler runs in place of the dialog's own loop: it works the dialog's widgets and
        // returns the result the command then sees. It is called during trigger(), so the locals
        // it captures by reference are still alive.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            parent = dialog->parentWidget();
            auto* editor = qobject_cast<CompleterEditor*>(dialog);
            QAbstractItemModel* lists = editor->fieldsView()->model();
            // value(0) gives an invalid index when the list has no such row. Setting data there
            // changes nothing, and the last check then fails because the field still has its
            // completer.
            const QModelIndex memo =
                lists->match(lists->index(0, 0), Qt::DisplayRole, "Baustoffe - Baustoffe - Memo").value(0);
            lists->setData(memo.siblingAtColumn(1), Qt::Unchecked, Qt::CheckStateRole);
            editor->on_pushButtonOk_clicked();
            return editor->result();
        });
        QVERIFY(w->ui.actionVorschlagtexte->isEnabled());
        w->ui.actionVorschlagtexte->trigger();
        QCOMPARE(parent, w.get());
        QVERIFY(!field->ownCompleter()); // the list was switched off
    }

    void onlyWorkingCommandsAreEnabled()
    {
        auto w = makeWindow();
        for (QAction* a : w->findChildren<QAction*>()) {
            const QString name = a->objectName();
            // The switch-on/off pair follows the open diary; a hidden entry (by the chosen cloud)
            // cannot be enabled.
            if (!name.startsWith(QLatin1String("action")) || name == "actionStartCloudSync" ||
                name == "actionStopCloudSync" || !a->isVisible())
                continue;
            // Equality checks both directions: a command listed as working must be enabled, and
            // one not listed must be disabled. An action made to work therefore has to be entered
            // in workingActions() as well.
            QCOMPARE(a->isEnabled(), KVZMainWindow::workingActions().contains(name));
        }
        // These five are named on their own because the loop alone would also pass if an action
        // were missing from the list and disabled too.
        QVERIFY(w->ui.actionFileNew->isEnabled());
        QVERIFY(w->ui.actionEntryNew->isEnabled());
        QVERIFY(w->ui.actionSettingsChangeUID->isEnabled());
        QVERIFY(w->ui.actionCompactDB->isEnabled());
        QVERIFY(w->ui.actionSettingsSearch->isEnabled());
    }

    void cloudActionsFollowTheActiveCloud_data()
    {
        // 0 stands for no cloud, 1 for Dropbox and 2 for Google Drive. The folder commands belong
        // to Google Drive alone, while the sync commands show with either cloud.
        QTest::addColumn<int>("cloud");
        QTest::addColumn<bool>("syncCommands");
        QTest::addColumn<bool>("googleDrive");
        QTest::newRow("none") << 0 << false << false;
        QTest::newRow("Dropbox") << 1 << true << false;
        QTest::newRow("Google Drive") << 2 << true << true;
    }

    void cloudActionsFollowTheActiveCloud()
    {
        QFETCH(int, cloud);
        QFETCH(bool, syncCommands);
        QFETCH(bool, googleDrive);
        // Written before the window is made, as the window takes its cloud from the setting at its
        // start.
        QSettings().setValue(KVZMainWindow::ActiveCloudKey, cloud);
        auto w = makeWindow();
        QCOMPARE(w->activeCloud, cloud);
        for (QAction* a : {w->ui.actionStartCloudSync, w->ui.actionStopCloudSync,
                           w->ui.actionSyncNewCloudFile, w->ui.actionShowCloudSyncFiles})
            QCOMPARE(a->isVisible(), syncCommands);
        QCOMPARE(w->ui.actionChangeGoogleDriveFolder->isVisible(), googleDrive);
        QCOMPARE(w->ui.actionGoogleSyncShortHelpChangeFolder->isVisible(), googleDrive);
        // Choosing a cloud and this help entry stay visible in every row, also with no cloud
        // chosen; otherwise a user without one could not choose it.
        QVERIFY(w->ui.actionSelectCloud->isVisible());
        QVERIFY(w->ui.actionDropboxSyncShortHelpMobile->isVisible());
    }

    void listedSyncFilesChooseDropbox()
    {
        // The form is that of a QSettings array: entries count from 1, and their number stands
        // beside them under "size". No cloud is stored here, so the listed file alone makes the
        // window choose 1 and store that choice.
        QSettings().setValue("syncFileList/syncFiles/1/filePath", "/d/a.kz2");
        QSettings().setValue("syncFileList/syncFiles/size", 1);
        auto w = makeWindow();
        QCOMPARE(w->activeCloud, 1);
        QCOMPARE(QSettings().value(KVZMainWindow::ActiveCloudKey).toInt(), 1);
        QVERIFY(w->ui.actionStartCloudSync->isVisible());
    }

    void googleDriveRootIsStoredWhenFound_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("stored"); // already set before the start
        QTest::newRow("found") << "/home/u/Google Drive"
                               << "";
        QTest::newRow("not found") << ""
                                   << "";
        QTest::newRow("one is set") << "/home/u/Google Drive"
                                    << "/home/u/Drive";
    }

    void googleDriveRootIsStoredWhenFound()
    {
        // "found" is what the Drive client's database names and "stored" what the setting holds
        // before the start. A stored folder wins: with "/home/u/Google Drive" found and
        // "/home/u/Drive" stored, "/home/u/Drive" remains.
        QFETCH(QString, found);
        QFETCH(QString, stored);
        QSettings().setValue(KVZMainWindow::ActiveCloudKey, 2);
        if (!stored.isEmpty())
            QSettings().setValue(KVZMainWindow::ActiveGDriveFolderKey, stored);
        // The Drive client's database names its root.
        QTemporaryDir account;
        // Points the search at a folder of the test, so the result does not depend on a Drive
        // client installed on the computer.
        QSettings().setValue(KVZCloudFolders::DriveAccountFolderKey, account.path());
        {
            // The database object and the query live only in this block. Both must be gone before
            // removeDatabase() is called below, or Qt warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "drive");
            db.setDatabaseName(account.filePath("sync_config.db"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("CREATE TABLE data (entry_key TEXT, data_value TEXT)"));
            QVERIFY(query.exec(QString("INSERT INTO data VALUES ('local_sync_root_path', '%1')").arg(found)));
            db.close();
        }
        QSqlDatabase::removeDatabase("drive");
        auto w = makeWindow();
        const QString expected = stored.isEmpty() ? found : stored;
        QCOMPARE(QSettings().value(KVZMainWindow::ActiveGDriveFolderKey).toString(), expected);
        // When nothing was found the key must be missing altogether, not be there with an empty
        // text; value() alone gives an empty text in both cases.
        QCOMPARE(QSettings().contains(KVZMainWindow::ActiveGDriveFolderKey), !expected.isEmpty());
    }

    void synchronisationStartsWithTheWindow()
    {
        // The editor's lists get their complete groups before the sync run; an old "Prüfungen" list
        // on the schedule page moves to the notes page.
        QSettings().setValue("language", 42);
        QSettings().setValue("completer_42/Prüfungen/simple/regIdx", 3);
        // The run drops a listed diary that exists only in the cloud folder; the manual list drops a
        // vanished diary.
        QTemporaryDir drive;
        QDir().mkpath(drive.filePath("Apps/Tramveld"));
        // The file object is a temporary that closes at the end of the statement. What stays is an
        // empty file, enough for a diary that exists in the cloud folder.
        QFile(drive.filePath("Apps/Tramveld/auto.kz2")).open(QIODevice::WriteOnly);
        QSettings().setValue(KVZMainWindow::ActiveCloudKey, 2);
        QSettings().setValue(KVZMainWindow::ActiveGDriveFolderKey, drive.path());
        // The window made here lives only to the end of this statement. The lists are written
        // after it, so the start of the window under test is the one that works through them.
        const QString kept = saveNewDiary(*makeWindow(), "kept.kz2");
        QSettings().setValue("syncFileList/syncFiles/1/filePath", "/d/auto.kz2");
        QSettings().setValue("syncFileList/syncFiles/size", 1);
        QSettings().setValue("manualSynch/syncFiles/1/filePath", kept);
        QSettings().setValue("manualSynch/syncFiles/2/filePath", "/d/gone.kz2");
        QSettings().setValue("manualSynch/syncFiles/size", 2);
        // Drops what the first window may have shown, so the last box read below comes from the
        // second start.
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(1); // the cloud copy is kept
        auto w = makeWindow();
        QVERIFY(QFile::exists(drive.filePath("Apps/Tramveld/auto.kz2")));
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Für folgende Dokumente wurde die automatische "
                                                          "Synchronisation ausgeschaltet:\n/d/auto.kz2\n"));
        QStringList entries;
        for (QAction* entry : w->ui.menuSyncFiles->actions())
            entries << entry->data().toString();
        // Each entry carries its full path as data. The vanished "/d/gone.kz2" has left both the
        // menu and the stored list, whose size went from 2 to 1; the automatic list went from 1 to
        // 0.
        QCOMPARE(entries, QStringList{kept});
        QCOMPARE(QSettings().value("syncFileList/syncFiles/size").toInt(), 0);
        QCOMPARE(QSettings().value("manualSynch/syncFiles/size").toInt(), 1);
        // The list was stored with 3, the schedule page, and is found at 4, the notes page.
        QCOMPARE(QSettings().value("completer_42/Prüfungen/simple/regIdx").toInt(), 4);
    }

    // A normal run prints nothing (warnings and errors would be faults here); the program's
    // diagnostic lines show when their category is switched on.
    void aRunPrintsNoDiagnostics_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("diagnostics");
        QTest::newRow("normal run") << QString() << false;
        QTest::newRow("diagnostics switched on") << "kelvodex.debug=true" << true;
    }

    void aRunPrintsNoDiagnostics()
    {
        QFETCH(QString, rules);
        QFETCH(bool, diagnostics);
        // Filter rules hold for the whole process. The guard puts the default back on each way out
        // of the function, also when a check fails, so later tests do not run with diagnostics on.
        QLoggingCategory::setFilterRules(rules);
        auto defaultRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        QTemporaryDir drive;
        QDir().mkpath(drive.filePath("Apps/Tramveld"));
        QSettings().setValue(KVZMainWindow::ActiveCloudKey, 2);
        QSettings().setValue(KVZMainWindow::ActiveGDriveFolderKey, drive.path());

        // Capturing begins after the folder and the settings are prepared and ends only when the
        // inner block is left, so lines printed while the window closes and is destroyed count as
        // well.
        KvzTest::ConsoleCapture capture;
        {
            // Save a diary, synchronise it, edit and save again, open a company list, close.
            auto w = makeWindow();
            w->show();
            const QString path = saveNewDiary(*w, "printed.kz2");
            w->ui.actionStartCloudSync->trigger();
            w->ui.actionEntryNew->trigger();
            w->ui.actionFileSave->trigger();
            // Declared after the window, so it is destroyed before it. The other way round the
            // window, as its parent, would delete an object that lives on the stack.
            CKzCompanyComboBox companies(w.get());
            companies.document = w->document;
            companies.show();
            companies.hidePopup();
            w->ui.actionFileNew->trigger();
            w->openDocument(path, false, false);
            w->close();
        }
        const QStringList lines = capture.finish();

        QStringList others;
        QStringList ownDiagnostics;
        // A captured line has the form "type|category|text". Lines of the program's own category
        // are kept apart from the rest, and the rest has to be empty in both rows, diagnostics
        // switched on or not.
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("debug|kelvodex|")))
                ownDiagnostics << line;
            else if (!line.startsWith(QLatin1String("warning|default|This plugin does not support")))
                others << line; // the offscreen platform's own warnings aside
        }
        if (diagnostics) {
            const QString all = ownDiagnostics.join('\n');
            // Each of the four texts has to occur somewhere in the joined lines. Their order and
            // further diagnostic lines do not matter.
            for (const char* expected : {"Updating Gui", "GetDate Datei", "Combo offen", "ShowPopup"})
                QVERIFY2(all.contains(QLatin1String(expected)), expected);
        } else {
            QVERIFY2(ownDiagnostics.isEmpty(), qPrintable(ownDiagnostics.join('\n')));
        }
        QVERIFY2(others.isEmpty(), qPrintable(others.join('\n')));
    }

    void docksStartFromTheirSettings()
    {
        // Only this one setting is written. The other docks therefore show their defaults: the
        // calendar is shown, the print view and the search are hidden and floating.
        QSettings().setValue(KVZMenuCommands::ShowEntryListKey, false);
        auto w = makeWindow();
        // The stored settings are applied by a call of their own, made before the window is shown;
        // making the window does not replace it.
        w->restoreWindowSettings();
        w->show();
        QVERIFY(w->dockEntryList->isHidden());
        QVERIFY(!w->dockEntryDate->isHidden());
        QVERIFY(w->dockPrintPreview->isHidden() && w->dockPrintPreview->isFloating());
        QVERIFY(w->dockSearch->isHidden() && w->dockSearch->isFloating());
        QCOMPARE(w->dockWidgetArea(w->dockEntryDate), Qt::RightDockWidgetArea);
        // Closable and nothing else: the user can neither drag the report list to another side nor
        // make it float.
        QCOMPARE(w->dockEntryList->features(), QDockWidget::DockWidgetClosable);
        QVERIFY(KVZMessageBox::shown().isEmpty()); // a setting is no user action
        QCOMPARE(w->dockEntryList->windowTitle(), QStringLiteral("Bautagesberichte"));
        QCOMPARE(w->imageManagerWidget2->windowTitle(), QStringLiteral("Bilder Mängel"));
    }

    void focusIsShownAfterTheStart_data()
    {
        QTest::addColumn<bool>("diaryGiven");
        QTest::addColumn<bool>("welcomePage");
        QTest::newRow("new diary") << false << false;
        QTest::newRow("diary opened at the start") << true << false;
        QTest::newRow("welcome page closed") << false << true;
    }

    // After the start, with a diary opened or after the welcome page, the focus is on a field
    // the user sees, drawn as focus, and so is it after a Tab; never on "Bericht
    // abschließen", nor on a table of another page.
    void focusIsShownAfterTheStart()
    {
        QFETCH(bool, diaryGiven);
        QFETCH(bool, welcomePage);
        QString diary;
        // The diary is written by a window of its own, which closes its document and is destroyed
        // at the end of the block. The window under test thus opens a file that no other window
        // holds.
        if (diaryGiven) {
            auto earlier = makeWindow();
            diary = saveNewDiary(*earlier, QStringLiteral("Rohbau.kz2"));
            earlier->document->closeDocument();
        }
        auto w = makeWindow();
        w->restoreWindowSettings();
        w->show();
        if (diaryGiven)
            QCOMPARE(w->openDocument(diary, false, true), 0);
        // Cleared after opening, so that the last check sees only changes made by the focus moving
        // through the fields.
        KVZDocument::setModified(false);
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
        // The welcome page is really shown and made active before it is rejected. The main window
        // thus loses the keyboard and gets it back, which a page that was never shown would not
        // bring about.
        if (welcomePage) {
            KVZDialogs::setNextHandler([](QDialog* page) {
                page->show();
                QApplication::setActiveWindow(page);
                // QVERIFY cannot stand here, as it leaves the function with a plain return and the
                // handler has to return a result. The cast drops the return value on purpose.
                static_cast<void>(QTest::qWaitForWindowActive(page));
                page->reject();
                return page->result();
            });
            w->ui.actionShowWelcomePage->trigger();
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(w.get());
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            QCoreApplication::processEvents();
        }
        QCOMPARE(QApplication::activeWindow(), w.get());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(KvzTest::focusShown(focused));
        // A button with the focus would be pressed by the space bar, which is why "Bericht
        // abschließen" must not be the first thing focused.
        QVERIFY(!qobject_cast<QAbstractButton*>(focused));
        KvzTest::pressKey(Qt::Key_Tab);
        QVERIFY(KvzTest::focusShown(QApplication::focusWidget()));
        // The focus passing through the report's fields changed nothing of it.
        QVERIFY(KVZShellHooks::callSubmitEdits());
        QVERIFY(!KVZDocument::isModified());
        if (diaryGiven)
            w->document->closeDocument();
    }

    void storedWindowStateKeepsDockSettings()
    {
        {
            // The first window stores a layout in which the search dock is visible, and is
            // destroyed before the second one is made. Restored as it stands, that layout would
            // show the search and the calendar.
            auto w = makeWindow();
            w->show();
            w->dockSearch->show();
            QSettings().setValue(KVZMainWindow::GeometryKey, w->saveGeometry());
            QSettings().setValue(KVZMainWindow::WindowStateKey, w->saveState(0));
        }
        QSettings().setValue(KVZMenuCommands::ShowEntryDateKey, false);
        auto w = makeWindow();
        w->restoreWindowSettings();
        // The settings win over the stored layout: the search, shown in the layout, starts hidden;
        // the calendar is hidden by its setting; the report list has no setting and is shown.
        QVERIFY(w->dockSearch->isHidden());
        QVERIFY(w->dockEntryDate->isHidden());
        QVERIFY(!w->dockEntryList->isHidden());
    }

    void dockHintComesOncePerRun()
    {
        auto w = makeWindow();
        w->show();
        QVERIFY(w->dockEntryList->toggleViewAction()->isChecked());
        // toggleViewAction() is what the dock's menu entry triggers. The first dock hidden this
        // way brings the hint; the second and the same dock hidden again bring none, so the number
        // of boxes stays at 1 while each change is still stored.
        w->dockEntryList->toggleViewAction()->trigger();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bautagesberichte wieder einschalten"));
        QCOMPARE(QSettings().value(KVZMenuCommands::ShowEntryListKey).toBool(), false);

        w->dockEntryDate->toggleViewAction()->trigger();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(QSettings().value(KVZMenuCommands::ShowEntryDateKey).toBool(), false);

        w->dockEntryList->toggleViewAction()->trigger(); // shown again
        QCOMPARE(QSettings().value(KVZMenuCommands::ShowEntryListKey).toBool(), true);
        w->dockEntryList->toggleViewAction()->trigger();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(QSettings().value(KVZMenuCommands::ShowEntryListKey).toBool(), false);
    }

    void closeButtonStoresHiddenWithHint()
    {
        auto w = makeWindow();
        w->show();
        // Qt gives the close button of its own dock title bar this name. The check for null
        // reports a button that is not found before it is used.
        auto* close =
            w->dockEntryDate->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
        QVERIFY(close);
        // Closing by the button has to end as the menu entry does: the dock hidden, the setting
        // false and the hint shown. The hint comes again here although an earlier test has had
        // one, as the window is a new one.
        close->click();
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bauberichts-Kalender wieder einschalten"));
        QCOMPARE(QSettings().value(KVZMenuCommands::ShowEntryDateKey).toBool(), false);
        QVERIFY(w->dockEntryDate->isHidden());
    }

    void titleFollowsTheDocument()
    {
        auto w = makeWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Neues Dokument - Kelvodex"));
        saveNewDiary(*w, QStringLiteral("Projekt A.kz2"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Projekt A.kz2 - Kelvodex"));
        // The close is announced while the document still counts as open.
        QVERIFY(w->closeDocument(false));
        QCOMPARE(w->windowTitle(), QStringLiteral("Projekt A.kz2 - Kelvodex"));
        // The title changes only with this call. A caller that closes the document and leaves the
        // window open has to refresh it, or the closed diary's name stays in the title.
        w->updateGui();
        QCOMPARE(w->windowTitle(), QStringLiteral("Kelvodex"));
    }

    void everyActionOnTheToolBarHasAPicture()
    {
        auto w = makeWindow();
        const QList<QAction*> actions = w->ui.mainToolBar->actions();
        QVERIFY(!actions.isEmpty());
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            // A pixmap can have a size and still be fully transparent, as when a picture cannot be
            // drawn. The test therefore looks for a pixel that is not transparent and stops at the
            // first one.
            const QPixmap picture = action->icon().pixmap(24, 24);
            QVERIFY2(!picture.isNull(), qPrintable(action->objectName()));
            // Not a blank square: the theme picture was drawn.
            const QImage image = picture.toImage();
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(drawn, qPrintable(action->objectName()));
        }
    }

    // A date shows in one form in each language: the report list's, with the full year, in the
    // report's heading and, with the time, in the status bar, whose clock replaces a tip.
    void datesShowInOneForm_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("now");
        // The 14th and the 16th cannot be months, so a day and month in the wrong order show up.
        // The early hour shows whether a leading zero is written: "09:05" in German, "9:05" in
        // Spanish.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "14.12.2026"
                                << "16.12.2026 09:05";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "14/12/2026"
                                 << "16/12/2026 09:05";
        QTest::newRow("English USA") << QLocale(QLocale::English, QLocale::UnitedStates) << "12/14/2026"
                                     << "12/16/2026 9:05 AM";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "14/12/2026"
                                 << "16/12/2026 9:05";
    }

    void datesShowInOneForm()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        QFETCH(QString, now);
        // A QLocale made without arguments is a copy of the current default, so it has to be taken
        // before the default is changed on the next line.
        const QLocale before;
        QLocale::setDefault(locale);
        // The default locale and the clock belong to the whole process. The guard restores both on
        // every way out, or the tests after this one would run with the language and the fixed
        // time of this row.
        const auto restore = qScopeGuard([&before] {
            QLocale::setDefault(before);
            KVZClock::reset();
        });
        auto w = makeWindow();
        KVZAllEntryTableModel* reports = w->document->modelEntryAll();
        // The report of the new document is stored first, so that it has an id by which its row
        // can be found.
        reports->submitAll();
        w->ui.widgetEntry->actionToFirst();
        const int row = reports->rowById(w->ui.widgetEntry->currentReportId());
        QVERIFY(row >= 0);
        QVERIFY(reports->setData(row, QStringLiteral("inspection_date"), QDate(2026, 12, 14)));
        QVERIFY(reports->submitAll());
        w->ui.widgetEntry->updateGui();
        QVERIFY2(w->ui.widgetEntry->ui.labelEntryInfo->text().endsWith(" vom " + date + "</b>"),
                 qPrintable(w->ui.widgetEntry->ui.labelEntryInfo->text()));
        KVZTableView* list = w->dockWidgetEntryList->ui.tableViewEntriesAll;
        const QModelIndex cell =
            list->model()->index(row, reports->fieldIndex(QStringLiteral("inspection_date")));
        const auto* delegate = qobject_cast<const QStyledItemDelegate*>(list->itemDelegate(cell));
        QVERIFY(delegate);
        // The cell holds the date as a value and the delegate turns it into text. Asking the
        // delegate with the list's own locale gives the text the user reads in the list.
        QCOMPARE(delegate->displayText(cell.data(), list->locale()), date);
        // The status bar has to hold another message first, or the check below could not show that
        // the clock replaces it.
        w->statusBar()->showMessage(QStringLiteral("Statustipp"));
        KVZClock::setNow(QDateTime(QDate(2026, 12, 16), QTime(9, 5)));
        w->updateStatusBar();
        QCOMPARE(w->statusBar()->currentMessage(), now);
    }

    void scriptErrorBox()
    {
        auto w = makeWindow();
        w->slot_scriptEnv_scriptErrorOccured(QStringLiteral("druck.js"), 12,
                                             QStringLiteral("x is undefined"));
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Fehler"));
        QCOMPARE(box.text,
                 QStringLiteral("Fehler in Datei druck.js Zeile 12!\n\nNachricht:\nx is undefined"));
        QCOMPARE(box.parent.data(), w.get());
    }

    void lockedReportDisablesDeleteAndRenumber()
    {
        auto w = makeWindow();
        // The list reports a locked report by this slot and an open one by the slot further down.
        // The two are opposites, and each has to set both actions, as deleting and renumbering are
        // locked together.
        w->slot_dockWidgetEntryList_doEntryDisableDelete();
        QVERIFY(!w->ui.actionEntryDelete->isEnabled());
        QVERIFY(!w->ui.actionEntryAlterNumber->isEnabled());
        w->slot_dockWidgetEntryList_doEntryEnableDelete();
        QVERIFY(w->ui.actionEntryDelete->isEnabled());
        QVERIFY(w->ui.actionEntryAlterNumber->isEnabled());
    }

    // With the auto-text pop-up of one field open, a click into another field closes the pop-up
    // and moves the focus there, so what is typed next lands in the field clicked.
    void clickBesideTheAutoTextsReachesTheField_data()
    {
        QTest::addColumn<bool>("formatted"); // the progress text, else the wind field
        QTest::newRow("wind") << false;
        QTest::newRow("progress") << true;
    }

    void clickBesideTheAutoTextsReachesTheField()
    {
        // The same course is run for a plain line edit and for the formatted text editor, which
        // get their completers in different ways; the field clicked is the humidity in both rows.
        QFETCH(bool, formatted);
        auto w = makeWindow();
        addReports(w.get());
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The report's showing moves the focus through the tables first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        KVZEntryWidget* editor = w->ui.widgetEntry;
        KVZCompleterLineEdit* wind = editor->ui.entrydataEnvWeather3;
        QTextEdit* progress = editor->ui.entrydataProgress->editor();
        QWidget* first = formatted ? static_cast<QWidget*>(progress) : wind;
        KVZCompleter* completer =
            formatted ? editor->ui.entrydataProgress->editor()->completer() : wind->ownCompleter();
        QVERIFY(completer);
        // The typed "schwach" is the start of this entry, which is what makes the pop-up open. At
        // the end the first field still holds "schwach" and not the whole entry, so the click
        // closed the pop-up without taking the suggestion.
        completer->appendEntry("schwach aus West");
        first->setFocus();
        QTest::keyClicks(first, "schwach");
        QVERIFY(completer->popup()->isVisible());
        // The field is left while the window lives, as the program's closing deactivates it first.
        const auto leave = qScopeGuard([] {
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
        });

        // Delivered as the window system does: to the window, where the open pop-up takes it first.
        QLineEdit* humidity = editor->ui.entrydataEnvHumidity;
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          humidity->mapTo(w.get(), humidity->rect().center()));
        QVERIFY(!completer->popup()->isVisible());
        QCOMPARE(QApplication::focusWidget(), humidity);
        // The keys go to whatever widget has the focus, not straight to the humidity field, so a
        // focus that stayed behind would put "60" into the wrong field.
        QTest::keyClicks(QApplication::focusWidget(), "60");
        QCOMPARE(humidity->text(), QString("60"));
        QCOMPARE(formatted ? progress->toPlainText() : wind->text(), QString("schwach"));
    }

    // Three stored reports in the window's new document; the editor shows the first.
    static void addReports(KVZMainWindow* w)
    {
        // The rows are added to the model and stored together by one submitAll(); the ids that
        // tests read afterwards come from the database. The editor is moved last, when the rows
        // are there.
        KVZDocument* doc = w->document;
        for (int i = 0; i < 3; ++i)
            doc->appendEntry();
        doc->modelEntryAll()->submitAll();
        w->ui.widgetEntry->actionToFirst();
    }

    static QString storedWeather(int row)
    {
        // Reads the value with a query of its own, past the model, so an edit that sits in the
        // model and was not submitted does not show. The row is turned into the report's id first;
        // the result is empty when there is no such report.
        const int id =
            KVZDocument::theDocument->modelEntryAll()->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        QSqlQuery query(*KVZDocument::database());
        query.exec(QStringLiteral("SELECT env_weather1 FROM entry WHERE id = %1").arg(id));
        return query.next() ? query.value(0).toString() : QString();
    }

    void reportListCommandsGoThroughTheEditor()
    {
        QStringList calls;
        auto w = makeWindow();
        // The three hooks only note that they were called. No report is copied or deleted, so the
        // row numbers in the steps below stay right from one step to the next.
        auto& hooks = KVZShellHooks::instance();
        hooks.copyReport = [&] { calls << "copy"; };
        hooks.deleteReport = [&] { calls << "delete"; };
        hooks.changeReportAuthor = [&] { calls << "author"; };
        addReports(w.get());
        KVZEntryWidget* editor = w->ui.widgetEntry;
        // Collects the row numbers the controller sends to its receivers. customEvent() is an
        // ordinary virtual function, so this local type needs no signals or slots of its own.
        struct Rows : QObject
        {
            QList<int> rows;
            void customEvent(QEvent* e) override
            {
                if (auto* k = dynamic_cast<KzEvent*>(e))
                    rows << k->argument(0).toInt();
            }
        } receiver;
        // Delivers what addReports() left waiting before the receiver is registered, so that it
        // notes only the moves made by the steps.
        QCoreApplication::sendPostedEvents();
        KzEventsController::instance()->append(&receiver, EVENT_CURRENT_REPORT_ROW);
        // Every command first writes the edit of the shown report, then moves.
        const struct
        {
            std::function<void(int)> command;
            int row;
        } steps[] = {{[&](int r) { w->slot_dockWidgetEntryList_doEntryAllCopy(r); }, 2},
                     {[&](int r) { w->slot_dockWidgetEntryList_doEntryAllDelete(r); }, 1},
                     {[&](int r) { w->slot_dockWidgetEntryList_doEntryAllChangeUID(r); }, 0}};
        for (const auto& step : steps) {
            // The edit goes into the report shown before the step. Step one edits row 0 and moves
            // to 2, step two edits row 2 and moves to 1, step three edits row 1 and moves to 0;
            // hence "Regen 0", "Regen 2" and "Regen 1", and the events 2, 1, 0.
            const int before = editor->currentRow();
            w->document->modelEntryAll()->setData(before, QStringLiteral("env_weather1"),
                                                  QStringLiteral("Regen %1").arg(before));
            // Makes sure that the edit is still waiting. If it had been stored already, the check
            // after the command would prove nothing.
            QVERIFY(editor->isDirty());
            step.command(step.row);
            QCOMPARE(storedWeather(before), QStringLiteral("Regen %1").arg(before));
            QCOMPARE(editor->currentRow(), step.row);
        }
        QCOMPARE(calls, (QStringList{"copy", "delete", "author"}));
        // The row events are posted and not sent at once, so the receiver has them only after this
        // call.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(receiver.rows, (QList<int>{2, 1, 0}));
        // The controller lives longer than the test, so the receiver, a local object, is taken off
        // its list before it is destroyed.
        KzEventsController::instance()->remove(&receiver);
    }

    void reportCommandsHelpAndSyncButtonReachTheEditor()
    {
        auto w = makeWindow();
        addReports(w.get());
        KVZEntryWidget* editor = w->ui.widgetEntry;
        KVZAllEntryTableModel* all = w->document->modelEntryAll();
        // Counted and not assumed, so the expected numbers follow from what is there: after "new"
        // there is one report more, and its number is that new count. Deleting it, once the
        // question is answered with Yes, brings the count back.
        const int reports = all->rowCount();
        w->ui.actionEntryNew->trigger();
        QCOMPARE(all->rowCount(), reports + 1);
        QCOMPARE(w->document->entryNumberInt(editor->currentRow()), reports + 1);
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        w->ui.actionEntryDelete->trigger();
        QCOMPARE(all->rowCount(), reports);

        KVZDesktop::clearCalls();
        // The base address is set for all three languages, so the page opened does not depend on
        // the language the program runs in.
        for (const char* key :
             {KVZHelp::HelpBaseGermanKey, KVZHelp::HelpBaseEnglishKey, KVZHelp::HelpBaseSpanishKey})
            QSettings().setValue(QLatin1String(key), QStringLiteral("https://help.example/help"));
        editor->ui.pushButton_help5->click();
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDesktop::calls().first().url.toString(),
                 QStringLiteral("https://help.example/help/Ausfhrung.htm"));

        KVZDocumentHooks::syncButtonVisible(true);
        // isHidden() is asked and not isVisible(), because the window is not shown here: a widget
        // in a window that is not shown is never visible, whatever its own state is.
        QVERIFY(!editor->ui.pbSynch->isHidden());
        KVZDocumentHooks::syncButtonVisible(false);
        QVERIFY(editor->ui.pbSynch->isHidden());
    }

    void databaseCleanUpWritesTheShownReportFirst()
    {
        auto w = makeWindow();
        addReports(w.get());
        // The edit is put into the model and not submitted. The clean-up has to write it first, or
        // "Nebel" would be missing from the database read below.
        w->document->modelEntryAll()->setData(0, QStringLiteral("env_weather1"), QStringLiteral("Nebel"));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        // The diary has no file yet, so one must be named for the clean-up to save into; the
        // document has that path afterwards.
        KVZFileDialogHelper::setNextFileName(dir.filePath(QStringLiteral("bereinigt.kz2")));
        w->ui.actionCompactDB->trigger();
        QCOMPARE(w->document->getFilepath(), dir.filePath(QStringLiteral("bereinigt.kz2")));
        QCOMPARE(storedWeather(0), QStringLiteral("Nebel"));
        QVERIFY(!w->ui.widgetEntry->isDirty());
    }

    void calendarClickShowsTheReportOfTheDate()
    {
        auto w = makeWindow();
        addReports(w.get());
        w->document->modelEntryAll()->setData(1, QStringLiteral("inspection_date"), QDate(2026, 5, 4));
        w->document->modelEntryAll()->submitAll();
        bool found = false;
        // The slot answers through its second argument, which is passed by reference: true when a
        // report has that date. Only then does the editor move.
        w->slot_dockWidgetEntryDate_dateSelected(QDate(2026, 5, 4), found);
        QVERIFY(found);
        QCOMPARE(w->getCurrentWidgetEntryRow(), 1);
        w->slot_dockWidgetEntryDate_dateSelected(QDate(2026, 5, 5), found);
        QVERIFY(!found); // a date without a report
        QCOMPARE(w->getCurrentWidgetEntryRow(), 1);
        QVERIFY(w->closeDocument(false));
        // Set to true beforehand, so that an untouched argument can be told from one set to false;
        // without a document the slot returns before it answers.
        found = true;
        w->slot_dockWidgetEntryDate_dateSelected(QDate(2026, 5, 4), found);
        QVERIFY(found); // untouched without a document
        QCOMPARE(w->getCurrentWidgetEntryRow(), -1);
    }

    void navigationDocksFollowTheDocument()
    {
        auto w = makeWindow();
        QCOMPARE(w->dockEntryList->widget(), w->dockWidgetEntryList);
        QCOMPARE(w->dockEntryDate->widget(), w->dockWidgetEntryDate);
        QCOMPARE(w->dockSearch->widget(), w->dockWidgetSearch);
        KVZAllEntryTableModel* all = w->document->modelEntryAll();
        QCOMPARE(w->dockWidgetEntryList->getModelAll(), all);
        QVERIFY(w->dockWidgetSearch->isEnabled());
        // The calendar marks the dates that have reports. The date of the first report must be
        // known to it as soon as the window is made, without any further call.
        const QDate date = all->data(0, QStringLiteral("inspection_date"), Qt::EditRole).toDate();
        QVERIFY(w->dockWidgetEntryDate->ui.calendarWidget->dateIsValid(date));

        w->ui.actionSettingsSearch->trigger();
        QVERIFY(!w->dockSearch->isHidden());
        // Closing the document has to take the model away from the list and switch the search off,
        // though the search dock is open, since both would otherwise go on using a document that
        // is closed.
        QVERIFY(w->closeDocument(false));
        QVERIFY(!w->dockWidgetEntryList->getModelAll());
        QVERIFY(!w->dockWidgetSearch->isEnabled());
    }

    void workforceClickRunsTheTimeRecording()
    {
        auto w = makeWindow();
        addReports(w.get());
        KVZEntryWidget* editor = w->ui.widgetEntry;
        const int reportId = editor->currentReportId();
        KVZSqlTableModel* workforce = w->document->modelEntryWorkforce(reportId);
        w->document->appendEntryWorkforce(reportId);
        QVERIFY(workforce->submitAll());
        const int workforceId = workforce->last_id();
        // The type is checked because the handler takes whatever dialog comes next; another one is
        // turned down and the checks below then fail. In the right one, "add" makes row 0, which
        // is filled through the model before OK.
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = qobject_cast<KVZTimeRecordingWidget*>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->slot_addButtonClicked();
            KVZSqlTableModel* times = w->document->modelEntryTimeRecording(reportId);
            times->setData(0, QStringLiteral("person_count"), 4);
            times->setData(0, QStringLiteral("person_type"), QStringLiteral("Maurer"));
            dialog->on_pushButtonOk_clicked();
            return dialog->result();
        });
        // The signal is what a click on the table's time cell sends. The dialog runs within this
        // call, so the totals are there once it returns.
        emit editor->ui.entrydataWorkforce->mouseClick4TimeRecording(0, workforceId, reportId);
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("person_count"), Qt::EditRole).toInt(), 4);
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("person_type"), Qt::EditRole).toString(),
                 QStringLiteral("Maurer"));
        // Only the number and the kind of people were entered. The hours stay null and do not
        // become 0, which would read as hours recorded.
        QVERIFY(workforce->dataById(workforceId, QStringLiteral("man_hours"), Qt::EditRole).isNull());
        QCOMPARE(editor->ui.labelWorkforceCount->text(), QStringLiteral("4 Personen"));
        // The window is destroyed early to see its hook go with it. A hook left behind would call
        // into a window that no longer exists.
        w.reset();
        QVERIFY(!KVZShellHooks::instance().startTimeRecording);
    }

    // The hits the search dock shows, as "report id: section count" lines.
    static QStringList searchHits(KVZMainWindow* w)
    {
        QStringList hits;
        QTreeWidget* tree = w->dockWidgetSearch->ui.treeWidgetResult;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            // A top item is a report and carries its id as user data; its children are the
            // sections with hits, the name in column 0 and the number in column 1. A report
            // without children adds no line.
            const QTreeWidgetItem* report = tree->topLevelItem(i);
            for (int j = 0; j < report->childCount(); ++j)
                hits << QStringLiteral("%1: %2 %3")
                            .arg(report->data(0, Qt::UserRole).toInt())
                            .arg(report->child(j)->text(0), report->child(j)->text(1));
        }
        return hits;
    }

    // "Volltextsuche": Return in the search field searches as the button does, and each search
    // shows only its own hits; the window's other commands take no part in it.
    void returnInTheSearchFieldSearches()
    {
        auto w = makeWindow();
        addReports(w.get());
        KVZAllEntryTableModel* all = w->document->modelEntryAll();
        const int first = all->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        const int second = all->data(1, QStringLiteral("id"), Qt::EditRole).toInt();
        all->setData(0, QStringLiteral("progress"), QStringLiteral("Hagel am Morgen"));
        all->setData(1, QStringLiteral("progress"), QStringLiteral("Regen, dann Hagel"));
        all->setData(2, QStringLiteral("progress"), QStringLiteral("Regen"));
        QVERIFY(all->submitAll());
        // Storing the texts changed the diary. The flag is cleared so that the last check can show
        // that searching changes nothing.
        KVZDocument::setModified(false);
        w->show();
        w->ui.actionSettingsSearch->trigger();
        QLineEdit* field = w->dockWidgetSearch->ui.lineEditSearchText;
        // The search dock floats and is a window of its own, so that window has to be active for
        // the field to get the keyboard, not the main window.
        QApplication::setActiveWindow(field->window());
        QVERIFY(QTest::qWaitForWindowActive(field->window()));
        field->setFocus(Qt::OtherFocusReason);
        const int third = all->data(2, QStringLiteral("id"), Qt::EditRole).toInt();
        KVZDialogs::clearShown();

        QTest::keyClicks(field, QStringLiteral("Hagel"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(searchHits(w.get()), (QStringList{QStringLiteral("%1: Bautenstand 1").arg(first),
                                                   QStringLiteral("%1: Bautenstand 1").arg(second)}));
        // Selecting all first makes the next word replace the old one; without it the field would
        // hold "HagelMorgen".
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("Morgen"));
        // The Enter key of the number pad has its own key code and modifier in Qt, so it is tried
        // beside the normal Return.
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(searchHits(w.get()), QStringList{QStringLiteral("%1: Bautenstand 1").arg(first)});
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("Schnee"));
        QTest::keyClick(field, Qt::Key_Return);
        // A search without hits has to empty the tree. The hit from "Morgen" would stay there
        // otherwise, and no message box comes up for it, as the end of the test checks.
        QCOMPARE(searchHits(w.get()), QStringList());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("Regen"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(searchHits(w.get()), (QStringList{QStringLiteral("%1: Bautenstand 1").arg(second),
                                                   QStringLiteral("%1: Bautenstand 1").arg(third)}));
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(KVZDialogs::shown().isEmpty());
        QVERIFY(!KVZDocument::isModified());
    }

    // "Suchen" on the tool bar opens "Volltextsuche" with the keyboard at its search text, the old
    // text selected: a word typed at once after the click, and Return, search for it, also when
    // the program gets to them late, the keys still sent to the window under the search. The
    // weather the caret was in keeps its text.
    void theSearchOpenedTakesTheWordTypedAtOnce_data() { KvzTest::atPaceAndLate(); }

    // The rows come from a shared helper that adds the column "late": once the keys are handled at
    // the pace they are typed, once the program is kept busy and gets to them afterwards. The
    // expected result is the same.
    void theSearchOpenedTakesTheWordTypedAtOnce()
    {
        QFETCH(bool, late);
        auto w = makeWindow();
        addReports(w.get());
        KVZAllEntryTableModel* all = w->document->modelEntryAll();
        const int first = all->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        all->setData(0, QStringLiteral("progress"), QStringLiteral("Bodenplatte betoniert"));
        QVERIFY(all->submitAll());
        KVZDocument::setModified(false);
        // The old text shows whether it was selected when the search opened: typed behind it, the
        // new word would give "HagelBodenplatte".
        w->dockWidgetSearch->ui.lineEditSearchText->setText(QStringLiteral("Hagel"));
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QLineEdit* weather = w->ui.widgetEntry->ui.entrydataEnvWeather1;
        weather->setFocus(Qt::MouseFocusReason);
        QWidget* magnifier = w->ui.mainToolBar->widgetForAction(w->ui.actionSettingsSearch);
        QVERIFY(magnifier);

        KvzTest::Typist user;
        if (late)
            user.busy(60);
        user.click([magnifier] { return magnifier; })
            .type(QStringLiteral("Bodenplatte"))
            .press(Qt::Key_Return);
        if (late)
            user.getsTo(1200);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QLineEdit* field = w->dockWidgetSearch->ui.lineEditSearchText;
        QTRY_COMPARE(field->text(), QStringLiteral("Bodenplatte"));
        QCOMPARE(searchHits(w.get()), QStringList{QStringLiteral("%1: Bautenstand 1").arg(first)});
        QCOMPARE(QApplication::focusWidget(), field);
        // A letter that reached the window before the search had the keyboard would stand here, in
        // the field where the caret was.
        QCOMPARE(weather->text(), QString());
        QVERIFY(!KVZDocument::isModified());
    }

    // "Schnee" typed into the report's "Niederschlag" or a cell, not left, and searched for from
    // the tool bar: the report shown is found. The field keeps its text and caret as the focus
    // of the window behind, the cell its open editor, and the report stays.
    void theSearchFindsTheWordBeingTyped_data()
    {
        QTest::addColumn<bool>("cell");
        QTest::addColumn<QString>("section");
        QTest::newRow("Niederschlag") << false << "Bautenstand";
        QTest::newRow("a material's process, its cell being edited") << true << "Baustoffe";
    }

    void theSearchFindsTheWordBeingTyped()
    {
        QFETCH(bool, cell);
        QFETCH(QString, section);
        auto w = makeWindow();
        addReports(w.get());
        KVZEntryWidget* editor = w->ui.widgetEntry;
        const int shown = editor->currentReportId();
        KVZTableView* view =
            editor->findChild<KVZTableView*>(QStringLiteral("entrydataConstructionMaterial"));
        QVERIFY(view);
        QWidget* page = cell ? static_cast<QWidget*>(view) : editor->ui.entrydataEnvWeather2;
        // A field on a tab that is not shown cannot take clicks, so its page is brought to the
        // front before the window is shown.
        KvzTest::showPageOf(editor->ui.tabWidget, page);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents(); // the report shown takes its place in the list
        QModelIndex edited;
        if (cell) {
            view->addButton()->click();
            edited = view->model()->index(0, view->kvzModel()->fieldIndex(QStringLiteral("process")));
            KvzTest::doubleClickCell(view, edited);
        } else {
            QTest::mouseClick(page, Qt::LeftButton);
        }
        KvzTest::typeKeys(QStringLiteral("Schnee"));
        // The field is looked up anew at each call, because the view creates the cell's editor
        // when editing starts and deletes it when editing ends. Null means that the editor has
        // been closed, which the checks after the search would report.
        const auto typing = [&]() -> QLineEdit* {
            return qobject_cast<QLineEdit*>(cell ? view->indexWidget(edited) : page);
        };
        QVERIFY(typing());
        QCOMPARE(typing()->text(), QStringLiteral("Schnee"));

        w->ui.actionSettingsSearch->trigger();
        QLineEdit* search = w->dockWidgetSearch->ui.lineEditSearchText;
        QApplication::setActiveWindow(search->window());
        QVERIFY(QTest::qWaitForWindowActive(search->window()));
        QCOMPARE(QApplication::focusWidget(), search);
        KvzTest::typeKeys(QStringLiteral("Schnee"));
        KvzTest::pressKey(Qt::Key_Return);
        // The word was never confirmed with Return or by leaving the field, so a hit means that
        // the search takes in text still being typed.
        QCOMPARE(searchHits(w.get()), QStringList{QStringLiteral("%1: %2 1").arg(shown).arg(section)});

        QCOMPARE(QApplication::focusWidget(), search);
        QCOMPARE(editor->currentReportId(), shown);
        QVERIFY(typing());
        // The window remembers its own focus while another window is active.
        // QApplication::focusWidget() names the search field at this moment, so the window itself
        // has to be asked.
        QCOMPARE(w->focusWidget(), typing());
        QCOMPARE(typing()->text(), QStringLiteral("Schnee"));
        // "Schnee" has six letters, so the caret is still behind the last one; a field that was
        // filled again might have put it elsewhere or selected the text.
        QCOMPARE(typing()->cursorPosition(), 6);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Worked examples in a window at 100,50 of 1000 x 600: a dock 340 x 400 beside a panel.
    void floatingDockBesideItsAnchor_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        // The dock goes to the left: 880 - 340 = 540. Its height is the larger of 400 and the
        // panel's 500.
        QTest::newRow("left of a panel at the right, as tall as the panel")
            << QRect(880, 60, 220, 500) << QSize(340, 400) << QRect(540, 60, 340, 500);
        // On the left it would begin at 100 - 340 = -240, outside the window, so it goes to the
        // right at 100 + 200 = 300. The panel is only 300 high, so the dock keeps its 400.
        QTest::newRow("right of a panel at the left, as tall as the dock")
            << QRect(100, 100, 200, 300) << QSize(340, 400) << QRect(300, 100, 340, 400);
        // An anchor of width 0 at 100 + 1000 = 1100 stands for the right edge itself: the dock
        // begins at 1100 - 340 = 760 and takes the full 600.
        QTest::newRow("the window's right edge")
            << QRect(1100, 50, 0, 600) << QSize(340, 400) << QRect(760, 50, 340, 600);
        // The left side would begin at 250 - 340 = -90 and the right side would end at 1050 + 340
        // = 1390, beyond 1100. The dock is moved to the window's left edge at 100 and covers part
        // of the panel.
        QTest::newRow("no room beside the panel: over it, inside the window")
            << QRect(250, 60, 800, 500) << QSize(340, 400) << QRect(100, 60, 340, 500);
        // From the panel's top at 400 a height of 500 would reach 900, but the window ends at 50 +
        // 600 = 650. The top moves up to 650 - 500 = 150.
        QTest::newRow("taller than the window below the panel's top")
            << QRect(880, 400, 220, 100) << QSize(340, 500) << QRect(540, 150, 340, 500);
    }

    void floatingDockBesideItsAnchor()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        // The calculation takes plain rectangles and needs no window, so each case can be checked
        // by its numbers alone.
        QCOMPARE(KVZFloatingDock::besideAnchor(size, anchor, QRect(100, 50, 1000, 600)), placed);
    }

    // The search dock opens floating beside the report list, inside the window, as tall as the
    // list; without the list at the window's right edge. Moved by the user, it opens there again.
    void searchDockOpensBesideTheReportList_data()
    {
        QTest::addColumn<bool>("listShown");
        QTest::newRow("report list shown") << true;
        QTest::newRow("report list closed") << false;
    }

    void searchDockOpensBesideTheReportList()
    {
        QFETCH(bool, listShown);
        auto w = makeWindow();
        w->restoreWindowSettings();
        w->show();
        w->dockEntryList->setVisible(listShown);
        // The positions on the screen can be relied on only when the window system has shown the
        // window, so this is waited for before the dock is opened and measured.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->ui.actionSettingsSearch->trigger();
        QDockWidget* dock = w->dockSearch;
        QVERIFY(dock->isVisible() && dock->isFloating());
        const QRect window(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QRect placed = dock->geometry();
        QVERIFY2(window.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(placed.x())
                                                         .arg(placed.y())
                                                         .arg(placed.width())
                                                         .arg(placed.height())));
        QVERIFY(placed.width() >= dock->minimumSizeHint().width());
        if (listShown) {
            const QWidget* list = w->dockEntryList;
            const QPoint listAt = list->mapToGlobal(QPoint(0, 0));
            // QRect's right() is the last column inside, so 1 is added to reach the first column
            // beside it, where the list begins. Below, two such values are compared and nothing is
            // added.
            QCOMPARE(placed.right() + 1, listAt.x());
            QCOMPARE(placed.top(), listAt.y());
            QCOMPARE(placed.height(), qMax(list->height(), dock->sizeHint().height()));
        } else {
            QCOMPARE(placed.right(), window.right());
        }

        // Moved to a place the program would not work out by itself, so opening there again shows
        // that the user's place was kept, not calculated anew.
        const QRect moved = placed.translated(-40, 20);
        dock->setGeometry(moved);
        dock->close();
        w->ui.actionSettingsSearch->trigger();
        QVERIFY(dock->isVisible());
        QCOMPARE(dock->geometry(), moved);
    }

    // A search hit prints the stored report into the print-view dock, after the editor's submit.
    void searchHitFillsThePrintPreview()
    {
        QStringList calls;
        auto w = makeWindow();
        addReports(w.get());
        // The report is printed by scripts, so the shipped ones are copied into a folder of the
        // test before a hit is clicked.
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        // The hook is replaced after the window has been made and notes each call. Exactly one
        // entry is expected, so submitting twice would fail as well; returning true lets the
        // printing go on.
        KVZShellHooks::instance().submitEdits = [&] {
            calls << "submit";
            return true;
        };
        w->show();
        KVZMessageBox::clearShown();
        const int id = w->document->modelEntryAll()->data(1, QStringLiteral("id"), Qt::EditRole).toInt();
        emit w->dockWidgetSearch->entryClicked(id, QStringLiteral("Riss"), true, false);
        QCOMPARE(calls, QStringList{"submit"});
        QVERIFY(!w->dockPrintPreview->isHidden());
        KVZPrintPreviewWidget* preview = w->dockWidgetPrintPreview;
        QCOMPARE(preview->currentPage(), 0);
        // The page is 0 for the program and 1 for the user. The number of pages depends on the
        // scripts, so the pattern only asks for at least 1.
        QVERIFY2(
            QRegularExpression("^<b>Seite 1/[1-9]\\d*</b>$").match(preview->ui.labelPage->text()).hasMatch(),
            qPrintable(preview->ui.labelPage->text()));
        QVERIFY(!preview->pageWidget()->picture().isNull());
        QVERIFY2(KVZMessageBox::shown().isEmpty(), qPrintable(KVZMessageBox::lastShown().text));
        // An override cursor left on the stack would keep the waiting pointer over the whole
        // program after the work has ended.
        QVERIFY(!QApplication::overrideCursor());
    }

    // The selection for output: cancelled, PDF of the shown report, the photo album's OK.
    void reportSelectionForOutput_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("outputKind");
        QTest::addColumn<bool>("named");
        // The last three values are the answer, the kind of output and whether a file name is
        // given. -5 is the value the test puts in beforehand, so a cancelled choice has to leave
        // it as it was; only "pdf" gets a name.
        QTest::newRow("cancelled") << 0 << "pushButtonCancel" << 0 << -5 << false;
        QTest::newRow("pdf") << 0 << "pushButtonPDF" << 1 << 1 << true;
        QTest::newRow("printer") << 0 << "pushButtonPrint" << 1 << 0 << false;
        QTest::newRow("album") << 1 << "pushButtonOk" << 1 << 0 << false;
    }

    void reportSelectionForOutput()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(int, outputKind);
        QFETCH(bool, named);
        KVZShellHooks::instance().currentRow = [] { return 0; };
        auto w = makeWindow();
        // The slash is there on purpose: it cannot stand in a file name, and the name offered for
        // the PDF has "_" in its place, "Halle_3".
        w->document->modelKvz()->setDataById(1, QStringLiteral("name"), QStringLiteral("Halle/3"));
        QStringList presets;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* selector = qobject_cast<KVZEntrySelectorWidget*>(dialog);
            // Read before the button is clicked, these are the values the dialog opens with. The
            // mode is made a text so that all four fit in one list.
            presets << QString::number(selector->getSelectedMode()) << selector->getSelectionMode5From()
                    << selector->getSelectionMode5To() << selector->ui.label->text();
            selector->findChild<QPushButton*>(button)->click();
            return selector->result();
        });
        // The three values are ones the dialog would not produce. After "cancelled" they must
        // still be there; after a choice the 99 has to be gone, so the chosen ids replace the list
        // and are not added to it.
        QList<int> ids{99};
        int output = -5;
        QString fileName = QStringLiteral("vorher");
        QCOMPARE(w->displayEntrySelector(ids, 9, QStringLiteral("Bitte wählen"), kind, output, fileName),
                 result);
        QCOMPARE(presets, (QStringList{"4", "1", "1", "Bitte wählen"}));
        QCOMPARE(output, outputKind);
        QCOMPARE(ids, result == 0 ? QList<int>{99} : QList<int>{1});
        const QString number = w->document->entryNumberWithUserId(0);
        QCOMPARE(fileName,
                 named ? QStringLiteral("Halle_3 - Bericht %1.pdf").arg(number) : QStringLiteral("vorher"));
    }

    void recentFilesAreAbsoluteNewestFirstWithoutDuplicates()
    {
        // Stored before the start, so the window has to read the list and fill the menu from it
        // while it is made.
        QSettings().setValue(KVZMainWindow::RecentFileListKey, QStringList{"/alt/b.kz2"});
        auto w = makeWindow();
        QCOMPARE(w->recentFileList, QStringList{"/alt/b.kz2"});
        QCOMPARE(w->ui.menuFileRecent->actions().size(), 1);

        const QString previous = QDir::currentPath();
        // A relative path is completed by the current folder at the moment it is added. The folder
        // is changed only around this one call and then put back, as it holds for the whole
        // process.
        QDir::setCurrent(dir.path());
        w->addRecentFile(QStringLiteral("rel/a.kz2"));
        QDir::setCurrent(previous);
        const QString absolute = dir.filePath(QStringLiteral("rel/a.kz2"));
        QCOMPARE(w->recentFileList, (QStringList{absolute, "/alt/b.kz2"}));
        // A path already listed moves to the front instead of being entered twice, so the list
        // keeps its two entries in the other order.
        w->addRecentFile(QStringLiteral("/alt/b.kz2"));
        QCOMPARE(w->recentFileList, (QStringList{"/alt/b.kz2", absolute}));
        QCOMPARE(QSettings().value(KVZMainWindow::RecentFileListKey).toStringList(), w->recentFileList);

        const QList<QAction*> entries = w->ui.menuFileRecent->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->text(), QStringLiteral("b.kz2"));
        QCOMPARE(entries.at(1)->text(), QStringLiteral("a.kz2"));
        // The menu shows only the file name, and the full path travels as the action's data; two
        // diaries of the same name in different folders can be told apart only by that.
        QCOMPARE(entries.at(1)->data().toString(), absolute);
        QVERIFY(!entries.at(0)->isSeparator());

        w->removeRecentFile(QStringLiteral("/alt/b.kz2"));
        QCOMPARE(w->recentFileList, QStringList{absolute});
        QCOMPARE(w->ui.menuFileRecent->actions().size(), 1);
        // The key is removed to see whether the next call writes it. Removing a path that is not
        // listed leaves the list as it is but still stores it.
        QSettings().remove(KVZMainWindow::RecentFileListKey);
        w->removeRecentFile(QStringLiteral("/nicht/gelistet.kz2"));
        QVERIFY(QSettings().contains(KVZMainWindow::RecentFileListKey));
    }

    void openingFromRecentMenuKeepsTheOrder()
    {
        auto w = makeWindow();
        const QString a = saveNewDiary(*w, QStringLiteral("a.kz2"));
        // A new document is begun between the two saves, so b.kz2 is a diary of its own and not
        // a.kz2 saved under a second name.
        w->ui.actionFileNew->trigger();
        const QString b = saveNewDiary(*w, QStringLiteral("b.kz2"));
        QCOMPARE(w->recentFileList, (QStringList{b, a}));
        QAction* entryA = w->ui.menuFileRecent->actions().at(1);
        entryA->trigger();
        QCOMPARE(w->document->getFilepath(), a);
        // Opening from this menu leaves the order alone, unlike addRecentFile() for a listed path,
        // which moves it to the front. The entries therefore do not change places under the user's
        // hand.
        QCOMPARE(w->recentFileList, (QStringList{b, a}));
        QCOMPARE(w->windowTitle(), QStringLiteral("a.kz2 - Kelvodex"));
    }

    void missingRecentFileLeavesANewDocument()
    {
        // The path lies in the temporary folder but no test writes that file, so opening it has to
        // fail.
        QSettings().setValue(KVZMainWindow::RecentFileListKey, QStringList{dir.filePath("weg.kz2")});
        auto w = makeWindow();
        w->ui.menuFileRecent->actions().first()->trigger();
        // After the failure the window is not left without a document: a valid new one is open,
        // and a box has told the user.
        QVERIFY(w->document->isStateValid());
        QVERIFY(w->document->isStateNew());
        QVERIFY(!KVZMessageBox::shown().isEmpty());
        // The document's open takes the missing file out of the list.
        QVERIFY(w->recentFileList.isEmpty());
        QVERIFY(w->ui.menuFileRecent->actions().isEmpty());
    }
};

// Supplies the program's main() for this test class. The class has Q_OBJECT in a source file, so
// the generated code is included below it, where the class is fully known.
KVZ_TEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
