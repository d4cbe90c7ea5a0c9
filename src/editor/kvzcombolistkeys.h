#pragma once

#include <QModelIndex>
#include <QObject>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QKeyEvent;

// The keys of a cell's combo box. Typed keys go to its list (opened for them): the text
// typed since the list opened highlights the entry it begins, else one of whose words it
// begins; one letter typed again steps to the next entry it begins. A list that closed under
// the typing (a window came up) opens again for the next key typed on, by the keys' own times,
// and goes on with the text, its blanks too; with nothing typed before it, a blank types nothing
// (at the closed box it only opens the list). A key that reaches the box while its list is open
// is the list's. The entry reached by typing or by the cursor keys is what Tab and Backtab take,
// before they leave the cell; one merely under the mouse is not. F4 and Alt+Down open the list
// and keep it open (Escape and Alt+Up close it). Return chooses as usual. A
// typed text that begins no entry nor word of one stays in the cell, whole: it goes to the offer
// of a new entry, or, without one, is refused with a word and the list opens again.
class KVZComboListKeys : public QObject
{
    Q_OBJECT
public:
    explicit KVZComboListKeys(QComboBox* combo);

    // The entry that makes a new one ("Neu..."): never reached by typing nor taken by Tab;
    // `offer` gets a typed text that begins no entry nor word of one.
    void setNewEntry(int row, std::function<void(const QString& typed)> offer);

    // A cursor key that moves a list's highlight: Up, Down, Page Up, Page Down, Home, End.
    static bool movesHighlight(const QKeyEvent& key);
    // Whether the object is a combo box with its list open.
    static bool listIsOpen(const QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listKey(const QKeyEvent& key);
    void leave(const QKeyEvent& key);
    void moveByKey(const QKeyEvent& key);
    // The key as the list's own handling takes it, past this filter.
    void forwardToList(const QKeyEvent& key);
    void forgetTyped();
    void type(const QKeyEvent& key);
    // The first entry from fromRow on (wrapping) that text begins, else one of whose words
    // it begins.
    QModelIndex entryBeginning(const QString& text, int fromRow) const;

    QComboBox* combo;
    QAbstractItemView* list;
    QString typed;
    qint64 typedAt = 0; // when the last key of the typed text was typed (KVZUserTime)
    QPersistentModelIndex reached;
    int newEntryRow = -1;
    std::function<void(const QString&)> offerNew;
    bool forwarding = false;
    bool reopening = false; // the list opens again for a key typed on
};
