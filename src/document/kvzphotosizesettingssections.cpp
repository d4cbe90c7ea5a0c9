/*
 * Registers the photo size and the sketch size as rows of the settings file, each group under its
 * own token. Keys, defaults and limits come from KVZPhotoSize, so they are defined in one place.
 */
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
        {Row::integer(QString::fromLatin1(KVZPhotoSize::SettingsKey), KVZPhotoSize::DefaultImageSize,
                      KVZPhotoSize::MinImageSize, KVZPhotoSize::MaxImageSize)});
    // Width and height share the range 0 to 10000, so 0 lies within it, although sketchSize
    // replaces it by the default.
    const auto side = [](const char* key, int absent) {
        return Row::integer(QString::fromLatin1(key), absent, KVZPhotoSize::MinSketchSide,
                            KVZPhotoSize::MaxSketchSide);
    };
    KVZSettingsFile::registerRows(
        KVZSettingsFile::SketchSize, TOK_SketchSize,
        {side(KVZPhotoSize::SketchWidthSettingsKey, KVZPhotoSize::DefaultSketchWidth),
         side(KVZPhotoSize::SketchHeightSettingsKey, KVZPhotoSize::DefaultSketchHeight)});
}
