#pragma once

#include <QEvent>

// The user's input besides the keys: clicks, the wheel, touches, drops, shortcuts and the
// window system's close requests.
bool kvzIsInputBesideKeys(QEvent::Type type);
