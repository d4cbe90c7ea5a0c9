#include "kvzimageeditorpainter.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>

namespace KVZImageEditorPainter {
namespace {
// Places the painter at the item's origin in the scene, turned and scaled as the item.
void itemPlacement(QPainter& painter, const QGraphicsItem* item)
{
    painter.translate(item->sceneTransform().map(QPointF(0, 0)));
    painter.rotate(item->rotation());
    painter.scale(item->scale(), item->scale());
}

void paintPolygon(QPainter& painter, const QGraphicsPolygonItem* polygon)
{
    QPen pen = polygon->pen();
    pen.setWidthF(pen.widthF() * polygon->scale());
    painter.setPen(pen);
    painter.setBrush(polygon->brush());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolygon(polygon->mapToScene(polygon->polygon()), Qt::WindingFill);
}

// An ellipse turns about its centre as on the screen; its outline keeps its width.
void paintEllipse(QPainter& painter, const QGraphicsEllipseItem* ellipse)
{
    const QRectF rect = ellipse->rect();
    const QSizeF size = rect.size() * ellipse->scale();
    painter.setPen(ellipse->pen());
    painter.setBrush(ellipse->brush());
    painter.translate(ellipse->mapToScene(rect.center()));
    painter.rotate(ellipse->rotation());
    painter.drawEllipse(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
}

void paintText(QPainter& painter, const QGraphicsTextItem* text)
{
    QTextDocument* document = text->document();
    if (!document)
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    itemPlacement(painter, text);
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.palette = QPalette();
    document->documentLayout()->draw(&painter, context);
}

void paintOutline(QPainter& painter, const QGraphicsItem* item)
{
    itemPlacement(painter, item);
    painter.setBrush(Qt::NoBrush);
    if (auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item)) {
        painter.setPen(line->pen());
        painter.drawLine(line->line());
    } else if (auto* rect = qgraphicsitem_cast<const QGraphicsRectItem*>(item)) {
        painter.setPen(rect->pen());
        painter.drawRect(rect->rect());
    } else if (auto* path = qgraphicsitem_cast<const QGraphicsPathItem*>(item)) {
        painter.setPen(path->pen());
        painter.drawPath(path->path());
    }
}

void paintItem(QPainter& painter, const QGraphicsItem* item)
{
    if (auto* polygon = qgraphicsitem_cast<const QGraphicsPolygonItem*>(item))
        paintPolygon(painter, polygon);
    else if (auto* ellipse = qgraphicsitem_cast<const QGraphicsEllipseItem*>(item))
        paintEllipse(painter, ellipse);
    else if (auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
        paintText(painter, text);
    else if (qgraphicsitem_cast<const QGraphicsLineItem*>(item) ||
             qgraphicsitem_cast<const QGraphicsRectItem*>(item) ||
             qgraphicsitem_cast<const QGraphicsPathItem*>(item))
        paintOutline(painter, item);
}
} // namespace

void paintItems(QPixmap& picture, const QList<QGraphicsItem*>& items, const QRect& clip)
{
    QPainter painter(&picture);
    for (const QGraphicsItem* item : items) {
        painter.save();
        painter.setClipRect(clip, Qt::ReplaceClip);
        paintItem(painter, item);
        painter.restore();
    }
}

} // namespace KVZImageEditorPainter
