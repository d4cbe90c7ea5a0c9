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
constexpr int FirstBreakFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
constexpr int NumberFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
constexpr int NumberBreakFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextWrapAnywhere;
} // namespace

CKzSummaryPrintout::CKzSummaryPrintout(QObject* parent, int entryId, const QList<int>& entryIds)
    : CKzPrintoutReport(parent, entryIds)
{
    currentEntryId = entryId;
}

void CKzSummaryPrintout::firstPage(QPainter& painter)
{
    page = 1;
    if (drawingPass)
        before_print_page(painter);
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
    painter.setFont(titleFont);
    QRect box = text_area_sl(painter, title);
    box.moveTo(marginLeft, top);
    if (drawingPass)
        draw_text_sl(painter, box, title);
    infoHeight = box.height() + halfLineHeight;
}

CKzSummaryPrintout::TotalsColumns
CKzSummaryPrintout::totalsColumns(int printWidth, int gap, const std::array<int, 3>& natural,
                                  const std::function<int(int)>& widestFirstAt)
{
    TotalsColumns columns;
    columns.widths = natural;
    columns.flags = {FirstWrapFlags, NumberFlags, NumberFlags};
    if (natural[0] + natural[1] + natural[2] + 2 * gap < printWidth)
        return columns;
    const int left = printWidth - natural[1] - natural[2] - 2 * gap;
    const int quarter = printWidth / 4;
    if (left < quarter) {
        const int rest = std::max(0, printWidth - quarter - 2 * gap);
        const int others = std::max(1, natural[1] + natural[2]);
        columns.widths[1] = int(qint64(rest) * natural[1] / others);
        columns.widths[2] = rest - columns.widths[1];
        columns.flags[1] = columns.flags[2] = NumberBreakFlags;
        const int widest = widestFirstAt(quarter);
        columns.widths[0] = std::min(widest, quarter);
        columns.flags[0] = widest < quarter ? FirstWrapFlags : FirstBreakFlags;
        return columns;
    }
    const int widest = widestFirstAt(left);
    columns.widths[0] = std::min(widest, left);
    columns.flags[0] = widest < left ? FirstWrapFlags : FirstBreakFlags;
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
    if (rowCount == 0 || !filled)
        return;
    pageBreak = false;
    std::array<int, 3> natural{};
    for (int k = 0; k < 3; ++k)
        for (const QList<CText>& cell : *cells[k])
            natural[k] =
                std::max(natural[k], cell_rect(painter, contentsFont, QRect(0, 0, 2000, 1000), cell).width());
    const TotalsColumns columns = totalsColumns(printWidth, gapWidth, natural, [&](int width) {
        int widest = 0;
        for (const QList<CText>& cell : first)
            widest = std::max(widest, cell_rect(painter, contentsFont, width, cell).width());
        return widest;
    });
    const std::array<int, 3> x{marginLeft, marginLeft + columns.widths[0] + gapWidth,
                               marginLeft + columns.widths[0] + columns.widths[1] + 2 * gapWidth};
    RowLayout layout;
    layout.stacked = true;
    QVector<int> bottoms;
    layout.bottoms = &bottoms;
    ruleTop = ruleBottom = curY;
    for (int i = 0; i < rowCount; ++i) {
        std::array<QList<CText>, 3> row;
        RowCells rowCells;
        int height = 0;
        for (int k = 0; k < 3; ++k) {
            row[k] = cells[k]->value(i);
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
        curY = bottom + lineHeight;
    }
}

CKzSummaryPrintout::Selection CKzSummaryPrintout::selection(const QBitArray& options, bool dateFilter,
                                                            QDate fromDate, QDate toDate,
                                                            const QString& prefix,
                                                            const QString& entryCondition)
{
    Selection result;
    if (bit(options, 0)) {
        result.condition = prefix + entryCondition;
    } else if (dateFilter) {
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
    for (const char* placeholder : {":id", ":entry_id"})
        if (selection.condition.contains(QLatin1String(placeholder)))
            query.bindValue(QLatin1String(placeholder), currentEntryId);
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
    drawInfo(painter, contentTop);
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
        title = listTitle;
        drawingPass = drawing;
        pass();
        if (drawing)
            after_print_page(painter);
        else
            pages = page;
    }
    endRun(painter);
}

void CKzSummaryPrintout::endRun(QPainter& painter)
{
    if (painter.isActive())
        painter.end();
    after_print();
}

void CKzSummaryPrintout::dropOutput()
{
    abandon_output();
    after_print();
}
