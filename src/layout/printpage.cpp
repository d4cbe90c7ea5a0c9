/*
 * Collects fixed texts, lines and images on a page and draws them, and keeps the frames of a
 * layout by name. The create methods store an item, drawPage walks the items in the order of their
 * creation, and an item fetches the backend from the manager's adapter and passes itself to it.
 */
#include "printpage.h"

#include "printbackend.h"

namespace print {
namespace elements {

using namespace output::fixed;

FixedTextItem* Page::createText(const helper::Position& pos, const string& font, const string& color,
                                helper::flags::ALIGN align, helper::flags::VALIGN valign, string text,
                                bool useVars, bool singleLine)
{
    auto* item = new FixedTextItem(pos);
    item->font = font;
    item->color = color;
    item->text = std::move(text);
    item->align = align;
    item->valign = valign;
    item->useVars = useVars;
    item->singleLine = singleLine;
    // The page takes the item over. The returned pointer lets the caller adjust the item but not
    // delete it, and is good only while the page lives.
    fixedItems.emplace_back(item);
    return item;
}

FixedLineItem* Page::createLine(const helper::Position& pos, const string& color,
                                const helper::Scale& thickness)
{
    auto* item = new FixedLineItem(pos);
    item->color = color;
    item->thickness = thickness;
    fixedItems.emplace_back(item);
    return item;
}

FixedImageItem* Page::createFileImage(const helper::Position& pos, const string& path,
                                      helper::flags::ALIGN align, helper::flags::VALIGN valign,
                                      helper::flags::FITTING fitting, const helper::Scale& width,
                                      const helper::Scale& height)
{
    auto* item = new FixedImageItem(pos);
    item->fileImage = true;
    item->path = path;
    item->align = align;
    item->valign = valign;
    item->fitting = fitting;
    item->width = width;
    item->height = height;
    fixedItems.emplace_back(item);
    return item;
}

bool Page::drawPage(unsigned long)
{
    // Later items cover earlier ones. An item's result is dropped, so one that cannot be drawn
    // does not keep the rest off the page.
    for (const FixedItemPtr& item : fixedItems)
        item->drawFixedItem(getManager());
    return true;
}

LayoutElement* Layout::createElement(const string& name, const string& next, const helper::Position& pos)
{
    auto element = std::make_unique<LayoutElement>(name, next, pos);
    // Taken before the move, which leaves element empty.
    LayoutElement* made = element.get();
    // A second frame named "body" is stored only to keep the returned pointer valid; getElement
    // goes on finding the first.
    if (elements.count(name))
        spareElements.push_back(std::move(element));
    else
        elements.emplace(name, std::move(element));
    return made;
}

LayoutElement* Layout::getElement(const string& name) const
{
    const auto found = elements.find(name);
    return found == elements.end() ? nullptr : found->second.get();
}
} // namespace elements

namespace output {
namespace fixed {
bool FixedTextItem::drawFixedItem(PrintManager& manager)
{
    backend::BackendInterface* backend = manager.getAdapter().getBackend();
    // Without a backend the answer is false, and nothing is called through the null pointer.
    return backend && backend->drawText(&manager, *this);
}

bool FixedImageItem::drawFixedItem(PrintManager& manager)
{
    backend::BackendInterface* backend = manager.getAdapter().getBackend();
    return backend && backend->drawImage(&manager, *this);
}

bool FixedLineItem::drawFixedItem(PrintManager& manager)
{
    backend::BackendInterface* backend = manager.getAdapter().getBackend();
    return backend && backend->drawLine(&manager, *this);
}
} // namespace fixed
} // namespace output
} // namespace print
