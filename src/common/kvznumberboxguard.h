#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

class QAbstractButton;
class QAbstractSpinBox;
class QDialog;
class QFocusEvent;

// Keeps the user in a dialog's number box while it holds a text it cannot read as typed
// (KVZNumberBox): Tab, Return and a click elsewhere (the dialog's OK too) bring the
// invalid-value warning, and the box keeps the text and the focus for the correction.
// Escape, the window's close button and the dialog's discarding button go on as ever.
class KVZNumberBoxGuard : public QObject
{
    Q_OBJECT
public:
    // Guards the number boxes of the dialog; KVZDialogs::exec does it for every dialog.
    static void guard(QDialog* dialog);
    // Marks the button that throws the dialog's input away (its Cancel): a box left for
    // it goes back to the value it had before the typing, without a word.
    static void setDiscarding(QAbstractButton* button);

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    class PressSwallower;

    explicit KVZNumberBoxGuard(QDialog* dialog);
    bool refuseLeaving(QAbstractSpinBox* box, const QFocusEvent* event);

    // The value each box had when the focus came into it with a readable text.
    QHash<const QObject*, QVariant> valuesBefore;
    PressSwallower* swallower;
};
