/*
 * Triggers the company and project data commands on a real main window and checks which dialogs
 * open, what they show and what ends up in the company table. Dialogs are answered by handlers
 * queued through KVZDialogs, and file choosers by a name queued in KVZFileDialogHelper, so a test
 * queues its answers before the trigger or click that needs them. Where one dialog opens another,
 * the outer handler queues the inner one while it runs. The shown list, settings and modified flag
 * outlive a single test, so they are reset before each one.
 */
#include "kvzcompanyimportdialog.h"
#include "kvzcompanyimportkdxdialog.h"
#include "kvzcompanyimportselectdialog.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzimportselectdialog.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzprojectdatawidget.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

// Qt Test runs the private slots as tests, with init() and cleanup() around every test function
// and data row. makeWindow() is not a slot, so it stays a plain helper.
class TstAddressBookCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<KVZMainWindow> makeWindow()
    {
        auto window = std::make_unique<KVZMainWindow>();
        // Only borrowed: the returned unique_ptr owns the window, and the test function's local
        // destroys it before cleanup() nulls this pointer.
        mainWindow = window.get();
        return window;
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDocument::setModified(false);
    }

    void cleanup() { mainWindow = nullptr; }

    void commandsOpenTheirPage_data()
    {
        // page is the tab index expected in the project data dialog, and printButton says whether
        // pbPrint must be visible there; only the company list row expects it.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("printButton");
        QTest::newRow("Projektdaten") << "actionSettingsProjectData" << 0 << false;
        QTest::newRow("Firmenliste bearbeiten") << "actionSettingsCompanyList" << 1 << true;
        QTest::newRow("Firmendaten Ausgabeformat") << "actionFormatCompany" << 2 << false;
    }

    void commandsOpenTheirPage()
    {
        QFETCH(QString, action);
        QFETCH(int, page);
        QFETCH(bool, printButton);
        auto w = makeWindow();
        QAction* command = w->findChild<QAction*>(action);
        QVERIFY(command && command->isEnabled());
        QVERIFY(KVZMainWindow::workingActions().contains(action));
        KVZProjectDataWidget* dialog = w->projectDataDialog;
        QVERIFY(dialog && dialog->isEnabled());
        dialog->show(); // the button's own visibility, as in the running dialog
        // No row expects -1, so a handler that never ran fails the page check. The false below
        // could not show that, since two of the three rows expect false.
        int shownPage = -1;
        bool printShown = false;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            shownPage = dialog->ui.tabWidget->currentIndex();
            printShown = dialog->ui.pbPrint->isVisible();
            d->reject();
            return d->result();
        });
        command->trigger();
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZProjectDataWidget"});
        QCOMPARE(shownPage, page);
        QCOMPARE(printShown, printButton);
        dialog->hide();
    }

    // A new project name reaches the report editor's header line at once.
    void newNameReachesTheEditor()
    {
        auto w = makeWindow();
        KVZProjectDataWidget* dialog = w->projectDataDialog;
        // The handler plays the user: it types the name and accepts with OK, and the checks after
        // the trigger then see the applied result.
        KVZDialogs::setNextHandler([&](QDialog* d) {
            dialog->ui.lineEditProjectname->setText(QStringLiteral("Wohnanlage Lindenhof"));
            dialog->ui.pushButtonOk->click();
            return d->result();
        });
        w->ui.actionSettingsProjectData->trigger();
        QVERIFY(w->ui.widgetEntry->ui.labelEntryInfo->text().contains(QLatin1String("Wohnanlage Lindenhof")));
        QVERIFY(w->document->masterDataModified);
    }

    void importFromAnAddressFile()
    {
        auto w = makeWindow();
        QAction* command = w->findChild<QAction*>("actionImportExternalCompanies");
        QVERIFY(command && command->isEnabled());
        QVERIFY(KVZMainWindow::workingActions().contains("actionImportExternalCompanies"));
        KVZDocument* doc = w->document;
        // Cleared so that the flag speaks for the import alone: it must still be false after the
        // cancelled chooser and true after the real run.
        doc->masterDataModified = false;
        command->trigger(); // the chooser is cancelled
        QVERIFY(KVZDialogs::shown().isEmpty());
        QVERIFY(!doc->masterDataModified);

        QTemporaryDir dir;
        const QString path = dir.filePath("firmen.csv");
        QVERIFY(KvzTest::writeBytes(path, "Firma;Ort\nZimmerei Baumgartner;Rosenheim\n"));
        KVZFileDialogHelper::setNextFileName(path);
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* wizard = static_cast<KVZCompanyImportDialog*>(dialog);
            wizard->ui.rbSemicolon->click();
            wizard->ui.spinBoxFirstRow->setValue(2);
            // Has to be queued before pbNext is clicked, because the assignment dialog opens and
            // finishes inside that click. The static_cast does not check the type, so the handlers
            // must match the order in which the dialogs appear.
            KVZDialogs::setNextHandler([](QDialog* step) {
                auto* assignment = static_cast<KVZCompanyImportSelectDialog*>(step);
                assignment->assignmentBox(0)->setCurrentIndex(4);
                assignment->ui.pbImport->click();
                return step->result();
            });
            wizard->ui.pbNext->click();
            return dialog->result();
        });
        // Rows count from zero, so the old count is also the index of the appended firm: with 0
        // firms before, the new one is row 0 and the count becomes 1.
        const int firms = doc->modelCompany2()->rowCount();
        command->trigger();
        QCOMPARE(KVZDialogs::shown(),
                 QStringList({"KVZCompanyImportDialog", "KVZCompanyImportSelectDialog"}));
        QVERIFY(doc->masterDataModified);
        QCOMPARE(doc->modelCompany2()->rowCount(), firms + 1);
        QCOMPARE(doc->modelCompany2()->data(firms, "company", Qt::EditRole).toString(),
                 QString("Zimmerei Baumgartner"));
    }

    void importFromAnotherDiary()
    {
        auto w = makeWindow();
        KVZDocument* doc = w->document;
        for (const char* name : {"actionEntryImportTextCompany", "actionEntryExportTextCompany"}) {
            QAction* command = w->findChild<QAction*>(name);
            QVERIFY(command && command->isEnabled());
            QVERIFY(KVZMainWindow::workingActions().contains(name));
        }
        QTemporaryDir dir;
        const QString other = dir.filePath("quelle.kz2");
        QVERIFY(KvzTest::writeCurrentDiary(other));
        QVERIFY(KvzTest::execOnFile(
            other,
            {"INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
             "telephone, telefax, mobile, email, pos) VALUES (4, 2, 'Dach', '', 'Zeller', 'Zeller Dach', "
             "'', '', '', '', '', '', '', 1)"}));
        // This row with category -2 must stay out of the dialog's list; if it appeared there,
        // shownCompanies would hold two entries instead of one.
        QVERIFY(
            QSqlQuery(*KVZDocument::database())
                .exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                      "city, telephone, telefax, mobile, email, pos) VALUES (900, -2, 'Rohbau', '', "
                      "'Eingefroren', '', '', '', '', '', '', '', '', 1)"));
        // The insert above went straight to the database, so the model has to read the table again
        // to take account of it.
        doc->modelCompany2()->select();
        // Answers the table dialog that both import routes end in. It serves one import, so each
        // route calls it again.
        const auto importThroughTheTable = [] {
            KVZDialogs::setNextHandler([](QDialog* dialog) {
                static_cast<KVZCompanyImportKdxDialog*>(dialog)->ui.pbImport->click();
                return dialog->result();
            });
        };

        // The project data dialog's import button, through the choice of source.
        KVZProjectDataWidget* dialog = w->projectDataDialog;
        QStringList shownCompanies;
        // Three dialogs are nested here: project data, choice of source, company table. Each
        // handler prepares the next before its click, so the import is complete when
        // pbImport->click() returns and the list can be read while the dialog is still open.
        KVZDialogs::setNextHandler([&](QDialog* d) {
            KVZDialogs::setNextHandler([&](QDialog* choice) {
                KVZFileDialogHelper::setNextFileName(other);
                importThroughTheTable();
                static_cast<KVZImportSelectDialog*>(choice)->otherDiaryButton()->click();
                return choice->result();
            });
            dialog->ui.pbImport->click();
            QAbstractItemModel* firms = dialog->ui.tableViewCompanies2->model();
            // Each entry joins the view's last column and the model's last name for the same row,
            // giving text that ends in "/Zeller" for the imported firm.
            for (int row = 0; row < firms->rowCount(); ++row)
                shownCompanies << firms->index(row, firms->columnCount() - 1).data().toString() + "/" +
                                      doc->modelCompany2()->data(row, "lastname", Qt::EditRole).toString();
            // Rejecting the dialog does not take the import back: the modified flag is checked
            // afterwards, and the firm is still counted in the final query.
            d->reject();
            return d->result();
        });
        w->ui.actionSettingsCompanyList->trigger();
        QCOMPARE(KVZDialogs::shown(),
                 QStringList({"KVZProjectDataWidget", "KVZImportSelectDialog", "KVZCompanyImportKdxDialog"}));
        QCOMPARE(shownCompanies.size(), 1);
        QVERIFY(shownCompanies.first().endsWith("/Zeller"));
        QVERIFY(doc->masterDataModified);

        // The menu command.
        doc->masterDataModified = false;
        // The menu route skips the choice of source, so only the file name and the table dialog's
        // answer are needed.
        KVZFileDialogHelper::setNextFileName(other);
        importThroughTheTable();
        w->ui.actionEntryImportTextCompany->trigger();
        QVERIFY(doc->masterDataModified);
        QSqlQuery count(*KVZDocument::database());
        QVERIFY(count.exec("SELECT COUNT(*) FROM company WHERE category = 2 AND lastname = 'Zeller'") &&
                count.next());
        // The same firm imported twice is not merged: one row from the dialog plus one from the
        // menu makes 2.
        QCOMPARE(count.value(0).toInt(), 2);
        // Without this the list would still begin with the dialogs of the imports above.
        KVZDialogs::clearShown();
        w->ui.actionEntryExportTextCompany->trigger();
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZExportoptionsDialog"});
    }

    void dialogFollowsTheDocument()
    {
        auto w = makeWindow();
        KVZProjectDataWidget* dialog = w->projectDataDialog;
        QCOMPARE(dialog->ui.tableViewCompanies1->model(), w->document->modelCompany1());
        // Closing the document must disable the dialog and detach its table from the model;
        // creating a new one must undo both. The last check asks w->document for its model again
        // instead of keeping a pointer from before the close.
        QVERIFY(w->closeDocument(false));
        QVERIFY(!dialog->isEnabled());
        QVERIFY(!dialog->ui.tableViewCompanies1->model());
        QVERIFY(w->createDocument(false));
        QVERIFY(dialog->isEnabled());
        QCOMPARE(dialog->ui.tableViewCompanies2->model(), w->document->modelCompany2());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below it.
KVZ_TEST_MAIN(TstAddressBookCommands)
#include "tst_addressbookcommands.moc"
