/*
 * Filters the events of a tab widget and its tab bar, and has the completer learn the text of the
 * page in front just before a click or key changes the page. The filter takes nothing for itself:
 * the event goes on, so the toolkit still does the switching.
 */
#include "kvzpageswitchlearning.h"

#include "kvzcompleter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {
// Looks at direct children only, so a tab bar nested inside one of the pages is not found instead.
QTabBar* barOf(const QTabWidget* pages)
{
    return pages->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

KVZPageSwitchLearning::KVZPageSwitchLearning(QTabWidget* pages) : QObject(pages), pages(pages)
{
    pages->installEventFilter(this);
    barOf(pages)->installEventFilter(this);
}

bool KVZPageSwitchLearning::eventFilter(QObject* watched, QEvent* event)
{
    // A filter runs before the widget handles the event, so currentWidget() is still the page
    // being left.
    if (switchesPage(watched, event))
        KVZCompleter::EditedText(pages->currentWidget()).learn();
    return QObject::eventFilter(watched, event);
}

// A left click on another tab that can be shown; Ctrl+Tab or Ctrl+Shift+Tab that no field took,
// with another page to go to.
bool KVZPageSwitchLearning::switchesPage(const QObject* watched, const QEvent* event) const
{
    const QTabBar* bar = barOf(pages);
    if (watched == bar && event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<const QMouseEvent*>(event);
        // tabAt() gives -1 for a click beside the tabs.
        const int tab = bar->tabAt(click->pos());
        return click->button() == Qt::LeftButton && tab >= 0 && tab != bar->currentIndex() &&
               bar->isTabEnabled(tab);
    }
    if (watched != pages || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
        !(key->modifiers() & Qt::ControlModifier))
        return false;
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (tab != bar->currentIndex() && bar->isTabEnabled(tab))
            return true;
    }
    return false;
}
