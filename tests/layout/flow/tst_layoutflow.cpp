/*
 * Pours text, images, spaces, lines and tables through named frames and layouts and compares the
 * resulting positions, page counts and texts with numbers worked out by hand. Each test builds its
 * own engine on a back end with fixed character and line sizes, creates layouts and their frames,
 * obtains an output for the starting layout, adds flow items and calls prepareOutput. Only after
 * that call do the pages hold the fixed items that the checks read back. Coordinates are
 * hundredths of a millimetre and grow downwards from the top. Slots ending in _data supply the
 * rows for the slot of the same name without that ending.
 */
#include "kvzfakelayoutbackend.h"
#include "kvztestsupport.h"
#include "printflowtable.h"
#include "printmanager.h"
#include "printoutput.h"

using namespace print;
using namespace print::helper;
using namespace print::helper::flags;
using namespace print::output;
using namespace print::output::flow;

namespace {
// Takes the edges in the order that KvzTest::rectText prints them, so frames and expected
// rectangles read alike.
Position mm100(long left, long top, long right, long bottom)
{
    // The Position constructor takes the bottom edge before the top one. Code that calls it
    // directly, such as the cell insets of the table tests, has to keep to left, bottom, right,
    // top.
    return Position(UNIT_HIMETRIC, left, bottom, right, top);
}

// A manager on the fake back end (characters 100 wide, lines 500 high).
struct Engine
{
    // Declared before the manager because members are built in declaration order and the manager
    // is constructed from it. Tests also fill its imageSizes and fontHeights after construction,
    // before the pour needs them.
    KvzTest::FakeLayoutBackend backend;
    PrintManager manager{backend};

    // Layout "page" with one frame "main" 10000 wide and `height` high, following itself.
    LayoutOutput* selfChained(long height = 5000)
    {
        // The layout arguments are its name, the layout for the next page, a page template and the
        // frame to start with; those of the element are its name, the next frame and its
        // rectangle. The layout names itself as successor, so content that overflows continues on
        // further pages of the same shape.
        manager.createLayout("page", "page", "", "main")
            ->createElement("main", "", mm100(0, 0, 10000, height));
        return manager.createOutputLayout("page");
    }

    // Wraps the raw pointer from a create function in the owning FlowItemPtr. The caller must not
    // wrap or delete the item again afterwards.
    static void add(LayoutOutput* output, FlowItemBase* item) { output->addFlowItem(FlowItemPtr(item)); }

    // "rect text" of every fixed text of a page, in creation order.
    static QStringList texts(const elements::Page& page)
    {
        // Each entry is the rectangle, the colour and the text, joined by single blanks. Text that
        // itself begins with a blank therefore shows two blanks after the colour.
        QStringList found;
        for (const auto& item : page.items()) {
            if (auto* text = dynamic_cast<const fixed::FixedTextItem*>(item.get()))
                found << KvzTest::rectText(text->position) + ' ' + QString::fromStdString(text->color) + ' ' +
                             QString::fromStdString(text->text);
        }
        return found;
    }

    // Picks the items of one concrete type in creation order. The pointers are borrowed from the
    // page and must not be used after the page is gone.
    template <typename T> static QList<const T*> itemsOf(const elements::Page& page)
    {
        QList<const T*> found;
        for (const auto& item : page.items()) {
            if (auto* typed = dynamic_cast<const T*>(item.get()))
                found << typed;
        }
        return found;
    }

    // Every text byte placed on the pages, in order.
    static std::string allText(const LayoutOutput* output)
    {
        // The pieces are joined without a separator. This can equal the poured text only because
        // line breaking keeps the blank or line feed at the end of its line, so any lost, repeated
        // or reordered byte shows up in the comparison.
        std::string all;
        for (unsigned long p = 0; p < output->getPageCount(); ++p) {
            for (const auto* text : itemsOf<fixed::FixedTextItem>(*output->page(p)))
                all += text->text;
        }
        return all;
    }
};

// Builds repeatable filler text with single blanks between words and none at the end; zero words
// give an empty string. Twelve words with their blanks come to 86 characters, which lets the tests
// estimate how many lines a text needs.
std::string siteText(int words)
{
    static const char* const vocabulary[] = {
        "Bewehrung",   "Decke",   "über", "EG",   "abgenommen;", "Schalung",
        "Treppenhaus", "Mängel:", "Riss", "Fuge", "Stütze",      "B12"};
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += ' ';
        // 7 and 12 share no factor, so the index runs 0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5 and
        // uses the whole vocabulary before it repeats. Changing the number of words to a multiple
        // of 7 would leave most of them unused.
        text += vocabulary[(i * 7) % 12];
    }
    return text;
}
} // namespace

// Pouring flow items and tables through frames and pages.
class TstLayoutFlow : public QObject
{
    Q_OBJECT

private slots:
    // An output with nothing to pour counts as success with zero pages, and drawing page 0 is then
    // refused with false.
    void withoutItems()
    {
        Engine engine;
        LayoutOutput* output = engine.selfChained();
        QVERIFY(engine.manager.prepareOutput());
        QCOMPARE(output->getPageCount(), 0UL);
        QVERIFY(!output->drawPage(0));
    }

    void firstFrameSuffices()
    {
        Engine engine;
        elements::Layout* layout = engine.manager.createLayout("page", "page", "", "main");
        layout->createElement("main", "second", mm100(0, 0, 10000, 5000));
        layout->createElement("second", "", mm100(0, 6000, 10000, 9000));
        LayoutOutput* output = engine.manager.createOutputLayout("page");
        Engine::add(output, createText("f", "black", "Beton eingebaut"));
        QVERIFY(engine.manager.prepareOutput());
        QCOMPARE(output->getPageCount(), 1UL);
        // The text is 15 characters, 1500 wide, yet its rectangle reaches the right edge of the
        // frame at 10000. The second frame stays unused because the first one holds everything.
        QCOMPARE(Engine::texts(*output->page(0)), QStringList{"0,0,10000,500 black Beton eingebaut"});
    }

    void textContinuesOnTheNextLayout()
    {
        Engine engine;
        engine.manager.createLayout("first", "following", "", "top")
            ->createElement("top", "", mm100(0, 0, 2000, 1200));
        engine.manager.createLayout("following", "following", "", "main")
            ->createElement("main", "", mm100(0, 0, 2000, 3000));
        LayoutOutput* output = engine.manager.createOutputLayout("first");
        // 40 words give 285 characters. At 20 characters a line the first page takes at most 2
        // lines, or 40 characters, and each following page at most 6 lines, or 120, so more than
        // two pages are needed.
        const std::string text = siteText(40);
        Engine::add(output, createText("f", "black", text));
        QVERIFY(engine.manager.prepareOutput());
        QVERIFY(output->getPageCount() > 2);
        QCOMPARE(Engine::texts(*output->page(0)).size(), 2); // two lines end above 1200
        QCOMPARE(Engine::allText(output), text);
        QCOMPARE(engine.manager.getPageCount(), output->getPageCount());
    }

    void emptyStartElementGivesAnEmptyPage()
    {
        Engine engine;
        // The empty start frame name means that the layout has nowhere to put content. That still
        // produces a page, and the pour moves on to the named successor, unlike an unknown frame
        // name, which makes poursThatCannotGoOn expect failure.
        engine.manager.createLayout("cover", "page", "", "");
        engine.manager.createLayout("page", "page", "", "main")
            ->createElement("main", "", mm100(0, 0, 10000, 5000));
        LayoutOutput* output = engine.manager.createOutputLayout("cover");
        Engine::add(output, createText("f", "black", "Deckblatt folgt"));
        QVERIFY(engine.manager.prepareOutput());
        QCOMPARE(output->getPageCount(), 2UL);
        QVERIFY(output->page(0)->items().empty());
        QCOMPARE(Engine::texts(*output->page(1)).size(), 1);
    }

    void lineBreaks_data()
    {
        QTest::addColumn<long>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Four characters fit into 400, and the blank is the fourth, so it stays on the first line
        // instead of opening the second.
        QTest::newRow("blank stays at the end") << 400L << "abc def" << QStringList{"abc ", "def"};
        // Width is counted in characters, not bytes: the first piece holds three characters
        // although its umlaut takes two bytes in UTF-8. A word wider than the line is cut wherever
        // the line is full.
        QTest::newRow("long word broken")
            << 300L << "Stützenbewehrung" << QStringList{"Stü", "tze", "nbe", "weh", "run", "g"};
        // Both words would fit into 2000, so the break comes from the line feed alone, which
        // remains part of the first line's text.
        QTest::newRow("line feed") << 2000L << "Riss\nFuge" << QStringList{"Riss\n", "Fuge"};
    }

    void lineBreaks()
    {
        QFETCH(long, width);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        Engine engine;
        engine.manager.createLayout("page", "page", "", "main")
            ->createElement("main", "", mm100(0, 0, width, 5000));
        LayoutOutput* output = engine.manager.createOutputLayout("page");
        Engine::add(output, createText("f", "black", string(text)));
        QVERIFY(engine.manager.prepareOutput());
        QStringList placed;
        for (const auto* item : Engine::itemsOf<fixed::FixedTextItem>(*output->page(0)))
            placed << QString::fromStdString(item->text);
        QCOMPARE(placed, lines);
    }

    void textBesideAnImage()
    {
        Engine engine;
        // Only the ratio of these numbers matters here: 50 per cent of the 10000 wide frame is
        // 5000, and 5000 * 600 / 800 gives the height of 3750.
        engine.backend.imageSizes["foto.jpg"] = {800, 600};
        LayoutOutput* output = engine.selfChained(20000);
        Engine::add(output, createExternalImage(POSITION_LEFT, FITTING_AUTO, Scale(UNIT_PERCENT, 50), Scale(),
                                                "foto.jpg"));
        Engine::add(output, createText("f", "black", siteText(120)));
        QVERIFY(engine.manager.prepareOutput());
        const auto images = Engine::itemsOf<fixed::FixedImageItem>(*output->page(0));
        QCOMPARE(images.size(), 1);
        QCOMPARE(KvzTest::rectText(images.first()->position), QStringLiteral("0,0,5000,3750"));
        const auto texts = Engine::itemsOf<fixed::FixedTextItem>(*output->page(0));
        QVERIFY(texts.size() > 9);
        for (const auto* text : texts) {
            // The top edge decides: a line that starts at 3500 stays narrowed to the right half
            // although it ends at 4000, below the image.
            const bool besideImage = text->position.top < 3750;
            QCOMPARE(text->position.left, besideImage ? 5000L : 0L);
            QCOMPARE(text->position.right, 10000L);
        }
    }

    void matches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("found");
        // A match is written as first and last byte offset, both inclusive, so the four letters at
        // the start are 0-3.
        QTest::newRow("any case") << "Riss im RISS, riss"
                                  << "riss" << false << false << "0-3 8-11 14-17";
        QTest::newRow("case sensitive") << "Riss im RISS, riss"
                                        << "riss" << true << false << "14-17";
        QTest::newRow("word end not whole") << "Haarriss"
                                            << "riss" << false << true << "";
        // The start and the end of the text count as word boundaries.
        QTest::newRow("whole text") << "riss"
                                    << "riss" << false << true << "0-3";
        // With whole words requested, the letter case has to agree even though case sensitivity is
        // switched off.
        QTest::newRow("whole word, other case") << "Riss"
                                                << "riss" << false << true << "";
        // The term occurs at 0-1, 1-2 and 2-3; matches that overlap are joined into a single
        // range, so no byte is marked twice.
        QTest::newRow("overlapping merged") << "aaaa"
                                            << "aa" << false << false << "0-3";
        QTest::newRow("umlaut is no letter byte") << "Mängelriss"
                                                  << "riss" << false << true << "";
    }

    void matches()
    {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(QString, found);
        QStringList pairs;
        // findMatches is static and needs no engine. No match leaves the list empty, which joins
        // to the empty string expected in some rows.
        for (const auto& match :
             FlowTextItem::findMatches(string(text), string(term), caseSensitive, wholeWord))
            pairs << QStringLiteral("%1-%2").arg(match.first).arg(match.second);
        QCOMPARE(pairs.join(' '), found);
    }

    void markSplitOverTwoLines()
    {
        Engine engine;
        engine.manager.createLayout("page", "page", "", "main")
            ->createElement("main", "", mm100(0, 0, 1000, 5000));
        // The term is lower case while the text has a capital T, so the mark also shows that
        // highlighting ignores case here.
        engine.manager.setFlowHighlightText("treppenhaus");
        engine.manager.setFlowHighlightColor("mark");
        LayoutOutput* output = engine.manager.createOutputLayout("page");
        const std::string text = "Im Treppenhaus Risse";
        Engine::add(output, createText("f", "black", text));
        QVERIFY(engine.manager.prepareOutput());
        const QStringList texts = Engine::texts(*output->page(0));
        // Ten characters fit on a line. The marked word has eleven, so it moves to a new line,
        // fills it and leaves its last letter for the third, and both parts keep the mark colour.
        // With a mark in the text each piece gets a rectangle of its own width: "s" ends at 100
        // and the rest of the line starts there.
        QCOMPARE(texts, QStringList({"0,0,300,500 black Im ", "0,500,1000,1000 mark Treppenhau",
                                     "0,1000,100,1500 mark s", "100,1000,700,1500 black  Risse"}));
        QCOMPARE(Engine::allText(output), text);
    }

    void images_data()
    {
        QTest::addColumn<long>("frameHeight");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page");
        QTest::newRow("fits") << 5000L << "0,0,5000,3750" << 0;
        // The image needs 3750 but the frame offers 3000, so page 0 goes by without it. The next
        // frame is no taller, and there the image is placed with its full width and its height cut
        // to 3000, which keeps the pour from trying forever.
        QTest::newRow("too tall, cut in the next frame") << 3000L << "0,0,5000,3000" << 1;
    }

    void images()
    {
        QFETCH(long, frameHeight);
        QFETCH(QString, box);
        QFETCH(int, page);
        Engine engine;
        engine.backend.imageSizes["foto.jpg"] = {800, 600};
        LayoutOutput* output = engine.selfChained(frameHeight);
        Engine::add(output, createExternalImage(POSITION_LEFT, FITTING_AUTO, Scale(UNIT_PERCENT, 50), Scale(),
                                                "foto.jpg"));
        QVERIFY(engine.manager.prepareOutput());
        // The page column is a zero-based index and the image is the last thing poured, so the
        // page count is one more.
        QCOMPARE(output->getPageCount(), static_cast<unsigned long>(page + 1));
        const auto images = Engine::itemsOf<fixed::FixedImageItem>(*output->page(page));
        QCOMPARE(images.size(), 1);
        QCOMPARE(KvzTest::rectText(images.first()->position), box);
    }

    void manualImageClaimsItsSize()
    {
        Engine engine;
        engine.backend.imageSizes["plan.png"] = {100, 100};
        LayoutOutput* output = engine.selfChained();
        // Manual fitting takes both scales as they are and ignores the square format of the image:
        // 20 per cent of 10000 is 2000 wide, 15 millimetres are 1500 high, and the right alignment
        // puts the left edge at 8000.
        Engine::add(output, createExternalImage(POSITION_RIGHT, FITTING_MANUAL, Scale(UNIT_PERCENT, 20),
                                                Scale(UNIT_MILLIMETRE, 15), "plan.png"));
        QVERIFY(engine.manager.prepareOutput());
        QCOMPARE(
            KvzTest::rectText(Engine::itemsOf<fixed::FixedImageItem>(*output->page(0)).first()->position),
            QStringLiteral("8000,0,10000,1500"));
    }

    void linesAndSpaces()
    {
        Engine engine;
        engine.backend.imageSizes["foto.jpg"] = {2000, 3000};
        LayoutOutput* output = engine.selfChained(10000);
        Engine::add(output, createSpace(POSITION_LEFT, Scale(UNIT_PERCENT, 100), Scale(UNIT_HIMETRIC, 1000)));
        Engine::add(output, createNewSpace());
        Engine::add(output,
                    createLine(POSITION_LEFT, Scale(UNIT_PERCENT, 100), "grey", Scale(UNIT_HIMETRIC, 20)));
        Engine::add(output, createNewSpace());
        Engine::add(output, createExternalImage(POSITION_LEFT, FITTING_AUTO, Scale(), Scale(), "foto.jpg"));
        // Makes the text start below the image. The image is only 2000 wide, so without this the
        // text could flow beside it as in textBesideAnImage.
        Engine::add(output, createNewSpace());
        Engine::add(output, createText("f", "black", "danach"));
        QVERIFY(engine.manager.prepareOutput());
        const elements::Page& page = *output->page(0);
        const auto lines = Engine::itemsOf<fixed::FixedLineItem>(page);
        QCOMPARE(lines.size(), 1);
        // The space ends at 1000 and the line is 20 thick. Its rectangle has no height and lies on
        // the middle of the stroke, 1000 + 20 / 2 = 1010, while the next item starts at 1020.
        QCOMPARE(KvzTest::rectText(lines.first()->position), QStringLiteral("0,1010,10000,1010"));
        // With both scales left empty the image keeps the size reported by the back end, 2000 by
        // 3000, so it runs from 1020 to 4020.
        QCOMPARE(KvzTest::rectText(Engine::itemsOf<fixed::FixedImageItem>(page).first()->position),
                 QStringLiteral("0,1020,2000,4020"));
        QCOMPARE(Engine::texts(page), QStringList{"0,4020,10000,4520 black danach"});
    }

    // Pours end in bounded time with the result decided.
    void poursThatCannotGoOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("pages");
        // A failed pour keeps the pages made so far. The item is refused by the frame on page 0
        // and again by the one on page 1, after which the pour gives up with two pages.
        QTest::newRow("line taller than every frame") << "tall text" << false << 2;
        QTest::newRow("bordered cell holding one") << "tall cell" << false << 2;
        QTest::newRow("unknown layout") << "unknown layout" << false << 0;
        // The first page is filled before the missing successor matters, so one page exists
        // although the result is false.
        QTest::newRow("empty next layout name") << "no next" << false << 1;
        QTest::newRow("unknown page template") << "unknown template" << false << 1;
        QTest::newRow("unknown frame") << "unknown frame" << false << 1;
        // An image that cannot be read does not fail the pour; preparation still succeeds with one
        // page.
        QTest::newRow("unreadable image") << "no image" << true << 1;
        QTest::newRow("unit 9") << "unit 9" << false << 2;
    }

    void poursThatCannotGoOn()
    {
        QFETCH(QString, kind);
        QFETCH(bool, result);
        QFETCH(int, pages);
        Engine engine;
        // Higher than the 5000 of the frame, so a line in this font cannot fit on any page of the
        // layout.
        engine.backend.fontHeights["tall"] = 9000;
        const QString first = kind == QLatin1String("unknown layout") ? "missing" : "page";
        const string next = kind == QLatin1String("no next") ? "" : "page";
        const string pageTemplate = kind == QLatin1String("unknown template") ? "missing" : "";
        const string start = kind == QLatin1String("unknown frame") ? "missing" : "main";
        engine.manager.createLayout("page", next, pageTemplate, start)
            ->createElement("main", "", mm100(0, 0, 10000, 5000));
        // An output is handed out for an unknown layout name too; the error shows only in the
        // result of prepareOutput.
        LayoutOutput* output = engine.manager.createOutputLayout(string(first));
        if (kind == QLatin1String("tall text")) {
            Engine::add(output, createText("tall", "black", "zu hoch"));
        } else if (kind == QLatin1String("tall cell")) {
            FlowTableItem* table = createTable(POSITION_LEFT, Scale(UNIT_PERCENT, 100));
            table->addColumn(Scale(UNIT_PERCENT, 100));
            table->addRow();
            FlowItemPtr cell(createText("tall", "black", "zu hoch"));
            QVERIFY(table->addFlowItem(0, cell));
            table->setDrawBorder(true);
            table->setBorder({"black", Scale(UNIT_HIMETRIC, 10)});
            Engine::add(output, table);
        } else if (kind == QLatin1String("no image")) {
            Engine::add(output,
                        createExternalImage(POSITION_LEFT, FITTING_AUTO, Scale(), Scale(), "fehlt.jpg"));
        } else if (kind == QLatin1String("unit 9")) {
            Engine::add(output,
                        createLine(POSITION_LEFT, Scale(UNIT(9), 5), "black", Scale(UNIT_HIMETRIC, 10)));
        } else {
            // 400 words are more than 2800 characters, while a page takes at most 10 lines of 100.
            // The text is sure to need a second page, which the row without a next layout depends
            // on.
            Engine::add(output, createText("f", "black", siteText(400)));
        }
        QCOMPARE(engine.manager.prepareOutput(), result);
        QCOMPARE(output->getPageCount(), static_cast<unsigned long>(pages));
        // Pages are drawn after failed pours as well. There is no expectation on the result, only
        // that each call returns.
        for (unsigned long page = 0; page < engine.manager.getPageCount(); ++page)
            engine.manager.drawPage(page);
    }

    void refusedTextFlowsIntoTheLargeFrame()
    {
        Engine engine;
        elements::Layout* layout = engine.manager.createLayout("page", "page", "", "small");
        // At 400 high this frame cannot take even one line of 500. The text has to pass on to the
        // large frame of the same page instead of ending the pour, hence the first top edge of
        // 1000.
        layout->createElement("small", "large", mm100(0, 0, 10000, 400));
        layout->createElement("large", "", mm100(0, 1000, 10000, 20000));
        LayoutOutput* output = engine.manager.createOutputLayout("page");
        const std::string text = siteText(300);
        Engine::add(output, createText("f", "black", text));
        QVERIFY(engine.manager.prepareOutput());
        QCOMPARE(Engine::allText(output), text);
        QVERIFY(Engine::texts(*output->page(0)).first().startsWith(QStringLiteral("0,1000,")));
    }

    void tableColumns_data()
    {
        QTest::addColumn<QList<long>>("columns"); // negative: per cent
        QTest::addColumn<long>("tableWidth");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("cells");
        QTest::newRow("percent") << QList<long>{-50, -50} << -100L << int(POSITION_LEFT)
                                 << "0-5000 5000-10000";
        // The columns ask for 12000 in a table of 10000, so they shrink in proportion to 5000
        // each.
        QTest::newRow("scaled") << QList<long>{6000, 6000} << 10000L << int(POSITION_LEFT)
                                << "0-5000 5000-10000";
        // Columns that need less than the table width are not stretched: 3000 + 4000 leaves 3000
        // unused on the right.
        QTest::newRow("kept") << QList<long>{3000, 4000} << 10000L << int(POSITION_LEFT)
                              << "0-3000 3000-7000";
        // A table 5000 wide in a frame of 10000 leaves 5000 over, half of it on each side, so it
        // starts at 2500.
        QTest::newRow("centred") << QList<long>{-100} << 5000L << int(POSITION_CENTER) << "2500-7500";
    }

    void tableColumns()
    {
        QFETCH(QList<long>, columns);
        QFETCH(long, tableWidth);
        QFETCH(int, position);
        QFETCH(QString, cells);
        Engine engine;
        LayoutOutput* output = engine.selfChained();
        auto scale = [](long v) { return v < 0 ? Scale(UNIT_PERCENT, -v) : Scale(UNIT_HIMETRIC, v); };
        FlowTableItem* table = createTable(POSITION_FLAGS(position), scale(tableWidth));
        for (long column : columns)
            QVERIFY(table->addColumn(scale(column)));
        QVERIFY(table->addRow());
        for (int c = 0; c < columns.size(); ++c) {
            FlowItemPtr item(createText("f", "black", "x"));
            // Items go into the row added last, at the given zero-based column. No cell insets are
            // set, so the text rectangle spans the whole column and its edges can stand for the
            // cell's.
            QVERIFY(table->addFlowItem(c, item));
        }
        Engine::add(output, table);
        QVERIFY(engine.manager.prepareOutput());
        QStringList found;
        for (const auto* text : Engine::itemsOf<fixed::FixedTextItem>(*output->page(0)))
            found << QStringLiteral("%1-%2").arg(text->position.left).arg(text->position.right);
        QCOMPARE(found.join(' '), cells);
    }

    void tableSpacingRowsAndSplits()
    {
        Engine engine;
        LayoutOutput* output = engine.selfChained(3000);
        FlowTableItem* table = createTable(POSITION_LEFT, Scale(UNIT_PERCENT, 100));
        table->addColumn(Scale(UNIT_HIMETRIC, 4000));
        table->addColumn(Scale(UNIT_HIMETRIC, 4000));
        // The insets are left 50, bottom 30, right 50 and top 20. They leave 3900 of each 4000
        // wide column for text, and an empty row is 20 + 30 = 50 high.
        table->setCellInfo({Position(UNIT_HIMETRIC, 50, 30, 50, 20)});
        auto cellText = [&](unsigned long column, const std::string& text) {
            FlowItemPtr item(createText("f", "black", text));
            // A failed check returns from the lambda only. The test function then runs on, but the
            // failure is still recorded.
            QVERIFY(table->addFlowItem(column, item));
        };
        table->addRow();
        cellText(0, "oben");
        table->addRow(); // no items: as high as the spacing
        table->addRow();
        cellText(0, "links");
        // 429 characters at 39 a line need at least 11 lines. Page 0 has room for 4 below 620 and
        // a full page for at most 6, so the row reaches page 2.
        cellText(1, siteText(60)); // more than the frame holds
        table->addRow();
        cellText(0, "zuletzt");
        Engine::add(output, table);
        QVERIFY(engine.manager.prepareOutput());
        QVERIFY(output->getPageCount() >= 2);
        // The order holds because the first column of the split row is finished on page 0, so only
        // the second column continues before the last row starts.
        QCOMPARE(Engine::allText(output), "oben" + std::string("links") + siteText(60) + "zuletzt");
        const QStringList first = Engine::texts(*output->page(0));
        // Row 1 runs from 0 to 550: 20 above, one line of 500 and 30 below. The empty row ends at
        // 600, so the text of row 3 starts at 620.
        QCOMPARE(first.at(0), QStringLiteral("50,20,3950,520 black oben"));
        // row 2 starts 30 below row 1's content, row 3 another 50 lower
        QCOMPARE(first.at(1), QStringLiteral("50,620,3950,1120 black links"));
        QVERIFY(first.at(2).startsWith(QStringLiteral("4050,620,7950,1120 black ")));
        const QStringList last = Engine::texts(*output->page(2));
        // Skips the rectangle and the colour and compares only the text, since the exact height at
        // which the split row ends is not the point here.
        QCOMPARE(last.last().section(' ', 2), QStringLiteral("zuletzt"));
    }

    void tableBorders_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("cellBorder");
        QTest::addColumn<QStringList>("lines");
        // A row is 500 of text plus 20 of lower inset; the border width adds nothing. The vertical
        // lines of the second row start again at 0, not at 520, and the line between the rows
        // spans the table width of 10000, not just the 8000 of the columns. No horizontal line is
        // expected at 0 or at 1040.
        QTest::newRow("border") << true << false
                                << QStringList{"0,0,0,520",       "4000,0,4000,520", "8000,0,8000,520",
                                               "0,520,10000,520", "0,0,0,1040",      "4000,0,4000,1040",
                                               "8000,0,8000,1040"};
        // Only the separators inside the table appear: the vertical line between the columns and
        // the horizontal one between the rows. The outer verticals at 0 and 8000 belong to the
        // table border.
        QTest::newRow("cell border") << false << true
                                     << QStringList{"4000,0,4000,520", "0,520,10000,520", "4000,0,4000,1040"};
        QTest::newRow("none") << false << false << QStringList();
    }

    void tableBorders()
    {
        QFETCH(bool, border);
        QFETCH(bool, cellBorder);
        QFETCH(QStringList, lines);
        Engine engine;
        LayoutOutput* output = engine.selfChained();
        FlowTableItem* table = createTable(POSITION_LEFT, Scale(UNIT_HIMETRIC, 10000));
        table->addColumn(Scale(UNIT_HIMETRIC, 4000));
        table->addColumn(Scale(UNIT_HIMETRIC, 4000));
        for (int row = 0; row < 2; ++row) {
            table->addRow();
            FlowItemPtr item(createText("f", "black", "x"));
            // The second column stays without items, yet its separator lines are still expected.
            table->addFlowItem(0, item);
        }
        table->setDrawBorder(border);
        table->setDrawCellBorder(cellBorder);
        table->setBorder({"grey", Scale(UNIT_HIMETRIC, 20)});
        table->setCellInfo({Position(UNIT_HIMETRIC, 0, 20, 0, 0)});
        Engine::add(output, table);
        QVERIFY(engine.manager.prepareOutput());
        QStringList found;
        for (const auto* line : Engine::itemsOf<fixed::FixedLineItem>(*output->page(0)))
            found << KvzTest::rectText(line->position);
        QCOMPARE(found, lines);
    }

    // A table is built in a fixed order: columns, then a row, then the items of that row. Calls
    // out of order return false and leave the table usable, which the pour at the end confirms.
    void tableBuildingRefusals()
    {
        Engine engine;
        FlowTableItem* table = createTable(POSITION_LEFT, Scale(UNIT_PERCENT, 100));
        FlowItemPtr early(createText("f", "black", "vor der Zeile"));
        QVERIFY(!table->addRow());
        QVERIFY(table->addColumn(Scale(UNIT_PERCENT, 50)));
        QVERIFY(!table->addFlowItem(0, early));
        // A refused item is not taken over: the pointer still owns it, so the caller decides what
        // happens to it.
        QVERIFY(early);
        engine.manager.keep(std::move(early));
        QVERIFY(table->addColumn(Scale(UNIT_PERCENT, 50)));
        QVERIFY(table->addRow());
        // The first row fixes the number of columns, so a later column is refused whatever its
        // width.
        QVERIFY(!table->addColumn(Scale(UNIT_PERCENT, 10)));
        FlowItemPtr third(createText("f", "black", "Spalte 3"));
        // Two columns exist, with the indexes 0 and 1, so index 2 is out of range.
        QVERIFY(!table->addFlowItem(2, third));
        engine.manager.keep(std::move(third));
        LayoutOutput* output = engine.selfChained();
        Engine::add(output, table);
        // Has neither columns nor rows and must still pass through the pour without failing it.
        // The other table has one row without items or insets, which comes to height 0 as well.
        FlowTableItem* empty = createTable(POSITION_LEFT, Scale(UNIT_PERCENT, 100));
        Engine::add(output, empty);
        Engine::add(output, createText("f", "black", "danach"));
        QVERIFY(engine.manager.prepareOutput());
        // the tables claim height 0 at the top; a line touching a claim keeps clear of it
        QCOMPARE(Engine::texts(*output->page(0)), QStringList{"0,500,10000,1000 black danach"});
    }
};

// The moc include below brings in the meta-object code for the Q_OBJECT class of this source file.
// It has to stay after the class definition, which that code refers to.
KVZ_TEST_MAIN(TstLayoutFlow)
#include "tst_layoutflow.moc"
