/*
 * Registers a single text row with KVZSettingsFile, keyed by the export dialog's SettingsKey,
 * under the token that names the company list's export settings.
 */
#include "kvzaddressbooksettingssections.h"

#include "kvzexportoptionsdialog.h"
#include "kvzsettingsfile.h"

const QString KVZAddressBookSettingsSections::TOK_ExportCompanylistSettings =
    QStringLiteral("$KVZ$TOK_ExportCompanylistSettings");

void KVZAddressBookSettingsSections::registerSections()
{
    KVZSettingsFile::registerRows(
        KVZSettingsFile::ExportCompanyList, TOK_ExportCompanylistSettings,
        {{KVZExportoptionsDialog::SettingsKey, KVZSettingsFile::Row::Text, QString()}});
}
