#pragma once

#include <QString>

// The address-book export options in the settings file.
class KVZAddressBookSettingsSections
{
public:
    KVZAddressBookSettingsSections() = delete;

    static const QString TOK_ExportCompanylistSettings;

    static void registerSections();
};
