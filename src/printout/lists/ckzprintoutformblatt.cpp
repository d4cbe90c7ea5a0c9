/*
 * Prints a blank form: an info line on each page, then one block per heading with ruled lines in
 * two columns. print measures first and draws afterwards, because the text heights give the page
 * count, which the info line needs on page one already. An index handed from page to page tells
 * which heading comes next. CKzFormblattGeometry works out the columns, the block height and how
 * many blocks fit.
 */
#include "ckzprintoutformblatt.h"

#include "ckzformblattgeometry.h"
#include "ckztexts.h"

#include <QPainter>
#include <QPrinter>

namespace {
constexpr int PageText = 40;
constexpr int ReportNumberText = 42;
constexpr int InspectionText = 44;
} // namespace

// One block is printed per id, so adding or removing one can change the page count too.
const QVector<int> CKzPrintoutFormblatt::HeadingTexts = {0,  6,  7,  9,  24, 13, 15, 11, 12, 21, 18,
                                                         23, 20, 49, 22, 48, 47, 25, 30, 32, 59};

CKzPrintoutFormblatt::CKzPrintoutFormblatt(QObject* parent) : CKzPrintout(parent, QString())
{
    CKzTexts* texts = CKzTexts::self();
    for (const int id : HeadingTexts)
        headings << texts->text(id);
    reportNumberLabel = texts->text(ReportNumberText);
    pageLabel = texts->text(PageText);
    inspectionLabel = texts->text(InspectionText);
}

void CKzPrintoutFormblatt::print(bool pdf)
{
    if (!CKzPrintout::init(pdf ? Pdf : Printer, QString(), true))
        return;
    QPainter painter(printer);
    prepare_painter(painter);
    // When this fails nothing is drawn, but painter.end() and after_print() still run.
    if (before_print(painter)) {
        const CKzFormblattGeometry::Columns columns = CKzFormblattGeometry::columns(printWidth, marginLeft);
        columnWidth = columns.width;
        leftColumnX = columns.left;
        rightColumnX = columns.right;
        compute_info_dy(painter);
        compute_block_dy(painter);
        // Needs info_dy, block_dy and line_dy from the two calls before it.
        pages = page_count(painter);
        page = 0;
        int index = 0;
        bool more = !headings.isEmpty();
        // The page limit also ends the loop if no block fits, when index would stay put and more
        // stay true.
        while (more && page < pages) {
            ++page;
            before_print_page(painter);
            more = print_contents(painter, index);
            after_print_page(painter);
            if (more)
                new_page(painter);
        }
    }
    painter.end();
    after_print();
}

void CKzPrintoutFormblatt::compute_info_dy(QPainter& painter)
{
    painter.save();
    info_dy = 2 * lineHeight(painter, titleFont);
    painter.restore();
}

void CKzPrintoutFormblatt::compute_block_dy(QPainter& painter)
{
    painter.save();
    line_dy = lineHeight(painter, contentsFont);
    painter.restore();
    block_dy = CKzFormblattGeometry::blockHeight(line_dy);
}

int CKzPrintoutFormblatt::page_count(QPainter& painter) const
{
    Q_UNUSED(painter)
    return CKzFormblattGeometry::pageCount(headings.size(), info_dy, block_dy, line_dy, printHeight);
}

bool CKzPrintoutFormblatt::print_contents(QPainter& painter, int& index)
{
    draw_info(painter);
    // Takes the same heights as page_count, so the two must change together or the printed total
    // no longer matches. With 21 headings and, say, 8 to a page, index runs 8, 16, 21 and the last
    // call returns false.
    const int count =
        CKzFormblattGeometry::blocksOnPage(headings.size() - index, info_dy, block_dy, line_dy, printHeight);
    int y = contentTop + info_dy;
    for (int block = 0; block < count; ++block, ++index) {
        draw_block(painter, marginLeft, y, index);
        y += block_dy + line_dy;
    }
    return index < headings.size();
}

void CKzPrintoutFormblatt::draw_info(QPainter& painter)
{
    painter.save();
    painter.setFont(titleFont);
    const QRect numberSize = text_area_sl(painter, reportNumberLabel);
    const QRect number(marginLeft, contentTop, numberSize.width(), numberSize.height());
    draw_text_sl(painter, number, reportNumberLabel);

    painter.setFont(contentsFont);
    // Works on a copy, as the label's placeholders are needed again on the next page.
    QString pageText = pageLabel;
    pageText.replace(QLatin1String("${page.cur}"), QString::number(page));
    pageText.replace(QLatin1String("${page.count}"), QString::number(pages));
    const QRect pageSize = text_area_sl(painter, pageText);
    // Right-aligned in the left column, with its bottom on that of the report number.
    // QRect::bottom() is top + height - 1, hence the + 1: top 100 and height 40 give 139, and a
    // text 25 high starts at 115.
    const QRect pageBox(leftColumnX + columnWidth - pageSize.width(), number.bottom() + 1 - pageSize.height(),
                        pageSize.width(), pageSize.height());
    draw_text_sl(painter, pageBox, pageText);

    const QRect inspectionSize = text_area_sl(painter, inspectionLabel);
    draw_text_sl(painter, QRect(rightColumnX, pageBox.top(), inspectionSize.width(), inspectionSize.height()),
                 inspectionLabel);
    painter.restore();
}

void CKzPrintoutFormblatt::draw_block(QPainter& painter, int x, int y, int index)
{
    painter.save();
    painter.setFont(contentsFont);
    const QString& heading = headings.at(index);
    const QRect size = text_area_sl(painter, heading);
    // An empty heading still spaces its lines by one line height.
    const int h = size.isEmpty() ? line_dy : size.height();
    draw_text_sl(painter, QRect(x, y, size.width(), h), heading);
    // The rules reach across both columns, so no clipping may remain from the heading.
    reset_clipping(painter);
    QPen pen = painter.pen();
    pen.setColor(QColor(100, 100, 100, 255));
    pen.setWidth(1);
    painter.setPen(pen);
    for (const int offset : CKzFormblattGeometry::ruleOffsets(h)) {
        const int ly = y + offset;
        painter.drawLine(leftColumnX, ly, leftColumnX + columnWidth, ly);
        painter.drawLine(rightColumnX, ly, rightColumnX + columnWidth, ly);
    }
    painter.restore();
}
