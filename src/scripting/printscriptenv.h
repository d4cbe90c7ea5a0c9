#pragma once

#include "printtypes.h"

#include <QColor>
#include <QVariantList>

class QScriptEngine;

namespace print {
class PrintManager;

// The global "print" of the layout scripts: "print.flags" with the engine's flag
// numbers and "print.manager", the script face of the print manager.
namespace scriptenv {
void setupEngine(QScriptEngine* engine, PrintManager& manager);

// [unit, value]; any other number of items gives the empty length.
helper::Scale convertListToScale(const QVariantList& list);
// [unit, left, top, right, bottom]; any other number of items gives the empty rectangle.
helper::Position convertListToPosition(const QVariantList& list);
// [red, green, blue], missing parts 0, further items ignored; opaque.
QColor convertListToColor(const QVariantList& list);
} // namespace scriptenv
} // namespace print
