#pragma once

#include <QString>

// The column widths of the two company lists in the settings file; each section is
// written only while its widths are stored. The project data dialog applies
// imported widths at its next show.
class KVZCompanyWidthsSettingsSections
{
public:
    KVZCompanyWidthsSettingsSections() = delete;

    static const QString TOK_Company1Columnwidths;
    static const QString TOK_Company2Columnwidths;

    static void registerSections();
};
