#pragma once

#include <QSize>
#include <QVector>

// The arithmetic of the table printout, free of painters and printers.
namespace CKzTableGeometry {

// Divides `available` pixels among the columns by their weights, giving no
// column less than its minimum. False when the minimums do not fit.
bool columnWidths(int available, const QVector<int>& minimums, const QVector<double>& weights,
                  QVector<int>& widths);

// The box a row thumbnail is scaled into: trunc(inches * dpi) per side.
QSize thumbnailBox(double widthInch, double heightInch, int dpi);
// The size of an image scaled into the box, keeping its aspect ratio.
QSize scaledInto(const QSize& image, const QSize& box);

struct ThumbnailLine
{
    int count = 0;  // thumbnails taken, from `from` on
    int height = 0; // the tallest of them
};
// One line of thumbnails starting at index `from`: thumbnails join while their
// right edge stays within `width`; a gap follows each. A line takes at least
// one thumbnail, so a thumbnail wider than the content still gets a line.
ThumbnailLine thumbnailLine(const QVector<QSize>& sizes, int from, int width, int gap);

} // namespace CKzTableGeometry
