/*
 * Builds the global print object of a script engine and turns the plain arrays scripts pass into
 * the print types. The setup has to run before a script uses these names; afterwards the script
 * wrappers call the converters on their arguments. The converters share one lenient reader, so a
 * short or odd array gives zeros or an undefined unit and no script error.
 */
#include "printscriptenv.h"

#include "scriptprintmanager.h"

#include <QScriptEngine>

namespace print {
namespace scriptenv {

using namespace helper::flags;

namespace {
// An index past the end reads as 0, and so does an item that toInt cannot convert, such as the
// text "abc".
int item(const QVariantList& list, int index)
{
    return index < list.size() ? list.at(index).toInt() : 0;
}
} // namespace

void setupEngine(QScriptEngine* engine, PrintManager& manager)
{
    QScriptValue print = engine->newObject();
    engine->globalObject().setProperty(QStringLiteral("print"), print);
    QScriptValue flags = engine->newObject();
    print.setProperty(QStringLiteral("flags"), flags);
    const std::pair<const char*, int> numbers[] = {
        {"ALIGN_LEFT", ALIGN_LEFT},           {"ALIGN_CENTER", ALIGN_CENTER},
        {"ALIGN_RIGHT", ALIGN_RIGHT},         {"VALIGN_TOP", VALIGN_TOP},
        {"VALIGN_MIDDLE", VALIGN_MIDDLE},     {"VALIGN_BOTTOM", VALIGN_BOTTOM},
        {"FITTING_AUTO", FITTING_AUTO},       {"FITTING_MANUAL", FITTING_MANUAL},
        {"UNIT_PIXEL", UNIT_PIXEL},           {"UNIT_POINT", UNIT_POINT},
        {"UNIT_CENTIMETRE", UNIT_CENTIMETRE}, {"UNIT_MILLIMETRE", UNIT_MILLIMETRE},
        {"UNIT_LOMETRIC", UNIT_LOMETRIC},     {"UNIT_HIMETRIC", UNIT_HIMETRIC},
        {"UNIT_PERCENT", UNIT_PERCENT},       {"UNIT_UNDEFINED", UNIT_UNDEFINED},
        {"POSITION_LEFT", POSITION_LEFT},     {"POSITION_CENTER", POSITION_CENTER},
        {"POSITION_RIGHT", POSITION_RIGHT}};
    for (const auto& number : numbers)
        flags.setProperty(QString::fromLatin1(number.first), QScriptValue(number.second));
    // The wrapper has no parent, so ScriptOwnership leaves its deletion to the engine's garbage
    // collector. The print manager behind it is only referenced and must outlive it.
    print.setProperty(QStringLiteral("manager"),
                      engine->newQObject(new ScriptPrintManager(manager), QScriptEngine::ScriptOwnership));
}

helper::Scale convertListToScale(const QVariantList& list)
{
    if (list.size() != 2)
        return helper::Scale(UNIT_UNDEFINED, 0);
    return helper::Scale(UNIT(item(list, 0)), item(list, 1));
}

helper::Position convertListToPosition(const QVariantList& list)
{
    // For example [u, 10, 20, 200, 280] becomes Position(u, 10, 280, 200, 20).
    if (list.size() != 5)
        return helper::Position(UNIT_UNDEFINED, 0, 0, 0, 0);
    // Scripts give left, top, right, bottom; the rectangle keeps left, bottom, right, top.
    return helper::Position(UNIT(item(list, 0)), item(list, 1), item(list, 4), item(list, 3), item(list, 2));
}

QColor convertListToColor(const QVariantList& list)
{
    // For example [255, 128] gives red 255, green 128 and blue 0.
    return QColor(item(list, 0), item(list, 1), item(list, 2), 255);
}
} // namespace scriptenv
} // namespace print
