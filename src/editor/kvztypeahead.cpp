#include "kvztypeahead.h"

#include "kvzcombolistkeys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

KVZTypeAhead::KVZTypeAhead(QDialog* dialog, const QList<QWidget*>& typedInto) : dialog(dialog)
{
    for (QWidget* widget : typedInto)
        widget->installEventFilter(this);
}

void KVZTypeAhead::takeWaiting()
{
    QCoreApplication::processEvents();
}

bool KVZTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QWidget* field = dialog ? dialog->focusWidget() : nullptr;
    if (field && type == QEvent::KeyPress && KVZComboListKeys::isTyped(*key)) {
        QKeyEvent typed(*key);
        QApplication::sendEvent(field, &typed);
    }
    return true;
}
