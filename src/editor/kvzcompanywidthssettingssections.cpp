/*
 * Registers one settings-file section for each of the two company lists, a single row of
 * blank-separated column widths bounded by 0 and the table view's maximum.
 */
#include "kvzcompanywidthssettingssections.h"

#include "kvzsettingsfile.h"
#include "kvztableview.h"

#include <QSettings>

const QString KVZCompanyWidthsSettingsSections::TOK_Company1Columnwidths =
    QStringLiteral("$KVZ$TOK_Company1Columnwidths");
const QString KVZCompanyWidthsSettingsSections::TOK_Company2Columnwidths =
    QStringLiteral("$KVZ$TOK_Company2Columnwidths");

void KVZCompanyWidthsSettingsSections::registerSections()
{
    // The condition holds its own copy of the key, so it can be asked after this call has ended,
    // and it looks into QSettings anew each time.
    const auto section = [](KVZSettingsFile::Place place, const QString& token, const QString& key) {
        KVZSettingsFile::registerRows(
            place, token,
            {KVZSettingsFile::Row::numbers(key, QLatin1Char(' '), 0, KVZTableView::MaximumColumnWidth)},
            [key] { return QSettings().contains(key); });
    };
    section(KVZSettingsFile::Company1Widths, TOK_Company1Columnwidths, KVZTableView::Company1ColumnsKey);
    section(KVZSettingsFile::Company2Widths, TOK_Company2Columnwidths, KVZTableView::Company2ColumnsKey);
}
