/*
 * Turns the marker numbers of the image editor into shapes and glyphs. kind tells how a type is
 * placed, and the matching function supplies its data: polygon for filled shapes, painterPath for
 * outlines laid out in view pixels, filledCircleRect for the disc, characterSymbol and symbolFont
 * for glyphs. The type ranges are written out separately in kind and in the lookups, so a
 * renumbered marker must be changed in all of them. A type that polygon, painterPath or
 * characterSymbol does not handle yields an empty result. Nothing is kept between calls except one
 * constant table of arrows.
 */
#include "kvzmarkershapes.h"

#include <QApplication>
#include <QVector>

namespace KVZMarkerShapes {
namespace {
using Points = QVector<QPointF>;

// The block arrows 1-4; the outlined arrows 5-8 follow the same points.
const Points& blockArrow(int direction)
{
    // The order is left, right, up, down, seen from the tip: {0, 17.5} in the first list, {55,
    // 17.5} in the second. The last point repeats the first, because viewPath draws these points
    // with plain lineTo calls and would otherwise leave the outline open.
    static const Points arrows[4] = {
        {{35, 25}, {55, 25}, {55, 10}, {20, 10}, {20, 0}, {0, 17.5}, {20, 35}, {20, 25}, {35, 25}},
        {{0, 15}, {0, 25}, {35, 25}, {35, 35}, {55, 17.5}, {35, 0}, {35, 10}, {0, 10}, {0, 15}},
        {{30, 20}, {25, 20}, {25, 55}, {10, 55}, {10, 20}, {0, 20}, {17.5, 0}, {35, 20}, {30, 20}},
        {{15, 0}, {25, 0}, {25, 35}, {35, 35}, {17.5, 55}, {0, 35}, {10, 35}, {10, 0}, {15, 0}}};
    // The index is not checked; callers must pass 0 to 3, as type - 1 for types 1-4 and type - 5
    // for types 5-8 do.
    return arrows[direction];
}

Points polygonPoints(int type)
{
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
        return blockArrow(type - 1);
    // Types 9-12 are slim arrows in the same order of left, right, up, down. Their lists do not
    // repeat the first point, since a filled polygon closes itself.
    case 9:
        return {{36, 17.2}, {55, 17.2}, {55, 11.2}, {15, 11.2}, {15, 0}, {0, 14.25}, {15, 28.5}, {15, 17.2}};
    case 10:
        return {{0, 14.2}, {0, 11.2}, {40, 11.2}, {40, 0}, {55, 14.25}, {40, 28.5}, {40, 17.2}, {0, 17.2}};
    case 11:
        return {{14.2, 55}, {17.2, 55}, {17.2, 15}, {28.5, 15}, {14.2, 0}, {0, 15}, {11.2, 15}, {11.2, 55}};
    case 12:
        return {{14.2, 0}, {17.2, 0}, {17.2, 40}, {28.5, 40}, {14.2, 55}, {0, 40}, {11.2, 40}, {11.2, 0}};
    // Types 13-16 and 17-20 keep that order too, with swept-back heads. The shaft of the first
    // group is 5.7 units thick (12.8 to 18.5), that of the second 14.26 (13.58 to 27.84).
    case 13:
        return {{55, 15.65}, {55, 12.8},   {10.55, 12.8}, {22.51, 0},    {15.1, 0},
                {0, 15.65},  {15.1, 31.3}, {22.51, 31.3}, {10.55, 18.5}, {55, 18.5}};
    case 14:
        return {{0, 15.65},  {0, 12.8},    {44.45, 12.8}, {32.49, 0},    {39.9, 0},
                {55, 15.65}, {39.9, 31.3}, {32.49, 31.3}, {44.45, 18.5}, {0, 18.5}};
    case 15:
        return {{15.65, 55}, {12.8, 55},   {12.8, 10.55}, {0, 22.51},    {0, 15.1},
                {15.65, 0},  {31.3, 15.1}, {31.3, 22.51}, {18.5, 10.55}, {18.5, 55}};
    case 16:
        return {{15.65, 0},  {12.8, 0},    {12.8, 44.45}, {0, 32.49},    {0, 39.9},
                {15.65, 55}, {31.3, 39.9}, {31.3, 32.49}, {18.5, 44.45}, {18.5, 0}};
    case 17:
        return {{55, 20.7}, {55, 13.58},    {26.26, 13.58}, {40.29, 0},     {21.05, 0},
                {0, 20.71}, {21.05, 41.42}, {40.29, 41.42}, {26.26, 27.84}, {55, 27.84}};
    case 18:
        return {{0, 20.7},   {0, 13.58},     {28.74, 13.58}, {14.71, 0},     {33.95, 0},
                {55, 20.71}, {33.95, 41.42}, {14.71, 41.42}, {28.74, 27.84}, {0, 27.84}};
    case 19:
        return {{20.7, 55}, {27.84, 55}, {27.84, 26.26}, {41.42, 40.29}, {41.42, 21.05},
                {20.71, 0}, {0, 21.05},  {0, 40.29},     {13.58, 26.26}, {13.58, 55}};
    case 20:
        return {{20.71, 0},  {13.58, 0},     {13.58, 28.74}, {0, 14.71},     {0, 33.95},
                {20.71, 55}, {41.42, 33.95}, {41.42, 14.71}, {27.84, 28.74}, {27.84, 0}};
    // Double-headed arrows: 21 lies flat with tips at x 0 and 55, 22 is the same figure upright.
    case 21:
        return {{27.5, 7.27},   {10.33, 7.27},  {18.98, 0},     {11.72, 0},     {0, 10.06},
                {11.72, 20.12}, {18.98, 20.12}, {10.33, 12.85}, {44.67, 12.85}, {36.02, 20.12},
                {43.28, 20.12}, {55, 10.06},    {43.28, 0},     {36.02, 0},     {44.67, 7.27}};
    case 22:
        return {{7.27, 27.5},   {7.27, 10.33},  {0, 18.98},     {0, 11.72},     {10.06, 0},
                {20.12, 11.72}, {20.12, 18.98}, {12.85, 10.33}, {12.85, 44.67}, {20.12, 36.02},
                {20.12, 43.28}, {10.06, 55},    {0, 43.28},     {0, 36.02},     {7.27, 44.67}};
    // Types 27-30 are triangles pointing left, right, up and down. The first of the four points
    // lies on the base, so it adds no corner.
    case 27:
        return {{17, 15}, {17, 0}, {0, 17}, {17, 33}};
    case 28:
        return {{0, 15}, {0, 33}, {17, 17}, {0, 0}};
    case 29:
        return {{15, 17}, {0, 17}, {17, 0}, {33, 17}};
    case 30:
        return {{15, 0}, {33, 0}, {17, 17}, {0, 0}};
    case 34:
        return {{16.5, 0}, {33, 16.5}, {16.5, 33}, {0, 16.5}};
    default:
        return {};
    }
}

// Only types 31 and 33 are built around the given point; the block arrows 5-8 ignore it and stay
// at their fixed coordinates near the view's origin.
QPainterPath viewPath(int type, QPointF at)
{
    QPainterPath path;
    if (type >= 5 && type <= 8) {
        const Points& points = blockArrow(type - 5);
        path.moveTo(points.first());
        for (int i = 1; i < points.size(); ++i)
            path.lineTo(points.at(i));
    } else if (type == 31) {
        const qreal x = at.x(), y = at.y();
        // A cross inside a circle. For a click at (100, 100) the strokes run from 92.5 to 107.5
        // and the circle spans 83.5 to 116.5, so the cross stays clear of the ring.
        path.moveTo(x - 7.5, y - 7.5);
        path.lineTo(x + 7.5, y + 7.5);
        path.moveTo(x - 7.5, y + 7.5);
        path.lineTo(x + 7.5, y - 7.5);
        path.addEllipse(QRectF(x - 16.5, y - 16.5, 33, 33));
    } else if (type == 33) {
        const qreal x = at.x(), y = at.y();
        // Three strokes through the point form a six-armed star; the slanted arms are about 16.2
        // long, close to the 16.5 of the upright ones.
        path.moveTo(x, y - 16.5);
        path.lineTo(x, y + 16.5);
        path.moveTo(x - 14.14, y - 7.86);
        path.lineTo(x + 14.14, y + 7.86);
        path.moveTo(x - 14.14, y + 7.86);
        path.lineTo(x + 14.14, y - 7.86);
    }
    return path;
}
} // namespace

Kind kind(int type)
{
    // These ranges must match the cases of polygonPoints; a type listed only here would be placed
    // as a polygon without points.
    if ((type >= 1 && type <= 4) || (type >= 9 && type <= 22) || (type >= 27 && type <= 30) || type == 34)
        return Kind::Polygon;
    if (type >= 5 && type <= 8)
        return Kind::FixedOutline;
    if (type == 31 || type == 33)
        return Kind::ClickOutline;
    if (type == 32)
        return Kind::FilledCircle;
    // Every type in these two ranges has an entry in characterSymbol. Type 64 is left out there
    // because its text is typed by the user.
    if ((type >= 23 && type <= 26) || (type >= 35 && type <= 63))
        return Kind::CharacterSymbol;
    switch (type) {
    case 64:
        return Kind::CustomSymbol;
    case 65:
        return Kind::Text;
    case 66:
        return Kind::Line;
    case 67:
        return Kind::Square;
    case 68:
        return Kind::Rectangle;
    case 69:
        return Kind::Circle;
    case 70:
        return Kind::Ellipse;
    case 71:
        return Kind::Polyline;
    case 72:
        return Kind::Freehand;
    default:
        return Kind::None;
    }
}

bool hasHairlineOutline(int type)
{
    // Of the polygon types this leaves 1-4, 17-20 and 27-30 with the white border.
    return (type >= 9 && type <= 16) || type == 21 || type == 22 || type == 34;
}

QPolygonF polygon(int type)
{
    return QPolygonF(polygonPoints(type));
}

QPainterPath painterPath(int type, QPointF viewPos, const QTransform& viewToScene)
{
    // The shape is built in view pixels and mapped last, which keeps its size on screen
    // independent of the zoom: in a view enlarged twice, the 33 pixel circle becomes 16.5 scene
    // units wide.
    return viewToScene.map(viewPath(type, viewPos));
}

QRectF filledCircleRect(QPointF scenePos)
{
    return QRectF(scenePos.x() - 15.5, scenePos.y() - 15.5, 33, 33);
}

std::optional<CharacterSymbol> characterSymbol(int type)
{
    const QString arial = QStringLiteral("Arial");
    // Without a family the string stays empty, and symbolFont then keeps the application's font.
    auto symbol = [](char32_t code, int size, bool bold, const QString& family = QString()) {
        return CharacterSymbol{QString::fromUcs4(&code, 1), size, bold, family};
    };
    // Four consecutive code points, the hands pointing left, up, right and down: type 23 gives
    // 0x261C, type 26 gives 0x261F. This order differs from that of the arrows.
    if (type >= 23 && type <= 26)
        return symbol(0x261C + (type - 23), 54, true);
    // The circled numbers 1 to 10: type 39 gives 0x2460, type 48 gives 0x2469.
    if (type >= 39 && type <= 48)
        return symbol(0x2460 + (type - 39), 32, true);
    // Base sizes are set per glyph, from 34 to 76 in this switch, because symbols fill their em
    // square very differently.
    switch (type) {
    case 35:
        return symbol(U'?', 44, true);
    case 36:
        return symbol(U'!', 44, true, arial);
    case 37:
        return symbol(0x2717, 42, false);
    case 38:
        return symbol(0x2713, 42, false);
    case 49:
        return symbol(0x00B1, 46, false, QStringLiteral("Arial Unicode MS"));
    case 50:
        return symbol(0x2299, 56, true);
    case 51:
        return symbol(0x22A1, 56, true);
    case 52:
        return symbol(0x2205, 56, true);
    case 53:
        return symbol(0x22BE, 66, true);
    case 54:
        return symbol(0x2222, 76, true);
    case 55:
        return symbol(0x2298, 54, true);
    case 56:
        return symbol(0x25CC, 34, true);
    case 57:
        return symbol(0x25EC, 76, true);
    case 58:
        return symbol(0x22BC, 48, true, QStringLiteral("Lucida Sans Unicode"));
    case 59:
        return symbol(0x2316, 60, true);
    case 60:
        return symbol(0x2318, 36, true);
    case 61:
        return symbol(0x2690, 52, true);
    case 62:
        return symbol(0x263A, 52, true);
    case 63:
        return symbol(0x2639, 52, true);
    default:
        // Types without a fixed glyph end here, so the caller has to test the result before using
        // it.
        return std::nullopt;
    }
}

QFont symbolFont(const CharacterSymbol& symbol, double factor)
{
    QFont font = QApplication::font();
    if (!symbol.family.isEmpty())
        font.setFamily(symbol.family);
    // The factor must be positive, as Qt rejects point sizes of zero or less. A factor of 0.5
    // turns a base size of 44 into 22 points.
    font.setPointSizeF(factor * symbol.baseSize);
    // A symbol that is not bold keeps the weight of the application's font; it is not reset to
    // normal.
    if (symbol.bold)
        font.setWeight(QFont::Bold);
    return font;
}

} // namespace KVZMarkerShapes
