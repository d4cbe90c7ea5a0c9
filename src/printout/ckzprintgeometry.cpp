/*
 * Computes where things go on a printed page from plain numbers: margins in pixels, the bands
 * above and below the content, header text boxes, line breaks, picture crops and logo positions.
 * Text widths come in through callbacks, so nothing here touches a font or a device. The functions
 * keep no state; the caller feeds the margins into printArea and draws with the results. wrapLine
 * builds on breakLine and wordPieces.
 */
#include "ckzprintgeometry.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace CKzPrintGeometry {

namespace {
// No sheet is a metre wide: a wider margin leaves no room just the same, and the pixels
// stay far from the integer limit whatever the settings hold.
constexpr int WidestMargin = 1000;

int marginPixels(int millimetres, double halfUnprintable, double pixelsPerMm)
{
    // halfUnprintable is in pixels and is turned into millimetres before the subtraction. At 300
    // dpi (11.811 pixels per mm), 10 mm with 50 pixels taken off give 68.
    const double taken = std::min(millimetres, WidestMargin) - halfUnprintable / pixelsPerMm;
    return int(std::max(0.0, taken) * pixelsPerMm);
}
} // namespace

PixelMargins marginsInPixels(int unprintableWidth, int unprintableHeight, double dpiX, double dpiY,
                             int leftMm, int rightMm, int topMm, int bottomMm)
{
    const double hx = unprintableWidth < 0 ? 0.0 : unprintableWidth * 0.5;
    const double hy = unprintableHeight < 0 ? 0.0 : unprintableHeight * 0.5;
    const double px = dpiX / 25.4;
    const double py = dpiY / 25.4;
    return {marginPixels(leftMm, hx, px), marginPixels(rightMm, hx, px), marginPixels(topMm, hy, py),
            marginPixels(bottomMm, hy, py)};
}

int millimetresToPixels(int millimetres, double dpi)
{
    return int(millimetres * (dpi / 25.4));
}

PrintArea printArea(const AreaInput& in)
{
    PrintArea area;
    area.printWidth = in.page.width() - in.margins.left - in.margins.right;
    area.headerHeight = in.textHeight;
    // The extra 0.75 line is the gap between header texts and logos. It is added to whichever
    // block stands on top, and only when both exist.
    if (area.headerHeight > 0 && in.hasLogos && in.logosUnderHeader)
        area.headerHeight = int(area.headerHeight + 0.75 * in.headerLineHeight);
    area.logoHeight = in.logoHeight;
    if (area.headerHeight > 0 && area.logoHeight > 0 && !in.logosUnderHeader)
        area.logoHeight = int(area.logoHeight + 0.75 * in.headerLineHeight);
    // The title takes two line heights, one left blank above it and one for the text; without a
    // title both are 0.
    area.titleHeight = area.titleSpacing = in.titleLineHeight;
    const int topBand =
        int(double(area.logoHeight + area.headerHeight + area.titleSpacing + area.titleHeight) +
            in.resolution * 0.25);
    const int bottomBand = int(double(in.footerLineHeight + in.smallLineHeight) + in.resolution * 0.025);
    // Not clamped: bands taller than the page give a negative height, which the caller has to
    // test. With a page of 3000, top and bottom margins of 100, a topBand of 175 and a bottomBand
    // of 77, printHeight is 2548 and the content runs from 274 to 2821, both rows included.
    area.printHeight = in.page.height() - (bottomBand + topBand + in.margins.top) - in.margins.bottom;
    area.contentTop = in.margins.top + topBand - 1;
    area.contentBottom = in.margins.top + topBand + area.printHeight - 2;
    return area;
}

int layoutHeaderTexts(QVector<CKzTextInfo>& infos, int left, int printWidth, int gap, const Measure& measure)
{
    int centreWidth = 0;
    CKzTextInfo& centre = infos[1];
    if (!centre.text.isEmpty()) {
        const int maxCentre = (printWidth - 2 * gap) / 3;
        const QRect box = measure(centre.text, maxCentre);
        centre.width = std::min(box.width(), maxCentre);
        centre.height = box.height();
        centre.x = left + ((printWidth - centre.width) >> 1);
        centreWidth = centre.width;
    }
    // The centre text is measured first because its real width decides what the sides get. For a
    // print width of 1000 and a gap of 20 the centre may take 320; if it needs 200, each side gets
    // 380, and without a centre text 480.
    const int side = (printWidth - centreWidth - 2 * gap) / 2;
    for (const int index : {0, 2}) {
        CKzTextInfo& info = infos[index];
        if (info.text.isEmpty())
            continue;
        const QRect box = measure(info.text, side);
        info.width = box.width();
        info.height = box.height();
        info.x = index == 0 ? left : left + printWidth - info.width;
    }
    return std::max({infos.at(0).height, infos.at(1).height, infos.at(2).height});
}

QStringList breakLine(int width, const QString& text, const std::function<int(const QString&)>& widthOf)
{
    QStringList lines;
    QString current;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (widthOf(word) <= width) {
            // Two blanks in a row yield an empty word, which adds its blank to current, so inner
            // runs of blanks survive within a line while leading ones vanish.
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (widthOf(candidate) <= width) {
                current = candidate;
            } else {
                if (!current.isEmpty())
                    lines << current;
                current = word;
            }
        } else {
            if (!current.isEmpty())
                lines << current;
            // An overwide word gets a line of its own, uncut; wrapLine recognises it by measuring
            // the line again.
            lines << word;
            current.clear();
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QStringList wordPieces(int width, const QString& word, const std::function<int(const QString&)>& widthOf)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    int start = 0;
    int lastFit = -1;
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        // Cuts at the last boundary before the overflow. With a width of 3 and characters 1 wide,
        // "abcdefg" gives "abc", "def" and the rest "g". Requiring lastFit > start lets a single
        // character wider than the width through, so each cut moves start forward. Grapheme
        // boundaries keep combining marks with their letter.
        if (lastFit > start && widthOf(word.mid(start, end - start)) > width) {
            pieces << word.mid(start, lastFit - start);
            start = lastFit;
        }
        lastFit = end;
    }
    if (start < word.size())
        pieces << word.mid(start);
    return pieces;
}

QStringList wrapLine(int width, const QString& text, const std::function<int(const QString&)>& widthOf)
{
    QStringList lines;
    for (const QString& line : breakLine(width, text, widthOf)) {
        if (widthOf(line) <= width)
            lines << line;
        else
            lines << wordPieces(width, line, widthOf);
    }
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

QRect cropRect(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    const QRect whole(QPoint(0, 0), size);
    // The width is tested before the division. The limit of 1.34 lets exact 3:4 portraits pass
    // uncropped; 1000 x 2000 is cut to a band 1333 high starting at row 333.
    if (w <= 0 || w > h || double(h) / double(w) <= 1.34)
        return whole;
    const int band = int(w / 3.0 * 4.0);
    if (h < band)
        return whole;
    return QRect(0, (h - band) / 2, w, band);
}

int logoLeft(int alignment, int marginLeft, int printWidth, int imageWidth)
{
    switch (alignment) {
    case 1:
        return marginLeft;
    case 2:
        return marginLeft + ((printWidth - imageWidth) >> 1);
    case 3:
        return marginLeft + printWidth - imageWidth;
    default:
        return -1;
    }
}

} // namespace CKzPrintGeometry
