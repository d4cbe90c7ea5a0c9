#pragma once

#include <QDateTime>
#include <QString>

// Reads the few EXIF values the image store needs from a picture file.
class KVZExifReader
{
public:
    KVZExifReader() = delete;

    // The numeric Orientation tag (1 to 8) of IFD 0; 0 when the file has no EXIF
    // data, no such tag or a value outside 1 to 8.
    static int orientation(const QString& path);

    // DateTimeOriginal of the Exif sub-directory ("yyyy:MM:dd hh:mm:ss"); invalid
    // when the file has no EXIF data, no such entry or a text that does not parse.
    static QDateTime dateTimeOriginal(const QString& path);
};
