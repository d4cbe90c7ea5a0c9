#include "kvztimeedit.h"

#include "ckztimevalidator.h"
#include "kvzdialogs.h"
#include "kvzpopupbutton.h"
#include "kvztimepickerwidget.h"

#include <QToolButton>

const QTime KVZTimeEdit::EmptyTime(0, 0, 10);

KVZTimeEdit::KVZTimeEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new CKzTimeValidator(this));
    pickerButton = KVZPopupButton::create(this);
    connect(pickerButton, &QToolButton::clicked, this, &KVZTimeEdit::on_tb_timePicker_clicked);
    timePicker = new KVZTimePickerWidget(this);
    timePicker->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    timePicker->setWindowTitle(tr("Uhrzeit auswählen"));
    connect(timePicker, &KVZTimePickerWidget::okClicked, this, &KVZTimeEdit::slot_timePickerWidgetOK);
}

QTime KVZTimeEdit::readTime(const QTime& fallback)
{
    QString input = text();
    if (input.isEmpty() || !validator())
        return fallback;
    int pos = 0;
    // A time left on its way ("83") counts as completed, as the field shows it on leaving.
    if (validator()->validate(input, pos) == QValidator::Intermediate)
        validator()->fixup(input);
    int hour = 0;
    int minute = 0;
    if (validator()->validate(input, pos) != QValidator::Acceptable ||
        !CKzTimeValidator::read(input, &hour, &minute))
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

void KVZTimeEdit::setTime(const QTime& time)
{
    clear();
    if (time.isValid() && (time.hour() != 0 || time.minute() != 0))
        setText(time.toString(QStringLiteral("hh:mm")));
}

void KVZTimeEdit::on_tb_timePicker_clicked(bool)
{
    const bool focused = hasFocus();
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
    if (time.isValid())
        setTime(time);
    timePicker->hide();
}

void KVZTimeEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    KVZPopupButton::place(pickerButton, this);
}
