#include "kvztexteditcomboboxlistview.h"

#include "kvztexteditcombobox.h"

KVZTextEditComboBoxListView::KVZTextEditComboBoxListView(QWidget* parent) : QListView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QListView::item:hover{background-color: rgb(51,153,255); color: white};"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void KVZTextEditComboBoxListView::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    auto* editor = qobject_cast<KVZTextEditComboBox*>(parentWidget());
    if (!editor)
        return;
    editor->resize(size());
    editor->positionInParentWidget();
    savedPosition = editor->pos();
    if (editor->isMovedByEditor())
        editor->move(editor->positionBeforeMove());
    if (editor->keepOnScreen(size()))
        moved = true;
}

void KVZTextEditComboBoxListView::hideEvent(QHideEvent* event)
{
    if (auto* editor = qobject_cast<KVZTextEditComboBox*>(parentWidget())) {
        editor->resize(width() / 2, height() / 2);
        if (moved)
            editor->move(savedPosition);
    }
    QListView::hideEvent(event);
}
