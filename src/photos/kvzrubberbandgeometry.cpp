/*
 * Turns two points into a rectangle with no negative width or height, whichever way p lies from s.
 */
#include "kvzrubberbandgeometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace KVZRubberbandGeometry {

QRectF square(QPointF s, QPointF p)
{
    const qreal side = std::max(std::abs(p.x() - s.x()), std::abs(p.y() - s.y()));
    // For s (10, 10) and p (4, 7) the side is 6 and left and top are 4.
    const qreal left = s.x() > p.x() ? s.x() - side : s.x();
    const qreal top = s.y() > p.y() ? s.y() - side : s.y();
    return QRectF(left, top, side, side);
}

QRectF rectangle(QPointF s, QPointF p)
{
    return QRectF(std::min(s.x(), p.x()), std::min(s.y(), p.y()), std::abs(p.x() - s.x()),
                  std::abs(p.y() - s.y()));
}

QRectF circle(QPointF s, QPointF p)
{
    const qreal r = QLineF(s, p).length();
    return QRectF(s.x() - r, s.y() - r, 2 * r, 2 * r);
}

} // namespace KVZRubberbandGeometry
