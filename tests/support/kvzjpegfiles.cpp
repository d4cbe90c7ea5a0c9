/*
 * Makes JPEG files, EXIF blocks and test pictures for code that reads a photo's date or
 * orientation. The EXIF functions return blocks to pass to writeJpeg() as app1. Writing
 * asStored(picture, n) with exifWithOrientation(n) gives a file that a reader honouring the tag
 * shows as the upright picture.
 */
#include "kvzjpegfiles.h"

#include <QBuffer>
#include <QFile>

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <cstdlib>
#include <cstring>

namespace KvzTest {
QString writeJpeg(const QString& path, const QImage& image, const QByteArray& app1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    if (!app1.isEmpty()) {
        QByteArray segment("\xFF\xE1", 2);
        // The length counts its own two bytes but not the marker: a block of 100 bytes gives 102.
        // As it has 16 bits, the block can have at most 65533.
        const int length = app1.size() + 2;
        segment.append(char(length >> 8)).append(char(length & 0xFF)).append(app1);
        // Offset 2 is just behind the start marker FF D8.
        bytes.insert(2, segment);
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

namespace {
QByteArray saved(ExifData* data)
{
    unsigned char* out = nullptr;
    unsigned int length = 0;
    exif_data_save_data(data, &out, &length);
    // Copies the bytes, since the buffer libexif allocated belongs to the caller and is freed
    // next.
    const QByteArray result(reinterpret_cast<const char*>(out), int(length));
    free(out);
    return result;
}
} // namespace

QByteArray exifWithDateTaken(const QByteArray& text)
{
    ExifData* data = exif_data_new();
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    ExifEntry* entry = exif_entry_new();
    // The entry must belong to a content before it is initialized, because libexif takes the byte
    // order from the data above it.
    exif_content_add_entry(data->ifd[EXIF_IFD_EXIF], entry);
    exif_entry_initialize(entry, EXIF_TAG_DATE_TIME_ORIGINAL);
    // Replaces the default buffer so that a text of any length fits, even one that is no date. The
    // size includes the closing zero: 19 characters give 20.
    free(entry->data);
    entry->size = text.size() + 1;
    entry->components = entry->size;
    entry->data = static_cast<unsigned char*>(malloc(entry->size));
    memcpy(entry->data, text.constData(), entry->size);
    const QByteArray result = saved(data);
    // Drops only the reference from exif_entry_new(); the content holds its own until the data
    // goes.
    exif_entry_unref(entry);
    exif_data_unref(data);
    return result;
}

QByteArray exifWithOrientation(int orientation)
{
    ExifData* data = exif_data_new();
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_MOTOROLA);
    ExifEntry* entry = exif_entry_new();
    exif_content_add_entry(data->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
    // Must use the byte order set on the data above, or the value would be read with its bytes
    // swapped.
    exif_set_short(entry->data, EXIF_BYTE_ORDER_MOTOROLA, ExifShort(orientation));
    const QByteArray result = saved(data);
    exif_entry_unref(entry);
    exif_data_unref(data);
    return result;
}

QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // With an odd size the right and bottom parts get the extra pixel: width 5 splits into 2 and
    // 3.
    const int w = size.width() / 2, h = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool left = x < w, top = y < h;
            image.setPixel(x, y,
                           top ? (left ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                               : (left ? qRgb(255, 255, 0) : qRgb(0, 100, 0)));
        }
    }
    return image;
}

QImage asStored(const QImage& upright, int orientation)
{
    const bool swapped = orientation >= 5 && orientation <= 8;
    const int w = swapped ? upright.height() : upright.width();
    const int h = swapped ? upright.width() : upright.height();
    QImage stored(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Where the stored pixel (x, y) lies in the upright picture.
            QPoint at(x, y);
            // For orientation 6 and an upright picture of 4 × 2, the stored one is 2 × 4: its
            // pixel (0, 0) comes from (3, 0), the top right corner, and (1, 3) from (0, 1), the
            // bottom left.
            switch (orientation) {
            case 2:
                at = {w - 1 - x, y};
                break;
            case 3:
                at = {w - 1 - x, h - 1 - y};
                break;
            case 4:
                at = {x, h - 1 - y};
                break;
            case 5:
                at = {y, x};
                break;
            case 6:
                at = {h - 1 - y, x};
                break;
            case 7:
                at = {h - 1 - y, w - 1 - x};
                break;
            case 8:
                at = {y, w - 1 - x};
                break;
            // Orientation 1, like a value outside 1 to 8, copies the picture unturned.
            default:
                break;
            }
            stored.setPixel(x, y, upright.pixel(at));
        }
    }
    return stored;
}
} // namespace KvzTest
