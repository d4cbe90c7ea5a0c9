/*
 * Swallows the bus event EVENT_EDITORS_ENABLED and passes other custom events to the base class.
 */
#include "kvzadresstableview.h"

#include "kzevent.h"
#include "kzeventscontroller.h"

void KVZAdressTableView::customEvent(QEvent* event)
{
    auto* bus = dynamic_cast<KzEvent*>(event);
    if (bus && bus->number() == EVENT_EDITORS_ENABLED)
        return;
    KVZTableView::customEvent(event);
}
