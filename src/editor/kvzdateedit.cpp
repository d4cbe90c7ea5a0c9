#include "kvzdateedit.h"

#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzpopupbutton.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

KVZDateEdit::KVZDateEdit(QWidget* parent) : QLineEdit(parent)
{
    toolButtonPopup = KVZPopupButton::create(this);
    toolButtonPopup->setObjectName(QStringLiteral("toolButtonPopup"));
    calendarWidget = new QCalendarWidget(this);
    calendarWidget->setObjectName(QStringLiteral("calendarWidget"));
    calendarWidget->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    calendarWidget->setWindowTitle(tr("Datum auswählen"));
    calendarWidget->hide();
    calendarWidget->installEventFilter(this);
    connect(toolButtonPopup, &QToolButton::clicked, this, &KVZDateEdit::on_toolButtonPopup_clicked);
    connect(calendarWidget, &QCalendarWidget::clicked, this, &KVZDateEdit::on_calendarWidget_clicked);
    // Return chooses the date as a click does; some styles report a click as both.
    connect(calendarWidget, &QCalendarWidget::activated, this, [this](const QDate& date) {
        if (calendarWidget->isVisible())
            on_calendarWidget_clicked(date);
    });
}

QDate KVZDateEdit::parse(const QString& text) const
{
    //: Kurz-Format zum Parsen eines Datum-Strings
    QDate result = QDate::fromString(text, tr("d.M.yy"));
    if (result.isValid()) {
        // Two-digit years are of this century.
        if (result.year() < 2000)
            result = result.addYears(100);
        return result;
    }
    //: Lang-Format zum Parsen eines Datum-Strings
    return QDate::fromString(text, tr("d.M.yyyy"));
}

QDate KVZDateEdit::repaired()
{
    const QDate today = KVZClock::today();
    setDate(today);
    QTimer::singleShot(0, this, &KVZDateEdit::showFormatWarning);
    return today;
}

QDate KVZDateEdit::date()
{
    const QDate result = parse(text());
    return result.isValid() ? result : repaired();
}

QDate KVZDateEdit::date2()
{
    const QDate result = parse(text());
    if (text().isEmpty() || result.isValid())
        return result;
    return repaired();
}

void KVZDateEdit::setDate(const QDate& date)
{
    const QDate shown = date.isValid() ? date : KVZClock::today();
    //: Lang-Format zum Generieren eines Datum-Strings
    setText(shown.toString(tr("dd.MM.yyyy")));
    if (marking)
        KVZDocument::setModified(true);
}

QDate KVZDateEdit::boundDate()
{
    if (text().isEmpty() && !isModified())
        return QDate();
    return date();
}

void KVZDateEdit::setBoundDate(const QDate& date)
{
    if (date.isValid())
        setDate(date);
    else
        setText(QString());
}

void KVZDateEdit::showFormatWarning()
{
    KVZMessageBox::warning(
        this, tr("Format-Fehler"),
        tr("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!"));
}

void KVZDateEdit::on_calendarWidget_clicked(const QDate& date)
{
    setDate(date);
    closeCalendar();
}

void KVZDateEdit::on_toolButtonPopup_clicked(bool)
{
    calendarWidget->move(KVZPopupButton::popupPosition(toolButtonPopup, this));
    calendarWidget->resize(calendarWidget->sizeHint());
    calendarWidget->setSelectedDate(date());
    calendarWidget->setSelectionMode(QCalendarWidget::SingleSelection);
    calendarWidget->show();
    calendarWidget->activateWindow();
    calendarWidget->setFocus(Qt::PopupFocusReason);
}

void KVZDateEdit::closeCalendar()
{
    const bool active = QApplication::activeWindow() == calendarWidget;
    calendarWidget->hide();
    if (active)
        KVZPopupButton::refocus(this);
}

bool KVZDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calendarWidget) {
        // The calendar closes when it loses activation to another window, and on Escape.
        if (event->type() == QEvent::WindowDeactivate)
            calendarWidget->hide();
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            closeCalendar();
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void KVZDateEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    KVZPopupButton::place(toolButtonPopup, this);
}
