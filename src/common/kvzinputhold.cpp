#include "kvzinputhold.h"

#include "kvzfrontwindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {
const char* const RefusesInput = "kvzRefusesInput";
int liveHolds = 0;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
} // namespace

class KVZInputHold::Filter : public QObject
{
public:
    Filter() : modalBefore(QApplication::activeModalWidget()), frontBefore(KVZFrontWindow::shown())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        Q_UNUSED(receiver)
        if (!event->spontaneous() || !isUserInput(event->type()))
            return false;
        // Where a box of the work is open, its modality keeps the other windows out.
        if (opensSince(QApplication::activeModalWidget(), modalBefore) ||
            opensSince(KVZFrontWindow::shown(), frontBefore))
            return false;
        // A close event left accepted would still close the widget that it was meant for.
        event->ignore();
        return true;
    }

private:
    static bool opensSince(const QWidget* box, const QWidget* before)
    {
        return box && box != before && !box->property(RefusesInput).toBool();
    }

    QPointer<QWidget> modalBefore;
    QPointer<QWidget> frontBefore;
};

KVZInputHold::KVZInputHold()
{
    ++liveHolds;
    // Only widgets take user input.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        filter = std::make_unique<Filter>();
}

KVZInputHold::~KVZInputHold()
{
    --liveHolds;
}

bool KVZInputHold::active()
{
    return liveHolds > 0;
}

void KVZInputHold::refuseInputTo(QWidget* box)
{
    box->setProperty(RefusesInput, true);
}
