#pragma once

#include <QString>

class QTextStream;

// The printout's sections of the settings file: the number of diary backups, the
// fonts and margins, and the user's printout texts of every language; after a
// complete import the print configuration and the printout texts take up what
// was loaded.
class CKzPrintSettingsSections
{
public:
    CKzPrintSettingsSections() = delete;

    static const QString TOK_NumberOfBackups;
    static const QString TOK_PrintSettings;
    static const QString TOK_UserTexts;
    static const QString TOK_UserTextsEnd;
    static const QString TOK_GroupEnd;

    static void registerSections();
    // The printout texts of one language as a group record; nothing for a group
    // without keys.
    static void exportSettingsUserText(QTextStream& stream, int language);
};
