/*
 * Keeps one table of the language settings and derives from it the locale, the translation file
 * names and the translators to install. The stored setting, or the system's language, gives the
 * requested code, and codes outside the table end at the fallback entry. installTranslators()
 * combines the table's names with the translations folder, which can be overridden.
 */
#include "kvzlanguages.h"

#include "kvzappfolders.h"
#include "kvzautotexts.h"
#include "kvzsystemlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTranslator>

namespace {
// Handed out by reference so that the setter writes to this same string; while it is empty, the
// folder beside the executable applies.
QString& translationsFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

const QList<KVZLanguages::Language>& KVZLanguages::all()
{
    static const QList<Language> table = {
        {German, QLocale::German, QLocale::Germany, "de", "", "DE", German},
        {GermanUser, QLocale::German, QLocale::Germany, "de", "_user", "DE", German},
        {English, QLocale::English, QLocale::UnitedKingdom, "en", "", "EN", English},
        {EnglishUser, QLocale::English, QLocale::UnitedKingdom, "en", "_user", "EN", English},
        {EnglishUS, QLocale::English, QLocale::UnitedStates, "usa", "", "USA", EnglishUS},
        {Spanish, QLocale::Spanish, QLocale::Spain, "es", "", "ES", Spanish},
        {SpanishUser, QLocale::Spanish, QLocale::Spain, "es", "_user", "ES", Spanish},
    };
    return table;
}

bool KVZLanguages::isKnown(int code)
{
    for (const Language& l : all()) {
        if (l.code == code)
            return true;
    }
    return false;
}

int KVZLanguages::requestedCode(const QSettings& settings)
{
    // A stored text that is no number becomes 0, which is outside the table, so codeInForce()
    // turns it into the fallback.
    return settings.value(KVZAutoTexts::LanguageSettingsKey, KVZSystemLanguage::code()).toInt();
}

int KVZLanguages::codeInForce(const QSettings& settings)
{
    const int code = requestedCode(settings);
    return isKnown(code) ? code : FallbackCode;
}

KVZLanguages::Language KVZLanguages::byCode(int code)
{
    for (const Language& l : all()) {
        if (l.code == code)
            return l;
    }
    // This recursion ends only because the fallback code has a row in the table; that row must
    // stay.
    return byCode(FallbackCode);
}

QLocale KVZLanguages::locale(int code)
{
    const Language l = byCode(code);
    return QLocale(l.language, l.country);
}

QString KVZLanguages::translationFileStem(int code)
{
    const Language l = byCode(code);
    // For example, 53 gives "kvz_de_user", 51 gives "kvz_usa" and an unknown code "kvz_en".
    return QStringLiteral("kvz_") + QLatin1String(l.shortName) + QLatin1String(l.suffix);
}

QString KVZLanguages::translationsFolder()
{
    if (!translationsFolderOverride().isEmpty())
        return translationsFolderOverride();
    return KVZAppFolders::resolve(QStringLiteral("../Translations"));
}

void KVZLanguages::setTranslationsFolder(const QString& folder)
{
    translationsFolderOverride() = folder;
}

QList<QTranslator*> KVZLanguages::installTranslators(int code, QObject* owner)
{
    const QString folder = translationsFolder();
    const QString localeName = locale(code).name();
    // The order matters because the translator installed last is searched first. For German the
    // stems are "qt_de_DE", "qtBase_de_DE" and "kvz_de".
    const QStringList stems = {QStringLiteral("qt_") + localeName, QStringLiteral("qtBase_") + localeName,
                               translationFileStem(code)};
    QList<QTranslator*> installed;
    for (const QString& stem : stems) {
        auto* translator = new QTranslator(owner);
        if (translator->load(stem, folder) && QCoreApplication::installTranslator(translator)) {
            installed << translator;
        } else {
            // Deleted at once, as it would otherwise remain a useless child of the owner and be
            // absent from the returned list.
            delete translator;
        }
    }
    return installed;
}
