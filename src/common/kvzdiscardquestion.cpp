#include "kvzdiscardquestion.h"

#include "kvzmessagebox.h"

bool KVZDiscardQuestion::letsGo(QWidget* parent)
{
    return KVZMessageBox::question(
               parent, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
               QMessageBox::Ok | QMessageBox::Abort, QMessageBox::Abort) == QMessageBox::Ok;
}
