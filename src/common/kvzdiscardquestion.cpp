/*
 * Asks with the keeping button as the default and reports true only for the discard button, so any
 * other answer keeps the changes.
 */
#include "kvzdiscardquestion.h"

#include "kvzmessagebox.h"

bool KVZDiscardQuestion::letsGo(QWidget* parent) const
{
    const QMessageBox::StandardButtons buttons = discard | keep;
    const QMessageBox::StandardButton answer =
        icon == QMessageBox::Warning ? KVZMessageBox::warning(parent, title, text, buttons, keep)
                                     : KVZMessageBox::question(parent, title, text, buttons, keep);
    return answer == discard;
}
