/*
 * Tests the CSV export of the diary tables: thirteen writer classes run against a database filled
 * in initTestCase, with the target path set in advance and the result read back as bytes or as CSV
 * rows. The tables of writers and of text columns let one test body serve many writers, which are
 * addressed by position number throughout. Rows that a single test needs go to the fourth report
 * inside a transaction that is rolled back. The writers share static column indices, so
 * initTestCase first checks that these are still zero, and later tests construct a writer before
 * they sort. Message boxes and file dialog requests are recorded, and the tests read title, text
 * and count from them.
 */
#include "ckzshared.h"
#include "kvzcdataexport4acceptances.h"
#include "kvzcdataexport4attendees.h"
#include "kvzcdataexport4auxiliaryservices.h"
#include "kvzcdataexport4concerns.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzcdataexport4delays.h"
#include "kvzcdataexport4deliveries.h"
#include "kvzcdataexport4directives.h"
#include "kvzcdataexport4equipment.h"
#include "kvzcdataexport4material.h"
#include "kvzcdataexport4measures.h"
#include "kvzcdataexport4obstructions.h"
#include "kvzcdataexport4telephonenotices.h"
#include "kvzcompanyformats.h"
#include "kvzcsvrows.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzmessagebox.h"
#include "kvzsectionrows.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>

#include <array>
#include <memory>

using namespace KvzTest;
using Record = KVZCDataExport::Record;

// QTest keeps test data columns by metatype. Both list types are used as columns, QList<int> for
// company ids and QList<QStringList> for expected rows.
Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {
// Alpha and Beta are inserted as companies in initTestCase. No company ever gets the id Gone, so a
// row with it refers to a company that does not exist, which is a different case from a row whose
// company id is null.
const int Alpha = 10, Beta = 11, Gone = 99;

// The leftmost character is bit 0, so "010" sets bit 1 alone. A character other than '1' leaves
// its bit clear, and the array is as long as the text.
QBitArray bits(const QString& text)
{
    QBitArray result(text.size());
    for (int i = 0; i < text.size(); ++i)
        result.setBit(i, text.at(i) == QLatin1Char('1'));
    return result;
}

// A file that cannot be opened gives an empty array, so a comparison with expected content fails
// instead of needing its own check.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses the default locale at the time of the call. Qt Test runs the data functions after
// initTestCase, so they already see the German locale and 2014-06-02 becomes "02.06.14".
QString shortDate(int y, int m, int d)
{
    return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
}

// The choices of one export.
struct Choice
{
    // Bit 0 limits the export to the report the writer was constructed with. Bit 1 adds the rows
    // whose company is null or does not exist. Bit 2 applies the list of company ids. The default
    // therefore takes the rows of all reports, with or without a company.
    QString options = "010";
    QList<int> ids;
    // 0 sorts by report date, 1 by remedy date and 2 by company. Other values, such as 3 or -1,
    // leave the records in the order they have.
    int criterion = 2;
    // Only bit 1 sets the direction: "01" is ascending, "00" and "10" are descending.
    QString sortFlags = "01";
    // While this is false the two dates may stay null. When it is true, they may also be given in
    // reverse order and select the same days.
    bool dateFilter = false;
    QDate from;
    QDate to;
};

// A writer whose second statement reads a table that does not exist.
template <class Writer> struct SecondFails : Writer
{
    using Writer::Writer;
    // Hands a changed description straight to run() instead of going through writeData2File. The
    // first statement stays the writer's own and can succeed, so the failure has to come from the
    // second.
    bool write()
    {
        KVZCDataExport::Description description = Writer::description();
        description.statementB = QStringLiteral("SELECT description FROM no_such_table");
        // Only the options and the sort flags are set; the other members of the request keep their
        // initial values.
        KVZCDataExport::Request request;
        request.options = bits("010");
        request.sortFlags = bits("01");
        // The base class is a template parameter, so the compiler looks up run() in it only when
        // the call depends on the type. Without "this->" the name would not be found.
        return this->run(description, request);
    }
};

// One writer class, reached by its position in the export's table choice.
struct Writer
{
    // Points into the static meta object, so it stays valid for the whole run. It serves as the
    // name of test data rows and as the text that failedStatements looks for in the error message.
    const char* className;
    // Constructs a new writer for each call and returns the result of its writeData2File.
    bool (*write)(int reportId, const Choice& choice);
    // Returns nothing and passes the record count out through the pointer, because the body uses
    // QCOMPARE, which leaves a void function on failure.
    void (*construct)(int reportId, int* recordCount);
    // With false the caller must have made the first statement fail beforehand, as
    // failedStatements does by renaming a table. With true the failure is built in through
    // SecondFails.
    bool (*failing)(bool second);
};

// Turns one writer class into a row of plain function pointers. The lambdas capture nothing and so
// convert to pointers, which lets thirteen different classes stand in one vector.
template <class W> Writer writer()
{
    return {W::staticMetaObject.className(),
            [](int reportId, const Choice& choice) {
                W w(nullptr, reportId);
                // "x.csv" is only the name proposed in the file dialog. The path really written is
                // the one the test has given to KvzTest::replaceWith before.
                return w.writeData2File(bits(choice.options), choice.dateFilter, choice.from, choice.to,
                                        choice.ids, choice.criterion, bits(choice.sortFlags), "x.csv");
            },
            [](int reportId, int* recordCount) {
                W w(nullptr, reportId);
                *recordCount = w.records_.size();
                // A failure here is recorded and ends only this lambda; the calling test goes on.
                // The count is therefore stored before this check.
                QCOMPARE(w.reportId_, reportId);
            },
            [](bool second) {
                if (second)
                    return SecondFails<W>(nullptr, 0).write();
                return W(nullptr, 0)
                    .writeData2File(bits("010"), false, QDate(), QDate(), {}, 0, bits("01"), "x.csv");
            }};
}

// The order is a contract. Tests use the positions as literals, for example 5 for measures, 9 for
// concerns and 12 for equipment, and the tables in construction_data, emptySelectionAndCancel_data
// and failedStatements_data are indexed by them. Building the vector constructs no writer, so it
// does not touch the static column indices.
const QVector<Writer>& writers()
{
    static const QVector<Writer> all{
        writer<KVZCDataExport4Acceptances>(),      writer<KVZCDataExport4Attendees>(),
        writer<KVZCDataExport4Deficiencies>(),     writer<KVZCDataExport4Delays>(),
        writer<KVZCDataExport4Obstructions>(),     writer<KVZCDataExport4Measures>(),
        writer<KVZCDataExport4Directives>(),       writer<KVZCDataExport4AuxiliaryServices>(),
        writer<KVZCDataExport4TelephoneNotices>(), writer<KVZCDataExport4Concerns>(),
        writer<KVZCDataExport4Material>(),         writer<KVZCDataExport4Deliveries>(),
        writer<KVZCDataExport4Equipment>()};
    return all;
}

// The text columns of each writer: the writer's position, its table, the other values
// a row needs there, and "column:title" of every text column in the file.
struct TextColumns
{
    const char* name;
    int position;
    // Several writers can read the same table; the entries in values then decide which of them
    // picks up the row.
    QString table;
    QVariantMap values;
    // The part before the colon is the database column to fill. The part after it must equal the
    // header title exactly, since the tests find the field by searching the header line for it.
    QStringList columns;
};

const QVector<TextColumns>& textColumns()
{
    const QString described = "description:Beschreibung";
    // Four writers share entry_progress and are told apart by the type: 1 for delays, 2 for
    // obstructions, 3 for acceptances and 4 for deficiencies. In the same way entry_task holds
    // directives as type 1 and auxiliary services as type 2.
    const auto progress = [](int type) { return QVariantMap{{"type", type}}; };
    static const QVector<TextColumns> all{
        {"acceptances", 0, "entry_progress", progress(3), {described}},
        {"attendees", 1, "entry_attendee", {}, {"comment:Kommentar"}},
        {"deficiencies",
         2,
         "entry_progress",
         progress(4),
         {described, "roomname:Raumname", "roombook_number:Raumbuch-Nr."}},
        {"delays", 3, "entry_progress", progress(1), {described}},
        {"obstructions", 4, "entry_progress", progress(2), {described}},
        {"measures", 5, "entry_constructionmeasure", {}, {described, "location:Ort", "kks:Notiz"}},
        {"directives", 6, "entry_task", {{"type", 1}}, {described}},
        {"auxiliary services", 7, "entry_task", {{"type", 2}}, {described}},
        {"telephone notices", 8, "entry_telephone_notice", {}, {described}},
        {"concerns", 9, "entry_concern", {}, {described}},
        {"materials",
         10,
         "entry_constructionmaterial",
         {},
         {"material:Baustoff", "unit:Einheit", "process:Vorgang", "conditions:Verarbeitung",
          "workflow:Arbeitsablauf", "note:Memo", "document:Dokument"}},
        {"plans and documents",
         11,
         "entry_scheduleddelivery",
         {},
         {"deliverynumber:Nummer", "deliveryindex:Index", "comment:Kommentar", "document:Dokument"}},
        {"equipment",
         12,
         "entry_equipment",
         {},
         {"equipment:Gerät", "operating_zone:Einsatzbereich", "downtime_reasons:Stillstandsgründe",
          "comment:Notiz"}}};
    return all;
}

// The data rows of an export by one writer, read back by Python's csv; each row's
// last field, after the closing separator, must be empty and is dropped.
QList<QStringList> exported(int position, const QString& path, int reportId, const Choice& choice)
{
    // Has to come before the write, since the export asks for its file name while it runs.
    KvzTest::replaceWith(path);
    // A failed export gives an empty list. A successful one starts with the header line, which the
    // callers remove with takeFirst() or skip with mid(1).
    if (!writers().at(position).write(reportId, choice))
        return {};
    QList<QStringList> rows = csvRows(path);
    for (QStringList& row : rows) {
        // Each line of the file ends with a separator, so "a,b," is read as three fields with an
        // empty last one. If that field is missing or filled, a single telltale row replaces the
        // result and the caller's comparison fails.
        if (row.isEmpty() || !row.last().isEmpty())
            return {{"line without closing separator"}};
        row.removeLast();
    }
    return rows;
}
} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    // The folder is removed together with its files when the test object is destroyed. Tests write
    // under fixed names in it, and several data rows reuse the same file.
    QTemporaryDir dir;
    QList<int> reports; // 2014-06-02, -03, -04, and -05 for rows added inside a test

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Qt Test runs these slots in the order of declaration and calls a test once for each row that
    // the function with the same name and "_data" adds.
    void safeFields_data();
    void safeFields();
    void companyCmd();
    void comparators_data();
    void comparators();
    void acceptancesBytes();
    void acceptanceOptions_data();
    void acceptanceOptions();
    void attendeesAndDeficiencies();
    void construction_data();
    void construction();
    void tenWriters_data();
    void tenWriters();
    void timesAndDurations();
    void quantities_data();
    void quantities();
    void datesAcrossCenturies_data();
    void datesAcrossCenturies();
    void hostileFieldsReadBack_data();
    void hostileFieldsReadBack();
    void textsTrimmedAndWholeInside_data();
    void textsTrimmedAndWholeInside();
    void companyStoredAsBytes();
    void emptySelectionAndCancel_data();
    void emptySelectionAndCancel();
    void failedStatements_data();
    void failedStatements();
    void unwritableTarget();
    void utf8UnderCLocale();
};

// Builds the rows that the later tests count and compare, so a row added here changes the expected
// lists and record counts of the writer that reads it. The cases worth keeping are a normal
// company, one whose name needs quoting, a null company id and an id without a company.
void TestCsvExport::initTestCase()
{
    // No writer has been constructed yet.
    QCOMPARE(KVZCDataExport::dateIdx_, 0);
    QCOMPARE(KVZCDataExport::remedyDateIdx_, 0);
    QCOMPARE(KVZCDataExport::companyIdx_, 0);

    // Fixes the format of dates and numbers independently of the machine, for example "02.06.14"
    // and "12,50". The test quantities switches the default locale and sets it back to this one.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CKzShared::setCompanyOutputFormat1Defaults();
    // Format 2: type, then company, so that the two formats differ.
    setCompanyFormat(2, {1, 4, 0, 0}, false, false);
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    // The four reports lie on consecutive days. The last one gets no rows here, so a test that
    // adds some and exports only this report sees nothing but its own.
    for (const char* date : {"2014-06-02", "2014-06-03", "2014-06-04", "2014-06-05"}) {
        reports << diary->addReport();
        setEntry(reports.last(), "inspection_date", date);
    }
    // The blanks around the number are intended. Exported rows with a company keep it as stored, "
    // 001 ", while rows without one show "003" in some tables and " 003" in others;
    // tenWriters_data pins down which.
    setEntry(reports[0], "number", " 001 ");
    setEntry(reports[1], "number", "002");
    setEntry(reports[2], "number", " 003");
    // Beta's name contains a separator and quotes, so each exported row of that company also
    // exercises the quoting of the company field.
    insertCompany(Alpha, "Alpha Bau", "");
    insertCompany(Beta, "Beta, \"Bau\"", "");
    // Counts through all the rows added by the lambdas below. Tests that add rows later start at
    // 1000 or above, so their positions do not meet these.
    int pos = 0;
    // The type and the company are inserted after the copied values and would replace entries of
    // the same name in them.
    const auto progress = [&](int report, int type, const QVariant& company, const QVariantMap& values) {
        QVariantMap row = values;
        row.insert("type", type);
        row.insert("company_id", company);
        insertRow("entry_progress", reports[report], ++pos, row);
    };
    // A null variant with a type stands for a column without a value. As a company id it means
    // that no company was chosen.
    const QVariant none(QVariant::Int);
    // The four acceptances cover an existing company with blanks around the text, a name to be
    // quoted with a line feed in the text, no company, and a company that does not exist.
    progress(0, 3, Alpha, {{"description", "  Dach abgenommen  "}});
    progress(1, 3, Beta, {{"description", "Fenster\nOst, Süd"}});
    progress(2, 3, none, {{"description", "ohne Firma"}});
    progress(2, 3, Gone, {{"description", "Firma gelöscht"}});
    // The five deficiencies differ in their remedy date: two valid ones, a null, an empty text and
    // "kein Datum". The last three must all come out as an empty field and sort behind the valid
    // dates. An image count that is null or not given is exported as 0.
    progress(0, 4, Beta,
             {{"description", "Riss"}, {"date", "2014-07-01"}, {"image_cnt", 2}, {"roomname", " EG "}});
    progress(1, 4, Alpha,
             {{"description", "Fuge"}, {"date", QVariant(QVariant::String)}, {"image_cnt", none}});
    progress(2, 4, Alpha, {{"description", "Tür"}, {"date", ""}});
    progress(2, 4, none, {{"description", "Putz"}, {"date", "kein Datum"}, {"roombook_number", "R 7"}});
    progress(1, 4, Alpha, {{"description", "Boden"}, {"date", "2014-06-20"}});
    insertRow("entry_attendee", reports[0], 1, {{"company_id", Alpha}, {"comment", "Bauleiter"}});
    insertRow("entry_attendee", reports[1], 2, {{"company_id", none}, {"comment", ""}});

    // Delays and obstructions; directives and auxiliary services.
    progress(0, 1, Alpha, {{"description", "Verzug Beton"}, {"date", "2014-06-10"}});
    progress(2, 1, none, {{"description", "Verzug Pumpe"}});
    progress(1, 1, Gone, {{"description", "Verzug Gerüst"}, {"date", "2014-06-11"}});
    progress(1, 2, Beta, {{"description", "Behinderung Kran"}, {"date", "2014-06-12"}});
    progress(2, 2, none, {{"description", "Behinderung Zufahrt"}});
    const auto task = [&](int report, int type, const QVariant& company, const QString& text) {
        insertRow("entry_task", reports[report], ++pos,
                  {{"type", type}, {"company_id", company}, {"description", text}});
    };
    task(0, 1, Alpha, "Weisung Gerüst");
    task(2, 1, none, "Weisung Helm");
    task(1, 2, Beta, "Zusatz Aushub");
    task(2, 2, Gone, "Zusatz Entsorgung");
    // Takes the values as a copy so that it can add the company id without changing the caller's
    // map.
    const auto row = [&](const char* table, int report, const QVariant& company, QVariantMap values) {
        values.insert("company_id", company);
        insertRow(table, reports[report], ++pos, values);
    };
    // A null text, as opposed to an empty one. The measure that uses it for location and note must
    // export two empty fields.
    const QVariant noText(QVariant::String);
    // A time stored with seconds and one without must look alike in the file: "14:30:00" becomes
    // "14:30" and "16:00" stays as it is.
    row("entry_constructionmeasure", 0, Alpha,
        {{"description", "Betonage"},
         {"timefrom", "14:30:00"},
         {"timeto", "16:00"},
         {"location", "Achse 3"},
         {"kks", "K-1"}});
    row("entry_constructionmeasure", 1, Beta,
        {{"description", "Schalung"},
         {"timefrom", "07:00"},
         {"timeto", "09:00"},
         {"location", noText},
         {"kks", noText}});
    row("entry_constructionmeasure", 2, none, {{"description", "Abbruch"}});
    row("entry_constructionmeasure", 0, Gone,
        {{"description", "Kranstellung"}, {"timefrom", "06:00"}, {"timeto", "07:00"}, {"location", "Hof"}});
    row("entry_telephone_notice", 0, Alpha, {{"description", "Anruf Statiker"}, {"time", "14:30:00"}});
    row("entry_telephone_notice", 2, none, {{"description", "Anruf Amt"}, {"time", " 07:05 "}});
    row("entry_telephone_notice", 1, Gone, {{"description", "Anruf Lieferant"}, {"time", "08:05:59"}});
    row("entry_concern", 0, Alpha, {{"description", "Bedenken Dämmung"}});
    row("entry_concern", 1, none, {{"description", "Bedenken Abdichtung"}});
    row("entry_concern", 2, Gone, {{"description", "Bedenken Statik"}});
    // The three materials hold a fractional number, a text and a whole number as quantity. They
    // are exported as "12,50", "ca. 5.5 t" and "3", and a missing temperature as "0".
    row("entry_constructionmaterial", 0, Alpha,
        {{"material", "Beton C25/30"},
         {"quantity", 12.5},
         {"unit", "m³"},
         {"process", "eingebaut"},
         {"material_temperature", 5},
         {"conditions", "trocken"},
         {"workflow", "Pumpe"},
         {"note", "ok"},
         {"document", "LS-1"}});
    row("entry_constructionmaterial", 2, none, {{"material", "Sand"}, {"quantity", "ca. 5.5 t"}});
    row("entry_constructionmaterial", 1, Beta, {{"material", "Stahl"}, {"quantity", 3}, {"unit", "t"}});
    // The delivery date goes out in the short format of the locale, so "2014-05-30" becomes
    // "30.05.14". The text "kein Datum" in the next row gives an empty field.
    row("entry_scheduleddelivery", 0, Alpha,
        {{"deliverynumber", "P-101"},
         {"deliveryindex", "B"},
         {"deliverydate", "2014-05-30"},
         {"comment", "Grundriss EG"},
         {"document", "plan.pdf"}});
    row("entry_scheduleddelivery", 2, none, {{"deliverynumber", "P-102"}, {"deliverydate", "kein Datum"}});
    row("entry_scheduleddelivery", 1, Gone, {{"deliverynumber", "P-103"}, {"deliverydate", "2014-06-01"}});
    // Operating time and downtime are minutes and are exported as hours and minutes: 90 gives
    // "1:30" and 5 gives "0:05". The 1500 minutes below give "25:00", so the hours do not wrap at
    // a day.
    row("entry_equipment", 0, Alpha,
        {{"equipment", "Kran"},
         {"operating_zone", "Nord"},
         {"entry_time", "07:00"},
         {"exit_time", "16:00"},
         {"operating_time", 90},
         {"downtime", 5},
         {"downtime_reasons", "Wind"}});
    row("entry_equipment", 2, none, {{"equipment", "Bagger"}});
    row("entry_equipment", 1, Gone, {{"equipment", "Rüttler"}, {"operating_time", 1500}});
}

void TestCsvExport::cleanupTestCase()
{
    // Releases the fixture here instead of leaving it to the destructor of the test object.
    diary.reset();
    QLocale::setDefault(QLocale::c());
}

// Runs before each data row, so a test may expect exactly one message box. The file dialog
// requests are not cleared here, which is why tests compare their number with one taken
// beforehand.
void TestCsvExport::init()
{
    KVZMessageBox::clearShown();
}

// A field is put in quotes when it holds a separator, a quote, a line feed or a carriage return.
// Quotes inside are doubled and line feeds become "|". Blanks are kept, since trimming is not the
// task of this function.
void TestCsvExport::safeFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("safe");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("plain") << "abc"
                           << "abc";
    QTest::newRow("blank") << " "
                           << " ";
    QTest::newRow("separator") << "a,b"
                               << "\"a,b\"";
    QTest::newRow("quote") << "a\"b"
                           << "\"a\"\"b\"";
    // Four quotes result from one: the opening quote, the doubled one and the closing quote.
    QTest::newRow("only a quote") << "\""
                                  << "\"\"\"\"";
    QTest::newRow("line feed") << "a\nb"
                               << "\"a|b\"";
    QTest::newRow("only a line feed") << "\n"
                                      << "\"|\"";
    // Only the line feed is replaced. The carriage return stays in the field, which is one reason
    // why the field must be quoted.
    QTest::newRow("carriage return and line feed") << "a\r\nb"
                                                   << "\"a\r|b\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "\"a\rb\"";
    // Neither character is special while the separator is a comma. A bar in the data cannot be
    // told from one that replaced a line feed.
    QTest::newRow("semicolon and bar") << "a;b|c"
                                       << "a;b|c";
    QTest::newRow("all at once") << "\"x\", y\nz"
                                 << "\"\"\"x\"\", y|z\"";
}

void TestCsvExport::safeFields()
{
    QFETCH(QString, field);
    QFETCH(QString, safe);
    KVZCDataExport4Acceptances writer(nullptr, 0);
    QCOMPARE(writer.makeStringCSVCompatible(field, ","), safe);
}

void TestCsvExport::companyCmd()
{
    KVZCDataExport4Acceptances writer(nullptr, 0);
    // An empty list yields no condition at all and therefore means all companies, not none. This
    // matches the acceptance test that sets bit 2 with an empty list.
    QCOMPARE(writer.companyCmd("entry_task", {}), QString());
    QCOMPARE(writer.companyCmd("entry_telephone_notice", {5}),
             QString(" AND entry_telephone_notice.company_id IN (5)"));
    // The ids go into the condition as given: in the same order, with the duplicate 12 and with
    // the negative number. The leading " AND " means the text can only be appended to an existing
    // condition.
    QCOMPARE(writer.companyCmd("entry_task", {12, 7, 12, -3}),
             QString(" AND entry_task.company_id IN (12,7,12,-3)"));
}

// Each case gives records as compact text and the names in the order expected after sorting. Dates
// are built with shortDate because a record holds them as text in the format of the locale.
void TestCsvExport::comparators_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("rows"); // "name|date|company|remedy"
    QTest::addColumn<QStringList>("order");

    const QString d1 = shortDate(2014, 6, 2), d2 = shortDate(2014, 6, 3);
    // A missing report date counts as the smallest. Ascending gives b, c, a and descending a, c,
    // b, so the undated record changes ends with the direction.
    const QStringList dated{"a|" + d2 + "|x|", "b||x|", "c|" + d1 + "|x|"};
    QTest::newRow("no date first ascending") << 0 << "01" << dated << QStringList{"b", "c", "a"};
    QTest::newRow("no date last descending, bit 0 not read")
        << 0 << "10" << dated << QStringList{"a", "c", "b"};
    // Both records have the same day, so the company decides. "bau gmbh" is expected before
    // "Zimmerei Holz" although the flag asks for descending.
    const QStringList sameDay{"z|" + d1 + "|Zimmerei Holz|", "b|" + d1 + "|bau gmbh|"};
    QTest::newRow("one day by company, descending") << 0 << "00" << sameDay << QStringList{"b", "z"};
    // The names differ only in case. By character code "ABC" would come before "abc" when
    // ascending, but the expected order is l, u, with the earlier date first. The same order is
    // expected with the descending flag.
    const QStringList cases{"u|" + d2 + "|ABC|", "l|" + d1 + "|abc|"};
    QTest::newRow("case-only companies by date, ascending") << 2 << "01" << cases << QStringList{"l", "u"};
    QTest::newRow("case-only companies by date, descending") << 2 << "00" << cases << QStringList{"l", "u"};
    // "Ä" is expected after "Z", as its character code is higher, and not next to "A" as in a
    // German dictionary. The record without a company is the smallest and so comes first ascending
    // and last descending.
    const QStringList umlaut{"ae|" + d1 + "|Ärzte GmbH|", "z|" + d1 + "|Zement AG|", "e|" + d1 + "||"};
    QTest::newRow("Ä after Z, no company first") << 2 << "01" << umlaut << QStringList{"e", "z", "ae"};
    QTest::newRow("no company last descending") << 2 << "00" << umlaut << QStringList{"ae", "z", "e"};
    // Unlike a missing report date, a missing remedy date is last in both directions: r1, r2, n
    // ascending and r2, r1, n descending.
    const QStringList remedies{"n|" + d1 + "|x|", "r2|" + d1 + "|x|" + d2, "r1|" + d2 + "|x|" + d1};
    QTest::newRow("no remedy date last ascending") << 1 << "01" << remedies << QStringList{"r1", "r2", "n"};
    QTest::newRow("no remedy date last descending") << 1 << "00" << remedies << QStringList{"r2", "r1", "n"};
    QTest::newRow("criterion 3 keeps the order") << 3 << "01" << dated << QStringList{"a", "b", "c"};
    QTest::newRow("criterion -1 keeps the order") << -1 << "00" << dated << QStringList{"a", "b", "c"};
}

void TestCsvExport::comparators()
{
    QFETCH(int, criterion);
    QFETCH(QString, flags);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, order);
    // Constructing this writer sets the static column indices that the comparators rely on.
    // Constructing another writer before the sort would change which fields are compared.
    KVZCDataExport4Deficiencies writer(nullptr, 0); // date 5, remedy 6, company 3
    for (const QString& row : rows) {
        // split() keeps empty parts, so "b||x|" gives the four parts "b", "", "x" and "" and the
        // indices 0 to 3 below exist.
        const QStringList parts = row.split('|');
        Record record(8);
        record[0] = parts[0];
        record[5] = parts[1];
        record[3] = parts[2];
        record[6] = parts[3];
        writer.records_ << record;
    }
    writer.sort(criterion, bits(flags));
    // The class's comparator of the criterion agrees with the order.
    using Less = bool (*)(const Record&, const Record&);
    // The first index is the criterion, the second is 1 for ascending, which is the value of the
    // second flag character.
    const Less less[3][2] = {{KVZCDataExport::sortByDateDesc, KVZCDataExport::sortByDateAsc},
                             {KVZCDataExport::sortByRemedyDateDesc, KVZCDataExport::sortByRemedyDateAsc},
                             {KVZCDataExport::sortByCompanyDesc, KVZCDataExport::sortByCompanyAsc}};
    // Asks that no record be less than the one before it. Asking instead that each be less than
    // the next would wrongly reject equal neighbours.
    if (criterion >= 0 && criterion <= 2)
        for (int i = 1; i < writer.records_.size(); ++i)
            QVERIFY(!less[criterion][flags.at(1) == '1'](writer.records_[i], writer.records_[i - 1]));
    QStringList names;
    for (const Record& record : writer.records_)
        names << record[0];
    QCOMPARE(names, order);
}

void TestCsvExport::acceptancesBytes()
{
    const QString file = dir.filePath("abnahmen.csv");
    KvzTest::replaceWith(file);
    // The writer gets the first report's id, but bit 0 is clear. The date range alone therefore
    // selects the reports, and the second one appears as well.
    KVZCDataExport4Acceptances writer(nullptr, reports[0]);
    QVERIFY(writer.writeData2File(bits("000"), true, QDate(2014, 6, 2), QDate(2014, 6, 3), {}, 0, bits("01"),
                                  "Neubau - Abnahmen.csv"));
    // Lines end with a separator and a single line feed. The description of the last row is
    // trimmed and quoted, with its line feed turned into "|"; the quotes in the company name are
    // doubled. The blanks around " 001 " stay.
    const QByteArray expected = "Baubericht,Erfassungsdatum,Beschreibung,Firma,\n"
                                " 001 ,02.06.14,Dach abgenommen,Alpha Bau (Rohbau),\n"
                                "002,03.06.14,\"Fenster|Ost, Süd\",\"Beta, \"\"Bau\"\" (Rohbau)\",\n";
    QCOMPARE(fileBytes(file), expected);
    // The proposed name must arrive in the dialog as the last part of the start path, although the
    // file is then written to the path set above.
    QCOMPARE(KVZFileDialogHelper::requests().last().startPath.section('/', -1),
             QString("Neubau - Abnahmen.csv"));
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenexport der Tabelle 'Abnahmen'"));
    QCOMPARE(KVZMessageBox::lastShown().text, QString("Es wurden 2 Datensätze exportiert."));
    const QList<QStringList> rows = csvRows(file);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[2], (QStringList{"002", "03.06.14", "Fenster|Ost, Süd", "Beta, \"Bau\" (Rohbau)", ""}));
}

void TestCsvExport::acceptanceOptions_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("dateFilter");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // Has to be listed in the order of QStringList::sort(), which compares character codes: "ohne
    // Firma" with its small letter comes after the names with a capital.
    QTest::addColumn<QStringList>("descriptions");

    const QDate first(2014, 6, 2), last(2014, 6, 4);
    // The range runs backwards and covers all three filled reports, yet only the row of the
    // writer's own report is expected, because bit 0 narrows the selection to it.
    QTest::newRow("bit 0 with the current report")
        << "100" << QList<int>{} << true << last << first << QStringList{"Dach abgenommen"};
    QTest::newRow("bit 1 alone") << "010" << QList<int>{} << false << QDate() << QDate()
                                 << QStringList{"Dach abgenommen", "Fenster|Ost, Süd", "Firma gelöscht",
                                                "ohne Firma"};
    // From the 4th back to the 3rd selects both days. The acceptances of the 4th have no existing
    // company and bit 1 is clear, so only the one of the 3rd is left.
    QTest::newRow("reversed range equals the ordered one")
        << "000" << QList<int>{} << true << last << QDate(2014, 6, 3) << QStringList{"Fenster|Ost, Süd"};
    // The list of ids restricts only rows that have a company. Alpha's row drops out, Beta's
    // stays, and the two rows without an existing company are still added by bit 1.
    QTest::newRow("bits 1 and 2") << "011" << QList<int>{Beta} << false << QDate() << QDate()
                                  << QStringList{"Fenster|Ost, Süd", "Firma gelöscht", "ohne Firma"};
    // The empty list does not restrict the companies. What is missing here are the rows without an
    // existing company, as bit 1 is clear.
    QTest::newRow("bit 2 with an empty list") << "001" << QList<int>{} << false << QDate() << QDate()
                                              << QStringList{"Dach abgenommen", "Fenster|Ost, Süd"};
}

void TestCsvExport::acceptanceOptions()
{
    QFETCH(QString, options);
    QFETCH(QList<int>, ids);
    QFETCH(bool, dateFilter);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, descriptions);
    const QString file = dir.filePath("optionen.csv");
    KvzTest::replaceWith(file);
    KVZCDataExport4Acceptances writer(nullptr, reports[0]);
    // By company descending, then by description for the rows of one company.
    QVERIFY(writer.writeData2File(bits(options), dateFilter, from, to, ids, 0, bits("01"), "a.csv"));
    const QList<QStringList> rows = csvRows(file);
    QCOMPARE(rows.size(), descriptions.size() + 1);
    QStringList read;
    for (const QStringList& row : rows.mid(1)) {
        // Four titles and the empty field after the closing separator.
        QCOMPARE(row.size(), 5);
        QCOMPARE(row.last(), QString());
        read << row[2];
    }
    // Sorting both sides alike leaves the order of the export out of this test; it checks only
    // which rows are selected.
    read.sort();
    QCOMPARE(read, descriptions);
}

void TestCsvExport::attendeesAndDeficiencies()
{
    const QString people = dir.filePath("personen.csv");
    KvzTest::replaceWith(people);
    KVZCDataExport4Attendees attendees(nullptr, 0);
    // Sorted ascending by company, so the attendee without one comes first. The company of the
    // other row appears in format 2, which is set up to differ from format 1.
    QVERIFY(attendees.writeData2File(bits("010"), false, QDate(), QDate(), {}, 2, bits("01"), "p.csv"));
    QCOMPARE(csvRows(people),
             (QList<QStringList>{
                 {"Baubericht", "Erfassungsdatum", "Anwesende Person", "Kommentar", ""},
                 {"002", "03.06.14", "", "", ""},
                 {" 001 ", "02.06.14",
                  CKzShared::getCompany4ReportFormat2({{"company", "Alpha Bau"}, {"type", "Rohbau"}}, false),
                  "Bauleiter", ""}}));

    const QString defects = dir.filePath("maengel.csv");
    KvzTest::replaceWith(defects);
    KVZCDataExport4Deficiencies deficiencies(nullptr, 0);
    QVERIFY(deficiencies.writeData2File(bits("010"), false, QDate(), QDate(), {}, 1, bits("01"), "m.csv"));
    const QList<QStringList> rows = csvRows(defects);
    QCOMPARE(rows.first(), (QStringList{"Baubericht", "Erfassungsdatum", "Beschreibung", "Raumname",
                                        "Raumbuch-Nr.", "Firma", "Beseitigung", "Bilderanzahl", ""}));
    // Each entry joins description, remedy date and number of images. Among the rows without a
    // remedy date, "Fuge" belongs to the earlier report. "Putz" and "Tür" share a day, and "Putz"
    // precedes because it has no company.
    QStringList order;
    for (const QStringList& row : rows.mid(1)) {
        QCOMPARE(row.size(), 9);
        order << row[2] + "|" + row[6] + "|" + row[7];
    }
    // Remedy dates first, ascending; then the rows without one by report date.
    QCOMPARE(order, (QStringList{"Boden|20.06.14|0", "Riss|01.07.14|2", "Fuge||0", "Putz||0", "Tür||0"}));
    // Row 0 is the header and row 1 "Boden", so this is "Riss", whose room name was stored with
    // blanks around it.
    QCOMPARE(rows[2][3], QString("EG"));
}

void TestCsvExport::construction_data()
{
    QTest::addColumn<int>("before");   // a writer constructed first, or -1
    QTest::addColumn<int>("position"); // the writer constructed last
    QTest::addColumn<int>("date");
    QTest::addColumn<int>("remedy"); // -1: left as it was
    QTest::addColumn<int>("company");
    // One row for each position in writers(): the date, remedy date and company index. They count
    // the fields of a Record, not the columns of the file: the deficiencies have the company at 3
    // here but as sixth title in the header.
    const int table[13][3] = {{3, -1, 1}, {3, -1, 0}, {5, 6, 3},  {3, 4, 1},  {3, 4, 1},
                              {7, -1, 5}, {3, -1, 1}, {3, -1, 1}, {4, -1, 1}, {3, -1, 1},
                              {3, -1, 1}, {3, -1, 1}, {3, -1, 1}};
    for (int position = 0; position < 13; ++position)
        QTest::newRow(writers().at(position).className)
            << -1 << position << table[position][0] << table[position][1] << table[position][2];
    // The second constructor replaces the date and company indices of the first. Neither of the
    // two writers sets the remedy date index.
    QTest::newRow("measures, then attendees") << 5 << 1 << 3 << -1 << 0;
    // The directives do not reset the remedy date index, so the 6 set by the deficiencies stays in
    // force. A writer must therefore not take this index for its own unless its constructor sets
    // it.
    QTest::newRow("deficiencies, then directives") << 2 << 6 << 3 << 6 << 1;
}

void TestCsvExport::construction()
{
    QFETCH(int, before);
    QFETCH(int, position);
    QFETCH(int, date);
    QFETCH(int, remedy);
    QFETCH(int, company);
    // A value that no constructor in the table assigns, so an index left alone can be told from
    // one that was set.
    const int untouched = 99;
    KVZCDataExport::remedyDateIdx_ = untouched;
    // Starts at -1 so that the later comparison with 0 proves that construct() really stored a
    // count.
    int records = -1;
    if (before >= 0)
        writers().at(before).construct(-5, &records);
    writers().at(position).construct(4711, &records);
    QCOMPARE(records, 0);
    QCOMPARE(KVZCDataExport::dateIdx_, date);
    QCOMPARE(KVZCDataExport::remedyDateIdx_, remedy < 0 ? untouched : remedy);
    QCOMPARE(KVZCDataExport::companyIdx_, company);
}

void TestCsvExport::tenWriters_data()
{
    QTest::addColumn<int>("position");
    // Which of the two company formats the writer must use: 1 or 2.
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<QStringList>>("rows"); // "@Alpha", "@Beta": the company in the format
    const QString d0 = shortDate(2014, 6, 2), d1 = shortDate(2014, 6, 3), d2 = shortDate(2014, 6, 4);
    const QStringList described{"Baubericht", "Erfassungsdatum", "Beschreibung", "Firma"};
    // The order of these rows does not matter, since the test sorts both sides. The report numbers
    // do: here the row without a company has "003", without the blank that is stored in front.
    QTest::newRow("delays") << 3 << 1 << (described + QStringList{"Aufarbeitung"})
                            << QList<QStringList>{{" 001 ", d0, "Verzug Beton", "@Alpha", "10.06.14"},
                                                  {"003", d2, "Verzug Pumpe", "", ""},
                                                  {"002", d1, "Verzug Gerüst", "", "11.06.14"}};
    QTest::newRow("obstructions") << 4 << 1 << (described + QStringList{"Beseitigung"})
                                  << QList<QStringList>{{"002", d1, "Behinderung Kran", "@Beta", "12.06.14"},
                                                        {"003", d2, "Behinderung Zufahrt", "", ""}};
    // In this table, unlike the delays, the number of the row without a company keeps its blank as
    // " 003". Plans and equipment below behave the same way.
    QTest::newRow("measures")
        << 5 << 1 << QStringList{"Baubericht",    "Erfassungsdatum", "Beschreibung", "Von (Uhrzeit)",
                                 "Bis (Uhrzeit)", "Firma",           "Ort",          "Notiz"}
        << QList<QStringList>{{" 001 ", d0, "Betonage", "14:30", "16:00", "@Alpha", "Achse 3", "K-1"},
                              {"002", d1, "Schalung", "07:00", "09:00", "@Beta", "", ""},
                              {" 003", d2, "Abbruch", "", "", "", "", ""},
                              {" 001 ", d0, "Kranstellung", "06:00", "07:00", "", "Hof", ""}};
    QTest::newRow("directives") << 6 << 2 << described
                                << QList<QStringList>{{" 001 ", d0, "Weisung Gerüst", "@Alpha"},
                                                      {"003", d2, "Weisung Helm", ""}};
    QTest::newRow("auxiliary services")
        << 7 << 2 << described
        << QList<QStringList>{{"002", d1, "Zusatz Aushub", "@Beta"}, {"003", d2, "Zusatz Entsorgung", ""}};
    QTest::newRow("telephone notices")
        << 8 << 2 << (described + QStringList{"Uhrzeit"})
        << QList<QStringList>{{" 001 ", d0, "Anruf Statiker", "@Alpha", "14:30"},
                              {"003", d2, "Anruf Amt", "", "07:05"},
                              {"002", d1, "Anruf Lieferant", "", "08:05"}};
    QTest::newRow("concerns") << 9 << 1 << described
                              << QList<QStringList>{{" 001 ", d0, "Bedenken Dämmung", "@Alpha"},
                                                    {"002", d1, "Bedenken Abdichtung", ""},
                                                    {"003", d2, "Bedenken Statik", ""}};
    QTest::newRow("materials") << 10 << 1
                               << QStringList{"Baubericht",   "Erfassungsdatum", "Baustoff", "Menge",
                                              "Einheit",      "Vorgang",         "Firma",    "°C",
                                              "Verarbeitung", "Arbeitsablauf",   "Memo",     "Dokument"}
                               << QList<QStringList>{
                                      {" 001 ", d0, "Beton C25/30", "12,50", "m³", "eingebaut", "@Alpha", "5",
                                       "trocken", "Pumpe", "ok", "LS-1"},
                                      {"003", d2, "Sand", "ca. 5.5 t", "", "", "", "0", "", "", "", ""},
                                      {"002", d1, "Stahl", "3", "t", "", "@Beta", "0", "", "", "", ""}};
    QTest::newRow("plans and documents")
        << 11 << 2 << QStringList{"Baubericht", "Erfassungsdatum", "Nummer",    "Index",
                                  "Datum",      "Eingegangen bei", "Kommentar", "Dokument"}
        << QList<QStringList>{
               {" 001 ", d0, "P-101", "B", shortDate(2014, 5, 30), "@Alpha", "Grundriss EG", "plan.pdf"},
               {" 003", d2, "P-102", "", "", "", "", ""},
               {"002", d1, "P-103", "", shortDate(2014, 6, 1), "", "", ""}};
    QTest::newRow("equipment")
        << 12 << 1
        << QStringList{"Baubericht", "Erfassungsdatum", "Gerät",      "Einsatzbereich",    "Firma", "Zugang",
                       "Abgang",     "Einsatzzeit",     "Stillstand", "Stillstandsgründe", "Notiz"}
        << QList<QStringList>{
               {" 001 ", d0, "Kran", "Nord", "@Alpha", "07:00", "16:00", "1:30", "0:05", "Wind", ""},
               {" 003", d2, "Bagger", "", "", "", "", "0:00", "0:00", "", ""},
               {"002", d1, "Rüttler", "", "", "", "", "25:00", "0:00", "", ""}};
}

void TestCsvExport::tenWriters()
{
    QFETCH(int, position);
    QFETCH(int, format);
    QFETCH(QStringList, header);
    QFETCH(QList<QStringList>, rows);
    using Format = QString (*)(const QMap<QString, QString>&, bool);
    // The company texts are computed by the same functions as in the export, so the test checks
    // which format was chosen and not how it looks.
    const Format formats[2] = {CKzShared::getCompany4ReportFormat1, CKzShared::getCompany4ReportFormat2};
    const auto company = [&](const QString& name, int which) {
        return formats[which - 1]({{"company", name}, {"type", "Rohbau"}}, false);
    };
    const QString alpha = company("Alpha Bau", format);
    // 3 - format turns 1 into 2 and 2 into 1. If both formats gave the same text, a writer using
    // the wrong one would go unnoticed.
    QVERIFY(alpha != company("Alpha Bau", 3 - format));
    // Joins each row into one text and sorts the texts, which makes the comparison independent of
    // the order in the file.
    const auto lines = [](const QList<QStringList>& list) {
        QStringList joined;
        for (const QStringList& row : list)
            joined << row.join(QLatin1Char('|'));
        joined.sort();
        return joined;
    };
    // All rows with bit 1; then bits 1 and 2 with Beta alone.
    for (const bool onlyBeta : {false, true}) {
        Choice choice;
        if (onlyBeta) {
            choice.options = "011";
            choice.ids = {Beta};
        }
        QList<QStringList> expected;
        for (QStringList row : rows) {
            // With Beta alone, only Alpha's rows disappear. Rows with an empty company stay
            // expected because bit 1 is still set.
            if (onlyBeta && row.contains("@Alpha"))
                continue;
            row.replaceInStrings("@Alpha", alpha);
            row.replaceInStrings("@Beta", company("Beta, \"Bau\"", format));
            expected << row;
        }
        const QString path = dir.filePath(QString("tabelle%1.csv").arg(position));
        QList<QStringList> read = exported(position, path, 0, choice);
        QVERIFY(!read.isEmpty());
        QCOMPARE(read.takeFirst(), header);
        QCOMPARE(lines(read), lines(expected));
        // The message has its own wording for a single record. The directives reach it in the
        // second pass, when Alpha's row is gone and one row is left.
        QCOMPARE(KVZMessageBox::lastShown().text,
                 expected.size() == 1 ? QString("Es wurde 1 Datensatz exportiert.")
                                      : QString("Es wurden %1 Datensätze exportiert.").arg(expected.size()));
    }
    // Checks the raw end of Beta's line: the quoted company, then an empty location, an empty note
    // and the closing separator, which makes three separators before the line feed.
    if (position == 5) // a measure without location and note
        QVERIFY(fileBytes(dir.filePath("tabelle5.csv"))
                    .contains(",09:00,\"" + company("Beta, \"Bau\"", 1).replace("\"", "\"\"").toUtf8() +
                              "\",,,\n"));
}

void TestCsvExport::timesAndDurations()
{
    // Seconds are cut off, not rounded, so "08:05:59" becomes "08:05". "00:00:59" is expected as
    // an empty field, like an impossible time or a plain word. Blanks around a valid time are
    // ignored.
    const QList<QPair<QString, QString>> times{{"14:30:00", "14:30"}, {"08:05:59", "08:05"}, {"00:00:59", ""},
                                               {" 07:05 ", "07:05"},  {"25:61", ""},         {"Mittag", ""}};
    // Minutes become hours and two-digit minutes, with one sign in front of the whole: -75 gives
    // "-1:15". Null and text that is no number count as zero.
    const QList<QPair<QVariant, QString>> periods{{0, "0:00"},     {5, "0:05"},
                                                  {90, "1:30"},    {1500, "25:00"},
                                                  {-75, "-1:15"},  {QVariant(QVariant::Int), "0:00"},
                                                  {"viel", "0:00"}};
    // A QSqlDatabase object is a handle to the same connection, so the transaction begun on this
    // copy covers the rows inserted below.
    QSqlDatabase db = *KVZDocument::database();
    QVERIFY(db.transaction());
    int pos = 1000;
    for (int i = 0; i < times.size(); ++i) {
        const QString name = QString("t%1").arg(i), time = times[i].first;
        insertRow("entry_telephone_notice", reports[3], ++pos,
                  {{"company_id", Alpha}, {"description", name}, {"time", time}});
        insertRow("entry_constructionmeasure", reports[3], ++pos,
                  {{"company_id", Alpha}, {"description", name}, {"timefrom", time}, {"timeto", time}});
        insertRow("entry_equipment", reports[3], ++pos,
                  {{"company_id", Alpha}, {"equipment", name}, {"entry_time", time}, {"exit_time", time}});
    }
    for (int i = 0; i < periods.size(); ++i)
        insertRow("entry_equipment", reports[3], ++pos,
                  {{"company_id", Alpha},
                   {"equipment", QString("p%1").arg(i)},
                   {"operating_time", periods[i].first},
                   {"downtime", periods[i].first}});
    Choice current;
    current.options = "100";
    // By table: the writer, the column of the name and the columns of the value.
    const struct
    {
        int position;
        int name;
        // Column numbers in the exported file: the time for the notices, from and to for the
        // measures, entry and exit for the equipment.
        QList<int> values;
    } tables[] = {{8, 2, {4}}, {5, 2, {3, 4}}, {12, 2, {5, 6}}};
    QMap<QString, QStringList> read; // position:name -> values
    for (const auto& table : tables) {
        const QList<QStringList> rows =
            exported(table.position, dir.filePath("zeiten.csv"), reports[3], current);
        for (const QStringList& row : rows.mid(1))
            for (const int column : table.values)
                read[QString("%1:%2").arg(table.position).arg(row.value(table.name))] << row.value(column);
        // The equipment rows carry durations as well, in columns 7 and 8. Rows added for the times
        // get such an entry too, but only those named p0 and onward are looked up.
        if (table.position == 12)
            for (const QStringList& row : rows.mid(1))
                read["periods:" + row.value(2)] = QStringList{row.value(7), row.value(8)};
    }
    // Rolls back before the comparisons. A failing QCOMPARE leaves the function at once and would
    // otherwise keep the transaction open for the tests that follow.
    QVERIFY(db.rollback());
    for (int i = 0; i < times.size(); ++i) {
        const QString expected = times[i].second;
        // A row missing from the export gives an empty list here, which differs from a list with
        // one empty text. An expected empty time thus still proves that the row was written.
        QCOMPARE(read.value(QString("8:t%1").arg(i)), QStringList{expected});
        QCOMPARE(read.value(QString("5:t%1").arg(i)), (QStringList{expected, expected}));
        QCOMPARE(read.value(QString("12:t%1").arg(i)), (QStringList{expected, expected}));
    }
    for (int i = 0; i < periods.size(); ++i)
        QCOMPARE(read.value(QString("periods:p%1").arg(i)),
                 (QStringList{periods[i].second, periods[i].second}));
}

void TestCsvExport::quantities_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("expected");
    // Fractional numbers get two decimals and the separators of the locale: 1234.5 becomes
    // "1,234.50" and 1.236 is rounded to "1.24". A whole 3 stays "3" and null is empty. Quantities
    // stored as text, such as "2,5", are the same in both locales.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << QStringList{"12.50", "1,234.50", "1.24",      "3",
                                            "",      "2,5",      "ca. 5.5 t", "1.2-1.5"};
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{"12,50", "1.234,50", "1,24",      "3",
                                           "",      "2,5",      "ca. 5.5 t", "1.2-1.5"};
}

void TestCsvExport::quantities()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, expected);
    const QVariantList stored{12.5,  1234.5,      1.236,    3, QVariant(QVariant::Double),
                              "2,5", "ca. 5.5 t", "1.2-1.5"};
    QSqlDatabase db = *KVZDocument::database();
    QVERIFY(db.transaction());
    for (int i = 0; i < stored.size(); ++i)
        insertRow("entry_constructionmaterial", reports[3], 2000 + i,
                  {{"company_id", Alpha}, {"material", QString("m%1").arg(i)}, {"quantity", stored[i]}});
    // Only the export runs under the locale of the data row. The German one is back before the
    // first check, so a failure below does not carry over to other tests.
    QLocale::setDefault(locale);
    Choice current;
    current.options = "100";
    const QList<QStringList> rows = exported(10, dir.filePath("mengen.csv"), reports[3], current);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(db.rollback());
    QMap<QString, QString> quantities;
    for (const QStringList& row : rows.mid(1))
        quantities.insert(row.value(2), row.value(3));
    // The map is keyed by material, so a matching size means that each of the materials was
    // exported.
    QCOMPARE(quantities.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(quantities.value(QString("m%1").arg(i)), expected[i]);
}

void TestCsvExport::datesAcrossCenturies_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("values"); // of the row added to the fourth report
    QTest::addColumn<QString>("reportDate");
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("place"); // of the added row among the data rows; -1 the last

    // "02.06.14" is the short text of the first report's day and of the same day a
    // century before and after; "01.07.14" that of a remedy date of the fixture.
    const QVariantMap concern{{"company_id", Alpha}, {"description", "Altbau"}};
    // In the short date format this report's year is just "99". Sorting correctly needs the full
    // year, since "31.12.99" alone does not say which century is meant.
    QTest::newRow("1999 before 2014") << 9 << "entry_concern" << concern << "1999-12-31" << 0 << "01" << 0;
    QTest::newRow("1914 before its twin 2014")
        << 9 << "entry_concern" << concern << "1914-06-02" << 0 << "01" << 0;
    QTest::newRow("2114 after its twin 2014")
        << 9 << "entry_concern" << concern << "2114-06-02" << 0 << "01" << -1;
    QTest::newRow("1914 last descending")
        << 9 << "entry_concern" << concern << "1914-06-02" << 0 << "00" << -1;
    // Both selected concerns belong to Alpha, so the company is equal and the report date decides.
    QTest::newRow("by company, 1914 before its twin")
        << 9 << "entry_concern" << concern << "1914-06-02" << 2 << "01" << 0;
    const QVariantMap remedy{
        {"company_id", Alpha}, {"type", 4}, {"description", "Altbau"}, {"date", "1914-07-01"}};
    QTest::newRow("remedy 1914 before its twin 2014")
        << 2 << "entry_progress" << remedy << "2014-06-05" << 1 << "01" << 0;
    // Descending: 01.07.2014, 20.06.2014, then 1914; the rows without a remedy date last.
    QTest::newRow("remedy 1914 third descending")
        << 2 << "entry_progress" << remedy << "2014-06-05" << 1 << "00" << 2;
}

void TestCsvExport::datesAcrossCenturies()
{
    QFETCH(int, position);
    QFETCH(QString, table);
    QFETCH(QVariantMap, values);
    QFETCH(QString, reportDate);
    QFETCH(int, criterion);
    QFETCH(QString, flags);
    QFETCH(int, place);
    QSqlDatabase db = *KVZDocument::database();
    QVERIFY(db.transaction());
    // Moves the fourth report to the day under test. The change is part of the transaction and is
    // undone by the rollback.
    setEntry(reports[3], "inspection_date", reportDate);
    insertRow(table, reports[3], 3000, values);
    Choice choice;
    // With bit 1 clear, rows without an existing company are left out, which the expected places
    // take into account.
    choice.options = "000";
    choice.criterion = criterion;
    choice.sortFlags = flags;
    const QList<QStringList> rows = exported(position, dir.filePath("jahrhundert.csv"), 0, choice);
    QVERIFY(db.rollback());
    // Requires the header and at least two data rows, as the position of the added row would prove
    // nothing if it stood alone.
    QVERIFY(rows.size() > 2);
    const int description = rows.first().indexOf("Beschreibung");
    // The header shifts the data rows by one, so place 0 is row 1. A negative place stands for the
    // last row.
    QCOMPARE(rows.at(place < 0 ? rows.size() - 1 : place + 1).value(description), QString("Altbau"));
}

void TestCsvExport::hostileFieldsReadBack_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("values");  // besides the text columns
    QTest::addColumn<QStringList>("columns"); // "column:title" of the file
    for (const TextColumns& writer : textColumns())
        QTest::newRow(writer.name) << writer.position << writer.table << writer.values << writer.columns;
}

void TestCsvExport::hostileFieldsReadBack()
{
    QFETCH(int, position);
    QFETCH(QString, table);
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, columns);
    // One row per kind of trouble, in every text column: a bare carriage return alone,
    // a line feed, both, separators and quotes, all at once.
    const QStringList troubles{"a\rb c", "a\nb", "a\r\nb\r", "a,b \"c\" ;|",
                               " x\r\"y\",\n\r\nz €ß =1+1 -2\"\n"};
    // Puts the column name and the row number in front of the text, for example "comment 1: ". The
    // number identifies the row after reading back, and the name shows if two columns were
    // swapped.
    const auto hostile = [&](const QString& column, int row) {
        return QString("%1 %2: %3").arg(column.section(':', 0, 0)).arg(row).arg(troubles.at(row));
    };
    QSqlDatabase db = *KVZDocument::database();
    QVERIFY(db.transaction());
    for (int row = 0; row < troubles.size(); ++row) {
        for (const QString& column : columns)
            values.insert(column.section(':', 0, 0), hostile(column, row));
        // Beta brings the separator and quotes of its name into the row, so the company field has
        // to be quoted along with the others.
        values.insert("company_id", Beta);
        insertRow(table, reports[3], 4000 + row, values);
    }
    Choice current;
    current.options = "100";
    const QList<QStringList> rows = exported(position, dir.filePath("feindlich.csv"), reports[3], current);
    QVERIFY(db.rollback());
    // A line feed that got into the file unchanged or a quote that was not doubled could split or
    // merge rows and change this count.
    QCOMPARE(rows.size(), troubles.size() + 1);
    QList<int> fields;
    for (const QString& column : columns) {
        fields << rows.at(0).indexOf(column.section(':', 1));
        QVERIFY2(fields.last() >= 0, qPrintable(column));
    }
    QSet<int> seen;
    for (const QStringList& read : rows.mid(1)) {
        QCOMPARE(read.size(), rows.at(0).size());
        // From "comment 3: a,b" the second word is "3:", and without its colon it gives 3. The
        // order of the rows in the file therefore does not matter.
        const int row = read.value(fields.first()).section(' ', 1, 1).chopped(1).toInt();
        seen << row;
        // As written: trimmed, line feeds as "|", carriage returns kept.
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(read.at(fields.at(i)), hostile(columns.at(i), row).trimmed().replace('\n', '|'));
    }
    // Each of the rows must have come back once; two that gave the same number would make the set
    // too small.
    QCOMPARE(seen.size(), troubles.size());
}

void TestCsvExport::textsTrimmedAndWholeInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field"); // as Python's csv reads it back
    QTest::addColumn<bool>("asBytes");  // stored as a BLOB, as another program may leave it
    // Both characters are inserted through arg(). A NUL written inside an ordinary string literal
    // would end the text at that point when it is converted to a QString.
    const QChar nul(0), noBreak(0xa0);
    // Lines of a long report text, line feeds inside.
    QString longText;
    // Lines are added until the text has at least 300000 characters, which checks that long texts
    // are not cut short.
    for (int line = 0; longText.size() < 300000; ++line)
        longText += QString("Zeile %1: Bewehrung geprüft, \"Abstand\" 2,5 cm\t\n").arg(line);
    // Removes the tab and the line feed of the last line. The text then ends in a visible
    // character, and the only white space at its ends is what the test case adds.
    longText.chop(2);
    // Each entry holds the name of the case, the stored text and the field expected in the file.
    // White space, including no-break spaces, goes at both ends only. Inside, " Achse
    // 3\t4\nOst,\r\nWest " keeps its double blank, tab and carriage return, and each line feed
    // becomes "|". NUL does not count as white space.
    const QList<std::array<QString, 3>> texts{
        {"blanks at both ends", "  Dach abgenommen  ", "Dach abgenommen"},
        {"tabs at both ends", "\t\tEingerückt\t", "Eingerückt"},
        {"a line feed and a blank at the end", "Gruppenraum 1\n ", "Gruppenraum 1"},
        {"a blank and a line feed at the end", "Dach abgenommen \n", "Dach abgenommen"},
        {"line feeds at the start", "\n\nOst", "Ost"},
        {"carriage returns and line feeds at both ends", "\r\nFenster\r\n\r\n", "Fenster"},
        {"no-break spaces, vertical tab and form feed at the ends", QString("%1\vPutz\f%1").arg(noBreak),
         "Putz"},
        {"white space inside kept", " Achse  3\t4\nOst,\r\nWest ", "Achse  3\t4|Ost,\r|West"},
        {"only white space", " \t\n\r\n \v", ""},
        {"NUL inside", QString("vor%1nach").arg(nul), QString("vor%1nach").arg(nul)},
        {"NUL inside, white space around", QString(" \tvor%1nach\n").arg(nul), QString("vor%1nach").arg(nul)},
        {"NUL at the start is no white space", QString("%1 Rest ").arg(nul), QString("%1 Rest").arg(nul)},
        {"quote and separator next to the white space", "\t\"A\",C\n", "\"A\",C"},
        {"long text, white space around", "  \n" + longText + "\t\n ", QString(longText).replace('\n', '|')},
        {"long white space around a word", QString(100000, ' ') + "Mitte" + QString(100000, '\t'), "Mitte"}};
    for (const bool asBytes : {false, true})
        for (const auto& text : texts)
            QTest::addRow("%s%s", qPrintable(text[0]), asBytes ? ", as bytes" : "")
                << text[1] << text[2] << asBytes;
}

// Every text column of every writer: white space removed at both ends, the rest whole.
void TestCsvExport::textsTrimmedAndWholeInside()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(bool, asBytes);
    for (const TextColumns& writer : textColumns()) {
        QSqlDatabase db = *KVZDocument::database();
        QVERIFY(db.transaction());
        QVariantMap values = writer.values;
        QStringList bytes;
        for (const QString& column : writer.columns) {
            values.insert(column.section(':', 0, 0), text);
            // Rewrites the column with its own content as a BLOB. SQLite then stores bytes where
            // the writer otherwise finds text.
            bytes << QString("%1=CAST(%1 AS BLOB)").arg(column.section(':', 0, 0));
        }
        values.insert("company_id", Beta);
        insertRow(writer.table, reports[3], 4100, values);
        if (asBytes) {
            exec(QString("UPDATE %1 SET %2 WHERE pos=4100").arg(writer.table, bytes.join(',')));
            QSqlQuery query(db);
            // Confirms that the row really holds a BLOB. If the update had left text behind, the
            // case would only repeat the one without bytes.
            QVERIFY(query.exec(QString("SELECT typeof(%1) FROM %2 WHERE pos=4100")
                                   .arg(writer.columns.last().section(':', 0, 0), writer.table)) &&
                    query.next());
            QCOMPARE(query.value(0).toString(), QString("blob"));
        }
        Choice current;
        current.options = "100";
        const QList<QStringList> rows =
            exported(writer.position, dir.filePath("getrimmt.csv"), reports[3], current);
        QVERIFY(db.rollback());
        QVERIFY2(rows.size() == 2, writer.name);
        for (const QString& column : writer.columns) {
            const int index = rows.at(0).indexOf(column.section(':', 1));
            QVERIFY2(index >= 0, qPrintable(column));
            // Reports at most 80 characters of the field, because some of the texts are several
            // hundred thousand characters long.
            if (rows.at(1).value(index) != field)
                QFAIL(qPrintable(
                    QString("%1, %2: \"%3\"").arg(writer.name, column, rows.at(1).value(index).left(80))));
        }
    }
}

// A company whose fields another program stored as bytes is named whole, trimmed.
void TestCsvExport::companyStoredAsBytes()
{
    QSqlDatabase db = *KVZDocument::database();
    QVERIFY(db.transaction());
    insertCompany(12, "Gamma", "");
    // The NUL is made by SQL with char(0), so it reaches the column without passing through a C
    // string. Handling the name as a C string would cut it to "Gamma"; the expected text has the
    // NUL inside and no blanks at the ends.
    exec("UPDATE company SET company=CAST(' Gamma' || char(0) || 'Bau ' AS BLOB) WHERE id=12");
    insertRow("entry_concern", reports[3], 4200, {{"company_id", 12}, {"description", "Bedenken"}});
    Choice current;
    current.options = "100";
    const QList<QStringList> rows = exported(9, dir.filePath("firma.csv"), reports[3], current);
    QVERIFY(db.rollback());
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].value(3),
             CKzShared::getCompany4ReportFormat1(
                 {{"company", QString("Gamma%1Bau").arg(QChar(0))}, {"type", "Rohbau"}}, false));
}

void TestCsvExport::emptySelectionAndCancel_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("table");
    // The names used in the titles of the message boxes, in the order of writers().
    const char* const tables[] = {"Abnahmen",
                                  "Anwesende Personen",
                                  "Mängel",
                                  "Verzüge",
                                  "Behinderungen",
                                  "Wichtige Baumaßnahmen",
                                  "Weisungen",
                                  "Zusatzleistungen",
                                  "Telefonnotizen",
                                  "Bedenkenanmeldungen",
                                  "Baustoffe",
                                  "Pläne und Dokumente",
                                  "Geräte und Maschinen"};
    for (int position = 0; position < 13; ++position)
        QTest::newRow(writers().at(position).className) << position << QString::fromUtf8(tables[position]);
}

void TestCsvExport::emptySelectionAndCancel()
{
    QFETCH(int, position);
    QFETCH(QString, table);
    // The list of requests grows over the whole run, so only the difference from this number says
    // what the export did.
    const int requests = KVZFileDialogHelper::requests().size();
    Choice empty;
    // The range ends years before the first report, so nothing is selected. This still counts as
    // success: the result is true, one message appears and no file dialog opens.
    empty.dateFilter = true;
    empty.from = QDate(2000, 1, 1);
    empty.to = QDate(2000, 1, 2);
    QVERIFY(writers().at(position).write(0, empty));
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().text, QString("Die Auswahl enthält keine Datensätze."));
    QCOMPARE(KVZMessageBox::lastShown().title, "Datenexport der Tabelle '" + table + "'");
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests);

    KVZMessageBox::clearShown();
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    // An empty path plays the part of a cancelled dialog. The export must return true, show no
    // message and create no file.
    KvzTest::replaceWith(QString()); // cancelled
    QVERIFY(writers().at(position).write(0, Choice()));
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests + 1);
    QVERIFY(KVZMessageBox::shown().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
}

void TestCsvExport::failedStatements_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("line");
    // For each position, the line number the error message must contain when the first and when
    // the second statement fails. They have to be changed together with the messages.
    const int lines[13][2] = {{1838, 1903}, {2092, 2155}, {2363, 2445}, {1309, 1379}, {1576, 1646},
                              {2662, 2744}, {2943, 3008}, {3198, 3263}, {3456, 3524}, {3714, 3778},
                              {4003, 4104}, {4362, 4427}, {4562, 4641}};
    for (int position = 0; position < 13; ++position)
        for (const bool second : {false, true})
            QTest::addRow("%s %s", writers().at(position).className, second ? "B" : "A")
                << position << second << lines[position][second ? 1 : 0];
}

void TestCsvExport::failedStatements()
{
    QFETCH(int, position);
    QFETCH(bool, second);
    QFETCH(int, line);
    QSqlDatabase db = *KVZDocument::database();
    QVERIFY(db.transaction());
    // Without the company table the first statement fails. The rename takes part in the
    // transaction, so the rollback below restores the table for the other tests.
    if (!second)
        exec("ALTER TABLE company RENAME TO gone_table");
    const int requests = KVZFileDialogHelper::requests().size();
    const bool result = writers().at(position).failing(second);
    QVERIFY(db.rollback());
    QVERIFY(!result);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    const QString text = KVZMessageBox::lastShown().text;
    QVERIFY2(text.contains(writers().at(position).className) && text.contains("writeData2File") &&
                 text.contains(QString::number(line)),
             qPrintable(text));
    // The dialog must not have been opened, which means that the statements run before the user is
    // asked for a file.
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests);
}

void TestCsvExport::unwritableTarget()
{
    const QString file = dir.filePath("bestehend.csv");
    {
        // An existing file in the same folder, which neither the failed nor the refused export may
        // change; its content is compared at the end.
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("alt\n");
    }
    KVZMessageBox::clearShown();
    KvzTest::replaceWith(dir.filePath(QString(300, 'n') + ".csv")); // a name too long for the disk
    KVZCDataExport4Acceptances writer(nullptr, 0);
    QVERIFY(!writer.writeData2File(bits("000"), false, QDate(), QDate(), {}, 0, bits("01"), "a.csv"));
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));

    // A folder's name is refused before the write, and the dialog comes again.
    QVERIFY(QDir().mkpath(dir.filePath("ordner.csv")));
    KVZMessageBox::clearShown();
    const int asked = KVZFileDialogHelper::requests().size();
    KvzTest::replaceWith(dir.filePath("ordner.csv"));
    QVERIFY(writer.writeData2File(bits("000"), false, QDate(), QDate(), {}, 0, bits("01"), "a.csv"));
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Wählen Sie die Datei für den Datenexport"));
    // Two requests: the first answer is the folder and is refused with a message, the second ends
    // the export without a further one.
    QCOMPARE(KVZFileDialogHelper::requests().size(), asked + 2);
    QVERIFY(QFileInfo(dir.filePath("ordner.csv")).isDir());
    QCOMPARE(fileBytes(file), QByteArray("alt\n"));
}

void TestCsvExport::utf8UnderCLocale()
{
    QTextCodec* system = QTextCodec::codecForLocale();
    // Simulates a system whose locale encoding is not UTF-8. A writer that relied on the codec of
    // the locale would write "ü" as the single byte fc.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const QString file = dir.filePath("utf8.csv");
    KvzTest::replaceWith(file);
    KVZCDataExport4Deficiencies writer(nullptr, 0);
    QVERIFY(writer.writeData2File(bits("000"), false, QDate(), QDate(), {}, 0, bits("01"), "m.csv"));
    QTextCodec::setCodecForLocale(system);
    const QByteArray bytes = fileBytes(file);
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    // The two bytes c3 bc are "ü" in UTF-8. The escape ends before the "r", which is no
    // hexadecimal digit, so the literal reads "Tür".
    QVERIFY(bytes.contains("T\xc3\xbcr"));
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenexport der Tabelle 'Mängel'"));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc file has
// to be included at the end for its slots to be found.
KVZ_TEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
