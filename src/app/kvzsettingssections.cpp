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

#include <QLocale>

#include <limits>

const QString KVZSettingsSections::TOK_FileSize4Warning = QStringLiteral("$KVZ$FileSize4Warning");
const QString KVZSettingsSections::TOK_TipSetting = QStringLiteral("$KVZ$TipSetting");
const QString KVZSettingsSections::TOK_Language = QStringLiteral("$KVZ$Language");

void KVZSettingsSections::registerAll()
{
    using Row = KVZSettingsFile::Row;
    KVZAddressBookSettingsSections::registerSections();
    KVZListDialogSettingsSections::registerSections();
    CKzPrintSettingsSections::registerSections();
    using Sizes = KVZFileSizeConfigDialog;
    KVZSettingsFile::registerRows(KVZSettingsFile::FileSize4Warning, TOK_FileSize4Warning,
                                  {Row::integer(Sizes::FileSizeSettingsKey, Sizes::DefaultFileSize,
                                                Sizes::MinimumFileSize, Sizes::MaximumFileSize)});
    KVZPhotoSizeSettingsSections::registerSections();
    // Any tip number from -1 (none) on: the tips window starts again past its last tip.
    KVZSettingsFile::registerRows(KVZSettingsFile::TipSetting, TOK_TipSetting,
                                  {{QString::fromLatin1(KVZTipsWidget::ShowTipsOnStartKey), Row::Text, true},
                                   Row::integer(QString::fromLatin1(KVZTipsWidget::LastShownTipKey), -1, -1,
                                                std::numeric_limits<int>::max())});
    KVZPhotoAlbumUploadSettings::registerSection();
    // No language stored stays so: an empty line leaves the setting as it is. Start-up
    // replaces a language the program has no texts for.
    KVZSettingsFile::registerRows(
        KVZSettingsFile::Language, TOK_Language,
        {Row::code(KVZAutoTexts::LanguageSettingsKey, QLocale::AnyLanguage, QLocale::LastLanguage)});
    KVZCompleterSettingsBlock::registerSection();
    KVZExchangeSettingsDialog::registerSections();
    KVZCompanyWidthsSettingsSections::registerSections();
    // The open auto-text lists take up the loaded ones, with their repairs.
    KVZSettingsFile::registerAfterImport(QStringLiteral("autoTexts"), [] {
        if (mainWindow)
            KVZCompleterGroups::initCompleters4Sync(mainWindow);
    });
}
