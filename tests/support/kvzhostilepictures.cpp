/*
 * Supplies pictures with huge dimensions as test rows, either by patching the size in a small
 * JPEG's header or by unpacking a stored PNG.
 */
#include "kvzhostilepictures.h"

#include "kvzexchangebuilder.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QTest>

namespace KvzTest {
QByteArray jpegDeclaring(const QSize& declared)
{
    QByteArray bytes = ExchangeFileBuilder::jpeg(16, 16, Qt::gray);
    // Baseline frame header: marker, length (2), precision (1), height (2), width (2).
    const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // Without a baseline header there is nothing to patch, and the result is empty.
    if (frame < 0)
        return QByteArray();
    // Sizes are 16 bits, high byte first: 30000 is 0x7530, stored as 0x75, 0x30. Nothing above
    // 65535 fits.
    bytes[frame + 5] = char(declared.height() >> 8);
    bytes[frame + 6] = char(declared.height() & 0xFF);
    bytes[frame + 7] = char(declared.width() >> 8);
    bytes[frame + 8] = char(declared.width() & 0xFF);
    return bytes;
}

QByteArray hugePng()
{
    QFile file(dataDir() + QStringLiteral("/black-30000x30000.png.qz"));
    // qUncompress() needs the format of qCompress(), with the length in front.
    return file.open(QIODevice::ReadOnly) ? qUncompress(file.readAll()) : QByteArray();
}

void addHostilePictureRows()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QSize>("declared");
    for (const QSize& size : {QSize(20000, 20000), QSize(30000, 30000), QSize(65000, 65000)})
        QTest::addRow("JPEG declaring %dx%d", size.width(), size.height()) << jpegDeclaring(size) << size;
    QTest::newRow("real PNG 30000x30000") << hugePng() << QSize(30000, 30000);
}
} // namespace KvzTest
