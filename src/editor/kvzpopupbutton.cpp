#include "kvzpopupbutton.h"

#include <QCursor>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

namespace {
// Clicks the button on the field's keys that open a drop-down.
class OpeningKeys : public QObject
{
public:
    explicit OpeningKeys(QToolButton* button) : QObject(button), button(button) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !button->isEnabled())
            return false;
        if (!KVZPopupButton::opensPopup(*static_cast<QKeyEvent*>(event)))
            return false;
        button->click();
        return true;
    }

private:
    QToolButton* button;
};
} // namespace

namespace KVZPopupButton {
QToolButton* create(QWidget* field)
{
    auto* button = new QToolButton(field);
    button->setArrowType(Qt::DownArrow);
    button->setCursor(Qt::ArrowCursor);
    // Mouse only: Tab passes on to the next field, and no key meant for that field
    // lands on the button and so in this field.
    button->setFocusPolicy(Qt::NoFocus);
    field->installEventFilter(new OpeningKeys(button));
    button->show();
    return button;
}

void place(QToolButton* button, QWidget* field)
{
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    button->resize(14, field->height() - 1 - 2 * frame);
    button->move(field->width() - button->width() - frame, frame + 1);
}

QPoint popupPosition(const QToolButton* button, const QWidget* field)
{
    const QPoint mouse = QCursor::pos();
    if (button->rect().contains(button->mapFromGlobal(mouse)))
        return mouse;
    return field->mapToGlobal(field->rect().bottomLeft());
}

void refocus(QWidget* field)
{
    field->activateWindow();
    field->setFocus(Qt::PopupFocusReason);
}

bool opensPopup(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}
} // namespace KVZPopupButton
