#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QSettings;

// Set whenever an auto-text list was written to the settings; the exchange of the
// lists through the cloud folder reads and clears it.
extern bool completer_modified;

// The learned auto-text lists: one list of texts per table column of the report
// editor, stored in the application settings per interface language.
class KVZAutoTexts
{
public:
    // The report editor's pages; the page of a field is the register index of its list.
    enum RegisterNames
    {
        REGISTER_PROGRESS = 0,
        REGISTER_ATTENDEES,
        REGISTER_DISTURBANCES,
        REGISTER_SCHEDULE,
        REGISTER_NOTES,
        REGISTER_MATERIALS,
        REGISTER_PLANS,
        REGISTER_EQUIPMENT,
        REGISTER_COUNT
    };

    static const QString LanguageSettingsKey;      // "language"
    static const QString GroupPattern;             // "completer_%1", %1 the language number
    static const QString SimpleColumnGroup;        // sub-group of a list without a column
    static const QString RegisterIndexSettingsKey; // "regIdx"
    static const QString ValuesArray;              // "values"
    static const QString EntryKey;                 // "centry"
    static const QString EnabledKey;               // "enabled"
    static const QString TableIdKey;               // "tableID"
    static const QString ColumnIdKey;              // "columnID"
    static const QString UpdateTimeKey;            // "updateTime"
    static const QString InitKey;                  // "init", top level, set by a reset
    // The most entries one list of a file from elsewhere may bring: far above what years
    // of reports teach a list.
    static constexpr int MaximumEntries = 100000;
    // The longest text, in characters, that a file from elsewhere may bring into a list:
    // pages of a report's text, and a sixteenth of what the settings file takes as one value.
    static constexpr int MaximumTextLength = 1 << 16;

    // The language number the lists are stored under: the setting "language", by
    // default the system locale's language.
    static int currentLanguage();
    // "completer_<language>"
    static QString currentGroup();

    // The title of the report editor's page n; empty outside 0..REGISTER_COUNT-1.
    static QString registerName(int n);

    // The array "values" of the open list group: reading skips blank entries,
    // writing replaces the whole array.
    static QStringList readValues(QSettings& settings);
    // The same array as stored, blank entries included; a stored size beyond the
    // entries present is read no further than them.
    static QStringList readStoredValues(QSettings& settings);
    static void writeValues(QSettings& settings, const QStringList& values);
    // Reads the array "values" of the open list group as stored now, applies one writer's own
    // change to it and writes the result, which it returns; what others wrote meanwhile stays.
    static QStringList changeValues(QSettings& settings,
                                    const std::function<QStringList(QStringList)>& change);

    // Writes one auto-text list: under "completer_<language>/<table>/<column or simple>"
    // the register index of its editor page and the texts in the given order.
    static void writeEntry(int registerIndex, const QString& table, const QString& column,
                           const QStringList& values);

    // Replaces the current language's lists by the factory lists; with onlyIfMissing
    // nothing happens while the language already has its group.
    static void resetToDefaults(bool onlyIfMissing);
};
