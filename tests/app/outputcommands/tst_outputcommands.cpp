/*
 * Drives the main window's print, PDF, mail, list and export commands through Qt Test and checks
 * what the user would see. Each test gets a fresh window with a new diary. Dialogs, file dialogs,
 * message boxes and desktop openings go through static helpers that record what was asked and hand
 * back prepared answers. So a test queues its answers first, then triggers an action, then reads
 * the records, because the dialogs run inside the trigger. Those helpers, the settings and the
 * shell hooks are state shared by the whole process, which is why init() sets them up anew.
 */
#include "ckzmangellistedialog.h"
#include "ckzprintoutreport.h"
#include "kvzallentrytablemodel.h"
#include "kvzappfolders.h"
#include "kvzcdataexportdialog.h"
#include "kvzcompanysort.h"
#include "kvzcsvrows.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzentryselectorwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzimageexportselectordialog.h"
#include "kvzmaildialog.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzoutputfolders.h"
#include "kvzoutputhooks.h"
#include "kvzoutputselectdialog.h"
#include "kvzpdftools.h"
#include "kvzphotoalbumuploaddialog.h"
#include "kvzprojectdatawidget.h"
#include "kvzsectionrows.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvzstubopeners.h"
#include "kvztestsupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

// The window's output commands on its own new document.
class TstOutputCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Rebuilt by init() for each test and each data row, while dir lives as long as the test
    // object. Files written by one test are still there in the next, so output names have to
    // differ between tests.
    std::unique_ptr<KVZMainWindow> w;

    // Looked up through the window at each call, because init() replaces the window and its
    // document between tests.
    KVZDocument* doc() { return w->document; }
    KVZAllEntryTableModel* all() { return w->document->modelEntryAll(); }

    // Reports with the given numbers and authors (the new diary's own report the
    // first); the editor shows the first.
    void addReports(const QList<QPair<QString, QString>>& numbers)
    {
        // Starts at the present row count, so reports that exist are reused: with one report and
        // two numbers a single one is appended, after removeReports() with one number also one.
        for (int i = all()->rowCount(); i < numbers.size(); ++i)
            doc()->appendEntry();
        // The appended rows are stored before they are filled. A failing QVERIFY leaves just this
        // helper; the calling test runs on with the failure recorded.
        QVERIFY(all()->submitAll());
        for (int row = 0; row < numbers.size(); ++row) {
            all()->setData(row, QStringLiteral("number"), numbers.at(row).first);
            all()->setData(row, QStringLiteral("user_id"), numbers.at(row).second);
        }
        QVERIFY(all()->submitAll());
        // Tests that trigger a command for the shown report right after this helper rely on row 0
        // being shown.
        w->ui.widgetEntry->actionToFirst();
    }

    // The name becomes the front part of proposed file names, so tests that compare whole names
    // set it first.
    void setProjectName(const QString& name)
    {
        doc()->modelKvz()->setDataById(1, QStringLiteral("name"), name);
        QVERIFY(doc()->modelKvz()->submitAll());
    }

    // Gives the path the latest file dialog was asked to start with, even if that dialog was
    // cancelled. Without a request it is empty, so a comparison fails cleanly where last() on an
    // empty list would assert.
    QString lastSaveStart() const
    {
        const auto requests = KVZFileDialogHelper::requests();
        return requests.isEmpty() ? QString() : requests.last().startPath;
    }

    // The editor shows no report.
    void hideReports()
    {
        // Stays in force until connectEntryHooks() replaces it or init() resets the hooks.
        KVZShellHooks::instance().currentRow = [] { return -1; };
    }

    // Leaves a diary without reports, a state that differs from hideReports(), where the reports
    // exist but none is shown.
    void removeReports()
    {
        QVERIFY(all()->removeRows(0, all()->rowCount()));
        QVERIFY(all()->submitAll());
    }

    // Undoes hideReports() by asking the editor for its row again. The lambda holds a plain
    // pointer to the editor, so it is valid while the window lives; init() resets the hooks before
    // it builds the next one.
    void connectEntryHooks()
    {
        KVZEntryWidget* editor = w->ui.widgetEntry;
        KVZShellHooks::instance().currentRow = [editor] { return editor->currentRow(); };
    }

    // Where proposals start for a diary without a file. Asking the program's own helper keeps the
    // expected paths independent of the machine.
    static QString documents() { return KVZOutputFolders::documentsOrHome(); }

private slots:
    // Qt Test runs this before each test function and each data row. Hooks and settings are reset
    // before the window is built, so its constructor finds nothing left over; the records are
    // cleared after it, so tests count from the first command they trigger.
    void init()
    {
        KVZShellHooks::reset();
        KVZOutputHooks::reset();
        // Remembered folders and the stored page break choice live in the settings and would
        // otherwise carry over from one test to the next.
        QSettings().clear();
        w = std::make_unique<KVZMainWindow>();
        // The global has to name the current window before a command runs that goes through it.
        mainWindow = w.get();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDesktop::setRecording(true);
        KVZFileDialogHelper::setTestMode(true);
    }

    // The global is cleared after the window has been destroyed, so code running during the
    // destruction still finds it set, and it does not dangle afterwards.
    void cleanup()
    {
        w.reset();
        mainWindow = nullptr;
    }

    void outputActionsEnabledOthersWaiting()
    {
        // All actions of a loop share one line of the test, so the object name in the message
        // tells which one failed.
        for (QAction* a :
             {w->ui.actionFilePrintCurEntry, w->ui.actionFilePrintEntries, w->ui.actionFilePreviewEntry,
              w->ui.actionFilePDFCurEntry, w->ui.actionEntrySendAsEmail, w->ui.actionPrintoutSettings,
              w->ui.actionImagesExport, w->ui.actionMangelListe, w->ui.actionDeliveryList,
              w->ui.actionTimeRecording, w->ui.actionEquipment})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        for (QAction* a : {w->ui.actionFilePrintCompanyList, w->ui.actionToolbarPrintCompanyList,
                           w->ui.actionFilePrintEmptyEntry})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(w->ui.actionDataExport->isEnabled());
        QVERIFY(w->ui.actionUploadPhotoAlbum->isEnabled());
        // These two stay hidden; projectDataTemplateLookup() therefore calls their slots directly.
        QVERIFY(!w->ui.actionProjektdatenblatt->isVisible());
        QVERIFY(!w->ui.actionEigene_Berichte->isVisible());
        QVERIFY(w->ui.menuDrucken->actions().contains(w->ui.actionMaterialList));
    }

    // Each row gives the stored number and author and the file name that must come out of them.
    void pdfNameOfTheShownReport_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("name");
        QTest::newRow("closed") << "012"
                                << "AB"
                                << "Baustelle Nord - Bericht 012-AB.pdf";
        // The draft mark is part of the number but moves behind the author: "012a (Entwurf)" with
        // "AB" gives "012a-AB (Entwurf)".
        QTest::newRow("draft") << "012a (Entwurf)"
                               << "AB"
                               << "Baustelle Nord - Bericht 012a-AB (Entwurf).pdf";
        // An empty author leaves out its dash as well.
        QTest::newRow("draft without author") << "012a (Entwurf)"
                                              << ""
                                              << "Baustelle Nord - Bericht 012a (Entwurf).pdf";
        // A slash or colon would not do in a file name, so each becomes an underscore: "7/8" with
        // "A:B" gives "7_8-A_B".
        QTest::newRow("separators replaced") << "7/8"
                                             << "A:B"
                                             << "Baustelle Nord - Bericht 7_8-A_B.pdf";
    }

    void pdfNameOfTheShownReport()
    {
        QFETCH(QString, number);
        QFETCH(QString, author);
        QFETCH(QString, name);
        addReports({{number, author}});
        setProjectName(QStringLiteral("Baustelle Nord"));
        // An empty answer cancels the save dialog. The proposed path is recorded all the same, and
        // nothing may be opened afterwards.
        KVZFileDialogHelper::setNextFileNames({});
        w->ui.actionFilePDFCurEntry->trigger();
        // A diary never saved: the documents folder.
        QCOMPARE(lastSaveStart(), documents() + QLatin1Char('/') + name);
        QVERIFY(KVZDesktop::calls().isEmpty());
    }

    // The edit is left unsubmitted on purpose: the command itself has to store it before it writes
    // the PDF.
    void currentReportPdfHoldsThePendingEdit()
    {
        addReports({{"001", ""}});
        all()->setData(0, QStringLiteral("progress"), QStringLiteral("Estrich im Erdgeschoss verlegt"));
        // Makes sure the edit is really pending; otherwise the checks below would pass without the
        // command storing anything.
        QVERIFY(w->ui.widgetEntry->isDirty());
        const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
        KVZFileDialogHelper::setNextFileName(pdf);
        w->ui.actionFilePDFCurEntry->trigger();
        QVERIFY(KvzTest::pdfPageText(pdf, 0).contains(QLatin1String("Estrich im Erdgeschoss verlegt")));
        // Reads the table by SQL, because the model would return the pending value even if it had
        // not been stored.
        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT progress FROM entry")) && query.next());
        QVERIFY(query.value(0).toString().contains(QLatin1String("Estrich im Erdgeschoss verlegt")));
        // The next report PDF proposes the folder of this one.
        KVZFileDialogHelper::setNextFileNames({});
        w->ui.actionFilePDFCurEntry->trigger();
        // The folder is compared with its slash, so a neighbouring folder whose name merely begins
        // the same does not match.
        QVERIFY(lastSaveStart().startsWith(dir.path() + QLatin1Char('/')));
    }

    // "PDF speichern" shows the saved PDF through the desktop's opener; where no program shows
    // it, the user learns where it lies, also from an opener that gives up late. The window
    // answers meanwhile.
    void savedPdfIsShownOrItsPlaceTold_data()
    {
        // Status 0 stands for an opener that takes the file, 3 for one that does not; seconds is
        // how long it works before it ends.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("seconds");
        QTest::newRow("shown") << 0 << 0;
        QTest::newRow("no program shows it") << 3 << 0;
        QTest::newRow("no program shows it, told late") << 3 << 4;
    }

    // Uses the real way of starting a program, with stub openers in place of the desktop's own,
    // and follows it from the saved file to the message box.
    void savedPdfIsShownOrItsPlaceTold()
    {
        QFETCH(int, status);
        QFETCH(int, seconds);
        addReports({{"001", ""}});
        // Both values go into the name, such as bericht-3-4.pdf, so a file left by another row
        // cannot satisfy the check that the PDF exists.
        const QString pdf = dir.filePath(QStringLiteral("bericht-%1-%2.pdf").arg(status).arg(seconds));
        // Has to be in place before the command starts an opener and stays in scope until its
        // calls have been compared.
        KvzTest::StubOpeners openers(status, seconds);
        // With recording on, the opening would just be noted and no program started.
        KVZDesktop::setRecording(false);
        KVZFileDialogHelper::setNextFileName(pdf);
        w->ui.actionFilePDFCurEntry->trigger();
        // Stays -1 if the timer never fires, which is neither of the counts that matter here.
        int runningAtTurn = -1;
        // Fires at the first turn of the event loop after the trigger, inside the wait below. Had
        // the command blocked until the opener ended, the count read here would be 0.
        QTimer::singleShot(0, [&runningAtTurn] { runningAtTurn = KVZDesktop::programsRunning(); });
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::programsRunning(), 0, KvzTest::WatchdogMs);
        KVZDesktop::setRecording(true);
        // A fast opener may already have ended by the first turn, so the count is compared just
        // for the slow row.
        if (seconds > 0)
            QCOMPARE(runningAtTurn, 1); // the loop turned while the opener worked
        QVERIFY(QFileInfo::exists(pdf));
        // Comparing the whole list shows that exactly one opener was started and that it got the
        // path of the saved file.
        QCOMPARE(openers.calls(), (QStringList{"xdg-open", pdf}));
        // An opener that succeeds must leave the user undisturbed; one that fails gives a single
        // message.
        QCOMPARE(KVZMessageBox::shown().size(), status == 0 ? 0 : 1);
        if (status != 0) {
            QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
            QCOMPARE(KVZMessageBox::lastShown().parent.data(), static_cast<QWidget*>(w.get()));
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum "
                                    "Anzeigen übernommen. Sie liegt hier:\n") +
                         pdf);
        }
    }

    // Printing writes a PDF to a temporary place and hands it to the desktop, so no save dialog
    // may appear. The same is expected from the menu and from the report list.
    void printOpensTheTemporaryPdf()
    {
        addReports({{"001", ""}});
        // A static value that init() does not touch, so it is set back at the end of the test.
        CKzPrintoutReport::pdfOpenDelay = 0;
        w->ui.actionFilePrintCurEntry->trigger();
        // The file is opened some time after the trigger has returned, so the test waits for the
        // record.
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::calls().size(), 1, KvzTest::WatchdogMs);
        QVERIFY(KVZDesktop::calls().first().url.toLocalFile().endsWith(QLatin1String("/Kelvodex.pdf")));
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
        // The report list's print item goes the same way.
        emit w->dockWidgetEntryList->doEntryAllPrint(0);
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::calls().size(), 2, KvzTest::WatchdogMs);
        QVERIFY(KVZMessageBox::shown().isEmpty());

        // No program opens it: the user learns where the file is.
        KVZDesktop::setRecording(true, false);
        // Recording now reports each opening as failed, which is what leads to the message.
        w->ui.actionFilePrintCurEntry->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(KVZMessageBox::shown().size(), 1, KvzTest::WatchdogMs);
        const QString pdf = KVZDesktop::calls().first().url.toLocalFile();
        // The path is shown in the platform's own spelling, so it is converted before it is
        // searched for.
        QVERIFY(KVZMessageBox::lastShown().text.contains(QDir::toNativeSeparators(pdf)));
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
        KVZDesktop::setRecording(true);
        CKzPrintoutReport::pdfOpenDelay = 100;
    }

    // Without a shown report print and PDF end silently, while preview and mail tell the user to
    // choose one. No dialog may open in any of the four cases.
    void noShownReport()
    {
        hideReports();
        QCOMPARE(w->getCurrentWidgetEntryRow(), -1);
        w->ui.actionFilePrintCurEntry->trigger();
        w->ui.actionFilePDFCurEntry->trigger();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        w->ui.actionFilePreviewEntry->trigger();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie haben keinen Bautagesbericht ausgewählt!"));
        w->ui.actionEntrySendAsEmail->trigger();
        // One message came from the preview and one from the mail command.
        QCOMPARE(KVZMessageBox::shown().size(), 2);
        QVERIFY(KVZDialogs::shown().isEmpty());
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
    }

    // The list's signal carries the row that was clicked, and this row, not the one in the editor,
    // must decide the file name.
    void reportListPdfNamesTheClickedReport()
    {
        addReports({{"001", ""}, {"002", ""}, {"003", "MK"}});
        setProjectName(QStringLiteral("Bau"));
        KVZFileDialogHelper::setNextFileNames({});
        // Searches for the number rather than assuming a row order. The loop has no end of its own
        // and relies on addReports() having stored "003".
        int row = 0;
        while (all()->data(row, QStringLiteral("number"), Qt::EditRole).toString() != QLatin1String("003"))
            ++row;
        // Shows a different report than the clicked one: of three rows, row 2 leads to row 0.
        // Otherwise a name taken from the editor would pass too.
        w->ui.widgetEntry->actionGoto((row + 1) % 3);
        QVERIFY(row != w->getCurrentWidgetEntryRow());
        emit w->dockWidgetEntryList->doEntryAllPdf(row);
        QVERIFY(lastSaveStart().endsWith(QLatin1String("/Bau - Bericht 003-MK.pdf")));
    }

    void severalReports()
    {
        addReports({{"001", ""}, {"002", ""}});
        setProjectName(QStringLiteral("Bau"));
        // Cancelled: nothing.
        w->ui.actionFilePrintEntries->trigger();
        // No answer was queued, and a dialog without one counts as cancelled.
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZEntrySelectorWidget"});
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // Queues the answer for the next selection dialog. Mode and range are captured by value,
        // because the handler runs after this lambda has returned.
        const auto choose = [](int mode, const QString& range) {
            KVZDialogs::setNextHandler([mode, range](QDialog* d) {
                auto* selector = static_cast<KVZEntrySelectorWidget*>(d);
                selector->setSelectedMode(mode);
                selector->setSelectionMode5From(range);
                selector->setSelectionMode5To(range);
                // The button ends the dialog and sets its result, so mode and range have to be set
                // before it.
                selector->on_pushButtonPDF_clicked();
                return d->result();
            });
        };
        // The range runs from 99 to 99 and matches neither 001 nor 002, so the selection is
        // accepted but empty.
        choose(5, QStringLiteral("99"));
        w->ui.actionFilePrintEntries->trigger();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie haben keinen Bautagesbericht ausgewählt!"));
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
        // Mode 1 needs no range. The save dialog is cancelled, which is enough to see the proposed
        // folder and the project name in front.
        choose(1, QString());
        KVZFileDialogHelper::setNextFileNames({});
        w->ui.actionFilePrintEntries->trigger();
        QVERIFY(lastSaveStart().startsWith(documents() + QLatin1String("/Bau - ")));
    }

    void mailCommandOpensTheDialogForTheShownReport()
    {
        addReports({{"001", ""}, {"002", ""}});
        w->ui.actionEntrySendAsEmail->trigger();
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZMailDialog"});
        // addReports() has left the first report in the editor, so the id of row 0 is expected.
        QCOMPARE(w->mailDialog->sendEntryId(), all()->data(0, QStringLiteral("id"), Qt::EditRole).toInt());
        QCOMPARE(w->mailDialog->parentWidget(), w.get());
        // The editor still shows row 0, so the id of row 1 can come from the signal alone.
        emit w->dockWidgetEntryList->doEntryAllMail(1);
        QCOMPARE(w->mailDialog->sendEntryId(), all()->data(1, QStringLiteral("id"), Qt::EditRole).toInt());
    }

    // Runs the list from the menu, the tool bar and the project data dialog. The choice dialog
    // comes first, then either the save dialog or the print dialog, so answers have to be queued
    // for both.
    void companyList()
    {
        setProjectName(QStringLiteral("Baustelle Nord"));
        // The page and order checks below need exactly the four companies inserted here.
        KvzTest::exec(QStringLiteral("DELETE FROM company"));
        // Companies 1 and 2 get category 1, companies 3 and 4 category 2, which makes two entries
        // for each section.
        for (int i = 1; i <= 4; ++i)
            KvzTest::insert(QStringLiteral("company"), {{"id", i},
                                                        {"category", i <= 2 ? 1 : 2},
                                                        {"type", QStringLiteral("Typ%1").arg(i)},
                                                        {"firstname", ""},
                                                        {"lastname", QStringLiteral("Name%1").arg(i)},
                                                        {"company", QStringLiteral("Firma%1").arg(i)},
                                                        {"street", ""},
                                                        {"plz", ""},
                                                        {"city", ""},
                                                        {"telephone", ""},
                                                        {"telefax", ""},
                                                        {"mobile", ""},
                                                        {"email", ""},
                                                        {"pos", i}});
        // Prepares the answer for one choice dialog, so it is called again before each command.
        const auto choose = [](bool pageBreak, bool pdf) {
            KVZDialogs::setNextHandler([=](QDialog* d) {
                auto* choice = static_cast<KVZOutputSelectDialog*>(d);
                // Set before the click, because the click closes the dialog with the state the box
                // has then.
                choice->checkBoxPageBreak->setChecked(pageBreak);
                (pdf ? choice->btnPdfOutput : choice->btnPrint)->click();
                return d->result();
            });
        };
        // Queues the file for the save dialog and returns its path for reading the PDF afterwards.
        // A new name for each run keeps the results apart.
        const auto printed = [this](const QString& name) {
            const QString file = dir.filePath(name);
            KVZFileDialogHelper::setNextFileName(file);
            return file;
        };
        // The menu with the page break: two sections.
        choose(true, true);
        const QString sections = printed(QStringLiteral("sections.pdf"));
        w->ui.actionFilePrintCompanyList->trigger();
        // The proposal is built from the project name and does not depend on the file that is then
        // picked.
        QCOMPARE(lastSaveStart(), documents() + QStringLiteral("/Baustelle Nord - Firmenliste.pdf"));
        // With the page break each category starts its own page.
        QCOMPARE(KvzTest::pdfPages(sections), 2);
        QVERIFY(KvzTest::pdfPageText(sections, 2).contains(QStringLiteral("Gewerke / Baufirmen")));
        // The tool bar without it, after a sort of the firms: one list in the new order.
        sortColumnCompany2 = QStringLiteral("company");
        // The sort applies to the second category: Firma4 comes before Firma3, hence Typ4 before
        // Typ3, while Typ1 and Typ2 keep their order.
        sortOrderCompany2 = Qt::DescendingOrder;
        choose(false, true);
        const QString one = printed(QStringLiteral("one.pdf"));
        w->ui.actionToolbarPrintCompanyList->trigger();
        QCOMPARE(KvzTest::pdfPages(one), 1);
        // The helper names the first word not found in the given order, so an empty result means
        // that all of them follow one another.
        QVERIFY(KvzTest::firstMissingInOrder(KvzTest::pdfWords(one),
                                             {"Firmenliste", "Typ1", "Typ2", "Typ4", "Typ3"})
                    .isEmpty());
        // The project data dialog's print button on the company lists page.
        KVZCompanySort::reset();
        choose(true, true);
        const QString fromDialog = printed(QStringLiteral("dialog.pdf"));
        KVZProjectDataWidget* dialog = w->projectDataDialog;
        // The dialog's print button is tested for this page, so the page has to be active before
        // the click.
        dialog->activateTab(KVZProjectDataWidget::CompanyListPage);
        dialog->ui.pbPrint->click();
        QCOMPARE(KvzTest::pdfPages(fromDialog), 2);
        // The printer: the print dialog is asked, and cancelled nothing is printed.
        KVZDialogs::clearShown();
        choose(false, false);
        w->ui.actionFilePrintCompanyList->trigger();
        // The queued answer was used up by the choice dialog, so the print dialog is cancelled.
        QCOMPARE(KVZDialogs::shown(), (QStringList{"KVZOutputSelectDialog", "QPrintDialog"}));
        // Without a document the choice is still shown, then nothing happens.
        QVERIFY(w->closeDocument(false));
        KVZDialogs::clearShown();
        choose(false, false);
        // Called as a slot, so the check does not depend on whether the action is still enabled
        // without a document.
        w->on_actionFilePrintCompanyList_triggered();
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZOutputSelectDialog"});
    }

    // The dialog comes in two forms: with the page break box it leaves out the cancel button,
    // without the box it has the button. A control that is left out still exists but has no
    // parent.
    void outputChoiceWithoutCheckBox()
    {
        // The first dialog must take over this stored state; the second one, which has no box,
        // must replace it.
        QSettings().setValue(QLatin1String(KVZOutputSelectDialog::CheckboxStateKey), true);
        KVZOutputSelectDialog withBox(QIcon(), true, nullptr);
        QVERIFY(withBox.checkBoxPageBreak->isChecked());
        QVERIFY(!withBox.btnCancel->parent());

        KVZOutputSelectDialog dialog(QIcon(), false, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ausgabe wählen"));
        QCOMPARE(dialog.checkBoxPageBreak->parent(), nullptr);
        QCOMPARE(dialog.btnCancel->parent(), &dialog);
        dialog.btnPdfOutput->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // 1 stands for the PDF button.
        QCOMPARE(dialog.outputKind, 1);
        // Accepting without the box stores false over the true set above.
        QCOMPARE(QSettings().value(QLatin1String(KVZOutputSelectDialog::CheckboxStateKey)).toBool(), false);
        dialog.btnCancel->click();
        // A later cancel overrides the earlier acceptance.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Goes through three states: no report shown, a report shown, and no document at all. The
    // blank form needs just the document, the lists need both, the margins neither.
    void blankFormAndListsNeedTheirDocumentAndReport()
    {
        QStringList calls;
        // Notes the report id, list kind and project name the next list dialog was opened with,
        // then rejects it so that no list is produced. It serves one dialog and must be queued
        // again for each.
        const auto recordListDialog = [&] {
            KVZDialogs::setNextHandler([&](QDialog* d) {
                auto* dialog = qobject_cast<CKzMangelListeDialog*>(d);
                calls << QStringLiteral("%1 %2 %3")
                             .arg(dialog->currentEntryId)
                             .arg(dialog->listKind)
                             .arg(dialog->projectName);
                return int(QDialog::Rejected);
            });
        };
        // The order matters: the index of a slot is the list kind its dialog must show, so the
        // obstruction list at index 1 has kind 1.
        const char* lists[] = {"on_actionMangelListe_triggered",
                               "on_actionObstructionList_triggered",
                               "on_actionDelayList_triggered",
                               "on_actionDirectiveList_triggered",
                               "on_actionAuxiliaryServiceList_triggered",
                               "on_actionMaterialList_triggered",
                               "on_actionMeasureList_triggered",
                               "on_actionDeliveryList_triggered",
                               "on_actionTimeRecording_triggered",
                               "on_actionEquipment_triggered"};
        // No report shown: the lists do nothing, the blank form prints.
        hideReports();
        // invokeMethod() returns false for a slot that does not exist, so a renamed slot fails
        // here instead of being skipped.
        for (const char* slot : lists)
            QVERIFY(QMetaObject::invokeMethod(w.get(), slot));
        // The blank form goes to the printer: its print dialog is asked.
        KVZDialogs::clearShown();
        w->on_actionFilePrintEmptyEntry_triggered();
        QCOMPARE(KVZDialogs::shown(), QStringList{"QPrintDialog"});

        // From here on the editor's own row counts again, which the list commands need to find
        // their report.
        connectEntryHooks();
        addReports({{"001", ""}});
        setProjectName(QStringLiteral("Bau"));
        const int id = all()->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        calls.clear();
        QStringList expected;
        for (int kind = 0; kind < 10; ++kind) {
            recordListDialog();
            QVERIFY(QMetaObject::invokeMethod(w.get(), lists[kind]));
            // For kind 3 this is the id, then "3 Bau", expected from the fourth slot.
            expected << QStringLiteral("%1 %2 Bau").arg(id).arg(kind);
        }
        QCOMPARE(calls, expected);
        // The editor's list buttons reach the same dialog.
        calls.clear();
        recordListDialog();
        // The button is found by its object name inside the editor and must lead to kind 1, just
        // like the menu slot.
        w->ui.widgetEntry->findChild<QPushButton*>(QStringLiteral("pbPrintObstructionList"))->click();
        QCOMPARE(calls, QStringList{QStringLiteral("%1 1 Bau").arg(id)});
        KVZDialogs::clearShown();

        QVERIFY(w->closeDocument(false));
        calls.clear();
        w->on_actionFilePrintEmptyEntry_triggered();
        // One list stands for the others here.
        QVERIFY(QMetaObject::invokeMethod(w.get(), lists[0]));
        QVERIFY(calls.isEmpty());
        QVERIFY(KVZDialogs::shown().isEmpty());
        // The margins need no document.
        w->ui.actionPrintoutSettings->trigger();
        QCOMPARE(KVZDialogs::shown(), QStringList{"CKzPrintoutSettings"});
    }

    // Follows the search for the report template: first the standard file in the remembered or
    // default folder, then a warning and an open dialog. The steps build on each other, since each
    // pick changes the folder stored in the settings.
    void projectDataTemplateLookup()
    {
        // Moves the program folder into the temporary directory. The setting is static and init()
        // does not reset it, so the last line of the test puts it back.
        KVZAppFolders::setBaseFolder(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("reports"));
        // An empty file is enough, because the lookup asks whether it exists.
        QFile standard(dir.filePath(QStringLiteral("reports/ProjectDataReport.xml")));
        QVERIFY(standard.open(QIODevice::WriteOnly));
        standard.close();
        const auto choosePrint = [] {
            KVZDialogs::setNextHandler([](QDialog* d) {
                static_cast<KVZOutputSelectDialog*>(d)->btnPrint->click();
                return d->result();
            });
        };
        // Present: only the output is asked.
        choosePrint();
        w->on_actionProjektdatenblatt_triggered();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
        QCOMPARE(w->projectDataTemplate(), standard.fileName());

        // Missing: the warning, then the open dialog in the program folder; the pick
        // moves the remembered folder.
        QVERIFY(standard.remove());
        w->on_actionProjektdatenblatt_triggered(); // output choice cancelled: nothing looked up
        QVERIFY(KVZMessageBox::shown().isEmpty());
        KVZFileDialogHelper::setNextFileName(QStringLiteral("/x/y/Sheet.xml"));
        // The picked path comes back as it is, although no such file exists.
        QCOMPARE(w->projectDataTemplate(), QStringLiteral("/x/y/Sheet.xml"));
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Fehler beim Öffnen der Berichtsvorlage"));
        QVERIFY(KVZMessageBox::lastShown().text.contains(standard.fileName()));
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, dir.path());
        // The folder of the pick is remembered, without the file name.
        QCOMPARE(QSettings().value(QStringLiteral("Reports/stdReportDir")).toString(),
                 QStringLiteral("/x/y"));
        KVZFileDialogHelper::setNextFileNames({});
        // Cancelling the open dialog gives an empty path.
        QVERIFY(w->projectDataTemplate().isEmpty());
        // The lookup now joins the remembered folder with the standard file name, so the warning
        // names a path in /x/y.
        QVERIFY(KVZMessageBox::lastShown().text.contains(QLatin1String("/x/y/ProjectDataReport.xml")));

        // Own templates start in the remembered folder; a cancel keeps it.
        KVZFileDialogHelper::setNextFileNames({});
        w->on_actionEigene_Berichte_triggered();
        // Own templates have a folder setting of their own; the pick of /x/y above does not affect
        // where they start.
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, dir.filePath(QStringLiteral("reports")));
        QVERIFY(!QSettings().contains(QStringLiteral("Reports/userReportDir")));
        KVZFileDialogHelper::setNextFileName(QStringLiteral("/a/b/Eigen.xml"));
        w->on_actionEigene_Berichte_triggered();
        QCOMPARE(QSettings().value(QStringLiteral("Reports/userReportDir")).toString(),
                 QStringLiteral("/a/b"));
        // A missing default folder starts in the documents folder.
        QSettings().remove(QStringLiteral("Reports/userReportDir"));
        // With neither a remembered folder nor the reports folder, the documents folder is what
        // remains.
        QVERIFY(QDir(dir.filePath(QStringLiteral("reports"))).removeRecursively());
        KVZFileDialogHelper::setNextFileNames({});
        w->on_actionEigene_Berichte_triggered();
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, documents());
        KVZAppFolders::setBaseFolder(QString());
    }

    // An unsaved diary proposes the documents folder, a saved one its own folder.
    void projectDataPdfPath()
    {
        setProjectName(QStringLiteral("Neubau Schule"));
        QCOMPARE(w->projectDataPdfPath(),
                 documents() + QStringLiteral("/Neubau Schule - Projektdatenblatt.pdf"));
        setProjectName(QStringLiteral("")); // no dash before the name, no blank at its start
        QCOMPARE(w->projectDataPdfPath(), documents() + QStringLiteral("/Projektdatenblatt.pdf"));
        const QString diary = dir.filePath(QStringLiteral("p/Bau.kz2"));
        // The folder has to exist before the diary can be saved into it.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("p")));
        KVZFileDialogHelper::setNextFileName(diary);
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(doc()->getFilepath(), diary);
        setProjectName(QStringLiteral("Bau/2"));
        // The slash in "Bau/2" becomes an underscore, so the name does not turn into a subfolder.
        QCOMPARE(w->projectDataPdfPath(), dir.filePath(QStringLiteral("p/Bau_2 - Projektdatenblatt.pdf")));
    }

    // Takes the upload from no report to three. With one report the selection is skipped; with
    // none or several it opens. The wording of the warning follows the case.
    void photoAlbumWarnings()
    {
        QList<int> uploaded;
        // Notes the report ids handed to the upload dialog and rejects it, so nothing is uploaded.
        const auto captureUpload = [&] {
            KVZDialogs::setNextHandler([&](QDialog* dialog) {
                uploaded = qobject_cast<KVZPhotoAlbumUploadDialog*>(dialog)->reportIds();
                return int(QDialog::Rejected);
            });
        };
        // No report: the selection opens; accepting it finds none.
        removeReports();
        // Accepts the selection without a handler, so nothing in it is changed.
        KVZDialogs::setNextResult(QDialog::Accepted);
        w->uploadPhotoAlbum();
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZEntrySelectorWidget"});
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie haben keinen Bautagesbericht ausgewählt!"));
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Fotoalbum hochladen"));

        // One report: no selection.
        addReports({{"001", ""}});
        // The report is kept by its id, because its row may change when more reports are added.
        const int first = all()->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        KVZDialogs::clearShown();
        w->uploadPhotoAlbum();
        QVERIFY(KVZDialogs::shown().isEmpty());
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Der Bautagesbericht enthält keine Fotos!"));
        doc()->appendEntryPhoto3(first, QDate(2026, 5, 4), QStringLiteral("Foto"), 0);
        QVERIFY(doc()->modelEntryPhoto3(first)->submitAll());
        // Through the window's command, enabled with the diary open.
        captureUpload();
        QVERIFY(w->ui.actionUploadPhotoAlbum->isEnabled());
        w->ui.actionUploadPhotoAlbum->trigger();
        QCOMPARE(uploaded, QList<int>{first});

        // Two more reports without photos, chosen one and all.
        uploaded.clear();
        doc()->appendEntry();
        doc()->appendEntry();
        QVERIFY(all()->submitAll());
        // Finds a row other than that of the report with the photo; it ends because two further
        // reports were just stored.
        int other = 0;
        while (all()->data(other, QStringLiteral("id"), Qt::EditRole).toInt() == first)
            ++other;
        // Mode 4 is then chosen while a report without photos is shown, and the warning must speak
        // of one report.
        w->ui.widgetEntry->actionGoto(other);
        const auto selectMode = [](int mode) {
            KVZDialogs::setNextHandler([mode](QDialog* d) {
                auto* selector = static_cast<KVZEntrySelectorWidget*>(d);
                selector->setSelectedMode(mode);
                selector->on_pushButtonOk_clicked();
                return d->result();
            });
        };
        selectMode(4);
        w->uploadPhotoAlbum();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Der ausgewählte Bautagesbericht enthält keine Fotos!"));
        // Only one of the chosen reports has a photo: all of them go to the upload.
        selectMode(1);
        // The second answer in the queue: the selection dialog takes the first, the upload dialog
        // this one.
        captureUpload();
        w->uploadPhotoAlbum();
        QCOMPARE(uploaded.size(), 3);
        // With the single photo gone none of the three reports has one, and the same choice now
        // gives the warning in the plural.
        QVERIFY(doc()->modelEntryPhoto3(first)->removeRows(0, 1));
        QVERIFY(doc()->modelEntryPhoto3(first)->submitAll());
        selectMode(1);
        w->uploadPhotoAlbum();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Die ausgewählten Bautagesberichte enthalten keine Fotos!"));
    }

    // The selection dialog's choice reaches the run; a cancelled selection exports nothing.
    void imageExportRunsOnTheChosenSelection()
    {
        addReports({{"001", ""}});
        KVZDialogs::setNextResult(QDialog::Rejected);
        w->on_actionImagesExport_triggered();
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZImageExportSelectorDialog"});
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The export asks for a target folder, which is answered through the same queue as the
        // file names.
        KVZFileDialogHelper::setNextFileName(dir.path());
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* selector = qobject_cast<KVZImageExportSelectorDialog*>(dialog);
            selector->on_pbOk_clicked();
            return selector->result();
        });
        w->on_actionImagesExport_triggered();
        // The report has no pictures, so this message is the sign that the run took place on the
        // accepted selection.
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Die Auswahl enthielt keine Bilder."));
        // The folder and suffix of the diary path drop out, and the counter is padded to four
        // digits.
        QCOMPARE(w->createFilename4ImageExport("/a/Bau.kz2", "3", "", 1, 1),
                 QStringLiteral("Bau_Bericht_3_Leistungsstand_0001"));
    }

    void tableExportForTheShownReport()
    {
        // Without a shown report the command ends before it opens its dialog.
        hideReports();
        w->on_actionDataExport_triggered();
        QVERIFY(KVZDialogs::shown().isEmpty());
        connectEntryHooks();
        addReports({{"001", ""}});
        setProjectName(QStringLiteral("Neubau/Nord"));
        const int report = all()->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        KvzTest::insertCompany(900, QStringLiteral("Alpha Bau"), QStringLiteral(""));
        // The text holds a comma, quotation marks and a line break, each of which could tear a CSV
        // row apart. Company 900 has to exist because the row refers to it.
        KvzTest::insertRow(QStringLiteral("entry_progress"), report, 1,
                           {{"type", 3}, {"company_id", 900}, {"description", "Dach, \"Süd\"\nabgenommen"}});
        // Taken after the test data is in place, so a difference at the end could come just from
        // the export.
        const bool modified = KVZDocument::isModified();
        const QString file = dir.filePath(QStringLiteral("abnahmen.csv"));
        KVZFileDialogHelper::setNextFileName(file);
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* exportDialog = qobject_cast<KVZCDataExportDialog*>(dialog);
            exportDialog->show();
            exportDialog->pbExportData->click();
            // The dialog is still open after the export, so it is closed by its other button.
            exportDialog->pbCancel->click();
            return exportDialog->result();
        });
        w->ui.actionDataExport->trigger();
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZCDataExportDialog"});
        QVERIFY(lastSaveStart().endsWith(QLatin1String("/Neubau_Nord - Abnahmen.csv")));
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Es wurde 1 Datensatz exportiert."));
        const QList<QStringList> rows = KvzTest::csvRows(file);
        // The heading and the one exported record.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).mid(0, 4),
                 (QStringList{"Baubericht", "Erfassungsdatum", "Beschreibung", "Firma"}));
        // Comma and quotation marks survive the way through the file, while the line break arrives
        // as "|" and the record stays on one row.
        QCOMPARE(rows.at(1).at(2), QStringLiteral("Dach, \"Süd\"|abgenommen"));
        QCOMPARE(KVZDocument::isModified(), modified);
    }
};

// A class with Q_OBJECT that is declared in a source file needs its moc output included there,
// after the class.
KVZ_TEST_MAIN(TstOutputCommands)
#include "tst_outputcommands.moc"
