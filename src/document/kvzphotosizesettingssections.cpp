#include "kvzphotosizesettingssections.h"

#include "kvzphotosize.h"
#include "kvzsettingsfile.h"

const QString KVZPhotoSizeSettingsSections::TOK_ImageSize = QStringLiteral("$KVZ$ImageSize");
const QString KVZPhotoSizeSettingsSections::TOK_SketchSize = QStringLiteral("$KVZ$SketchSize");

void KVZPhotoSizeSettingsSections::registerSections()
{
    using Row = KVZSettingsFile::Row;
    KVZSettingsFile::registerRows(
        KVZSettingsFile::ImageSize, TOK_ImageSize,
        {{QString::fromLatin1(KVZPhotoSize::SettingsKey), Row::Integer, KVZPhotoSize::DefaultImageSize}});
    KVZSettingsFile::registerRows(KVZSettingsFile::SketchSize, TOK_SketchSize,
                                  {{QString::fromLatin1(KVZPhotoSize::SketchWidthSettingsKey), Row::Integer,
                                    KVZPhotoSize::DefaultSketchWidth},
                                   {QString::fromLatin1(KVZPhotoSize::SketchHeightSettingsKey), Row::Integer,
                                    KVZPhotoSize::DefaultSketchHeight}});
}
