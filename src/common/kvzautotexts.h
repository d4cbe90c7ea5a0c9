#pragma once

#include <QString>
#include <QStringList>

// The learned auto-text lists: one list of texts per table column of the report
// editor, stored in the application settings per interface language.
class KVZAutoTexts
{
public:
    static const QString LanguageSettingsKey;      // "language"
    static const QString GroupPattern;             // "completer_%1", %1 the language number
    static const QString SimpleColumnGroup;        // sub-group of a list without a column
    static const QString RegisterIndexSettingsKey; // "regIdx"
    static const QString ValuesArray;              // "values"
    static const QString EntryKey;                 // "centry"

    // The language number the lists are stored under: the setting "language", by
    // default the system locale's language.
    static int currentLanguage();

    // Writes one auto-text list: under "completer_<language>/<table>/<column or simple>"
    // the register index of its editor page and the texts in the given order.
    static void writeEntry(int registerIndex, const QString& table, const QString& column,
                           const QStringList& values);
};
