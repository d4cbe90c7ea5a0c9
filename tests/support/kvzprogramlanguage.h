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
    explicit ProgramLanguage(const QString& file);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // False when the translation file could not be loaded.
    bool ready() const { return loaded; }

private:
    QTranslator translator;
    bool loaded = true;
};
} // namespace KvzTest
