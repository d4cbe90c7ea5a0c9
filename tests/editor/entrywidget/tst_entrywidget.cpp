/*
 * Checks the report editor as a whole: moving between reports, writing pending edits, the
 * read-only state of finished reports, and typing by keyboard into fields and tables. Most tests
 * prepare the report through the document's models, show it with actionGoto(), act on the editor
 * and read the result back from the database with stored(), so that a value which only reached a
 * model does not count. Moves can also arrive as events on the KzEventsController bus, whose
 * effects are compared only after the posted events were delivered. Tests that type show the
 * editor first, because the keys go to the widget that has the focus.
 */
#include "kvzallentrytablemodel.h"
#include "kvzbusrecorder.h"
#include "kvzdatawidgetmapper.h"
#include "kvzdatetext.h"
#include "kvzdocument.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzitemdelegate.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztimeedit.h"
#include "kvztypedspans.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using KvzTest::BusRecorder;

namespace {
// Reads the first column of the first row straight from the database, past all models. A failing
// query and an empty result both give an invalid QVariant, which reads as 0 or as an empty text.
QVariant stored(const QString& sql)
{
    QSqlQuery query(*KVZDocument::database());
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}
} // namespace

// The fixture is a private base and holds the editor, the document and the report ids. Each test
// gets them anew through init().
class TstEntryWidget : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

private:
    // The fields of the first page the key reaches one after the other, from the focus
    // field to `last`, each named once.
    QStringList walkFirstPage(Qt::Key key, const QString& last)
    {
        QStringList reached;
        // The limit ends the walk if the focus runs in a circle and never reaches the last field;
        // the list then fails the comparison instead of hanging the test.
        for (int press = 0; press < 60; ++press) {
            QWidget* field = QApplication::focusWidget();
            // Climbs from the focus widget to the direct child of the page, so that a cell editor
            // or the inside of a text counts as its table or text. Outside the page the climb ends
            // at null.
            while (field && field->parentWidget() != editor->ui.tabData1)
                field = field->parentWidget();
            const QString name = field ? field->objectName() : QStringLiteral("(outside the page)");
            // Only repeats that follow each other are merged. A field reached a second time later
            // on appears twice and so shows a wrong tab order.
            if (reached.isEmpty() || reached.last() != name)
                reached << name;
            if (name == last || !field)
                break;
            // A keyboard sends Backtab together with Shift, so the modifier goes with it.
            KvzTest::pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return reached;
    }

private slots:
    // Gives each test three reports, rows 0 to 2, with ids in the same order. Messages shown by
    // the test before are dropped so that lastShown() belongs to this one.
    void init()
    {
        KVZMessageBox::clearShown();
        QVERIFY(setUpEditor(2));
    }

    // Also runs after editorGoesWithTheFocusInAField(), where the editor is already deleted and
    // its pointer empty.
    void cleanup() { tearDownEditor(); }
    // Looks at an editor that has no document yet, so texts are empty and the date field is
    // disabled.
    void formCarriesItsNamesAndStartState()
    {
        KVZEntryWidget fresh;
        QCOMPARE(fresh.objectName(), QStringLiteral("KVZEntryWidgetClass"));
        QCOMPARE(fresh.ui.tabWidget->currentIndex(), 0);
        QCOMPARE(KVZEntryWidget::registerName(KVZEntryWidget::REGISTER_SITE_PROCESS),
                 QStringLiteral("Bauablauf"));
        // The value 8 names no register and has to give an empty name.
        QCOMPARE(KVZEntryWidget::registerName(KVZEntryWidget::RegisterNames(8)), QString());
        // Position and object name of a page differ: the page at index 3 is called tabData5, so
        // neither can be derived from the other.
        QCOMPARE(fresh.ui.tabWidget->widget(3)->objectName(), QStringLiteral("tabData5"));
        QVERIFY(fresh.ui.labelEntryInfo->text().isEmpty());
        QVERIFY(fresh.ui.labelWorkforceCount->text().isEmpty());
        QVERIFY(fresh.ui.pushButtonPhotos3->toolTip().isEmpty());
        QVERIFY(!fresh.ui.pushButtonPhotos1->toolTip().isEmpty());
        QVERIFY(fresh.ui.pbSynch->isHidden() && fresh.ui.pushButtonSave->isHidden() &&
                fresh.ui.pushButtonRevert->isHidden());
        QCOMPARE(fresh.dictationIconName(), KVZEntryWidget::dictationIcon(0));
        QVERIFY(!fresh.ui.entrydataInspectionDate->isEnabled()); // no document
        // setupUi() gives its own name only to a widget that has none. A name set before the call
        // has to survive, while the fresh editor above takes the name of the form.
        QWidget named;
        named.setObjectName(QStringLiteral("widgetEntry"));
        Ui_KVZEntryWidgetClass form;
        form.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("widgetEntry"));
    }

    // With three reports the valid rows are 0 to 2, so 3 is the first row past the end.
    void rowsOutsideTheReportsShowNone_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("none") << -1;
        QTest::newRow("below") << -5;
        QTest::newRow("row count") << 3;
    }

    void rowsOutsideTheReportsShowNone()
    {
        QFETCH(int, row);
        QSignalSpy moved(editor.get(), &KVZEntryWidget::currentRowChanged);
        editor->actionGoto(row);
        QCOMPARE(editor->currentRow(), -1);
        // Only the last signal counts, as the move may announce more than one row on its way.
        QCOMPARE(moved.takeLast().at(0).toInt(), -1);
        QCOMPARE(editor->ui.labelEntryInfo->text(), QStringLiteral("<b>Kein Bericht ausgewählt.</b>"));
        QVERIFY(!editor->ui.entrydataProgress->isEnabled());
        QVERIFY(editor->ui.labelWorkforceCount->text().isEmpty());
        // Without a report the tables must hold no model at all; an empty model would still offer
        // a place for new rows.
        for (KVZTableView* view : editor->sectionViews())
            QVERIFY(!view->model());
    }

    // The expected texts leave %1 open for the date, which the test fills in through the same date
    // formatting the application has.
    void headerLineNamesNumberAuthorAndDraft_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("draft") << QString() << false
                               << "<b>Projekt: Rohbau, Baubericht 002 (Entwurf) vom %1</b>";
        QTest::newRow("draft with author")
            << "AB" << false
            << "<b>Projekt: Rohbau, Baubericht 002-AB (Entwurf) vom %1<br>Bericht erstellt von: AB</b>";
        QTest::newRow("finished with author")
            << "AB" << true << "<b>Projekt: Rohbau, Baubericht 002-AB vom %1<br>Bericht erstellt von: AB</b>";
    }

    void headerLineNamesNumberAuthorAndDraft()
    {
        QFETCH(QString, userId);
        QFETCH(bool, locked);
        QFETCH(QString, expected);
        // Project name, number, author, lock and date are all written before the move, because the
        // line is read as it stands right after actionGoto(). Number 002 and author AB give
        // 002-AB, and an unlocked report adds the draft suffix.
        doc()->modelKvz()->setDataById(1, QStringLiteral("name"), QStringLiteral("Rohbau"));
        doc()->modelKvz()->submitAll();
        all()->setData(1, QStringLiteral("number"), QStringLiteral("002"));
        all()->setData(1, QStringLiteral("user_id"), userId);
        all()->setData(1, QStringLiteral("locked"), locked ? 1 : 0);
        all()->setData(1, QStringLiteral("inspection_date"), QDate(2024, 6, 3));
        all()->submitAll();
        editor->actionGoto(1);
        QCOMPARE(editor->ui.labelEntryInfo->text(), expected.arg(KVZDateText::of(QDate(2024, 6, 3))));
    }

    void dirtyComesOnlyFromTheShownReport()
    {
        editor->actionGoto(1);
        // Row 2 is edited while row 1 is shown: the model has a pending change, but it does not
        // belong to the shown report.
        all()->setData(2, QStringLiteral("env_weather1"), QStringLiteral("Sonne"));
        QVERIFY(!editor->isDirty());
        all()->setData(1, QStringLiteral("env_weather1"), QStringLiteral("Sonne"));
        QVERIFY(editor->isDirty());
        editor->actionRevert();
        QVERIFY(!editor->isDirty());
        // Another report's section models no longer reach the editor after a move back.
        editor->actionGoto(2);
        editor->actionGoto(1);
        // The same call is made for both reports, and only the one for the shown report may count
        // as an edit.
        doc()->appendEntryAttendee(ids.at(2));
        QVERIFY(!editor->isDirty());
        doc()->appendEntryAttendee(ids.at(1));
        QVERIFY(editor->isDirty());
    }

    // Leaves a report with two pending edits, one in the report row and one in a section table,
    // and asks for the move over the bus as the report list would.
    void moveWritesTheShownReport()
    {
        editor->actionGoto(0);
        all()->setData(0, QStringLiteral("env_weather2"), QStringLiteral("Schauer"));
        doc()->appendEntryConcern(ids.at(0));
        // Read after the append on purpose: the new row is still pending and not in this count, so
        // writing it has to give exactly one more.
        const int concerns =
            stored(QStringLiteral("SELECT count(*) FROM entry_concern WHERE entry_id = %1").arg(ids.at(0)))
                .toInt();
        KzEventsController::instance()->send_event(EVENT_GOTO_REPORT, 2);
        // The request on the bus takes effect when posted events are delivered; without this line
        // the editor would still be compared on row 0.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(editor->currentRow(), 2);
        QCOMPARE(
            stored(QStringLiteral("SELECT env_weather2 FROM entry WHERE id = %1").arg(ids.at(0))).toString(),
            QStringLiteral("Schauer"));
        QCOMPARE(
            stored(QStringLiteral("SELECT count(*) FROM entry_concern WHERE entry_id = %1").arg(ids.at(0)))
                .toInt(),
            concerns + 1);
    }

    // A deleted row stays in the database until it is submitted, and the next move has to do that
    // as it does for edits.
    void removedRowIsWrittenByTheNextMove()
    {
        editor->actionGoto(0);
        KVZTableView* view = editor->ui.entrydataWorkforce;
        const QString count =
            QStringLiteral("SELECT count(*) FROM entry_workforce WHERE entry_id = %1").arg(ids.at(0));
        const int before = stored(count).toInt();
        // With no row to begin with, nothing would be selected or deleted and the test would say
        // nothing.
        QVERIFY(before > 0);
        view->selectRow(0);
        // The answer has to be queued before the delete button asks for it.
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        view->slotButtonDeleteClicked();
        QVERIFY(editor->isDirty());
        editor->goto_record(1);
        QCOMPARE(stored(count).toInt(), before - 1);
    }

    // Records the order of writing inside the database itself: a trigger on each table notes the
    // table name with every insert, and one on entry notes updates.
    void submitWritesTheModelsInOrder()
    {
        QSqlQuery q(*KVZDocument::database());
        // Table and triggers are temporary and so belong to the connection, not to the diary. A
        // trigger kept in the main database could not write into a temporary table.
        QVERIFY(q.exec(QStringLiteral("CREATE TEMP TABLE written (name TEXT)")));
        const QStringList tables{"entry_attendee",
                                 "entry_workforce",
                                 "entry_progress",
                                 "entry_task",
                                 "entry_constructionmeasure",
                                 "entry_constructionmaterial",
                                 "entry_scheduleddelivery",
                                 "entry_telephone_notice",
                                 "entry_concern",
                                 "entry_equipment"};
        for (const QString& t : tables) {
            // entry_progress and entry_task each serve several sections told apart by type, so the
            // type is noted too, as in "entry_progress:3".
            const QString type = t == QLatin1String("entry_progress") || t == QLatin1String("entry_task")
                                     ? QStringLiteral("'%1:' || NEW.type").arg(t)
                                     : QStringLiteral("'%1'").arg(t);
            QVERIFY(q.exec(QStringLiteral("CREATE TEMP TRIGGER log_%1 AFTER INSERT ON main.%1 BEGIN "
                                          "INSERT INTO written VALUES (%2); END")
                               .arg(t, type)));
        }
        QVERIFY(q.exec(QStringLiteral("CREATE TEMP TRIGGER log_entry AFTER UPDATE ON main.entry BEGIN "
                                      "INSERT INTO written VALUES ('entry'); END")));
        editor->actionGoto(0);
        for (int s = 0; s < KVZDocument::EntrySectionCount; ++s) {
            const auto section = KVZDocument::EntrySection(s);
            // Leaves out the time recording and the five photo sections; every other section gets
            // one pending row.
            if (section != KVZDocument::SectionTimeRecording &&
                (s < KVZDocument::SectionPhoto1 || s > KVZDocument::SectionPhoto5))
                KvzTest::appendSectionRow(doc(), section, ids.at(0));
        }
        // The report row needs a change of its own, otherwise it would not be updated and "entry"
        // would be absent from the list.
        all()->setData(0, QStringLiteral("env_weather3"), QStringLiteral("Böen"));
        QVERIFY(editor->actionSubmit());
        QVERIFY(!editor->isDirty());
        QStringList order;
        // Rowids grow with each insert here, so this order is the order of writing.
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM written ORDER BY rowid")));
        while (q.next())
            order << q.value(0).toString();
        // Each name stands exactly once, so writing a table twice would fail as well. Type 4 of
        // entry_progress comes before type 3: the order is fixed by the editor and does not follow
        // the type number.
        QCOMPARE(order, (QStringList{"entry", "entry_attendee", "entry_workforce", "entry_progress:1",
                                     "entry_progress:2", "entry_progress:4", "entry_progress:3",
                                     "entry_task:1", "entry_task:2", "entry_constructionmeasure",
                                     "entry_constructionmaterial", "entry_scheduleddelivery",
                                     "entry_telephone_notice", "entry_concern", "entry_equipment"}));
    }

    // Lets one section table refuse its row and checks that the move is given up, the row stays
    // pending, and the other edits are stored all the same.
    void failingSubmitKeepsTheEditsAndTheReport()
    {
        QSqlQuery q(*KVZDocument::database());
        // ABORT undoes only the refused statement and passes its text on, which has to appear in
        // the message box.
        QVERIFY(q.exec(QStringLiteral("CREATE TEMP TRIGGER refuse AFTER INSERT ON main.entry_concern BEGIN "
                                      "SELECT RAISE(ABORT, 'Bedenken gesperrt'); END")));
        editor->actionGoto(0);
        // Empties the queue before the recorder starts, so that the row announced by actionGoto(0)
        // is not taken for one caused by the failed move.
        QCoreApplication::sendPostedEvents();
        BusRecorder rows(EVENT_CURRENT_REPORT_ROW);
        QSignalSpy kept(editor.get(), &KVZEntryWidget::reportKept);
        doc()->appendEntryConcern(ids.at(0));
        all()->setData(0, QStringLiteral("env_weather1"), QStringLiteral("Hagel"));
        KzEventsController::instance()->send_event(EVENT_GOTO_REPORT, 1);
        // The second round picks up whatever was posted while the first was being handled, so that
        // an announcement would not be missed below.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(editor->currentRow(), 0);
        QVERIFY(editor->isDirty());
        QVERIFY(KVZMessageBox::lastShown().text.contains(QStringLiteral("Bedenken gesperrt")));
        // The report list is told to show the kept report again; the tables stay where they are.
        QCOMPARE(kept.count(), 1);
        QVERIFY(rows.values.isEmpty());
        QVERIFY(editor->submitBeforeLeaving() == false);
        QCOMPARE(doc()->modelEntryConcern(ids.at(0))->isDirty(), true); // the row is still pending
        // What could be written was written.
        QCOMPARE(
            stored(QStringLiteral("SELECT env_weather1 FROM entry WHERE id = %1").arg(ids.at(0))).toString(),
            QStringLiteral("Hagel"));
        // With the trigger gone, the same pending row can be written without typing anything
        // again, which proves that the refused edit was kept.
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(editor->submitBeforeLeaving());
        QVERIFY(!editor->isDirty());
    }

    void finishedReportIsReadOnly_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("draft") << false;
        QTest::newRow("finished") << true;
    }

    // Runs the same checks for a draft and a finished report, so that controls which are always
    // off or always on fail in one of the two.
    void finishedReportIsReadOnly()
    {
        QFETCH(bool, locked);
        all()->setData(1, QStringLiteral("locked"), locked ? 1 : 0);
        all()->submitAll();
        // Delivers older events before the recorder is made, so that it sees only what the move to
        // this report sends.
        QCoreApplication::sendPostedEvents();
        BusRecorder enabled(EVENT_EDITORS_ENABLED);
        editor->actionGoto(1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(enabled.values.last().toBool(), !locked);
        // The element type is spelled out because the widgets have different classes and the
        // compiler could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 editor->ui.entrydataInspectionDate, editor->ui.entrydataProgress,
                 editor->ui.entrydataPrintNotice, editor->ui.pushButtonFinish, editor->ui.pushButtonPhotos1,
                 editor->ui.pushButtonPhotos2, editor->ui.pushButtonPhotos3, editor->ui.pushButtonPhotos4,
                 editor->ui.pushButtonPhotos5, editor->ui.pushButtonSketch1, editor->ui.pushButtonSketch2,
                 editor->ui.pushButtonSketch3, editor->ui.pbAudio})
            QCOMPARE(w->isEnabled(), !locked);
        // A finished report must not offer a row for deleting, so its tables lose the selection
        // altogether.
        QCOMPARE(editor->ui.entrydataAttendees->selectionMode(),
                 locked ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    }

    // The header's times typed key by key and left with Tab reach the report as meant.
    void typedHeaderTimes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        // Three fields combined with six ways of typing give 18 rows. Three digits, four digits, a
        // colon and a dot all have to be read as hours and minutes.
        const struct
        {
            const char* label;
            const char* field;
            const char* column;
        } fields[] = {{"Uhrzeit von", "entrydataInspectionTimeFrom", "inspection_time_from"},
                      {"bis", "entrydataInspectionTimeTo", "inspection_time_to"},
                      {"Messzeitpunkt", "entrydataEnvTime", "env_time"}};
        const struct
        {
            const char* typed;
            QTime time;
        } times[] = {{"830", QTime(8, 30)},   {"0830", QTime(8, 30)}, {"8:30", QTime(8, 30)},
                     {"08:30", QTime(8, 30)}, {"8.30", QTime(8, 30)}, {"0600", QTime(6, 0)}};
        for (const auto& field : fields)
            for (const auto& typed : times)
                QTest::addRow("%s %s", field.label, typed.typed)
                    << field.field << field.column << typed.typed << typed.time;
    }

    // Follows a typed time through three places: the text of the field, the model after Tab, and
    // the database after the submit.
    void typedHeaderTimes()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        editor->actionGoto(1);
        auto* edit = editor->findChild<KVZTimeEdit*>(field);
        QVERIFY(edit);
        showWith(edit);
        edit->setFocus(Qt::MouseFocusReason);
        // Selecting everything makes the typed characters replace the old time instead of being
        // mixed into it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        // Leaving the field is what hands the text over; before that only the field knows of it.
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        // The field has to show the time in full once it is left: 830 turns into 08:30.
        QCOMPARE(edit->text(), time.toString(QStringLiteral("hh:mm")));
        QCOMPARE(all()->data(1, column, Qt::EditRole).toTime(), time);
        QVERIFY(editor->actionSubmit());
        QCOMPARE(stored(QStringLiteral("SELECT %1 FROM entry WHERE id = %2").arg(column).arg(ids.at(1))).toTime(),
                 time);
    }

    // The header filled as any form: click into the first field, select all, then type
    // and press Tab field by field. Each text lands in the field Tab reached, and the
    // report stores it as typed over the values it had.
    void headerFilledTabByTab_data()
    {
        // The four lists run in parallel: field, column, typed text and expected value at one
        // position belong together.
        QTest::addColumn<QStringList>("fields"); // in the order Tab reaches them
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QVariantList>("expected");
        const QStringList times{"entrydataInspectionTimeFrom", "entrydataInspectionTimeTo"};
        const QStringList timeColumns{"inspection_time_from", "inspection_time_to"};
        for (const KvzTest::TypedSpan& span : KvzTest::typedSpans())
            QTest::addRow("von %s, bis %s", span.from, span.to)
                << times << timeColumns << QStringList{span.from, span.to}
                << QVariantList{span.fromTime, span.toTime};
        QTest::newRow("Datum, von, bis")
            << QStringList{"entrydataInspectionDate"} + times << QStringList{"inspection_date"} + timeColumns
            << QStringList{"3.6.2024", "700", "1630"}
            << QVariantList{QDate(2024, 6, 3), QTime(7, 0), QTime(16, 30)};
    }

    void headerFilledTabByTab()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, typed);
        QFETCH(QVariantList, expected);
        // The report starts with other values for the text to replace: in the row with the date, 2
        // May, 9:10 and 18:20 have to become 3 June, 7:00 and 16:30.
        all()->setData(1, QStringLiteral("inspection_date"), QDate(2024, 5, 2));
        all()->setData(1, QStringLiteral("inspection_time_from"), QTime(9, 10));
        all()->setData(1, QStringLiteral("inspection_time_to"), QTime(18, 20));
        QVERIFY(all()->submitAll());
        editor->actionGoto(1);
        auto* first = editor->findChild<QLineEdit*>(fields.first());
        QVERIFY(first);
        showWith(first);
        // A real click close to the left edge is used instead of setFocus(), as a click also
        // places the cursor and could affect what the first keys do.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(4, first->height() / 2));
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
        // Returns the fields that had the focus while typing. They are compared after the stored
        // values, so a wrong value is reported first.
        const QStringList reached = KvzTest::typeCellByCell(typed);
        QVERIFY(editor->actionSubmit());
        for (int i = 0; i < columns.size(); ++i) {
            QVariant value = stored(
                QStringLiteral("SELECT %1 FROM entry WHERE id = %2").arg(columns.at(i)).arg(ids.at(1)));
            // SQLite has no type for dates and times, so the value is brought to the type of the
            // expected one before the two are compared.
            QVERIFY(value.convert(expected.at(i).userType()));
            QCOMPARE(value, expected.at(i));
        }
        QCOMPARE(reached, fields);
    }

    // The first page by keyboard: Tab from the date reaches every header and weather field,
    // the acceptance table and the buttons under it in reading order, then the first text;
    // Shift+Tab goes back the same way; an empty and a filled table alike, which keeps its
    // rows. A table and a text count once, whichever of their cells or parts has the focus.
    void firstPageByTabAndBacktab_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("Abnahmen leer") << false;
        QTest::newRow("Abnahmen gefüllt") << true;
    }

    void firstPageByTabAndBacktab()
    {
        QFETCH(bool, filled);
        KVZTableView* acceptance = editor->ui.entrydataAcceptance;
        // Empties the table for all reports directly in the database; the select() afterwards
        // makes the model drop the rows it still holds.
        if (!filled) {
            QSqlQuery query(*KVZDocument::database());
            QVERIFY(query.exec(QStringLiteral("DELETE FROM %1").arg(acceptance->kvzModel()->tableName())));
            acceptance->kvzModel()->select();
        }
        editor->actionGoto(0);
        const int rows = acceptance->model()->rowCount();
        // Guards both cases: the filled one needs at least one row in report 0, and the empty one
        // must really be empty.
        QCOMPARE(rows > 0, filled);
        const QStringList header{"entrydataInspectionDate", "entrydataInspectionTimeFrom",
                                 "entrydataInspectionTimeTo", "entrydataEnvWeather1",
                                 "entrydataEnvWeather2", "entrydataEnvWeather3",
                                 "entrydataEnvTemperature", "entrydataEnvHumidity",
                                 "entrydataEnvTime", "entrydataAcceptance",
                                 "pbAudio", "pushButtonPhotos1", "pushButtonSketch1"};
        showWith(editor->ui.entrydataInspectionDate);
        editor->ui.entrydataInspectionDate->setFocus(Qt::TabFocusReason);
        // The walk includes its last field, so the first text is expected after the header fields.
        QCOMPARE(walkFirstPage(Qt::Key_Tab, "entrydataProgress"), header + QStringList{"entrydataProgress"});
        // The way back starts at the last button and not in the text, so the expected list is the
        // header alone in reverse.
        editor->ui.pushButtonSketch1->setFocus(Qt::TabFocusReason);
        QStringList back = header;
        std::reverse(back.begin(), back.end());
        QCOMPARE(walkFirstPage(Qt::Key_Backtab, "entrydataInspectionDate"), back);
        // Tab in the last cell of a table could add a row. Walking through in both directions must
        // leave the count as it was.
        QCOMPARE(acceptance->model()->rowCount(), rows);
    }

    // The time cells of the report tables filled as the header: double-click into the
    // first, type, Tab, type, Tab. Each time lands in the cell whose editor has the focus and
    // is stored as typed over the times the row had.
    void tableTimesTabByTab_data()
    {
        QTest::addColumn<QString>("table");       // the section view
        QTest::addColumn<QStringList>("columns"); // in the order Tab reaches them
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<QTime>>("expected");
        // Both tables have a start and an end time, so each is combined with every span. The
        // telephone notes have a single time and get one row of their own.
        const struct
        {
            const char* label;
            const char* table;
            const char* from;
            const char* to;
        } tables[] = {{"Baumaßnahmen", "entrydataConstructionMeasures", "timefrom", "timeto"},
                      {"Geräte", "entrydataEquipment", "entry_time", "exit_time"}};
        for (const auto& table : tables)
            for (const KvzTest::TypedSpan& span : KvzTest::typedSpans())
                QTest::addRow("%s %s, %s", table.label, span.from, span.to)
                    << table.table << QStringList{table.from, table.to} << QStringList{span.from, span.to}
                    << QList<QTime>{span.fromTime, span.toTime};
        QTest::newRow("Telefonnotizen 1415") << "entrydataTelephoneNotice" << QStringList{"time"}
                                             << QStringList{"1415"} << QList<QTime>{QTime(14, 15)};
    }

    void tableTimesTabByTab()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, typed);
        QFETCH(QList<QTime>, expected);
        editor->actionGoto(0);
        auto* view = editor->findChild<KVZTableView*>(table);
        QVERIFY(view);
        KVZSqlTableModel* rows = view->kvzModel();
        QVERIFY(rows->rowCount() > 0);
        // Gives each time cell a known value to be typed over, and stores it before the typing
        // starts.
        for (const QString& column : columns)
            rows->setData(0, column, QTime(9, 10));
        QVERIFY(rows->submitAll());
        // The id is taken now, because the result is read from the database, where the row number
        // means nothing.
        const int id = rows->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        showWith(view);
        KvzTest::doubleClickCell(view, view->model()->index(0, rows->fieldIndex(columns.first())));
        // The double click has to open a time editor that takes the focus; otherwise the keys
        // would go to the table itself.
        QVERIFY(qobject_cast<KVZTimeEdit*>(QApplication::focusWidget()));
        // Cells have no object names, so the helper is given editedColumn() to report the column
        // being edited instead.
        const QStringList reached = KvzTest::typeCellByCell(typed, KvzTest::editedColumn(view));
        QVERIFY(editor->actionSubmit());
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE id = %3");
        // The two-argument arg() fills column and table together, and the second call puts the id
        // into the place that is left.
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(stored(sql.arg(columns.at(i), rows->tableName()).arg(id)).toTime(), expected.at(i));
        QCOMPARE(reached, columns);
    }

    // A double click below the rows gives a new row whose first cell takes the typing,
    // Tab by Tab; the equipment before keeps its values.
    void doubleClickedRowTakesTheTyping()
    {
        editor->actionGoto(0);
        KVZTableView* view = editor->ui.entrydataEquipment;
        KVZSqlTableModel* equipment = view->kvzModel();
        // The row that must stay untouched. All its values differ from those typed later, so a key
        // landing here would show.
        const int first = doc()->appendEntryEquipment(ids.at(0));
        equipment->setData(first, QStringLiteral("equipment"), QStringLiteral("Kran"));
        equipment->setData(first, QStringLiteral("operating_zone"), QStringLiteral("Achse 1"));
        equipment->setData(first, QStringLiteral("entry_time"), QTime(7, 0));
        equipment->setData(first, QStringLiteral("exit_time"), QTime(16, 0));
        equipment->setData(first, QStringLiteral("operating_time"), 540);
        QVERIFY(equipment->submitAll());
        const int firstId = equipment->data(first, QStringLiteral("id"), Qt::EditRole).toInt();
        showWith(view);
        // Makes an existing cell the current one, which is where the typing would go if the double
        // click did not move on to the new row.
        view->setCurrentIndex(equipment->index(first, QStringLiteral("operating_zone")));

        // Five pixels above the lower edge lies below the rows as long as they do not fill the
        // view, and only such a place gives a new row.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 5));
        // Gerät, Einsatzbereich, Firma (left as it is), Zugang, Abgang
        KvzTest::typeCellByCell({QStringLiteral("Bagger"), QStringLiteral("Baugrube"), QString(), QStringLiteral("0600"),
                   QStringLiteral("830")});
        QVERIFY(editor->actionSubmit());

        const QString row = QStringLiteral("SELECT %1 FROM entry_equipment WHERE id = %2");
        QCOMPARE(stored(row.arg("equipment").arg(firstId)).toString(), QStringLiteral("Kran"));
        QCOMPARE(stored(row.arg("operating_zone").arg(firstId)).toString(), QStringLiteral("Achse 1"));
        QCOMPARE(stored(row.arg("exit_time").arg(firstId)).toTime(), QTime(16, 0));
        QCOMPARE(stored(row.arg("operating_time").arg(firstId)).toInt(), 540);
        // Ids grow with each insert, so the highest one belongs to the row just added. The check
        // that follows fails if none was added.
        const int addedId = stored(QStringLiteral("SELECT MAX(id) FROM entry_equipment")).toInt();
        QVERIFY(addedId != firstId);
        QCOMPARE(stored(row.arg("entry_id").arg(addedId)).toInt(), ids.at(0));
        QCOMPARE(stored(row.arg("equipment").arg(addedId)).toString(), QStringLiteral("Bagger"));
        QCOMPARE(stored(row.arg("operating_zone").arg(addedId)).toString(), QStringLiteral("Baugrube"));
        QCOMPARE(stored(row.arg("entry_time").arg(addedId)).toTime(), QTime(6, 0));
        QCOMPARE(stored(row.arg("exit_time").arg(addedId)).toTime(), QTime(8, 30));
        // The operating time is not typed: it has to follow from the two times, and 6:00 to 8:30
        // gives 2:30.
        QCOMPARE(KVZItemDelegate::durationText(stored(row.arg("operating_time").arg(addedId)).toInt()),
                 QStringLiteral("2:30"));
    }

    void workforceCountSumsThePersons()
    {
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(ids.at(1));
        // A SQL model may load its rows in portions and count only the loaded ones, so all are
        // fetched before the count is relied on.
        workforce->fetch_all();
        while (workforce->rowCount() < 2)
            doc()->appendEntryWorkforce(ids.at(1));
        workforce->setData(0, QStringLiteral("person_count"), 2);
        workforce->setData(1, QStringLiteral("person_count"), 3);
        // Further rows are set to zero, which leaves the sum at 2 + 3 = 5 however many there are.
        for (int r = 2; r < workforce->rowCount(); ++r)
            workforce->setData(r, QStringLiteral("person_count"), 0);
        workforce->submitAll();
        editor->actionGoto(1);
        QCOMPARE(editor->ui.labelWorkforceCount->text(), QStringLiteral("5 Personen"));
    }

    void deficiencyColumnsStandInTheirOrder()
    {
        const QHeaderView* header = editor->ui.entrydataDfcy->horizontalHeader();
        // Walks the header from left to right and translates each position into the model's column
        // number, leaving out hidden columns.
        const auto order = [header] {
            QList<int> logical;
            for (int v = 0; v < header->count(); ++v)
                if (!header->isSectionHidden(header->logicalIndex(v)))
                    logical << header->logicalIndex(v);
            return logical;
        };
        // description, roomname, roombook_number, company, date, image count
        const QList<int> expected{3, 6, 7, 4, 5, 9};
        QCOMPARE(order(), expected);
        // Each report has its own deficiency model, so a move there and back exchanges the model
        // twice, and the order has to survive both.
        editor->actionGoto(1);
        editor->actionGoto(0);
        QCOMPARE(order(), expected);
    }

    void showingAReportLeavesTheModifiedFlag_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed") << true;
    }

    // Filling the widgets must not count as an edit. Starting with the flag down catches a move
    // that raises it, starting with it up one that clears it.
    void showingAReportLeavesTheModifiedFlag()
    {
        QFETCH(bool, modified);
        all()->setData(2, QStringLiteral("inspection_date"), QDate(2023, 1, 2));
        all()->submitAll();
        // Set after the submit, since writing the date may change the flag as well.
        KVZDocument::setModified(modified);
        editor->actionGoto(2);
        QCOMPARE(KVZDocument::isModified(), modified);
        editor->actionGoto(-1);
        QCOMPARE(KVZDocument::isModified(), modified);
    }

    void navigationStaysInsideTheReports()
    {
        BusRecorder rows(EVENT_CURRENT_REPORT_ROW);
        editor->actionGoto(-1);
        // With no report shown, the next one is the first, row 0.
        editor->actionToNext();
        QCOMPARE(editor->currentRow(), 0);
        QVERIFY(!editor->is_not_first());
        editor->actionToLast();
        QCOMPARE(editor->currentRow(), 2);
        QVERIFY(!editor->is_not_last());
        editor->actionToNext();
        QCOMPARE(editor->currentRow(), 2);
        editor->actionToPrevious();
        QCOMPARE(editor->currentRow(), 1);
        // No report has this date: the call returns false and the editor stays where it is.
        QVERIFY(!editor->actionGotoDate(QDate(1999, 1, 1)));
        QCOMPARE(editor->currentRow(), 1);
        QVERIFY(editor->actionGotoNumber(doc()->entryNumberString(0)));
        QCOMPARE(editor->currentRow(), 0);
        QCoreApplication::sendPostedEvents();
        // The step past the last report announces row 2 again, the failed search for a date
        // announces nothing, and neither does the move to -1 at the start.
        QCOMPARE(rows.values, (QVariantList{0, 2, 2, 1, 0}));
    }

    // Takes edits all the way: from the models through a move into the database, into a file, and
    // back after closing and opening it.
    void editsReachTheSavedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tagebuch.kz2"));
        // The editor learns of closing and opening only through these signals. With them it drops
        // its report on close and shows the first one on open.
        QObject::connect(doc(), &KVZDocument::documentOpened, editor.get(),
                         &KVZEntryWidget::slotDocumentOpened);
        QObject::connect(doc(), &KVZDocument::documentClosed, editor.get(),
                         &KVZEntryWidget::slotDocumentClosed);
        editor->actionGoto(1);
        all()->setData(1, QStringLiteral("progress"), QStringLiteral("<p>Decke betoniert</p>"));
        all()->setData(1, QStringLiteral("env_temperature"), QStringLiteral("18"));
        doc()->appendEntryEquipment(ids.at(1));
        doc()->appendEntryDelay(ids.at(1));
        // The move writes the pending edits and rows of the report before the document is saved.
        editor->goto_record(2);
        QCOMPARE(doc()->saveDocument(path), 0);
        QVERIFY(doc()->closeDocument());
        QCOMPARE(editor->currentRow(), -1);
        bool ok = true;
        QVERIFY(doc()->openDocument(path, ok));
        QCOMPARE(editor->currentRow(), 0);
        const int id = ids.at(1);
        // Only the words are looked for, so the check does not depend on the markup stored around
        // them.
        QVERIFY(stored(QStringLiteral("SELECT progress FROM entry WHERE id = %1").arg(id))
                    .toString()
                    .contains(QStringLiteral("Decke betoniert")));
        QCOMPARE(stored(QStringLiteral("SELECT env_temperature FROM entry WHERE id = %1").arg(id)).toString(),
                 QStringLiteral("18"));
        // One row the report had already and the one appended above.
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM entry_equipment WHERE entry_id = %1").arg(id))
                     .toInt(),
                 2);
        // The appended delay is stored in entry_progress and is found there by type 1, again next
        // to one that existed before.
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM entry_progress WHERE type = 1 AND entry_id = %1")
                            .arg(id))
                     .toInt(),
                 2);
    }

    void closedDocumentLeavesNothingBound()
    {
        // Called directly, so the document itself stays open and only the way the editor lets go
        // of it is checked.
        editor->slotDocumentClosed(doc());
        QVERIFY(!editor->formMapper());
        QVERIFY(!editor->document());
        QCOMPARE(editor->currentRow(), -1);
        QVERIFY(editor->ui.labelEntryInfo->text().isEmpty());
        editor->actionAskForSubmit(); // nothing to write, no crash
    }

    // An editor taken down inside a window that stays, with a word typed into a header field
    // or into an open cell and the focus left there: nothing is written back into the report
    // on the way out.
    void editorGoesWithTheFocusInAField_data()
    {
        QTest::addColumn<bool>("cell");
        QTest::newRow("header field") << false;
        QTest::newRow("cell") << true;
    }

    void editorGoesWithTheFocusInAField()
    {
        QFETCH(bool, cell);
        QWidget window;
        // Gives the editor a parent that outlives it, so that it is deleted while its
        // surroundings, including the active window, are still there.
        editor->setParent(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        // Widgets get the keyboard focus only in an active window, and activation takes time, so
        // the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        KVZTableView* view = editor->ui.entrydataAcceptance;
        if (cell) {
            editor->ui.tabWidget->setCurrentWidget(editor->ui.tabWidget->widget(0));
            // Searches for the page that holds the table, as a cell on a hidden page could not be
            // double-clicked.
            for (int page = 0; page < editor->ui.tabWidget->count(); ++page) {
                if (editor->ui.tabWidget->widget(page)->isAncestorOf(view))
                    editor->ui.tabWidget->setCurrentIndex(page);
            }
            const int row = doc()->appendEntryAcceptance(editor->currentReportId());
            // Stored before the typing, so the model has nothing pending and any change found at
            // the end must come from the deletion.
            QVERIFY(view->kvzModel()->submitAll());
            KvzTest::doubleClickCell(view, view->kvzModel()->index(row, QStringLiteral("description")));
        } else {
            editor->ui.entrydataEnvWeather3->setFocus(Qt::MouseFocusReason);
        }
        QWidget* field = QApplication::focusWidget();
        QVERIFY(field && editor->isAncestorOf(field));
        KvzTest::typeKeys(QStringLiteral("Sturm"));
        // A list of suggestions may have opened and caught the keyboard. Escape closes it, and the
        // typed word stays in the field.
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
        // The focus may return only after further events, so the comparison is repeated until it
        // holds or time runs out.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        KVZSqlTableModel* rows = cell ? view->kvzModel() : all();
        const int row = cell ? 0 : editor->currentRow();
        const QString column = cell ? QStringLiteral("description") : QStringLiteral("env_weather3");
        // Taken while the word is still only in the field, as the value that has to remain.
        const QVariant before = rows->data(row, column, Qt::EditRole);
        // release() empties the fixture's pointer first, so cleanup() does not meet a deleted
        // editor. Deleting it also takes it out of the window, which then does not delete it
        // again.
        delete editor.release();
        QCOMPARE(rows->data(row, column, Qt::EditRole), before);
        // An equal value is not enough: a write of the same text would leave the row pending, so
        // the model must be free of changes too.
        QVERIFY(!rows->isDirty());
    }
};

// The macro names the class and so has to come after it, as does the moc file that follows.
KVZ_TEST_MAIN(TstEntryWidget)
#include "tst_entrywidget.moc"
