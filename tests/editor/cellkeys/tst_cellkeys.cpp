#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzitemdelegate.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztexteditcombobox.h"
#include "kvztexteditcomboboxtextedit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {
using Section = KVZDocument::EntrySection;

const QString Invalid = QStringLiteral("Warnung");
const QString FormatError = QStringLiteral("Format-Fehler");
const QDate Today(2024, 6, 10);

QVariant stored(const QString& table, const QString& column, int id)
{
    QSqlQuery query(*KVZDocument::database());
    return query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3").arg(column, table).arg(id)) &&
                   query.next()
               ? query.value(0)
               : QVariant();
}

// The text an editor shows, whatever its kind.
QString shownText(QWidget* editor)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
        return spin->text();
    if (auto* text = qobject_cast<QTextEdit*>(editor))
        return text->toPlainText();
    return QString();
}

// Queued commits and deferred warnings run.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Replaces an editor's text key by key: everything selected, then typed over (or
// deleted when the text is empty).
void typeOver(QWidget* editor, const QString& text)
{
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, text);
}

// How a user leaves a cell or a field.
enum class Leave
{
    Tab,
    Return,
    Click
};
} // namespace

Q_DECLARE_METATYPE(Leave)

// Typing in the report editor's tables as a user does: a double click opens a cell, the
// keys go in one by one, and Tab, Return or a click on another cell leaves it.
class TstCellKeys : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

    std::unique_ptr<KVZTableView> ownView;

    // The report editor's view of the section of the first report; the time records,
    // which the time recording shows in a view of its own, get such a view here.
    KVZTableView* sectionView(Section section)
    {
        KVZSqlTableModel* model = doc()->modelEntrySection(section, ids.at(0));
        for (KVZTableView* view : editor->sectionViews()) {
            if (view->kvzModel() == model) {
                showWith(view);
                return view;
            }
        }
        ownView = std::make_unique<KVZTableView>();
        ownView->setModel(model);
        ownView->resize(700, 300);
        ownView->show();
        QApplication::setActiveWindow(ownView.get());
        if (!QTest::qWaitForWindowActive(ownView.get()))
            return nullptr;
        return ownView.get();
    }

    QWidget* openCell(KVZTableView* view, const QModelIndex& cell)
    {
        view->scrollTo(cell);
        KvzTest::doubleClickCell(view, cell);
        return view->indexWidget(cell);
    }

    // A shown cell of the row other than the given one, to click on.
    static QModelIndex otherCell(const KVZTableView* view, const QModelIndex& cell)
    {
        const QHeaderView* header = view->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column) && column != cell.column())
                return cell.sibling(cell.row(), column);
        }
        return QModelIndex();
    }

    void leave(QWidget* widget, Leave how, QWidget* clickTarget, const QPoint& at)
    {
        if (how == Leave::Tab)
            QTest::keyClick(widget, Qt::Key_Tab);
        else if (how == Leave::Return)
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::mouseClick(clickTarget, Qt::LeftButton, {}, at);
        settle();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init()
    {
        QSettings().clear(); // no learned texts of an earlier row
        KVZMessageBox::clearShown();
        KVZClock::setNow(QDateTime(Today, QTime(9, 0)));
        KVZShellHooks::reset();
        QVERIFY(setUpEditor(2));
        editor->actionGoto(0);
    }

    void cleanup()
    {
        // An editor left open writes its cell when it loses the focus: while the report
        // editor is still whole.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        ownView.reset();
        tearDownEditor();
        KVZClock::reset();
        KVZShellHooks::reset();
    }

    // "45" is no duration: Tab and Return warn and keep the editor open for the
    // correction (also while the box has the focus), a click elsewhere warns and the
    // cell keeps its value.
    void typedDurationWarns_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<Leave>("how");
        for (const char* column : {"operating_time", "downtime"}) {
            QTest::addRow("%s, Tab", column) << column << Leave::Tab;
            QTest::addRow("%s, Return", column) << column << Leave::Return;
            QTest::addRow("%s, click", column) << column << Leave::Click;
        }
    }

    void typedDurationWarns()
    {
        QFETCH(QString, column);
        QFETCH(Leave, how);
        KVZTableView* view = sectionView(KVZDocument::SectionEquipment);
        QVERIFY(view);
        KVZSqlTableModel* equipment = view->kvzModel();
        equipment->setData(0, column, 30);
        QVERIFY(equipment->submitAll());
        const int id = equipment->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        const QModelIndex cell = equipment->index(0, column);
        const QModelIndex other = otherCell(view, cell);
        const QPoint clickAt = view->visualRect(other).center();

        QPointer<QWidget> edit = openCell(view, cell);
        QVERIFY(qobject_cast<QLineEdit*>(edit.data()));
        QTest::keyClicks(edit, QStringLiteral("45"));
        QCOMPARE(shownText(edit), QStringLiteral("45"));
        KvzTest::answerLikeAShownBox();
        leave(edit, how, view->viewport(), clickAt);

        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, Invalid);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie haben eine ungültigen Wert eingegeben."));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        QCOMPARE(equipment->data(0, column, Qt::EditRole).toInt(), 30);
        if (how == Leave::Click) {
            QVERIFY(!view->indexWidget(cell));
            edit = openCell(view, cell);
        } else {
            QCOMPARE(view->indexWidget(cell), edit.data());
            QCOMPARE(shownText(edit), QStringLiteral("45"));
            QCOMPARE(QApplication::focusWidget(), edit.data());
        }

        // The corrected text goes in by the same way, without a further word.
        typeOver(edit, QStringLiteral("0:45"));
        leave(edit, how, view->viewport(), clickAt);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(!view->indexWidget(cell));
        QCOMPARE(equipment->data(0, column, Qt::EditRole).toInt(), 45);
        QVERIFY(editor->actionSubmit());
        QCOMPARE(stored("entry_equipment", column, id).toInt(), 45);
    }

    // Every cell editor and form field with a validator, left by Tab, Return (a cell)
    // and a click: a text it takes is written (an empty one as no value where that is
    // allowed), one it cannot take is warned about and never written.
    void validatedEditors_data()
    {
        QTest::addColumn<int>("section"); // the cell's table; -1: the report form
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning"); // the title of the box; empty: none
        QTest::addColumn<QVariant>("after");  // the value written; invalid: none
        QTest::addColumn<Leave>("how");
        const int form = -1, equipment = KVZDocument::SectionEquipment,
                  material = KVZDocument::SectionConstructionmaterial,
                  times = KVZDocument::SectionTimeRecording, notice = KVZDocument::SectionTelephoneNotice,
                  delivery = KVZDocument::SectionScheduleddelivery, dfcy = KVZDocument::SectionDfcy;
        const struct
        {
            const char* name;
            int section;
            const char* column;
            QVariant before;
            const char* typed;
            QString warning;
            QVariant after;
        } cases[] = {
            {"duration 1:", equipment, "downtime", 30, "1:", Invalid, 30},
            {"duration 1:3", equipment, "operating_time", 30, "1:3", Invalid, 30},
            {"duration 1:30", equipment, "operating_time", 30, "1:30", {}, 90},
            {"duration emptied", equipment, "downtime", 30, "", {}, {}},
            {"quantity 1.5", material, "quantity", 3.0, "1.5", Invalid, 3.0},
            {"quantity comma", material, "quantity", 3.0, ",", Invalid, 3.0},
            {"quantity 7,5", material, "quantity", 3.0, "7,5", {}, 7.5},
            {"quantity emptied", material, "quantity", 3.0, "", {}, {}},
            {"hours 1.5", times, "hours", 8.0, "1.5", Invalid, 8.0},
            {"hours emptied", times, "hours", 8.0, "", {}, {}},
            {"hours 1a5", times, "hours", 8.0, "1a5", Invalid, 8.0},
            {"hours abc", times, "hours", 8.0, "abc", Invalid, 8.0},
            {"quantity 1a5", material, "quantity", 3.0, "1a5", Invalid, 3.0},
            {"count emptied", times, "person_count", 3, "", Invalid, 3},
            {"count 4", times, "person_count", 3, "4", {}, 4},
            {"count 1,5", times, "person_count", 3, "1,5", Invalid, 3},
            {"count 1.5", times, "person_count", 3, "1.5", Invalid, 3},
            {"breaks emptied", times, "breaks", 30, "", {}, {}},
            {"breaks 45", times, "breaks", 30, "45", {}, 45},
            {"breaks 45 min", times, "breaks", 30, "45 min", {}, 45},
            {"breaks 1,5", times, "breaks", 30, "1,5", Invalid, 30},
            {"breaks 1.5", times, "breaks", 30, "1.5", Invalid, 30},
            {"breaks abc", times, "breaks", 30, "abc", Invalid, 30},
            {"temperature -5", material, "material_temperature", 20, "-5", {}, -5},
            {"temperature 1,5", material, "material_temperature", 20, "1,5", Invalid, 20},
            {"temperature emptied", material, "material_temperature", 20, "", Invalid, 20},
            {"recording time 83", times, "time_from", QTime(7, 0), "83", {}, QTime(8, 30)},
            {"recording time emptied", times, "time_from", QTime(7, 0), "", {}, {}},
            {"time 83", notice, "time", QTime(7, 0), "83", {}, QTime(8, 30)},
            {"time emptied", notice, "time", QTime(7, 0), "", {}, QTime(0, 0, 10)},
            {"entry time 7", equipment, "entry_time", QTime(6, 0), "7", {}, QTime(7, 0)},
            {"date 31.2.24", delivery, "deliverydate", QDate(2024, 6, 3), "31.2.24", FormatError, Today},
            {"date 5.6.24", delivery, "deliverydate", QDate(2024, 6, 3), "5.6.24", {}, QDate(2024, 6, 5)},
            {"progress date 31.2.24", dfcy, "date", QDate(2024, 6, 3), "31.2.24", FormatError, Today},
            {"progress date emptied", dfcy, "date", QDate(2024, 6, 3), "", {}, {}},
            {"form time 83", form, "inspection_time_from", QTime(7, 0), "83", {}, QTime(8, 30)},
            {"form weather time 9", form, "env_time", QTime(7, 0), "9", {}, QTime(9, 0)},
            {"form date 31.2.24", form, "inspection_date", QDate(2024, 6, 3), "31.2.24", FormatError, Today},
        };
        const struct
        {
            const char* name;
            Leave how;
        } ways[] = {{"Tab", Leave::Tab}, {"Return", Leave::Return}, {"click", Leave::Click}};
        for (const auto& c : cases) {
            for (const auto& way : ways) {
                // Return does not leave a form field.
                if (c.section == form && way.how == Leave::Return)
                    continue;
                QTest::addRow("%s, %s", c.name, way.name)
                    << c.section << c.column << c.before << c.typed << c.warning << c.after << way.how;
            }
        }
    }

    void validatedEditors()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        QFETCH(QVariant, after);
        QFETCH(Leave, how);
        const bool form = section < 0;
        QPointer<QWidget> edit;
        QWidget* clickTarget = nullptr;
        QPoint clickAt;
        KVZTableView* view = nullptr;
        QModelIndex cell;
        KVZSqlTableModel* model = form ? all() : doc()->modelEntrySection(Section(section), ids.at(0));
        const int row = form ? editor->currentRow() : 0;
        model->setData(row, column, before);
        QVERIFY(model->submitAll());
        if (form) {
            editor->actionGoto(row);
            const QHash<QString, QWidget*> fields{
                {"inspection_time_from", editor->ui.entrydataInspectionTimeFrom},
                {"env_time", editor->ui.entrydataEnvTime},
                {"inspection_date", editor->ui.entrydataInspectionDate}};
            edit = fields.value(column);
            showWith(edit);
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), edit.data());
            clickTarget = editor->ui.entrydataEnvTemperature;
            clickAt = clickTarget->rect().center();
        } else {
            view = sectionView(Section(section));
            QVERIFY(view);
            cell = model->index(row, column);
            clickTarget = view->viewport();
            clickAt = view->visualRect(otherCell(view, cell)).center();
            edit = openCell(view, cell);
            QVERIFY(edit);
        }
        typeOver(edit, typed);
        const QString shown = shownText(edit);
        KvzTest::answerLikeAShownBox();
        leave(edit, how, clickTarget, clickAt);

        const QList<KVZMessageBox::Shown> boxes = KVZMessageBox::shown();
        QCOMPARE(boxes.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QCOMPARE(boxes.last().title, warning);
        const QVariant value = model->data(row, column, Qt::EditRole);
        QCOMPARE(value.isNull(), after.isNull());
        if (!after.isNull())
            QCOMPARE(value.toString(), after.toString());
        if (form)
            return;
        // Only a refused text keeps the editor, and only where the user did not leave.
        const bool refused = warning == Invalid;
        QCOMPARE(view->indexWidget(cell) != nullptr, refused && how != Leave::Click);
        if (refused && how != Leave::Click)
            QCOMPARE(shownText(edit), shown);
    }

    // Tab moves from a text cell to the next cell of the row, the time cells too, and
    // every value lands in its own cell.
    void tabMovesOnThroughTheRow_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("important measures")
            << "entrydataConstructionMeasures" << QStringList{"Betonage Decke", "800", "1630"}
            << QStringList{"description", "timefrom", "timeto"}
            << QVariantList{"Betonage Decke", QTime(8, 0), QTime(16, 30)};
        QTest::newRow("deficiencies") << "entrydataDfcy" << QStringList{"Riss im Putz", "Bad", "R 1.04"}
                                      << QStringList{"description", "roomname", "roombook_number"}
                                      << QVariantList{"Riss im Putz", "Bad", "R 1.04"};
    }

    void tabMovesOnThroughTheRow()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, columns);
        QFETCH(QVariantList, values);
        auto* table = editor->findChild<KVZTableView*>(view);
        QVERIFY(table);
        KVZSqlTableModel* model = table->kvzModel();
        showWith(table);
        const int rows = model->rowCount();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, QPoint(5, table->viewport()->height() - 5));
        QCOMPARE(model->rowCount(), rows + 1);
        QCOMPARE(KvzTest::typeCellByCell(typed, KvzTest::editedColumn(table)), columns);
        QVERIFY(editor->actionSubmit());

        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE id = (SELECT MAX(id) FROM %2)")
                               .arg(columns.join(QLatin1Char(',')), model->tableName())));
        QVERIFY(query.next());
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant value = query.value(i);
            QVERIFY2(!value.toString().contains(QLatin1Char('\t')), qPrintable(value.toString()));
            if (values.at(i).type() == QVariant::Time)
                QCOMPARE(value.toTime(), values.at(i).toTime());
            else
                QCOMPARE(value.toString().trimmed(), values.at(i).toString());
        }
    }

    // "Tagewerk" of the workforce: Tab writes the text and moves on to the persons.
    void tabLeavesTheWorkforceText()
    {
        KVZTableView* view = sectionView(KVZDocument::SectionWorkforce);
        QVERIFY(view);
        KVZSqlTableModel* workforce = view->kvzModel();
        const int id = workforce->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        const QModelIndex cell = workforce->index(0, QStringLiteral("comment"));
        QVERIFY(openCell(view, cell));
        QCOMPARE(KvzTest::typeCellByCell({QStringLiteral("Schalung Decke")}, KvzTest::editedColumn(view)),
                 QStringList{QStringLiteral("comment")});
        QCOMPARE(view->currentIndex().column(), workforce->fieldIndex(QStringLiteral("person_count")));
        QVERIFY(editor->actionSubmit());
        QCOMPARE(stored("entry_workforce", "comment", id).toString().trimmed(),
                 QStringLiteral("Schalung Decke"));
    }

    // In a multi-line cell Return makes a new line, the keypad's Enter writes the text,
    // Backtab (or Shift+Tab) goes back to the cell before.
    void multiLineKeys_data()
    {
        QTest::addColumn<int>("backKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::NoModifier);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier);
    }

    void multiLineKeys()
    {
        QFETCH(int, backKey);
        QFETCH(int, modifiers);
        KVZTableView* view = sectionView(KVZDocument::SectionDfcy);
        QVERIFY(view);
        KVZSqlTableModel* dfcy = view->kvzModel();
        const QModelIndex room = dfcy->index(0, QStringLiteral("roomname"));
        QPointer<QWidget> edit = openCell(view, room);
        QVERIFY(qobject_cast<QTextEdit*>(edit.data()));
        // Names no learned room name starts with: no pop-up takes the keys.
        typeOver(edit, QStringLiteral("Halle"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("Anbau"));
        settle();
        QCOMPARE(view->indexWidget(room), edit.data());
        QCOMPARE(shownText(edit), QStringLiteral("Halle\nAnbau"));
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        settle();
        QVERIFY(!view->indexWidget(room));
        QCOMPARE(dfcy->data(0, QStringLiteral("roomname"), Qt::EditRole).toString(),
                 QStringLiteral("Halle\nAnbau"));

        edit = openCell(view, room);
        QTest::keyClick(edit, Qt::Key(backKey), Qt::KeyboardModifiers(modifiers));
        settle();
        QVERIFY(!view->indexWidget(room));
        const QModelIndex description = dfcy->index(0, QStringLiteral("description"));
        QCOMPARE(view->currentIndex(), description);
        QVERIFY(view->indexWidget(description));
        QCOMPARE(QApplication::focusWidget(), view->indexWidget(description));
        QVERIFY(
            !dfcy->data(0, QStringLiteral("roomname"), Qt::EditRole).toString().contains(QLatin1Char('\t')));
    }

    // A deficiency given another one's description: the warning, the editor opens again,
    // and Tab is held there until the description is changed or Escape restores it.
    void tabHeldWhileDescriptionIsDuplicate()
    {
        KVZTableView* view = sectionView(KVZDocument::SectionDfcy);
        QVERIFY(view);
        KVZSqlTableModel* dfcy = view->kvzModel();
        doc()->appendEntryDfcy(ids.at(0));
        dfcy->setData(0, QStringLiteral("description"), QStringLiteral("Fleck"));
        dfcy->setData(1, QStringLiteral("description"), QStringLiteral("Kratzer"));
        QVERIFY(dfcy->submitAll());
        const QModelIndex cell = dfcy->index(1, QStringLiteral("description"));
        QPointer<QWidget> edit = openCell(view, cell);
        typeOver(edit, QStringLiteral("Fleck"));
        QTest::keyClick(edit, Qt::Key_Tab);
        settle();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Mängeltabelle"));
        QPointer<QWidget> again = view->indexWidget(cell);
        QVERIFY(again);
        QCOMPARE(QApplication::focusWidget(), again.data());

        QTest::keyClick(again, Qt::Key_Tab);
        settle();
        QCOMPARE(view->indexWidget(cell), again.data());
        QCOMPARE(shownText(again), QStringLiteral("Fleck"));
        QCOMPARE(KVZMessageBox::shown().size(), 1);

        QTest::keyClick(again, Qt::Key_Escape);
        settle();
        QVERIFY(!view->indexWidget(cell));
        QCOMPARE(dfcy->data(1, QStringLiteral("description"), Qt::EditRole).toString(),
                 QStringLiteral("Kratzer"));
    }

    // The deficiency picker of a photo: Tab writes the typed description and moves on.
    void tabLeavesTheDeficiencyPicker()
    {
        KVZShellHooks::instance().currentReport = [this] { return ids.at(0); };
        KVZTableView* view = sectionView(KVZDocument::SectionPhoto2);
        QVERIFY(view);
        KVZSqlTableModel* photos = view->kvzModel();
        photos->setData(0, QStringLiteral("relation_id"), -1);
        const QModelIndex cell = photos->index(0, QStringLiteral("relation_id"));
        view->setColumnHidden(cell.column(), false);
        auto* picker = qobject_cast<KVZTextEditComboBox*>(openCell(view, cell));
        QVERIFY(picker);
        QWidget* field = picker->textEdit();
        settle();
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("Riss"));
        QTest::keyClick(field, Qt::Key_Tab);
        settle();
        QVERIFY(!view->indexWidget(cell));
        const int linked = photos->data(0, QStringLiteral("relation_id"), Qt::EditRole).toInt();
        KVZSqlTableModel* dfcy = doc()->modelEntryDfcy(ids.at(0));
        const int row = dfcy->rowById(linked);
        QVERIFY(row >= 0);
        QCOMPARE(dfcy->data(row, QStringLiteral("description"), Qt::EditRole).toString(),
                 QStringLiteral("Riss"));
    }
};

KVZ_TEST_MAIN(TstCellKeys)
#include "tst_cellkeys.moc"
