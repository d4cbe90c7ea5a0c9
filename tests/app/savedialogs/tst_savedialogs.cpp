/*
 * Runs commands that ask for a file name through their own dialogs and checks the questions shown
 * and the files left in a temporary folder. Each data row names a command by a string, which run()
 * turns into the call of the real dialog or writer. The tests queue the file dialog's answer
 * before run(), because the dialog opens and closes inside that call. init() builds a new diary
 * and folder for each row, and cleanup() drops them. Queued answers, recorded requests and shown
 * boxes sit behind static functions, so they outlast a dialog object and have to be reset between
 * rows.
 */
#include "ckzmangellistedialog.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzdefectmanagerprojectdialog.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzexchangesettingsdialog.h"
#include "kvzexportoptionsdialog.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzfilefixtures.h"
#include "kvzmaildialog.h"
#include "kvzmailhandover.h"
#include "kvzmessagebox.h"
#include "kvzscriptenv.h"
#include "kvzscriptfolder.h"
#include "kvzscriptguiapi.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QBitArray>
#include <QFileDialog>
#include <QMainWindow>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

// The save dialogs that write other files than a diary. On the desktop's dialog, which gives
// the name as typed and asks nothing, a name whose completed form exists is asked about once;
// "Nein" shows the dialog again at that name, and cancelling it leaves the file as it was.
class TstSaveDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // The folder the rows save into, empty at the start of each. pointInTheNameIsNoSuffix()
    // compares its whole file list, so no helper may put another file here.
    std::unique_ptr<QTemporaryDir> dir;
    int reportId = -1;

    // Reaches through diary, so it may be called only between init() and cleanup().
    KVZDocument* doc() { return diary->doc(); }

    // Runs the command up to its save dialog and on until the dialog is cancelled.
    void run(const QString& command)
    {
        // The strings must match the "command" column exactly; one that fits no branch opens no
        // dialog at all.
        if (command == "hour list") {
            CKzMangelListeDialog dialog(nullptr, reportId, 8, doc());
            dialog.show();
            dialog.pdf_output_clicked();
        } else if (command == "mail attachment") {
            KVZMailDialog dialog(nullptr);
            dialog.slotDocumentOpened(doc());
            dialog.setSendEntryId(reportId);
            // Queued ahead of the calls below, so that the answer is already waiting when the
            // question comes.
            KVZMessageBox::setNextAnswer(QMessageBox::No); // no company import
            dialog.on_tableViewAddresslist_signalButtonAddClicked();
            // Read after the add button's slot has run, so that the address goes into the list
            // that is current then.
            const int list = dialog.currentAddresslistId();
            const int row = doc()->appendAddresslistItem(list, true, false);
            doc()->modelAddresslistItem(list)->setData(row, QStringLiteral("email"),
                                                       QStringLiteral("a@bau.de"));
            dialog.on_pushButtonSend_clicked();
        } else if (command == "csv") {
            // A QBitArray starts with all bits clear, so the three flags become 0, 1, 0.
            QBitArray allReports(3);
            allReports.setBit(1);
            KVZCDataExport4Deficiencies writer(nullptr, reportId);
            // The name passed here is not one that a CSV row types, so a result under the typed
            // name shows that the dialog's answer counted.
            writer.writeData2File(allReports, false, QDate(), QDate(), {}, 0, QBitArray(2),
                                  QStringLiteral("Mängel.csv"));
        } else if (command == "settings file") {
            KVZExchangeSettingsDialog dialog(nullptr);
            // accept_clicked() serves both saving and loading; the radio button decides which, and
            // so has to be set first.
            dialog.radioSave->setChecked(true);
            dialog.accept_clicked();
        } else if (command == "company list") {
            KVZExportoptionsDialog dialog(doc());
            dialog.DoExport();
        } else if (command == "handheld company list") {
            QMainWindow window;
            KVZExportoptionsDialog::ExportCompanyListPocketPc(&window, doc());
        } else if (command == "script file") {
            // The returned name is dropped. The filter gives the suffix the rows expect:
            // "berichte" becomes "berichte.txt".
            KVZScriptGuiAPI().getSaveFileName(QStringLiteral("Berichtsdateien (*.txt)"));
        } else if (command == "script PDF") {
            // Not used by name: what matters is its lifetime, which has to span the printing call.
            KvzTest::ScriptFolder folder;
            KVZScriptEnv().processPrinting(KVZScriptEnv::PRINTING_TARGET_PDF_DIALOG,
                                           KVZScriptEnv::PRINTING_MODE_ENTRIES, doc(), {reportId}, QString(),
                                           nullptr, QString(), false, false);
        } else if (command == "defect manager project") {
            // The name passed in equals the result expected for the typed "Neubau"; only the row
            // typing "Neubau 2.BA" expects a different one.
            KVZDefectManagerProjectDialog::create(nullptr, dir->path(), QStringLiteral("Neubau.vdx"));
        }
    }

private slots:
    // Qt Test calls this before every data row, and a failed check here keeps the row's test from
    // running.
    void init()
    {
        // Cleared before the diary and any dialog exist, so that none of them starts from settings
        // an earlier row stored.
        QSettings().clear();
        diary = std::make_unique<KvzTest::DiaryFixture>();
        QVERIFY(diary->created());
        reportId = diary->addReport();
        KVZSqlTableModel* defects = doc()->modelEntryDfcy(reportId);
        defects->setData(doc()->appendEntryDfcy(reportId), QStringLiteral("description"),
                         QStringLiteral("Riss"));
        // Writes the pending row to the database; until then the defect is only a change held in
        // the model.
        QVERIFY(defects->submitAll());
        // Not a "Kelvodex-" folder: those are the program's own temporary folders.
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/speichern-XXXXXX"));
        // Comes after the fixture is built, so that a box shown during the set-up is not counted
        // as the command's.
        KVZMessageBox::clearShown();
        KVZDesktop::setRecording(true);
        // A fixed answer makes the mail row independent of the mail program installed on the
        // machine.
        KVZMailHandOver::mailProgramProbe() = [] { return QStringLiteral("/usr/bin/xdg-email"); };
    }

    // Also runs after a row that failed, when a queued answer may still be unused.
    void cleanup()
    {
        KVZFileDialogHelper::setTestMode(true); // drops the answers a failed row left
        diary.reset();
        dir.reset();
    }

    // In each row "written" is "typed" plus the suffix of the command's file type, as in "Bericht"
    // and "Bericht.pdf".
    void existingFileIsAskedAboutOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("Baubesetzung Stundenlisten, PDF speichern") << "hour list"
                                                                   << "Speichern als PDF-Dokument"
                                                                   << "Bericht"
                                                                   << "Bericht.pdf";
        // Types the same name as the row above, so only the caption tells the two dialogs apart.
        QTest::newRow("mail attachment") << "mail attachment"
                                         << "Anhang speichern als PDF-Dokument"
                                         << "Bericht"
                                         << "Bericht.pdf";
        QTest::newRow("CSV export") << "csv"
                                    << "Wählen Sie die Datei für den Datenexport"
                                    << "maengel"
                                    << "maengel.csv";
        QTest::newRow("Einstellungen speichern") << "settings file"
                                                 << "Einstellungen speichern"
                                                 << "Sicherung"
                                                 << "Sicherung.sxf";
        QTest::newRow("Firmenliste exportieren") << "company list"
                                                 << "Firmenliste exportieren"
                                                 << "firmen"
                                                 << "firmen.txt";
        // Same typed name as the row before; the suffix, .kzm instead of .txt, tells the two
        // exports apart.
        QTest::newRow("Firmenliste nach Pocket PC exportieren") << "handheld company list"
                                                                << "Firmenliste nach Pocket PC exportieren"
                                                                << "firmen"
                                                                << "firmen.kzm";
        QTest::newRow("a script's file") << "script file"
                                         << "Datei speichern"
                                         << "berichte"
                                         << "berichte.txt";
        QTest::newRow("a script's PDF") << "script PDF"
                                        << "PDF erzeugen"
                                        << "Bericht"
                                        << "Bericht.pdf";
        QTest::newRow("new Vondramat project") << "defect manager project"
                                               << "Dateinamen der neuen Vondramat-Projektdatei wählen"
                                               << "Neubau"
                                               << "Neubau.vdx";
        // A point in the name is no suffix.
        QTest::newRow("CSV export, a date in the name") << "csv"
                                                        << "Wählen Sie die Datei für den Datenexport"
                                                        << "Mängel 03.06.2024"
                                                        << "Mängel 03.06.2024.csv";
        // Reading everything after the last point as a suffix would find "OG" here and leave out
        // the ".txt".
        QTest::newRow("Firmenliste exportieren, a floor in the name") << "company list"
                                                                      << "Firmenliste exportieren"
                                                                      << "Firmen 2.OG"
                                                                      << "Firmen 2.OG.txt";
        QTest::newRow("Einstellungen speichern, a version in the name") << "settings file"
                                                                        << "Einstellungen speichern"
                                                                        << "Sicherung v1.2"
                                                                        << "Sicherung v1.2.sxf";
        QTest::newRow("a script's file, a version in the name") << "script file"
                                                                << "Datei speichern"
                                                                << "Bericht 1.2"
                                                                << "Bericht 1.2.txt";
        QTest::newRow("new Vondramat project, a point in the name")
            << "defect manager project"
            << "Dateinamen der neuen Vondramat-Projektdatei wählen"
            << "Neubau 2.BA"
            << "Neubau 2.BA.vdx";
    }

    void existingFileIsAskedAboutOnce()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const QString existing = dir->filePath(written);
        // Known content, so that any overwriting or truncation shows in the comparison at the end.
        const QByteArray before = "the earlier file";
        QVERIFY(KvzTest::writeBytes(existing, before));
        // The count before the command, so that the check looks only at requests made from here
        // on.
        const int asked = KVZFileDialogHelper::requests().size();
        KvzTest::typeAsDesktopThenCancel(dir->filePath(typed));
        // Questions before the dialog are answered in the command; "Nein" is the replace
        // question's default.
        run(command);

        KvzTest::verifyAskedOnceAbout(caption, existing, asked);
        // A failed check inside the helper returns only from the helper, so this function has to
        // stop by itself.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(KvzTest::readBytes(existing), before);
        // Nor may a file appear under the bare name, such as "Bericht" beside "Bericht.pdf".
        QVERIFY(!QFileInfo::exists(dir->filePath(typed)));
        // Nothing was saved, so the command must not have handed anything to the desktop either.
        QVERIFY(KVZDesktop::calls().isEmpty());
    }

    // A new name with a point in it is written with the filter's suffix, once and without a
    // question; "Einstellungen laden" then lists the settings file.
    void pointInTheNameIsNoSuffix_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("CSV export") << "csv"
                                    << "Mängel 03.06.2024"
                                    << "Mängel 03.06.2024.csv";
        QTest::newRow("Firmenliste exportieren") << "company list"
                                                 << "Firmen 2.OG"
                                                 << "Firmen 2.OG.txt";
        QTest::newRow("Einstellungen speichern") << "settings file"
                                                 << "Sicherung v1.2"
                                                 << "Sicherung v1.2.sxf";
    }

    void pointInTheNameIsNoSuffix()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        KVZFileDialogHelper::setNextDialogHandler(KvzTest::answerAsDesktop(dir->filePath(typed)));
        run(command);
        // Comparing the whole list catches a missing suffix, a doubled one and a stray second file
        // alike.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{written});
        QVERIFY(KvzTest::replaceQuestionsShown().isEmpty());
        // Only the settings file has a loading dialog to try here; the other rows end at this
        // point.
        if (command != "settings file")
            return;

        KVZExchangeSettingsDialog loading(nullptr);
        loading.radioLoad->setChecked(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok); // the present settings are overwritten
        QStringList listed;
        // The handler captures by reference, so "listed" has to outlive accept_clicked(). It notes
        // the files the dialog offers and then cancels, so no file is chosen for loading.
        KVZFileDialogHelper::setNextDialogHandler([&](QFileDialog& dialog) {
            listed = KvzTest::listedFiles(dialog, dir->path());
            return int(QDialog::Rejected);
        });
        loading.accept_clicked();
        // The save made a request too; the last one belongs to the loading dialog.
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QString("Einstellungen laden"));
        QCOMPARE(listed, QStringList{written});
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
KVZ_TEST_MAIN(TstSaveDialogs)
#include "tst_savedialogs.moc"
