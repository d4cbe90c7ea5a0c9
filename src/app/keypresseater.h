#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Application-wide filter: a key press that may change a value (kvzChangesNothing) or an
// input method's text that reaches an editing widget of the main window (its editor, report
// list and docks, floating ones too) or of a dialog opened from it counts as a change of the
// open document. Keys in menus, message boxes and file dialogs, and keys at widgets that cannot
// edit (a read-only view, a push button), change nothing. The key itself goes on unchanged.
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
