/*
 * Limits the formatting of a rich text document so that spacing, fixed sizes, fonts and images
 * stay within what a page can hold. The entry function derives the limits from the font's line
 * spacing and the page size, then walks the frames recursively and all text blocks with their
 * fragments. Each step changes a copy of a format and writes it back only if it differs, which
 * spares needless changes to the document. All changes lie within one edit block.
 */
#include "ckzrichtextbounds.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVector>

#include <algorithm>

namespace CKzRichTextBounds {

namespace {
// Upper bounds for one document, in the units of its layout; the lower bound is zero throughout.
struct Limits
{
    qreal vertical = 0;   // margins, paddings and borders above and below
    qreal horizontal = 0; // margins, paddings and borders beside
    qreal width = 0;
    qreal height = 0;
};

// With a limit of 40, -5 becomes 0, 25 stays and 90 becomes 40.
qreal bounded(qreal value, qreal limit)
{
    return std::min(std::max(value, qreal(0)), limit);
}

// Sets a length property to its bound, only where it lies outside.
template <typename Format> void bound(Format& format, int property, qreal limit)
{
    // A property that was not set stays unset; writing it would replace the default and make the
    // format differ.
    if (!format.hasProperty(property))
        return;
    const qreal value = format.doubleProperty(property);
    if (value != bounded(value, limit))
        format.setProperty(property, bounded(value, limit));
}

// Properties that apply to all sides at once, such as margin, padding and border, take the
// vertical limit.
void boundFrame(QTextFrameFormat& format, const Limits& limits)
{
    bound(format, QTextFormat::FrameTopMargin, limits.vertical);
    bound(format, QTextFormat::FrameBottomMargin, limits.vertical);
    bound(format, QTextFormat::FrameLeftMargin, limits.horizontal);
    bound(format, QTextFormat::FrameRightMargin, limits.horizontal);
    bound(format, QTextFormat::FrameMargin, limits.vertical);
    bound(format, QTextFormat::FramePadding, limits.vertical);
    bound(format, QTextFormat::FrameBorder, limits.vertical);
    bound(format, QTextFormat::TableCellSpacing, limits.vertical);
    bound(format, QTextFormat::TableCellPadding, limits.vertical);
    // Only fixed lengths are checked; percentages already follow the space available. A width that
    // is too large becomes the full width.
    if (format.width().type() == QTextLength::FixedLength && format.width().rawValue() > limits.width)
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // A default QTextLength is of variable length, so the frame takes the height its content
    // needs. Table columns that are too wide are released in the same way below.
    if (format.height().type() == QTextLength::FixedLength && format.height().rawValue() > limits.height)
        format.setHeight(QTextLength());
    if (format.hasProperty(QTextFormat::TableColumnWidthConstraints)) {
        QVector<QTextLength> columns = format.lengthVectorProperty(QTextFormat::TableColumnWidthConstraints);
        bool changed = false;
        for (QTextLength& column : columns) {
            if (column.type() == QTextLength::FixedLength && column.rawValue() > limits.width) {
                column = QTextLength();
                changed = true;
            }
        }
        if (changed)
            format.setProperty(QTextFormat::TableColumnWidthConstraints, columns);
    }
}

// Handles the children of the given frame and descends into them; the format of the root frame
// itself is not touched.
void boundFrames(QTextFrame* frame, const Limits& limits)
{
    for (QTextFrame* child : frame->childFrames()) {
        QTextFrameFormat format = child->frameFormat();
        const QTextFrameFormat before = format;
        boundFrame(format, limits);
        if (!(format == before))
            child->setFrameFormat(format);
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    // A merged cell is returned for every position it covers. Later visits find
                    // its paddings within bounds and change nothing.
                    QTextTableCell cell = table->cellAt(row, column);
                    QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                    const QTextTableCellFormat cellBefore = cellFormat;
                    bound(cellFormat, QTextFormat::TableCellTopPadding, limits.vertical);
                    bound(cellFormat, QTextFormat::TableCellBottomPadding, limits.vertical);
                    bound(cellFormat, QTextFormat::TableCellLeftPadding, limits.horizontal);
                    bound(cellFormat, QTextFormat::TableCellRightPadding, limits.horizontal);
                    if (!(cellFormat == cellBefore))
                        cell.setFormat(cellFormat);
                }
            }
        }
        boundFrames(child, limits);
    }
}

void boundBlock(QTextBlockFormat& format, const Limits& limits, qreal indentWidth)
{
    bound(format, QTextFormat::BlockTopMargin, limits.vertical);
    bound(format, QTextFormat::BlockBottomMargin, limits.vertical);
    bound(format, QTextFormat::BlockLeftMargin, limits.horizontal);
    bound(format, QTextFormat::BlockRightMargin, limits.horizontal);
    // Without these two properties the block falls back to normal line spacing, so no fixed or
    // proportional height can stretch or squeeze its lines.
    format.clearProperty(QTextFormat::LineHeight);
    format.clearProperty(QTextFormat::LineHeightType);
    // Indent steps and the first line's indent leave at least half the width.
    const qreal room = limits.width / 2 - format.leftMargin() - format.rightMargin();
    // The margins are already bounded to a quarter of the width each, so room does not fall below
    // zero. For a width of 400, a left margin of 20 and steps of 40, room is 180, and an indent of
    // 6 (240) is cut to 4.
    if (format.indent() * indentWidth > room)
        format.setIndent(std::max(0, int(room / std::max(indentWidth, qreal(1)))));
    const qreal before = format.leftMargin() + format.indent() * indentWidth;
    if (format.hasProperty(QTextFormat::TextIndent)) {
        const qreal indent = format.textIndent();
        // The first line may reach back to the left edge but no further, and forward only within
        // room. With a left margin of 20, two steps of 40 and a room of 180, the indent stays
        // between -100 and 80.
        const qreal within = std::min(std::max(indent, -before), std::max(room - before, qreal(0)));
        if (indent != within)
            format.setTextIndent(within);
    }
}

// The size an image would take: the stated width and height, the missing one from
// the picture's proportions.
QSizeF imageSize(QTextDocument& document, const QTextImageFormat& format)
{
    // A picture the document cannot supply counts as 1 by 1, so a stated width of 50 alone gives a
    // height of 50.
    const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    const QSizeF natural = image.isNull() ? QSizeF(1, 1) : QSizeF(image.size());
    qreal width = format.hasProperty(QTextFormat::ImageWidth) ? format.width() : -1;
    qreal height = format.hasProperty(QTextFormat::ImageHeight) ? format.height() : -1;
    // Missing and non-positive sizes are treated alike. A picture of 200 by 100 with only a width
    // of 50 stated gets a height of 25.
    if (width <= 0 && height <= 0)
        return natural;
    if (width <= 0)
        width = natural.width() * height / std::max(natural.height(), qreal(1));
    if (height <= 0)
        height = natural.height() * width / std::max(natural.width(), qreal(1));
    return QSizeF(width, height);
}

// Family and point size are replaced only where the fragment states its own; otherwise it keeps
// inheriting them.
void boundCharacters(QTextDocument& document, QTextCharFormat& format, const CKzRichText::FontFacts& facts,
                     const Limits& limits)
{
    if (format.hasProperty(QTextFormat::FontFamily) && format.fontFamily() != facts.family)
        format.setFontFamily(facts.family);
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() != facts.pointSize)
        format.setFontPointSize(facts.pointSize);
    // These properties could change the font or the extent of the text in spite of the family and
    // size set above.
    for (int property : {int(QTextFormat::FontFamilies), int(QTextFormat::FontPixelSize),
                         int(QTextFormat::FontSizeAdjustment), int(QTextFormat::FontLetterSpacing),
                         int(QTextFormat::FontLetterSpacingType), int(QTextFormat::FontWordSpacing),
                         int(QTextFormat::FontStretch)})
        format.clearProperty(property);
    if (format.isImageFormat()) {
        QTextImageFormat image = format.toImageFormat();
        const QSizeF size = imageSize(document, image);
        // The 1 in the list keeps small images from being enlarged. With limits of 400 by 600, an
        // image of 800 by 900 gets the smaller factor 0.5 and becomes 400 by 450.
        const qreal scale = std::min({qreal(1), limits.width / std::max(size.width(), qreal(1)),
                                      limits.height / std::max(size.height(), qreal(1))});
        if (scale < 1) {
            // Both sides are written, even if only one was stated, so the proportions hold.
            image.setWidth(size.width() * scale);
            image.setHeight(size.height() * scale);
            format = image;
        }
    }
}
} // namespace

void keepWithinPage(QTextDocument& document, const CKzRichText::FontFacts& facts, const QFont& font,
                    QPaintDevice* device, int width, int pageHeight)
{
    Limits limits;
    // A line spacing of 15 and a width of 400 give 30 for vertical and 100 for horizontal
    // distances. Left and right margins at their limit thus leave half the width for text.
    limits.vertical = 2 * QFontMetricsF(font, device).lineSpacing();
    limits.horizontal = width / 4.0;
    limits.width = width;
    // At least 1, so that the image scale cannot become zero or negative through the height.
    limits.height = std::max(pageHeight, 1);
    // Keeps the edits from being recorded, and clears any undo steps the document had; it is not
    // switched on again here.
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    // One edit, so that a laid-out document is laid out again once.
    cursor.beginEditBlock();
    boundFrames(document.rootFrame(), limits);
    // The walk over the blocks includes those inside tables and other frames.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        const QTextBlockFormat blockBefore = blockFormat;
        boundBlock(blockFormat, limits, document.indentWidth());
        if (!(blockFormat == blockBefore)) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(blockFormat);
        }
        struct Change
        {
            int from;
            int to;
            QTextCharFormat format;
        };
        // Collected first and applied after the loop, because setting a character format can split
        // or merge fragments under the iterator. The positions stay valid, since formats do not
        // change the text's length.
        QVector<Change> changes;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            const QTextCharFormat before = format;
            boundCharacters(document, format, facts, limits);
            if (!(format == before))
                changes.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
        for (const Change& change : changes) {
            cursor.setPosition(change.from);
            // Moving with the anchor kept selects the fragment, so the format applies to exactly
            // that range.
            cursor.setPosition(change.to, QTextCursor::KeepAnchor);
            cursor.setCharFormat(change.format);
        }
    }
    cursor.endEditBlock();
}

} // namespace CKzRichTextBounds
