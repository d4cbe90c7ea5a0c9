#pragma once

#include <QCompleter>
#include <QRect>
#include <QStringList>

#include <functional>

class KVZCompleterModel;
class QKeyEvent;
class QMouseEvent;

// The learned auto-text list of one input field, per language, table and field,
// kept in the application settings and offered in a filtered pop-up. Several objects may
// show one list: each writes every change of its own at once, and only that change, onto the
// list as stored now.
class KVZCompleter : public QCompleter
{
    Q_OBJECT

public:
    KVZCompleter(int registerIndex, const QString& tableTitle, const int& tableId, const QString& fieldTitle,
                 const int& columnId, QObject* parent = nullptr);
    ~KVZCompleter() override;

    void readSettings();
    void writeSettings(bool onlyIfModified);
    void setActive(bool on);
    void updateStatus();
    // The text as learned of a row of the pop-up.
    static QString entryOf(const QModelIndex& row);
    int registerIndex() const { return m_registerIndex; }
    void resetCompleterRegIdx(int registerIndex);
    int size() const;
    // Removes the entry from the list as stored at once, so other fields stop offering it.
    void removeEntry(int index);
    // The text that appendEntry(text) would learn: trimmed; empty when blank or listed already.
    QString textToLearn(const QString& text) const;
    // The text that the last appendEntry() added to the list as stored, until the next write:
    // empty when it learned nothing or found the text stored already (another copy of the
    // program learned it since this object read the list).
    QString lastAdded() const { return added; }
    // Highlights the first row of the pop-up.
    void highlightFirst();
    // A key that closes the open pop-up, whether it came to the pop-up or to the field: Return,
    // Enter and Tab take its highlighted entry into the field, Backtab (Shift+Tab) and Escape
    // take none. Tab and Backtab then go on to the field and leave it wherever they leave it
    // without the pop-up. False for any other key or with the pop-up closed.
    bool handlePopupKey(const QKeyEvent& key);
    // Whether the Tab or Backtab that closed the pop-up is on its way to the field: it types
    // nothing there.
    bool isPassingOn() const { return passingOn; }
    // Whether the completing field's own pop-up is open and the key closes it.
    static bool popupTakes(const QObject* field, const QKeyEvent& key);
    // Opens the pop-up under the rectangle of its field: as wide as it, or as its widest row
    // where that is wider (the toolkit keeps it within the screen).
    void popUpUnder(QRect rect);

    bool isEnabled() const { return enabled; }
    bool isModified() const { return modified; }
    QStringList entryList() const;
    // The pop-up's lines, one an entry.
    QStringList displayList() const;
    QString tableTitle() const { return m_tableTitle; }
    QString fieldTitle() const { return m_fieldTitle; }
    int tableId() const { return m_tableId; }
    int columnId() const { return m_columnId; }
    bool tableIdStored() const { return m_tableIdStored; }
    bool columnIdStored() const { return m_columnIdStored; }

    // A click outside the pop-up closes it and goes on to the widget clicked; Delete in the
    // pop-up removes the entry.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void appendEntry(const QString& text);
    void updateFromWidget();

private:
    // Writes the list as stored now with one change of this object, and takes the result as
    // its own.
    void store(const std::function<QStringList(QStringList)>& change);
    void takeUpWrite(const QString& list, const QObject* writer);
    static void passClickOn(const QMouseEvent& press);
    void take(const QModelIndex& row);
    QString settingsGroup() const;
    QString listName() const { return m_tableTitle + QLatin1Char('/') + m_fieldTitle; }

    bool enabled = true;
    bool enabledAsRead = true;
    bool modified = false;
    KVZCompleterModel* rows;
    int m_registerIndex;
    QString m_tableTitle;
    QString m_fieldTitle;
    int m_tableId;
    bool m_tableIdStored = false;
    int m_columnId;
    bool m_columnIdStored = false;
    QString added;
    bool passingOn = false;
};
