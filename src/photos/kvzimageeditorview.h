#pragma once

#include <QGraphicsView>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <optional>

class KVZImageEditorGraphicsScene;
class QGraphicsItem;

// The image editor's drawing view. The window arms a marker type on it (1 to 72,
// 0 for none); the next mouse release places that marker or builds the shape drawn
// with one or more clicks. Escape abandons a marker or shape, Return finishes a
// polygon or freehand stroke as far as drawn.
class KVZImageEditorGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit KVZImageEditorGraphicsView(QWidget* parent = nullptr);

    // The view also needs the scene set through setScene.
    void setActScene(KVZImageEditorGraphicsScene* scene) { editorScene = scene; }
    void setMarkerType(int type);
    int markerType() const { return marker; }
    // Drops the marker and any shape in progress.
    void abortMarkerCreation();

    // Whether a text or own symbol typed in the text editor still waits for the click that
    // places it.
    bool hasWaitingText() const;
    // Places the waiting text with its centre on the scene point, as that click would.
    void placeWaitingText(QPointF at);
    // Where the user last clicked into the picture with no tool armed, in scene
    // coordinates; none before such a click.
    std::optional<QPointF> lastFreeClick() const { return freeClick; }

    QPolygonF createMarkerPolygon(int markerType) const;
    // The outline of types 5-8, 31 and 33 in scene coordinates.
    QPainterPath createMarkerPainterPath(int markerType, QPointF viewPos) const;

    // What Escape does when no marker is chosen: the window closes its pop-up boxes
    // and answers whether one was open (the key then goes no further).
    void setBoxCloser(std::function<bool()> closer) { boxCloser = std::move(closer); }

signals:
    // The armed marker changed: a tool armed it, or it was placed, finished or dropped.
    void markerTypeChanged(int type);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeMarker(QMouseEvent* event);
    void placeText(QPointF at);
    void placeCharacterSymbol(QPointF at);
    void drawLine(QPointF at);
    void drawRect(QPointF at);
    void drawCircle(QPointF at, bool circle);
    void drawPolyline(QPointF at, bool finish, bool rightButton);
    void drawFreehand(QPointF at);
    void finishPath(bool withEdge);
    void finishMarker();
    void finishShape();
    QPen shapePen(Qt::PenJoinStyle join) const;

    KVZImageEditorGraphicsScene* editorScene = nullptr;
    int marker = 0;
    std::optional<QPointF> freeClick;
    std::function<bool()> boxCloser;
};
