/*
 * Checks the two configurable one-line company texts against a single row of a company model. The
 * test stores a company through the model, chooses fields and brackets with the static CKzShared
 * setters, and compares the strings that getCompanyFormat1 and getCompanyFormat2 build from the
 * model and a row number. The setters have to run before the getters, since the choice is not
 * passed along with the call.
 */
#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>

// The company lists of a diary name their companies through the row form.
class TestCompanyFormatsModel : public QObject
{
    Q_OBJECT

private slots:
    void rowFormOnACompanyList()
    {
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        KVZSqlTableModel model(KVZSqlTableModel::TableCompany2, &doc, *KVZDocument::database());
        model.setTable("company");
        model.setEditStrategy(QSqlTableModel::OnManualSubmit);
        // The company below carries no id. primeInsert fires while a row is being inserted, so the
        // generator has to be connected before appendRow is called.
        QObject::connect(&model, &QSqlTableModel::primeInsert, &doc, &KVZDocument::sqlTableIdGenerator);
        model.select();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        const QHash<QString, QVariant> company = {{"category", 2},
                                                  {"type", "Elektro"},
                                                  {"firstname", "Anna"},
                                                  {"lastname", "Beispiel"},
                                                  {"company", "Muster GmbH"},
                                                  {"street", ""},
                                                  {"plz", ""},
                                                  {"city", ""},
                                                  {"telephone", ""},
                                                  {"telefax", ""},
                                                  {"mobile", ""},
                                                  {"email", ""},
                                                  {"pos", 1}};
        const int row = model.appendRow(company);
        QVERIFY(row >= 0);
        QVERIFY(model.submitAll());

        // The indexes pick fields: 1 is type, 2 firstname, 3 lastname and 4 company, while 0 adds
        // nothing. Format 1 with 0, 4, 1 therefore starts at the company and gives "Muster GmbH
        // (Elektro)".
        CKzShared::setCompanyOutputFormat1FieldIdx1(0);
        CKzShared::setCompanyOutputFormat1FieldIdx2(4);
        CKzShared::setCompanyOutputFormat1FieldIdx3(1);
        CKzShared::setCompanyOutputFormat1Field2InBrackets(false);
        CKzShared::setCompanyOutputFormat1Field3InBrackets(true);
        CKzShared::setCompanyOutputFormat2FieldIdx1(2);
        CKzShared::setCompanyOutputFormat2FieldIdx2(3);
        CKzShared::setCompanyOutputFormat2FieldIdx3(4);
        CKzShared::setCompanyOutputFormat2FieldIdx4(1);
        // Two neighbouring fields in brackets share one pair and are parted by a comma, hence
        // "(Muster GmbH, Elektro)".
        CKzShared::setCompanyOutputFormat2Field3InBrackets(true);
        CKzShared::setCompanyOutputFormat2Field4InBrackets(true);

        QCOMPARE(CKzShared::getCompanyFormat1(&model, row), "Muster GmbH (Elektro)");
        QCOMPARE(CKzShared::getCompanyFormat2(&model, row), "Anna Beispiel (Muster GmbH, Elektro)");
        // The new type is not submitted, so the text has to come from the model's current values
        // and not from the table.
        QVERIFY(model.setData(row, "type", "Sanitär"));
        QCOMPARE(CKzShared::getCompanyFormat1(&model, row), "Muster GmbH (Sanitär)");
    }
};

KVZ_TEST_MAIN(TestCompanyFormatsModel)
#include "tst_companyformatsmodel.moc"
