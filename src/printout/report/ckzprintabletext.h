#pragma once

#include <QString>

// A report text as the printout takes it: a text longer than MaxCharacters would
// take hours and hundreds of pages to print, so it is cut there and ends with a
// note that says so.
namespace CKzPrintableText {
constexpr int MaxCharacters = 2 * 1024 * 1024;

QString plain(const QString& text);
// The cut falls outside a tag; the note is a paragraph of its own.
QString html(const QString& text);
// The note after a text of `total` characters cut to its first `kept`.
QString cutNote(int kept, int total);
} // namespace CKzPrintableText
