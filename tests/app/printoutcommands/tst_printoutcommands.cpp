/*
 * Triggers actions of a real main window while a handler, set beforehand, plays the user on the
 * dialog that comes up. One test goes through a table of actions and compares the recorded dialog
 * name and parent; the other enters a count and reads the setting back. The handler has to be set
 * before the trigger, as the dialog is over when the trigger returns.
 */
#include "kvzbackupconfigdialog.h"
#include "kvzdialogs.h"
#include "kvzmainwindow.h"
#include "kvzshellhooks.h"
#include "kvztestsupport.h"

#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

// The printout settings and logo commands of the main window run their dialogs through the
// shared dialog runner.
class TstPrintoutCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandsRunTheirDialogs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("fonts") << "actionSchriftarten"
                               << "CKzConfigDialog";
        QTest::newRow("printout texts") << "actionDrucktexte"
                                        << "KVZPrintTextsEditor";
        QTest::newRow("backups") << "actionNumberOfBackups"
                                 << "KVZBackupConfigDialog";
        QTest::newRow("project logos") << "actionSettingsProjectLogo"
                                       << "CKzProjectLogoDialog";
    }

    void commandsRunTheirDialogs()
    {
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        KVZShellHooks::reset();
        KVZMainWindow window;
        auto* a = window.findChild<QAction*>(action);
        QVERIFY(a);
        QVERIFY(a->isEnabled());
        KVZDialogs::clearShown();
        // Stays null if the handler does not run, so the comparison with the window then fails.
        QWidget* parent = nullptr;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            parent = d->parentWidget();
            d->reject();
            return d->result();
        });
        a->trigger();
        QCOMPARE(KVZDialogs::shown(), QStringList{dialog});
        QCOMPARE(parent, &window);
    }

    void backupCommandStoresTheChosenCount()
    {
        // A 7 left from a previous run would otherwise satisfy the final comparison.
        QSettings().remove(KVZBackupConfigDialog::NumberOfBackupsSettingsKey);
        KVZMainWindow window;
        KVZDialogs::setNextHandler([](QDialog* d) {
            d->show();
            d->findChild<QSpinBox*>()->setValue(7);
            d->findChild<QPushButton*>(QStringLiteral("buttonOk"))->click();
            return d->result();
        });
        window.ui.actionNumberOfBackups->trigger();
        // The key is spelled out, so the count has to arrive under this very name.
        QCOMPARE(QSettings().value(QStringLiteral("file/NumberOfBackups")).toInt(), 7);
    }
};

KVZ_TEST_MAIN(TstPrintoutCommands)
#include "tst_printoutcommands.moc"
