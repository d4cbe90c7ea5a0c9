#pragma once

#include <QDate>
#include <QLineEdit>

#include <initializer_list>

class QCalendarWidget;
class QToolButton;

// The one-line date field: free typing in day-month-year order, read on demand. A text
// that is no date, or an empty one where a date is required, is refused: the field keeps
// it and reads as no date, and the cell, the form or the dialog that takes the field's
// value warns with formatHint and waits for the correction (KVZItemDelegate::refusesInput).
// The arrow button opens a calendar pop-up.
class KVZDateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QDate boundDate READ date WRITE setBoundDate)
    Q_PROPERTY(QString formatHint READ formatHint)
public:
    explicit KVZDateEdit(QWidget* parent = nullptr);

    // The date of the text; a null date for an empty text and for one that is no date.
    QDate date() const;
    void setDate(const QDate& date);
    // Whether setting a date marks the document changed (on by default; off in
    // fields that choose rather than edit, such as a print range).
    void setMarksDocument(bool marks) { marking = marks; }
    bool marksDocument() const { return marking; }
    // Whether an empty field stands for no date (a deadline not set). Off by default: a
    // field the user empties is refused. A field shown empty, a stored record without a
    // date, is taken as it stands until the user edits it.
    void setEmptyAllowed(bool allowed) { emptyAllowed = allowed; }
    // Whether the field itself holds the user who leaves it with a text it refuses, where
    // no form or table does (a dialog's range dates): Tab, Return and a click elsewhere warn,
    // and the field keeps the text and the focus; a button that leaves the input
    // (KVZButtonRole) lets go.
    void setHoldsRefused(bool holds) { holding = holds; }

    // The date of a stored record, which may be missing: such a date shows as an empty
    // field. Otherwise as setDate().
    void setBoundDate(const QDate& date);

    // The text read as a date, short form first; invalid when neither form fits.
    QDate parse(const QString& text) const;
    // Whether the field takes the text as its value.
    bool takes(const QString& text) const;
    // How to type a date, for the warning about a text the field refuses.
    QString formatHint() const;
    // The first of the fields with a text it refuses is warned about and keeps the text and
    // the focus for the correction; false when every field takes its text.
    static bool holdRefused(std::initializer_list<KVZDateEdit*> fields);

    QCalendarWidget* calendar() const { return calendarWidget; }
    QToolButton* popupButton() const { return toolButtonPopup; }

public slots:
    void on_calendarWidget_clicked(const QDate& date);
    void on_toolButtonPopup_clicked(bool checked = false);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Hides the calendar; the field takes the focus back when the calendar had it.
    void closeCalendar();

    bool marking = true;
    bool emptyAllowed = false;
    bool holding = false;
    QToolButton* toolButtonPopup;
    QCalendarWidget* calendarWidget;
};
