#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// A window in front of the program's windows that were open before it, holding them back
// without the toolkit's modality: modality drops the keys typed at them while the window comes
// up. It keeps from them what modality would (clicks, the wheel, drops, shortcuts, the window
// system's close requests) and gives the keys typed at them to typedBehind(). A click on one
// of them, or one of them taken up, brings the window back to the front with the focus; the
// window stays above the one in front when it came (its transient parent, which the window
// manager keeps it over) and gives the focus back there when it goes. Windows opened since (a
// question over it) take their input as usual.
class KVZFrontWindow : public QObject
{
    Q_OBJECT
public:
    ~KVZFrontWindow() override;

    // The window in front that came last and shows; null for none.
    static QWidget* shown();

protected:
    // Holds back from now on with fromNow (a window opened by a key, coming up), else while
    // the window shows.
    KVZFrontWindow(QWidget* window, bool fromNow);

    // A key press or an input method's text typed at a window held back.
    virtual void typedBehind(QWidget* receiver, QEvent* typed) = 0;
    // An event at the window itself while it holds; true takes it from the window.
    virtual bool atTheWindow(QWidget* receiver, QEvent* event);
    // The window shows; it is gone.
    virtual void comesUp() {}
    virtual void goes() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Answers an input method's query that the widget takes its text: a dead key or a letter
    // composed by the input method comes as that text, held or handed on like a key.
    static void takesInputMethod(QEvent* query);

private:
    bool holds() const;
    bool holdsBack(const QWidget* receiver) const;
    bool behind(QWidget* receiver, QEvent* event);
    void showInFront();
    void bringToFront();
    void giveTheFocusBack();

    QPointer<QWidget> window;
    QList<QPointer<QWidget>> windowsBehind;
    QPointer<QWidget> cameFrom;
    const bool fromNow;
};
