#pragma once

#include <QString>

class QTextStream;

// The auto-text lists of every language in the settings file: each key of the
// groups "completer_<code>" with a type line and its value. A load merges the
// file's lists into the stored ones (a list never gets shorter); a restore first
// clears ten of the eleven languages.
class KVZCompleterSettingsBlock
{
public:
    KVZCompleterSettingsBlock() = delete;

    static const QString TOK_CompleterTexts;
    static const QString TOK_CompleterTextsEnd;

    static void registerSection();

    static void exportCompleterSettings(QTextStream& stream, int language);
    static void removeCompleterSettings();
    static void removeCompleterSettings4Language(int language);

    // The type line of a key: "int", "bool" or "QString".
    static QString typeOf(const QString& key);
    // Whether a key of the block may be stored: only within the auto-text groups.
    static bool isAutoTextKey(const QString& key);
};
