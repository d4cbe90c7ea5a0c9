#include "ckzcolumnwidths.h"
#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QPainter>

namespace {
using Widths3 = std::array<int, 3>;
using Widths4 = std::array<int, 4>;
using Widths6 = std::array<int, 6>;
} // namespace

Q_DECLARE_METATYPE(Widths3)
Q_DECLARE_METATYPE(Widths4)
Q_DECLARE_METATYPE(Widths6)

class TestReportColumns : public QObject
{
    Q_OBJECT

private slots:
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
};

void TestReportColumns::init()
{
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
    QTest::newRow("by ratio") << 900 << Widths3{100, 100, 100} << 0.2 << 0.6 << 0.2 << true
                              << Widths3{180, 540, 180};
    QTest::newRow("first short") << 900 << Widths3{300, 100, 100} << 0.2 << 0.6 << 0.2 << true
                                 << Widths3{300, 450, 150};
    QTest::newRow("two short") << 900 << Widths3{300, 550, 50} << 0.2 << 0.6 << 0.2 << true
                               << Widths3{300, 550, 50};
    QTest::newRow("three short") << 900 << Widths3{200, 200, 200} << 0.2 << 0.2 << 0.2 << true
                                 << Widths3{200, 200, 500};
    QTest::newRow("minimums fill the width")
        << 900 << Widths3{300, 300, 300} << 0.2 << 0.6 << 0.2 << true << Widths3{300, 300, 300};
    QTest::newRow("minimums over the width")
        << 900 << Widths3{400, 400, 101} << 0.2 << 0.6 << 0.2 << false << Widths3{};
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
    if (fits)
        QCOMPARE(result.widths, widths);
}

void TestReportColumns::fourColumnWidths_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<Widths4>("empty"); // 1 for an empty column
    QTest::addColumn<int>("widest");    // every column's widest line, when it wraps at its share
    QTest::addColumn<Widths4>("widths");
    QTest::newRow("wide first") << 3 << Widths4{} << 0 << Widths4{400, 200, 200, 200};
    QTest::newRow("quarters") << 0 << Widths4{} << 0 << Widths4{250, 250, 250, 250};
    QTest::newRow("unknown alignment") << 7 << Widths4{0, 1, 0, 0} << 0 << Widths4{250, 250, 250, 250};
    QTest::newRow("fitted from the left") << 1 << Widths4{} << 100 << Widths4{100, 100, 100, 700};
    QTest::newRow("left, second empty") << 1 << Widths4{0, 1, 0, 0} << 5000 << Widths4{250, 0, 375, 375};
    QTest::newRow("fitted from the right") << 2 << Widths4{} << 100 << Widths4{700, 100, 100, 100};
    QTest::newRow("right, first empty") << 2 << Widths4{1, 0, 0, 0} << 5000 << Widths4{0, 250, 250, 250};
}

void TestReportColumns::fourColumnWidths()
{
    QFETCH(int, alignment);
    QFETCH(Widths4, empty);
    QFETCH(int, widest);
    QFETCH(Widths4, widths);
    const std::array<bool, 4> isEmpty{empty[0] == 1, empty[1] == 1, empty[2] == 1, empty[3] == 1};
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
    std::array<int, 5> others{40, 80, 60, 30, 70};
    if (othersSum != 280)
        others = {129, 257, 193, 96, 225}; // 900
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
    QTest::addColumn<bool>("ruleB");
    // Table width 1000 from x 100, gap 20.
    QTest::newRow("notes only") << Widths3{0, 0, 1} << false << 0 << Widths3{0, 0, 1000}
                                << Widths3{100, 100, 100} << false << false;
    QTest::newRow("times only") << Widths3{0, 1, 0} << false << 0 << Widths3{0, 1000, 0}
                                << Widths3{100, 100, 1120} << false << false;
    QTest::newRow("equipment and notes")
        << Widths3{1, 0, 1} << false << 0 << Widths3{480, 0, 480} << Widths3{100, 600, 600} << true << false;
    QTest::newRow("all three") << Widths3{1, 1, 1} << false << 301 << Widths3{329, 301, 329}
                               << Widths3{100, 449, 770} << true << true;
    QTest::newRow("times and notes") << Widths3{0, 1, 1} << false << 300 << Widths3{0, 300, 660}
                                     << Widths3{100, 100, 420} << false << true;
    QTest::newRow("time line too wide")
        << Widths3{1, 1, 1} << false << 5000 << Widths3{0, 960, 0} << Widths3{100, 120, 1100} << true << true;
    QTest::newRow("empty shown") << Widths3{0, 0, 0} << true << 0 << Widths3{480, 0, 480}
                                 << Widths3{100, 100, 100} << false << false;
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
    QTest::addColumn<int>("pointSize"); // -1: a font of 12 px
    QTest::addColumn<int>("fitsAt");    // 0: never, -1: nothing to print
    QTest::addColumn<QList<int>>("tried");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("forcedAt"); // size of the layout that breaks words, 0 for none
    QTest::addColumn<int>("box");      // icon of the one box of the drawing pass, 0 for none

    QTest::newRow("fits") << 9 << 9 << QList<int>{9} << 1 << 0 << 0;
    QTest::newRow("fits at 7") << 9 << 7 << QList<int>{9, 8, 7} << 2 << 0 << int(QMessageBox::Warning);
    QTest::newRow("never fits") << 9 << 0 << QList<int>{9, 8, 7, 6} << 2 << 6 << int(QMessageBox::Critical);
    QTest::newRow("six points") << 6 << 0 << QList<int>{6} << 1 << 6 << int(QMessageBox::Critical);
    QTest::newRow("five points") << 5 << 0 << QList<int>{5} << 1 << 5 << int(QMessageBox::Critical);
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
        QCOMPARE(printout.contentsFont, entryFont);
        if (!drawing)
            QVERIFY(KVZMessageBox::shown().isEmpty());
    }
    const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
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

KVZ_TEST_MAIN(TestReportColumns)
#include "tst_reportcolumns.moc"
