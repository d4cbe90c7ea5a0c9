/*
 * Sorts event types by a fixed list and keeps no state.
 */
#include "kvzuserinput.h"

bool kvzIsInputBesideKeys(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
    case QEvent::Shortcut:
    case QEvent::Close:
        return true;
    // Key events end here, and so do plain mouse moves, although touch updates count as input.
    default:
        return false;
    }
}
