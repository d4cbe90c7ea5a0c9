/*
 * Remembers which widget the focus left for the menu bar and puts it back there when the mouse is
 * pressed elsewhere in the same window. noteFocus() records the widget on the application's focus
 * changes, and eventFilter() uses it at the MenuBar stage. The filter does not take the press,
 * which goes on to its target after the focus has moved.
 */
#include "kvzmenubarfocus.h"

#include "kvzinputfilters.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QMouseEvent>

// Letters go only to the menus the bar already has, so fill the bar first. As its child, this
// object goes with the bar.
KVZMenuBarFocus::KVZMenuBarFocus(QMenuBar* bar) : QObject(bar), bar(bar)
{
    giveMnemonics();
    connect(qApp, &QApplication::focusChanged, this, &KVZMenuBarFocus::noteFocus);
    KVZInputFilters::add(this, KVZInputFilters::Stage::MenuBar);
}

// A menu without a letter gets the first of its title that no other menu has, a word's
// first letter before the others.
void KVZMenuBarFocus::giveMnemonics()
{
    QString taken;
    // A mnemonic reads like "Alt+F", of which the last character is kept; a title without one adds
    // nothing.
    for (const QAction* menu : bar->actions())
        taken += QKeySequence::mnemonic(menu->text()).toString().right(1);
    for (QAction* menu : bar->actions()) {
        QString title = menu->text();
        if (!QKeySequence::mnemonic(title).isEmpty())
            continue;
        int letter = -1;
        // The first pass tries only letters that start a word, the second any letter. With D
        // taken, "Datei" finds nothing in the first pass and A in the second, and becomes
        // "D&atei".
        for (const bool wordStart : {true, false}) {
            for (int i = 0; i < title.size() && letter < 0; ++i) {
                const bool startsWord = i == 0 || !title.at(i - 1).isLetter();
                if (title.at(i).isLetter() && (startsWord || !wordStart) &&
                    !taken.contains(title.at(i).toUpper()))
                    letter = i;
            }
        }
        if (letter < 0)
            continue;
        taken += title.at(letter).toUpper();
        menu->setText(title.insert(letter, QLatin1Char('&')));
    }
}

void KVZMenuBarFocus::noteFocus(QWidget* old, QWidget* now)
{
    // Focus coming from no widget or from another window leaves the earlier note as it is.
    if (now == bar && old && old != bar && old->window() == bar->window())
        left = old;
}

bool KVZMenuBarFocus::eventFilter(QObject* watched, QEvent* event)
{
    // An open menu deals with the click itself.
    if (event->type() != QEvent::MouseButtonPress || QApplication::focusWidget() != bar || !left ||
        QApplication::activePopupWidget() || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* target = static_cast<QWidget*>(watched);
    // A press on the bar or inside it keeps the keyboard mode, and a field now hidden or disabled
    // gets no focus.
    if (target->window() == bar->window() && target != bar && !bar->isAncestorOf(target) &&
        left->isVisible() && left->isEnabled())
        left->setFocus(Qt::MenuBarFocusReason);
    return QObject::eventFilter(watched, event);
}
