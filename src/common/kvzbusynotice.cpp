#include "kvzbusynotice.h"

#include "kvzmessagebox.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {
QStringList& recordedTexts()
{
    static QStringList texts;
    return texts;
}
} // namespace

KVZBusyNotice::KVZBusyNotice(QWidget* parent, const QString& title, const QString& text)
{
    if (KVZMessageBox::testMode()) {
        recordedTexts() << text;
        return;
    }
    box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box->setWindowModality(Qt::NonModal);
    // An invisible button keeps the box from adding its own Ok button.
    box->addButton(QString(), QMessageBox::AcceptRole)->setMaximumHeight(0);
    box->show();
    QApplication::processEvents();
}

KVZBusyNotice::~KVZBusyNotice()
{
    close();
}

void KVZBusyNotice::setText(const QString& text)
{
    if (KVZMessageBox::testMode())
        recordedTexts() << text;
    if (!box)
        return;
    box->setText(text);
    QApplication::processEvents();
}

void KVZBusyNotice::setWindowIcon(const QIcon& icon)
{
    if (box)
        box->setWindowIcon(icon);
}

void KVZBusyNotice::close()
{
    if (!box)
        return;
    box->hide();
    QApplication::processEvents();
    box.reset();
}

QStringList KVZBusyNotice::shownTexts()
{
    return recordedTexts();
}

void KVZBusyNotice::clearShownTexts()
{
    recordedTexts().clear();
}
