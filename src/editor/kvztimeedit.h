#pragma once

#include <QLineEdit>
#include <QTime>

class KVZTimePickerWidget;
class QToolButton;

// The "hh:mm" time field with its validator and a button that opens the time picker.
// Typing passes through texts that are no time yet ("83", "2400"); the field reads such
// a text as no time at all, and the cell or form that takes the field's value refuses
// it with a warning that adds formatHint.
class KVZTimeEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QTime time READ time WRITE setTime)
    Q_PROPERTY(QString formatHint READ formatHint)
public:
    // What time() answers for an empty field: shown empty, stored as not NULL.
    static const QTime EmptyTime;

    explicit KVZTimeEdit(QWidget* parent = nullptr);

    // The typed time, the text rewritten as "hh:mm"; EmptyTime for an empty text and
    // for a text that is no time (which stays as typed).
    QTime time();
    // As time(), but a null time where time() answers EmptyTime.
    QTime time2();
    void setTime(const QTime& time);
    // How to type a time, for the warning about a text that is none.
    QString formatHint() const;

    bool isPickerOpen() const { return pickerOpen; }
    KVZTimePickerWidget* picker() const { return timePicker; }
    QToolButton* button() const { return pickerButton; }

public slots:
    void on_tb_timePicker_clicked(bool checked = false);
    void slot_timePickerWidgetOK(const QTime& time);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTime readTime(const QTime& fallback);

    KVZTimePickerWidget* timePicker;
    QToolButton* pickerButton;
    bool pickerOpen = false;
};
