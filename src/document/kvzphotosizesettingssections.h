#pragma once

#include <QString>

// The photo and sketch sizes in the settings file.
class KVZPhotoSizeSettingsSections
{
public:
    KVZPhotoSizeSettingsSections() = delete;

    static const QString TOK_ImageSize;
    static const QString TOK_SketchSize;

    static void registerSections();
};
