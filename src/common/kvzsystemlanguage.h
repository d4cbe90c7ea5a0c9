#pragma once

#include <QLocale>

// The language of the system's locale, the default of the setting "language" (the toolkit's
// language number), from here so that a test can set it.
class KVZSystemLanguage
{
public:
    KVZSystemLanguage() = delete;

    static int code();

    // Test hook: the language stands for the system's until reset.
    static void set(QLocale::Language language);
    static void reset();
};
