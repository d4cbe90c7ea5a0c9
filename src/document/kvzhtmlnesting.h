#pragma once

#include <QString>

// Markup from someone else's diary may nest elements thousands deep, which the
// toolkit's parser and layout take minutes over or overflow the stack with. Every
// parse of a report text takes it flattened: the tags of elements opened deeper
// than a few levels are left out, their text kept. A text made by the editor
// nests far less and stays as it is.
namespace KVZHtmlNesting {

constexpr int MaxDepth = 16;

QString flatten(const QString& html, int maxDepth = MaxDepth);

// The next comment or tag at or after from: its first index and the index after
// it; begin == end == the text's size when there is none.
struct Markup
{
    int begin = 0;
    int end = 0;
    bool comment = false;
};
Markup nextMarkup(const QString& html, int from);

} // namespace KVZHtmlNesting
