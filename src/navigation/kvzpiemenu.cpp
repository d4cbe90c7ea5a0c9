/*
 * Draws icons on a ring and turns a mouse release into the choice of one item. itemAt() and
 * paintEvent() share one geometry, with angles counted clockwise from the top and equal slices,
 * and must be changed together or clicks will miss the icons. A release goes through itemAt() to
 * activateItem(), which closes the menu, emits the signal and then calls the stored slot.
 */
#include "kvzpiemenu.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

KVZPieMenu::KVZPieMenu(const QString& title, QWidget* parent, int innerRadius, int outerRadius)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), inner(innerRadius), outer(outerRadius)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_TranslucentBackground);
    // The odd size gives the circle a true middle pixel: with the outer radius 90 the widget is
    // 181 wide and its centre is (90, 90).
    setFixedSize(2 * outer + 1, 2 * outer + 1);
}

int KVZPieMenu::insertItem(const QIcon& icon, QObject* receiver, const char* member)
{
    Item item;
    item.icon = icon;
    item.receiver = receiver;
    item.member = member;
    items << item;
    update();
    return items.size() - 1;
}

void KVZPieMenu::setItemEnabled(int index, bool enabled)
{
    if (index >= 0 && index < items.size())
        items[index].enabled = enabled;
    update();
}

bool KVZPieMenu::isItemEnabled(int index) const
{
    return index >= 0 && index < items.size() && items.at(index).enabled;
}

void KVZPieMenu::popup(const QPoint& globalPos)
{
    move(globalPos - centre());
    show();
}

// Item 0 starts at twelve o'clock; items follow clockwise, each an equal slice.
int KVZPieMenu::itemAt(const QPoint& fromCentre) const
{
    if (items.isEmpty())
        return -1;
    // Both radii count as part of the ring.
    const double distance = std::hypot(double(fromCentre.x()), double(fromCentre.y()));
    if (distance < inner || distance > outer)
        return -1;
    // The swapped arguments and the negated y, which grows downwards in a widget, put zero at the
    // top and make angles grow clockwise. The left half comes out negative and is shifted to 180
    // to 360.
    double angle = qRadiansToDegrees(std::atan2(double(fromCentre.x()), double(-fromCentre.y())));
    if (angle < 0)
        angle += 360.0;
    const double slice = 360.0 / items.size();
    // Half a slice is added because an icon sits in the middle of its slice. With four items, 350
    // degrees gives (350 + 45) / 90 = 4.38, so 4, which the remainder wraps to item 0.
    const int index = int((angle + slice / 2.0) / slice) % items.size();
    return index;
}

void KVZPieMenu::activateItem(int index)
{
    // The popup is hidden before the slot runs, so a dialog opened by the slot does not compete
    // with it.
    hide();
    if (!isItemEnabled(index))
        return;
    const Item& item = items.at(index);
    emit activated(index);
    // The guarded pointer turns null when the receiver is destroyed, and the item then only emits
    // the signal.
    if (item.receiver && !item.member.isEmpty()) {
        // SLOT() names start with a code digit; invokeMethod wants the bare name.
        QByteArray name = item.member.mid(1);
        // "1open()" has become "open()" and is cut to "open"; the slot is called without
        // arguments.
        name.truncate(name.indexOf('('));
        QMetaObject::invokeMethod(item.receiver, name.constData(), Qt::DirectConnection);
    }
}

void KVZPieMenu::mouseReleaseEvent(QMouseEvent* event)
{
    const int index = itemAt(event->pos() - centre());
    if (index < 0 || !isItemEnabled(index)) {
        hide();
        return;
    }
    activateItem(index);
}

void KVZPieMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawEllipse(centre(), outer, outer);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre(), inner, inner);
    if (items.isEmpty())
        return;
    const double slice = 360.0 / items.size();
    const double radius = (inner + outer) / 2.0;
    // With the default radii the icons are 36 pixels wide and their centres lie 50 from the
    // middle. On a narrow ring they do not shrink below 16.
    const int iconSize = qMax(16, int((outer - inner) * 0.45));
    for (int i = 0; i < items.size(); ++i) {
        const double angle = qDegreesToRadians(i * slice);
        // For the second of four items the angle is 90 degrees, which places it at (140, 90),
        // right of the centre.
        const QPointF at(centre().x() + radius * std::sin(angle), centre().y() - radius * std::cos(angle));
        const QRect box(int(at.x()) - iconSize / 2, int(at.y()) - iconSize / 2, iconSize, iconSize);
        items.at(i).icon.paint(&painter, box, Qt::AlignCenter,
                               items.at(i).enabled ? QIcon::Normal : QIcon::Disabled);
    }
}
