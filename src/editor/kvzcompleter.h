#pragma once

#include <QCompleter>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class KVZCompleterModel;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

// The learned auto-text list of one input field, per language, table and field,
// kept in the application settings and offered in a filtered pop-up. The field's text is
// learned once the user's editing of it ends (the user leaves the field, or a command ends
// the editing), never by a write of the field (a save). Several objects may show one list:
// each writes every change of its own at once, and only that change, onto the list as
// stored now.
class KVZCompleter : public QCompleter
{
    Q_OBJECT

public:
    // Which stored list an object shows. It outlives the object: a save or a report command
    // closes a cell's editor, and its list object with it.
    struct Name
    {
        int registerIndex = -1;
        QString tableTitle;
        int tableId = -1;
        QString fieldTitle;
        int columnId = -1;
    };

    KVZCompleter(int registerIndex, const QString& tableTitle, const int& tableId, const QString& fieldTitle,
                 const int& columnId, QObject* parent = nullptr);
    // Another object of the named list, as stored now.
    explicit KVZCompleter(const Name& list, QObject* parent = nullptr)
        : KVZCompleter(list.registerIndex, list.tableTitle, list.tableId, list.fieldTitle, list.columnId,
                       parent)
    {
    }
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

    // The list object of a completing field (a line edit's own or the toolkit's one, a text
    // edit's); null for none.
    static KVZCompleter* of(const QObject* field);
    // Makes the widget this list's field (QCompleter::setWidget) and watches the focus go
    // from it and from every part of it that can take the focus.
    void setField(QWidget* field);
    // What the user leaves: the field itself unless set (a formatted text with its tool bar,
    // which is watched as the field's parts are).
    void setFieldFrame(QWidget* frame);
    // Whether the widget is the field or a part of it.
    bool holds(const QWidget* widget) const;
    // Learns the text that the field shows when the focus going out of a part of it is the
    // user leaving the field: Tab, Backtab, a click or a mnemonic takes it to a widget outside.
    // Another window, a pop-up or a menu taking it for a while is no leaving, and neither is
    // the program moving it or hiding or disabling the field. This object sees the focus
    // leave every part of the field; a table cell's delegate, which closes the cell as the
    // focus goes, tells it first.
    void learnIfLeft(const QFocusEvent& focusOut);
    // Learns the text that the field shows. A key that closes a table cell ends the editing
    // before the focus goes, and the item delegate calls it then.
    void learnFieldText();
    // Off, the field learns only when told (the large text editor learns with OK).
    void setLearnsOnLeaving(bool on) { learnsOnLeaving = on; }

    // The list this object shows.
    Name name() const { return {m_registerIndex, m_tableTitle, m_tableId, m_fieldTitle, m_columnId}; }

    // The text of the field that has the focus of the root's window, where that field is in
    // the root, taken before a command of the user's writes it: the write closes an open
    // cell's editor. learn() learns it into its list once the command has ended the editing:
    // a report command that shows another report still in the diary (a new one, a copy, one
    // inserted), a save that wrote the diary before it goes.
    class EditedText
    {
    public:
        explicit EditedText(const QWidget* root);
        void learn() const;

    private:
        std::optional<Name> list;
        QString text;
    };

    // Highlights the pop-up's row that is the typed text (the completion prefix), letter case
    // aside; without one, its first row. The first Down reaches that row, and Down and Up never
    // take the highlight off the rows. Of any completer's pop-up (the deficiency picker's).
    static void highlightTyped(QCompleter* list);
    void highlightTyped() { highlightTyped(this); }
    // Whether a row of the pop-up is the text itself, letter case included: the pop-up has
    // nothing to offer then.
    bool showsExactly(const QString& text) const;
    // A key that closes the open pop-up, whether it came to the pop-up or to the field: Return,
    // Enter and Tab take its highlighted entry into the field, unless that entry is the typed
    // text, letter case aside, which stays as typed; Backtab (Shift+Tab) and Escape take none.
    // Tab and Backtab then go on to the field and leave it wherever they leave it without the
    // pop-up. False for any other key or with the pop-up closed.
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
    // pop-up removes the entry; the focus going out of the field or a part of it learns the
    // field's text when the user leaves the field.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void appendEntry(const QString& text);

private:
    // Writes the list as stored now with one change of this object, and takes the result as
    // its own.
    void store(const std::function<QStringList(QStringList)>& change);
    void takeUpWrite(const QString& list, const QObject* writer);
    void learnIfFocusedIn(const QWidget* window);
    static void passClickOn(const QMouseEvent& press);
    // The field, or the frame around it.
    QWidget* whole() const;
    QString fieldText() const;
    void watchParts();
    void take(const QModelIndex& row);
    // Whether the row of the list's pop-up is the typed text, letter case aside.
    static bool isTyped(const QCompleter* list, const QModelIndex& row);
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
    bool passingOn = false;
    bool learnsOnLeaving = true;
    QPointer<QWidget> fieldFrame;
};
