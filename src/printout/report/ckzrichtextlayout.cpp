/*
 * Turns rich-text HTML into a laid-out document in one font and cuts its height into page slices.
 * layoutDocument does the first half: the font is forced in the markup, the result is parsed, and
 * the parsed document is then brought within the page. blocks and documentHeight read that
 * document's geometry in whole rows, and pageSlices works on those numbers alone, without a
 * document or device. A caller therefore lays out first, measures second and slices last.
 */
#include "ckzrichtextlayout.h"

#include "ckzrichtextbounds.h"
#include "kvzhtmlnesting.h"
#include "kvzrichtextdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include <algorithm>

namespace CKzRichText {

FontFacts fontFacts(const QFont& font)
{
    const QFontInfo info(font);
    FontFacts facts;
    facts.family = info.family();
    // The toolkit shares a matched font between requests of one pixel size, on any
    // device, so the info's size may be another request's; the font's own size holds.
    facts.pointSize = font.pointSize() > 0 ? font.pointSize() : info.pointSize();
    facts.weight = info.weight();
    // The words are those of CSS, since rewriteTag writes them into the body's font-style.
    switch (info.style()) {
    case QFont::StyleItalic:
        facts.style = QStringLiteral("italic");
        break;
    case QFont::StyleOblique:
        facts.style = QStringLiteral("oblique");
        break;
    default:
        facts.style = QStringLiteral("normal");
    }
    return facts;
}

namespace {
// End of a declaration value: the next ";" or the end of its attribute, rule or tag.
int valueEnd(const QString& text, int from)
{
    // The apostrophe does not end a value, because family names inside a style attribute are
    // quoted with it: in font-family:'A B'; the value runs to the semicolon.
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('}') || c == QLatin1Char('>'))
            return i;
    }
    return text.size();
}

QString replaceValues(QString text, const QString& name, const QString& value)
{
    // The terminator stays and the search resumes behind the start of the name just handled, so a
    // declaration is not found twice. With 10pt, "font-size:12px;color:red" becomes
    // "font-size:10pt;color:red".
    for (int at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const int start = at + name.size();
        text.replace(start, valueEnd(text, start) - start, value);
    }
    return text;
}

QString dropDeclarations(QString text, const QString& name)
{
    // The removal pulls the following text to at, so the search resumes there and not one further;
    // otherwise a declaration directly behind the removed one would be missed.
    for (int at = text.indexOf(name); at >= 0; at = text.indexOf(name, at)) {
        int end = valueEnd(text, at + name.size());
        // The semicolon belongs to the declaration and goes with it; a quote, brace or angle
        // bracket belongs to the surrounding markup and must stay.
        if (end < text.size() && text.at(end) == QLatin1Char(';'))
            ++end;
        text.remove(at, end - at);
    }
    return text;
}

QString rewriteDeclarations(QString text, const FontFacts& facts)
{
    // Single quotes, because a double quote would end the style attribute the value stands in.
    text = replaceValues(text, QStringLiteral("font-family:"),
                         QLatin1Char('\'') + facts.family + QLatin1Char('\''));
    text = replaceValues(text, QStringLiteral("font-size:"),
                         QString::number(facts.pointSize) + QStringLiteral("pt"));
    return dropDeclarations(text, QStringLiteral("line-height:"));
}

QString rewriteTag(QString tag, const FontFacts& facts)
{
    static const QString bodyStyle = QStringLiteral("body style");
    const int at = tag.indexOf(bodyStyle);
    // Everything from "body style" up to the tag's ">" gives way to the new style, including
    // attributes that follow it.
    if (at >= 0) {
        const int close = tag.indexOf(QLatin1Char('>'), at + bodyStyle.size());
        tag = tag.left(at + bodyStyle.size()) +
              QStringLiteral("=\"font-family:'%1'; font-size:%2pt; font-weight:%3; font-style:%4;\"")
                  .arg(facts.family)
                  .arg(facts.pointSize)
                  .arg(facts.weight)
                  .arg(facts.style) +
              (close >= 0 ? tag.mid(close) : QString());
    }
    return rewriteDeclarations(tag, facts);
}

bool opensStyle(const QString& tag)
{
    // The character after the name decides: "<style>" has ">" at index 6, while "<styles>" has an
    // "s" there and is not a style element.
    if (!tag.startsWith(QLatin1String("<style"), Qt::CaseInsensitive) || tag.size() < 7)
        return false;
    const QChar next = tag.at(6);
    return next == QLatin1Char('>') || next.isSpace() || next == QLatin1Char('/');
}
} // namespace

QString rewriteFonts(const QString& html, const FontFacts& facts)
{
    QString out;
    out.reserve(html.size() + 64);
    int i = 0;
    while (i < html.size()) {
        const KVZHtmlNesting::Markup markup = KVZHtmlNesting::nextMarkup(html, i);
        out += html.midRef(i, markup.begin - i);
        i = markup.end;
        // An empty range ends the loop; the text before it has already been copied.
        if (markup.begin == markup.end)
            break;
        if (markup.comment) {
            out += html.midRef(markup.begin, markup.end - markup.begin);
            continue;
        }
        const QString tag = html.mid(markup.begin, markup.end - markup.begin);
        out += rewriteTag(tag, facts);
        // The content of a style element is not a tag, so the loop would copy it unchanged; it is
        // rewritten here as a whole. An unclosed element runs to the end of the text, and a
        // closing tag is left for the next round.
        if (opensStyle(tag)) {
            int close = html.indexOf(QLatin1String("</style"), i, Qt::CaseInsensitive);
            if (close < 0)
                close = html.size();
            out += rewriteDeclarations(html.mid(i, close - i), facts);
            i = close;
        }
    }
    return out;
}

std::unique_ptr<QTextDocument> layoutDocument(const QString& html, const QFont& font, QPaintDevice* device,
                                              int width, int pageHeight)
{
    // Everything that shapes the layout is set before the text, so a long text is laid out once.
    auto document = std::make_unique<KVZRichTextDocument>();
    document->setDefaultFont(font);
    document->documentLayout()->setPaintDevice(device);
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(QFontMetrics(font).horizontalAdvance(QString(12, QLatin1Char(' '))));
    document->setDefaultTextOption(option);
    document->setDocumentMargin(0);
    document->setTextWidth(width);
    // The same facts serve the markup and the parsed document, so both steps aim at one family and
    // size.
    const FontFacts facts = fontFacts(font);
    document->setHtml(KVZHtmlNesting::flatten(rewriteFonts(html, facts)));
    CKzRichTextBounds::keepWithinPage(*document, facts, font, device, width, pageHeight);
    // Each page draws a slice of the text: a block keeps its shaped glyphs between
    // slices rather than shaping its whole text again for every page.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    return document;
}

QVector<Block> blocks(QTextDocument& document)
{
    QVector<Block> result;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        Block b;
        // Rounding outwards keeps a block's partial rows inside it, so neighbours can overlap by
        // one row: a boundary at 20.4 gives the upper block bottom 21 and the lower one top 20.
        b.top = qFloor(rect.top());
        b.bottom = qCeil(rect.bottom());
        if (const QTextLayout* lines = block.layout()) {
            // Line positions are relative to the block's layout, so its origin is added to get
            // document rows. The first line is left out because a cut there would fall at the
            // block's start, not inside it.
            const qreal origin = lines->position().y();
            for (int i = 1; i < lines->lineCount(); ++i)
                b.lineTops << qFloor(origin + lines->lineAt(i).y());
        }
        result << b;
    }
    return result;
}

int documentHeight(QTextDocument& document)
{
    return qCeil(document.size().height());
}

QVector<Slice> pageSlices(const QVector<Block>& blocks, int docHeight, int firstRoom, bool firstIsFresh,
                          int freshRoom)
{
    // Each pass either emits a slice or moves to a fresh page. Blocks 0-40 and 40-90 with
    // firstRoom 60 on a used page and freshRoom 100 give the slices 0-40 and, on a new page,
    // 40-90: the second block would cross row 60 and fits a page whole.
    QVector<Slice> slices;
    // At least one row, so that the fallback cut below moves pos forward.
    freshRoom = std::max(freshRoom, 1);
    int pos = 0;
    int room = firstRoom;
    bool fresh = firstIsFresh;
    bool newPage = false;
    while (pos < docHeight) {
        const int limit = pos + std::max(room, 0);
        if (docHeight <= limit) {
            slices << Slice{pos, docHeight, newPage};
            break;
        }
        int cut = pos;
        int prevEnd = 0;
        for (const Block& b : blocks) {
            // Blocks that end above pos leave cut where it is but still move prevEnd, which the
            // split test needs.
            if (b.bottom <= pos || b.bottom <= limit) {
                cut = std::max(cut, std::min(b.bottom, limit));
                prevEnd = b.bottom;
                continue;
            }
            // The block crossing the page end splits only when it cannot fit a page whole.
            const bool split = pos > std::max(prevEnd, b.top) || b.bottom - prevEnd > freshRoom;
            // The first test finds a block already begun on an earlier page. prevEnd is in it
            // because of the rounding overlap: with pos and prevEnd 21 and a top of 20, the block
            // has not begun. The second test counts from prevEnd, so the gap above the block needs
            // room too.
            if (split) {
                for (int top : b.lineTops) {
                    if (top > pos && top <= limit)
                        cut = std::max(cut, top);
                }
            }
            break;
        }
        if (cut <= pos) {
            // Nothing fits on the rest of a used page, so the same pos is tried again with a full
            // page's room. fresh is now set, so this happens at most once per slice.
            if (!fresh) {
                newPage = true;
                fresh = true;
                room = freshRoom;
                continue;
            }
            // limit equals pos when a fresh first page was given no room; freshRoom then keeps the
            // loop from standing still.
            cut = limit > pos ? limit : pos + freshRoom; // one line taller than a page
        }
        slices << Slice{pos, cut, newPage};
        pos = cut;
        newPage = true;
        fresh = true;
        room = freshRoom;
    }
    return slices;
}

} // namespace CKzRichText
