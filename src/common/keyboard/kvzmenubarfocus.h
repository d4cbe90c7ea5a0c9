#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

// Alt tapped, or a menu opened and closed by Escape, leaves the menu bar with the focus. The
// toolkit gives the focus back only on a key or a click on a widget that takes the focus; a
// click elsewhere in the window (a tool bar button, a label) left the keys going nowhere.
// Such a click now gives the focus back to the field the user left, before the click acts.
// Each menu gets a letter of its title that opens it, underlined, so that a letter typed
// after Alt (or with it) opens its menu.
class KVZMenuBarFocus : public QObject
{
    Q_OBJECT
public:
    explicit KVZMenuBarFocus(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteFocus(QWidget* old, QWidget* now);
    void giveMnemonics();

    QMenuBar* bar;
    QPointer<QWidget> left; // the field the focus came from
};
