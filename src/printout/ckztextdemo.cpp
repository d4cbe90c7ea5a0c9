/*
 * Wires selectionChanged to a slot that deselects, so a selection made with the mouse vanishes at
 * once.
 */
#include "ckztextdemo.h"

CKzTextDemo::CKzTextDemo(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QLineEdit::selectionChanged, this, &CKzTextDemo::clear_selection);
}

void CKzTextDemo::clear_selection()
{
    deselect();
}
