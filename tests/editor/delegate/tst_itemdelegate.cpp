/*
 * Checks which editor kind KVZItemDelegate::forModel() gives each column of a table model, and
 * what else the factory does to that model. The kinds follow from the table, the column's type,
 * its display kind and the read-only flag, so a test that builds its own model declares types and
 * display kinds before it calls the factory. The tests compare whole maps from column name to
 * kind, which makes an unexpected kind fail as well as a missing one. Others cover the delegate's
 * own map, the signals passed on to the model, the checkable flag that the last factory call
 * leaves on the model, and the painted frame of the current cell.
 */
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzitemdelegate.h"
#include "kvzmodelfixture.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

using KindMap = QMap<QString, int>; // column name -> editor kind; unnamed columns are 0

// The editor kind of every column, as the model decides it for a delegate.
class TestItemDelegate : public QObject
{
    Q_OBJECT

    static KindMap kindsByName(KVZSqlTableModel* model, KVZItemDelegate* delegate)
    {
        // Columns of kind 0 are left out. Since the result is compared as a whole, a column not
        // named in the expected map is thereby checked to be 0.
        KindMap result;
        for (int c = 0; c < model->columnCount(); ++c) {
            const int kind = delegate->editorType(c);
            if (kind != 0)
                result.insert(model->record().fieldName(c), kind);
        }
        return result;
    }

    // An address-list item model as the document declares it.
    static KVZSqlTableModel* addressItems(KVZDocument* doc)
    {
        // makeModel() is followed by the declarations the factory reads. The display kind matters
        // here: a Bool column shown as a check box only gets kind 16, while the plain Bool column
        // in documentWideModels() gets 4.
        KVZSqlTableModel* model =
            KvzTest::makeModel(doc, "addresslist_item", KVZSqlTableModel::TableAddresslistItem);
        model->setType("active", QVariant::Bool);
        model->setType("bcc", QVariant::Bool);
        model->setDisplayroleType("active", KVZSqlTableModel::DisplayCheckBoxOnly);
        model->setDisplayroleType("bcc", KVZSqlTableModel::DisplayCheckBoxOnly);
        return model;
    }

private slots:
    void perReportModels_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<KindMap>("kinds");
        // Shared by four of the five photo sections; the deficiency photos differ from it in
        // company_id alone, 53 instead of 2.
        const KindMap photos{{"company_id", 2}, {"date", 13}, {"comment", 30}, {"relation_id", 52}};
        const KindMap delays{{"company_id", 2},       {"date", 35},        {"roomname", 20},
                             {"roombook_number", 20}, {"description", 20}, {"image_cnt", 51}};
        QTest::newRow("attendees") << int(KVZDocument::SectionAttendee)
                                   << KindMap{{"company_id", 1}, {"comment", 24}};
        // The same column name can have different kinds in different sections: person_count is 38
        // here and 15 in the time records. The choice therefore depends on table and column
        // together.
        QTest::newRow("workforce") << int(KVZDocument::SectionWorkforce)
                                   << KindMap{{"company_id", 2},
                                              {"comment", 25},
                                              {"person_count", 38},
                                              {"person_type", 38},
                                              {"man_hours", 38}};
        QTest::newRow("time records") << int(KVZDocument::SectionTimeRecording)
                                      << KindMap{{"time_from", 44},  {"time_to", 44}, {"person_count", 15},
                                                 {"person_type", 5}, {"breaks", 42},  {"hours", 43}};
        QTest::newRow("delays") << int(KVZDocument::SectionDelay) << delays;
        // Obstructions, delays and acceptances differ only in the kind of their three text
        // columns: 18, 20 and 21.
        QTest::newRow("obstructions")
            << int(KVZDocument::SectionObstruction)
            << KindMap{{"company_id", 2},       {"date", 35},        {"roomname", 18},
                       {"roombook_number", 18}, {"description", 18}, {"image_cnt", 51}};
        // Unlike in the neighbouring sections, the description has a kind of its own here, 54,
        // while the two room columns share 19.
        QTest::newRow("deficiencies")
            << int(KVZDocument::SectionDfcy)
            << KindMap{{"company_id", 55},      {"date", 35},        {"roomname", 19},
                       {"roombook_number", 19}, {"description", 54}, {"image_cnt", 51}};
        QTest::newRow("acceptances") << int(KVZDocument::SectionAcceptance)
                                     << KindMap{{"company_id", 2},   {"date", 35},
                                                {"roomname", 21},    {"roombook_number", 21},
                                                {"description", 21}, {"image_cnt", 51}};
        QTest::newRow("progress photos") << int(KVZDocument::SectionPhoto1) << photos;
        QTest::newRow("obstruction photos") << int(KVZDocument::SectionPhoto3) << photos;
        QTest::newRow("measure photos") << int(KVZDocument::SectionPhoto4) << photos;
        QTest::newRow("material photos") << int(KVZDocument::SectionPhoto5) << photos;
        QTest::newRow("deficiency photos")
            << int(KVZDocument::SectionPhoto2)
            << KindMap{{"company_id", 53}, {"date", 13}, {"comment", 30}, {"relation_id", 52}};
        QTest::newRow("directives") << int(KVZDocument::SectionDirective)
                                    << KindMap{{"company_id", 3}, {"description", 23}};
        QTest::newRow("auxiliary services")
            << int(KVZDocument::SectionAuxiliaryservice) << KindMap{{"company_id", 3}, {"description", 22}};
        QTest::newRow("telephone notices") << int(KVZDocument::SectionTelephoneNotice)
                                           << KindMap{{"company_id", 17}, {"time", 14}, {"description", 36}};
        QTest::newRow("concerns") << int(KVZDocument::SectionConcern)
                                  << KindMap{{"company_id", 2}, {"description", 37}};
        QTest::newRow("construction measures")
            << int(KVZDocument::SectionConstructionmeasure)
            << KindMap{{"company_id", 2}, {"timefrom", 14}, {"timeto", 14},
                       {"location", 33},  {"kks", 34},      {"description", 6}};
        QTest::newRow("construction materials")
            << int(KVZDocument::SectionConstructionmaterial)
            << KindMap{{"company_id", 2},  {"material", 7},  {"quantity", 39},
                       {"unit", 45},       {"process", 8},   {"note", 9},
                       {"conditions", 10}, {"workflow", 11}, {"document", 31}};
        QTest::newRow("scheduled deliveries")
            << int(KVZDocument::SectionScheduleddelivery)
            << KindMap{{"company_id", 17},     {"deliverydate", 13},  {"document", 31},
                       {"deliverynumber", 26}, {"deliveryindex", 27}, {"comment", 28}};
        QTest::newRow("equipment") << int(KVZDocument::SectionEquipment)
                                   << KindMap{{"company_id", 2},      {"equipment", 46},
                                              {"operating_zone", 46}, {"entry_time", 47},
                                              {"exit_time", 48},      {"operating_time", 49},
                                              {"downtime", 50},       {"downtime_reasons", 46},
                                              {"comment", 46}};
    }

    void perReportModels()
    {
        QFETCH(int, section);
        QFETCH(KindMap, kinds);
        // Each data row creates its own diary, so no delegate or model setting from one section
        // reaches the next.
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZSqlTableModel* model = diary.doc()->modelEntrySection(KVZDocument::EntrySection(section), 1);
        // The tester is attached before the delegate is made and watches the model until the
        // function ends. Breaches of the item model rules are reported as test failures.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The third argument is the register index, which registerIndex() returns again. It is 1
        // for section 2 and 3 for the others.
        QCOMPARE(kindsByName(model, KVZItemDelegate::forModel(model, nullptr, section == 2 ? 1 : 3, false)),
                 kinds);
    }

    void skeleton()
    {
        // The text is static and shared by all delegates. The constructor empties it, so a new
        // delegate does not offer text last edited in another one.
        KVZItemDelegate::lastEditedText = "zuletzt";
        QObject owner;
        KVZItemDelegate delegate(3, &owner);
        QVERIFY(KVZItemDelegate::lastEditedText.isEmpty());
        QCOMPARE(delegate.registerIndex(), 3);
        QVERIFY(delegate.isEditable());
        // The QObject owner is no view, and the constructor leaves `view` null; forModel() sets it
        // in delegateForAView().
        QCOMPARE(delegate.view, nullptr);
        QCOMPARE(delegate.editorType(2), KVZItemDelegate::EditorDefault);
        delegate.setEditorType(2, KVZItemDelegate::EditorDate);
        // A second kind for the same column replaces the first; nothing is added to the map.
        delegate.setEditorType(2, KVZItemDelegate::EditorTime);
        QCOMPARE(delegate.editorType(2), KVZItemDelegate::EditorTime);

        // Declared before the document and its model, and therefore destroyed after them, so the
        // database is there as long as they are.
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model = KvzTest::makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        // The name is resolved to a column number. "description" is column 2 of this table, so
        // this replaces the kind set by number above.
        delegate.setEditorType(model, "description", KVZItemDelegate::EditorConcern);
        // An unknown name is not rejected: it resolves to -1 and the kind is stored under that
        // key. A misspelt column name therefore shows up as an entry for -1, not as an error.
        delegate.setEditorType(model, "no_such_column", KVZItemDelegate::EditorDate);
        QCOMPARE(delegate.editorType(2), KVZItemDelegate::EditorConcern);
        QCOMPARE(delegate.editorType(-1), KVZItemDelegate::EditorDate);
        // Five calls used two keys: 2, written three times, and -1. Reading a column without an
        // entry adds none.
        QCOMPARE(delegate.editorTypeMap().size(), 2);
    }

    void delegateForAView()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model =
            KvzTest::makeModel(&doc, "entry_time_recording", KVZSqlTableModel::TableTimeRecording);
        QTableView view;
        view.setModel(model);
        // The view becomes the delegate's parent and so deletes it; it is also remembered in
        // `view`.
        KVZItemDelegate* delegate = KVZItemDelegate::forModel(model, &view, 1, false);
        QCOMPARE(delegate->parent(), &view);
        QCOMPARE(delegate->view, &view);
        QCOMPARE(delegate->registerIndex(), 1);

        // the delegate's signals reach the model's listeners
        QSignalSpy hours(model, &KVZSqlTableModel::hoursChangedByUser);
        QSignalSpy times(model, &KVZSqlTableModel::timeRecordingTimeChangedByUser);
        // The signals are emitted on the delegate but counted on the model, so the counts prove
        // that forModel() connected the two.
        emit delegate->hoursChangedByUser(model->index(0, 0));
        emit delegate->timeRecordingTimeChangedByUser(model->index(0, 0), true);
        QCOMPARE(hours.count(), 1);
        QCOMPARE(times.count(), 1);
        // The second argument has to arrive unchanged, not just the signal itself.
        QCOMPARE(times.first().at(1).toBool(), true);
    }

    void documentWideModels()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* items = addressItems(&doc);
        QCOMPARE(kindsByName(items, KVZItemDelegate::forModel(items, nullptr, 0, false)),
                 KindMap({{"active", 16}, {"bcc", 16}}));

        // No types are declared for this model, so kind 56 comes from the table and the column
        // names alone.
        KVZSqlTableModel* company = KvzTest::makeModel(&doc, "company", KVZSqlTableModel::TableCompany1);
        KindMap texts;
        for (const char* column : {"type", "firstname", "lastname", "company", "street", "plz", "city",
                                   "telephone", "telefax", "mobile", "email"})
            texts.insert(column, 56);
        QCOMPARE(kindsByName(company, KVZItemDelegate::forModel(company, nullptr, 0, false)), texts);

        // a table without a row of its own gets only the kinds of types and display kinds
        KVZSqlTableModel* reports = KvzTest::makeModel(&doc, "entry", KVZSqlTableModel::TableEntryAll);
        // Date, Time and Bool give the kinds 13, 14 and 4. The String column "number" stays at 0
        // and is missing from the expected map.
        reports->setType("inspection_date", QVariant::Date);
        reports->setType("env_time", QVariant::Time);
        reports->setType("print_notice", QVariant::Bool);
        reports->setType("number", QVariant::String);
        QCOMPARE(kindsByName(reports, KVZItemDelegate::forModel(reports, nullptr, 0, false)),
                 KindMap({{"inspection_date", 13}, {"env_time", 14}, {"print_notice", 4}}));
    }

    void readOnlyDelegates()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* items = addressItems(&doc);
        QVERIFY(!items->isUserCheckable());
        // The returned delegate is not needed. What counts is the side effect: an editable
        // delegate makes the model's check boxes clickable, a read-only one makes them fixed.
        KVZItemDelegate::forModel(items, nullptr, 0, false);
        QVERIFY(items->isUserCheckable());
        KVZItemDelegate* readOnly = KVZItemDelegate::forModel(items, nullptr, 0, true);
        QVERIFY(!items->isUserCheckable());
        QCOMPARE(kindsByName(items, readOnly), KindMap({{"active", 16}, {"bcc", 16}}));
        // The flag belongs to the model, not to the delegate, so the last call decides even while
        // an earlier delegate for the same model still exists.
        KVZItemDelegate::forModel(items, nullptr, 0, false);
        QVERIFY(items->isUserCheckable());

        KVZSqlTableModel* materials = KvzTest::makeModel(&doc, "entry_constructionmaterial",
                                                         KVZSqlTableModel::TableConstructionMaterials);
        // Read-only, quantity and company_id get 16 in place of 39 and 2, and document gets 32 in
        // place of 31. Columns such as unit, 45 when editable, fall back to 0.
        materials->setType("quantity", QVariant::Double);
        materials->setType("document", QVariant::String);
        materials->setDisplayroleType("company_id", KVZSqlTableModel::DisplayCompany2Format1);
        QCOMPARE(kindsByName(materials, KVZItemDelegate::forModel(materials, nullptr, 0, true)),
                 KindMap({{"quantity", 16}, {"company_id", 16}, {"document", 32}}));

        KVZSqlTableModel* reports = KvzTest::makeModel(&doc, "entry", KVZSqlTableModel::TableEntryAll);
        reports->setType("number", QVariant::String);
        reports->setType("inspection_date", QVariant::Date);
        // An Int column gets 16 in a read-only delegate, while the String and Date columns
        // declared above it get no kind.
        reports->setType("locked", QVariant::Int);
        QCOMPARE(kindsByName(reports, KVZItemDelegate::forModel(reports, nullptr, 0, true)),
                 KindMap({{"locked", 16}}));
    }

    void checkableFlag()
    {
        KvzTest::SchemaDatabase sdb;
        // A row has to be there before the model is made, because the flags are asked for a real
        // cell in row 0.
        sdb.exec("INSERT INTO addresslist_item VALUES (1, 1, 1, 0, '', '', '', '')");
        KVZDocument doc;
        KVZSqlTableModel* items = addressItems(&doc);
        const QModelIndex bcc = items->index(0, "bcc");
        QVERIFY(!(items->flags(bcc) & Qt::ItemIsUserCheckable));
        KVZItemDelegate::forModel(items, nullptr, 0, false);
        QVERIFY(items->flags(bcc) & Qt::ItemIsUserCheckable);
        // The model-wide switch affects only columns shown as check boxes; a text column in the
        // same row stays without the flag.
        QVERIFY(!(items->flags(items->index(0, "email")) & Qt::ItemIsUserCheckable));
        KVZItemDelegate::forModel(items, nullptr, 0, true);
        QVERIFY(!(items->flags(bcc) & Qt::ItemIsUserCheckable));
    }

    // The current cell of a selected row shows its frame: no pixel of the cell's two outer
    // lines keeps the selection colour, whatever the cell's kind paints; a selected cell that
    // is not the current one keeps it.
    void currentCellShowsOnASelectedRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("current");
        QTest::newRow("text") << int(KVZItemDelegate::EditorDefault) << QVariant("Zugang") << true;
        QTest::newRow("operating time") << int(KVZItemDelegate::EditorOperatingTime) << QVariant(90) << true;
        QTest::newRow("multi-line text")
            << int(KVZItemDelegate::EditorDeficiencyDescription) << QVariant("Riss\nWand") << true;
        // The counterpart to the rows above: without focus, part of the outer lines has to keep
        // the selection colour.
        QTest::newRow("selected, not current")
            << int(KVZItemDelegate::EditorDefault) << QVariant("Zugang") << false;
    }

    void currentCellShowsOnASelectedRow()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(bool, current);
        QStandardItemModel model(1, 1);
        // QStandardItem keeps one value for the edit and the display role, so the delegate finds
        // it under either.
        model.setData(model.index(0, 0), value, Qt::EditRole);
        QTableView view;
        view.setModel(&model);
        KVZItemDelegate delegate(0, nullptr);
        delegate.setEditorType(0, KVZItemDelegate::EDITOR(kind));
        QStyleOptionViewItem option;
        // initFrom() takes over palette, font and basic state from the viewport. The view is never
        // shown, so the focus state comes only from the condition below.
        option.initFrom(view.viewport());
        option.widget = &view;
        option.rect = QRect(0, 0, 80, 24);
        option.state |= QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_Active;
        if (current)
            option.state |= QStyle::State_HasFocus;
        const QColor selection = option.palette.color(QPalette::Active, QPalette::Highlight);
        QImage cell(option.rect.size(), QImage::Format_ARGB32);
        // The image starts in the selection colour. A frame pixel the delegate leaves out
        // therefore counts as selection coloured, just like one painted in that colour.
        cell.fill(selection);
        {
            // The painter lives in its own block so that painting has ended before the pixels are
            // read.
            QPainter painter(&cell);
            delegate.paint(&painter, option, model.index(0, 0));
        }
        int selectionColoured = 0;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                // For the 80 x 24 cell the ring consists of columns 0, 1, 78 and 79 and rows 0, 1,
                // 22 and 23: 1920 pixels less the inner 76 x 20 = 1520 leaves 400.
                const bool ring = x < 2 || y < 2 || x >= cell.width() - 2 || y >= cell.height() - 2;
                if (ring && cell.pixelColor(x, y) == selection)
                    ++selectionColoured;
            }
        }
        // Works in both directions: the current cell must have no such pixel in the ring, and the
        // other cell must have at least one.
        QCOMPARE(selectionColoured == 0, current);
    }
};

KVZ_TEST_MAIN(TestItemDelegate)
#include "tst_itemdelegate.moc"
