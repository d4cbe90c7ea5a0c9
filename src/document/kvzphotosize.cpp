/*
 * Reads the photo and sketch sizes from the settings and replaces unusable values with the
 * defaults, so callers get sizes within the limits.
 */
#include "kvzphotosize.h"

#include "ckzsettings.h"

int KVZPhotoSize::configured()
{
    bool isNumber = false;
    const int size = CKzSettings().value(QLatin1String(SettingsKey), DefaultImageSize).toInt(&isNumber);
    // Out-of-range values are not clamped: one above the maximum gives the default.
    if (!isNumber || size < MinImageSize || size > MaxImageSize)
        return DefaultImageSize;
    return size;
}

QSize KVZPhotoSize::sketchSize()
{
    const CKzSettings settings;
    const int width = settings.value(QLatin1String(SketchWidthSettingsKey), DefaultSketchWidth).toInt();
    const int height = settings.value(QLatin1String(SketchHeightSettingsKey), DefaultSketchHeight).toInt();
    // Judged per side; text that isn't a number reads as 0 and fails.
    const auto usable = [](int side) { return side > 0 && side <= MaxSketchSide; };
    return QSize(usable(width) ? width : DefaultSketchWidth, usable(height) ? height : DefaultSketchHeight);
}
