#include "ckzparagraphlines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

CKzParagraphLines::CKzParagraphLines(QPainter& painter, const QString& text, int width, int flags)
    : layout(text, painter.font(), painter.device())
{
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(painter.font(), painter.device()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += leading;
        line.setPosition(QPointF(0, height));
        if (line.lineNumber() > 0)
            tops << qFloor(height);
        height += line.height();
    }
    layout.endLayout();
}

int CKzParagraphLines::cutWithin(int from, int limit, int height) const
{
    if (height > from && height <= limit)
        return height;
    int cut = from;
    for (int top : tops) {
        if (top > from && top <= limit)
            cut = std::max(cut, top);
    }
    return cut;
}

int CKzParagraphLines::nextCut(int from, int height) const
{
    for (int top : tops) {
        if (top > from)
            return top;
    }
    return height;
}

void CKzParagraphLines::draw(QPainter& painter, int x, int y, int top, int bottom) const
{
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int lineTop = i == 0 ? 0 : tops.at(i - 1);
        if (lineTop >= top && lineTop < bottom)
            line.draw(&painter, QPointF(x, y - top));
    }
}
