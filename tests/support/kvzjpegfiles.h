#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace KvzTest {
// Writes the picture as a JPEG, with the given APP1 segment (an EXIF block) right
// after the start-of-image marker; returns the path.
QString writeJpeg(const QString& path, const QImage& image, const QByteArray& app1 = QByteArray());

// An EXIF block ("Exif\0\0" + TIFF) with DateTimeOriginal set to the given text.
QByteArray exifWithDateTaken(const QByteArray& text);
} // namespace KvzTest
