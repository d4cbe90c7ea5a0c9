#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Application-wide filter, from its making to its end (KVZInputFilters): a key press that may change a value
// (kvzChangesNothing) or an input method's text that reaches an editing widget of the main window's report
// editor or of a window opened from it that edits the diary (an editing dialog, a window of cells) counts as
// a change of the open document. Keys in the docks, menus, message boxes, file dialogs and the
// dialogs that only choose (what to print, export or import), and keys at widgets that cannot
// edit (a read-only field or view, a finished report's table, a push button), change nothing.
// The key itself goes on unchanged.
class KeyPressEater : public QObject
{
    Q_OBJECT
public:
    explicit KeyPressEater(QWidget* window, QObject* parent = nullptr);
    ~KeyPressEater() override;

    // Whether a key press that reaches the receiver can change the diary shown in the window.
    static bool editsDiary(const QWidget* receiver, const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window;
};
