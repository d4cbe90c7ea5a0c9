/*
 * Draws the texts, images and lines of a page with a QPainter and measures text for the layout.
 * Positions and lengths pass through the manager into hundredths of a millimetre, which are also
 * the painter's logical coordinates except on a picture device. initialize has to come first,
 * because it creates the painter; without one, drawing and text measuring answer false. Fonts are
 * prepared under their names and looked up by both the measuring and the drawing methods, until
 * terminate drops them together with the painter.
 */
#include "printqtbackend.h"

#include "linefit.h"
#include "printitems.h"

#include "kvzimagereader.h"

#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <vector>

namespace print {
namespace backend {

using helper::Scale;
using namespace helper::flags;

namespace {
// Both sizes are in the print unit, so the page measures 210 by 297 mm.
constexpr long PageWidth = 21000;
constexpr long PageHeight = 29700;
constexpr int MeasureFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// A name that is unknown, or whose colour is invalid, gives opaque black.
QColor colorOf(PrintManager* manager, const string& name)
{
    const helper::Color* color = manager->findColor(name);
    return color && color->getColor().isValid() ? color->getColor() : QColor(0, 0, 0, 255);
}

int horizontalFlag(ALIGN align)
{
    switch (align) {
    case ALIGN_CENTER:
        return Qt::AlignHCenter;
    case ALIGN_RIGHT:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

int verticalFlag(VALIGN valign)
{
    switch (valign) {
    case VALIGN_MIDDLE:
        return Qt::AlignVCenter;
    case VALIGN_BOTTOM:
        return Qt::AlignBottom;
    default:
        return Qt::AlignTop;
    }
}

// [from, to) of a size placed in the box's span by an alignment (0 start, 1 middle,
// 2 end); false for any other value.
bool placeSpan(int alignment, long boxFrom, long boxTo, long size, long& from, long& to)
{
    switch (alignment) {
    case 0:
        from = boxFrom;
        to = boxFrom + size;
        return true;
    case 1: {
        // Both halves round down, so an odd size loses one unit: 31 in a box from 0 to 100 runs
        // from 35 to 65.
        const long middle = (boxFrom + boxTo) / 2;
        from = middle - size / 2;
        to = middle + size / 2;
        return true;
    }
    case 2:
        from = boxTo - size;
        to = boxTo;
        return true;
    default:
        return false;
    }
}
// Widths of the prefixes of a text as one line, from one layout of its start that
// grows when a longer prefix is asked for.
class PrefixWidths
{
public:
    // Text and font are held by reference and must outlive this object.
    PrefixWidths(const std::string& text, const QFont& font, QPaintDevice* device)
        : text(text), font(font), device(device)
    {
    }

    long width(size_t bytes)
    {
        // Growing at least twofold keeps the number of layouts small while a caller probes longer
        // and longer prefixes. In a long text, asking for 10 bytes lays out 256, and asking for
        // 300 after that lays out 512.
        if (bytes > laidOutBytes)
            layOut(std::max(bytes, laidOutBytes * 2));
        // Rounded up, so that a prefix 100.2 wide counts as 101 and is not taken to fit into 100.
        return long(std::ceil(line.cursorToX(utf16At[bytes])));
    }

private:
    void layOut(size_t bytes)
    {
        bytes = std::min(std::max<size_t>(bytes, 256), text.size());
        // Moves the end past UTF-8 continuation bytes, since a character cut in half would be
        // decoded as something else and measured wrongly.
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
        QString window = QString::fromUtf8(text.data(), int(bytes));
        // A newline counts as a space, as it does under MeasureFlags. The swap is one unit for
        // one, so the offsets in utf16At still hold.
        window.replace(QLatin1Char('\n'), QLatin1Char(' '));
        utf16At.assign(bytes + 1, 0);
        int units = 0;
        // Maps a byte count to a cursor position in the QString. A lead byte adds one UTF-16 unit,
        // or two for a four-byte character, and a continuation byte adds none. Characters of one,
        // two and four bytes in a row give 0, 1, 2, 2, 4, 4, 4, 4.
        for (size_t at = 0; at < bytes; ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if ((byte & 0xC0) != 0x80)
                units += byte >= 0xF0 ? 2 : 1;
            utf16At[at + 1] = units;
        }
        layout = std::make_unique<QTextLayout>(window, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        // A QTextLine is only a handle into its layout, so it has to be fetched again whenever the
        // layout is replaced.
        line = layout->createLine();
        layout->endLayout();
        laidOutBytes = bytes;
    }

    const std::string& text;
    const QFont& font;
    QPaintDevice* device;
    std::unique_ptr<QTextLayout> layout;
    QTextLine line;
    std::vector<int> utf16At;
    size_t laidOutBytes = 0;
};
} // namespace

PrintQTBackend::PrintQTBackend(QPaintDevice* device) : device(device) {}

PrintQTBackend::~PrintQTBackend() = default;

void PrintQTBackend::replacePaintdev(QPaintDevice* newDevice)
{
    // The old painter must end before the new one starts, because a paint device accepts one
    // painter at a time and initialize passes the same device again.
    activePainter.reset();
    device = newDevice;
    activePainter = std::make_unique<QPainter>(device);
    // Maps the whole page in print units onto the device, whatever its resolution. A picture
    // records the coordinates unscaled.
    if (device->devType() != QInternal::Picture)
        activePainter->setWindow(0, 0, int(PageWidth), int(PageHeight));
}

void PrintQTBackend::convert2PrintUnit(PrintManager* manager, const helper::Position& position, QRect& rect)
{
    helper::Position converted;
    manager->convert2PrintUnit(position, converted);
    rect.setLeft(int(converted.left));
    rect.setTop(int(converted.top));
    rect.setRight(int(converted.right));
    rect.setBottom(int(converted.bottom));
}

// Adds the manager's offset, converted first because it carries its own units. The rectangle is
// built from origin and size, since QRect counts its right and bottom edges as inside and would
// come out one unit larger if set by edges.
QRect PrintQTBackend::offsetRect(PrintManager* manager, const helper::Position& position)
{
    helper::Position converted;
    manager->convert2PrintUnit(position, converted);
    Scale horizontal;
    Scale vertical;
    manager->getOffset(horizontal, vertical);
    const long dx = manager->convert2PrintUnit(horizontal);
    const long dy = manager->convert2PrintUnit(vertical);
    return QRect(int(converted.left + dx), int(converted.top + dy), int(converted.width()),
                 int(converted.height()));
}

bool PrintQTBackend::initialize(PrintManager*)
{
    replacePaintdev(device);
    return true;
}

bool PrintQTBackend::terminate(PrintManager*)
{
    // The device pointer stays, so a later initialize can start again on it.
    fonts.clear();
    defaultFont.reset();
    activePainter.reset();
    return true;
}

bool PrintQTBackend::printingInitialize(PrintManager*)
{
    return true;
}

bool PrintQTBackend::printingTerminate(PrintManager*)
{
    return true;
}

UNIT PrintQTBackend::getPrintUnit(PrintManager*)
{
    return UNIT_HIMETRIC;
}

bool PrintQTBackend::getPageSize(PrintManager*, Scale& width, Scale& height)
{
    width = Scale(UNIT_HIMETRIC, PageWidth);
    height = Scale(UNIT_HIMETRIC, PageHeight);
    return true;
}

QFont PrintQTBackend::makeFont(PrintManager* manager, const helper::Font& font)
{
    QFont made(font.family.toQString());
    // The pixel size is in print units, like the painter's coordinates. A size that converts to
    // 423 gives 372; one that converts to 1 would be cut to 0, which Qt does not accept, hence the
    // lower limit.
    const long pixels = long(double(manager->convert2PrintUnit(font.size)) * 0.88);
    made.setPixelSize(int(std::max(1L, pixels)));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    return made;
}

bool PrintQTBackend::prepareFont(PrintManager* manager, const helper::Font& font)
{
    fonts[font.getIndexName()] = makeFont(manager, font);
    return true;
}

const QFont& PrintQTBackend::font(PrintManager* manager, const string& name)
{
    const auto found = fonts.find(name);
    if (found != fonts.end())
        return found->second;
    // Built at the first unknown name and then shared by all later ones until terminate clears it.
    if (!defaultFont)
        defaultFont = std::make_unique<QFont>(makeFont(manager, helper::Font(name)));
    return *defaultFont;
}

bool PrintQTBackend::getFontHeight(PrintManager* manager, const string& name, Scale& height)
{
    // getTextWidth and getLineCharacterCount also rely on this check to find out whether there is
    // a painter.
    if (!activePainter)
        return false;
    height = Scale(manager->getPrintUnit(), QFontMetrics(font(manager, name), device).height());
    return true;
}

bool PrintQTBackend::getTextWidth(PrintManager* manager, const string& name, const string& text, Scale& width)
{
    Scale height;
    if (!getFontHeight(manager, name, height))
        return false;
    // boundingRect measures with the painter's current font, so it has to be set first.
    activePainter->setFont(font(manager, name));
    const QRect measured =
        activePainter->boundingRect(QRect(0, 0, 0, int(height.value)), MeasureFlags, text.toQString());
    width = Scale(manager->getPrintUnit(), measured.width());
    return true;
}

bool PrintQTBackend::getLineCharacterCount(PrintManager* manager, const string& name, const string& text,
                                           const Scale& width, long& count)
{
    Scale height;
    if (!getFontHeight(manager, name, height))
        return false;
    const long available = manager->convert2PrintUnit(width);
    PrefixWidths widths(text, font(manager, name), device);
    // The question is put in bytes of the UTF-8 text, not in characters, and a prefix exactly as
    // wide as the space still fits. One PrefixWidths serves all the probes, so most need no new
    // layout.
    count = helper::fitLineBytes(text, [&](size_t bytes) { return widths.width(bytes) <= available; });
    return true;
}

bool PrintQTBackend::drawText(PrintManager* manager, const output::fixed::FixedTextItem& item)
{
    if (!activePainter)
        return false;
    // Variables are replaced in a copy, so the item keeps its placeholders and can show another
    // page number when it is drawn again.
    string text = item.text;
    if (item.useVars)
        manager->getVarPool().prepareString(text);
    // Checked after the replacement, so a text that has become empty leaves no coloured box
    // either.
    if (text.empty())
        return true;
    activePainter->setFont(font(manager, item.font));
    const QColor color = colorOf(manager, item.color);
    const int flags = (item.singleLine ? Qt::TextSingleLine : Qt::TextWordWrap) | horizontalFlag(item.align) |
                      verticalFlag(item.valign);
    const QRect rect = offsetRect(manager, item.position);
    const QPen pen = activePainter->pen();
    // A bright colour (one of red, green, blue at full) marks: a box behind black text.
    if (std::max({color.red(), color.green(), color.blue()}) == 255) {
        // Filled before the text is drawn, or it would cover it. Red 255, green 255, blue 0 gives
        // a yellow box with black text, while red 200 alone gives dark red text and no box.
        activePainter->fillRect(rect, color);
        activePainter->setPen(QColor(0, 0, 0, 255));
    } else {
        activePainter->setPen(color);
    }
    activePainter->drawText(rect, flags, text.toQString());
    activePainter->setPen(pen);
    return true;
}

bool PrintQTBackend::getImageSize(PrintManager*, const output::common::ImageItem& item, Scale& width,
                                  Scale& height)
{
    // Asks the reader for the size without decoding the picture. An unreadable file gives 0 by 0
    // and still answers true, so callers have to look at the size.
    const QSize size = QImageReader(item.path.toQString()).size();
    width = Scale(UNIT_PIXEL, size.isValid() ? size.width() : 0);
    height = Scale(UNIT_PIXEL, size.isValid() ? size.height() : 0);
    return true;
}

bool PrintQTBackend::drawImage(PrintManager* manager, const output::fixed::FixedImageItem& item)
{
    if (!activePainter)
        return false;
    const QImage image = KVZImageReader::read(item.path.toQString()).image;
    // An unreadable image leaves a gap but counts as drawn; only a missing painter answers false.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return true;
    helper::Position box;
    manager->convert2PrintUnit(item.position, box);
    long w = 0;
    long h = 0;
    if (item.fitting == FITTING_AUTO) {
        // The smaller ratio keeps the proportions and stays inside the box: an 800 by 400 image in
        // a box of 4000 by 3000 is scaled by 5 to 4000 by 2000.
        const double scale =
            std::min(double(box.width()) / image.width(), double(box.height()) / image.height());
        w = long(image.width() * scale);
        h = long(image.height() * scale);
    } else {
        // Read in the rectangle's unit, whatever the length's own unit says.
        const auto sized = [&](const Scale& length, long reference) {
            return manager->convert2PrintUnit(length.getAbsolutScale(reference), item.position.unit);
        };
        // The reference is the side before conversion, because the result is converted from that
        // same unit afterwards; a side of box would be converted twice.
        w = sized(item.width, item.position.width());
        h = sized(item.height, item.position.height());
    }
    long left = 0, right = 0, top = 0, bottom = 0;
    QRect target;
    if (placeSpan(item.align, box.left, box.right, w, left, right)) {
        // Left before width, because setWidth places the right edge relative to the left one.
        target.setLeft(int(left));
        target.setWidth(int(right - left));
    }
    if (placeSpan(item.valign, box.top, box.bottom, h, top, bottom)) {
        target.setTop(int(top));
        target.setHeight(int(bottom - top));
    }
    Scale horizontal;
    Scale vertical;
    manager->getOffset(horizontal, vertical);
    // The offset comes last, so it shifts the image without affecting its size or alignment.
    target.translate(int(manager->convert2PrintUnit(horizontal)), int(manager->convert2PrintUnit(vertical)));
    activePainter->drawImage(target, image);
    return true;
}

bool PrintQTBackend::drawLine(PrintManager* manager, const output::fixed::FixedLineItem& item)
{
    if (!activePainter)
        return false;
    QPen pen(colorOf(manager, item.color));
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidth(int(manager->convert2PrintUnit(item.thickness)));
    const QRect rect = offsetRect(manager, item.position);
    activePainter->setPen(pen);
    // The end is worked out from origin and size because QRect::bottomRight lies one unit short:
    // left 100 and width 500 end at 600, not 599.
    activePainter->drawLine(rect.topLeft(), QPoint(rect.left() + rect.width(), rect.top() + rect.height()));
    return true;
}

void PrintQTBackend::resetViewport(int) {}
} // namespace backend
} // namespace print
