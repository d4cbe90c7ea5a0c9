/*
 * Drives the export commands for mobile devices and the handheld script commands through the
 * actions of a real main window, with message boxes, dialogs and file dialogs answered in advance.
 * Each test starts from init, which saves a new diary as Halle.kz2, puts it on the manual
 * synchronisation list and empties the records of what was shown. A test then queues its answers,
 * triggers an action or calls the window, and compares the recorded boxes, dialogs and file
 * requests. Answers have to be queued before the trigger, since the dialogs run inside it. The
 * document's four change flags tie the notice tests together: they cause the notice and have to be
 * clear after it.
 */
#include "kvzallentrytablemodel.h"
#include "kvzcloudsync.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzscriptfolder.h"
#include "kvzshellhooks.h"
#include "kvztestsupport.h"

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {
// The titles of the boxes in the order shown, so one comparison checks both which boxes came and
// that no others did.
QStringList titles()
{
    QStringList out;
    for (const auto& box : KVZMessageBox::shown())
        out << box.title;
    return out;
}

// True while at least one of the four flags is set; the tests use its negation to show that an
// export or a notice has cleared them all.
bool anyFlag(const KVZDocument* doc)
{
    return doc->masterDataModified || doc->companyOrderModified || doc->companySnapshotModified ||
           doc->companiesModified;
}

// The three openings the notice can have. The rows of notice_data show which one wins: locked
// reports before the company order, and the master data text when neither applies.
const QString LockedText = QStringLiteral("Es wurden Berichte abgeschlossen.\n");
const QString OrderText = QStringLiteral("Die Reihenfolge der Firmen in der Firmenliste wurde geändert.\n");
const QString MasterText = QStringLiteral("Die Stammdaten des Dokuments wurden geändert.\n");
} // namespace

class TestDeviceExport : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // The global mainWindow points at this window without owning it, so cleanup clears that
    // pointer along with the window.
    std::unique_ptr<KVZMainWindow> w;
    QString diary;

    bool listed() const { return w->cloudSync->isInManualSyncFilelist(diary); }

private slots:
    // The order matters: saving under a name gives the diary the path that the list entry needs,
    // and the records are emptied only afterwards, so that boxes from the setup do not count in a
    // test.
    void init()
    {
        QSettings().clear();
        KVZShellHooks::reset();
        KVZDocument::setModified(false);
        dir = std::make_unique<QTemporaryDir>();
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        diary = dir->filePath("Halle.kz2");
        KVZFileDialogHelper::setNextFileName(diary);
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(w->document->getFilepath(), diary);
        QVERIFY(w->cloudSync->addManualSyncFile2List(diary));
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDesktop::clearCalls();
        KVZFileDialogHelper::takeNextAnswer({});
    }

    // The document is closed while its window still exists. handheldWithoutDocumentDoesNothing has
    // closed it already, hence the check of the state.
    void cleanup()
    {
        if (w->document->isStateValid())
            w->document->closeDocument();
        w.reset();
        mainWindow = nullptr;
    }

    // Three groups are told apart: the email and SD card commands can be used and are in a menu,
    // the USB commands are in a menu but hidden and disabled, and the PocketPC commands are in no
    // menu at all. The latter can still be triggered from code, as the handheld tests do.
    void actionsOfTheForm()
    {
        QStringList inMenus;
        for (QMenu* menu : w->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions())
                inMenus << action->objectName();
        }
        for (QAction* action : {w->ui.actionExportDatabaseByEmail, w->ui.actionExportDatabaseBySdCard,
                                w->ui.actionExportMasterDataByEmail, w->ui.actionExportMasterDataBySdCard}) {
            QVERIFY(action->isEnabled() && action->isVisible());
            QVERIFY(inMenus.contains(action->objectName()));
        }
        for (QAction* action : {w->ui.actionExportDatabaseByUSB, w->ui.actionExportMasterDataByUSB}) {
            QVERIFY(!action->isEnabled() && !action->isVisible());
            QVERIFY(inMenus.contains(action->objectName()));
        }
        for (QAction* action : {w->ui.actionEntryExportPocketPC, w->ui.actionEntryExportPocketPCCompany,
                                w->ui.actionEntryImportPocketPC}) {
            QVERIFY(!action->isVisible());
            QVERIFY(!inMenus.contains(action->objectName()));
        }
    }

    void menuCommandSavesListsAndWrites()
    {
        // init has listed the diary; taking it off first means that listed() can only be true
        // below if the command has put it back.
        w->cloudSync->removeFromManualSyncFilelist(diary);
        w->document->masterDataModified = true;
        KVZFileDialogHelper::setNextFileName(dir->filePath("Halle.mdd"));
        w->ui.actionExportMasterDataBySdCard->trigger();
        QVERIFY(listed());
        QVERIFY(QFileInfo(dir->filePath("Halle.mdd")).size() > 0);
        QCOMPARE(titles(), QStringList{"Stammdaten-Export"});
        QVERIFY(!anyFlag(w->document));
    }

    // Each row pairs the two arguments of the notice with the opening expected, the button pressed
    // and the state of the check box. In the first row both arguments are true and LockedText is
    // expected, which fixes the precedence.
    void notice_data()
    {
        QTest::addColumn<bool>("companyOrder");
        QTest::addColumn<bool>("reportsClosed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("choice"); // 0 Email, 1 SD-Karte, 2 Abbrechen, -1 closed
        QTest::addColumn<bool>("leaveList");
        QTest::newRow("both: locked reports, cancel") << true << true << LockedText << 2 << false;
        QTest::newRow("company order, closed") << true << false << OrderText << -1 << false;
        QTest::newRow("master data, cancel, off the list") << false << false << MasterText << 2 << true;
        QTest::newRow("email, off the list") << false << false << MasterText << 0 << true;
        QTest::newRow("card cancelled, off the list") << false << true << LockedText << 1 << true;
        QTest::newRow("card cancelled") << false << false << MasterText << 1 << false;
    }

    void notice()
    {
        QFETCH(bool, companyOrder);
        QFETCH(bool, reportsClosed);
        QFETCH(QString, text);
        QFETCH(int, choice);
        QFETCH(bool, leaveList);
        w->document->masterDataModified = true;
        w->document->companySnapshotModified = true;
        KVZMessageBox::setNextChoice(choice);
        KVZMessageBox::setNextCheckState(leaveList);
        // Choices 0 and 1 lead on to a mail dialog or a file dialog. Both are answered with a
        // cancel, so no row writes Halle.mdd.
        if (choice == 0)
            KVZDialogs::setNextResult(QDialog::Rejected);
        if (choice == 1)
            KVZFileDialogHelper::setNextFileNames({}); // cancelled
        // Requests are compared as a difference from this number, so that those made before the
        // notice do not count.
        const int asked = KVZFileDialogHelper::requests().size();
        w->showMasterDataExportMessage(companyOrder, reportsClosed);
        // value(0) gives an empty record when no box came up, so the title comparison fails
        // instead of an access going out of range.
        const auto box = KVZMessageBox::shown().value(0);
        QCOMPARE(box.title, QString("Synchronisation"));
        QVERIFY(box.text.startsWith(text));
        QVERIFY(box.text.endsWith("Stammdaten jetzt exportieren?\n"));
        QCOMPARE(box.buttons, (QStringList{"Email", "SD-Karte", "Abbrechen"}));
        QCOMPARE(box.checkBoxText, QString("manuelle Synchronisation für dieses Dokument ausschalten"));
        QCOMPARE(KVZDialogs::shown(),
                 choice == 0 ? QStringList{"KVZSynchronisationMailDialog"} : QStringList());
        QCOMPARE(KVZFileDialogHelper::requests().size() - asked, choice == 1 ? 1 : 0);
        QCOMPARE(box.checked, leaveList);
        // The check box takes effect whatever button is pressed: the row "master data, cancel, off
        // the list" leaves the list although the export is cancelled.
        QCOMPARE(listed(), !leaveList);
        // The flags set above are gone even after Abbrechen or a cancelled dialog, so the same
        // change does not bring the notice up again.
        QVERIFY(!anyFlag(w->document));
        QVERIFY(!QFile::exists(dir->filePath("Halle.mdd")));
    }

    // Shows the two callers of the notice and how the flags choose its text: companyOrderModified
    // leads to the company order text on saving, companySnapshotModified to the locked reports
    // text on compactDB. Choice 2 is Abbrechen each time.
    void saveAndCleanUpShowTheNotice()
    {
        KVZMessageBox::setNextChoice(2);
        w->document->companyOrderModified = true;
        w->ui.actionFileSave->trigger();
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Synchronisation"));
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(OrderText));
        KVZMessageBox::clearShown();
        w->ui.actionFileSave->trigger(); // flags cleared: once per change
        QVERIFY(!titles().contains("Synchronisation"));

        w->document->companySnapshotModified = true;
        KVZMessageBox::setNextChoice(2);
        w->compactDB(false);
        QVERIFY(titles().contains("Synchronisation"));
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(LockedText));
        QVERIFY(!anyFlag(w->document));
    }

    void handheldWithoutDocumentDoesNothing()
    {
        QVERIFY(w->closeDocument(false));
        bool submitted = false;
        // The assignment is also the value returned, so the hook would accept the edits; submitted
        // staying false proves that the commands stop before they ask for them.
        KVZShellHooks::instance().submitEdits = [&] { return submitted = true; };
        const int asked = KVZFileDialogHelper::requests().size();
        for (QAction* action : {w->ui.actionEntryExportPocketPC, w->ui.actionEntryExportPocketPCCompany,
                                w->ui.actionEntryImportPocketPC})
            action->trigger();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(KVZFileDialogHelper::requests().size(), asked);
        QVERIFY(!submitted);
    }

    // The column ran lists what the scripts report, in order. "id:R" stands for the id of the
    // report made in the test, which is unknown here; the import expects "id:-1" since it runs for
    // no existing report. An empty list means that no script ran.
    void handheldRuns_data()
    {
        QTest::addColumn<int>("command"); // 0 report export, 1 company list, 2 report import
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("submitOk");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QStringList>("boxes");
        const QStringList common{"common.js", "importexport-common.js"};
        QTest::newRow("export of the shown report")
            << 0 << 0 << int(QMessageBox::Yes) << true
            << (common + QStringList{"export-pocketpc-entry.js", "id:R"}) << QStringList{"Export"};
        QTest::newRow("export without a report")
            << 0 << -1 << int(QMessageBox::Yes) << true << QStringList() << QStringList{"Hinweis"};
        QTest::newRow("export answered No")
            << 0 << 0 << int(QMessageBox::No) << true << QStringList() << QStringList{"Export"};
        // Refused edits end the command before its question, so no box is expected, unlike the row
        // answered No, where the question has been shown.
        QTest::newRow("edits refused")
            << 0 << 0 << int(QMessageBox::Yes) << false << QStringList() << QStringList();
        QTest::newRow("import") << 2 << 0 << int(QMessageBox::Yes) << true
                                << (common + QStringList{"import-pocketpc-entry.js", "id:-1"})
                                << QStringList();
        QTest::newRow("company list answered No")
            << 1 << 0 << int(QMessageBox::No) << true << QStringList() << QStringList{"Export"};
    }

    void handheldRuns()
    {
        QFETCH(int, command);
        QFETCH(int, row);
        QFETCH(int, answer);
        QFETCH(bool, submitOk);
        QFETCH(QStringList, ran);
        QFETCH(QStringList, boxes);
        KvzTest::ScriptFolder scripts;
        KvzTest::RecordingTranslator translator;
        scripts.writeRecording({"common.js", "importexport-common.js"});
        for (const char* name : {"export-pocketpc-entry.js", "import-pocketpc-entry.js"})
            scripts.write(name, "tr('ran:" + QByteArray(name) + "'); tr('ran:id:' + task.entry_id);\n");
        const int reportRow = w->document->appendEntry();
        QVERIFY(reportRow >= 0);
        w->document->modelEntryAll()->submitAll();
        const QString id = w->document->modelEntryAll()->data(reportRow, "id", Qt::EditRole).toString();
        // The editor's pending edit reaches the diary before the run.
        bool submitted = false;
        KVZShellHooks::instance().submitEdits = [&] {
            submitted = true;
            return submitOk;
        };
        // Row 0 of the data means the report just appended, wherever it stands in the model; a
        // negative row means that no report is shown.
        KVZShellHooks::instance().currentRow = [&] { return row < 0 ? -1 : reportRow; };
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        const int asked = KVZFileDialogHelper::requests().size();
        QList<QAction*>{w->ui.actionEntryExportPocketPC, w->ui.actionEntryExportPocketPCCompany,
                        w->ui.actionEntryImportPocketPC}
            .at(command)
            ->trigger();
        QVERIFY(submitted);
        // The replacement works on a copy of the list and finds only "id:R", so "id:-1" stays as
        // it is.
        QCOMPARE(translator.ran(), QStringList(ran).replaceInStrings("id:R", "id:" + id));
        QCOMPARE(titles(), boxes);
        // A file is asked for only by the company list after Yes. Its one row answers No, so the
        // rows given all expect 0.
        QCOMPARE(KVZFileDialogHelper::requests().size() - asked,
                 command == 1 && answer == QMessageBox::Yes ? 1 : 0);
    }

    // No script is written into the folder here, so each of the three the import needs gives an
    // error box of its own. The last box names the import script, which shows that the run goes on
    // past the two common ones.
    void handheldScriptErrorsReachTheWindow()
    {
        KvzTest::ScriptFolder scripts;
        w->ui.actionEntryImportPocketPC->trigger();
        QCOMPARE(titles(), (QStringList{"Fehler", "Fehler", "Fehler"}));
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Fehler in Datei "));
        QVERIFY(KVZMessageBox::lastShown().text.contains("import-pocketpc-entry.js"));
    }
};

KVZ_TEST_MAIN(TestDeviceExport)
#include "tst_deviceexport.moc"
