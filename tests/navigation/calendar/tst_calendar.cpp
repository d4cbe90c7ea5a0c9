/*
 * Tests the static function that picks colour, weight and filling of a day cell, and the entry
 * date widget around the calendar. The widget sends dateSelected for a clicked day and learns
 * through a reference argument whether a report was found; depending on the answer it moves its
 * last good day or tries to go back to it. A call of slot_dateSelected sets that day beforehand.
 * The tests call the slots directly and then read the calendar inside the widget.
 */
#include "advancedcalendar.h"
#include "kvzclock.h"
#include "kvzentrydatewidget.h"
#include "kvztestsupport.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

class TstCalendar : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, so the fixed time of todayIsTheFirstGoodDay does not
    // reach the tests that follow.
    void cleanup() { KVZClock::reset(); }

    void cellStyle_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("thisMonth");
        QTest::addColumn<bool>("weekend");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("filled");
        const QColor red(Qt::red);
        const QColor gray(Qt::gray);
        // Selection decides colour and filling whatever the other flags say, while bold still
        // tells whether there is a report. Among unselected days a weekend turns grey or black
        // into a red tone, except for an empty day of another month, which is light grey either
        // way.
        QTest::newRow("selected with report") << true << true << true << false << red << true << true;
        QTest::newRow("selected without report") << true << false << false << true << red << false << true;
        QTest::newRow("report, weekday")
            << false << true << true << false << QColor(Qt::black) << true << false;
        QTest::newRow("report, weekend") << false << true << true << true << red << true << false;
        QTest::newRow("report, other month weekday")
            << false << true << false << false << gray.lighter(105) << true << false;
        QTest::newRow("report, other month weekend")
            << false << true << false << true << red.lighter(140) << true << false;
        QTest::newRow("empty weekday")
            << false << false << true << false << gray.lighter(120) << false << false;
        QTest::newRow("empty weekend")
            << false << false << true << true << red.lighter(150) << false << false;
        QTest::newRow("empty, other month weekday")
            << false << false << false << false << QColor(Qt::lightGray) << false << false;
        QTest::newRow("empty, other month weekend")
            << false << false << false << true << QColor(Qt::lightGray) << false << false;
    }

    void cellStyle()
    {
        QFETCH(bool, selected);
        QFETCH(bool, available);
        QFETCH(bool, thisMonth);
        QFETCH(bool, weekend);
        QFETCH(QColor, color);
        QFETCH(bool, bold);
        QFETCH(bool, filled);
        const AdvancedCalendar::CellStyle style =
            AdvancedCalendar::cellStyle(selected, available, thisMonth, weekend);
        QCOMPARE(style.color, color);
        QCOMPARE(style.bold, bold);
        QCOMPARE(style.filled, filled);
    }

    // A click asks for the report of the day; a day without one snaps back only
    // to a last good day inside the shown month.
    void clickSnapsBackInsideTheShownMonth_data()
    {
        QTest::addColumn<QDate>("lastGood");
        QTest::addColumn<QDate>("clicked");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QDate>("lastGoodAfter");
        QTest::newRow("found") << QDate(2026, 5, 4) << QDate(2026, 5, 11) << true << QDate(2026, 5, 11)
                               << QDate(2026, 5, 11);
        QTest::newRow("not found, same month")
            << QDate(2026, 5, 4) << QDate(2026, 5, 12) << false << QDate(2026, 5, 4) << QDate(2026, 5, 4);
        // The page shows June when the answer comes and the last good day is in May, so 12 June
        // stays selected; going back would turn the page away from the month the user chose.
        QTest::newRow("not found, other month shown")
            << QDate(2026, 5, 4) << QDate(2026, 6, 12) << false << QDate(2026, 6, 12) << QDate(2026, 5, 4);
    }

    void clickSnapsBackInsideTheShownMonth()
    {
        QFETCH(QDate, lastGood);
        QFETCH(QDate, clicked);
        QFETCH(bool, found);
        QFETCH(QDate, selected);
        QFETCH(QDate, lastGoodAfter);
        KVZEntryDateWidget widget;
        widget.slot_dateSelected(lastGood);
        QList<QDate> asked;
        // The answer is written into a variable of the sender, so the lambda has to run during the
        // emit. The direct connection within one thread does that; a queued one would answer too
        // late.
        connect(&widget, &KVZEntryDateWidget::dateSelected, this, [&](const QDate& date, bool& answer) {
            asked << date;
            answer = found;
        });
        // The user pages to the clicked day's month, then clicks.
        widget.ui.calendarWidget->setCurrentPage(clicked.year(), clicked.month());
        widget.ui.calendarWidget->setSelectedDate(clicked);
        // Setting the date from code does not emit clicked, so the slot is called by hand.
        widget.on_calendarWidget_clicked(clicked);
        QCOMPARE(asked, QList<QDate>{clicked});
        QCOMPARE(widget.ui.calendarWidget->selectedDate(), selected);
        QCOMPARE(widget.getLastGoodDate(), lastGoodAfter);
    }

    // Keys typed into the calendar move its day or do nothing; it keeps a real date and
    // follows the report shown next.
    void typedKeysKeepTheCalendarFollowing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Ziffern") << QStringLiteral("1205");
        QTest::newRow("Datum") << QStringLiteral("12.05.2026");
        QTest::newRow("Buchstaben") << QStringLiteral("Mai");
    }

    void typedKeysKeepTheCalendarFollowing()
    {
        QFETCH(QString, typed);
        KVZEntryDateWidget widget;
        widget.show();
        // Typed keys reach the focused table only in an active window, hence the wait before
        // typing.
        QApplication::setActiveWindow(&widget);
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        AdvancedCalendar* calendar = widget.ui.calendarWidget;
        widget.slot_dateSelected(QDate(2026, 5, 4));
        // QCalendarWidget shows its days in an inner table view, so the focus goes there and not
        // to the calendar itself.
        auto* days = calendar->findChild<QTableView*>();
        QVERIFY(days);
        days->setFocus(Qt::MouseFocusReason);
        KvzTest::typeKeys(typed);
        KvzTest::pressKey(Qt::Key_Return);
        QVERIFY(calendar->selectedDate().isValid());
        QCOMPARE(calendar->yearShown(), 2026);
        // A report in another month shows that both page and selection still follow after the
        // typing.
        widget.slot_dateSelected(QDate(2026, 7, 9));
        QCOMPARE(calendar->selectedDate(), QDate(2026, 7, 9));
        QCOMPARE(calendar->monthShown(), 7);
        QCOMPARE(calendar->yearShown(), 2026);
    }

    void todayIsTheFirstGoodDay()
    {
        // The clock is set before the widget is built, since a new widget already has today as its
        // last good day.
        KVZClock::setNow(QDateTime(QDate(2026, 3, 18), QTime(9, 0)));
        KVZEntryDateWidget widget;
        QCOMPARE(widget.getLastGoodDate(), QDate(2026, 3, 18));
        // March is brought to the page because the way back works only for a last good day in the
        // shown month.
        widget.ui.calendarWidget->setCurrentPage(2026, 3);
        widget.on_calendarWidget_clicked(QDate(2026, 3, 2)); // nobody answers: not found
        QCOMPARE(widget.ui.calendarWidget->selectedDate(), QDate(2026, 3, 18));
    }

    void availableDatesAreReplaced()
    {
        KVZEntryDateWidget widget;
        // The list may name a day twice. The second call replaces the first list, so 6 May is
        // gone.
        widget.setAvailableDates({QDate(2026, 5, 4), QDate(2026, 5, 4), QDate(2026, 5, 6)});
        QVERIFY(widget.ui.calendarWidget->dateIsValid(QDate(2026, 5, 6)));
        widget.setAvailableDates({QDate(2026, 5, 7)});
        QVERIFY(!widget.ui.calendarWidget->dateIsValid(QDate(2026, 5, 6)));
        QVERIFY(widget.ui.calendarWidget->dateIsValid(QDate(2026, 5, 7)));
        QVERIFY(!widget.ui.calendarWidget->isGridVisible());
    }
};

KVZ_TEST_MAIN(TstCalendar)
#include "tst_calendar.moc"
