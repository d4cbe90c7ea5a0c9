#include "kvzsettingssections.h"

#include "ckzprintsettingssections.h"
#include "kvzaddressbooksettingssections.h"
#include "kvzautotexts.h"
#include "kvzcompanywidthssettingssections.h"
#include "kvzcompletergroups.h"
#include "kvzcompletersettingsblock.h"
#include "kvzexchangesettingsdialog.h"
#include "kvzfilesizeconfigdialog.h"
#include "kvzlistdialogsettingssections.h"
#include "kvzmainwindow.h"
#include "kvzphotoalbumuploadsettings.h"
#include "kvzphotosizesettingssections.h"
#include "kvzsettingsfile.h"
#include "kvztipswidget.h"

const QString KVZSettingsSections::TOK_FileSize4Warning = QStringLiteral("$KVZ$FileSize4Warning");
const QString KVZSettingsSections::TOK_TipSetting = QStringLiteral("$KVZ$TipSetting");
const QString KVZSettingsSections::TOK_Language = QStringLiteral("$KVZ$Language");

void KVZSettingsSections::registerAll()
{
    using Row = KVZSettingsFile::Row;
    KVZAddressBookSettingsSections::registerSections();
    KVZListDialogSettingsSections::registerSections();
    CKzPrintSettingsSections::registerSections();
    KVZSettingsFile::registerRows(KVZSettingsFile::FileSize4Warning, TOK_FileSize4Warning,
                                  {{KVZFileSizeConfigDialog::FileSizeSettingsKey, Row::Integer,
                                    KVZFileSizeConfigDialog::DefaultFileSize}});
    KVZPhotoSizeSettingsSections::registerSections();
    KVZSettingsFile::registerRows(KVZSettingsFile::TipSetting, TOK_TipSetting,
                                  {{QString::fromLatin1(KVZTipsWidget::ShowTipsOnStartKey), Row::Text, true},
                                   {QString::fromLatin1(KVZTipsWidget::LastShownTipKey), Row::Integer, -1}});
    KVZPhotoAlbumUploadSettings::registerSection();
    // No language stored stays so: an empty line leaves the setting as it is.
    KVZSettingsFile::registerRows(KVZSettingsFile::Language, TOK_Language,
                                  {{KVZAutoTexts::LanguageSettingsKey, Row::Code, QString()}});
    KVZCompleterSettingsBlock::registerSection();
    KVZExchangeSettingsDialog::registerSections();
    KVZCompanyWidthsSettingsSections::registerSections();
    // The open auto-text lists take up the loaded ones, with their repairs.
    KVZSettingsFile::registerAfterImport(QStringLiteral("autoTexts"), [] {
        if (mainWindow)
            KVZCompleterGroups::initCompleters4Sync(mainWindow);
    });
}
