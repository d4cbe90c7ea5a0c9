#pragma once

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

    // The configured size; a value that is not a number or lies outside
    // MinImageSize to MaxImageSize gives DefaultImageSize, so a broken setting
    // can never make every photo import fail.
    static int configured();
};
