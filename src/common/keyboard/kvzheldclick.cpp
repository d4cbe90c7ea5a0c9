/*
 * Swallows the next mouse press through one application-wide filter, armed until that press or the
 * next turn of the event loop, whichever comes first.
 */
#include "kvzheldclick.h"

#include "kvzinputfilters.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {
class PressTaker : public QObject
{
public:
    using QObject::QObject;

    void arm()
    {
        KVZInputFilters::add(this, KVZInputFilters::Stage::InFront);
        // The press follows the focus change at once.
        QTimer::singleShot(0, this, [this] { KVZInputFilters::remove(this); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The second press of a double click arrives as MouseButtonDblClick, so it counts as a
        // press too.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        KVZInputFilters::remove(this);
        return true;
    }
};
} // namespace

namespace KVZHeldClick {
void holdPress()
{
    static PressTaker* taker = new PressTaker(qApp);
    taker->arm();
}
} // namespace KVZHeldClick
