#include "kvzallentrytablemodel.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzrichtextedit.h"
#include "kvzshellhooks.h"
#include "kvzsleep.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

// Every road that saves the open diary from outside the window's own save: what the user
// typed in the shown report and has not yet written is saved, stays on screen, and the
// same report is shown afterwards.
class TstSaveRoads : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KVZMainWindow> w;
    int reportId = -1;

    KVZDocument* doc() { return w->document; }
    KVZAllEntryTableModel* all() { return w->document->modelEntryAll(); }
    KVZEntryWidget* editor() { return w->ui.widgetEntry; }
    QLineEdit* wind() { return editor()->ui.entrydataEnvWeather3; }
    QTextEdit* progress() { return editor()->ui.entrydataProgress->editor(); }
    KVZTableView* equipment() { return editor()->ui.entrydataEquipment; }

    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Three reports, saved and opened again unless the diary stays untitled; the editor shows
    // the first of them, which is not the one a new start of the editor shows.
    void openDiary(bool untitled)
    {
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        doc()->appendEntry();
        doc()->appendEntry();
        QVERIFY(all()->submitAll());
        if (!untitled) {
            KVZFileDialogHelper::setNextFileName(dir->filePath(QStringLiteral("Halle.kz2")));
            w->ui.actionFileSaveAs->trigger();
            QCOMPARE(w->openDocument(dir->filePath(QStringLiteral("Halle.kz2")), true, true), 0);
        }
        w->resize(1400, 900);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        settle();
        reportId = all()->data(0, "id", Qt::EditRole).toInt();
        for (int row = 1; row < all()->rowCount(); ++row)
            reportId = qMin(reportId, all()->data(row, "id", Qt::EditRole).toInt());
        editor()->gotoRow(all()->rowById(reportId));
        settle();
        QCOMPARE(editor()->currentReportId(), reportId);
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setTestMode(true); // forgets the save dialog of the set-up
    }

    void showPageOf(QWidget* widget)
    {
        QTabWidget* tabs = editor()->ui.tabWidget;
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(widget))
                tabs->setCurrentIndex(page);
        }
        settle();
    }

    void clickInto(QWidget* widget)
    {
        showPageOf(widget);
        QApplication::setActiveWindow(w.get());
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QVERIFY(widget->hasFocus());
    }

    // A new equipment row, the wind and a sentence of the progress typed; the sentence's
    // editor keeps the focus, nothing is written.
    void typeEdits()
    {
        showPageOf(equipment());
        QTest::mouseClick(equipment()->addButton(), Qt::LeftButton);
        settle();
        KvzTest::typeCellByCell({QStringLiteral("Dumper"), QStringLiteral("Haus A")});
        settle();

        clickInto(wind());
        QTest::keyClicks(wind(), QStringLiteral("gusty"));
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);

        clickInto(progress());
        QTest::keyClick(progress(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(progress(), QStringLiteral("Decke betoniert."));
        QVERIFY(progress()->hasFocus());
    }

    QVariant stored(const QString& sql) { return KvzTest::scalarInFile(doc()->getFilepath(), sql); }

    bool equipmentShown()
    {
        const KVZSqlTableModel* model = equipment()->kvzModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->data(row, QStringLiteral("equipment"), Qt::EditRole).toString() ==
                    QLatin1String("Dumper") &&
                model->data(row, QStringLiteral("operating_zone"), Qt::EditRole).toString() ==
                    QLatin1String("Haus A"))
                return true;
        }
        return false;
    }

    // The road the user takes; file choosers not answered are cancelled, and so are the
    // mail dialogs.
    void runRoad(const QString& road)
    {
        KVZDialogs::setNextResult(QDialog::Rejected);
        if (road.startsWith(QLatin1String("master")))
            doc()->masterDataModified = true;
        if (road == QLatin1String("save"))
            w->ui.actionFileSave->trigger();
        else if (road == QLatin1String("diary card"))
            w->ui.actionExportDatabaseBySdCard->trigger();
        else if (road == QLatin1String("diary mail"))
            w->ui.actionExportDatabaseByEmail->trigger();
        else if (road == QLatin1String("master card"))
            w->ui.actionExportMasterDataBySdCard->trigger();
        else if (road == QLatin1String("master mail"))
            w->ui.actionExportMasterDataByEmail->trigger();
        else if (road == QLatin1String("defect manager"))
            editor()->ui.pbStartVondrasuite->click();
        else if (road == QLatin1String("compact menu"))
            w->ui.actionCompactDB->trigger();
        else
            w->compactDB(true);
        settle();
    }

    static void addRoads()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("untitled");
        QTest::newRow("the window's save") << "save" << false;
        QTest::newRow("diary to the memory card") << "diary card" << false;
        QTest::newRow("diary by mail") << "diary mail" << false;
        QTest::newRow("master data to the memory card") << "master card" << false;
        QTest::newRow("master data by mail") << "master mail" << false;
        QTest::newRow("untitled diary to the memory card") << "diary card" << true;
        QTest::newRow("untitled diary, defect manager") << "defect manager" << true;
        QTest::newRow("clean-up from the menu") << "compact menu" << false;
        QTest::newRow("clean-up after deleted dictations") << "compact" << false;
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDesktop::setRecording(true);
        KVZFileDialogHelper::setTestMode(true);
        KVZSleep::setSleepFunction([](int) {});
        KVZDocument::setModified(false);
        dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        if (w && w->document->isStateValid())
            w->document->closeDocument();
        w.reset();
        mainWindow = nullptr;
        KVZDocument::setModified(false);
    }

    void typedEditsSurviveTheRoad_data() { addRoads(); }

    void typedEditsSurviveTheRoad()
    {
        QFETCH(QString, road);
        QFETCH(bool, untitled);
        openDiary(untitled);
        typeEdits();
        if (untitled) {
            // The first save's question takes its default, Save, and the diary gets its name.
            KVZFileDialogHelper::setNextFileName(dir->filePath(QStringLiteral("Neu.kz2")));
        }
        runRoad(road);

        QVERIFY(!doc()->isStateNew());
        QVERIFY(KVZFileDialogHelper::requests().size() >= (untitled ? 1 : 0));
        QCOMPARE(wind()->text(), QStringLiteral("gusty"));
        QVERIFY(progress()->toPlainText().contains(QStringLiteral("Decke betoniert.")));
        QVERIFY(equipmentShown());
        QCOMPARE(editor()->currentReportId(), reportId);

        w->ui.actionFileSave->trigger();
        settle();
        QCOMPARE(editor()->currentReportId(), reportId);
        const QString ofReport = QStringLiteral(" FROM entry WHERE id = %1").arg(reportId);
        QCOMPARE(stored("SELECT env_weather3" + ofReport).toString(), QStringLiteral("gusty"));
        QVERIFY(stored("SELECT progress" + ofReport).toString().contains(QStringLiteral("Decke betoniert.")));
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM entry_equipment WHERE entry_id = %1 AND "
                                       "equipment = 'Dumper' AND operating_zone = 'Haus A'")
                            .arg(reportId))
                     .toInt(),
                 1);
    }
    // A time the field cannot take stops every road before it saves: the user is told as
    // the window's save tells, and the field keeps the text and the report.
    void refusedTimeStopsTheRoad_data() { addRoads(); }

    void refusedTimeStopsTheRoad()
    {
        QFETCH(QString, road);
        QFETCH(bool, untitled);
        openDiary(untitled);
        clickInto(wind());
        QTest::keyClicks(wind(), QStringLiteral("gusty"));
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
        QWidget* time = editor()->ui.entrydataInspectionTimeFrom;
        clickInto(time);
        QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(time, QStringLiteral("24"));
        if (untitled)
            KVZFileDialogHelper::setNextFileName(dir->filePath(QStringLiteral("Neu.kz2")));
        runRoad(road);

        QVERIFY(KvzTest::shownTitles().contains(QStringLiteral("Warnung")));
        QCOMPARE(doc()->isStateNew(), untitled);
        QCOMPARE(editor()->currentReportId(), reportId);
        QCOMPARE(wind()->text(), QStringLiteral("gusty"));
        if (!untitled)
            QVERIFY(stored(QStringLiteral("SELECT env_weather3 FROM entry WHERE id = %1").arg(reportId))
                        .toString()
                        .isEmpty());
        // Only the defect manager's question of a name comes before the editor's edits are written.
        QCOMPARE(KVZFileDialogHelper::requests().size(), road == QLatin1String("defect manager") ? 1 : 0);
    }
};

KVZ_TEST_MAIN(TstSaveRoads)
#include "tst_saveroads.moc"
