/*
 * Runs the commands of KVZMenuCommands directly, without a main window, and checks what they
 * return and leave behind. The toggles and the spell checking switch are judged by the widget's
 * state, the callback they receive and the QSettings entries. The message box and the file dialog
 * are not operated: the tests read back what KVZMessageBox and KVZFileDialogHelper recorded. Since
 * settings and shown boxes are shared by the whole process, init() empties both before a test
 * starts.
 */
#include "kvzfiledialoghelper.h"
#include "kvzmenucommands.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

class TestMenuCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row. The recorded
    // file dialog requests are not emptied here, so a test has to look at the last one.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
    }

    // The return value is the new visibility: the first toggle hides the toolbar and gives false,
    // the second shows it and gives true. Without a settings key nothing may be written, which the
    // empty key list proves only because init() cleared the store.
    void toolbarToggleStoresNothing()
    {
        QWidget window;
        QWidget toolbar(&window);
        window.show();
        QVERIFY(!KVZMenuCommands::toggleVisibility(&toolbar));
        QVERIFY(toolbar.isHidden());
        QVERIFY(KVZMenuCommands::toggleVisibility(&toolbar));
        QVERIFY(!toolbar.isHidden());
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void dockToggleIsStored()
    {
        QWidget window;
        QWidget dock(&window);
        window.show();
        QVERIFY(!KVZMenuCommands::toggleVisibility(&dock, KVZMenuCommands::ShowEntryListKey));
        QCOMPARE(QSettings().value(KVZMenuCommands::ShowEntryListKey), QVariant(false));
        QVERIFY(KVZMenuCommands::toggleVisibility(&dock, KVZMenuCommands::ShowEntryListKey));
        QCOMPARE(QSettings().value(KVZMenuCommands::ShowEntryListKey), QVariant(true));
        // A widget never shown counts as hidden: the first toggle shows it.
        QWidget unshown(&window);
        // Created after window.show(), so showing the parent did not bring it up. The toggle
        // starts from hidden and must give true.
        unshown.hide();
        QVERIFY(KVZMenuCommands::toggleVisibility(&unshown, KVZMenuCommands::ShowEntryDateKey));
        QCOMPARE(QSettings().value(KVZMenuCommands::ShowEntryDateKey), QVariant(true));
    }

    // The entry text names the action offered next: after switching off it reads "ein". An invalid
    // QVariant in the last column means that the key must be missing.
    void spellCheckingSwitch_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("switch off") << true << true << "Rechtschreibprüfung ein" << QVariant(false);
        QTest::newRow("switch on") << true << false << "Rechtschreibprüfung aus" << QVariant(true);
        QTest::newRow("not loaded") << false << true << "Rechtschreibprüfung ein" << QVariant();
    }

    // An empty std::function stands for a module that is not loaded. The switch then returns
    // false, stores nothing and reports an error; otherwise it calls the function exactly once
    // with the opposite of active.
    void spellCheckingSwitch()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, active);
        QFETCH(QString, entry);
        QFETCH(QVariant, stored);
        QList<bool> calls;
        std::function<void(bool)> setActive;
        if (loaded)
            setActive = [&](bool on) { calls << on; };
        QString text;
        QCOMPARE(KVZMenuCommands::switchSpellChecking(nullptr, active, setActive, text), loaded);
        QCOMPARE(text, entry);
        QCOMPARE(QSettings().value(KVZMenuCommands::SpellCheckerActiveKey), stored);
        if (loaded) {
            QCOMPARE(calls, QList<bool>({!active}));
            QVERIFY(KVZMessageBox::shown().isEmpty());
        } else {
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QString("Das Modul Rechtschreibprüfung ist nicht geladen!"));
            QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        }
    }

    // With the documents folder gone the dialog has to start in the home folder; once mkpath has
    // created it again, it starts there. The file name must be set before the second call, which
    // returns it.
    void addressFileStartsInDocuments()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        KVZMenuCommands::chooseExternalAddressFile(nullptr);
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, QDir::homePath());
        QVERIFY(QDir().mkpath(documents));

        KVZFileDialogHelper::setNextFileName("/data/adressen.csv");
        QCOMPARE(KVZMenuCommands::chooseExternalAddressFile(nullptr), QString("/data/adressen.csv"));
        const KVZFileDialogHelper::Request request = KVZFileDialogHelper::requests().last();
        QCOMPARE(request.startPath, documents);
        QCOMPARE(request.filter, QString("Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)"));
        // No folder is remembered for this choice.
        QVERIFY(!QSettings().childGroups().contains(KVZFileDialogHelper::SettingsGroup));
    }
};

KVZ_TEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
