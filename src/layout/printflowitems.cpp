/*
 * Places text, images, lines and empty space into the frame described by an ArrangeInfo and puts
 * the visible ones on a PageOutput. Text runs line by line through the free stretches and removes
 * from itself what it has placed, so a later call goes on with the rest. Images, lines and spaces
 * go through claimBox instead: they are placed whole, refused when there is no room, and forced in
 * when called again as continued. Sizes are converted to the print unit before room is claimed.
 */
#include "printflowitems.h"

#include "printbackend.h"
#include "printoutput.h"

#include <algorithm>
#include <cctype>

namespace print {
namespace output {
namespace flow {

using helper::Position;
using helper::Scale;

namespace {
// Bytes from 0x80 up do not count as word bytes, so a non-ASCII character next to a match ends the
// word there.
bool isWordByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && std::isalnum(byte);
}

// Changes single bytes in place and keeps the length, so offsets found in the lowered copy are
// valid in the original text.
std::string asciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

// The box of an item that claims room: width per cent of the frame width allowed.
// A refused item is placed at its next attempt whatever its size; an image is then
// cut to the frame's bottom.
bool claimBox(ArrangeInfo& info, helper::flags::POSITION_FLAGS position, long width, long height,
              bool continued, Position& box, bool cutToFrame = false)
{
    const bool free = info.isSpaceAvailable(position, width, height, box);
    if (!free && !continued)
        return false;
    if (cutToFrame && continued && box.bottom > info.frame.bottom)
        box.bottom = info.frame.bottom;
    // Room is registered only once the item is sure to be placed; a refusal above leaves the
    // frame's record without it.
    info.registerSpace(box);
    return true;
}
} // namespace

// Returns ascending ranges that share no byte, with the last byte included; placeMarked depends on
// that order. An empty term gives no ranges.
std::vector<std::pair<int, int>> FlowTextItem::findMatches(const std::string& text, const std::string& term,
                                                           bool caseSensitive, bool wholeWord)
{
    std::vector<std::pair<int, int>> found;
    if (term.empty())
        return found;
    // Case is folded only when both options are off, so a whole-word search compares case exactly.
    const bool fold = !caseSensitive && !wholeWord;
    const std::string haystack = fold ? asciiLower(text) : text;
    const std::string needle = fold ? asciiLower(term) : term;
    // The search goes on one byte after each hit, so overlapping hits are found too: "aa" in "aaa"
    // gives 0-1 and 1-2.
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        const size_t end = at + needle.size();
        if (wholeWord && ((at > 0 && isWordByte(haystack[at - 1])) ||
                          (end < haystack.size() && isWordByte(haystack[end]))))
            continue;
        found.emplace_back(int(at), int(end) - 1);
    }
    // Joins ranges that share a byte, so 0-1 and 1-2 become 0-2. Ranges that only touch, such as
    // 0-1 and 2-3, stay apart. After a join i stays put, because the longer range may reach the
    // next one as well.
    for (size_t i = 0; i + 1 < found.size();) {
        if (found[i + 1].first <= found[i].second) {
            found[i].second = std::max(found[i].second, found[i + 1].second);
            found.erase(found.begin() + long(i) + 1);
        } else {
            ++i;
        }
    }
    return found;
}

// Places the first count bytes of the text as plain and marked pieces side by side, each starting
// where the measured width of the one before ended. Returns false as soon as a piece cannot be
// measured.
bool FlowTextItem::placeMarked(const Position& stretch, long count, PageOutput& page, PrintManager& manager)
{
    backend::BackendInterface* backend = manager.getAdapter().getBackend();
    long x = stretch.left;
    auto place = [&](long from, long to, bool marked) {
        const string piece = text.substr(size_t(from), size_t(to - from));
        Scale measured;
        if (!backend->getTextWidth(&manager, font, piece, measured))
            return false;
        const long pieceWidth = manager.convert2PrintUnit(measured);
        page.createText(Position(manager.getPrintUnit(), x, stretch.bottom, x + pieceWidth, stretch.top),
                        font, marked ? manager.getFlowHighlightColor() : color, align,
                        helper::flags::VALIGN_TOP, piece, false, true);
        x += pieceWidth;
        return true;
    };
    // p is the first byte not yet placed. With count 10 and matches -3 to 1 and 6 to 12, bytes 0-1
    // are marked, 2-5 plain and 6-9 marked. The clipping is needed because a match may have begun
    // on an earlier line or run on into the next.
    long p = 0;
    for (const auto& match : matches) {
        if (match.second < 0 || match.first >= count)
            continue;
        const long s = std::max<long>(match.first, 0);
        const long e = std::min<long>(match.second, count - 1);
        if (s > p && !place(p, s, false))
            return false;
        if (!place(s, e + 1, true))
            return false;
        p = e + 1;
    }
    return p >= count || place(p, count, false);
}

bool FlowTextItem::arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool)
{
    // The search runs once, on the whole text. Searching again in a later frame would miss a match
    // that was split by the break, as its first part is gone from the text by then.
    if (highlight && !manager.getFlowHighlightText().empty() && !matchesFound) {
        matchesFound = true;
        matches = findMatches(text, manager.getFlowHighlightText(), manager.getFlowHighlightCaseSensitive(),
                              manager.getFlowHighlightFindWord());
    }
    backend::BackendInterface* backend = manager.getAdapter().getBackend();
    Scale lineHeight;
    long h = 0;
    // A height of zero or less must stop here, since currentY would never reach the frame's bottom
    // in the loop below.
    if (!backend || !backend->getFontHeight(&manager, font, lineHeight) ||
        !manager.toPrintUnit(lineHeight, h) || h <= 0)
        return false;
    const helper::flags::UNIT unit = manager.getPrintUnit();
    // The comparison is strict: a line that would end exactly on the frame's bottom is left for
    // the next frame.
    while (!text.empty() && info.currentY + h < info.frame.bottom) {
        ArrangeInfo::ROW line;
        line.top = info.currentY;
        line.bottom = info.currentY + h;
        if (info.rows.empty()) {
            line.columns.push_back({info.frame.left, info.frame.right});
        } else {
            // With room already taken in the frame, the line is split into the stretches still
            // free, and the text fills them from one to the next.
            info.getLineParts(line);
            line.invertColumns(info.frame.left, info.frame.right);
        }
        for (const ArrangeInfo::ROW::COLUMN& stretch : line.columns) {
            if (text.empty())
                break;
            long count = 0;
            if (!backend->getLineCharacterCount(&manager, font, text,
                                                Scale(unit, stretch.right - stretch.left), count))
                return false;
            // The count comes from the back end, so it is held between 0 and the text's size
            // before it is used to cut the text.
            count = std::max(0L, std::min(count, long(text.size())));
            const Position rect(unit, stretch.left, line.bottom, stretch.right, line.top);
            if (matches.empty())
                page.createText(rect, font, color, align, helper::flags::VALIGN_TOP,
                                text.substr(0, size_t(count)), false, true);
            else if (!placeMarked(rect, count, page, manager))
                return false;
            text.erase(0, size_t(count));
            // Matches are kept relative to the text that is left. One that lies wholly in the
            // removed part gets a negative end and is skipped by placeMarked.
            for (auto& match : matches) {
                match.first -= int(count);
                match.second -= int(count);
            }
            // Progress is noted only when bytes were placed; an empty stretch moves currentY on
            // but does not count.
            if (count > 0)
                manager.noteProgress();
        }
        info.currentY += h;
    }
    return text.empty();
}

bool FlowImageItem::arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager,
                                    bool continued)
{
    backend::BackendInterface* backend = manager.getAdapter().getBackend();
    Scale pixelWidth;
    Scale pixelHeight;
    if (!backend || !backend->getImageSize(&manager, *this, pixelWidth, pixelHeight))
        return false;
    if (pixelWidth.value <= 0 || pixelHeight.value <= 0)
        return true; // nothing to show: an empty box
    long w = 0;
    long h = 0;
    // Automatic fitting ignores the item's height. Without a width, one pixel becomes one print
    // unit.
    if (fitting == helper::flags::FITTING_AUTO) {
        if (width.value == 0) {
            w = pixelWidth.value;
            h = pixelHeight.value;
        } else {
            if (!manager.toPrintUnit(width, info.frameWidth, w))
                return false;
            // Keeps the proportions: a 400 by 300 image at width 200 gets height 200 * 300 / 400 =
            // 150. Multiplying first matters, as 300 / 400 alone would be 0 in whole numbers.
            h = w * pixelHeight.value / pixelWidth.value;
        }
    } else if (!manager.toPrintUnit(width, info.frameWidth, w) ||
               !manager.toPrintUnit(height, info.frameWidth, h)) {
        // Both sizes are needed here, and a height in per cent refers to the frame's width, just
        // like the width.
        return false;
    }
    Position box;
    if (!claimBox(info, position, w, h, continued, box, true))
        return false;
    // The box may have been cut to the frame, while w and h still carry the full size. An image
    // without the file flag takes up its room but draws nothing.
    if (fileImage)
        page.createFileImage(box, path, helper::flags::ALIGN_CENTER, helper::flags::VALIGN_MIDDLE, fitting,
                             Scale(manager.getPrintUnit(), w), Scale(manager.getPrintUnit(), h));
    return true;
}

bool FlowLineItem::arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool continued)
{
    long w = 0;
    long t = 0;
    if (!manager.toPrintUnit(width, info.frameWidth, w) || !manager.toPrintUnit(thickness, t))
        return false;
    Position box;
    if (!claimBox(info, position, w, t, continued, box))
        return false;
    // The claimed band is as high as the line is thick, and the line is drawn along its middle: a
    // band from 100 to 110 gives a line at 105. The whole band stays registered.
    box.top = box.bottom = (box.top + box.bottom) / 2;
    page.createLine(box, color, thickness);
    return true;
}

bool FlowSpaceItem::arrangeFlowItem(ArrangeInfo& info, PageOutput&, PrintManager& manager, bool continued)
{
    long w = 0;
    long h = 0;
    if (!manager.toPrintUnit(width, info.frameWidth, w) || !manager.toPrintUnit(height, info.frameWidth, h))
        return false;
    Position box;
    // The claimed box is the whole effect; nothing goes onto the page.
    return claimBox(info, position, w, h, continued, box);
}

bool FlowNewSpaceItem::arrangeFlowItem(ArrangeInfo& info, PageOutput&, PrintManager&, bool)
{
    // Drops the record of taken room, so that text arranged next in this frame finds no rows and
    // gets the full width.
    info.clearRows();
    return true;
}

// The item is created with new and handed over to the caller, as with the other create functions
// below.
FlowTextItem* createText(const string& font, const string& color, const string& text)
{
    auto* item = new FlowTextItem;
    item->font = font;
    item->color = color;
    item->text = text;
    return item;
}

FlowTextItem* createTextRightAligned(const string& font, const string& color, const string& text)
{
    FlowTextItem* item = createText(font, color, text);
    item->align = helper::flags::ALIGN_RIGHT;
    return item;
}

FlowImageItem* createExternalImage(helper::flags::POSITION_FLAGS position, helper::flags::FITTING fitting,
                                   const Scale& width, const Scale& height, const string& path)
{
    auto* item = new FlowImageItem;
    item->position = position;
    item->fitting = fitting;
    item->width = width;
    item->height = height;
    // Without this flag arrangeFlowItem would claim the room but put no image on the page.
    item->fileImage = true;
    item->path = path;
    return item;
}

FlowLineItem* createLine(helper::flags::POSITION_FLAGS position, const Scale& width, const string& color,
                         const Scale& thickness)
{
    auto* item = new FlowLineItem;
    item->position = position;
    item->width = width;
    item->color = color;
    item->thickness = thickness;
    return item;
}

FlowSpaceItem* createSpace(helper::flags::POSITION_FLAGS position, const Scale& width, const Scale& height)
{
    auto* item = new FlowSpaceItem;
    item->position = position;
    item->width = width;
    item->height = height;
    return item;
}

FlowNewSpaceItem* createNewSpace()
{
    return new FlowNewSpaceItem;
}
} // namespace flow
} // namespace output
} // namespace print
