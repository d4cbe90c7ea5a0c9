/*
 * Forwards a script's definitions and outputs to the print manager and wraps what comes back for
 * further calls. Colours and fonts are finished with one call, while pages, layouts and outputs
 * return a wrapper on which the script goes on. These wrappers are children of this object, so
 * they go when the engine collects it.
 */
#include "scriptprintmanager.h"

#include "printmanager.h"
#include "printoutput.h"
#include "printscriptenv.h"
#include "scriptlayout.h"
#include "scriptlayoutoutput.h"
#include "scriptpageoutput.h"

namespace print {
namespace scriptenv {

ScriptPrintManager::ScriptPrintManager(PrintManager& manager, QObject* parent)
    : QObject(parent), manager(manager)
{
}

void ScriptPrintManager::createColor(const QString& name, const QVariantList& color)
{
    manager.createColor(name, convertListToColor(color));
}

void ScriptPrintManager::createFont(const QString& name, const QString& fontname,
                                    const QVariantList& fontsize, bool stylebold, bool styleitalic)
{
    manager.createFont(name, fontname, convertListToScale(fontsize), stylebold, styleitalic);
}

QObject* ScriptPrintManager::createPage(const QString& name)
{
    // The wrapper keeps a reference and no copy, so the manager has to hold the page for as long
    // as the script may use it.
    return new ScriptPage(*manager.createPage(name), this);
}

QObject* ScriptPrintManager::createLayout(const QString& name, const QString& next, const QString& page,
                                          const QString& startelement)
{
    return new ScriptLayout(*manager.createLayout(name, next, page, startelement), this);
}

QObject* ScriptPrintManager::createOutputPage(const QString& referencePage)
{
    return new ScriptPageOutput(*manager.createOutputPage(referencePage), this);
}

QObject* ScriptPrintManager::createOutputLayout(const QString& layout)
{
    return new ScriptLayoutOutput(*manager.createOutputLayout(layout), manager, this);
}

void ScriptPrintManager::setFlowHighlightColor(const QString& name)
{
    manager.setFlowHighlightColor(name);
}
} // namespace scriptenv
} // namespace print
