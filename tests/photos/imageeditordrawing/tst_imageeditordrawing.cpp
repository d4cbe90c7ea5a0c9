/*
 * Checks drawing on a picture: which item a marker click leaves in the scene, where it lands and
 * how it looks, and who owns the text documents involved. The scene tests send mouse events
 * straight to a bare scene, while the view tests go through Canvas, which sends button releases
 * and moves to the view's viewport. A test arms a marker, and for stretched shapes a rubberband
 * type: an odd number waits for the first click, and the next even number means the shape is being
 * drawn. After the finishing click or key the tests expect both numbers back at 0 and inspect what
 * remains beside the picture. The text item tests place a text or symbol first, then double-click
 * it and drive the editor dialog from a handler installed beforehand.
 */
#include "kvzdialogs.h"
#include "kvzimageeditorscene.h"
#include "kvzimageeditortextitem.h"
#include "kvzimageeditorview.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"
#include "kvztextitemeditor.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {
// A picture in the editor's scene, shown by the drawing view at a fixed scale, with
// the marker settings the window gives a picture of that size.
struct Canvas
{
    // Declared before the view, so it is destroyed after it; the view holds a pointer to the scene
    // for its whole life.
    KVZImageEditorGraphicsScene scene;
    KVZImageEditorGraphicsView view;
    QGraphicsPixmapItem* picture = nullptr;

    explicit Canvas(QSize size = QSize(800, 600), double viewScale = 1.0)
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::white);
        picture = scene.addPixmap(pixmap);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        // The longer side over 600 gives the factor: 800x600 yields 1.333 and 1200x900 yields 2.0.
        // Dividing by 600.0 keeps the fraction, which the expected sizes below rely on.
        const double factor = std::max(size.width(), size.height()) / 600.0;
        scene.setDefaultMarkerScaleFactor(factor);
        // The cast truncates: 1.333 * 5 is 6.67 and becomes 6, the pen width the circle test
        // expects.
        scene.setMarkerLineWidth(int(factor * 5.0));
        scene.setMarkerBorderWidth(3.0);
        view.setScene(&scene);
        view.setActScene(&scene);
        // No frame, no scroll bars and top-left alignment leave the scale as the only difference
        // between viewport and scene coordinates. A frame or centring would shift the positions
        // the tests expect.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(size * viewScale);
        view.show();
        view.setTransform(QTransform::fromScale(viewScale, viewScale));
    }

    // Lists what lies in the scene apart from the picture, bottom item first. A rubberband item
    // still in the scene would be counted too, so a size of 1 also shows that the temporary items
    // are gone.
    QList<QGraphicsItem*> drawn() const
    {
        QList<QGraphicsItem*> items = scene.items(Qt::AscendingOrder);
        items.removeAll(picture);
        return items;
    }

    // Maps through the inverted transform in floating point, because QGraphicsView::mapToScene
    // takes whole pixels and would lose the fraction of a click.
    QPointF toScene(QPointF local) const { return view.viewportTransform().inverted().map(local); }

    // Shapes drawn with two or more clicks need their odd waiting type here, for example 1 for a
    // line or 11 for a polygon. Markers placed by one click leave it at 0.
    void arm(int marker, int rubberband = 0)
    {
        view.setMarkerType(marker);
        scene.setRubberbandingType(rubberband);
    }

    // Delivers the event synchronously to the viewport, so its effects can be checked on the next
    // line. A move carries no button, as Qt expects, and no button is reported as held, because
    // shapes are stretched between clicks and not by dragging.
    void mouse(QEvent::Type type, QPointF local, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, local, local, view.viewport()->mapToGlobal(local.toPoint()),
                          type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoButton, modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    // Stands for a whole click: no press is sent before it, so the tests depend on the view acting
    // on the release.
    void release(QPointF local, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonRelease, local, button, modifiers);
    }
    void move(QPointF local) { mouse(QEvent::MouseMove, local); }
};

// Bypasses the view, so the scene's own handling is tested alone. The last position is set to
// downAt, which makes a single move look like one step from where the button went down.
void sendSceneMouse(QGraphicsScene& scene, QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
                    QPointF downAt)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setLastScenePos(downAt);
    event.setButtonDownScenePos(Qt::LeftButton, downAt);
    event.setButtons(buttons);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(&scene, &event);
}

// Goes directly to the item instead of through hit testing, so an item lying on top can't take the
// event.
void doubleClick(QGraphicsScene& scene, QGraphicsItem* item)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setButton(Qt::LeftButton);
    event.setScenePos(item->sceneBoundingRect().center());
    scene.sendEvent(item, &event);
}

// Flattens a path to the positions of its elements and drops their kind, which suits paths of
// straight pieces; a curve would add its control points as well.
QList<QPointF> pathPoints(const QPainterPath& path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i));
    return points;
}

// The document has no parent, so the caller owns it; the tests put it in a unique_ptr at once.
QTextDocument* plainDocument(const QString& text)
{
    auto* document = new QTextDocument;
    document->setPlainText(text);
    return document;
}

// A text placed by the text marker from a pending document of the text editor.
KVZGraphicsTextItem* placeText(Canvas& canvas, const QString& text, QPointF at)
{
    std::unique_ptr<QTextDocument> typed(plainDocument(text));
    // The scene takes a copy, so the typed document can be deleted when this function returns.
    canvas.scene.cloneActualTextDocument(typed.get());
    canvas.scene.setTextColor(Qt::black);
    canvas.scene.setFontFamily(QStringLiteral("Arial"));
    canvas.scene.setFontSize(16);
    canvas.arm(65);
    canvas.release(at);
    // Works on a canvas with nothing drawn yet, since it takes the lowest item. If the click
    // placed nothing, or something that is not a text, the result is null, which callers check.
    return dynamic_cast<KVZGraphicsTextItem*>(canvas.drawn().value(0));
}

enum Finish
{
    RightButton,
    ControlClick,
    ReturnKey,
    EscapeKey
};
} // namespace

// Lets the test data table carry the enum in a column; the macro has to stand outside the
// namespace.
Q_DECLARE_METATYPE(Finish)

class TstImageEditorDrawing : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so dialogs recorded by one test can't
    // satisfy or break the checks of another.
    void init()
    {
        KVZDialogs::clearShown();
        KVZMessageBox::clearShown();
    }

    // ---- scene ----

    void mouseMoveFollowsTheShape_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("expected"); // a line as the rect of its two points
        QTest::newRow("line") << 2 << QPointF(10, 10) << QPointF(30, 45) << QRectF(10, 10, 20, 35);
        // A square takes the longer distance as its side and keeps the direction of the mouse:
        // from (10, 10) to (4, 30) the distances are 6 and 20, so the side is 20 and it grows left
        // to x = -10 and down from y = 10.
        QTest::newRow("square") << 4 << QPointF(10, 10) << QPointF(4, 30) << QRectF(-10, 10, 20, 20);
        QTest::newRow("square up left") << 4 << QPointF(10, 10) << QPointF(0, 4) << QRectF(0, 0, 10, 10);
        QTest::newRow("rectangle") << 6 << QPointF(10, 10) << QPointF(4, 30) << QRectF(4, 10, 6, 20);
        // The start is the centre and the mouse lies on the rim: 3 and 4 give a radius of 5, hence
        // a rect from (-5, -5) with sides of 10.
        QTest::newRow("circle") << 8 << QPointF(0, 0) << QPointF(3, 4) << QRectF(-5, -5, 10, 10);
        QTest::newRow("ellipse") << 10 << QPointF(10, 10) << QPointF(4, 30) << QRectF(4, 10, 6, 20);
        QTest::newRow("polygon edge") << 12 << QPointF(5, 5) << QPointF(20, 25) << QRectF(5, 5, 15, 20);
    }

    void mouseMoveFollowsTheShape()
    {
        QFETCH(int, type);
        QFETCH(QPointF, start);
        QFETCH(QPointF, to);
        QFETCH(QRectF, expected);
        KVZImageEditorGraphicsScene scene;
        QGraphicsLineItem* line = scene.addLine(QLineF());
        QGraphicsRectItem* rect = scene.addRect(QRectF());
        QGraphicsEllipseItem* ellipse = scene.addEllipse(QRectF());
        scene.setRubberbandingLineItem(line);
        scene.setRubberbandingRectItem(rect);
        scene.setRubberbandingEllipseItem(ellipse);
        scene.setRubberbandingType(type);
        scene.setRubberbandingStartPnt(start);
        // No button is held, since the shape follows the mouse between two clicks.
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, to, Qt::NoButton, start);
        QCOMPARE(scene.getRubberbandingEndPnt(), to);
        QRectF shape;
        // Types 2 and 12 share the line item, as 4 and 6 share the rect item; a polygon in
        // progress stretches only its current edge with it.
        if (type == 2 || type == 12)
            shape = QRectF(line->line().p1(), line->line().p2());
        else if (type == 4 || type == 6)
            shape = rect->rect();
        else
            shape = ellipse->rect();
        QCOMPARE(shape, expected);
    }

    void freehandStrokeGrowsWithTheMouse()
    {
        KVZImageEditorGraphicsScene scene;
        QPainterPath start;
        start.moveTo(1, 2);
        QGraphicsPathItem* path = scene.addPath(QPainterPath());
        path->setPath(start); // a lone moveTo given to the constructor would be dropped
        scene.setRubberbandingPathItem(path);
        scene.setRubberbandingType(14);
        // Each move appends a point instead of moving the last one, so the order of the moves is
        // the order in the path.
        for (QPointF p : {QPointF(5, 6), QPointF(9, 3)})
            sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, p, Qt::NoButton, p);
        QCOMPARE(pathPoints(path->path()), (QList<QPointF>{{1, 2}, {5, 6}, {9, 3}}));
        QCOMPARE(scene.getRubberbandingEndPnt(), QPointF(9, 3));
    }

    // Two cases in which the scene must not use up a move: nothing is being stretched yet (0 or an
    // odd type), or the type is active but its item was never set.
    void otherMovesGoToTheBaseScene_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withItems");
        QTest::newRow("nothing drawn") << 0 << true;
        QTest::newRow("line waiting") << 1 << true;
        QTest::newRow("line without item") << 2 << false;
        QTest::newRow("circle without item") << 8 << false;
        QTest::newRow("freehand waiting") << 13 << true;
        QTest::newRow("freehand without item") << 14 << false;
    }

    void otherMovesGoToTheBaseScene()
    {
        QFETCH(int, type);
        QFETCH(bool, withItems);
        KVZImageEditorGraphicsScene scene;
        if (withItems) {
            scene.setRubberbandingLineItem(scene.addLine(QLineF()));
            scene.setRubberbandingEllipseItem(scene.addEllipse(QRectF()));
            scene.setRubberbandingPathItem(scene.addPath(QPainterPath()));
        }
        // A movable item away from the other shapes serves as a probe: it can only be dragged if
        // the move reaches QGraphicsScene's own handler.
        QGraphicsRectItem* marker = scene.addRect(QRectF(500, 400, 20, 20));
        marker->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        scene.setRubberbandingType(type);
        // A recognisable value that must survive: a scene that treated the move as rubberbanding
        // would overwrite it with (530, 420).
        scene.setRubberbandingEndPnt(QPointF(7, 7));
        sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(510, 410), Qt::LeftButton,
                       QPointF(510, 410));
        // The press has to make the probe the mouse grabber first, or the following move would not
        // be delivered to it.
        QCOMPARE(scene.mouseGrabberItem(), marker);
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(530, 420), Qt::LeftButton,
                       QPointF(510, 410));
        // The drag distance is 530 - 510 and 420 - 410, and the item started at position (0, 0).
        QCOMPARE(marker->pos(), QPointF(20, 10));
        QCOMPARE(scene.getRubberbandingEndPnt(), QPointF(7, 7));
    }

    void resetTempBuffersRemovesEveryTemporaryItem()
    {
        KVZImageEditorGraphicsScene scene;
        QGraphicsPixmapItem* picture = scene.addPixmap(QPixmap(20, 20));
        QList<QGraphicsItem*> temporary{scene.addLine(QLineF()), scene.addRect(QRectF()),
                                        scene.addEllipse(QRectF()), scene.addPath(QPainterPath())};
        scene.setRubberbandingLineItem(static_cast<QGraphicsLineItem*>(temporary.at(0)));
        scene.setRubberbandingRectItem(static_cast<QGraphicsRectItem*>(temporary.at(1)));
        scene.setRubberbandingEllipseItem(static_cast<QGraphicsEllipseItem*>(temporary.at(2)));
        scene.setRubberbandingPathItem(static_cast<QGraphicsPathItem*>(temporary.at(3)));
        scene.setRubberbandingType(12);
        std::unique_ptr<QTextDocument> typed(plainDocument(QStringLiteral("Anker")));
        scene.cloneActualTextDocument(typed.get());
        // The spy must be attached while the document still exists. One signal right after the
        // reset shows immediate deletion, as no event loop runs in between to carry out a deferred
        // one.
        QSignalSpy pendingGone(scene.getActualTextDocument(), &QObject::destroyed);
        scene.resetTempBuffers();
        // The reset must take only the items registered as rubberband items; the picture belongs
        // to the same scene and has to stay.
        QCOMPARE(scene.items(), QList<QGraphicsItem*>{picture});
        QCOMPARE(scene.rubberbandingType(), 0);
        QVERIFY(!scene.rubberbandingLineItem() && !scene.rubberbandingRectItem() &&
                !scene.rubberbandingEllipseItem() && !scene.rubberbandingPathItem());
        QVERIFY(!scene.getActualTextDocument());
        QCOMPARE(pendingGone.size(), 1);

        scene.resetTempBuffers(); // nothing left: only the type
        QCOMPARE(scene.items().size(), 1);
    }

    void pendingCopiesAreDeletedWhenReplacedOrReset()
    {
        auto scene = std::make_unique<KVZImageEditorGraphicsScene>();
        std::unique_ptr<QTextDocument> typed(plainDocument(QStringLiteral("Bewehrung prüfen")));
        scene->cloneActualTextDocument(typed.get());
        QTextDocument* first = scene->getActualTextDocument();
        QVERIFY(first != typed.get());
        QCOMPARE(first->toPlainText(), QStringLiteral("Bewehrung prüfen"));
        // Without a parent, Qt deletes nothing here by itself, so the scene has to free the copy
        // on replacement, on reset and in its destructor, the three cases checked below.
        QVERIFY(!first->parent());
        QSignalSpy firstGone(first, &QObject::destroyed);
        scene->cloneActualTextDocument(typed.get());
        QCOMPARE(firstGone.size(), 1);

        QSignalSpy secondGone(scene->getActualTextDocument(), &QObject::destroyed);
        scene->resetActualTextDocument();
        QCOMPARE(secondGone.size(), 1);

        scene->cloneActualTextDocument(typed.get());
        QSignalSpy lastGone(scene->getActualTextDocument(), &QObject::destroyed);
        // Destroys the scene with a copy still pending, which covers the destructor.
        scene.reset();
        QCOMPARE(lastGone.size(), 1);
    }

    // ---- view ----

    void polygon_data()
    {
        QTest::addColumn<Finish>("finish");
        QTest::addColumn<int>("points");
        // The right button ends the chain without taking its own position, Control-click adds D as
        // a last vertex, and Return keeps the three clicked points although the mouse already
        // hovers over D. Escape discards everything.
        QTest::newRow("right button at D") << RightButton << 3;
        QTest::newRow("Control-click at D") << ControlClick << 4;
        QTest::newRow("Return after C") << ReturnKey << 3;
        QTest::newRow("Escape after C") << EscapeKey << 0;
    }

    void polygon()
    {
        QFETCH(Finish, finish);
        QFETCH(int, points);
        Canvas canvas;
        const QList<QPointF> vertices{{100, 100}, {200, 120}, {220, 250}, {300, 310}};
        canvas.arm(71, 11);
        for (int i = 0; i < 3; ++i) {
            // The mouse stops 3 pixels short of the vertex, so a vertex taken from the last move
            // instead of from the release would show in the path.
            canvas.move(vertices.at(i) - QPointF(3, 3));
            canvas.release(vertices.at(i));
            QCOMPARE(canvas.scene.rubberbandingType(), 12);
        }
        canvas.move(vertices.at(3));
        // The open edge starts at the last clicked vertex C and ends at the mouse position D.
        QCOMPARE(canvas.scene.rubberbandingLineItem()->line(), QLineF(vertices.at(2), vertices.at(3)));
        switch (finish) {
        case RightButton:
            canvas.release(vertices.at(3), Qt::RightButton);
            break;
        case ControlClick:
            canvas.release(vertices.at(3), Qt::LeftButton, Qt::ControlModifier);
            break;
        case ReturnKey:
            QTest::keyClick(&canvas.view, Qt::Key_Return);
            break;
        case EscapeKey:
            QTest::keyClick(&canvas.view, Qt::Key_Escape);
            break;
        }
        // These checks hold for each way of finishing, Escape included: the marker is disarmed and
        // no temporary item is left registered.
        QCOMPARE(canvas.view.markerType(), 0);
        QCOMPARE(canvas.scene.rubberbandingType(), 0);
        QVERIFY(!canvas.scene.rubberbandingLineItem() && !canvas.scene.rubberbandingPathItem());
        if (points == 0) {
            QVERIFY(canvas.drawn().isEmpty());
            return;
        }
        QCOMPARE(canvas.drawn().size(), 1);
        auto* chain = qgraphicsitem_cast<QGraphicsPathItem*>(canvas.drawn().first());
        QVERIFY(chain);
        // The comparison is exact, so it also demands an open chain: closing it back to A would
        // add one more element.
        QCOMPARE(pathPoints(chain->path()), vertices.mid(0, points));
        QVERIFY(chain->isSelected());
        QCOMPARE(chain->pen().joinStyle(), Qt::MiterJoin);
        QVERIFY(chain->brush().style() == Qt::NoBrush);
    }

    void circleThroughTheSecondClick()
    {
        Canvas canvas;
        canvas.arm(69, 7);
        canvas.release(QPointF(100, 100));
        QCOMPARE(canvas.scene.rubberbandingType(), 8);
        // Stretches a small circle first; the final rect must come from the release position and
        // not from this move.
        canvas.move(QPointF(101, 101));
        canvas.release(QPointF(103, 104));
        QCOMPARE(canvas.drawn().size(), 1);
        auto* circle = qgraphicsitem_cast<QGraphicsEllipseItem*>(canvas.drawn().first());
        // From centre (100, 100) to (103, 104) the radius is the root of 9 + 16, so 5, and the
        // rect starts at 95.
        QCOMPARE(circle->rect(), QRectF(95, 95, 10, 10));
        QVERIFY(circle->isSelected());
        QCOMPARE(circle->transformOriginPoint(), circle->boundingRect().center());
        QCOMPARE(circle->pen().width(), 6);
        QCOMPARE(circle->pen().color(), QColor(Qt::red));
        QCOMPARE(canvas.view.markerType(), 0);
        QCOMPARE(canvas.scene.rubberbandingType(), 0);
    }

    void drawnShapes_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("waiting");
        QTest::addColumn<QRectF>("expected");
        // The second click lies 30 to the right and 20 up. The square takes the longer 30 for both
        // sides, so its top is 100 - 30 = 70; rectangle and ellipse span the two clicks and start
        // at 80.
        QTest::newRow("square") << 67 << 3 << QRectF(100, 70, 30, 30);
        QTest::newRow("rectangle") << 68 << 5 << QRectF(100, 80, 30, 20);
        QTest::newRow("ellipse") << 70 << 9 << QRectF(100, 80, 30, 20);
    }

    void drawnShapes()
    {
        QFETCH(int, marker);
        QFETCH(int, waiting);
        QFETCH(QRectF, expected);
        Canvas canvas;
        canvas.arm(marker, waiting);
        canvas.release(QPointF(100, 100));
        QCOMPARE(canvas.scene.rubberbandingType(), waiting + 1);
        // No move is sent before this click, so the final shape has to be computed from the
        // release itself.
        canvas.release(QPointF(130, 80));
        QCOMPARE(canvas.drawn().size(), 1);
        QGraphicsItem* item = canvas.drawn().first();
        if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item))
            QCOMPARE(rect->rect(), expected);
        else
            QCOMPARE(qgraphicsitem_cast<QGraphicsEllipseItem*>(item)->rect(), expected);
        QVERIFY(item->isSelected());
        QCOMPARE(canvas.view.markerType(), 0);
    }

    // Two clicks on the same spot still leave a selectable, movable line instead of being dropped
    // as an empty shape.
    void zeroLengthLineIsKept()
    {
        Canvas canvas;
        canvas.arm(66, 1);
        canvas.release(QPointF(50, 60));
        QCOMPARE(canvas.scene.rubberbandingType(), 2);
        canvas.release(QPointF(50, 60));
        QCOMPARE(canvas.drawn().size(), 1);
        auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(canvas.drawn().first());
        QCOMPARE(line->line(), QLineF(50, 60, 50, 60));
        QVERIFY(line->isSelected());
        QVERIFY(line->flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(canvas.scene.rubberbandingType(), 0);
    }

    void freehandStroke()
    {
        Canvas canvas;
        canvas.arm(72, 13);
        canvas.release(QPointF(10, 10));
        canvas.move(QPointF(20, 15));
        canvas.move(QPointF(30, 12));
        // The release that ends the stroke contributes its position as the last point, after the
        // two from the moves.
        canvas.release(QPointF(40, 20));
        QCOMPARE(canvas.drawn().size(), 1);
        auto* stroke = qgraphicsitem_cast<QGraphicsPathItem*>(canvas.drawn().first());
        QCOMPARE(pathPoints(stroke->path()), (QList<QPointF>{{10, 10}, {20, 15}, {30, 12}, {40, 20}}));
        QCOMPARE(canvas.scene.rubberbandingType(), 0);
        QCOMPARE(canvas.view.markerType(), 0);
    }

    void markerTypeIsZeroAfterEachPlacement_data()
    {
        QTest::addColumn<int>("marker");
        for (int marker : {1, 6, 12, 16, 19, 21, 22, 23, 26, 29, 31, 32, 33, 34, 35, 38, 44, 49, 58, 63})
            QTest::newRow(qPrintable(QString::number(marker))) << marker;
    }

    void markerTypeIsZeroAfterEachPlacement()
    {
        QFETCH(int, marker);
        Canvas canvas;
        canvas.arm(marker);
        canvas.release(QPointF(300, 200));
        QCOMPARE(canvas.drawn().size(), 1);
        QGraphicsItem* item = canvas.drawn().first();
        QVERIFY(item->isSelected());
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        // The origin at the centre makes scaling and rotation turn about the middle of the marker,
        // so it stays where it was placed.
        QCOMPARE(item->transformOriginPoint(), item->boundingRect().center());
        QCOMPARE(canvas.view.markerType(), 0);
        // A second click with no marker armed must add nothing; one arming is good for one
        // placement.
        canvas.release(QPointF(100, 100));
        QCOMPARE(canvas.drawn().size(), 1);
    }

    void symbolsAreColouredMarkers()
    {
        Canvas canvas;
        canvas.scene.setMarkerColor(Qt::blue);
        canvas.arm(40);
        canvas.release(QPointF(300, 200));
        auto* symbol = dynamic_cast<KVZGraphicsTextItem*>(canvas.drawn().value(0));
        QVERIFY(symbol);
        QVERIFY(symbol->isSymbol());
        QCOMPARE(symbol->toPlainText(), QString(QChar(0x2461)));
        // The symbol's size grows with the picture: 32 * 800 / 600 is about 42.7 points.
        QCOMPARE(symbol->font().pointSizeF(), 32 * 800 / 600.0);
        QTextCursor cursor(symbol->document());
        // The colour is read from the last character, because charFormat describes the character
        // before the cursor.
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::blue));
        QCOMPARE(symbol->sceneBoundingRect().center(), QPointF(300, 200));
    }

    void textMarkerWithoutDocumentStaysArmed_data()
    {
        QTest::addColumn<int>("marker");
        QTest::newRow("text") << 65;
        QTest::newRow("own symbol") << 64;
    }

    void textMarkerWithoutDocumentStaysArmed()
    {
        QFETCH(int, marker);
        Canvas canvas;
        canvas.arm(marker);
        canvas.release(QPointF(200, 200));
        QVERIFY(canvas.drawn().isEmpty());
        // The marker stays armed so that the same click works once a text has been entered; an
        // empty document counts as no text.
        QCOMPARE(canvas.view.markerType(), marker);

        std::unique_ptr<QTextDocument> empty(plainDocument(QString()));
        canvas.scene.cloneActualTextDocument(empty.get());
        canvas.release(QPointF(200, 200));
        QVERIFY(canvas.drawn().isEmpty());
        QCOMPARE(canvas.view.markerType(), marker);

        std::unique_ptr<QTextDocument> typed(plainDocument(QStringLiteral("Riss im Sturz")));
        canvas.scene.cloneActualTextDocument(typed.get());
        canvas.scene.setTextBold(true);
        canvas.scene.setTextColor(Qt::darkGreen);
        canvas.scene.setFontSize(36);
        QTextDocument* pending = canvas.scene.getActualTextDocument();
        canvas.release(QPointF(200, 200));
        auto* text = dynamic_cast<KVZGraphicsTextItem*>(canvas.drawn().value(0));
        QVERIFY(text);
        // The item takes over the pending document itself, not another copy. The scene must then
        // let go of its pointer, since it deletes whatever is still pending.
        QCOMPARE(text->document(), pending);
        QCOMPARE(pending->parent(), text);
        QVERIFY(!canvas.scene.getActualTextDocument());
        QCOMPARE(text->isSymbol(), marker == 64);
        QVERIFY(text->bold());
        QCOMPARE(text->color(), QColor(Qt::darkGreen));
        // The item reports the size as it was set, not the 48 points that the factor 800 / 600
        // would make of 36.
        QCOMPARE(text->fontSize(), 36);
        QCOMPARE(text->sceneBoundingRect().center(), QPointF(200, 200));
        QCOMPARE(canvas.view.markerType(), 0);

        QSignalSpy documentGone(pending, &QObject::destroyed);
        // The document goes with its parent, the text item, whose deletion also removes it from
        // the scene.
        delete text;
        QCOMPARE(documentGone.size(), 1);
    }

    void fractionsOfTheClick_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("exact");
        // Exact markers keep the fraction: (100.75, 50.5) at scale 0.5 is (201.5, 101) in the
        // scene. The others cut the click to the whole pixel (100, 50) first and land on (200,
        // 100); rounding would give (202, 102) instead.
        QTest::newRow("circled X") << 31 << true;
        QTest::newRow("asterisk") << 33 << true;
        QTest::newRow("block arrow") << 2 << false;
        QTest::newRow("triangle") << 28 << false;
        QTest::newRow("question mark") << 35 << false;
        QTest::newRow("outlined arrow") << 7 << false;
    }

    void fractionsOfTheClick()
    {
        QFETCH(int, marker);
        QFETCH(bool, exact);
        Canvas canvas(QSize(1200, 900), 0.5);
        const QPointF local(100.75, 50.5);
        canvas.arm(marker);
        canvas.release(local);
        QGraphicsItem* item = canvas.drawn().value(0);
        QVERIFY(item);
        const QPointF expected = exact ? canvas.toScene(local) : canvas.toScene(QPointF(100, 50));
        // Pins the mapped positions to fixed numbers, so a wrong view transform can't shift
        // expectation and result together.
        QCOMPARE(expected, exact ? QPointF(201.5, 101) : QPointF(200, 100));
        QCOMPARE(item->sceneBoundingRect().center(), expected);
    }

    void filledCircleAtTheTruncatedClick()
    {
        Canvas canvas(QSize(1200, 900), 0.5);
        canvas.arm(32);
        canvas.release(QPointF(100.75, 50.5));
        auto* circle = qgraphicsitem_cast<QGraphicsEllipseItem*>(canvas.drawn().value(0));
        QVERIFY(circle);
        // Here the cut happens after mapping: (201.5, 101) becomes (201, 101), and 201 - 16.5 and
        // 101 - 16.5 give the corner of the 33 wide circle. Scaling by 2 about the centre leaves
        // that centre in place.
        QCOMPARE(circle->rect(), QRectF(184.5, 84.5, 33, 33));
        QCOMPARE(circle->scale(), 2.0);
        QCOMPARE(circle->sceneBoundingRect().center(), QPointF(201, 101));
        QCOMPARE(circle->pen().widthF(), 0.0);
    }

    void blockArrowCentredOnTheMappedClick()
    {
        Canvas canvas(QSize(1200, 900), 0.5);
        canvas.arm(1);
        canvas.release(QPointF(123, 77));
        auto* arrow = qgraphicsitem_cast<QGraphicsPolygonItem*>(canvas.drawn().value(0));
        QVERIFY(arrow);
        QCOMPARE(arrow->mapToScene(arrow->boundingRect().center()), QPointF(246, 154));
        QCOMPARE(arrow->scale(), 2.0);
        // Measures the polygon alone, because the item's bounding rect also includes the pen.
        // Local sides of 55 and 35 are doubled by the scale.
        QCOMPARE(arrow->mapRectToScene(arrow->polygon().boundingRect()).size(), QSizeF(110, 70));
        QCOMPARE(arrow->fillRule(), Qt::WindingFill);
        QCOMPARE(arrow->pen().color(), QColor(Qt::white));
        QCOMPARE(arrow->pen().widthF(), 3.0);
        QCOMPARE(arrow->brush().color(), QColor(Qt::red));
        QVERIFY(arrow->isSelected());
    }

    void escapeWithoutMarkerAsksTheWindow()
    {
        Canvas canvas;
        int asked = 0;
        bool boxOpen = true;
        // Stands in for the window: it reports whether a box was open and closes it, so it returns
        // true once and false afterwards.
        canvas.view.setBoxCloser([&] {
            ++asked;
            const bool was = boxOpen;
            boxOpen = false;
            return was;
        });
        canvas.arm(34);
        QTest::keyClick(&canvas.view, Qt::Key_Escape);
        // The first Escape is used up by disarming the marker. The next two reach the closer, and
        // it is asked again even after it has reported that nothing was open.
        QCOMPARE(asked, 0);
        QCOMPARE(canvas.view.markerType(), 0);
        QTest::keyClick(&canvas.view, Qt::Key_Escape);
        QTest::keyClick(&canvas.view, Qt::Key_Escape);
        QCOMPARE(asked, 2);
    }

    void cursorTellsWhetherAClickPlacesSomething()
    {
        Canvas canvas;
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&canvas.view, &enter);
        QVERIFY(!QGuiApplication::overrideCursor());
        canvas.arm(32);
        QApplication::sendEvent(&canvas.view, &enter);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
        QApplication::sendEvent(&canvas.view, &leave);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        QApplication::sendEvent(&canvas.view, &enter);
        canvas.release(QPointF(40, 40));
        // A null override cursor means Qt's cursor stack is empty, so entering, leaving and
        // entering again must not pile up cursors. The stack belongs to the application, and a
        // leftover would carry over into later tests.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // ---- text items ----

    void doubleClickOnASymbolOpensNothing()
    {
        Canvas canvas;
        canvas.arm(36);
        canvas.release(QPointF(300, 200));
        auto* symbol = dynamic_cast<KVZGraphicsTextItem*>(canvas.drawn().value(0));
        QVERIFY(symbol);
        doubleClick(canvas.scene, symbol);
        QVERIFY(KVZDialogs::shown().isEmpty());
    }

    void cancelPutsBackDocumentAndAttributes()
    {
        Canvas canvas;
        KVZGraphicsTextItem* text = placeText(canvas, QStringLiteral("Riss im Estrich"), QPointF(300, 200));
        QVERIFY(text);
        QTextDocument* document = text->document();
        // The handler must be installed before the double click, which returns only when the
        // dialog is done.
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* editor = qobject_cast<KVZTextEditor*>(dialog);
            editor->ui.pushButtonTextBold->click();
            // The colour, like the answer further down, is set before the click that asks for it,
            // since click() runs the connected slots at once.
            KVZDialogs::setNextColor(Qt::green);
            editor->ui.pushButtonTextColor->click();
            editor->getTextEdit()->insertPlainText(QStringLiteral(" und Putz"));
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            editor->ui.pushButtonCancel->click();
            return dialog->result();
        });
        doubleClick(canvas.scene, text);
        QCOMPARE(KVZDialogs::shown().first(), QStringLiteral("KVZTextEditor"));
        // Comparing pointers shows that the item gets its original document back and not an equal
        // copy; the attributes changed in the editor must be undone as well.
        QCOMPARE(text->document(), document);
        QCOMPARE(text->toPlainText(), QStringLiteral("Riss im Estrich"));
        QVERIFY(!text->bold());
        QCOMPARE(text->color(), QColor(Qt::black));
    }

    void okTakesTheNewDocument()
    {
        Canvas canvas;
        KVZGraphicsTextItem* text = placeText(canvas, QStringLiteral("Riss im Estrich"), QPointF(300, 200));
        QVERIFY(text->isSelected());
        // A QPointer turns null when its document is destroyed, so the check after the edit is
        // valid without touching a dangling pointer.
        QPointer<QTextDocument> old = text->document();
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* editor = qobject_cast<KVZTextEditor*>(dialog);
            editor->ui.pushButtonTextUnderline->click();
            // Puts the insertion behind the existing text, which the expected wording depends on.
            editor->getTextEdit()->moveCursor(QTextCursor::End);
            editor->getTextEdit()->insertPlainText(QStringLiteral(" und Putz"));
            editor->ui.pushButtonOk->click();
            return dialog->result();
        });
        doubleClick(canvas.scene, text);
        QVERIFY(old.isNull());
        QCOMPARE(text->toPlainText(), QStringLiteral("Riss im Estrich und Putz"));
        QCOMPARE(text->document()->parent(), text);
        QVERIFY(!canvas.scene.getActualTextDocument());
        QVERIFY(!text->isSelected());
        QVERIFY(text->underlined());
        QTextCursor cursor(text->document());
        cursor.movePosition(QTextCursor::End);
        // The end of the document lies in the newly inserted words, so this shows that they carry
        // the scaled size, 16 * 800 / 600 or about 21.3 points, and the underline set in the
        // editor.
        QCOMPARE(cursor.charFormat().fontPointSize(), 16 * 800 / 600.0);
        QVERIFY(cursor.charFormat().fontUnderline());
    }
};

// The moc file has to be included after the class, because a class with Q_OBJECT defined in a
// source file has no header for moc to process.
KVZ_TEST_MAIN(TstImageEditorDrawing)
#include "tst_imageeditordrawing.moc"
