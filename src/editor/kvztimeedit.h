#pragma once

#include <QLineEdit>
#include <QTime>

class KVZTimePickerWidget;
class QToolButton;

// The "hh:mm" time field with its validator and a button that opens the time picker.
class KVZTimeEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QTime time READ time WRITE setTime)
public:
    // What time() answers for an empty field: shown empty, stored as not NULL.
    static const QTime EmptyTime;

    explicit KVZTimeEdit(QWidget* parent = nullptr);

    QTime time();
    QTime time2();
    void setTime(const QTime& time);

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
