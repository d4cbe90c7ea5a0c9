#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "kvzclock.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzmaildialog.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzprojectdatawidget.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztimerecordingwidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
using Section = KVZDocument::EntrySection;

// A report table: its view, its section and a text cell to type into.
struct Table
{
    const char* name;
    const char* view;
    Section section;
    const char* text;
};

const QList<Table>& tables()
{
    static const QList<Table> list{
        {"Anwesende", "entrydataAttendees", KVZDocument::SectionAttendee, "comment"},
        {"Arbeitskräfte", "entrydataWorkforce", KVZDocument::SectionWorkforce, "comment"},
        {"Verzögerungen", "entrydataDelay", KVZDocument::SectionDelay, "description"},
        {"Behinderungen", "entrydataObstruction", KVZDocument::SectionObstruction, "description"},
        {"Mängel", "entrydataDfcy", KVZDocument::SectionDfcy, "description"},
        {"Abnahmen", "entrydataAcceptance", KVZDocument::SectionAcceptance, "description"},
        {"Weisungen", "entrydataDirective", KVZDocument::SectionDirective, "description"},
        {"Zusatzleistungen", "entrydataAuxiliaryService", KVZDocument::SectionAuxiliaryservice,
         "description"},
        {"Wichtige Baumaßnahmen", "entrydataConstructionMeasures", KVZDocument::SectionConstructionmeasure,
         "description"},
        {"Baustoffe", "entrydataConstructionMaterial", KVZDocument::SectionConstructionmaterial, "material"},
        {"Lieferungen", "entrydataScheduledDelivery", KVZDocument::SectionScheduleddelivery,
         "deliverynumber"},
        {"Telefonnotizen", "entrydataTelephoneNotice", KVZDocument::SectionTelephoneNotice, "description"},
        {"Bedenkenanmeldungen", "entrydataConcern", KVZDocument::SectionConcern, "description"},
        {"Geräte und Maschinen", "entrydataEquipment", KVZDocument::SectionEquipment, "equipment"},
    };
    return list;
}

// How the user gets a new row, and how the user leaves it.
enum class Add
{
    Plus,
    TabFromTheLastCell,
    DoubleClickBelow
};
enum class Leave
{
    TabPastIt,
    ShiftTabPastIt,
    Escape,
    ClickElsewhere,
    ClickAnotherRow,
    ReportSwitch,
    SaveOrPrint
};

const QList<QPair<const char*, Leave>>& leaveWays()
{
    static const QList<QPair<const char*, Leave>> ways{{"Tab past it", Leave::TabPastIt},
                                                       {"Shift+Tab past it", Leave::ShiftTabPastIt},
                                                       {"Escape", Leave::Escape},
                                                       {"click elsewhere", Leave::ClickElsewhere},
                                                       {"click on another row", Leave::ClickAnotherRow},
                                                       {"report switch", Leave::ReportSwitch},
                                                       {"save or print", Leave::SaveOrPrint}};
    return ways;
}

bool holdsFocus(const QWidget* widget)
{
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == widget)
            return true;
    }
    return false;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A pop-up (a company cell's list) goes with a click beside it, as a first click does.
void closePopups()
{
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-5, -5));
        settle();
    }
}
} // namespace

Q_DECLARE_METATYPE(Add)
Q_DECLARE_METATYPE(Leave)

// Rows added in the report's tables and the time recording, by Tab past the last cell, by
// "+" and by a double click below the rows: stored only when something was typed or chosen
// in them.
class TstNewRows : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

    QLineEdit* elsewhere = nullptr;
    QTemporaryDir folder;

    KVZTableView* sectionTable(const char* name)
    {
        auto* view = editor->findChild<KVZTableView*>(QLatin1String(name));
        if (view)
            showWith(view);
        return view;
    }

    int storedRows(const QString& table)
    {
        return diary
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE entry_id = %2").arg(table).arg(ids.at(0)))
            .toInt();
    }

    bool isStored(const QString& table, int id)
    {
        return diary->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = %2").arg(table).arg(id))
                   .toInt() == 1;
    }

    // The last cell of the last row that opens an editor, opened by a double click.
    static bool openLastCell(KVZTableView* view)
    {
        const QHeaderView* header = view->horizontalHeader();
        const int row = view->model()->rowCount() - 1;
        for (int visual = header->count() - 1; visual >= 0; --visual) {
            const QModelIndex cell = view->model()->index(row, header->logicalIndex(visual));
            if (header->isSectionHidden(cell.column()))
                continue;
            view->scrollTo(cell);
            KvzTest::doubleClickCell(view, cell);
            settle();
            closePopups();
            if (view->indexWidget(cell))
                return true;
        }
        return false;
    }

    // Adds a row the way given; answers its id, 0 when none came.
    static int addRow(KVZTableView* view, Add how)
    {
        KVZSqlTableModel* model = view->kvzModel();
        const int rows = model->rowCount();
        if (how == Add::Plus) {
            QTest::mouseClick(view->addButton(), Qt::LeftButton);
        } else if (how == Add::DoubleClickBelow) {
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               QPoint(5, view->viewport()->height() - 5));
        } else {
            if (!openLastCell(view))
                return 0;
            KvzTest::pressKey(Qt::Key_Tab);
        }
        settle();
        if (model->rowCount() != rows + 1)
            return 0;
        return model->data(rows, QStringLiteral("id"), Qt::EditRole).toInt();
    }

    // Tab until the current cell is the column's.
    static bool tabTo(KVZTableView* view, const QString& column)
    {
        const int target = view->kvzModel()->fieldIndex(column);
        for (int step = 0; step < 12 && view->currentIndex().column() != target; ++step) {
            KvzTest::pressKey(Qt::Key_Tab);
            settle();
        }
        return view->currentIndex().column() == target && view->indexWidget(view->currentIndex());
    }

    // A click on the first shown cell of the first row; that cell.
    static QModelIndex clickFirstRow(KVZTableView* view)
    {
        closePopups();
        const QHeaderView* header = view->horizontalHeader();
        int column = 0;
        while (header->isSectionHidden(column))
            ++column;
        const QModelIndex cell = view->model()->index(0, column);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        settle();
        return cell;
    }

    void leave(KVZTableView* view, Leave how)
    {
        switch (how) {
        case Leave::TabPastIt:
            for (int step = 0; step < 30 && holdsFocus(view); ++step) {
                KvzTest::pressKey(Qt::Key_Tab);
                settle();
            }
            QVERIFY2(!holdsFocus(view), "Tab never left the table");
            break;
        case Leave::ShiftTabPastIt:
            KvzTest::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
            settle();
            break;
        case Leave::Escape:
            // An open list goes with the first Escape.
            for (int step = 0; step < 2; ++step) {
                const bool listOpen = QApplication::activePopupWidget() != nullptr;
                KvzTest::pressKey(Qt::Key_Escape);
                settle();
                if (!listOpen)
                    break;
            }
            break;
        case Leave::ClickElsewhere:
            closePopups();
            QTest::mouseClick(elsewhere, Qt::LeftButton);
            settle();
            QCOMPARE(QApplication::focusWidget(), elsewhere);
            break;
        case Leave::ClickAnotherRow: {
            const QModelIndex other = clickFirstRow(view);
            QCOMPARE(view->currentIndex(), other);
            break;
        }
        case Leave::ReportSwitch:
            QVERIFY(editor->gotoRow(1));
            break;
        case Leave::SaveOrPrint:
            // What the window's save and print commands call first.
            QVERIFY(KVZShellHooks::callSubmitEdits());
            break;
        }
    }

    // Prints the first report to a PDF; its text.
    QString printed(const QString& name)
    {
        const QString file = folder.filePath(name);
        CKzPrintoutReport printout(nullptr, {ids.at(0)});
        printout.print(CKzPrintout::Pdf, file, false, QString());
        QString text;
        for (int page = 0; page < KvzTest::pdfPages(file); ++page)
            text += KvzTest::pdfPageText(file, page);
        return text;
    }

    // The workforce row "4 | Maurer | 26,00" of a time record of four bricklayers from 7:00
    // to 14:00 with 30 minutes of breaks; the row's id.
    int workforceWithTimeRecord()
    {
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(ids.at(0));
        const int id = workforce->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        KVZSqlTableModel* times = doc()->modelEntryTimeRecording(ids.at(0));
        const int row = doc()->appendEntryTimeRecording(ids.at(0), id);
        times->setData(row, QStringLiteral("person_count"), 4);
        times->setData(row, QStringLiteral("person_type"), QStringLiteral("Maurer"));
        times->setData(row, QStringLiteral("time_from"), QTime(7, 0));
        times->setData(row, QStringLiteral("time_to"), QTime(14, 0));
        times->setData(row, QStringLiteral("breaks"), 30);
        times->setData(row, QStringLiteral("hours"), 26.0);
        workforce->setData(0, QStringLiteral("person_count"), 4);
        workforce->setData(0, QStringLiteral("person_type"), QStringLiteral("Maurer"));
        workforce->setData(0, QStringLiteral("man_hours"), 26.0);
        return times->submitAll() && workforce->submitAll() ? id : 0;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CKzPrintoutReport::pdfOpenDelay = 0;
        CKzConfig::self()->set_default_values();
    }

    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZClock::setNow(QDateTime(QDate(2024, 6, 10), QTime(7, 5)));
        KVZShellHooks::reset();
        QVERIFY(setUpEditor(1));
        editor->actionGoto(0);
        KVZShellHooks::instance().submitEdits = [this] { return editor->submitBeforeLeaving(); };
        KVZShellHooks::instance().currentReport = [this] { return editor->currentReportId(); };
        elsewhere = new QLineEdit(editor.get());
        elsewhere->setGeometry(0, 0, 80, 20);
        elsewhere->show();
    }

    void cleanup()
    {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        tearDownEditor();
        KVZClock::reset();
        KVZShellHooks::reset();
        KVZDialogs::clearShown();
    }

    // "+" in each report table, and the row left without a key typed into it: it is taken
    // back without a word, whichever way it is left, the diary is not marked as changed,
    // and the file holds the rows it held. Tab past it leaves the table.
    void untouchedRowIsNotStored_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<Leave>("how");
        for (int i = 0; i < tables().size(); ++i) {
            for (const auto& way : leaveWays())
                QTest::addRow("%s, %s", tables().at(i).name, way.first) << i << way.second;
        }
    }

    void untouchedRowIsNotStored()
    {
        QFETCH(int, table);
        QFETCH(Leave, how);
        KVZTableView* view = sectionTable(tables().at(table).view);
        QVERIFY(view);
        KVZSqlTableModel* model = view->kvzModel();
        const int report = editor->currentReportId();
        const int rows = model->rowCount();
        const int stored = storedRows(model->tableName());
        KVZDocument::setModified(false);
        const int id = addRow(view, Add::Plus);
        QVERIFY(id > 0);
        QVERIFY(holdsFocus(view->indexWidget(view->currentIndex())));

        leave(view, how);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // A report left lets go of its models: its rows as the program reads them again.
        model = doc()->modelEntrySection(tables().at(table).section, report);
        QCOMPARE(model->rowCount(), rows);
        // Shift+Tab goes on into the row before, whose cell is opened (and filled) as the user's.
        if (how != Leave::ShiftTabPastIt)
            QVERIFY2(!KVZDocument::isModified(), "the diary is marked as changed");
        QVERIFY(editor->submitBeforeLeaving());
        QVERIFY(!isStored(model->tableName(), id));
        QCOMPARE(storedRows(model->tableName()), stored);
    }

    // Every way to a new row gives a provisional one, left by every way; a second "+" on an
    // untouched row gives no second row. Twelve Tabs from "Notiz" leave no row and the table.
    void everyNewRowIsProvisional_data()
    {
        QTest::addColumn<Add>("add");
        QTest::addColumn<Leave>("how");
        const QList<QPair<const char*, Add>> adds{{"Tab from the last cell", Add::TabFromTheLastCell},
                                                  {"double click below the rows", Add::DoubleClickBelow},
                                                  {"+", Add::Plus}};
        for (const auto& add : adds) {
            for (const auto& way : leaveWays())
                QTest::addRow("%s, %s", add.first, way.first) << add.second << way.second;
        }
    }

    void everyNewRowIsProvisional()
    {
        QFETCH(Add, add);
        QFETCH(Leave, how);
        KVZTableView* view = sectionTable("entrydataEquipment");
        QVERIFY(view);
        KVZSqlTableModel* model = view->kvzModel();
        const int report = editor->currentReportId();
        const int rows = model->rowCount();
        const int stored = storedRows(model->tableName());
        QVERIFY(addRow(view, add) > 0);
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        settle();
        QCOMPARE(model->rowCount(), rows + 1);

        leave(view, how);
        model = doc()->modelEntryEquipment(report);
        QCOMPARE(model->rowCount(), rows);
        QVERIFY(editor->submitBeforeLeaving());
        QCOMPARE(storedRows(model->tableName()), stored);
    }

    void twelveTabsFromTheLastCell()
    {
        KVZTableView* view = sectionTable("entrydataEquipment");
        QVERIFY(view);
        KVZSqlTableModel* model = view->kvzModel();
        const int stored = storedRows(model->tableName());
        QVERIFY(openLastCell(view));
        for (int i = 0; i < 12; ++i) {
            KvzTest::pressKey(Qt::Key_Tab);
            settle();
        }
        QVERIFY(!holdsFocus(view));
        QVERIFY(QApplication::focusWidget());
        QVERIFY(editor->submitBeforeLeaving());
        QCOMPARE(storedRows(model->tableName()), stored);
    }

    // Another window taking the focus for a while (another program, a dialog such as the
    // company form of "Neu...") is no leaving: the new row stays with its cell open, and a
    // value typed when the focus is back keeps it; a row left untouched after such a visit
    // goes as ever.
    void anotherWindowIsNoLeaving()
    {
        KVZTableView* view = sectionTable("entrydataConcern");
        QVERIFY(view);
        KVZSqlTableModel* model = view->kvzModel();
        const int stored = storedRows(model->tableName());
        for (const bool typing : {true, false}) {
            const int id = addRow(view, Add::Plus);
            QVERIFY(id > 0);
            QWidget* cellEditor = view->indexWidget(view->currentIndex());
            QVERIFY(cellEditor);
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
            settle();
            QCOMPARE(model->data(model->rowCount() - 1, QStringLiteral("id"), Qt::EditRole).toInt(), id);
            other.hide();
            QApplication::setActiveWindow(editor.get());
            QVERIFY(QTest::qWaitForWindowActive(editor.get()));
            settle();
            QCOMPARE(QApplication::focusWidget(), cellEditor);
            if (typing) {
                KvzTest::typeKeys(QStringLiteral("Statik"));
                KvzTest::pressKey(Qt::Key_Tab);
            } else {
                KvzTest::pressKey(Qt::Key_Escape);
            }
            settle();
            QVERIFY(editor->submitBeforeLeaving());
            QCOMPARE(isStored(model->tableName(), id), typing);
        }
        QCOMPARE(storedRows(model->tableName()), stored + 1);
    }

    // One value typed into the new row keeps it, whichever way it is left then; only a row
    // added after it and left untouched goes.
    void typedRowIsKept_data() { untouchedRowIsNotStored_data(); }

    void typedRowIsKept()
    {
        QFETCH(int, table);
        QFETCH(Leave, how);
        const Table& t = tables().at(table);
        KVZTableView* view = sectionTable(t.view);
        QVERIFY(view);
        // The report left lets go of its models: the table is named by its name.
        const QString tableName = view->kvzModel()->tableName();
        const int stored = storedRows(tableName);
        const int id = addRow(view, Add::Plus);
        QVERIFY(id > 0);
        QVERIFY(tabTo(view, QLatin1String(t.text)));
        KvzTest::typeKeys(QStringLiteral("Kante 7"));
        KvzTest::pressKey(Qt::Key_Tab);
        settle();

        leave(view, how);
        QVERIFY(editor->submitBeforeLeaving());
        QVERIFY(isStored(tableName, id));
        QCOMPARE(diary
                     ->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3")
                                  .arg(QLatin1String(t.text), tableName)
                                  .arg(id))
                     .toString(),
                 QStringLiteral("Kante 7"));
        QCOMPARE(storedRows(tableName), stored + 1);
    }

    // The report printed after rows were added and left untouched in "Geräte und Maschinen"
    // (Tab past "Notiz"), "Anwesende" ("+"), "Arbeitskräfte" (a double click) and "Wichtige
    // Baumaßnahmen" ("+", its times made by the program) is the report printed before: no
    // empty box, no entry "22:36 - 22:36 Uhr". A value typed into a new row is printed.
    void untouchedRowsAreNotPrinted()
    {
        KVZClock::setNow(QDateTime(QDate(2024, 6, 10), QTime(22, 36)));
        QVERIFY(editor->submitBeforeLeaving());
        const QString before = printed(QStringLiteral("before.pdf"));
        QVERIFY(!before.isEmpty());
        QVERIFY(!before.contains(QStringLiteral("22:36")));

        KVZTableView* equipment = sectionTable("entrydataEquipment");
        QVERIFY(equipment && openLastCell(equipment));
        for (int i = 0; i < 12; ++i)
            KvzTest::pressKey(Qt::Key_Tab);
        settle();
        KVZTableView* attendees = sectionTable("entrydataAttendees");
        QVERIFY(addRow(attendees, Add::Plus) > 0);
        leave(attendees, Leave::ClickElsewhere);
        KVZTableView* workforce = sectionTable("entrydataWorkforce");
        QVERIFY(addRow(workforce, Add::DoubleClickBelow) > 0);
        leave(workforce, Leave::Escape);
        KVZTableView* measures = sectionTable("entrydataConstructionMeasures");
        QVERIFY(addRow(measures, Add::Plus) > 0);
        QVERIFY(editor->submitBeforeLeaving());
        QCOMPARE(printed(QStringLiteral("after.pdf")), before);

        QVERIFY(addRow(measures, Add::Plus) > 0);
        KvzTest::typeKeys(QStringLiteral("Betonage Decke"));
        KvzTest::pressKey(Qt::Key_Tab);
        QVERIFY(editor->submitBeforeLeaving());
        const QString typed = printed(QStringLiteral("typed.pdf"));
        QVERIFY(typed.contains(QStringLiteral("Betonage Decke")));
        QVERIFY(typed.contains(QStringLiteral("22:36")));
    }

    // The time recording of a workforce row: a record added by "+" or by Tab past "Σ" and left
    // untouched is not stored by OK, whichever way it was left; the workforce row keeps its
    // totals. One value typed keeps it.
    void timeRecordLeftUntouched_data()
    {
        QTest::addColumn<Add>("add");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        const QList<QPair<const char*, Add>> adds{{"+", Add::Plus}, {"Tab past Σ", Add::TabFromTheLastCell}};
        for (const auto& add : adds) {
            for (const char* how : {"Tab past it", "Shift+Tab past it", "Escape", "OK"}) {
                QTest::addRow("%s, %s", add.first, how) << add.second << how << "";
                QTest::addRow("%s, typed, %s", add.first, how) << add.second << how << "3";
            }
        }
    }

    void timeRecordLeftUntouched()
    {
        QFETCH(Add, add);
        QFETCH(QString, how);
        QFETCH(QString, typed);
        const int workforceId = workforceWithTimeRecord();
        QVERIFY(workforceId > 0);
        const QString count =
            QStringLiteral("SELECT COUNT(*) FROM entry_time_recording WHERE workforce_id = %1")
                .arg(workforceId);
        QCOMPARE(diary->scalar(count).toInt(), 1);
        int newId = 0;
        QString failure;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            KVZTableView* view = dialog->ui.tableViewTimeRecording;
            newId = addRow(view, add);
            if (newId <= 0) {
                failure = "no record added";
                return int(QDialog::Rejected);
            }
            if (!typed.isEmpty()) {
                KvzTest::typeKeys(typed);
                KvzTest::pressKey(Qt::Key_Tab);
                settle();
            }
            if (how == "Tab past it") {
                for (int step = 0; step < 30 && holdsFocus(view); ++step) {
                    KvzTest::pressKey(Qt::Key_Tab);
                    settle();
                }
                if (holdsFocus(view))
                    failure = "Tab never left the table";
            } else if (how == "Shift+Tab past it") {
                for (int step = 0; step < 3; ++step)
                    KvzTest::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
            } else if (how == "Escape") {
                KvzTest::pressKey(Qt::Key_Escape);
                settle();
                if (!dialog->isVisible())
                    failure = "Escape closed the dialog";
            }
            settle();
            QTest::mouseClick(dialog->ui.pushButtonOk, Qt::LeftButton);
            return dialog->result();
        });
        QCOMPARE(KVZTimeRecordingWidget::run(editor.get(), doc(), workforceId, ids.at(0)),
                 int(QDialog::Accepted));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(diary->scalar(count).toInt(), typed.isEmpty() ? 1 : 2);
        const QString record = QStringLiteral("SELECT person_count FROM entry_time_recording WHERE id = %1");
        QCOMPARE(diary->scalar(record.arg(newId)).toInt(), typed.isEmpty() ? 0 : 3);
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(ids.at(0));
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("person_count"), Qt::EditRole).toInt(),
                 typed.isEmpty() ? 4 : 7);
        QCOMPARE(workforce->dataById(workforceId, QStringLiteral("man_hours"), Qt::EditRole).toDouble(),
                 26.0);
    }

    // "+" in the time recording and the record left untouched, taken back by Escape in it or
    // left with its cell still open: Escape, Cancel and the close button then leave without a
    // question, and the diary is not marked as changed.
    void takenBackTimeRecordIsNoChange_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("escapeFirst");
        for (const char* how : {"Escape", "Cancel", "close button"})
            QTest::addRow("Escape in the record, %s", how) << how << true;
        for (const char* how : {"Cancel", "close button"})
            QTest::addRow("its cell still open, %s", how) << how << false;
    }

    void takenBackTimeRecordIsNoChange()
    {
        QFETCH(QString, how);
        QFETCH(bool, escapeFirst);
        const int workforceId = workforceWithTimeRecord();
        QVERIFY(workforceId > 0);
        KVZDocument::setModified(false);
        QString failure;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            KVZTableView* view = dialog->ui.tableViewTimeRecording;
            if (addRow(view, Add::Plus) <= 0) {
                failure = "no record added";
                return int(QDialog::Rejected);
            }
            if (escapeFirst) {
                KvzTest::pressKey(Qt::Key_Escape);
                settle();
                if (view->model()->rowCount() != 1)
                    failure = "the record stayed";
            }
            if (how == "Escape")
                KvzTest::pressKey(Qt::Key_Escape);
            else if (how == "Cancel")
                QTest::mouseClick(dialog->ui.pushButtonCancel, Qt::LeftButton);
            else
                KvzTest::requestClose(dialog);
            settle();
            if (dialog->isVisible())
                failure += " the dialog stayed open";
            return dialog->result();
        });
        QCOMPARE(KVZTimeRecordingWidget::run(editor.get(), doc(), workforceId, ids.at(0)),
                 int(QDialog::Rejected));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY2(!KVZDocument::isModified(), "the diary is marked as changed");
    }

    // The tables of the dialogs that add rows for typing: both company lists of "Stammdaten"
    // and the recipients of an address list in "E-Mail senden". A row added by "+" and left
    // untouched is taken back, whichever way it is left, and the dialog's OK stores no empty
    // row; the diary and its company lists are not marked as changed.
    void untouchedDialogRowIsNotStored_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("how");
        for (const char* table : {"company list 1", "company list 2", "recipients"}) {
            for (const char* how : {"Tab past it", "Shift+Tab past it", "Escape", "click elsewhere",
                                    "click on another row", "OK"})
                QTest::addRow("%s, %s", table, how) << QString::fromLatin1(table) << QString::fromLatin1(how);
        }
    }

    void untouchedDialogRowIsNotStored()
    {
        QFETCH(QString, table);
        QFETCH(QString, how);
        const bool mail = table == "recipients";
        const int row = doc()->appendCompany2();
        doc()->modelCompany2()->setData(row, QStringLiteral("company"), QStringLiteral("Elektro Huber"));
        QVERIFY(doc()->modelCompany2()->submitAll());
        const int list = doc()->modelAddresslist()->data(doc()->appendAddresslist(), QStringLiteral("id"),
                                                         Qt::EditRole).toInt();
        QVERIFY(doc()->modelAddresslist()->submitAll());
        doc()->appendAddresslistItem(list, true, false);
        QVERIFY(doc()->modelAddresslistItem(list)->submitAll());
        const QString count = mail ? QStringLiteral("SELECT COUNT(*) FROM addresslist_item")
                                   : QStringLiteral("SELECT COUNT(*) FROM company");
        const int stored = diary->scalar(count).toInt();
        KVZDocument::setModified(false);
        doc()->companiesModified = false;

        KVZProjectDataWidget data(editor.get());
        KVZMailDialog mailDialog(editor.get());
        KVZTableView* view = nullptr;
        KVZTableView* other = nullptr;
        QAbstractButton* ok = nullptr;
        if (mail) {
            mailDialog.slotDocumentOpened(doc());
            view = mailDialog.ui.tableViewAddresslistItem;
            other = mailDialog.ui.tableViewAddresslist;
            ok = mailDialog.ui.pushButtonClose;
        } else {
            data.slotDocumentOpened(doc());
            data.activateTab(KVZProjectDataWidget::CompanyListPage);
            const bool first = table == "company list 1";
            view = first ? data.ui.tableViewCompanies1 : data.ui.tableViewCompanies2;
            other = first ? data.ui.tableViewCompanies2 : data.ui.tableViewCompanies1;
            ok = data.ui.pushButtonOk;
        }
        QString failure;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            settle();
            if (mail)
                QTest::mouseClick(other->viewport(), Qt::LeftButton, {},
                                  other->visualRect(other->model()->index(0, 1)).center());
            settle();
            const int rows = view->model() ? view->model()->rowCount() : -1;
            if (rows < 1 || addRow(view, Add::Plus) <= 0) {
                failure = "no row added";
                return int(QDialog::Rejected);
            }
            if (how == "Tab past it") {
                for (int step = 0; step < 30 && holdsFocus(view); ++step) {
                    KvzTest::pressKey(Qt::Key_Tab);
                    settle();
                }
                if (holdsFocus(view))
                    failure = "Tab never left the table";
            } else if (how == "Shift+Tab past it") {
                KvzTest::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
            } else if (how == "Escape") {
                KvzTest::pressKey(Qt::Key_Escape);
            } else if (how == "click elsewhere") {
                clickFirstRow(other);
            } else if (how == "click on another row") {
                clickFirstRow(view);
            }
            settle();
            if (how != "OK" && (!view->model() || view->model()->rowCount() != rows))
                failure += " the row stayed";
            closePopups();
            QTest::mouseClick(ok, Qt::LeftButton);
            return dialog->result();
        });
        QCOMPARE(mail ? mailDialog.exec() : data.exec(), int(QDialog::Accepted));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(diary->scalar(count).toInt(), stored);
        QVERIFY(!doc()->companiesModified);
        // Shift+Tab goes on into the row before and opens its cell.
        if (how != "Shift+Tab past it")
            QVERIFY2(!KVZDocument::isModified(), "the diary is marked as changed");
    }
};

KVZ_TEST_MAIN(TstNewRows)
#include "tst_newrows.moc"
