#include "kvzdocument.h"
#include "kvzitemdelegate.h"
#include "kvzmodelfixture.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QSignalSpy>
#include <QTableView>

using KindMap = QMap<QString, int>; // column name -> editor kind; unnamed columns are 0

// The editor kind of every column, as the model decides it for a delegate.
class TestItemDelegate : public QObject
{
    Q_OBJECT

    static KindMap kindsByName(KVZSqlTableModel* model, KVZItemDelegate* delegate)
    {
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
        KVZSqlTableModel* model =
            KvzTest::makeModel(doc, "addresslist_item", KVZSqlTableModel::TableAddresslistItem);
        model->setType("active", QVariant::Bool);
        model->setType("bcc", QVariant::Bool);
        model->setDisplayroleType("active", KVZSqlTableModel::DisplayCheckBoxOnly);
        model->setDisplayroleType("bcc", KVZSqlTableModel::DisplayCheckBoxOnly);
        return model;
    }

private slots:
    void skeleton()
    {
        KVZItemDelegate::lastEditedText = "zuletzt";
        QObject owner;
        KVZItemDelegate delegate(3, &owner);
        QVERIFY(KVZItemDelegate::lastEditedText.isEmpty());
        QCOMPARE(delegate.registerIndex(), 3);
        QVERIFY(delegate.isEditable());
        QCOMPARE(delegate.view, nullptr);
        QCOMPARE(delegate.editorType(2), KVZItemDelegate::EditorDefault);
        delegate.setEditorType(2, KVZItemDelegate::EditorDate);
        delegate.setEditorType(2, KVZItemDelegate::EditorTime);
        QCOMPARE(delegate.editorType(2), KVZItemDelegate::EditorTime);

        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model = KvzTest::makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        delegate.setEditorType(model, "description", KVZItemDelegate::EditorConcern);
        delegate.setEditorType(model, "no_such_column", KVZItemDelegate::EditorDate);
        QCOMPARE(delegate.editorType(2), KVZItemDelegate::EditorConcern);
        QCOMPARE(delegate.editorType(-1), KVZItemDelegate::EditorDate);
        QCOMPARE(delegate.editorTypeMap().size(), 2);
    }

    void delegateForAView()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* model = KvzTest::makeModel(&doc, "entry_time_recording", KVZSqlTableModel::TableTimeRecording);
        QTableView view;
        view.setModel(model);
        KVZItemDelegate* delegate = model->createItemDelegate(&view, 1, false);
        QCOMPARE(delegate->parent(), model);
        QCOMPARE(delegate->view, &view);
        QCOMPARE(delegate->registerIndex(), 1);

        // the delegate's signals reach the model's listeners
        QSignalSpy hours(model, &KVZSqlTableModel::hoursChangedByUser);
        QSignalSpy times(model, &KVZSqlTableModel::timeRecordingTimeChangedByUser);
        emit delegate->hoursChangedByUser(model->index(0, 0));
        emit delegate->timeRecordingTimeChangedByUser(model->index(0, 0), true);
        QCOMPARE(hours.count(), 1);
        QCOMPARE(times.count(), 1);
        QCOMPARE(times.first().at(1).toBool(), true);
    }

    void documentWideModels()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* items = addressItems(&doc);
        QCOMPARE(kindsByName(items, items->createItemDelegate(nullptr, 0, false)),
                 KindMap({{"active", 16}, {"bcc", 16}}));

        KVZSqlTableModel* company = KvzTest::makeModel(&doc, "company", KVZSqlTableModel::TableCompany1);
        KindMap texts;
        for (const char* column : {"type", "firstname", "lastname", "company", "street", "plz", "city", "telephone",
                                   "telefax", "mobile", "email"})
            texts.insert(column, 56);
        QCOMPARE(kindsByName(company, company->createItemDelegate(nullptr, 0, false)), texts);

        // a table without a row of its own gets only the kinds of types and display kinds
        KVZSqlTableModel* reports = KvzTest::makeModel(&doc, "entry", KVZSqlTableModel::TableEntryAll);
        reports->setType("inspection_date", QVariant::Date);
        reports->setType("env_time", QVariant::Time);
        reports->setType("print_notice", QVariant::Bool);
        reports->setType("number", QVariant::String);
        QCOMPARE(kindsByName(reports, reports->createItemDelegate(nullptr, 0, false)),
                 KindMap({{"inspection_date", 13}, {"env_time", 14}, {"print_notice", 4}}));
    }

    void readOnlyDelegates()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel* items = addressItems(&doc);
        QVERIFY(!items->isUserCheckable());
        items->createItemDelegate(nullptr, 0, false);
        QVERIFY(items->isUserCheckable());
        KVZItemDelegate* readOnly = items->createItemDelegate(nullptr, 0, true);
        QVERIFY(!items->isUserCheckable());
        QCOMPARE(kindsByName(items, readOnly), KindMap({{"active", 16}, {"bcc", 16}}));
        items->createItemDelegate(nullptr, 0, false);
        QVERIFY(items->isUserCheckable());

        KVZSqlTableModel* materials =
            KvzTest::makeModel(&doc, "entry_constructionmaterial", KVZSqlTableModel::TableConstructionMaterials);
        materials->setType("quantity", QVariant::Double);
        materials->setType("document", QVariant::String);
        materials->setDisplayroleType("company_id", KVZSqlTableModel::DisplayCompany2Format1);
        QCOMPARE(kindsByName(materials, materials->createItemDelegate(nullptr, 0, true)),
                 KindMap({{"quantity", 16}, {"company_id", 16}, {"document", 32}}));

        KVZSqlTableModel* reports = KvzTest::makeModel(&doc, "entry", KVZSqlTableModel::TableEntryAll);
        reports->setType("number", QVariant::String);
        reports->setType("inspection_date", QVariant::Date);
        reports->setType("locked", QVariant::Int);
        QCOMPARE(kindsByName(reports, reports->createItemDelegate(nullptr, 0, true)), KindMap({{"locked", 16}}));
    }

    void checkableFlag()
    {
        KvzTest::SchemaDatabase sdb;
        sdb.exec("INSERT INTO addresslist_item VALUES (1, 1, 1, 0, '', '', '', '')");
        KVZDocument doc;
        KVZSqlTableModel* items = addressItems(&doc);
        const QModelIndex bcc = items->index(0, "bcc");
        QVERIFY(!(items->flags(bcc) & Qt::ItemIsUserCheckable));
        items->createItemDelegate(nullptr, 0, false);
        QVERIFY(items->flags(bcc) & Qt::ItemIsUserCheckable);
        QVERIFY(!(items->flags(items->index(0, "email")) & Qt::ItemIsUserCheckable));
        items->createItemDelegate(nullptr, 0, true);
        QVERIFY(!(items->flags(bcc) & Qt::ItemIsUserCheckable));
    }
};

KVZ_TEST_MAIN(TestItemDelegate)
#include "tst_itemdelegate.moc"
