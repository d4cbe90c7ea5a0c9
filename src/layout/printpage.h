#pragma once

#include "printitems.h"

#include <vector>

namespace print {
namespace elements {

// A page of fixed items at fixed places; also the base of every page output.
class Page : public IndexElement, public output::OutputItem
{
public:
    Page(const string& name, PrintManager& manager) : IndexElement(name), OutputItem(manager) {}

    output::fixed::FixedTextItem* createText(const helper::Position& pos, const string& font,
                                             const string& color, helper::flags::ALIGN align,
                                             helper::flags::VALIGN valign, string text, bool useVars,
                                             bool singleLine);
    output::fixed::FixedLineItem* createLine(const helper::Position& pos, const string& color,
                                             const helper::Scale& thickness);
    output::fixed::FixedImageItem* createFileImage(const helper::Position& pos, const string& path,
                                                   helper::flags::ALIGN align, helper::flags::VALIGN valign,
                                                   helper::flags::FITTING fitting, const helper::Scale& width,
                                                   const helper::Scale& height);

    bool prepareOutput() override { return true; }
    unsigned long getPageCount() const override { return 1; }
    bool drawPage(unsigned long page) override;
    void delete_this() override { delete this; }

    const std::vector<output::fixed::FixedItemPtr>& items() const { return fixedItems; }

protected:
    ~Page() override = default;

private:
    std::vector<output::fixed::FixedItemPtr> fixedItems;
};

// One frame of a layout.
class LayoutElement : public IndexElement, public LinkElement
{
public:
    LayoutElement(const string& name, const string& next, const helper::Position& pos)
        : IndexElement(name), LinkElement(next), position(pos)
    {
    }
    const helper::Position& getPosition() const { return position; }

private:
    helper::Position position;
};

// How flowing content is poured onto one page: the template underneath, the
// first frame, the frames' chain, and the layout of the next page.
class Layout : public IndexElement, public LinkElement
{
public:
    Layout(const string& name, const string& next) : IndexElement(name), LinkElement(next) {}
    Layout(const string& name, const string& next, const string& page, const string& startelement)
        : IndexElement(name), LinkElement(next), page(page), startElement(startelement)
    {
    }

    // A name already taken in this layout keeps its first frame.
    LayoutElement* createElement(const string& name, const string& next, const helper::Position& pos);
    LayoutElement* getElement(const string& name) const;
    const string& getStartElement() const { return startElement; }
    const string& getPage() const { return page; }

private:
    string page;
    string startElement;
    std::map<string, std::unique_ptr<LayoutElement>> elements;
    std::vector<std::unique_ptr<LayoutElement>> spareElements;
};
} // namespace elements
} // namespace print
