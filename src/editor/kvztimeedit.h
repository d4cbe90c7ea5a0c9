#pragma once

#include <QLineEdit>
#include <QTime>

#include <functional>

class KVZTimePickerWidget;
class QToolButton;

// The "hh:mm" time field with its validator and a button that opens the time picker.
// Typing passes through texts that are no time yet ("83", "2400"); the field reads such
// a text as no time at all, and the cell or form that takes the field's value refuses
// it with a warning that adds formatHint. A further rule on the time (setCheck) refuses
// a time in the same way, with its reason as formatHint.
class KVZTimeEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QTime time READ time WRITE setTime)
    Q_PROPERTY(QString formatHint READ formatHint)
public:
    // What time() answers for an empty field: shown empty, stored as not NULL.
    static const QTime EmptyTime;
    // Answers why the time cannot be taken, empty when it can.
    using Check = std::function<QString(const QTime& time)>;

    explicit KVZTimeEdit(QWidget* parent = nullptr);

    // The typed time, the text rewritten as "hh:mm"; EmptyTime for an empty text and
    // for a text that is no time (which stays as typed).
    QTime time();
    // As time(), but a null time where time() answers EmptyTime.
    QTime time2();
    void setTime(const QTime& time);
    // How to type a time, for the warning about a text that is none; for a time the check
    // refuses, its reason.
    QString formatHint() const;
    void setCheck(Check rule) { check = std::move(rule); }
    // Why the check refuses the time of the text; empty when it takes it or the text is
    // no time.
    QString refusal(const QString& text) const;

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

    Check check;
    KVZTimePickerWidget* timePicker;
    QToolButton* pickerButton;
    bool pickerOpen = false;
};
