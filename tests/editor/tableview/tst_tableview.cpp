/*
 * Checks the table view of the report editor and its lists on models from real diary fixtures:
 * column widths, stored metrics, bus events, the "+" and delete buttons, keyboard input and
 * sorting. A test builds its fixture or a plain item model, and prepare() or TableAndField puts it
 * into a shown view of known geometry. The test then acts through bus events, mouse and keys, or a
 * direct call. Bus events are queued, so deliverBus() has to follow each one before its effect is
 * checked. Message boxes get their answers in advance, and the document's modified flag is shared,
 * which is why init() resets both records.
 */
#include "kvzallentrytablemodel.h"
#include "kvzcuttexts.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzitemdelegate.h"
#include "kvzmessagebox.h"
#include "kvzsidedbfixture.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using Rules = QMap<int, KVZTableView::COLUMNWIDTH>;
// Lets a QVariant carry the map, as addColumn() and QFETCH require. The alias is needed because
// the comma inside the template arguments would split the macro's argument.
Q_DECLARE_METATYPE(Rules)

namespace {
// A vertical header of a fixed width, so that the left-over width is known.
class FixedHeader : public QHeaderView
{
public:
    FixedHeader() : QHeaderView(Qt::Vertical) {}
    // The width of 20 enters the left-over width worked out in resizeColumns_data(); the two must
    // be changed together.
    QSize sizeHint() const override { return QSize(20, 100); }
};

// Records the bus events of one number.
class BusRecorder : public QObject
{
public:
    // Signs up with the bus for as long as the object lives. The destructor signs off, so that the
    // bus is not left with a pointer to a dead recorder.
    explicit BusRecorder(int number) { KzEventsController::instance()->append(this, number); }
    ~BusRecorder() override { KzEventsController::instance()->remove(this); }
    QList<QVariantList> received;

protected:
    void customEvent(QEvent* event) override
    {
        // The cast relies on the bus being the one source of custom events for this object. For a
        // row change the two arguments are the new and the old row.
        auto* e = static_cast<KzEvent*>(event);
        received << QVariantList{e->argument(0), e->argument(1)};
    }
};

void deliverBus()
{
    // Delivers what is queued right now, without waiting for or handling input from the window
    // system.
    QCoreApplication::sendPostedEvents();
}

int countOf(KvzTest::DiaryFixture& diary, const QString& sql)
{
    return diary.scalar(sql).toInt();
}

QVariantList rowValues(const QAbstractItemModel* model, int row)
{
    // Reads the edit role, that is the values themselves and not their display text, so two
    // snapshots of a row can be compared for equality.
    QVariantList values;
    for (int column = 0; column < model->columnCount(); ++column)
        values << model->index(row, column).data(Qt::EditRole);
    return values;
}
// A window with a table on the model and a field before or after it in the Tab chain.
struct TableAndField
{
    // The window owns both widgets through its layout, so the two pointers are valid exactly as
    // long as this object.
    QWidget window;
    QLineEdit* field;
    KVZTableView* view;

    TableAndField(QAbstractItemModel* model, bool fieldFirst)
    {
        auto* layout = new QVBoxLayout(&window);
        // A widget joins the window's Tab chain when the layout takes it in, so the order of these
        // calls decides whether Tab meets the field before or after the table. Exactly one of the
        // two branches creates the field.
        if (fieldFirst)
            layout->addWidget(field = new QLineEdit);
        layout->addWidget(view = new KVZTableView);
        if (!fieldFirst)
            layout->addWidget(field = new QLineEdit);
        view->setModel(model);
    }

    bool shown()
    {
        window.show();
        // Key and focus tests need an active window. The result is false if activation does not
        // come in time, so callers check it.
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};
} // namespace

// Each test builds its own fixture, model and view as locals. The view is declared after what it
// shows and is thus destroyed first.
class TestTableView : public QObject
{
    Q_OBJECT

    // A shown 600-pixel view with a 15-pixel scroll bar and a 20-pixel vertical header.
    static void prepare(KVZTableView& view, QAbstractItemModel* model)
    {
        // The view takes over the header. A fixed width here and for the scroll bar below keeps
        // the expected column widths independent of the style.
        view.setVerticalHeader(new FixedHeader);
        view.setModel(model);
        view.resize(600, 300);
        view.show();
        view.verticalScrollBar()->setFixedWidth(15);
        // A failed check returns from this helper alone; the calling test is marked as failed but
        // goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

private slots:
    void init()
    {
        // Shown boxes and the modified flag are shared by the whole process and would otherwise
        // carry over from the test before. Settings are left alone here, so a test that writes
        // some has to remove them itself.
        KVZMessageBox::clearShown();
        KVZDocument::setModified(false);
    }

    void resizeColumns_data()
    {
        using V = KVZTableView;
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QList<int>>("widths"); // -1: unchanged (the default section size)
        // The smallest section size depends on the style, so it is asked of a header instead of
        // being written down as a number.
        const int min = QHeaderView(Qt::Horizontal).minimumSectionSize();
        // 560 pixels remain for the columns once the scroll bar, the vertical header and 5 more
        // pixels are taken off.
        const int left = 600 - 5 - 15 - 20;
        // The fixed column comes off first: 560 - 70 = 490. Then 30 percent gives 147 and 70
        // percent 343, which together fill the 490 again.
        QTest::newRow("fixed and percentages") << Rules{{0, {V::COLUMNWIDTH_FIXED, 70}},
                                                        {1, {V::COLUMNWIDTH_PERCENT, 30}},
                                                        {2, {V::COLUMNWIDTH_PERCENT, 70}}}
                                               << -1 << QList<int>{70, 147, 343};
        // Column 0 has no rule and is held at the minimum, which is taken off like a fixed width.
        // Percentages are not scaled up to 100: the single column with 50 gets half of the rest,
        // and the other half stays free.
        QTest::newRow("no rule is the minimum")
            << Rules{{1, {V::COLUMNWIDTH_PERCENT, 50}}, {2, {V::COLUMNWIDTH_FIXED, 100}}} << -1
            << QList<int>{min, (left - min - 100) * 50 / 100, 100};
        // The 100 pixels of the hidden column are not taken off, so column 1 gets 560 - 40 = 520.
        QTest::newRow("hidden column not counted") << Rules{{0, {V::COLUMNWIDTH_FIXED, 100}},
                                                            {1, {V::COLUMNWIDTH_PERCENT, 100}},
                                                            {2, {V::COLUMNWIDTH_FIXED, 40}}}
                                                   << 0 << QList<int>{-1, left - 40, 40};
        // With 1000 pixels fixed nothing is left to share. The percentage column keeps the width
        // it had instead of being set to zero or less.
        QTest::newRow("fixed wider than the view") << Rules{{0, {V::COLUMNWIDTH_FIXED, 1000}},
                                                            {1, {V::COLUMNWIDTH_PERCENT, 50}},
                                                            {2, {V::COLUMNWIDTH_FIXED, 40}}}
                                                   << -1 << QList<int>{1000, -1, 40};
    }

    void resizeColumns()
    {
        QFETCH(Rules, rules);
        QFETCH(int, hidden);
        QFETCH(QList<int>, widths);
        QStandardItemModel model(2, 3);
        KVZTableView view;
        prepare(view, &model);
        // The expected widths rest on these 15 pixels, so a style that overrides them shows up
        // here and not as a puzzling column width.
        QCOMPARE(view.verticalScrollBar()->width(), 15);
        // A stretched last column would take up the free space and hide its computed width.
        view.horizontalHeader()->setStretchLastSection(false);
        // A width that no rule yields, so a column that resizeColumns() left alone can be told
        // from one it set.
        for (int c = 0; c < 3; ++c)
            view.horizontalHeader()->resizeSection(c, 77);
        const int unchanged = 77;
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            view.setColumnWidth(it.key(), it.value().type, it.value().width);
        if (hidden >= 0)
            view.setColumnHidden(hidden, true);
        view.resizeColumns();
        // A hidden section reports a width of 0, so it is left out of the comparison.
        for (int c = 0; c < widths.size(); ++c)
            if (c != hidden)
                QCOMPARE(view.horizontalHeader()->sectionSize(c),
                         widths.at(c) < 0 ? unchanged : widths.at(c));
    }

    // Where the view's width allows, the columns that share it show each of their values whole;
    // where it does not, the most of them do and the others share what is left.
    void valuesShowWholeWhereTheRoomAllows_data()
    {
        QTest::addColumn<QStringList>("values"); // one row, a column each, sharing a third each
        QTest::addColumn<QStringList>("cut");
        // Longer than the whole 600-pixel view can show, so this value has to be cut however the
        // room is shared.
        const QString wider = "Stillstand wegen Sturmwarnung, der Kran ist außer Betrieb bis zur Freigabe "
                              "durch den Prüfer der Berufsgenossenschaft";
        QTest::newRow("short values") << QStringList{"Kran", "Nord", "Wartung"} << QStringList{};
        // The firm's name needs more than its third, but the short values beside it leave enough
        // room, so nothing may be cut.
        QTest::newRow("one wider than its share")
            << QStringList{"Turmdrehkran", "Adler Bau GmbH & Co. KG", "Wartung"} << QStringList{};
        QTest::newRow("one wider than the view")
            << QStringList{"Turmdrehkran", wider, "Wartung"} << QStringList{wider};
    }

    void valuesShowWholeWhereTheRoomAllows()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, cut);
        QStandardItemModel model(1, values.size());
        for (int c = 0; c < values.size(); ++c)
            model.setItem(0, c, new QStandardItem(values.at(c)));
        KVZTableView view;
        prepare(view, &model);
        // 33, 33 and 34 add up to 100, so the three columns share the full width between them.
        for (int c = 0; c < values.size(); ++c)
            view.setColumnWidth(c, KVZTableView::COLUMNWIDTH_PERCENT, c == 2 ? 34 : 33);
        // Has to come before resizeColumns(), which then keeps each column at least as wide as its
        // header.
        view.floorColumnsAtHeaders();
        view.resizeColumns();
        QStringList shownCut;
        // The same text may be reported more than once, so each is noted a single time before the
        // comparison.
        for (const KvzTest::CutText& text : KvzTest::cutTexts(&view, true)) {
            if (!shownCut.contains(text.text))
                shownCut << text.text;
        }
        QCOMPARE(shownCut, cut);
    }

    // Columns spread in proportion to their weights; none narrower than its header,
    // whose text a floor keeps whole while the others share what is left.
    void spreadColumns_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<int>("room");
        // -1: the header's own width; below -1: the column's share of the room the
        // floored columns leave
        QTest::addColumn<QList<int>>("widths");
        const QString wide = QStringLiteral("Ein Spaltentitel, der viel Platz braucht");
        // The weights add up to 4, so 400 pixels give 100 for each unit of weight.
        QTest::newRow("in proportion")
            << QStringList{"a", "b", "c"} << QList<int>{1, 2, 1} << 400 << QList<int>{100, 200, 100};
        // By weight the middle column would get a fifth of 800, that is 160. Its header needs
        // more, so it takes its own width h and the others share 800 - h as 3 to 1: with h = 300
        // that would be 375 and 125. The values -2 and -3 both just mean "a share".
        QTest::newRow("a wide header takes its width from the others")
            << QStringList{"a", wide, "c"} << QList<int>{3, 1, 1} << 800 << QList<int>{-2, -1, -3};
        // A weight of 0 still opens the column as far as its header; the two others halve what is
        // left.
        QTest::newRow("a column the user closed opens to its header")
            << QStringList{"a", "Mannstunden", "c"} << QList<int>{50, 0, 50} << 400 << QList<int>{-2, -1, -3};
        // The header floor wins over the room: all three columns take their header's width, even
        // though the sum exceeds 100 pixels.
        QTest::newRow("headers wider than the room")
            << QStringList{wide, wide, "c"} << QList<int>{1, 1, 1} << 100 << QList<int>{-1, -1, -1};
    }

    void spreadColumns()
    {
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, weights);
        QFETCH(int, room);
        QFETCH(QList<int>, widths);
        QStandardItemModel model(2, headers.size());
        model.setHorizontalHeaderLabels(headers);
        KVZTableView view;
        prepare(view, &model);
        view.horizontalHeader()->setStretchLastSection(false);
        view.floorColumnsAtHeaders();
        QMap<int, int> spread;
        // The map's key is the column and its value the weight, in the form spreadColumns() takes.
        for (int c = 0; c < weights.size(); ++c)
            spread.insert(c, weights.at(c));
        view.spreadColumns(spread, room);
        const QHeaderView* header = view.horizontalHeader();
        int floored = 0;
        int weightLeft = 0;
        // A first pass adds up what the floored columns take and the weights of the rest. Both
        // sums must be complete before any share can be worked out in the second pass.
        for (int c = 0; c < widths.size(); ++c) {
            if (widths.at(c) == -1)
                floored += header->sectionSizeHint(c);
            else if (widths.at(c) < -1)
                weightLeft += weights.at(c);
        }
        for (int c = 0; c < widths.size(); ++c) {
            const int hint = header->sectionSizeHint(c);
            int expected = widths.at(c);
            // The header's width depends on the font, so it is asked of the view. The division
            // below is reached only for a column with a share, whose weight is then part of the
            // divisor, 3 + 1 or 50 + 50 in these rows.
            if (expected == -1)
                expected = hint;
            else if (expected < -1)
                expected = (room - floored) * weights.at(c) / weightLeft;
            QCOMPARE(header->sectionSize(c), expected);
            // Holds for every row, also where the expected width was given as a plain number.
            QVERIFY(header->sectionSize(c) >= hint);
        }
    }

    // The widths the user gave a report's columns come back over the header floors.
    void storedWidthsWinOverFloors()
    {
        KvzTest::DiaryFixture diary;
        const QList<int> ids = diary.buildDiary(1, 2);
        KVZSqlTableModel* a = diary.doc()->modelEntryConcern(ids.at(0));
        KVZSqlTableModel* b = diary.doc()->modelEntryConcern(ids.at(1));
        KVZTableView view;
        prepare(view, a);
        view.horizontalHeader()->setStretchLastSection(false);
        const int description = a->fieldIndex(QStringLiteral("description"));
        const int floor = view.horizontalHeader()->sectionSizeHint(description);
        // A fixed width of 10 is far below the header, so the layout must lift the column to its
        // floor.
        view.setColumnWidth(description, KVZTableView::COLUMNWIDTH_FIXED, 10);
        view.floorColumnsAtHeaders();
        view.resizeColumns();
        QCOMPARE(view.columnWidth(description), floor);
        // A view that was not painted yet stores no metrics, so the painting is forced before the
        // save event.
        view.viewport()->repaint();
        // Half the floor, but not below what the header permits. The next line makes sure that
        // this is really narrower than the floor, as the test would show nothing otherwise.
        const int narrowed = qMax(view.horizontalHeader()->minimumSectionSize(), floor / 2);
        QVERIFY(narrowed < floor);
        // The call with two arguments sets the width directly and leaves the column's rule as it
        // is, just as dragging the header does.
        view.setColumnWidth(description, narrowed); // the user narrows the column below its header
        KzEventsController* bus = KzEventsController::instance();
        bus->send_event(EVENT_SAVE_TABLE_METRICS, ids.at(0));
        deliverBus();
        // The second report has no stored widths, so its layout puts the column back to the floor.
        // That shows the narrow width belongs to the first report and not to the view.
        view.setModel(b);
        view.resizeColumns();
        QCOMPARE(view.columnWidth(description), floor);
        view.setModel(a);
        view.resizeColumns();
        // The layout has just widened the column again; the restore comes after it and must win
        // over the floor.
        bus->send_event(EVENT_RESTORE_TABLE_METRICS, ids.at(0));
        deliverBus();
        QCOMPARE(view.columnWidth(description), narrowed);
    }

    void companyLayout_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("fixed");
        QStringList eleven;
        // The values are 40 to 50, all different, so a width that lands on the wrong column is
        // noticed.
        for (int i = 0; i < 11; ++i)
            eleven << QString::number(40 + i);
        QTest::newRow("eleven values") << QVariant(eleven) << true;
        // One value short. The whole setting is then dropped and the default rules apply, not just
        // for the column without a value.
        QTest::newRow("ten values") << QVariant(eleven.mid(1)) << false;
        // A twelfth value is accepted if it is a number, though no column takes it. The next row
        // shows that a word in that place spoils the setting all the same.
        QTest::newRow("twelve values") << QVariant(eleven + QStringList{"0"}) << true;
        QTest::newRow("twelve values, the last a word") << QVariant(eleven + QStringList{"x"}) << false;
        QStringList word = eleven;
        word[3] = "breit";
        QTest::newRow("not a number") << QVariant(word) << false;
        // Widths no header takes would overflow the layout's sums: the default rules instead.
        for (const char* width : {"2147483647", "1048576", "-1", "12345678901234567890"}) {
            QStringList wide = eleven;
            wide[5] = width;
            QTest::addRow("a width of %s", width) << QVariant(wide) << false;
        }
        QTest::newRow("no setting") << QVariant() << false;
    }

    void companyLayout()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, fixed);
        QSettings settings;
        // Removed first, so that the row without a setting does not pick up one left in the
        // settings store.
        settings.remove(KVZTableView::Company1ColumnsKey);
        if (stored.isValid())
            settings.setValue(KVZTableView::Company1ColumnsKey, stored);
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZSqlTableModel* companies = diary.doc()->modelCompany1();
        KVZTableView view;
        prepare(view, companies);
        // The layout is done when the view is painted, so the rules can be read only after this.
        view.viewport()->repaint();
        QVERIFY(view.isLayoutDone());
        const Rules rules = view.columnWidthRules();
        for (int i = 0; i < KVZTableView::CompanyWidthColumns.size(); ++i) {
            const QString& column = KVZTableView::CompanyWidthColumns.at(i);
            // The stored values go by the order of CompanyWidthColumns, not by the model's
            // columns: the i-th value, 40 + i, belongs to the i-th name there.
            const KVZTableView::COLUMNWIDTH rule = rules.value(companies->fieldIndex(column));
            if (fixed) {
                QCOMPARE(int(rule.type), int(KVZTableView::COLUMNWIDTH_FIXED));
                QCOMPARE(rule.width, 40 + i);
                if (i < 10) // the last visible column stretches
                    QCOMPARE(view.columnWidth(companies->fieldIndex(column)), 40 + i);
            } else {
                QCOMPARE(int(rule.type), int(KVZTableView::COLUMNWIDTH_PERCENT));
                // With eleven columns the default shares add up to 100: 10 for "company" and ten
                // times 9.
                QCOMPARE(rule.width, column == "company" ? 10 : 9);
            }
        }
        // init() does not clear the settings, so the key is taken out here to keep later tests on
        // the default layout.
        settings.remove(KVZTableView::Company1ColumnsKey);
    }

    // Widths and heights are kept per report through 1007/1008 and go back by position.
    void metricsPerReport()
    {
        KvzTest::DiaryFixture diary;
        const QList<int> ids = diary.buildDiary(1, 2);
        KVZSqlTableModel* a = diary.doc()->modelEntryConcern(ids.at(0));
        KVZSqlTableModel* b = diary.doc()->modelEntryConcern(ids.at(1));
        KVZTableView view;
        prepare(view, a);
        KzEventsController* bus = KzEventsController::instance();

        // A view never painted stores nothing.
        KVZTableView fresh;
        // This view is neither shown nor painted. The save event finds it with a width of 111, yet
        // the restore must leave the 60 set in between.
        fresh.setModel(a);
        fresh.setColumnWidth(2, 111);
        bus->send_event(EVENT_SAVE_TABLE_METRICS, ids.at(0));
        deliverBus();
        fresh.setColumnWidth(2, 60);
        bus->send_event(EVENT_RESTORE_TABLE_METRICS, ids.at(0));
        deliverBus();
        QCOMPARE(fresh.columnWidth(2), 60);

        view.setColumnWidth(2, 123);
        view.setRowHeight(1, 44);
        bus->send_event(EVENT_SAVE_TABLE_METRICS, ids.at(0));
        deliverBus();
        // Changing the model away and back resets what the view shows, so the 123 and 44 checked
        // at the end have to come from the stored metrics.
        view.setModel(b);
        // Turning the flag off here must not keep the restore of the first report below from
        // working.
        view.setSaveMetricsFlag(false);
        bus->send_event(EVENT_RESTORE_TABLE_METRICS, ids.at(1));
        deliverBus();
        view.setModel(a);
        bus->send_event(EVENT_RESTORE_TABLE_METRICS, ids.at(0));
        deliverBus();
        QCOMPARE(view.columnWidth(2), 123);
        QCOMPARE(view.rowHeight(1), 44);
    }

    void reportListKeepsNoMetrics()
    {
        KvzTest::DiaryFixture diary;
        KVZTableView view;
        prepare(view, diary.doc()->modelEntryAll());
        // The painting rules out that nothing is stored merely because the view was not painted
        // yet. What makes the difference here is the model of the report list.
        view.viewport()->repaint();
        view.setColumnWidth(3, 99);
        view.save_metrics(1);
        // If the save had kept the 99, the restore below would bring it back in place of this 40.
        view.setColumnWidth(3, 40);
        view.restore_metrics(1);
        QCOMPARE(view.columnWidth(3), 40);
    }

    // 1003 moves without announcing; a click announces (new, old).
    void currentRowEvents()
    {
        KvzTest::DiaryFixture diary;
        const QList<int> ids = diary.buildDiary(0, 3);
        KVZSqlTableModel* model = diary.doc()->modelEntryConcern(ids.at(0));
        // Watches the model during the whole test and reports any signal or index that breaks the
        // rules for item models.
        QAbstractItemModelTester tester(model);
        KVZTableView view;
        prepare(view, model);
        BusRecorder changes(EVENT_TABLE_ROW_CHANGED);
        // A row set over the bus must not be announced over the bus again, or sender and view
        // would keep answering each other. The column becomes 4.
        KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, 1);
        deliverBus();
        QCOMPARE(view.currentIndex().row(), 1);
        QCOMPARE(view.currentIndex().column(), 4);
        QVERIFY(changes.received.isEmpty());

        view.slotSetItemFocus(2, 1);
        deliverBus();
        QCOMPARE(view.currentIndex().row(), 2);
        QVERIFY(changes.received.isEmpty());

        // There is no row 17. The request is ignored, and the current row stays at 2 instead of
        // becoming invalid.
        KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, 17);
        deliverBus();
        QCOMPARE(view.currentIndex().row(), 2);

        const QRect cell = view.visualRect(model->index(0, 2));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        deliverBus();
        QCOMPARE(changes.received.size(), 1);
        // The click goes from row 2, set above, to row 0, so the one event carries 0 as the new
        // and 2 as the old row.
        QCOMPARE(changes.received.first(), (QVariantList{0, 2}));
    }

    void editorsEnabled()
    {
        KvzTest::DiaryFixture diary;
        KVZTableView view;
        prepare(view, diary.doc()->modelEntryConcern(1));
        auto* delegate = qobject_cast<KVZItemDelegate*>(view.itemDelegate());
        QVERIFY(delegate);
        QVERIFY(!view.bigviewButton()->isHidden());
        // Off comes first and on second, so both directions are a real change and the view does
        // not pass by just keeping its initial state.
        for (bool enabled : {false, true}) {
            KzEventsController::instance()->send_event(EVENT_EDITORS_ENABLED, enabled);
            deliverBus();
            for (QToolButton* button : {view.addButton(), view.deleteButton(), view.bigviewButton()})
                QCOMPARE(button->isEnabled(), enabled);
            QCOMPARE(delegate->isEditable(), enabled);
        }
    }

    void registerIndex_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("expected");
        // -1: on none of the report editor's pages.
        QTest::newRow("tab page of another window") << "tab" << -1;
        QTest::newRow("time recording") << "time" << 1;
        QTest::newRow("no tab widget") << "plain" << -1;
    }

    void registerIndex()
    {
        QFETCH(QString, place);
        QFETCH(int, expected);
        KvzTest::DiaryFixture diary;
        QTabWidget tabs;
        for (int i = 0; i < 3; ++i)
            tabs.addTab(new QWidget, QString::number(i));
        QWidget plain;
        // The parent owns the view: the third tab page or the plain widget. Sitting on a page with
        // index 2 must not yield 2, because this tab widget is not the report editor's.
        KVZTableView* view = new KVZTableView(place == "tab" ? tabs.widget(2) : &plain);
        // The time recording table has a plain parent here too, so its index of 1 comes from the
        // model and not from the place of the view.
        view->setModel(place == "time" ? diary.doc()->modelEntryTimeRecording(1)
                                       : diary.doc()->modelEntryConcern(1));
        auto* delegate = qobject_cast<KVZItemDelegate*>(view->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->registerIndex(), expected);
    }

    void hintAndDoubleClick()
    {
        KvzTest::DiaryFixture diary;
        KVZSqlTableModel* concerns = diary.doc()->modelEntryConcern(1);
        KVZTableView view;
        prepare(view, concerns);
        QSignalSpy add(&view, &KVZTableView::signalButtonAddClicked);
        // The diary has no rows yet, and the hint for an empty table appears with the painting.
        view.viewport()->repaint();
        QVERIFY(view.hintLabel()->isVisible());
        QTest::mouseDClick(view.hintLabel(), Qt::LeftButton);
        // The view only asks for a row. No one is connected to add it, so the document stays
        // unmodified although the hint has gone.
        QCOMPARE(add.count(), 1);
        QVERIFY(!view.hintLabel()->isVisible());
        QVERIFY(!KVZDocument::isModified());

        KVZTableView photos;
        prepare(photos, diary.doc()->modelEntryPhoto1(1));
        photos.viewport()->repaint();
        QVERIFY(!photos.hintLabel()->isVisible());

        KVZTableView list;
        prepare(list, diary.doc()->modelEntryAll());
        QSignalSpy listAdd(&list, &KVZTableView::signalButtonAddClicked);
        // The point lies near the lower edge of the 300-pixel view, in the empty area. In the
        // report list a double click there asks for no new row.
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, 290));
        QCOMPARE(listAdd.count(), 0);
        QVERIFY(!KVZDocument::isModified());
    }

    // Whichever gesture asks for a row, the row the owner adds becomes current with its
    // first shown cell open, found by its id also where a sort puts it first; typing
    // fills it and leaves the other companies alone.
    void newRowTakesTheTyping_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("sorted"); // by firm, so that the new, nameless row comes first
        QTest::newRow("add button") << "button" << false;
        QTest::newRow("add button, sorted") << "button" << true;
        QTest::newRow("double click below the rows") << "below" << false;
        QTest::newRow("double click below the rows, sorted") << "below" << true;
        QTest::newRow("double click on the hint") << "hint" << false;
        QTest::newRow("Tab from the last cell") << "tab" << false;
        QTest::newRow("Tab from the last cell, sorted") << "tab" << true;
    }

    void newRowTakesTheTyping()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, sorted);
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* firms = doc->modelCompany2();
        // The hint shows in an empty table alone, so that gesture starts without firms. The loops
        // over the names then do nothing, and the added row is row 0.
        const QStringList names =
            gesture == "hint" ? QStringList() : QStringList{"Bau Huber", "Zimmerei Ott"};
        for (const QString& name : names)
            firms->setData(doc->appendCompany2(), "company", name);
        // Writes the firms first, so that the one row not yet written later is the one the gesture
        // adds.
        QVERIFY(firms->submitAll());
        QSortFilterProxyModel byFirm;
        byFirm.setSourceModel(firms);
        // The proxy keeps itself sorted as rows arrive. A row without a firm name sorts before
        // "Bau Huber", so the new row appears at the top of the view while it is the last one in
        // the model.
        byFirm.sort(firms->fieldIndex("company"));
        KVZTableView view;
        prepare(view, sorted ? static_cast<QAbstractItemModel*>(&byFirm) : firms);
        // A table for typing new rows, as the firm lists are: Tab past the last cell adds one.
        view.setDropsUntouchedRows(true);
        // With these two hidden, the first cell shown is "type", where the typing is expected to
        // start.
        for (const char* column : {"id", "category"})
            view.setColumnHidden(QString(column), true);
        // Plays the owner: the view sends the signal, and the row is made here. Without the
        // connection no gesture would add anything.
        connect(&view, &KVZTableView::signalButtonAddClicked, doc, [doc] { doc->appendCompany2(); });
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        if (!names.isEmpty())
            view.setCurrentIndex(view.model()->index(names.size() - 1, firms->fieldIndex("company")));
        // Rows are remembered by id, because their position in the view differs from that in the
        // model once a sort is on.
        QList<int> earlier;
        for (int row = 0; row < firms->rowCount(); ++row)
            earlier << firms->data(row, "id", Qt::EditRole).toInt();

        if (gesture == "button") {
            view.addButton()->click();
        } else if (gesture == "tab") {
            const QHeaderView* header = view.horizontalHeader();
            int last = header->count() - 1;
            // Goes back from the last visual position to the last column that is shown.
            // logicalIndex() is needed since columns may have been moved, and Tab follows what the
            // user sees.
            while (header->isSectionHidden(header->logicalIndex(last)))
                --last;
            const QModelIndex cell = view.model()->index(names.size() - 1, header->logicalIndex(last));
            view.setCurrentIndex(cell);
            // The Tab must come from an open editor, as it does for a user who has just filled the
            // last cell.
            view.edit(cell);
            QVERIFY(view.indexWidget(cell));
            KvzTest::pressKey(Qt::Key_Tab);
        } else if (gesture == "below") {
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, view.viewport()->height() - 5));
        } else {
            view.viewport()->repaint();
            QVERIFY(view.hintLabel()->isVisible());
            QTest::mouseDClick(view.hintLabel(), Qt::LeftButton, {}, view.hintLabel()->rect().center());
        }
        // One gesture makes exactly one row; a double click in particular must not ask twice.
        QCOMPARE(firms->rowCount(), names.size() + 1);
        // Goes to whatever has the focus, so it works only if the new row's first cell is already
        // open. "Elektro" lands in "type" and "Sepp" in "firstname".
        KvzTest::typeCellByCell({"Elektro", "Sepp"});

        for (int i = 0; i < names.size(); ++i) {
            const int row = firms->rowById(earlier.at(i));
            // Had the typing gone to a row found by its old position, an existing firm would now
            // carry "Elektro" or "Sepp".
            QCOMPARE(firms->data(row, "company", Qt::EditRole).toString(), names.at(i));
            QCOMPARE(firms->data(row, "type", Qt::EditRole).toString(), QString());
            QCOMPARE(firms->data(row, "firstname", Qt::EditRole).toString(), QString());
        }
        const int added = names.size(); // the model keeps a new row last until it is written
        QVERIFY(!earlier.contains(firms->data(added, "id", Qt::EditRole).toInt()));
        QCOMPARE(firms->data(added, "type", Qt::EditRole).toString(), QString("Elektro"));
        QCOMPARE(firms->data(added, "firstname", Qt::EditRole).toString(), QString("Sepp"));
        // No firm name was typed, so the row still sorts first and must be the current one there.
        if (sorted)
            QCOMPARE(view.currentIndex().row(), 0);
    }

    // A click on "+" whose owner makes no row leaves the focus in the field the user was in,
    // where the keys typed next go.
    void anAddThatMakesNoRowGivesTheFocusBack()
    {
        // No rows, and no one connected to the add signal, so the click cannot produce a row to
        // move the focus to.
        QStandardItemModel rows(0, 2);
        TableAndField form(&rows, true);
        QVERIFY(form.shown());
        QLineEdit* field = form.field;
        KVZTableView* view = form.view;
        QTest::mouseClick(field, Qt::LeftButton);
        KvzTest::typeKeys(QStringLiteral("Bau"));

        // A real mouse click is used because it can take the focus along, which calling the
        // button's click() would not do.
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        QCOMPARE(rows.rowCount(), 0);
        QCOMPARE(QApplication::focusWidget(), field);
        KvzTest::typeKeys(QStringLiteral("stelle"));
        // The cursor has to come back behind "Bau" as well: if the text returned selected,
        // "stelle" would have replaced it.
        QCOMPARE(field->text(), QStringLiteral("Baustelle"));
    }

    // Tab from the editor of the last cell leaves the table and its buttons for the field after
    // it, also in a window not active (the keys held through a box going on before the focus is
    // back).
    void tabFromTheLastCellLeavesTheTable_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("its window active") << true;
        QTest::newRow("its window not active") << false;
    }

    void tabFromTheLastCellLeavesTheTable()
    {
        QFETCH(bool, active);
        QStandardItemModel rows(1, 1);
        TableAndField form(&rows, false);
        QVERIFY(form.shown());
        KVZTableView* view = form.view;
        // A second top-level window that takes the activation away from the form, as a message box
        // would.
        QWidget box;
        if (!active) {
            box.show();
            QApplication::setActiveWindow(&box);
            QVERIFY(QTest::qWaitForWindowActive(&box));
        }
        view->setCurrentIndex(rows.index(0, 0));
        view->edit(rows.index(0, 0));
        QWidget* editor = view->indexWidget(rows.index(0, 0));
        QVERIFY(editor);
        // Sent straight to the editor, since in an inactive window it is not the application's
        // focus widget and keys sent there would miss it.
        QTest::keyClick(editor, Qt::Key_Tab);
        // Asks the window for its own focus widget. That one is kept while the window is inactive,
        // whereas the application's would belong to the box.
        QCOMPARE(form.window.focusWidget(), form.field);
    }

    // What a computed cell's value comes from (the time recording of a workforce row's
    // persons and hours, a deficiency's photos) opens on a click, a double click (once),
    // Return or Space. A cell of the row that takes typing opens nothing.
    void computedCellOpensItsSource_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("opens");
        const QList<QPair<QString, QString>> cells{
            {"entry_workforce", "person_count"}, {"entry_workforce", "person_type"},
            {"entry_workforce", "man_hours"},    {"entry_progress", "image_cnt"},
            {"entry_workforce", "comment"},      {"entry_progress", "description"}};
        for (const auto& cell : cells) {
            // Four of the six cells are computed. The comment and the description take typing and
            // are there to show that the same gestures open nothing.
            const bool computed = cell.second != "comment" && cell.second != "description";
            for (const QString gesture : {"click", "double click", "Return", "Enter", "Space"})
                QTest::addRow("%s, %s", qPrintable(cell.second), qPrintable(gesture))
                    << cell.first << cell.second << gesture << computed;
        }
    }

    void computedCellOpensItsSource()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, gesture);
        QFETCH(bool, opens);
        KvzTest::DiaryFixture diary;
        diary.buildDiary(0, 1);
        KVZDocument* doc = diary.doc();
        // The deficiencies are reached through the table name "entry_progress" but have a model
        // function of their own.
        KVZSqlTableModel* model =
            table == "entry_workforce" ? doc->modelEntryWorkforce(1) : doc->modelEntryDfcy(1);
        KVZTableView view;
        prepare(view, model);
        QSignalSpy opened(&view, table == "entry_workforce" ? &KVZTableView::mouseClick4TimeRecording
                                                            : &KVZTableView::mouseClick4DeficienyImageDialog);
        const QModelIndex cell = model->index(0, column);
        const QPoint at = view.visualRect(cell).center();
        QApplication::setActiveWindow(&view);
        view.setFocus();
        if (gesture == "click") {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        } else if (gesture == "double click") {
            // A double click contains a single one, so this way must still bring the count to 1
            // and not to 2.
            KvzTest::doubleClickCell(&view, cell);
        } else {
            view.setCurrentIndex(cell);
            const Qt::Key key = gesture == "Return"  ? Qt::Key_Return
                                : gesture == "Enter" ? Qt::Key_Enter
                                                     : Qt::Key_Space;
            // Enter on the number pad is a key of its own and arrives with the keypad modifier,
            // unlike Return.
            QTest::keyClick(&view, key, gesture == "Enter" ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QCOMPARE(view.currentIndex().row(), 0);
        QCOMPARE(opened.count(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(opened.first(), (QVariantList{0, model->data(0, "id", Qt::EditRole).toInt(), 1}));
        // In a cell that takes typing an editor may be open by now, so the checks below hold for
        // the computed cells alone.
        if (column == "comment" || column == "description")
            return;
        QVERIFY(!view.indexWidget(cell));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // A key typed into a cell whose value the program makes opens no editor and no window:
    // the table's one-line note says that the value is the program's and, where something
    // takes the request, how to open what it comes from. The keys reach no cell, and Return
    // after them opens the source, never an editor. In a finished report every cell says so.
    // F2 there opens no editor either: typing started with it goes the same way.
    void typingIntoAComputedCell_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        // Whether anything is connected to the view's request. Without a taker the note must not
        // promise that a key or a click opens something.
        QTest::addColumn<bool>("source");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("note");
        const QString computed = "Dieser Wert wird vom Programm ermittelt.";
        const QString noSource = "Dieser Wert wird vom Programm ermittelt und kann nicht eingegeben werden.";
        const QString finished = "Dieser Bericht ist abgeschlossen und kann nicht mehr geändert werden.";
        const QString times = " Ein Klick, die Eingabe- oder die Leertaste öffnet die Zeiterfassung.";
        const QString photos = " Ein Klick, die Eingabe- oder die Leertaste öffnet die Bilder des Mangels.";
        QTest::newRow("man-hours") << "entry_workforce"
                                   << "man_hours"
                                   << "12" << true << false << computed + times;
        QTest::newRow("persons") << "entry_workforce"
                                 << "person_type"
                                 << "4 bricklayers, 1 apprentice" << true << false << computed + times;
        QTest::newRow("persons total") << "entry_workforce"
                                       << "person_count"
                                       << "4" << true << false << computed + times;
        QTest::newRow("man-hours, no time recording to open") << "entry_workforce"
                                                              << "man_hours"
                                                              << "34,5" << false << false << noSource;
        QTest::newRow("deficiency photos") << "entry_progress"
                                           << "image_cnt"
                                           << "Putzriss Flur" << true << false << computed + photos;
        QTest::newRow("deficiency photos, none to open") << "entry_progress"
                                                         << "image_cnt"
                                                         << "2" << false << false << noSource;
        // A finished report locks the values, but its time recording can still be looked at, so
        // the note names both.
        QTest::newRow("finished report, man-hours") << "entry_workforce"
                                                    << "man_hours"
                                                    << "12" << true << true << finished + times;
        // Here the note leaves out how to open the photos, while Return still sends the request,
        // as the test's count at the end shows.
        QTest::newRow("finished report, deficiency photos") << "entry_progress"
                                                            << "image_cnt"
                                                            << "2" << true << true << finished;
        QTest::newRow("finished report, comment") << "entry_workforce"
                                                  << "comment"
                                                  << "Schalung" << true << true << finished;
        QTest::newRow("finished report, deficiency") << "entry_progress"
                                                     << "description"
                                                     << "Riss" << true << true << finished;
        // The literal is split because a hex escape takes in all hex digits that follow: written
        // in one piece, the 4 and the 2 would become part of the escape.
        QTest::newRow("F2, man-hours") << "entry_workforce"
                                       << "man_hours"
                                       << "\x01" "42" << true << false << computed + times;
        QTest::newRow("F2, persons") << "entry_workforce"
                                     << "person_type"
                                     << "\x01" "Maurer" << true << false << computed + times;
        QTest::newRow("F2, finished report, comment") << "entry_workforce"
                                                      << "comment"
                                                      << "\x01" "Schalung" << true << true << finished;
    }

    void typingIntoAComputedCell()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(bool, source);
        QFETCH(bool, locked);
        QFETCH(QString, note);
        KvzTest::DiaryFixture diary;
        diary.buildDiary(0, 1);
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* model =
            table == "entry_workforce" ? doc->modelEntryWorkforce(1) : doc->modelEntryDfcy(1);
        KVZTableView view;
        prepare(view, model);
        // Despite the method's name, true leaves the editors on and false locks them, as in a
        // finished report.
        view.disable_editors(!locked);
        // The report editor takes the view's request; without it nothing does.
        int opened = 0;
        // One counter serves both requests. Qt allows a receiver that takes fewer arguments than
        // the signal sends.
        const auto open = [&opened] { ++opened; };
        if (source) {
            connect(&view, &KVZTableView::mouseClick4TimeRecording, &view, open);
            connect(&view, &KVZTableView::mouseClick4DeficienyImageDialog, &view, open);
        }
        const QModelIndex cell = model->index(0, column);
        // The row as it was before any key, to show at the end that neither typing nor Return
        // changed a value.
        const QVariantList before = rowValues(model, 0);
        view.setCurrentIndex(cell);
        QApplication::setActiveWindow(&view);
        view.setFocus();
        KVZMessageBox::clearShown();

        // "\x01" stands for F2.
        if (typed.startsWith(QChar(1))) {
            QTest::keyClick(&view, Qt::Key_F2);
            QVERIFY(!view.indexWidget(cell));
            QVERIFY(view.noteLabel()->isVisible());
            QCOMPARE(view.noteLabel()->text(), note);
            // F2 has been pressed by now. What remains is typed as text and must meet the same
            // note, not an editor opened in the meantime.
            typed.remove(0, 1);
        }
        QTest::keyClicks(&view, typed);
        // Some of the texts contain spaces, as "4 bricklayers, 1 apprentice" does. Space alone
        // would open the source, but in the middle of typing it must not.
        QCOMPARE(opened, 0);
        QVERIFY(!view.indexWidget(cell));
        QCOMPARE(QApplication::focusWidget(), &view);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(view.noteLabel()->isVisible());
        QCOMPARE(view.noteLabel()->text(), note);
        QCOMPARE(rowValues(model, 0), before);
        // Typing a letter in an item view normally jumps to a matching row or cell; here the
        // current cell has to stay.
        QCOMPARE(view.currentIndex(), cell);

        KVZMessageBox::clearShown();
        QTest::keyClick(&view, Qt::Key_Return);
        QTest::keyClick(&view, Qt::Key_Return);
        const bool computed = column != "comment" && column != "description";
        // Each of the two Returns opens the source once, so the first must not leave the view in a
        // state that swallows the second. Where no one takes the request, or the cell is a comment
        // or a description, the count stays 0.
        QCOMPARE(opened, source && computed ? 2 : 0);
        QVERIFY(!view.indexWidget(cell));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(rowValues(model, 0), before);
    }

    // The note about a computed cell goes with Escape and when the focus leaves the table: to
    // another field, a menu or another window. It stays gone when the focus comes back and
    // shows again on the next key typed.
    void computedCellNoteGoes_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"Escape", "another field", "a menu", "another window"})
            QTest::newRow(way) << QString(way);
    }
    void computedCellNoteGoes()
    {
        QFETCH(QString, way);
        KvzTest::DiaryFixture diary;
        diary.buildDiary(0, 1);
        KVZSqlTableModel* model = diary.doc()->modelEntryWorkforce(1);
        TableAndField form(model, false);
        KVZTableView* view = form.view;
        QLineEdit* field = form.field;
        // True means that the editors are on, so the note comes from the computed cell and not
        // from a finished report.
        view->disable_editors(true);
        form.window.resize(600, 400);
        QVERIFY(form.shown());
        const QModelIndex cell = model->index(0, QStringLiteral("man_hours"));
        view->setCurrentIndex(cell);
        view->setFocus();
        QLabel* note = view->noteLabel();
        QTest::keyClicks(view, QStringLiteral("12"));
        QVERIFY(note->isVisible());

        // The menu and the second window are made for every way, so that the closing below needs
        // no case of its own.
        QMenu menu;
        menu.addAction(QStringLiteral("Kopieren"));
        QWidget other;
        if (way == "Escape") {
            QTest::keyClick(view, Qt::Key_Escape);
        } else if (way == "another field") {
            QTest::mouseClick(field, Qt::LeftButton);
            // The change of focus may arrive with a delay, so the check is repeated until it holds
            // or the time is up.
            QTRY_COMPARE(QApplication::focusWidget(), field);
        } else if (way == "a menu") {
            // popup() returns at once, unlike exec(), so the test can look at the note while the
            // menu is open.
            menu.popup(view->mapToGlobal(view->visualRect(cell).center()));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
        } else {
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        QVERIFY(!note->isVisible());
        // Whatever took the focus is closed first. Only then can the window become active again
        // and the view get its focus back.
        menu.close();
        other.close();
        form.window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &form.window);
        view->setFocus();
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->currentIndex(), cell);
        // Getting the focus back, with the same cell still current, is no reason to show the note
        // again; the next key typed is.
        QVERIFY(!note->isVisible());

        QTest::keyClicks(view, QStringLiteral("3"));
        QVERIFY(note->isVisible());
    }

    void removeWorkforceTakesTimeRecords()
    {
        KvzTest::DiaryFixture diary;
        diary.buildDiary(0, 1);
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* workforce = doc->modelEntryWorkforce(1);
        const int id = workforce->data(0, "id", Qt::EditRole).toInt();
        for (int i = 0; i < 3; ++i)
            doc->appendEntryTimeRecording(1, id);
        // The records are written at once because they are counted by SQL in the database, where
        // pending rows of the model do not appear.
        doc->modelEntryTimeRecording(1)->submitAll();
        const QString times =
            QString("SELECT COUNT(*) FROM entry_time_recording WHERE workforce_id = %1").arg(id);
        QCOMPARE(countOf(diary, times), 3);

        KVZTableView view;
        prepare(view, workforce);
        QSignalSpy removed(&view, &KVZTableView::signalButtonDeleteClicked);
        // The slot works on the current row, so one has to be set. Column 1 serves as any cell of
        // that row.
        view.setCurrentIndex(view.model()->index(0, 1));
        // The answer is set beforehand, since the slot asks its question and goes on within the
        // same call. "No" must leave records, row and signal untouched.
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        view.slotButtonDeleteClicked();
        QCOMPARE(removed.count(), 0);
        QCOMPARE(countOf(diary, times), 3);

        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        view.slotButtonDeleteClicked();
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Eintrag entfernen"));
        // The time records leave the database right away, whereas the workforce row is just marked
        // in its model: it stays dirty until the document is saved.
        QCOMPARE(countOf(diary, times), 0);
        QVERIFY(workforce->isDirty());
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(removed.count(), 1);
    }

    void removeDeficiencyUnlinksPhotos()
    {
        KvzTest::DiaryFixture diary;
        diary.buildDiary(0, 1);
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* deficiencies = doc->modelEntryDfcy(1);
        const int id = deficiencies->data(0, "id", Qt::EditRole).toInt();
        KVZSqlTableModel* photos = doc->modelEntryPhoto2(1);
        // Ties two photos to the deficiency through relation_id. They are written below, as the
        // slot's effect is counted in the database.
        for (int i = 0; i < 2; ++i)
            photos->setData(KvzTest::appendSectionRow(doc, KVZDocument::SectionPhoto2, 1), "relation_id", id);
        photos->submitAll();
        const QString linked = QString("SELECT COUNT(*) FROM entry_photo WHERE relation_id = %1").arg(id);
        QCOMPARE(countOf(diary, linked), 2);

        KVZTableView view;
        prepare(view, deficiencies);
        view.setCurrentIndex(view.model()->index(0, 1));
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        view.slotButtonDeleteClicked();
        QCOMPARE(countOf(diary, linked), 0);
        // The photos themselves are kept; their link is set to -1. Two of the three are those
        // added above, the third was not linked to this deficiency by the test.
        QCOMPARE(countOf(diary, "SELECT COUNT(*) FROM entry_photo WHERE type = 2 AND relation_id = -1"), 3);
    }

    void removeWithoutSideDatabaseIsSilent()
    {
        KvzTest::DiaryFixture diary;
        diary.buildDiary(0, 1);
        // A diary fixture without a documents database beside it. For a material, whose documents
        // would be kept there, its absence must not count as an error.
        KVZSqlTableModel* materials = diary.doc()->modelEntryConstructionmaterial(1);
        KVZTableView view;
        prepare(view, materials);
        QSignalSpy removed(&view, &KVZTableView::signalButtonDeleteClicked);
        view.setCurrentIndex(view.model()->index(0, 1));
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        view.slotButtonDeleteClicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1); // the question only
        QCOMPARE(removed.count(), 1);
        QVERIFY(materials->isDirty());
    }

    void removeMarksAttachedDocument_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Removing the row adds 2 to the status of its document, so that the earlier state can
        // still be told: 0 becomes 2 and 1 becomes 3.
        QTest::newRow("saved document") << 0 << 2;
        QTest::newRow("added since the save") << 1 << 3;
    }

    void removeMarksAttachedDocument()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        KvzTest::SideDbFixture f;
        QVERIFY(f.create());
        // The material gets the fixed id 5 in report 1, the same two numbers that attach() then
        // ties the document to.
        QVERIFY(f.diary.exec("INSERT INTO entry_constructionmaterial (id, entry_id, material, process,"
                             " material_temperature, conditions, workflow, note, pos)"
                             " VALUES (5, 1, 'Beton', '', 0, '', '', '', 1)"));
        const int record = f.attach("entry_constructionmaterial", 1, 5);
        // Sets all documents to the starting status; the one attached above is the one looked at
        // later.
        QVERIFY(f.sideExec("UPDATE documents SET status = ?", {before}));
        KVZSqlTableModel* materials = f.doc.modelEntryConstructionmaterial(1);
        QVERIFY(materials);
        QCOMPARE(materials->rowCount(), 1);
        {
            KVZTableView view;
            prepare(view, materials);
            view.setCurrentIndex(view.model()->index(0, 1));
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            view.slotButtonDeleteClicked();
            QVERIFY(materials->isDirty());
        }
        QCOMPARE(f.status(record), after);
        // The side database is opened under a name of its own for the removal, and that connection
        // must be gone again afterwards.
        QVERIFY(!QSqlDatabase::contains(KVZDocumentsDbConnection::ConnectionName));
        KvzTest::releaseDocumentConnection(f.doc);
    }

    void removeKeepsRowWhenSideDatabaseFails()
    {
        KvzTest::SideDbFixture f;
        // SQLite cannot open a folder as a database file, which makes the access fail without
        // touching any permissions.
        QVERIFY(QDir().mkpath(f.sidePath())); // a folder where the side file should be
        QVERIFY(
            f.diary.exec("INSERT INTO entry_scheduleddelivery (id, entry_id, deliverynumber, deliveryindex,"
                         " deliverydate, comment, pos) VALUES (6, 1, '', '', '2024-03-05', '', 1)"));
        KVZSqlTableModel* deliveries = f.doc.modelEntryScheduleddelivery(1);
        QCOMPARE(deliveries->rowCount(), 1);
        {
            KVZTableView view;
            prepare(view, deliveries);
            QSignalSpy removed(&view, &KVZTableView::signalButtonDeleteClicked);
            view.setCurrentIndex(view.model()->index(0, 1));
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            view.slotButtonDeleteClicked();
            QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler Dokumente-Datenbank"));
            // The failure comes before anything is changed: no signal is sent and the model is not
            // dirty, so the delivery stays in the report together with its documents.
            QCOMPARE(removed.count(), 0);
            QVERIFY(!deliveries->isDirty());
        }
        QVERIFY(!QSqlDatabase::contains(KVZDocumentsDbConnection::ConnectionName));
        KvzTest::releaseDocumentConnection(f.doc);
    }

    void autodeleteOffOnlySignals()
    {
        KvzTest::DiaryFixture diary;
        diary.buildDiary(0, 1);
        KVZTableView view;
        prepare(view, diary.doc()->modelEntryConcern(1));
        // With the flag off the view leaves question and removal to its owner. No answer is
        // queued, because no box may appear, and the model stays clean.
        view.setFlagAutodelete(false);
        QSignalSpy removed(&view, &KVZTableView::signalButtonDeleteClicked);
        view.setCurrentIndex(view.model()->index(0, 1));
        view.slotButtonDeleteClicked();
        QCOMPARE(removed.count(), 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(!diary.doc()->modelEntryConcern(1)->isDirty());
    }

    void sortKeepsCurrentRecord()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* companies = doc->modelCompany1();
        const QStringList cities = {"Aachen", "Köln", "Bonn"};
        for (const QString& city : cities)
            companies->setData(doc->appendCompany1("Bauleiter"), "city", city);
        QVERIFY(companies->submitAll());
        // Each company list has its own stored sort column. This value shows at the end whether
        // sorting the first list has touched that of the second.
        sortColumnCompany2 = "pos";
        KVZTableView view;
        prepare(view, companies);
        view.setSortingEnabled(true);
        // Looked up after sorting was turned on, as that can already reorder the rows. The row
        // number holds only until the next sort, so the id is kept for the comparison.
        const int bonnRow =
            companies->match(companies->index(0, companies->fieldIndex("city")), Qt::EditRole, "Bonn")
                .first()
                .row();
        const int bonnId = companies->data(bonnRow, "id", Qt::EditRole).toInt();
        view.setCurrentIndex(companies->index(bonnRow, 2));
        QSignalSpy before(&view, &KVZTableView::beforeSorting);
        BusRecorder changes(EVENT_TABLE_ROW_CHANGED);
        // Announcements still queued from choosing the row are delivered and thrown away, so that
        // what is recorded later stems from the sort.
        deliverBus();
        changes.received.clear();
        const int city = companies->fieldIndex("city");
        // Changing the indicator is what a click on the header does, and with sorting turned on it
        // sorts the table.
        view.horizontalHeader()->setSortIndicator(city, Qt::DescendingOrder);
        deliverBus();
        QCOMPARE(before.count(), 1);
        QCOMPARE(companies->data(0, "city", Qt::EditRole).toString(), QString("Köln"));
        // Descending gives Köln, Bonn, Aachen, so Bonn now has a different neighbour order than it
        // was entered in. The current index must follow the record by its id, and because the
        // record is the same, no row change may be announced.
        QCOMPARE(companies->data(view.currentIndex().row(), "id", Qt::EditRole).toInt(), bonnId);
        QVERIFY(changes.received.isEmpty());
        QCOMPARE(sortColumnCompany1, QString("city"));
        QCOMPARE(sortOrderCompany1, Qt::DescendingOrder);
        QCOMPARE(sortColumnCompany2, QString("pos"));
    }
};

KVZ_TEST_MAIN(TestTableView)
#include "tst_tableview.moc"
