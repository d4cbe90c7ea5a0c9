/*
 * Checks the page-break rules of the report tables without printing a PDF: cells and rows are
 * built from line counts and laid out on an image whose content area holds a chosen number of
 * lines. Sheet sets up the printout's geometry by hand; cellOf, cellsOf, rowsOf and headingOf turn
 * short notations into text, and the free functions pick the overload for the number of columns.
 * Tests call startPass before a layout that depends on position, then compare returned lines, page
 * and curY, often for the counting and the drawing pass alike. The later tests do the same for
 * whole tables and look at single pixels to find rules.
 */
#include "ckzprintoutreport.h"
#include "kvzdiaryfixture.h"
#include "kvztestsupport.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {
using Column = QStringList; // items of a cell: line counts of its paragraphs, "0" an empty paragraph
using Columns = QList<Column>;

// A paragraph of n lines: n words of letters W, each wider than half of its column.
// The rows drawn alone take any width; a table breaks a word wider than its
// column, so its rows take words that fit (Sheet::lineLetters).
QString paragraph(int lines, int letters = 60)
{
    // Lines can break only at the blanks between the words, so the number of words gives the
    // number of lines. For 0 the list is empty and the result is an empty string, which is how "0"
    // becomes an empty paragraph.
    return QStringList(QVector<QString>(lines, QString(letters, QLatin1Char('W'))).toList())
        .join(QLatin1Char(' '));
}

// "-" stands for an item of blanks.
QList<CText> cellOf(const Column& items, int letters = 60)
{
    // The item "3,0,1" becomes one CText of three paragraphs joined by line feeds: three lines, an
    // empty one, one line. Separate items such as "3", "1" become separate CTexts, which a row
    // sets side by side with the items of the other columns.
    QList<CText> cell;
    for (const QString& item : items) {
        if (item == QLatin1String("-")) {
            cell << CText(QStringLiteral("  "));
            continue;
        }
        QStringList paragraphs;
        for (const QString& lines : item.split(QLatin1Char(',')))
            paragraphs << paragraph(lines.toInt(), letters);
        cell << CText(paragraphs.join(QLatin1Char('\n')));
    }
    return cell;
}

// A printout laid out on a white image whose content area holds `lines` lines
// from the first content y; every column is one pixel wide.
struct Sheet
{
    // Declared before the painter so that it is destroyed after it; a QPainter must be finished
    // before the image it paints on goes away.
    QImage image{900, 3000, QImage::Format_RGB32};
    QPainter painter;
    CKzPrintoutReport printout;
    int lh = 0;

    Sheet(int entry, int lines) : printout(nullptr, {entry})
    {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setPen(QPen(Qt::black, 2));
        printout.currentEntryId = entry;
        printout.marginLeft = 50;
        printout.printWidth = 800;
        printout.contentTop = 50;
        printout.contentBottom = 2900;
        painter.setFont(printout.contentsFont);
        // The font has to be set before this measurement, since gaps and line height are derived
        // from the size of the test text. 800 repeats printWidth.
        const CKzPrintoutReport::RunMetrics m =
            CKzPrintoutReport::runMetrics(printout.text_area_sl(painter, CKzPrintout::TestText).size(), 800);
        printout.gapWidth = m.gapWidth;
        printout.halfGapWidth = m.halfGapWidth;
        printout.lineHeight = m.lineHeight;
        printout.halfLineHeight = m.halfLineHeight;
        printout.headingWidth = m.headingWidth;
        printout.first_page(painter);
        lh = printout.lineHeight;
        // Comes last because it needs lh and the first content y. It replaces the provisional
        // contentBottom set above.
        setRoom(lines);
    }
    int top() const { return printout.firstContentY(); }
    // The letters of a word that fills a line of a table column this wide but is
    // not broken there; two such words never share a line.
    int lineLetters(int width)
    {
        // Measuring depends on the painter's current font, which a previous drawing call may have
        // changed.
        painter.setFont(printout.contentsFont);
        int letters = 1;
        // Stops at the last count whose width is still below width - 1. With letters 10 pixels
        // wide and a column of 101, nine letters (90) pass and ten (100) do not, so the result is
        // 9. It is at least 1, even for a column narrower than that.
        while (printout.text_area_sl(painter, QString(letters + 1, QLatin1Char('W'))).width() < width - 1)
            ++letters;
        return letters;
    }
    int oneColumnWidth() const { return printout.printWidth - printout.headingWidth - printout.gapWidth; }
    int twoColumnWidth() const
    {
        // Equal columns ignore the two widest-text arguments, so zeros do, and the left width
        // stands for both sides.
        return CKzPrintoutReport::twoColumns(printout.marginLeft, printout.printWidth, printout.headingWidth,
                                             printout.gapWidth, printout.halfGapWidth,
                                             CKzPrintoutReport::EqualColumns, 0, 0)
            .leftWidth;
    }
    // contentBottom is the last usable pixel row, hence the - 1. With a first content y of 100 and
    // lines of 20 pixels, three lines give 159, and the third line covers 140 to 159.
    void setRoom(int lines) { printout.contentBottom = top() + lines * lh - 1; }
    // Puts the page state back to the top of page 1. The image is not wiped, so marks from an
    // earlier drawing pass stay on it.
    void startPass(bool drawing)
    {
        printout.drawingPass = drawing;
        printout.page = 1;
        printout.curY = top();
        printout.ruleTop = printout.ruleBottom = top();
    }
    // Column c stands at x 100 + 200 c.
    CKzPrintoutReport::RowCells row(const QList<QList<CText>>& cells) const
    {
        CKzPrintoutReport::RowCells result;
        for (int c = 0; c < cells.size(); ++c)
            result << CKzPrintoutReport::RowCell{100 + 200 * c, 1, &cells.at(c)};
        return result;
    }
    bool blank() const
    {
        // Starts at the first content y, so whatever stands above the content area does not count.
        // The row at contentBottom is included.
        for (int y = top(); y <= printout.contentBottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
            }
        }
        return true;
    }
};

QList<QList<CText>> cellsOf(const Columns& columns)
{
    QList<QList<CText>> cells;
    for (const Column& column : columns)
        cells << cellOf(column);
    return cells;
}

// One cell per row, each row a single item.
QList<QList<CText>> rowsOf(const Column& rows, int letters = 60)
{
    // Unlike cellsOf, which makes one cell per column of a single row, this makes one column of a
    // table, with a cell for each of its rows.
    QList<QList<CText>> cells;
    for (const QString& row : rows)
        cells << cellOf({row}, letters);
    return cells;
}

// A heading of n one-line items.
QList<CText> headingOf(int lines)
{
    QList<CText> heading;
    for (int i = 0; i < lines; ++i)
        heading << CText(QStringLiteral("Xy"));
    return heading;
}

// Works for two or three columns; any other size would read c[2] wrongly or leave cells out. As in
// the other helpers, the columns start 200 pixels apart from x 100 and are one pixel wide, so that
// each word takes a line.
int formFeed(Sheet& s, const QList<QList<CText>>& c)
{
    const QFont& f = s.printout.contentsFont;
    if (c.size() == 2)
        return s.printout.checkRow4FormFeed(s.painter, f, 100, 1, c[0], 300, 1, c[1]);
    return s.printout.checkRow4FormFeed(s.painter, f, 100, 1, c[0], 300, 1, c[1], 500, 1, c[2]);
}

int orphans(Sheet& s, const QList<QList<CText>>& c)
{
    const QFont& f = s.printout.contentsFont;
    if (c.size() == 2)
        return s.printout.checkRow4OrphanLines(s.painter, f, 100, 1, c[0], 300, 1, c[1]);
    return s.printout.checkRow4OrphanLines(s.painter, f, 100, 1, c[0], 300, 1, c[1], 500, 1, c[2]);
}

// Returns the line count after which the row should break, or -1 if no break has to be forced.
// drawCells accepts the same kind of number as its breakLine.
int widows(Sheet& s, const QList<QList<CText>>& c)
{
    const QFont& f = s.printout.contentsFont;
    if (c.size() == 2)
        return s.printout.checkRow4WidowLines(s.painter, f, 100, 1, c[0], 300, 1, c[1]);
    if (c.size() == 3)
        return s.printout.checkRow4WidowLines(s.painter, f, 100, 1, c[0], 300, 1, c[1], 500, 1, c[2]);
    return s.printout.checkRow4WidowLines(s.painter, f, 100, 1, c[0], 300, 1, c[1], 500, 1, c[2], 700, 1,
                                          c[3]);
}

// Returns the y below the drawn row, on whatever page it ends. curY is left at the row's top on
// that page, so a caller has to move on with the returned value.
int drawCells(Sheet& s, const QList<QList<CText>>& c, int breakLine)
{
    const QFont& f = s.printout.contentsFont;
    if (c.size() == 2)
        return s.printout.draw_row(s.painter, f, 100, 1, c[0], 300, 1, c[1], breakLine);
    if (c.size() == 3)
        return s.printout.draw_row(s.painter, f, 100, 1, c[0], 300, 1, c[1], 500, 1, c[2], breakLine);
    return s.printout.draw_row(s.painter, f, 100, 1, c[0], 300, 1, c[1], 500, 1, c[2], 700, 1, c[3],
                               breakLine);
}
} // namespace

class TestReportRows : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Id of the one report shared by the tests; it stays -1 until initTestCase has added it.
    int entry = -1;

private slots:
    void initTestCase();

    void paragraphLines();
    void cellOrphans_data();
    void cellOrphans();
    void cellWidows_data();
    void cellWidows();
    void cellForcedBreak_data();
    void cellForcedBreak();
    void rowFormFeed_data();
    void rowFormFeed();
    void rowOrphans_data();
    void rowOrphans();
    void rowWidows_data();
    void rowWidows();
    void trialLayoutRestoresState();
    void drawRow_data();
    void drawRow();
    void columnRuleAtRowBreak();

    void twoColumnWidths_data();
    void twoColumnWidths();
    void oneColumnTable_data();
    void oneColumnTable();
    void twoColumnTable_data();
    void twoColumnTable();
    void twoColumnRules();
    void separator_data();
    void separator();
};

void TestReportRows::initTestCase()
{
    diary = std::make_unique<KvzTest::DiaryFixture>();
    QVERIFY(diary->created());
    entry = diary->addReport();
    QVERIFY(entry > 0);
}

// The fixture's premise: a paragraph of n words measures n lines at width 1 and
// in the content column.
void TestReportRows::paragraphLines()
{
    Sheet s(entry, 10);
    const int content = s.printout.printWidth - s.printout.headingWidth - s.printout.gapWidth;
    for (int width : {1, content}) {
        for (int n : {1, 3, 12, 25}) {
            const QRect box =
                s.printout.cell_rect(s.painter, s.printout.contentsFont, width, {CText(paragraph(n))});
            // The division drops a remainder, so the box may be a few pixels taller than n lines,
            // but by less than one line.
            QCOMPARE(box.height() / s.lh, n);
            QVERIFY(box.height() < (n + 1) * s.lh);
        }
    }
}

void TestReportRows::cellOrphans_data()
{
    QTest::addColumn<QString>("paragraphs");
    QTest::addColumn<int>("room"); // pixels below the cell's top, in lines and a pixel offset
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("expected");
    // The empty string stands for a cell without items, not for an empty paragraph. A room of 0
    // puts contentBottom one pixel above the cell's top.
    QTest::newRow("empty cell") << "" << 0 << 0 << false;
    QTest::newRow("one line ends on contentBottom") << "1" << 1 << 0 << false;
    QTest::newRow("one line a pixel below") << "1" << 1 << -1 << true;
    QTest::newRow("five lines, three fit") << "5" << 3 << 0 << true;
    QTest::newRow("one line, then five that do not fit") << "1,5" << 4 << 0 << true;
    QTest::newRow("two lines placed first") << "2,5" << 4 << 0 << false;
    // The empty paragraph lies below contentBottom without being reported, and it counts as the
    // second placed line, so the five lines after it no longer make an orphan.
    QTest::newRow("empty paragraph untested") << "1,0,5" << 1 << 0 << false;
}

void TestReportRows::cellOrphans()
{
    QFETCH(QString, paragraphs);
    QFETCH(int, room);
    QFETCH(int, offset);
    QFETCH(bool, expected);
    Sheet s(entry, room);
    s.printout.contentBottom += offset;
    // cellOf would turn an empty string into an item with one empty paragraph, so the cell without
    // items is built directly.
    const QList<CText> cell = paragraphs.isEmpty() ? QList<CText>() : cellOf({paragraphs});
    QCOMPARE(
        s.printout.checkCell4OrphanLines(s.painter, s.printout.contentsFont, QPoint(100, s.top()), 1, cell),
        expected);
}

void TestReportRows::cellWidows_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("expected");
    // The expected number is the line after which to break. A cell that fits gives 0, while -1
    // marks a cell that crosses the page where no break needs to be forced.
    QTest::newRow("empty cell") << QStringList() << 5 << 0;
    QTest::newRow("one line that fits") << QStringList{"1"} << 5 << 0;
    QTest::newRow("3, 4, 1: the four lines move") << QStringList{"3,4,1"} << 7 << 3;
    QTest::newRow("12-line middle paragraph stays") << QStringList{"3,12,1"} << 15 << 15;
    QTest::newRow("two lines on the last page") << QStringList{"3,4,1,1"} << 7 << -1;
    QTest::newRow("items count on") << QStringList{"3", "4", "1"} << 7 << 3;
    QTest::newRow("empty paragraph at the foot moves along") << QStringList{"3,0,1"} << 4 << 3;
    QTest::newRow("taller than a page") << QStringList{"3,25,1"} << 10 << -1;
}

void TestReportRows::cellWidows()
{
    QFETCH(QStringList, items);
    QFETCH(int, room);
    QFETCH(int, expected);
    Sheet s(entry, room);
    const QList<CText> cell = cellOf(items);
    // Both passes must find the same break, or the counted pages would differ from the drawn ones.
    // The page check shows that the trial layout put its page number back.
    for (bool drawing : {false, true}) {
        s.startPass(drawing);
        QCOMPARE(s.printout.checkCell4WidowLines(s.painter, s.printout.contentsFont, QPoint(100, s.top()), 1,
                                                 cell),
                 expected);
        QCOMPARE(s.printout.page, 1);
    }
}

void TestReportRows::cellForcedBreak_data()
{
    QTest::addColumn<int>("breakLine");
    QTest::addColumn<int>("pages");
    // The count grows by whole paragraphs, here from 2 to 4. draw_cell breaks only where the count
    // meets breakLine exactly, so 3 has no effect, unlike in draw_row, which also breaks once the
    // count has passed the number.
    QTest::newRow("count steps over 3") << 3 << 1;
    QTest::newRow("2 breaks after the first paragraph") << 2 << 2;
}

void TestReportRows::cellForcedBreak()
{
    QFETCH(int, breakLine);
    QFETCH(int, pages);
    Sheet s(entry, 10);
    s.startPass(false);
    const int y = s.printout.draw_cell(s.painter, s.printout.contentsFont, QPoint(100, s.top()), 1,
                                       cellOf({"2,2"}), breakLine, CKzPrintout::MultiLineFlags, false);
    QCOMPARE(s.printout.page, pages);
    // Without a break the cell ends four lines below the top; with one, the second paragraph ends
    // two lines below the top of page 2.
    QCOMPARE(y, s.top() + (pages == 1 ? 4 : 2) * s.lh);
}

void TestReportRows::rowFormFeed_data()
{
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("expected");
    // The nine lines may move later by themselves; for a form feed it matters only whether the
    // first paragraph of each column's first item fits.
    QTest::newRow("first paragraph fits") << Columns{{"3,9"}, {"1"}} << 3 << false;
    QTest::newRow("first paragraph does not fit") << Columns{{"3"}, {"1"}} << 2 << true;
    QTest::newRow("second column fails") << Columns{{"1"}, {"4"}} << 3 << true;
    QTest::newRow("only the first item counts") << Columns{{"1", "9"}, {}} << 3 << false;
    QTest::newRow("third column fails") << Columns{{"1"}, {}, {"2"}} << 1 << true;
}

void TestReportRows::rowFormFeed()
{
    QFETCH(Columns, columns);
    QFETCH(int, room);
    QFETCH(bool, expected);
    Sheet s(entry, room);
    s.startPass(false);
    // The helper hands the answer on as an int, so it is turned back into a bool for the
    // comparison with the expected column.
    QCOMPARE(bool(formFeed(s, cellsOf(columns))), expected);
}

void TestReportRows::rowOrphans_data()
{
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("expected");
    QTest::newRow("row fits") << Columns{{"1,1"}, {"3"}} << 5 << false;
    QTest::newRow("one line, then five") << Columns{{"1,5"}, {"1"}} << 3 << true;
    // The first column still leaves one line behind, but two lines of its neighbour stay on the
    // page, which is enough for the row as a whole.
    QTest::newRow("other column placed two") << Columns{{"1,5"}, {"2"}} << 3 << false;
    // Here an empty paragraph that crosses the bottom does count, unlike in the check for a single
    // cell.
    QTest::newRow("empty paragraph crosses") << Columns{{"1,0"}, {}} << 1 << true;
    QTest::newRow("second item row crosses") << Columns{{"1", "3"}, {}} << 2 << true;
    QTest::newRow("three columns") << Columns{{"1,5"}, {"1"}, {"1"}} << 3 << true;
    QTest::newRow("three columns, third placed two") << Columns{{"1,5"}, {"1"}, {"2,4"}} << 3 << false;
}

void TestReportRows::rowOrphans()
{
    QFETCH(Columns, columns);
    QFETCH(int, room);
    QFETCH(bool, expected);
    Sheet s(entry, room);
    s.startPass(false);
    QCOMPARE(bool(orphans(s, cellsOf(columns))), expected);
}

void TestReportRows::rowWidows_data()
{
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("expected");
    // A row that fits gives -1, not 0 as a single cell does, because 0 is a real answer here:
    // break before the first line and move the whole row.
    QTest::newRow("fits") << Columns{{"1"}, {"2"}} << 5 << -1;
    QTest::newRow("whole row moves") << Columns{{"3,1"}, {"2"}} << 3 << 0;
    QTest::newRow("columns ask 9 and 5") << Columns{{"9", "1,1"}, {"5", "1,1"}} << 10 << 5;
    QTest::newRow("12 lines do not move") << Columns{{"12,1"}, {"1"}} << 12 << -1;
    // 2 + 11 lines fill the page and one is left over, so the eleven lines move with it. A
    // paragraph of twelve, as in the row above, stays where it is.
    QTest::newRow("11 lines move") << Columns{{"2,11,1"}, {"1"}} << 13 << 2;
    QTest::newRow("two lines on the last page") << Columns{{"3,2"}, {"1"}} << 4 << -1;
    QTest::newRow("two columns: empty paragraph stays") << Columns{{"2,0"}, {"1"}} << 2 << -1;
    // With three columns the empty paragraph is treated as crossing and pulls the two lines before
    // it along. With two columns, one row up, the same content stays.
    QTest::newRow("three columns: empty paragraph crosses") << Columns{{"2,0"}, {"1"}, {"1"}} << 2 << 0;
    QTest::newRow("four columns") << Columns{{"1"}, {"4,1"}, {"1"}, {"2"}} << 4 << 0;
    QTest::newRow("taller than a page") << Columns{{"3,25"}, {"1"}} << 10 << -1;
}

void TestReportRows::rowWidows()
{
    QFETCH(Columns, columns);
    QFETCH(int, room);
    QFETCH(int, expected);
    Sheet s(entry, room);
    s.startPass(false);
    QCOMPARE(widows(s, cellsOf(columns)), expected);
}

// The trial layouts run in the drawing pass too: nothing painted, every field back.
void TestReportRows::trialLayoutRestoresState()
{
    Sheet s(entry, 10);
    CKzPrintoutReport& p = s.printout;
    // Set to the drawing pass so that a trial layout which forgot to switch painting off would
    // leave marks. The values that follow differ from those of a fresh page, so a field that was
    // reset instead of restored would show.
    p.drawingPass = true;
    p.curY = s.top() + 1;
    p.page = 3;
    p.infoHeight = p.albumInfoHeight = 17;
    p.printed = true;
    p.ruleTop = 11;
    p.ruleBottom = 13;
    p.pageBreak = false;
    // Bools are stored as ints beside the coordinates, so that one list comparison covers the
    // whole state.
    const auto fields = [&p] {
        return QList<int>{p.curY,    p.page,    p.infoHeight, p.albumInfoHeight, p.drawingPass,
                          p.printed, p.ruleTop, p.ruleBottom, p.pageBreak};
    };
    const QList<int> before = fields();
    const QList<QList<CText>> cells = cellsOf({{"3,9,1"}, {"2", "1,1,1"}, {"1"}});
    // The trial really turns a page here: three lines fit, the nine move on and the last line
    // joins them. Ten lines on the last page are no widow, hence -1.
    QCOMPARE(p.checkCell4WidowLines(s.painter, p.contentsFont, QPoint(100, p.curY), 1, cells.first()), -1);
    QCOMPARE(fields(), before);
    // Only the state matters for these calls; the two sizes go through the overloads for two and
    // for three columns.
    widows(s, cells.mid(0, 2));
    QCOMPARE(fields(), before);
    widows(s, cells);
    QCOMPARE(fields(), before);
    QVERIFY(s.blank());
}

void TestReportRows::drawRow_data()
{
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("breakLine");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("endLine"); // the result in lines below the last page's first content y
    QTest::newRow("all empty") << Columns{{}, {}} << 5 << -1 << 1 << 0;
    // An item row is as high as its tallest cell: max(1, 3) + 2 + 1 gives 6 lines.
    QTest::newRow("item rows") << Columns{{"1", "2", "1"}, {"3"}} << 20 << -1 << 1 << 6;
    QTest::newRow("break line 0") << Columns{{"2,2,3,1"}, {"1"}} << 10 << 0 << 1 << 8;
    QTest::newRow("break line -1") << Columns{{"2,2,3,1"}, {"1"}} << 10 << -1 << 1 << 8;
    QTest::newRow("break line 4") << Columns{{"2,2,3,1"}, {"1"}} << 10 << 4 << 2 << 4;
    // The count runs 2, 4, 7 and the break comes at the first value that is not below 5. The last
    // line goes to page 2 alone.
    QTest::newRow("break line 5 is reached at 7") << Columns{{"2,2,3,1"}, {"1"}} << 10 << 5 << 2 << 1;
    QTest::newRow("one column breaks") << Columns{{"3,3"}, {"1"}} << 4 << -1 << 2 << 3;
    // Three lines stay and the four move, as 3 + 4 exceeds 6. The second item row follows them on
    // page 2 and is two lines high, so the row ends at 4 + 2 = 6.
    QTest::newRow("item row after a break") << Columns{{"3,4", "1"}, {"1", "2"}} << 6 << -1 << 2 << 6;
    QTest::newRow("two columns: empty paragraph stays") << Columns{{"2,0"}, {"1"}} << 2 << -1 << 1 << 3;
    QTest::newRow("three columns: empty paragraph moves")
        << Columns{{"2,0"}, {"1"}, {"1"}} << 2 << -1 << 2 << 1;
    QTest::newRow("four columns") << Columns{{"1"}, {"1"}, {"1"}, {"3,2"}} << 4 << -1 << 2 << 2;
    QTest::newRow("forced line at the page foot breaks once")
        << Columns{{"2,2,3"}, {"1"}} << 5 << 4 << 2 << 3;
    QTest::newRow("taller than a page") << Columns{{"25"}, {"1"}} << 10 << -1 << 3 << 5;
    // A paragraph taller than a page is split and starts in the space that is left: 7 lines behind
    // the first three, then 10, then 8.
    QTest::newRow("taller than a page after a paragraph") << Columns{{"3,25"}, {"1"}} << 10 << -1 << 3 << 8;
}

void TestReportRows::drawRow()
{
    QFETCH(Columns, columns);
    QFETCH(int, room);
    QFETCH(int, breakLine);
    QFETCH(int, pages);
    QFETCH(int, endLine);
    Sheet s(entry, room);
    const QList<QList<CText>> cells = cellsOf(columns);
    for (bool drawing : {false, true}) {
        s.startPass(drawing);
        QCOMPARE(drawCells(s, cells, breakLine), s.top() + endLine * s.lh);
        QCOMPARE(s.printout.page, pages);
        // The row starts at the top, and after a break it continues at the top of the new page, so
        // curY has this value in both cases.
        QCOMPARE(s.printout.curY, s.top());
        if (pages == 1)
            QCOMPARE(s.printout.ruleTop, s.top());
    }
}

void TestReportRows::columnRuleAtRowBreak()
{
    Sheet s(entry, 4);
    const QList<QList<CText>> cells = cellsOf({{"3,3"}, {"1"}});
    // The column rule runs in the middle of the gap to the left of the second column, which starts
    // at x 300.
    const int ruleX = 300 - s.printout.halfGapWidth;
    const auto ruleDrawn = [&] { return qGray(s.image.pixel(ruleX, s.printout.contentBottom - 1)) < 128; };
    s.startPass(false);
    drawCells(s, cells, -1);
    QVERIFY(!ruleDrawn());
    s.printout.printer = new QPrinter(QPrinter::HighResolution); // the page that the rules' clip spans
    s.startPass(true);
    // Starts the row one line down, so that the rule has a beginning that can be told from the top
    // of the page. The 0 in ruleBottom is a stale value that the row has to replace.
    s.printout.curY = s.printout.ruleTop = s.top() + s.lh;
    s.printout.ruleBottom = 0;
    drawCells(s, cells, -1);
    QVERIFY(ruleDrawn());
    // Just above ruleTop the image must still be light: the rule may not reach up to the page top.
    // Two pixels leave room for the width of the pen.
    QVERIFY(qGray(s.image.pixel(ruleX, s.top() + s.lh - 2)) > 128);
    // After the break both ends stand at the top of the new page, where the rest of the rule will
    // begin.
    QCOMPARE(s.printout.ruleTop, s.top());
    QCOMPARE(s.printout.ruleBottom, s.top());
}

void TestReportRows::twoColumnWidths_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("widest");
    QTest::addColumn<QList<int>>("expected"); // left x, left width, right x, right width, rule x
    // The columns start at 400 + 30 = 430. Of the remaining 1570, two gaps of 30 are taken off and
    // the rest is halved: 755 each. The right column thus ends at 1970, one gap before the edge.
    QTest::newRow("equal") << 0 << 0 << QList<int>{430, 755, 1215, 755, 1200};
    // The left column takes the 500 asked for, and the right one gets what remains after one gap,
    // 1570 - 30 - 500 = 1040. The rule stands half a gap before the right column, 960 - 15 = 945.
    QTest::newRow("fit left 500") << 1 << 500 << QList<int>{430, 500, 960, 1040, 945};
    // A fitted column may not exceed half of the space, (1570 - 30) / 2 = 770, so the 900 asked
    // for is cut down and both sides become equally wide.
    QTest::newRow("fit left capped at half") << 1 << 900 << QList<int>{430, 770, 1230, 770, 1215};
    QTest::newRow("fit right 300") << 2 << 300 << QList<int>{430, 1240, 1700, 300, 1685};
    QTest::newRow("fit right capped at half") << 2 << 900 << QList<int>{430, 770, 1230, 770, 1215};
    QTest::newRow("other value as equal") << 7 << 500 << QList<int>{430, 755, 1215, 755, 1200};
}

// Print width 2000, heading 400, gap 30, x from the print area's left edge.
void TestReportRows::twoColumnWidths()
{
    QFETCH(int, alignment);
    QFETCH(int, widest);
    QFETCH(QList<int>, expected);
    QCOMPARE(CKzPrintoutReport::halfColumnWidth(2000, 400, 30), 770);
    // The widest text is passed for both sides; the alignment decides which of the two is used.
    const CKzPrintoutReport::TwoColumns c = CKzPrintoutReport::twoColumns(
        0, 2000, 400, 30, 15, static_cast<CKzPrintoutReport::Alignment>(alignment), widest, widest);
    QCOMPARE((QList<int>{c.leftX, c.leftWidth, c.rightX, c.rightWidth, c.ruleX}), expected);
    // Fitted columns use the full print width. Equal ones do not, which is why they are left out
    // here.
    if (alignment == 1 || alignment == 2)
        QCOMPARE(c.rightX + c.rightWidth, 2000);
}

void TestReportRows::oneColumnTable_data()
{
    QTest::addColumn<int>("headingLines");
    QTest::addColumn<Column>("rows");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("startLine");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("endLine"); // -1: one line below the heading
    QTest::newRow("orphan: the heading goes along") << 1 << Column{"1,5"} << 10 << 8 << false << 1 << 2 << 7;
    QTest::newRow("later cell moves alone") << 1 << Column{"1", "1,5"} << 10 << 6 << false << 1 << 2 << 6;
    QTest::newRow("5, 3, 1: three lines move") << 1 << Column{"5,3,1"} << 8 << 0 << false << 1 << 2 << 5;
    QTest::newRow("tall heading") << 3 << Column{"1"} << 10 << 0 << false << 1 << 1 << -1;
    // With nothing to print and empty sections hidden, the result is 0 and curY stays at the start
    // line.
    QTest::newRow("empty, not shown") << 1 << Column{} << 10 << 2 << false << 0 << 1 << 2;
    QTest::newRow("blank, not shown") << 1 << Column{"-"} << 10 << 2 << false << 0 << 1 << 2;
    QTest::newRow("empty, shown") << 2 << Column{} << 10 << 0 << true << 1 << 1 << -1;
    QTest::newRow("heading does not fit") << 2 << Column{} << 10 << 9 << true << 1 << 2 << -1;
    QTest::newRow("taller than a page at the top") << 1 << Column{"25"} << 10 << 0 << false << 1 << 3 << 6;
}

void TestReportRows::oneColumnTable()
{
    QFETCH(int, headingLines);
    QFETCH(Column, rows);
    QFETCH(int, room);
    QFETCH(int, startLine);
    QFETCH(bool, shown);
    QFETCH(int, result);
    QFETCH(int, pages);
    QFETCH(int, endLine);
    Sheet s(entry, room);
    s.printout.displayEmptyCategories = shown;
    const QList<CText> heading = headingOf(headingLines);
    // The heading has its own font, so its height is measured and not expressed in lines of the
    // contents font. The width of 100 does not matter as long as "Xy" fits.
    const int headingHeight = s.printout.cell_rect(s.painter, s.printout.headingFont, 100, heading).height();
    const int letters = s.lineLetters(s.oneColumnWidth());
    for (bool drawing : {false, true}) {
        s.startPass(drawing);
        s.printout.curY = s.top() + startLine * s.lh;
        QCOMPARE(s.printout.draw_table(s.painter, heading, rowsOf(rows, letters)), result);
        QCOMPARE(s.printout.page, pages);
        // If the heading moved to the next page, its height counts from the top there and not from
        // the start line.
        const int headingTop = pages == 1 ? s.top() + startLine * s.lh : s.top();
        QCOMPARE(s.printout.curY,
                 endLine < 0 ? headingTop + headingHeight - 1 + s.lh : s.top() + endLine * s.lh);
    }
}

void TestReportRows::twoColumnTable_data()
{
    QTest::addColumn<int>("headingLines");
    QTest::addColumn<Column>("left");
    QTest::addColumn<Column>("right");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("startLine");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("endLine"); // -1: one line below the heading
    // Each row is followed by a blank line, so the heights add up as 2 + 2 + 3 = 7. The missing
    // cells on the right count as empty.
    QTest::newRow("three rows against one")
        << 1 << Column{"1", "1", "2"} << Column{"1"} << 20 << 0 << 1 << 1 << 7;
    QTest::newRow("heading taller than the row")
        << 3 << Column{"1"} << Column{"1"} << 20 << 0 << 1 << 1 << -1;
    QTest::newRow("both empty") << 1 << Column{"-"} << Column{} << 20 << 3 << 0 << 1 << 3;
    QTest::newRow("blank left: one column") << 1 << Column{"-", "-"} << Column{"2"} << 20 << 0 << 1 << 1 << 3;
    QTest::newRow("first row moves with the heading")
        << 1 << Column{"1,3"} << Column{"1"} << 10 << 8 << 1 << 2 << 5;
    QTest::newRow("later row, form feed")
        << 1 << Column{"1", "3"} << Column{"1", "1"} << 10 << 6 << 1 << 2 << 4;
    QTest::newRow("later row split by draw_row")
        << 1 << Column{"1", "2,4"} << Column{"1", "1"} << 10 << 4 << 1 << 2 << 5;
    QTest::newRow("widow 0 moves the row")
        << 1 << Column{"1", "2,1"} << Column{"1", "1"} << 10 << 6 << 1 << 2 << 4;
    QTest::newRow("taller than a page at the top")
        << 1 << Column{"25"} << Column{"1"} << 10 << 0 << 1 << 3 << 6;
}

void TestReportRows::twoColumnTable()
{
    QFETCH(int, headingLines);
    QFETCH(Column, left);
    QFETCH(Column, right);
    QFETCH(int, room);
    QFETCH(int, startLine);
    QFETCH(int, result);
    QFETCH(int, pages);
    QFETCH(int, endLine);
    Sheet s(entry, room);
    const QList<CText> heading = headingOf(headingLines);
    const int headingHeight = s.printout.cell_rect(s.painter, s.printout.headingFont, 100, heading).height();
    // With one side blank the other prints as a one-column table.
    const auto blank = [](const Column& c) {
        // all_of is true for an empty list too, so a column without rows counts as blank just like
        // one that holds only "-".
        return std::all_of(c.cbegin(), c.cend(),
                           [](const QString& item) { return item == QLatin1String("-"); });
    };
    // The words must suit the column that is really used. Words made for the narrower column could
    // share a line in the wide one, and the line counts would no longer hold.
    const int letters = s.lineLetters(blank(left) || blank(right) ? s.oneColumnWidth() : s.twoColumnWidth());
    for (bool drawing : {false, true}) {
        s.startPass(drawing);
        s.printout.curY = s.top() + startLine * s.lh;
        QCOMPARE(s.printout.draw_table(s.painter, heading, rowsOf(left, letters), rowsOf(right, letters),
                                       CKzPrintoutReport::EqualColumns),
                 result);
        QCOMPARE(s.printout.page, pages);
        QCOMPARE(s.printout.curY,
                 endLine < 0 ? s.top() + headingHeight - 1 + s.lh : s.top() + endLine * s.lh);
    }
}

// Row rules between rows only, the column rule from the table's top to its last row.
void TestReportRows::twoColumnRules()
{
    Sheet s(entry, 20);
    s.printout.printer = new QPrinter(QPrinter::HighResolution); // the page that the rules' clip spans
    s.startPass(true);
    CKzPrintoutReport& p = s.printout;
    const int letters = s.lineLetters(s.twoColumnWidth());
    p.draw_table(s.painter, headingOf(1), rowsOf({"1", "1", "1"}, letters), rowsOf({"1"}, letters),
                 CKzPrintoutReport::EqualColumns);
    const CKzPrintoutReport::TwoColumns c =
        CKzPrintoutReport::twoColumns(p.marginLeft, p.printWidth, p.headingWidth, p.gapWidth, p.halfGapWidth,
                                      CKzPrintoutReport::EqualColumns, 0, 0);
    const auto dark = [&](int x, int y) { return qGray(s.image.pixel(x, y)) < 128; };
    // Close to the right edge of the print area. Equal columns end one gap before it, so a dark
    // pixel here comes from a row rule and not from text.
    const int x = p.marginLeft + p.printWidth - 3;
    for (int row = 1; row <= 3; ++row)
        QCOMPARE(dark(x, s.top() + (2 * row - 1) * s.lh + p.halfLineHeight), row < 3);
    QVERIFY(dark(c.ruleX, s.top() + 2));
    // The last row ends five lines below the top. The column rule has to reach that far and stop
    // there; the two pixels on either side allow for the pen.
    QVERIFY(dark(c.ruleX, s.top() + 5 * s.lh - 2));
    QVERIFY(!dark(c.ruleX, s.top() + 5 * s.lh + 2));
    // The row rules must start at the first column and leave the gap beside the heading free.
    QVERIFY(!dark(p.marginLeft + p.headingWidth + p.gapWidth / 2, s.top() + s.lh + p.halfLineHeight));
}

void TestReportRows::separator_data()
{
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<int>("offset"); // curY - halfLineHeight relative to the content range
    QTest::addColumn<bool>("drawn");
    QTest::newRow("inside") << true << 0 << true;
    QTest::newRow("on contentBottom") << true << 1 << true;
    QTest::newRow("below contentBottom") << true << 2 << false;
    QTest::newRow("above contentTop") << true << -1 << false;
    // Uses the same position as the first row, so only the pass differs between a line and no
    // line.
    QTest::newRow("counting pass") << false << 0 << false;
}

void TestReportRows::separator()
{
    QFETCH(bool, drawing);
    QFETCH(int, offset);
    QFETCH(bool, drawn);
    Sheet s(entry, 10);
    s.printout.printer = new QPrinter(QPrinter::HighResolution);
    CKzPrintoutReport& p = s.printout;
    p.drawingPass = drawing;
    // The value chosen is where the line should run. An offset of 1 gives contentBottom itself, 2
    // the pixel row below it, and -1 the row above contentTop.
    int y = p.contentTop + 20;
    if (offset > 0)
        y = p.contentBottom + offset - 1;
    else if (offset < 0)
        y = p.contentTop - 1;
    p.curY = y + p.halfLineHeight;
    p.draw_separator(s.painter);
    // Drawing the separator must not move the position; the caller does that itself.
    QCOMPARE(p.curY, y + p.halfLineHeight);
    bool dark = false;
    // A pen two pixels wide may cover the row above or below y, so three rows are searched.
    for (int row = y - 1; row <= y + 1; ++row)
        dark = dark || qGray(s.image.pixel(p.marginLeft + 10, row)) < 128;
    QCOMPARE(dark, drawn);
}

KVZ_TEST_MAIN(TestReportRows)
#include "tst_reportrows.moc"
