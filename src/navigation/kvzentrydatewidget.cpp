#include "kvzentrydatewidget.h"

#include "kvzclock.h"

KVZEntryDateWidget::KVZEntryDateWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    lastGoodDate = KVZClock::today();
}

KVZEntryDateWidget::~KVZEntryDateWidget() = default;

void KVZEntryDateWidget::setAvailableDates(const QList<QDate>& dates)
{
    ui.calendarWidget->setAvailableDates(dates);
}

void KVZEntryDateWidget::slot_dateSelected(const QDate& date)
{
    ui.calendarWidget->setSelectedDate(date);
    lastGoodDate = date;
}

void KVZEntryDateWidget::on_calendarWidget_clicked(const QDate& date)
{
    bool found = false;
    emit dateSelected(date, found);
    if (found) {
        lastGoodDate = date;
        return;
    }
    AdvancedCalendar* calendar = ui.calendarWidget;
    if (lastGoodDate.isValid() && lastGoodDate.month() == calendar->monthShown() &&
        lastGoodDate.year() == date.year())
        calendar->setSelectedDate(lastGoodDate);
    else
        calendar->setSelectedDate(date);
}
