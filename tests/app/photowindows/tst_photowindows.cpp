#include "kvzallentrytablemodel.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfileexistsdialog.h"
#include "kvzimageexportselectordialog.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzoutputhooks.h"
#include "kvzphotoalbumuploaddialog.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

// The main window's five photo windows and the photo window of one deficiency.
class TstPhotoWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<KVZMainWindow> w;

    KVZDocument* doc() { return w->document; }
    int shownReport() { return w->ui.widgetEntry->currentReportId(); }

    void addPhotos(int category, int count)
    {
        const KVZDocument::EntrySection section =
            KVZDocument::EntrySection(KVZDocument::SectionPhoto1 + category - 1);
        for (int i = 0; i < count; ++i) {
            QPixmap picture(30 + i, 20);
            picture.fill(Qt::green);
            doc()->appendSectionRow(section, shownReport(), doc()->createImage(picture),
                                    QStringLiteral("Bild"));
        }
        QVERIFY(doc()->modelEntrySection(section, shownReport())->submitAll());
    }

private slots:
    void init()
    {
        KVZShellHooks::reset();
        KVZOutputHooks::reset();
        QSettings().clear();
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        w->ui.widgetEntry->actionToFirst();
        QVERIFY(shownReport() > 0);
    }

    void cleanup()
    {
        w.reset();
        mainWindow = nullptr;
    }

    void fiveWindowsFollowTheEditor()
    {
        const QList<KVZImageManagerWidget*> windows{w->imageManagerWidget1, w->imageManagerWidget2,
                                                    w->imageManagerWidget3, w->imageManagerWidget4,
                                                    w->imageManagerWidget5};
        const QStringList titles{"Bilder Leistungsstand", "Bilder Mängel", "Bilder Behinderungen",
                                 "Bilder Wichtige Baumaßnahmen", "Bilder Baustoffe"};
        const int first = shownReport();
        const int row = doc()->appendEntry();
        const int second = doc()->modelEntryAll()->data(row, "id", Qt::EditRole).toInt();
        doc()->modelEntryAll()->submitAll();
        w->ui.widgetEntry->actionGoto(doc()->modelEntryAll()->rowById(second));
        QVERIFY(shownReport() != first);
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(windows.at(i)->getCategory(), i + 1);
            QCOMPARE(windows.at(i)->windowTitle(), titles.at(i));
            QCOMPARE(windows.at(i)->getEntryId(), shownReport());
        }
        // Switching reports does not by itself mark the document changed.
        KVZDocument::setModified(false);
        w->ui.widgetEntry->actionGoto(doc()->modelEntryAll()->rowById(first));
        QCOMPARE(w->imageManagerWidget3->getEntryId(), first);
        QVERIFY(!doc_modified);
    }

    void photoButtonRunsItsWindowOnTheChosenRow()
    {
        addPhotos(2, 4);
        QList<int> rows;
        const auto showRow = [&](QDialog* dialog) {
            auto* window = qobject_cast<KVZImageManagerWidget*>(dialog);
            window->show();
            rows << window->ui.tableViewImages->currentIndex().row();
            window->hide();
            return int(QDialog::Rejected);
        };
        KVZDialogs::setNextHandler(showRow);
        emit w->ui.widgetEntry->displayPhotos2(2);
        KVZDialogs::setNextHandler(showRow);
        emit w->ui.widgetEntry->displayPhotos2(-1);
        QCOMPARE(rows, (QList<int>{2, 0}));
        QCOMPARE(KVZDialogs::shown(), (QStringList{"KVZImageManagerWidget", "KVZImageManagerWidget"}));
    }

    void acceptedOfferReachesTheAlbumCommand()
    {
        addPhotos(1, 20);
        QList<int> uploaded;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* window = qobject_cast<KVZImageManagerWidget*>(dialog);
            window->show();
            KVZMessageBox::setNextChoice(0);
            window->on_pushButtonOk_clicked();
            return window->result();
        });
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            uploaded = qobject_cast<KVZPhotoAlbumUploadDialog*>(dialog)->reportIds();
            return int(QDialog::Rejected);
        });
        emit w->ui.widgetEntry->displayPhotos1(-1);
        QCOMPARE(uploaded, QList<int>{shownReport()});
    }

    void deficiencyGestureOpensItsReportsWindow()
    {
        const int report = shownReport();
        doc()->appendEntryDfcy(report);
        doc()->modelEntryDfcy(report)->submitAll();
        const int deficiencyId = doc()->modelEntryDfcy(report)->data(0, "id", Qt::EditRole).toInt();
        KVZShellHooks::instance().currentReport = [] { return 4711; };
        int picked = 0;
        KVZImageManagerWidget* opened = nullptr;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            opened = qobject_cast<KVZImageManagerWidget*>(dialog);
            [&] {
                QVERIFY(opened);
                QCOMPARE(opened->getCategory(), 2);
                QCOMPARE(opened->getEntryId(), report);
                QCOMPARE(opened->windowTitle(), QStringLiteral("Bilder Mängel"));
                QVERIFY(opened->isEnabled());
            }();
            picked = KVZShellHooks::callCurrentReport();
            return int(QDialog::Rejected);
        });
        emit w->ui.widgetEntry->ui.entrydataDfcy->mouseClick4DeficienyImageDialog(0, deficiencyId, report);
        QVERIFY(opened);
        QCOMPARE(picked, report);
        QCOMPARE(KVZShellHooks::callCurrentReport(), 4711);
    }

    void sketchSizeFromTheMenuAndThePhotoWindow()
    {
        QVERIFY(w->ui.actionSettingsSketchSize->isEnabled());
        w->ui.actionSettingsSketchSize->trigger();
        w->imageManagerWidget1->ui.pushButtonSketchSize->click();
        QCOMPARE(KVZDialogs::shown(), (QStringList{"KVZSketchSizeDialog", "KVZSketchSizeDialog"}));
    }

    // "Bilder exportieren" of the main window through its dialogs: the deficiency and progress
    // photos of both reports land in the chosen folder; the photo window starts there next.
    void batchExportOfTwoReportsAndTwoCategories()
    {
        QTemporaryDir target;
        const int first = shownReport();
        const int row = doc()->appendEntry();
        const int second = doc()->modelEntryAll()->data(row, "id", Qt::EditRole).toInt();
        QVERIFY(doc()->modelEntryAll()->submitAll());
        doc()->modelEntryAll()->setData(doc()->modelEntryAll()->rowById(first), "number", "001");
        doc()->modelEntryAll()->setData(doc()->modelEntryAll()->rowById(second), "number", "002");
        doc()->modelEntryAll()->setData(doc()->modelEntryAll()->rowById(second), "user_id", "AB");
        QVERIFY(doc()->modelEntryAll()->submitAll());
        addPhotos(1, 1);
        addPhotos(2, 1);
        addPhotos(3, 1);
        w->ui.widgetEntry->actionGoto(doc()->modelEntryAll()->rowById(second));
        addPhotos(2, 2);
        addPhotos(4, 1);

        KVZFileExistsDialog::registerQuestion();
        KVZFileDialogHelper::setTestMode(true);
        KVZFileDialogHelper::setNextFileName(target.path());
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* selector = qobject_cast<KVZImageExportSelectorDialog*>(dialog);
            selector->ui.cbxObstructions->setChecked(false);
            selector->ui.cbxConstructionMeasures->setChecked(false);
            selector->ui.cbxConstructionMaterial->setChecked(false);
            selector->ui.rbFormatJPG->setChecked(true);
            selector->on_pbExportFolder_clicked();
            selector->on_pbOk_clicked();
            return selector->result();
        });
        w->ui.actionImagesExport->trigger();

        QStringList expected;
        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec("SELECT entry_id, type, id FROM entry_photo WHERE type IN (1, 2)"));
        while (query.next()) {
            const bool isFirst = query.value(0).toInt() == first;
            expected << QStringLiteral("Bericht_%1_%2_%3.jpg")
                            .arg(isFirst ? "001" : "002-AB",
                                 query.value(1).toInt() == 1 ? "Leistungsstand" : "Mängel")
                            .arg(query.value(2).toInt(), 4, 10, QLatin1Char('0'));
        }
        QCOMPARE(expected.size(), 4);
        QStringList written = QDir(target.path()).entryList(QDir::Files);
        expected.sort();
        written.sort();
        QCOMPARE(written, expected);
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("4 Bilder wurden exportiert."));

        KVZImageManagerWidget* photos = w->imageManagerWidget2;
        photos->show();
        KVZFileDialogHelper::setNextFileName(QString());
        photos->on_toolButtonExportImages_clicked();
        QVERIFY(KVZFileDialogHelper::requests().last().startPath.startsWith(target.path() +
                                                                            "/Bericht_002-AB_Mängel_"));
        photos->hide();
    }
};

KVZ_TEST_MAIN(TstPhotoWindows)
#include "tst_photowindows.moc"
