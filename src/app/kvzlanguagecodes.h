#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// The integer codes of the setting "language": the toolkit's numbers for German
// (42), English (31) and Spanish (111), plus the program's own numbers for
// American English (51) and the variants with the user's own texts (53, 55, 54).
class KVZLanguageCodes
{
public:
    static constexpr int English = 31;
    static constexpr int German = 42;
    static constexpr int EnglishUS = 51;
    static constexpr int GermanUser = 53;
    static constexpr int SpanishUser = 54;
    static constexpr int EnglishUser = 55;
    static constexpr int Spanish = 111;

    static const QList<int>& codes();
    static bool isKnown(int code);
    // Unknown codes run as English (United Kingdom).
    static int workingCode(int code);
    static QLocale locale(int code);
    // "de", "en", "usa" or "es": the short name in the program's translation files.
    static QString shortName(int code);
    // "_user" for the variants with the user's own texts.
    static QString suffix(int code);
    // "DE", "EN", "USA" or "ES": the name part of the dictionary files.
    static QString dictionaryName(int code);
};
