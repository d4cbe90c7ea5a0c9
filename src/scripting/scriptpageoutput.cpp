/*
 * Adds the page number reset to the calls inherited from ScriptPage, acting on the same page
 * reference.
 */
#include "scriptpageoutput.h"

#include "printoutput.h"

namespace print {
namespace scriptenv {

ScriptPageOutput::ScriptPageOutput(output::PageOutput& output, QObject* parent) : ScriptPage(output, parent)
{
}

void ScriptPageOutput::setResetPageNumber(bool r)
{
    page.setResetPageNumber(r);
}
} // namespace scriptenv
} // namespace print
