/*
 * Answers the system locale's language number unless a language was set; AnyLanguage stands for
 * none set.
 */
#include "kvzsystemlanguage.h"

namespace {
QLocale::Language& setLanguage()
{
    static QLocale::Language language = QLocale::AnyLanguage;
    return language;
}
} // namespace

int KVZSystemLanguage::code()
{
    if (setLanguage() != QLocale::AnyLanguage)
        return int(setLanguage());
    return int(QLocale::system().language());
}

void KVZSystemLanguage::set(QLocale::Language language)
{
    // Setting AnyLanguage has the same effect as reset().
    setLanguage() = language;
}

void KVZSystemLanguage::reset()
{
    setLanguage() = QLocale::AnyLanguage;
}
