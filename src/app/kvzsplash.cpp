#include "kvzsplash.h"

#include <QGuiApplication>
#include <QPainter>

QString KVZSplash::line()
{
    return tr("Bautagebuch");
}

QFont KVZSplash::lineFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(19);
    return font;
}

QPixmap KVZSplash::picture()
{
    // The picture lives in this library, which a static link would otherwise leave out.
    Q_INIT_RESOURCE(kvzsplash);
    QPixmap picture(QString::fromLatin1(PicturePath));
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(lineFont());
    painter.setPen(Qt::white);
    painter.drawText(LineX, LineBaseline, line());
    return picture;
}
