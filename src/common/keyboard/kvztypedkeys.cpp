#include "kvztypedkeys.h"

#include "kvzinputfilters.h"
#include "kvzkeyrules.h"
#include "kvzopencelleditors.h"
#include "kvzopeningfocus.h"
#include "kvzusertime.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScopedValueRollback>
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
    Gap() { KVZInputFilters::add(this, KVZInputFilters::Stage::InFront); }
    ~Gap() override { KVZInputFilters::remove(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct State
{
    QList<KVZTypedKeys::Holder*> holders; // the newest last
    std::deque<Held> keys;
    std::unique_ptr<Gap> gap;
    QList<KVZTypedKeys::Kind> boxKinds; // the innermost last
    int place = 0;
    int holdersMade = 0;
    int waiting = 0;              // live Waits
    const QEvent* sent = nullptr; // a held key going on
};

State& state()
{
    static State s;
    return s;
}

// Whether the next held key waits for a holder's end.
bool waits()
{
    const State& s = state();
    if (s.keys.empty())
        return false;
    const QWidget* field = s.keys.front().field;
    // The key that started a row and opened a form with it went into the form: those typed on
    // follow it there.
    const bool intoItsForm =
        std::any_of(s.holders.begin(), s.holders.end(),
                    [field](const KVZTypedKeys::Holder* h) { return h->isFormOf(field); });
    if (s.waiting > 0 && !intoItsForm)
        return true;
    return std::any_of(s.holders.begin(), s.holders.end(),
                       [field](const KVZTypedKeys::Holder* h) { return h->holdsKeysFor(field); });
}

// With the time it was typed at.
QKeyEvent keyLike(QEvent::Type type, const QKeyEvent& key)
{
    QKeyEvent like(type, key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), ushort(key.count()));
    like.setTimestamp(key.timestamp());
    return like;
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

// The key as the program's own, which no holder takes.
void sendAsOwn(QWidget* receiver, QEvent& event)
{
    const QScopedValueRollback<const QEvent*> sent(state().sent, &event);
    QApplication::sendEvent(receiver, &event);
}

void send(QWidget* receiver, QEvent& typed)
{
    // An open pop-up (the field's list of learned texts) takes a key first, as the toolkit gives it.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && typed.type() == QEvent::KeyPress)
        receiver = popup->focusWidget() ? popup->focusWidget() : popup;
    const QPointer<QWidget> guard(receiver);
    sendAsOwn(receiver, typed);
    if (typed.type() != QEvent::KeyPress || !guard)
        return;
    QKeyEvent release = keyLike(QEvent::KeyRelease, static_cast<const QKeyEvent&>(typed));
    sendAsOwn(guard, release);
}

// A table takes typed keys in the editor of its current cell, once one is open.
QWidget* openEditorOf(QWidget* field)
{
    auto* table = qobject_cast<QAbstractItemView*>(field);
    QWidget* editor = table ? table->indexWidget(table->currentIndex()) : nullptr;
    return editor ? editor : field;
}

// The field if it is still there, shown, in the same place: the cell editor its table has open,
// else the field; the widget in it that has the focus, else the field itself.
QWidget* destination(const Held& held)
{
    QWidget* focused = QApplication::focusWidget();
    QWidget* field = held.field;
    // Typed after the holders went: where the focus is, or goes back to while its window is not
    // yet active again.
    if (!held.burst)
        return focused ? focused : KVZOpeningFocus::givenBack();
    if (held.place != state().place)
        return nullptr;
    if ((!field || !field->isVisible()) && held.cell.table) {
        const QModelIndex cell = held.cell.table->currentIndex();
        if (cell.row() == held.cell.row && cell.column() == held.cell.column)
            field = held.cell.table->indexWidget(cell);
    }
    // A row the keys were typed for, opened after the box that came with it.
    field = openEditorOf(field);
    if (!field || !field->isVisible() || !field->isEnabled())
        return nullptr;
    return focused && (focused == field || field->isAncestorOf(focused)) ? focused : field;
}

// Where a key of a burst goes after the one before it went to previous, in the window where the
// burst began: where that key put the window's focus (a Tab, a Return), else where it went or the
// cell editor it opened there. The window may not have the focus back yet.
QWidget* next(const Held& held, const QPointer<QWidget>& previous, QWidget* window)
{
    // Typed after the holders went, it follows the focus in whatever the place shows now.
    if ((held.burst && held.place != state().place) || !window)
        return nullptr;
    QWidget* last = openEditorOf(previous);
    QWidget* focused = window->focusWidget();
    const bool focusMoved = focused && focused != last && !(last && last->isAncestorOf(focused));
    if (focused && (focusMoved || !last))
        return focused;
    return last && last->isVisible() && last->isEnabled() ? last : nullptr;
}

void goOn()
{
    State& s = state();
    // A holder came meanwhile: its end brings them on.
    if (waits())
        return;
    s.gap.reset();
    int burst = 0;
    bool ended = false;
    QPointer<QWidget> previous;
    QPointer<QWidget> window;
    while (!s.keys.empty() && !waits()) {
        const Held held = std::move(s.keys.front());
        s.keys.pop_front();
        // Typed after the holders went: on where the keys before them went, else to the focus.
        const bool after = !held.burst;
        if (!after && held.burst != burst) {
            burst = held.burst;
            ended = false;
            previous = window = nullptr;
        }
        if (ended && !after)
            continue;
        QWidget* receiver = window && !ended ? next(held, previous, window) : destination(held);
        if (!receiver) {
            // What the user typed goes nowhere: they hear it.
            if (!ended)
                QApplication::beep();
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
    if (state().keys.empty() || waits() || event == state().sent || !watched->isWidgetType())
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
// The held keys go on at the next turn of the event loop, after what sets it off, unless a
// holder or a Wait keeps them.
void goOnLater()
{
    State& s = state();
    if (s.keys.empty() || waits())
        return;
    if (!s.gap)
        s.gap = std::make_unique<Gap>();
    QTimer::singleShot(0, s.gap.get(), goOn);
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
      lastInputAt(KVZUserTime::lastKey().inputAt),
      // A question right after the answer of another comes up while the user types on.
      cameAfterAnswer(kind == Kind::Question && KVZUserTime::lastKey().answered),
      burstRuns(KVZUserTime::lastKey().typing || cameAfterAnswer),
      clicksByThen(KVZUserTime::clicks()), cameInABurst(burstRuns)
{
    KVZUserTime::watch();
    state().holders << this;
}

KVZTypedKeys::Holder::~Holder()
{
    // Typed for a window that never showed.
    if (!forTheWindow.empty())
        QApplication::beep();
    state().holders.removeAll(this);
    // After what the answer sets off, as keys typed then.
    goOnLater();
}

bool KVZTypedKeys::Holder::isFormOf(const QWidget* field) const
{
    return kind == Kind::Form && window && field && field->window() == window;
}

bool KVZTypedKeys::Holder::holdsKeysFor(const QWidget* field) const
{
    // Not those for its own window, nor for a window opened over it since (a dialog's large table).
    const QWidget* fieldWindow = field ? field->window() : nullptr;
    return kind != Kind::Form &&
           std::none_of(state().holders.begin(), state().holders.end(), [this, fieldWindow](const Holder* h) {
               return h->burst >= burst && h->window && h->window == fieldWindow;
           });
}

void KVZTypedKeys::Holder::showsNotice(QWidget* notice, bool cancels)
{
    window = notice;
    this->cancels = cancels;
}

QWidget* KVZTypedKeys::Holder::field() const
{
    if (kind == Kind::Form)
        return window ? window->focusWidget() : nullptr;
    return typedInto;
}

bool KVZTypedKeys::Holder::userIsAt(const QEvent& typed, qint64 at) const
{
    if (seen)
        return true;
    // A notice without a button has nothing to answer: the typing goes on through it.
    if (kind == Kind::Hold && !cancels)
        return false;
    if ((kind == Kind::Question || kind == Kind::Dialog) && !cameInABurst)
        return true;
    qint64 shown = KVZUserTime::onScreenSince(window);
    // A key or an input method's text without a time of its own counts as typed now, at what
    // shows now, a burst going on with it as far as is known.
    const bool timed = KVZUserTime::hasItsTime(typed);
    if (!timed && window && window->isVisible())
        shown = std::min(shown, at);
    if (at < shown)
        return false;
    // Come a pause after the last key or click, by their own times, and seen.
    const bool cameAtAPause = shown - lastInputAt >= PauseMs;
    if (at - std::max(lastInputAt, shown) >= PauseMs || (cameAtAPause && at - shown >= ReactMs))
        return true;
    if (burstRuns && clicksByThen == KVZUserTime::clicks() && (!timed || at - lastInputAt < PauseMs))
        return false;
    // What comes unasked takes the first keys for typed on; any other window takes them for its own.
    return kind != Kind::Unasked;
}

bool KVZTypedKeys::Holder::carries(const QEvent& typed) const
{
    if (kind == Kind::Refusal)
        return false;
    if (typed.type() == QEvent::InputMethod)
        return !static_cast<const QInputMethodEvent&>(typed).commitString().isEmpty();
    const auto& key = static_cast<const QKeyEvent&>(typed);
    if (key.isAutoRepeat())
        return false;
    if (kvzIsTypingKey(&key))
        return true;
    // Through a hold, through a box come unasked and through a question come up after the answer
    // typed before, the keys go on as typed: Tab, Home, End and the arrows; Return too through a
    // hold, which has nothing to answer, and into a text that takes it as a line break. Into a
    // form the typing opened they go as the form takes them.
    const bool leaving = kvzIsLeavingKey(&key) && !kvzRunsCommand(&key);
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (kind == Kind::Hold)
        return leaving || kvzIsCaretKey(&key);
    const bool intoAForm = std::any_of(state().holders.begin(), state().holders.end(),
                                       [this](const Holder* h) { return h->isFormOf(typedInto); });
    const bool typesOn = (leaving && (tab || kvzTakesReturnAsText(typedInto))) || kvzIsCaretKey(&key);
    return (cameAfterAnswer || kind == Kind::Unasked) && !intoAForm && typesOn;
}

bool KVZTypedKeys::Holder::answers(const QWidget* receiver, const QKeyEvent& key) const
{
    // A notice that can stop the work: Escape, Return, and the blank on its button stop it.
    if (kind == Kind::Hold)
        return !kvzIsTypingKey(&key) || (key.text() == QLatin1String(" ") && qobject_cast<const QAbstractButton*>(receiver));
    return KVZTypedKeys::answers(receiver, key);
}

KVZTypedKeys::Holder::Way KVZTypedKeys::Holder::wayOf(const QWidget* receiver, const QEvent& typed, qint64 at,
                                                      bool atItsWindow) const
{
    const auto* key = typed.type() == QEvent::InputMethod ? nullptr : static_cast<const QKeyEvent*>(&typed);
    if (userIsAt(typed, at)) {
        // Typed after the pause, or after the command that opened it, before the window system
        // sent the keys to it: the window's.
        if (!atItsWindow)
            return window ? Way::ToWindow : Way::Nowhere;
        if (kind == Kind::Dialog || kind == Kind::Form)
            return Way::Window;
        return key && answers(receiver, *key) ? Way::Window : Way::Nowhere;
    }
    if (key && kvzIsModifierKey(key->key()))
        return Way::Aside;
    if (stopped || !carries(typed))
        return Way::Nowhere;
    return kind == Kind::Form && atItsWindow ? Way::Window : Way::On;
}

bool KVZTypedKeys::Holder::take(QWidget* receiver, QEvent* event)
{
    // The program's own: a key held before, going on now.
    if (event == state().sent)
        return false;
    const QEvent::Type type = event->type();
    const bool atItsWindow = window && receiver->window() == window;
    if (type == QEvent::KeyPress || type == QEvent::InputMethod)
        return typed(receiver, *event, atItsWindow);
    // A release or a shortcut override goes where the key's press goes.
    if (wayOf(receiver, *event, KVZUserTime::of(*event), atItsWindow) == Way::Window)
        return false;
    // Taken as a key, so that no shortcut acts on it.
    event->accept();
    return true;
}

bool KVZTypedKeys::Holder::typed(QWidget* receiver, const QEvent& event, bool atItsWindow)
{
    const qint64 at = KVZUserTime::of(event);
    const Way way = wayOf(receiver, event, at, atItsWindow);
    const bool userAt = userIsAt(event, at);
    if (way != Way::Aside) {
        seen = seen || userAt;
        // The key before the next, for every window in front.
        for (Holder* holder : qAsConst(state().holders)) {
            holder->lastInputAt = at;
            holder->burstRuns = !userAt;
            holder->clicksByThen = KVZUserTime::clicks();
        }
    }
    switch (way) {
    case Way::Window:
        return false;
    case Way::ToWindow:
        // Before the window shows, or after keys that wait for it: in line after them.
        if (window->isVisible() && forTheWindow.empty())
            toWindow(event);
        else
            forTheWindow.push_back(copyOf(event));
        break;
    case Way::Aside:
        break;
    case Way::Nowhere:
        // Once for the burst that it ends; at a window for each key.
        if (!stopped || userAt)
            QApplication::beep();
        stopped = stopped || !userAt;
        break;
    case Way::On:
        if (kind == Kind::Form) {
            if (QWidget* into = field())
                send(into, *copyOf(event));
            break;
        }
        // Where no field had the focus as the holder came, the key was typed at the widget.
        if (typedInto)
            state().keys.push_back({typedInto, burst, place, copyOf(event), cellTypedInto});
        else
            state().keys.push_back({receiver, burst, place, copyOf(event), Cell::of(receiver)});
        break;
    }
    const_cast<QEvent&>(event).accept();
    return true;
}

void KVZTypedKeys::Holder::windowShows()
{
    std::vector<std::unique_ptr<QEvent>> waiting;
    waiting.swap(forTheWindow);
    for (const std::unique_ptr<QEvent>& typed : waiting) {
        if (!window || !window->isVisible())
            return;
        toWindow(*typed);
    }
}

void KVZTypedKeys::Holder::toWindow(const QEvent& typed)
{
    window->raise();
    window->activateWindow();
    QWidget* into = window->focusWidget();
    // Not active yet: its first field, where its opening puts the focus.
    if (!into) {
        into = KVZOpeningFocus::firstField(window);
        if (into)
            into->setFocus(Qt::ActiveWindowFocusReason);
        else
            into = window;
    }
    if (wayOf(into, typed, KVZUserTime::of(typed), true) == Way::Window)
        send(into, *copyOf(typed));
    else
        QApplication::beep();
}

KVZTypedKeys::Kind KVZTypedKeys::boxKind()
{
    const QList<Kind>& kinds = state().boxKinds;
    return kinds.isEmpty() ? Kind::Question : kinds.last();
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
    if (!holders.isEmpty() && holders.last()->field())
        return holders.last()->field();
    // Its window not yet active again after a box.
    return focused ? nullptr : KVZOpeningFocus::givenBack();
}

void KVZTypedKeys::placeMoves()
{
    ++state().place;
}

bool KVZTypedKeys::isOwn(const QEvent* event)
{
    return event == state().sent;
}

void KVZTypedKeys::typedAfterAnswer(const QEvent& typed)
{
    State& s = state();
    s.keys.push_back({nullptr, 0, s.place, copyOf(typed), {}});
    goOnLater();
}

KVZTypedKeys::Wait::Wait()
{
    ++state().waiting;
}

KVZTypedKeys::Wait::~Wait()
{
    --state().waiting;
    goOnLater();
}

KVZBoxKind::KVZBoxKind(KVZTypedKeys::Kind kind)
{
    state().boxKinds << kind;
}

KVZBoxKind::~KVZBoxKind()
{
    state().boxKinds.removeLast();
}
