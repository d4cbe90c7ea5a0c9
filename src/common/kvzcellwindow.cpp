#include "kvzcellwindow.h"

#include "kvzopencelleditors.h"

void KVZCellWindow::done(int result)
{
    KVZOpenCellEditors::leave(this);
    QDialog::done(result);
}
