#pragma once

#include <QPointF>
#include <QRectF>

// The rectangles of the shapes drawn with the mouse, from the first click s to the
// pointer p, in scene coordinates.
namespace KVZRubberbandGeometry {

// The square keeps its corner at s and grows towards p by the larger extent.
QRectF square(QPointF s, QPointF p);
// The normalised rectangle of s and p (rectangles and ellipses).
QRectF rectangle(QPointF s, QPointF p);
// The circle centred on s through p.
QRectF circle(QPointF s, QPointF p);

} // namespace KVZRubberbandGeometry
