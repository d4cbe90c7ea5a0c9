#include "kvztypedkeys.h"

#include "kvzclock.h"
#include "kvzkeyrules.h"
#include "kvzopencelleditors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>

namespace {
const char FocusedByUser[] = "kvzFocusedByUser";

struct Held
{
    QPointer<QWidget> field;
    bool toFocus = false; // typed after the holders went: to where the focus is, else to the field
    int place = 0;
    std::unique_ptr<QEvent> typed; // made afresh: it goes on as the program's, not the window system's
    KVZTypedKeys::Cell cell;
};

// Holds the keys typed after the holders went, until the held ones have gone on.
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
    QList<KVZTypedKeys::Holder*> holders; // the newest last
    std::deque<Held> keys;
    std::unique_ptr<Gap> gap;
    int place = 0;
    int unaskedBoxes = 0;
};

State& state()
{
    static State s;
    return s;
}

bool holding()
{
    const QList<KVZTypedKeys::Holder*>& holders = state().holders;
    return std::any_of(holders.begin(), holders.end(),
                       [](const KVZTypedKeys::Holder* h) { return h->holdsKeys(); });
}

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

// A key or an input method's text that edits what it is typed into, typed once.
bool types(const QEvent& typed)
{
    if (typed.type() == QEvent::InputMethod)
        return !static_cast<const QInputMethodEvent&>(typed).commitString().isEmpty();
    const auto& key = static_cast<const QKeyEvent&>(typed);
    return kvzIsTypingKey(&key) && !key.isAutoRepeat();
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

// The field if it is still there, shown, in the same place; the widget in it that has the
// focus, else the field itself.
QWidget* destination(const Held& held)
{
    QWidget* focused = QApplication::focusWidget();
    QWidget* field = held.field;
    if (held.toFocus && focused)
        return focused;
    if (held.place != state().place)
        return nullptr;
    if ((!field || !field->isVisible()) && held.cell.table) {
        const QModelIndex cell = held.cell.table->currentIndex();
        if (cell.row() == held.cell.row && cell.column() == held.cell.column)
            field = held.cell.table->indexWidget(cell);
    }
    if (!field || !field->isVisible() || !field->isEnabled())
        return nullptr;
    return focused && (focused == field || field->isAncestorOf(focused)) ? focused : field;
}

void goOn()
{
    State& s = state();
    // A holder came meanwhile: its end brings them on.
    if (holding())
        return;
    s.gap.reset();
    while (!s.keys.empty() && !holding()) {
        const Held held = std::move(s.keys.front());
        s.keys.pop_front();
        if (QWidget* receiver = destination(held))
            send(receiver, *held.typed);
    }
}

bool Gap::eventFilter(QObject* watched, QEvent* event)
{
    if (holding() || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        state().keys.push_back({static_cast<QWidget*>(watched), true, state().place, copyOf(*event), {}});
        Q_FALLTHROUGH();
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    default:
        return false;
    }
}
} // namespace

KVZTypedKeys::Cell KVZTypedKeys::Cell::of(QWidget* field)
{
    QAbstractItemView* table = KVZOpenCellEditors::viewOf(field);
    if (!table)
        return {};
    const QModelIndex cell = table->currentIndex();
    return {table, cell.row(), cell.column()};
}

KVZTypedKeys::Holder::Holder(Kind kind, QWidget* window)
    : kind(kind), window(window), typedInto(kind == Kind::Form ? nullptr : typingAt()),
      cellTypedInto(Cell::of(typedInto)), place(state().place), lastKeyAt(KVZClock::steadyMs())
{
    state().holders << this;
}

KVZTypedKeys::Holder::~Holder()
{
    State& s = state();
    s.holders.removeAll(this);
    if (holding() || s.keys.empty())
        return;
    if (!s.gap)
        s.gap = std::make_unique<Gap>();
    // After what the answer sets off, as keys typed then.
    QTimer::singleShot(0, s.gap.get(), goOn);
}

void KVZTypedKeys::Holder::showsNotice(QWidget* notice)
{
    window = notice;
    lastKeyAt = KVZClock::steadyMs();
}

bool KVZTypedKeys::Holder::boxShows() const
{
    return kind != Kind::Form && window && window->isVisible();
}

QWidget* KVZTypedKeys::Holder::field() const
{
    if (kind == Kind::Form)
        return window ? window->focusWidget() : nullptr;
    return typedInto;
}

bool KVZTypedKeys::Holder::take(QWidget* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool atItsWindow = window && receiver->window() == window;
    if (atItsWindow && kind == Kind::Form)
        return false;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (atItsWindow && kind != Kind::Hold && answers(receiver, *key)) {
            // A key that does something at the box: the user is at it. Shift and the like are
            // the typing's as well.
            if (type == QEvent::KeyPress && !kvzIsModifierKey(key->key()))
                seen = true;
            return false;
        }
    } else if (type != QEvent::InputMethod) {
        return false;
    }
    if (type == QEvent::KeyPress || type == QEvent::InputMethod)
        typed(atItsWindow ? nullptr : receiver, *event);
    // Taken as a key, so that no shortcut acts on it.
    event->accept();
    return true;
}

void KVZTypedKeys::Holder::typed(QWidget* typedAt, const QEvent& event)
{
    const qint64 now = KVZClock::steadyMs();
    if (boxShows() && now - lastKeyAt >= PauseMs)
        seen = true;
    lastKeyAt = now;
    const bool goesOn = types(event) && kind != Kind::Question && !seen && carried < MaxKeys;
    if (!goesOn) {
        if (boxShows() && types(event))
            QApplication::beep();
        return;
    }
    ++carried;
    if (kind == Kind::Form) {
        if (QWidget* into = field())
            send(into, *copyOf(event));
        return;
    }
    // Where no field had the focus as the holder came, the key was typed at the widget.
    if (typedInto)
        state().keys.push_back({typedInto, false, place, copyOf(event), cellTypedInto});
    else
        state().keys.push_back({typedAt, false, place, copyOf(event), Cell::of(typedAt)});
}

KVZTypedKeys::Kind KVZTypedKeys::boxKind()
{
    return state().unaskedBoxes > 0 ? Kind::Unasked : Kind::Question;
}

bool KVZTypedKeys::isInABox(const QWidget* widget)
{
    return qobject_cast<const QMessageBox*>(widget->window()) != nullptr;
}

bool KVZTypedKeys::answers(const QWidget* receiver, const QKeyEvent& key)
{
    if (!kvzIsTypingKey(&key))
        return true;
    return key.text() == QLatin1String(" ") && receiver->property(FocusedByUser).toBool();
}

void KVZTypedKeys::noteFocus(QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::FocusIn || !receiver->isWidgetType())
        return;
    auto* widget = static_cast<QWidget*>(receiver);
    // The box's own focus as it shows comes before it is active, whatever reason it gives.
    if (isInABox(widget) && widget->isActiveWindow() &&
        kvzFocusLoss(static_cast<const QFocusEvent*>(event)->reason()) == KVZFocusLoss::UserLeaves)
        widget->setProperty(FocusedByUser, true);
}

QWidget* KVZTypedKeys::typingAt()
{
    const QList<Holder*>& holders = state().holders;
    if (!holders.isEmpty() && holders.last()->kind == Kind::Form)
        return holders.last()->field();
    QWidget* focused = QApplication::focusWidget();
    if (focused && !isInABox(focused))
        return focused;
    return holders.isEmpty() ? nullptr : holders.last()->field();
}

void KVZTypedKeys::placeMoves()
{
    ++state().place;
}

KVZUnaskedBoxes::KVZUnaskedBoxes()
{
    ++state().unaskedBoxes;
}

KVZUnaskedBoxes::~KVZUnaskedBoxes()
{
    --state().unaskedBoxes;
}
