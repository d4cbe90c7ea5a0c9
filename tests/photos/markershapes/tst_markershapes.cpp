/*
 * Checks the shapes drawn for photo markers, which are picked by an integer type. The functions
 * under test have no state, so the tests call them directly and compare points, rectangles,
 * characters and fonts. kind() sorts a type into a group, and polygon(), painterPath() and
 * characterSymbol() supply the geometry or the character for their own groups and an empty result
 * for the tested types of other groups. Slots ending in _data fill a table, and the slot of the
 * same name without the ending runs once per row and reads it with QFETCH.
 */
#include "kvzmarkershapes.h"
#include "kvztestsupport.h"

#include <QApplication>
#include <QtTest>

using namespace KVZMarkerShapes;

namespace {
// Flattens a path to the coordinates of its elements in drawing order. The element type is
// dropped, so a move, a line end and a curve's control point all look alike in the result.
QList<QPointF> elementPoints(const QPainterPath& path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i));
    return points;
}
} // namespace

// Each private slot is run by Qt Test as a test of its own, apart from the _data slots that feed
// them.
class TstMarkerShapes : public QObject
{
    Q_OBJECT

private slots:
    void polygonPointCounts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("points");
        // The count includes the closing point: a block arrow has 8 corners and repeats the first
        // one, which makes 9.
        QTest::newRow("block arrow right") << 2 << 9;
        QTest::newRow("slim arrow left") << 9 << 8;
        QTest::newRow("thin chevron left") << 13 << 10;
        QTest::newRow("broad chevron down") << 20 << 10;
        QTest::newRow("double arrow") << 21 << 15;
        QTest::newRow("triangle") << 27 << 4;
        QTest::newRow("diamond") << 34 << 4;
        // The last four rows are types without a polygon: no marker at all, an outline that
        // painterPath() supplies, a number past the last type and a character. They must yield an
        // empty polygon.
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("outlined arrow") << 5 << 0;
        QTest::newRow("beyond the table") << 73 << 0;
        QTest::newRow("symbol") << 35 << 0;
    }

    void polygonPointCounts()
    {
        QFETCH(int, type);
        QFETCH(int, points);
        QCOMPARE(polygon(type).size(), points);
    }

    void blockArrowsAreClosedFigures()
    {
        // Types 1 and 2 lie flat, 55 wide and 35 high; types 3 and 4 stand upright with the two
        // lengths swapped.
        for (int type = 1; type <= 4; ++type) {
            const QPolygonF points = polygon(type);
            QCOMPARE(points.first(), points.last());
            QCOMPARE(points.boundingRect().size(), type <= 2 ? QSizeF(55, 35) : QSizeF(35, 55));
        }
        for (int type = 5; type <= 8; ++type) {
            const QList<QPointF> points = elementPoints(painterPath(type, QPointF(400, 300), QTransform()));
            // One move and eight lines give nine elements, the last one back at the start.
            QCOMPARE(points.size(), 9);
            QCOMPARE(points.first(), points.last());
            // Fixed places: the click does not move them.
            QCOMPARE(points, elementPoints(painterPath(type, QPointF(), QTransform())));
            // An outlined arrow uses the very points of the filled arrow four numbers below it: 5
            // matches 1, and 8 matches 4. Changing one table without the other fails here.
            QCOMPARE(QPolygonF(points.toVector()), polygon(type - 4));
        }
    }

    void pathsOfOtherTypesAreEmpty()
    {
        // Samples from groups that are drawn by other means: polygons (1, 34), the filled circle
        // (32), the custom symbol (64), freehand (72) and the two numbers without a marker (0,
        // 73). The type is given as the failure message, since the loop hides which one failed.
        for (int type : {0, 1, 32, 34, 64, 72, 73})
            QVERIFY2(painterPath(type, QPointF(10, 10), QTransform()).isEmpty(),
                     qPrintable(QString::number(type)));
    }

    void circledXAroundTheExactClick()
    {
        // The half unit in x shows that the click position is not rounded to whole units.
        const QPainterPath path = painterPath(31, QPointF(100.5, 50), QTransform());
        const QList<QPointF> points = elementPoints(path);
        // The first four elements are the two strokes of the X, reaching 7.5 units from the click
        // both ways: 100.5 - 7.5 = 93 and 50 - 7.5 = 42.5. The circle's elements follow them.
        QCOMPARE(points.mid(0, 4), (QList<QPointF>{{93, 42.5}, {108, 57.5}, {93, 57.5}, {108, 42.5}}));
        // The circle has a diameter of 33, so it starts 16.5 before the click: 100.5 - 16.5 = 84
        // and 50 - 16.5 = 33.5.
        QCOMPARE(path.boundingRect(), QRectF(84, 33.5, 33, 33));

        // Mapped into the scene through the view's transformation.
        const QTransform viewToScene = QTransform::fromTranslate(-20, 10).scale(2, 2);
        // The transform scales a point first and then shifts it, so (93, 42.5) becomes (2 * 93 -
        // 20, 2 * 42.5 + 10) = (166, 95). The shape is built in view units and grows with the
        // scale, here from 33 to 66 across.
        const QPainterPath mapped = painterPath(31, QPointF(100.5, 50), viewToScene);
        QCOMPARE(QPointF(mapped.elementAt(0)), viewToScene.map(QPointF(93, 42.5)));
        QCOMPARE(mapped.boundingRect(), viewToScene.mapRect(QRectF(84, 33.5, 33, 33)));
    }

    void asteriskAroundTheClick()
    {
        const QList<QPointF> points = elementPoints(painterPath(33, QPointF(10, 20), QTransform()));
        // Three strokes as pairs of end points. The vertical one reaches 16.5 up and down, from
        // 3.5 to 36.5. The slanted ones go 14.14 sideways and 7.86 up or down, about 16.2 from the
        // centre. Points left of zero, such as 10 - 14.14, are kept as they are.
        QCOMPARE(points, (QList<QPointF>{{10, 3.5},
                                         {10, 36.5},
                                         {10 - 14.14, 20 - 7.86},
                                         {10 + 14.14, 20 + 7.86},
                                         {10 - 14.14, 20 + 7.86},
                                         {10 + 14.14, 20 - 7.86}}));
    }

    void filledCircleLiesOneUnitRightAndBelow()
    {
        // The centre moves to (101, 51), and half of 33 is taken off: 101 - 16.5 = 84.5 and 51 -
        // 16.5 = 34.5.
        QCOMPARE(filledCircleRect(QPointF(100, 50)), QRectF(84.5, 34.5, 33, 33));
        QCOMPARE(filledCircleRect(QPointF(100, 50)).center(), QPointF(101, 51));
    }

    void kinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        // The types stand at the edges of the number ranges, so a range that is one too long or
        // too short is noticed. Polygon and CharacterSymbol each cover several separate ranges.
        const QList<QPair<int, Kind>> cases{{0, Kind::None},
                                            {1, Kind::Polygon},
                                            {4, Kind::Polygon},
                                            {5, Kind::FixedOutline},
                                            {8, Kind::FixedOutline},
                                            {9, Kind::Polygon},
                                            {22, Kind::Polygon},
                                            {23, Kind::CharacterSymbol},
                                            {26, Kind::CharacterSymbol},
                                            {27, Kind::Polygon},
                                            {30, Kind::Polygon},
                                            {31, Kind::ClickOutline},
                                            {32, Kind::FilledCircle},
                                            {33, Kind::ClickOutline},
                                            {34, Kind::Polygon},
                                            {35, Kind::CharacterSymbol},
                                            {63, Kind::CharacterSymbol},
                                            {64, Kind::CustomSymbol},
                                            {65, Kind::Text},
                                            {66, Kind::Line},
                                            {67, Kind::Square},
                                            {68, Kind::Rectangle},
                                            {69, Kind::Circle},
                                            {70, Kind::Ellipse},
                                            {71, Kind::Polyline},
                                            {72, Kind::Freehand},
                                            {73, Kind::None}};
        // The expected kind travels as an int, so the enum needs no registration as a meta type.
        // The row is named after the type number.
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QString::number(c.first))) << c.first << int(c.second);
    }

    void kinds()
    {
        QFETCH(int, type);
        QFETCH(int, expected);
        QCOMPARE(int(kind(type)), expected);
        // These two lines tie the functions together: polygon() has points exactly when kind()
        // says Polygon, and characterSymbol() has a value exactly when it says CharacterSymbol. A
        // new type has to be entered consistently in both places.
        QCOMPARE(!polygon(type).isEmpty(), kind(type) == Kind::Polygon);
        QCOMPARE(characterSymbol(type).has_value(), kind(type) == Kind::CharacterSymbol);
    }

    void characterSymbols_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("character");
        QTest::addColumn<int>("baseSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        // An empty family stands for the application's own font; the test below replaces it with
        // the family of QApplication::font().
        const QString standard;
        auto row = [](int type, uint character, int size, bool bold, const QString& family) {
            QTest::newRow(qPrintable(QString::number(type))) << type << character << size << bold << family;
        };
        row(23, 0x261C, 54, true, standard);
        row(24, 0x261D, 54, true, standard);
        row(25, 0x261E, 54, true, standard);
        row(26, 0x261F, 54, true, standard);
        row(35, '?', 44, true, standard);
        row(36, '!', 44, true, QStringLiteral("Arial"));
        row(37, 0x2717, 42, false, standard);
        row(38, 0x2713, 42, false, standard);
        // The circled numbers are consecutive in Unicode: type 39 is U+2460 (1) and type 48 is
        // U+2469 (10).
        for (int n = 0; n < 10; ++n)
            row(39 + n, 0x2460 + n, 32, true, standard);
        row(49, 0x00B1, 46, false, QStringLiteral("Arial Unicode MS"));
        row(50, 0x2299, 56, true, standard);
        row(51, 0x22A1, 56, true, standard);
        row(52, 0x2205, 56, true, standard);
        row(53, 0x22BE, 66, true, standard);
        row(54, 0x2222, 76, true, standard);
        row(55, 0x2298, 54, true, standard);
        row(56, 0x25CC, 34, true, standard);
        row(57, 0x25EC, 76, true, standard);
        row(58, 0x22BC, 48, true, QStringLiteral("Lucida Sans Unicode"));
        row(59, 0x2316, 60, true, standard);
        row(60, 0x2318, 36, true, standard);
        row(61, 0x2690, 52, true, standard);
        row(62, 0x263A, 52, true, standard);
        row(63, 0x2639, 52, true, standard);
    }

    void characterSymbols()
    {
        QFETCH(int, type);
        QFETCH(uint, character);
        QFETCH(int, baseSize);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        const auto symbol = characterSymbol(type);
        // Leaves the test on failure, so the optional is not dereferenced while empty.
        QVERIFY(symbol.has_value());
        // Comparing code points rather than the string also shows that the text is a single
        // character.
        QCOMPARE(symbol->text.toUcs4(), QVector<uint>{character});
        const double factor = 1.5;
        const QFont font = symbolFont(*symbol, factor);
        // The base size is multiplied by the factor: 54 becomes 81 points at 1.5.
        QCOMPARE(font.pointSizeF(), factor * baseSize);
        QCOMPARE(font.family(), family.isEmpty() ? QApplication::font().family() : family);
        // A symbol that is not bold keeps the application font's weight instead of being set to a
        // fixed one.
        QCOMPARE(font.weight(), bold ? int(QFont::Bold) : QApplication::font().weight());
    }

    void circledDigitAtFactorTwo() { QCOMPARE(symbolFont(*characterSymbol(39), 2.0).pointSizeF(), 64.0); }
};

KVZ_TEST_MAIN(TstMarkerShapes)
#include "tst_markershapes.moc"
