#pragma once

#include <QColor>

class QGraphicsItem;

// What the image editor's commands do to one drawn item.
namespace KVZImageEditorItems {

// The line width reaches outlines only: unfilled ellipses and polygons, lines,
// rectangles and paths; filled shapes and texts keep their pens.
void setOutlineWidth(QGraphicsItem* item, int width);

// A filled ellipse or polygon takes the colour on its fill (and on a hairline outline
// of the fill's colour), an unfilled one on its outline; texts are recoloured
// throughout; lines, rectangles and paths take it on their pens.
void recolour(QGraphicsItem* item, const QColor& colour);

// Enlarges by 1.1 or reduces (ellipses by 0.9, other items by 0.9091). An ellipse
// changes its rectangle about a centre that stays in place; other items scale about
// their transform origin.
void resize(QGraphicsItem* item, bool enlarge);

} // namespace KVZImageEditorItems
