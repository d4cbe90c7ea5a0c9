#pragma once

#include <QString>
#include <QTranslator>

namespace KvzTest {
// The program's released translation of one language ("kvz_en", "kvz_usa", "kvz_es"
// from the build's Translations folder), installed while it lives; an empty name
// leaves the program in German.
class ProgramLanguage
{
public:
    // With qtTexts, Qt's own texts of the language (its standard buttons) too, as the
    // program's start loads them, German ones for German.
    explicit ProgramLanguage(const QString& file, bool qtTexts = false);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // False when a translation file could not be loaded.
    bool ready() const { return loaded; }

private:
    QTranslator translator;
    QTranslator qtTranslator;
    bool loaded = true;
};
} // namespace KvzTest
