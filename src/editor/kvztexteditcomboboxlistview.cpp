/*
 * Sets up a list whose entries can be chosen one at a time but not edited, with the hovered one
 * coloured.
 */
#include "kvztexteditcomboboxlistview.h"

KVZTextEditComboBoxListView::KVZTextEditComboBoxListView(QWidget* parent) : QListView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QListView::item:hover{background-color: rgb(51,153,255); color: white};"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}
