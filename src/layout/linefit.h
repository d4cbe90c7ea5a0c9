#pragma once

#include <functional>
#include <string>

namespace print {
namespace helper {

// How many bytes of a UTF-8 text go onto one line, given whether the first n bytes
// fit. The candidates, from the longest: the text up to and including its first line
// feed; that cut before each of its blanks, from the last; once no blank is left,
// one whole character fewer at a time. The last candidate (one character, or none
// before a leading blank) is taken unmeasured. Width grows with length, so the
// longest candidate that fits is found by a few measurements of short prefixes
// rather than by trying every candidate from the longest. The blanks that follow
// the chosen stretch are counted with it.
long fitLineBytes(const std::string& text, const std::function<bool(size_t bytes)>& fits);
} // namespace helper
} // namespace print
