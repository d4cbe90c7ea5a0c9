/*
 * Prints the equipment use as a table of three parallel columns, in which cells with the same
 * index form a row, optionally followed by company totals. printTable() opens the output, reads
 * the columns and either reports why the list is empty or measures the column widths once and
 * passes the drawing to runPasses(). drawTable() then works from curY downwards and moves to a new
 * page when a row does not fit. Its positions must come out the same whether or not drawingPass is
 * set, so only the drawing itself may depend on that flag.
 */
#include "ckzprintoutequipment.h"

#include "ckzlistrequest.h"
#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzmessagebox.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int ListTitle = 70;
constexpr int WrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// The times column measured on one line: its natural width.
constexpr int NaturalFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
constexpr int RuleInset = 5;
// Between the entry and the exit time of the times column.
const QString TimesGap = QStringLiteral("  ");

bool hasText(const QList<CText>& cell)
{
    return std::any_of(cell.cbegin(), cell.cend(), [](const CText& item) { return !item.text.isEmpty(); });
}
} // namespace

// The second statement catches what the first one's company join leaves out: rows without a
// company id and rows whose id matches no company. The parentheses hold its OR together when a
// further condition is added with AND.
CKzPrintoutEquipment::CKzPrintoutEquipment(QObject* parent, int entryId, const QList<int>& entryIds)
    : CKzSummaryPrintout(parent, entryId, entryIds),
      companyTotalsStatement(QStringLiteral(
          "SELECT entry_equipment.id, entry_equipment.equipment, entry_equipment.company_id, "
          "entry_equipment.operating_time, entry_equipment.downtime, company.company, entry.inspection_date "
          "FROM entry_equipment,entry,company ON entry.id=entry_equipment.entry_id "
          "WHERE company.id = entry_equipment.company_id")),
      anonymousTotalsStatement(QStringLiteral(
          "SELECT entry_equipment.id, entry_equipment.equipment, entry_equipment.operating_time, "
          "entry_equipment.downtime, entry.inspection_date FROM entry_equipment,entry "
          "ON entry.id=entry_equipment.entry_id WHERE (entry_equipment.company_id IS NULL "
          "OR NOT EXISTS (SELECT * FROM company where company.id=entry_equipment.company_id))"))
{
}

bool CKzPrintoutEquipment::printTable(bool pdf, const QBitArray& options, const QBitArray& sortBits,
                                      bool dateFilter, QDate from, QDate to, const QList<int>& companyIds,
                                      const int& companyTotals, QString fileName, QString dir)
{
    if (!init(pdf ? Pdf : Printer, dir, fileName, true, ListPdfKind))
        return false;
    Column first, second, third;
    CKzShared::set_busy_cursor();
    getEquipmentData(first, second, third, options, sortBits, dateFilter, from, to, companyIds);
    // The output was already opened by init(), so it has to be dropped before the message appears.
    if (noRows(first, second, third)) {
        // Nothing to print leaves no file, no job and no viewer behind.
        dropOutput();
        const CKzListRequest request{options, dateFilter, from, to, companyIds};
        // The cause is found by asking again with altered requests; the function answers whether
        // such a request would have given any rows.
        const CKzEmptyListCause::Cause cause =
            CKzEmptyListCause::of(request, [&](const CKzListRequest& asked) {
                // Each probe fills columns of its own and leaves those of the actual request
                // untouched.
                Column equipment, times, notes;
                getEquipmentData(equipment, times, notes, asked.options, sortBits, asked.dateFilter,
                                 asked.from, asked.to, asked.companyIds);
                return !noRows(equipment, times, notes);
            });
        CKzShared::restore_cursor();
        KVZMessageBox::information(nullptr, tr("Geräteeinsatz drucken"), emptyListText(cause, request));
        return false;
    }
    const QString listTitle = CKzTexts::self()->text(ListTitle);
    QPainter painter;
    if (!beginRun(painter, listTitle))
        return false;
    int w1 = 0, w2 = 0, w3 = 0;
    calcColumnWidths(painter, first, second, third, w1, w2, w3);
    tableWidths = {w1, w2, w3};
    // The totals belong inside this function so that they are laid out in the same passes as the
    // table and the space they take is included.
    runPasses(painter, listTitle, [&] {
        drawTable(painter, first, second, third, w1, w2, w3);
        if (companyTotals != 0)
            printCompanies(painter, options, sortBits, dateFilter, from, to, companyIds);
    });
    return true;
}

bool CKzPrintoutEquipment::noRows(const Column& column1, const Column& column2, const Column& column3) const
{
    return is_empty(column1) && is_empty(column2) && is_empty(column3);
}

QString CKzPrintoutEquipment::emptyListText(CKzEmptyListCause::Cause cause, const CKzListRequest& request)
{
    // The texts are matched by position: current report, whole diary, date range, only entries
    // without company within the range, the same without a range, chosen companies within the
    // range, chosen companies without one.
    return CKzEmptyListCause::message(
        cause, request,
        {tr("Der aktuelle Baubericht enthält keinen Geräteeinsatz!"),
         tr("Das Bautagebuch enthält keinen Geräteeinsatz!"),
         tr("Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!"),
         tr("Der ausgewählte Datumsbereich enthält nur Geräteeinsatz ohne Firmenzuordnung, und dieser ist "
            "nicht einbezogen!"),
         tr("Es gibt nur Geräteeinsatz ohne Firmenzuordnung, und dieser ist nicht einbezogen!"),
         tr("Die gewählten Firmen haben im ausgewählten Datumsbereich keinen Geräteeinsatz!"),
         tr("Die gewählten Firmen haben keinen Geräteeinsatz!")});
}

QString CKzPrintoutEquipment::period2TimeString(int minutes) const
{
    return CKzShared::period2TimeString(minutes);
}

QString CKzPrintoutEquipment::reformatTime(const QString& isoTime) const
{
    return CKzShared::reformatTime(isoTime);
}

QString CKzPrintoutEquipment::getCompanySelection(QString prefix, QString table, const QList<int>& ids) const
{
    return CKzShared::companySelection(prefix, table, ids);
}

// The first two columns take their widest cell up to a cap, and the third gets what remains. With
// printWidth 1000 and gap 20, room is 980 and the first cap (980 - 50) / 3 = 310. A widest cell of
// 250 leaves 730, so the second cap is (730 - 50) / 2 = 340; a widest cell of 200 leaves 730 - 200
// - 50 = 480 for the third.
std::array<int, 3> CKzPrintoutEquipment::columnWidths(int printWidth, int gap,
                                                      const std::function<int(int)>& widestFirstAt,
                                                      const std::function<int(int)>& widestSecondAt)
{
    const int room = printWidth - gap;
    const int firstMax = int((room - 2.5 * gap) / 3);
    const int first = std::min(widestFirstAt(firstMax), firstMax);
    const int rest = room - first;
    const int secondMax = int((rest - 2.5 * gap) * 0.5);
    const int second = std::min(widestSecondAt(secondMax), secondMax);
    return {first, second, int(rest - second - 2.5 * gap)};
}

// With left 100, gap 20 and widths 250, 200 and 480 the columns start at 120, 390 and 600. The
// third ends at 1080, one gap before the right edge of a print width of 1000.
std::array<int, 3> CKzPrintoutEquipment::columnX(int left, int gap, const std::array<int, 3>& widths)
{
    const int x1 = left + gap;
    const int x2 = x1 + widths[0] + gap;
    return {x1, x2, int(x2 + widths[1] + 0.5 * gap)};
}

void CKzPrintoutEquipment::calcColumnWidths(QPainter& painter, const Column& column1, const Column& column2,
                                            const Column& column3, int& w1, int& w2, int& w3)
{
    // The widths are left as they were, so the caller has to initialise them.
    if (noRows(column1, column2, column3))
        return;
    const auto widest = [&](const Column& column, const std::function<int(const QList<CText>&)>& width) {
        int result = 0;
        for (const QList<CText>& cell : column)
            result = std::max(result, width(cell));
        return result;
    };
    const std::array<int, 3> widths = columnWidths(
        printWidth, gapWidth,
        [&](int width) {
            return widest(column1, [&](const QList<CText>& cell) {
                return cell_rect(painter, contentsFont, width, cell).width();
            });
        },
        [&](int width) {
            // Measured without wrapping, the result can exceed the cap; columnWidths() then cuts
            // it, and stackTimes() splits the times that no longer fit.
            return widest(column2, [&](const QList<CText>& cell) {
                return cellRect4Workforce(painter, contentsFont, width, cell, NaturalFlags).width();
            });
        });
    w1 = widths[0];
    w2 = widths[1];
    w3 = widths[2];
}

bool CKzPrintoutEquipment::drawTable(QPainter& painter, const Column& column1, const Column& column2,
                                     const Column& column3, int w1, int w2, int w3)
{
    firstPage(painter);
    // The columns may differ in length; value() in the loop supplies an empty cell beyond a
    // column's end.
    const int rowCount = std::max({column1.size(), column2.size(), column3.size()});
    ruleTop = ruleBottom = 0;
    if (noRows(column1, column2, column3) && !displayEmptyCategories)
        return false;
    pageBreak = false;
    const std::array<int, 3> widths{w1, w2, w3};
    const std::array<int, 3> x = columnX(headingWidth + marginLeft, gapWidth, widths);
    const std::array<int, 3> drawing{WrapFlags | Qt::TextExpandTabs, WrapFlags, WrapFlags};
    // Every column wraps at its width; words wider than their column are broken, so
    // that no cell runs into the next.
    const std::array<Column, 3> columns{breakWideWords(painter, column1, w1),
                                        breakWideWords(painter, stackTimes(painter, column2, w2), w2),
                                        breakWideWords(painter, column3, w3)};
    RowLayout layout;
    layout.stacked = true;
    ruleTop = ruleBottom = curY;
    for (int i = 0; i < rowCount; ++i) {
        // The row keeps pointers to these cells, so they must stay in place until layRow() has
        // run.
        std::array<QList<CText>, 3> cells;
        RowCells row;
        int height = 0;
        for (int k = 0; k < 3; ++k) {
            cells[k] = columns[k].value(i);
            row << RowCell{x[k], widths[k], &cells[k], drawing[k], false};
            // The tallest wrapped cell decides whether the row fits on the page.
            height = std::max(
                height, cellRect4Workforce(painter, contentsFont, widths[k], cells[k], WrapFlags).height());
        }
        // On a page that holds nothing yet a move would only leave that page empty.
        if (curY + height - 1 > contentBottom && curY != firstContentY()) {
            // The last position a row uses is curY + height - 1: with contentBottom 1000, a row of
            // 50 still fits at 951 but moves at 952.
            nextPage(painter);
            ruleTop = ruleBottom = curY;
        }
        if (std::any_of(cells.cbegin(), cells.cend(), hasText)) {
            ruleBottom = layRow(painter, contentsFont, row, layout);
            curY = ruleBottom + lineHeight;
        } else {
            // A row without any text stands for a separating line and takes no height of its own.
            // It is drawn in the blank line left after the previous row: if that row ended at 300
            // and lineHeight is 20, curY is 320 and the line lies at 304.
            if (drawingPass) {
                reset_clipping(painter);
                const int y = int(curY - 0.8 * lineHeight);
                painter.drawLine(x[0] + RuleInset, y, x[2] + w3 - RuleInset, y);
            }
            ruleBottom = curY;
        }
    }
    return true;
}

// Puts entry and exit time on separate lines where they are too wide side by side. It runs before
// breakWideWords(), so the break falls into the gap before a time itself would be cut.
CKzPrintoutReport::Column CKzPrintoutEquipment::stackTimes(QPainter& painter, const Column& column,
                                                           int width) const
{
    Column stacked;
    for (QList<CText> cell : column) {
        for (CText& item : cell) {
            if (!item.text.contains(TimesGap))
                continue;
            // The width check uses the painter's font, so it must be the one the item is drawn
            // with.
            painter.setFont(item.ownFont ? item.font : contentsFont);
            QStringList lines = item.text.split(QLatin1Char('\n'));
            // Each line is judged alone: "07:00  16:00" becomes two lines only if it exceeds the
            // width, while narrower lines of the same cell stay whole.
            for (QString& line : lines)
                if (line.contains(TimesGap) && text_area_sl(painter, line).width() > width)
                    line.replace(TimesGap, QStringLiteral("\n"));
            item.text = lines.join(QLatin1Char('\n'));
        }
        stacked << cell;
    }
    return stacked;
}
