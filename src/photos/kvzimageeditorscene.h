#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QPointF>
#include <QString>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QTextDocument;

// The image editor's drawing surface: the picture item and the annotations, the
// settings of the next marker and text, the text the text editor last produced, and
// the temporary item of a shape being drawn, which follows the mouse.
//
// Rubberbanding types: 0 nothing in progress; odd values wait for the first click,
// even values follow the mouse: 1/2 line, 3/4 square, 5/6 rectangle, 7/8 circle,
// 9/10 ellipse, 11/12 polygon, 13/14 freehand.
class KVZImageEditorGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    KVZImageEditorGraphicsScene();
    ~KVZImageEditorGraphicsScene() override;

    // The pending copy of the text being typed. The scene owns it until an item takes
    // it; replacing or resetting it deletes it.
    QTextDocument* getActualTextDocument() const { return actualTextDocument; }
    void resetActualTextDocument();
    void cloneActualTextDocument(QTextDocument* document);
    // Hands the pending copy over to the caller (null when there is none).
    QTextDocument* takeActualTextDocument();

    bool textBold() const { return bold; }
    void setTextBold(bool on) { bold = on; }
    bool textItalic() const { return italic; }
    void setTextItalic(bool on) { italic = on; }
    bool textUnderline() const { return underline; }
    void setTextUnderline(bool on) { underline = on; }
    QColor textColor() const { return color; }
    void setTextColor(const QColor& c) { color = c; }
    QString fontFamily() const { return family; }
    void setFontFamily(const QString& f) { family = f; }
    int fontSize() const { return size; }
    void setFontSize(int points) { size = points; }

    QColor markerColor() const { return marker; }
    void setMarkerColor(const QColor& c) { marker = c; }
    int markerLineWidth() const { return lineWidth; }
    void setMarkerLineWidth(int width) { lineWidth = width; }
    double markerBorderWidth() const { return borderWidth; }
    void setMarkerBorderWidth(double width) { borderWidth = width; }
    double defaultMarkerScaleFactor() const { return scaleFactor; }
    void setDefaultMarkerScaleFactor(double factor) { scaleFactor = factor; }

    QGraphicsLineItem* rubberbandingLineItem() const { return lineItem; }
    void setRubberbandingLineItem(QGraphicsLineItem* item) { lineItem = item; }
    QGraphicsRectItem* rubberbandingRectItem() const { return rectItem; }
    void setRubberbandingRectItem(QGraphicsRectItem* item) { rectItem = item; }
    QGraphicsEllipseItem* rubberbandingEllipseItem() const { return ellipseItem; }
    void setRubberbandingEllipseItem(QGraphicsEllipseItem* item) { ellipseItem = item; }
    QGraphicsPathItem* rubberbandingPathItem() const { return pathItem; }
    void setRubberbandingPathItem(QGraphicsPathItem* item) { pathItem = item; }
    int rubberbandingType() const { return type; }
    void setRubberbandingType(int t) { type = t; }
    QPointF getRubberbandingStartPnt() const { return startPoint; }
    void setRubberbandingStartPnt(QPointF p) { startPoint = p; }
    QPointF getRubberbandingEndPnt() const { return endPoint; }
    void setRubberbandingEndPnt(QPointF p) { endPoint = p; }

    // Abandons a drawing in progress: the pending text and every temporary item go,
    // the type becomes 0 and the override cursor is restored.
    void resetTempBuffers();

public slots:
    void slotTextBold(bool on) { setTextBold(on); }
    void slotTextItalic(bool on) { setTextItalic(on); }
    void slotTextUnderline(bool on) { setTextUnderline(on); }
    void slotTextColor(QColor* c) { setTextColor(*c); }
    void slotFontFamily(const QString& f) { setFontFamily(f); }
    void slotFontSize(int points) { setFontSize(points); }

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool followMouse(QPointF p);

    QTextDocument* actualTextDocument = nullptr;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color;
    QString family;
    int size = 16;
    QColor marker = Qt::red;
    int lineWidth = 5;
    double borderWidth = 1.3;
    double scaleFactor = 1.0;
    QGraphicsLineItem* lineItem = nullptr;
    QGraphicsRectItem* rectItem = nullptr;
    QGraphicsEllipseItem* ellipseItem = nullptr;
    QGraphicsPathItem* pathItem = nullptr;
    int type = 0;
    QPointF startPoint;
    QPointF endPoint;
};
