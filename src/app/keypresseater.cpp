#include "keypresseater.h"

#include "kvzdocument.h"

#include <QEvent>

KeyPressEater::KeyPressEater(QObject* parent) : QObject(parent) {}

KeyPressEater::~KeyPressEater() = default;

bool KeyPressEater::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        KVZDocument::setModified(true);
        return false;
    }
    return QObject::eventFilter(watched, event);
}
