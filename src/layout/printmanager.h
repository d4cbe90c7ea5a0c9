#pragma once

#include "printtypes.h"

#include <map>
#include <memory>
#include <vector>

namespace print {
namespace adapter {
class PrintAdapter;
}
namespace elements {
class Page;
class Layout;
} // namespace elements
namespace output {
class OutputItem;
class PageOutput;
class LayoutOutput;
namespace flow {
class FlowItemBase;
}
} // namespace output

// Disposes of an output through its delete_this, of a flow item through its own deleter.
struct OutputDisposer
{
    void operator()(output::OutputItem* item) const;
};
struct FlowItemDisposer
{
    void operator()(output::flow::FlowItemBase* item) const;
};
using FlowItemPtr = std::unique_ptr<output::flow::FlowItemBase, FlowItemDisposer>;

// One print run of the layout engine: the colours, fonts, page templates and
// layouts the scripts define, by name, and the outputs that make the document.
class PrintManager
{
public:
    // Base of everything that knows its manager.
    class Reference
    {
    public:
        explicit Reference(PrintManager& manager) : manager(manager) {}
        PrintManager& getManager() const { return manager; }

    private:
        PrintManager& manager;
    };

    // Text variables, "${name}" in a text.
    class Varpool
    {
    public:
        static const string PAGE_CUR;
        static const string PAGE_COUNT;

        void setVar(const string& name, const string& value) { vars[name] = value; }
        string getVar(const string& name) const;
        void prepareString(string& text) const;
        void init_std(unsigned long count, unsigned long cur);

    private:
        std::map<string, string> vars;
    };

    explicit PrintManager(adapter::PrintAdapter& adapter);
    virtual ~PrintManager();
    PrintManager(const PrintManager&) = delete;
    PrintManager& operator=(const PrintManager&) = delete;

    // A name already taken keeps its first object; the new one is returned but used nowhere.
    helper::Color* createColor(const string& name, const QColor& color);
    helper::Font* createFont(const string& name, const string& family, const helper::Scale& size, bool bold,
                             bool italic);
    elements::Page* createPage(const string& name);
    elements::Layout* createLayout(const string& name, const string& next, const string& page,
                                   const string& startelement);
    output::PageOutput* createOutputPage(const string& referencePage);
    output::LayoutOutput* createOutputLayout(const string& layout);

    helper::Color* findColor(const string& name) const;
    helper::Font* findFont(const string& name) const;
    elements::Page* findPage(const string& name) const;
    elements::Layout* findLayout(const string& name) const;

    // Keeps a flow item that no output took until the manager goes.
    void keep(FlowItemPtr item);

    adapter::PrintAdapter& getAdapter() const { return adapter; }
    Varpool& getVarPool() { return varpool; }
    helper::flags::UNIT getPrintUnit() const { return printUnit; }
    void setOffset(const helper::Scale& horizontal, const helper::Scale& vertical);
    void getOffset(helper::Scale& horizontal, helper::Scale& vertical) const;
    const helper::Scale& getPageWidth() const { return pageWidth; }
    const helper::Scale& getPageHeight() const { return pageHeight; }
    void setFlowHighlightText(const string& text) { flowHighlightText = text; }
    const string& getFlowHighlightText() const { return flowHighlightText; }
    void setFlowHighlightColor(const string& color) { flowHighlightColor = color; }
    const string& getFlowHighlightColor() const { return flowHighlightColor; }
    bool getFlowHighlightCaseSensitive() const { return flowHighlightCaseSensitive; }
    bool getFlowHighlightFindWord() const { return flowHighlightFindWord; }
    void resetViewport(int value);

    // Lengths in the print unit. A unit without a factor converts to 0 and the
    // bool forms answer false.
    bool toPrintUnit(long value, helper::flags::UNIT unit, long& out) const;
    bool toPrintUnit(const helper::Scale& length, long& out) const;
    bool toPrintUnit(const helper::Scale& length, const helper::Scale& reference, long& out) const;
    bool toPrintUnit(const helper::Position& in, helper::Position& out) const;
    long convert2PrintUnit(long value, helper::flags::UNIT unit) const;
    long convert2PrintUnit(const helper::Scale& length) const;
    long convert2PrintUnit(const helper::Scale& length, const helper::Scale& reference) const;
    void convert2PrintUnit(helper::Position& position) const;
    void convert2PrintUnit(const helper::Position& in, helper::Position& out) const;

    bool prepareOutput();
    unsigned long getPageCount() const;
    bool drawPage(unsigned long n);

    // Flow items count what they place, so that a pour can tell a round without progress.
    void noteProgress() { ++progress; }
    unsigned long progressCount() const { return progress; }

    bool flowHighlightCaseSensitive = false;
    bool flowHighlightFindWord = false;

private:
    helper::Scale horizontalOffset;
    helper::Scale verticalOffset;
    std::map<string, std::unique_ptr<helper::Color>> colors;
    std::map<string, std::unique_ptr<helper::Font>> fonts;
    std::map<string, std::unique_ptr<elements::Page, OutputDisposer>> pages;
    std::map<string, std::unique_ptr<elements::Layout>> layouts;
    std::vector<std::unique_ptr<output::OutputItem, OutputDisposer>> outputs;
    helper::flags::UNIT printUnit;
    helper::Scale pageWidth;
    helper::Scale pageHeight;
    Varpool varpool;
    adapter::PrintAdapter& adapter;
    string flowHighlightText;
    string flowHighlightColor;
    unsigned long progress = 0;

    // Definitions under a taken name and items no output took.
    std::vector<std::unique_ptr<helper::Color>> spareColors;
    std::vector<std::unique_ptr<helper::Font>> spareFonts;
    std::vector<std::unique_ptr<elements::Page, OutputDisposer>> sparePages;
    std::vector<std::unique_ptr<elements::Layout>> spareLayouts;
    std::vector<FlowItemPtr> spareItems;
};
} // namespace print
