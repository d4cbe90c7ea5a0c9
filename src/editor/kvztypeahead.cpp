#include "kvztypeahead.h"

#include "kvzcombolistkeys.h"
#include "kvzwhenfree.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

namespace {
bool isKey(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

// The user's input besides keys that a modal dialog keeps from the windows under it.
bool isOtherInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
    case QEvent::Shortcut:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
} // namespace

KVZTypeAhead::KVZTypeAhead(QDialog* dialog) : dialog(dialog)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != dialog)
            windowsBefore << window;
    }
    dialog->installEventFilter(this);
    KVZWhenFree::countAsModal(dialog);
    // On the application: a key may go to any widget of those windows, whichever has the
    // focus when it arrives.
    qApp->installEventFilter(this);
}

KVZTypeAhead::~KVZTypeAhead()
{
    qApp->removeEventFilter(this);
}

void KVZTypeAhead::takeWaiting()
{
    QCoreApplication::processEvents();
}

bool KVZTypeAhead::isUnderTheDialog(const QWidget* receiver) const
{
    const QWidget* window = receiver->window();
    for (const QPointer<QWidget>& before : windowsBefore) {
        if (before == window)
            return true;
    }
    return false;
}

void KVZTypeAhead::handOver(const QKeyEvent& key)
{
    QWidget* field = dialog ? dialog->focusWidget() : nullptr;
    if (!field || !(KVZComboListKeys::isTyped(key) || key.key() == Qt::Key_Backspace))
        return;
    QKeyEvent typed(key);
    QApplication::sendEvent(field, &typed);
}

bool KVZTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The show event comes before the window shows: it shows without the toolkit's modality.
    if (watched == dialog && type == QEvent::Show) {
        dialog->setAttribute(Qt::WA_ShowModal, false);
        return false;
    }
    // A key of the window system reaches its window first, then the widget: taken there.
    if (!watched->isWidgetType() || !isUnderTheDialog(static_cast<QWidget*>(watched)))
        return false;
    if (isKey(type)) {
        if (type == QEvent::KeyPress)
            handOver(*static_cast<QKeyEvent*>(event));
        // Taken as a key, so that no shortcut of the window under the dialog acts on it.
        event->accept();
        return true;
    }
    if (!event->spontaneous() || !isOtherInput(type))
        return false;
    // A close event left accepted would still close the widget it was meant for.
    event->ignore();
    return true;
}
