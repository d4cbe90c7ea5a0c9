#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QDialog;

// Where the keys start when a window opens: Return gives a dialog's main action, and the
// focus is on the first field or choice, drawn as keyboard focus from the start, so that
// the arrow keys and typing go where the screen shows them going.
namespace KVZOpeningFocus {
// A dialog that names no default button gets its button that takes the input (OK, Yes:
// KVZButtonRole); one whose focus is on no shown field or choice gets it on its first.
// KVZDialogs::exec calls it for every dialog.
void prepare(QDialog* dialog);

// For a window that puts its saved choices back when it is shown, after the focus was
// placed: a focus left on an exclusive choice goes to the one now chosen, a focus on a field
// no longer shown to the first field.
void followChoices(QWidget* window);

// The first widget inside area, in the order Tab goes, that takes typing or a choice: shown,
// enabled, no command button and no page tab; of exclusive choices the one chosen. Null for
// none.
QWidget* firstField(QWidget* area);

// Has the window of area draw its focus from the start and gives the first field inside
// area the focus; false when area has none.
bool focusFirstField(QWidget* area);

// The widget with the focus and its parents, innermost first, as a dialog opens.
using Origin = QList<QPointer<QWidget>>;
Origin origin();

// When a dialog or a box has closed, the keys go back where they were before it opened: to
// the widget of origin, or where that is gone or hidden (a cell's editor closed meanwhile) to
// the nearest of its parents that takes the focus (the cell's table), its window active and
// drawing the focus. Another window that came up meanwhile keeps the keys; the window of
// origin has its focus back for when the user returns there. The one way the focus goes back:
// after a dialog, a box or a form (closed), and where a save built the report's views anew
// (closed null).
void giveBack(const Origin& origin, const QWidget* closed);
// The widget the focus went back to last, while it is shown: where the keys go while its window
// is not yet active again.
QWidget* givenBack();
} // namespace KVZOpeningFocus
