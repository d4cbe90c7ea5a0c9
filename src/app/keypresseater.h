#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class QWidget;

// Application-wide filter, from its making to its end (KVZInputFilters): a key or an input
// method's text that changes what a field of the main window's report editor, or of a window
// opened from it that edits the diary (an editing dialog, a window of cells), shows counts as a
// change of the open document. The field's value (KVZShownValue) is noted as the key reaches it
// and compared once the key has been handled: before the next input, or when the event loop
// turns. A key at a pop-up (a field's list, a list box's entries, a field's menu) is the field's.
// Keys that change nothing (a list or the time picker opened and closed, Return in a line,
// Ctrl+Z with nothing to undo) and keys in the docks, menus, message boxes, file dialogs and the
// dialogs that only choose (what to print, export or import) leave the document unmarked.
// A window that a key opens and that sets the field itself once it is left (a picker) marks
// what it changes. The key itself goes on unchanged.
class KeyPressEater : public QObject
{
    Q_OBJECT
public:
    explicit KeyPressEater(QWidget* window, QObject* parent = nullptr);
    ~KeyPressEater() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void note(QWidget* field);
    void markIfChanged();

    QPointer<QWidget> window;
    QPointer<QWidget> noted;
    QVariant valueBefore;
};
