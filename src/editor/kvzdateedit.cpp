/*
 * Keeps a date as nothing but the text of a line edit: date() parses it at each call, while
 * typing, setDate() and the calendar only change the text. takes() decides whether a text will do,
 * and the validator passes its answer on to hasAcceptableInput(), which the code holding the user
 * back relies on. The calendar is a window of its own, opened by the button and closed by a
 * choice, by Escape or by losing the activation. With holding switched on, event() stops the
 * leaving keys and focusOutEvent() brings the focus back.
 */
#include "kvzdateedit.h"

#include "kvzbuttonrole.h"
#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzheldclick.h"
#include "kvzinvalidvalue.h"
#include "kvzkeyrules.h"
#include "kvzpopupbutton.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QToolButton>
#include <QValidator>

namespace {
// Typing passes through every text ("3.12." on its way to "3.12.26"); only the texts the
// field takes are acceptable.
class DateValidator : public QValidator
{
public:
    explicit DateValidator(KVZDateEdit* edit) : QValidator(edit), edit(edit) {}

    State validate(QString& input, int&) const override
    {
        // Intermediate rather than Invalid, since a line edit discards a keystroke that makes its
        // text invalid. Intermediate also holds back editingFinished() and returnPressed().
        return edit->takes(input) ? Acceptable : Intermediate;
    }

private:
    const KVZDateEdit* edit;
};
} // namespace

KVZDateEdit::KVZDateEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new DateValidator(this));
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
        // If clicked() came first, the calendar is already hidden and the same choice is not
        // handled again.
        if (calendarWidget->isVisible())
            on_calendarWidget_clicked(date);
    });
}

// With the formats as written here, "3.12.26" fits the short form, is read as 1926 and moved on a
// hundred years to 2026. "3.12.2026" leaves characters over in the short form and goes on to the
// long one.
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

bool KVZDateEdit::takes(const QString& text) const
{
    // setText() clears the modified flag, so a field the program left empty passes. Once the user
    // has emptied it, the flag is set and only emptyAllowed lets it through.
    if (text.isEmpty())
        return emptyAllowed || !isModified();
    return parse(text).isValid();
}

QDate KVZDateEdit::date() const
{
    return parse(text());
}

void KVZDateEdit::setDate(const QDate& date)
{
    // An invalid date turns into today here; setBoundDate() is the one that leaves the field
    // empty.
    const QDate shown = date.isValid() ? date : KVZClock::today();
    const QString before = text();
    //: Lang-Format zum Generieren eines Datum-Strings
    setText(shown.toString(tr("dd.MM.yyyy")));
}

void KVZDateEdit::setBoundDate(const QDate& date)
{
    if (date.isValid())
        setDate(date);
    else
        setText(QString());
}

QString KVZDateEdit::formatHint() const
{
    return tr("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!");
}

bool KVZDateEdit::holdRefused(std::initializer_list<KVZDateEdit*> fields)
{
    // Stops at the first refused field, so the user gets one warning at a time; the order of the
    // list decides which.
    for (KVZDateEdit* field : fields) {
        if (field->hasAcceptableInput())
            continue;
        KVZInvalidValue::warn(field);
        field->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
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
    const QDate shown = date();
    calendarWidget->setSelectedDate(shown.isValid() ? shown : KVZClock::today());
    calendarWidget->setSelectionMode(QCalendarWidget::SingleSelection);
    calendarWidget->show();
    calendarWidget->activateWindow();
    calendarWidget->setFocus(Qt::PopupFocusReason);
}

void KVZDateEdit::closeCalendar()
{
    // Asked before hiding, which takes the activation away. When another window is active, the
    // focus is not pulled back from it.
    const bool active = QApplication::activeWindow() == calendarWidget;
    calendarWidget->hide();
    if (active)
        KVZPopupButton::refocus(this);
}

bool KVZDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    // On deactivation the calendar is hidden directly instead of through closeCalendar(): the user
    // has gone to another window and the field must not claim the focus.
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

bool KVZDateEdit::event(QEvent* event)
{
    // Before the toolkit takes Tab for the next field and Return for the dialog's button.
    if (holding && event->type() == QEvent::KeyPress && kvzIsLeavingKey(static_cast<QKeyEvent*>(event)) &&
        !hasAcceptableInput()) {
        KVZInvalidValue::warn(this);
        return true;
    }
    return QLineEdit::event(event);
}

void KVZDateEdit::focusOutEvent(QFocusEvent* event)
{
    // Focus moving to a child of the field does not count as leaving. A held field keeps the event
    // from the base class, which would otherwise treat the input as ended.
    QWidget* target = QApplication::focusWidget();
    const bool held = holding && !hasAcceptableInput() &&
                      kvzFocusLoss(event->reason()) == KVZFocusLoss::UserLeaves &&
                      !(target && isAncestorOf(target)) && !KVZButtonRole::leavesInput(target);
    if (!held) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    KVZInvalidValue::warn(this);
    setFocus(event->reason());
    if (event->reason() == Qt::MouseFocusReason)
        KVZHeldClick::holdPress();
}

void KVZDateEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    KVZPopupButton::place(toolButtonPopup, this);
}
