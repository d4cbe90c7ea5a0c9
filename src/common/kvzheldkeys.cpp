#include "kvzheldkeys.h"

#include "kvzboxkeys.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>

namespace {
struct Held
{
    QPointer<QWidget> typedAt;
    std::unique_ptr<QEvent> typed; // made afresh: it goes on as the program's, not the window system's
};

QKeyEvent keyLike(QEvent::Type type, const QKeyEvent& key)
{
    return QKeyEvent(type, key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                     key.nativeModifiers(), key.text(), key.isAutoRepeat(), ushort(key.count()));
}

std::unique_ptr<QEvent> copyOf(const QEvent& typed)
{
    if (typed.type() == QEvent::KeyPress)
        return std::make_unique<QKeyEvent>(keyLike(QEvent::KeyPress, static_cast<const QKeyEvent&>(typed)));
    const auto& input = static_cast<const QInputMethodEvent&>(typed);
    auto text = std::make_unique<QInputMethodEvent>();
    text->setCommitString(input.commitString(), input.replacementStart(), input.replacementLength());
    return text;
}

bool typesNothing(const QEvent& typed)
{
    return typed.type() == QEvent::InputMethod &&
           static_cast<const QInputMethodEvent&>(typed).commitString().isEmpty();
}

// Holds the keys typed after the boxes went, until the held ones have gone on.
class Gap : public QObject
{
public:
    Gap() { qApp->installEventFilter(this); }
    // The program may end with keys still waiting, after its application object.
    ~Gap() override
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct State
{
    QList<QPointer<QWidget>> holders; // where each box's keys were typed, the newest last
    QPointer<QWidget> lastTypedAt;
    std::deque<Held> keys;
    std::unique_ptr<Gap> gap;
};

State& state()
{
    static State s;
    return s;
}

bool Gap::eventFilter(QObject* watched, QEvent* event)
{
    if (!state().holders.isEmpty() || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        // One typed at a box that has just gone was typed at the window under it.
        KVZHeldKeys::hold(receiver->window()->isVisible() ? receiver : state().lastTypedAt.data(), *event);
        Q_FALLTHROUGH();
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    default:
        return false;
    }
}

QWidget* receiverNow(QWidget* typedAt)
{
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    if (!typedAt || !typedAt->window()->isVisible())
        return nullptr;
    QWidget* focused = typedAt->window()->focusWidget();
    return focused ? focused : typedAt;
}

void send(QWidget* receiver, QEvent& typed)
{
    const QPointer<QWidget> guard(receiver);
    QApplication::sendEvent(receiver, &typed);
    if (typed.type() != QEvent::KeyPress || !guard)
        return;
    QKeyEvent release = keyLike(QEvent::KeyRelease, static_cast<const QKeyEvent&>(typed));
    QApplication::sendEvent(guard, &release);
}

void goOn()
{
    State& s = state();
    // A box came up meanwhile: its end brings them on.
    if (!s.holders.isEmpty())
        return;
    s.gap.reset();
    while (!s.keys.empty() && s.holders.isEmpty()) {
        const Held held = std::move(s.keys.front());
        s.keys.pop_front();
        if (QWidget* receiver = receiverNow(held.typedAt))
            send(receiver, *held.typed);
    }
}
} // namespace

void KVZHeldKeys::beginHolding(QWidget* typedAt)
{
    state().holders << typedAt;
}

void KVZHeldKeys::endHolding()
{
    State& s = state();
    if (s.holders.isEmpty())
        return;
    s.lastTypedAt = s.holders.takeLast();
    if (!s.holders.isEmpty() || s.keys.empty())
        return;
    if (!s.gap)
        s.gap = std::make_unique<Gap>();
    // After what the answer sets off, as keys typed then.
    QTimer::singleShot(0, s.gap.get(), goOn);
}

QWidget* KVZHeldKeys::typedAt()
{
    const State& s = state();
    return s.holders.isEmpty() ? s.lastTypedAt.data() : s.holders.last().data();
}

QWidget* KVZHeldKeys::typingAt()
{
    QWidget* focused = QApplication::focusWidget();
    return focused && !KVZBoxKeys::isInABox(focused) ? focused : typedAt();
}

void KVZHeldKeys::hold(QWidget* typedAt, const QEvent& typed)
{
    if (!typesNothing(typed))
        state().keys.push_back({typedAt, copyOf(typed)});
}
