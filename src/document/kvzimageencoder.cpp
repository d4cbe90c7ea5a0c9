#include "kvzimageencoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>

QImage KVZImageEncoder::load(const QString& path)
{
    // The orientation is handled by upright(); the reader must not turn it as well.
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

QImage KVZImageEncoder::upright(const QImage& image, int exifOrientation)
{
    int degrees = 0;
    switch (exifOrientation) {
    case 3:
        degrees = 180;
        break;
    case 6:
        degrees = 90;
        break;
    case 8:
        degrees = 270;
        break;
    default:
        return image;
    }
    return image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
}

QImage KVZImageEncoder::scaledToSide(const QImage& image, int side)
{
    if (side <= 0)
        return QImage();
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QByteArray KVZImageEncoder::toJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", JpegQuality))
        return QByteArray();
    return bytes;
}

bool KVZImageEncoder::encode(const QImage& picture, Encoded& result)
{
    if (picture.isNull())
        return false;
    const QImage thumbnail = scaledToSide(picture, ThumbnailSize);
    if (thumbnail.isNull())
        return false;
    result.image = toJpeg(picture);
    result.thumbnail = toJpeg(thumbnail);
    result.imageSize = picture.size();
    result.thumbnailSize = thumbnail.size();
    return !result.image.isEmpty() && !result.thumbnail.isEmpty();
}
