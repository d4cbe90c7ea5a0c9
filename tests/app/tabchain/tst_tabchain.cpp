#include "kvzallentrytablemodel.h"
#include "kvzautotexts.h"
#include "kvzcompanydialog.h"
#include "kvzdataprotectionnotice.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrydatewidget.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzfocuswalk.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzrichtextedit.h"
#include "kvzsections.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsplash.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztypist.h"
#include "myproxystyle.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

// The keyboard's way through the report pages of the main window, on a diary of one new
// report with empty tables: Tab from the report list round the window and Shift+Tab back.
class TstTabChain : public QObject
{
    Q_OBJECT

    // How the keys reach the program.
    enum Typing
    {
        KeyByKey,
        PostedAtOnce,
        GotToLate
    };

    QTemporaryDir dir;
    std::unique_ptr<KVZMainWindow> w;

    KVZEntryWidget* editor() { return w->ui.widgetEntry; }
    KVZTableView* list() { return w->dockWidgetEntryList->ui.tableViewEntriesAll; }
    QTabBar* tabBar() { return editor()->ui.tabWidget->findChild<QTabBar*>(); }
    QWidget* calendar() { return w->dockWidgetEntryDate; }

    // The table without rows again, in the file too.
    void emptyAndSave(KVZTableView* table)
    {
        table->setFocus(Qt::OtherFocusReason);
        KVZSqlTableModel* saved = table->kvzModel();
        saved->removeRows(0, saved->rowCount());
        saved->submitAll();
        w->ui.actionFileSave->trigger();
    }

    // The stop as the test names it: the editor's field, table or button holding the focus;
    // a button inside a table or a formatted text after its owner's name.
    QString nameOf(QWidget* focused)
    {
        if (focused == list())
            return QStringLiteral("list");
        if (focused == tabBar())
            return QStringLiteral("tab bar");
        if (calendar()->isAncestorOf(focused))
            return QStringLiteral("calendar");
        const QList<QWidget*> stops = editor()->tabStops();
        QWidget* stop = focused;
        while (stop && !stops.contains(stop))
            stop = stop->parentWidget();
        if (!stop)
            return QStringLiteral("(outside the editor)");
        auto* button = qobject_cast<QAbstractButton*>(focused);
        if (stop == focused || !button)
            return stop->objectName();
        const QString part = button->objectName().isEmpty() ? button->toolTip() : button->objectName();
        return stop->objectName() + QLatin1Char('/') + part;
    }

    // A formatted text, the button in its corner that opens the large editor and the buttons
    // of its tool bar, left to right as they stand.
    static QStringList withToolbar(KVZRichTextEdit* text)
    {
        const QString name = text->objectName();
        QStringList names{name, name + "/largeEditorButton"};
        QList<QAbstractButton*> buttons =
            text->findChild<QWidget*>("toolbar")->findChildren<QAbstractButton*>();
        std::sort(buttons.begin(), buttons.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (QAbstractButton* button : buttons)
            if (button->isVisibleTo(text) && (button->focusPolicy() & Qt::TabFocus))
                names << name + QLatin1Char('/') + button->objectName();
        return names;
    }

    // A table and its own buttons, top to bottom.
    static QStringList withButtons(const char* table)
    {
        const QString name = QString::fromLatin1(table);
        return {name, name + "/Tabelle vergrößern", name + "/Eintrag hinzufügen",
                name + "/Eintrag entfernen"};
    }

    // The page's stops followed by those after it, in the order Tab reaches them.
    static QStringList round(const QStringList& stops)
    {
        return stops + QStringList{"tab bar", "pbSynch", "pushButtonFinish", "calendar", "list"};
    }

    // A formatted text types the Tab.
    bool keepsTheTab(const QString& stop)
    {
        return qobject_cast<KVZRichTextEdit*>(editor()->findChild<QWidget*>(stop));
    }

    // The stops that Tab walks: up to the first formatted text.
    QStringList uptoText(const QStringList& stops)
    {
        for (int i = 0; i < stops.size(); ++i) {
            if (keepsTheTab(stops.at(i)))
                return stops.mid(0, i + 1);
        }
        return stops;
    }

    // The stop the test names so.
    QWidget* stopNamed(const QString& name)
    {
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisible() &&
                nameOf(widget) == name)
                return widget;
        }
        return nullptr;
    }

    // Stops reached that show no focus.
    QStringList unseen;

    // Presses the key until the focus reaches `end` or stays where it is (a formatted text
    // types the Tab); answers the stops reached and notes those that show no focus.
    QStringList walk(Qt::Key key, const QString& end, int presses = 200)
    {
        KvzTest::FocusWalk walk([this](QWidget* focused) { return nameOf(focused); });
        const QStringList reached = walk.walk(key, end, presses);
        for (const QString& name : walk.unseen())
            if (!unseen.contains(name))
                unseen << name;
        return reached;
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(new MyProxyStyle);
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        w->document->appendEntry();
        QVERIFY(w->document->modelEntryAll()->submitAll());
        const QString path = dir.filePath(QStringLiteral("Baustelle.kz2"));
        KVZFileDialogHelper::setNextFileName(path);
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(w->openDocument(path, true, true), 0);
        editor()->setSyncButtonVisible(true);
        w->resize(1400, 900);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }

    void cleanupTestCase()
    {
        w->document->closeDocument();
        w.reset();
        mainWindow = nullptr;
    }

    // Each page's stops in reading order from its first field or table: a table's buttons
    // after it, a tool bar after its text, the help button last. Tab from the list walks
    // them, the tab bar, the buttons above the pages, the calendar and back to the list and
    // the page, unless a formatted text keeps the Tab; Shift+Tab from the tab bar walks the
    // whole page back to the list.
    void pageByTabAndBacktab_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("stops");
        const Ui_KVZEntryWidgetClass& u = editor()->ui;
        QTest::newRow("Bautenstand")
            << 0
            << QStringList{"entrydataInspectionDate",   "entrydataInspectionTimeFrom",
                           "entrydataInspectionTimeTo", "entrydataEnvWeather1",
                           "entrydataEnvWeather2",      "entrydataEnvWeather3",
                           "entrydataEnvTemperature",   "entrydataEnvHumidity",
                           "entrydataEnvTime"} +
                   withButtons("entrydataAcceptance") +
                   QStringList{"pbAudio", "pushButtonPhotos1", "pushButtonSketch1"} +
                   withToolbar(u.entrydataProgress) + withToolbar(u.entrydataSpecialIncident) +
                   QStringList{"pushButton_help1"};
        QTest::newRow("Anwesende") << 1
                                   << withButtons("entrydataAttendees") + withButtons("entrydataWorkforce") +
                                          QStringList{"pbPrintTimeRecording", "pushButton_help2"};
        QTest::newRow("Störungen") << 2
                                   << withButtons("entrydataDfcy") +
                                          QStringList{"pbStartVondrasuite", "pushButtonPhotos2",
                                                      "pushButtonSketch2", "pbPrintDfcyList"} +
                                          withButtons("entrydataDelay") + QStringList{"pbPrintDelayList"} +
                                          withButtons("entrydataObstruction") +
                                          QStringList{"pushButtonPhotos3", "pushButtonSketch3",
                                                      "pbPrintObstructionList", "pushButton_help3"};
        QTest::newRow("Bauablauf") << 3
                                   << withButtons("entrydataConstructionMeasures") +
                                          QStringList{"pushButtonPhotos4", "pbPrintMeasureList"} +
                                          withButtons("entrydataDirective") +
                                          QStringList{"pbPrintDirectiveList"} +
                                          withToolbar(u.entrydataIntervention) +
                                          QStringList{"pushButton_help5"};
        QTest::newRow("Vermerke") << 4
                                  << withButtons("entrydataAuxiliaryService") +
                                         QStringList{"pbPrintAuxiliaryServiceList"} +
                                         withButtons("entrydataTelephoneNotice") +
                                         QStringList{"entrydataPrintTelephoneNotice"} +
                                         withButtons("entrydataConcern") + withToolbar(u.entrydataTests) +
                                         QStringList{"entrydataPrintNotice"} +
                                         withToolbar(u.entrydataNotice) + QStringList{"pushButton_help4"};
        QTest::newRow("Baustoffe") << 5
                                   << withButtons("entrydataConstructionMaterial") +
                                          QStringList{"pushButtonPhotos5", "pbPrintMaterialList",
                                                      "entrydataConstructionMaterialSample",
                                                      "pushButton_help6"};
        QTest::newRow("Pläne und Dokumente") << 6
                                             << withButtons("entrydataScheduledDelivery") +
                                                    QStringList{"pbPrintDeliveryList", "pushButton_help7"};
        QTest::newRow("Geräte und Maschinen")
            << 7
            << withButtons("entrydataEquipment") + QStringList{"pbPrintEquipmentList", "pushButton_help8"};
    }

    void pageByTabAndBacktab()
    {
        QFETCH(int, page);
        QFETCH(QStringList, stops);
        unseen.clear();
        editor()->ui.tabWidget->setCurrentIndex(page);
        list()->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();

        const QStringList forward = walk(Qt::Key_Tab, QStringLiteral("list"), round(stops).size());
        QCOMPARE(forward, uptoText(round(stops)));
        QVERIFY(forward.size() > 1);
        if (forward.constLast() == QLatin1String("list")) {
            KvzTest::pressKey(Qt::Key_Tab);
            QCOMPARE(nameOf(QApplication::focusWidget()), stops.first());
        }

        tabBar()->setFocus(Qt::TabFocusReason);
        QStringList back = stops;
        std::reverse(back.begin(), back.end());
        QCOMPARE(walk(Qt::Key_Backtab, QStringLiteral("list")), back + QStringList{"list"});
        QCOMPARE(unseen, QStringList());
    }

    // Tab from any stop of a page, the tab bar and the buttons above the pages goes on to
    // the calendar and then the report list within as many presses as there are stops,
    // unless a formatted text on the way keeps the Tab; every stop reached shows its focus.
    void fromEveryStopOnToTheList_data() { pageByTabAndBacktab_data(); }

    void fromEveryStopOnToTheList()
    {
        QFETCH(int, page);
        QFETCH(QStringList, stops);
        unseen.clear();
        editor()->ui.tabWidget->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QStringList all = round(stops);
        for (int from = 0; from < all.size() - 1; ++from) {
            if (keepsTheTab(all.at(from)))
                continue;
            QWidget* stop = stopNamed(all.at(from));
            QVERIFY2(stop, qPrintable(all.at(from)));
            stop->setFocus(Qt::TabFocusReason);
            QCOMPARE(walk(Qt::Key_Tab, QStringLiteral("list"), all.size()), uptoText(all.mid(from + 1)));
        }
        QCOMPARE(unseen, QStringList());
    }

    // A click on a page's tab puts the focus on the page's first stop, wherever it was,
    // the tab bar included; so the keys typed next go there.
    void clickOnATabEntersThePage_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("focusBefore");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("firstStop");
        QTest::newRow("Vermerke from the tab bar") << 0 << "tab bar" << 4 << "entrydataAuxiliaryService";
        QTest::newRow("the shown Bautenstand from the list") << 0 << "list" << 0 << "entrydataInspectionDate";
        QTest::newRow("Anwesende from a field") << 0 << "entrydataEnvWeather1" << 1 << "entrydataAttendees";
        QTest::newRow("Bauablauf from a help button")
            << 1 << "pushButton_help2" << 3 << "entrydataConstructionMeasures";
    }

    void clickOnATabEntersThePage()
    {
        QFETCH(int, shown);
        QFETCH(QString, focusBefore);
        QFETCH(int, clicked);
        QFETCH(QString, firstStop);
        editor()->ui.tabWidget->setCurrentIndex(shown);
        QCoreApplication::processEvents();
        QWidget* before = stopNamed(focusBefore);
        QVERIFY(before);
        before->setFocus(Qt::TabFocusReason);
        // The user got there by the mouse: no focus is drawn.
        w->setAttribute(Qt::WA_KeyboardFocusChange, false);
        QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(clicked).center());
        QCoreApplication::processEvents();
        QCOMPARE(editor()->ui.tabWidget->currentIndex(), clicked);
        QCOMPARE(nameOf(QApplication::focusWidget()), firstStop);
        QVERIFY(KvzTest::focusShown(QApplication::focusWidget()));
    }

    // Ctrl+Tab and Ctrl+Shift+Tab from a table of the report, empty, on a written row or in a
    // cell typed into, do what they do from the formatted text of the same page: the next or
    // the previous page shows, with the focus where the text's key puts it. The typed text
    // stays in its cell.
    void ctrlTabFromATableTurnsThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("back");
        for (bool back : {false, true}) {
            const char* key = back ? "Ctrl+Shift+Tab" : "Ctrl+Tab";
            for (const char* state : {"empty", "a row written", "a cell typed into"})
                QTest::addRow("Abnahmen, %s, %s", state, key) << 0 << "entrydataAcceptance"
                                                              << "entrydataProgress" << state << back;
            QTest::addRow("Weisungen, a row written, %s", key) << 3 << "entrydataDirective"
                                                               << "entrydataIntervention"
                                                               << "a row written" << back;
            QTest::addRow("Bedenken, a row written, %s", key) << 4 << "entrydataConcern"
                                                              << "entrydataTests"
                                                              << "a row written" << back;
        }
    }

    void ctrlTabFromATableTurnsThePage()
    {
        QFETCH(int, page);
        QFETCH(QString, table);
        QFETCH(QString, text);
        QFETCH(QString, state);
        QFETCH(bool, back);
        QTabWidget* pages = editor()->ui.tabWidget;
        const Qt::KeyboardModifiers modifiers =
            back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        const bool typed = state != QLatin1String("empty");
        const auto pressFrom = [&](QWidget* from) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
            from->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), from);
            if (typed && qobject_cast<KVZTableView*>(from)) {
                KvzTest::typeKeys(QStringLiteral("Kante"));
                QVERIFY(qobject_cast<QTextEdit*>(QApplication::focusWidget()));
                if (state == QLatin1String("a row written")) {
                    KvzTest::pressKey(Qt::Key_Enter, Qt::KeypadModifier);
                    QCOMPARE(QApplication::focusWidget(), from);
                }
            }
            KvzTest::pressKey(Qt::Key_Tab, modifiers);
            QCoreApplication::processEvents();
        };
        auto* formatted = qobject_cast<KVZRichTextEdit*>(editor()->findChild<QWidget*>(text));
        QVERIFY(formatted);
        pressFrom(formatted->editor());
        const int textPage = pages->currentIndex();
        const QString textFocus = nameOf(QApplication::focusWidget());
        QCOMPARE(textPage, (page + (back ? pages->count() - 1 : 1)) % pages->count());

        auto* view = editor()->findChild<KVZTableView*>(table);
        QVERIFY(view);
        KVZSqlTableModel* rows = view->kvzModel();
        const auto emptyAgain = qScopeGuard([this, rows] {
            rows->removeRows(0, rows->rowCount());
            rows->submitAll();
            w->ui.actionFileSave->trigger();
        });
        pressFrom(view);
        QCOMPARE(pages->currentIndex(), textPage);
        QCOMPARE(nameOf(QApplication::focusWidget()), textFocus);
        QCOMPARE(rows->rowCount(), typed ? 1 : 0);
        if (typed) {
            QVERIFY(!view->indexWidget(view->currentIndex()));
            QCOMPARE(rows->index(0, QStringLiteral("description")).data().toString(),
                     QStringLiteral("Kante"));
        }
    }

    // An empty table with the focus shows it: its face differs from the one without.
    void emptyTableShowsItsFocus()
    {
        editor()->ui.tabWidget->setCurrentIndex(0);
        KVZTableView* table = editor()->ui.entrydataAcceptance;
        QCOMPARE(table->model()->rowCount(), 0);
        editor()->ui.entrydataEnvTime->setFocus(Qt::TabFocusReason);
        const QImage without = table->viewport()->grab().toImage();
        KvzTest::pressKey(Qt::Key_Tab);
        QVERIFY(table->hasFocus());
        QVERIFY(table->drawsFocusFrame());
        QVERIFY(table->viewport()->grab().toImage() != without);
    }

    // Typing into the empty "Abnahmen" table, reached by Tab from "Messzeitpunkt", starts its
    // first row: the keys go into the row's first cell, typed one by one or all waiting in
    // the queue at once. What the cell shows is what a save stores. Tab onto the table makes
    // no row. Got to late, the typing goes on into the row's firm, a new one: the keys typed on
    // through the notice about personal data, which the program gets to only after the notice has
    // stood longer than a pause, are still the name's, by their own time.
    void typingIntoAnEmptyTableStartsItsFirstRow_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("typed key by key") << int(KeyByKey);
        QTest::newRow("posted at once") << int(PostedAtOnce);
        QTest::newRow("typed while busy, got to late") << int(GotToLate);
    }
    void typingIntoAnEmptyTableStartsItsFirstRow()
    {
        QFETCH(int, how);
        editor()->ui.tabWidget->setCurrentIndex(0);
        KVZTableView* table = editor()->ui.entrydataAcceptance;
        KVZSqlTableModel* rows = table->kvzModel();
        QVERIFY(rows);
        const auto emptyAgain = qScopeGuard([this, table] { emptyAndSave(table); });
        QCOMPARE(rows->rowCount(), 0);
        QCoreApplication::processEvents();
        editor()->ui.entrydataEnvTime->setFocus(Qt::TabFocusReason);
        QVERIFY(editor()->ui.entrydataEnvTime->hasFocus());
        KvzTest::pressKey(Qt::Key_Tab);
        QVERIFY(table->hasFocus());
        QCOMPARE(rows->rowCount(), 0);

        const QString first = QStringLiteral("Erdarbeiten Baugrube begonnen.");
        const QString second = QStringLiteral("Bagger angeliefert.");
        const QString firm = QStringLiteral("Dachdecker Nord");
        if (how == PostedAtOnce) {
            KvzTest::postKeys(table, first + QLatin1Char('\r') + second);
            QCoreApplication::processEvents();
        } else if (how == GotToLate) {
            // Each key with its time, 60 ms apart, while the program is busy; it gets to the text
            // and the firm's first letter at once, to the rest of the firm 1.2 s later.
            QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, int(QLocale::German));
            KVZDataProtectionNotice::forgetShown();
            KvzTest::showNextBox();
            KVZDialogs::setNextHandler([](QDialog* form) { return form->exec(); });
            const auto noticeUp = [] { return KvzTest::boxOnScreen() != nullptr; };
            const auto formUp = [] {
                return qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow()) != nullptr;
            };
            KvzTest::Typist user;
            user.busy(60).type(first).press(Qt::Key_Return).type(second).getsTo(0);
            user.press(Qt::Key_Tab).type(firm.left(1)).waitFor(noticeUp);
            user.busy(60).type(firm.mid(1)).getsTo(1200);
            // The user reads the notice and the form and answers them.
            user.pause().press(Qt::Key_Return).waitFor(formUp);
            user.pause().press(Qt::Key_Return);
            user.start();
            QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
            QCoreApplication::processEvents();
        } else {
            KvzTest::typeKeys(first);
            KvzTest::pressKey(Qt::Key_Return);
            KvzTest::typeKeys(second);
        }
        const QString text = first + QLatin1Char('\n') + second;
        QCOMPARE(rows->rowCount(), 1);
        if (how != GotToLate) {
            const QModelIndex cell = table->currentIndex();
            QCOMPARE(cell.column(), rows->fieldIndex(QStringLiteral("description")));
            auto* field = qobject_cast<QTextEdit*>(table->indexWidget(cell));
            QVERIFY(field);
            QCOMPARE(QApplication::focusWidget(), field);
            QCOMPARE(field->toPlainText(), text);
        }

        w->ui.actionFileSave->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!KVZDocument::isModified());
        // The save reads the rows anew.
        rows = table->kvzModel();
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->index(0, QStringLiteral("description")).data().toString(), text);
        const QString stored =
            KvzTest::scalarInFile(
                w->document->getFilepath(),
                QStringLiteral("SELECT description || '|' || IFNULL((SELECT company FROM company "
                               "WHERE id = company_id), '') FROM entry_progress WHERE "
                               "entry_id = %1 AND type = %2")
                    .arg(editor()->currentReportId())
                    .arg(KVZSections::ProgressAcceptance))
                .toString();
        QCOMPARE(stored, text + QLatin1Char('|') + (how == GotToLate ? firm : QString()));
    }

    // A table whose first column is a firm's list: the first letter of a new firm starts the row,
    // the notice and the form for the new firm come at it, and the rest of the name typed on
    // through the notice goes into the form after the letter.
    void aNewFirmTypedIntoAnEmptyTableGoesWholeIntoItsForm_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("typed key by key") << int(KeyByKey);
        QTest::newRow("typed while busy, got to late") << int(GotToLate);
    }
    void aNewFirmTypedIntoAnEmptyTableGoesWholeIntoItsForm()
    {
        QFETCH(int, how);
        editor()->ui.tabWidget->setCurrentIndex(1);
        KVZTableView* table = editor()->ui.entrydataWorkforce;
        QCOMPARE(table->kvzModel()->rowCount(), 0);
        const auto emptyAgain = qScopeGuard([this, table] { emptyAndSave(table); });
        QCoreApplication::processEvents();
        table->setFocus(Qt::OtherFocusReason);
        QVERIFY(table->hasFocus());

        const QString firm =
            how == GotToLate ? QStringLiteral("Zimmerei Holz") : QStringLiteral("Maurer Stein");
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, int(QLocale::German));
        KVZDataProtectionNotice::forgetShown();
        KvzTest::showNextBox();
        QStringList formFields;
        KVZDialogs::setNextHandler([&formFields](QDialog* form) {
            const int answer = form->exec();
            for (const char* name : {"le_company", "le_name", "le_type"})
                formFields << form->findChild<QLineEdit*>(QLatin1String(name))->text();
            return answer;
        });
        const auto noticeUp = [] { return KvzTest::boxOnScreen() != nullptr; };
        const auto formUp = [] {
            return qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow()) != nullptr;
        };
        KvzTest::Typist user;
        if (how == GotToLate) {
            user.busy(60).type(firm.left(1)).getsTo(0).waitFor(noticeUp);
            user.busy(60).type(firm.mid(1)).getsTo(1200);
        } else {
            user.type(firm);
        }
        // The user reads the notice and the form and answers them.
        user.pause().press(Qt::Key_Return).waitFor(formUp);
        user.pause().press(Qt::Key_Return);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QCoreApplication::processEvents();

        QCOMPARE(formFields, QStringList({firm, QString(), QString()}));
        w->ui.actionFileSave->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!KVZDocument::isModified());
        const QString stored =
            KvzTest::scalarInFile(
                w->document->getFilepath(),
                QStringLiteral("SELECT GROUP_CONCAT(c.company, '|') FROM entry_workforce f JOIN "
                               "company c ON c.id = f.company_id WHERE f.entry_id = %1")
                    .arg(editor()->currentReportId()))
                .toString();
        QCOMPARE(stored, firm);
    }

    // The splash stands over the starting window: a click on it closes it and gives the focus
    // to the field or the table under it, as a click there would; a button under it is not
    // pressed, and the focus stays where it was.
    void aClickOnTheSplashGoesToTheFieldUnderIt_data()
    {
        QTest::addColumn<QString>("under");
        QTest::newRow("a table") << "entrydataAcceptance";
        QTest::newRow("a field") << "entrydataEnvWeather1";
        QTest::newRow("a button") << "pushButtonSketch1";
    }

    void aClickOnTheSplashGoesToTheFieldUnderIt()
    {
        QFETCH(QString, under);
        KVZDialogs::clearShown();
        editor()->ui.tabWidget->setCurrentIndex(0);
        KVZTableView* table = editor()->ui.entrydataAcceptance;
        QCOMPARE(table->kvzModel()->rowCount(), 0);
        QWidget* start = editor()->ui.entrydataEnvTime;
        start->setFocus(Qt::OtherFocusReason);
        auto* target = editor()->findChild<QWidget*>(under);
        QVERIFY(target && target->isVisible());
        QWidget* aimedAt = target == table ? table->viewport() : target;
        const QPoint aimed = aimedAt->mapToGlobal(aimedAt->rect().center());
        KVZSplashScreen splash(KVZSplash::picture());
        splash.move(aimed - splash.rect().center());
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // The press closes it; the release goes to it still, grabbed by the press.
        QTest::mousePress(&splash, Qt::LeftButton, Qt::NoModifier, splash.mapFromGlobal(aimed));
        QWidget* focused = qobject_cast<QAbstractButton*>(target) ? start : target;
        QTRY_VERIFY_WITH_TIMEOUT(focused->hasFocus(), KvzTest::WatchdogMs);
        QVERIFY(!splash.isVisible());
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QVERIFY(focused->hasFocus());
        QCOMPARE(table->kvzModel()->rowCount(), 0);
        QCOMPARE(KVZDialogs::shown(), QStringList());
    }
};

KVZ_TEST_MAIN(TstTabChain)
#include "tst_tabchain.moc"
