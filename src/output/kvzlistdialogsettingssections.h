#pragma once

#include <QString>

// The list printout dialog's choices in the settings file: scope, sort, date
// filter and the chosen companies.
class KVZListDialogSettingsSections
{
public:
    KVZListDialogSettingsSections() = delete;

    static const QString TOK_PrintoutTableSettings;
    static const QString TOK_SelectedCompanies;

    static void registerSections();
};
