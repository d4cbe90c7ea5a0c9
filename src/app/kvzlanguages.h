#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QSettings;
class QTranslator;

// The seven language settings of the program (the integer value of the setting
// "language") with the locale, the translation file and the dictionary each stands for.
// 42, 31 and 111 are the toolkit's own language numbers; 51, 53, 54 and 55 are ours.
// The user variants (53, 55, 54) keep the locale of their base language but load the
// translation file with the suffix "_user" and keep auto-texts and printout texts of their own.
class KVZLanguages
{
public:
    KVZLanguages() = delete;

    enum Code
    {
        German = 42,
        GermanUser = 53,
        English = 31,
        EnglishUser = 55,
        EnglishUS = 51,
        Spanish = 111,
        SpanishUser = 54
    };

    struct Language
    {
        int code;
        QLocale::Language language;
        QLocale::Country country;
        const char* shortName;      // "de", "en", "usa", "es"
        const char* suffix;         // "" or "_user"
        const char* dictionaryName; // "DE", "EN", "USA", "ES"
        int baseCode;               // the code whose locale the variant shares
    };

    // The code that stands in for any stored value outside the table.
    static constexpr int FallbackCode = English;

    // All seven, in the order of the table.
    static const QList<Language>& all();
    static bool isKnown(int code);
    // The setting "language" as stored, the system's language when none is stored.
    static int requestedCode(const QSettings& settings);
    // The code the program runs in: the requested code, the fallback for one outside the table.
    static int codeInForce(const QSettings& settings);
    // The entry of the code; the English (United Kingdom) entry for an unknown code.
    static Language byCode(int code);
    static QLocale locale(int code);

    // The program's own translation file stem: "kvz_" + short name + suffix.
    static QString translationFileStem(int code);
    // The folder of the translation files: "../Translations" beside the executable,
    // unless a folder was set (tests).
    static QString translationsFolder();
    static void setTranslationsFolder(const QString& folder);

    // Loads the toolkit's and the program's translation files for the code from the
    // translations folder and installs those that exist, the program's own last so that
    // it wins. A missing file leaves the German source texts and is no error.
    // The caller owns the translators (they stay installed while they live).
    static QList<QTranslator*> installTranslators(int code, QObject* owner);
};
