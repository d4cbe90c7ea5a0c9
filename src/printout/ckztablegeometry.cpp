/*
 * Works out sizes for a printed table in whole pixels: column widths, thumbnail sizes and how many
 * thumbnails go on a line. The functions share no state and hand everything back through results
 * or the widths argument.
 */
#include "ckztablegeometry.h"

#include <algorithm>
#include <numeric>

namespace CKzTableGeometry {

// Columns whose share is too small get their minimum, and the rest is divided among the others by
// calling itself with rescaled weights. With 100 pixels, minimums 30, 10, 10 and weights 0.2, 0.4,
// 0.4, the shares are 20, 40, 40. The first column is raised to 30 and the others split 70 into 35
// each. When the minimums do not fit, all widths are 0.
bool columnWidths(int available, const QVector<int>& minimums, const QVector<double>& weights,
                  QVector<int>& widths)
{
    const int n = minimums.size();
    widths = QVector<int>(n, 0);
    if (std::accumulate(minimums.begin(), minimums.end(), 0) > available)
        return false;

    QVector<bool> isShort(n);
    int shortCount = 0;
    for (int i = 0; i < n; ++i) {
        widths[i] = int(available * weights.at(i));
        isShort[i] = widths.at(i) < minimums.at(i);
        shortCount += isShort.at(i) ? 1 : 0;
    }
    if (shortCount == 0)
        return true;
    // Can happen when the weights add up to less than 1. The sum check above has already shown
    // that the minimums fit.
    if (shortCount == n) {
        widths = minimums;
        return true;
    }

    int rest = available;
    QVector<int> others;
    for (int i = 0; i < n; ++i) {
        if (isShort.at(i)) {
            widths[i] = minimums.at(i);
            rest -= minimums.at(i);
        } else {
            others << i;
        }
    }
    if (others.size() == 1) {
        const int i = others.first();
        widths[i] = rest;
        return rest >= minimums.at(i);
    }

    double weightSum = 0;
    for (int i : others)
        weightSum += weights.at(i);
    QVector<int> subMinimums;
    QVector<double> subWeights;
    for (int i : others) {
        subMinimums << minimums.at(i);
        subWeights << weights.at(i) / weightSum;
    }
    QVector<int> subWidths;
    const bool ok = columnWidths(rest, subMinimums, subWeights, subWidths);
    for (int k = 0; k < others.size(); ++k)
        widths[others.at(k)] = subWidths.at(k);
    return ok;
}

QSize thumbnailBox(double widthInch, double heightInch, int dpi)
{
    return QSize(int(widthInch * dpi), int(heightInch * dpi));
}

// Smaller images are enlarged as well: 100x50 in a 300x300 box gives 300x150. An empty image gives
// an invalid size.
QSize scaledInto(const QSize& image, const QSize& box)
{
    return image.isEmpty() ? QSize() : image.scaled(box, Qt::KeepAspectRatio);
}

// The gap after the last thumbnail does not count against the width. Three thumbnails 100 wide
// with a gap of 10 and a width of 210 give a count of 2, since the second ends exactly at 210. The
// count is 0 only when no thumbnail is left at `from`.
ThumbnailLine thumbnailLine(const QVector<QSize>& sizes, int from, int width, int gap)
{
    ThumbnailLine line;
    int x = 0;
    for (int i = from; i < sizes.size(); ++i) {
        const QSize& size = sizes.at(i);
        if (line.count > 0 && x + size.width() > width)
            break;
        line.height = std::max(line.height, size.height());
        x += size.width() + gap;
        ++line.count;
    }
    return line;
}

} // namespace CKzTableGeometry
