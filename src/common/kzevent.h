#pragma once

#include <QEvent>
#include <QVariant>
#include <QVector>

// Numbers of the events on the application bus (QEvent::User + n).
enum KzEventNumber
{
    EVENT_GOTO_REPORT = 1001,
    EVENT_TABLE_ROW_CHANGED = 1002,
    EVENT_CURRENT_REPORT_ROW = 1003,
    EVENT_EDITORS_ENABLED = 1006,
    EVENT_SAVE_TABLE_METRICS = 1007,
    EVENT_RESTORE_TABLE_METRICS = 1008
};

// One posted bus event with its own copies of up to four values.
class KzEvent : public QEvent
{
public:
    explicit KzEvent(int number);
    KzEvent(int number, const QVariant& a1);
    KzEvent(int number, const QVariant& a1, const QVariant& a2);
    KzEvent(int number, const QVariant& a1, const QVariant& a2, const QVariant& a3);
    KzEvent(int number, const QVariant& a1, const QVariant& a2, const QVariant& a3, const QVariant& a4);
    ~KzEvent() override;

    int number() const { return int(type()); }
    int argumentCount() const { return arguments.size(); }
    // An index outside the arguments gives an invalid value, never foreign memory.
    QVariant argument(int index) const;

private:
    QVector<QVariant> arguments;
};
