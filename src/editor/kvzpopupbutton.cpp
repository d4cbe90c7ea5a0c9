#include "kvzpopupbutton.h"

#include <QStyle>
#include <QToolButton>

namespace KVZPopupButton {
QToolButton* create(QWidget* field)
{
    auto* button = new QToolButton(field);
    button->setArrowType(Qt::DownArrow);
    button->setCursor(Qt::ArrowCursor);
    // Mouse only: Tab passes on to the next field, and no key meant for that field
    // lands on the button and so in this field.
    button->setFocusPolicy(Qt::NoFocus);
    button->show();
    return button;
}

void place(QToolButton* button, QWidget* field)
{
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    button->resize(14, field->height() - 1 - 2 * frame);
    button->move(field->width() - button->width() - frame, frame + 1);
}
} // namespace KVZPopupButton
