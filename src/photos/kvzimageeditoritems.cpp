#include "kvzimageeditoritems.h"

#include "kvzimageeditortextitem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QTextCursor>
#include <QTextDocument>

namespace KVZImageEditorItems {
namespace {
template <typename Item> void setPenWidth(Item* item, int width)
{
    QPen pen = item->pen();
    pen.setWidth(width);
    item->setPen(pen);
}

template <typename Item> void setPenColour(Item* item, const QColor& colour)
{
    QPen pen = item->pen();
    pen.setColor(colour);
    item->setPen(pen);
}

void recolourShape(QAbstractGraphicsShapeItem* shape, const QColor& colour)
{
    QBrush brush = shape->brush();
    if (brush.style() == Qt::NoBrush) {
        setPenColour(shape, colour);
        return;
    }
    const bool hairlineOfFill = shape->pen().color() == brush.color() && shape->pen().widthF() == 0;
    brush.setColor(colour);
    shape->setBrush(brush);
    if (hairlineOfFill)
        setPenColour(shape, colour);
}
} // namespace

void setOutlineWidth(QGraphicsItem* item, int width)
{
    if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
        if (ellipse->brush().style() == Qt::NoBrush)
            setPenWidth(ellipse, width);
    } else if (auto* polygon = qgraphicsitem_cast<QGraphicsPolygonItem*>(item)) {
        if (polygon->brush().style() == Qt::NoBrush)
            setPenWidth(polygon, width);
    } else if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
        setPenWidth(line, width);
    } else if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item)) {
        setPenWidth(rect, width);
    } else if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item)) {
        setPenWidth(path, width);
    }
}

void recolour(QGraphicsItem* item, const QColor& colour)
{
    if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
        recolourShape(ellipse, colour);
    } else if (auto* polygon = qgraphicsitem_cast<QGraphicsPolygonItem*>(item)) {
        recolourShape(polygon, colour);
    } else if (auto* text = dynamic_cast<KVZGraphicsTextItem*>(item)) {
        if (QTextDocument* document = text->document()) {
            QTextCursor cursor(document);
            cursor.select(QTextCursor::Document);
            QTextCharFormat format;
            format.setForeground(QBrush(colour));
            cursor.mergeCharFormat(format);
        }
        text->setColor(colour);
    } else if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
        setPenColour(line, colour);
    } else if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item)) {
        setPenColour(rect, colour);
    } else if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item)) {
        setPenColour(path, colour);
    }
}

void resize(QGraphicsItem* item, bool enlarge)
{
    if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
        const qreal factor = enlarge ? 1.1 : 0.9;
        const QPointF before = ellipse->boundingRect().center();
        QRectF rect = ellipse->rect();
        rect.setSize(rect.size() * factor);
        ellipse->setRect(rect);
        const QPointF after = ellipse->boundingRect().center();
        ellipse->setPos(ellipse->pos() - (after - before));
        ellipse->setTransformOriginPoint(after);
        return;
    }
    item->setScale(item->scale() * (enlarge ? 1.1 : 0.9091));
}

} // namespace KVZImageEditorItems
