#include "keypresseater.h"

#include "kvzdocument.h"

#include <QEvent>

KeyPressEater::KeyPressEater(QObject* parent) : QObject(parent) {}

KeyPressEater::~KeyPressEater() = default;

bool KeyPressEater::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        doc_modified = true;
        return false;
    }
    return QObject::eventFilter(watched, event);
}
