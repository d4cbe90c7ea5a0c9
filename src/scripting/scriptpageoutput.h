#pragma once

#include "scriptpage.h"

namespace print {
namespace output {
class PageOutput;
}

namespace scriptenv {
// One page of the document, on a template, with fixed items of its own.
class ScriptPageOutput : public ScriptPage
{
    Q_OBJECT
public:
    ScriptPageOutput(output::PageOutput& output, QObject* parent);

    Q_INVOKABLE void setResetPageNumber(bool r);
};
} // namespace scriptenv
} // namespace print
