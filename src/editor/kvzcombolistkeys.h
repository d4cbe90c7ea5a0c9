#pragma once

#include <QModelIndex>
#include <QObject>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QKeyEvent;

// The keys of a cell's combo box. Typed keys go to its list (opened for them): the text
// typed since the list opened highlights the entry it begins, else one of whose words it
// begins; one letter typed again steps to the next entry it begins. The entry reached by
// typing or by the cursor keys is what Tab and Backtab take, before they leave the cell; one
// merely under the mouse is not. Return chooses as usual. A typed text that begins no entry
// nor word of one stays in the cell, whole: it goes to the offer of a new entry, or, without
// one, is refused with a word and the list opens again.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listKey(const QKeyEvent& key);
    void leave(const QKeyEvent& key);
    void moveByKey(const QKeyEvent& key);
    void type(const QString& text);
    // The first entry from fromRow on (wrapping) that text begins, else one of whose words
    // it begins.
    QModelIndex entryBeginning(const QString& text, int fromRow) const;

    QComboBox* combo;
    QAbstractItemView* list;
    QString typed;
    QPersistentModelIndex reached;
    int newEntryRow = -1;
    std::function<void(const QString&)> offerNew;
    bool forwarding = false;
};
