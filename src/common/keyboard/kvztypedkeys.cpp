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
    int burst = 0; // of the holder it went through; 0: typed after the holders went, to the focus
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
    int holdersMade = 0;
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

void send(QWidget* receiver, QEvent& typed)
{
    const QPointer<QWidget> guard(receiver);
    QApplication::sendEvent(receiver, &typed);
    if (typed.type() != QEvent::KeyPress || !guard)
        return;
    QKeyEvent release = keyLike(QEvent::KeyRelease, static_cast<const QKeyEvent&>(typed));
    QApplication::sendEvent(guard, &release);
}

// The field if it is still there, shown, in the same place: the cell editor its table has open,
// else the field; the widget in it that has the focus, else the field itself.
QWidget* destination(const Held& held)
{
    QWidget* focused = QApplication::focusWidget();
    QWidget* field = held.field;
    if (!held.burst && focused)
        return focused;
    if (held.place != state().place)
        return nullptr;
    if ((!field || !field->isVisible()) && held.cell.table) {
        const QModelIndex cell = held.cell.table->currentIndex();
        if (cell.row() == held.cell.row && cell.column() == held.cell.column)
            field = held.cell.table->indexWidget(cell);
    }
    // A row the keys were typed for, opened after the box that came with it.
    if (auto* table = qobject_cast<QAbstractItemView*>(field)) {
        if (QWidget* editor = table->indexWidget(table->currentIndex()))
            field = editor;
    }
    if (!field || !field->isVisible() || !field->isEnabled())
        return nullptr;
    return focused && (focused == field || field->isAncestorOf(focused)) ? focused : field;
}

// Where a key of a burst goes after the one before it went to previous, in the window where the
// burst began: where that key put the window's focus (a Tab, a Return), else where it went. The
// window may not have the focus back yet.
QWidget* next(const Held& held, const QPointer<QWidget>& previous, QWidget* window)
{
    if (held.place != state().place || !window)
        return nullptr;
    QWidget* focused = window->focusWidget();
    const bool focusMoved = focused && focused != previous && !(previous && previous->isAncestorOf(focused));
    if (focused && (focusMoved || !previous))
        return focused;
    return previous && previous->isVisible() && previous->isEnabled() ? previous.data() : nullptr;
}

void goOn()
{
    State& s = state();
    // A holder came meanwhile: its end brings them on.
    if (holding())
        return;
    s.gap.reset();
    int burst = 0;
    bool ended = false;
    QPointer<QWidget> previous;
    QPointer<QWidget> window;
    while (!s.keys.empty() && !holding()) {
        const Held held = std::move(s.keys.front());
        s.keys.pop_front();
        if (!held.burst) {
            if (QWidget* receiver = destination(held))
                send(receiver, *held.typed);
            continue;
        }
        if (held.burst != burst) {
            burst = held.burst;
            ended = false;
            previous = window = nullptr;
        }
        if (ended)
            continue;
        QWidget* receiver = window ? next(held, previous, window) : destination(held);
        if (!receiver) {
            ended = true;
            continue;
        }
        previous = receiver;
        if (!window)
            window = receiver->window();
        const int holdersBefore = s.holdersMade;
        send(receiver, *held.typed);
        // A box came up at the key (a value refused): the keys after it were not typed at it.
        ended = s.holdersMade != holdersBefore;
    }
}

bool Gap::eventFilter(QObject* watched, QEvent* event)
{
    if (holding() || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        state().keys.push_back({static_cast<QWidget*>(watched), 0, state().place, copyOf(*event), {}});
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
      cellTypedInto(Cell::of(typedInto)), place(state().place), burst(++state().holdersMade),
      lastKeyAt(KVZClock::steadyMs())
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

bool KVZTypedKeys::Holder::boxIsSeen()
{
    if (boxShows() && KVZClock::steadyMs() - lastKeyAt >= PauseMs)
        seen = true;
    return seen;
}

bool KVZTypedKeys::Holder::take(QWidget* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool atItsWindow = window && receiver->window() == window;
    if (atItsWindow && kind == Kind::Form)
        return false;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool mayAnswer = kind == Kind::Question || (kind == Kind::Unasked && boxIsSeen());
        if (atItsWindow && mayAnswer && answers(receiver, *key)) {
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

bool KVZTypedKeys::Holder::carries(const QEvent& typed) const
{
    if (typed.type() == QEvent::InputMethod)
        return !static_cast<const QInputMethodEvent&>(typed).commitString().isEmpty();
    const auto& key = static_cast<const QKeyEvent&>(typed);
    if (key.isAutoRepeat())
        return false;
    if (kvzIsTypingKey(&key))
        return true;
    return kind == Kind::Hold && ((kvzIsLeavingKey(&key) && !kvzRunsCommand(&key)) || kvzIsCaretKey(&key));
}

void KVZTypedKeys::Holder::typed(QWidget* typedAt, const QEvent& event)
{
    boxIsSeen();
    lastKeyAt = KVZClock::steadyMs();
    const bool modifier =
        event.type() == QEvent::KeyPress && kvzIsModifierKey(static_cast<const QKeyEvent&>(event).key());
    if (modifier)
        return;
    stopped = stopped || seen || kind == Kind::Question || carried == MaxKeys || !carries(event);
    if (stopped) {
        if (boxShows())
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
        state().keys.push_back({typedInto, burst, place, copyOf(event), cellTypedInto});
    else
        state().keys.push_back({typedAt, burst, place, copyOf(event), Cell::of(typedAt)});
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
