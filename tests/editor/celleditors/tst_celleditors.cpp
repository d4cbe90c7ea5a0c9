/*
 * Drives the item delegate of the report tables directly, mostly without a shown window: it opens
 * a cell's editor, changes it, commits it and reads the model back. The bind helpers put a
 * section's model and a fresh delegate on the view, and the commit helpers run the sequence of
 * createEditor, setEditorData, setModelData on that pair, so a test binds before it commits.
 * Painting is checked through a paint device that records texts and fill colours instead of
 * drawing. The typed time test is different: it uses a real table view and key presses, to cover
 * opening, closing and moving between cells. Default locale, shell hooks and recorded messages are
 * global and are put back around the tests.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzfilelineedit.h"
#include "kvzitemdelegate.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztexteditcombobox.h"
#include "kvztimeedit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEngine>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace {
using Section = KVZDocument::EntrySection;

// Records the texts and filled colours a painter draws.
class RecordingEngine : public QPaintEngine
{
public:
    // QPainter refuses to start on an engine whose begin returns false, so this must report
    // success although there is nothing to prepare.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The state carries only what changed since the last update. The brush is therefore read
        // when its flag is set and otherwise kept, so that a later rectangle is recorded with the
        // brush still in force.
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    // Records one colour per call, however many rectangles the call holds; the tests ask whether a
    // colour occurs, not how often.
    void drawRects(const QRectF*, int) override { fills << brush.color(); }
    void drawRects(const QRect*, int) override { fills << brush.color(); }
    Type type() const override { return User; }
    QStringList texts;
    QList<QColor> fills;
    QBrush brush;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // A 200 by 200 device at 96 dpi and 32 bits, large enough for the 100 by 20 cells painted on
    // it. The remaining metrics answer 1, so a ratio or colour count is not zero.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }
    // Mutable because paintEngine is const but has to hand out a pointer through which the painter
    // changes the engine.
    mutable RecordingEngine engine;
};
} // namespace

// The cell editors of the report tables: which editor a column opens and what
// its commit writes.
class TestCellEditors : public QObject
{
    Q_OBJECT

    KvzTest::DiaryFixture* diary = nullptr;
    QTableView* view = nullptr;
    // Replaced by each bind call. It is created with the view passed along and is not deleted in
    // cleanup.
    KVZItemDelegate* delegate = nullptr;

    // Binds the section of report 1 with at least `rows` rows: missing ones are appended, and a
    // section that already has more keeps them. Tests can thus use row 0, or row 1 when they ask
    // for 2, whatever the diary starts with.
    KVZSqlTableModel* bind(Section section, int rows = 1)
    {
        KVZSqlTableModel* model = diary->doc()->modelEntrySection(section, 1);
        for (int i = model->rowCount(); i < rows; ++i)
            KvzTest::appendSectionRow(diary->doc(), section, 1);
        return bind(model);
    }
    KVZSqlTableModel* bind(KVZSqlTableModel* model)
    {
        view->setModel(model);
        // The delegate is made for this one model, so a change to it, such as setEditable, has to
        // follow bind; a later bind would replace the changed delegate.
        delegate = KVZItemDelegate::forModel(model, view, 0, false);
        view->setItemDelegate(delegate);
        return model;
    }
    // Returns the editor filled from the model, or null where the delegate opens none. The caller
    // deletes it, before cleanup deletes the view whose viewport is its parent.
    QWidget* editorFor(KVZSqlTableModel* model, int row, const char* column)
    {
        const QModelIndex index = model->index(row, QString::fromLatin1(column));
        QWidget* editor = delegate->createEditor(view->viewport(), QStyleOptionViewItem(), index);
        if (editor)
            delegate->setEditorData(editor, index);
        return editor;
    }
    // Opens the cell's editor, lets `fill` change it and commits it.
    template <typename Editor>
    void commit(KVZSqlTableModel* model, int row, const char* column,
                const std::function<void(Editor*)>& fill, QAbstractItemModel* through = nullptr)
    {
        const QModelIndex index = model->index(row, QString::fromLatin1(column));
        QWidget* editor = delegate->createEditor(view->viewport(), QStyleOptionViewItem(), index);
        // Stops here if no editor opened or it has another class, which keeps the cast below
        // valid. A failed check leaves only this helper, not the calling test, but the test is
        // still counted as failed.
        QVERIFY(qobject_cast<Editor*>(editor));
        QAbstractItemModel* target = through ? through : model;
        const QModelIndex cell =
            through ? static_cast<QSortFilterProxyModel*>(through)->mapFromSource(index) : index;
        delegate->setEditorData(editor, cell);
        fill(static_cast<Editor*>(editor));
        // The commit comes after `fill` and before the editor is deleted, so whatever a test
        // connects to or asks of the editor has to be done inside `fill`.
        delegate->setModelData(editor, target, cell);
        delete editor;
    }
    // Commits the text as the user typed it (the editor counts it as changed by the user).
    void commitText(KVZSqlTableModel* model, int row, const char* column, const QString& text)
    {
        // The order matters: QLineEdit::setText resets the modified flag, so setting the flag
        // first would make the text look untouched by the user.
        commit<QLineEdit>(model, row, column, [&](QLineEdit* e) {
            e->setText(text);
            e->setModified(true);
        });
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init()
    {
        diary = new KvzTest::DiaryFixture;
        QVERIFY(diary->created());
        view = new QTableView;
        KVZMessageBox::clearShown();
        KVZShellHooks::reset();
        // The same report whose sections bind opens, so the delegate sees its rows as those of the
        // current report.
        KVZShellHooks::instance().currentReport = [] { return 1; };
    }
    void cleanup()
    {
        // The view goes first, as it still refers to a model that belongs to the diary's document.
        delete view;
        delete diary;
        KVZShellHooks::reset();
        // Some tests switch the default locale to Spanish or English; without this the next one
        // would read "7,5" under the wrong rules.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // Each row names a section, a column, whether the delegate is editable and the class expected.
    // Editable alone does not give an editor: man-hours and the image count have none even then.
    // Nor does locking take away each editor: the document cell and the column of no kind still
    // open theirs, while the text and the picker do not.
    void editorPerKind_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("editor"); // class name; empty: no editor
        const int attendee = KVZDocument::SectionAttendee, workforce = KVZDocument::SectionWorkforce,
                  times = KVZDocument::SectionTimeRecording, dfcy = KVZDocument::SectionDfcy,
                  photo = KVZDocument::SectionPhoto2, material = KVZDocument::SectionConstructionmaterial,
                  equipment = KVZDocument::SectionEquipment, notice = KVZDocument::SectionTelephoneNotice,
                  concern = KVZDocument::SectionConcern;
        QTest::newRow("person picker") << attendee << "company_id" << true << "CKzCompanyComboBox";
        QTest::newRow("both-list picker") << notice << "company_id" << true << "CKzCompanyComboBox";
        QTest::newRow("comment") << attendee << "comment" << true << "KVZSpellCheckerCompleterTextEdit";
        QTest::newRow("man-hours, made by the program") << workforce << "man_hours" << true << "";
        QTest::newRow("count") << times << "person_count" << true << "QSpinBox";
        QTest::newRow("breaks") << times << "breaks" << true << "KVZCheckedSpinBox";
        QTest::newRow("hours") << times << "hours" << true << "QLineEdit";
        QTest::newRow("recording time") << times << "time_from" << true << "KVZTimeEdit";
        QTest::newRow("person type") << times << "person_type" << true << "KVZCompleterLineEdit";
        QTest::newRow("image count") << dfcy << "image_cnt" << true << "";
        QTest::newRow("progress date") << dfcy << "date" << true << "KVZDateEdit";
        QTest::newRow("description") << dfcy << "description" << true << "KVZSpellCheckerCompleterTextEdit";
        QTest::newRow("deficiency picker") << photo << "relation_id" << true << "KVZTextEditComboBox";
        QTest::newRow("document") << material << "document" << true << "KVZFileLineEdit";
        QTest::newRow("quantity") << material << "quantity" << true << "QLineEdit";
        QTest::newRow("operating time") << equipment << "operating_time" << true << "QLineEdit";
        QTest::newRow("entry time") << equipment << "entry_time" << true << "KVZTimeEdit";
        QTest::newRow("time") << notice << "time" << true << "KVZTimeEdit";
        QTest::newRow("no kind") << concern << "id" << true << "QSpinBox";
        QTest::newRow("locked: document") << material << "document" << false << "KVZFileLineEdit";
        QTest::newRow("locked: text") << concern << "description" << false << "";
        QTest::newRow("locked: picker") << workforce << "company_id" << false << "";
        QTest::newRow("locked: no kind") << concern << "id" << false << "QSpinBox";
    }
    void editorPerKind()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(bool, editable);
        QFETCH(QString, editor);
        KVZSqlTableModel* model = bind(Section(section));
        delegate->setEditable(editable);
        // Destroyed at the end of the test, while the view is still there, so the parent does not
        // delete it a second time.
        std::unique_ptr<QWidget> widget(editorFor(model, 0, column.toLatin1().constData()));
        // The exact class is compared, so a KVZCheckedSpinBox does not pass for a QSpinBox. No
        // editor gives an empty string, which is what the rows without an editor expect.
        QCOMPARE(widget ? QString::fromLatin1(widget->metaObject()->className()) : QString(), editor);
    }

    // Quantities are stored as numbers and durations as minutes: "7,5" becomes 7.5 and "1:30"
    // becomes 60 + 30 = 90. Clearing a cell stores null without a warning. Input that cannot be
    // read, which includes "12", "1:" and ":30" for a duration, keeps the value from before and
    // warns once.
    void numbersAndDurations_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<bool>("warned");
        QTest::newRow("German quantity") << "quantity" << QVariant() << "7,5" << QVariant(7.5) << false;
        QTest::newRow("quantity cleared") << "quantity" << QVariant(3.0) << "" << QVariant() << false;
        QTest::newRow("quantity unreadable")
            << "quantity" << QVariant(3.0) << "drei" << QVariant(3.0) << true;
        QTest::newRow("1:30") << "operating_time" << QVariant() << "1:30" << QVariant(90) << false;
        QTest::newRow("hours only") << "operating_time" << QVariant(15) << "12" << QVariant(15) << true;
        QTest::newRow("no minutes") << "operating_time" << QVariant(15) << "1:" << QVariant(15) << true;
        QTest::newRow("no hours") << "downtime" << QVariant(15) << ":30" << QVariant(15) << true;
        QTest::newRow("cleared") << "downtime" << QVariant(15) << "" << QVariant() << false;
    }
    void numbersAndDurations()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QString, typed);
        QFETCH(QVariant, after);
        QFETCH(bool, warned);
        const bool material = column == "quantity";
        KVZSqlTableModel* model =
            bind(material ? KVZDocument::SectionConstructionmaterial : KVZDocument::SectionEquipment);
        const QByteArray name = column.toLatin1();
        model->setData(0, column, before);
        commitText(model, 0, name.constData(), typed);
        // Null is compared first, because a null value also converts to 0.0 and a cleared cell
        // would pass for one that holds zero.
        QCOMPARE(model->data(0, column, Qt::EditRole).isNull(), after.isNull());
        if (!after.isNull())
            QCOMPARE(model->data(0, column, Qt::EditRole).toDouble(), after.toDouble());
        QCOMPARE(KVZMessageBox::shown().size(), warned ? 1 : 0);
        // The warning says how to type a quantity or a duration.
        const QString quantityHint("\nBitte geben Sie eine Zahl ab 0 mit höchstens 2 Nachkommastellen ein.");
        const QString durationHint(
            "\nBitte geben Sie die Dauer in Stunden und Minuten im Format h:mm ein, z. B. 1:30 oder 26:00.");
        // The hint depends on the column: a quantity asks for a number from 0 with two decimals at
        // most, a duration for h:mm, where the hours may pass 24 as in 26:00.
        if (warned)
            QCOMPARE(KVZMessageBox::lastShown().text, QString("Sie haben einen ungültigen Wert eingegeben.") +
                                                          (material ? quantityHint : durationHint));
    }

    // Committing one of the two times recomputes the operating time from both. Clearing either one
    // empties the pair and the operating time together, so no half pair stays behind.
    void equipmentTimes_data()
    {
        QTest::addColumn<QTime>("entry");
        QTest::addColumn<QTime>("exit");
        QTest::addColumn<QString>("column"); // the cell committed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("operating");
        QTest::addColumn<bool>("pairCleared");
        // An exit earlier than the entry counts as the next day: 22:00 to 06:00 is 2 + 6 hours,
        // 480 minutes.
        QTest::newRow("night shift") << QTime(22, 0) << QTime() << "exit_time"
                                     << "06:00" << QVariant(480) << false;
        // Equal times mean no operating time, 0 minutes, and not a full day of 1440.
        QTest::newRow("same times") << QTime() << QTime(7, 0) << "entry_time"
                                    << "07:00" << QVariant(0) << false;
        QTest::newRow("exit cleared") << QTime(7, 0) << QTime(9, 0) << "exit_time"
                                      << "" << QVariant() << true;
        QTest::newRow("entry cleared") << QTime(7, 0) << QTime(9, 0) << "entry_time"
                                       << "" << QVariant() << true;
    }
    void equipmentTimes()
    {
        QFETCH(QTime, entry);
        QFETCH(QTime, exit);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QVariant, operating);
        QFETCH(bool, pairCleared);
        KVZSqlTableModel* model = bind(KVZDocument::SectionEquipment);
        // A missing time is written as null and not as an invalid QTime, so the cell starts out
        // empty.
        model->setData(0, "entry_time", entry.isValid() ? QVariant(entry) : QVariant());
        model->setData(0, "exit_time", exit.isValid() ? QVariant(exit) : QVariant());
        // Differs from the results expected below, 480, 0 and null, so a commit that left the
        // operating time alone would fail.
        model->setData(0, "operating_time", 120);
        const QByteArray name = column.toLatin1();
        commit<KVZTimeEdit>(model, 0, name.constData(), [&](KVZTimeEdit* e) { e->setText(typed); });
        QCOMPARE(model->data(0, "operating_time", Qt::EditRole).isNull(), operating.isNull());
        if (!operating.isNull())
            QCOMPARE(model->data(0, "operating_time", Qt::EditRole).toInt(), operating.toInt());
        if (pairCleared) {
            QVERIFY(!model->data(0, "entry_time", Qt::EditRole).toTime().isValid());
            QVERIFY(!model->data(0, "exit_time", Qt::EditRole).toTime().isValid());
        }
    }

    // A time typed key by key into the cell editor that the section's table view opens,
    // committed with Tab; an equipment exit also gives the operating time from the entry
    // at 06:00, which Tab then passes, as Shift+Tab does on the way back.
    void typedTimeCells_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("operating"); // shown operating time; empty: not an exit
        // Combined with the spellings below, this gives 5 × 6 = 30 rows. The colon, the full stop
        // and the leading zero may be left out or used, and the stored time is the same.
        const struct
        {
            const char* name;
            Section section;
            const char* column;
        } cells[] = {{"telephone notice", KVZDocument::SectionTelephoneNotice, "time"},
                     {"construction measure", KVZDocument::SectionConstructionmeasure, "timefrom"},
                     {"time recording", KVZDocument::SectionTimeRecording, "time_to"},
                     {"equipment entry", KVZDocument::SectionEquipment, "entry_time"},
                     {"equipment exit", KVZDocument::SectionEquipment, "exit_time"}};
        const struct
        {
            const char* typed;
            QTime time;
            // Counted from the entry at 06:00: 08:30 gives 2:30, and 06:00 itself gives 0:00.
            const char* operating;
        } times[] = {{"830", QTime(8, 30), "2:30"},  {"0830", QTime(8, 30), "2:30"},
                     {"8:30", QTime(8, 30), "2:30"}, {"08:30", QTime(8, 30), "2:30"},
                     {"8.30", QTime(8, 30), "2:30"}, {"0600", QTime(6, 0), "0:00"}};
        for (const auto& cell : cells) {
            const bool exit = QByteArray(cell.column) == "exit_time";
            for (const auto& typed : times)
                QTest::addRow("%s %s", cell.name, typed.typed)
                    << int(cell.section) << cell.column << typed.typed << typed.time
                    << (exit ? typed.operating : "");
        }
    }
    void typedTimeCells()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        QFETCH(QString, operating);
        // The model is taken from the document and not through bind, because here the table view's
        // own delegate is under test.
        KVZSqlTableModel* model = diary->doc()->modelEntrySection(Section(section), 1);
        if (model->rowCount() == 0)
            KvzTest::appendSectionRow(diary->doc(), Section(section), 1);
        // Noon is none of the typed times, so a cell that kept its old value is noticed.
        model->setData(0, column, QTime(12, 0));
        if (!operating.isEmpty())
            model->setData(0, "entry_time", QTime(6, 0));
        KVZTableView table;
        table.setModel(model);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QModelIndex cell = model->index(0, column);
        table.scrollTo(cell);
        table.setCurrentIndex(cell);
        table.edit(cell);
        // While a cell is being edited, indexWidget returns its open editor; after Tab it returns
        // null, which shows below that the editor was closed.
        auto* editor = qobject_cast<KVZTimeEdit*>(table.indexWidget(cell));
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Tab);
        QVERIFY(!table.indexWidget(cell));
        QCOMPARE(model->data(0, column, Qt::EditRole).toTime(), time);
        if (operating.isEmpty())
            return;
        QCOMPARE(KVZItemDelegate::durationText(model->data(0, "operating_time", Qt::EditRole).toInt()),
                 operating);
        // Tab from the exit time lands on the downtime with its editor open. The operating time
        // between them was just computed, so it is skipped in both directions.
        QCOMPARE(table.currentIndex(), model->index(0, QStringLiteral("downtime")));
        QWidget* downtime = table.indexWidget(table.currentIndex());
        QVERIFY(downtime);
        QTest::keyClick(downtime, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(table.currentIndex(), cell);
    }

    // The pair 07:00 to 08:30 agrees with 90 minutes. Typing "1:30" is that same value and keeps
    // the times; "2:00" is 120 minutes, which the pair no longer explains, so both times are
    // emptied.
    void typedOperatingTimeClearsTimes()
    {
        KVZSqlTableModel* model = bind(KVZDocument::SectionEquipment);
        model->setData(0, "entry_time", QTime(7, 0));
        model->setData(0, "exit_time", QTime(8, 30));
        model->setData(0, "operating_time", 90);
        commitText(model, 0, "operating_time", "1:30");
        QVERIFY(model->data(0, "entry_time", Qt::EditRole).toTime().isValid()); // same value: kept
        commitText(model, 0, "operating_time", "2:00");
        QCOMPARE(model->data(0, "operating_time", Qt::EditRole).toInt(), 120);
        QVERIFY(!model->data(0, "entry_time", Qt::EditRole).toTime().isValid());
        QVERIFY(!model->data(0, "exit_time", Qt::EditRole).toTime().isValid());
    }

    void hoursSignal_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("emitted");
        // The cell holds 7.5 and opens as "7,50". Committing that text is no change even though
        // the editor is marked as modified, so the signal stays silent.
        QTest::newRow("unchanged") << "7,50" << 0;
        QTest::newRow("changed") << "8,00" << 1;
        // Emptying the hours counts as a change by the user, while text that cannot be read does
        // not, as it is not stored.
        QTest::newRow("cleared") << "" << 1;
        QTest::newRow("unreadable") << "x" << 0;
    }
    void hoursSignal()
    {
        QFETCH(QString, typed);
        QFETCH(int, emitted);
        KVZSqlTableModel* model = bind(KVZDocument::SectionTimeRecording);
        QVERIFY(model->rowCount() > 0);
        model->setData(0, "hours", 7.5);
        // The spy is made after the preset value is written, so what it counts comes from the
        // commit.
        QSignalSpy spy(model, &KVZSqlTableModel::hoursChangedByUser);
        commitText(model, 0, "hours", typed);
        QCOMPARE(spy.size(), emitted);
    }

    // A number cell left as it opened writes nothing and refuses nothing: its value keeps the
    // places its text does not show, and one below the cell's bounds (an older diary's, or
    // hours the program computed from breaks past the span) is the cell's own.
    void numberLeftAsItOpened_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("value");
        // A value that would turn into 1.23 if the shown two places were read back.
        QTest::newRow("quantity with three places") << "quantity" << 1.234;
        QTest::newRow("quantity below zero") << "quantity" << -5.0;
        QTest::newRow("hours below zero") << "hours" << -3.0;
        // 4 hours 20 minutes are 13/3 = 4.333… hours, which two decimals cannot hold.
        QTest::newRow("hours of 4:20") << "hours" << 13 / 3.0;
    }
    void numberLeftAsItOpened()
    {
        QFETCH(QString, column);
        QFETCH(double, value);
        KVZSqlTableModel* model = bind(column == "quantity" ? KVZDocument::SectionConstructionmaterial
                                                            : KVZDocument::SectionTimeRecording);
        model->setData(0, column, value);
        QSignalSpy spy(model, &KVZSqlTableModel::hoursChangedByUser);
        // Starts as true so that the test fails if no editor opened and the lambda did not run.
        // The question is put to the editor while it is open, since it no longer exists after the
        // commit.
        bool refused = true;
        commit<QLineEdit>(model, 0, column.toLatin1().constData(),
                          [&](QLineEdit* e) { refused = KVZItemDelegate::refusesInput(e); });
        QVERIFY(!refused);
        QCOMPARE(model->data(0, column, Qt::EditRole).toDouble(), value);
        QCOMPARE(spy.size(), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The signal comes when the time really changes: empty over empty is silent. Its second
    // argument tells whether the time was cleared, false for 07:15 and true when that is emptied
    // again.
    void recordingTimeSignal()
    {
        KVZSqlTableModel* model = bind(KVZDocument::SectionTimeRecording);
        model->setData(0, "time_from", QVariant());
        QSignalSpy spy(model, &KVZSqlTableModel::timeRecordingTimeChangedByUser);
        auto type = [&](const QString& text) {
            commit<KVZTimeEdit>(model, 0, "time_from", [&](KVZTimeEdit* e) { e->setText(text); });
        };
        type("");
        QCOMPARE(spy.size(), 0);
        type("07:15");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.last().at(1).toBool(), false);
        type("");
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.last().at(1).toBool(), true);
    }

    // Runs of blanks shrink to one, also at the start and the end, so "  a  b " is stored as " a b
    // ". A cleared text is stored as a single blank, not as an empty string or null.
    void emptyTextIsOneBlank()
    {
        KVZSqlTableModel* model = bind(KVZDocument::SectionConcern);
        commit<QTextEdit>(model, 0, "description", [](QTextEdit* e) { e->setPlainText("  a  b "); });
        QCOMPARE(model->data(0, "description", Qt::EditRole).toString(), QString(" a b "));
        commit<QTextEdit>(model, 0, "description", [](QTextEdit* e) { e->clear(); });
        QCOMPARE(model->data(0, "description", Qt::EditRole).toString(), QString(" "));
    }

    // Photo rows of report 1 linked to the deficiency picker's four cases.
    void deficiencyLink_data()
    {
        QTest::addColumn<int>("linked");        // 0: none, 1: first deficiency
        QTest::addColumn<QString>("typed");     // the picker's text
        QTest::addColumn<int>("pick");          // deficiency picked from the list (0: none)
        QTest::addColumn<QString>("expect");    // "none", "new", "first", "second"
        QTest::addColumn<QList<int>>("counts"); // image counts of the two deficiencies after
        QTest::newRow("stays empty") << 0 << "" << 0 << "none" << QList<int>{0, 0};
        QTest::newRow("new deficiency") << 0 << "Riss im Putz" << 0 << "new" << QList<int>{1, 0};
        QTest::newRow("removed") << 1 << "" << 0 << "none" << QList<int>{0, 0};
        // The linked deficiency starts with an image count of 0 here, although a photo points to
        // it. Taking the photo away must not bring the count to -1.
        QTest::newRow("removed at zero") << 1 << "" << 0 << "none" << QList<int>{0, 0};
        // The image moves with the link: the first deficiency goes from 1 to 0, the second from 0
        // to 1.
        QTest::newRow("other picked") << 1 << "" << 2 << "second" << QList<int>{0, 1};
        // Text typed over an existing link changes the description of the linked deficiency; it
        // neither adds a row nor changes the counts.
        QTest::newRow("renamed") << 1 << "Fleck an der Decke" << 0 << "first" << QList<int>{1, 0};
    }
    void deficiencyLink()
    {
        QFETCH(int, linked);
        QFETCH(QString, typed);
        QFETCH(int, pick);
        QFETCH(QString, expect);
        QFETCH(QList<int>, counts);
        KVZDocument* doc = diary->doc();
        KVZSqlTableModel* dfcy = doc->modelEntryDfcy(1);
        // An existing row is reused as the first deficiency, so the tests refer to rows and ids
        // found here and not to fixed ones.
        const int first = dfcy->rowCount() > 0 ? 0 : doc->appendEntryDfcy(1);
        const int second = doc->appendEntryDfcy(1);
        dfcy->setData(first, "description", "Fleck");
        dfcy->setData(second, "description", "Kratzer");
        dfcy->setData(first, "company_id", 0);
        const bool zeroCount = QByteArray(QTest::currentDataTag()) == "removed at zero";
        dfcy->setData(first, "image_cnt", linked && !zeroCount ? 1 : 0);
        dfcy->setData(second, "image_cnt", 0);
        // Submitted before the ids are read, because the photo's link is stored as the id of a
        // saved deficiency.
        QVERIFY(dfcy->submitAll());
        const int firstId = dfcy->data(first, "id", Qt::EditRole).toInt();
        const int secondId = dfcy->data(second, "id", Qt::EditRole).toInt();
        KVZSqlTableModel* photos = bind(KVZDocument::SectionPhoto2);
        // A relation of -1 means that the photo belongs to no deficiency.
        photos->setData(0, "relation_id", linked ? firstId : -1);
        // Company 7 differs from the first deficiency's 0, so a new deficiency with 7 must have
        // taken it from the photo.
        photos->setData(0, "company_id", 7);
        const int before = dfcy->rowCount();
        // The two ways a user changes the picker: choosing an entry sets its id, typing sets free
        // text. An empty text removes the link, or leaves it at none.
        commit<KVZTextEditComboBox>(photos, 0, "relation_id", [&](KVZTextEditComboBox* e) {
            if (pick)
                e->setCurrentId(secondId);
            else
                e->setText(typed);
        });
        const int relation = photos->data(0, "relation_id", Qt::EditRole).toInt();
        if (expect == "none")
            QCOMPARE(relation, -1);
        else if (expect == "first")
            QCOMPARE(relation, firstId);
        else if (expect == "second")
            QCOMPARE(relation, secondId);
        // The new deficiency is found through the relation the commit wrote to the photo. It is
        // one row more, with the typed description, the photo's company and an image count of 1.
        if (expect == "new") {
            QCOMPARE(dfcy->rowCount(), before + 1);
            const int row = dfcy->rowById(relation);
            QCOMPARE(dfcy->data(row, "description", Qt::EditRole).toString(), typed);
            QCOMPARE(dfcy->data(row, "company_id", Qt::EditRole).toInt(), 7);
            QCOMPARE(dfcy->data(row, "image_cnt", Qt::EditRole).toInt(), 1);
            return;
        }
        QCOMPARE(dfcy->rowCount(), before);
        QCOMPARE(dfcy->data(first, "image_cnt", Qt::EditRole).toInt(), counts.at(0));
        QCOMPARE(dfcy->data(second, "image_cnt", Qt::EditRole).toInt(), counts.at(1));
        if (expect == "first" && !typed.isEmpty())
            QCOMPARE(dfcy->data(first, "description", Qt::EditRole).toString(), typed);
    }

    // A description already used by another row is still written to the model, but brings a
    // message and a request to open the editor again. The description from before is kept in
    // lastEditedText until the user settles on another or gives up.
    void duplicateDescription()
    {
        KVZSqlTableModel* model = bind(KVZDocument::SectionDfcy, 2);
        model->setData(0, "description", "Fleck");
        model->setData(1, "description", "Kratzer");
        int reopened = 0;
        auto type = [&](const QString& text) {
            commit<KVZSpellCheckerCompleterTextEdit>(
                model, 1, "description", [&](KVZSpellCheckerCompleterTextEdit* e) {
                    e->setPlainText(text);
                    // Connected inside `fill`, because the request is emitted by the editor during
                    // the commit that follows, and the editor is deleted right after.
                    QObject::connect(e, &KVZSpellCheckerCompleterTextEdit::openEditor, view,
                                     [&] { ++reopened; });
                });
        };
        type("Fleck");
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Mängeltabelle"));
        QCOMPARE(reopened, 1);
        QCOMPARE(model->data(1, "description", Qt::EditRole).toString(), QString("Fleck"));
        type("Fleck"); // a second rejection keeps the first description pending
        // By the second attempt the cell itself already holds "Fleck". Saving the old value anew
        // would lose "Kratzer", and Escape could not bring it back.
        QCOMPARE(KVZItemDelegate::lastEditedText, QString("Kratzer"));

        // Escape in the re-opened editor restores it; Tab is swallowed meanwhile.
        const QModelIndex cell = model->index(1, "description");
        std::unique_ptr<QWidget> editor(
            delegate->createEditor(view->viewport(), QStyleOptionViewItem(), cell));
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // True means that the filter keeps the key from the editor, so Tab cannot leave the cell
        // while the duplicate is unresolved.
        QVERIFY(delegate->eventFilter(editor.get(), &tab));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        delegate->eventFilter(editor.get(), &escape);
        QCOMPARE(model->data(1, "description", Qt::EditRole).toString(), QString("Kratzer"));
        // The pending description is static and shared by the delegates, so it has to be empty
        // once it is restored; otherwise it would carry over to another cell.
        QVERIFY(KVZItemDelegate::lastEditedText.isEmpty());
    }

    void deficiencyCompanyReachesPhotos()
    {
        KVZDocument* doc = diary->doc();
        KVZSqlTableModel* dfcy = bind(KVZDocument::SectionDfcy);
        const int id = dfcy->data(0, "id", Qt::EditRole).toInt();
        KVZSqlTableModel* photos = doc->modelEntryPhoto2(1);
        for (int i = photos->rowCount(); i < 2; ++i)
            KvzTest::appendSectionRow(doc, KVZDocument::SectionPhoto2, 1);
        for (int row = 0; row < 2; ++row)
            photos->setData(row, "relation_id", id);
        // The photos have to be in the database before the commit, as the result is counted there
        // by SQL.
        QVERIFY(photos->submitAll());
        const int company = doc->appendCompany2();
        doc->modelCompany2()->setData(company, "company", "Maler Huber");
        QVERIFY(doc->modelCompany2()->submitAll());
        const int companyId = doc->modelCompany2()->data(company, "id", Qt::EditRole).toInt();
        // The entry is looked up by the company's id, since its position in the list depends on
        // the other entries.
        commit<QComboBox>(dfcy, 0, "company_id",
                          [&](QComboBox* c) { c->setCurrentIndex(c->findData(companyId)); });
        QCOMPARE(dfcy->data(0, "company_id", Qt::EditRole).toInt(), companyId);
        // Counts in the database and not in the photo model: both linked photos must carry the new
        // company there without a further submit by the test.
        QCOMPARE(
            diary
                ->scalar(QString("SELECT COUNT(*) FROM entry_photo WHERE relation_id=%1 AND company_id=%2")
                             .arg(id)
                             .arg(companyId))
                .toInt(),
            2);
    }

    void newIsNeverWritten()
    {
        KVZSqlTableModel* model = bind(KVZDocument::SectionWorkforce);
        model->setData(0, "company_id", 5);
        // Entry 0 of the picker is not a company to store: committing with it chosen leaves
        // company 5 in the cell.
        commit<QComboBox>(model, 0, "company_id", [](QComboBox* c) { c->setCurrentIndex(0); });
        QCOMPARE(model->data(0, "company_id", Qt::EditRole).toInt(), 5);
    }

    void painting_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("text"); // drawn text; "-" for nothing drawn
        const int photo = KVZDocument::SectionPhoto1, notice = KVZDocument::SectionTelephoneNotice,
                  equipment = KVZDocument::SectionEquipment;
        const QVariant date(QDate(2024, 3, 7));
        QTest::newRow("German date") << photo << "date" << date << int(QLocale::German) << true
                                     << "07.03.2024";
        QTest::newRow("Spanish date")
            << photo << "date" << date << int(QLocale::Spanish) << true << "07/03/2024";
        // Ten seconds past midnight is drawn as nothing: with hours and minutes at zero the cell
        // counts as having no time.
        QTest::newRow("midnight") << notice << "time" << QVariant(QTime(0, 0, 10)) << int(QLocale::German)
                                  << true << "-";
        // The sign stands before the whole duration: -90 minutes are drawn as -1:30.
        QTest::newRow("negative") << equipment << "operating_time" << QVariant(-90) << int(QLocale::German)
                                  << true << "-1:30";
        QTest::newRow("ten hours") << equipment << "downtime" << QVariant(600) << int(QLocale::German) << true
                                   << "10:00";
        // A zero duration shows the format as a prompt where the cell can be edited, and nothing
        // where it is locked.
        QTest::newRow("zero editable")
            << equipment << "downtime" << QVariant(0) << int(QLocale::German) << true << "hh:mm";
        QTest::newRow("zero locked") << equipment << "downtime" << QVariant(0) << int(QLocale::German)
                                     << false << "-";
    }
    void painting()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(int, language);
        QFETCH(bool, editable);
        QFETCH(QString, text);
        // Set before painting, because the date format follows the default locale; cleanup returns
        // it to German.
        QLocale::setDefault(QLocale(QLocale::Language(language)));
        KVZSqlTableModel* model = bind(Section(section));
        model->setData(0, column, value);
        delegate->setEditable(editable);
        RecordingDevice device;
        QPainter painter(&device);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 20);
        option.palette = view->palette();
        option.state = QStyle::State_Enabled;
        delegate->paint(&painter, option, model->index(0, column));
        painter.end();
        // A lone "-" in the data means that nothing may be drawn. Blanks are let through, so the
        // texts are joined and trimmed before the check.
        if (text == "-")
            QVERIFY2(device.engine.texts.join("").trimmed().isEmpty(),
                     qPrintable(device.engine.texts.join("|")));
        else
            QCOMPARE(device.engine.texts.join(""), text);
    }

    void lockedReportsShaded()
    {
        KVZDocument* doc = diary->doc();
        KVZSqlTableModel* reports = bind(doc->modelEntryAll());
        const QColor shade = view->palette().color(QPalette::Midlight);
        // Sets the lock, paints the number cell on a device of its own and returns a copy of the
        // fills. With a fresh device per call, the shade of the locked run cannot show up in the
        // unlocked one.
        auto fills = [&](bool locked) {
            reports->setData(0, "locked", locked);
            RecordingDevice device;
            QPainter painter(&device);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 100, 20);
            option.palette = view->palette();
            delegate->paint(&painter, option, reports->index(0, "number"));
            painter.end();
            return device.engine.fills;
        };
        // Other fills may be recorded as well, so the check asks only whether the shade is among
        // them.
        QVERIFY(fills(true).contains(shade));
        QVERIFY(!fills(false).contains(shade));
    }

    void displayTextTwoDecimals()
    {
        KVZItemDelegate plain(0, nullptr);
        // Doubles follow the default locale, not the one passed in: the C locale would give
        // "7.50", yet German draws "7,50". A string, as in the last check, passes through
        // unchanged.
        QCOMPARE(plain.displayText(7.5, QLocale::c()), QString("7,50"));
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(plain.displayText(7.5, QLocale::c()), QString("7.50"));
        QCOMPARE(plain.displayText(QString("7.5"), QLocale::c()), QString("7.5"));
    }

    void keepOpenWhileBusy()
    {
        KVZItemDelegate plain(0, nullptr);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        KVZFileLineEdit file(nullptr, false);
        file.busy = true;
        // False lets the event go on to the editor instead of being used up by the delegate.
        QVERIFY(!plain.eventFilter(&file, &focusOut));
        KVZSpellCheckerCompleterTextEdit text;
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QVERIFY(!plain.eventFilter(&text, &ret)); // a new line, no commit
    }
};

KVZ_TEST_MAIN(TestCellEditors)
#include "tst_celleditors.moc"
