#include "kvzjpegfiles.h"

#include <QBuffer>
#include <QFile>

#include <libexif/exif-data.h>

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
        const int length = app1.size() + 2;
        segment.append(char(length >> 8)).append(char(length & 0xFF)).append(app1);
        bytes.insert(2, segment);
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray exifWithDateTaken(const QByteArray& text)
{
    ExifData* data = exif_data_new();
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    ExifEntry* entry = exif_entry_new();
    exif_content_add_entry(data->ifd[EXIF_IFD_EXIF], entry);
    exif_entry_initialize(entry, EXIF_TAG_DATE_TIME_ORIGINAL);
    free(entry->data);
    entry->size = text.size() + 1;
    entry->components = entry->size;
    entry->data = static_cast<unsigned char*>(malloc(entry->size));
    memcpy(entry->data, text.constData(), entry->size);
    unsigned char* out = nullptr;
    unsigned int length = 0;
    exif_data_save_data(data, &out, &length);
    const QByteArray result(reinterpret_cast<const char*>(out), int(length));
    free(out);
    exif_entry_unref(entry);
    exif_data_unref(data);
    return result;
}
} // namespace KvzTest
