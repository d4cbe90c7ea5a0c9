#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QToolButton;

// The one-line date field: free typing in day-month-year order, read on demand;
// a text that is no date is replaced by today's date with a deferred warning.
// The arrow button opens a calendar pop-up.
class KVZDateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QDate boundDate READ boundDate WRITE setBoundDate)
public:
    explicit KVZDateEdit(QWidget* parent = nullptr);

    // Never invalid: an empty or unreadable text becomes today (and warns).
    QDate date();
    // As date(), but an empty text gives a null date, silently.
    QDate date2();
    void setDate(const QDate& date);
    // Whether setting a date marks the document changed (on by default; off in
    // fields that choose rather than edit, such as a print range).
    void setMarksDocument(bool marks) { marking = marks; }
    bool marksDocument() const { return marking; }

    // The date of a stored record, which may be missing or unreadable: such a date
    // shows as an empty field, and the field the user left empty reads back as an
    // invalid date, so that no edit of another field stores a date. Otherwise as
    // date() and setDate().
    QDate boundDate();
    void setBoundDate(const QDate& date);

    // The text read as a date, short form first; invalid when neither form fits.
    QDate parse(const QString& text) const;

    QCalendarWidget* calendar() const { return calendarWidget; }
    QToolButton* popupButton() const { return toolButtonPopup; }

public slots:
    void showFormatWarning();
    void on_calendarWidget_clicked(const QDate& date);
    void on_toolButtonPopup_clicked(bool checked = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QDate repaired();
    // Hides the calendar; the field takes the focus back when the calendar had it.
    void closeCalendar();

    bool marking = true;
    QToolButton* toolButtonPopup;
    QCalendarWidget* calendarWidget;
};
