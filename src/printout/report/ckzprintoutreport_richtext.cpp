/*
 * Prints a category whose contents are HTML: the heading on the left, the laid-out text beside it,
 * cut into slices where it runs over a page. drawRichText() runs in the measuring pass and again
 * in the drawing pass, and moves curY the same way in both; just the painting depends on
 * drawingPass. The page check and the drawing both get their document from richTextDocument(), so
 * they work on one and the same layout.
 */
#include "ckzprintoutreport.h"

#include "ckzrichtextlayout.h"
#include "kvzrichtextdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>

namespace {
constexpr int HeadingFlags = CKzPrintout::MultiLineFlags;
} // namespace

// Looks the document up by text, font, device and width; the lambda lays it out, with the height
// of a fresh page, and release() hands the ownership to the shared pointer.
std::shared_ptr<QTextDocument> CKzPrintoutReport::richTextDocument(QPainter& painter, const QString& html,
                                                                   int width)
{
    return richTexts.get({html, contentsFont, painter.device(), width, 0}, [&] {
        return std::shared_ptr<QTextDocument>(CKzRichText::layoutDocument(html, contentsFont,
                                                                          painter.device(), width,
                                                                          contentBottom - firstContentY() + 1)
                                                  .release());
    });
}

bool CKzPrintoutReport::checkRichTextBlock4DrawOnPage(QPainter& painter, const QList<QList<CText>>& cells)
{
    if (cells.isEmpty() || cells.first().isEmpty())
        return true;
    // This width has to equal the one in drawRichText(), or the check would measure other line
    // breaks than those drawn.
    const std::shared_ptr<QTextDocument> document =
        richTextDocument(painter, cells.first().first().text, printWidth - gapWidth - headingWidth);
    const QTextBlock first = document->begin();
    if (!first.isValid())
        return true;
    // Just the first block must fit, as later ones can go to the next page. With contentBottom
    // 1000 and curY 900, a height of 100 passes and 101 does not.
    const int height = qRound(document->documentLayout()->blockBoundingRect(first).height());
    return height <= contentBottom - curY;
}

bool CKzPrintoutReport::drawRichText(QPainter& painter, const QList<CText>& heading,
                                     const QList<QList<CText>>& rows)
{
    if ((rows.isEmpty() || is_empty(rows)) && !displayEmptyCategories)
        return false;
    const QString firstText =
        rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first().text;
    // HTML can be markup without visible text, so the plain text of the first row decides as well.
    if (KVZRichTextDocument::plainText(firstText).isEmpty() && !displayEmptyCategories)
        return false;

    const int headingHeight = cell_rect(painter, headingFont, headingWidth, heading).height();
    const bool fits =
        checkRichTextBlock4DrawOnPage(painter, rows) && curY + headingHeight - 1 <= contentBottom;
    // On a page that holds nothing yet a move would only leave that page empty.
    if (!fits && curY != firstContentY())
        next_page(painter);
    draw_cell(painter, headingFont, QPoint(marginLeft, curY), headingWidth, heading, -1, HeadingFlags, false);
    const int headingTop = curY;
    // Cleared after the heading is placed, so that it tells at the end whether the text itself has
    // turned a page.
    pageBreak = false;

    const int x = marginLeft + headingWidth + gapWidth;
    const int width = printWidth - headingWidth - gapWidth;
    if (!rows.isEmpty())
        painter.setFont(contentsFont);
    for (const QList<CText>& row : rows) {
        const QString html = row.isEmpty() ? QString() : row.first().text;
        const std::shared_ptr<QTextDocument> document = richTextDocument(painter, html, width);
        // The slicer gets the room left on this page, whether the page is still empty, and the
        // room of a fresh page.
        const QVector<CKzRichText::Slice> slices = CKzRichText::pageSlices(
            CKzRichText::blocks(*document), CKzRichText::documentHeight(*document), contentBottom - curY + 1,
            curY == firstContentY(), contentBottom - firstContentY() + 1);
        for (const CKzRichText::Slice& slice : slices) {
            if (slice.newPageBefore)
                next_page(painter);
            if (drawingPass) {
                painter.save();
                // Shifts the document so that the slice top lands on curY: top 300 at curY 80
                // gives a shift of -220.
                painter.translate(x, curY - slice.top);
                // The clip is half a pixel short at both ends, so a line that merely touches the
                // cut is not painted with this slice.
                document->drawContents(&painter,
                                       QRectF(0, slice.top + 0.5, width, slice.bottom - slice.top - 1));
                painter.restore();
            }
            curY += slice.bottom - slice.top;
        }
        curY += lineHeight;
    }
    // Without a page turn the next category must also clear the heading. From 100, a heading 60
    // high with a line height of 20 puts curY at 179 or lower down the page. After a turn the
    // heading is on an earlier page and no longer counts.
    if (!pageBreak)
        curY = std::max(curY, headingTop + headingHeight - 1 + lineHeight);
    return true;
}
