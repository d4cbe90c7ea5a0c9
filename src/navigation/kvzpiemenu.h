#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

// A circular popup of icon items on a ring between an inner and an outer
// radius. An item is chosen by the angle and the distance of the click from the
// centre; a disabled item, the hole and the outside choose nothing.
class KVZPieMenu : public QWidget
{
    Q_OBJECT
public:
    KVZPieMenu(const QString& title, QWidget* parent, int innerRadius = 10, int outerRadius = 90);

    // Adds an item calling the receiver's slot (SLOT(...)) when chosen; returns its index.
    int insertItem(const QIcon& icon, QObject* receiver, const char* member);
    int count() const { return items.size(); }
    void setItemEnabled(int index, bool enabled);
    bool isItemEnabled(int index) const;
    int innerRadius() const { return inner; }
    int outerRadius() const { return outer; }

    // Shows the menu centred on a global position.
    void popup(const QPoint& globalPos);
    // The item under a point relative to the centre; -1 for none.
    int itemAt(const QPoint& fromCentre) const;
    // Calls the item's slot when it is enabled, then closes the menu.
    void activateItem(int index);

signals:
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Item
    {
        QIcon icon;
        QPointer<QObject> receiver;
        QByteArray member;
        bool enabled = true;
    };
    QPoint centre() const { return QPoint(outer, outer); }

    QList<Item> items;
    int inner;
    int outer;
};
