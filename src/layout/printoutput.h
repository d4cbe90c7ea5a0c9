#pragma once

#include "arrangeinfo.h"
#include "printpage.h"

#include <deque>
#include <vector>

namespace print {
namespace output {

// One page: a page template underneath (none for an empty or unknown name) and
// fixed items of its own on top.
class PageOutput : public elements::Page
{
public:
    PageOutput(PrintManager& manager, const string& templateName)
        : Page(string(), manager), templateName(templateName)
    {
    }

    bool prepareOutput() override;
    bool drawPage(unsigned long page) override;
    void delete_this() override { delete this; }
    const string& getTemplateName() const { return templateName; }

protected:
    ~PageOutput() override = default;

private:
    string templateName;
};

// Flowing content poured through a chain of layouts into as many pages as it needs.
class LayoutOutput : public OutputItem
{
public:
    using ARRANGE_INFO = ArrangeInfo;

    LayoutOutput(PrintManager& manager, const string& layout) : OutputItem(manager), layoutName(layout) {}

    bool addFlowItem(FlowItemPtr item);
    // Ends with false where the chain names nothing, or when a layout comes round
    // again with nothing placed since its last visit and the front item refused
    // then already; the pages made stay.
    bool prepareOutput() override;
    unsigned long getPageCount() const override { return pages.size(); }
    bool drawPage(unsigned long page) override;
    void delete_this() override { delete this; }

    PageOutput* page(unsigned long index) const { return pages.at(index).get(); }
    size_t pendingItems() const { return flowItems.size(); }

protected:
    ~LayoutOutput() override = default;

private:
    string layoutName;
    std::deque<FlowItemPtr> flowItems;
    std::vector<std::unique_ptr<PageOutput, OutputDisposer>> pages;
};
} // namespace output
} // namespace print
