#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

// What every marker type of the image editor places, and the geometry of the
// predefined markers. Marker types run from 1 to 72; 0 means no marker.
namespace KVZMarkerShapes {

enum class Kind
{
    None,
    Polygon,         // 1-4, 9-22, 27-30, 34: filled polygon, scaled by the marker factor
    FixedOutline,    // 5-8: outlined block arrow in view pixels
    ClickOutline,    // 31, 33: figure around the click in view pixels
    FilledCircle,    // 32
    CharacterSymbol, // 23-26, 35-63
    CustomSymbol,    // 64: typed in the text editor, marked as symbol
    Text,            // 65
    Line,            // 66
    Square,          // 67
    Rectangle,       // 68
    Circle,          // 69
    Ellipse,         // 70
    Polyline,        // 71
    Freehand         // 72
};

Kind kind(int markerType);

// The polygon markers' outline is a hairline in the marker colour (otherwise white of
// the marker border width).
bool hasHairlineOutline(int markerType);

// The point list of a polygon marker in item units; empty for every other type.
QPolygonF polygon(int markerType);

// The outline of types 5-8 (fixed places) and 31, 33 (around viewPos) in view
// pixels, mapped through viewToScene; empty for every other type.
QPainterPath painterPath(int markerType, QPointF viewPos, const QTransform& viewToScene);

// The filled circle's rectangle around a click at scenePos.
QRectF filledCircleRect(QPointF scenePos);

struct CharacterSymbol
{
    QString text;
    int baseSize;
    bool bold;
    QString family; // empty: the application's font
};

std::optional<CharacterSymbol> characterSymbol(int markerType);

// The font of a character symbol: point size factor x base size.
QFont symbolFont(const CharacterSymbol& symbol, double factor);

} // namespace KVZMarkerShapes
