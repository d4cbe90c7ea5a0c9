#pragma once

#include <QColor>
#include <QGraphicsTextItem>
#include <QString>

class KVZImageEditorGraphicsScene;
class QTextDocument;

// A text or symbol annotation of the image editor. It remembers the attributes it was
// typed with, which seed the text editor when the item is double-clicked; what it
// shows is its document, whose formats carry the styling.
class KVZGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    KVZGraphicsTextItem();

    void setScene(KVZImageEditorGraphicsScene* scene) { editorScene = scene; }
    QColor color() const { return textColor; }
    void setColor(const QColor& c) { textColor = c; }
    bool bold() const { return isBold; }
    void setBold(bool on) { isBold = on; }
    bool italic() const { return isItalic; }
    void setItalic(bool on) { isItalic = on; }
    bool underlined() const { return isUnderlined; }
    void setUnderlined(bool on) { isUnderlined = on; }
    QString fontFamily() const { return family; }
    void setFontFamily(const QString& f) { family = f; }
    int fontSize() const { return size; }
    void setFontSize(int points) { size = points; }
    bool isSymbol() const { return symbol; }
    void setSymbol(bool on) { symbol = on; }

    // Shows the document, its box fitted to the text, and owns it from now on; a
    // document it owned before is freed.
    void takeDocument(QTextDocument* document);
    // The same, with the text's centre left where it was on the picture.
    void takeDocumentKeepingCentre(QTextDocument* document);

public slots:
    void slotTextFontFamily(const QString& f) { setFontFamily(f); }
    void slotTextFontSize(int points) { setFontSize(points); }
    void slotTextColor(QColor* c) { setColor(*c); }
    void slotTextBold(bool on) { setBold(on); }
    void slotTextItalic(bool on) { setItalic(on); }
    void slotTextUnderline(bool on) { setUnderlined(on); }
    void slotTextDocumentChanged(QTextDocument* document);

protected:
    // Opens the text editor on the item; symbols are not edited, texts never in place.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    KVZImageEditorGraphicsScene* editorScene = nullptr;
    QColor textColor;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    QString family;
    int size = 16;
    bool symbol = false;
};
