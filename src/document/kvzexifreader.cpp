/*
 * Reads one EXIF tag per call by loading the picture's data afresh through loadExif, whose smart
 * pointer releases it on every return path, and answers 0 or an invalid QDateTime when a step
 * finds nothing usable.
 */
#include "kvzexifreader.h"

#include <QFile>

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <memory>

namespace {
struct ExifDataFree
{
    void operator()(ExifData* data) const { exif_data_unref(data); }
};
using ExifDataPtr = std::unique_ptr<ExifData, ExifDataFree>;

// The path in the file system's own encoding, so names outside Latin-1 work too.
ExifDataPtr loadExif(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    return ExifDataPtr(exif_data_new_from_file(QFile::encodeName(path).constData()));
}
} // namespace

int KVZExifReader::orientation(const QString& path)
{
    const ExifDataPtr data = loadExif(path);
    if (!data)
        return 0;
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // Format and count come from the file, so they are tested before two bytes are read as a
    // short.
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data)
        return 0;
    // The file's byte order decides the value: the bytes 00 06 are 6 in big-endian order but 1536
    // in little-endian order.
    const int value = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return (value >= 1 && value <= 8) ? value : 0;
}

QDateTime KVZExifReader::dateTimeOriginal(const QString& path)
{
    const ExifDataPtr data = loadExif(path);
    if (!data)
        return QDateTime();
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL);
    if (!entry)
        return QDateTime();
    char buffer[32] = {};
    exif_entry_get_value(entry, buffer, sizeof buffer);
    return QDateTime::fromString(QString::fromLatin1(buffer).trimmed(),
                                 QStringLiteral("yyyy:MM:dd hh:mm:ss"));
}
