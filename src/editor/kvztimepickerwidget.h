#pragma once

#include <QDialog>
#include <QTime>
#include <QVector>

class QPushButton;

// The time picker: 24 hour buttons and 12 five-minute buttons; a minute button, OK
// or Return wherever the focus is in the picker confirms the time shown.
class KVZTimePickerWidget : public QDialog
{
    Q_OBJECT
public:
    explicit KVZTimePickerWidget(QWidget* parent = nullptr);

    void setTime(const QTime& time);
    QTime time() const { return currentTime; }

    QPushButton* hourButton(int hour) const { return hourButtons.value(hour); }
    QPushButton* minuteButton(int minute) const { return minuteButtons.value(minute / 5); }

    void uncheckButtons();
    void uncheckHourButtons();
    void uncheckMinuteButtons();

signals:
    void okClicked(const QTime& time);

public slots:
    void slot_hour_clicked(int hour);
    void slot_time_clicked(int minute);
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The minute buttons stand in two rows of six.
    static constexpr int MinuteColumns = 6;

    void setupForm();
    void preselect();
    static QPushButton* tabStop(const QVector<QPushButton*>& buttons);
    static void setButtonStyleSheet(QPushButton* button);
    void confirm();

    QTime currentTime;
    QVector<QPushButton*> hourButtons;
    QVector<QPushButton*> minuteButtons;
};
