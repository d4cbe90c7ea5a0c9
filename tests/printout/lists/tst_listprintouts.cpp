/*
 * Tests the seven kinds of list printout, from sorting and cell texts to reading the diary
 * database and printing a PDF. initTestCase writes one shared diary of three reports whose item
 * texts are tokens naming list, report and company, so a test can tell from a cell which row it
 * came from. The data-driven tests get a list from CKzListPrintouts::create, fill its rows by hand
 * or through read_data, sort them and compare tokens. Creating a list also sets the static column
 * indexes of CKzTablePrintout, so cells have to be addressed by those indexes after the create
 * call for the same kind.
 */
#include "ckzconfig.h"
#include "ckzlistcells.h"
#include "ckzlistprintouts.h"
#include "ckzprintoutdelays.h"
#include "ckzprintoutdeliveries.h"
#include "ckzprintoutdirectives.h"
#include "ckzprintoutmaterials.h"
#include "ckzprintoutobstructions.h"
#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzsectionrows.h"
#include "kvztestsupport.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace KvzTest;
using Kind = CKzListPrintouts::Kind;

Q_DECLARE_METATYPE(QList<int>)

namespace {
// Ids of the two companies that initTestCase inserts. No company is inserted for Gone, so a row
// carrying it has an id that leads to no company, which is a different case from a row with no id
// at all.
const int Alpha = 10;
const int Beta = 11;
const int Gone = 99; // a company that was deleted

// Where each list keeps its items and the column its token goes to.
struct Section
{
    QString table;
    QString tokenColumn;
    // The date given here is the remedy date of an obstruction or delay, not the day of the
    // report; the tests take that from inspection_date.
    QVariantMap extra; // besides the required columns
};

// Obstructions and delays share entry_progress, directives and auxiliary services share
// entry_task, and the type value keeps the twins apart. The numbering differs between the two
// tables: the first kind of the pair has type 2 in entry_progress but type 1 in entry_task. An
// unknown kind gives a section with an empty table name.
Section sectionOf(int kind)
{
    switch (kind) {
    case Kind::Obstructions:
        return {"entry_progress", "description", {{"type", 2}, {"date", "2014-02-12"}}};
    case Kind::Delays:
        return {"entry_progress", "description", {{"type", 1}, {"date", "2014-02-12"}}};
    case Kind::Directives:
        return {"entry_task", "description", {{"type", 1}}};
    case Kind::AuxiliaryServices:
        return {"entry_task", "description", {{"type", 2}}};
    case Kind::Materials:
        return {"entry_constructionmaterial", "material", {}};
    case Kind::Measures:
        return {"entry_constructionmeasure", "description", {}};
    case Kind::Deliveries:
        return {"entry_scheduleddelivery", "deliverynumber", {}};
    }
    return {};
}

// The token a row was written with: the first piece of its first cell.
QString tokenOf(const QVector<QString>& row)
{
    // The cut is made at a comma, a line break or a space because some lists append more text to
    // the first cell. A materials cell starting with "k5r3a," gives "k5r3a", and "Decke
    // betoniert\nAchse 4" gives "Decke".
    return row.value(0).section(QRegularExpression(QStringLiteral("[,\\n ]")), 0, 0);
}

QStringList tokens(const QList<QVector<QString>>& rows)
{
    QStringList out;
    for (const QVector<QString>& row : rows)
        out << tokenOf(row);
    return out;
}

// Deliveries have their company one column further right than the other lists. The tests use this
// function rather than companyIdx_, so members() can check that index against fixed numbers.
int companyColumn(int kind)
{
    return kind == Kind::Deliveries ? 2 : 1;
}

// Rows of hand-made cells: "token|company|ISO date|ISO remedy date".
QVector<QString> handRow(const CKzListPrintout& list, int kind, const QString& spec)
{
    const QStringList parts = spec.split(QLatin1Char('|'));
    QVector<QString> row(list.cellCount_);
    row[0] = parts.value(0);
    row[companyColumn(kind)] = parts.value(1);
    row[CKzTablePrintout::dateIdx_] = parts.value(2);
    // Lists without a remedy date have remedyDateIdx_ 0, as members() checks. Writing there
    // without this test would overwrite the token in cell 0.
    if (list.hasRemedyDate())
        row[CKzTablePrintout::remedyDateIdx_] = parts.value(3);
    return row;
}
} // namespace

// The test functions share one diary and expect exactly the rows written by initTestCase. The two
// that change the database, measureRow and failedStatementKeepsEarlierRows, undo their change
// themselves; a new test that writes has to do the same or the token lists expected in reads() no
// longer match.
class TestListPrintouts : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    // Index 0 is report 1 of the tokens, so "r2" in a token belongs to reports.at(1).
    QList<int> reports; // inspected 2014-02-03, -10 and -17
    QTemporaryDir dir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void order_data();
    void order();
    void members_data();
    void members();
    void dateLabels_data();
    void dateLabels();
    void cells_data();
    void cells();

    void reads_data();
    void reads();
    void measureRow();
    void failedStatementKeepsEarlierRows_data();
    void failedStatementKeepsEarlierRows();

    void printsSorted_data();
    void printsSorted();
};

// Builds the diary once for the whole run. A token reads k, kind number, r, report number and a
// suffix: "k2r1a" is the delay of Alpha in report 1, "k2r2none" the one without a company in
// report 2.
void TestListPrintouts::initTestCase()
{
    // The expected texts contain German weekday names such as "Montag", so the default locale must
    // not depend on the machine the tests run on.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CKzShared::setCompanyOutputFormat1Defaults();
    CKzShared::setCompanyOutputFormat2Defaults();
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    const QStringList dates{"2014-02-03", "2014-02-10", "2014-02-17"};
    for (const QString& date : dates) {
        const int id = diary->addReport();
        QVERIFY(id > 0);
        setEntry(id, "inspection_date", date);
        reports << id;
    }
    insertCompany(Alpha, "Alpha Bau", "");
    insertCompany(Beta, "Beta Bau", "");
    // Every list: per report one item of Alpha and one of Beta; report 2 one
    // without company, report 3 one of a deleted company and one whose text is blank.
    for (int kind = Kind::Obstructions; kind <= Kind::Deliveries; ++kind) {
        if (kind == Kind::Delays || kind == Kind::AuxiliaryServices)
            continue; // they share the table with their twin: written with it
        for (int twin : {kind, kind + 1}) {
            // Only obstructions and directives have a twin in their table. For materials, kind + 1
            // would be measures, which the outer loop reaches by itself, so its rows would be
            // written twice.
            if (twin != kind && kind != Kind::Obstructions && kind != Kind::Directives)
                continue;
            const Section section = sectionOf(twin);
            const QString prefix = QString::number(twin);
            int pos = 0;
            // pos is captured by reference and goes on counting across the reports of a section,
            // so no two rows of one section share a position. The values start as a copy of the
            // extra columns, which leaves section.extra unchanged for the next row.
            const auto add = [&](int report, const QVariant& company, const QString& token) {
                QVariantMap values = section.extra;
                values.insert(section.tokenColumn, token);
                values.insert("company_id", company);
                insertRow(section.table, reports.at(report), ++pos, values);
            };
            for (int r = 0; r < 3; ++r) {
                add(r, Alpha, QStringLiteral("k%1r%2a").arg(prefix).arg(r + 1));
                add(r, Beta, QStringLiteral("k%1r%2b").arg(prefix).arg(r + 1));
            }
            // A null integer rather than 0 stands for no company chosen. Together with the Gone
            // row in report 3 it makes up what reads() expects from the second statement.
            add(1, QVariant(QVariant::Int), QStringLiteral("k%1r2none").arg(prefix));
            add(2, Gone, QStringLiteral("k%1r3gone").arg(prefix));
            // No list is expected to show the blank row: reads() finds just r3a for Alpha in
            // report 3. Deliveries are left out because their token column is the delivery number
            // and not a descriptive text.
            if (section.table != "entry_scheduleddelivery")
                add(2, Alpha, QStringLiteral("   "));
        }
    }
}

void TestListPrintouts::cleanupTestCase()
{
    diary.reset();
    QLocale::setDefault(QLocale::c());
}

// Runs before each data row, not just once per test function. Message boxes have to be cleared
// because later checks demand that none was shown, or exactly one, and settings left by an earlier
// printout must not affect the next.
void TestListPrintouts::init()
{
    QSettings().remove(QStringLiteral("PDFExport"));
    CKzConfig::self()->set_default_values();
    KVZMessageBox::clearShown();
    KVZDesktop::clearCalls();
}

// Each row spec is "token|company|date|remedy date", and expected holds the tokens after sorting.
// For obstructions and delays, criterion 0 sorts by date, 1 by remedy date and 2 by company, and
// bit 1 gives the direction; the other lists ignore criterion and choose the key by bit 0.
void TestListPrintouts::order_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("criterion"); // obstructions and delays
    QTest::addColumn<QString>("bits");  // the other lists: bit 0 by date, bit 1 ascending
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("expected");

    const QStringList sameDay{"b|beta|2014-02-03|", "a|Alpha|2014-02-03|", "c|zeta|2014-01-01|"};
    QTest::newRow("one day descending: companies ascending")
        << int(Kind::Obstructions) << 0 << "00" << sameDay << QStringList{"a", "b", "c"};
    QTest::newRow("one day ascending")
        << int(Kind::Directives) << 0 << "11" << sameDay << QStringList{"c", "a", "b"};
    // Bau and BAU count as the same company, so the date decides between them, and it ascends even
    // when the companies descend. Descending gives b (1 January), a (1 March), then abc; ascending
    // puts abc first but keeps b before a.
    const QStringList caseOnly{"a|Bau|2014-03-01|", "b|BAU|2014-01-01|", "c|abc|2014-02-01|"};
    QTest::newRow("case only, descending: dates ascending")
        << int(Kind::Delays) << 2 << "00" << caseOnly << QStringList{"b", "a", "c"};
    QTest::newRow("case only, ascending")
        << int(Kind::Measures) << 0 << "01" << caseOnly << QStringList{"c", "b", "a"};
    // An empty company is the smallest value, so it moves from first to last with the direction. Ü
    // sorts behind z here, which a comparison by German dictionary rules would not do.
    const QStringList noCompany{"a|Zimmerei|2014-01-01|", "b||2014-01-02|", "c|Überbau|2014-01-03|"};
    QTest::newRow("empty first, Ü after z")
        << int(Kind::Materials) << 0 << "01" << noCompany << QStringList{"b", "a", "c"};
    QTest::newRow("empty last descending")
        << int(Kind::Deliveries) << 0 << "00" << noCompany << QStringList{"c", "a", "b"};
    const QStringList undated{"a|x|2014-01-02|", "b|x||", "c|x|2014-01-01|"};
    QTest::newRow("no date first ascending")
        << int(Kind::AuxiliaryServices) << 0 << "11" << undated << QStringList{"b", "c", "a"};
    QTest::newRow("no date last descending")
        << int(Kind::Directives) << 0 << "10" << undated << QStringList{"a", "c", "b"};
    // Rows without a remedy date come last in both directions. Equal remedy dates are ordered by
    // entry date in the chosen direction, then by company ascending: of d, e and f, all due on 1
    // February, ascending gives d (3 January), f (w), e (y) and descending gives f, e, d. Among
    // the undated rows a and c, the entry date decides too.
    const QStringList remedies{"a|x|2014-01-01|",           "b|x|2014-01-05|2014-03-01",
                               "c|x|2014-01-02|",           "d|x|2014-01-03|2014-02-01",
                               "e|y|2014-01-04|2014-02-01", "f|w|2014-01-04|2014-02-01"};
    QTest::newRow("remedy ascending")
        << int(Kind::Obstructions) << 1 << "01" << remedies << QStringList{"d", "f", "e", "b", "a", "c"};
    QTest::newRow("remedy descending")
        << int(Kind::Delays) << 1 << "00" << remedies << QStringList{"b", "f", "e", "d", "c", "a"};
    QTest::newRow("unknown criterion keeps the read order")
        << int(Kind::Obstructions) << 3 << "01" << remedies << QStringList{"a", "b", "c", "d", "e", "f"};
}

void TestListPrintouts::order()
{
    QFETCH(int, kind);
    QFETCH(int, criterion);
    QFETCH(QString, bits);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, expected);

    std::unique_ptr<CKzListPrintout> list = CKzListPrintouts::create(kind, nullptr, 0);
    for (const QString& spec : rows)
        list->rows << handRow(*list, kind, spec);
    QBitArray sortBits(2);
    sortBits.setBit(0, bits.at(0) == '1');
    sortBits.setBit(1, bits.at(1) == '1');
    // The progress lists, obstructions and delays, have a third sort key and therefore their own
    // sort(); the cast picks the matching call for whatever kind create() returned.
    if (auto* progress = qobject_cast<CKzProgressListPrintout*>(list.get()))
        progress->sort(criterion, sortBits);
    else
        list->sortByDateOrCompany(sortBits);
    QCOMPARE(tokens(list->rows), expected);
}

// The shape holds the values the static indexes must have after create(). A remedy index of 0
// means the list has no such column, since cell 0 holds the item text.
void TestListPrintouts::members_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QVector<int>>("shape"); // row length, date, remedy date, company
    QTest::newRow("obstructions") << int(Kind::Obstructions) << "Behinderungen:" << QVector<int>{6, 4, 5, 1};
    QTest::newRow("delays") << int(Kind::Delays) << "Verzüge:" << QVector<int>{6, 4, 5, 1};
    QTest::newRow("directives") << int(Kind::Directives) << "Weisungen:" << QVector<int>{4, 3, 0, 1};
    QTest::newRow("auxiliary services")
        << int(Kind::AuxiliaryServices) << "Zusatzleistungen:" << QVector<int>{4, 3, 0, 1};
    QTest::newRow("materials") << int(Kind::Materials) << "Baustoffe:" << QVector<int>{4, 3, 0, 1};
    QTest::newRow("measures") << int(Kind::Measures) << "Wichtige Baumaßnahmen:" << QVector<int>{5, 4, 0, 1};
    QTest::newRow("deliveries") << int(Kind::Deliveries)
                                << "Pläne und Dokumente:" << QVector<int>{6, 4, 0, 2};
}

void TestListPrintouts::members()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QVector<int>, shape);
    // The indexes are static and outlive the list that set them. Starting from a wrong value shows
    // that create() really sets idIdx_ back to 0 instead of finding it there by chance.
    CKzTablePrintout::idIdx_ = 3; // left by a deficiency list
    std::unique_ptr<CKzListPrintout> list = CKzListPrintouts::create(kind, nullptr, 7);
    QCOMPARE(list->title, title);
    QCOMPARE(list->entryId_, 7);
    QCOMPARE((QVector<int>{list->cellCount_, CKzTablePrintout::dateIdx_, CKzTablePrintout::remedyDateIdx_,
                           CKzTablePrintout::companyIdx_}),
             shape);
    QCOMPARE(CKzTablePrintout::idIdx_, 0);
    QCOMPARE(CKzTablePrintout::imageCntIdx_, 0);
    QVERIFY(list->rows.isEmpty());
}

// An empty date gives no text at all, while a date that does not exist, such as 30 February, still
// gives the label with nothing behind it. The measure date has no label because it fills a cell of
// its own.
void TestListPrintouts::dateLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("expected");
    const QString monday = QStringLiteral("Montag, 03.02.2014");
    QTest::newRow("empty") << "obstruction entry"
                           << ""
                           << "";
    QTest::newRow("no date") << "obstruction entry"
                             << "2014-02-30"
                             << "Erfasst am: ";
    QTest::newRow("obstruction entry") << "obstruction entry"
                                       << "2014-02-03"
                                       << "Erfasst am: " + monday;
    QTest::newRow("obstruction remedy") << "obstruction remedy"
                                        << "2014-02-03"
                                        << "Beseitigung bis: " + monday;
    QTest::newRow("delay entry") << "delay entry"
                                 << "2014-02-03"
                                 << "Erfasst am: " + monday;
    QTest::newRow("delay remedy") << "delay remedy"
                                  << "2014-02-03"
                                  << "Aufarbeitung bis: " + monday;
    QTest::newRow("task entry") << "task entry"
                                << "2014-02-03"
                                << "Erfasst am: " + monday;
    QTest::newRow("material entry") << "material entry"
                                    << "2014-02-03"
                                    << "Erfasst am: " + monday;
    QTest::newRow("delivery entry") << "delivery entry"
                                    << "2014-02-03"
                                    << "Übergeben am: " + monday;
    QTest::newRow("delivery plan") << "delivery plan"
                                   << "2014-02-03"
                                   << "Plandatum: " + monday;
    QTest::newRow("measure date") << "measure date"
                                  << "2014-02-03" << monday;
}

void TestListPrintouts::dateLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, iso);
    QFETCH(QString, expected);
    CKzPrintoutObstructions obstructions(nullptr, 0);
    CKzPrintoutDelays delays(nullptr, 0);
    CKzPrintoutMaterials materials(nullptr, 0);
    CKzPrintoutDeliveries deliveries(nullptr, 0);
    CKzPrintoutDirectives directives(nullptr, 0);
    // The lambdas capture the lists and iso by reference, so they may only be called inside this
    // function. A label in the data that has no entry here yields an empty std::function, and
    // calling that throws.
    const QMap<QString, std::function<QString()>> labels{
        {"obstruction entry", [&] { return obstructions.reformatEntryDate(iso); }},
        {"obstruction remedy", [&] { return obstructions.reformatRemedyDate(iso); }},
        {"delay entry", [&] { return delays.reformatEntryDate(iso); }},
        {"delay remedy", [&] { return delays.reformatRemedyDate(iso); }},
        {"task entry", [&] { return directives.reformatEntryDate(iso); }},
        {"material entry", [&] { return materials.reformatEntryDate(iso); }},
        {"delivery entry", [&] { return deliveries.reformatEntryDate(iso); }},
        {"delivery plan", [&] { return deliveries.reformatPlanDate(iso); }},
        {"measure date", [&] { return CKzPrintout::reformat_date(iso); }},
    };
    QCOMPARE(labels.value(label)(), expected);
}

// input means something different for each cell type: start and end for "time", the lines in order
// for "lines", number, index and document for "plan", and flag, recipient and comment for
// "handover". Midnight counts as no time given, as does text that is no time, so "07:30" with
// "00:00" gives "07:30 Uhr".
void TestListPrintouts::cells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("time span") << "time" << QStringList{"07:30", "16:00:00"} << "07:30 - 16:00 Uhr";
    QTest::newRow("start only") << "time" << QStringList{"07:30", "00:00"} << "07:30 Uhr";
    QTest::newRow("end only") << "time" << QStringList{"00:00:00", "16:00"} << "16:00 Uhr";
    QTest::newRow("no time") << "time" << QStringList{"00:00", "kurz"} << "";
    QTest::newRow("measure, place and note")
        << "lines" << QStringList{"Schalung", "Achse 4", "KKS 1"} << "Schalung\nAchse 4\nKKS 1";
    QTest::newRow("measure and note") << "lines" << QStringList{"Schalung", "", "KKS 1"} << "Schalung\nKKS 1";
    QTest::newRow("note alone") << "lines" << QStringList{"", "", "KKS 1"} << "KKS 1";
    QTest::newRow("plan: all") << "plan" << QStringList{"P-8", "c", "Grundriss.pdf"}
                               << "P-8 c\nDokument: Grundriss.pdf";
    QTest::newRow("plan: index") << "plan" << QStringList{"", "c", ""} << "c";
    QTest::newRow("plan: document") << "plan" << QStringList{"", "", "G.pdf"} << "Dokument: G.pdf";
    QTest::newRow("handover with comment") << "handover" << QStringList{"1", "Huber, Bau GmbH", "Vorabzug"}
                                           << "Übergeben an: Huber, Bau GmbH\nVorabzug";
    QTest::newRow("handover") << "handover" << QStringList{"1", "Huber", ""} << "Übergeben an: Huber";
    QTest::newRow("comment alone") << "handover" << QStringList{"0", "", "Vorabzug"} << "Vorabzug";
}

void TestListPrintouts::cells()
{
    QFETCH(QString, cell);
    QFETCH(QStringList, input);
    QFETCH(QString, expected);
    // Needed just for reformat_time, which prepares the raw times before measureTime joins them;
    // the other cell functions are called without a list.
    CKzPrintoutDelays list(nullptr, 0);
    QString result;
    if (cell == "time")
        result = CKzListCells::measureTime(list.reformat_time(input.at(0)), list.reformat_time(input.at(1)));
    else if (cell == "lines")
        result = CKzListCells::lines(input);
    else if (cell == "plan")
        result = CKzListCells::planText(input.at(0), input.at(1), input.at(2));
    else
        result = CKzListCells::handoverText(input.at(0) == "1", input.at(1), input.at(2));
    QCOMPARE(result, expected);
}

// Bit 0 limits reading to the current report, which is report 2, bit 1 adds the rows without a
// company and bit 2 limits to the chosen companies. The choice does not affect the rows without a
// company, and an empty choice means all companies. A range includes both end days and may be
// given in reverse.
void TestListPrintouts::reads_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("bits"); // options bits 0, 1, 2
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<QList<int>>("companies");
    QTest::addColumn<QStringList>("first");  // tokens of the first statement, any order
    QTest::addColumn<QStringList>("second"); // then those without a company

    const QStringList all{"r1a", "r1b", "r2a", "r2b", "r3a", "r3b"};
    const QStringList none{};
    const QStringList noRange{};
    // Indexed by kind, whose values start at 1, hence the empty name in front.
    const char* names[] = {"",          "obstructions", "delays",    "directives", "auxiliary services",
                           "materials", "measures",     "deliveries"};
    for (int kind = Kind::Obstructions; kind <= Kind::Deliveries; ++kind) {
        const auto row = [&](const char* name, const QString& bits, const QStringList& range,
                             const QList<int>& ids, const QStringList& first, const QStringList& second) {
            QTest::addRow("%s: %s", names[kind], name) << kind << bits << range << ids << first << second;
        };
        row("all", "000", noRange, {}, all, none);
        row("current report", "100", noRange, {}, {"r2a", "r2b"}, none);
        row("without company", "010", noRange, {}, all, {"r2none", "r3gone"});
        row("current report without company", "110", noRange, {}, {"r2a", "r2b"}, {"r2none"});
        row("chosen company", "001", noRange, {Beta}, {"r1b", "r2b", "r3b"}, none);
        row("chosen company and without", "011", noRange, {Beta}, {"r1b", "r2b", "r3b"},
            {"r2none", "r3gone"});
        row("chosen none", "001", noRange, {}, all, none);
        row("range", "000", {"2014-02-10", "2014-02-17"}, {}, {"r2a", "r2b", "r3a", "r3b"}, none);
        row("reversed range", "010", {"2014-02-17", "2014-02-10"}, {}, {"r2a", "r2b", "r3a", "r3b"},
            {"r2none", "r3gone"});
        row("range of one day", "011", {"2014-02-10", "2014-02-10"}, {Alpha}, {"r2a"}, {"r2none"});
        // Every remedy date is 2014-02-12: the range tests the report's date.
        row("range by the report date", "000", {"2014-02-11", "2014-02-13"}, {}, none, none);
    }
}

void TestListPrintouts::reads()
{
    QFETCH(int, kind);
    QFETCH(QString, bits);
    QFETCH(QStringList, range);
    QFETCH(QList<int>, companies);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);

    // The current report is passed to every case, but it matters only where bit 0 is set.
    std::unique_ptr<CKzListPrintout> list = CKzListPrintouts::create(kind, nullptr, reports.at(1));
    QBitArray options(3);
    for (int i = 0; i < 3; ++i)
        options.setBit(i, bits.at(i) == '1');
    const bool dated = !range.isEmpty();
    QVERIFY(list->read_data(options, dated, QDate::fromString(range.value(0), Qt::ISODate),
                            QDate::fromString(range.value(1), Qt::ISODate), companies));
    QVERIFY(KVZMessageBox::shown().isEmpty());

    const QString prefix = QStringLiteral("k%1").arg(kind);
    QStringList read = tokens(list->rows);
    for (QString& token : read) {
        QVERIFY2(token.startsWith(prefix), qPrintable(token));
        token.remove(0, prefix.size());
    }
    // The first statement promises no order, so its tokens are sorted before comparing, and the
    // expected list has to be written in sorted order. The rows without a company must follow in
    // exactly the order given.
    QStringList head = read.mid(0, first.size());
    head.sort();
    QCOMPARE(head, first);
    QCOMPARE(read.mid(first.size()), second);
    for (int i = 0; i < list->rows.size(); ++i) {
        const QVector<QString>& row = list->rows.at(i);
        QCOMPARE(row.size(), list->cellCount_);
        const QString company = row.at(companyColumn(kind));
        // Also holds for the deleted company: its row has an empty company cell, just like a row
        // without an id.
        QCOMPARE(company.isEmpty(), i >= first.size());
        QVERIFY(!row.at(CKzTablePrintout::dateIdx_).isEmpty());
    }
}

// The cells of one measure: times with seconds, place and note, the report's date.
void TestListPrintouts::measureRow()
{
    // Position 90 lies well above those used by initTestCase, so the row can be deleted by it
    // alone. The blanks around the place and the seconds in the start time are there to be
    // removed.
    insertRow("entry_constructionmeasure", reports.at(0), 90,
              {{"description", "Decke betoniert"},
               {"company_id", Alpha},
               {"location", " Achse 4 "},
               {"kks", "KKS 12"},
               {"timefrom", "07:30:15"},
               {"timeto", "16:00"}});
    std::unique_ptr<CKzListPrintout> list = CKzListPrintouts::create(Kind::Measures, nullptr, reports.at(0));
    QBitArray options(3);
    options.setBit(0);
    QVERIFY(list->read_data(options, false, QDate(), QDate(), {}));
    // Comes before the comparison because a failing QCOMPARE returns at once and would leave the
    // row in the diary for the following tests.
    exec("DELETE FROM entry_constructionmeasure WHERE pos=90");
    QVector<QString> measure;
    for (const QVector<QString>& row : list->rows)
        if (row.at(0).startsWith("Decke"))
            measure = row;
    // The report's date appears twice: cell 2 is the text to print, cell 4 the ISO form that
    // dateIdx_ points to and sorting uses.
    QCOMPARE(measure.toList(), (QList<QString>{"Decke betoniert\nAchse 4\nKKS 12", "Alpha Bau (Rohbau)",
                                               "Montag, 03.02.2014", "07:30 - 16:00 Uhr", "2014-02-03"}));
}

void TestListPrintouts::failedStatementKeepsEarlierRows_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = Kind::Obstructions; kind <= Kind::Deliveries; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

void TestListPrintouts::failedStatementKeepsEarlierRows()
{
    QFETCH(int, kind);
    std::unique_ptr<CKzListPrintout> list = CKzListPrintouts::create(kind, nullptr, 0);
    QBitArray options(3);
    // Asking for the rows without a company as well makes read_data run both statements, so a
    // single message box below also shows that reading ends at the first failure.
    options.setBit(1);
    QVERIFY(list->read_data(options, false, QDate(), QDate(), {}));
    const QList<QVector<QString>> earlier = list->rows;
    QVERIFY(!earlier.isEmpty());

    // Dropping the table makes the next statement fail, and the rollback brings it back with its
    // rows. The rollback stands before the checks since a failing one leaves the function and
    // later kinds would miss the table.
    exec("BEGIN");
    exec("DROP TABLE " + sectionOf(kind).table);
    const bool ok = list->read_data(options, false, QDate(), QDate(), {});
    exec("ROLLBACK");
    QVERIFY(!ok);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QVERIFY(KVZMessageBox::lastShown().text.contains(list->metaObject()->className()));
    QCOMPARE(list->rows, earlier);
}

void TestListPrintouts::printsSorted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words"); // in the printed order
    const QString prefix = QStringLiteral("k%1");
    // Builds the words as they stand in the PDF, where the page text is split at blanks. In the
    // materials list a comma follows the token directly, so the word is "k5r3a,"; in the other
    // lists it is "k1r3a" and the like.
    const auto order = [](int kind, const QStringList& tokens) {
        QStringList out;
        for (const QString& token : tokens)
            out << QStringLiteral("k%1%2").arg(kind).arg(token) + (kind == Kind::Materials ? "," : "");
        return out;
    };
    // By date descending: newest report first, its companies ascending.
    const QStringList byDate{"r3a", "r3b", "r2a", "r2b", "r1a", "r1b"};
    QTest::newRow("obstructions") << int(Kind::Obstructions) << "Behinderungen:"
                                  << order(1, byDate) + QStringList{"Erfasst",    "am:",         "Montag,",
                                                                    "03.02.2014", "Beseitigung", "bis:"};
    QTest::newRow("delays") << int(Kind::Delays) << "Verzüge:"
                            << order(2, byDate) +
                                   QStringList{"Aufarbeitung", "bis:", "Mittwoch,", "12.02.2014"};
    QTest::newRow("directives") << int(Kind::Directives) << "Weisungen:"
                                << order(3, byDate) + QStringList{"Erfasst", "am:", "Montag,", "03.02.2014"};
    QTest::newRow("auxiliary services")
        << int(Kind::AuxiliaryServices)
        << "Zusatzleistungen:" << order(4, byDate) + QStringList{"Erfasst", "am:", "Montag,", "03.02.2014"};
    QTest::newRow("materials") << int(Kind::Materials) << "Baustoffe:"
                               << order(5, byDate) + QStringList{"Erfasst", "am:", "Montag,", "03.02.2014"};
    QTest::newRow("measures") << int(Kind::Measures) << "Wichtige Baumaßnahmen:"
                              << order(6, byDate) + QStringList{"Montag,", "03.02.2014"};
    QTest::newRow("deliveries") << int(Kind::Deliveries) << "Pläne und Dokumente:"
                                << order(7, byDate) +
                                       QStringList{"Übergeben", "am:", "Montag,", "03.02.2014"};
}

// Takes a list the whole way from the database through sorting to the printed file. With all
// options clear, read_data returns the six rows that have a company, which are the first six
// entries of words.
void TestListPrintouts::printsSorted()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    std::unique_ptr<CKzListPrintout> list = CKzListPrintouts::create(kind, nullptr, 0);
    QVERIFY(list->read_data(QBitArray(3), false, QDate(), QDate(), {}));
    // Both branches sort by date descending: a fresh QBitArray has all bits clear, so the
    // ascending bit is off, and the other lists also need bit 0 set to sort by date rather than by
    // company.
    if (auto* progress = qobject_cast<CKzProgressListPrintout*>(list.get()))
        progress->sort(CKzListPrintout::ByDate, QBitArray(2));
    else {
        QBitArray byDate(2);
        byDate.setBit(0);
        list->sortByDateOrCompany(byDate);
    }
    const QString file = dir.filePath(QStringLiteral("liste%1.pdf").arg(kind));
    KVZFileDialogHelper::setNextFileName(file);
    list->printList(true, file, dir.path());
    QVERIFY(KVZMessageBox::shown().isEmpty());
    QCOMPARE(pdfPages(file), list->pages);
    const QString firstPage = pdfPageText(file, 1);
    QVERIFY2(firstPage.contains(title), qPrintable(firstPage));
    const QStringList stream = pdfWords(file);
    // The tokens and the label words are searched separately, each from the start of the text. The
    // labels stand between the tokens on the page, so a single search for all words in sequence
    // would look for them behind the last token.
    const QString missing = firstMissingInOrder(stream, words.mid(0, 6));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    const QString label = firstMissingInOrder(stream, words.mid(6));
    QVERIFY2(label.isEmpty(), qPrintable(label));
}

// The Q_OBJECT class is defined in this source file and not in a header, so its generated
// meta-object code has to be included below the class.
KVZ_TEST_MAIN(TestListPrintouts)
#include "tst_listprintouts.moc"
