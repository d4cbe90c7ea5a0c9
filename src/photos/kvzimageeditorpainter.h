#pragma once

#include <QList>
#include <QRect>

class QGraphicsItem;
class QPixmap;

// Paints the image editor's drawn items into the picture, as the screen shows them.
namespace KVZImageEditorPainter {

// Paints the items in the given order (the bottom one first), each confined to clip
// (picture pixels). Polygons, ellipses, texts, lines, rectangles and paths are
// painted; rectangles and paths as outlines; other items are left out.
void paintItems(QPixmap& picture, const QList<QGraphicsItem*>& items, const QRect& clip);

} // namespace KVZImageEditorPainter
