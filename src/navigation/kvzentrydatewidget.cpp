#include "kvzentrydatewidget.h"

#include "kvzclock.h"

KVZEntryDateWidget::KVZEntryDateWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    // Typed digits would open the toolkit's date editor, which reads them as no date;
    // the keys that move the day stay.
    ui.calendarWidget->setDateEditEnabled(false);
    lastGoodDate = KVZClock::today();
}

KVZEntryDateWidget::~KVZEntryDateWidget() = default;

void KVZEntryDateWidget::setAvailableDates(const QList<QDate>& dates)
{
    ui.calendarWidget->setAvailableDates(dates);
}

void KVZEntryDateWidget::slot_dateSelected(const QDate& date)
{
    if (!date.isValid())
        return;
    ui.calendarWidget->setSelectedDate(date);
    // The report's month also when the day was already selected on another page.
    ui.calendarWidget->setCurrentPage(date.year(), date.month());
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
