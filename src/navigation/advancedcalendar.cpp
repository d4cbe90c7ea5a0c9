/*
 * Keeps a list of dates and paints each day cell from it. A new list triggers a repaint; paintCell
 * then works out four yes/no facts about the day and cellStyle turns them into colour, weight and
 * fill, without touching widget state.
 */
#include "advancedcalendar.h"

#include "kvzfocusframe.h"

#include <QApplication>
#include <QPainter>

AdvancedCalendar::AdvancedCalendar(QWidget* parent) : QCalendarWidget(parent) {}

void AdvancedCalendar::setAvailableDates(const QList<QDate>& dates)
{
    availableDates = dates;
    setGridVisible(false);
    updateCells();
}

AdvancedCalendar::CellStyle AdvancedCalendar::cellStyle(bool selected, bool available, bool thisMonth,
                                                        bool weekend)
{
    CellStyle style;
    style.bold = available;
    // Selection decides the colour first, but the weight still comes from availability: a selected
    // day without a report is red and filled, yet not bold.
    if (selected) {
        style.color = QColor(Qt::red);
        style.filled = true;
    } else if (available) {
        if (thisMonth)
            style.color = weekend ? QColor(Qt::red) : QColor(Qt::black);
        else
            style.color = weekend ? QColor(Qt::red).lighter(140) : QColor(Qt::gray).lighter(105);
    } else if (thisMonth) {
        style.color = weekend ? QColor(Qt::red).lighter(150) : QColor(Qt::gray).lighter(120);
    } else {
        // Weekends are not told apart here.
        style.color = QColor(Qt::lightGray);
    }
    return style;
}

void AdvancedCalendar::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    painter->save();
    // Qt counts Monday as 1, so above 5 means Saturday (6) or Sunday (7).
    const CellStyle style = cellStyle(date == selectedDate(), dateIsValid(date), date.month() == monthShown(),
                                      date.dayOfWeek() > 5);
    if (style.bold) {
        QFont font = QApplication::font();
        font.setWeight(75);
        painter->setFont(font);
    }
    // Filled before the text, which it would otherwise cover.
    if (style.filled)
        painter->fillRect(rect, QColor(Qt::lightGray).lighter(115));
    painter->setPen(style.color);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    // The keys move the selected day, so it carries the focus frame.
    if (date == selectedDate())
        KVZFocusFrame::draw(*painter, this, rect.adjusted(1, 1, -1, -1));
    painter->restore();
}
