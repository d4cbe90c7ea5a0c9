/*
 * Translates the stored language number into a locale and the name parts of translation and
 * dictionary files. The lookups first pass the code through workingCode(), so an unknown number
 * acts as 31 throughout: 99 gives "en", no suffix and "EN".
 */
#include "kvzlanguagecodes.h"

const QList<int>& KVZLanguageCodes::codes()
{
    static const QList<int> all{German, GermanUser, English, EnglishUser, EnglishUS, Spanish, SpanishUser};
    return all;
}

bool KVZLanguageCodes::isKnown(int code)
{
    return codes().contains(code);
}

int KVZLanguageCodes::workingCode(int code)
{
    return isKnown(code) ? code : English;
}

QLocale KVZLanguageCodes::locale(int code)
{
    switch (workingCode(code)) {
    case German:
    case GermanUser:
        return QLocale(QLocale::German, QLocale::Germany);
    case EnglishUS:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case Spanish:
    case SpanishUser:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    // Reached by English and EnglishUser alone, since workingCode() has already replaced unknown
    // codes. A new code needs its own case here and in shortName(), or it runs as British English.
    default:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
}

QString KVZLanguageCodes::shortName(int code)
{
    switch (workingCode(code)) {
    case German:
    case GermanUser:
        return QStringLiteral("de");
    case EnglishUS:
        return QStringLiteral("usa");
    case Spanish:
    case SpanishUser:
        return QStringLiteral("es");
    default:
        return QStringLiteral("en");
    }
}

QString KVZLanguageCodes::suffix(int code)
{
    const int c = workingCode(code);
    return (c == GermanUser || c == EnglishUser || c == SpanishUser) ? QStringLiteral("_user") : QString();
}

QString KVZLanguageCodes::dictionaryName(int code)
{
    return shortName(code).toUpper();
}
