#include "kvzallentrytablemodel.h"
#include "kvzcompanydialog.h"
#include "kvzcompleter.h"
#include "kvzdateedit.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzprogramlanguage.h"
#include "kvzrichtextedit.h"
#include "kvzsearchwidget.h"
#include "kvzshellhooks.h"
#include "kvzsleep.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztypist.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

namespace {
const QString TimeHint =
    QStringLiteral("Bitte geben Sie die Uhrzeit im Format h:mm zwischen 0:00 und 23:59 ein, z. B. 7:30.");
const QString DateHint =
    QStringLiteral("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!");
} // namespace

// Every road that saves the open diary, the window's own save among them, every output and
// every move to another report: what the user typed in the shown report and has not yet
// written is saved (wherever the focus went meanwhile), stays on screen, and the user goes on
// where they were.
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
        KvzTest::showPageOf(editor()->ui.tabWidget, widget);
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
        reactivate();
    }

    // The window system gives the window back its activation when a notice of the road closes.
    void reactivate()
    {
        settle();
        // A closed pop-up's activation may come late, on the offscreen platform.
        for (int i = 0; i < 3 && QApplication::activeWindow() != w.get(); ++i) {
            QApplication::setActiveWindow(w.get());
            settle();
        }
    }

    KVZTableView* list() { return w->dockWidgetEntryList->ui.tableViewEntriesAll; }

    QString ofReport(const QString& column) const
    {
        return QStringLiteral("SELECT %1 FROM entry WHERE id = %2").arg(column).arg(reportId);
    }

    // A button of the tool bar, clicked as the user does: it takes no focus.
    void clickToolBar(QAction* action)
    {
        QWidget* button = w->ui.mainToolBar->widgetForAction(action);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // The offer of learned texts that typing may have opened is closed with Escape; as it
    // goes, the window system gives the window back its activation.
    void closeOffer()
    {
        settle();
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
        settle();
        reactivate();
    }

    // Moves the focus from the field being typed into, as the user does: Alt tapped, a menu
    // of the menu bar opened and closed with Escape, or no widget at all.
    void moveFocusAway(const QString& how)
    {
        QWidget* field = QApplication::focusWidget();
        QVERIFY(field);
        if (how == QLatin1String("alt")) {
            QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(field, Qt::Key_Alt);
        } else if (how == QLatin1String("menu")) {
            QMenuBar* bar = w->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(w->ui.menuFile->menuAction()).center());
            QTRY_VERIFY(w->ui.menuFile->isVisible());
            QTest::keyClick(w->ui.menuFile, Qt::Key_Escape);
            QTRY_VERIFY(!w->ui.menuFile->isVisible());
        } else {
            field->clearFocus();
        }
        reactivate();
        QCOMPARE(QApplication::focusWidget(), how == QLatin1String("none") ? nullptr : w->menuBar());
    }

    // Another report chosen in the report list: neither the shown one nor the one the list
    // has current (the set-up showed the report without the list).
    void clickOtherReport()
    {
        for (int row = 0; row < all()->rowCount(); ++row) {
            if (all()->data(row, "id", Qt::EditRole).toInt() == reportId ||
                row == list()->currentIndex().row())
                continue;
            const QModelIndex cell = all()->index(row, all()->fieldIndex(QStringLiteral("number")));
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(cell).center());
            settle();
            QVERIFY(editor()->currentReportId() != reportId);
            return;
        }
        QFAIL("No other report.");
    }

    // The equipment cell of a column in the row of the record.
    QModelIndex equipmentCell(int recordId, const char* column)
    {
        KVZSqlTableModel* model = equipment()->kvzModel();
        return model->index(model->rowById(recordId), model->fieldIndex(QLatin1String(column)));
    }

    // Keys as the window system gives them to the window: to whatever has the focus when each
    // comes. Posted, they wait in the queue until the program takes events again.
    static void typeAtWindow(QWindow* window, const QString& text, bool posted)
    {
        for (const QChar c : text) {
            const auto key = Qt::Key(c.toUpper().unicode());
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                if (posted)
                    QCoreApplication::postEvent(window, new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
                else
                    qt_handleKeyEvent(window, type, key, Qt::NoModifier, QString(c));
            }
        }
    }

    // The shown report's photo window of the progress by its button, or the one of a
    // deficiency by the deficiency's photo cell; the keys typed at its first photo's title,
    // then its OK clicked.
    void leavePhotoWindowByOk(bool progressPhotos, const QStringList& typed,
                              const std::function<void(const QString&)>& press)
    {
        int opened = 0;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* photos = qobject_cast<KVZImageManagerWidget*>(dialog);
            ++opened;
            dialog->show();
            QApplication::setActiveWindow(dialog);
            settle();
            KVZTableView* table = photos->ui.tableViewImages;
            const auto* rows = qobject_cast<const QSortFilterProxyModel*>(table->model());
            const auto* source = qobject_cast<const KVZSqlTableModel*>(rows->sourceModel());
            table->setFocus(Qt::OtherFocusReason);
            table->setCurrentIndex(rows->index(0, source->fieldIndex(QStringLiteral("caption"))));
            settle();
            for (const QString& key : typed)
                press(key);
            QTest::mouseClick(photos->ui.pushButtonOk, Qt::LeftButton);
            settle();
            return dialog->result();
        });
        if (progressPhotos) {
            showPageOf(editor()->ui.pushButtonPhotos1);
            QTest::mouseClick(editor()->ui.pushButtonPhotos1, Qt::LeftButton);
        } else {
            KVZTableView* deficiencies = editor()->ui.entrydataDfcy;
            showPageOf(deficiencies);
            const QModelIndex photosCell = deficiencies->model()->index(0, 9);
            QTest::mouseClick(deficiencies->viewport(), Qt::LeftButton, {},
                              deficiencies->visualRect(photosCell).center());
        }
        settle();
        reactivate();
        QCOMPARE(opened, 1);
    }

    // The firms and one row each of the workforce, the delays and the equipment of the shown
    // report, saved.
    void openDiaryWithRows()
    {
        openDiary(false);
        KVZSqlTableModel* firms = doc()->modelCompany2();
        for (const char* name : {"Adler Bau", "Beton Schmid", "Keller Kranbau"})
            firms->setData(doc()->appendCompany2(), QStringLiteral("company"), QString::fromUtf8(name));
        QVERIFY(firms->submitAll());
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(reportId);
        workforce->setData(doc()->appendEntryWorkforce(reportId), QStringLiteral("company_id"),
                           firmId(QStringLiteral("Adler Bau")));
        KVZSqlTableModel* delays = doc()->modelEntryDelay(reportId);
        const int delay = doc()->appendEntryDelay(reportId);
        delays->setData(delay, QStringLiteral("description"), QStringLiteral("Kran"));
        delays->setData(delay, QStringLiteral("date"), QDate(2025, 12, 1));
        KVZSqlTableModel* machines = doc()->modelEntryEquipment(reportId);
        machines->setData(doc()->appendEntryEquipment(reportId), QStringLiteral("equipment"),
                          QStringLiteral("Dumper"));
        QVERIFY(editor()->submitBeforeLeaving());
        w->ui.actionFileSave->trigger();
        settle();
        QVERIFY(!KVZDocument::isModified());
    }

    int firmId(const QString& name)
    {
        const KVZSqlTableModel* firms = doc()->modelCompany2();
        for (int row = 0; row < firms->rowCount(); ++row) {
            if (firms->data(row, QStringLiteral("company"), Qt::EditRole).toString() == name)
                return firms->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        }
        return -1;
    }

    // What a cell editor shows: its text with the caret as "|" or the selection in brackets,
    // a list's chosen entry.
    static QString shownIn(const QWidget* editor)
    {
        if (auto* combo = qobject_cast<const QComboBox*>(editor))
            return combo->currentText();
        QString text;
        int anchor = 0;
        int position = 0;
        if (auto* line = qobject_cast<const QLineEdit*>(editor)) {
            text = line->text();
            position = line->cursorPosition();
            anchor = !line->hasSelectedText()             ? position
                     : line->selectionStart() == position ? position + line->selectedText().size()
                                                          : line->selectionStart();
        } else if (auto* edit = qobject_cast<const QTextEdit*>(editor)) {
            text = edit->toPlainText();
            position = edit->textCursor().position();
            anchor = edit->textCursor().anchor();
        }
        if (anchor == position)
            return text.insert(position, QLatin1Char('|'));
        const int from = qMin(anchor, position);
        const int to = qMax(anchor, position);
        return text.left(from) + QLatin1Char('[') + text.mid(from, to - from) + QLatin1Char(']') +
               text.mid(to);
    }

    // The window's own save as the user starts it: the tool bar's button, or "Speichern" in the
    // menu "Datei"; the other roads as runRoad takes them.
    void saveBy(const QString& road)
    {
        if (road == QLatin1String("tool bar")) {
            clickToolBar(w->ui.actionFileSave);
        } else if (road == QLatin1String("menu")) {
            QMenuBar* bar = w->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(w->ui.menuFile->menuAction()).center());
            QTRY_VERIFY(w->ui.menuFile->isVisible());
            QTest::mouseClick(w->ui.menuFile, Qt::LeftButton, {},
                              w->ui.menuFile->actionGeometry(w->ui.actionFileSave).center());
            QTRY_VERIFY(!w->ui.menuFile->isVisible());
            settle();
        } else if (road == QLatin1String("synchronisation")) {
            // The program's own save, which may come while a list is open.
            KVZShellHooks::instance().saveDocument(false, true);
            settle();
        } else {
            runRoad(road);
        }
        reactivate();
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

    // A word typed into a header field or a sentence at the end of a formatted text, the
    // field not left; then the focus goes to the menu bar or to no widget, and the tool bar
    // saves, or makes the PDF, or another report is chosen in the list: the words are in
    // the file and on paper, and still on screen.
    void shownWordsReachFileAndPaper_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("road");
        for (const char* field : {"weather", "progress"}) {
            for (const char* focus : {"alt", "menu", "none"}) {
                for (const char* road : {"save", "pdf", "switch"})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(field, focus, road)))
                        << field << focus << road;
            }
        }
    }

    void shownWordsReachFileAndPaper()
    {
        QFETCH(QString, field);
        QFETCH(QString, focus);
        QFETCH(QString, road);
        openDiary(false);
        const bool weather = field == QLatin1String("weather");
        QLineEdit* clouds = editor()->ui.entrydataEnvWeather1;
        const QString word = weather ? QStringLiteral("Hagel") : QStringLiteral("Decke betoniert.");
        if (weather) {
            clickInto(clouds);
            QTest::keyClicks(clouds, word);
            closeOffer();
            QVERIFY(clouds->hasFocus());
        } else {
            clickInto(progress());
            QTest::keyClick(progress(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(progress(), word);
            closeOffer();
            QVERIFY(progress()->hasFocus());
        }
        const auto shown = [&] {
            return weather ? clouds->text() == word : progress()->toPlainText().endsWith(word);
        };
        moveFocusAway(focus);

        if (road == QLatin1String("save")) {
            clickToolBar(w->ui.actionFileSave);
        } else if (road == QLatin1String("pdf")) {
            const QString pdf = dir->filePath(QStringLiteral("Bericht.pdf"));
            KVZFileDialogHelper::setNextFileName(pdf);
            clickToolBar(w->ui.actionFilePDFCurEntry);
            const QString paper = KvzTest::pdfPageText(pdf, 0).simplified();
            QVERIFY2(paper.contains(word), qPrintable(paper));
            w->ui.actionFileSave->trigger();
            settle();
        } else {
            clickOtherReport();
            w->ui.actionFileSave->trigger();
            settle();
        }
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(stored(ofReport(weather ? "env_weather1" : "progress")).toString().contains(word));
        if (road != QLatin1String("switch")) {
            QCOMPARE(editor()->currentReportId(), reportId);
            QVERIFY(shown());
        }
    }

    // "25" typed into an equipment row's arrival time, the cell not left; then the tool bar
    // saves, makes the PDF or a new report, or a road saves: the user is told (a stopped save
    // says so, naming the column), the cell's editor stays open with its text and the focus,
    // nothing is saved, printed or added. With a time it can take the same road goes on and
    // the row is saved with it.
    void refusedCellStopsTheRoad_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("told"); // what the warning says before the field's format
        const QString notSaved = QStringLiteral(
            "Das Dokument wurde nicht gespeichert.\nDie Spalte „Zugang“ enthält einen ungültigen Wert.");
        const QString invalid = QStringLiteral("Sie haben einen ungültigen Wert eingegeben.");
        QTest::newRow("tool bar save") << "tool bar save" << notSaved;
        QTest::newRow("tool bar PDF") << "tool bar pdf" << invalid;
        QTest::newRow("tool bar new report") << "tool bar new report" << invalid;
        QTest::newRow("diary to the memory card") << "diary card" << invalid;
        QTest::newRow("clean-up after deleted dictations") << "compact" << notSaved;
    }

    void refusedCellStopsTheRoad()
    {
        QFETCH(QString, road);
        QFETCH(QString, told);
        openDiary(false);
        showPageOf(equipment());
        QTest::mouseClick(equipment()->addButton(), Qt::LeftButton);
        settle();
        KvzTest::typeKeys(QStringLiteral("Dumper"));
        const int recordId = equipment()->kvzModel()->data(equipment()->currentIndex().row(), "id").toInt();
        const QModelIndex arrival = equipmentCell(recordId, "entry_time");
        KvzTest::doubleClickCell(equipment(), arrival);
        settle();
        auto* time = qobject_cast<QLineEdit*>(equipment()->indexWidget(arrival));
        QVERIFY(time && time->hasFocus());
        QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(QStringLiteral("25"));
        const QString pdf = dir->filePath(QStringLiteral("Bericht.pdf"));
        const auto runTheRoad = [&] {
            KVZMessageBox::clearShown();
            KvzTest::answerLikeAShownBox();
            KVZFileDialogHelper::setNextFileName(pdf);
            if (road == QLatin1String("tool bar save"))
                clickToolBar(w->ui.actionFileSave);
            else if (road == QLatin1String("tool bar pdf"))
                clickToolBar(w->ui.actionFilePDFCurEntry);
            else if (road == QLatin1String("tool bar new report"))
                clickToolBar(w->ui.actionEntryNew);
            else
                runRoad(road);
        };
        const bool saves =
            road != QLatin1String("tool bar pdf") && road != QLatin1String("tool bar new report");
        const QString rows =
            QStringLiteral(
                "SELECT COUNT(*) FROM entry_equipment WHERE entry_id = %1 AND equipment = 'Dumper'")
                .arg(reportId);
        runTheRoad();

        QCOMPARE(KvzTest::shownTitles(), QStringList{QStringLiteral("Warnung")});
        QCOMPARE(KVZMessageBox::lastShown().text, told + '\n' + TimeHint);
        QCOMPARE(equipment()->indexWidget(arrival), time);
        QCOMPARE(time->text(), QStringLiteral("25"));
        QCOMPARE(QApplication::focusWidget(), time);
        QCOMPARE(stored(rows).toInt(), 0);
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(editor()->currentReportId(), reportId);
        QCOMPARE(all()->rowCount(), 3);

        QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(QStringLiteral("07:30"));
        runTheRoad();
        QVERIFY(!KvzTest::shownTitles().contains(QStringLiteral("Warnung")));
        QCOMPARE(QFileInfo::exists(pdf), road == QLatin1String("tool bar pdf"));
        QCOMPARE(all()->rowCount(), road == QLatin1String("tool bar new report") ? 4 : 3);
        if (!saves) {
            w->ui.actionFileSave->trigger();
            settle();
        }
        QCOMPARE(stored(rows + QStringLiteral(" AND entry_time LIKE '07:30%'")).toInt(), 1);
    }

    // A value a header field cannot take stops the tool bar's save: the warning names the field
    // by the label the user sees beside it in the report form, in the program's language.
    void refusedFieldIsNamedByItsLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("told"); // the warning's first two lines
        const QString notSaved =
            QStringLiteral("Das Dokument wurde nicht gespeichert.\nDas Feld „%1“ enthält "
                           "einen ungültigen Wert.");
        QTest::newRow("date") << ""
                              << "date" << notSaved.arg("Datum");
        QTest::newRow("time from") << ""
                                   << "from" << notSaved.arg("Uhrzeit von");
        QTest::newRow("time to") << ""
                                 << "to" << notSaved.arg("bis");
        QTest::newRow("time from, English")
            << "kvz_en"
            << "from"
            << "The document has not been saved.\nThe field “Time from” contains an invalid value.";
        QTest::newRow("date, Spanish")
            << "kvz_es"
            << "date"
            << "El documento no se ha guardado.\nEl campo «Fecha» contiene un valor "
               "no válido.";
    }

    void refusedFieldIsNamedByItsLabel()
    {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, told);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        openDiary(false);
        const bool date = field == QLatin1String("date");
        QLineEdit* input = date ? static_cast<QLineEdit*>(editor()->ui.entrydataInspectionDate)
                           : field == QLatin1String("from") ? editor()->ui.entrydataInspectionTimeFrom
                                                            : editor()->ui.entrydataInspectionTimeTo;
        clickInto(input);
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(date ? QStringLiteral("31.02.2026") : QStringLiteral("2500"));
        KvzTest::answerLikeAShownBox();
        clickToolBar(w->ui.actionFileSave);
        reactivate();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text.section(QLatin1Char('\n'), 0, 1), told);
        QCOMPARE(QApplication::focusWidget(), input);
    }

    // A value that a header field or a cell cannot take, typed after a word in "Wind" and not
    // left; then the window is closed by "Beenden" or its frame, or another diary is opened.
    // "Dokument geändert" comes first and alone: "Speichern" stops at the value with one
    // warning naming its field, the window and the diary stay with the text and the focus
    // there, and the corrected value is saved the next time; "Verwerfen" throws it away with
    // the rest and is not warned about again; "Abbrechen" keeps everything.
    void refusedValueOnTheWayOut_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer");
        for (const char* place : {"header date", "header time", "date cell", "time cell"}) {
            for (const char* way : {"Beenden", "close button", "another diary"}) {
                for (const char* answer : {"Speichern", "Verwerfen", "Abbrechen"})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(place, way, answer)))
                        << place << way << answer;
            }
        }
    }

    void refusedValueOnTheWayOut()
    {
        QFETCH(QString, place);
        QFETCH(QString, way);
        QFETCH(QString, answer);
        openDiary(false);
        const QString diary = doc()->getFilepath();
        const QString other = dir->filePath(QStringLiteral("Nord.kz2"));
        QVERIFY(QFile::copy(diary, other));
        clickInto(wind());
        KvzTest::typeKeys(QStringLiteral("gusty"));
        closeOffer();

        const bool date = place.contains(QLatin1String("date"));
        const bool cell = place.endsWith(QLatin1String("cell"));
        QLineEdit* input = nullptr;
        QString storedValue;
        if (cell) {
            KVZTableView* view = date ? editor()->ui.entrydataDfcy : equipment();
            const QString name = date ? QStringLiteral("Riss") : QStringLiteral("Dumper");
            showPageOf(view);
            QTest::mouseClick(view->addButton(), Qt::LeftButton);
            settle();
            KvzTest::typeKeys(name);
            closeOffer();
            KVZSqlTableModel* rows = view->kvzModel();
            const char* column = date ? "date" : "entry_time";
            const QModelIndex refused =
                rows->index(view->currentIndex().row(), rows->fieldIndex(QLatin1String(column)));
            KvzTest::doubleClickCell(view, refused);
            settle();
            input = qobject_cast<QLineEdit*>(view->indexWidget(refused));
            storedValue = QStringLiteral("SELECT %1 FROM %2 WHERE entry_id = %3 AND %4 = '%5'")
                              .arg(QLatin1String(column), date ? "entry_progress" : "entry_equipment")
                              .arg(reportId)
                              .arg(date ? "description" : "equipment", name);
        } else {
            input = date ? static_cast<QLineEdit*>(editor()->ui.entrydataInspectionDate)
                         : editor()->ui.entrydataInspectionTimeFrom;
            clickInto(input);
            storedValue = ofReport(date ? "inspection_date" : "inspection_time_from");
        }
        QVERIFY(input && input->hasFocus());
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        const QString typed = date ? QStringLiteral("31.02.2026") : QStringLiteral("2500");
        KvzTest::typeKeys(typed);
        const auto leave = [&](QMessageBox::StandardButton button, bool warned) {
            KVZMessageBox::clearShown();
            KvzTest::answerLikeAShownBox(button);
            if (warned)
                KvzTest::answerLikeAShownBox();
            if (way == QLatin1String("Beenden")) {
                w->ui.actionFileExit->trigger();
            } else if (way == QLatin1String("close button")) {
                KvzTest::requestClose(w.get());
            } else {
                KVZFileDialogHelper::setNextFileName(other);
                w->ui.actionFileOpen->trigger();
            }
            settle();
        };
        const auto left = [&] {
            return way == QLatin1String("another diary") ? w->isVisible() && doc()->getFilepath() == other
                                                         : !w->isVisible();
        };
        const QString wind = ofReport("env_weather3");
        const bool saving = answer == QLatin1String("Speichern");
        leave(saving                                 ? QMessageBox::Save
              : answer == QLatin1String("Verwerfen") ? QMessageBox::Discard
                                                     : QMessageBox::Cancel,
              saving);

        QStringList boxes{QStringLiteral("Dokument geändert")};
        if (saving)
            boxes << QStringLiteral("Warnung");
        if (answer == QLatin1String("Verwerfen")) {
            QVERIFY(left());
            // As the program ends: the window goes with its editors.
            w.reset();
            mainWindow = nullptr;
        }
        QCOMPARE(KvzTest::shownTitles(), boxes);
        QCOMPARE(KvzTest::scalarInFile(diary, wind).toString(), QString());
        if (!w)
            return;
        if (saving) {
            const QString field = cell
                                      ? QStringLiteral("Die Spalte „%1“").arg(date ? "Beseitigung" : "Zugang")
                                      : QStringLiteral("Das Feld „%1“").arg(date ? "Datum" : "Uhrzeit von");
            QCOMPARE(
                KVZMessageBox::lastShown().text,
                QStringLiteral("Das Dokument wurde nicht gespeichert.\n%1 enthält einen ungültigen Wert.\n%2")
                    .arg(field, date ? DateHint : TimeHint));
        }
        QVERIFY(w->isVisible());
        QCOMPARE(doc()->getFilepath(), diary);
        QCOMPARE(QApplication::focusWidget(), input);
        QCOMPARE(input->text(), typed);

        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(date ? QStringLiteral("27.02.2026") : QStringLiteral("07:30"));
        leave(QMessageBox::Save, false);
        QCOMPARE(KvzTest::shownTitles(), QStringList{QStringLiteral("Dokument geändert")});
        QVERIFY(left());
        QCOMPARE(KvzTest::scalarInFile(diary, wind).toString(), QStringLiteral("gusty"));
        QVERIFY2(KvzTest::scalarInFile(diary, storedValue)
                     .toString()
                     .startsWith(date ? QLatin1String("2026-02-27") : QLatin1String("07:30")),
                 qPrintable(KvzTest::scalarInFile(diary, storedValue).toString()));
    }

    // Alt tapped, or a menu opened and closed by Escape, leaves the menu bar with the focus; a
    // click outside it (the tool bar's save, a spot that takes no focus) gives the focus back
    // to the field the user left, so that the keys typed next go on there.
    void typingGoesOnAfterTheMenuBar_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("save");
        for (const char* how : {"alt", "menu"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, tool bar save").arg(how))) << how << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, a click on the title").arg(how))) << how << false;
        }
    }

    void typingGoesOnAfterTheMenuBar()
    {
        QFETCH(QString, how);
        QFETCH(bool, save);
        openDiary(false);
        clickInto(wind());
        KvzTest::typeKeys(QStringLiteral("Sturm"));
        closeOffer();
        moveFocusAway(how);
        if (save) {
            clickToolBar(w->ui.actionFileSave);
            reactivate();
        } else {
            QTest::mouseClick(editor()->ui.labelEntryInfo, Qt::LeftButton);
            settle();
        }
        QCOMPARE(QApplication::focusWidget(), wind());
        KvzTest::typeKeys(QStringLiteral("boeen"));
        QCOMPARE(wind()->text(), QStringLiteral("Sturmboeen"));
        if (save)
            QCOMPARE(stored(ofReport("env_weather3")).toString(), QStringLiteral("Sturm"));
    }

    // A word typed into "Wind" with the caret moved back, or into the comment of an equipment
    // row far down its table; the tool bar saves (or fails to) or a road does: the page, the
    // table's current cell, scroll position and column widths, the focus and the caret are as
    // they were, and the keys typed next go on in the same place.
    void typingGoesOnWhereItWas_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("road");
        for (const char* place : {"field", "cell"}) {
            for (const char* road : {"tool bar save", "failed save", "diary card", "compact"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(place, road))) << place << road;
        }
    }

    void typingGoesOnWhereItWas()
    {
        QFETCH(QString, place);
        QFETCH(QString, road);
        openDiary(false);
        KVZSqlTableModel* rows = doc()->modelEntryEquipment(reportId);
        for (int i = 0; i < 60; ++i) {
            const int row = doc()->appendEntryEquipment(reportId);
            rows->setData(row, QStringLiteral("equipment"), QStringLiteral("Gerät %1").arg(i));
        }
        QVERIFY(editor()->submitBeforeLeaving());
        settle(); // the report list selects the report again
        const int recordId = rows->data(rows->rowCount() - 3, "id").toInt();
        const auto storedComment = [&] {
            return stored(QStringLiteral("SELECT comment FROM entry_equipment WHERE id = %1").arg(recordId))
                .toString();
        };
        showPageOf(equipment());
        const QModelIndex comment = equipmentCell(recordId, "comment");
        equipment()->scrollTo(comment);
        settle();
        equipment()->setCurrentIndex(comment);
        if (place == QLatin1String("field")) {
            clickInto(wind());
            KvzTest::typeKeys(QStringLiteral("Strm"));
            closeOffer();
            QTest::keyClick(wind(), Qt::Key_Left);
            QTest::keyClick(wind(), Qt::Key_Left);
        } else {
            equipment()->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(equipment(), Qt::Key_F2);
            QVERIFY(equipment()->indexWidget(comment) && equipment()->indexWidget(comment)->hasFocus());
            KvzTest::typeKeys(QStringLiteral("Bagger"));
        }
        // Widened as a drag on its header does.
        equipment()->horizontalHeader()->resizeSection(comment.column(), 240);
        const int page = editor()->ui.tabWidget->currentIndex();
        QCOMPARE(equipment()->currentIndex(), comment);
        const int scrolled = equipment()->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        const bool failing = road == QLatin1String("failed save");
        KvzTest::FailingFileOps files;
        files.failReplace = true;
        if (failing)
            KVZFileOps::setInstance(&files);
        if (road.startsWith(QLatin1String("tool bar")) || failing)
            clickToolBar(w->ui.actionFileSave);
        else
            runRoad(road);
        KVZFileOps::setInstance(nullptr);
        reactivate();
        QCOMPARE(KvzTest::shownTitles().contains(QStringLiteral("Dateifehler")), failing);
        QCOMPARE(KVZDocument::isModified(), failing);

        QCOMPARE(editor()->ui.tabWidget->currentIndex(), page);
        QCOMPARE(equipment()->currentIndex(), equipmentCell(recordId, "comment"));
        QCOMPARE(equipment()->verticalScrollBar()->value(), scrolled);
        QCOMPARE(equipment()->columnWidth(comment.column()), 240);
        if (place == QLatin1String("field")) {
            QCOMPARE(QApplication::focusWidget(), wind());
            KvzTest::typeKeys(QStringLiteral("u"));
            QCOMPARE(wind()->text(), QStringLiteral("Sturm"));
            QCOMPARE(stored(ofReport("env_weather3")).toString(),
                     failing ? QString() : QStringLiteral("Strm"));
        } else {
            auto* cellEditor =
                qobject_cast<QLineEdit*>(equipment()->indexWidget(equipmentCell(recordId, "comment")));
            QVERIFY(cellEditor);
            QCOMPARE(QApplication::focusWidget(), cellEditor);
            KvzTest::typeKeys(QStringLiteral(" steht"));
            QCOMPARE(cellEditor->text(), QStringLiteral("Bagger steht"));
            QCOMPARE(storedComment(), failing ? QString() : QStringLiteral("Bagger"));
        }
        w->ui.actionFileSave->trigger();
        settle();
        if (place == QLatin1String("field"))
            QCOMPARE(stored(ofReport("env_weather3")).toString(), QStringLiteral("Sturm"));
        else
            QCOMPARE(storedComment(), QStringLiteral("Bagger steht"));
    }

    // A company, a date, a time or a text cell open with what the user typed, the caret placed;
    // then the save by the tool bar, the menu or another road: the cell's editor is open again
    // with the same text and caret and its list closed, the diary is not marked changed, the
    // next keys go on in the cell (a click on another field goes there, past the company), and
    // quitting after the next save asks nothing. A list the user had open stays open.
    void placeComesBackAfterTheSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("listOpen");
        for (const char* kind : {"company", "date", "time", "text"}) {
            for (const char* road : {"tool bar", "menu", "diary card"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, road))) << kind << road << false;
        }
        QTest::newRow("company, list open, synchronisation") << "company"
                                                             << "synchronisation" << true;
    }

    void placeComesBackAfterTheSave()
    {
        QFETCH(QString, kind);
        QFETCH(QString, road);
        QFETCH(bool, listOpen);
        openDiaryWithRows();
        struct Case
        {
            KVZTableView* view;
            const char* table;
            const char* column;
            QString typed; // after the cell opened
            QString shown; // the text and caret before and after the save
            QString next;  // the keys typed after the save
            QString nextShown;
        };
        const QList<Case> cases{
            {editor()->ui.entrydataWorkforce, "entry_workforce", "company_id", "Bet", "Beton Schmid", "Sturm",
             QString()},
            {editor()->ui.entrydataDelay, "entry_progress", "date", "03.12.2025", "[03].12.2025", "15",
             "15|.12.2025"},
            {equipment(), "entry_equipment", "entry_time", "07:30", "[07]:30", "08", "08|:30"},
            {editor()->ui.entrydataDelay, "entry_progress", "description", "Kran steht", "|Kran steht",
             "Der ", "Der |Kran steht"},
        };
        const QStringList kinds{"company", "date", "time", "text"};
        const Case c = cases.at(kinds.indexOf(kind));
        const int recordId = c.view->kvzModel()->data(0, "id").toInt();
        // The save reads the rows anew into new models.
        const auto cell = [&] {
            KVZSqlTableModel* model = c.view->kvzModel();
            return model->index(model->rowById(recordId), model->fieldIndex(c.column));
        };
        const auto storedValue = [&] {
            return stored(
                QStringLiteral("SELECT %1 FROM %2 WHERE id = %3").arg(c.column, c.table).arg(recordId));
        };

        showPageOf(c.view);
        c.view->scrollTo(cell());
        KvzTest::doubleClickCell(c.view, cell());
        settle();
        QWidget* opened = c.view->indexWidget(cell());
        QVERIFY(opened);
        if (kind == QLatin1String("company")) {
            QVERIFY(QApplication::activePopupWidget()); // opened with its list
            KvzTest::typeKeys(c.typed);
            KvzTest::pressKey(Qt::Key_Return);
            if (listOpen)
                KvzTest::pressKey(Qt::Key_Down, Qt::AltModifier);
        } else {
            KvzTest::pressKey(Qt::Key_A, Qt::ControlModifier);
            KvzTest::typeKeys(c.typed);
            closeOffer();
            KvzTest::pressKey(Qt::Key_Home);
            if (kind != QLatin1String("text")) {
                KvzTest::pressKey(Qt::Key_Right, Qt::ShiftModifier);
                KvzTest::pressKey(Qt::Key_Right, Qt::ShiftModifier);
            }
        }
        settle();
        QCOMPARE(bool(QApplication::activePopupWidget()), listOpen);
        QCOMPARE(shownIn(c.view->indexWidget(cell())), c.shown);
        QVERIFY(KVZDocument::isModified());

        saveBy(road);
        QWidget* reopened = c.view->indexWidget(cell());
        QVERIFY(reopened);
        QCOMPARE(w->focusWidget(), reopened);
        QCOMPARE(shownIn(reopened), c.shown);
        auto* combo = qobject_cast<QComboBox*>(reopened);
        QWidget* list = combo ? combo->view() : nullptr;
        QCOMPARE(list && list->isVisible(), listOpen);
        QCOMPARE(QApplication::focusWidget(), listOpen ? list : reopened);
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        if (listOpen)
            KvzTest::pressKey(Qt::Key_Escape);

        if (kind == QLatin1String("company")) {
            QCOMPARE(storedValue().toInt(), firmId(QStringLiteral("Beton Schmid")));
            clickInto(wind());
            KvzTest::typeKeys(c.next);
            closeOffer();
            QCOMPARE(wind()->text(), c.next);
        } else {
            KvzTest::typeKeys(c.next);
            closeOffer();
            QCOMPARE(shownIn(c.view->indexWidget(cell())), c.nextShown);
        }
        QVERIFY(KVZDialogs::shown().isEmpty()); // no "Neu..." form
        clickToolBar(w->ui.actionFileSave);
        reactivate();
        if (kind == QLatin1String("company")) {
            QCOMPARE(storedValue().toInt(), firmId(QStringLiteral("Beton Schmid")));
            QCOMPARE(stored(ofReport("env_weather3")).toString(), c.next);
        } else if (kind == QLatin1String("date")) {
            QCOMPARE(storedValue().toDate(), QDate(2025, 12, 15));
        } else if (kind == QLatin1String("time")) {
            QCOMPARE(storedValue().toTime().toString(QStringLiteral("hh:mm")), QStringLiteral("08:30"));
        } else {
            QCOMPARE(storedValue().toString(), QStringLiteral("Der Kran steht"));
        }

        KvzTest::requestClose(w.get());
        settle();
        QCOMPARE(KvzTest::shownTitles(), QStringList());
        QVERIFY(!w->isVisible());
    }

    // A word typed into "Wetter" or "Bautenstand", or the place a company cell, the report's
    // date, time, a list's field or a check box; the tool bar saves, keys follow, then Alt+F4.
    // Keys that change nothing (Alt alone, Tab, an arrow or End in a text, a list or the time
    // picker opened and closed, Return, Ctrl+Z with nothing to undo) leave the diary unmarked
    // and quitting asks nothing; keys that change a value (a character, Backspace, Delete,
    // Ctrl+V, Ctrl+X, an arrow in a company list, an entry or a day or a time picked, a check
    // box's blank) mark it and quitting asks.
    void onlyAChangeMarks_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("keys"); // as QKeySequence reads them, one after the other
        QTest::addColumn<bool>("asks");
        QTest::newRow("Alt+F4 alone") << "Wetter" << "" << false;
        QTest::newRow("Tab") << "Wetter" << "Tab" << false;
        QTest::newRow("an arrow in a text") << "Wetter" << "Left" << false;
        QTest::newRow("End in a formatted text") << "progress" << "End" << false;
        QTest::newRow("a character") << "Wetter" << "X" << true;
        QTest::newRow("Ctrl+V") << "progress" << "Ctrl+V" << true;
        QTest::newRow("an arrow in a company list") << "company" << "Down" << true;
        QTest::newRow("an arrow in the date's calendar") << "date" << "Alt+Down, Down, Return" << true;
        // A table takes a typed letter into a new editor; a finished report's tables take none.
        QTest::newRow("letters at a table") << "table"
                                            << "X, Y" << true;
        QTest::newRow("letters at a finished report's table") << "finished table"
                                                              << "X, Y" << false;
        QTest::newRow("Delete at a finished report's table") << "finished table"
                                                             << "Delete" << false;
        // A dialog that stores nothing: the picture export's choice taken by Return on a radio
        // button, its folder chooser cancelled.
        QTest::newRow("Return on the picture export's radio button") << "picture export"
                                                                     << "" << false;
        QTest::newRow("a search word typed") << "search"
                                             << "B, E, T, O, N, Space" << false;
        QTest::newRow("a search word's Backspace") << "search"
                                                   << "B, Backspace" << false;
        // Keys that open a list or the time picker and close it again, and keys that leave the
        // text as it was, change nothing; every key that changes the text does.
        QTest::newRow("Alt+Down, Escape in a list's field") << "Niederschlag"
                                                            << "Alt+Down, Escape" << false;
        QTest::newRow("a list opened and closed") << "Niederschlag"
                                                  << "Ctrl+E, Escape" << false;
        QTest::newRow("an empty list's note opened and closed") << "empty list"
                                                                << "Ctrl+E, Escape" << false;
        QTest::newRow("the time picker opened and closed") << "time"
                                                           << "Alt+Down, Escape" << false;
        QTest::newRow("Return in a header field") << "Wetter"
                                                  << "Return" << false;
        QTest::newRow("Ctrl+Z with nothing to undo") << "Wetter"
                                                     << "Ctrl+Z" << false;
        QTest::newRow("Delete at the end") << "Wetter"
                                           << "End, Delete" << false;
        QTest::newRow("Backspace") << "Wetter"
                                   << "Backspace" << true;
        QTest::newRow("Delete") << "Wetter"
                                << "Home, Delete" << true;
        QTest::newRow("Ctrl+X") << "Wetter"
                                << "Ctrl+A, Ctrl+X" << true;
        QTest::newRow("an entry picked from the list") << "Niederschlag"
                                                       << "Ctrl+E, Down, Return" << true;
        QTest::newRow("a letter typed at the open list") << "Niederschlag"
                                                         << "Ctrl+E, X, Escape" << true;
        QTest::newRow("a time picked") << "time"
                                       << "Alt+Down, Right, Tab, Return" << true;
        QTest::newRow("a check box's blank") << "check box"
                                             << "Space" << true;
        // The photo windows, their keys typed at the photo's title, left by OK: what they wrote
        // marks the diary, and only that.
        QTest::newRow("the photo window left as it came") << "photos"
                                                          << "" << false;
        QTest::newRow("the deficiency's photo window left as it came") << "deficiency photos"
                                                                       << "" << false;
        QTest::newRow("a title typed and taken back") << "photos"
                                                      << "X, Escape" << false;
        QTest::newRow("a title typed") << "photos"
                                       << "X" << true;
    }

    void onlyAChangeMarks()
    {
        QFETCH(QString, place);
        QFETCH(QString, keys);
        QFETCH(bool, asks);
        openDiaryWithRows();
        KVZDateEdit* date = editor()->ui.entrydataInspectionDate;
        KVZTableView* workforce = editor()->ui.entrydataWorkforce;
        KVZTableView* acceptance = editor()->ui.entrydataAcceptance;
        if (place == QLatin1String("finished table")) {
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            editor()->ui.pushButtonFinish->click();
            QVERIFY(!editor()->ui.pushButtonFinish->isEnabled());
        }
        if (place.endsWith(QLatin1String("table"))) {
            showPageOf(acceptance);
            QApplication::setActiveWindow(w.get());
            QTest::mouseClick(acceptance->viewport(), Qt::LeftButton, {},
                              acceptance->viewport()->rect().center());
            settle();
            QVERIFY(acceptance->hasFocus());
        } else if (place == QLatin1String("company")) {
            showPageOf(workforce);
            KVZSqlTableModel* rows = workforce->kvzModel();
            KvzTest::doubleClickCell(workforce, rows->index(0, rows->fieldIndex(QStringLiteral("company_id"))));
            settle();
            KvzTest::pressKey(Qt::Key_Escape); // the list that comes with the cell
            QVERIFY(qobject_cast<QComboBox*>(QApplication::focusWidget()));
        } else if (place == QLatin1String("date")) {
            clickInto(date);
        } else if (place == QLatin1String("time")) {
            // Off the picker's five-minute steps, so that a minute picked always differs.
            editor()->ui.entrydataInspectionTimeFrom->setText(QStringLiteral("07:13"));
            clickInto(editor()->ui.entrydataInspectionTimeFrom);
        } else if (place == QLatin1String("check box")) {
            clickInto(editor()->ui.entrydataPrintNotice);
        } else if (place == QLatin1String("empty list")) {
            clickInto(wind());
            KVZCompleter* list = KVZCompleter::of(wind());
            while (list->size() > 0)
                list->removeEntry(0);
        } else if (place == QLatin1String("Niederschlag")) {
            clickInto(editor()->ui.entrydataEnvWeather2);
        } else if (place.endsWith(QLatin1String("photos"))) {
            // A photo in each window, a deficiency for the second.
            doc()->appendSectionRow(KVZDocument::SectionDfcy, reportId);
            QVERIFY(doc()->modelEntryDfcy(reportId)->submitAll());
            QPixmap picture(8, 8);
            picture.fill(Qt::green);
            for (const auto photos : {KVZDocument::SectionPhoto1, KVZDocument::SectionPhoto2}) {
                doc()->appendSectionRow(photos, reportId, doc()->createImage(picture),
                                        QStringLiteral("Bild"));
                QVERIFY(doc()->modelEntrySection(photos, reportId)->submitAll());
            }
        } else {
            clickInto(place == QLatin1String("Wetter") ? static_cast<QWidget*>(wind()) : progress());
            KvzTest::typeKeys(QStringLiteral("Sturm"));
            closeOffer();
        }
        const QDate dateBefore = date->date();
        const QString timeBefore = editor()->ui.entrydataInspectionTimeFrom->text();
        QGuiApplication::clipboard()->setText(QStringLiteral("Regen"));
        clickToolBar(w->ui.actionFileSave);
        reactivate();
        QVERIFY(!KVZDocument::isModified());
        // The search field, which the save's reactivation of the window would not give back.
        if (place == QLatin1String("search")) {
            w->dockSearch->show();
            settle();
            QLineEdit* term =
                w->dockWidgetSearch->findChild<QLineEdit*>(QStringLiteral("lineEditSearchText"));
            QVERIFY(term);
            // The dock may float in a window of its own.
            QApplication::setActiveWindow(term->window());
            QTest::mouseClick(term, Qt::LeftButton, {}, QPoint(5, 5));
            settle();
            QVERIFY(term->hasFocus());
        }

        const auto press = [](const QString& key) {
            const int combined = QKeySequence(key)[0];
            KvzTest::pressKey(Qt::Key(combined & ~Qt::KeyboardModifierMask),
                              Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
            settle();
        };
        QStringList pressed = keys.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        // The time picker and the note about an empty list run while the key that opened them is
        // handled: the rest is typed at them.
        const QStringList atWindow = pressed.mid(1);
        const auto typeAt = [&press, atWindow](QWidget* window) {
            window->show();
            QApplication::setActiveWindow(window);
            settle();
            for (const QString& key : atWindow)
                press(key);
        };
        if (place == QLatin1String("time")) {
            pressed = pressed.mid(0, 1);
            KVZDialogs::setNextHandler([&typeAt](QDialog* picker) {
                typeAt(picker);
                return picker->result();
            });
        } else if (place == QLatin1String("empty list")) {
            pressed = pressed.mid(0, 1);
            KVZMessageBox::setNextBoxHandler([&typeAt](QMessageBox& box) {
                typeAt(&box);
                return int(box.standardButton(box.clickedButton()));
            });
        }
        for (const QString& key : pressed)
            press(key);
        if (place.endsWith(QLatin1String("photos")))
            leavePhotoWindowByOk(place == QLatin1String("photos"),
                                 keys.split(QStringLiteral(", "), Qt::SkipEmptyParts), press);
        QVERIFY(!QApplication::activeModalWidget());
        // What the keys left in the field.
        if (place == QLatin1String("Niederschlag"))
            QCOMPARE(editor()->ui.entrydataEnvWeather2->text().isEmpty(), !asks);
        if (place == QLatin1String("time"))
            QCOMPARE(editor()->ui.entrydataInspectionTimeFrom->text() != timeBefore, asks);
        if (place == QLatin1String("date"))
            QCOMPARE(date->date(), dateBefore.addDays(7));
        if (place == QLatin1String("picture export")) {
            QStringList asked;
            KVZDialogs::setNextHandler([&asked](QDialog* dialog) {
                dialog->show();
                QApplication::setActiveWindow(dialog);
                auto* all = dialog->findChild<QRadioButton*>(QStringLiteral("rbAllEntries"));
                all->setFocus();
                settle();
                KvzTest::pressKey(Qt::Key_Return);
                settle();
                asked << QString::fromLatin1(dialog->metaObject()->className());
                return dialog->result();
            });
            w->ui.actionImagesExport->trigger();
            settle();
            reactivate();
            QCOMPARE(asked, QStringList{QStringLiteral("KVZImageExportSelectorDialog")});
            // Return took the choice and asked for the folder, which was cancelled.
            QCOMPARE(KVZFileDialogHelper::requests().size(), 1);
        }
        // Alt+F4: the Alt reaches the field, the window system closes the window.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        KvzTest::requestClose(w.get());
        settle();
        QCOMPARE(KvzTest::shownTitles(), asks ? QStringList{QStringLiteral("Dokument geändert")} : QStringList());
        QCOMPARE(w->isVisible(), asks);
    }

    // A cell opened, a key typed at the end of its text and taken back by Backspace, then left
    // by Return or Tab: the cell holds what it held, writes nothing and quitting asks nothing;
    // the key kept marks the diary. A number the program computed (4.3333 hours, shown 4,33)
    // keeps its places.
    void aCellTakenBackMarksNothing_data()
    {
        QTest::addColumn<QString>("cell"); // section and column
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("holds"); // what the file holds after the quit
        QTest::newRow("a line cell") << "equipment comment"
                                     << "End, X, Backspace, Return" << false << "Kran";
        QTest::newRow("a line cell, the key kept") << "equipment comment"
                                                   << "End, X, Return" << true << "Kranx";
        QTest::newRow("a text cell") << "delay description"
                                     << "End, X, Backspace, Tab" << false << "Kran";
        QTest::newRow("a number cell") << "material quantity"
                                       << "End, 5, Backspace, Return" << false << "4.3333";
        QTest::newRow("a number cell, a letter taken back") << "material quantity"
                                                            << "End, X, Backspace, Return" << false
                                                            << "4.3333";
        QTest::newRow("a number cell, the key kept") << "material quantity"
                                                     << "End, Backspace, 4, Return" << true << "4.34";
    }

    void aCellTakenBackMarksNothing()
    {
        QFETCH(QString, cell);
        QFETCH(QString, keys);
        QFETCH(bool, asks);
        QFETCH(QString, holds);
        openDiaryWithRows();
        const QStringList place = cell.split(QLatin1Char(' '));
        KVZTableView* view = place.at(0) == QLatin1String("equipment") ? equipment()
                             : place.at(0) == QLatin1String("delay")   ? editor()->ui.entrydataDelay
                                                                       : editor()->ui.entrydataConstructionMaterial;
        const QString table = view->kvzModel()->tableName();
        if (place.at(0) == QLatin1String("equipment")) {
            KVZSqlTableModel* machines = doc()->modelEntryEquipment(reportId);
            machines->setData(0, QStringLiteral("comment"), QStringLiteral("Kran"));
            QVERIFY(machines->submitAll());
        } else if (place.at(0) == QLatin1String("material")) {
            KVZSqlTableModel* materials = doc()->modelEntryConstructionmaterial(reportId);
            const int row = doc()->appendEntryConstructionmaterial(reportId);
            materials->setData(row, QStringLiteral("material"), QStringLiteral("Beton"));
            materials->setData(row, QStringLiteral("quantity"), 4.3333);
            QVERIFY(materials->submitAll());
        }
        w->ui.actionFileSave->trigger();
        settle();
        QVERIFY(!KVZDocument::isModified());

        showPageOf(view);
        QApplication::setActiveWindow(w.get());
        KVZSqlTableModel* rows = view->kvzModel();
        KvzTest::doubleClickCell(view, view->model()->index(0, rows->fieldIndex(place.at(1))));
        settle();
        const QPointer<QWidget> opened = QApplication::focusWidget();
        QVERIFY(opened && view->isAncestorOf(opened) && opened != view);
        for (const QString& key : keys.split(QStringLiteral(", "))) {
            const int combined = QKeySequence(key)[0];
            KvzTest::pressKey(Qt::Key(combined & ~Qt::KeyboardModifierMask),
                              Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
            settle();
        }
        QVERIFY(!opened || !opened->isVisible());

        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Save);
        KvzTest::requestClose(w.get());
        settle();
        QCOMPARE(KvzTest::shownTitles(), asks ? QStringList{QStringLiteral("Dokument geändert")} : QStringList());
        QVERIFY(!w->isVisible());
        QCOMPARE(KvzTest::scalarInFile(dir->filePath(QStringLiteral("Halle.kz2")),
                                       QStringLiteral("SELECT %1 FROM %2 WHERE entry_id = %3")
                                           .arg(place.at(1), table)
                                           .arg(reportId))
                     .toString(),
                 holds);
    }

    // The diary is marked by what a save would store, whatever made the change: a key, a row
    // dragged onto another or dropped with Ctrl (which overwrites the target's text), a spin
    // box's arrow or the wheel in a number cell, a company made through "Neu..."; "Neu..."
    // cancelled and the same company picked again change nothing. Alt+F4 asks where a change
    // was made, and "Speichern" leaves the file holding what the screen showed.
    void aChangeByAnyRoadMarks_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("holds"); // what the file holds after the quit
        QTest::newRow("nothing") << "nothing" << false << "Bagger,Dumper|Adler Bau||0";
        QTest::newRow("a key") << "key" << true << "Bagger,Dumper|Adler Bau|Sturm|0";
        QTest::newRow("a row dragged onto another") << "drag" << true << "Dumper,Bagger|Adler Bau||0";
        QTest::newRow("a row dropped with Ctrl") << "Ctrl+drop" << true << "Dumper,Dumper|Adler Bau||0";
        QTest::newRow("a spin box's up arrow clicked twice")
            << "arrow" << true << "Bagger,Dumper|Adler Bau||2";
        QTest::newRow("the wheel turned up twice") << "wheel" << true << "Bagger,Dumper|Adler Bau||2";
        QTest::newRow("a company made through Neu...")
            << "new company" << true << "Bagger,Dumper|Zimmerei Frank||0";
        QTest::newRow("Neu... cancelled") << "new cancelled" << false << "Bagger,Dumper|Adler Bau||0";
        QTest::newRow("the same company again") << "same company" << false << "Bagger,Dumper|Adler Bau||0";
    }

    void aChangeByAnyRoadMarks()
    {
        QFETCH(QString, road);
        QFETCH(bool, asks);
        QFETCH(QString, holds);
        openDiaryWithRows();
        KVZSqlTableModel* machines = doc()->modelEntryEquipment(reportId);
        const int added = doc()->appendEntryEquipment(reportId);
        machines->setData(added, QStringLiteral("equipment"), QStringLiteral("Bagger"));
        // The new row first: the rows show as "Bagger", "Dumper".
        const int dumperPos = machines->data(0, QStringLiteral("pos"), Qt::EditRole).toInt();
        machines->setData(added, QStringLiteral("pos"), dumperPos - 1);
        QVERIFY(machines->submitAll());
        // A material at 0 °C.
        KVZSqlTableModel* materials = doc()->modelEntryConstructionmaterial(reportId);
        materials->setData(doc()->appendEntryConstructionmaterial(reportId), QStringLiteral("material"),
                           QStringLiteral("Beton"));
        QVERIFY(materials->submitAll());
        w->ui.actionFileSave->trigger();
        settle();
        QVERIFY(!KVZDocument::isModified());
        QSettings().setValue(QStringLiteral("Messages/dontShowDataProtectionMsg"), true);

        if (road == QLatin1String("key")) {
            clickInto(wind());
            KvzTest::typeKeys(QStringLiteral("Sturm"));
            closeOffer();
        } else if (road.endsWith(QLatin1String("drop")) || road == QLatin1String("drag")) {
            showPageOf(equipment());
            KVZSqlTableModel* rows = equipment()->kvzModel();
            const int column = rows->fieldIndex(QStringLiteral("equipment"));
            const QModelIndex source = equipment()->model()->index(1, column);
            const QModelIndex target = equipment()->model()->index(0, column);
            QCOMPARE(source.data().toString(), QStringLiteral("Dumper"));
            std::unique_ptr<QMimeData> data(equipment()->model()->mimeData({source}));
            QVERIFY(data);
            const bool copy = road == QLatin1String("Ctrl+drop");
            const QPoint at = equipment()->visualRect(target).center();
            const Qt::DropActions action = copy ? Qt::CopyAction : Qt::MoveAction;
            const Qt::KeyboardModifiers held = copy ? Qt::ControlModifier : Qt::NoModifier;
            QDragEnterEvent enter(at, action, data.get(), Qt::LeftButton, held);
            QDragMoveEvent move(at, action, data.get(), Qt::LeftButton, held);
            QDropEvent drop(at, action, data.get(), Qt::LeftButton, held);
            for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &drop})
                QCoreApplication::sendEvent(equipment()->viewport(), event);
            settle();
            QVERIFY(drop.isAccepted());
        } else if (road == QLatin1String("arrow") || road == QLatin1String("wheel")) {
            KVZTableView* view = editor()->ui.entrydataConstructionMaterial;
            showPageOf(view);
            KVZSqlTableModel* rows = view->kvzModel();
            KvzTest::doubleClickCell(
                view, rows->index(0, rows->fieldIndex(QStringLiteral("material_temperature"))));
            settle();
            auto* spin = qobject_cast<QSpinBox*>(QApplication::focusWidget());
            QVERIFY(spin);
            for (int step = 0; step < 2; ++step) {
                if (road == QLatin1String("arrow")) {
                    QStyleOptionSpinBox option;
                    option.initFrom(spin);
                    option.subControls =
                        QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
                    option.buttonSymbols = spin->buttonSymbols();
                    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
                    option.frame = spin->hasFrame();
                    const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                                   QStyle::SC_SpinBoxUp, spin);
                    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, up.center());
                } else {
                    const QPoint at = spin->rect().center();
                    QWheelEvent wheel(at, spin->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QCoreApplication::sendEvent(spin, &wheel);
                }
                settle();
            }
            QCOMPARE(spin->text(), QStringLiteral("2"));
        } else if (road.startsWith(QLatin1String("new ")) || road == QLatin1String("same company")) {
            KVZTableView* workforce = editor()->ui.entrydataWorkforce;
            showPageOf(workforce);
            KVZSqlTableModel* rows = workforce->kvzModel();
            KvzTest::doubleClickCell(workforce, rows->index(0, rows->fieldIndex(QStringLiteral("company_id"))));
            settle();
            KvzTest::pressKey(Qt::Key_Escape); // the list that comes with the cell
            auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
            QVERIFY(box);
            QCOMPARE(box->currentText(), QStringLiteral("Adler Bau"));
            const bool made = road == QLatin1String("new company");
            if (road.startsWith(QLatin1String("new "))) {
                QStringList forms;
                KVZDialogs::setNextHandler([&forms, made](QDialog* form) {
                    forms << QString::fromLatin1(form->metaObject()->className());
                    auto* company = qobject_cast<KVZCompanyDialog*>(form);
                    if (!made || !company)
                        return int(QDialog::Rejected);
                    company->le_company->setText(QStringLiteral("Zimmerei Frank"));
                    company->on_pBt_ok_clicked();
                    return company->result();
                });
                KvzTest::pressKey(Qt::Key_Home); // "Neu..."
                settle();
                QCOMPARE(forms, QStringList{QStringLiteral("KVZCompanyDialog")});
            } else {
                KvzTest::pressKey(Qt::Key_Down, Qt::AltModifier);
                settle();
                KvzTest::pressKey(Qt::Key_Return);
                settle();
            }
            QCOMPARE(box->currentText(),
                     made ? QStringLiteral("Zimmerei Frank") : QStringLiteral("Adler Bau"));
        }

        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Save);
        KvzTest::requestClose(w.get());
        settle();
        QCOMPARE(KvzTest::shownTitles(), asks ? QStringList{QStringLiteral("Dokument geändert")} : QStringList());
        QVERIFY(!w->isVisible());
        const QString file = dir->filePath(QStringLiteral("Halle.kz2"));
        const QString id = QString::number(reportId);
        const QStringList held{
            KvzTest::scalarInFile(file,
                                  QStringLiteral("SELECT group_concat(equipment) FROM (SELECT equipment "
                                                 "FROM entry_equipment WHERE entry_id = %1 ORDER BY pos)")
                                      .arg(id))
                .toString(),
            KvzTest::scalarInFile(file,
                                  QStringLiteral("SELECT c.company FROM entry_workforce f JOIN company c "
                                                 "ON c.id = f.company_id WHERE f.entry_id = %1")
                                      .arg(id))
                .toString(),
            KvzTest::scalarInFile(file,
                                  QStringLiteral("SELECT env_weather3 FROM entry WHERE id = %1").arg(id))
                .toString(),
            KvzTest::scalarInFile(file, QStringLiteral("SELECT group_concat(material_temperature) FROM "
                                                       "entry_constructionmaterial WHERE entry_id = %1")
                                            .arg(id))
                .toString()};
        QCOMPARE(held.join(QLatin1Char('|')), holds);
    }

    // A time typed without its colon into "Zugang" or "Uhrzeit von", the caret placed, and the
    // save by the tool bar, which writes it as "hh:mm": the caret stands among the same digits
    // (at the end where it was at the end), so that the keys typed on and Tab give the time
    // the user sees.
    void caretStaysWithTheDigitsOfASavedTime_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("moves"); // before the save
        QTest::addColumn<QString>("saved");     // the text and caret after the save
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<QString>("time"); // shown before Tab and stored
        const struct
        {
            const char* name;
            const char* typed;
            QStringList moves;
            const char* saved;
            QStringList next;
            const char* time;
        } cases[] = {
            {"at the end", "0730", {}, "07:30|", {"Backspace", "Backspace", "45"}, "07:45"},
            {"at the end, typed on", "0730", {}, "07:30|", {"Left", "Backspace", "4"}, "07:40"},
            {"before the last digit", "0730", {"Left"}, "07:3|0", {"Backspace", "5"}, "07:50"},
            {"at the start", "0730", {"Home"}, "|07:30", {"Delete", "1"}, "17:30"},
            {"after the hour", "730", {"Left", "Left"}, "07:|30", {"Left", "Backspace", "8"}, "08:30"},
        };
        for (const char* place : {"cell", "field"})
            for (const auto& c : cases)
                QTest::addRow("%s, %s", place, c.name)
                    << place << c.typed << c.moves << c.saved << c.next << c.time;
    }

    void caretStaysWithTheDigitsOfASavedTime()
    {
        QFETCH(QString, place);
        QFETCH(QString, typed);
        QFETCH(QStringList, moves);
        QFETCH(QString, saved);
        QFETCH(QStringList, next);
        QFETCH(QString, time);
        openDiaryWithRows();
        const bool cell = place == QLatin1String("cell");
        const int recordId = equipment()->kvzModel()->data(0, "id").toInt();
        const auto field = [&]() -> QWidget* {
            return cell ? equipment()->indexWidget(equipmentCell(recordId, "entry_time"))
                        : editor()->ui.entrydataInspectionTimeFrom;
        };
        const auto storedTime = [&] {
            return stored(cell ? QStringLiteral("SELECT entry_time FROM entry_equipment WHERE id = %1")
                                     .arg(recordId)
                               : ofReport("inspection_time_from"))
                .toTime()
                .toString(QStringLiteral("hh:mm"));
        };
        const auto press = [](const QStringList& keys) {
            static const QHash<QString, Qt::Key> named{{"Left", Qt::Key_Left},
                                                       {"Home", Qt::Key_Home},
                                                       {"Backspace", Qt::Key_Backspace},
                                                       {"Delete", Qt::Key_Delete}};
            for (const QString& key : keys) {
                if (named.contains(key))
                    KvzTest::pressKey(named.value(key));
                else
                    KvzTest::typeKeys(key);
            }
        };
        if (cell) {
            showPageOf(equipment());
            KvzTest::doubleClickCell(equipment(), equipmentCell(recordId, "entry_time"));
            settle();
        } else {
            clickInto(field());
        }
        QVERIFY(field() && field()->hasFocus());
        KvzTest::pressKey(Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(typed);
        press(moves);

        clickToolBar(w->ui.actionFileSave);
        reactivate();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(storedTime(), QTime::fromString(typed.rightJustified(4, '0'), "hhmm").toString("hh:mm"));
        QVERIFY(field());
        QCOMPARE(QApplication::focusWidget(), field());
        QCOMPARE(shownIn(field()), saved);

        press(next);
        QCOMPARE(qobject_cast<QLineEdit*>(field())->text(), time);
        KvzTest::pressKey(Qt::Key_Tab);
        settle();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        if (cell)
            QVERIFY(!field());
        clickToolBar(w->ui.actionFileSave);
        reactivate();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(storedTime(), time);
    }

    // "Beton" typed at the end of the progress text; a command that writes the report before
    // it asks, answered so that the report stays: "Bericht löschen" with its default "Nein"
    // (Return) or Escape, a report dialog left with Escape. The caret is where it was, and the
    // next key goes on there.
    void placeComesBackAfterAQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("asked"); // the box's title or the dialog
        QTest::newRow("Bericht löschen, Nein") << "delete" << int(Qt::Key_Return) << "Bericht löschen";
        QTest::newRow("Bericht löschen, Escape") << "delete" << int(Qt::Key_Escape) << "Bericht löschen";
        QTest::newRow("Nachtragen, Escape") << "insert" << int(Qt::Key_Escape) << "KVZEntryInsertDialog";
        QTest::newRow("Nummer ändern, Escape") << "number" << int(Qt::Key_Escape) << "KVZEntryNumberDialog";
        QTest::newRow("Autor ändern, Escape") << "author" << int(Qt::Key_Escape) << "KVZTextInputDialog";
    }

    void placeComesBackAfterAQuestion()
    {
        QFETCH(QString, command);
        QFETCH(int, key);
        QFETCH(QString, asked);
        openDiary(false);
        clickInto(progress());
        QTest::keyClick(progress(), Qt::Key_End, Qt::ControlModifier);
        KvzTest::typeKeys(QStringLiteral("Beton"));
        closeOffer();
        const QString typed = progress()->toPlainText();
        QVERIFY(typed.endsWith(QStringLiteral("Beton")));

        if (command == QLatin1String("delete"))
            KvzTest::showNextBox();
        else
            KVZDialogs::setNextHandler([](QDialog* dialog) { return dialog->exec(); });
        KvzTest::Typist user;
        user.waitFor([this] {
                QWidget* front = QApplication::activeWindow();
                return front && front != w.get();
            })
            .press(Qt::Key(key));
        user.start();
        const QHash<QString, QAction*> actions{{"delete", w->ui.actionEntryDelete},
                                               {"insert", w->ui.actionEntryInsert},
                                               {"number", w->ui.actionEntryAlterNumber},
                                               {"author", w->ui.actionEntryChangeUID}};
        actions.value(command)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        reactivate();

        QCOMPARE(KvzTest::shownTitles() + KVZDialogs::shown(), QStringList{asked});
        QCOMPARE(editor()->currentReportId(), reportId);
        QCOMPARE(all()->rowCount(), 3);
        QCOMPARE(QApplication::focusWidget(), progress());
        KvzTest::typeKeys(QStringLiteral("Z"));
        closeOffer();
        QCOMPARE(progress()->toPlainText(), typed + QLatin1Char('Z'));
        clickToolBar(w->ui.actionFileSave);
        QVERIFY(stored(ofReport("progress")).toString().contains(QStringLiteral("BetonZ")));
    }

    // "Sturm" typed into "Wind" or into a new equipment row's name, the tool bar saves, and
    // "boeen" is typed while the save writes the file, or waits in the queue from before: the
    // save writes what was there when it began, the keys go on where they were typed, in
    // order, and the diary is marked changed again.
    void keysTypedDuringTheSaveGoOn_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("posted");
        for (const char* place : {"field", "cell"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, typed meanwhile").arg(place))) << place << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, waiting in the queue").arg(place))) << place << true;
        }
    }

    void keysTypedDuringTheSaveGoOn()
    {
        QFETCH(QString, place);
        QFETCH(bool, posted);
        openDiary(false);
        QLineEdit* typedInto = nullptr;
        if (place == QLatin1String("field")) {
            clickInto(wind());
            KvzTest::typeKeys(QStringLiteral("Sturm"));
            closeOffer();
            typedInto = wind();
        } else {
            showPageOf(equipment());
            QTest::mouseClick(equipment()->addButton(), Qt::LeftButton);
            settle();
            KvzTest::typeKeys(QStringLiteral("Sturm"));
            closeOffer();
            typedInto = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(typedInto && equipment()->isAncestorOf(typedInto));
        }
        QCOMPARE(QApplication::focusWidget(), typedInto);
        QCOMPARE(typedInto->text(), QStringLiteral("Sturm"));

        // Typed as the save copies the diary into its place.
        struct TypingFileOps : KVZFileOps
        {
            std::function<void()> typing;
            bool copy(const QString& from, const QString& to) override
            {
                if (typing)
                    std::exchange(typing, nullptr)();
                return KVZFileOps::copy(from, to);
            }
        } files;
        QWindow* window = w->windowHandle();
        if (posted)
            typeAtWindow(window, QStringLiteral("boeen"), true);
        else
            files.typing = [window] { typeAtWindow(window, QStringLiteral("boeen"), false); };
        KVZFileOps::setInstance(&files);
        clickToolBar(w->ui.actionFileSave);
        KVZFileOps::setInstance(nullptr);
        QVERIFY(!files.typing);
        settle();

        const QString stored =
            place == QLatin1String("field")
                ? this->stored(ofReport("env_weather3")).toString()
                : this->stored(QStringLiteral("SELECT equipment FROM entry_equipment WHERE "
                                              "entry_id = %1")
                                   .arg(reportId))
                      .toString();
        QCOMPARE(stored, QStringLiteral("Sturm"));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->property("text").toString(), QStringLiteral("Sturmboeen"));
        if (place == QLatin1String("field"))
            QCOMPARE(focus, wind());
        else
            QVERIFY(equipment()->isAncestorOf(focus));
        // Marked changed: closing the window asks whether to save.
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        KvzTest::requestClose(w.get());
        QVERIFY(KvzTest::shownTitles().contains(QStringLiteral("Dokument geändert")));
        QVERIFY(w->isVisible());
    }

    // A text typed in three goes into a field, with a save between them from the tool bar or
    // the menu; then the user ends the editing: Tab, Shift+Tab, a click elsewhere, Ctrl+Tab
    // (from a cell too, as from a text) or a click on another page's tab, quitting with "Speichern", another
    // report chosen in the list, or a new report. The field's auto-text list learns one entry, the whole
    // text: the saves, which write the field where the focus is, and the menu, which takes the focus for a
    // while, learn nothing. Nor does the end of a text the user throws away with its report, or a quit whose
    // "Speichern" is cancelled in the save dialog of a diary never saved (typed without saves between): the
    // user is back in the field.
    void aTextIsLearnedOnceWhenItsEditingEnds_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("learns");
        for (const char* place : {"Wetter", "progress", "one-line cell", "multi-line cell"}) {
            for (const char* way :
                 {"Tab", "Shift+Tab", "click", "quit", "other report", "new report", "deleted report"}) {
                // A formatted text types the Tab.
                if (qstrcmp(place, "progress") == 0 && qstrcmp(way, "Tab") == 0)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(place, way)))
                    << place << "tool bar" << way << (qstrcmp(way, "deleted report") != 0);
            }
            QTest::newRow(qPrintable(QStringLiteral("%1, menu save, Shift+Tab").arg(place)))
                << place << "menu"
                << "Shift+Tab" << true;
        }
        for (const char* place : {"Wetter", "progress", "one-line cell", "multi-line cell"}) {
            for (const char* way : {"Ctrl+Tab", "page tab"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(place, way)))
                    << place << "tool bar" << way << true;
        }
        for (const char* place : {"Wetter", "one-line cell"})
            QTest::newRow(qPrintable(QStringLiteral("%1, quit, save dialog cancelled").arg(place)))
                << place << "none"
                << "quit, save cancelled" << false;
    }

    void aTextIsLearnedOnceWhenItsEditingEnds()
    {
        QFETCH(QString, place);
        QFETCH(QString, save);
        QFETCH(QString, way);
        QFETCH(bool, learns);
        openDiary(save == QLatin1String("none"));
        QLineEdit* clouds = editor()->ui.entrydataEnvWeather1;
        KVZTableView* deficiencies = editor()->ui.entrydataDfcy;
        KVZTableView* view = place == QLatin1String("one-line cell")     ? equipment()
                             : place == QLatin1String("multi-line cell") ? deficiencies
                                                                         : nullptr;
        // The cell typed into and the one a click elsewhere goes to, in the same row.
        const char* typedColumn = view == equipment() ? "equipment" : "description";
        const char* otherColumn = view == equipment() ? "operating_zone" : "roomname";
        if (place == QLatin1String("Wetter")) {
            clickInto(clouds);
        } else if (place == QLatin1String("progress")) {
            clickInto(progress());
        } else {
            showPageOf(view);
            QTest::mouseClick(view->addButton(), Qt::LeftButton);
            settle();
            KVZSqlTableModel* rows = view->kvzModel();
            KvzTest::doubleClickCell(
                view, rows->index(view->currentIndex().row(), rows->fieldIndex(QLatin1String(typedColumn))));
            settle();
        }
        const KVZCompleter* list = KVZCompleter::of(QApplication::focusWidget());
        QVERIFY(list);
        // The list as stored: a save opens a cell's editor anew, with a list object of its own.
        const KVZCompleter::Name name = list->name();
        const auto learned = [name] { return KVZCompleter(name).entryList(); };
        const QStringList before = learned();
        const bool line = qobject_cast<QLineEdit*>(QApplication::focusWidget());

        const QStringList parts{QStringLiteral("Concreting started"), QStringLiteral(" and walls"),
                                QStringLiteral(". Rebar delivered")};
        for (const QString& part : parts) {
            if (part != parts.first() && save != QLatin1String("none")) {
                QWidget* typedInto = QApplication::focusWidget();
                saveBy(save);
                QVERIFY(!KVZDocument::isModified());
                QVERIFY(KVZCompleter::of(QApplication::focusWidget()));
                QVERIFY(QApplication::focusWidget() == typedInto || view);
                QCOMPARE(learned(), before);
            }
            KvzTest::typeKeys(part);
            closeOffer();
        }
        const QString whole = parts.join(QString());
        const QPointer<QWidget> typedInto = QApplication::focusWidget();
        QCOMPARE(typedInto->property(line ? "text" : "plainText").toString(), whole);

        if (way == QLatin1String("Tab") || way == QLatin1String("Shift+Tab")) {
            KvzTest::pressKey(way == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Backtab);
            settle();
            QVERIFY(QApplication::focusWidget() != typedInto);
        } else if (way == QLatin1String("click")) {
            if (view) {
                KVZSqlTableModel* rows = view->kvzModel();
                const QModelIndex other =
                    rows->index(view->currentIndex().row(), rows->fieldIndex(QLatin1String(otherColumn)));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(other).center());
                settle();
            } else {
                clickInto(place == QLatin1String("Wetter") ? static_cast<QWidget*>(progress()) : clouds);
            }
            QVERIFY(QApplication::focusWidget() != typedInto);
        } else if (way.startsWith(QLatin1String("quit"))) {
            KVZMessageBox::clearShown();
            KvzTest::answerLikeAShownBox(QMessageBox::Save);
            KvzTest::requestClose(w.get());
            settle();
            QCOMPARE(KvzTest::shownTitles(), QStringList{QStringLiteral("Dokument geändert")});
            QCOMPARE(w->isVisible(), !learns);
            if (!learns) {
                QCOMPARE(KVZFileDialogHelper::requests().size(), 1);
                QCOMPARE(KVZFileDialogHelper::requests().first().caption, QStringLiteral("Datei speichern"));
                QWidget* back = QApplication::focusWidget();
                QVERIFY(KVZCompleter::of(back));
                QCOMPARE(back->property(line ? "text" : "plainText").toString(), whole);
            }
        } else if (way == QLatin1String("Ctrl+Tab") || way == QLatin1String("page tab")) {
            QTabWidget* pages = editor()->ui.tabWidget;
            const int shown = pages->currentIndex();
            if (way == QLatin1String("Ctrl+Tab")) {
                KvzTest::pressKey(Qt::Key_Tab, Qt::ControlModifier);
            } else {
                auto* bar = pages->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect((shown + 1) % bar->count()).center());
            }
            settle();
            QCOMPARE(pages->currentIndex(), (shown + 1) % pages->count());
            // A cell's editor is gone with the cell's editing.
            QVERIFY(!typedInto || !typedInto->isVisible());
        } else if (way == QLatin1String("other report")) {
            clickOtherReport();
        } else if (way == QLatin1String("new report")) {
            clickToolBar(w->ui.actionEntryNew);
            QCOMPARE(all()->rowCount(), 4);
        } else {
            KvzTest::answerLikeAShownBox(QMessageBox::Yes);
            clickToolBar(w->ui.actionEntryDelete);
            QCOMPARE(all()->rowCount(), 2);
            QCOMPARE(all()->rowById(reportId), -1);
        }
        QCOMPARE(learned(), learns ? QStringList{whole} + before : before);
    }
};

KVZ_TEST_MAIN(TstSaveRoads)
#include "tst_saveroads.moc"
