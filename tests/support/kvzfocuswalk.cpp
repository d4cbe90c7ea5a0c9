#include "kvzfocuswalk.h"

#include "kvztestsupport.h"

namespace KvzTest {
FocusWalk::FocusWalk(std::function<QString(QWidget*)> name)
    : name(name ? std::move(name) : [](QWidget* widget) { return widget->objectName(); })
{
    // A blinking caret could be off when a text's picture is taken.
    QApplication::setCursorFlashTime(0);
}

void FocusWalk::arrive(QWidget* widget)
{
    focused = widget;
    // A focus that no key moved is drawn by no style: such a start is not judged.
    const bool byKeys = widget && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    face = byKeys ? widget->grab().toImage() : QImage();
}

QStringList FocusWalk::walk(Qt::Key key, const QString& end, int presses)
{
    QStringList reached;
    arrive(QApplication::focusWidget());
    for (int press = 0; press < presses && focused; ++press) {
        pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        if (now == focused)
            break;
        const QString left = name(focused);
        if (!face.isNull() && focused->grab().toImage() == face && !unseenStops.contains(left))
            unseenStops << left;
        arrive(now);
        if (!now)
            break;
        reached << name(now);
        if (reached.constLast() == end)
            break;
    }
    return reached;
}
} // namespace KvzTest
