/*
 * Declares the items that can be queued for a frame and the functions that create them. Whoever
 * arranges a queue calls arrangeFlowItem on the front item, drops it on true, and on false calls
 * it again in the next frame with continued set. Items change while they are arranged, so each one
 * can be laid out only once.
 */
#pragma once

#include "arrangeinfo.h"
#include "printitems.h"

#include <utility>
#include <vector>

namespace print {
namespace output {
class PageOutput;

namespace flow {

// Base of every item that flows through frames.
class FlowItemBase
{
public:
    FlowItemBase() = default;
    // The virtual destructor lets this free the whole derived item, including its other base.
    // Items must therefore come from new.
    virtual void dispose() { delete this; }
    // True when the item is now placed completely; false keeps the rest for the next frame.
    virtual bool arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager,
                                 bool continued) = 0;

    helper::flags::POSITION_FLAGS position = helper::flags::POSITION_LEFT;
    // A width in per cent is taken from the frame's width.
    helper::Scale width;

protected:
    // Protected, so an item held through this base is freed by dispose and not by a plain delete.
    virtual ~FlowItemBase() = default;
};

// Holds only the text still to be placed; arranging shortens it from the front.
class FlowTextItem : public common::TextItem, public FlowItemBase
{
public:
    bool arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool continued) override;

    // The marked stretches (first and last byte) of the text for the term.
    static std::vector<std::pair<int, int>> findMatches(const std::string& text, const std::string& term,
                                                        bool caseSensitive, bool wholeWord);

    helper::flags::ALIGN align = helper::flags::ALIGN_LEFT;
    bool highlight = true;
    // Byte ranges relative to the remaining text, in ascending order. A start below zero means the
    // match began in text already placed.
    std::vector<std::pair<int, int>> matches;
    // Set after the one search, also when it found nothing, so that it is not repeated on
    // shortened text.
    bool matchesFound = false;

private:
    bool placeMarked(const helper::Position& stretch, long count, PageOutput& page, PrintManager& manager);
};

class FlowImageItem : public common::ImageItem, public FlowItemBase
{
public:
    bool arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool continued) override;

    helper::flags::FITTING fitting = helper::flags::FITTING_AUTO;
    // Read only when fitting is not automatic; otherwise the height follows from the image.
    helper::Scale height;
};

class FlowLineItem : public common::LineItem, public FlowItemBase
{
public:
    bool arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool continued) override;
};

class FlowSpaceItem : public FlowItemBase
{
public:
    bool arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool continued) override;

    // A value in per cent refers to the frame's width, not to its height.
    helper::Scale height;
};

class FlowNewSpaceItem : public FlowItemBase
{
public:
    bool arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool continued) override;
};

// These functions return a new item that the caller owns until it is put into a FlowItemPtr, whose
// disposer calls dispose.
FlowTextItem* createText(const string& font, const string& color, const string& text);
FlowTextItem* createTextRightAligned(const string& font, const string& color, const string& text);
FlowImageItem* createExternalImage(helper::flags::POSITION_FLAGS position, helper::flags::FITTING fitting,
                                   const helper::Scale& width, const helper::Scale& height,
                                   const string& path);
FlowLineItem* createLine(helper::flags::POSITION_FLAGS position, const helper::Scale& width,
                         const string& color, const helper::Scale& thickness);
FlowSpaceItem* createSpace(helper::flags::POSITION_FLAGS position, const helper::Scale& width,
                           const helper::Scale& height);
FlowNewSpaceItem* createNewSpace();
} // namespace flow
} // namespace output
} // namespace print
