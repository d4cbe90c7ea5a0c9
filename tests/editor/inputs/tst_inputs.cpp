/*
 * Drives the date and time fields, the time picker, the form mapper and the small input dialogs as
 * a user would, mostly with simulated keys, clicks and focus changes. The clock stands at 10 June
 * 2024, 9:00 during a test, so results that depend on today are fixed. A test that runs a dialog
 * through KVZDialogs first installs a handler, which works the dialog and returns its result. The
 * mapper tests take a fresh diary, change the widgets and then compare the model's values and the
 * number of its dataChanged signals.
 */
#include "ckztimevalidator.h"
#include "kvzallentrytablemodel.h"
#include "kvzclock.h"
#include "kvzdatawidgetmapper.h"
#include "kvzdateedit.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzentryinsertdialog.h"
#include "kvzentrynumberdialog.h"
#include "kvzitemdelegate.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"
#include "kvztextinputdialog.h"
#include "kvztimeedit.h"
#include "kvztimepickerwidget.h"
#include "qspinboxletter.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {
// Global because a Qt message handler is a plain function and cannot carry a list of its own.
QStringList loggedMessages;

void logMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    loggedMessages << message;
}

// How many pixels of the widget's painting pass the test.
int pixelsWhere(QWidget* widget, const std::function<bool(const QColor&)>& test)
{
    // The widget paints itself into an image, so the count reflects what the style sheet really
    // produces, including the blended pixels at the edges of letters.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// The style shades the button's colour: blue is what is far bluer than red and green.
bool blue(const QColor& c)
{
    // For example (40, 90, 220) gives 220 - 90 = 130 and counts as blue. White gives 0, so the
    // text on a blue button does not count.
    return c.blue() - qMax(c.red(), c.green()) > 100;
}

bool white(const QColor& c)
{
    // The weakest channel decides, so a pale blue such as (200, 220, 255) is not white.
    return qMin(c.red(), qMin(c.green(), c.blue())) > 230;
}

bool dark(const QColor& c)
{
    // The strongest channel decides, so a full blue is not dark. A pixel passes at most one of the
    // three tests: blue needs a blue channel above 100, and white channels lie less than 25 apart.
    return qMax(c.red(), qMax(c.green(), c.blue())) < 80;
}
} // namespace

// Date and time fields, the time picker, the form mapper and the small dialogs.
class TestInputs : public QObject
{
    Q_OBJECT

    static void focusOut(QWidget* w, Qt::FocusReason reason)
    {
        // The event is sent straight to the widget, without moving the real focus, so a test can
        // choose the reason and needs no active window. sendEvent returns after delivery and does
        // not take the event over, so it may live on the stack.
        QFocusEvent event(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(w, &event);
    }

private slots:
    void init()
    {
        KVZMessageBox::clearShown();
        // Set before a test builds its widgets, so that none of them starts from the real date.
        KVZClock::setNow(QDateTime(QDate(2024, 6, 10), QTime(9, 0)));
    }
    void cleanup() { KVZClock::reset(); }

    // The short form ("d.M.yy", a year of this century) and the long one are read; any
    // other text, and a field the user empties where a date is required, is refused as
    // typed: it stays, reads as no date, and the field itself warns of nothing.
    void dateParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emptyAllowed");
        QTest::addColumn<QDate>("date"); // null: none
        QTest::addColumn<bool>("taken");
        const QDate none;
        QTest::newRow("short") << "5.3.24" << false << QDate(2024, 3, 5) << true;
        // Qt's own reading of a two-digit year counts from 1900, so this row would give 1999 if
        // the field did not place it in this century.
        QTest::newRow("short 99") << "5.3.99" << false << QDate(2099, 3, 5) << true;
        QTest::newRow("long") << "05.03.2024" << false << QDate(2024, 3, 5) << true;
        QTest::newRow("long unpadded") << "5.3.2024" << false << QDate(2024, 3, 5) << true;
        QTest::newRow("long 1999") << "5.3.1999" << false << QDate(1999, 3, 5) << true;
        QTest::newRow("31.02.24") << "31.02.24" << false << none << false;
        QTest::newRow("31.02.2026") << "31.02.2026" << false << none << false;
        // Digits without dots are not split into day and month, although 31.12. would be possible.
        QTest::newRow("3112") << "3112" << false << none << false;
        QTest::newRow("2312") << "2312" << false << none << false;
        QTest::newRow("23122026") << "23122026" << false << none << false;
        QTest::newRow("23.12.") << "23.12." << false << none << false;
        QTest::newRow("garbage") << "morgen" << false << none << false;
        // The permission to be empty covers an empty field and does not let other text through.
        QTest::newRow("garbage where it may be empty") << "morgen" << true << none << false;
        QTest::newRow("emptied, a date required") << "" << false << none << false;
        QTest::newRow("emptied, may stay empty") << "" << true << none << true;
    }

    void dateParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, emptyAllowed);
        QFETCH(QDate, date);
        QFETCH(bool, taken);
        KVZDateEdit edit;
        edit.setEmptyAllowed(emptyAllowed);
        // A known earlier date, so a refused text that fell back to it would show up as
        // 02.01.2024.
        edit.setDate(QDate(2024, 1, 2));
        // Selecting everything lets the first key replace the old date. Typing is used because
        // setText would pass by the validator and the signals for user edits.
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(&edit, text);
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.date(), date);
        QCOMPARE(edit.hasAcceptableInput(), taken);
        // The one test the cells, the report form and the save roads ask.
        QCOMPARE(KVZItemDelegate::refusesInput(&edit), !taken);
        // Leaving the field may queue work, so the event loop runs once before the text and the
        // messages are checked again.
        focusOut(&edit, Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(edit.text(), text);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void dateEmptyAndSet()
    {
        KVZDateEdit edit;
        QVERIFY(edit.date().isNull());
        QVERIFY(edit.text().isEmpty());
        // A field shown empty, a record without a date, is taken until the user edits it.
        QVERIFY(edit.hasAcceptableInput());
        KVZDocument::setModified(false);
        // A null date sets today, which is the fixed 10 June 2024 here.
        edit.setDate(QDate());
        QCOMPARE(edit.text(), QString("10.06.2024"));
        edit.setDate(QDate(2024, 3, 5));
        QCOMPARE(edit.text(), QString("05.03.2024"));
        // The button's place is asked after the field has been shown and resized, when the layout
        // is settled.
        edit.show();
        edit.resize(120, 24);
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QCOMPARE(edit.popupButton()->width(), 14);
        // right() is the last pixel inside the button, so in a field 120 wide it may be 119 at
        // most.
        QVERIFY(edit.popupButton()->geometry().right() < edit.width());
    }

    void timeValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // Three digits are read as h and mm: 830 and 700 are times, while 197 in the list below
        // would have 97 minutes. 007 passes as hour 7.
        for (const char* ok : {"", "7", "7:", "07:00", "007", "7:05", "23:59", "0:00", "0600", "2359", "830",
                               "7.30", "7.", "700", "1630"})
            QTest::newRow(ok) << QString(ok) << int(QValidator::Acceptable);
        // Texts that are no time: typed through, never a time. One minute digit is a time
        // cut short ("7:3" on its way to "7:30"), not 07:03.
        for (const char* noTime :
             {"83",    "24",   "95",    "083",   "060",  ":30",  ":",     "86",   "26", "23:60",
              "8:30:", "2400", "24:00", "24.00", "0660", "197",  "06000", "7:3a", "a",  "7,30",
              "7 30",  "7:3",  "7.3",   "0:0",   "7:5",  "07:3", "7:030", "7:300"})
            QTest::newRow(noTime) << QString(noTime) << int(QValidator::Intermediate);
    }

    void timeValidator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        CKzTimeValidator validator;
        int pos = 0;
        // Intermediate and not Invalid matters: QLineEdit drops a key whose result is Invalid, but
        // keeps one whose result is Intermediate and just reports the input as not acceptable.
        QCOMPARE(int(validator.validate(text, pos)), state);
    }

    void timeRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QTime>("time2");
        QTest::addColumn<QString>("shown");
        // The two readers say "no time" differently: time() answers 00:00:10, a valid QTime, and
        // time2() a null one. The ten seconds cannot be confused with a typed time, which has
        // hours and minutes only.
        QTest::newRow("empty") << "" << QTime(0, 0, 10) << QTime() << "";
        for (const char* seven : {"7", "7:", "07:00", "007"})
            QTest::newRow(seven) << QString(seven) << QTime(7, 0) << QTime(7, 0) << "07:00";
        QTest::newRow("7:05") << "7:05" << QTime(7, 5) << QTime(7, 5) << "07:05";
        // Digits without a colon: four as hhmm, three on their way there.
        QTest::newRow("0600") << "0600" << QTime(6, 0) << QTime(6, 0) << "06:00";
        // Four digits split into 00 and 07, giving seven minutes past midnight, whereas 007 above
        // means seven o'clock.
        QTest::newRow("0007") << "0007" << QTime(0, 7) << QTime(0, 7) << "00:07";
        QTest::newRow("830") << "830" << QTime(8, 30) << QTime(8, 30) << "08:30";
        QTest::newRow("7.30") << "7.30" << QTime(7, 30) << QTime(7, 30) << "07:30";
        // No time: never completed into one, the text stays as it is.
        for (const char* noTime : {"083", "060", "83", "24", "2400", "24:00", "25:00", "7:3", "7.3"})
            QTest::newRow(noTime) << QString(noTime) << QTime(0, 0, 10) << QTime() << QString(noTime);
    }

    void timeRead()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QFETCH(QTime, time2);
        QFETCH(QString, shown);
        KVZTimeEdit edit;
        edit.setText(text);
        // The text is compared last because reading a valid time also rewrites the field, so 7
        // turns into 07:00.
        QCOMPARE(edit.time2(), time2);
        QCOMPARE(edit.time(), time);
        QCOMPARE(edit.text(), shown);
    }

    // Every keystroke of a typed time is taken, so the field holds what was typed and
    // reads it as the time meant, or as no time.
    void typedTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        QTest::newRow("830") << "830" << QTime(8, 30);
        QTest::newRow("0830") << "0830" << QTime(8, 30);
        QTest::newRow("8:30") << "8:30" << QTime(8, 30);
        QTest::newRow("08:30") << "08:30" << QTime(8, 30);
        QTest::newRow("8.30") << "8.30" << QTime(8, 30);
        QTest::newRow("0600") << "0600" << QTime(6, 0);
        QTest::newRow("1745") << "1745" << QTime(17, 45);
        // After two keys the field holds 24, which is no hour. Refusing it there would make 2:45
        // impossible to type this way.
        QTest::newRow("245") << "245" << QTime(2, 45);
        // No time: every key is taken all the same, and the text stays as typed.
        for (const char* noTime : {"2400", "24:00", "0660", "83", "1,5", "7:3a", "7 30", "7:3", "7.3"})
            QTest::newRow(noTime) << QString(noTime) << QTime();
    }

    void typedTime()
    {
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        KVZTimeEdit edit;
        // The keys arrive one at a time, so the beginnings must be let through too: 0830 passes
        // through 083, which is no time by itself.
        QTest::keyClicks(&edit, typed);
        // Checked before time2(), which puts a valid time into its full form: 830 is still 830
        // here and 08:30 two lines below.
        QCOMPARE(edit.text(), typed);
        QCOMPARE(edit.time2(), time);
        QCOMPARE(edit.text(), time.isValid() ? time.toString("hh:mm") : typed);
    }

    // The arrow button is for the mouse: Tab and Backtab go from field to field past
    // it, and a click on it still opens the pop-up.
    void arrowButtonLeftToTheMouse_data()
    {
        QTest::addColumn<bool>("time");
        QTest::newRow("Uhrzeit") << true;
        QTest::newRow("Datum") << false;
    }

    void arrowButtonLeftToTheMouse()
    {
        QFETCH(bool, time);
        QWidget form;
        auto* layout = new QHBoxLayout(&form);
        auto* before = new QLineEdit(&form);
        // One of the two pointers stays null. The typed pointers are kept for the button and
        // pop-up calls, while field serves the steps that are the same for both.
        auto* timeEdit = time ? new KVZTimeEdit(&form) : nullptr;
        auto* dateEdit = time ? nullptr : new KVZDateEdit(&form);
        QLineEdit* field = time ? static_cast<QLineEdit*>(timeEdit) : dateEdit;
        auto* after = new QLineEdit(&form);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        form.show();
        // Tab moves the focus only within an active window, and focusWidget() would be null
        // without one.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(before, Qt::LeftButton);
        // Keys go to whatever has the focus, so each press starts where the last one ended:
        // before, field, after and back to field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), field);

        if (time) {
            bool pickerRan = false;
            // Installed before the click, since the picker runs inside it. The captured flag is
            // still alive then, because the click returns after the handler.
            KVZDialogs::setNextHandler([&](QDialog* picker) {
                pickerRan = picker == timeEdit->picker();
                return int(QDialog::Rejected);
            });
            QTest::mouseClick(timeEdit->button(), Qt::LeftButton);
            QVERIFY(pickerRan);
        } else {
            QTest::mouseClick(dateEdit->popupButton(), Qt::LeftButton);
            // The calendar opens without a handler, so its visibility can be asked right after the
            // click.
            QVERIFY(dateEdit->calendar()->isVisible());
        }
    }

    // A field left on the way to a time ("83" of "830") keeps the text as typed, reports
    // no finished editing and reads as no time.
    void leftOnTheWay()
    {
        KVZTimeEdit edit;
        QSignalSpy finished(&edit, &QLineEdit::editingFinished);
        QTest::keyClicks(&edit, "83");
        QCOMPARE(edit.text(), QString("83"));
        QVERIFY(!edit.hasAcceptableInput());
        focusOut(&edit, Qt::TabFocusReason);
        QCOMPARE(edit.text(), QString("83"));
        // On losing the focus QLineEdit sends editingFinished only if the text is acceptable or
        // its validator can repair it. A count of 0 thus also shows that 83 was not completed into
        // a time.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(edit.time2(), QTime());
        QCOMPARE(edit.text(), QString("83"));
    }

    void timeSet_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        // 00:00, the ten-second marker and an invalid time are to look alike in the field, while
        // 00:05 is shown as a time.
        QTest::newRow("midnight") << QTime(0, 0) << "";
        QTest::newRow("empty marker") << QTime(0, 0, 10) << "";
        QTest::newRow("invalid") << QTime() << "";
        QTest::newRow("five past") << QTime(0, 5) << "00:05";
    }

    void timeSet()
    {
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        KVZTimeEdit edit;
        // Starts from another time, so a setTime that did nothing would be noticed.
        edit.setText("12:00");
        edit.setTime(time);
        QCOMPARE(edit.text(), shown);
    }

    // The picker preselects the nearest five minutes; OK answers the preselection.
    void pickerPreselection_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("checkedMinute"); // -1: none
        QTest::addColumn<QString>("result");
        // 57 is two minutes from 55 and three from the full hour, so 55 is checked and OK answers
        // 08:55.
        QTest::newRow("08:57") << "08:57" << 55 << "08:55";
        // The nearest step would be 60, which has no button and belongs to the next hour. No
        // minute is checked, and OK gives back 08:58 unrounded.
        QTest::newRow("08:58") << "08:58" << -1 << "08:58";
        QTest::newRow("08:02") << "08:02" << 0 << "08:00";
        QTest::newRow("08:03") << "08:03" << 5 << "08:05";
        QTest::newRow("empty") << "" << 0 << "";
    }

    void pickerPreselection()
    {
        QFETCH(QString, field);
        QFETCH(int, checkedMinute);
        QFETCH(QString, result);
        KVZTimeEdit edit;
        edit.setText(field);
        // The handler fills these by reference. It runs inside the call that opens the picker, so
        // they outlive it.
        bool openDuringRun = false;
        int hour = -1;
        QList<int> minutes;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            openDuringRun = edit.isPickerOpen();
            auto* picker = static_cast<KVZTimePickerWidget*>(dialog);
            picker->show();
            for (int h = 0; h < 24; ++h)
                if (picker->hourButton(h)->isChecked())
                    hour = h;
            // There are twelve minute buttons in steps of five. Collecting the checked ones in a
            // list makes a second checked button fail the comparison.
            for (int m = 0; m < 60; m += 5)
                if (picker->minuteButton(m)->isChecked())
                    minutes << m;
            // OK is clicked without choosing anything, so the answer comes from the preselection.
            // result() then hands the caller what a real run of the dialog would have returned.
            picker->findChild<QPushButton*>("pushButtonOK")->click();
            return picker->result();
        });
        edit.on_tb_timePicker_clicked();
        QVERIFY(openDuringRun);
        // The hour stays 8 even for 08:58, which is nearer to nine.
        QCOMPARE(hour, field.isEmpty() ? 0 : 8);
        QCOMPARE(minutes, checkedMinute < 0 ? QList<int>() : QList<int>{checkedMinute});
        QVERIFY(!edit.isPickerOpen());
        QCOMPARE(edit.text(), result);
    }

    // The buttons' style sheet parses: the checked hour and minute are blue with white
    // text, and the console stays quiet.
    void pickerButtonsStyled()
    {
        loggedMessages.clear();
        // The swap returns the previous handler. It covers construction and showing, the time in
        // which Qt parses the style sheets and would print its warning.
        const QtMessageHandler testLog = qInstallMessageHandler(logMessage);
        KVZTimePickerWidget picker;
        picker.setTime(QTime(8, 30));
        picker.show();
        // Put back before the checks, so that their own output goes to the test log again.
        qInstallMessageHandler(testLog);
        for (const QString& message : loggedMessages)
            QVERIFY2(!message.contains("stylesheet", Qt::CaseInsensitive), qPrintable(message));

        for (QPushButton* button : {picker.hourButton(8), picker.minuteButton(30)}) {
            QVERIFY(button->isChecked());
            // Kept in a variable because constData() points into it and is used by three checks.
            const QByteArray name = button->objectName().toLatin1();
            // More than half of the button's area must be blue, which a coloured border or blue
            // text alone would not reach.
            QVERIFY2(pixelsWhere(button, blue) > button->width() * button->height() / 2, name.constData());
            QVERIFY2(pixelsWhere(button, white) > 0, name.constData());
            QVERIFY2(pixelsWhere(button, dark) == 0, name.constData());
        }
        // The counterpart: an unchecked button has no blue at all and carries dark text.
        QCOMPARE(pixelsWhere(picker.hourButton(9), blue), 0);
        QVERIFY(pixelsWhere(picker.hourButton(9), dark) > 0);
    }

    void pickerMinuteConfirms()
    {
        KVZTimeEdit edit;
        edit.setText("10:00");
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* picker = static_cast<KVZTimePickerWidget*>(dialog);
            picker->show();
            picker->hourButton(14)->click();
            // OK is not pressed, yet the field takes 14:35, so the click on the minute ends the
            // dialog by itself. The hour is therefore chosen first.
            picker->minuteButton(35)->click();
            return picker->result();
        });
        edit.on_tb_timePicker_clicked();
        QCOMPARE(edit.text(), QString("14:35"));
    }

    // The mapper writes changed columns only, on focus-out that is not to a pop-up.
    void mapperWritesChangedOnly()
    {
        // Declared first and so destroyed last, since the mapper and its widgets work on a model
        // from this diary.
        KvzTest::DiaryFixture diary;
        KVZAllEntryTableModel* model = diary.doc()->modelEntryAll();
        KVZDataWidgetMapper mapper;
        mapper.setModel(model);
        QLineEdit weather, temperature;
        mapper.addMapping(&weather, "env_weather1", "text");
        mapper.addMapping(&temperature, "env_temperature", "text");
        mapper.setSubmitPolicy(KVZDataWidgetMapper::SUBMIT_AUTO);
        QVERIFY(mapper.setCurrentRow(0));
        // The spy is created after the row is loaded, so it counts just what the mapper writes
        // back.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        focusOut(&weather, Qt::TabFocusReason);
        QCOMPARE(changed.count(), 0);

        weather.setText("Regen");
        // Focus lost to a pop-up, such as a context menu, means that the user is still busy with
        // the field, so the changed text waits.
        focusOut(&weather, Qt::PopupFocusReason);
        QCOMPARE(changed.count(), 0);
        // Leaving the temperature field writes the pending weather text as well: a submit covers
        // the row and not just the widget left. The unchanged temperature adds no signal, so the
        // count is 1.
        focusOut(&temperature, Qt::OtherFocusReason);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model->data(0, "env_weather1", Qt::EditRole).toString(), QString("Regen"));

        // With the manual policy losing the focus writes nothing, and the count stays at 1 until
        // submit is called.
        mapper.setSubmitPolicy(KVZDataWidgetMapper::SUBMIT_MANUAL);
        weather.setText("Sonne");
        focusOut(&weather, Qt::TabFocusReason);
        QCOMPARE(changed.count(), 1);
        QVERIFY(mapper.submit());
        QCOMPARE(model->data(0, "env_weather1", Qt::EditRole).toString(), QString("Sonne"));

        // For a row that does not exist the fields are emptied and the mapper stands on no row, so
        // they do not go on showing the previous report.
        QVERIFY(!mapper.setCurrentRow(5));
        QVERIFY(weather.text().isEmpty());
        QCOMPARE(mapper.currentRow(), -1);
    }

    // A report left as it opened is not changed by the focus passing its fields: a time
    // stored with its seconds, shown without them, and an empty formatted text, which the
    // editor shows as a whole page of markup, write nothing. What the user changes is written.
    void mapperWritesNothingLeftAsShown()
    {
        KvzTest::DiaryFixture diary;
        KVZAllEntryTableModel* model = diary.doc()->modelEntryAll();
        // The field shows 07:00, so writing back what it shows would cut off 48 seconds and 8
        // milliseconds.
        model->setData(0, "inspection_time_from", QTime(7, 0, 48, 8));
        model->setData(0, "progress", QVariant());
        KVZDataWidgetMapper mapper;
        mapper.setModel(model);
        KVZTimeEdit from;
        QTextEdit progress;
        mapper.addMapping(&from, "inspection_time_from", "time");
        mapper.addMapping(&progress, "progress", "html");
        mapper.setSubmitPolicy(KVZDataWidgetMapper::SUBMIT_AUTO);
        QVERIFY(mapper.setCurrentRow(0));
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        focusOut(&from, Qt::TabFocusReason);
        focusOut(&progress, Qt::OtherFocusReason);
        // An explicit submit has to find nothing to write either, not just the two focus changes
        // before it.
        QVERIFY(mapper.submit());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model->data(0, "inspection_time_from", Qt::EditRole).toTime(), QTime(7, 0, 48, 8));

        from.selectAll();
        QTest::keyClicks(&from, "0815");
        focusOut(&from, Qt::TabFocusReason);
        QCOMPARE(model->data(0, "inspection_time_from", Qt::EditRole).toTime(), QTime(8, 15));
        // The time was written, but the untouched text beside it must still be NULL and not the
        // markup of an empty page.
        QVERIFY(model->data(0, "progress", Qt::EditRole).isNull());
    }

    // A mapped time or date field holding a text it cannot take is never written: not by
    // a submit, not when the program takes the focus, which lets the text wait without a
    // word (the report editor tells the user before it moves on); showing the row again
    // shows the stored value.
    void mapperWritesNoRefusedValue_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the stored value as the field shows it
        // The word in front of the value keeps the names of time and date rows apart in the test
        // output.
        for (const char* noTime : {"2400", "7:3", "7.3"})
            QTest::addRow("time %s", noTime) << "inspection_time_from" << QString(noTime) << "07:00";
        for (const char* noDate : {"31.02.2026", "3112", "23122026", ""})
            QTest::addRow("date '%s'", noDate) << "inspection_date" << QString(noDate) << "17.12.2026";
    }

    void mapperWritesNoRefusedValue()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        KvzTest::DiaryFixture diary;
        KVZAllEntryTableModel* model = diary.doc()->modelEntryAll();
        model->setData(0, "inspection_time_from", QTime(7, 0));
        model->setData(0, "inspection_date", QDate(2026, 12, 17));
        const QVariant before = model->data(0, column, Qt::EditRole);
        KVZDataWidgetMapper mapper;
        mapper.setModel(model);
        const bool time = column == "inspection_time_from";
        // The field has no parent, so this pointer owns it, and being declared after the mapper it
        // is deleted first. The cast is needed because the two classes are different branches of
        // the conditional.
        std::unique_ptr<QLineEdit> field(time ? static_cast<QLineEdit*>(new KVZTimeEdit) : new KVZDateEdit);
        mapper.addMapping(field.get(), column, time ? "time" : "boundDate");
        mapper.setSubmitPolicy(KVZDataWidgetMapper::SUBMIT_AUTO);
        QVERIFY(mapper.setCurrentRow(0));
        QCOMPARE(field->text(), shown);
        QTest::keyClick(field.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field.get(), Qt::Key_Backspace);
        QTest::keyClicks(field.get(), typed);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        // True although nothing is written: a refused text is skipped and not reported as a
        // failure, so a caller cannot learn of it from this result.
        QVERIFY(mapper.submit());
        focusOut(field.get(), Qt::OtherFocusReason);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model->data(0, column, Qt::EditRole), before);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(field->text(), typed);
        // Setting the same row again loads it from the model and drops the waiting text.
        QVERIFY(mapper.setCurrentRow(0));
        QCOMPARE(field->text(), shown);
    }

    void mapperHtmlKeepsCursor()
    {
        KvzTest::DiaryFixture diary;
        KVZAllEntryTableModel* model = diary.doc()->modelEntryAll();
        KVZDataWidgetMapper mapper;
        mapper.setModel(model);
        QTextEdit text;
        // Thirty lines do not fit into a height of 60, so there is something to scroll.
        text.resize(200, 60);
        mapper.addMapping(&text, "progress", "html");
        QVERIFY(mapper.setCurrentRow(0));
        QString lines;
        for (int i = 0; i < 30; ++i)
            lines += QString("Zeile %1\n").arg(i);
        text.setPlainText(lines);
        QTextCursor cursor = text.textCursor();
        // The anchor is at 40 and the cursor at 25, a selection of 15 characters made backwards.
        // Restoring it with its ends in ascending order would fail the checks below.
        cursor.setPosition(40);
        cursor.setPosition(25, QTextCursor::KeepAnchor); // right to left
        text.setTextCursor(cursor);
        text.verticalScrollBar()->setValue(text.verticalScrollBar()->maximum() / 2);
        const int scroll = text.verticalScrollBar()->value();
        // Loading markup into a text field puts its cursor back to the start, so a submit that
        // refreshed the field without restoring cursor and scroll position would be caught here.
        QVERIFY(mapper.submit());
        QVERIFY(model->data(0, "progress", Qt::EditRole).toString().contains("Zeile 29"));
        QCOMPARE(text.textCursor().anchor(), 40);
        QCOMPARE(text.textCursor().position(), 25);
        QCOMPARE(text.verticalScrollBar()->value(), scroll);

        text.clear();
        QVERIFY(mapper.submit());
        QCOMPARE(model->data(0, "progress", Qt::EditRole).toString(), QString(""));
    }

    void textInputDialog()
    {
        KVZTextInputDialog dialog;
        const QRegExp pattern("([a-z]|[A-Z]|[0-9]){2}");
        dialog.init("Autor", QIcon(), "Kopf", "Kürzel:", "zu lang", 0, QSize(350, 160), pattern);
        // The initial text is shown as given, although the pattern asks for exactly two letters or
        // digits.
        QCOMPARE(dialog.text(), QString("zu lang"));
        const QValidator* first = dialog.currentValidator();
        // A QPointer turns null when its object is deleted, so the check after the second init
        // shows that the old validator was destroyed and not left behind.
        QPointer<const QValidator> firstAlive(first);
        dialog.init("Autor", QIcon(), "Kopf", "Kürzel:", "", 0, QSize(350, 160), pattern);
        QVERIFY(!firstAlive);
        // The size passed to init is a lower bound, since the contents may need more.
        QVERIFY(dialog.width() >= 350 && dialog.height() >= 160);
        dialog.show();
        QString umlaut("ä");
        int pos = 0;
        // The umlaut is outside a-z and A-Z, and no further key could make it fit, so the answer
        // is Invalid and the key would be dropped.
        QCOMPARE(dialog.currentValidator()->validate(umlaut, pos), QValidator::Invalid);
        // The a is taken, the space refused, the 1 taken, and the b refused as a third character,
        // which leaves a1.
        QTest::keyClicks(dialog.lineEdit(), "a 1b");
        QCOMPARE(dialog.text(), QString("a1"));
        // One character, short of the pattern, confirmed with Return: the dialog answers
        // it as typed, for the caller to check.
        KVZDialogs::setNextHandler([](QDialog* shown) {
            auto* input = static_cast<KVZTextInputDialog*>(shown);
            input->lineEdit()->selectAll();
            QTest::keyClicks(input->lineEdit(), "x");
            // QLineEdit holds back returnPressed while its text is not acceptable, and x is just
            // half of the pattern, so the dialog cannot depend on that signal to close.
            QTest::keyClick(input->lineEdit(), Qt::Key_Return);
            return shown->result();
        });
        QCOMPARE(KVZDialogs::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.text(), QString("x"));
    }

    void numberDialogs_data()
    {
        QTest::addColumn<QString>("first"); // the first report's number; empty: no document
        // The first report's number sets the format: 0001 has four digits, so the box goes up to
        // 9999 and 7 is written as 0007.
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("seven");
        QTest::newRow("no document") << "" << 999 << "012" << 1 << "007";
        // A letter behind the digits is left out of the number, so 012a shows 12.
        QTest::newRow("three digits") << "001" << 999 << "012a" << 12 << "007";
        QTest::newRow("four digits") << "0001" << 9999 << "0012" << 12 << "0007";
        QTest::newRow("five digits") << "00001" << 99999 << "00012b" << 12 << "00007";
        // Without a digit at the start there is no width to follow: the maximum is 999, 7 stays
        // unpadded, and after setting 12 the box shows 1.
        QTest::newRow("no leading digit") << "A1" << 999 << "12" << 1 << "7";
    }

    void numberDialogs()
    {
        QFETCH(QString, first);
        QFETCH(int, maximum);
        QFETCH(QString, set);
        QFETCH(int, shown);
        QFETCH(QString, seven);
        KvzTest::DiaryFixture diary;
        KVZDocument* before = KVZDocument::theDocument;
        // Set before the dialogs are built, as no document is handed to them. The earlier pointer
        // is put back at the end for the tests that follow.
        KVZDocument::theDocument = first.isEmpty() ? nullptr : diary.doc();
        if (!first.isEmpty()) {
            diary.doc()->modelEntryAll()->setData(0, "number", first);
            QVERIFY(diary.doc()->modelEntryAll()->submitAll());
        }
        KVZEntryNumberDialog number;
        KVZEntryInsertDialog insert;
        // The insert dialog derives from the number dialog, so one loop checks both. The cast
        // gives the braced list a single element type.
        for (KVZEntryNumberDialog* dialog : {&number, static_cast<KVZEntryNumberDialog*>(&insert)}) {
            QCOMPARE(dialog->numberBox()->maximum(), maximum);
            dialog->setEntryNumber(set);
            QCOMPARE(dialog->numberBox()->value(), shown);
            dialog->numberBox()->setValue(7);
            QCOMPARE(dialog->getEntryNumber(), seven);
        }
        KVZDocument::theDocument = before;
    }

    void letters()
    {
        KVZEntryNumberDialog dialog;
        QSpinBoxLetter* box = dialog.letterBox();
        QCOMPARE(box->text(), QString());
        // No letter is the character with code 0, not a space or the digit 0.
        QCOMPARE(dialog.getEntryLetter(), char(0));
        dialog.setEntryLetter('a');
        QCOMPARE(box->text(), QString("a"));
        // Letters count from 1 and 0 is left for no letter, so a is 1 and c is 3.
        QCOMPARE(box->value(), 1);
        dialog.setEntryLetter('z');
        // The range ends at z: a further step neither wraps round to a nor goes back to no letter.
        box->stepUp();
        QCOMPARE(dialog.getEntryLetter(), 'z');
        QCOMPARE(box->valueFromText("c"), 3);
        QCOMPARE(box->valueFromText(""), 0);
    }
};

KVZ_TEST_MAIN(TestInputs)
#include "tst_inputs.moc"
