#pragma once

#include <QCompleter>
#include <QStringList>

#include <functional>

class QMouseEvent;
class QStringListModel;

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
    QString getMultiLineEntry(const QString& displayText) const;
    int registerIndex() const { return m_registerIndex; }
    void resetCompleterRegIdx(int registerIndex);
    int size() const { return entries.size(); }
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

    bool isEnabled() const { return enabled; }
    bool isModified() const { return modified; }
    QStringList entryList() const { return entries; }
    QStringList displayList() const { return displayEntries; }
    QString tableTitle() const { return m_tableTitle; }
    QString fieldTitle() const { return m_fieldTitle; }
    int tableId() const { return m_tableId; }
    int columnId() const { return m_columnId; }
    bool tableIdStored() const { return m_tableIdStored; }
    bool columnIdStored() const { return m_columnIdStored; }

    // One line of at most 60 characters: line breaks as " | ", white space simplified.
    static QString displayText(const QString& entry);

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
    void setEntries(const QStringList& list);
    void takeUpWrite(const QString& list, const QObject* writer);
    static void passClickOn(const QMouseEvent& press);
    QString settingsGroup() const;
    QString listName() const { return m_tableTitle + QLatin1Char('/') + m_fieldTitle; }

    bool enabled = true;
    bool enabledAsRead = true;
    bool modified = false;
    QStringList entries;
    QStringList displayEntries;
    int m_registerIndex;
    QString m_tableTitle;
    QString m_fieldTitle;
    int m_tableId;
    bool m_tableIdStored = false;
    int m_columnId;
    bool m_columnIdStored = false;
    QStringListModel* listModel = nullptr;
    QString added;
};
