#pragma once

#include <QElapsedTimer>
#include <QModelIndex>
#include <QObject>

class QComboBox;
class QKeyEvent;

// The keys of a cell's combo box while its list is open. Tab and Backtab close the list
// and go on to the combo box, which leaves the cell as from the closed list: the entry
// chosen before stays, one only highlighted is not taken. A typed text highlights the
// entry it begins; a key that begins none closes the list and goes on to the next cell,
// where it is typed.
class KVZComboListKeys : public QObject
{
    Q_OBJECT
public:
    explicit KVZComboListKeys(QComboBox* combo);

    // A key that types a character: no Ctrl, Alt or Meta, and a printable text.
    static bool isTyped(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leave(const QKeyEvent& key);
    void handOver(const QKeyEvent& key);
    bool highlight(const QString& text);
    QModelIndex entryBeginning(const QString& text, int fromRow) const;

    QComboBox* combo;
    QString typed;
    QElapsedTimer sinceTyped;
};
