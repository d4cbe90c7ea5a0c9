#pragma once

#include <QList>

class QAbstractItemView;
class QWidget;

// The cell editors still open in the item views of a window, or of a part of one: the editor
// of each view's current cell (the program opens no persistent ones). A way out of a dialog
// finds them with their text unwritten.
namespace KVZOpenCellEditors {
// The editors themselves.
QList<QWidget*> of(const QWidget* window);
// Writes each one's text into its cell, as leaving the cell would; they stay open.
void commit(QWidget* window);
// Writes them as commit() does; then each view that takes back a row it added for typing
// that got none (a dropUntouchedRow() slot) does so, as leaving the view would.
void leave(QWidget* window);
// Closes them without writing.
void close(QWidget* window);
// The view whose open cell editor the widget is or is in; null for a widget in no cell editor.
QAbstractItemView* viewOf(const QWidget* widget);
} // namespace KVZOpenCellEditors
