#include "kvzapplication.h"

#include "kvzmessagebox.h"
#include "kvzusertime.h"

#include <QFileOpenEvent>

KVZApplication::KVZApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    KVZMessageBox::takeAltInEveryBox();
    KVZUserTime::watch();
}

KVZApplication::~KVZApplication() = default;

bool KVZApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        // A later request replaces an earlier one; nothing is opened here.
        fileOpenPath = static_cast<QFileOpenEvent*>(event)->file();
        return true;
    }
    return QApplication::event(event);
}
