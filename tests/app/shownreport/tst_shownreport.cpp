/*
 * Drives a real main window with simulated clicks and keys, then checks both the widgets and the
 * saved SQLite file. Most tests start with openDiary(), which writes three reports to a temporary
 * folder and opens them again; the table behind idOfNumber then translates between a printed
 * number, a database id and a list row. Reports are followed by number and id because sorting,
 * saving and deleting move rows. expectInStep() is the central check that list and editor agree,
 * and stored() reads the file through a connection of its own. init() and cleanup() reset the
 * state that the application keeps in statics, so the tests don't depend on their order.
 */
#include "advancedcalendar.h"
#include "ckzprintoutreport.h"
#include "kvzallentrytablemodel.h"
#include "kvzdatawidgetmapper.h"
#include "kvzdatetext.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrydatewidget.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzoutputhooks.h"
#include "kvzpiemenu.h"
#include "kvzprintpreviewwidget.h"
#include "kvzrichtextedit.h"
#include "kvzsearchwidget.h"
#include "kvzshellhooks.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztimeedit.h"
#include "kvztimerecordingwidget.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>

// The main window on a saved diary of three reports: whatever moves the report list's
// rows, the editor, the list and every command act on the report the editor shows.
class TstShownReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Built by openDiary() and destroyed by cleanup(). The global mainWindow points to the same
    // object without owning it, so the two have to be set and cleared together.
    std::unique_ptr<KVZMainWindow> w;
    // The saved diary, which stored() opens separately from the application.
    QString path;
    // Database id of each report by its printed number, filled once after the reopening. A deleted
    // report keeps its entry, so a test can still ask the file whether that id is gone.
    QMap<QString, int> idOfNumber;

    // These accessors go through w at every call and keep no pointer of their own; they need
    // openDiary() to have built the window.
    KVZDocument* doc() { return w->document; }
    KVZAllEntryTableModel* all() { return w->document->modelEntryAll(); }
    KVZEntryWidget* editor() { return w->ui.widgetEntry; }
    KVZTableView* list() { return w->dockWidgetEntryList->ui.tableViewEntriesAll; }

    // Handling one event may post another, so a single pass could leave follow-up work undone.
    // Four rounds are a fixed number, not a wait until the program is idle.
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Reports 001, 002 and 003 on 3, 4 and 5 May, saved and opened again: the list
    // shows the highest number first and the editor shows it.
    void openDiary()
    {
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        // The new document already holds one report, so two more make the three rows that the loop
        // below dates.
        doc()->appendEntry();
        doc()->appendEntry();
        QVERIFY(all()->submitAll());
        // Row 0 gets 3 May, row 1 gets 4 May and row 2 gets 5 May. The distinct dates let a
        // calendar click or a selected day identify exactly one report.
        for (int row = 0; row < 3; ++row)
            all()->setData(row, QStringLiteral("inspection_date"), QDate(2026, 5, 3 + row));
        QVERIFY(all()->submitAll());
        path = dir->filePath(QStringLiteral("Baustelle Nord.kz2"));
        // The name has to be set before the trigger, since the save command asks for it while it
        // runs.
        KVZFileDialogHelper::setNextFileName(path);
        w->ui.actionFileSaveAs->trigger();
        // Reopening makes the tests start from what the file holds, not from the models that have
        // just filled it. A return value of 0 is the expected success.
        QCOMPARE(w->openDocument(path, true, true), 0);
        w->resize(1400, 900);
        w->show();
        // Widgets report the keyboard focus only in the active window, and many checks here depend
        // on hasFocus() or focusWidget().
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        settle();
        // Read only now, when the ids and numbers come from the reopened file. QMap sorts its
        // keys, so the comparison below holds whatever the order of the rows.
        idOfNumber.clear();
        for (int row = 0; row < all()->rowCount(); ++row)
            idOfNumber.insert(doc()->entryNumberString(row), all()->data(row, "id", Qt::EditRole).toInt());
        QCOMPARE(idOfNumber.keys(), (QStringList{"001", "002", "003"}));
        QCOMPARE(shownNumber(), QStringLiteral("003"));
        // Messages from the set-up must not count in tests that expect exactly one message or
        // none.
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setTestMode(true); // forgets the save dialog of the set-up
    }

    // A reverse lookup by value: an id that is not in the table, such as that of a report created
    // later, gives an empty string.
    QString numberOfId(int id) const { return idOfNumber.key(id); }
    QString shownNumber() { return numberOfId(editor()->currentReportId()); }
    // Looked up afresh at each call because a row is valid only until the next sort, save or
    // delete. An unknown number is looked up as id 0.
    int rowOf(const QString& number) { return all()->rowById(idOfNumber.value(number)); }

    // The number of the report the list highlights; empty when it highlights none.
    QString listedNumber()
    {
        // Being current is not enough: the whole row must also be selected, otherwise the user
        // would see no highlight even though the view has a current index.
        const QModelIndex current = list()->currentIndex();
        if (!current.isValid() || !list()->selectionModel()->isRowSelected(current.row(), {}))
            return QString();
        return numberOfId(all()->data(current.row(), "id", Qt::EditRole).toInt());
    }

    // The point is in viewport coordinates, so clicks have to be sent to the viewport and not to
    // the table itself. The index comes straight from the report model, which works only as long
    // as the list shows that model without a proxy.
    QPoint cellOf(const QString& number)
    {
        return list()->visualRect(all()->index(rowOf(number), all()->fieldIndex("number"))).center();
    }

    void clickList(const QString& number)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cellOf(number));
        settle();
    }

    void clickNumberHeader()
    {
        // The click lands in the middle of the section: a section at x 40 that is 60 wide is hit
        // at x 70. On a freshly opened diary, one click turns highest first into lowest first.
        QHeaderView* header = list()->horizontalHeader();
        const int column = all()->fieldIndex("number");
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
        settle();
    }

    // Types into the first weather field of the editor, which keeps the focus.
    void typeWeather(const QString& text)
    {
        QLineEdit* field = editor()->ui.entrydataEnvWeather1;
        // A closed offer of learned texts may still count as the active window here.
        QApplication::setActiveWindow(w.get());
        field->setFocus();
        QVERIFY(field->hasFocus());
        // The selection makes the typed text replace the old one. Nothing here saves it: the edit
        // stays pending until the caller's next step writes it.
        field->selectAll();
        QTest::keyClicks(field, text);
        // The learned weather texts may offer themselves; Escape closes the offer.
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
        QVERIFY(field->hasFocus());
    }

    // Clicks the day in the calendar dock as the user does.
    void clickCalendar(const QDate& date)
    {
        AdvancedCalendar* calendar = w->dockWidgetEntryDate->ui.calendarWidget;
        // The page must show the month before its cells are searched, since the cells carry only a
        // day number and no month.
        calendar->setCurrentPage(date.year(), date.month());
        auto* days = calendar->findChild<QTableView*>();
        QVERIFY(days && days->isVisible());
        const QAbstractItemModel* model = days->model();
        // The first cell of the day's number: the days of the month before end the first row.
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                // The comparison goes by text alone, so it suits low days such as the 3rd to 5th
                // of May used here: the April days ahead of them are numbered in the high
                // twenties.
                if (cell.data().toString() == QString::number(date.day())) {
                    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(cell).center());
                    return;
                }
            }
        }
        QFAIL("The calendar does not show the day.");
    }

    // A row added to the table by its "+" button, with a word typed into its first cell; then
    // the column's cell opened as the user does. Answers the cell's editor.
    QLineEdit* openNewRowCell(KVZTableView* table, const char* column, QPersistentModelIndex& cell)
    {
        // A table on a hidden tab page can't be clicked, so the page that contains it is brought
        // to the front first.
        QTabWidget* tabs = editor()->ui.tabWidget;
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(table))
                tabs->setCurrentIndex(page);
        }
        settle();
        QTest::mouseClick(table->addButton(), Qt::LeftButton);
        settle();
        // The keys go to whatever has the focus, which after the click on the button is the new
        // row's cell. The word is needed because a row left without text is taken back.
        KvzTest::typeKeys(QStringLiteral("Regen"));
        const KVZSqlTableModel* rows = table->kvzModel();
        // The index is persistent so that the caller can find the same cell again later, even if
        // rows have been inserted, removed or moved in between.
        cell = rows->index(table->currentIndex().row(), rows->fieldIndex(QLatin1String(column)));
        KvzTest::doubleClickCell(table, cell);
        settle();
        // The view returns the open editor for the cell. The result is null when no editor is open
        // there or when it is not a line edit, so callers check it.
        return qobject_cast<QLineEdit*>(table->indexWidget(cell));
    }

    void save()
    {
        w->ui.actionFileSave->trigger();
        settle();
    }

    // A value read from the saved file.
    QVariant stored(const QString& sql)
    {
        // Stays invalid when the file can't be opened, the statement fails or no row comes back;
        // toInt() then gives 0 and toString() an empty text.
        QVariant value;
        {
            // The inner block destroys the query and the database handle before removeDatabase()
            // runs, because Qt requires that nothing uses a connection any more when it is
            // removed. The separate connection sees only what has been committed to the file, not
            // what the application still holds.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(sql) && query.next())
                    value = query.value(0);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return value;
    }

    QVariant storedOf(const QString& number, const QString& column)
    {
        // The column name is put into the statement as plain text, so it has to be a column of the
        // entry table.
        return stored(
            QStringLiteral("SELECT %1 FROM entry WHERE id = %2").arg(column).arg(idOfNumber.value(number)));
    }

    void expectInStep(const QString& number)
    {
        // Five holders of the current report are compared: the editor's id, the list's highlight,
        // the editor's row, the form mapper's row and the notice field's index. The expected row
        // is computed at the time of the check, so after a sort each holder must have followed the
        // report to its new place.
        QCOMPARE(shownNumber(), number);
        QCOMPARE(listedNumber(), number);
        QCOMPARE(editor()->currentRow(), rowOf(number));
        QCOMPARE(editor()->formMapper()->currentRow(), rowOf(number));
        QCOMPARE(editor()->ui.entrydataNotice->editor()->modelIndex.row(),
                 rowOf(number)); // the large editor's
    }

private slots:
    void init()
    {
        // Qt Test runs this before every test function and every data row. The settings, hooks,
        // recorded messages and modified flag outlive a window, so each run clears them itself.
        QSettings().clear();
        KVZShellHooks::reset();
        KVZOutputHooks::reset();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        // Desktop calls are recorded, so a test can check through calls() that nothing was opened.
        KVZDesktop::setRecording(true);
        KVZFileDialogHelper::setTestMode(true);
        KVZDocument::setModified(false);
        // Replacing the old directory object deletes its folder. By then cleanup() has already
        // destroyed the window that used the file in it.
        dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // Runs after a failed test too, when the window may not exist. The document is closed
        // first, then the window is destroyed, and only then is the global pointer cleared.
        if (w && w->document->isStateValid())
            w->document->closeDocument();
        w.reset();
        mainWindow = nullptr;
        KVZDocument::setModified(false);
    }

    // The three ways the list and the editor fell out of step, each followed by an
    // edit, a finish or a delete, checked on the saved file.
    void commandsActOnTheShownReport_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("action");
        // Three sequences times three actions make nine runs, each on a diary of its own.
        for (const char* sequence : {"header sort", "clicks after an edit", "sort then save"}) {
            for (const char* action : {"edit", "finish", "delete"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(sequence, action)))
                    << sequence << action;
        }
    }

    void commandsActOnTheShownReport()
    {
        // Each sequence brings one report into the editor by a different route, and the action
        // then has to hit exactly that report. A command that used a stale row would change
        // another one: after the header sort, report 003 has moved from row 0 to row 2 and row 0
        // holds 001.
        QFETCH(QString, sequence);
        QFETCH(QString, action);
        openDiary();
        QString target;
        if (sequence == QLatin1String("header sort")) {
            clickNumberHeader();
            QCOMPARE(all()->data(0, "id", Qt::EditRole).toInt(), idOfNumber.value("001")); // ascending now
            target = QStringLiteral("003");
        } else if (sequence == QLatin1String("clicks after an edit")) {
            // The edit belongs to 003. Leaving it by two list clicks in a row makes the list move
            // while a changed report is being written.
            typeWeather(QStringLiteral("Sonne"));
            QTest::keyClick(editor()->ui.entrydataEnvWeather1, Qt::Key_Tab);
            clickList(QStringLiteral("002"));
            expectInStep(QStringLiteral("002"));
            clickList(QStringLiteral("001"));
            target = QStringLiteral("001");
        } else {
            // Report 001 goes from the last row to the first by the sort, and the save follows
            // while it is shown.
            clickList(QStringLiteral("001"));
            clickNumberHeader();
            save();
            target = QStringLiteral("001");
        }
        // Checked before the action as well, so a failure tells whether the sequence or the
        // command broke the match.
        expectInStep(target);

        if (action == QLatin1String("edit")) {
            typeWeather(QStringLiteral("Nieselregen"));
        } else if (action == QLatin1String("finish")) {
            // The answer must be in place before the click, because the question is asked while
            // the click is being handled.
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            editor()->ui.pushButtonFinish->click();
        } else {
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            w->ui.actionEntryDelete->trigger();
        }
        settle();
        // After a delete the target has no row any more, so it is enough that list and editor
        // agree on whichever report took its place.
        if (action != QLatin1String("delete"))
            expectInStep(target);
        else
            QCOMPARE(listedNumber(), shownNumber());
        save();
        QVERIFY(!KVZDocument::isModified());

        if (action == QLatin1String("edit")) {
            QCOMPARE(storedOf(target, "env_weather1").toString(), QStringLiteral("Nieselregen"));
            // The count over all reports catches an edit that also landed in a second one; the
            // value of the target alone wouldn't show that.
            QCOMPARE(stored("SELECT COUNT(*) FROM entry WHERE env_weather1 = 'Nieselregen'").toInt(), 1);
        } else if (action == QLatin1String("finish")) {
            QCOMPARE(storedOf(target, "locked").toInt(), 1);
            // With only the target locked the sum is 1. A second finished report would make it 2.
            QCOMPARE(stored("SELECT SUM(locked) FROM entry").toInt(), 1);
        } else {
            QCOMPARE(
                stored(
                    QStringLiteral("SELECT COUNT(*) FROM entry WHERE id = %1").arg(idOfNumber.value(target)))
                    .toInt(),
                0);
            QCOMPARE(stored("SELECT COUNT(*) FROM entry").toInt(), 2);
        }
        // The earlier edit to 003 must have reached the file whatever was done to 001 afterwards,
        // its deletion included.
        if (sequence == QLatin1String("clicks after an edit"))
            QCOMPARE(storedOf("003", "env_weather1").toString(), QStringLiteral("Sonne"));
    }

    void contextMenuActsOnTheRowUnderThePointer()
    {
        openDiary();
        KVZEntryListWidget* dock = w->dockWidgetEntryList;
        // The press alone has to open the pie menu and move both list and editor to 001, which
        // until then was not the shown report. The delete slot is then called directly in place of
        // a choice in the menu.
        QTest::mousePress(list()->viewport(), Qt::RightButton, {}, cellOf(QStringLiteral("001")));
        QVERIFY(dock->getPieMenu()->isVisible());
        settle();
        expectInStep(QStringLiteral("001"));
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        dock->slotEntryDelete();
        settle();
        save();
        QCOMPARE(
            stored(QStringLiteral("SELECT COUNT(*) FROM entry WHERE id = %1").arg(idOfNumber.value("001")))
                .toInt(),
            0);
        QCOMPARE(stored("SELECT COUNT(*) FROM entry").toInt(), 2);
    }

    void finishedReportTakesNoRowByGesture()
    {
        openDiary();
        KVZTableView* view = editor()->ui.entrydataAcceptance;
        // A row that gets no text is taken back: each new one gets a word.
        const auto gesture = [&](QWidget* target, const QPoint& at) {
            // The row count before and after the double click tells whether the gesture took a
            // row. If it didn't, no keys are sent, since they would go to whatever else has the
            // focus.
            const int rows = view->model()->rowCount();
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            settle();
            if (view->model()->rowCount() == rows)
                return;
            KvzTest::typeKeys(QStringLiteral("Abnahme"));
            KvzTest::pressKey(Qt::Key_Enter, Qt::KeypadModifier);
            settle();
        };
        const auto gestures = [&] {
            // Two places are tried: the hint label, and the empty space near the bottom left
            // corner of the table. The model is asked through the view each time, so the result
            // counts the rows of the report shown at that moment.
            gesture(view->hintLabel(), view->hintLabel()->rect().center());
            gesture(view->viewport(), QPoint(5, view->viewport()->height() - 5));
            return view->model()->rowCount();
        };
        // This proves that the gestures work at all. Without it, the zero for the finished report
        // below could also come from clicks that miss.
        QCOMPARE(gestures(), 2); // a draft takes a row from each gesture

        clickList(QStringLiteral("002"));
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        editor()->ui.pushButtonFinish->click();
        settle();
        expectInStep(QStringLiteral("002"));
        QCOMPARE(gestures(), 0);
        save();
        // The file has to agree with the view: no rows for the finished 002, and still the two
        // rows that the draft 003 received before.
        const QString table = view->kvzModel()->tableName();
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE entry_id = %2")
                            .arg(table)
                            .arg(idOfNumber.value("002")))
                     .toInt(),
                 0);
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE entry_id = %2")
                            .arg(table)
                            .arg(idOfNumber.value("003")))
                     .toInt(),
                 2);
    }

    // Without a person type the totals store an empty text, never NULL; a finished
    // report keeps its rows and totals. Every case ends in a diary that saves.
    void timeRecordingLeavesASavableDiary_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<int>("storedCount");
        // The expected count is the sum over the records: one record of 3 without a type gives 3,
        // one of 2 gives 2, and two of 2 give 4 with the types joined by a comma. The finished
        // cases expect the starting values "Alt" and 9 untouched.
        QTest::newRow("no type") << QStringList() << false << "" << 3;
        QTest::newRow("one type") << QStringList{"Maurer"} << false << "Maurer" << 2;
        QTest::newRow("two types") << QStringList{"Maurer", "Polier"} << false << "Maurer, Polier" << 4;
        QTest::newRow("finished, no type") << QStringList() << true << "Alt" << 9;
        QTest::newRow("finished, two types") << QStringList{"Maurer", "Polier"} << true << "Alt" << 9;
    }

    void timeRecordingLeavesASavableDiary()
    {
        QFETCH(QStringList, types);
        QFETCH(bool, finished);
        QFETCH(QString, storedType);
        QFETCH(int, storedCount);
        openDiary();
        const int reportId = editor()->currentReportId();
        // The workforce row starts with a type and a count that no draft case expects, so a total
        // that was never written back can't pass for a correct one.
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(reportId);
        doc()->appendEntryWorkforce(reportId);
        // The row is submitted before its id is read, because the database assigns the id on
        // insert.
        QVERIFY(workforce->submitAll());
        const int workforceId = workforce->last_id();
        workforce->setDataById(workforceId, "person_type", QStringLiteral("Alt"));
        workforce->setDataById(workforceId, "person_count", 9);
        QVERIFY(workforce->submitAll());
        editor()->actionGoto(editor()->currentRow());
        KVZSqlTableModel* times = doc()->modelEntryTimeRecording(reportId);
        if (finished) {
            // The records the dialog would total, made before the report was finished.
            for (int i = 0; i < types.size(); ++i) {
                doc()->appendEntryTimeRecording(reportId, workforceId);
                times->setData(i, "person_count", 2);
                times->setData(i, "person_type", types.at(i));
            }
            QVERIFY(times->submitAll());
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            editor()->ui.pushButtonFinish->click();
            save();
            QVERIFY(!KVZDocument::isModified());
        }
        // Taken from the file after the optional save: 2 for the finished report with two types,
        // otherwise 0.
        const int recordsBefore = stored("SELECT COUNT(*) FROM entry_time_recording").toInt();

        // The handler stands in for the user at the next dialog and must be set before the signal
        // below opens it. It uses the test's local variables by reference, so it has to run before
        // the test returns.
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = qobject_cast<KVZTimeRecordingWidget*>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            // On a finished report the add button is pressed as well, but the checks below expect
            // neither a new record nor a changed total.
            if (finished) {
                dialog->slot_addButtonClicked();
            } else if (types.isEmpty()) {
                dialog->slot_addButtonClicked();
                times->setData(0, "person_count", 3);
            } else {
                // Each new record is filled at row i, which relies on the dialog adding them in
                // order at the end.
                for (int i = 0; i < types.size(); ++i) {
                    dialog->slot_addButtonClicked();
                    times->setData(i, "person_count", 2);
                    times->setData(i, "person_type", types.at(i));
                }
            }
            dialog->on_pushButtonOk_clicked();
            return dialog->result();
        });
        // The signal is emitted by hand in place of a click on the workforce table, carrying the
        // ids of the row and the report to be totalled.
        emit editor()->ui.entrydataWorkforce->mouseClick4TimeRecording(0, workforceId, reportId);
        // A draft must now count as modified. A finished report was saved just before, and the
        // dialog must leave it that way.
        QCOMPARE(KVZDocument::isModified(), !finished);
        KVZMessageBox::clearShown();
        save();
        QVERIFY2(KVZMessageBox::shown().isEmpty(), qPrintable(KVZMessageBox::lastShown().text));
        QVERIFY(!KVZDocument::isModified());
        const QString workforceRow = QStringLiteral(" FROM entry_workforce WHERE id = %1").arg(workforceId);
        // Asked in SQL because a NULL and an empty text both turn into an empty QString, so the
        // comparison on the next line can't tell them apart.
        QCOMPARE(stored("SELECT person_type IS NULL" + workforceRow).toInt(), 0);
        QCOMPARE(stored("SELECT person_type" + workforceRow).toString(), storedType);
        QCOMPARE(stored("SELECT person_count" + workforceRow).toInt(), storedCount);
        const int recordsAfter = stored("SELECT COUNT(*) FROM entry_time_recording").toInt();
        // qMax covers the case without a type, in which one untyped record is still added: 0 + 1
        // for no type, 0 + 2 for two types.
        QCOMPARE(recordsAfter, finished ? recordsBefore : recordsBefore + qMax(1, types.size()));
    }

    // A write the database refuses (a temporary trigger): the output commands make
    // nothing that would lack the shown edit, and the edit stays for a later save.
    void outputStopsAfterARefusedWrite()
    {
        openDiary();
        // SQLite keeps a temporary trigger private to the connection that created it, so it has to
        // be made on the application's own connection to affect its writes.
        QSqlQuery refuse(*KVZDocument::database());
        QVERIFY(refuse.exec(QStringLiteral(
            "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON entry BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        typeWeather(QStringLiteral("Hagel"));
        // The list's signals carry a row, so the row of the shown report is kept for them.
        const int row = editor()->currentRow();
        const QList<std::function<void()>> commands{
            [&] { w->ui.actionFilePrintCurEntry->trigger(); },
            [&] { w->ui.actionFilePDFCurEntry->trigger(); },
            [&] { w->ui.actionFilePreviewEntry->trigger(); },
            [&] { w->ui.actionEntrySendAsEmail->trigger(); },
            [&] { w->on_actionMangelListe_triggered(); },
            [&] { emit w->dockWidgetEntryList->doEntryAllPrint(row); },
            [&] { emit w->dockWidgetEntryList->doEntryAllPdf(row); },
            [&] { emit w->dockWidgetEntryList->doEntryAllMail(row); },
            [&] {
                emit w->dockWidgetSearch->entryClicked(editor()->currentReportId(), "Hagel", false, false);
            },
        };
        // This delay is static and therefore shared by all tests; it is set to 100 again after the
        // loop.
        CKzPrintoutReport::pdfOpenDelay = 0;
        // The edit stays pending after each refusal, so every command meets the same refused write
        // and the text needn't be typed again.
        for (const auto& command : commands) {
            KVZMessageBox::clearShown();
            command();
            settle();
            QCOMPARE(KVZMessageBox::shown().size(), 1); // the refused write, said once
            QVERIFY(KVZMessageBox::lastShown().text.contains(QLatin1String("gesperrt")));
            QVERIFY(editor()->isDirty());
        }
        CKzPrintoutReport::pdfOpenDelay = 100;
        // Checked once after all the commands, because any of them could have left a preview, a
        // desktop call, a dialog or a request for a file name.
        QCOMPARE(w->dockWidgetPrintPreview->currentPage(), -1);
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(KVZDialogs::shown().isEmpty());
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
        QVERIFY(w->dockPrintPreview->isHidden());

        // With the trigger gone, the ordinary save must write the same edit that was refused
        // before, without typing it again.
        QVERIFY(refuse.exec(QStringLiteral("DROP TRIGGER refuse")));
        save();
        QCOMPARE(storedOf(QStringLiteral("003"), "env_weather1").toString(), QStringLiteral("Hagel"));
    }

    // A value a header field or an open cell cannot take: "24" in "Uhrzeit von", "31.02.2026"
    // in "Datum", "25" in the arrival of an equipment row, "31.02.2026" in the date of a delay.
    // No way to another report lets go of it: the report stays, the field or the cell's editor
    // keeps the text and the focus, the list and the calendar still mark the report, and the
    // user is told once. Once the value is corrected, the same way goes on and the report keeps
    // the value.
    void refusedValueKeepsTheReport_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("step"); // the report the way then shows: rows from the shown one
        // With the highest number first, 002 stands in row 1: a step of 1 leads to 001 and a step
        // of -1 to 003. The search has step 0 because the editor stays on 002 while the preview
        // opens.
        const QList<QPair<const char*, int>> ways{{"list click", 1}, {"list moved", 1}, {"calendar", 1},
                                                  {"next", 1},       {"previous", -1},  {"search", 0}};
        // Four inputs times six ways give 24 runs.
        for (const char* input : {"header time", "header date", "cell time", "cell date"}) {
            for (const auto& way : ways)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(input, way.first)))
                    << input << way.first << way.second;
        }
    }

    void refusedValueKeepsTheReport()
    {
        QFETCH(QString, input);
        QFETCH(QString, way);
        QFETCH(int, step);
        openDiary();
        clickList(QStringLiteral("002"));
        expectInStep(QStringLiteral("002"));
        const int shownRow = rowOf(QStringLiteral("002"));
        const int shownId = idOfNumber.value(QStringLiteral("002"));
        // The target is the report the editor must show in the end, the other is the one being
        // clicked or asked for. They are the same except for the search, where the target is 002
        // itself and the other is the row below it, 001.
        const QString target = numberOfId(all()->data(shownRow + step, "id", Qt::EditRole).toInt());
        const QString other =
            numberOfId(all()->data(shownRow + (step != 0 ? step : 1), "id", Qt::EditRole).toInt());
        const QDate otherDate = all()->data(rowOf(other), "inspection_date", Qt::EditRole).toDate();
        const QDate shownDate = all()->data(shownRow, "inspection_date", Qt::EditRole).toDate();
        const bool cell = input.startsWith(QLatin1String("cell"));
        const bool time = input.endsWith(QLatin1String("time"));
        // The words of the input name choose the values: "cell time" types 25 and later 07:30,
        // while "header date" types 31.02.2026 and later 14.05.2026.
        const QString refused =
            time ? (cell ? QStringLiteral("25") : QStringLiteral("24")) : QStringLiteral("31.02.2026");
        const QString corrected = time ? QStringLiteral("07:30") : QStringLiteral("14.05.2026");

        QLineEdit* field = nullptr;
        KVZTableView* table = time ? editor()->ui.entrydataEquipment : editor()->ui.entrydataDelay;
        QPersistentModelIndex refusedCell;
        if (cell) {
            field = openNewRowCell(table, time ? "entry_time" : "date", refusedCell);
            QVERIFY(field);
        } else {
            // The two header fields have different types, so both are cast to their common base
            // for the conditional expression.
            field = time ? static_cast<QLineEdit*>(editor()->ui.entrydataInspectionTimeFrom)
                         : static_cast<QLineEdit*>(editor()->ui.entrydataInspectionDate);
            QTest::mouseClick(field, Qt::LeftButton);
        }
        QCOMPARE(QApplication::focusWidget(), field);
        // Selecting everything first makes the keys replace the present value instead of adding to
        // it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(refused);
        // The same way out is taken twice, first with the refused value and then with the
        // corrected one. Clearing the messages at the start makes each count belong to one
        // attempt.
        const auto leave = [&] {
            KVZMessageBox::clearShown();
            KvzTest::answerLikeAShownBox();
            if (way == QLatin1String("list click"))
                clickList(other);
            else if (way == QLatin1String("list moved"))
                list()->setCurrentIndex(all()->index(rowOf(other), all()->fieldIndex("number")));
            else if (way == QLatin1String("calendar"))
                clickCalendar(otherDate);
            else if (way == QLatin1String("next"))
                editor()->actionToNext();
            else if (way == QLatin1String("previous"))
                editor()->actionToPrevious();
            else
                emit w->dockWidgetSearch->entryClicked(idOfNumber.value(other), "Nord", false, false);
            settle();
        };

        // First attempt: everything must stay as it was, including the calendar, which would
        // otherwise mark the day of a report that isn't shown.
        leave();
        expectInStep(QStringLiteral("002"));
        QCOMPARE(w->dockWidgetEntryDate->ui.calendarWidget->selectedDate(), shownDate);
        // The very same editor widget must still be open. A cell that had been closed and opened
        // again would have another one and could have lost the typed text.
        if (cell)
            QCOMPARE(table->indexWidget(refusedCell), field);
        QCOMPARE(field->text(), refused);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Warnung"));
        QVERIFY(w->dockPrintPreview->isHidden());

        // Typed straight into the field without clicking it first, which works because the focus
        // was never lost.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(corrected);
        leave();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        expectInStep(target);
        // The preview dock may open only for a search result; the other ways just change the
        // report.
        QCOMPARE(w->dockPrintPreview->isHidden(), way != QLatin1String("search"));
        // The value is read from the model of report 002 by its id, since the view may by now show
        // another report. The single row also proves that the new row was kept.
        if (cell) {
            const KVZSqlTableModel* rows = time ? doc()->modelEntryEquipment(shownId) : doc()->modelEntryDelay(shownId);
            const int column = rows->fieldIndex(QLatin1String(time ? "entry_time" : "date"));
            QCOMPARE(rows->rowCount(), 1);
            const QVariant value = rows->index(0, column).data(Qt::EditRole);
            QCOMPARE(time ? value.toTime().toString("HH:mm") : value.toDate().toString("dd.MM.yyyy"), corrected);
        } else {
            const QVariant value = all()->data(rowOf(QStringLiteral("002")),
                                               time ? "inspection_time_from" : "inspection_date", Qt::EditRole);
            QCOMPARE(time ? value.toTime().toString("HH:mm") : value.toDate().toString("dd.MM.yyyy"), corrected);
        }
    }

    void escapeInAMenuLeavesTheDiaryUnchanged()
    {
        openDiary();
        // Sets a known starting point, so a flag raised later comes from the keys of this test.
        KVZDocument::setModified(false);
        QMenu* menu = w->ui.menuFile;
        // popup() returns at once, whereas exec() would block until the menu is closed and the
        // keys below would never be sent.
        menu->popup(w->mapToGlobal(QPoint(20, 20)));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QVERIFY(!KVZDocument::isModified());
        QTest::keyClick(list(), Qt::Key_Down); // moving in the report list
        QVERIFY(!KVZDocument::isModified());
        // A counter-check: a real edit does raise the flag, so the checks above don't pass merely
        // because it never changes.
        typeWeather(QStringLiteral("x"));
        QVERIFY(KVZDocument::isModified());
    }

    // The report list holds the focus after the start: Tab and Shift+Tab leave it, and the
    // keys after them choose no report; the arrow keys in the list choose one.
    void tabLeavesTheReportList()
    {
        openDiary();
        // Both directions are tried from the list itself. Six presses in each also show that the
        // focus doesn't come back to the list within that many steps.
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            list()->setFocus(Qt::OtherFocusReason);
            for (int press = 0; press < 6; ++press) {
                // Shift is passed along with Backtab, as a keyboard would send it.
                KvzTest::pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                settle();
                QVERIFY(!list()->hasFocus());
            }
            expectInStep(QStringLiteral("003"));
        }
        // A counter-check: with the focus back in the list, one arrow key moves from 003 in the
        // first row to 002 in the second.
        list()->setFocus(Qt::OtherFocusReason);
        KvzTest::pressKey(Qt::Key_Down);
        settle();
        expectInStep(QStringLiteral("002"));
    }

    // Right after a save with the third report shown, before the program has taken another
    // event, Tab or Shift+Tab brings the focus into the report list: the list marks that report
    // and the editor stays on it.
    void listFocusedAfterASaveKeepsTheReport_data()
    {
        // The reason is handed to setFocus() directly, because waiting for a real key press would
        // let other events in first.
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::newRow("Tab") << Qt::TabFocusReason;
        QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason;
    }

    void listFocusedAfterASaveKeepsTheReport()
    {
        QFETCH(Qt::FocusReason, reason);
        openDiary();
        clickList(QStringLiteral("001"));
        typeWeather(QStringLiteral("Sonne"));
        // Triggered directly and not through save(), which would process events and so remove the
        // very moment this test is about.
        w->ui.actionFileSave->trigger();
        list()->setFocus(reason);
        settle();
        expectInStep(QStringLiteral("001"));
        QCOMPARE(storedOf(QStringLiteral("001"), "env_weather1").toString(), QStringLiteral("Sonne"));
    }

    // Whatever changes the shown report, the calendar marks its day: a delete that leaves
    // another report in the same list row included.
    void calendarMarksTheShownReport_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* change : {"delete", "new", "copy", "sort", "delete after sort"})
            QTest::newRow(change) << change;
    }

    void calendarMarksTheShownReport()
    {
        QFETCH(QString, change);
        openDiary();
        // Deleting 003 puts 002 into the same first row, so the row number doesn't change although
        // the report does. After the sort the same happens from the other end: 001 goes and 002
        // takes row 0.
        if (change.startsWith(QLatin1String("delete"))) {
            if (change == QLatin1String("delete after sort")) {
                clickNumberHeader();
                clickList(QStringLiteral("001"));
            }
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            w->ui.actionEntryDelete->trigger();
        } else if (change == QLatin1String("new")) {
            w->ui.actionEntryNew->trigger();
        } else if (change == QLatin1String("copy")) {
            clickList(QStringLiteral("001"));
            w->ui.actionEntryCopy->trigger();
        } else {
            // 002 is the middle one of three and stays in row 1 when the order flips, while its
            // neighbours change places.
            clickList(QStringLiteral("002"));
            clickNumberHeader();
        }
        settle();
        // Looked up by the editor's id and not by a row, so the expected day doesn't depend on the
        // list's position.
        const QDate shown =
            all()->dataById(editor()->currentReportId(), QStringLiteral("inspection_date"), Qt::EditRole).toDate();
        // Two invalid dates compare equal, so the comparison below means something only with a
        // valid one.
        QVERIFY(shown.isValid());
        QCOMPARE(w->dockWidgetEntryDate->ui.calendarWidget->selectedDate(), shown);
    }

    // At 1400 pixels a long heading wraps instead of cutting off the report's date.
    void headingShowsTheWholeLine()
    {
        openDiary();
        QVERIFY(doc()->modelKvz()->setDataById(
            1, QStringLiteral("name"),
            QStringLiteral(
                "Neubau Wohnanlage Lindenhof mit Tiefgarage und Außenanlagen, Bauabschnitt Nord")));
        QVERIFY(all()->setData(all()->rowById(editor()->currentReportId()), QStringLiteral("user_id"),
                               QStringLiteral("MK")));
        // The name and the user were written straight into the models, so the heading has to be
        // rebuilt before it is read.
        editor()->updateGui();
        settle();
        QLabel* heading = editor()->ui.labelEntryInfo;
        const QDate shownDate =
            all()->dataById(editor()->currentReportId(), QStringLiteral("inspection_date"), Qt::EditRole).toDate();
        const QString date = KVZDateText::of(shownDate);
        QVERIFY(heading->text().contains(QStringLiteral("Baubericht 003-MK (Entwurf) vom ") + date));
        QVERIFY(heading->text().contains(QStringLiteral("Bericht erstellt von: MK")));
        // A label that can't shrink could push the window wider, and the text would then fit
        // without wrapping. The width set in openDiary() must therefore be unchanged.
        QCOMPARE(w->width(), 1400);
        // The whole text fits the label's room: in one line, or wrapped in its height.
        const int width = heading->contentsRect().width();
        // With wrapping, the height needed at the label's width must fit its actual height;
        // without it, the width of the single line must fit the contents area.
        QVERIFY(heading->wordWrap() ? heading->heightForWidth(heading->width()) <= heading->height()
                                    : heading->sizeHint().width() <= width);
        QVERIFY(heading->geometry().right() < editor()->width());
    }
};

// The moc output is included after the class because a Q_OBJECT class declared in a source file
// needs its meta-object code compiled in the same unit.
KVZ_TEST_MAIN(TstShownReport)
#include "tst_shownreport.moc"
