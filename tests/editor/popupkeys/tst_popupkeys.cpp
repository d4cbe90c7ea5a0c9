/*
 * Types into date, time and list fields of the report editor, opens their pop-ups from the
 * keyboard, and checks the field's text, the focus and the cell editor afterwards. Most tests
 * start with focusedField, which readies a header field or a table cell and sets view and cell,
 * the state editorOpen relies on; the company tests set both themselves. The time picker runs as a
 * dialog inside the key click, so its keys come from a handler installed before that click. The
 * calendar and the lists are driven after the key click has returned.
 */
#include "ckzcompanycombobox.h"
#include "kvzcompleter.h"
#include "kvzcompleterlineedit.h"
#include "kvzdateedit.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztimeedit.h"
#include "kvztimepickerwidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QToolButton>
#include <QtTest>

// The time picker and the calendar reached from the keyboard: Alt+Down and F4 in a date or
// time field of the report editor open them, the keys choose in them, and the field has the
// focus again afterwards.
class TstPopupKeys : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

    KVZTableView* view = nullptr;
    // Has a meaning only while view is set. For a header field view stays null and this index
    // stays invalid, which is how editorOpen tells the two kinds of field apart.
    QModelIndex cell;

    // The field named "view/column" is the cell editor of that column in the first row of the
    // section table; otherwise the header field of that object name. Shown and focused.
    QLineEdit* focusedField(const QString& name)
    {
        // Both are reset first, so that a header field looked up after a cell does not inherit the
        // table of the cell.
        view = nullptr;
        cell = QModelIndex();
        // Without a slash the section is the whole name, so the same lookup finds the header field
        // itself or the table that holds the cell.
        const QString viewName = name.section('/', 0, 0);
        QWidget* page = editor->findChild<QWidget*>(viewName);
        if (!page)
            return nullptr;
        showWith(page);
        // A failed check inside a helper leaves only that helper, not its caller. Asking for the
        // failure here stops the work on a page that was not shown properly, and the null result
        // stops the test in turn.
        if (QTest::currentTestFailed())
            return nullptr;
        if (!name.contains('/')) {
            auto* field = qobject_cast<QLineEdit*>(page);
            field->setFocus(Qt::TabFocusReason);
            // Emptied so that the text typed by a test is the whole content and is not added to a
            // stored value.
            field->clear();
            return field;
        }
        view = qobject_cast<KVZTableView*>(page);
        auto* model = qobject_cast<KVZSqlTableModel*>(view->model());
        if (!model || model->rowCount() == 0)
            return nullptr;
        cell = model->index(0, name.section('/', 1));
        // The view has the focus and the cell is in sight and current before editing starts.
        // indexWidget then gives the editor that edit() opened; the result is null if none opened
        // or if it is no line edit, as with the combo box of a company cell.
        view->setFocus();
        view->scrollTo(cell);
        view->setCurrentIndex(cell);
        view->edit(cell);
        auto* field = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        if (field)
            field->clear();
        return field;
    }

    // The cell editor is still open on its cell (or the field is a header field).
    bool editorOpen(QWidget* field) const { return !view || view->indexWidget(cell) == field; }

    // Shows the picker modally as the dialog runner does outside the tests.
    static bool showModal(QDialog* dialog)
    {
        // Qt applies a change of modality only to a window that is hidden, so it is set before
        // show(). Callers must check the result: until the dialog is the active window, keys sent
        // to the focus widget would not reach it.
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        return QTest::qWaitForWindowActive(dialog);
    }

    // The focus widget is looked up for each key, so after a Tab the next key goes to the part of
    // the pop-up that has the focus by then. The pop-up must already be active.
    static void pressInPopup(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }

    // The columns field, key and modifiers: each field ("name", "field") with Alt+Down and F4.
    static void addKeyRows(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        // The columns come before the rows, and each row streams its values in this order: object
        // name, key, modifiers. Each field gives two rows, so the eight fields of
        // keysOpenThePopup_data make sixteen runs.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const auto& field : fields) {
            QTest::addRow("%s, Alt+Down", field.first)
                << field.second << int(Qt::Key_Down) << int(Qt::AltModifier);
            QTest::addRow("%s, F4", field.first) << field.second << int(Qt::Key_F4) << int(Qt::NoModifier);
        }
    }

private slots:
    void init()
    {
        // Both records are emptied so that the tests can compare the whole list of shown boxes and
        // dialogs with what they expect from their own keys.
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        QVERIFY(setUpEditor(1));
        editor->actionGoto(0);
    }

    void cleanup()
    {
        KVZDialogs::clearShown();
        view = nullptr;
        // Closed while whole: the program's editor is never a window of its own.
        editor->close();
        tearDownEditor();
    }

    void keysOpenThePopup_data()
    {
        addKeyRows({{"Datum", "entrydataInspectionDate"},
                    {"Uhrzeit von", "entrydataInspectionTimeFrom"},
                    {"bis", "entrydataInspectionTimeTo"},
                    {"Messzeitpunkt", "entrydataEnvTime"},
                    {"telephone notice time", "entrydataTelephoneNotice/time"},
                    {"construction measure start", "entrydataConstructionMeasures/timefrom"},
                    {"deficiency date", "entrydataDfcy/date"},
                    {"delivery date", "entrydataScheduledDelivery/deliverydate"}});
    }

    // A time is chosen with the arrows, Tab and Return; a date with the arrows and Return.
    void keysOpenThePopup()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QLineEdit* edit = focusedField(field);
        QVERIFY(edit);
        QCOMPARE(QApplication::focusWidget(), edit);
        // Opened from the keys, the pop-up lies under the field, wherever the mouse is.
        const QPoint under = edit->mapToGlobal(edit->rect().bottomLeft());
        auto* time = qobject_cast<KVZTimeEdit*>(edit);
        // The two kinds of field need different treatment: the picker is answered through the
        // dialog handler, while the calendar is a widget of the field that the test can address
        // directly.
        if (time) {
            QTest::keyClicks(time, "8:30");
            bool keptOpen = false;
            QPoint at;
            // Installed before the key click, because the dialog runs and ends within that click.
            // Capturing locals by reference works for the same reason: they are still alive when
            // the handler is called.
            KVZDialogs::setNextHandler([&](QDialog* dialog) {
                // Read before the dialog is shown, so it is the position the program chose and not
                // one the window system may have moved it to.
                at = dialog->pos();
                // Another dialog, or a picker that does not become active, is turned down without
                // any key. keptOpen then stays false and the check after the key click fails.
                if (dialog != time->picker() || !showModal(dialog))
                    return int(QDialog::Rejected);
                // The picker takes the focus away from the field. For a table cell the editor must
                // outlive that, or there would be nothing left to receive the chosen time.
                keptOpen = time->isPickerOpen() && editorOpen(time);
                // On the hours the arrows choose; Down from the lower row stays there.
                for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
                    pressInPopup(key);
                // The hour has gone from 8 to 9 with Right and on to 21 with Down. In the minutes
                // the two Rights lead from 30 over 35 to 40, and the two Ups and the Left must end
                // on 05, which makes the 21:05 expected below.
                pressInPopup(Qt::Key_Tab); // to the minutes, on ":30"
                // On the minutes they only move: a minute confirms at once.
                for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left})
                    pressInPopup(key);
                // Checked before Return: had one of the arrows confirmed a minute, the dialog
                // would be closed by now and Return would go elsewhere.
                keptOpen = keptOpen && dialog->isVisible();
                pressInPopup(Qt::Key_Return);
                return dialog->result();
            });
            QTest::keyClick(time, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(KVZDialogs::shown(), QStringList{"KVZTimePickerWidget"});
            QVERIFY(keptOpen);
            QCOMPARE(at, under);
            QCOMPARE(time->text(), QString("21:05"));
        } else {
            // The calendar gets no handler: the key click returns while it is open, and the test
            // goes on from outside.
            auto* date = qobject_cast<KVZDateEdit*>(edit);
            QVERIFY(date);
            QTest::keyClicks(date, "3.6.24");
            QTest::keyClick(date, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(date->calendar()->isVisible());
            QCOMPARE(date->calendar()->pos(), under);
            // Becoming the active window depends on the window system and can take a moment after
            // show, so the test waits, but no longer than the watchdog time.
            QVERIFY(QTest::qWaitFor([date] { return QApplication::activeWindow() == date->calendar(); },
                                    KvzTest::WatchdogMs));
            QVERIFY(date->calendar()->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(editorOpen(date));
            // One day to the right of the typed 3 June is 4 June. The expected text also shows the
            // short input "3.6.24" turned into the full form with a four-digit year.
            pressInPopup(Qt::Key_Right);
            pressInPopup(Qt::Key_Return);
            QVERIFY(!date->calendar()->isVisible());
            QCOMPARE(date->text(), QString("04.06.2024"));
        }
        const QVariant chosen = time ? QVariant(QTime(21, 5)) : QVariant(QDate(2024, 6, 4));
        // Activation returns to the editor's window with the same delay, and the focus widget can
        // be compared only once that has happened.
        QVERIFY(QTest::qWaitFor([edit] { return QApplication::activeWindow() == edit->window(); },
                                KvzTest::WatchdogMs));
        QCOMPARE(QApplication::focusWidget(), edit);
        QVERIFY(editorOpen(edit));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // In a table the chosen value is so far only in the cell editor. Tab leaves the cell and
        // hands the value to the model, so this has to come after the check that the editor is
        // still open. The model must hold a time or a date, not the text.
        if (view) {
            QTest::keyClick(edit, Qt::Key_Tab);
            QCOMPARE(view->model()->data(cell, Qt::EditRole), chosen);
        }
    }

    void keysOpenTheList_data()
    {
        addKeyRows({{"Wetter", "entrydataEnvWeather1"},
                    {"Niederschlag", "entrydataEnvWeather2"},
                    {"Wind", "entrydataEnvWeather3"},
                    {"filled company cell", "entrydataDfcy/company_id"}});
    }

    // Alt+Down and F4 open the list the arrow opens: the learned texts of a field, the
    // companies of a company cell, whose cell keeps its company.
    void keysOpenTheList()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        if (!field.contains('/')) {
            // A missing field gives null, which the cast passes on, so the one check below covers
            // a missing field, a wrong type and a field without a completer.
            auto* edit = qobject_cast<KVZCompleterLineEdit*>(focusedField(field));
            QVERIFY(edit && edit->ownCompleter());
            KVZCompleter* list = edit->ownCompleter();
            for (const char* text : {"Sonnig", "Regen"})
                list->appendEntry(text);
            QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(list->popup()->isVisible());
            // The rows of the pop-up are compared with the completer's entries as a set: both
            // lists are sorted first, because the order shown is not the point here. The two added
            // texts are looked for separately, so that two empty lists cannot pass.
            QStringList shown;
            for (int row = 0; row < list->popup()->model()->rowCount(); ++row)
                shown << KVZCompleter::entryOf(list->popup()->model()->index(row, 0));
            QStringList learned = list->entryList();
            QVERIFY(learned.contains("Regen") && learned.contains("Sonnig"));
            shown.sort();
            learned.sort();
            QCOMPARE(shown, learned);
            // Opening the list must not choose from it: the focus stays in the field and the field
            // stays empty.
            QCOMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(edit->text(), QString());
            QVERIFY(KVZMessageBox::shown().isEmpty());
            return;
        }
        // The cell refers to a company by its id, so a company is entered and submitted first, and
        // the id is read from the submitted row. That id then goes into the deficiency row before
        // any editor is opened.
        const int row = doc()->appendCompany2();
        KVZSqlTableModel* companies = doc()->modelCompany2();
        companies->setData(row, QStringLiteral("company"), QStringLiteral("Alpha Bau"));
        companies->setData(row, QStringLiteral("type"), QStringLiteral("Abbruch"));
        QVERIFY(companies->submitAll());
        const int company = companies->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        view = editor->findChild<KVZTableView*>(field.section('/', 0, 0));
        QVERIFY(view);
        showWith(view);
        auto* model = qobject_cast<KVZSqlTableModel*>(view->model());
        QVERIFY(model && model->rowCount() > 0);
        cell = model->index(0, model->fieldIndex(field.section('/', 1)));
        QVERIFY(model->setData(cell, company));
        QVERIFY(model->submitAll());
        view->setFocus();
        view->setCurrentIndex(cell);
        // No editor is open beforehand, so the single key has to open both the cell's editor and
        // the list in it.
        QVERIFY(!view->indexWidget(cell));
        QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto* picker = qobject_cast<CKzCompanyComboBox*>(view->indexWidget(cell));
        QVERIFY(picker);
        QVERIFY(QTest::qWaitFor([picker] { return picker->view()->isVisible(); }, KvzTest::WatchdogMs));
        // The company must survive in three places: as the picker's current id, in its visible
        // text and in the model's cell.
        QCOMPARE(picker->currentData().toInt(), company);
        QVERIFY(picker->currentText().contains("Alpha Bau"));
        QCOMPARE(model->data(cell, Qt::EditRole).toInt(), company);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void oneKeyOpensTheListOfACompanyEditorOpenedByTab_data()
    {
        addKeyRows({{"Geräte und Maschinen", "entrydataEquipment"}});
    }

    // "Crane" Tab Tab in a new row opens the company cell's editor with its list: F4 or Alt+Down
    // typed on keeps it open, and after Escape closed it, one of them opens it again.
    void oneKeyOpensTheListOfACompanyEditorOpenedByTab()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const int row = doc()->appendCompany2();
        KVZSqlTableModel* companies = doc()->modelCompany2();
        companies->setData(row, QStringLiteral("company"), QStringLiteral("Alpha Bau"));
        QVERIFY(companies->submitAll());
        view = editor->findChild<KVZTableView*>(field);
        QVERIFY(view);
        showWith(view);
        view->setFocus();
        view->addButton()->click();
        KvzTest::typeKeys(QStringLiteral("Crane"));
        KvzTest::pressKey(Qt::Key_Tab);
        KvzTest::pressKey(Qt::Key_Tab);
        // Taken after the two Tabs, since they move the current cell. The column is compared
        // first, so that a changed column order shows up here and not as a missing picker.
        cell = view->currentIndex();
        QCOMPARE(cell.column(), view->kvzModel()->fieldIndex(QStringLiteral("company_id")));
        auto* picker = qobject_cast<CKzCompanyComboBox*>(view->indexWidget(cell));
        QVERIFY(picker);
        QVERIFY(picker->view()->isVisible());

        KvzTest::pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(picker->view()->isVisible());
        KvzTest::pressKey(Qt::Key_Escape);
        QVERIFY(!picker->view()->isVisible());
        // Escape may close only the list. The cell must still hold the same editor object, not a
        // new one, for the next key to act on it.
        QCOMPARE(view->indexWidget(cell), picker);
        KvzTest::pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(picker->view()->isVisible());
        QCOMPARE(view->indexWidget(cell), picker);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Return takes the time the picker shows, wherever its focus is: on the hours, on the
    // minutes, on OK.
    void returnTakesTheTimeShown_data()
    {
        QTest::addColumn<QList<int>>("keys"); // before Return
        QTest::addColumn<QString>("time");
        // All rows start from 8:30. Right on the hours gives 9, Right on the minutes goes from 30
        // to 35, and a second Tab reaches OK without changing the time.
        QTest::newRow("on the hours") << QList<int>{Qt::Key_Right} << "09:30";
        QTest::newRow("on the hours, as it opened") << QList<int>{} << "08:30";
        QTest::newRow("on the minutes") << QList<int>{Qt::Key_Right, Qt::Key_Tab, Qt::Key_Right} << "09:35";
        QTest::newRow("on OK") << QList<int>{Qt::Key_Right, Qt::Key_Tab, Qt::Key_Tab} << "09:30";
    }

    void returnTakesTheTimeShown()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, time);
        auto* field = qobject_cast<KVZTimeEdit*>(focusedField(QStringLiteral("entrydataInspectionTimeFrom")));
        QVERIFY(field);
        QTest::keyClicks(field, "8:30");
        bool closed = false;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            if (!showModal(dialog))
                return int(QDialog::Rejected);
            for (int key : keys)
                pressInPopup(key);
            pressInPopup(Qt::Key_Return);
            // Noted before the hide() below, which would make the dialog invisible in any case and
            // so cover up a Return that did not close it.
            closed = !dialog->isVisible();
            dialog->hide();
            return dialog->result();
        });
        QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(closed);
        QCOMPARE(field->text(), time);
    }

    // Escape closes the picker or the calendar and leaves the field as it was, focused.
    void escapeKeepsTheField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("Datum") << "entrydataInspectionDate";
        QTest::newRow("Uhrzeit von") << "entrydataInspectionTimeFrom";
        QTest::newRow("time cell") << "entrydataTelephoneNotice/time";
        QTest::newRow("date cell") << "entrydataDfcy/date";
    }

    void escapeKeepsTheField()
    {
        QFETCH(QString, field);
        QLineEdit* edit = focusedField(field);
        QVERIFY(edit);
        if (auto* time = qobject_cast<KVZTimeEdit*>(edit)) {
            QTest::keyClicks(time, "8:30");
            KVZDialogs::setNextHandler([&](QDialog* dialog) {
                if (!showModal(dialog))
                    return int(QDialog::Accepted);
                // Moves the picker away from 8:30 first. Otherwise the field would read 08:30
                // whether the choice was dropped or taken over.
                pressInPopup(Qt::Key_Right);
                pressInPopup(Qt::Key_Escape);
                return dialog->result();
            });
            QTest::keyClick(time, Qt::Key_F4);
            QCOMPARE(KVZDialogs::shown(), QStringList{"KVZTimePickerWidget"});
            QCOMPARE(time->text(), QString("08:30"));
        } else {
            auto* date = qobject_cast<KVZDateEdit*>(edit);
            QTest::keyClicks(date, "03.06.2024");
            QTest::keyClick(date, Qt::Key_F4);
            QVERIFY(QTest::qWaitFor([date] { return QApplication::activeWindow() == date->calendar(); },
                                    KvzTest::WatchdogMs));
            // As with the time, the calendar is moved to 4 June before Escape, so that a date
            // taken over by mistake would be visible in the field.
            pressInPopup(Qt::Key_Right);
            pressInPopup(Qt::Key_Escape);
            QVERIFY(!date->calendar()->isVisible());
            QCOMPARE(date->text(), QString("03.06.2024"));
        }
        QVERIFY(QTest::qWaitFor([edit] { return QApplication::activeWindow() == edit->window(); },
                                KvzTest::WatchdogMs));
        QCOMPARE(QApplication::focusWidget(), edit);
        QVERIFY(editorOpen(edit));
    }
};

KVZ_TEST_MAIN(TstPopupKeys)
#include "tst_popupkeys.moc"
