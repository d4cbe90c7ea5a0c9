#include "kvztimepickerwidget.h"

#include "kvzokcancelbuttons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

KVZTimePickerWidget::KVZTimePickerWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupForm();
    for (int hour = 0; hour < hourButtons.size(); ++hour)
        connect(hourButtons.at(hour), &QPushButton::clicked, this, [this, hour] { slot_hour_clicked(hour); });
    for (int i = 0; i < minuteButtons.size(); ++i)
        connect(minuteButtons.at(i), &QPushButton::clicked, this, [this, i] { slot_time_clicked(5 * i); });
    QMetaObject::connectSlotsByName(this);
}

void KVZTimePickerWidget::setupForm()
{
    setObjectName(QStringLiteral("KVZTimePickerWidgetClass"));
    setFixedSize(360, 112);
    setWindowTitle(QStringLiteral("Dialog"));
    QFont font(QStringLiteral("Arial"), 12);
    font.setWeight(QFont::Normal);
    // Auto-exclusive buttons exclude every such button below their parent: the hours get
    // one of their own, as the minutes have the frame, so that each group keeps its choice
    // and its own Tab stop and arrow keys.
    auto* hours = new QWidget(this);
    hours->setObjectName(QStringLiteral("hours"));
    hours->setGeometry(0, 0, 360, 40);
    for (int hour = 0; hour < 24; ++hour) {
        auto* button = new QPushButton(QString::number(hour), hours);
        button->setObjectName(QStringLiteral("pb_hour%1").arg(hour));
        button->setGeometry(30 * (hour % 12), hour < 12 ? 0 : 20, 30, 20);
        button->setFont(font);
        setButtonStyleSheet(button);
        button->installEventFilter(this);
        hourButtons << button;
    }
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 40, 360, 40);
    frame->setStyleSheet(QStringLiteral("QFrame{\nbackground: white;\n}\n"));
    for (int i = 0; i < 12; ++i) {
        const QString mm = QStringLiteral("%1").arg(5 * i, 2, 10, QLatin1Char('0'));
        auto* button = new QPushButton(QLatin1Char(':') + mm, frame);
        button->setObjectName(QStringLiteral("pb_time") + mm);
        button->setGeometry(60 * (i % MinuteColumns), i < MinuteColumns ? 0 : 20, 60, 20);
        button->setFont(font);
        setButtonStyleSheet(button);
        button->installEventFilter(this);
        minuteButtons << button;
    }
    auto* row = new QWidget(this);
    row->setGeometry(3, 80, 351, 32);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    KVZOkCancelButtons::add(layout, this);
    for (auto* button : row->findChildren<QPushButton*>())
        button->setMaximumHeight(20);
}

void KVZTimePickerWidget::setButtonStyleSheet(QPushButton* button)
{
    button->setFlat(true);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    // A stray ';' after the rule would make Qt refuse the whole sheet.
    button->setStyleSheet(QStringLiteral(":checked { background-color: blue; color: white; }"));
}

void KVZTimePickerWidget::setTime(const QTime& time)
{
    if (time.isValid())
        currentTime = time;
}

namespace {
// Auto-exclusive buttons refuse to uncheck the checked one; switch it off for a moment.
void uncheck(const QVector<QPushButton*>& buttons)
{
    for (QPushButton* button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}
} // namespace

void KVZTimePickerWidget::uncheckHourButtons()
{
    uncheck(hourButtons);
}

void KVZTimePickerWidget::uncheckMinuteButtons()
{
    uncheck(minuteButtons);
}

void KVZTimePickerWidget::uncheckButtons()
{
    uncheckHourButtons();
    uncheckMinuteButtons();
}

void KVZTimePickerWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    preselect();
    // The keys start on the hour; Tab goes on to the minutes.
    tabStop(minuteButtons);
    tabStop(hourButtons)->setFocus(Qt::PopupFocusReason);
}

void KVZTimePickerWidget::preselect()
{
    if (currentTime.isNull())
        return;
    uncheckButtons();
    hourButtons.at(currentTime.hour())->setChecked(true);
    const int minute = currentTime.minute();
    if (minute >= 58)
        return;
    const int step = (minute + 2) / 5;
    minuteButtons.at(step)->setChecked(true);
    currentTime = QTime(currentTime.hour(), 5 * step);
}

QPushButton* KVZTimePickerWidget::tabStop(const QVector<QPushButton*>& buttons)
{
    // As in a group of radio buttons: Tab reaches the checked one, else the first.
    QPushButton* stop = buttons.first();
    for (QPushButton* button : buttons) {
        if (button->isChecked())
            stop = button;
    }
    for (QPushButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    return stop;
}

bool KVZTimePickerWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // On the hours Return takes the time shown, as on a minute, rather than the hour alone.
    if (hourButtons.contains(button) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        confirm();
        return true;
    }
    // The arrows only move among the minutes, since a minute confirms at once: Return or
    // Space takes the one reached.
    const int index = minuteButtons.indexOf(button);
    if (index < 0)
        return false;
    const int column = index % MinuteColumns;
    int target = index;
    switch (key->key()) {
    case Qt::Key_Left:
        target -= column > 0 ? 1 : 0;
        break;
    case Qt::Key_Right:
        target += column < MinuteColumns - 1 ? 1 : 0;
        break;
    case Qt::Key_Up:
        target -= index >= MinuteColumns ? MinuteColumns : 0;
        break;
    case Qt::Key_Down:
        target += index < MinuteColumns ? MinuteColumns : 0;
        break;
    default:
        return false;
    }
    minuteButtons.at(target)->setFocus(Qt::TabFocusReason);
    return true;
}

void KVZTimePickerWidget::slot_hour_clicked(int hour)
{
    uncheckHourButtons();
    hourButtons.at(hour)->setChecked(true);
    currentTime = QTime(hour, currentTime.isValid() ? currentTime.minute() : 0);
}

void KVZTimePickerWidget::slot_time_clicked(int minute)
{
    currentTime = QTime(currentTime.isValid() ? currentTime.hour() : 0, minute);
    confirm();
}

void KVZTimePickerWidget::confirm()
{
    emit okClicked(currentTime);
    accept();
}

void KVZTimePickerWidget::on_pushButtonOK_clicked()
{
    confirm();
}

void KVZTimePickerWidget::on_pushButtonCancel_clicked()
{
    reject();
}
