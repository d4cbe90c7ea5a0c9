#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

class QAbstractButton;
class QAbstractSpinBox;
class QDialog;
class QFocusEvent;

// Keeps the user in a dialog's number box while it holds a text it cannot read as typed
// (KVZNumberBox): Tab, Return and a click elsewhere (on a button that takes the input
// too, KVZButtonRole) bring the invalid-value warning, and the box keeps the text and the
// focus for the correction. Escape, the window's close button and a button that leaves
// the input (Cancel, the defaults, help) go on as ever; the box is back at the value it
// had before the typing then.
// A mnemonic of the dialog's buttons moves the focus to its button before it presses
// it (at once, KVZMessageBox::pressAtOnce), as a click does, so that a box, a cell or a
// field holding such a text holds it alike.
class KVZNumberBoxGuard : public QObject
{
    Q_OBJECT
public:
    // Guards the number boxes and buttons of the dialog; KVZDialogs::exec does it for
    // every dialog.
    static void guard(QDialog* dialog);

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    explicit KVZNumberBoxGuard(QDialog* dialog);
    bool boxEvent(QAbstractSpinBox* box, QEvent* event);
    bool refuseLeaving(QAbstractSpinBox* box, const QFocusEvent* event);

    // The value each box had when the focus came into it with a readable text.
    QHash<const QObject*, QVariant> valuesBefore;
};
