/*
 * Tests the printed list of equipment used on a building site, from the database rows up to the
 * words found in the finished PDF. A diary database filled once in initTestCase() is shared by all
 * tests, which query it through getEquipmentData() for the daily table and
 * getEquipmentCompanyData() for the totals. The layout tests set the members of the printout by
 * hand, while the printing tests run printTable() and read the PDF back. The order of the test
 * functions matters: the test that expects an empty folder comes before those that print into it,
 * and the extra rows of 2026 are added last.
 */
#include "ckzconfig.h"
#include "ckzprintoutequipment.h"
#include "ckzshared.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzlistpaper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzsectionrows.h"
#include "kvzsitetext.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

using namespace KvzTest;
using Column = CKzPrintoutReport::Column;
using Company = CKzPrintoutEquipmentCompanyData;

Q_DECLARE_METATYPE(QList<int>)

namespace {
// Beta and BetaCopy are two ids with one company name. Gone is never inserted, so rows with it
// point to a company that does not exist.
const int Alpha = 10, Beta = 11, BetaCopy = 12, Gone = 99;

// The leftmost character is bit 0, so "010" sets bit 1 only. In the options, bit 0 picks the
// printout's own report instead of the date range, bit 1 adds rows without a company and bit 2
// applies the list of company ids. In the sort bits, bit 1 puts the dates in ascending order.
QBitArray bits(const QString& text)
{
    QBitArray result(text.size());
    for (int i = 0; i < text.size(); ++i)
        result.setBit(i, text.at(i) == QLatin1Char('1'));
    return result;
}

// One line per table row: the three cells "|"-separated, their texts "/"-joined,
// line feeds as "~"; the company block's type line left out.
QStringList tableRows(const Column& c1, const Column& c2, const Column& c3)
{
    const auto cell = [](const QList<CText>& texts) {
        QStringList parts;
        for (const CText& text : texts)
            parts << QString(text.text).remove(QStringLiteral("\n(Rohbau)")).replace('\n', '~');
        return parts.join('/');
    };
    QStringList rows;
    for (int i = 0; i < c1.size(); ++i)
        rows << cell(c1.at(i)) + '|' + cell(c2.value(i)) + '|' + cell(c3.value(i));
    return rows;
}

// The first text of the first two cells of each row: equipment or sums, date.
QStringList heads(const Column& c1, const Column& c2)
{
    QStringList rows;
    for (int i = 0; i < c1.size(); ++i)
        rows << c1.at(i).value(0, CText(QString())).text + '|' + c2.at(i).value(0, CText(QString())).text;
    return rows;
}

// The three totals columns of the companies.
std::array<Column, 3> totalsCells(const CKzPrintoutEquipment& list, const QList<Company>& companies)
{
    std::array<Column, 3> columns;
    for (const Company& company : companies) {
        // Each company gives one row of three cells; they are spread over the columns so that
        // tableRows() can read totals and daily table alike.
        const auto cells = list.companyCells(company);
        for (int k = 0; k < 3; ++k)
            columns[k] << cells[k];
    }
    return columns;
}

// The words of a column's cells, cell by cell.
QStringList wordsOf(const Column& column)
{
    QStringList words;
    for (const QList<CText>& cell : column)
        for (const CText& text : cell)
            words << text.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return words;
}

void addEquipment(int entryId, const QString& equipment, const QVariant& company, const QVariantMap& values)
{
    // Counts on through all reports, so no two rows share a position.
    static int pos = 0;
    QVariantMap row = values;
    // Inserted after the copy, so the two arguments win over entries of the same name in the
    // values.
    row.insert("equipment", equipment);
    row.insert("company_id", company);
    insertRow("entry_equipment", entryId, ++pos, row);
}
} // namespace

class TestEquipmentList : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    QTemporaryDir dir;
    QList<int> reports; // 2014-05-05, -06, -07
    bool longRowsAdded = false;

    void addLongRows();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void rows();
    void selections_data();
    void selections();
    void failedFirstStatementSkipsTheSecond();
    void columnWidths_data();
    void columnWidths();
    void rowNeedingTheRoomLeftStays();
    void totals_data();
    void totals();
    void failedTotalsStatementKeepsTheFirst();
    void emptyRangeLeavesNothing();
    void printsAllWords();
    void longTextsStayInTheirColumns_data();
    void longTextsStayInTheirColumns();
};

void TestEquipmentList::initTestCase()
{
    // Day names and dates are compared as German text, whatever the locale of the machine.
    // cleanupTestCase() sets the C locale again.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CKzShared::setCompanyOutputFormat1Defaults();
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    for (const char* date : {"2014-05-05", "2014-05-06", "2014-05-07"}) {
        reports << diary->addReport();
        setEntry(reports.last(), "inspection_date", date);
    }
    // The three types are left empty or equal on purpose: only name and id tell the companies
    // apart, and for the two Beta rows only the id.
    insertCompany(Alpha, "Alpha Bau", "");
    insertCompany(Beta, "Beta Bau", "");
    insertCompany(BetaCopy, "Beta Bau", "");
    // A null integer, stored as a missing company.
    const QVariant none(QVariant::Int);
    // 480 minutes of operation less 30 of downtime give the 7:30 hours expected in rows(). The
    // seconds of the exit time are not printed.
    addEquipment(reports[0], "Bagger", Alpha,
                 {{"operating_zone", "Achse 1"},
                  {"entry_time", "07:00"},
                  {"exit_time", "15:30:00"},
                  {"operating_time", 480},
                  {"downtime", 30},
                  {"downtime_reasons", "Regen"},
                  {"comment", "Fahrer krank"}});
    // Same machine, company and zone on the next day, which makes a group of two rows with a sum.
    // A downtime of 0 gets no line of its own.
    addEquipment(reports[1], "Bagger", Alpha,
                 {{"operating_zone", "Achse 1"}, {"operating_time", 240}, {"downtime", 0}});
    // More downtime than operation: 0 - 45 minutes must come out as -0:45 and neither as 0 nor as
    // a wrapped clock time.
    addEquipment(reports[0], "Kran", Beta,
                 {{"operating_zone", "Nord"},
                  {"entry_time", "00:00"},
                  {"exit_time", "07:30:45"},
                  {"operating_time", 0},
                  {"downtime", 45}});
    // Joins the group above through the equal company name, but has another zone and no times at
    // all.
    addEquipment(reports[2], "Kran", BetaCopy, {{"operating_zone", "Süd"}});
    addEquipment(reports[2], "Rüttler", Alpha, {{"comment", "Notiz"}});
    addEquipment(reports[1], "Stampfer", Alpha, {{"operating_time", 90}, {"downtime", 30}});
    addEquipment(reports[1], "Walze", none, {{"operating_time", 60}});
    // Refers to the company that was never inserted; the row has to be treated like the one
    // without a company.
    addEquipment(reports[2], "Walze", Gone, {{"operating_time", 30}});

    // To print: twenty reports of 2016, words wider than a column, a note taller than a page.
    QStringList tall;
    for (int i = 0; i < 300; ++i)
        tall << QStringLiteral("Zeile%1").arg(i);
    // The dates lie in 2016, outside the ranges of the 2014 tests, so these rows turn up only
    // where no date filter is set.
    for (int i = 0; i < 20; ++i) {
        const int id = diary->addReport();
        setEntry(id, "inspection_date", QDate(2016, 3, 1).addDays(i).toString(Qt::ISODate));
        addEquipment(id, QStringLiteral("Autobetonpumpenmastverlängerungseinheit%1").arg(i), Alpha,
                     {{"operating_zone", QStringLiteral("Bauabschnitt%1").arg(i)},
                      {"entry_time", "07:00"},
                      {"exit_time", "16:00"},
                      {"operating_time", 540},
                      {"downtime", 15},
                      {"downtime_reasons", QStringLiteral("Stillstandsursachenbeschreibungstext%1").arg(i)},
                      {"comment", i == 7 ? tall.join('\n') : QStringLiteral("Bemerkung%1").arg(i)}});
    }
}

void TestEquipmentList::cleanupTestCase()
{
    diary.reset();
    QLocale::setDefault(QLocale::c());
}

void TestEquipmentList::init()
{
    // The settings and the print configuration are shared by all tests, so each starts from the
    // defaults. The recorded requests of the save dialog are not cleared here, which is why
    // emptyRangeLeavesNothing() counts from its own start.
    QSettings().remove(QStringLiteral("PDFExport"));
    CKzConfig::self()->set_default_values();
    KVZMessageBox::clearShown();
    KVZDesktop::clearCalls();
}

void TestEquipmentList::rows()
{
    CKzPrintoutEquipment list(nullptr, -1, {});
    Column c1, c2, c3;
    QVERIFY(list.getEquipmentData(c1, c2, c3, bits("010"), bits("01"), true, QDate(2014, 5, 5),
                                  QDate(2014, 5, 7), {}));
    // The columns are drawn row by row and must therefore be equally long, spacers and sums
    // included.
    QCOMPARE(c2.size(), c1.size());
    QCOMPARE(c3.size(), c1.size());
    // A group names its equipment, company and zone in its first row; later rows repeat the zone
    // only if it changes, as with Süd. A group of several rows ends with a spacer and a sum, while
    // one with a single row, such as Rüttler, has neither. For Bagger the sum is 8:00 + 4:00 =
    // 12:00 hours, less 0:30 of downtime = 11:30.
    const QStringList expected{
        "Bagger/Alpha Bau/Achse 1|Montag, 05.05.2014/Zugang: 07:00 Uhr  Abgang: 15:30 Uhr~Stillstand: 0:30 "
        "Stunden~"
        "Einsatzzeit: 8:00 Stunden~Leistungszeit: 7:30 Stunden|//Stillstandsgründe: Regen/Notiz: Fahrer "
        "krank",
        "|Dienstag, 06.05.2014/Einsatzzeit: 4:00 Stunden~Leistungszeit: 4:00 Stunden|", "||",
        "Summen:|Stillstand: 0:30 Stunden/Einsatzzeit: 12:00 Stunden/Leistungszeit: 11:30 Stunden|",
        // Two companies of one name are one group; midnight is no entry time.
        "Kran/Beta Bau/Nord|Montag, 05.05.2014/Abgang: 07:30 Uhr~Stillstand: 0:45 Stunden~Einsatzzeit: 0:00 "
        "Stunden~Leistungszeit: -0:45 Stunden|",
        "Süd|Mittwoch, 07.05.2014/|", "||",
        "Summen:|Stillstand: 0:45 Stunden/Einsatzzeit: 0:00 Stunden/Leistungszeit: -0:45 Stunden|",
        "Rüttler/Alpha Bau/|Mittwoch, 07.05.2014/|Notiz: Notiz",
        "Stampfer/Alpha Bau/|Dienstag, 06.05.2014/Stillstand: 0:30 Stunden~Einsatzzeit: 1:30 Stunden~"
        "Leistungszeit: 1:00 Stunden|",
        // Without company, grouped by equipment alone, the deleted company among them.
        "Walze/|Dienstag, 06.05.2014/Einsatzzeit: 1:00 Stunden~Leistungszeit: 1:00 Stunden|",
        "|Mittwoch, 07.05.2014/Einsatzzeit: 0:30 Stunden~Leistungszeit: 0:30 Stunden|", "||",
        "Summen:|Stillstand: 0:00 Stunden/Einsatzzeit: 1:30 Stunden/Leistungszeit: 1:30 Stunden|"};
    QCOMPARE(tableRows(c1, c2, c3), expected);
    // The equipment in the heading font, the zone in the small font, the spacer row without texts.
    QVERIFY(c1[0][0].ownFont && c1[0][0].font.bold());
    QVERIFY(c1[0][2].ownFont && c1[0][2].font.pointSize() < c1[0][0].font.pointSize());
    QVERIFY(!c1[0][1].ownFont);
    QVERIFY(c1[2].isEmpty() && c2[2].isEmpty() && c3[2].isEmpty());
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestEquipmentList::selections_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("dateFilter");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("heads");

    const QString mo = "Montag, 05.05.2014", di = "Dienstag, 06.05.2014", mi = "Mittwoch, 07.05.2014";
    const QDate d1(2014, 5, 5), d2(2014, 5, 6);
    // The later day is given first and both days must still be included. Wednesday is outside,
    // which leaves Kran and Walze with one row each and no sum.
    QTest::newRow("range, reversed")
        << "010"
        << "01" << QList<int>{} << true << d2 << d1
        << QStringList{"Bagger|" + mo, "|" + di,         "|",          "Summen:|Stillstand: 0:30 Stunden",
                       "Kran|" + mo,   "Stampfer|" + di, "Walze|" + di};
    // The equipment stays in alphabetical order, and only the two Bagger days swap. Walze is
    // missing because option bit 1 is clear.
    QTest::newRow("sort bit 1 clear flips only the date")
        << "000"
        << "10" << QList<int>{} << true << d1 << d2
        << QStringList{"Bagger|" + di, "|" + mo,        "|", "Summen:|Stillstand: 0:30 Stunden",
                       "Kran|" + mo,   "Stampfer|" + di};
    // The range asks for Monday, but the rows are those of Wednesday, the report handed to the
    // constructor in selections().
    QTest::newRow("bit 0 ignores the range") << "110"
                                             << "01" << QList<int>{} << true << d1 << d1
                                             << QStringList{"Kran|" + mi, "Rüttler|" + mi, "Walze|" + mi};
    // Only Beta is chosen, so the row of BetaCopy drops out despite the equal name and Kran has no
    // sum. The Walze rows come from the second statement, which does not look at the ids.
    QTest::newRow("bit 2 narrows only the first statement")
        << "011"
        << "01" << QList<int>{Beta} << false << QDate() << QDate()
        << QStringList{"Kran|" + mo, "Walze|" + di, "|" + mi, "|", "Summen:|Stillstand: 0:00 Stunden"};
    QTest::newRow("no rows") << "010"
                             << "01" << QList<int>{} << true << QDate(2000, 1, 1) << QDate(2000, 1, 2)
                             << QStringList{};
}

void TestEquipmentList::selections()
{
    QFETCH(QString, options);
    QFETCH(QString, sort);
    QFETCH(QList<int>, ids);
    QFETCH(bool, dateFilter);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, heads);
    CKzPrintoutEquipment list(nullptr, reports[2], {});
    Column c1, c2, c3;
    // Finding no rows is a success too: the call returns true and leaves the columns empty.
    QVERIFY(list.getEquipmentData(c1, c2, c3, bits(options), bits(sort), dateFilter, from, to, ids));
    // The fetched variable hides the function of the same name, so the function needs the leading
    // colons.
    QCOMPARE(::heads(c1, c2), heads);
}

void TestEquipmentList::failedFirstStatementSkipsTheSecond()
{
    QSqlDatabase db = *KVZDocument::database();
    QVERIFY(db.transaction());
    // Takes the company table away from the first statement. The rollback gives it its name back
    // before the remaining checks, since later tests use the same database.
    exec("ALTER TABLE company RENAME TO company_gone");
    CKzPrintoutEquipment list(nullptr, -1, {});
    Column c1, c2, c3;
    QVERIFY(!list.getEquipmentData(c1, c2, c3, bits("010"), bits("01"), false, QDate(), QDate(), {}));
    QVERIFY(db.rollback());
    QVERIFY(c1.isEmpty());
    // One box for the first statement; a second attempt would have brought another.
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    const QString text = KVZMessageBox::lastShown().text;
    QVERIFY2(text.contains("CKzPrintoutEquipment") && text.contains("getEquipmentData") &&
                 text.contains("814"),
             qPrintable(text));
}

void TestEquipmentList::columnWidths_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QList<int>>("widths");
    // Print width 1000, gap 20: room 980, first at most 310, second at most (980 - w1 - 50) / 2.
    QTest::newRow("narrow cells") << 100 << 200 << QList<int>{100, 200, 630};
    // (980 - 50) / 3 = 310 for the first column, (980 - 310 - 50) / 2 = 310 for the second, and
    // the remaining 310 for the third.
    QTest::newRow("wide cells capped") << 900 << 900 << QList<int>{310, 310, 310};
}

void TestEquipmentList::columnWidths()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QList<int>, widths);
    QList<int> asked;
    // Both functions note the width they are offered and answer with the wanted one. The first
    // offer has to be the cap of 310 already, so that texts are measured wrapped to what they can
    // get.
    const std::array<int, 3> w = CKzPrintoutEquipment::columnWidths(
        1000, 20, [&](int width) { return asked << width, first; },
        [&](int width) { return asked << width, second; });
    QCOMPARE((QList<int>{w[0], w[1], w[2]}), widths);
    QCOMPARE(asked.first(), 310);

    // On a painter: the widths stay within their caps and fill the line.
    CKzPrintoutEquipment list(nullptr, -1, {});
    QImage image(1200, 1700, QImage::Format_RGB32);
    QPainter painter(&image);
    list.printWidth = 1100;
    list.gapWidth = 20;
    list.contentBottom = 1600;
    Column c1, c2, c3;
    list.getEquipmentData(c1, c2, c3, bits("010"), bits("01"), false, QDate(), QDate(), {});
    // 300 characters without a blank cannot be narrowed by wrapping, which pushes the first column
    // against its cap.
    c1 << QList<CText>{CText(QString(300, QLatin1Char('x')))};
    int w1 = 0, w2 = 0, w3 = 0;
    list.calcColumnWidths(painter, c1, c2, c3, w1, w2, w3);
    QVERIFY(w1 > 0 && w1 <= int((1080 - 50) / 3));
    QVERIFY(w2 > 0 && w2 <= int((1080 - w1 - 50) * 0.5));
    // The print width of 1100 less the gap of 20 leaves 1080, and the third column takes whatever
    // the other two and the fixed 50 leave over.
    QCOMPARE(w1 + w2 + w3 + 50, 1080);
}

// A row needing exactly the room left stays on the page, one pixel more moves it.
void TestEquipmentList::rowNeedingTheRoomLeftStays()
{
    CKzPrintoutEquipment list(nullptr, -1, {});
    QImage image(1200, 1700, QImage::Format_RGB32);
    QPainter painter(&image);
    list.marginLeft = 50;
    list.printWidth = 1100;
    list.contentTop = 100;
    list.contentBottom = 1600;
    list.title = QStringLiteral("Titel");
    // The font has to be set before the test text is measured, because gap and line height are
    // taken from that rectangle.
    painter.setFont(list.contentsFont);
    const QRect test = list.text_area_sl(painter, CKzPrintout::TestText);
    list.gapWidth = test.width();
    list.lineHeight = test.height();
    list.halfLineHeight = test.height() / 2;
    list.drawingPass = false;
    const Column c1{{CText("Bagger")}, {CText("Walze")}};
    const Column c2{{CText("Montag"), CText("Einsatzzeit: 1:00 Stunden")},
                    {CText("Dienstag"), CText("Einsatzzeit: 2:00 Stunden\nLeistungszeit: 2:00 Stunden")}};
    const Column c3{{}, {}};
    // Lays out the first row alone; curY then tells where the second one will start.
    list.drawTable(painter, Column{c1[0]}, Column{c2[0]}, Column{c3[0]}, 300, 400, 300);
    const int second = list.curY;
    // The taller of the two filled cells decides the height of the row; the third column is empty.
    const int height = std::max(
        list.cellRect4Workforce(painter, list.contentsFont, 300, c1[1], Qt::AlignLeft | Qt::TextWordWrap)
            .height(),
        list.cellRect4Workforce(painter, list.contentsFont, 400, c2[1], Qt::AlignLeft | Qt::TextDontClip)
            .height());
    for (const int more : {0, 1}) {
        // contentBottom is the last usable pixel, hence the - 1. For a start at 300 and a height
        // of 60 the row ends at 359: with that bottom it stays on page 1, with 358 it moves to
        // page 2.
        list.contentBottom = second + height - 1 - more;
        QVERIFY(list.drawTable(painter, c1, c2, c3, 300, 400, 300));
        QCOMPARE(list.page, 1 + more);
    }
}

void TestEquipmentList::totals_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("rows");

    // A machine used on several days gets "vom ... bis", one used on a single day "am". Without
    // downtime the line is left out, unlike the sums of the daily table, which print 0:00.
    const QString bagger =
        "Alpha Bau/Bagger|vom Montag, 05.05.2014 bis Dienstag, 06.05.2014|Stillstand: 0:30 "
        "Stunden/Einsatzzeiten: 12:00 Stunden/Leistungszeiten: 11:30 Stunden";
    const QString ruettler =
        "Alpha Bau/Rüttler|am Mittwoch, 07.05.2014|Einsatzzeiten: 0:00 Stunden/Leistungszeiten: 0:00 Stunden";
    const QString stampfer =
        "Alpha Bau/Stampfer|am Dienstag, 06.05.2014|Stillstand: 0:30 Stunden/Einsatzzeiten: "
        "1:30 Stunden/Leistungszeiten: 1:00 Stunden";
    // The rows of both Beta ids are added up under one name. The Wednesday row has no times, but
    // it still stretches the period to that day.
    const QString kran = "Beta Bau/Kran|vom Montag, 05.05.2014 bis Mittwoch, 07.05.2014|Stillstand: 0:45 "
                         "Stunden/Einsatzzeiten: 0:00 Stunden/Leistungszeiten: -0:45 Stunden";
    const QString walze = "/Walze|vom Dienstag, 06.05.2014 bis Mittwoch, 07.05.2014|Einsatzzeiten: 1:30 "
                          "Stunden/Leistungszeiten: 1:30 Stunden";
    // Sorted by company first and equipment second, while the daily table goes by equipment alone.
    QTest::newRow("with rows without company last")
        << "010" << QList<int>{} << QStringList{bagger, ruettler, stampfer, kran, walze};
    QTest::newRow("without them") << "000" << QList<int>{} << QStringList{bagger, ruettler, stampfer, kran};
    // Both ids are needed to reach Wednesday. Walze appears though it belongs to neither, because
    // option bit 1 is set.
    QTest::newRow("chosen company") << "011" << QList<int>{Beta, BetaCopy} << QStringList{kran, walze};
}

void TestEquipmentList::totals()
{
    QFETCH(QString, options);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, rows);
    CKzPrintoutEquipment list(nullptr, -1, {});
    QList<Company> companies;
    // The range is given backwards on purpose and must work as in the daily table.
    list.getEquipmentCompanyData(bits(options), bits("00"), true, QDate(2014, 5, 7), QDate(2014, 5, 5), ids,
                                 companies);
    const auto [c1, c2, c3] = totalsCells(list, companies);
    QCOMPARE(tableRows(c1, c2, c3), rows);
}

void TestEquipmentList::failedTotalsStatementKeepsTheFirst()
{
    CKzPrintoutEquipment list(nullptr, -1, {});
    // Names a table that does not exist, so only the statement for rows without a company fails.
    list.anonymousTotalsStatement = QStringLiteral("SELECT equipment FROM no_such_table WHERE 1");
    QList<Company> companies;
    list.getEquipmentCompanyData(bits("010"), bits("01"), true, QDate(2014, 5, 5), QDate(2014, 5, 7), {},
                                 companies);
    // Bagger, Rüttler and Stampfer of Alpha and Kran of Beta, all read before the failure, have to
    // survive it.
    QCOMPARE(companies.size(), 4);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QVERIFY(KVZMessageBox::lastShown().text.contains("getEquipmentCompanyData"));
}

void TestEquipmentList::emptyRangeLeavesNothing()
{
    const QString file = dir.filePath(QStringLiteral("leer.pdf"));
    KVZFileDialogHelper::setNextFileName(file);
    const int requests = KVZFileDialogHelper::requests().size();
    CKzPrintoutEquipment list(nullptr, -1, {});
    QVERIFY(!list.printTable(true, bits("010"), bits("01"), true, QDate(2000, 1, 1), QDate(2000, 1, 2), {}, 1,
                             "Neubau -  Geräteeinsatz.pdf", dir.path()));
    // The save dialog came first, then the box; no file, no viewer, no busy cursor.
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests + 1);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Geräteeinsatz drucken"));
    QCOMPARE(KVZMessageBox::lastShown().text,
             QStringLiteral("Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!"));
    QVERIFY(!QFile::exists(file));
    // Looks for files under other names as well. This holds only while no earlier test has printed
    // into the shared folder, so the function must be declared before the printing ones.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(KVZDesktop::calls().isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestEquipmentList::printsAllWords()
{
    const QString file = dir.filePath(QStringLiteral("geraete.pdf"));
    KVZFileDialogHelper::setNextFileName(file);
    CKzPrintoutEquipment list(nullptr, -1, {});
    // Without a date filter the rows of 2014 and 2016 are both printed, which gives the table its
    // several pages.
    QVERIFY(list.printTable(true, bits("010"), bits("01"), false, QDate(), QDate(), {}, 1,
                            "Neubau -  Geräteeinsatz.pdf", dir.path()));
    QVERIFY(KVZMessageBox::shown().isEmpty());
    const int pages = pdfPages(file);
    QCOMPARE(pages, list.pages);
    QVERIFY(pages >= 4);
    int totalsPages = 0;
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfPageText(file, p);
        const bool totals = text.contains("Geräteeinsatz nach Firmen");
        totalsPages += totals ? 1 : 0;
        // Exactly one of the two titles must stand on each page, so table and totals never share
        // one.
        QVERIFY2(totals != text.contains("Geräteeinsatz Zusammenfassung"), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Seite %1/%2").arg(p).arg(pages)), qPrintable(text));
    }
    QVERIFY(totalsPages >= 1 && pdfPageText(file, pages).contains("Geräteeinsatz nach Firmen"));
    // The totals come last, so with 5 pages of which 2 are totals they begin on page 4. Entry
    // times belong to the table only and must not appear there.
    QVERIFY(!pdfPageText(file, pages - totalsPages + 1).contains("Zugang"));
    const QString all = pdfPageText(file, 0);
    for (const char* piece : {"Zugang: 07:00 Uhr", "Abgang: 15:30 Uhr", "Stillstand: 0:30 Stunden",
                              "Einsatzzeit: 12:00 Stunden", "Leistungszeit: 11:30 Stunden", "Summen:"})
        QVERIFY2(all.contains(QString::fromUtf8(piece)), piece);

    // The table runs by equipment name: the pumps (as text, 0, 1, 10, ...) before the 2014 rows.
    QStringList pumps;
    for (int i = 0; i < 20; ++i)
        pumps << QString::number(i);
    pumps.sort();
    QStringList expected;
    for (const QString& i : pumps) {
        // Only some words of each row are listed, in the order in which its columns are printed;
        // dates, zones and times in between are passed over.
        expected << "Autobetonpumpenmastverlängerungseinheit" + i
                 << "Stillstandsursachenbeschreibungstext" + i;
        // The note that is taller than a page: all its 300 lines have to be found in sequence
        // across the page breaks.
        if (i == "7")
            for (int line = 0; line < 300; ++line)
                expected << QStringLiteral("Zeile%1").arg(line);
        else
            expected << "Bemerkung" + i;
    }
    expected << "Bagger"
             << "Kran"
             << "Rüttler"
             << "Stampfer";
    // The word Geräteeinsatz after the last machine is the title of the totals. Kran follows
    // Bagger there because Beta comes after Alpha.
    expected << "Walze"
             << "Geräteeinsatz"
             << "Bagger"
             << "Kran"
             << "Walze";
    const QString missing = firstMissingInOrder(pdfWords(file), expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // The finished file is handed to the desktop once.
    QCOMPARE(KVZDesktop::calls().size(), 1);
}

// In 2026, once for the read-back runs, which come last: long German names, zones,
// reasons and notes, and entry and exit times.
void TestEquipmentList::addLongRows()
{
    // Called for every row of the data table, but the database may receive the rows only once.
    // They are not added in initTestCase(), because printsAllWords() has no date filter and would
    // print them too.
    if (longRowsAdded)
        return;
    longRowsAdded = true;
    SiteText text(87);
    insertCompany(60,
                  "ARGE Wohnanlage Am Ölberg: Bäuerle & Söhne Hoch- und Tiefbau GmbH / Straßburger "
                  "Tief- und Kanalbau",
                  "");
    // A name without a blank, which has to be broken inside the word to stay in its column.
    insertCompany(61, text.wideWord(80), "");
    const QStringList machines{"Autobetonpumpe mit 42-Meter-Mast", text.wideWord(80), "Kettenbagger",
                               "Turmdrehkran Liebherr-Nachbau", "Rüttelplatte"};
    for (int r = 0; r < 30; ++r) {
        const int id = diary->addReport();
        // Integer division spaces the days 0, 2, 5, 7 and so on. The last report, r = 29, falls 72
        // days after the first, on 2026-05-13.
        setEntry(id, "inspection_date", QDate(2026, 3, 2).addDays(r * 5 / 2).toString(Qt::ISODate));
        // Machine and company both depend on r + k, modulo 5 and 2, so each of the five machines
        // occurs with either company and forms two groups.
        for (int k = 0; k < 2; ++k)
            addEquipment(id, machines.at((r + k) % machines.size()), 60 + (r + k) % 2,
                         {{"operating_zone", text.sentence(4).chopped(1)},
                          {"entry_time", "07:00"},
                          {"exit_time", "15:30"},
                          {"operating_time", 510 - 15 * k},
                          {"downtime", 30 * (r % 3)},
                          {"downtime_reasons", r % 5 == 2 ? text.wideWord(80) : text.sentence()},
                          {"comment", text.paragraphs(2)}});
    }
}

void TestEquipmentList::longTextsStayInTheirColumns_data()
{
    // Supplies the pointSize and margin columns that the test fetches.
    addListSetups();
}

// Read back: every word of every cell in its column in order, none beyond its column
// (the times column wraps where it is narrower than its lines) or over another; the
// totals in their three columns with their dates and times whole.
void TestEquipmentList::longTextsStayInTheirColumns()
{
    QFETCH(int, pointSize);
    QFETCH(int, margin);
    // init() runs before each row as well, so the setup has to be applied here every time.
    applyListSetup(pointSize, margin);
    addLongRows();
    // Exactly the first and the last day written by addLongRows(), so no other rows of the diary
    // get in.
    const QDate from(2026, 3, 2), to(2026, 5, 13);
    const QString file = dir.filePath(QStringLiteral("lang%1.pdf").arg(pointSize));
    KVZFileDialogHelper::setNextFileName(file);
    CKzPrintoutEquipment list(nullptr, -1, {});
    QVERIFY(list.printTable(true, bits("000"), bits("01"), true, from, to, {}, 1,
                            "Neubau -  Geräteeinsatz.pdf", dir.path()));
    QList<PdfWord> words;
    const QString fault = readBack(file, list, words);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Everything before this page is the daily table. A value above 1 makes sure that there is at
    // least one such page to check.
    const int totalsPage = pageTitled(words, list, QStringLiteral("Firmen"));
    QVERIFY(totalsPage > 1);
    Column c1, c2, c3;
    // Runs the printed query once more with the same bits and dates, to have the cell texts that
    // the PDF must contain.
    QVERIFY(list.getEquipmentData(c1, c2, c3, bits("000"), bits("01"), true, from, to, {}));
    const QList<PdfWord> table = tableWords(words, list, 1, totalsPage - 1);
    // The column positions come from the printout's own function and the widths it kept from
    // printing, so the check follows each font size and margin.
    const QList<PdfColumn> columns = pdfColumns(
        CKzPrintoutEquipment::columnX(list.marginLeft + list.headingWidth, list.gapWidth, list.tableWidths),
        list.tableWidths);
    // Has to precede the word check: that one collects words column by column and would not say
    // that a word lies outside all of them.
    const QString astray = firstOutside(table, columns);
    QVERIFY2(astray.isEmpty(), qPrintable(astray));
    const std::array<const Column*, 3> cells{&c1, &c2, &c3};
    for (int k = 0; k < 3; ++k) {
        const QString missing = firstMissingInOrder(wordsWithin(table, columns.at(k)), wordsOf(*cells[k]));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("column %1: %2").arg(k + 1).arg(missing)));
    }

    // The totals go through the same steps as the table: expected cells, words of their pages,
    // column positions, then strays.
    QList<Company> companies;
    list.getEquipmentCompanyData(bits("000"), bits("01"), true, from, to, {}, companies);
    const auto [t1, t2, t3] = totalsCells(list, companies);
    const QList<PdfWord> totals = tableWords(words, list, totalsPage, list.pages);
    const QList<PdfColumn> totalsColumns =
        pdfColumns(CKzSummaryPrintout::totalsX(list.marginLeft, list.gapWidth, list.totalsLayout.widths),
                   list.totalsLayout.widths);
    const QString totalsAstray = firstOutside(totals, totalsColumns);
    QVERIFY2(totalsAstray.isEmpty(), qPrintable(totalsAstray));
    const QString name = firstMissingInOrder(wordsWithin(totals, totalsColumns[0]), wordsOf(t1));
    QVERIFY2(name.isEmpty(), qPrintable(name));
    // Names need only appear in order, but dates and times must match word for word, with nothing
    // missing and nothing extra.
    QCOMPARE(wordsWithin(totals, totalsColumns[1]), wordsOf(t2));
    QCOMPARE(wordsWithin(totals, totalsColumns[2]), wordsOf(t3));
}

KVZ_TEST_MAIN(TestEquipmentList)
#include "tst_equipmentlist.moc"
