#pragma once

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QList>

// A month calendar that draws the days with a report in bold and the selected
// day in red on a light fill.
class AdvancedCalendar : public QCalendarWidget
{
    Q_OBJECT
public:
    // How one day cell is drawn.
    struct CellStyle
    {
        QColor color;
        bool bold = false;
        bool filled = false;
    };

    explicit AdvancedCalendar(QWidget* parent = nullptr);

    bool dateIsValid(const QDate& date) const { return availableDates.contains(date); }
    QList<QDate> getAvailableDates() const { return availableDates; }
    // The colour, weight and fill of a day: selected or not, with a report or
    // not, in the shown month or a neighbouring one, weekday or weekend.
    static CellStyle cellStyle(bool selected, bool available, bool thisMonth, bool weekend);

public slots:
    void setAvailableDates(const QList<QDate>& dates);

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    QList<QDate> availableDates;
};
