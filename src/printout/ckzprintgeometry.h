#pragma once

#include "ckztextinfo.h"

#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <functional>

// The arithmetic of the printout page, free of painters and printers.
namespace CKzPrintGeometry {

struct PixelMargins
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Margins in device pixels: half the unprintable width (height) is taken off each
// side's millimetres; a margin smaller than that half becomes 0, one over a metre
// counts a metre.
PixelMargins marginsInPixels(int unprintableWidth, int unprintableHeight, double dpiX, double dpiY,
                             int leftMm, int rightMm, int topMm, int bottomMm);
int millimetresToPixels(int millimetres, double dpi);

struct AreaInput
{
    QSize page;
    PixelMargins margins;
    int textHeight = 0;       // tallest header text, 0 without header texts
    int headerLineHeight = 0; // line height of the header font
    bool hasLogos = false;    // a logo exists before scaling
    int logoHeight = 0;       // the taller scaled logo
    bool logosUnderHeader = true;
    int titleLineHeight = 0; // 0 without title
    int footerLineHeight = 0;
    int smallLineHeight = 0;
    int resolution = 0;
};

struct PrintArea
{
    int printWidth = 0;
    int headerHeight = 0;
    int logoHeight = 0;
    int titleHeight = 0;
    int titleSpacing = 0;
    int printHeight = 0;
    int contentTop = 0;
    int contentBottom = 0;
};

PrintArea printArea(const AreaInput& in);

// The box of a text laid out at most maxWidth wide (multi-line).
using Measure = std::function<QRect(const QString& text, int maxWidth)>;
// Places the left, centre and right header texts side by side in the print width;
// answers the tallest height. Entries with empty text keep their boxes.
int layoutHeaderTexts(QVector<CKzTextInfo>& infos, int left, int printWidth, int gap, const Measure& measure);

// Wraps one paragraph at blanks without splitting a word.
QStringList breakLine(int width, const QString& text, const std::function<int(const QString&)>& widthOf);
// Splits a word between its characters into pieces no wider than width; a piece
// holds at least one character.
QStringList wordPieces(int width, const QString& word, const std::function<int(const QString&)>& widthOf);
// Wraps one paragraph at blanks; a word wider than the width is split into pieces
// that fit. Always at least one line (empty for an empty text).
QStringList wrapLine(int width, const QString& text, const std::function<int(const QString&)>& widthOf);

// The rectangle that crops a tall portrait to 3:4 (the whole image otherwise).
QRect cropRect(const QSize& size);

// Left edge of a logo by its alignment (1 left, 2 centre, 3 right); -1 draws nothing.
int logoLeft(int alignment, int marginLeft, int printWidth, int imageWidth);

} // namespace CKzPrintGeometry
