/*
 * Passes a script's frame definition on to the wrapped layout, with the place converted from its
 * array; the layout is only referenced.
 */
#include "scriptlayout.h"

#include "printpage.h"
#include "printscriptenv.h"

namespace print {
namespace scriptenv {

ScriptLayout::ScriptLayout(elements::Layout& layout, QObject* parent) : QObject(parent), layout(layout) {}

void ScriptLayout::createElement(const QString& name, const QString& next, const QVariantList& pos)
{
    layout.createElement(name, next, convertListToPosition(pos));
}
} // namespace scriptenv
} // namespace print
