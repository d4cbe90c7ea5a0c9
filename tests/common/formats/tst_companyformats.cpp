/*
 * Checks how the fields of a company become one text under two configurable formats, and how these
 * formats are stored and loaded. A format is a list of field indexes, three positions for format 1
 * and four for format 2, with a bracket flag for each of the last two. The formats are shared
 * static state in CKzShared, so init() puts back the defaults and empties the settings before a
 * test runs. The line forms are read from a model row, a map or three plain values, the report
 * forms from a map. Data rows set the format first and then compare the text.
 */
#include "ckzshared.h"
#include "kvzcompanyformats.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTemporaryDir>

using Company = QMap<QString, QString>;
using Positions = QList<int>;

namespace {
// Field indexes: 0 no field, 1 type, 2 firstname, 3 lastname, 4 company, 7 city.
const Positions Format1Defaults = {0, 4, 1};
// Read by position: nothing, last name, company, type. With the last bracket on, the example
// company becomes "Beispiel Muster GmbH (Elektro)".
const Positions Format2Defaults = {0, 3, 4, 1};

// The order follows the field indexes, shifted by one: "type" at place 0 has index 1, "email" at
// place 10 has index 11. The names serve as map keys, table columns and bind placeholders alike,
// so they must match the SQL below.
const QStringList CompanyColumns = {"type", "firstname", "lastname", "company", "street", "plz",
                                    "city", "telephone", "telefax",  "mobile",  "email"};

// The example company: an electrician with every other field empty.
Company anna(const Company& changes = {})
{
    Company company;
    for (const QString& column : CompanyColumns)
        company.insert(column, QString());
    company["type"] = "Elektro";
    company["firstname"] = "Anna";
    company["lastname"] = "Beispiel";
    company["company"] = "Muster GmbH";
    // Applied last, so that a change wins over the example's own value: anna({{"type", ""}}) has
    // the key "type" with an empty text.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        company[it.key()] = it.value();
    return company;
}

// Collects the current positions into a list of the same shape as the one given to
// setCompanyFormat(), so that a whole format is compared at once.
Positions format1State()
{
    return {CKzShared::companyOutputFormat1FieldIdx1(), CKzShared::companyOutputFormat1FieldIdx2(),
            CKzShared::companyOutputFormat1FieldIdx3()};
}

Positions format2State()
{
    return {CKzShared::companyOutputFormat2FieldIdx1(), CKzShared::companyOutputFormat2FieldIdx2(),
            CKzShared::companyOutputFormat2FieldIdx3(), CKzShared::companyOutputFormat2FieldIdx4()};
}

// The value form is handed company (4), last name (3) and type (1) and nothing else. A format such
// as {0, 7, 4, 1} asks for the city, which that form cannot know, so its result may differ from
// the row form. Index 0 adds no text and is allowed.
bool usesOnlyValueFormFields(const Positions& fields)
{
    for (int index : fields) {
        if (index != 0 && index != 1 && index != 3 && index != 4)
            return false;
    }
    return true;
}
} // namespace

class TestCompanyFormats : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // A connection with a name of its own, opened once in initTestCase() and used by all the
    // models. The file lies in the temporary directory, which is declared first and therefore
    // destroyed after this handle.
    QSqlDatabase db;

    // A company list model over a real table that holds just this company.
    QSqlTableModel* companyModel(const Company& company)
    {
        // The insert below uses the fixed id 1, so a row left from the test before would violate
        // the primary key. Emptying the table also makes the new company row 0, the row the tests
        // ask for.
        QSqlQuery(db).exec("DELETE FROM company");
        QSqlQuery insert(db);
        insert.prepare(
            "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
            "telephone, telefax, mobile, email, pos) VALUES (1, 0, :type, :firstname, :lastname, "
            ":company, :street, :plz, :city, :telephone, :telefax, :mobile, :email, 1)");
        for (const QString& column : CompanyColumns) {
            // value() gives a null string for a missing key, and anna() also fills its unnamed
            // fields with null strings. Bound as they are they would arrive as SQL NULL and the
            // insert would fail.
            const QString value = company.value(column);
            insert.bindValue(":" + column,
                             value.isNull() ? QStringLiteral("") : value); // columns are NOT NULL
        }
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // model. Going on without the row would only produce misleading comparisons.
        if (!insert.exec())
            qFatal("cannot insert the test company");
        // The caller deletes the model. The parent covers the case of a failed QCOMPARE, which
        // leaves the test function before it reaches that delete.
        auto* model = new QSqlTableModel(this, db);
        // Keeps a setData() in the model's cache until it is submitted, which the test of pending
        // edits relies on.
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        model->setTable("company");
        model->select();
        // Watches the model for breaches of the item model rules and reports them as test
        // failures. Being the model's child, it goes when the model is deleted.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
        return model;
    }

private slots:
    void initTestCase()
    {
        db = QSqlDatabase::addDatabase("QSQLITE", "formats");
        db.setDatabaseName(dir.filePath("companies.kz2"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("CREATE TABLE company (id INTEGER NOT NULL PRIMARY KEY, category INTEGER "
                                   "NOT NULL, type VARCHAR (64) "
                                   "NOT NULL, firstname VARCHAR (64) NOT NULL, lastname VARCHAR (64) NOT "
                                   "NULL, company VARCHAR (128) NOT "
                                   "NULL, street VARCHAR (128) NOT NULL, plz VARCHAR (16) NOT NULL, city "
                                   "VARCHAR (64) NOT NULL, telephone "
                                   "VARCHAR (64) NOT NULL, telefax VARCHAR (64) NOT NULL, mobile VARCHAR "
                                   "(64) NOT NULL, email VARCHAR "
                                   "(128) NOT NULL, pos INTEGER NOT NULL)"));
    }

    // Qt Test calls this before each test function and again before each data row. No row
    // therefore sees the format of the one before, and the restore tests start with no stored
    // settings. The two flags are the bracket of the last but one position, off, and of the last,
    // on.
    void init()
    {
        QSettings().clear();
        KvzTest::setCompanyFormat(1, Format1Defaults, false, true);
        KvzTest::setCompanyFormat(2, Format2Defaults, false, true);
    }

    // The one-line forms (table cells, pickers, format examples): the row form, and the
    // value form where it can show the same fields. One blank between the parts, none for
    // an empty part.
    void lineForms_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<Positions>("fields");
        QTest::addColumn<bool>("penultimateInBrackets");
        QTest::addColumn<bool>("lastInBrackets");
        QTest::addColumn<Company>("company");
        QTest::addColumn<QString>("expected");

        QTest::newRow("format 1 defaults") << 1 << Format1Defaults << false << true << anna()
                                           << "Muster GmbH (Elektro)";
        QTest::newRow("format 2 defaults") << 2 << Format2Defaults << false << true << anna()
                                           << "Beispiel Muster GmbH (Elektro)";
        // With both flags on the last two values share one pair of brackets and are parted by a
        // comma, instead of getting a pair each.
        QTest::newRow("shared brackets") << 2 << Format2Defaults << true << true << anna()
                                         << "Beispiel (Muster GmbH, Elektro)";
        QTest::newRow("shared brackets, type empty")
            << 2 << Format2Defaults << true << true << anna({{"type", ""}}) << "Beispiel (Muster GmbH)";
        // A position without a field behaves like an empty value: the shared brackets close after
        // the company, with no comma left over.
        QTest::newRow("shared brackets, last position no field")
            << 2 << Positions{0, 3, 4, 0} << true << true << anna() << "Beispiel (Muster GmbH)";
        QTest::newRow("penultimate bracket only, type empty")
            << 2 << Format2Defaults << true << false << anna({{"type", ""}}) << "Beispiel (Muster GmbH)";
        QTest::newRow("penultimate bracket only")
            << 2 << Format2Defaults << true << false << anna() << "Beispiel (Muster GmbH) Elektro";
        QTest::newRow("no brackets") << 2 << Format2Defaults << false << false << anna()
                                     << "Beispiel Muster GmbH Elektro";
        QTest::newRow("company name empty")
            << 2 << Format2Defaults << false << true << anna({{"company", ""}}) << "Beispiel (Elektro)";
        QTest::newRow("last name empty")
            << 2 << Format2Defaults << false << true << anna({{"lastname", ""}}) << "Muster GmbH (Elektro)";
        // Values are trimmed before they are tested for emptiness, so three blanks count as empty
        // and leave no gap at the start.
        QTest::newRow("last name of blanks only")
            << 2 << Format2Defaults << false << true << anna({{"lastname", "   "}}) << "Muster GmbH (Elektro)";
        // With nothing ahead of it the bracket starts the text, without a leading blank.
        QTest::newRow("only the bracketed value") << 2 << Format2Defaults << false << true
                                                  << anna({{"company", ""}, {"lastname", ""}}) << "(Elektro)";
        QTest::newRow("type of blanks only, shared brackets")
            << 2 << Format2Defaults << true << true << anna({{"type", "  "}}) << "Beispiel (Muster GmbH)";
        // Index 7 is the city, which the example company leaves empty. This row skips the value
        // form, since the city is not among its values.
        QTest::newRow("position 2 city, empty")
            << 2 << Positions{0, 7, 4, 1} << false << true << anna() << "Muster GmbH (Elektro)";
        QTest::newRow("position 1 first name")
            << 2 << Positions{2, 3, 4, 1} << false << true << anna() << "Anna Beispiel Muster GmbH (Elektro)";
        // Positions are independent of each other, so a repeated field is shown twice: 4, 4, 1
        // gives the company, then the company and the type in shared brackets.
        QTest::newRow("same field twice") << 1 << Positions{4, 4, 1} << true << true << anna()
                                          << "Muster GmbH (Muster GmbH, Elektro)";
        // Outer blanks go and inner runs shrink to one: " Muster  Bau " becomes "Muster Bau" and
        // "Elektro " becomes "Elektro" before the brackets are put round it.
        QTest::newRow("values without outer blanks, single blanks inside")
            << 2 << Format2Defaults << false << true
            << anna({{"company", " Muster  Bau "}, {"type", "Elektro "}}) << "Beispiel Muster Bau (Elektro)";
        QTest::newRow("format 1 all no field") << 1 << Positions{0, 0, 0} << true << true << anna() << QString();
        QTest::newRow("format 2 all no field")
            << 2 << Positions{0, 0, 0, 0} << true << true << anna() << QString();
        // The table runs from 0 to 11, so -1, 12 and 99 add nothing. Index 4 at the third position
        // is left, and as the last but one it keeps its bracket.
        QTest::newRow("indexes outside the table are no field")
            << 2 << Positions{-1, 12, 4, 99} << true << true << anna() << "(Muster GmbH)";
    }

    // Runs one expectation through up to three ways of supplying the company, so that the row, map
    // and value forms cannot drift apart. The format has to be set before the calls because they
    // read it from the shared state.
    void lineForms()
    {
        QFETCH(int, format);
        QFETCH(Positions, fields);
        QFETCH(bool, penultimateInBrackets);
        QFETCH(bool, lastInBrackets);
        QFETCH(Company, company);
        QFETCH(QString, expected);

        KvzTest::setCompanyFormat(format, fields, penultimateInBrackets, lastInBrackets);
        QSqlTableModel* model = companyModel(company);
        QCOMPARE(format == 1 ? CKzShared::getCompanyFormat1(model, 0) : CKzShared::getCompanyFormat2(model, 0),
                 expected);
        QCOMPARE(format == 1 ? CKzShared::getCompanyFormat1(company) : CKzShared::getCompanyFormat2(company),
                 expected);
        // Formats with other fields, such as the first name, are left out here, since the three
        // values could not yield the same text.
        if (usesOnlyValueFormFields(fields)) {
            const QString name = company["company"], last = company["lastname"], type = company["type"];
            QCOMPARE(format == 1 ? CKzShared::getCompanyFormat1(name, last, type)
                                 : CKzShared::getCompanyFormat2(name, last, type),
                     expected);
        }
        delete model;
    }

    // Fields that the value form does not receive drop out like empty ones, and a value that no
    // position asks for stays out: {2, 7, 4, 1} shows neither a first name nor a city, and the
    // last name handed in does not appear either.
    void valueFormShowsOnlyItsThreeFields()
    {
        KvzTest::setCompanyFormat(2, {2, 7, 4, 1}, false, true); // first name and city are not asked for
        QCOMPARE(CKzShared::getCompanyFormat2("Muster GmbH", "Beispiel", "Elektro"),
                 "Muster GmbH (Elektro)");
        KvzTest::setCompanyFormat(1, {3, 4, 1}, false, true);
        // The empty company at position 2 leaves no double blank between the last name and the
        // type.
        QCOMPARE(CKzShared::getCompanyFormat1("", "Beispiel", "Elektro"), "Beispiel (Elektro)");
    }

    // The row form must show what the user sees in the model, not what the database holds: the
    // edit is never submitted, yet "Neu AG" appears. A row before the first, a row past the single
    // one and a null model each give an empty text.
    void rowFormReadsPendingEditsAndGuardsItsArguments()
    {
        QSqlTableModel* model = companyModel(anna());
        QVERIFY(model->setData(model->index(0, model->fieldIndex("company")), "Neu AG"));
        QCOMPARE(CKzShared::getCompanyFormat1(model, 0), "Neu AG (Elektro)");
        QCOMPARE(CKzShared::getCompanyFormat1(model, -1), QString());
        QCOMPARE(CKzShared::getCompanyFormat2(model, 5), QString());
        QCOMPARE(CKzShared::getCompanyFormat2(nullptr, 0), QString());
        delete model;
    }

    // The report form differs from the line form in its separators: the positions ahead of the
    // last are joined by ", ", while the last follows after a blank. With multiLine that blank
    // becomes a line break.
    void reportForm_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<Positions>("fields");
        QTest::addColumn<bool>("penultimateInBrackets");
        QTest::addColumn<bool>("lastInBrackets");
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<Company>("company");
        QTest::addColumn<QString>("expected");

        QTest::newRow("format 2 defaults")
            << 2 << Format2Defaults << false << true << false << anna() << "Beispiel, Muster GmbH (Elektro)";
        QTest::newRow("format 2 defaults, multi-line")
            << 2 << Format2Defaults << false << true << true << anna() << "Beispiel, Muster GmbH\n(Elektro)";
        QTest::newRow("format 1 defaults")
            << 1 << Format1Defaults << false << true << false << anna() << "Muster GmbH (Elektro)";
        QTest::newRow("format 1 defaults, multi-line")
            << 1 << Format1Defaults << false << true << true << anna() << "Muster GmbH\n(Elektro)";
        QTest::newRow("shared brackets")
            << 2 << Format2Defaults << true << true << false << anna() << "Beispiel, (Muster GmbH, Elektro)";
        // Shared brackets hold the last two values together, so multiLine has no place to break
        // and the text equals that of the single-line row above.
        QTest::newRow("shared brackets, multi-line")
            << 2 << Format2Defaults << true << true << true << anna() << "Beispiel, (Muster GmbH, Elektro)";
        // With a bracket on the last but one position alone the two values stand apart again, so
        // the line break returns and the type follows without brackets.
        QTest::newRow("penultimate bracket only, multi-line")
            << 2 << Format2Defaults << true << false << true << anna() << "Beispiel, (Muster GmbH)\nElektro";
        // The comma belongs to the join of two values, so it goes together with the empty company
        // and the last name is followed directly by the bracket.
        QTest::newRow("company name empty") << 2 << Format2Defaults << false << true << false
                                            << anna({{"company", ""}}) << "Beispiel (Elektro)";
        QTest::newRow("last name of blanks only, single blanks inside")
            << 2 << Format2Defaults << false << true << false
            << anna({{"lastname", "  "}, {"company", "Muster  GmbH "}}) << "Muster GmbH (Elektro)";
        QTest::newRow("type empty") << 2 << Format2Defaults << false << true << false << anna({{"type", ""}})
                                    << "Beispiel, Muster GmbH";
        // No line break may trail when there is nothing to put on the second line.
        QTest::newRow("type empty, multi-line") << 2 << Format2Defaults << false << true << true
                                                << anna({{"type", ""}}) << "Beispiel, Muster GmbH";
        QTest::newRow("position 1 first name") << 2 << Positions{2, 3, 4, 1} << false << true << false
                                               << anna() << "Anna, Beispiel, Muster GmbH (Elektro)";
        QTest::newRow("same field twice") << 2 << Positions{3, 3, 4, 1} << false << true << false << anna()
                                          << "Beispiel, Beispiel, Muster GmbH (Elektro)";
        // The map may be incomplete: last name and type are missing here and are treated as empty,
        // so the company stands alone without comma or brackets.
        QTest::newRow("missing keys are empty values")
            << 2 << Format2Defaults << false << true << false << Company{{"company", "Muster GmbH"}}
            << "Muster GmbH";
        // Index 0 carries the name "empty" in the field table. If position 1 were looked up in the
        // map by that name, "X" would show up in the text.
        QTest::newRow("a key named empty is no field")
            << 1 << Format1Defaults << false << true << false << Company{{"empty", "X"}, {"type", "Elektro"}}
            << "(Elektro)";
        QTest::newRow("all no field")
            << 2 << Positions{0, 0, 0, 0} << true << true << true << anna() << QString();
        QTest::newRow("empty map") << 2 << Format2Defaults << false << true << true << Company() << QString();
    }

    // Takes the company from the map alone, so no table or model is needed here. The format must
    // be in place before the call, as in lineForms().
    void reportForm()
    {
        QFETCH(int, format);
        QFETCH(Positions, fields);
        QFETCH(bool, penultimateInBrackets);
        QFETCH(bool, lastInBrackets);
        QFETCH(bool, multiLine);
        QFETCH(Company, company);
        QFETCH(QString, expected);

        KvzTest::setCompanyFormat(format, fields, penultimateInBrackets, lastInBrackets);
        QCOMPARE(format == 1 ? CKzShared::getCompany4ReportFormat1(company, multiLine)
                             : CKzShared::getCompany4ReportFormat2(company, multiLine),
                 expected);
    }

    // Covers the table between indexes and field names in both directions. Unknown input falls
    // back to the "no field" entry: an index outside 0 to 11 gives "empty", an unknown name gives
    // 0. Names must match exactly, so "Email" and " email" are unknown.
    void fieldIndexTable()
    {
        // Emptied on purpose, so that the lookup that follows has to fill the table itself.
        CKzShared::listIdx2CompanyField.clear();
        QCOMPARE(CKzShared::getCompanyFieldByIndex(4), "company"); // built on first use
        // Building the table must replace its content, not add to it: the entry 40 has to vanish,
        // and the second build has to leave the same twelve entries.
        CKzShared::listIdx2CompanyField.insert(40, "stale");
        CKzShared::createListIdx2CompanyField();
        CKzShared::createListIdx2CompanyField();
        QCOMPARE(CKzShared::listIdx2CompanyField.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(CKzShared::listIdx2CompanyField.values(),
                 (QStringList{"empty", "type", "firstname", "lastname", "company", "street", "plz", "city",
                              "telephone", "telefax", "mobile", "email"}));

        QCOMPARE(CKzShared::getCompanyFieldByIndex(12), "empty");
        QCOMPARE(CKzShared::getCompanyFieldByIndex(-1), "empty");
        QCOMPARE(CKzShared::getListIdxByCompanyField("email"), 11);
        QCOMPARE(CKzShared::getListIdxByCompanyField("Email"), 0);
        QCOMPARE(CKzShared::getListIdxByCompanyField(" email"), 0);
        QCOMPARE(CKzShared::getListIdxByCompanyField(QString()), 0);
    }

    // Positions without a field give an empty name here, not the "empty" that
    // getCompanyFieldByIndex() returns. That holds for 0 as well as for indexes outside the table,
    // such as 12 and -3.
    void outputFieldNames()
    {
        KvzTest::setCompanyFormat(2, {0, 12, 4, 11}, false, true);
        QCOMPARE(CKzShared::getCompanyFormat2OutputFieldName1(), QString());
        QCOMPARE(CKzShared::getCompanyFormat2OutputFieldName2(), QString());
        QCOMPARE(CKzShared::getCompanyFormat2OutputFieldName3(), "company");
        QCOMPARE(CKzShared::getCompanyFormat2OutputFieldName4(), "email");
        KvzTest::setCompanyFormat(1, {2, -3, 1}, false, true);
        QCOMPARE(CKzShared::getCompanyFormat1OutputFieldName1(), "firstname");
        QCOMPARE(CKzShared::getCompanyFormat1OutputFieldName2(), QString());
        QCOMPARE(CKzShared::getCompanyFormat1OutputFieldName3(), "type");
    }

    void restoreWithoutStoredSettingsGivesTheDefaults()
    {
        // Moves both formats and all flags away from their defaults, so that the checks below pass
        // only if the restore really sets them.
        KvzTest::setCompanyFormat(1, {7, 7, 7}, true, false);
        KvzTest::setCompanyFormat(2, {7, 7, 7, 7}, true, false);
        CKzShared::restoreCompanyOutputFormatSettings();
        QCOMPARE(format1State(), Format1Defaults);
        QCOMPARE(format2State(), Format2Defaults);
        QVERIFY(!CKzShared::companyOutputFormat1Field2InBrackets());
        QVERIFY(CKzShared::companyOutputFormat1Field3InBrackets());
        QVERIFY(!CKzShared::companyOutputFormat2Field3InBrackets());
        QVERIFY(CKzShared::companyOutputFormat2Field4InBrackets());
        // The formatting must use the restored state too, not just the getters.
        QCOMPARE(CKzShared::getCompanyFormat2("Muster GmbH", "Beispiel", "Elektro"),
                 "Beispiel Muster GmbH (Elektro)");
    }

    // Settings hold field names, not indexes. A stored text that is no known name gives 0, while a
    // key that is not stored leaves the default: format 1 becomes {10, 0, 0}, and format 2, with
    // flags alone stored, keeps {0, 3, 4, 1}. For the flags "TRUE" and "yes" count as on, "0" and
    // "False" as off, whatever the letter case.
    void restoreReadsFieldNamesAndFlagTexts()
    {
        QSettings settings;
        settings.beginGroup("CompanyOutputFormats");
        settings.setValue("format1Field1", "mobile");
        settings.setValue("format1Field2", "Company"); // other letter case: no field
        settings.setValue("format1Field3", "4");       // an index is no field name
        settings.setValue("format1Field2InBrackets", "TRUE");
        settings.setValue("format1Field3InBrackets", "0");
        settings.setValue("format2Field3InBrackets", "yes");
        settings.setValue("format2Field4InBrackets", "False");
        settings.sync();

        CKzShared::restoreCompanyOutputFormatSettings();
        QCOMPARE(format1State(), (Positions{10, 0, 0}));
        QVERIFY(CKzShared::companyOutputFormat1Field2InBrackets());
        QVERIFY(!CKzShared::companyOutputFormat1Field3InBrackets());
        QCOMPARE(format2State(), Format2Defaults);
        QVERIFY(CKzShared::companyOutputFormat2Field3InBrackets());
        QVERIFY(!CKzShared::companyOutputFormat2Field4InBrackets());
    }

    // An index outside the table does not survive the round trip: 12 is written as "empty" and
    // comes back as 0, so {1, 0, 7, 12} returns as {1, 0, 7, 0}.
    void saveAndRestoreRoundTrip()
    {
        KvzTest::setCompanyFormat(1, {2, 3, 11}, true, true);
        KvzTest::setCompanyFormat(2, {1, 0, 7, 12}, true, false);
        CKzShared::saveCompanyOutputFormatSettings();

        QSettings settings;
        QCOMPARE(settings.value("CompanyOutputFormats/format1Field1").toString(), "firstname");
        QCOMPARE(settings.value("CompanyOutputFormats/format2Field2").toString(), "empty");
        QCOMPARE(settings.value("CompanyOutputFormats/format2Field4").toString(),
                 "empty"); // outside the table

        // Overwrites the state in memory between save and restore, with all flags off, so that the
        // values checked afterwards can only come from the settings.
        KvzTest::setCompanyFormat(1, Format1Defaults, false, false);
        KvzTest::setCompanyFormat(2, Format2Defaults, false, false);
        CKzShared::restoreCompanyOutputFormatSettings();
        QCOMPARE(format1State(), (Positions{2, 3, 11}));
        QCOMPARE(format2State(), (Positions{1, 0, 7, 0}));
        QVERIFY(CKzShared::companyOutputFormat1Field2InBrackets());
        QVERIFY(CKzShared::companyOutputFormat1Field3InBrackets());
        QVERIFY(CKzShared::companyOutputFormat2Field3InBrackets());
        QVERIFY(!CKzShared::companyOutputFormat2Field4InBrackets());
    }

    // Saving format 1 writes no field of format 2, and restoring one format leaves the other as it
    // is in memory. Format 2 was never stored, so its restore gives the defaults, while format 1
    // stays at zeros until its own restore brings back {2, 3, 11}.
    void eachFormatLoadsAndStoresOnItsOwn()
    {
        KvzTest::setCompanyFormat(1, {2, 3, 11}, true, true);
        KvzTest::setCompanyFormat(2, {1, 0, 7, 5}, true, false);
        CKzShared::saveCompanyOutputFormat1Settings();
        QVERIFY(!QSettings().contains("CompanyOutputFormats/format2Field1"));

        KvzTest::setCompanyFormat(1, {0, 0, 0}, false, false);
        CKzShared::restoreCompanyOutputFormat2Settings(); // drops only the changes of format 2
        QCOMPARE(format1State(), (Positions{0, 0, 0}));
        QCOMPARE(format2State(), Format2Defaults);
        CKzShared::restoreCompanyOutputFormat1Settings();
        QCOMPARE(format1State(), (Positions{2, 3, 11}));
    }

    // The order is part of the contract: format 1 before format 2, and within a format the fields
    // before the bracket flags. Three fields and two flags, then four fields and two flags, make
    // eleven keys. A new setting has to be added here at its place.
    void settingKeysInFileOrder()
    {
        QCOMPARE(CKzShared::companyOutputFormatSettingKeys(),
                 (QStringList{"format1Field1", "format1Field2", "format1Field3", "format1Field2InBrackets",
                              "format1Field3InBrackets", "format2Field1", "format2Field2", "format2Field3",
                              "format2Field4", "format2Field3InBrackets", "format2Field4InBrackets"}));
    }
};

KVZ_TEST_MAIN(TestCompanyFormats)
#include "tst_companyformats.moc"
