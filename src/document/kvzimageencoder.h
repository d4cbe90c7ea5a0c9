#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Turns a picture into what the image table stores: a JPEG of the picture and a
// JPEG thumbnail, both at full quality, with their pixel sizes.
class KVZImageEncoder
{
public:
    static constexpr int ThumbnailSize = 240;
    static constexpr int JpegQuality = 100;
    static constexpr const char* ContentType = "image/jpeg";
    struct Encoded
    {
        QByteArray image;
        QSize imageSize;
        QByteArray thumbnail;
        QSize thumbnailSize;
    };

    KVZImageEncoder() = delete;

    // Loads a picture file without applying any transformation stored in it; null when
    // unreadable or when its header declares more than KVZImageReader::MaxPixels.
    static QImage load(const QString& path);
    // Turns the picture upright for the EXIF orientation 1 to 8: turns, mirrors or
    // both; any other value leaves it as it is.
    static QImage upright(const QImage& image, int exifOrientation);
    // Fits the picture into side x side, aspect ratio kept; smaller ones grow.
    static QImage scaledToSide(const QImage& image, int side);
    // False when the picture or its thumbnail is empty or cannot be encoded.
    static bool encode(const QImage& picture, Encoded& result);
    static QByteArray toJpeg(const QImage& image);
};
