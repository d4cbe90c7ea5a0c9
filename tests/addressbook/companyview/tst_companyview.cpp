/*
 * Checks the company lists of a diary: the text a company is offered under, the model that joins
 * both lists for a choice, the cells that open an editor, and how table views answer events from
 * the bus. The tests with data start from a new DiaryFixture, whose first list holds three rows,
 * so an appended person is row 3. The unsaved mark is static and outlives a test, so init() clears
 * it before each one.
 */
#include "allcompanymodel.h"
#include "kvzcompanytableview.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QAbstractItemModelTester>
#include <QToolButton>

namespace {
// Delivers whatever is still posted, so that the views have reacted to an event before the next
// check looks at them.
void deliverBus()
{
    QCoreApplication::sendPostedEvents();
}
} // namespace

class TstCompanyView : public QObject
{
    Q_OBJECT

private slots:
    void init() { KVZDocument::setModified(false); }

    void displayTexts_data()
    {
        QTest::addColumn<QStringList>("fields"); // first name, last name, firm, type
        QTest::addColumn<QString>("text");
        QTest::newRow("all four") << QStringList{"Karl", "Mustermann", "Mustermann & Söhne", "Architekt"}
                                  << "Karl Mustermann, Mustermann & Söhne (Architekt)";
        QTest::newRow("firm and type")
            << QStringList{"", "", "Mustermann & Söhne", "Architekt"} << "Mustermann & Söhne (Architekt)";
        QTest::newRow("a person") << QStringList{"Karl", "Mustermann", "", ""} << "Karl Mustermann";
        QTest::newRow("no first name") << QStringList{"", "Mustermann", "Bau AG", ""} << "Mustermann, Bau AG";
        // The blank before the bracket stays even when nothing precedes it.
        QTest::newRow("type only") << QStringList{"", "", "", "Bauherr"} << " (Bauherr)";
    }

    void displayTexts()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, text);
        QCOMPARE(AllCompanyModel::displayText(fields.at(0), fields.at(1), fields.at(2), fields.at(3)), text);
    }

    void choicesOfBothLists()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        const int row = doc->appendCompany2();
        KVZSqlTableModel* firms = doc->modelCompany2();
        firms->setData(row, QStringLiteral("company"), QStringLiteral("Mustermann & Söhne"));
        firms->setData(row, QStringLiteral("type"), QStringLiteral("Rohbau"));
        // The choice model works on the database, so the firm has to be written before it can
        // appear there.
        QVERIFY(firms->submitAll());
        const int firmId = firms->data(row, QStringLiteral("id"), Qt::EditRole).toInt();

        AllCompanyModel model(nullptr, *KVZDocument::database());
        model.setFilter(AllCompanyModel::BothListsFilter);
        model.select();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Three companies of the first list plus the new firm make four, and the firm comes last,
        // at row 3.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(3, 1)).toString(), QStringLiteral("Mustermann & Söhne (Rohbau)"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral(" (Bauherr)"));
        QCOMPARE(model.data(model.index(3, 1), Qt::EditRole).toInt(), 2); // the category
        QCOMPARE(model.getIdForIndex(3), firmId);
        QCOMPARE(model.getIndexForId(firmId), 3);
        // A row outside 0 to 3 gives id 0, and an id that no row has gives row -1.
        QCOMPARE(model.getIdForIndex(-1), 0);
        QCOMPARE(model.getIdForIndex(4), 0);
        QCOMPARE(model.getIndexForId(0), -1);
        QCOMPARE(model.getIndexForId(-1), -1);
        QCOMPARE(model.getIndexForId(4711), -1);
    }

    void standardTypesStayFixed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("opens");
        QTest::newRow("type of Bauherr") << 0 << "type" << false;
        QTest::newRow("type of Architekt") << 2 << "type" << false;
        QTest::newRow("name of Bauherr") << 0 << "lastname" << true;
        QTest::newRow("type of a fourth person") << 3 << "type" << true;
    }

    void standardTypesStayFixed()
    {
        QFETCH(int, row);
        QFETCH(QString, column);
        QFETCH(bool, opens);
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        doc->appendCompany1(QStringLiteral("Statiker"));
        QVERIFY(doc->modelCompany1()->submitAll());
        // Cleared after the set-up, so that the last check sees only what opening the editor does.
        KVZDocument::setModified(false);
        KVZCompanyTableView view;
        view.setModel(doc->modelCompany1());
        view.show();
        const QModelIndex index = doc->modelCompany1()->index(row, column);
        // Goes through the base class, where the edit() that takes just an index is public.
        // indexWidget() returns an open editor too, so null means that the cell refused.
        static_cast<QAbstractItemView&>(view).edit(index);
        QCOMPARE(view.indexWidget(index) != nullptr, opens);
        // An editor opened changes nothing yet.
        QVERIFY(!KVZDocument::isModified());
    }

    void editorsStayOnWhenTheReportEditorTurnsThemOff()
    {
        KvzTest::DiaryFixture diary;
        KVZCompanyTableView companies;
        companies.setModel(diary.doc()->modelCompany1());
        KVZTableView section;
        section.setModel(diary.doc()->modelCompany2());
        KzEventsController::instance()->send_event(EVENT_EDITORS_ENABLED, false);
        deliverBus();
        QVERIFY(companies.addButton()->isEnabled());
        QVERIFY(!section.addButton()->isEnabled());
        // The company view still follows the report row while the editors are off.
        KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, 2);
        deliverBus();
        QCOMPARE(companies.currentIndex().row(), 2);
        // The controller is shared through instance(), so the test ends with the editors on again.
        KzEventsController::instance()->send_event(EVENT_EDITORS_ENABLED, true);
        deliverBus();
    }
};

KVZ_TEST_MAIN(TstCompanyView)
#include "tst_companyview.moc"
