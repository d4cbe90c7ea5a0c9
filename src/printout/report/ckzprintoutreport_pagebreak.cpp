/*
 * Predicts how cells and table rows will break across pages, without painting, so that a caller
 * can start them elsewhere or break them earlier. The form feed checks ask whether a first
 * paragraph fits, the orphan checks whether fewer than two lines would stand before a break, and
 * the widow checks return the number of lines after which to break, or -1. The orphan and form
 * feed checks only compare heights with contentBottom; the widow checks run a trial layout and
 * count its lines in WidowCount. TrialLayout puts the pagination fields back afterwards.
 */
#include "ckzprintoutreport.h"

#include "ckzitemfont.h"

#include <QPainter>

#include <algorithm>

namespace {
const QChar LineFeed(QLatin1Char('\n'));
// A paragraph of this many lines or more never moves to a row's last page.
constexpr int MaxWidowMoveLines = 11;

// The pagination fields of a trial layout, written back when it ends; nothing is
// painted meanwhile.
class TrialLayout
{
public:
    // The initialisers copy the fields before the body clears drawingPass, so the true value is
    // kept. A field that layout code changes but that is not saved here would carry over from the
    // trial into the real layout.
    explicit TrialLayout(CKzPrintoutReport& printout)
        : printout(printout), curY(printout.curY), page(printout.page), infoHeight(printout.infoHeight),
          albumInfoHeight(printout.albumInfoHeight), drawingPass(printout.drawingPass),
          printed(printout.printed), ruleTop(printout.ruleTop), ruleBottom(printout.ruleBottom),
          pageBreak(printout.pageBreak)
    {
        printout.drawingPass = false;
    }
    ~TrialLayout()
    {
        printout.curY = curY;
        printout.page = page;
        printout.infoHeight = infoHeight;
        printout.albumInfoHeight = albumInfoHeight;
        printout.drawingPass = drawingPass;
        printout.printed = printed;
        printout.ruleTop = ruleTop;
        printout.ruleBottom = ruleBottom;
        printout.pageBreak = pageBreak;
    }
    // A copy would write the saved fields back a second time, possibly over later changes.
    TrialLayout(const TrialLayout&) = delete;
    TrialLayout& operator=(const TrialLayout&) = delete;

private:
    CKzPrintoutReport& printout;
    const int curY;
    const int page;
    const int infoHeight;
    const int albumInfoHeight;
    const bool drawingPass;
    const bool printed;
    const int ruleTop;
    const int ruleBottom;
    const bool pageBreak;
};

// Rounds down, so a height of 38 with lines of 12 counts as 3. The lower bound of 1 prevents a
// division by zero.
int linesOf(int height, int lineHeight)
{
    return height / std::max(lineHeight, 1);
}
} // namespace

// Prepending keeps the latest paragraph at the front, since the search for lines to move runs
// backwards from the page break.
void CKzPrintoutReport::WidowCount::place(int lines)
{
    placed.prepend(lines);
    total += lines;
    sinceBreak += lines;
    ++paragraphsSinceBreak;
}

// Must be called before place() for the paragraph that moved, so that its lines count for the new
// page and totalAtBreak leaves them out.
void CKzPrintoutReport::WidowCount::pageBroken()
{
    totalAtBreak = total;
    sinceBreak = 0;
    paragraphsSinceBreak = 0;
}

// Leaves only the paragraphs placed before the last break: {1, 4, 3} with one paragraph since the
// break becomes {4, 3}. Without any break the list ends up empty. sinceBreak keeps its value for
// the callers.
void CKzPrintoutReport::WidowCount::dropSinceBreak()
{
    placed.erase(placed.begin(), placed.begin() + std::min(paragraphsSinceBreak, placed.size()));
}

// Measures in the painter's current font, so callers have to set the item's font first.
QRect CKzPrintoutReport::paragraphBox(QPainter& painter, int width, const QString& paragraph, int flags) const
{
    // The toolkit measures an empty text zero high; it takes one line where it stands.
    if (paragraph.isEmpty())
        return QRect(0, 0, 0, text_area_sl(painter, TestText).height());
    return text_area_ml(painter, QRect(0, 0, width, 0), paragraph, flags);
}

// Returns true if a paragraph runs past the page's end before two lines have been placed. One line
// that fits, followed by a paragraph of three lines that does not, is such a case; so is a first
// paragraph that does not fit at all.
bool CKzPrintoutReport::checkCell4OrphanLines(QPainter& painter, const QFont& font, const QPoint& topLeft,
                                              int width, const QList<CText>& cell)
{
    painter.setFont(font);
    int y = topLeft.y();
    int lines = 0;
    for (const CText& item : cell) {
        CKzItemFont own(painter, item);
        const int lh = CKzPrintout::lineHeight(painter, painter.font());
        for (const QString& paragraph : item.text.split(LineFeed)) {
            // An empty paragraph counts as a line but is not tested against the page's end, so it
            // cannot trigger the result itself.
            if (paragraph.isEmpty()) {
                ++lines;
                y += lh;
            } else {
                const int height = paragraphBox(painter, width, paragraph).height();
                if (y + height - 1 > contentBottom)
                    return true;
                lines += linesOf(height, lh);
                y += height;
            }
            // With two lines on the page the question is settled, whatever breaks come later.
            if (lines >= 2)
                return false;
        }
    }
    return false;
}

// Returns the number of lines to keep before the break, or -1 if the last page already has two
// lines or more. Paragraphs of 5, 4 and 1 lines with a break before the last give 9 lines before
// it; moving the 4 along leaves 5, which is returned.
int CKzPrintoutReport::checkCell4WidowLines(QPainter& painter, const QFont& font, const QPoint& topLeft,
                                            int width, const QList<CText>& cell)
{
    WidowCount count;
    {
        const TrialLayout trial(*this);
        painter.setFont(font);
        int y = topLeft.y();
        for (const CText& item : cell) {
            CKzItemFont own(painter, item);
            const int lh = CKzPrintout::lineHeight(painter, painter.font());
            for (const QString& paragraph : item.text.split(LineFeed)) {
                if (paragraph.isEmpty()) {
                    y += lh;
                    count.place(1);
                    continue;
                }
                const QRect box = paragraphBox(painter, width, paragraph);
                if (y + box.height() - 1 > contentBottom) {
                    // As draw_cell places it: whole on the next page, or cut at lines when
                    // no page can hold it.
                    const int before = page;
                    // A changed page number is the only sign that the paragraph was moved or cut.
                    // All its lines are then counted after the break, as pageBroken() comes before
                    // place().
                    y = paragraphSlices(painter, 0, width, box, paragraph, y);
                    if (page != before)
                        count.pageBroken();
                } else {
                    y += box.height();
                }
                count.place(linesOf(box.height(), lh));
            }
        }
    }
    // The trial restores the pagination fields but not the painter, so the cell's font is set
    // again here.
    painter.setFont(font);
    count.dropSinceBreak();
    int lastPage = count.sinceBreak;
    if (lastPage >= 2)
        return -1;
    int breakLine = count.total - lastPage;
    // Goes back from the break, one paragraph at a time, until the last page would have two lines.
    // A paragraph of 12 lines is too long to move, so the break stays behind it.
    for (int lines : count.placed) {
        if (lines > MaxWidowMoveLines)
            return breakLine;
        lastPage += lines;
        breakLine -= lines;
        if (lastPage >= 2)
            return breakLine;
    }
    return breakLine;
}

// Tests only the first paragraph of each cell; one that does not fit is enough for true. The
// painter is left with the font of the last item measured.
bool CKzPrintoutReport::rowFormFeed(QPainter& painter, const QFont& font, const RowCells& cells)
{
    for (const RowCell& column : cells) {
        // An empty cell needs no room, and first() requires at least one item.
        if (column.cell->isEmpty())
            continue;
        const CText& item = column.cell->first();
        painter.setFont(item.ownFont ? item.font : font);
        const QString first = item.text.section(LineFeed, 0, 0);
        if (curY + paragraphBox(painter, column.width, first).height() - 1 > contentBottom)
            return true;
    }
    return false;
}

// Walks the cells item by item, with items of the same index side by side and the next level below
// the tallest of them. True means that a paragraph crosses the page's end while no cell has
// reached two lines.
bool CKzPrintoutReport::rowOrphanLines(QPainter& painter, const QFont& font, const RowCells& cells)
{
    int items = 0;
    for (const RowCell& column : cells)
        items = std::max(items, column.cell->size());
    // Counts per cell over all levels, so single lines from two successive items add up to two.
    QVector<int> lines(cells.size(), 0);
    int rowY = curY;
    for (int i = 0; i < items; ++i) {
        bool crossing = false;
        int bottom = rowY;
        for (int c = 0; c < cells.size(); ++c) {
            if (i >= cells.at(c).cell->size())
                continue;
            const CText& item = cells.at(c).cell->at(i);
            painter.setFont(item.ownFont ? item.font : font);
            const int lh = CKzPrintout::lineHeight(painter, painter.font());
            int y = rowY;
            for (const QString& paragraph : item.text.split(LineFeed)) {
                const int height = paragraphBox(painter, cells.at(c).width, paragraph).height();
                if (y + height - 1 > contentBottom) {
                    // Ends only this cell's item. The other cells of the level are still measured,
                    // because two lines in any of them rule out an orphan.
                    crossing = true;
                    break;
                }
                lines[c] += linesOf(height, lh);
                y += height;
            }
            bottom = std::max(bottom, y);
        }
        const int most = *std::max_element(lines.cbegin(), lines.cend());
        // With one line in the first cell before the crossing and three in the second, most is 3
        // and the result is false.
        if (crossing || most >= 2)
            return crossing && most < 2;
        rowY = bottom;
    }
    return false;
}

// Lets layRow place the whole row in a trial, filling one WidowCount per cell, and returns the
// smallest break line that the cells ask for. The result is -1 if no cell needs an earlier break.
int CKzPrintoutReport::rowWidowLines(QPainter& painter, const QFont& font, const RowCells& cells,
                                     EmptyParagraphs empties)
{
    QVector<WidowCount> counts(cells.size());
    {
        const TrialLayout trial(*this);
        RowLayout layout;
        layout.empties = empties;
        layout.counts = &counts;
        layRow(painter, font, cells, layout);
    }
    int result = -1;
    for (WidowCount& count : counts) {
        count.dropSinceBreak();
        // Only a cell with a single line after its last break matters. A one-line cell that never
        // broke also gets past this test, but its list is empty by now and it is skipped below.
        if (count.sinceBreak != 1)
            continue;
        // Paragraphs counted with zero lines would add nothing to the last page, so the nearest
        // one with lines is taken.
        const auto moved =
            std::find_if(count.placed.cbegin(), count.placed.cend(), [](int k) { return k != 0; });
        if (moved == count.placed.cend() || *moved > MaxWidowMoveLines)
            continue;
        // 9 lines before the break less a paragraph of 4 gives 5. If another cell gives 3, the
        // earlier break wins, as the row has one break line for all its cells.
        const int breakLine = count.totalAtBreak - *moved;
        result = result < 0 ? breakLine : std::min(result, breakLine);
    }
    return result;
}

// The row overloads only bundle their arguments. The bundles point to the caller's cells and are
// used no longer than the call lasts.
bool CKzPrintoutReport::checkRow4FormFeed(QPainter& painter, const QFont& font, int x1, int width1,
                                          const QList<CText>& cell1, int x2, int width2,
                                          const QList<CText>& cell2)
{
    return rowFormFeed(painter, font, {{x1, width1, &cell1}, {x2, width2, &cell2}});
}

bool CKzPrintoutReport::checkRow4FormFeed(QPainter& painter, const QFont& font, int x1, int width1,
                                          const QList<CText>& cell1, int x2, int width2,
                                          const QList<CText>& cell2, int x3, int width3,
                                          const QList<CText>& cell3)
{
    return rowFormFeed(painter, font, {{x1, width1, &cell1}, {x2, width2, &cell2}, {x3, width3, &cell3}});
}

bool CKzPrintoutReport::checkRow4OrphanLines(QPainter& painter, const QFont& font, int x1, int width1,
                                             const QList<CText>& cell1, int x2, int width2,
                                             const QList<CText>& cell2)
{
    return rowOrphanLines(painter, font, {{x1, width1, &cell1}, {x2, width2, &cell2}});
}

bool CKzPrintoutReport::checkRow4OrphanLines(QPainter& painter, const QFont& font, int x1, int width1,
                                             const QList<CText>& cell1, int x2, int width2,
                                             const QList<CText>& cell2, int x3, int width3,
                                             const QList<CText>& cell3)
{
    return rowOrphanLines(painter, font, {{x1, width1, &cell1}, {x2, width2, &cell2}, {x3, width3, &cell3}});
}

int CKzPrintoutReport::checkRow4WidowLines(QPainter& painter, const QFont& font, int x1, int width1,
                                           const QList<CText>& cell1, int x2, int width2,
                                           const QList<CText>& cell2)
{
    // Two columns use Untested, while three and four use Measured, so the overloads are not
    // interchangeable by adding an empty column.
    return rowWidowLines(painter, font, {{x1, width1, &cell1}, {x2, width2, &cell2}},
                         EmptyParagraphs::Untested);
}

int CKzPrintoutReport::checkRow4WidowLines(QPainter& painter, const QFont& font, int x1, int width1,
                                           const QList<CText>& cell1, int x2, int width2,
                                           const QList<CText>& cell2, int x3, int width3,
                                           const QList<CText>& cell3)
{
    return rowWidowLines(painter, font, {{x1, width1, &cell1}, {x2, width2, &cell2}, {x3, width3, &cell3}},
                         EmptyParagraphs::Measured);
}

int CKzPrintoutReport::checkRow4WidowLines(QPainter& painter, const QFont& font, int x1, int width1,
                                           const QList<CText>& cell1, int x2, int width2,
                                           const QList<CText>& cell2, int x3, int width3,
                                           const QList<CText>& cell3, int x4, int width4,
                                           const QList<CText>& cell4)
{
    return rowWidowLines(
        painter, font,
        {{x1, width1, &cell1}, {x2, width2, &cell2}, {x3, width3, &cell3}, {x4, width4, &cell4}},
        EmptyParagraphs::Measured);
}
