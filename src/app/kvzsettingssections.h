#pragma once

#include <QString>

// The program's own sections of the settings file (file size warning, tips,
// language) and the registration of every area's sections at start-up.
class KVZSettingsSections
{
public:
    KVZSettingsSections() = delete;

    static const QString TOK_FileSize4Warning;
    static const QString TOK_TipSetting;
    static const QString TOK_Language;

    // Every section of the file and the steps after a complete import.
    static void registerAll();
};
