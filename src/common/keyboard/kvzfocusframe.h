#pragma once

class QPainter;
class QRect;
class QWidget;

// The style's focus frame, for widgets that draw their own face: drawn as the style draws
// the frame of its own widgets, only while the widget has the focus and the keys moved it.
namespace KVZFocusFrame {
void draw(QPainter& painter, const QWidget* widget, const QRect& rect);
} // namespace KVZFocusFrame
