/*
 * Holds what the summary lists share: the frame of a print run, the title at the top of each page,
 * the choice of reports for the queries and the table of totals. A list calls beginRun, measures
 * what it needs and passes its layout to runPasses, which runs it once to count pages and once to
 * draw, then ends the run. Both passes go through the same code and advance page, curY and
 * infoHeight alike; drawingPass decides whether anything reaches the paper. selection and
 * bindSelection form a pair around the preparation of a query.
 */
#include "ckzsummaryprintout.h"

#include "ckztexts.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QSqlQuery>

#include <algorithm>

namespace {
constexpr int FirstWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int NumberFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
constexpr int NumberWrapFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

CKzSummaryPrintout::CKzSummaryPrintout(QObject* parent, int entryId, const QList<int>& entryIds)
    : CKzPrintoutReport(parent, entryIds)
{
    currentEntryId = entryId;
}

void CKzSummaryPrintout::firstPage(QPainter& painter)
{
    page = 1;
    // Counting must not produce page output, so this step is kept for the drawing pass.
    if (drawingPass)
        before_print_page(painter);
    // Sets infoHeight and therefore comes before firstContentY, which gives the first line below
    // the title; nextPage keeps the same order.
    drawInfo(painter, contentTop);
    curY = firstContentY();
}

void CKzSummaryPrintout::nextPage(QPainter& painter)
{
    turnSheet(painter);
    drawInfo(painter, contentTop);
    curY = firstContentY();
}

void CKzSummaryPrintout::drawInfo(QPainter& painter, int top)
{
    // The font must be set before the title is measured. Measuring happens in both passes, so that
    // the content starts at the same height in each.
    painter.setFont(titleFont);
    QRect box = text_area_sl(painter, title);
    box.moveTo(marginLeft, top);
    if (drawingPass)
        draw_text_sl(painter, box, title);
    infoHeight = box.height() + halfLineHeight;
}

CKzSummaryPrintout::TotalsColumns
CKzSummaryPrintout::totalsColumns(int printWidth, int gap, const std::array<int, 3>& natural,
                                  const std::array<int, 3>& widestWord,
                                  const std::function<int(int)>& widestFirstAt)
{
    TotalsColumns columns;
    columns.widths = natural;
    columns.flags = {FirstWrapFlags, NumberFlags, NumberFlags};
    // Everything fits on one line. With a print width of 1000 and a gap of 10, natural widths of
    // 300, 200 and 100 need 620 and are kept.
    if (natural[0] + natural[1] + natural[2] + 2 * gap < printWidth)
        return columns;
    // Otherwise the first column wraps in what the other two leave: natural widths of 900, 200 and
    // 100 leave it 680.
    int first = printWidth - natural[1] - natural[2] - 2 * gap;
    const int quarter = printWidth / 4;
    if (first < quarter) {
        // The others share what a quarter leaves, neither narrower than its widest word.
        const int words = widestWord[1] + widestWord[2];
        // A rest larger than three quarters is granted only for the widest words, and even then
        // the first column keeps a width of at least 1.
        const int rest = std::max(printWidth - quarter - 2 * gap, std::min(words, printWidth - 2 * gap - 1));
        first = printWidth - rest - 2 * gap;
        const int others = std::max(1, natural[1] + natural[2]);
        // The rest is shared in proportion to the natural widths. For 500, 600 and 300 at a print
        // width of 1000 the rest is 730, the second column gets 486 and the third 244. The product
        // is formed in 64 bits so that it can't overflow an int, and others is at least 1 to rule
        // out a division by zero.
        int second = std::max(widestWord[1], int(qint64(rest) * natural[1] / others));
        // The third column's widest word has priority: if it needs 300 in the example above, the
        // second column goes down to 430. If the words of both don't fit, the second column ends
        // up below its own, and drawTotalsTable breaks the word.
        if (rest - second < widestWord[2])
            second = std::max(0, rest - widestWord[2]);
        columns.widths[1] = second;
        columns.widths[2] = rest - second;
        columns.flags[1] = columns.flags[2] = NumberWrapFlags;
    }
    // Wrapped lines rarely fill the column, so it shrinks to its widest line and the other columns
    // move up to it.
    columns.widths[0] = std::min(widestFirstAt(first), first);
    return columns;
}

void CKzSummaryPrintout::drawTotalsTable(QPainter& painter, const Column& first, const Column& second,
                                         const Column& third)
{
    const std::array<const Column*, 3> cells{&first, &second, &third};
    int rowCount = 0;
    bool filled = false;
    for (const Column* column : cells) {
        rowCount = std::max(rowCount, int(column->size()));
        filled = filled || !is_empty(*column);
    }
    // Returns before any page or rule state is touched.
    if (rowCount == 0 || !filled)
        return;
    pageBreak = false;
    std::array<int, 3> natural{};
    std::array<int, 3> widestWord{};
    for (int k = 0; k < 3; ++k) {
        for (const QList<CText>& cell : *cells[k]) {
            // Measured in a wide box for the width without wrapping, and below at width 1, where
            // lines break at each blank and the widest word remains.
            natural[k] =
                std::max(natural[k], cell_rect(painter, contentsFont, QRect(0, 0, 2000, 1000), cell).width());
            widestWord[k] = std::max(widestWord[k], cell_rect(painter, contentsFont, 1, cell).width());
        }
    }
    totalsLayout = totalsColumns(printWidth, gapWidth, natural, widestWord, [&](int width) {
        int widest = 0;
        for (const QList<CText>& cell : first)
            widest = std::max(widest, cell_rect(painter, contentsFont, width, cell).width());
        return widest;
    });
    const TotalsColumns& columns = totalsLayout;
    const std::array<int, 3> x = totalsX(marginLeft, gapWidth, columns.widths);
    // Lines break at blanks; only a word wider than its column is broken.
    const std::array<Column, 3> broken{breakWideWords(painter, first, columns.widths[0]),
                                       breakWideWords(painter, second, columns.widths[1]),
                                       breakWideWords(painter, third, columns.widths[2])};
    RowLayout layout;
    layout.stacked = true;
    QVector<int> bottoms;
    layout.bottoms = &bottoms;
    // The rule starts at the first row and is restarted after each page turn, since positions of
    // the previous page mean nothing on the new one.
    ruleTop = ruleBottom = curY;
    for (int i = 0; i < rowCount; ++i) {
        std::array<QList<CText>, 3> row;
        RowCells rowCells;
        int height = 0;
        for (int k = 0; k < 3; ++k) {
            // value() gives an empty cell where a column is shorter than the longest one.
            row[k] = broken[k].value(i);
            // The row cell points into row, which therefore has to live until layRow is done.
            rowCells << RowCell{x[k], columns.widths[k], &row[k], columns.flags[k], false};
            height = std::max(
                height, cellRect4Workforce(painter, contentsFont, columns.widths[k], row[k], columns.flags[k])
                            .height());
        }
        // On a page that holds nothing yet a move would only leave that page empty.
        if (curY + height - 1 > contentBottom && curY != firstContentY()) {
            nextPage(painter);
            ruleTop = ruleBottom = curY;
        }
        const int bottom = layRow(painter, contentsFont, rowCells, layout);
        ruleBottom = bottom;
        // Leaves a line of space before the next row.
        curY = bottom + lineHeight;
    }
}

std::array<int, 3> CKzSummaryPrintout::totalsX(int left, int gap, const std::array<int, 3>& widths)
{
    // For left 50, gap 10 and widths of 250, 486 and 244 this gives 50, 310 and 806; the last
    // column then ends at 1050.
    return {left, left + widths[0] + gap, left + widths[0] + widths[1] + 2 * gap};
}

CKzSummaryPrintout::Selection CKzSummaryPrintout::selection(const QBitArray& options, bool dateFilter,
                                                            QDate fromDate, QDate toDate,
                                                            const QString& prefix,
                                                            const QString& entryCondition)
{
    Selection result;
    // The current report takes precedence over the date filter. With neither, the condition stays
    // empty, without the prefix, and the query covers all reports.
    if (bit(options, 0)) {
        result.condition = prefix + entryCondition;
    } else if (dateFilter) {
        // BETWEEN finds nothing when its limits are reversed, so they are put in order; both
        // limits are included. The dates are passed by value, so the caller's stay as they are.
        if (toDate < fromDate)
            std::swap(fromDate, toDate);
        result.condition = prefix + QStringLiteral("entry.inspection_date BETWEEN :fromDate AND :toDate");
        result.from = fromDate;
        result.to = toDate;
    }
    return result;
}

void CKzSummaryPrintout::bindSelection(QSqlQuery& query, const Selection& selection) const
{
    // Callers name the placeholder in their own entryCondition, so only one that occurs in the
    // condition is bound.
    for (const char* placeholder : {":id", ":entry_id"})
        if (selection.condition.contains(QLatin1String(placeholder)))
            query.bindValue(QLatin1String(placeholder), currentEntryId);
    // The dates are set by selection only together with the BETWEEN condition, so valid dates mean
    // that its placeholders exist.
    if (selection.from.isValid() || selection.to.isValid()) {
        query.bindValue(QStringLiteral(":fromDate"), selection.from.toString(Qt::ISODate));
        query.bindValue(QStringLiteral(":toDate"), selection.to.toString(Qt::ISODate));
    }
}

QString CKzSummaryPrintout::periodText(const QDate& first, const QDate& last)
{
    CKzTexts* texts = CKzTexts::self();
    const QString from = reformat_date(first.toString(Qt::ISODate));
    if (first == last)
        return texts->text(54).arg(from);
    return texts->text(55).arg(from, reformat_date(last.toString(Qt::ISODate)));
}

// Each failure path ends with after_print, through dropOutput or endRun; a caller that gets false
// must neither draw nor end the run.
bool CKzSummaryPrintout::beginRun(QPainter& painter, const QString& runTitle)
{
    if (!painter.begin(printer)) {
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), tr("Dateifehler"),
            tr("Die Datei\n%1\nkann nicht geschrieben werden.").arg(QDir::toNativeSeparators(pdfPath)));
        dropOutput();
        return false;
    }
    preparePainter(painter);
    if (!before_print(painter)) {
        abandon_output();
        endRun(painter);
        return false;
    }
    measureRun(painter);
    headingWidth = 0;
    // Every page starts below the title line: without room for a line there no
    // page could take anything.
    drawingPass = false;
    title = runTitle;
    // With drawingPass off this draws nothing and only sets infoHeight for the check that follows.
    drawInfo(painter, contentTop);
    // Both limits belong to the content area, hence the + 1: from 981 to 1000 there is room for
    // 20, just enough for a lineHeight of 20.
    if (contentBottom - firstContentY() + 1 < lineHeight) {
        refuse_without_room();
        endRun(painter);
        return false;
    }
    return true;
}

void CKzSummaryPrintout::runPasses(QPainter& painter, const QString& listTitle,
                                   const std::function<void()>& pass)
{
    for (const bool drawing : {false, true}) {
        // Set anew for each pass, since a pass may change the title on its way, as a list with a
        // totals page does.
        title = listTitle;
        drawingPass = drawing;
        pass();
        // Page turns are handled within the pass, so only the last page is left to finish here.
        // After the counting pass, page is the number of pages, which is then known while drawing.
        if (drawing)
            after_print_page(painter);
        else
            pages = page;
    }
    endRun(painter);
}

void CKzSummaryPrintout::endRun(QPainter& painter)
{
    // The painter has to let go of the printer before after_print runs; on some paths it may
    // already have ended.
    if (painter.isActive())
        painter.end();
    after_print();
}

void CKzSummaryPrintout::dropOutput()
{
    abandon_output();
    after_print();
}
