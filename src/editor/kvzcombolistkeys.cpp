#include "kvzcombolistkeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace {
// The widget that gets the keys: an open pop-up's focus widget, else the focus widget.
QWidget* keyReceiver()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}
} // namespace

KVZComboListKeys::KVZComboListKeys(QComboBox* combo) : QObject(combo), combo(combo)
{
    combo->view()->installEventFilter(this);
}

bool KVZComboListKeys::isTyped(const QKeyEvent& key)
{
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool KVZComboListKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        typed.clear();
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        leave(*key);
        return true;
    }
    if (!isTyped(*key))
        return QObject::eventFilter(watched, event);
    if (!highlight(key->text()))
        handOver(*key);
    return true;
}

void KVZComboListKeys::leave(const QKeyEvent& key)
{
    combo->hidePopup();
    QKeyEvent forwarded(key);
    QApplication::sendEvent(combo, &forwarded);
}

// A key that begins no entry is meant for a later cell: it goes there as after a Tab.
void KVZComboListKeys::handOver(const QKeyEvent& key)
{
    leave(QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    if (QWidget* next = keyReceiver()) {
        QKeyEvent typedThere(key);
        QApplication::sendEvent(next, &typedThere);
    }
}

// The text typed so far and this key, from the highlighted entry on; else the key alone
// from the entry after it, so that a repeated letter steps through its entries.
bool KVZComboListKeys::highlight(const QString& text)
{
    if (sinceTyped.isValid() && sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        typed.clear();
    sinceTyped.start();
    QAbstractItemView* list = combo->view();
    const int current = list->currentIndex().row();
    typed += text;
    QModelIndex found = entryBeginning(typed, qMax(current, 0));
    if (!found.isValid()) {
        typed = text;
        found = entryBeginning(typed, current + 1);
    }
    if (!found.isValid()) {
        typed.clear();
        return false;
    }
    list->setCurrentIndex(found);
    return true;
}

QModelIndex KVZComboListKeys::entryBeginning(const QString& text, int fromRow) const
{
    const int rows = combo->count();
    if (rows == 0)
        return QModelIndex();
    QAbstractItemModel* model = combo->model();
    const QModelIndex start = model->index(fromRow % rows, combo->modelColumn(), combo->rootModelIndex());
    return model->match(start, Qt::DisplayRole, text, 1, Qt::MatchStartsWith | Qt::MatchWrap).value(0);
}
