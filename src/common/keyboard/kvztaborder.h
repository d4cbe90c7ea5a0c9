#pragma once

#include <QList>

class QTabWidget;
class QWidget;

// The order in which Tab goes through a window's widgets, for widgets made of parts: a
// table with its buttons, a formatted text with its tool bar, a calendar with its days.
// The toolkit moves a widget alone in the order; these keep its parts with it.
namespace KVZTabOrder {
// The widget and the widgets inside it that can take the focus, in the order Tab reaches
// them; a widget whose focus goes to one of its parts (its focus proxy) is left out, and
// goes right before that part wherever the part is put.
QList<QWidget*> parts(QWidget* widget);

// Puts the widget with its parts after `before` in the tab order, keeping their own order.
// Answers the last of them, for the widget after it.
QWidget* follow(QWidget* before, QWidget* widget);

// Puts the widgets, each with its parts, one after the other in the tab order.
void chain(const QList<QWidget*>& widgets);

// A click on a tab puts the focus on the first of the stops that its page shows and that
// can take it, as Tab into the page does.
void enterPageOnClick(QTabWidget* pages, const QList<QWidget*>& stops);
} // namespace KVZTabOrder
