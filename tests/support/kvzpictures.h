#pragma once

#include <QImage>
#include <QPainter>
#include <QPicture>

namespace KvzTest {
// A page recorded in hundredths of a millimetre, played onto a white A4 image of
// the given width in pixels.
inline QImage playedPage(const QPicture& picture, int width)
{
    QImage image(width, width * 297 / 210, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setWindow(0, 0, 21000, 29700);
    painter.drawPicture(0, 0, picture);
    return image;
}
} // namespace KvzTest
