#include "kvzcompanyimportdialog.h"
#include "kvzcompanyimportselectdialog.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzprojectdatawidget.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

class TstAddressBookCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<KVZMainWindow> makeWindow()
    {
        auto window = std::make_unique<KVZMainWindow>();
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
            KVZDialogs::setNextHandler([](QDialog* step) {
                auto* assignment = static_cast<KVZCompanyImportSelectDialog*>(step);
                assignment->assignmentBox(0)->setCurrentIndex(4);
                assignment->ui.pbImport->click();
                return step->result();
            });
            wizard->ui.pbNext->click();
            return dialog->result();
        });
        const int firms = doc->modelCompany2()->rowCount();
        command->trigger();
        QCOMPARE(KVZDialogs::shown(),
                 QStringList({"KVZCompanyImportDialog", "KVZCompanyImportSelectDialog"}));
        QVERIFY(doc->masterDataModified);
        QCOMPARE(doc->modelCompany2()->rowCount(), firms + 1);
        QCOMPARE(doc->modelCompany2()->data(firms, "company", Qt::EditRole).toString(),
                 QString("Zimmerei Baumgartner"));
    }

    void dialogFollowsTheDocument()
    {
        auto w = makeWindow();
        KVZProjectDataWidget* dialog = w->projectDataDialog;
        QCOMPARE(dialog->ui.tableViewCompanies1->model(), w->document->modelCompany1());
        QVERIFY(w->closeDocument(false));
        QVERIFY(!dialog->isEnabled());
        QVERIFY(!dialog->ui.tableViewCompanies1->model());
        QVERIFY(w->createDocument(false));
        QVERIFY(dialog->isEnabled());
        QCOMPARE(dialog->ui.tableViewCompanies2->model(), w->document->modelCompany2());
    }
};

KVZ_TEST_MAIN(TstAddressBookCommands)
#include "tst_addressbookcommands.moc"
