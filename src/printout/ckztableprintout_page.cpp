/*
 * Lays out the table rows page by page. print_page fills one page and returns true while another
 * is needed; the row index, the four paragraph counters and the pending thumbnails carry the
 * position to the next call, so the caller must pass them back unchanged. A row that fits is drawn
 * whole, otherwise its cells are split into pieces by cellPieces and placed column by column.
 * closeRow then adds the thumbnails and the rule. With countOnly the same steps run without
 * drawing, so the page breaks come out the same.
 */
#include "ckztableprintout.h"

#include <QPainter>
#include <QTextLayout>

int CKzTablePrintout::textHeight(QPainter& painter, const QString& text, int width) const
{
    return text_area_ml(painter, QRect(0, 0, width, 0), text, MultiLineFlags).height();
}

int CKzTablePrintout::columnLeft(int column) const
{
    // With marginLeft 50, widths 100 and 200 and ColSpacing 10, column 2 starts at 50 + 110 + 210
    // = 370.
    int x = marginLeft;
    for (int c = 0; c < column; ++c)
        x += columnWidths_[c] + ColSpacing;
    return x;
}

QStringList CKzTablePrintout::cellPieces(QPainter& painter, const QString& text, int width) const
{
    QStringList pieces;
    // split keeps empty parts, so even an empty text gives one piece and callers can use first()
    // without a test.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (textHeight(painter, paragraph, width) <= printHeight) {
            pieces << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, painter.font(), painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before textLength is read, since it decides where the line
            // breaks.
            line.setLineWidth(width);
            pieces << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return pieces;
}

int CKzTablePrintout::block_height(QPainter& painter, int row, int columnCount) const
{
    const QVector<QString>& record = rows.at(row);
    int height = 0;
    for (int c = 0; c < columnCount; ++c)
        height = std::max(height, textHeight(painter, record.value(c), columnWidths_[c]));
    return height;
}

int CKzTablePrintout::page_count(QPainter& painter, int columnCount) const
{
    if (rows.isEmpty())
        return 1;
    int used = 0;
    int count = 1;
    for (int row = 0; row < rows.size(); ++row) {
        const int h = block_height(painter, row, columnCount);
        // The gap after a row is added but not tested until the next row. With printHeight 100,
        // lineHeight_ 10 and three rows of 40, used goes 50, 100, then 140 exceeds the page, so
        // the third row opens page 2.
        used += h;
        if (used > printHeight) {
            ++count;
            used = h + lineHeight_;
        } else {
            used += lineHeight_;
        }
    }
    return count;
}

void CKzTablePrintout::drawRowCells(QPainter& painter, const QVector<QString>& row, int columnCount,
                                    int y) const
{
    for (int c = 0; c < columnCount; ++c) {
        const int width = columnWidths_[c];
        const QRect box = text_area_ml(painter, QRect(0, 0, width, 0), row.value(c), MultiLineFlags);
        draw_paragraph(painter, columnLeft(c), y, width, box, row.value(c), MultiLineFlags);
    }
}

void CKzTablePrintout::drawRule(QPainter& painter, int y)
{
    reset_clipping(painter);
    // The end pixel belongs to the line, hence the - 1: margin 50 and width 400 span 50 to 449.
    painter.drawLine(marginLeft, y, marginLeft + printWidth - 1, y);
}

// Finishes a row whose text is placed, moving usedHeight and y by the same amounts. It returns
// false while thumbnails are left over; the rule is then not drawn and the caller ends the page
// without advancing the row, so the next page can go on with the same record.
bool CKzTablePrintout::closeRow(QPainter& painter, const QVector<QString>& row, bool thumbnails,
                                int& usedHeight, int& y, bool countOnly, QVector<QImage>& pendingThumbnails)
{
    usedHeight += lineHeight_;
    y += lineHeight_;
    if (thumbnails) {
        const int before = usedHeight;
        printThumbnails(painter, row, row.value(idIdx_).toInt(), row.value(imageCntIdx_).toInt(), usedHeight,
                        countOnly, pendingThumbnails);
        y += usedHeight - before;
        if (!pendingThumbnails.isEmpty())
            return false;
    }
    if (!countOnly)
        drawRule(painter, y);
    usedHeight += lineHeight_;
    y += lineHeight_;
    return true;
}

// A row that no page can take is placed on an empty page anyway: the thumbnail
// checks are skipped there, a column places at least one piece, and a cell's
// over-tall paragraph is paged by its lines (cellPieces).
bool CKzTablePrintout::print_page(QPainter& painter, int columnCount, int& row, int& paragraph1,
                                  int& paragraph2, int& paragraph3, int& paragraph4, bool countOnly,
                                  QVector<QImage>& pendingThumbnails)
{
    // There are four paragraph counters, so a fifth column would have nowhere to keep its
    // position.
    if (columnCount < 2 || columnCount > 4)
        return false;
    int* paragraphs[4] = {&paragraph1, &paragraph2, &paragraph3, &paragraph4};
    painter.setFont(contentsFont);
    const int contentHeight = printHeight;
    const int gap = lineHeight_;
    int y = contentTop;
    int used = 0;

    // Thumbnails left from the previous page come first. The text of their row is already printed,
    // so once they are all placed the row index moves on. used is 0 here, which makes
    // printThumbnails place at least one line and guarantees progress.
    if (showThumbnails_ && idIdx_ > 0 && imageCntIdx_ > 0 && !pendingThumbnails.isEmpty()) {
        const QVector<QString>& record = rows.at(row);
        printThumbnails(painter, record, record.value(idIdx_).toInt(), pendingThumbnails.size(), used,
                        countOnly, pendingThumbnails);
        if (!pendingThumbnails.isEmpty())
            return true;
        y += used;
        ++row;
    }

    while (row < rows.size() && used < contentHeight) {
        const QVector<QString>& record = rows.at(row);
        const bool emptyPage = used == 0;
        const bool thumbnails = thumbnailsApply(record);
        const int h = block_height(painter, row, columnCount);
        // A counter above 0 means the row was begun on the previous page and must go on piece by
        // piece, even if its full height would fit.
        const bool fresh = paragraph1 == 0 && paragraph2 == 0 && paragraph3 == 0 && paragraph4 == 0;

        if (fresh && used + h <= contentHeight) {
            // The first thumbnail line should stay on the page of its row. The gap is included
            // because closeRow adds it before the thumbnails. Returning here leaves the row and
            // its counters untouched, so the whole row moves to the next page.
            if (thumbnails && !emptyPage &&
                !checkThumbnails4Page(record, record.value(idIdx_).toInt(),
                                      record.value(imageCntIdx_).toInt(), used + h + gap, pendingThumbnails))
                return true;
            if (!countOnly)
                drawRowCells(painter, record, columnCount, y);
            used += h;
            y += h;
            if (!closeRow(painter, record, thumbnails, used, y, countOnly, pendingThumbnails))
                return true;
            ++row;
            continue;
        }

        if (thumbnails && !emptyPage &&
            !checkThumbnails4Page(painter, record, columnCount, y, used, paragraph1, paragraph2, paragraph3,
                                  paragraph4, pendingThumbnails))
            return true;
        QVector<QStringList> pieces(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            pieces[c] = cellPieces(painter, record.value(c), columnWidths_[c]);
            // A row is begun on a partly used page only if the first piece of every column fits.
            if (!emptyPage &&
                used + textHeight(painter, pieces.at(c).first(), columnWidths_[c]) > contentHeight)
                return true;
        }
        int maxUsed = used;
        int maxY = y;
        bool finished = true;
        for (int c = 0; c < columnCount; ++c) {
            int& next = *paragraphs[c];
            int columnY = y;
            int columnUsed = used;
            bool first = true;
            while (next < pieces.at(c).size() && columnUsed < contentHeight) {
                const QString& piece = pieces.at(c).at(next);
                const int hp = textHeight(painter, piece, columnWidths_[c]);
                // With contentHeight 100, used 60 and two pieces of 30, the first reaches 90 and
                // the second would reach 120, so next stays at 1 and the next page resumes there.
                // On an empty page the first piece is placed at any height, or the row would never
                // end.
                if (columnUsed + hp > contentHeight && !(emptyPage && first))
                    break;
                if (!countOnly)
                    draw_text_ml(painter, QRect(columnLeft(c), columnY, columnWidths_[c], hp), piece,
                                 MultiLineFlags);
                columnY += hp;
                columnUsed += hp;
                ++next;
                first = false;
            }
            finished = finished && next >= pieces.at(c).size();
            maxUsed = std::max(maxUsed, columnUsed);
            maxY = std::max(maxY, columnY);
        }
        // The row is as tall as its longest column, and the next content starts below that.
        used = maxUsed;
        y = maxY;
        if (!finished)
            return true;
        // Must come before closeRow: if thumbnails remain, the next call finishes them and moves
        // to the following row, which has to start at piece 0.
        for (int* p : paragraphs)
            *p = 0;
        if (!closeRow(painter, record, thumbnails, used, y, countOnly, pendingThumbnails))
            return true;
        ++row;
    }
    return row < rows.size();
}
