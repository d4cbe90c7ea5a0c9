/*
 * Checks how the report's table columns get their widths and how the tables built on them break
 * over pages. The width tests call CKzColumnWidths directly with pixel numbers and lambdas that
 * answer fixed text widths, so their results don't depend on a font. The table tests run one
 * drawing method of CKzPrintoutReport through KvzTest::SectionRun, compare the state after each
 * pass, and then read the words back from the PDF. A last test prints a complete report from
 * database rows. The tests share one diary fixture and a temporary directory, both set up before
 * the first test, while settings and recorded message boxes are reset before each one.
 */
#include "ckzcolumnwidths.h"
#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "kvzdiaryfixture.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzsectionrows.h"
#include "kvzsectionrun.h"
#include "kvztestsupport.h"

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
using Widths3 = std::array<int, 3>;
using Widths4 = std::array<int, 4>;
using Widths6 = std::array<int, 6>;
using Column = QList<QList<CText>>;

// Single-line cells of numbered words: "<prefix>1" to "<prefix><count>".
Column lines(const QString& prefix, int count)
{
    // The outer list holds the rows and each inner list the texts of one cell, so a column from
    // here has one text per row. A count of 0 gives a column without rows, which the table tests
    // use as their empty case.
    Column column;
    for (int i = 1; i <= count; ++i)
        column << QList<CText>{CText(prefix + QString::number(i))};
    return column;
}
} // namespace

// The aliases are needed because the comma in std::array<int, 3> would split the macro argument in
// two. The declarations let addColumn and QFETCH carry the arrays, and they must stand outside the
// anonymous namespace because they specialize a Qt template.
Q_DECLARE_METATYPE(Widths3)
Q_DECLARE_METATYPE(Widths4)
Q_DECLARE_METATYPE(Widths6)

class TestReportColumns : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // The PDFs go here and disappear with the test object. Each table test uses its own file name,
    // so a test doesn't read the output of another.
    QTemporaryDir dir;
    // The report that the SectionRun tests print into. It stays -1 until initTestCase() has
    // created one; wholeReportToPdf() adds a report of its own, so its rows don't reach the
    // others.
    int entry = -1;

private slots:
    // Qt Test calls initTestCase() once, init() before each test function and each of its data
    // rows, and the tests in the order of declaration. A slot ending in _data supplies the rows
    // for the slot of the same name without that ending, so the two must be renamed together.
    void initTestCase();
    void init();

    void threeColumnWidths_data();
    void threeColumnWidths();
    void fourColumnWidths_data();
    void fourColumnWidths();
    void workforceWidths_data();
    void workforceWidths();
    void equipmentWidths_data();
    void equipmentWidths();

    void fontFallback_data();
    void fontFallback();

    void threeColumnTable_data();
    void threeColumnTable();
    void fourColumnTable_data();
    void fourColumnTable();
    void emptySections_data();
    void emptySections();
    void workforceRowTallerThanAPage();
    void equipmentRowsMoveWhole();
    void wholeReportToPdf();
};

void TestReportColumns::initTestCase()
{
    // The expected texts are German, such as "7,50 Mannstunden" with a decimal comma, so the
    // default locale is fixed before the fixture exists instead of being taken from the machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    diary = std::make_unique<KvzTest::DiaryFixture>();
    QVERIFY(diary->created());
    entry = diary->addReport();
    QVERIFY(entry > 0);
}

void TestReportColumns::init()
{
    // The configuration and the list of shown boxes outlive a single test. Without the reset, the
    // tests that count boxes would also count those of an earlier row.
    CKzConfig::self()->set_default_values();
    KVZMessageBox::clearShown();
}

void TestReportColumns::threeColumnWidths_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<Widths3>("minimums");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("r3");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<Widths3>("widths");
    // No column needs more than its share: 900 * 0.2 = 180, 900 * 0.6 = 540, and 180 again.
    QTest::newRow("by ratio") << 900 << Widths3{100, 100, 100} << 0.2 << 0.6 << 0.2 << true
                              << Widths3{180, 540, 180};
    // Column 1 needs 300 but its share is 180, so it gets 300. The remaining 600 is divided by the
    // other two ratios, 0.6 to 0.2, which gives 450 and 150.
    QTest::newRow("first short") << 900 << Widths3{300, 100, 100} << 0.2 << 0.6 << 0.2 << true
                                 << Widths3{300, 450, 150};
    // After column 1 has taken 300, column 2 would get 450 of the remaining 600 but needs 550. It
    // gets its minimum too, and column 3 is left with 50, exactly what it needs.
    QTest::newRow("two short") << 900 << Widths3{300, 550, 50} << 0.2 << 0.6 << 0.2 << true
                               << Widths3{300, 550, 50};
    // Each share is 180 and each minimum 200. The first two columns get their minimum and the last
    // one takes what is left, 900 - 400 = 500, so the widths fill the table even though the ratios
    // add up to only 0.6.
    QTest::newRow("three short") << 900 << Widths3{200, 200, 200} << 0.2 << 0.2 << 0.2 << true
                                 << Widths3{200, 200, 500};
    QTest::newRow("minimums fill the width")
        << 900 << Widths3{300, 300, 300} << 0.2 << 0.6 << 0.2 << true << Widths3{300, 300, 300};
    // The limit is exact: minimums of 900 in the row before still fit, while 400 + 400 + 101 = 901
    // is one pixel too many and is refused.
    QTest::newRow("minimums over the width")
        << 900 << Widths3{400, 400, 101} << 0.2 << 0.6 << 0.2 << false << Widths3{};
    // The minimums would fit easily here; the refusal comes from the ratios, which add up to 1.5.
    QTest::newRow("ratios over one") << 900 << Widths3{10, 10, 10} << 0.5 << 0.5 << 0.5 << false << Widths3{};
    QTest::newRow("telephone ratios")
        << 1000 << Widths3{50, 50, 50} << 0.42 << 0.42 << 0.16 << true << Widths3{420, 420, 160};
}

void TestReportColumns::threeColumnWidths()
{
    QFETCH(int, available);
    QFETCH(Widths3, minimums);
    QFETCH(double, r1);
    QFETCH(double, r2);
    QFETCH(double, r3);
    QFETCH(bool, fits);
    QFETCH(Widths3, widths);
    const CKzColumnWidths::Three result = CKzColumnWidths::threeColumns(available, minimums, {r1, r2, r3});
    QCOMPARE(result.fits, fits);
    // When the widths don't fit, only the flag is checked. The empty Widths3 in those rows is a
    // filler and says nothing about what the result holds.
    if (fits)
        QCOMPARE(result.widths, widths);
}

void TestReportColumns::fourColumnWidths_data()
{
    // The table is 1000 px wide in each row. Alignments 0 and 3 and the unknown 7 give fixed
    // shares, whereas 1 and 2 fit the columns to their text from the left or from the right.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<Widths4>("empty"); // 1 for an empty column
    QTest::addColumn<int>("widest");    // every column's widest line, when it wraps at its share
    QTest::addColumn<Widths4>("widths");
    QTest::newRow("wide first") << 3 << Widths4{} << 0 << Widths4{400, 200, 200, 200};
    QTest::newRow("quarters") << 0 << Widths4{} << 0 << Widths4{250, 250, 250, 250};
    // An alignment outside the known values falls back to quarters, and the empty second column
    // still keeps its 250.
    QTest::newRow("unknown alignment") << 7 << Widths4{0, 1, 0, 0} << 0 << Widths4{250, 250, 250, 250};
    QTest::newRow("fitted from the left") << 1 << Widths4{} << 100 << Widths4{100, 100, 100, 700};
    // The text is wider than any share, so each column is capped at an equal part of what is left.
    // Column 1 gets 1000 / 4 = 250, the empty column 2 gets 0, and the remaining 750 is halved
    // into 375 and 375.
    QTest::newRow("left, second empty") << 1 << Widths4{0, 1, 0, 0} << 5000 << Widths4{250, 0, 375, 375};
    QTest::newRow("fitted from the right") << 2 << Widths4{} << 100 << Widths4{700, 100, 100, 100};
    // Working from the right, columns 4, 3 and 2 get 1000 / 4, 750 / 3 and 500 / 2, each 250.
    // Column 1 is empty and stays at 0, so the last 250 px are given to no column and the widths
    // add up to 750.
    QTest::newRow("right, first empty") << 2 << Widths4{1, 0, 0, 0} << 5000 << Widths4{0, 250, 250, 250};
}

void TestReportColumns::fourColumnWidths()
{
    QFETCH(int, alignment);
    QFETCH(Widths4, empty);
    QFETCH(int, widest);
    QFETCH(Widths4, widths);
    const std::array<bool, 4> isEmpty{empty[0] == 1, empty[1] == 1, empty[2] == 1, empty[3] == 1};
    // The lambda takes the place of text measuring and answers the same width for each column,
    // whatever share it is offered. Asking it about an empty column fails the test, because such a
    // column has no text to measure.
    const Widths4 result = CKzColumnWidths::fourColumns(1000, alignment, isEmpty, [&](int column, int) {
        if (isEmpty[column])
            QTest::qFail("an empty column measured", __FILE__, __LINE__);
        return widest;
    });
    QCOMPARE(result, widths);
}

void TestReportColumns::workforceWidths_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("othersSum"); // columns 2 to 6 as 40/80/60/30/70 scaled to this sum
    QTest::addColumn<int>("widestCompany");
    QTest::addColumn<int>("askedWidth");
    QTest::addColumn<Widths6>("widths");
    // The gaps between the six columns are 1, 0.5, 1, 0.2 and 0.5 times the gap, 3.2 in all. With
    // gap 10 that is 32 px, so column 1 is offered 1000 - 280 - 32 = 688. Column 2 then starts at
    // 210 + 688 + 10 = 908 and column 3 at 908 + 40 + 5 = 953.
    QTest::addColumn<Widths6>("x");
    // Room to spare: column 1 takes it all and the row ends at the right edge (1210).
    QTest::newRow("slack") << 10 << 280 << 300 << 688 << Widths6{688, 40, 80, 60, 30, 70}
                           << Widths6{210, 908, 953, 1043, 1105, 1140};
    // Odd gap: the gap factors 0.5 and 0.2 truncate.
    QTest::newRow("odd gap") << 15 << 280 << 300 << 672 << Widths6{672, 40, 80, 60, 30, 70}
                             << Widths6{215, 902, 949, 1044, 1107, 1144};
    // Too little room: column 1 narrows, but not below 150 px.
    QTest::newRow("floor") << 10 << 900 << 300 << 68 << Widths6{150, 129, 257, 193, 96, 225}
                           << Widths6{210, 370, 504, 771, 966, 1067};
    // Positive slack keeps a narrow column 1 as it is.
    QTest::newRow("no floor with slack") << 10 << 900 << 20 << 68 << Widths6{68, 129, 257, 193, 96, 225}
                                         << Widths6{210, 288, 422, 689, 884, 985};
}

void TestReportColumns::workforceWidths()
{
    QFETCH(int, gap);
    QFETCH(int, othersSum);
    QFETCH(int, widestCompany);
    QFETCH(int, askedWidth);
    QFETCH(Widths6, widths);
    QFETCH(Widths6, x);
    // The number in othersSum only selects one of two fixed sets: 280 means this one, and any
    // other value means the set that adds up to 900. A data row with a third sum would need its
    // own set here.
    std::array<int, 5> others{40, 80, 60, 30, 70};
    if (othersSum != 280)
        others = {129, 257, 193, 96, 225}; // 900
    // Records the width at which column 1 is measured. The starting value of -1 makes the
    // comparison fail if the measuring never happens.
    int asked = -1;
    const CKzColumnWidths::Workforce result =
        CKzColumnWidths::workforce(0, 200, gap, 1000, others, true, [&](int width) {
            asked = width;
            return widestCompany;
        });
    QCOMPARE(asked, askedWidth);
    QCOMPARE(result.widths, widths);
    QCOMPARE(result.x, x);
}

void TestReportColumns::equipmentWidths_data()
{
    QTest::addColumn<Widths3>("hasText");
    QTest::addColumn<bool>("showEmpty");
    QTest::addColumn<int>("widestTime");
    QTest::addColumn<Widths3>("widths");
    QTest::addColumn<Widths3>("x");
    QTest::addColumn<bool>("ruleA");
    // A column that stands alone gets the full 1000 px, with no gap taken off.
    QTest::addColumn<bool>("ruleB");
    // Table width 1000 from x 100, gap 20.
    QTest::newRow("notes only") << Widths3{0, 0, 1} << false << 0 << Widths3{0, 0, 1000}
                                << Widths3{100, 100, 100} << false << false;
    QTest::newRow("times only") << Widths3{0, 1, 0} << false << 0 << Widths3{0, 1000, 0}
                                << Widths3{100, 100, 1120} << false << false;
    // Without times, the two gaps are still taken off and the other 960 px halved. The notes start
    // at 100 + 480 + 20 = 600; the unused times column has width 0 and the same x.
    QTest::newRow("equipment and notes")
        << Widths3{1, 0, 1} << false << 0 << Widths3{480, 0, 480} << Widths3{100, 600, 600} << true << false;
    // The times keep their 301 px and the rest is halved with truncation: (960 - 301) / 2 = 329.
    // The columns start at 100, 100 + 329 + 20 = 449 and 449 + 301 + 20 = 770.
    QTest::newRow("all three") << Widths3{1, 1, 1} << false << 301 << Widths3{329, 301, 329}
                               << Widths3{100, 449, 770} << true << true;
    QTest::newRow("times and notes") << Widths3{0, 1, 1} << false << 300 << Widths3{0, 300, 660}
                                     << Widths3{100, 100, 420} << false << true;
    // The width of the times is capped at the 960 px available, which leaves nothing for the
    // columns beside them. Both rules are still expected because all three columns hold text.
    QTest::newRow("time line too wide")
        << Widths3{1, 1, 1} << false << 5000 << Widths3{0, 960, 0} << Widths3{100, 120, 1100} << true << true;
    QTest::newRow("empty shown") << Widths3{0, 0, 0} << true << 0 << Widths3{480, 0, 480}
                                 << Widths3{100, 100, 100} << false << false;
    // Showing empty categories takes precedence over the layout for a single column: the notes get
    // 480 px here, not the 1000 of "notes only".
    QTest::newRow("one column shown")
        << Widths3{0, 0, 1} << true << 0 << Widths3{480, 0, 480} << Widths3{100, 100, 100} << false << false;
}

void TestReportColumns::equipmentWidths()
{
    QFETCH(Widths3, hasText);
    QFETCH(bool, showEmpty);
    QFETCH(int, widestTime);
    QFETCH(Widths3, widths);
    QFETCH(Widths3, x);
    QFETCH(bool, ruleA);
    QFETCH(bool, ruleB);
    const CKzColumnWidths::Equipment result = CKzColumnWidths::equipment(
        100, 1000, 20, {hasText[0] == 1, hasText[1] == 1, hasText[2] == 1}, showEmpty, [&](int width) {
            // QCOMPARE leaves its function with a plain return, which a lambda returning int can't
            // contain, so it sits in a void lambda of its own. A mismatch is recorded and the
            // width is still returned. The 960 is the table width less two gaps of 20.
            [&] { QCOMPARE(width, 960); }();
            return widestTime;
        });
    QCOMPARE(result.widths, widths);
    QCOMPARE(result.x, x);
    QCOMPARE(result.ruleA, ruleA);
    QCOMPARE(result.ruleB, ruleB);
}

void TestReportColumns::fontFallback_data()
{
    // The columns describe one call: the sizes tried in order, the answer, and the box it leaves.
    // The answer is 0 for nothing printed, 1 for printed at the entry size and 2 for printed at a
    // reduced size.
    QTest::addColumn<int>("pointSize"); // -1: a font of 12 px
    QTest::addColumn<int>("fitsAt");    // 0: never, -1: nothing to print
    QTest::addColumn<QList<int>>("tried");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("forcedAt"); // size of the layout that breaks words, 0 for none
    QTest::addColumn<int>("box");      // icon of the one box of the drawing pass, 0 for none

    QTest::newRow("fits") << 9 << 9 << QList<int>{9} << 1 << 0 << 0;
    QTest::newRow("fits at 7") << 9 << 7 << QList<int>{9, 8, 7} << 2 << 0 << int(QMessageBox::Warning);
    // Sizes go down one point at a time and stop at 6. If even that fails, the section is still
    // printed, at 6 points with words broken, and the box becomes Critical instead of Warning.
    QTest::newRow("never fits") << 9 << 0 << QList<int>{9, 8, 7, 6} << 2 << 6 << int(QMessageBox::Critical);
    // A font that starts at 6 points or less isn't reduced further. It gets one try and then the
    // layout that breaks words at the same size, hence answer 1 and not 2.
    QTest::newRow("six points") << 6 << 0 << QList<int>{6} << 1 << 6 << int(QMessageBox::Critical);
    QTest::newRow("five points") << 5 << 0 << QList<int>{5} << 1 << 5 << int(QMessageBox::Critical);
    // A font set in pixels reports a point size of -1, so there is no size to count down from. It
    // is tried once and then used unchanged.
    QTest::newRow("pixel font") << -1 << 0 << QList<int>{-1} << 1 << -1 << int(QMessageBox::Critical);
    QTest::newRow("nothing to print") << 9 << -1 << QList<int>{9} << 0 << 0 << 0;
}

void TestReportColumns::fontFallback()
{
    QFETCH(int, pointSize);
    QFETCH(int, fitsAt);
    QFETCH(QList<int>, tried);
    QFETCH(int, result);
    QFETCH(int, forcedAt);
    QFETCH(int, box);

    CKzPrintoutReport printout(nullptr, {1});
    if (pointSize > 0)
        printout.contentsFont.setPointSize(pointSize);
    else
        printout.contentsFont.setPixelSize(12);
    const QFont entryFont = printout.contentsFont;
    // The passes run in printing order on the same object, so this also shows that the counting
    // pass leaves nothing behind that changes the drawing pass.
    for (const bool drawing : {false, true}) {
        printout.drawingPass = drawing;
        printout.printed = false;
        QList<int> sizes;
        int forced = 0;
        const int answer = printout.fitThreeColumns(
            QStringLiteral("Mängel:"),
            [&] {
                const int size = printout.contentsFont.pointSize();
                sizes << size;
                if (fitsAt < 0)
                    return -1;
                // -2 stands for "too wide", 0 for "fits" and the -1 above for "nothing to print".
                // The test for fitsAt > 0 matters with the pixel font: its size of -1 would
                // otherwise pass as <= 0 and count as a fit. With fitsAt 7 the answers are -2 at
                // 9, -2 at 8 and 0 at 7.
                return fitsAt > 0 && size <= fitsAt ? 0 : -2;
            },
            [&] {
                forced = printout.contentsFont.pointSize();
                if (pointSize < 0)
                    QCOMPARE(printout.contentsFont.pixelSize(), 12);
            });
        QCOMPARE(sizes, tried);
        QCOMPARE(answer, result);
        QCOMPARE(forced, forcedAt);
        QCOMPARE(printout.printed, result > 0);
        // The reduced size must not outlast the section, or whatever is printed next would start
        // from the smaller font.
        QCOMPARE(printout.contentsFont, entryFont);
        // The counting pass goes through the same sizes but must stay silent, otherwise each
        // problem would be shown twice.
        if (!drawing)
            QVERIFY(KVZMessageBox::shown().isEmpty());
    }
    const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
    // The value 0 can mean "no box" because the two icons used in the rows, Warning and Critical,
    // are both nonzero.
    QCOMPARE(shown.size(), box ? 1 : 0);
    if (box == QMessageBox::Warning) {
        QCOMPARE(shown.first().icon, QMessageBox::Warning);
        QCOMPARE(shown.first().title, QStringLiteral("Warnung"));
        QCOMPARE(shown.first().text,
                 QStringLiteral("Der Bereich Mängel: konnte nicht formatiert werden.\n Die "
                                "Schriftgröße wurde herabgesetzt."));
    } else if (box == QMessageBox::Critical) {
        QCOMPARE(shown.first().icon, QMessageBox::Critical);
        QCOMPARE(shown.first().title, QStringLiteral("Fehler"));
        QCOMPARE(shown.first().text,
                 QStringLiteral("Der Bereich Mängel: konnte nicht formatiert werden.\nBitte "
                                "wählen Sie eine Schriftgröße kleiner als 6-Punktschrift."));
    }
    if (box)
        QVERIFY(!shown.first().hadParent);
}

void TestReportColumns::threeColumnTable_data()
{
    QTest::addColumn<QString>("filled"); // which columns hold text, "-" for none
    QTest::addColumn<bool>("wideWord");  // column 2 holds a word as wide as the page
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("printed");
    // The answers match those of the layout step in fontFallback(): -1 for nothing to print, 0 for
    // printed, -2 for too wide. In the first and last of these cases not even the heading may
    // appear.
    QTest::newRow("empty") << "-" << false << -1 << QStringList{};
    QTest::newRow("second alone") << "2" << false << 0 << QStringList{"Kopf", "Mitte1"};
    QTest::newRow("first and third") << "13" << false << 0 << QStringList{"Kopf", "Links1", "Rechts2"};
    QTest::newRow("three") << "123" << false << 0 << QStringList{"Kopf", "Links1", "Mitte2", "Rechts2"};
    QTest::newRow("too wide") << "123" << true << -2 << QStringList{};
}

void TestReportColumns::threeColumnTable()
{
    QFETCH(QString, filled);
    QFETCH(bool, wideWord);
    QFETCH(int, answer);
    QFETCH(QStringList, printed);
    // The digits in `filled` name the columns that get two rows each; "-" contains none of them
    // and leaves all three empty.
    const Column left = filled.contains('1') ? lines(QStringLiteral("Links"), 2) : Column();
    Column middle = filled.contains('2') ? lines(QStringLiteral("Mitte"), 2) : Column();
    if (wideWord)
        middle << QList<CText>{CText(QString(400, QLatin1Char('W')))};
    const Column right = filled.contains('3') ? lines(QStringLiteral("Rechts"), 2) : Column();
    KvzTest::SectionRun run(entry, dir.filePath(QStringLiteral("drei.pdf")));
    QVERIFY(run.ok);
    int start = 0;
    const QList<KvzTest::SectionRun::Pass> passes = run.run([&](CKzPrintoutReport& p, QPainter& painter) {
        // `start` is overwritten in each pass, so the checks below compare the end of every pass
        // with the start of the last one. They hold only if the passes begin at the same height.
        start = p.curY;
        return p.draw_table(painter, {CText(QStringLiteral("Kopf"))}, left, middle, right, 0.2, 0.6, 0.2);
    });
    for (const KvzTest::SectionRun::Pass& pass : passes) {
        QCOMPARE(pass.answer, answer);
        QCOMPARE(pass.y == start, answer < 0);
    }
    // A table refused as too wide must leave pageBreak unset as well as the height unchanged, so
    // that the caller can try again with a smaller font.
    if (answer == -2)
        QVERIFY(!run.printout.pageBreak);
    const QString text = KvzTest::pdfPageText(run.file, 0);
    for (const QString& word : printed)
        QVERIFY2(text.contains(word), qPrintable(word));
    QCOMPARE(text.contains(QStringLiteral("Kopf")), !printed.isEmpty());
}

void TestReportColumns::fourColumnTable_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("showEmpty");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("heading");
    QTest::newRow("empty") << 0 << false << false << false;
    // With empty categories shown, the table answers true although it prints no heading and
    // doesn't move down. The workforce and equipment tables differ here: emptySections() expects
    // them to print their heading.
    QTest::newRow("empty shown") << 0 << true << true << false;
    QTest::newRow("rows over pages") << 80 << false << true << true;
}

void TestReportColumns::fourColumnTable()
{
    QFETCH(int, rows);
    QFETCH(bool, showEmpty);
    QFETCH(bool, answer);
    QFETCH(bool, heading);
    const Column a = lines(QStringLiteral("Eins"), rows), b = lines(QStringLiteral("Zwei"), rows),
                 c = lines(QStringLiteral("Drei"), rows), d = lines(QStringLiteral("Vier"), rows);
    KvzTest::SectionRun run(entry, dir.filePath(QStringLiteral("vier.pdf")));
    QVERIFY(run.ok);
    run.printout.displayEmptyCategories = showEmpty;
    int start = 0;
    const QList<KvzTest::SectionRun::Pass> passes = run.run([&](CKzPrintoutReport& p, QPainter& painter) {
        start = p.curY;
        return int(p.draw_table(painter, {CText(QStringLiteral("Kopf"))}, a, b, c, d,
                                CKzPrintoutReport::Alignment(3)));
    });
    // The first pass only counts and the last one draws. Both must end at the same height and
    // page, and the finished file must have that number of pages.
    QCOMPARE(passes.first().y, passes.last().y);
    QCOMPARE(passes.first().pages, passes.last().pages);
    QCOMPARE(KvzTest::pdfPages(run.file), passes.last().pages);
    for (const KvzTest::SectionRun::Pass& pass : passes) {
        QCOMPARE(bool(pass.answer), answer);
        QCOMPARE(pass.y == start, rows == 0);
    }
    const QString text = KvzTest::pdfPageText(run.file, 0);
    QCOMPARE(text.contains(QStringLiteral("Kopf")), heading);
    // The word boundaries keep a lost row from going unnoticed: without them "Eins1" would also be
    // found in "Eins10".
    for (int i = 1; i <= rows; ++i) {
        for (const QString& prefix : QStringList{"Eins", "Zwei", "Drei", "Vier"})
            QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b%1%2\\b").arg(prefix).arg(i))));
    }
}

void TestReportColumns::emptySections_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("showEmpty");
    QTest::addColumn<bool>("blankCells");
    QTest::newRow("workforce") << "workforce" << false << false;
    QTest::newRow("workforce, blank") << "workforce" << false << true;
    QTest::newRow("workforce shown") << "workforce" << true << false;
    QTest::newRow("equipment") << "equipment" << false << false;
    QTest::newRow("equipment, blank") << "equipment" << false << true;
    QTest::newRow("equipment shown") << "equipment" << true << false;
}

void TestReportColumns::emptySections()
{
    QFETCH(QString, section);
    QFETCH(bool, showEmpty);
    QFETCH(bool, blankCells);
    KvzTest::SectionRun run(entry, dir.filePath(QStringLiteral("leer.pdf")));
    QVERIFY(run.ok);
    run.printout.displayEmptyCategories = showEmpty;
    const Column none;
    // One row whose only text is spaces and a line break. It must be treated like a column without
    // rows.
    const Column blank{{CText(QStringLiteral("  \n "))}};
    const Column& cells = blankCells ? blank : none;
    const QList<CText> heading{CText(QStringLiteral("Kopf"))};
    int start = 0;
    int headingHeight = 0;
    const QList<KvzTest::SectionRun::Pass> passes = run.run([&](CKzPrintoutReport& p, QPainter& painter) {
        start = p.curY;
        // Measured with the font and width of the printout itself, so the expected height below
        // follows the settings in use rather than a fixed number.
        headingHeight = p.cell_rect(painter, p.headingFont, p.headingWidth, heading).height();
        if (section == QLatin1String("workforce"))
            return int(p.draw_table4Workforce(painter, heading, cells, cells, cells, cells, cells, cells));
        return int(p.draw_table4Equipment(painter, heading, cells, cells, cells));
    });
    for (const KvzTest::SectionRun::Pass& pass : passes) {
        QCOMPARE(pass.answer, int(showEmpty));
        QCOMPARE(pass.pages, 1);
        // An empty section that is shown takes up its heading and one line, less one pixel: a
        // heading of 40 and a line height of 20 would move the position by 59. A hidden one
        // doesn't move it at all.
        QCOMPARE(pass.y, showEmpty ? start + headingHeight + run.printout.lineHeight - 1 : start);
    }
    QCOMPARE(KvzTest::pdfPageText(run.file, 0).contains(QStringLiteral("Kopf")), showEmpty);
}

// A workforce row longer than a page: every column breaks at its own lines, and
// the counting pass ends where the drawing pass does.
void TestReportColumns::workforceRowTallerThanAPage()
{
    QStringList comment;
    for (int i = 1; i <= 150; ++i)
        comment << QStringLiteral("Notiz%1").arg(i);
    const Column companies{{CText(QStringLiteral("Rohbau GmbH")), CText(comment.join('\n'), QFont())}};
    // The double braces create one row without texts, which the loop fills through index 0. A
    // Column without rows would have no element 0 to append to.
    Column counts{{}}, types{{}}, times{{}}, breaks{{}}, hours{{}};
    for (int i = 1; i <= 70; ++i) {
        counts[0] << CText(QString::number(i));
        types[0] << CText(QStringLiteral("Typ%1").arg(i));
        // The remainder keeps the minutes below 60, and the padding makes them two digits: 5 gives
        // "07:00-15:05 Uhr" and 60 gives "07:00-15:00 Uhr".
        times[0] << CText(QStringLiteral("07:00-15:%1 Uhr").arg(i % 60, 2, 10, QLatin1Char('0')), QFont());
        breaks[0] << CText(QString());
        hours[0] << CText(QStringLiteral("Std%1").arg(i));
    }
    // Only the company column gets this second row; the others end after one. The table must still
    // print it, and after the long row, which the check on the last page confirms.
    const Column second{{CText(QStringLiteral("Zweite Zeile"))}};
    KvzTest::SectionRun run(entry, dir.filePath(QStringLiteral("lang.pdf")));
    QVERIFY(run.ok);
    const QList<KvzTest::SectionRun::Pass> passes = run.run(
        [&](CKzPrintoutReport& p, QPainter& painter) {
            return int(p.draw_table4Workforce(painter, {CText(QStringLiteral("Bau-Besetzung:"))},
                                              companies + second, counts, types, times, breaks, hours));
        },
        600);
    QCOMPARE(passes.first().y, passes.last().y);
    QCOMPARE(passes.first().pages, passes.last().pages);
    QVERIFY(passes.last().pages >= 2);
    QCOMPARE(KvzTest::pdfPages(run.file), passes.last().pages);
    const QString all = KvzTest::pdfPageText(run.file, 0);
    for (const QString& line : comment)
        QVERIFY2(all.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(line))), qPrintable(line));
    for (int i = 1; i <= 70; ++i)
        QVERIFY(all.contains(QStringLiteral("Typ%1").arg(i)) && all.contains(QStringLiteral("Std%1").arg(i)));
    // The row moves under the heading's page and starts with all its columns on the next.
    QVERIFY(!KvzTest::pdfPageText(run.file, 1).contains(QStringLiteral("Notiz1")));
    const QString next = KvzTest::pdfPageText(run.file, 2);
    QVERIFY(next.contains(QStringLiteral("Typ1")) && next.contains(QStringLiteral("Notiz1")) &&
            next.contains(QStringLiteral("Std1")));
    QVERIFY(KvzTest::pdfPageText(run.file, passes.last().pages).contains(QStringLiteral("Zweite Zeile")));
}

// Rows that do not fit move whole to the next page; nothing is split.
void TestReportColumns::equipmentRowsMoveWhole()
{
    const Column equipment = lines(QStringLiteral("Bagger"), 60);
    Column times;
    // Each times cell has two lines, and "Ausfahrt" is the lower one. If a page break went through
    // a row, that line would land on the page after its "Bagger" and the counts per page would
    // differ.
    for (int i = 0; i < 60; ++i)
        times << QList<CText>{CText(QStringLiteral("Einfahrt 07:00")),
                              CText(QStringLiteral("Ausfahrt 16:30"))};
    const Column notes = lines(QStringLiteral("Notiz"), 60);
    KvzTest::SectionRun run(entry, dir.filePath(QStringLiteral("geraete.pdf")));
    QVERIFY(run.ok);
    const QList<KvzTest::SectionRun::Pass> passes = run.run([&](CKzPrintoutReport& p, QPainter& painter) {
        return int(p.draw_table4Equipment(painter, {CText(QStringLiteral("Geräte und Maschinen:"))},
                                          equipment, times, notes));
    });
    QCOMPARE(passes.first().y, passes.last().y);
    QCOMPARE(passes.first().pages, passes.last().pages);
    QVERIFY(passes.last().pages >= 2);
    QCOMPARE(KvzTest::pdfPages(run.file), passes.last().pages);
    for (int page = 1; page <= passes.last().pages; ++page) {
        const QString text = KvzTest::pdfPageText(run.file, page);
        // The expected number of rows is taken from each page itself, so the test doesn't depend
        // on how many rows fit on a page.
        const int rows = text.count(QRegularExpression(QStringLiteral("\\bBagger\\d+\\b")));
        QCOMPARE(text.count(QStringLiteral("Ausfahrt 16:30")), rows);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bNotiz\\d+\\b"))), rows);
    }
}

// A report with rows in every table section of this file, printed to PDF.
void TestReportColumns::wholeReportToPdf()
{
    const int id = diary->addReport();
    QVERIFY(id > 0);
    // With empty categories shown, sections without rows print their headings too, so the whole
    // sequence of headings can be checked with only a few rows in the database.
    KvzTest::exec("UPDATE kvz SET display_empty_categories=1");
    KvzTest::exec(
        QStringLiteral("UPDATE entry SET print_telephone_notice=1, print_notice=1 WHERE id=%1").arg(id));
    KvzTest::insertCompany(70, QStringLiteral("Bau GmbH"), QStringLiteral("Huber"));
    // The description and date are filled in by one arg() call, so a percent sign in the
    // description isn't taken for the next placeholder. The text goes between single quotes in the
    // statement and must not contain one itself.
    const auto progress = [&](int type, const QString& description, const QString& date, int pos) {
        KvzTest::exec(
            QStringLiteral(
                "INSERT INTO entry_progress (entry_id, type, description, company_id, date, roomname, "
                "roombook_number, pos) VALUES (%1, %2, '%3', 70, '%4', '', '', %5)")
                .arg(id)
                .arg(type)
                .arg(description, date)
                .arg(pos));
    };
    progress(4, QStringLiteral("Riss im Putz"), QStringLiteral("2012-03-05"), 1);
    // Joined to "Anfang" without a space, this forms a word too wide for its column even at the
    // smallest size, which forces the layout that breaks words.
    const QString wide = QString(250, QLatin1Char('Q'));
    for (int row = 1; row <= 3; ++row)
        progress(4, QStringLiteral("Reihe%1 Anfang%1%2 Ende").arg(row).arg(wide), QString(), row + 1);
    progress(1, QStringLiteral("Fenster verspätet"), QStringLiteral("2015-03-12"), 1);
    progress(2, QStringLiteral("Gerüst fehlt"), QString(), 1);
    KvzTest::exec(
        QStringLiteral(
            "INSERT INTO entry_telephone_notice (entry_id, description, company_id, time, pos) VALUES "
            "(%1, 'Anruf Statiker', 70, '14:05', 1)")
            .arg(id));
    KvzTest::exec(
        QStringLiteral(
            "INSERT INTO entry_scheduleddelivery (entry_id, deliverynumber, deliveryindex, "
            "deliverydate, company_id, comment, pos) VALUES (%1, 'P-7', 'b', '2015-03-02', 70, '', 1)")
            .arg(id));
    // The id is set explicitly so that the time recording inserted next can refer to this row
    // through its workforce_id.
    KvzTest::exec(
        QStringLiteral(
            "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, "
            "pos) VALUES (900, %1, 70, 'Decke', 0, '', 1)")
            .arg(id));
    KvzTest::exec(
        QStringLiteral(
            "INSERT INTO entry_time_recording (entry_id, workforce_id, person_count, person_type, "
            "time_from, time_to, breaks, hours, pos) VALUES (%1, 900, 1, 'Maurer', '07:00', '15:00', "
            "30, 7.5, 1)")
            .arg(id));
    KvzTest::exec(
        QStringLiteral(
            "INSERT INTO entry_equipment (entry_id, equipment, operating_zone, company_id, entry_time, "
            "exit_time, operating_time, downtime, downtime_reasons, comment, pos) VALUES (%1, "
            "'Bagger', 'Baugrube', 70, '07:00', '16:30', 480, 60, 'Regen', '', 1)")
            .arg(id));

    const auto print = [&](const QString& name) {
        const QString file = dir.filePath(name);
        CKzPrintoutReport printout(nullptr, {id});
        printout.print(CKzPrintout::Pdf, file, false, QString());
        [&] { QCOMPARE(KvzTest::pdfPages(file), printout.pages); }();
        // In drawing order, so that wrapped lines and broken words follow each other.
        return KvzTest::runTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-raw"), file, QStringLiteral("-")})
            .simplified();
    };
    const QString text = print(QStringLiteral("bericht.pdf"));
    int at = 0;
    for (const char* heading : {"Wetter:",
                                "Anwesende:",
                                "Bau-Besetzung:",
                                "Leistungsstand:",
                                "Besondere Vorkommnisse:",
                                "Abnahmen:",
                                "Mängel:",
                                "Verzüge:",
                                "Behinderungen:",
                                "Wichtige Baumaßnahmen:",
                                "Weisungen:",
                                "Eingriffe in Tragwerke:",
                                "Zusatzleistungen:",
                                "Bedenkenanmeldungen:",
                                "Prüfungen / Messungen:",
                                "Telefonnotizen:",
                                "Sonstige Notizen:",
                                "Baustoffe:",
                                "Probekörper:",
                                "Pläne und Dokumente:",
                                "Geräte und Maschinen:"}) {
        // Each search starts just after the previous heading, so the loop checks the order as well
        // as the presence. A missing heading gives -1, which is below `at` and fails.
        const int found = text.indexOf(QString::fromUtf8(heading), at);
        QVERIFY2(found >= at, heading);
        at = found + 1;
    }
    // Some values show a conversion: the date 2012-03-05 prints as 05.03.2012, and the equipment's
    // 480 and 60 minutes as 8:00 and 1:00. The 7:00 Stunden is their difference, 420 minutes.
    for (const char* line :
         {"7,50 Mannstunden", "1 Person", "Maurer", "07:00-15:00 Uhr", "Beseitigung bis: 05.03.2012",
          "Aufarbeitung bis: 12.03.2015", "Gerüst fehlt", "Anruf Statiker", "14:05 Uhr", "P-7 b", "Bagger",
          "Baugrube", "8:00 Stunden", "1:00 Stunden", "7:00 Stunden"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    // Every deficiency row prints, its overlong word broken into pieces and kept whole.
    const QString joined = QString(text).remove(QLatin1Char(' '));
    for (int row = 1; row <= 3; ++row) {
        QVERIFY(text.contains(QStringLiteral("Reihe%1").arg(row)));
        QVERIFY(joined.contains(QStringLiteral("Anfang%1%2Ende").arg(row).arg(wide)));
    }
    // One box is expected for the whole run, although the section is laid out in both passes and
    // has three rows that are too wide.
    const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QVERIFY(shown.first().text.startsWith(QStringLiteral("Der Bereich Mängel: konnte")));

    // The notice row is still stored and empty categories are still shown, so the heading can only
    // be missing because of this flag on the report.
    KvzTest::exec(QStringLiteral("UPDATE entry SET print_telephone_notice=0 WHERE id=%1").arg(id));
    const QString withoutNotices = print(QStringLiteral("ohne.pdf"));
    QVERIFY(!withoutNotices.contains(QStringLiteral("Telefonnotizen:")));
    QVERIFY(!withoutNotices.contains(QStringLiteral("Anruf Statiker")));
    // The kvz table belongs to the diary that all tests here share, so the setting is put back for
    // whatever runs afterwards.
    KvzTest::exec("UPDATE kvz SET display_empty_categories=0");
}

KVZ_TEST_MAIN(TestReportColumns)
#include "tst_reportcolumns.moc"
