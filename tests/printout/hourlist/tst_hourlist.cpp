/*
 * Tests the list of workforce and hours per site report, from the database rows to the words in
 * the finished PDF. initTestCase fills one diary whose groups of reports lie in different years,
 * so that a date range picks the data for a test. The tests then check cell texts, report
 * selection, column widths, company totals and page breaks, and finally print to a file and read
 * it back. Tests share the diary and don't add to it, while settings, message boxes and desktop
 * calls are reset before each test function.
 */
#include "ckzconfig.h"
#include "ckzprintouttimerecording.h"
#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzlistpaper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzsectionrows.h"
#include "kvzsitetext.h"
#include "kvztestsupport.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace KvzTest;
using Column = CKzPrintoutReport::Column;
using Company = CKzPrintoutTimeRecordingCompanyData;

Q_DECLARE_METATYPE(QList<int>)

namespace {
const int Alpha = 10;
// No company is ever inserted with this id, so a workforce row that names it points nowhere.
const int Gone = 99; // a company that was deleted

// The first character is bit 0, so "010" sets bit 1 only. Characters other than 1 leave the bit
// clear.
QBitArray bits(const QString& text)
{
    QBitArray result(text.size());
    for (int i = 0; i < text.size(); ++i)
        result.setBit(i, text.at(i) == QLatin1Char('1'));
    return result;
}

// Cells joined by "#", the lines of a cell by "|"; of a company cell only its
// first line up to a line feed, and its comment.
QString joined(const Column& column, bool company = false)
{
    QStringList cells;
    for (const QList<CText>& cell : column) {
        QStringList lines;
        // lines is still empty only for the first line of a cell, which is the company; the
        // comment that follows is taken in full.
        for (const CText& line : cell)
            lines << (company && lines.isEmpty() ? line.text.section(QLatin1Char('\n'), 0, 0) : line.text);
        cells << lines.join(QLatin1Char('|'));
    }
    return cells.join(QLatin1Char('#'));
}

// Stores the name exactly as given, including a leading blank, with the person and address fields
// empty so that nothing else gets into the company cell.
void insertNamedCompany(int id, const QString& exactName)
{
    insert(QStringLiteral("company"), {{"id", id},
                                       {"category", 2},
                                       {"type", ""},
                                       {"firstname", ""},
                                       {"lastname", ""},
                                       {"company", exactName},
                                       {"street", ""},
                                       {"plz", ""},
                                       {"city", ""},
                                       {"telephone", ""},
                                       {"telefax", ""},
                                       {"mobile", ""},
                                       {"email", ""},
                                       {"pos", id}});
}

// Shared by workforce and time rows, and raised before use, so the first id is 1001. This stays
// clear of the company ids, and later rows get higher ids.
int nextId = 1000;

// A workforce row of the report; company null for none.
int addWorkforce(int entryId, const QVariant& company, const QString& comment)
{
    // The id is returned because addTime needs it to tie time rows to this workforce row.
    const int id = ++nextId;
    insertRow(QStringLiteral("entry_workforce"), entryId, id,
              {{"id", id}, {"company_id", company}, {"comment", comment}});
    return id;
}

// Times, breaks and hours are stored independently of each other. Nothing here derives the hours
// from the times, so rows can hold contradictory or missing values on purpose.
void addTime(int entryId, int workforceId, int persons, const QString& type, const QVariant& from,
             const QVariant& to, const QVariant& breaks, const QVariant& hours)
{
    const int id = ++nextId;
    insertRow(QStringLiteral("entry_time_recording"), entryId, id,
              {{"id", id},
               {"workforce_id", workforceId},
               {"person_count", persons},
               {"person_type", type},
               {"time_from", from},
               {"time_to", to},
               {"breaks", breaks},
               {"hours", hours}});
}
} // namespace

// The slots run in the order declared, with initTestCase before and cleanupTestCase after them
// all. The members below hold ids and expected values that initTestCase gathers while inserting,
// so expectations and data can't drift apart.
class TestHourList : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    // Takes the PDF files and is removed together with the test object.
    QTemporaryDir dir;
    int example = 0, single = 0, anonymous = 0, empty = 0; // 2014-03-03 to -06
    int totalsFirst = 0, totalsSecond = 0;                 // 2015-01-05 and -12
    // Kept in date order, so index i is the report of 1 February plus i days.
    QList<int> printed;                                    // 2016-02-01 on, twelve
    // 2026-03-02 to 2026-05-13: long firm names, types and comments.
    QStringList longWords;                        // of the report tables, in print order
    QMap<QString, QPair<QDate, QDate>> longSpans; // per firm name: first and last report
    // Added up while inserting, as a check on the sums the program forms itself.
    QMap<QString, double> longHours;              // per firm name

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void cells_data();
    void cells();
    void secondCallAppends();
    void reports_data();
    void reports();
    void emptySelectionAsksNothing();
    void widths();
    void totalsColumns_data();
    void totalsColumns();
    void totals_data();
    void totals();
    void rowsMoveWholeOrBreakInside();
    void printsAllWords();
    void longTextsStayInTheirColumns_data();
    void longTextsStayInTheirColumns();
};

// New data must keep to its own dates: a report inside a range used by another test would change
// the pages and totals expected there.
void TestHourList::initTestCase()
{
    // The expected texts have German weekdays and decimal commas, so the locale has to be set
    // before anything is formatted.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CKzShared::setCompanyOutputFormat1Defaults();
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    // Adds a report and overwrites its inspection date, the date the tests select by.
    const auto report = [&](const QString& date) {
        const int id = diary->addReport();
        setEntry(id, "inspection_date", date);
        return id;
    };
    insertCompany(Alpha, "Alpha Bau", "");

    example = report("2014-03-03");
    int w = addWorkforce(example, Alpha, "Rohbau");
    // Two persons for 9 hours less half an hour make 17; with the 5 below the report has 22 hours
    // and 3 persons. This row has times with seconds and the next without, and both must print as
    // hours and minutes.
    addTime(example, w, 2, "Maurer", "07:00:00", "16:00:00", 30, 17.0);
    addTime(example, w, 1, "Polier", "07:00", "12:00", 0, 5.0);

    single = report("2014-03-04");
    w = addWorkforce(single, Alpha, "");
    // The hours are tiny but not zero: they print as "0,00 Mannstunden" and still count in the
    // sum, while 0.0 hours, as in the next report, print as an empty line.
    addTime(single, w, 1, "Kranfahrer", "00:00", "16:00", 30, 0.004);
    w = addWorkforce(single, Alpha, "Ohne Zeiten");
    w = addWorkforce(single, Alpha, "Nur Stunden");
    // Only one of the two times is known, so the time cell and the breaks cell stay empty although
    // a break of 15 is stored.
    addTime(single, w, 0, "Helfer", QVariant(), "12:00", 15, 4.5);

    anonymous = report("2014-03-05");
    // A null QVariant of type int stores NULL, that is, no company at all. The row below names a
    // deleted one, and both are treated alike.
    w = addWorkforce(anonymous, QVariant(QVariant::Int), "frei");
    addTime(anonymous, w, 2, QString(25, QLatin1Char('t')), "06:30", "15:00", 0, 0.0);
    w = addWorkforce(anonymous, Gone, "weg");
    // One letter more than the 25 that print whole: this type is shortened to 22 letters and
    // "...", again 25 characters.
    addTime(anonymous, w, 1, QString(26, QLatin1Char('u')), "06:30", "15:00", 0, 0.0);

    empty = report("2014-03-06");

    // Totals: equal names, a name with a leading blank, a name sorting between them.
    insertNamedCompany(20, "Zimmerei");
    insertNamedCompany(21, "abbruch");
    insertNamedCompany(22, " Bau GmbH");
    insertNamedCompany(23, "Bau GmbH");
    insertNamedCompany(24, "Zimmerei");
    // A blank sorts before "A", so untrimmed the order would be " Bau GmbH", "Abriss AG", "Bau
    // GmbH". The two spellings end up as one total only if names are trimmed before they are
    // grouped.
    insertNamedCompany(26, "Abriss AG");
    totalsFirst = report("2015-01-05");
    totalsSecond = report("2015-01-12");
    addTime(totalsFirst, addWorkforce(totalsFirst, 20, ""), 1, "Zimmerer", "07:00", "15:00", 0, 8.0);
    // Negative hours must pass through to the totals with their sign.
    addTime(totalsFirst, addWorkforce(totalsFirst, 21, ""), 1, "Abbruch", "07:00", "15:00", 0, -2.5);
    addWorkforce(totalsFirst, 22, "");
    addTime(totalsFirst, addWorkforce(totalsFirst, QVariant(QVariant::Int), ""), 1, "X", "07:00", "11:00", 0,
            4.0);
    addTime(totalsFirst, addWorkforce(totalsFirst, 26, ""), 1, "Y", "07:00", "08:00", 0, 1.0);
    // Another company id but the same name as company 20: the two must be added to 8 + 6 = 14
    // hours.
    addTime(totalsSecond, addWorkforce(totalsSecond, 24, ""), 1, "Zimmerer", "07:00", "13:00", 0, 6.0);
    addWorkforce(totalsSecond, 23, "");

    // Twelve reports to print: three firms each, words wider than a column, and
    // on one report a comment taller than a page.
    insertCompany(30, "Hochbau Kleinschmidt", "");
    insertCompany(31, "Elektro Sonnenberg", "");
    // The dates run from 1 to 12 February 2016.
    for (int i = 0; i < 12; ++i) {
        const int id = report(QDate(2016, 2, 1).addDays(i).toString(Qt::ISODate));
        printed << id;
        // The number in each comment makes its words unique to one report, so a row that is lost
        // or out of order shows when the PDF is read.
        w = addWorkforce(id, 30,
                         QStringLiteral("Betonierarbeiten Achse%1 Stützenbewehrungsabnahmeprotokoll").arg(i));
        addTime(id, w, 2, "Maurer", "07:00", "16:00", 30, 17.0);
        addTime(id, w, 1, "Polier", "07:00", "12:00", 0, 5.0);
        w = addWorkforce(id, 31, QStringLiteral("Kabeltrassen%1").arg(i));
        addTime(id, w, 3, "Elektriker", "06:00", "14:30", 45, 24.0);
        w = addWorkforce(id, QVariant(QVariant::Int), QStringLiteral("Aushilfe%1").arg(i));
        addTime(id, w, 1, "Helfer", "08:00", "12:00", 0, 4.0);
        // Alpha appears on this report only, 4 February, so its total must show a single day
        // instead of a period.
        if (i == 3)
            addTime(id, addWorkforce(id, Alpha, "Kran"), 1, "Kranfahrer", "07:00", "15:00", 0, 8.0);
    }
    // 400 lines in one comment force a row that can't fit on any page and has to be split.
    QStringList tall;
    for (int i = 0; i < 400; ++i)
        tall << QStringLiteral("Zeile%1").arg(i);
    // Added after the other rows of that report, so its lines are expected behind "Aushilfe5".
    addWorkforce(printed.at(5), 31, tall.join(QLatin1Char('\n')));

    SiteText text(87);
    const QStringList firms{
        "ARGE Wohnanlage Am Ölberg: Bäuerle & Söhne Hoch- und Tiefbau GmbH / Straßburger Tief- und Kanalbau",
        text.wideWord(80), "Elektro Müller-Lüdenscheid", "Gerüstbau Schäfer & Partner", "Trockenbau Özdemir"};
    for (int f = 0; f < firms.size(); ++f)
        insertNamedCompany(60 + f, firms.at(f));
    // Person types of up to 25 letters print whole.
    const QStringList types{"Spezialtiefbauarbeiterin", "Betonstahlbiegerin", "Maurer", "Polier",
                            "Baggerführer"};
    // r * 5 / 2 is integer arithmetic: steps of 2 and 3 days in turn, ending at 29 * 5 / 2 = 72
    // days after 2 March, which is 13 May.
    for (int r = 0; r < 30; ++r) {
        const QDate date = QDate(2026, 3, 2).addDays(r * 5 / 2);
        const int id = report(date.toString(Qt::ISODate));
        for (int k = 0; k < 3; ++k) {
            // The steps of 2 modulo 5 give three different firms on each report, and over 30
            // reports each firm comes up 18 times.
            const int f = (r + 2 * k) % firms.size();
            // Reports 3, 10, 17 and 24 begin their comments with a very wide word. The others lose
            // the last character of their sentence.
            const QString comment =
                r % 7 == 3 ? text.wideWord(80) + ' ' + text.sentence() : text.sentence().chopped(1);
            const int workforce = addWorkforce(id, 60 + f, comment);
            const QString type = types.at((r + k) % types.size());
            // 06:30 to 17:00 less 45 minutes is 9.75 hours, so 8 persons make 78. The two
            // deductions vary the sums from row to row.
            const double hours = 8 * 9.75 - k * 0.25 - (r % 4) * 1.5;
            addTime(id, workforce, 8, type, "06:30", "17:00", 45, hours);
            // Company, comment and type go in the order in which they are read from the printed
            // row; another order here would make the search for missing words fail.
            longWords << firms.at(f).split(' ') << comment.split(' ') << type;
            QPair<QDate, QDate>& span = longSpans[firms.at(f)];
            // An invalid date orders before every valid one, so min would keep it forever and
            // needs the check, while max on the next line does not.
            span.first = span.first.isValid() ? std::min(span.first, date) : date;
            span.second = std::max(span.second, date);
            longHours[firms.at(f)] += hours;
        }
    }
}

// Destroys the diary here and not with the test object, then leaves the C locale as default.
void TestHourList::cleanupTestCase()
{
    diary.reset();
    QLocale::setDefault(QLocale::c());
}

// Runs before each data row too. Without it, stored PDF options or a message box from an earlier
// row could decide the result of the next one.
void TestHourList::init()
{
    QSettings().remove(QStringLiteral("PDFExport"));
    CKzConfig::self()->set_default_values();
    KVZMessageBox::clearShown();
    KVZDesktop::clearCalls();
}

// Each expected string is one column: "#" separates workforce rows, "|" the lines within a row.
// With time rows, the persons, type and hours cells end in an empty line and a line of sums; the
// time and breaks cells don't. "2|1||3" reads 2 and 1 persons, then the sum 3.
void TestHourList::cells_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("columns"); // company, persons, type, time, breaks, hours
    QTest::addColumn<int>("persons");
    QTest::addColumn<double>("hours");

    QTest::newRow("two time rows with sums")
        << example << "000" << QList<int>{}
        << QStringList{"Alpha Bau|Rohbau",
                       "2|1||3",
                       "Maurer|Polier||Personen",
                       "07:00-16:00 Uhr|07:00-12:00 Uhr",
                       "(- 30 min)|",
                       "17,00 Mannstunden|5,00 Mannstunden||22,00 Mannstunden"}
        << 3 << 22.0;
    // Midnight gives no time and so no breaks; a row without time rows has one
    // empty line per column and no sums; persons 0 with hours keeps the sums lines.
    QTest::newRow("one person, no time, tiny hours")
        << single << "000" << QList<int>{}
        << QStringList{"Alpha Bau|#Alpha Bau|Ohne Zeiten#Alpha Bau|Nur Stunden",
                       "1||1##||",
                       "Kranfahrer||Person##Helfer||",
                       "##",
                       "##",
                       "0,00 Mannstunden||0,00 Mannstunden##4,50 Mannstunden||4,50 Mannstunden"}
        << 1 << 4.504;
    // Rows that are skipped don't count in the returned persons or hours either.
    QTest::newRow("rows without company skipped")
        << anonymous << "000" << QList<int>{} << QStringList{"", "", "", "", "", ""} << 0 << 0.0;
    // Both rows get the same label, whether the company is null or deleted. The stored hours of
    // 0.0 leave the hours lines blank.
    QTest::newRow("rows without company with bit 1")
        << anonymous << "010" << QList<int>{}
        << QStringList{"- ohne Firmenzuordnung -|frei#- ohne Firmenzuordnung -|weg",
                       "2||2#1||1",
                       QString(25, QLatin1Char('t')) + "||Personen#" + QString(22, QLatin1Char('u')) +
                           "...||Person",
                       "06:30-15:00 Uhr#06:30-15:00 Uhr",
                       "#",
                       "||#||"}
        << 3 << 0.0;
    // The list of ids wins over bit 1: a row without a company can't match an id.
    QTest::newRow("bit 2 never lists rows without company")
        << anonymous << "011" << QList<int>{Alpha} << QStringList{"", "", "", "", "", ""} << 0 << 0.0;
    // Only two columns are given here, and the comparison runs over the given ones.
    QTest::newRow("bit 2 without ids restricts nothing")
        << example << "001" << QList<int>{} << QStringList{"Alpha Bau|Rohbau", "2|1||3"} << 3 << 22.0;
    QTest::newRow("bit 2 with another company")
        << example << "001" << QList<int>{Gone} << QStringList{"", "", "", "", "", ""} << 0 << 0.0;
    QTest::newRow("report without workforce")
        << empty << "000" << QList<int>{} << QStringList{"", "", "", "", "", ""} << 0 << 0.0;
}

// The getter fills six columns that must stay in step: cell i of each belongs to the same
// workforce row. It returns the number of persons and hands the hours back through its last
// argument.
void TestHourList::cells()
{
    QFETCH(int, report);
    QFETCH(QString, options);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, columns);
    QFETCH(int, persons);
    QFETCH(double, hours);
    CKzPrintoutTimeRecording list(nullptr, -1, {});
    Column c[6];
    // Starts at a value no row expects, so a call that leaves it unset is noticed.
    double manHours = -1;
    QCOMPARE(
        list.getTimeRecordingData(report, c[0], c[1], c[2], c[3], c[4], c[5], bits(options), ids, manHours),
        persons);
    // Sums such as 0.004 + 4.5 aren't exact in binary, hence the tolerance.
    QVERIFY(qAbs(manHours - hours) < 1e-9);
    for (int k = 0; k < columns.size(); ++k)
        QCOMPARE(joined(c[k], k == 0), columns.at(k));
    // Five cells more than company cells only for a report without any row taken.
    QCOMPARE(c[1].size(), std::max(1, int(c[0].size())));
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

// A caller that reuses its columns gets the rows of both reports one after the other. The hours
// are different: they are set anew by each call, so they stay at 22 and don't become 44.
void TestHourList::secondCallAppends()
{
    CKzPrintoutTimeRecording list(nullptr, -1, {});
    Column c[6];
    double manHours = 0;
    for (int call = 0; call < 2; ++call)
        list.getTimeRecordingData(example, c[0], c[1], c[2], c[3], c[4], c[5], QBitArray(3), {}, manHours);
    QCOMPARE(joined(c[1]), QStringLiteral("2|1||3#2|1||3"));
    QCOMPARE(manHours, 22.0);
}

// Bit 1 of the sort flags means ascending order. In the options, bit 0 asks for the current report
// alone.
void TestHourList::reports_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<bool>("dateFilter");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("dates");

    const QDate from(2014, 3, 3), to(2014, 3, 5);
    const QStringList ascending{"Montag, 03.03.2014", "Dienstag, 04.03.2014", "Mittwoch, 05.03.2014"};
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QTest::newRow("ascending") << "000"
                               << "01" << true << from << to << ascending;
    QTest::newRow("descending, sort bit 0 ignored") << "000"
                                                    << "10" << true << from << to << descending;
    QTest::newRow("reversed range") << "000"
                                    << "01" << true << to << from << ascending;
    QTest::newRow("one day") << "000"
                             << "00" << true << to << to << QStringList{ascending.last()};
    // The current report is the one passed to the constructor, dated 5 January 2015. It is found
    // although the range lies in the year 2000.
    QTest::newRow("bit 0 wins over the range")
        << "100"
        << "00" << true << QDate(2000, 1, 1) << QDate(2000, 1, 2) << QStringList{"Montag, 05.01.2015"};
}

void TestHourList::reports()
{
    QFETCH(QString, options);
    QFETCH(QString, sort);
    QFETCH(bool, dateFilter);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, dates);
    CKzPrintoutTimeRecording list(nullptr, totalsFirst, {});
    QList<CKzPrintoutTimeRecording::Entry> entries;
    // The two dates may come in either order; the range includes both ends.
    list.getEntries2Print(bits(options), bits(sort), dateFilter, from, to, entries);
    QStringList texts;
    for (const auto& entry : entries)
        texts << entry.second;
    QCOMPARE(texts, dates);

    entries.clear();
    // Without the date filter every report in the diary is taken, so the count is compared with
    // the table itself.
    list.getEntries2Print(QBitArray(3), QBitArray(2), false, QDate(), QDate(), entries);
    QCOMPARE(entries.size(), diary->scalar("SELECT COUNT(*) FROM entry").toInt());
}

// Two ways to select nothing: the current report when there is none, and a range without reports.
// Both must end with one message and a false result before a file name is asked for.
void TestHourList::emptySelectionAsksNothing()
{
    for (const int current : {-1, 0}) {
        // init() runs once for the whole function, so the second round has to clear the first
        // one's message itself.
        KVZMessageBox::clearShown();
        CKzPrintoutTimeRecording list(nullptr, current, {});
        const QBitArray options = bits(current == -1 ? "100" : "000");
        QVERIFY(!list.printTable(true, options, QBitArray(2), true, QDate(1990, 1, 2), QDate(1990, 1, 1), {},
                                 1, "Neubau -  Baubesetzung.pdf", dir.path()));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Baubesetzung drucken"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Der ausgewählte Datumsbereich enthält keine Berichte!"));
        // The list was made with a null parent, and the message has to cope with that.
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
    }
}

// The company column gets what the five fixed columns and the gaps leave over. It must be computed
// first and stored in widths, because the positions of the other columns depend on it.
void TestHourList::widths()
{
    CKzPrintoutTimeRecording::Widths widths;
    QCOMPARE(CKzPrintoutTimeRecording::companyWidth(1000, 20, widths), 466);
    widths.company = 466;
    const std::array<int, 6> x = CKzPrintoutTimeRecording::columnX(0, 20, widths);
    // The first column starts one gap in, at 20, and the second at 20 + 466 + 20 = 506.
    QCOMPARE(x, (std::array<int, 6>{20, 506, 546, 666, 770, 850}));
    // Column 6 ends at the right edge.
    QCOMPARE(x[5] + widths.manHours, 1000);
}

// Two gaps leave 960 of the 1000 for three columns. The second and third keep their natural widths
// as long as the first can give way; only when that isn't enough do they wrap.
void TestHourList::totalsColumns_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<QList<int>>("widestWords"); // of the second and the third column
    QTest::addColumn<int>("widestAtLimit");      // of the first column at the width it gets
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<bool>("othersWrap");

    // Print width 1000, gap 20, first column 300 wide by nature.
    QTest::newRow("natural widths fit")
        << 300 << 200 << QList<int>{50, 50} << 300 << QList<int>{300, 300, 200} << false;
    // 960 - 450 - 250 leaves 260 for the first column. Wrapped there, its widest line is only 250,
    // so it shrinks to that.
    QTest::newRow("first narrowed, wraps at words")
        << 450 << 250 << QList<int>{50, 50} << 250 << QList<int>{250, 450, 250} << false;
    // A word of 400 can't be brought below the limit, so the column takes the full 260.
    QTest::newRow("first narrowed, a word too wide")
        << 450 << 250 << QList<int>{50, 50} << 400 << QList<int>{260, 450, 250} << false;
    // The first column keeps 1000 / 4 = 250. The other 710 are shared in the ratio 700 to 350,
    // which gives 473 and 237.
    QTest::newRow("others leave no room: a quarter kept")
        << 700 << 350 << QList<int>{100, 100} << 400 << QList<int>{250, 473, 237} << true;
    // A share of 710 by 900 to 300 would give the third column about 178, less than its widest
    // word of 280. It gets the 280, and the second the remaining 430.
    QTest::newRow("a share narrower than its widest word")
        << 900 << 300 << QList<int>{200, 280} << 400 << QList<int>{250, 430, 280} << true;
    // Each half of 710 would be 355, less than a word of 400. Both get 400, and the first column
    // falls below its quarter to 960 - 800 = 160.
    QTest::newRow("widest words leave less than a quarter")
        << 800 << 800 << QList<int>{400, 400} << 400 << QList<int>{160, 400, 400} << true;
}

void TestHourList::totalsColumns()
{
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(QList<int>, widestWords);
    QFETCH(int, widestAtLimit);
    QFETCH(QList<int>, widths);
    QFETCH(bool, othersWrap);
    // The lambda answers how wide the first column's text is once wrapped at a given limit. It
    // ignores the limit here, so that each row can name the answer.
    const auto columns = CKzSummaryPrintout::totalsColumns(1000, 20, {300, second, third},
                                                           {100, widestWords[0], widestWords[1]},
                                                           [&](int) { return widestAtLimit; });
    QCOMPARE((QList<int>{columns.widths[0], columns.widths[1], columns.widths[2]}), widths);
    // Lines break at blanks only: a word or a date is never split where it fits.
    for (const int flags : columns.flags)
        QVERIFY(!(flags & (Qt::TextWrapAnywhere)));
    QVERIFY(columns.flags[0] & Qt::TextWordWrap);
    QCOMPARE(bool(columns.flags[1] & Qt::TextWordWrap), othersWrap);
    QCOMPARE(bool(columns.flags[2] & Qt::TextWordWrap), othersWrap);
    QVERIFY(columns.flags[1] & Qt::AlignRight);
    // The 40 are the two gaps between the columns.
    QVERIFY(widths[0] + widths[1] + widths[2] + 40 <= 1000);
}

// Totals are grouped by trimmed name, not by id, and sorted with capitals before small letters, so
// "abbruch" comes after "Zimmerei".
void TestHourList::totals_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("rows");

    const QString noCompany = "- ohne Firmenzuordnung -|am Montag, 05.01.2015|4,00 Mannstunden";
    // The dates show where a company was on a report, not where it had hours: "Bau GmbH" gets a
    // period although no time was ever recorded for it.
    const QStringList named{"Abriss AG|am Montag, 05.01.2015|1,00 Mannstunden",
                            "Bau GmbH|vom Montag, 05.01.2015 bis Montag, 12.01.2015|keine Stunden erfasst",
                            "Zimmerei|vom Montag, 05.01.2015 bis Montag, 12.01.2015|14,00 Mannstunden",
                            "abbruch|am Montag, 05.01.2015|-2,50 Mannstunden"};
    const QDate first(2015, 1, 5), last(2015, 1, 12);
    QTest::newRow("bit 1: no company first")
        << "010" << QList<int>{} << first << last << (QStringList{noCompany} + named);
    QTest::newRow("reversed range, no bit 1") << "000" << QList<int>{} << last << first << named;
    // Bit 1 is set as well, but the restriction to ids leaves out the total without a company.
    QTest::newRow("bit 2 drops no company")
        << "011" << QList<int>{20, 24} << first << last << QStringList{named.at(2)};
    // The second report is the current one, so "Zimmerei" shows its 6 hours alone and not the 14
    // of both reports.
    QTest::newRow("bit 0: the current report, one day each")
        << "100" << QList<int>{} << QDate(1990, 1, 1) << QDate(1990, 1, 1)
        << QStringList{"Bau GmbH|am Montag, 12.01.2015|keine Stunden erfasst",
                       "Zimmerei|am Montag, 12.01.2015|6,00 Mannstunden"};
}

void TestHourList::totals()
{
    QFETCH(QString, options);
    QFETCH(QList<int>, ids);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, rows);
    CKzPrintoutTimeRecording list(nullptr, totalsSecond, {});
    QList<Company> companies;
    list.getTimeRecordingCompanyData(bits(options), true, from, to, ids, companies);
    QStringList texts;
    for (const Company& company : companies) {
        // Holds for a reversed range as well, which a swap of the two limits alone would not
        // guarantee.
        QVERIFY(company.firstDate <= company.lastDate);
        const auto cells = CKzPrintoutTimeRecording::companyCells(company);
        texts << QStringList{cells[0].first().text, cells[1].first().text, cells[2].first().text}.join('|');
    }
    QCOMPARE(texts, rows);
}

// Laid out on an image: a row that does not fit moves whole, a row taller than
// a page breaks inside on pages that begin with the title line, and both passes
// give the same pages.
void TestHourList::rowsMoveWholeOrBreakInside()
{
    // The layout is driven by hand here, without printTable, so every measure it relies on must be
    // set first: margins, content area, title, gap and line heights.
    CKzPrintoutTimeRecording list(nullptr, -1, {});
    QImage image(1200, 1700, QImage::Format_RGB32);
    QPainter painter(&image);
    list.marginLeft = 50;
    list.printWidth = 1100;
    list.contentTop = 100;
    list.contentBottom = 799;
    list.title = QStringLiteral("Titelzeile");
    painter.setFont(list.contentsFont);
    // Gap and line height come from the same sample text in the contents font, so the font must be
    // set on the painter before measuring.
    const QRect test = list.text_area_sl(painter, CKzPrintout::TestText);
    list.gapWidth = test.width();
    list.lineHeight = test.height();
    list.halfLineHeight = test.height() / 2;
    CKzPrintoutTimeRecording::Widths widths;
    widths.company = CKzPrintoutTimeRecording::companyWidth(list.printWidth, list.gapWidth, widths);

    Column c[6];
    double hours = 0;
    list.getTimeRecordingData(example, c[0], c[1], c[2], c[3], c[4], c[5], QBitArray(3), {}, hours);
    // These are pointers into c, which therefore has to outlive every drawing call below.
    const std::array<const Column*, 6> columns{&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]};
    const std::array<int, 6> w{widths.company, widths.persons, widths.personType,
                               widths.time,    widths.breaks,  widths.manHours};
    int rowHeight = 0;
    // A row is as high as its tallest cell, measured with the wrapping width of each column.
    for (int k = 0; k < 6; ++k)
        rowHeight =
            std::max(rowHeight, list.cellRect4Workforce(painter, list.contentsFont, w[k], c[k].first(),
                                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip)
                                    .height());

    // Without the drawing pass the same steps only move curY and count pages.
    list.drawingPass = false;
    list.firstPage(painter);
    // Where content starts below the title line; later pages have to begin at the same height.
    const int top = list.curY;
    QVERIFY(top > list.contentTop);
    // Exactly the room left: the row stays.
    list.curY = list.contentBottom - rowHeight + 1;
    // With the + 1 the last pixel row of the cells falls exactly on contentBottom, since that row
    // still belongs to the content area.
    list.drawTable4Entry(painter, columns, widths, 1.5 * list.lineHeight);
    QCOMPARE(list.page, 1);
    QVERIFY(!list.pageBreak);
    // One pixel more: the row moves whole and begins below the title line.
    list.curY = list.contentBottom - rowHeight + 2;
    list.drawTable4Entry(painter, columns, widths, 1.5 * list.lineHeight);
    QCOMPARE(list.page, 2);
    // The rule above the moved row sits at the top of the new page, which shows that nothing of
    // the row was left behind on the first one.
    QCOMPARE(list.ruleTop, top);
    QVERIFY(list.curY > top + rowHeight);

    // A comment of 200 lines breaks inside over pages that begin below the title line.
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    const Column tall{{CText(QStringLiteral("Firma")), CText(lines.join('\n'))}};
    list.page = 1;
    list.curY = top + 3 * list.lineHeight;
    // Only the company column is swapped for the tall one; the other five cells are short and must
    // not stop the split.
    list.drawTable4Entry(painter, {&tall, &c[1], &c[2], &c[3], &c[4], &c[5]}, widths, 1.5 * list.lineHeight);
    const int pageHeight = list.contentBottom - top + 1;
    // A lower limit, since the integer division rounds down and the row starts three lines into
    // its page. With lines of 20 pixels and 650 pixels per page it would ask for 200 * 20 / 650 =
    // 6 pages.
    QVERIFY2(list.page >= 200 * list.lineHeight / pageHeight, qPrintable(QString::number(list.page)));
    QVERIFY(list.curY >= top && list.curY <= list.contentBottom + list.lineHeight);
}

void TestHourList::printsAllWords()
{
    const QString file = dir.filePath(QStringLiteral("stunden.pdf"));
    // Answers the file dialog in advance, so the print goes to this file without anyone being
    // asked.
    KVZFileDialogHelper::setNextFileName(file);
    CKzPrintoutTimeRecording list(nullptr, -1, {});
    const int totals = 1;
    // Bit 1 brings in the rows without a company, bit 1 of the sort flags puts the reports in
    // ascending order, and the range is reversed on purpose.
    QVERIFY(list.printTable(true, bits("010"), bits("01"), true, QDate(2016, 2, 12), QDate(2016, 2, 1), {},
                            totals, "Neubau -  Baubesetzung.pdf", dir.path()));
    QVERIFY(KVZMessageBox::shown().isEmpty());
    const int pages = pdfPages(file);
    // The number of pages in the file must be the number the list counted, since that one is
    // printed in "Seite 1/n".
    QCOMPARE(pages, list.pages);
    QVERIFY(pages >= 6);
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfPageText(file, p);
        // The totals start on a page of their own and fit on it, so only the last page carries the
        // other title.
        const QString title = p == pages ? "Gesamtstunden nach Firmen:" : "Baubesetzung und Stundenlisten:";
        QVERIFY2(text.contains(title), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Seite %1/%2").arg(p).arg(pages)), qPrintable(text));
    }
    const QString all = pdfPageText(file, 0);
    for (const char* piece : {"07:00-16:00 Uhr", "(- 30 min)", "22,00 Mannstunden", "(- 45 min)"})
        QVERIFY2(all.contains(QString::fromUtf8(piece)), piece);
    const QString last = pdfPageText(file, pages);
    QVERIFY(!last.contains("Baustellenbesetzung"));
    // The company used on one report only shows one day; the next check is for a company present
    // on all twelve.
    QVERIFY(last.contains("am Donnerstag, 04.02.2016"));
    QVERIFY(last.contains("vom Montag, 01.02.2016 bis Freitag, 12.02.2016"));

    QStringList expected;
    for (int i = 0; i < 12; ++i) {
        // The words are listed in the order of the rows on paper: heading, first company's
        // comment, second, then the row without a company.
        expected << QStringLiteral("Baustellenbesetzung") << QStringLiteral("Achse%1").arg(i)
                 << QStringLiteral("Stützenbewehrungsabnahmeprotokoll")
                 << QStringLiteral("Kabeltrassen%1").arg(i) << QStringLiteral("Aushilfe%1").arg(i);
        if (i == 3)
            expected << "Kran";
        // Each of the 400 lines must turn up once in sequence, which fails if a page break
        // swallows a line.
        if (i == 5)
            for (int line = 0; line < 400; ++line)
                expected << QStringLiteral("Zeile%1").arg(line);
    }
    expected << "Gesamtstunden"
             << "ohne"
             << "Firmenzuordnung"
             << "Alpha"
             << "Elektro"
             << "Sonnenberg"
             << "Hochbau"
             << "Kleinschmidt";
    const QString missing = firstMissingInOrder(pdfWords(file), expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // One successful print makes exactly one call to the desktop.
    QCOMPARE(KVZDesktop::calls().size(), 1);
}

void TestHourList::longTextsStayInTheirColumns_data()
{
    // The shared setups supply the two columns fetched below, pointSize and margin, so the same
    // texts are printed under different conditions.
    addListSetups();
}

// Read back: every word of the report tables in order, none over another or off the
// print area; the company totals in their three columns, the periods and the hours
// broken at blanks only, never inside a date or a number.
void TestHourList::longTextsStayInTheirColumns()
{
    QFETCH(int, pointSize);
    QFETCH(int, margin);
    applyListSetup(pointSize, margin);
    // Named after the point size, to tell the files of the setups apart.
    const QString file = dir.filePath(QStringLiteral("lang%1.pdf").arg(pointSize));
    KVZFileDialogHelper::setNextFileName(file);
    CKzPrintoutTimeRecording list(nullptr, -1, {});
    QVERIFY(list.printTable(true, bits("000"), bits("01"), true, QDate(2026, 3, 2), QDate(2026, 5, 13), {}, 1,
                            "Neubau -  Baubesetzung.pdf", dir.path()));
    QList<PdfWord> words;
    // An empty string means no fault; otherwise the text describes it and becomes the failure
    // message. The words found are returned with their places for the checks further down.
    const QString fault = readBack(file, list, words);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QString missing = firstMissingInOrder(pdfWords(file), longWords);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // The totals: the pages from the one whose title line names them.
    const int totalsPage = pageTitled(words, list, QStringLiteral("Gesamtstunden"));
    // Must lie behind the first page, because the report tables come before the totals.
    QVERIFY(totalsPage > 1);
    const QList<PdfWord> totals = tableWords(words, list, totalsPage, list.pages);
    // The layout used for printing is still in the list afterwards, so the expected columns are
    // built from the real widths instead of being guessed.
    const std::array<int, 3> widths = list.totalsLayout.widths;
    const QList<PdfColumn> columns =
        pdfColumns(CKzSummaryPrintout::totalsX(list.marginLeft, list.gapWidth, widths), widths);
    const QString astray = firstOutside(totals, columns);
    QVERIFY2(astray.isEmpty(), qPrintable(astray));
    QStringList names, periods, hours;
    // The map runs through its keys in the order QString compares them, which is also the order in
    // which the totals are printed.
    for (auto it = longSpans.cbegin(); it != longSpans.cend(); ++it) {
        names << it.key().split(' ');
        periods << CKzSummaryPrintout::periodText(it.value().first, it.value().second).split(' ');
        hours << QLocale().toString(longHours.value(it.key()), 'f', 2) << QStringLiteral("Mannstunden");
    }
    // Makes sure the data really has a number with a thousands point and a decimal comma. The
    // first firm gets there: 18 rows of 78 are 1404, less 4.5 for the positions in the report and
    // 25 * 1.5 = 37.5 for the reports, is 1362.
    QVERIFY(hours.contains(QStringLiteral("1.362,00")));
    // Names are only searched for in order, while periods and hours below must match word for
    // word. A date or number broken across two lines would read as two words and fail there.
    const QString name = firstMissingInOrder(wordsWithin(totals, columns[0]), names);
    QVERIFY2(name.isEmpty(), qPrintable(name));
    QCOMPARE(wordsWithin(totals, columns[1]), periods);
    QCOMPARE(wordsWithin(totals, columns[2]), hours);
}

KVZ_TEST_MAIN(TestHourList)
#include "tst_hourlist.moc"
