/*
 * Turns mouse releases into annotation items on the scene. An armed marker type sends the release
 * to placeMarker, which chooses by the marker's kind: simple markers are added and finished with
 * one click, while drawn shapes take several. The progress of a drawn shape lives in the scene's
 * rubberbanding type, where an odd value waits for the first click, the even value after it means
 * the shape is begun, and 0 means none. Finishing or dropping goes through setMarkerType(0), so
 * listeners of markerTypeChanged learn of it.
 */
#include "kvzimageeditorview.h"

#include "ckzshared.h"
#include "kvzimageeditorscene.h"
#include "kvzimageeditortextitem.h"
#include "kvzmarkershapes.h"
#include "kvzrubberbandgeometry.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

using KVZMarkerShapes::Kind;

namespace {
void makeEditable(QGraphicsItem* item)
{
    item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
}

// Later turns and scaling go about the item's centre; a new item is selected.
void originSelect(QGraphicsItem* item)
{
    // The origin is a fixed point in item coordinates and does not follow later changes of shape,
    // so callers do this once the geometry is final.
    item->setTransformOriginPoint(item->boundingRect().center());
    item->setSelected(true);
}

// Puts the centre of the item's bounding rectangle on the scene point.
void centreOn(QGraphicsItem* item, QPointF scenePoint)
{
    // A box centred on (10, 5) in item coordinates and a target of (100, 100) give the position
    // (90, 95). This holds for a top-level item not yet turned or scaled.
    item->setPos(scenePoint - item->boundingRect().center());
}

// removeItem hands the ownership back to the caller, hence the delete; a null item is ignored.
template <typename Item> void dropItem(QGraphicsScene* scene, Item* item)
{
    if (!item)
        return;
    scene->removeItem(item);
    delete item;
}
} // namespace

KVZImageEditorGraphicsView::KVZImageEditorGraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

void KVZImageEditorGraphicsView::setMarkerType(int type)
{
    // Arming the type already armed emits nothing, so the signal stands for a real change.
    if (marker == type)
        return;
    marker = type;
    emit markerTypeChanged(type);
}

void KVZImageEditorGraphicsView::abortMarkerCreation()
{
    setMarkerType(0);
    if (editorScene)
        editorScene->resetTempBuffers();
}

QPolygonF KVZImageEditorGraphicsView::createMarkerPolygon(int markerType) const
{
    return KVZMarkerShapes::polygon(markerType);
}

QPainterPath KVZImageEditorGraphicsView::createMarkerPainterPath(int markerType, QPointF viewPos) const
{
    // The inverted viewport transform takes view coordinates back to scene coordinates, at the
    // current zoom and scroll position.
    return KVZMarkerShapes::painterPath(markerType, viewPos, viewportTransform().inverted());
}

// Reads the scene without a check; the drawing methods that use it are reached only after
// mouseReleaseEvent has found one.
QPen KVZImageEditorGraphicsView::shapePen(Qt::PenJoinStyle join) const
{
    return QPen(QBrush(editorScene->markerColor()), editorScene->markerLineWidth(), Qt::SolidLine,
                Qt::SquareCap, join);
}

// Takes back the cursor shown while a marker was armed and disarms the view. The rubberbanding
// type is left alone, so drawn shapes need finishShape or finishPath.
void KVZImageEditorGraphicsView::finishMarker()
{
    CKzShared::restore_cursor();
    setMarkerType(0);
}

void KVZImageEditorGraphicsView::finishShape()
{
    finishMarker();
    editorScene->setRubberbandingType(0);
}

void KVZImageEditorGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    // Any mouse button places an armed marker. With none armed, only a left click inside the scene
    // rectangle is remembered; a click beside it keeps the earlier point.
    if (editorScene && marker >= 1 && marker <= 72) {
        placeMarker(event);
    } else if (event->button() == Qt::LeftButton) {
        const QPointF at = mapToScene(event->pos());
        if (sceneRect().contains(at))
            freeClick = at;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

bool KVZImageEditorGraphicsView::hasWaitingText() const
{
    const QTextDocument* pending = editorScene ? editorScene->getActualTextDocument() : nullptr;
    // Type 65 is a text and 64 an own symbol; an empty document counts as nothing waiting.
    return (marker == 64 || marker == 65) && pending && !pending->isEmpty();
}

void KVZImageEditorGraphicsView::placeWaitingText(QPointF at)
{
    // The test also covers a view without a scene, which placeText itself would not survive.
    if (hasWaitingText())
        placeText(at);
}

void KVZImageEditorGraphicsView::placeMarker(QMouseEvent* event)
{
    const QPointF local = event->localPos();
    // Fractions of a pixel are cut off before mapping, so a release at (10.7, 4.2) counts as (10,
    // 4).
    const QPointF at = mapToScene(QPoint(int(local.x()), int(local.y())));
    const QColor color = editorScene->markerColor();
    const double factor = editorScene->defaultMarkerScaleFactor();

    switch (KVZMarkerShapes::kind(marker)) {
    case Kind::Polygon: {
        // A pen of width 0 is cosmetic: it stays one pixel wide at any zoom or item scale, whereas
        // the white border grows with the item.
        const QPen outline = KVZMarkerShapes::hasHairlineOutline(marker)
                                 ? QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                 : QPen(QBrush(Qt::white), editorScene->markerBorderWidth(), Qt::SolidLine,
                                        Qt::SquareCap, Qt::MiterJoin);
        QGraphicsPolygonItem* item =
            editorScene->addPolygon(createMarkerPolygon(marker), outline, QBrush(color));
        // With the default odd-even rule, areas that a self-crossing outline encloses twice would
        // stay empty.
        item->setFillRule(Qt::WindingFill);
        makeEditable(item);
        centreOn(item, at);
        originSelect(item);
        // Scaling comes after originSelect, so it goes about the centre and leaves that centre on
        // the click.
        item->setScale(factor);
        finishMarker();
        break;
    }
    case Kind::FixedOutline:
    case Kind::ClickOutline: {
        // A fixed outline is moved onto the click afterwards. A click outline is built from the
        // view position and already lies in scene coordinates, so centring it would displace it.
        // Neither is scaled by the factor.
        const bool fixed = KVZMarkerShapes::kind(marker) == Kind::FixedOutline;
        QGraphicsPathItem* item = editorScene->addPath(createMarkerPainterPath(marker, local),
                                                       shapePen(fixed ? Qt::MiterJoin : Qt::BevelJoin));
        makeEditable(item);
        if (fixed)
            centreOn(item, at);
        originSelect(item);
        finishMarker();
        break;
    }
    case Kind::FilledCircle: {
        // The rectangle is made from the click point itself, so the item needs no move.
        QGraphicsEllipseItem* item = editorScene->addEllipse(
            KVZMarkerShapes::filledCircleRect(at),
            QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), QBrush(color));
        makeEditable(item);
        originSelect(item);
        item->setScale(factor);
        finishMarker();
        break;
    }
    case Kind::CharacterSymbol:
        placeCharacterSymbol(at);
        break;
    case Kind::Text:
    case Kind::CustomSymbol:
        placeText(at);
        break;
    case Kind::Line:
        drawLine(at);
        break;
    case Kind::Square:
    case Kind::Rectangle:
        drawRect(at);
        break;
    case Kind::Circle:
        drawCircle(at, true);
        break;
    case Kind::Ellipse:
        drawCircle(at, false);
        break;
    case Kind::Polyline:
        // A Ctrl click or a right click ends the polygon; the right click does so without adding
        // its own point.
        drawPolyline(at,
                     event->modifiers().testFlag(Qt::ControlModifier) || event->button() == Qt::RightButton,
                     event->button() == Qt::RightButton);
        break;
    case Kind::Freehand:
        drawFreehand(at);
        break;
    case Kind::None:
        break;
    }
}

void KVZImageEditorGraphicsView::placeCharacterSymbol(QPointF at)
{
    const auto symbol = KVZMarkerShapes::characterSymbol(marker);
    auto* item = new KVZGraphicsTextItem;
    item->setScene(editorScene);
    // The scale factor goes into the font here instead of the item's scale. Font and text must
    // both be set before centreOn, which relies on the box they produce.
    item->setFont(KVZMarkerShapes::symbolFont(*symbol, editorScene->defaultMarkerScaleFactor()));
    item->setPlainText(symbol->text);
    // Marked as a symbol, the item ignores double-clicks.
    item->setSymbol(true);
    editorScene->addItem(item);
    makeEditable(item);
    centreOn(item, at);
    originSelect(item);
    // The colour is merged into the characters' formats, leaving their other attributes alone. It
    // does not alter the layout, so the centring above still holds.
    if (QTextDocument* document = item->document()) {
        QTextCursor cursor(document);
        cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setForeground(QBrush(editorScene->markerColor()));
        cursor.mergeCharFormat(format);
    }
    finishMarker();
}

// Texts and own symbols come from the text the text editor left in the scene; without
// one the marker stays armed.
void KVZImageEditorGraphicsView::placeText(QPointF at)
{
    const QTextDocument* pending = editorScene->getActualTextDocument();
    if (!pending || pending->isEmpty())
        return;
    auto* item = new KVZGraphicsTextItem;
    item->setScene(editorScene);
    // These attributes only seed the text editor on a later double-click; the visible styling
    // comes with the document.
    item->setBold(editorScene->textBold());
    item->setItalic(editorScene->textItalic());
    item->setUnderlined(editorScene->textUnderline());
    item->setFontFamily(editorScene->fontFamily());
    item->setFontSize(editorScene->fontSize());
    editorScene->addItem(item);
    // The document moves from the scene to the item, so the text no longer waits. It has to be in
    // place before centreOn measures the box.
    item->takeDocument(editorScene->takeActualTextDocument());
    makeEditable(item);
    centreOn(item, at);
    originSelect(item);
    item->setColor(editorScene->textColor());
    // Must be read before finishMarker, which sets the marker to 0.
    if (marker == 64)
        item->setSymbol(true);
    finishMarker();
}

void KVZImageEditorGraphicsView::drawLine(QPointF at)
{
    KVZImageEditorGraphicsScene* s = editorScene;
    // The first click adds a line of no length and moves the type from 1 to 2; the second fixes
    // its end and finishes. In any other state the click does nothing.
    if (s->rubberbandingType() == 1) {
        QGraphicsLineItem* line = s->addLine(QLineF(at, at), shapePen(Qt::BevelJoin));
        makeEditable(line);
        s->setRubberbandingLineItem(line);
        s->setRubberbandingStartPnt(at);
        s->setRubberbandingEndPnt(at);
        s->setRubberbandingType(2);
    } else if (s->rubberbandingType() == 2) {
        if (QGraphicsLineItem* line = s->rubberbandingLineItem()) {
            line->setLine(QLineF(s->getRubberbandingStartPnt(), at));
            originSelect(line);
        }
        // The scene only lets go of the line here; the item itself stays as a finished annotation.
        s->setRubberbandingLineItem(nullptr);
        finishShape();
    }
}

void KVZImageEditorGraphicsView::drawRect(QPointF at)
{
    KVZImageEditorGraphicsScene* s = editorScene;
    const int type = s->rubberbandingType();
    // Squares use types 3 and 4, rectangles 5 and 6. The first click on a rectangle thus turns 5
    // into 6, and the second click finds 6 and finishes.
    if (type == 3 || type == 5) {
        QGraphicsRectItem* rect = s->addRect(QRectF(at, QSizeF(0, 0)), shapePen(Qt::MiterJoin));
        makeEditable(rect);
        s->setRubberbandingRectItem(rect);
        s->setRubberbandingStartPnt(at);
        s->setRubberbandingEndPnt(at);
        s->setRubberbandingType(type + 1);
    } else if (type == 4 || type == 6) {
        if (QGraphicsRectItem* rect = s->rubberbandingRectItem()) {
            const QPointF start = s->getRubberbandingStartPnt();
            rect->setRect(type == 4 ? KVZRubberbandGeometry::square(start, at)
                                    : KVZRubberbandGeometry::rectangle(start, at));
            originSelect(rect);
        }
        s->setRubberbandingRectItem(nullptr);
        finishShape();
    }
}

void KVZImageEditorGraphicsView::drawCircle(QPointF at, bool circle)
{
    KVZImageEditorGraphicsScene* s = editorScene;
    // A circle waits at 7 and is in progress at 8; an ellipse uses 9 and 10.
    const int waiting = circle ? 7 : 9;
    if (s->rubberbandingType() == waiting) {
        const QRectF empty = circle ? QRectF(0, 0, 0, 0) : QRectF(at, QSizeF(0, 0));
        QGraphicsEllipseItem* ellipse = s->addEllipse(empty, shapePen(Qt::BevelJoin));
        makeEditable(ellipse);
        s->setRubberbandingEllipseItem(ellipse);
        s->setRubberbandingStartPnt(at);
        s->setRubberbandingEndPnt(at);
        s->setRubberbandingType(waiting + 1);
    } else if (s->rubberbandingType() == waiting + 1) {
        if (QGraphicsEllipseItem* ellipse = s->rubberbandingEllipseItem()) {
            // The final shape is computed afresh from the first click and this one, whatever the
            // item showed in between.
            const QPointF start = s->getRubberbandingStartPnt();
            ellipse->setRect(circle ? KVZRubberbandGeometry::circle(start, at)
                                    : KVZRubberbandGeometry::rectangle(start, at));
            originSelect(ellipse);
        }
        s->setRubberbandingEllipseItem(nullptr);
        finishShape();
    }
}

void KVZImageEditorGraphicsView::drawPolyline(QPointF at, bool finish, bool rightButton)
{
    KVZImageEditorGraphicsScene* s = editorScene;
    // The first click starts the polygon whatever button or modifier was used, since finish is
    // only looked at once the type is 12. The path item holds the fixed corners, the separate line
    // item the edge from the last corner.
    if (s->rubberbandingType() == 11) {
        QGraphicsPathItem* path = s->addPath(QPainterPath(), shapePen(Qt::MiterJoin));
        QPainterPath start;
        start.moveTo(at);
        path->setPath(start);
        makeEditable(path);
        s->setRubberbandingPathItem(path);
        s->setRubberbandingType(12);
        QGraphicsLineItem* edge = s->addLine(QLineF(at, at), shapePen(Qt::MiterJoin));
        edge->setFlag(QGraphicsItem::ItemIsMovable);
        s->setRubberbandingLineItem(edge);
        s->setRubberbandingStartPnt(at);
        s->setRubberbandingEndPnt(at);
        return;
    }
    if (s->rubberbandingType() != 12)
        return;
    QGraphicsPathItem* path = s->rubberbandingPathItem();
    if (finish) {
        // With corners A and B set, a Ctrl click at C leaves A-B-C, while a right click there
        // leaves A-B.
        if (path && !rightButton) {
            QPainterPath chain = path->path();
            chain.lineTo(at);
            path->setPath(chain);
        }
        finishMarker();
        finishPath(true);
        return;
    }
    if (path) {
        QPainterPath chain = path->path();
        chain.lineTo(at);
        path->setPath(chain);
    }
    // The corner just added becomes the start of the next edge, which begins again with no length.
    if (QGraphicsLineItem* edge = s->rubberbandingLineItem())
        edge->setLine(QLineF(at, at));
    s->setRubberbandingStartPnt(at);
    s->setRubberbandingEndPnt(at);
}

// Ends a polygon or stroke as drawn: the path becomes an ordinary selected item and
// the edge in progress goes.
void KVZImageEditorGraphicsView::finishPath(bool withEdge)
{
    KVZImageEditorGraphicsScene* s = editorScene;
    if (QGraphicsPathItem* path = s->rubberbandingPathItem())
        originSelect(path);
    s->setRubberbandingPathItem(nullptr);
    // Only polygons have a separate edge item. It is a drawing aid, so it is deleted and not kept
    // as an annotation.
    if (withEdge) {
        dropItem(s, s->rubberbandingLineItem());
        s->setRubberbandingLineItem(nullptr);
    }
    s->setRubberbandingType(0);
}

void KVZImageEditorGraphicsView::drawFreehand(QPointF at)
{
    KVZImageEditorGraphicsScene* s = editorScene;
    // The first click opens the stroke, the second closes it. This method itself adds just those
    // two points; the second joins whatever the path holds by then.
    if (s->rubberbandingType() == 13) {
        QGraphicsPathItem* path = s->addPath(QPainterPath(), shapePen(Qt::BevelJoin));
        QPainterPath start;
        start.moveTo(at);
        path->setPath(start);
        makeEditable(path);
        s->setRubberbandingPathItem(path);
        s->setRubberbandingType(14);
    } else if (s->rubberbandingType() == 14) {
        if (QGraphicsPathItem* path = s->rubberbandingPathItem()) {
            QPainterPath stroke = path->path();
            stroke.lineTo(at);
            path->setPath(stroke);
            originSelect(path);
        }
        s->setRubberbandingPathItem(nullptr);
        finishShape();
    }
}

void KVZImageEditorGraphicsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // An armed marker is dropped before any box is closed, so it can take two presses to do
        // both. With neither, the key goes on to the base class.
        if (marker != 0) {
            setMarkerType(0);
            if (editorScene)
                editorScene->resetTempBuffers();
            return;
        }
        if (boxCloser && boxCloser())
            return;
    } else if (event->key() == Qt::Key_Return && editorScene &&
               (editorScene->rubberbandingType() == 12 || editorScene->rubberbandingType() == 14)) {
        // Type 12 is a polygon, 14 a freehand stroke. The type is read first because finishPath
        // resets it to 0. No point is added, so the shape ends where the path already does.
        const bool polygon = editorScene->rubberbandingType() == 12;
        CKzShared::restore_cursor();
        setMarkerType(0);
        finishPath(polygon);
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void KVZImageEditorGraphicsView::enterEvent(QEvent* event)
{
    // The previous cursor is restored before the new one is set, so that crossing the border
    // repeatedly swaps cursors and leaves one for finishMarker to take back.
    if (marker != 0) {
        CKzShared::restore_cursor();
        CKzShared::set_cursor(QCursor(Qt::DragCopyCursor));
    }
    QWidget::enterEvent(event);
}

void KVZImageEditorGraphicsView::leaveEvent(QEvent* event)
{
    if (marker != 0) {
        CKzShared::restore_cursor();
        // Outside the view a click cannot place the marker, and the cursor shows that.
        CKzShared::set_cursor(QCursor(Qt::ForbiddenCursor));
    }
    QWidget::leaveEvent(event);
}

void KVZImageEditorGraphicsView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // Uses the scene set through setScene, not the one from setActScene, and does nothing without
    // it.
    if (scene())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}
