#pragma once

#include <QSize>

// The side length of the square every stored photo is fitted into.
class KVZPhotoSize
{
public:
    KVZPhotoSize() = delete;

    static constexpr const char* SettingsKey = "foto/imagesize";
    static constexpr int DefaultImageSize = 1000;
    static constexpr int MinImageSize = 300;
    static constexpr int MaxImageSize = 5000;
    // The size of a new sketch while none is configured.
    static constexpr int DefaultSketchWidth = 800;
    static constexpr int DefaultSketchHeight = 600;
    static constexpr const char* SketchWidthSettingsKey = "sketch/width";
    static constexpr const char* SketchHeightSettingsKey = "sketch/height";
    // The sides the sketch size dialog offers; 0 takes the default.
    static constexpr int MinSketchSide = 0;
    static constexpr int MaxSketchSide = 10000;

    // The configured size; a value that is not a number or lies outside
    // MinImageSize to MaxImageSize gives DefaultImageSize, so a broken setting
    // can never make every photo import fail.
    static int configured();
    // The size of a new sketch; a side stored as 0 or less, or beyond MaxSketchSide,
    // takes its default.
    static QSize sketchSize();
};
