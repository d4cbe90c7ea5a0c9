// The layout engine pouring paragraphs beside images and a three-column table with
// the fake back end, against a plain loop that breaks the same texts into lines with
// the same back end (no frames, no bookkeeping). Both run in turn for a document of
// 50 and one of 500 pages (2,000 table rows at 500 pages), so that growth shows.
//
//   bench_layout [--pairs N]
#include "benchsupport.h"
#include "kvzfakelayoutbackend.h"
#include "printflowtable.h"
#include "printmanager.h"
#include "printoutput.h"

#include <QCoreApplication>

#include <cstdio>

using namespace print;
using namespace print::helper;
using namespace print::helper::flags;
using namespace print::output;
using namespace print::output::flow;

namespace {
// The texts for one document, made before timing starts so that engine and plain loop work on the
// same strings. The cells lie row by row, three to a row: column c of row r is cells[r * 3 + c].
struct Content
{
    std::vector<std::string> paragraphs;
    std::vector<std::string> cells;
    int tableRows = 0;
};

// Picks words by arithmetic instead of at random, so every run gets the same text. Steps of 7
// through 16 words repeat none within 16: seed 1 takes words 13, 4 and 11, "Nachbehandlung
// abgenommen; B12".
std::string paragraph(int seed, int words)
{
    static const char* const vocabulary[] = {
        "Bewehrung", "Decke", "über",   "EG",  "abgenommen;", "Schalung",       "Treppenhaus", "Mängel",
        "Riss",      "Fuge",  "Stütze", "B12", "Betonage",    "Nachbehandlung", "Folie",       "Wasser"};
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += ' ';
        text += vocabulary[(seed * 13 + i * 7) % 16];
    }
    return text;
}

// Scale 1 makes 320 paragraphs of 60 to 139 words and 200 table rows, that is 600 cells of 3 to 11
// words. Scale 10 makes ten times as many of the same lengths.
Content contentFor(int scale) // scale 1: about 50 pages
{
    Content content;
    for (int i = 0; i < 320 * scale; ++i)
        content.paragraphs.push_back(paragraph(i, 60 + i % 80));
    content.tableRows = 200 * scale;
    for (int r = 0; r < content.tableRows * 3; ++r)
        content.cells.push_back(paragraph(r, 3 + r % 9));
    return content;
}

// Builds the whole document anew on each call, so the time covers setting up the layout, adding
// the items and pouring them into pages.
unsigned long pour(const Content& content, KvzTest::FakeLayoutBackend& backend)
{
    PrintManager manager(backend);
    // The frame reaches from 2000 to 19000 across, so it is 17000 wide, the width plainLines uses
    // for its paragraphs.
    manager.createLayout("page", "page", "", "main")
        ->createElement("main", "", Position(UNIT_HIMETRIC, 2000, 27000, 19000, 2000));
    LayoutOutput* output = manager.createOutputLayout("page");
    for (size_t i = 0; i < content.paragraphs.size(); ++i) {
        if (i % 2 == 0)
            output->addFlowItem(FlowItemPtr(createExternalImage(
                POSITION_LEFT, FITTING_AUTO, Scale(UNIT_PERCENT, 30), Scale(), "foto.jpg")));
        output->addFlowItem(FlowItemPtr(createText("f", "black", content.paragraphs[i])));
        output->addFlowItem(FlowItemPtr(createNewSpace()));
    }
    // Kept as a plain pointer while columns and rows are added; it goes into a FlowItemPtr only
    // when the finished table is handed to the output.
    FlowTableItem* table = createTable(POSITION_LEFT, Scale(UNIT_PERCENT, 100));
    for (int c = 0; c < 3; ++c)
        table->addColumn(Scale(UNIT_PERCENT, 33));
    table->setDrawCellBorder(true);
    table->setBorder({"black", Scale(UNIT_HIMETRIC, 10)});
    // addFlowItem names a column but no row, so each row is added before its three cells.
    for (int r = 0; r < content.tableRows; ++r) {
        table->addRow();
        for (int c = 0; c < 3; ++c) {
            FlowItemPtr item(createText("f", "black", content.cells[size_t(r * 3 + c)]));
            table->addFlowItem(c, item);
        }
    }
    output->addFlowItem(FlowItemPtr(table));
    // The pages are counted only after the output has been prepared.
    manager.prepareOutput();
    return manager.getPageCount();
}

// The same texts broken into lines of the frame's width.
unsigned long plainLines(const Content& content, KvzTest::FakeLayoutBackend& backend)
{
    PrintManager manager(backend);
    unsigned long lines = 0;
    auto breakText = [&](std::string text, long width) {
        while (!text.empty()) {
            // Takes as many characters as the back end fits on a line and cuts them off the front
            // of its own copy of the text. At least one goes each time, so a count of 0 cannot
            // keep the loop running for ever.
            long count = 0;
            backend.getLineCharacterCount(&manager, "f", text, Scale(UNIT_HIMETRIC, width), count);
            text.erase(0, size_t(std::max(1L, count)));
            ++lines;
        }
    };
    for (const std::string& text : content.paragraphs)
        breakText(text, 17000);
    // A table column is 33 percent of the frame: 17000 * 0.33 = 5610.
    for (const std::string& text : content.cells)
        breakText(text, 5610);
    return lines;
}
} // namespace

constexpr char Usage[] = "bench_layout [--pairs N]";

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int answered = KvzBench::answerCommandLine(app.arguments(), Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(app.arguments(), QStringLiteral("--pairs"), 7);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    KvzTest::FakeLayoutBackend backend;
    backend.record = false;
    // The name must match the one pour gives its images.
    backend.imageSizes["foto.jpg"] = {800, 600};
    std::vector<double> engineMedians;
    for (const int scale : {1, 10}) {
        const Content content = contentFor(scale);
        std::vector<double> baseline, poured;
        unsigned long pages = 0;
        unsigned long lines = 0;
        const int repeats = scale == 1 ? 10 : 1; // both sizes time about the same amount of work
        for (int i = 0; i <= pairs; ++i) {       // the first pair warms up and is not counted
            // Divided by the repeats, so the figure is the time for one document at either size.
            const double b = KvzBench::timeMs([&] {
                                 for (int r = 0; r < repeats; ++r)
                                     lines = plainLines(content, backend);
                             }) /
                             repeats;
            const double p = KvzBench::timeMs([&] {
                                 for (int r = 0; r < repeats; ++r)
                                     pages = pour(content, backend);
                             }) /
                             repeats;
            if (i > 0) {
                baseline.push_back(b);
                poured.push_back(p);
            }
        }
        engineMedians.push_back(KvzBench::spreadOf(poured).median);
        std::printf(
            "%lu pages (%d table rows, %lu plain lines), %d pairs: plain loop %s, engine %s, engine/plain "
            "%s\n",
            pages, content.tableRows, lines, pairs,
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(baseline), " ms")),
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(poured), " ms")),
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(poured, baseline)), "")));
    }
    // Index 0 holds the median of the small document and index 1 that of the large one. A result
    // near 10 means the time grows in step with the length; clearly more means it grows faster.
    std::printf("ten times the document: %.2f times the time\n", engineMedians[1] / engineMedians[0]);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
