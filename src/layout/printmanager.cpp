/*
 * Owns the named colours, fonts, pages and layouts of a document together with its outputs, and
 * drives printing through the back end. Once things are created, prepareOutput lets the outputs
 * lay themselves out; getPageCount and drawPage then treat them as one sequence of pages. Lengths
 * pass through toPrintUnit, so that the engine calculates in the back end's unit. The back end is
 * fetched from the adapter whenever it is needed, and a missing one is handled at each place.
 */
#include "printmanager.h"

#include "printbackend.h"
#include "printflowitems.h"
#include "printoutput.h"

namespace print {

// The output ends itself through delete_this, as its destructor is protected.
void OutputDisposer::operator()(output::OutputItem* item) const
{
    if (item)
        item->delete_this();
}

void FlowItemDisposer::operator()(output::flow::FlowItemBase* item) const
{
    if (item)
        item->dispose();
}

const string PrintManager::Varpool::PAGE_CUR = "page.cur";
const string PrintManager::Varpool::PAGE_COUNT = "page.count";

// An unknown name gives an empty string, the same as a variable that is set but empty.
string PrintManager::Varpool::getVar(const string& name) const
{
    const auto found = vars.find(name);
    return found == vars.end() ? string() : found->second;
}

// Replaces each ${name} whose variable is known; others stay as they are. With page.cur 2 and
// page.count 5, "${page.cur} of ${page.count}" becomes "2 of 5".
void PrintManager::Varpool::prepareString(string& text) const
{
    for (const auto& var : vars) {
        const std::string placeholder = "${" + var.first + "}";
        size_t at = text.find(placeholder);
        while (at != std::string::npos) {
            text.replace(at, placeholder.size(), var.second);
            // The search goes on behind the inserted value, so a value that contains its own
            // placeholder cannot cause an endless loop.
            at = text.find(placeholder, at + var.second.size());
        }
    }
}

// Mind the order of the arguments: the number of pages comes first, then the current page.
void PrintManager::Varpool::init_std(unsigned long count, unsigned long cur)
{
    setVar(PAGE_CUR, conv2str(cur));
    setVar(PAGE_COUNT, conv2str(count));
}

PrintManager::PrintManager(adapter::PrintAdapter& adapter) : adapter(adapter)
{
    backend::BackendInterface* backend = adapter.getBackend();
    // The unit is asked for before initialize is called, so a back end must be able to answer at
    // that point. Without a back end a fixed unit is used, so that conversions still work.
    printUnit = backend ? backend->getPrintUnit(this) : helper::flags::UNIT_HIMETRIC;
    horizontalOffset = helper::Scale(printUnit, 0);
    verticalOffset = helper::Scale(printUnit, 0);
    if (backend)
        backend->initialize(this);
}

PrintManager::~PrintManager()
{
    // The back end is told first, while the fonts, colours and outputs still exist.
    if (backend::BackendInterface* backend = adapter.getBackend())
        backend->terminate(this);
    colors.clear();
    fonts.clear();
    layouts.clear();
    pages.clear();
    outputs.clear();
    spareItems.clear();
}

namespace {
// The first object made under a name keeps it. A later one goes to the spare list, so the pointer
// returned to its creator stays valid although a lookup finds the first.
template <typename T, typename Map, typename Spare>
T* registerAs(Map& map, Spare& spare, const string& name, T* made)
{
    if (map.count(name))
        spare.emplace_back(made);
    else
        map.emplace(name, typename Map::mapped_type(made));
    return made;
}

// Returns null for an unknown name. The map keeps ownership of what is found.
template <typename Map> auto lookUp(const Map& map, const string& name) -> decltype(map.begin()->second.get())
{
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}
} // namespace

helper::Color* PrintManager::createColor(const string& name, const QColor& color)
{
    return registerAs(colors, spareColors, name, new helper::Color(name, color));
}

helper::Font* PrintManager::createFont(const string& name, const string& family, const helper::Scale& size,
                                       bool bold, bool italic)
{
    auto* font = new helper::Font(name);
    font->family = family;
    font->size = size;
    font->bold = bold;
    font->italic = italic;
    // Registered only after its properties are set, so a lookup does not meet a half-filled font.
    return registerAs(fonts, spareFonts, name, font);
}

elements::Page* PrintManager::createPage(const string& name)
{
    return registerAs(pages, sparePages, name, new elements::Page(name, *this));
}

elements::Layout* PrintManager::createLayout(const string& name, const string& next, const string& page,
                                             const string& startelement)
{
    // The next layout and the page are passed on as names and not looked up here, so they may be
    // created later.
    return registerAs(layouts, spareLayouts, name, new elements::Layout(name, next, page, startelement));
}

output::PageOutput* PrintManager::createOutputPage(const string& referencePage)
{
    auto* page = new output::PageOutput(*this, referencePage);
    // The order of creation is the order of the pages in the document. The manager owns the
    // output; the returned pointer is for filling it.
    outputs.emplace_back(page);
    return page;
}

output::LayoutOutput* PrintManager::createOutputLayout(const string& layout)
{
    auto* output = new output::LayoutOutput(*this, layout);
    outputs.emplace_back(output);
    return output;
}

helper::Color* PrintManager::findColor(const string& name) const
{
    return lookUp(colors, name);
}

helper::Font* PrintManager::findFont(const string& name) const
{
    return lookUp(fonts, name);
}

elements::Page* PrintManager::findPage(const string& name) const
{
    return lookUp(pages, name);
}

elements::Layout* PrintManager::findLayout(const string& name) const
{
    return lookUp(layouts, name);
}

// Takes over an item and holds it in spareItems; null is ignored.
void PrintManager::keep(FlowItemPtr item)
{
    if (item)
        spareItems.push_back(std::move(item));
}

void PrintManager::setOffset(const helper::Scale& horizontal, const helper::Scale& vertical)
{
    horizontalOffset = horizontal;
    verticalOffset = vertical;
}

void PrintManager::getOffset(helper::Scale& horizontal, helper::Scale& vertical) const
{
    horizontal = horizontalOffset;
    vertical = verticalOffset;
}

void PrintManager::resetViewport(int value)
{
    if (backend::BackendInterface* backend = adapter.getBackend())
        backend->resetViewport(value);
}

bool PrintManager::toPrintUnit(long value, helper::flags::UNIT unit, long& out) const
{
    // An equal unit needs no factor and loses nothing to rounding.
    if (unit == printUnit) {
        out = value;
        return true;
    }
    const long from = helper::unitFactor(unit);
    const long to = helper::unitFactor(printUnit);
    // A unit without a factor cannot be converted: the result is 0 and the call reports failure.
    if (from == 0 || to == 0) {
        out = 0;
        return false;
    }
    // Multiplying first keeps precision: 3 with factors 10 and 4 gives 30 / 4 = 7, while 10 / 4
    // first would give 6. The product has to fit into a long.
    out = value * from / to;
    return true;
}

bool PrintManager::toPrintUnit(const helper::Scale& length, long& out) const
{
    return toPrintUnit(length.value, length.unit, out);
}

bool PrintManager::toPrintUnit(const helper::Scale& length, const helper::Scale& reference, long& out) const
{
    // A share is first turned into a length in the reference's own unit and only then converted.
    // Other lengths ignore the reference.
    if (length.unit == helper::flags::UNIT_PERCENT)
        return toPrintUnit(length.getAbsolutScale(reference.value), reference.unit, out);
    return toPrintUnit(length, out);
}

bool PrintManager::toPrintUnit(const helper::Position& in, helper::Position& out) const
{
    out = in;
    // A single & is used on purpose of effect: it evaluates all four conversions, so each side of
    // out is written even when one fails.
    const bool ok = toPrintUnit(in.left, in.unit, out.left) & toPrintUnit(in.top, in.unit, out.top) &
                    toPrintUnit(in.right, in.unit, out.right) & toPrintUnit(in.bottom, in.unit, out.bottom);
    out.unit = printUnit;
    return ok;
}

// For callers that need no success flag: a length that cannot be converted becomes 0.
long PrintManager::convert2PrintUnit(long value, helper::flags::UNIT unit) const
{
    long out = 0;
    toPrintUnit(value, unit, out);
    return out;
}

long PrintManager::convert2PrintUnit(const helper::Scale& length) const
{
    return convert2PrintUnit(length.value, length.unit);
}

long PrintManager::convert2PrintUnit(const helper::Scale& length, const helper::Scale& reference) const
{
    long out = 0;
    toPrintUnit(length, reference, out);
    return out;
}

void PrintManager::convert2PrintUnit(helper::Position& position) const
{
    // The values are read from a copy, so that writing the result cannot disturb the input.
    const helper::Position in = position;
    toPrintUnit(in, position);
}

void PrintManager::convert2PrintUnit(const helper::Position& in, helper::Position& out) const
{
    toPrintUnit(in, out);
}

bool PrintManager::prepareOutput()
{
    backend::BackendInterface* backend = adapter.getBackend();
    // The page size has to be known, and the fonts below prepared, before the outputs lay
    // themselves out and measure with them.
    if (!backend || !backend->printingInitialize(this) || !backend->getPageSize(this, pageWidth, pageHeight))
        return false;
    // Only fonts registered under their name are prepared; duplicates in the spare list are not.
    for (const auto& font : fonts) {
        if (!backend->prepareFont(this, *font.second))
            return false;
    }
    for (const auto& output : outputs) {
        if (!output->prepareOutput())
            return false;
    }
    return backend->printingTerminate(this);
}

unsigned long PrintManager::getPageCount() const
{
    unsigned long count = 0;
    for (const auto& output : outputs)
        count += output->getPageCount();
    return count;
}

// Counts n from 0 over all outputs. With outputs of 3, 2 and 4 pages, n = 4 leaves 4 - 3 = 1,
// which is the second page of the second output.
bool PrintManager::drawPage(unsigned long n)
{
    backend::BackendInterface* backend = adapter.getBackend();
    if (!backend || !backend->printingInitialize(this))
        return false;
    output::OutputItem* holder = nullptr;
    unsigned long local = n;
    size_t holderIndex = 0;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const unsigned long count = outputs[i]->getPageCount();
        if (local < count) {
            holder = outputs[i].get();
            holderIndex = i;
            break;
        }
        local -= count;
    }
    // A page past the end draws nothing but still counts as success, with the page variables set
    // to 0 pages and page 1.
    if (!holder) {
        varpool.init_std(0, 1);
        return backend->printingTerminate(this);
    }
    // Page numbers run from the nearest output, going back from the holder, that restarts them, or
    // else from the first output.
    size_t runStart = holderIndex;
    while (runStart > 0 && !outputs[runStart]->getResetPageNumber())
        --runStart;
    unsigned long before = 0;
    unsigned long total = 0;
    for (size_t i = runStart; i < outputs.size(); ++i) {
        // The first output of the run usually carries the flag itself, so only a later one ends
        // the run.
        if (i > runStart && outputs[i]->getResetPageNumber())
            break;
        if (i < holderIndex)
            before += outputs[i]->getPageCount();
        total += outputs[i]->getPageCount();
    }
    // In the example above, without restarts, this gives page 3 + 1 + 1 = 5 of 9. If the second
    // output restarts the numbers, it is page 2 of 6. The variables must be set before the page is
    // drawn.
    varpool.init_std(total, before + local + 1);
    if (!holder->drawPage(local))
        return false;
    return backend->printingTerminate(this);
}
} // namespace print
