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
// Four colours, one a quadrant, so that any turn or mirror of it shows.
QImage quadrants(QSize size);
// An EXIF block whose IFD 0 holds only the Orientation tag with the value.
QByteArray exifWithOrientation(int orientation);
// The rows and columns a camera stores for the upright picture under the EXIF
// orientation (1 to 8), pixel by pixel from where the orientation puts row 0 and
// column 0; 5 to 8 swap width and height.
QImage asStored(const QImage& upright, int orientation);
} // namespace KvzTest
