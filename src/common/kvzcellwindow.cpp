#include "kvzcellwindow.h"

#include "kvzautotextsbroadcast.h"
#include "kvzopencelleditors.h"

void KVZCellWindow::done(int result)
{
    KVZOpenCellEditors::leave(this);
    // The window's button or Escape leaves an open cell as a click on its own button does.
    emit KVZAutoTextsBroadcast::instance()->windowLeft(this);
    QDialog::done(result);
}
