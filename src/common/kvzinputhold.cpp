#include "kvzinputhold.h"

#include "kvzfrontwindow.h"
#include "kvzheldkeys.h"
#include "kvzuserinput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {
const char* const RefusesInput = "kvzRefusesInput";
int liveHolds = 0;

bool isKey(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// Ctrl, Alt or Meta with a key would run a command of the window.
bool runsCommand(const QEvent& event)
{
    return event.type() == QEvent::KeyPress && (static_cast<const QKeyEvent&>(event).modifiers() &
                                                (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
} // namespace

class KVZInputHold::Filter : public QObject
{
public:
    Filter()
        : modalBefore(QApplication::activeModalWidget()), frontBefore(KVZFrontWindow::shown()),
          typedAt(KVZHeldKeys::typingAt())
    {
        KVZHeldKeys::beginHolding(typedAt);
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~Filter() override { KVZHeldKeys::endHolding(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A key reaches its window first, then the widget it goes to: taken there.
        const bool key = isKey(type) && receiver->isWidgetType();
        if (!key && (!event->spontaneous() || !kvzIsInputBesideKeys(type)))
            return false;
        // Where a box of the work is open, its modality keeps the other windows out.
        if (opensSince(QApplication::activeModalWidget(), modalBefore) ||
            opensSince(KVZFrontWindow::shown(), frontBefore))
            return false;
        if (key) {
            holdKey(static_cast<QWidget*>(receiver), *event);
            // Taken as a key, so that no shortcut acts on it.
            event->accept();
            return true;
        }
        // A close event left accepted would still close the widget that it was meant for.
        event->ignore();
        return true;
    }

private:
    static bool opensSince(const QWidget* box, const QWidget* before)
    {
        return box && box != before && !box->property(RefusesInput).toBool();
    }

    // A key typed goes on where it was typed once the hold ends; one typed at the work's
    // notice, where the typing was going.
    void holdKey(QWidget* receiver, const QEvent& typed) const
    {
        if (typed.type() != QEvent::KeyPress && typed.type() != QEvent::InputMethod)
            return;
        if (runsCommand(typed))
            return;
        const bool atNotice = receiver->window()->property(RefusesInput).toBool();
        KVZHeldKeys::hold(atNotice ? typedAt.data() : receiver, typed);
    }

    QPointer<QWidget> modalBefore;
    QPointer<QWidget> frontBefore;
    QPointer<QWidget> typedAt;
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
