#include "kvzcombolistkeys.h"

#include "kvzinvalidvalue.h"
#include "kvzkeyrules.h"
#include "kvzpopupbutton.h"
#include "kvztypedkeys.h"
#include "kvzusertime.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {
bool beginsEntry(const QString& text, const QString& entry)
{
    return entry.startsWith(text, Qt::CaseInsensitive);
}

// A word begins with a letter or digit after any other sign: a person-first entry ("Huber
// Müller Bau GmbH (Rohbau)") is found by its firm and its trade as well.
bool beginsAWord(const QString& text, const QString& entry)
{
    for (int at = 1; at < entry.size(); ++at) {
        const bool wordStart = entry.at(at).isLetterOrNumber() && !entry.at(at - 1).isLetterOrNumber();
        if (wordStart && entry.midRef(at).startsWith(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// "ss": one letter typed more than once, whatever its case.
bool repeatsOneLetter(const QString& text)
{
    if (text.size() < 2)
        return false;
    for (const QChar c : text) {
        if (c.toCaseFolded() != text.at(0).toCaseFolded())
            return false;
    }
    return true;
}
} // namespace

KVZComboListKeys::KVZComboListKeys(QComboBox* combo) : QObject(combo), combo(combo), list(combo->view())
{
    combo->installEventFilter(this);
    list->installEventFilter(this);
}

void KVZComboListKeys::setNewEntry(int row, std::function<void(const QString&)> offer)
{
    newEntryRow = row;
    offerNew = std::move(offer);
}

bool KVZComboListKeys::movesHighlight(const QKeyEvent& key)
{
    if (key.modifiers() & Qt::AltModifier) // Alt+Up and Alt+Down close the list
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool KVZComboListKeys::listIsOpen(const QObject* object)
{
    const auto* combo = qobject_cast<const QComboBox*>(object);
    return combo && combo->view()->isVisible();
}

bool KVZComboListKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The list opened anew, or closed by the user, forgets what was typed; closed under the
    // typing (a window came up) it keeps it for the keys typed on.
    const bool opens = event->type() == QEvent::Show && !reopening;
    const bool closes = event->type() == QEvent::Hide && !KVZUserTime::lastKey().typing;
    if (watched == list && (opens || closes))
        forgetTyped();
    // The list's own handling closes it on F4 and Alt+Down as their shortcut is looked for.
    if (event->type() == QEvent::ShortcutOverride && watched == list &&
        KVZPopupButton::opensPopup(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress || forwarding)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == list)
        return listKey(*key);
    // A key that reaches the box while its list is open (one held while work ran, going on now)
    // is the list's, as the window system sends it there.
    if (list->isVisible()) {
        if (!listKey(*key))
            forwardToList(*key);
        return true;
    }
    // A key typed into the closed box (the key that opened the cell, or one typed on after the
    // list closed under the typing) goes to its list. Where no typing runs into it, a blank only
    // opens the list.
    if (!kvzIsTypedKey(key))
        return false;
    const bool typesOn = !typed.isEmpty() && KVZUserTime::of(*key) - typedAt < KVZTypedKeys::PauseMs;
    {
        const QScopedValueRollback<bool> again(reopening, typesOn);
        combo->showPopup();
    }
    if (!typesOn && key->text() == QLatin1String(" "))
        return true;
    type(*key);
    return true;
}

bool KVZComboListKeys::listKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        leave(key);
        return true;
    }
    // The keys that open the list keep it open: a cell's editor may open with its list (after
    // Tab), and one of them opens it however the editor came.
    if (KVZPopupButton::opensPopup(key))
        return true;
    if (movesHighlight(key)) {
        moveByKey(key);
        return true;
    }
    if (!kvzIsTypedKey(&key))
        return false;
    if (typed.isEmpty() && key.text() == QLatin1String(" "))
        return true;
    type(key);
    return true;
}

// The entry reached by the keys becomes the box's choice; the key then leaves the cell
// from the box, which commits it.
void KVZComboListKeys::leave(const QKeyEvent& key)
{
    const QModelIndex entry = reached;
    combo->hidePopup();
    if (entry.isValid() && entry.row() != newEntryRow)
        combo->setCurrentIndex(entry.row());
    QKeyEvent forwarded(key);
    QApplication::sendEvent(combo, &forwarded);
}

void KVZComboListKeys::moveByKey(const QKeyEvent& key)
{
    forwardToList(key);
    typed.clear();
    reached = list->currentIndex();
}

void KVZComboListKeys::forwardToList(const QKeyEvent& key)
{
    const QScopedValueRollback<bool> guard(forwarding, true);
    QKeyEvent forwarded(key);
    QApplication::sendEvent(list, &forwarded);
}

void KVZComboListKeys::forgetTyped()
{
    typed.clear();
    reached = QPersistentModelIndex();
}

// The text typed so far and this key, from the entry reached (else the box's choice) on; one
// letter typed again steps to the next entry it begins, unless the text begins one. The typed
// text keeps every key, the stepping letters too: a text that begins no entry goes whole to the
// offer of a new one, and no entry is taken by a later letter alone. No time ends the typed
// text: a slow typist reaches the same entry.
void KVZComboListKeys::type(const QKeyEvent& key)
{
    const QString text = key.text();
    const int from = reached.isValid() ? reached.row() : qMax(combo->currentIndex(), 0);
    typed += text;
    typedAt = KVZUserTime::of(key);
    QModelIndex found = entryBeginning(typed, from);
    if (!found.isValid() && repeatsOneLetter(typed))
        found = entryBeginning(text, from + 1);
    if (found.isValid()) {
        list->setCurrentIndex(found);
        reached = found;
        return;
    }
    const QString name = typed;
    forgetTyped();
    combo->hidePopup();
    if (offerNew) {
        offerNew(name);
        return;
    }
    KVZInvalidValue::warn(combo);
    combo->showPopup();
}

// An entry that the text begins comes before one with a word that it begins.
QModelIndex KVZComboListKeys::entryBeginning(const QString& text, int fromRow) const
{
    const int rows = combo->count();
    for (const auto begins : {beginsEntry, beginsAWord}) {
        for (int step = 0; step < rows; ++step) {
            const int row = (fromRow + step) % rows;
            if (row != newEntryRow && begins(text, combo->itemText(row)))
                return combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        }
    }
    return QModelIndex();
}
