#pragma once

#include <QRect>

class QDockWidget;
class QWidget;

// Where a floating dock of the main window opens: beside a panel of the window (its anchor),
// on the side toward the window's middle and as tall as the panel, inside the window; over
// the panel only where the window leaves no room beside it.
namespace KVZFloatingDock {
// The dock's frame for its size beside the anchor, all in screen coordinates; an anchor
// without width stands for the window's right edge.
QRect besideAnchor(const QSize& size, const QRect& anchor, const QRect& window);

// Whether the dock opens for typing: it has the keyboard at its first field, the field's text
// selected, and the keys typed between the command and its focus go there.
enum class Keys
{
    Left,
    Taken
};

// Shows the dock; a floating dock is placed beside the anchor the first time (without a shown
// anchor at the window's right edge), later it opens where the user left it.
void open(QDockWidget* dock, const QWidget* anchor, Keys keys = Keys::Left);
} // namespace KVZFloatingDock
