#pragma once

#include "kvzfrontwindow.h"

class QKeyEvent;
class QMessageBox;

// The keys of a box of the program's (KVZMessageBox) while it shows, in front without the
// toolkit's modality. Only the keys that answer it reach it: Return, Escape, Alt with a
// mnemonic, the keys that move its focus, and Space on a button the user moved the focus to.
// What else is typed at it, and what is typed at the windows under it, waits (KVZHeldKeys) and
// goes on where it was typed once the box is answered: a box that comes up in the middle of
// typing takes no key away.
class KVZBoxKeys : public KVZFrontWindow
{
    Q_OBJECT
public:
    explicit KVZBoxKeys(QMessageBox& box);
    ~KVZBoxKeys() override;

    // Whether the widget is in a box of the program's or of the toolkit's.
    static bool isInABox(const QWidget* widget);
    // Whether a key pressed at a widget of a box is for the box: not a typed character nor
    // Backspace or Delete, and Space only where the user moved the focus within the box (Tab,
    // the arrow keys, a click). The toolkit's own boxes keep to it too
    // (KVZMessageBox::takeAltInEveryBox).
    static bool answers(const QWidget* receiver, const QKeyEvent& key);
    // Notes on a widget of a box that the user gave it the focus.
    static void noteFocus(QObject* receiver, const QEvent* event);

protected:
    void typedBehind(QWidget* receiver, QEvent* typed) override;
    bool atTheWindow(QWidget* receiver, QEvent* event) override;
    void comesUp() override;
    void goes() override;

private:
    QPointer<QWidget> typedAt;
    bool holding = false;
};
