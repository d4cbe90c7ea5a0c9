/*
 * Turns a script's calls for fixed items into calls on the wrapped page: arrays become positions
 * and lengths, numbers become alignment and fitting flags. The same code serves page templates
 * and, through ScriptPageOutput, the pages of the document.
 */
#include "scriptpage.h"

#include "printpage.h"
#include "printscriptenv.h"

namespace print {
namespace scriptenv {

using namespace helper::flags;

ScriptPage::ScriptPage(elements::Page& page, QObject* parent) : QObject(parent), page(page) {}

void ScriptPage::createText(const QVariantList& pos, const QString& font, const QString& color, uint align,
                            uint valign, const QString& content, bool useVars, bool singleLine)
{
    page.createText(convertListToPosition(pos), font, color, ALIGN(align), VALIGN(valign), content, useVars,
                    singleLine);
}

void ScriptPage::createLine(const QVariantList& pos, const QString& color, const QVariantList& thickness)
{
    page.createLine(convertListToPosition(pos), color, convertListToScale(thickness));
}

void ScriptPage::createFileImage(const QVariantList& pos, const QString& path, uint align, uint valign,
                                 uint fitting, const QVariantList& width, const QVariantList& height)
{
    // A width or height array without exactly two items arrives as an undefined unit with value 0,
    // and the call is still made.
    page.createFileImage(convertListToPosition(pos), path, ALIGN(align), VALIGN(valign), FITTING(fitting),
                         convertListToScale(width), convertListToScale(height));
}
} // namespace scriptenv
} // namespace print
