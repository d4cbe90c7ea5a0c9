/*
 * Defines what the print manager asks of an output and the records that describe text, images and
 * lines. The manager prepares its outputs, adds up their page counts to find the one that holds a
 * page, and has that output draw it. Flow items and fixed items both derive from the common
 * records, so the back end can measure an image through the same record.
 */
#pragma once

#include "printmanager.h"
#include "printtypes.h"

#include <memory>

// The interfaces the engine's parts meet through: outputs, the item records that
// flow and fixed items share, and the fixed items a page draws.
namespace print {
namespace output {

// One output of the manager's document.
class OutputItem : public PrintManager::Reference
{
public:
    explicit OutputItem(PrintManager& manager) : Reference(manager) {}
    virtual bool prepareOutput() = 0;
    virtual unsigned long getPageCount() const = 0;
    // The page is counted from 0 within this output, not within the whole document.
    virtual bool drawPage(unsigned long page) = 0;
    virtual void delete_this() = 0;
    // An output with this flag starts a new run of page numbers, which goes on until the next
    // output that has it set.
    virtual void setResetPageNumber(bool flag) { resetPageNumber = flag; }
    virtual bool getResetPageNumber() const { return resetPageNumber; }

protected:
    // Protected, so owners end an output through delete_this.
    virtual ~OutputItem() = default;

private:
    bool resetPageNumber = false;
};

namespace common {
struct TextItem
{
    string font;
    string color;
    string text;
};
struct ImageItem
{
    // A flow image reaches the page only when this is set.
    bool fileImage = false;
    string path;
};
// Also serves as the description of a table's border lines.
struct LineItem
{
    string color;
    helper::Scale thickness;
};
} // namespace common

namespace fixed {
class FixedItemBase
{
public:
    explicit FixedItemBase(const helper::Position& position) : position(position) {}
    // Frees the item itself, so an item must be created with new and not be touched afterwards.
    virtual void dispose() { delete this; }
    virtual bool drawFixedItem(PrintManager& manager) = 0;

    helper::Position position;

protected:
    virtual ~FixedItemBase() = default;
};

// Lets a unique_ptr own fixed items although the destructor of their base is protected.
struct FixedItemDisposer
{
    void operator()(FixedItemBase* item) const
    {
        if (item)
            item->dispose();
    }
};
using FixedItemPtr = std::unique_ptr<FixedItemBase, FixedItemDisposer>;

// The inherited constructor sets only the position; the text, font and colour are filled in
// afterwards.
class FixedTextItem : public common::TextItem, public FixedItemBase
{
public:
    using FixedItemBase::FixedItemBase;
    bool drawFixedItem(PrintManager& manager) override;

    helper::flags::ALIGN align = helper::flags::ALIGN_LEFT;
    helper::flags::VALIGN valign = helper::flags::VALIGN_TOP;
    bool useVars = false;
    bool singleLine = false;
};

class FixedImageItem : public common::ImageItem, public FixedItemBase
{
public:
    using FixedItemBase::FixedItemBase;
    bool drawFixedItem(PrintManager& manager) override;

    helper::flags::ALIGN align = helper::flags::ALIGN_LEFT;
    helper::flags::VALIGN valign = helper::flags::VALIGN_TOP;
    helper::flags::FITTING fitting = helper::flags::FITTING_AUTO;
    helper::Scale width;
    helper::Scale height;
};

class FixedLineItem : public common::LineItem, public FixedItemBase
{
public:
    using FixedItemBase::FixedItemBase;
    bool drawFixedItem(PrintManager& manager) override;
};
} // namespace fixed
} // namespace output
} // namespace print
