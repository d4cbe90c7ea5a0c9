/*
 * Runs short scripts against a real PrintManager and checks either the objects it then holds or
 * the draw calls that reach a recording back end. A test builds its own Bound, feeds it a script
 * through run(), and then reads the manager directly or calls drawn(), which lays the document out
 * before replaying the pages. A slot ending in _data supplies the rows for the slot of the same
 * name.
 */
#include "kvzfakelayoutbackend.h"
#include "kvztestsupport.h"
#include "printmanager.h"
#include "printscriptenv.h"

#include <QScriptEngine>

using namespace print;
using namespace print::helper;
using namespace print::helper::flags;
using KvzTest::FakeLayoutBackend;

namespace {
// A script engine with "print" on a manager over the fake back end.
struct Bound
{
    // The order of these members matters: the manager is built on the back end, which must
    // therefore come first.
    FakeLayoutBackend backend;
    PrintManager manager{backend};
    QScriptEngine engine;

    Bound()
    {
        backend.charWidth = 10;
        backend.lineHeight = 10;
        scriptenv::setupEngine(&engine, manager);
    }

    void run(const QString& script)
    {
        // The prelude gives each script the short names f and m. A failed check here leaves only
        // run(), not the calling test, which goes on with the failure already recorded.
        engine.evaluate(QStringLiteral("var f = print.flags; var m = print.manager;\n") + script);
        QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
    }
    // The draw calls of every page, after the document was laid out.
    QStringList drawn()
    {
        manager.prepareOutput();
        // Laying out may already have recorded calls; clearing them leaves what drawPage() adds.
        backend.calls.clear();
        for (unsigned long n = 0; n < manager.getPageCount(); ++n)
            manager.drawPage(n);
        QStringList draws;
        for (const QString& call : backend.calls) {
            if (call.startsWith("text") || call.startsWith("line") || call.startsWith("image"))
                draws << call;
        }
        return draws;
    }
};

// A page template and a layout whose frame takes the page: 100 wide, 1000 high, lines 10 high.
const char* const OnePageLayout = "m.createPage('p');\n"
                                  "m.createLayout('L', 'L', 'p', 'frame').createElement('frame', '', "
                                  "[f.UNIT_HIMETRIC, 0, 0, 1000, 1000]);\n"
                                  "m.createFont('font', 'Arial', [f.UNIT_HIMETRIC, 10], false, false);\n";
} // namespace

// The global "print": flags, conversions of script arrays, and what each handle builds.
class TstPrintBindings : public QObject
{
    Q_OBJECT

private slots:
    void flags()
    {
        Bound bound;
        QCOMPARE(bound.engine
                     .evaluate("[print.flags.ALIGN_RIGHT, print.flags.VALIGN_BOTTOM, "
                               "print.flags.FITTING_MANUAL, print.flags.UNIT_LOMETRIC, "
                               "print.flags.UNIT_UNDEFINED, print.flags.POSITION_CENTER].join()")
                     .toString(),
                 QStringLiteral("2,2,1,4,7,1"));
    }

    void lists_data()
    {
        QTest::addColumn<QString>("rectangle");
        QTest::addColumn<QString>("drawn");
        // Items are unit, left, top, right, bottom. The draw call shows the script's own numbers
        // for millimetres and hundredths alike, so this row expects 10 and not 1000.
        QTest::newRow("left top right bottom") << "[f.UNIT_MILLIMETRE, 10, 20, 110, 70]"
                                               << "line 10,20,110,70 c";
        // A rectangle needs five items; with four the whole list is dropped, not just the missing
        // edge, and the line is still drawn with zeros.
        QTest::newRow("four items: empty") << "[f.UNIT_MILLIMETRE, 10, 20, 110]"
                                           << "line 0,0,0,0 c";
        QTest::newRow("text items read as 0") << "[f.UNIT_HIMETRIC, 'x', 20, 110, 70]"
                                              << "line 0,20,110,70 c";
    }

    void lists()
    {
        QFETCH(QString, rectangle);
        QFETCH(QString, drawn);
        Bound bound;
        bound.run("m.createOutputPage('').createLine(" + rectangle + ", 'c', [f.UNIT_HIMETRIC, 5]);");
        QCOMPARE(bound.drawn(), QStringList{drawn});
    }

    void rectangleOrderAndEmptyLists()
    {
        const Position rect = scriptenv::convertListToPosition({UNIT_MILLIMETRE, 10, 20, 110, 70});
        QCOMPARE(rect.unit, UNIT_MILLIMETRE);
        // The last two items are edges, not a size: width is 110 - 10 = 100 and height 70 - 20 =
        // 50.
        QCOMPARE(rect.width(), 100L);
        QCOMPARE(rect.height(), 50L);
        QCOMPARE(rect.top, 20L);
        QCOMPARE(scriptenv::convertListToPosition({UNIT_MILLIMETRE, 10, 20, 110}).unit, UNIT_UNDEFINED);
        // A length takes two items, unit and value. A third makes it undefined with value 0
        // instead of being ignored.
        QCOMPARE(scriptenv::convertListToScale({UNIT_MILLIMETRE, 10, 20}).unit, UNIT_UNDEFINED);
        QCOMPARE(scriptenv::convertListToScale({UNIT_MILLIMETRE, 10, 20}).value, 0L);
    }

    void lengthsAndFonts()
    {
        Bound bound;
        bound.run("m.createFont('a', 'Arial', [f.UNIT_LOMETRIC, 37], true, false);\n"
                  "m.createFont('b', 'Arial', [f.UNIT_LOMETRIC, 37, 1], false, true);");
        const Font* a = bound.manager.findFont("a");
        QVERIFY(a);
        QCOMPARE(a->size.unit, UNIT_LOMETRIC);
        // The print unit is a hundredth of a millimetre, so 37 tenths become 370.
        QCOMPARE(bound.manager.convert2PrintUnit(a->size), 370L);
        QVERIFY(a->bold && !a->italic);
        // The three-item size is rejected, yet the font is still created and keeps its style
        // flags.
        const Font* b = bound.manager.findFont("b");
        QCOMPARE(b->size.unit, UNIT_UNDEFINED);
        QCOMPARE(b->size.value, 0L);
        QVERIFY(!b->bold && b->italic);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QColor>("color");
        // Missing components count as 0, so [255] is pure red; alpha stays 255 even when a fourth
        // item is given.
        QTest::newRow("one item: red") << "[255]" << QColor(255, 0, 0, 255);
        QTest::newRow("empty: black") << "[]" << QColor(0, 0, 0, 255);
        QTest::newRow("fourth item ignored") << "[10, 20, 30, 40]" << QColor(10, 20, 30, 255);
    }

    void colours()
    {
        QFETCH(QString, list);
        QFETCH(QColor, color);
        Bound bound;
        bound.run("m.createColor('c', " + list + ");");
        QCOMPARE(bound.manager.findColor("c")->getColor(), color);
    }

    void pageTextArguments()
    {
        Bound bound;
        bound.manager.getVarPool().setVar("x", "frei");
        // The colour names tell the number of arguments passed. With six, variables are replaced
        // by default; a seventh argument of false keeps ${x} as literal text.
        bound.run(
            "var p = m.createOutputPage('');\n"
            "p.createText([f.UNIT_HIMETRIC, 0, 0, 10, 10], 'font', 'six', 0, 0, '${x}');\n"
            "p.createText([f.UNIT_HIMETRIC, 0, 0, 10, 10], 'font', 'seven', 0, 0, '${x}', false);\n"
            "p.createText([f.UNIT_HIMETRIC, 0, 0, 10, 10], 'font', 'eight', 0, 0, '${x}', true, true);");
        const QStringList draws = bound.drawn();
        QCOMPARE(draws, (QStringList{"text 0,0,10,10 six frei", "text 0,0,10,10 seven ${x}",
                                     "text 0,0,10,10 eight frei"}));
    }

    void tableItemsBeforeTheFirstRowAreDropped()
    {
        Bound bound;
        // The text before addRow() has no row to go to, and index 5 lies beyond the two columns.
        // createTable() with index 7 must still return a usable handle, since addRow() on an
        // undefined result would throw and fail run().
        bound.run(QString(OnePageLayout) +
                  "var t = m.createOutputLayout('L').createTable(f.POSITION_LEFT, [f.UNIT_PERCENT, 100]);\n"
                  "t.addColumn([f.UNIT_PERCENT, 50]);\n"
                  "t.addColumn([f.UNIT_PERCENT, 50]);\n"
                  "t.createText(0, 'font', 'c', 'vorher');\n"
                  "t.addRow();\n"
                  "t.createText(1, 'font', 'c', 'nachher');\n"
                  "t.createText(5, 'font', 'c', 'ausserhalb');\n"
                  "t.createTable(7, f.POSITION_LEFT, [f.UNIT_PERCENT, 100]).addRow();");
        const QString texts = bound.drawn().filter("text").join('\n');
        QVERIFY2(texts.contains("nachher"), qPrintable(texts));
        QVERIFY(!texts.contains("vorher") && !texts.contains("ausserhalb"));
    }

    void twoOutputsOnOneLayoutEachStartAPage()
    {
        Bound bound;
        // Both lines, 10 high each, would fit in the 1000 high frame together; the second page
        // comes from the new output, not from lack of room.
        bound.run(QString(OnePageLayout) + "m.createOutputLayout('L').createText('font', 'c', 'eins');\n"
                                           "m.createOutputLayout('L').createText('font', 'c', 'zwei');");
        bound.manager.prepareOutput();
        QCOMPARE(bound.manager.getPageCount(), 1UL + 1UL);
    }

    void flowItemsOfALayoutOutput()
    {
        Bound bound;
        bound.backend.imageSizes["bild.jpg"] = {100, 50};
        bound.run(QString(OnePageLayout) +
                  "var o = m.createOutputLayout('L');\n"
                  "o.createText('font', 'c', 'Text');\n"
                  "o.createSpace(f.POSITION_LEFT, [f.UNIT_PERCENT, 100], [f.UNIT_HIMETRIC, 20]);\n"
                  "o.createLine(f.POSITION_LEFT, [f.UNIT_PERCENT, 50], 'rot', [f.UNIT_HIMETRIC, 2]);\n"
                  "o.createExternalImage(f.POSITION_RIGHT, f.FITTING_AUTO, [f.UNIT_HIMETRIC, 200], [], "
                  "'bild.jpg');\n"
                  "o.createNewSpace();");
        const QStringList draws = bound.drawn();
        QCOMPARE(draws.size(), 3);
        QCOMPARE(draws.at(0), QStringLiteral("text 0,0,1000,10 c Text"));
        QCOMPARE(draws.at(1), QStringLiteral("line 0,31,500,31 rot"));
        // Aligned right, the 200 wide image starts at 1000 - 200 = 800. Its top is left open here.
        QVERIFY2(draws.at(2).startsWith("image 800,") && draws.at(2).endsWith(" bild.jpg"),
                 qPrintable(draws.at(2)));
    }
};

KVZ_TEST_MAIN(TstPrintBindings)
#include "tst_printbindings.moc"
