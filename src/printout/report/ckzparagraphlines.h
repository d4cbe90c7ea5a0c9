#pragma once

#include <QRect>
#include <QTextLayout>
#include <QVector>

class QPainter;

// A paragraph wrapped into lines as the painter draws it at a width with the
// text flags given (alignment and word wrap), for drawing it in pieces.
class CKzParagraphLines
{
public:
    CKzParagraphLines(QPainter& painter, const QString& text, int width, int flags);

    // The lowest line boundary (a line top after the first, or the paragraph's height)
    // in (from, limit]; from when there is none.
    int cutWithin(int from, int limit, int height) const;
    // The first line boundary below from: the next line's top, else the height.
    int nextCut(int from, int height) const;
    // Draws the lines that begin within rows top to bottom (exclusive) with row top at y.
    void draw(QPainter& painter, int x, int y, int top, int bottom) const;

    const QVector<int>& lineTops() const { return tops; }
    // The wrapped text's box with its top-left at (0, 0) of the width: the lines'
    // horizontal extent and their whole height.
    const QRect& box() const { return bounds; }

private:
    QTextLayout layout;
    QVector<int> tops;
    QRect bounds;
};
