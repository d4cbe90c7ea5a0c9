#include "kvzbusynotice.h"

#include "kvzmessagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

KVZBusyNotice::KVZBusyNotice(QWidget* parent, const QString& title, const QString& text)
{
    if (KVZMessageBox::testMode())
        return;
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

void KVZBusyNotice::close()
{
    if (!box)
        return;
    box->hide();
    QApplication::processEvents();
    box.reset();
}
