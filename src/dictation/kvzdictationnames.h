#pragma once

#include <QString>

// The texts the dictation manager works with: the report-number range and the names
// of the exported files.
namespace KVZDictationNames {
// "007" -> "7", "012a" -> "12a", "00000" -> "0": leading zeros off while the text is
// longer than one character.
QString withoutLeadingZeros(QString text);
// Zeros in front until the text has `width` leading digits ("7" -> "007", "" -> "0000"
// for width 3: an empty text counts as having none).
QString padded(QString text, int width);
// Whether the number text lies in from..to, compared as texts by UTF-16 code units,
// so "012" < "012a" < "013".
bool inRange(const QString& number, const QString& from, const QString& to);
// "<document>_Bericht_<number>[-<user id>]_Leistungsstand_Diktat.mp3": the document's
// base name (none for a document never saved), the number cut after its digits and an
// index letter, the user id trimmed; each part kept inside one file name.
QString exportFileName(const QString& documentPath, const QString& numberText, const QString& userId);
} // namespace KVZDictationNames
