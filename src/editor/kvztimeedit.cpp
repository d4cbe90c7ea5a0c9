/*
 * Turns typed text into a time and back, with CKzTimeValidator::read as the one parser behind
 * time, time2 and refusal. An optional check adds a further rule, which the validator and
 * formatHint both consult through refusal. The button runs the picker, whose okClicked signal
 * brings the chosen time back through setTime.
 */
#include "kvztimeedit.h"

#include "ckztimevalidator.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzpopupbutton.h"
#include "kvztimepickerwidget.h"

#include <QToolButton>

// The ten seconds keep this value distinct from a typed 0:00, while hour and minute are both zero,
// so setTime shows it as empty.
const QTime KVZTimeEdit::EmptyTime(0, 0, 10);

namespace {
// The field's times, those its check refuses read as not taken.
class CheckedTimeValidator : public CKzTimeValidator
{
public:
    explicit CheckedTimeValidator(KVZTimeEdit* edit) : CKzTimeValidator(edit), edit(edit) {}

    State validate(QString& input, int& position) const override
    {
        const State state = CKzTimeValidator::validate(input, position);
        // Intermediate still lets the user type on towards another time, where Invalid would
        // reject the key; the line edit just does not count the text as acceptable input.
        return state == Acceptable && !edit->refusal(input).isEmpty() ? Intermediate : state;
    }

private:
    const KVZTimeEdit* edit;
};
} // namespace

KVZTimeEdit::KVZTimeEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new CheckedTimeValidator(this));
    pickerButton = KVZPopupButton::create(this);
    connect(pickerButton, &QToolButton::clicked, this, &KVZTimeEdit::on_tb_timePicker_clicked);
    timePicker = new KVZTimePickerWidget(this);
    timePicker->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    timePicker->setWindowTitle(tr("Uhrzeit auswählen"));
    connect(timePicker, &KVZTimePickerWidget::okClicked, this, &KVZTimeEdit::slot_timePickerWidgetOK);
}

// Reading can change the field: "7:30" is rewritten as "07:30", which emits textChanged. A text
// that cannot be read stays untouched and yields the fallback.
QTime KVZTimeEdit::readTime(const QTime& fallback)
{
    int hour = 0;
    int minute = 0;
    if (!CKzTimeValidator::read(text(), &hour, &minute))
        return fallback;
    const QTime result(hour, minute);
    setText(result.toString(QStringLiteral("hh:mm")));
    return result;
}

QTime KVZTimeEdit::time()
{
    return readTime(EmptyTime);
}

QTime KVZTimeEdit::time2()
{
    return readTime(QTime());
}

QString KVZTimeEdit::formatHint() const
{
    const QString refused = refusal(text());
    if (!refused.isEmpty())
        return refused;
    return tr("Bitte geben Sie die Uhrzeit im Format h:mm zwischen 0:00 und 23:59 ein, z. B. 7:30.");
}

QString KVZTimeEdit::refusal(const QString& text) const
{
    int hour = 0;
    int minute = 0;
    // With no check set, or with a text that is no time, there is no reason to give, and
    // formatHint falls back to its general format message.
    if (!check || !CKzTimeValidator::read(text, &hour, &minute))
        return QString();
    return check(QTime(hour, minute));
}

void KVZTimeEdit::setTime(const QTime& time)
{
    clear();
    if (time.isValid() && (time.hour() != 0 || time.minute() != 0))
        setText(time.toString(QStringLiteral("hh:mm")));
}

void KVZTimeEdit::on_tb_timePicker_clicked(bool)
{
    const bool focused = hasFocus();
    // An empty field gives EmptyTime, which is valid, so the picker starts on 0 and :00 rather
    // than on the time it held before.
    timePicker->setTime(time());
    timePicker->move(KVZPopupButton::popupPosition(pickerButton, this));
    pickerOpen = true;
    KVZDialogs::exec(timePicker);
    pickerOpen = false;
    if (focused)
        KVZPopupButton::refocus(this);
}

void KVZTimeEdit::slot_timePickerWidgetOK(const QTime& time)
{
    const QString before = text();
    if (time.isValid())
        setTime(time);
    timePicker->hide();
}

void KVZTimeEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // The button is placed by hand and not by a layout, so it has to be placed again after every
    // resize.
    KVZPopupButton::place(pickerButton, this);
}
