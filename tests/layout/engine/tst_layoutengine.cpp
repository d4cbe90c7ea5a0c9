/*
 * Qt Test cases that pin down how print layouts are measured, registered and drawn. The class has
 * no data members, so a test shares nothing with the next and builds its own objects. Tests of the
 * manager put a PrintManager on a fake backend that logs its work as strings, then compare that
 * log or the returned values. Drawing tests follow one order: create templates and output pages,
 * call prepareOutput, clear the log, then call drawPage with a zero-based index. The frame tests
 * need no backend and work on ArrangeInfo directly.
 */
#include "arrangeinfo.h"
#include "kvzfakelayoutbackend.h"
#include "kvztestsupport.h"
#include "printmanager.h"
#include "printoutput.h"

using namespace print;
using namespace print::helper;
using namespace print::helper::flags;
using print::output::ArrangeInfo;

Q_DECLARE_METATYPE(print::helper::Position)

// The layout engine's value types, the print manager and the frame bookkeeping.
class TstLayoutEngine : public QObject
{
    Q_OBJECT

private slots:
    void strings()
    {
        const string fromQt(QStringLiteral("Mäßig"));
        // The size counts UTF-8 bytes, not characters: three ASCII letters plus two bytes each for
        // ä and ß give 7.
        QCOMPARE(fromQt.size(), size_t(7));
        QCOMPARE(fromQt.toQString(), QStringLiteral("Mäßig"));
        // Conversion stops at the first NUL, so text behind an embedded zero is dropped.
        QCOMPARE(string(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")), string("ab"));
        QCOMPARE(conv2str(0), string("0"));
        QCOMPARE(conv2str(12), string("12"));
        // Ordering goes by byte value, so uppercase B (0x42) sorts before lowercase a (0x61).
        // Name-keyed registries show the same order.
        std::map<string, int> registry{{"a", 1}, {"B", 2}};
        QCOMPARE(registry.begin()->first, string("B"));
    }

    void scalesAndRectangles()
    {
        QCOMPARE(Scale().unit, UNIT_UNDEFINED);
        QCOMPARE(Scale(UNIT_PERCENT, 50).getAbsolutScale(21000), 10500L);
        // -1.5 is cut towards zero to -1, not rounded to -2.
        QCOMPARE(Scale(UNIT_PERCENT, -50).getAbsolutScale(3), -1L);
        // An absolute scale ignores the reference and returns its own number, still in its own
        // unit.
        QCOMPARE(Scale(UNIT_MILLIMETRE, 50).getAbsolutScale(21000), 50L);
        // The constructor takes left, bottom, right, top, so width is 110 - 10 and height is 70 -
        // 20, with y growing downwards.
        const Position rect(10, 70, 110, 20);
        QCOMPARE(rect.width(), 100L);
        QCOMPARE(rect.height(), 50L);
        QCOMPARE(Position().width(), 0L);
        const Font font("f");
        QCOMPARE(font.family, string("Arial"));
        QCOMPARE(font.size.unit, UNIT_POINT);
        QCOMPARE(font.size.value, 10L);
        QCOMPARE(Color("c").getColor(), QColor(0, 0, 0, 255));
    }

    void conversions_data()
    {
        // The unit travels as an int, which Qt already knows as a column type, and is cast back to
        // the enum in the test.
        QTest::addColumn<int>("unit");
        QTest::addColumn<long>("value");
        QTest::addColumn<long>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("5 mm") << int(UNIT_MILLIMETRE) << 5L << 500L << true;
        QTest::newRow("2 cm") << int(UNIT_CENTIMETRE) << 2L << 2000L << true;
        QTest::newRow("10 pt") << int(UNIT_POINT) << 10L << 3530L << true;
        QTest::newRow("7 hundredths") << int(UNIT_HIMETRIC) << 7L << 7L << true;
        QTest::newRow("37 tenths") << int(UNIT_LOMETRIC) << 37L << 370L << true;
        QTest::newRow("undefined") << int(UNIT_UNDEFINED) << 5L << 0L << false;
        // A percentage has no length without a reference, so this overload refuses it just as it
        // refuses an unknown unit.
        QTest::newRow("unresolved percent") << int(UNIT_PERCENT) << 5L << 0L << false;
        QTest::newRow("unit 9") << 9 << 5L << 0L << false;
    }

    void conversions()
    {
        QFETCH(int, unit);
        QFETCH(long, value);
        QFETCH(long, expected);
        QFETCH(bool, ok);
        KvzTest::FakeLayoutBackend backend;
        PrintManager manager(backend);
        // Starting at -1 proves that a failed conversion overwrites the result with 0 instead of
        // leaving it untouched.
        long out = -1;
        QCOMPARE(manager.toPrintUnit(value, UNIT(unit), out), ok);
        QCOMPARE(out, expected);
        QCOMPARE(manager.convert2PrintUnit(value, UNIT(unit)), expected);
    }

    void percentAgainstReference()
    {
        KvzTest::FakeLayoutBackend backend;
        PrintManager manager(backend);
        // The percentage is resolved against the second scale first: half of 30 mm is 15 mm, or
        // 1500 hundredths.
        QCOMPARE(manager.convert2PrintUnit(Scale(UNIT_PERCENT, 50), Scale(UNIT_MILLIMETRE, 30)), 1500L);
        QCOMPARE(manager.convert2PrintUnit(Scale(UNIT_MILLIMETRE, 2), Scale(UNIT_MILLIMETRE, 30)), 200L);
        Position rect(UNIT_MILLIMETRE, 1, 4, 3, 2);
        // Converts in place and changes the unit along with the four edges. The rectangle text
        // lists left, top, right, bottom, unlike the constructor's order.
        manager.convert2PrintUnit(rect);
        QCOMPARE(rect.unit, UNIT_HIMETRIC);
        QCOMPARE(KvzTest::rectText(rect), QStringLiteral("100,200,300,400"));
    }

    void registries()
    {
        KvzTest::FakeLayoutBackend backend;
        {
            PrintManager manager(backend);
            QCOMPARE(backend.calls, QStringList{"initialize"});
            Color* first = manager.createColor("mark", QColor(255, 255, 0));
            // A duplicate name still yields a separate object, but the registry keeps the first
            // one, so lookups continue to return yellow.
            Color* second = manager.createColor("mark", QColor(0, 0, 255));
            QVERIFY(second != first);
            QCOMPARE(manager.findColor("mark"), first);
            QCOMPARE(manager.findColor("mark")->getColor(), QColor(255, 255, 0));
            QVERIFY(!manager.findColor("other"));
            manager.createFont("f2", "Arial", Scale(UNIT_LOMETRIC, 37), false, false);
            manager.createFont("F1", "Arial", Scale(UNIT_LOMETRIC, 70), true, false);
            manager.createPage("head");
            manager.createPage("head");
            backend.calls.clear();
            // Templates are not output pages, so creating "head" leaves the count at zero.
            QCOMPARE(manager.getPageCount(), 0UL);
            QVERIFY(manager.prepareOutput());
            // Fonts reach the backend in the registry's byte order, not in order of creation: F1
            // was made last but is prepared first.
            QCOMPARE(backend.calls, QStringList({"prepareFont F1", "prepareFont f2"}));
            QCOMPARE(manager.getPageWidth().value, 21000L);
        }
        // The inner scope ends the manager's life while the backend still exists, which lets the
        // test see that destruction terminates the backend.
        QCOMPARE(backend.calls.last(), QStringLiteral("terminate"));
    }

    void pageNumbers_data()
    {
        QTest::addColumn<bool>("resetB");
        QTest::addColumn<unsigned long>("page");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("A first") << true << 0UL << "1/2";
        QTest::newRow("A second") << true << 1UL << "2/2";
        // The reset on B's first page starts a run that C continues: three pages plus one give a
        // count of 4, while A keeps its own count of 2.
        QTest::newRow("B first") << true << 2UL << "1/4";
        QTest::newRow("C") << true << 5UL << "4/4";
        // Index 6 lies behind the last page. drawPage still returns true and sets the variables to
        // 1/0, but nothing is drawn.
        QTest::newRow("past the end") << true << 6UL << "1/0";
        QTest::newRow("no reset") << false << 3UL << "4/6";
    }

    void pageNumbers()
    {
        QFETCH(bool, resetB);
        QFETCH(unsigned long, page);
        QFETCH(QString, numbers);
        KvzTest::FakeLayoutBackend backend;
        PrintManager manager(backend);
        manager.createPage("foot")->createText(Position(UNIT_HIMETRIC, 0, 100, 100, 0), "f", "c", ALIGN_LEFT,
                                               VALIGN_TOP, "${page.cur}/${page.count}", true, true);
        // A: two pages, B: three (a new run of numbers), C: one
        for (int i = 0; i < 2; ++i)
            manager.createOutputPage("foot");
        for (int i = 0; i < 3; ++i)
            manager.createOutputPage("foot")->setResetPageNumber(resetB && i == 0);
        manager.createOutputPage("foot");
        QVERIFY(manager.prepareOutput());
        QCOMPARE(manager.getPageCount(), 6UL);
        backend.calls.clear();
        QVERIFY(manager.drawPage(page));
        QCOMPARE(manager.getVarPool().getVar(PrintManager::Varpool::PAGE_CUR) + "/" +
                     manager.getVarPool().getVar(PrintManager::Varpool::PAGE_COUNT),
                 string(numbers));
        if (page < 6)
            QCOMPARE(backend.calls, QStringList{"text 0,0,100,100 c " + numbers});
        else
            QVERIFY(backend.calls.isEmpty());
    }

    void prepareString()
    {
        PrintManager::Varpool pool;
        // The page count comes first and the current page second, hence "2/3" below.
        pool.init_std(3, 2);
        string text = "${page.cur}/${page.count} Seite ${page.cur}";
        pool.prepareString(text);
        QCOMPARE(text, string("2/3 Seite 2"));
        // The value contains its own placeholder. Inserted text must not be scanned again, or this
        // replacement would never end.
        pool.setVar("page.count", "${page.count}!");
        string again = "${page.count}";
        pool.prepareString(again);
        QCOMPARE(again, string("${page.count}!"));
    }

    void templatesAndPageOutputs()
    {
        KvzTest::FakeLayoutBackend backend;
        PrintManager manager(backend);
        elements::Page* base = manager.createPage("base");
        base->createLine(Position(UNIT_HIMETRIC, 0, 10, 100, 10), "under", Scale(UNIT_HIMETRIC, 5));
        manager.createOutputPage("base")->createText(Position(UNIT_HIMETRIC, 0, 100, 100, 0), "f", "over",
                                                     ALIGN_LEFT, VALIGN_TOP, "x", false, true);
        // An empty template name means a page without a template, which is valid; an unknown name
        // makes prepareOutput return false.
        manager.createOutputPage("")->createText(Position(UNIT_HIMETRIC, 0, 100, 100, 0), "f", "alone",
                                                 ALIGN_LEFT, VALIGN_TOP, "y", false, true);
        manager.createOutputPage("never made")
            ->createText(Position(UNIT_HIMETRIC, 0, 100, 100, 0), "f", "own", ALIGN_LEFT, VALIGN_TOP, "z",
                         false, true);
        QVERIFY(!manager.prepareOutput()); // the unknown template
        backend.calls.clear();
        for (unsigned long page = 0; page < manager.getPageCount(); ++page)
            QVERIFY(manager.drawPage(page));
        // The template's line comes before the page's own text, so page content lands on top. The
        // page with the unknown template still draws its own text.
        QCOMPARE(backend.calls, QStringList({"line 0,10,100,10 under", "text 0,0,100,100 over x",
                                             "text 0,0,100,100 alone y", "text 0,0,100,100 own z"}));
    }

    void layoutChains()
    {
        elements::Layout layout("first", "next");
        QVERIFY(layout.getPage().empty());
        QVERIFY(layout.getStartElement().empty());
        QVERIFY(!layout.getElement("a"));
        elements::LayoutElement* a = layout.createElement("a", "b", Position(UNIT_MILLIMETRE, 0, 10, 10, 0));
        // The second element named "a" does not replace the first. Links are stored as plain
        // names, so "b" can be named without existing.
        layout.createElement("a", "", Position(UNIT_MILLIMETRE, 0, 20, 20, 0));
        QCOMPARE(layout.getElement("a"), a);
        QCOMPARE(layout.getElement("a")->getLinkNext(), string("b"));
    }

    void freshFrame()
    {
        ArrangeInfo info(Position(UNIT_HIMETRIC, 0, 1000, 1000, 0));
        QCOMPARE(info.getBottom(), 0L);
        Position out;
        QVERIFY(info.isSpaceAvailable(POSITION_LEFT, 300, 200, out));
        QCOMPARE(KvzTest::rectText(out), QStringLiteral("0,0,300,200"));
        // A width beyond the frame is cut to the frame's 1000, whereas a height beyond it makes
        // the request fail. Asking claims nothing, so the top is still 0 after the previous query.
        QVERIFY(info.isSpaceAvailable(POSITION_LEFT, 5000, 200, out));
        QCOMPARE(KvzTest::rectText(out), QStringLiteral("0,0,1000,200"));
        QVERIFY(!info.isSpaceAvailable(POSITION_LEFT, 100, 1001, out));
        // Half the width is an integer, 301 / 2 = 150, set off on both sides of the middle at 500.
        // The result runs from 350 to 650, one unit narrower than asked.
        QVERIFY(info.isSpaceAvailable(POSITION_CENTER, 301, 10, out));
        QCOMPARE(out.left, 350L);
        QCOMPARE(out.right, 650L);
        QVERIFY(info.isSpaceAvailable(POSITION_RIGHT, 100, 10, out));
        QCOMPARE(out.left, 900L);
    }

    void claims_data()
    {
        QTest::addColumn<long>("frameBottom");
        QTest::addColumn<bool>("fits");
        QTest::newRow("frame down to 450") << 450L << true;
        // The box would end at 450, so a frame ending at 440 is too short, yet the output still
        // holds the position that was tried.
        QTest::newRow("frame down to 440") << 440L << false;
    }

    void claims()
    {
        QFETCH(long, frameBottom);
        QFETCH(bool, fits);
        ArrangeInfo info(Position(UNIT_HIMETRIC, 0, frameBottom, 1000, 0));
        info.currentY = 100;
        info.registerSpace(Position(UNIT_HIMETRIC, 0, 400, 500, 100));
        QCOMPARE(info.lowestBottom, 400L);
        Position out;
        // The claim fills the left side from 100 to 400, so a left-aligned box moves below it to
        // 400 and does not slide to the free space on its right.
        QCOMPARE(info.isSpaceAvailable(POSITION_LEFT, 200, 50, out), fits);
        QCOMPARE(out.top, 400L);
        QCOMPARE(out.bottom, 450L);
        // the same rectangle is taken, a touching one is free
        QVERIFY(!info.isSpaceAvailable(Position(UNIT_HIMETRIC, 0, 400, 500, 100)));
        // Edges are exclusive: starting at 500 only touches the claim, while starting at 499
        // overlaps it by one unit.
        QVERIFY(info.isSpaceAvailable(Position(UNIT_HIMETRIC, 500, 400, 600, 100)));
        QVERIFY(!info.isSpaceAvailable(Position(UNIT_HIMETRIC, 499, 400, 600, 100)));
    }

    void rowsAndLines()
    {
        ArrangeInfo::ROW row;
        row.columns = {{300, 400}, {350, 500}, {800, 1200}};
        // Turns occupied columns into the free gaps between the limits. The first two overlap and
        // merge to 300-500, and the third passes 1000, so no gap follows it. What remains is 0-300
        // and 500-800.
        row.invertColumns(0, 1000);
        QCOMPARE(row.columns.size(), size_t(2));
        QCOMPARE(row.columns[0].left, 0L);
        QCOMPARE(row.columns[0].right, 300L);
        QCOMPARE(row.columns[1].left, 500L);
        QCOMPARE(row.columns[1].right, 800L);
        ArrangeInfo::ROW empty;
        // With nothing occupied, the whole span comes back as a single free column.
        empty.invertColumns(0, 1000);
        QCOMPARE(empty.columns.size(), size_t(1));

        ArrangeInfo info(Position(UNIT_HIMETRIC, 0, 2000, 1000, 0));
        info.registerSpace(Position(UNIT_HIMETRIC, 0, 700, 400, 200));
        ArrangeInfo::ROW touching;
        touching.top = 100;
        touching.bottom = 200;
        info.getLineParts(touching);
        QCOMPARE(touching.columns.size(), size_t(1));
        // Clearing returns the lowest claimed bottom and moves the search there. Later requests
        // therefore start at 700 and not at the frame's top, although the rows are gone.
        QCOMPARE(info.clearRows(), 700L);
        QVERIFY(info.rows.empty());
        Position out;
        QVERIFY(info.isSpaceAvailable(POSITION_LEFT, 100, 100, out));
        QCOMPARE(out.top, 700L);
    }
};

// The class uses Q_OBJECT inside a source file, so the moc output has to be included after it or
// its meta-object code would be missing at link time.
KVZ_TEST_MAIN(TstLayoutEngine)
#include "tst_layoutengine.moc"
