#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;

// Every picture the program did not draw itself is decoded here. A few bytes of
// header can declare gigabytes, so the declared size is checked before anything
// is decoded; a picture whose size cannot be told beforehand is not decoded.
class KVZImageReader
{
    Q_DECLARE_TR_FUNCTIONS(KVZImageReader)

public:
    // 2^28 pixels, a gigabyte once decoded, above the largest camera sensors.
    static constexpr qint64 MaxPixels = qint64(1) << 28;

    struct Picture
    {
        QImage image;   // null when not decoded
        QSize declared; // the size the header declares; invalid when it tells none
        // The header declares more pixels than MaxPixels: nothing was decoded.
        bool tooLarge() const;
    };

    KVZImageReader() = delete;

    // fitInto: a larger picture is decoded fitted into that size, aspect ratio kept
    // (JPEG decodes at the reduced size). Transformations stored in the file are
    // not applied.
    static Picture read(const QString& path, const QSize& fitInto = QSize());
    static Picture fromData(const QByteArray& bytes, const QSize& fitInto = QSize());
    // "30000 × 30000 Pixel", for the messages that name a refused picture.
    static QString sizeText(const QSize& declared);

private:
    static Picture decode(QImageReader& reader, const QSize& fitInto);
};
