#include "kvzallentrytablemodel.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzcompanyimportdialog.h"
#include "kvzcompanyimports.h"
#include "kvzcuttexts.h"
#include "kvzdialogs.h"
#include "kvzdictationfixture.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzprogramlanguage.h"
#include "kvzprojectdatawidget.h"
#include "kvzrichtextedit.h"
#include "kvzshellhooks.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QBitArray>
#include <QDockWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>

// Every text of the windows below shows whole at their start size in each language: the
// main window maximised on a screen of 1400 × 900 pixels.
class TstTextWidths : public QObject
{
    Q_OBJECT

    static constexpr int ScreenWidth = 1400;
    static constexpr int ScreenHeight = 900;

    std::unique_ptr<KVZMainWindow> w;
    QTemporaryDir dir;

    KVZDocument* doc() { return w->document; }
    int shownReport() { return w->ui.widgetEntry->currentReportId(); }

    // The report the editor shows: its author and date, as the list shows them.
    void giveShownReportAnAuthor()
    {
        KVZAllEntryTableModel* all = doc()->modelEntryAll();
        const int row = all->rowById(shownReport());
        all->setData(row, QStringLiteral("user_id"), QStringLiteral("MK"));
        all->setData(row, QStringLiteral("inspection_date"), QDate(2024, 12, 9));
        QVERIFY(all->submitAll());
        emit doc()->showUserIds(doc());
    }

    // The texts of the next dialog the program runs, shown at its start size, and the
    // dialog itself if it is wider or higher than the screen.
    static void collectNextDialog(QList<KvzTest::CutText>* cut, std::function<void(QDialog*)> meanwhile = {})
    {
        KVZDialogs::setNextHandler([cut, meanwhile](QDialog* dialog) {
            dialog->show();
            *cut = KvzTest::cutTexts(dialog);
            if (dialog->width() > ScreenWidth)
                *cut << KvzTest::CutText{dialog->objectName() + QStringLiteral(" (screen)"),
                                         dialog->windowTitle(), dialog->width(), ScreenWidth};
            if (dialog->height() > ScreenHeight)
                *cut << KvzTest::CutText{dialog->objectName() + QStringLiteral(" (screen height)"),
                                         dialog->windowTitle(), dialog->height(), ScreenHeight};
            if (meanwhile)
                meanwhile(dialog);
            dialog->reject();
            return int(QDialog::Rejected);
        });
    }

    QList<KvzTest::CutText> openAndCollect(const QString& window)
    {
        QList<KvzTest::CutText> cut;
        if (window == "photos") {
            collectNextDialog(&cut);
            emit w->ui.widgetEntry->displayPhotos1(-1);
        } else if (window == "dictation") {
            KvzTest::addDictation(doc(), shownReport(), KvzTest::recordingBytes(), 1);
            w->ui.widgetEntry->updateGui();
            collectNextDialog(&cut);
            w->ui.widgetEntry->ui.pbAudio->click();
        } else if (window == "project data") {
            collectNextDialog(&cut);
            w->ui.actionSettingsProjectData->trigger();
        } else if (window == "import choice") {
            QList<KvzTest::CutText> projectData;
            collectNextDialog(&projectData, [&cut](QDialog* dialog) {
                collectNextDialog(&cut);
                static_cast<KVZProjectDataWidget*>(dialog)->ui.pbImport->click();
            });
            w->ui.actionSettingsProjectData->trigger();
        } else if (window.startsWith("report list")) {
            giveShownReportAnAuthor();
            // Without the calendar beside it, the user may narrow the dock as far as the list lets it.
            if (window.endsWith("narrowed")) {
                w->dockEntryDate->hide();
                w->resizeDocks({w->dockEntryList}, {1}, Qt::Horizontal);
            }
            QApplication::processEvents();
            cut = KvzTest::cutTexts(w->dockWidgetEntryList);
            // A date is the widest value of its column.
            KVZTableView* list = w->dockWidgetEntryList->ui.tableViewEntriesAll;
            const int date = doc()->modelEntryAll()->fieldIndex(QStringLiteral("inspection_date"));
            const int row = doc()->modelEntryAll()->rowById(shownReport());
            const int needed = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(date);
            cut << KvzTest::CutText{QStringLiteral("tableViewEntriesAll[%1]").arg(date),
                                    list->model()->index(row, date).data().toString(), needed,
                                    list->columnWidth(date)};
            if (needed <= list->columnWidth(date))
                cut.removeLast();
        } else if (window == "language choice") {
            collectNextDialog(&cut);
            w->ui.actionSettingsLanguage->trigger();
        } else if (window == "report editor") {
            // Every section table with a row, so that its row numbers take their room too.
            for (KVZTableView* view : w->ui.widgetEntry->sectionViews())
                view->addButton()->click();
            cut = KvzTest::cutTexts(w->ui.widgetEntry);
        } else if (window == "formatted-text fields") {
            // A field shows its "AutoText" button while it has the focus.
            QApplication::setActiveWindow(w.get());
            QApplication::processEvents(); // the report list takes the focus first
            int fields = 0;
            for (KVZRichTextEdit* field : w->ui.widgetEntry->findChildren<KVZRichTextEdit*>()) {
                if (!field->isVisibleTo(w.get()))
                    continue;
                ++fields;
                field->editor()->setFocus();
                QApplication::processEvents();
                if (!field->editor()->completerButton()->isVisible())
                    cut << KvzTest::CutText{field->objectName(), QStringLiteral("AutoText not shown"), 1, 0};
                cut << KvzTest::cutTexts(field);
            }
            if (fields == 0)
                cut << KvzTest::CutText{QStringLiteral("report editor"), QStringLiteral("no field shown"), 1,
                                        0};
        } else if (window == "enlarged table") {
            collectNextDialog(&cut);
            w->ui.widgetEntry->ui.entrydataEquipment->bigviewButton()->click();
        } else if (window == "time recording") {
            KVZSqlTableModel* rows = doc()->modelEntryWorkforce(shownReport());
            doc()->appendEntryWorkforce(shownReport());
            rows->submitAll();
            const int workforce = rows->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
            doc()->appendEntryTimeRecording(shownReport(), workforce);
            doc()->modelEntryTimeRecording(shownReport())->submitAll();
            collectNextDialog(&cut);
            KVZShellHooks::instance().startTimeRecording(w.get(), doc(), workforce, shownReport());
        } else if (window == "company assignment") {
            const QString file = dir.filePath(QStringLiteral("adressen.csv"));
            QFile addresses(file);
            addresses.open(QIODevice::WriteOnly);
            addresses.write("Alpha Bau,Hauptstr. 1,Berlin\nBeta Dach,Ringweg 7,Potsdam\n");
            addresses.close();
            QList<KvzTest::CutText> firstStep;
            collectNextDialog(&firstStep, [&cut](QDialog* dialog) {
                collectNextDialog(&cut);
                static_cast<KVZCompanyImportDialog*>(dialog)->ui.pbNext->click();
            });
            KVZCompanyImports::importAddressFile(doc(), file, w.get());
        } else if (window == "csv result") {
            KVZSqlTableModel* defects = doc()->modelEntryDfcy(shownReport());
            defects->setData(doc()->appendEntryDfcy(shownReport()), QStringLiteral("description"),
                             QStringLiteral("Riss"));
            defects->submitAll();
            KVZFileDialogHelper::setNextFileName(dir.filePath(QStringLiteral("maengel.csv")));
            bool shown = false;
            KVZMessageBox::setNextBoxHandler([&cut, &shown](QMessageBox& box) {
                box.show();
                cut = KvzTest::cutTexts(&box);
                shown = true;
                return int(QMessageBox::Ok);
            });
            KVZCDataExport4Deficiencies writer(w.get(), 0);
            writer.writeData2File(QBitArray(3), false, QDate(), QDate(), {}, 0, QBitArray(2),
                                  QStringLiteral("Mängel.csv"));
            if (!shown)
                cut << KvzTest::CutText{QStringLiteral("export result box"), QStringLiteral("not shown"), 1,
                                        0};
        }
        return cut;
    }

private slots:
    void initTestCase() { qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink"); }

    void init()
    {
        KVZShellHooks::reset();
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }

    void cleanup()
    {
        w.reset();
        mainWindow = nullptr;
    }

    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        const QList<QPair<QString, QString>> languages{
            {"German", ""}, {"English", "kvz_en"}, {"English USA", "kvz_usa"}, {"Spanish", "kvz_es"}};
        const QStringList windows{"photos",          "dictation",      "project data",
                                  "import choice",   "report list",    "report list narrowed",
                                  "language choice", "report editor",  "formatted-text fields",
                                  "enlarged table",  "time recording", "company assignment",
                                  "csv result"};
        for (const auto& language : languages) {
            for (const QString& window : windows)
                QTest::addRow("%s, %s", qPrintable(language.first), qPrintable(window))
                    << language.second << window;
        }
    }

    void everyTextShowsWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        doc()->modelEntryAll()->submitAll();
        w->ui.widgetEntry->actionToFirst();
        QVERIFY(shownReport() > 0);
        w->resize(ScreenWidth, ScreenHeight);
        w->show();

        QStringList found;
        for (const KvzTest::CutText& text : openAndCollect(window))
            found << text.toString();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

KVZ_TEST_MAIN(TstTextWidths)
#include "tst_textwidths.moc"
