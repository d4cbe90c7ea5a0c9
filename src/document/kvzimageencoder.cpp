#include "kvzimageencoder.h"

#include "kvzimagereader.h"

#include <QBuffer>
#include <QTransform>

QImage KVZImageEncoder::load(const QString& path)
{
    // The orientation is handled by upright(); the reader does not turn it as well.
    return KVZImageReader::read(path).image;
}

// The EXIF orientation tells how the stored rows and columns lie; each value has one
// turn (clockwise) and one mirror that together bring the picture upright.
QImage KVZImageEncoder::upright(const QImage& image, int exifOrientation)
{
    struct Correction
    {
        int degrees;
        bool mirrorHorizontally;
        bool mirrorVertically;
    };
    static const Correction corrections[] = {
        {0, false, false},   // 1 top-left
        {0, true, false},    // 2 top-right
        {180, false, false}, // 3 bottom-right
        {0, false, true},    // 4 bottom-left
        {90, true, false},   // 5 left-top: transposed
        {90, false, false},  // 6 right-top
        {90, false, true},   // 7 right-bottom: transversed
        {270, false, false}, // 8 left-bottom
    };
    if (exifOrientation < 1 || exifOrientation > 8)
        return image;
    const Correction& c = corrections[exifOrientation - 1];
    QImage turned =
        c.degrees ? image.transformed(QTransform().rotate(c.degrees), Qt::FastTransformation) : image;
    if (c.mirrorHorizontally || c.mirrorVertically)
        turned = turned.mirrored(c.mirrorHorizontally, c.mirrorVertically);
    return turned;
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
