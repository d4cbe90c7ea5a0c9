#pragma once

#include "ui_kvzentrydatewidget.h"

#include <QDate>
#include <QWidget>

// The dock "Bauberichts-Kalender": a click on a day asks for the report of that
// day; a day without one moves the selection back to the last good day.
class KVZEntryDateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KVZEntryDateWidget(QWidget* parent = nullptr);
    ~KVZEntryDateWidget() override;

    QDate getLastGoodDate() const { return lastGoodDate; }

    Ui_KVZEntryDateWidgetClass ui;

signals:
    void dateSelected(const QDate& date, bool& found);

public slots:
    void setAvailableDates(const QList<QDate>& dates);
    void slot_dateSelected(const QDate& date);
    void on_calendarWidget_clicked(const QDate& date);

private:
    QDate lastGoodDate;
};
