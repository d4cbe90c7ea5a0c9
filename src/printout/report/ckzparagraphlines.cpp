/*
 * Lays out a paragraph once and lets it be drawn in slices that begin and end between lines. The
 * constructor records where each line after the first begins; cutWithin and nextCut choose cuts
 * from these tops, and draw paints the lines between two of them. Heights count from the top of
 * the paragraph.
 */
#include "ckzparagraphlines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>

// QTextLayout handles a single paragraph, so newlines become line separators, which break the line
// within it.
CKzParagraphLines::CKzParagraphLines(QPainter& painter, const QString& text, int width, int flags)
    : layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), painter.font(), painter.device())
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    // Drawn in slices, one per page: the shaped glyphs stay for all of them.
    layout.setCacheEnabled(true);
    const qreal leading = metrics.leading();
    // Starting one leading below zero puts the first line at 0, as the loop adds the leading
    // before each line.
    qreal height = -leading;
    qreal left = width;
    qreal right = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += leading;
        line.setPosition(QPointF(0, height));
        if (line.lineNumber() > 0)
            tops << qFloor(height);
        height += line.height();
        const QRectF natural = line.naturalTextRect();
        left = std::min(left, natural.left());
        right = std::max(right, natural.right());
    }
    layout.endLayout();
    // Without any line the start values are still crossed, and the bounds become empty.
    if (right < left)
        left = right = 0;
    bounds = QRect(qFloor(left), 0, qCeil(right) - qFloor(left), qCeil(std::max<qreal>(height, 0)));
}

// Gives the whole height if it fits, else the last line top within the limit. With tops 20, 40, 60
// and height 80, a limit of 50 cuts at 40. Returning from itself means that not one further line
// fits.
int CKzParagraphLines::cutWithin(int from, int limit, int height) const
{
    if (height > from && height <= limit)
        return height;
    // The tops rise with the line number: the last one within the limit.
    const auto after = std::upper_bound(tops.cbegin(), tops.cend(), limit);
    if (after == tops.cbegin() || *(after - 1) <= from)
        return from;
    return *(after - 1);
}

// The end of the line that begins at from, whether or not it fits: with the same tops 40 gives 60,
// and 60 gives 80.
int CKzParagraphLines::nextCut(int from, int height) const
{
    const auto next = std::upper_bound(tops.cbegin(), tops.cend(), from);
    return next == tops.cend() ? height : *next;
}

void CKzParagraphLines::draw(QPainter& painter, int x, int y, int top, int bottom) const
{
    // Line i (i > 0) begins at tops[i - 1]; the first line at 0.
    int first = int(std::lower_bound(tops.cbegin(), tops.cend(), top) - tops.cbegin());
    if (top <= 0)
        first = 0;
    else
        ++first;
    for (int i = first; i < layout.lineCount(); ++i) {
        const int lineTop = i == 0 ? 0 : tops.at(i - 1);
        if (lineTop >= bottom)
            break;
        // Shifting by top puts the start of the slice at y.
        if (lineTop >= top)
            layout.lineAt(i).draw(&painter, QPointF(x, y - top));
    }
}
