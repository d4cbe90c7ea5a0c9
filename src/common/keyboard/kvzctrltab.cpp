#include "kvzctrltab.h"

#include <QKeyEvent>
#include <QTabWidget>

namespace KVZCtrlTab {
bool is(const QKeyEvent& key, bool* forward)
{
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!tab || others != Qt::ControlModifier)
        return false;
    if (forward)
        *forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    return true;
}

bool turnsPage(const QWidget* widget)
{
    // The key goes up from the widget to its window, as far as one takes it.
    for (const QWidget* w = widget; w && !w->isWindow();) {
        w = w->parentWidget();
        const auto* pages = qobject_cast<const QTabWidget*>(w);
        for (int page = 0; pages && page < pages->count(); ++page) {
            if (page != pages->currentIndex() && pages->isTabEnabled(page))
                return true;
        }
    }
    return false;
}
} // namespace KVZCtrlTab
