/*
 * Makes the list dialog's settings known to KVZSettingsFile as two sections, each tied to a token.
 * The keys come from the dialog class, so both sides use the same names.
 */
#include "kvzlistdialogsettingssections.h"

#include "ckzmangellistedialog.h"
#include "kvzsettingsfile.h"

const QString KVZListDialogSettingsSections::TOK_PrintoutTableSettings =
    QStringLiteral("$KVZ$TOK_PrintoutTableSettings");
const QString KVZListDialogSettingsSections::TOK_SelectedCompanies =
    QStringLiteral("$KVZ$TOK_SelectedCompanies");

void KVZListDialogSettingsSections::registerSections()
{
    using Row = KVZSettingsFile::Row;
    // The builders differ only in the row type; both start with an empty string as the third
    // value.
    const auto text = [](const char* key) { return Row{QString::fromLatin1(key), Row::Text, QString()}; };
    const auto date = [](const char* key) { return Row{QString::fromLatin1(key), Row::Date, QString()}; };
    using Dialog = CKzMangelListeDialog;
    KVZSettingsFile::registerRows(
        KVZSettingsFile::PrintoutTable, TOK_PrintoutTableSettings,
        {text(Dialog::CurrentReportSettingsKey), text(Dialog::SelectedFirmaSettingsKey),
         text(Dialog::AnonymousSettingsKey), text(Dialog::SortByDateSettingsKey),
         text(Dialog::SortAscendingSettingsKey), text(Dialog::dateFilterActiveSettingsKey),
         date(Dialog::fromDateSettingsKey), date(Dialog::toDateSettingsKey)});
    // The chosen companies form a single row of type list, with the semicolon as its separator.
    KVZSettingsFile::registerRows(
        KVZSettingsFile::SelectedCompanies, TOK_SelectedCompanies,
        {Row{QString::fromLatin1(Dialog::SelectedFirmsSettingsKey), Row::List, QVariant(), QLatin1Char(';')}});
}
