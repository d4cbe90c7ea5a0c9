#include "kvzsplash.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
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

KVZSplashScreen::KVZSplashScreen(const QPixmap& picture) : QSplashScreen(picture)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

void KVZSplashScreen::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->globalPos();
    close();
    // The window system may not have taken the splash away yet: the window under it is looked for
    // among the program's own.
    QWidget* under = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() && window->windowType() == Qt::Window &&
            window->frameGeometry().contains(at))
            under = window;
    }
    if (!under)
        return;
    under->activateWindow();
    // The field or the table under the click takes the focus, as a click gives it; a button the
    // user could not see is not pressed.
    QWidget* target = under->childAt(under->mapFromGlobal(at));
    while (target && target != under && !(target->focusPolicy() & Qt::ClickFocus))
        target = target->parentWidget();
    if (target && target != under && target->isEnabled() && !qobject_cast<QAbstractButton*>(target))
        target->setFocus(Qt::MouseFocusReason);
}
