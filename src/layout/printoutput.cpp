/*
 * Pours queued flow items into the frames of chained layouts, making pages as it goes, and draws a
 * page on top of its template. addFlowItem fills the queue, prepareOutput empties it from the
 * front, and drawPage can only show pages that prepareOutput has made. The manager supplies
 * layouts and templates by name, and its progress count tells a useful round from a futile one.
 */
#include "printoutput.h"

#include "printflowitems.h"

#include <map>
#include <set>

namespace print {
namespace output {

bool PageOutput::prepareOutput()
{
    if (!templateName.empty()) {
        elements::Page* base = getManager().findPage(templateName);
        if (!base || !base->prepareOutput())
            return false;
    }
    return Page::prepareOutput();
}

// The template goes first so that the page's own items land on top. An unknown template name fails
// in prepareOutput but is passed over here.
bool PageOutput::drawPage(unsigned long)
{
    if (!templateName.empty()) {
        if (elements::Page* base = getManager().findPage(templateName)) {
            if (!base->drawPage(0))
                return false;
        }
    }
    return Page::drawPage(0);
}

bool LayoutOutput::addFlowItem(FlowItemPtr item)
{
    flowItems.push_back(std::move(item));
    return true;
}

bool LayoutOutput::prepareOutput()
{
    PrintManager& manager = getManager();
    string current = layoutName;
    bool continued = false;
    // Per layout, the progress count and the continued flag when it was last visited.
    std::map<string, std::pair<unsigned long, bool>> lastVisit;
    while (!flowItems.empty()) {
        elements::Layout* layout = current.empty() ? nullptr : manager.findLayout(current);
        if (!layout)
            return false;
        // Example: a layout linked to itself and an item that never fits. The visits see (0,
        // false), (0, true) and (0, true) again, so the third one stops and two pages remain.
        const std::pair<unsigned long, bool> state(manager.progressCount(), continued);
        const auto visited = lastVisit.find(current);
        if (visited != lastVisit.end() && visited->second == state)
            return false; // nothing placed and nothing refused anew since the last round
        lastVisit[current] = state;
        current = layout->getLinkNext();

        pages.emplace_back(new PageOutput(manager, layout->getPage()));
        PageOutput& page = *pages.back();
        std::set<string> framesUsed;
        string frameName = layout->getStartElement();
        // The set ends a chain of frames that leads back to one already used on this page.
        while (!frameName.empty() && !flowItems.empty() && framesUsed.insert(frameName).second) {
            const elements::LayoutElement* frame = layout->getElement(frameName);
            if (!frame)
                break;
            frameName = frame->getLinkNext();
            helper::Position rect;
            if (!manager.toPrintUnit(frame->getPosition(), rect))
                return false;
            ArrangeInfo info(rect);
            while (!flowItems.empty()) {
                if (!flowItems.front()->arrangeFlowItem(info, page, manager, continued)) {
                    // The refused item stays at the front and is offered to the next frame, now as
                    // continued.
                    continued = true;
                    break;
                }
                continued = false;
                flowItems.pop_front();
                manager.noteProgress();
            }
        }
        if (!page.prepareOutput())
            return false;
    }
    return true;
}

bool LayoutOutput::drawPage(unsigned long page)
{
    if (page >= pages.size())
        return false;
    return pages[page]->drawPage(0);
}
} // namespace output
} // namespace print
