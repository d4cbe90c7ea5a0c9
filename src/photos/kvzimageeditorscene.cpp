#include "kvzimageeditorscene.h"

#include "ckzshared.h"
#include "kvzrubberbandgeometry.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QTextDocument>

KVZImageEditorGraphicsScene::KVZImageEditorGraphicsScene() : QGraphicsScene(nullptr) {}

KVZImageEditorGraphicsScene::~KVZImageEditorGraphicsScene()
{
    delete actualTextDocument;
}

void KVZImageEditorGraphicsScene::resetActualTextDocument()
{
    delete actualTextDocument;
    actualTextDocument = nullptr;
}

void KVZImageEditorGraphicsScene::cloneActualTextDocument(QTextDocument* document)
{
    QTextDocument* copy = document ? document->clone(nullptr) : nullptr;
    delete actualTextDocument;
    actualTextDocument = copy;
}

QTextDocument* KVZImageEditorGraphicsScene::takeActualTextDocument()
{
    QTextDocument* document = actualTextDocument;
    actualTextDocument = nullptr;
    return document;
}

namespace {
template <typename Item> void dropTemporary(QGraphicsScene* scene, Item*& item)
{
    if (!item)
        return;
    scene->removeItem(item);
    delete item;
    item = nullptr;
}
} // namespace

void KVZImageEditorGraphicsScene::resetTempBuffers()
{
    resetActualTextDocument();
    dropTemporary(this, pathItem);
    dropTemporary(this, lineItem);
    dropTemporary(this, rectItem);
    dropTemporary(this, ellipseItem);
    type = 0;
    CKzShared::restore_cursor();
}

// Moves the temporary item of the shape in progress to p; false when the type
// follows nothing or its item is missing.
bool KVZImageEditorGraphicsScene::followMouse(QPointF p)
{
    const QPointF s = startPoint;
    switch (type) {
    case 2:
    case 12:
        if (!lineItem)
            return false;
        lineItem->setLine(QLineF(s, p));
        return true;
    case 4:
    case 6:
        if (!rectItem)
            return false;
        rectItem->setRect(type == 4 ? KVZRubberbandGeometry::square(s, p)
                                    : KVZRubberbandGeometry::rectangle(s, p));
        return true;
    case 8:
    case 10:
        if (!ellipseItem)
            return false;
        ellipseItem->setRect(type == 8 ? KVZRubberbandGeometry::circle(s, p)
                                       : KVZRubberbandGeometry::rectangle(s, p));
        return true;
    case 14: {
        if (!pathItem)
            return false;
        QPainterPath path = pathItem->path();
        path.lineTo(p);
        pathItem->setPath(path);
        return true;
    }
    default:
        return false;
    }
}

void KVZImageEditorGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    if (!followMouse(p)) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    endPoint = p;
}
