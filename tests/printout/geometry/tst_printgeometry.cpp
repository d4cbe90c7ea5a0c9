/*
 * Checks page geometry and text joining for printouts by comparing computed pixels, lines and
 * strings with numbers worked out by hand. The data tests fill rows of inputs and expected
 * results, and the matching test fetches one row at a time and calls the function under test once
 * per row. Where a function has to measure text, the test hands it a small measuring function with
 * round pixel sizes, so the results don't depend on a font. The only state that outlives a call is
 * the default locale, which the date test changes and puts back.
 */
#include "ckzprintgeometry.h"
#include "ckzprintout.h"
#include "kvztestsupport.h"

#include <QLocale>

#include <limits>

using namespace CKzPrintGeometry;
// Data columns travel through QVariant, which can carry this list only as a known metatype.
Q_DECLARE_METATYPE(QList<CText>)

namespace {
// One pixel per character keeps the wrapping arithmetic readable.
int charWidth(const QString& text)
{
    return text.size();
}

// Lays a text out ten pixels per character and twenty per line, wrapped at maxWidth.
QRect fakeMeasure(const QString& text, int maxWidth)
{
    // The division rounds up: 50 characters are 500 wide, and at a maxWidth of 320 that gives (500
    // + 319) / 320 = 2 lines, so a box of 320 x 40. A maxWidth of 0 or less counts as one line,
    // which also avoids dividing by zero.
    const int width = text.size() * 10;
    const int lines = maxWidth > 0 ? (width + maxWidth - 1) / maxWidth : 1;
    // The inner max keeps the box 10 pixels wide when there is no room at all. The outer one gives
    // an empty text one line of 20, because its line count comes out as 0.
    return QRect(0, 0, std::min(width, std::max(maxWidth, 10)), 20 * std::max(lines, 1));
}

QList<CText> cell(const QStringList& texts)
{
    QList<CText> blocks;
    for (const QString& t : texts)
        blocks << CText(t);
    return blocks;
}
} // namespace

// Qt Test pairs each test with its rows by name, so a slot and its _data slot must be renamed
// together. The class sits in a .cpp file, hence the include of the generated moc file at the very
// end.
class TestPrintGeometry : public QObject
{
    Q_OBJECT

private slots:
    void margins_data();
    void margins();
    void logoHeight_data();
    void logoHeight();
    void printArea_data();
    void printArea();
    void headerTexts();
    void breakLines_data();
    void breakLines();
    void wrapLines_data();
    void wrapLines();
    void crop_data();
    void crop();
    void cellJoins_data();
    void cellJoins();
    void dates_data();
    void dates();
};

// A margin is the millimetres in pixels less half the unprintable width, with the fraction dropped
// and never below 0. 15 mm at 300 dpi are 177.17 pixels, less 50 gives 127; at 150 dpi 88.58 less
// 50 gives 38, where rounding would give 39.
void TestPrintGeometry::margins_data()
{
    QTest::addColumn<int>("unprintable");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("millimetres");
    QTest::addColumn<int>("pixels");
    QTest::newRow("300 dpi, 100 px unprintable") << 100 << 300.0 << 15 << 127;
    QTest::newRow("300 dpi, nothing unprintable") << 0 << 300.0 << 15 << 177;
    // 2 mm are about 23.6 pixels, fewer than the 50 taken off, so the result stops at 0.
    QTest::newRow("margin below half the unprintable") << 100 << 300.0 << 2 << 0;
    QTest::newRow("150 dpi") << 100 << 150.0 << 15 << 38;
    QTest::newRow("negative unprintable counts 0") << -20 << 150.0 << 15 << 88;
    QTest::newRow("a metre") << 0 << 300.0 << 1000 << 11811;
    // The two extreme integers pin the limits of the input: the largest gives the same 11811 as
    // 1000 mm, the smallest the same as 0 mm.
    QTest::newRow("beyond a metre counts a metre") << 0 << 300.0 << std::numeric_limits<int>::max() << 11811;
    QTest::newRow("negative counts 0") << 0 << 300.0 << std::numeric_limits<int>::min() << 0;
}

void TestPrintGeometry::margins()
{
    QFETCH(int, unprintable);
    QFETCH(double, dpi);
    QFETCH(int, millimetres);
    QFETCH(int, pixels);
    // The same values go in for both directions and all four sides, so one expected number serves
    // for every margin. A mix-up of sides would therefore not show here.
    const PixelMargins m = marginsInPixels(unprintable, unprintable, dpi, dpi, millimetres, millimetres,
                                           millimetres, millimetres);
    QCOMPARE(m.left, pixels);
    QCOMPARE(m.right, pixels);
    QCOMPARE(m.top, pixels);
    QCOMPARE(m.bottom, pixels);
}

// 295 is not twice 147: the conversion has to start from the millimetres at each resolution, as
// doubling the 150 dpi result would lose a pixel.
void TestPrintGeometry::logoHeight_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("150 dpi") << 150.0 << 147;
    QTest::newRow("300 dpi") << 300.0 << 295;
}

void TestPrintGeometry::logoHeight()
{
    QFETCH(double, dpi);
    QFETCH(int, pixels);
    QCOMPARE(millimetresToPixels(CKzPrintout::DefaultLogoPrintHeight, dpi), pixels);
}

// The expected contentTop is spelled out as margin + bands + 25 - 1, so a failing row shows which
// part is off.
void TestPrintGeometry::printArea_data()
{
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("logoHeight");
    QTest::addColumn<bool>("under");
    QTest::addColumn<int>("titleLine");
    QTest::addColumn<int>("headerHeight");
    QTest::addColumn<int>("logoBand");
    QTest::addColumn<int>("contentTop");

    // Page 1000 x 1500 at 100 dpi, margins 10; header line 21, footer 12, small 8.
    // topBand = logo + header + 2 x title + 25; bottomBand = 20 + 2 = 22.
    QTest::newRow("nothing but the 0.25 inch") << 0 << 0 << true << 0 << 0 << 0 << 10 + 25 - 1;
    QTest::newRow("header texts, no logos: no gap") << 40 << 0 << true << 0 << 40 << 0 << 10 + 40 + 25 - 1;
    QTest::newRow("logos, no header texts: no gap") << 0 << 60 << false << 0 << 0 << 60 << 10 + 60 + 25 - 1;
    // Header texts and logos together get a gap of 15, which belongs to whichever stands on top.
    // Here the header grows from 40 to 55; in the next row the logo band grows from 60 to 75. The
    // sum is 115 either way, so contentTop stays the same.
    QTest::newRow("logos under the header") << 40 << 60 << true << 0 << 55 << 60 << 10 + 115 + 25 - 1;
    QTest::newRow("logos over the header") << 40 << 60 << false << 0 << 40 << 75 << 10 + 115 + 25 - 1;
    // The title counts twice, once as its line and once as equal spacing: 2 x 30 = 60.
    QTest::newRow("with title") << 40 << 0 << true << 30 << 40 << 0 << 10 + 40 + 60 + 25 - 1;
}

void TestPrintGeometry::printArea()
{
    QFETCH(int, textHeight);
    QFETCH(int, logoHeight);
    QFETCH(bool, under);
    QFETCH(int, titleLine);
    QFETCH(int, headerHeight);
    QFETCH(int, logoBand);
    QFETCH(int, contentTop);

    AreaInput in;
    in.page = QSize(1000, 1500);
    in.margins = {10, 10, 10, 10};
    in.textHeight = textHeight;
    in.headerLineHeight = 21;
    in.hasLogos = logoHeight > 0;
    in.logoHeight = logoHeight;
    in.logosUnderHeader = under;
    in.titleLineHeight = titleLine;
    in.footerLineHeight = 12;
    in.smallLineHeight = 8;
    in.resolution = 100;
    const PrintArea area = CKzPrintGeometry::printArea(in);
    QCOMPARE(area.printWidth, 980);
    QCOMPARE(area.headerHeight, headerHeight);
    QCOMPARE(area.logoHeight, logoBand);
    QCOMPARE(area.titleHeight, titleLine);
    QCOMPARE(area.titleSpacing, titleLine);
    QCOMPARE(area.contentTop, contentTop);
    // Turns the expected contentTop back into the top band. In the first row this is 34 + 1 - 10 =
    // 25, so the height below is 1500 - (22 + 25 + 10) - 10 = 1433 and the content runs from 34 to
    // 1466, both included.
    const int topBand = contentTop + 1 - 10;
    QCOMPARE(area.printHeight, 1500 - (22 + topBand + 10) - 10);
    QCOMPARE(area.contentBottom, area.contentTop + area.printHeight - 1);
}

// The centre text is measured first in effect: the width it takes decides what is left for the two
// sides. The function writes the boxes into the vector and returns the greatest height.
void TestPrintGeometry::headerTexts()
{
    // Print width 1000 from x = 50, gap 20: centre at most (1000 - 40) / 3 = 320.
    QVector<CKzTextInfo> infos(3);
    infos[0].text = QString(10, 'L');
    infos[1].text = QString(50, 'C'); // 500 px wide, wraps at 320
    infos[2].text = QString(100, 'R');
    // The right text sets the result: 100 characters are 1000 pixels, which at a side width of 320
    // take 4 lines of 20.
    QCOMPARE(layoutHeaderTexts(infos, 50, 1000, 20, fakeMeasure), 80);
    QCOMPARE(infos[1].width, 320);
    QCOMPARE(infos[1].height, 40);
    QCOMPARE(infos[1].x, 50 + (1000 - 320) / 2);
    // What the centre box and two gaps leave is halved between the sides: 640 / 2 = 320.
    const int side = (1000 - 320 - 40) / 2;
    QCOMPARE(infos[0].width, 100);
    QCOMPARE(infos[0].x, 50);
    QCOMPARE(infos[2].width, side);
    QCOMPARE(infos[2].height, 80);
    QCOMPARE(infos[2].x, 50 + 1000 - side);

    // Only a centre text: the sides keep their earlier boxes.
    QVector<CKzTextInfo> centreOnly(3);
    // The 7 is a marker: it must survive the call, which shows that a side without text is left
    // untouched and doesn't count in the returned height.
    centreOnly[0].height = 7;
    centreOnly[1].text = QStringLiteral("Mitte");
    QCOMPARE(layoutHeaderTexts(centreOnly, 0, 1000, 20, fakeMeasure), 20);
    QCOMPARE(centreOnly[0].height, 7);
    QCOMPARE(centreOnly[2].width, 0);
    // Only a left text may use (W - 2g) / 2 before it wraps.
    QVector<CKzTextInfo> leftOnly(3);
    // 48 characters are exactly the 480 pixels allowed, (1000 - 40) / 2, so the text stays on one
    // line.
    leftOnly[0].text = QString(48, 'L');
    layoutHeaderTexts(leftOnly, 0, 1000, 20, fakeMeasure);
    QCOMPARE(leftOnly[0].width, 480);
    QCOMPARE(leftOnly[0].height, 20);
}

// breakLine breaks at blanks only, so a word wider than the line is returned whole and sticks out.
// An empty or blank text gives no line at all, which callers must expect.
void TestPrintGeometry::breakLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << 20 << "ab cd" << QStringList{"ab cd"};
    // "ab cd" fills the 5 exactly; adding " ef" would make 8.
    QTest::newRow("wraps") << 5 << "ab cd ef" << QStringList{"ab cd", "ef"};
    QTest::newRow("exact width fits") << 5 << "abcde" << QStringList{"abcde"};
    QTest::newRow("two blanks kept") << 10 << "ab  cd" << QStringList{"ab  cd"};
    QTest::newRow("long word alone") << 3 << "ab abcdefg cd" << QStringList{"ab", "abcdefg", "cd"};
    QTest::newRow("one long word") << 3 << "abcdefg" << QStringList{"abcdefg"};
    QTest::newRow("empty") << 10 << "" << QStringList();
    QTest::newRow("blanks only") << 10 << "   " << QStringList();
    QTest::newRow("leading blanks dropped") << 10 << "  ab" << QStringList{"ab"};
}

void TestPrintGeometry::breakLines()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(breakLine(width, text, charWidth), lines);
}

// wrapLine differs from breakLine in two ways: it cuts a word that is too wide, and it gives at
// least one line even for an empty text.
void TestPrintGeometry::wrapLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << 20 << "ab cd" << QStringList{"ab cd"};
    QTest::newRow("wraps at blanks") << 5 << "ab cd ef" << QStringList{"ab cd", "ef"};
    // The wide word starts on a line of its own and is cut every 3 letters. Its rest "g" stays
    // alone because "g cd" would be 4 wide.
    QTest::newRow("a wide word in pieces")
        << 3 << "ab abcdefg cd" << QStringList{"ab", "abc", "def", "g", "cd"};
    QTest::newRow("umlauts are one letter") << 3 << "Ölbergäü" << QStringList{"Ölb", "erg", "äü"};
    QTest::newRow("empty: one empty line") << 10 << "" << QStringList{""};
    // Each piece takes at least one letter even if none fits, so the cutting comes to an end.
    QTest::newRow("no width: a letter a line") << 0 << "abc" << QStringList{"a", "b", "c"};
}

void TestPrintGeometry::wrapLines()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(wrapLine(width, text, charWidth), lines);
}

// An image taller than 1.34 times its width is cut to 4:3, equally at top and bottom. For 1000 x
// 2000 the height becomes 1333 and the top (2000 - 1333) / 2 = 333, rounded down. The limit itself
// is not cut, nor is an image wider than high.
void TestPrintGeometry::crop_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("tall portrait") << QSize(1000, 2000) << QRect(0, 333, 1000, 1333);
    QTest::newRow("3:5 to rows 500 to 4499") << QSize(3000, 5000) << QRect(0, 500, 3000, 4000);
    QTest::newRow("ratio exactly 1.34") << QSize(1000, 1340) << QRect(0, 0, 1000, 1340);
    QTest::newRow("3:4") << QSize(300, 400) << QRect(0, 0, 300, 400);
    QTest::newRow("square") << QSize(500, 500) << QRect(0, 0, 500, 500);
    QTest::newRow("landscape") << QSize(2000, 1000) << QRect(0, 0, 2000, 1000);
}

void TestPrintGeometry::crop()
{
    QFETCH(QSize, size);
    QFETCH(QRect, rect);
    QCOMPARE(cropRect(size), rect);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // One red pixel at the first row to be kept must end up at 0, 0. The size alone would not
    // reveal a crop taken from the wrong rows.
    image.setPixelColor(0, rect.top(), Qt::red);
    const QImage cropped = CKzPrintout::cropImage(image);
    QCOMPARE(cropped.size(), rect.size());
    QCOMPARE(cropped.pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(CKzPrintout::cropImage(QImage()).isNull());
}

// The three portrait forms differ from the plain one only from five blocks on. They pair blocks 1
// and 2, and the deficiency forms put a "$" before block 3 and pair 4 with 5 instead of 3 with 4.
void TestPrintGeometry::cellJoins_data()
{
    QTest::addColumn<QList<CText>>("blocks");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("portrait");
    QTest::addColumn<QString>("deficiency1");
    QTest::addColumn<QString>("deficiency2");

    QTest::newRow("empty cell") << QList<CText>() << ""
                                << ""
                                << ""
                                << "";
    QTest::newRow("fewer than five") << cell({" a", "b "}) << "a\nb"
                                     << "a\nb"
                                     << "a\nb"
                                     << "a\nb";
    // A missing second block takes its separator with it, so no ", " or ": " is left hanging. The
    // plain form keeps the empty line inside the text.
    QTest::newRow("five, second empty") << cell({"A", "", "C", "D", "E"}) << "A\n\nC\nD\nE"
                                        << "A\nC, D\nE"
                                        << "A\n$C\nD, E"
                                        << "A\n$C\nD, E";
    // An empty block at the end leaves neither a trailing line feed nor a trailing comma.
    QTest::newRow("five, fifth empty") << cell({"A", "B", "C", "D", ""}) << "A\nB\nC\nD"
                                       << "A, B\nC, D"
                                       << "A: B\n$C\nD"
                                       << "A B\n$C\nD";
    QTest::newRow("six: the rest ignored") << cell({"A", "B", "C", "D", "E", "F"}) << "A\nB\nC\nD\nE\nF"
                                           << "A, B\nC, D\nE"
                                           << "A: B\n$C\nD, E"
                                           << "A B\n$C\nD, E";
}

void TestPrintGeometry::cellJoins()
{
    QFETCH(QList<CText>, blocks);
    QFETCH(QString, plain);
    QFETCH(QString, portrait);
    QFETCH(QString, deficiency1);
    QFETCH(QString, deficiency2);
    QCOMPARE(CKzPrintout::cell2str(blocks), plain);
    QCOMPARE(CKzPrintout::cell2str4Portrait(blocks), portrait);
    QCOMPARE(CKzPrintout::cell2str4DfcyPortrait(blocks, 1), deficiency1);
    QCOMPARE(CKzPrintout::cell2str4DfcyPortrait(blocks, 2), deficiency2);
}

// The weekday name and the order of day and month follow the default locale, with four digits for
// the year in each. Input that isn't a real ISO date gives a null string.
void TestPrintGeometry::dates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << "de_DE"
                            << "2012-03-05"
                            << "Montag, 05.03.2012";
    QTest::newRow("Spanish") << "es_ES"
                             << "2012-03-05"
                             << "lunes, 05/03/2012";
    QTest::newRow("English") << "en_GB"
                             << "2012-03-05"
                             << "Monday, 05/03/2012";
    QTest::newRow("English USA") << "en_US"
                                 << "2012-03-05"
                                 << "Monday, 03/05/2012";
    QTest::newRow("impossible date") << "de_DE"
                                     << "2012-02-30"
                                     << "";
    QTest::newRow("empty") << "de_DE"
                           << ""
                           << "";
    QTest::newRow("not ISO") << "de_DE"
                             << "05.03.2012"
                             << "";
}

void TestPrintGeometry::dates()
{
    QFETCH(QString, locale);
    QFETCH(QString, iso);
    QFETCH(QString, text);
    // A default-constructed QLocale is a copy of the current default, kept so it can be set again.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    const QString result = CKzPrintout::reformat_date(iso);
    // The locale goes back before the comparisons, because a failing QCOMPARE returns at once and
    // would leave the changed locale to later tests.
    QLocale::setDefault(previous);
    QCOMPARE(result, text);
    // QString compares null and empty as equal, so the null result needs a check of its own.
    QCOMPARE(result.isNull(), text.isEmpty());
}

KVZ_TEST_MAIN(TestPrintGeometry)
#include "tst_printgeometry.moc"
