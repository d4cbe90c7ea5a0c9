/*
 * Decodes pictures from a path or from bytes in memory. Both ways end in decode(), which asks the
 * reader for the declared size, gives up when that is missing or too large, and only then decodes,
 * scaled down where fitInto asks for it.
 */
#include "kvzimagereader.h"

#include <QBuffer>
#include <QImageReader>

namespace {
bool withinBound(const QSize& declared)
{
    // Widened before multiplying, as 65536 × 65536 overflows int; 16384 × 16384 is exactly
    // MaxPixels and passes.
    return !declared.isEmpty() && qint64(declared.width()) * declared.height() <= KVZImageReader::MaxPixels;
}

// The size a picture is decoded at: fitted into fitInto when larger, never below one pixel a side.
QSize decodedSize(const QSize& declared, const QSize& fitInto)
{
    if (fitInto.isEmpty() || (declared.width() <= fitInto.width() && declared.height() <= fitInto.height()))
        return declared;
    const QSize fitted = declared.scaled(fitInto, Qt::KeepAspectRatio);
    // 10000 × 10 fitted into 100 × 100 comes out as 100 × 0, an empty size, and is raised to 100 ×
    // 1.
    return QSize(qMax(1, fitted.width()), qMax(1, fitted.height()));
}
} // namespace

bool KVZImageReader::Picture::tooLarge() const
{
    return !declared.isEmpty() && !withinBound(declared);
}

KVZImageReader::Picture KVZImageReader::read(const QString& path, const QSize& fitInto)
{
    QImageReader reader(path);
    return decode(reader, fitInto);
}

KVZImageReader::Picture KVZImageReader::fromData(const QByteArray& bytes, const QSize& fitInto)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return decode(reader, fitInto);
}

QString KVZImageReader::sizeText(const QSize& declared)
{
    return tr("%1 × %2 Pixel").arg(declared.width()).arg(declared.height());
}

KVZImageReader::Picture KVZImageReader::decode(QImageReader& reader, const QSize& fitInto)
{
    Picture picture;
    reader.setAutoTransform(false);
    picture.declared = reader.size();
    // The declared size goes back with the null image, so that tooLarge() can tell a refused
    // picture from an unreadable one.
    if (!withinBound(picture.declared))
        return picture;
    const QSize size = decodedSize(picture.declared, fitInto);
    if (size != picture.declared)
        reader.setScaledSize(size);
    picture.image = reader.read();
    return picture;
}
