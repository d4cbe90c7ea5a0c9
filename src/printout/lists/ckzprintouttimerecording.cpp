/*
 * Prints the workforce and hour list of the selected reports to a printer or a PDF, with totals
 * per company on request. printTable fetches the reports, opens the output, settles the column
 * widths and then has runPasses lay everything out twice, first to count the pages and then to
 * draw them. The rows of a report are not kept in between: getTimeRecordingData queries them again
 * for measuring and for both passes. The page state, above all curY and title, belongs to the base
 * class and is moved on by the drawing methods, so these depend on being called in page order.
 */
#include "ckzprintouttimerecording.h"

#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"

#include <QLocale>
#include <QPainter>
#include <QSqlQuery>

#include <algorithm>

namespace {
// Keys passed to CKzTexts::text(). Except for the list title, printTimeRecordings4Entry fills one
// placeholder in each text with arg().
enum Text
{
    PersonsText = 8,
    ManHoursText = 50,
    ListTitle = 51,
    EntryHeading = 52,
};

// True when is_empty holds for all six columns; a single filled column keeps the table.
bool tableEmpty(const CKzPrintoutReport& printout,
                const std::array<const CKzPrintoutReport::Column*, 6>& columns)
{
    return std::all_of(columns.cbegin(), columns.cend(),
                       [&](const CKzPrintoutReport::Column* column) { return printout.is_empty(*column); });
}
} // namespace

CKzPrintoutTimeRecording::CKzPrintoutTimeRecording(QObject* parent, int entryId, const QList<int>& entryIds)
    : CKzSummaryPrintout(parent, entryId, entryIds)
{
}

bool CKzPrintoutTimeRecording::printTable(bool pdf, const QBitArray& options, const QBitArray& sortBits,
                                          bool dateFilter, QDate fromDate, QDate toDate,
                                          const QList<int>& companyIds, const int& companyTotals,
                                          QString fileName, QString dir)
{
    QList<Entry> entries;
    // Runs before init, so an empty selection ends with the message and no output has been set up.
    getEntries2Print(options, sortBits, dateFilter, fromDate, toDate, entries);
    if (entries.isEmpty()) {
        KVZMessageBox::information(nullptr, tr("Baubesetzung drucken"),
                                   tr("Der ausgewählte Datumsbereich enthält keine Berichte!"));
        return false;
    }
    if (!init(pdf ? Pdf : Printer, dir, fileName, true, ListPdfKind))
        return false;
    const QString listTitle = CKzTexts::self()->text(ListTitle);
    QPainter painter;
    // beginRun winds up its own failures, including after_print, so returning is enough here.
    if (!beginRun(painter, listTitle))
        return false;

    Widths widths;
    // The widths are settled once, with the active painter, before the passes start. Both passes
    // then break rows and pages alike, which the page count taken from the first pass relies on.
    calcColumnWidths4Entries(painter, options, companyIds, entries, widths);
    // The company column gets the remainder, so the other five widths must be final by now.
    widths.company = companyWidth(printWidth, gapWidth, widths);
    runPasses(painter, listTitle, [&] {
        printEntries(painter, options, companyIds, entries, widths);
        // The totals are part of the pass, so their pages enter the page count too.
        if (companyTotals != 0)
            printCompanies(painter, options, dateFilter, fromDate, toDate, companyIds);
    });
    return true;
}

void CKzPrintoutTimeRecording::getEntries2Print(const QBitArray& options, const QBitArray& sortBits,
                                                bool dateFilter, QDate fromDate, QDate toDate,
                                                QList<Entry>& entries)
{
    // Bit 0 of options limits the list to the current report, otherwise the date range applies,
    // otherwise there is no condition and every report is taken. The query reads one table, so the
    // bare id is unambiguous here.
    const Selection chosen =
        selection(options, dateFilter, fromDate, toDate, QStringLiteral(" WHERE "), QStringLiteral("id=:id"));
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("SELECT id, inspection_date FROM entry") + chosen.condition +
                  (bit(sortBits, 1) ? QStringLiteral(" ORDER BY inspection_date ASC")
                                    : QStringLiteral(" ORDER BY inspection_date DESC")));
    bindSelection(query, chosen);
    if (query.exec()) {
        while (query.next())
            entries << Entry(query.value(0).toInt(), reformat_date(query.value(1).toString().trimmed()));
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutTimeRecording"),
                               QStringLiteral("getEntries2Print"), __LINE__);
}

int CKzPrintoutTimeRecording::companyWidth(int printWidth, int textWidth, const Widths& widths)
{
    // The 4.2 gaps taken off here are the ones columnX inserts, so the two must change together.
    // With a print width of 1000, a gap of 10 and the default widths (450 in total), 1000 - 10 -
    // 450 - 32 leaves 508.
    const double rest = printWidth - textWidth - widths.persons - widths.personType - widths.time -
                        widths.breaks - widths.manHours - 3.2 * textWidth;
    // Wide cells can use up the whole print width; the company column then keeps a width of 1
    // instead of zero or a negative one.
    return std::max(1, int(rest));
}

std::array<int, 6> CKzPrintoutTimeRecording::columnX(int x0, int textWidth, const Widths& widths)
{
    // Continues the example of companyWidth: with x0 = 0, gap 10 and company 508 the columns start
    // at 10, 528, 563, 673, 775 and 850, and the last one, 150 wide, ends at 1000, exactly the
    // print width.
    std::array<int, 6> x{};
    x[0] = x0 + textWidth;
    x[1] = x[0] + widths.company + textWidth;
    x[2] = int(x[1] + widths.persons + 0.5 * textWidth);
    x[3] = x[2] + widths.personType + textWidth;
    x[4] = int(x[3] + widths.time + 0.2 * textWidth);
    x[5] = int(x[4] + widths.breaks + 0.5 * textWidth);
    return x;
}

void CKzPrintoutTimeRecording::calcColumnWidths4Entries(QPainter& painter, const QBitArray& options,
                                                        const QList<int>& companyIds,
                                                        const QList<Entry>& entries, Widths& widths)
{
    for (const Entry& entry : entries)
        calcColumnWidths4Entry(painter, options, companyIds, entry, widths);
}

void CKzPrintoutTimeRecording::calcColumnWidths4Entry(QPainter& painter, const QBitArray& options,
                                                      const QList<int>& companyIds, const Entry& entry,
                                                      Widths& widths)
{
    Column c[6];
    double manHours = 0;
    // Measures the same cells that are printed later, with the same options and company filter;
    // the sums are not needed here.
    getTimeRecordingData(entry.first, c[0], c[1], c[2], c[3], c[4], c[5], options, companyIds, manHours);
    calcColumnWidths4Table(painter, {&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]}, widths);
}

void CKzPrintoutTimeRecording::calcColumnWidths4Table(QPainter& painter,
                                                      const std::array<const Column*, 6>& columns,
                                                      Widths& widths)
{
    if (tableEmpty(*this, columns))
        return;
    const QRect box(0, 0, printWidth - gapWidth, contentBottom);
    int* targets[5] = {&widths.persons, &widths.personType, &widths.time, &widths.breaks, &widths.manHours};
    // Column 0 is left out because companyWidth sets its width afterwards, so column k belongs to
    // target k - 1. Widths only grow: persons starts at 30, and cells of 24 and 41 bring it to 41
    // for every report.
    for (int k = 1; k < 6; ++k)
        for (const QList<CText>& cell : *columns[k])
            *targets[k - 1] = std::max(*targets[k - 1], cell_rect(painter, contentsFont, box, cell).width());
}

void CKzPrintoutTimeRecording::printEntries(QPainter& painter, const QBitArray& options,
                                            const QList<int>& companyIds, const QList<Entry>& entries,
                                            const Widths& widths)
{
    if (entries.isEmpty())
        return;
    // Puts page back to 1 and curY to the top, so the drawing pass starts from the same state as
    // the counting pass.
    firstPage(painter);
    for (const Entry& entry : entries)
        printTimeRecordings4Entry(painter, options, companyIds, entry, widths);
}

void CKzPrintoutTimeRecording::printTimeRecordings4Entry(QPainter& painter, const QBitArray& options,
                                                         const QList<int>& companyIds, const Entry& entry,
                                                         const Widths& widths)
{
    Column c[6];
    double manHours = 0;
    const int persons =
        getTimeRecordingData(entry.first, c[0], c[1], c[2], c[3], c[4], c[5], options, companyIds, manHours);
    const std::array<const Column*, 6> columns{&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]};
    // Checked before the header is drawn, so a skipped report leaves no heading behind either.
    if (tableEmpty(*this, columns) && !displayEmptyCategories)
        return;

    QFont headerFont = contentsFont;
    headerFont.setWeight(QFont::Bold);
    headerFont.setPointSize(contentsFont.pointSize() + 1);
    CKzTexts* texts = CKzTexts::self();
    // The leading line breaks belong to the header cell, so the space above the heading is
    // included in the height that drawEntryHeader checks against the page.
    QList<CText> header{CText(QStringLiteral("\n\n") + texts->text(EntryHeading).arg(entry.second))};
    if (persons > 0)
        header << CText(texts->text(PersonsText).arg(persons), smallFont);
    if (manHours > 0)
        header << CText(texts->text(ManHoursText).arg(QLocale().toString(manHours, 'f', 2)), smallFont);
    drawEntryHeader(painter, header, headerFont);
    drawTable4Entry(painter, columns, widths, 1.5 * CKzPrintout::lineHeight(painter, headerFont));
}

bool CKzPrintoutTimeRecording::drawEntryHeader(QPainter& painter, const QList<CText>& header,
                                               const QFont& font)
{
    // Measured with the same width and flags as draw_cell uses below; otherwise the page check
    // would not match what is drawn.
    const int height = cellRect4Workforce(painter, font, printWidth, header, MultiLineFlags).height();
    bool broke = false;
    // The last line of the header is curY - 1 + height and may lie on contentBottom itself: with
    // contentBottom 1000 and curY 900 a height of 101 still fits, 102 turns the page. At the top
    // of a page turning would gain no room, so the header is drawn there in any case.
    if (curY - 1 + height > contentBottom && curY != firstContentY()) {
        nextPage(painter);
        broke = true;
    }
    const int bottom =
        draw_cell(painter, font, QPoint(marginLeft, curY), printWidth, header, -1, MultiLineFlags, false);
    curY = bottom + lineHeight - 1;
    return broke;
}

bool CKzPrintoutTimeRecording::drawTable4Entry(QPainter& painter, const std::array<const Column*, 6>& columns,
                                               const Widths& widths, double ruleThreshold)
{
    int rowCount = 0;
    // The columns may differ in length; the longest one decides how many rows are laid.
    for (const Column* column : columns)
        rowCount = std::max(rowCount, int(column->size()));
    ruleTop = 0;
    if (tableEmpty(*this, columns) && !displayEmptyCategories)
        return false;
    pageBreak = false;
    if (rowCount > 0) {
        // The same widths give both the positions and the cell widths; x and w are in the order of
        // columns.
        const std::array<int, 6> x = columnX(marginLeft + headingWidth, gapWidth, widths);
        const std::array<int, 6> w{widths.company, widths.persons, widths.personType,
                                   widths.time,    widths.breaks,  widths.manHours};
        layWorkforceRows(painter, columns, rowCount, x, w, ruleThreshold, true);
    }
    return true;
}
