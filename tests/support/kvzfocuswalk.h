#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace KvzTest {
// Walks the focus through a window by a key, as the user does, and sees whether each stop
// shows its focus: its picture while it has the focus must differ from its picture once the
// focus went on. The widget holding the focus at the start counts as a stop once a key has
// moved the focus in its window (the styles draw no focus before); the last stop reached
// keeps the focus and is not compared.
class FocusWalk
{
public:
    // Names the stops, by default by their object names.
    explicit FocusWalk(std::function<QString(QWidget*)> name = {});

    // Presses the key (Qt::Key_Backtab with Shift) until the stop named `end` is reached,
    // the focus stays where it is (a formatted text types the Tab) or `presses` keys went;
    // answers the stops reached.
    QStringList walk(Qt::Key key, const QString& end, int presses);
    // The stops that looked the same with the focus and without it, each once.
    QStringList unseen() const { return unseenStops; }

private:
    void arrive(QWidget* widget);

    std::function<QString(QWidget*)> name;
    QPointer<QWidget> focused;
    QImage face;
    QStringList unseenStops;
};
} // namespace KvzTest
