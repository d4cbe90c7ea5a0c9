#pragma once

#include <QCoreApplication>
#include <QTime>

class QModelIndex;
class QVariant;

// The span of a time record from its start to its end and the breaks taken in it. An end
// before the start is on the next day; equal times span nothing. The breaks must be shorter
// than the span, so that no record counts fewer than no hours.
class KVZWorkShift
{
    Q_DECLARE_TR_FUNCTIONS(KVZWorkShift)
public:
    QTime from;
    QTime to;
    int breaks = 0; // minutes

    // The times and breaks of the cell's record (a row of entry_time_recording).
    static KVZWorkShift ofRecord(const QModelIndex& cell);
    // Why value, typed into the cell of a record's start, end or breaks, cannot be taken: the
    // breaks would reach the span. Empty when it can; the cell's own value is always taken,
    // so that an older diary's record stays as it was stored.
    static QString refusalOf(const QModelIndex& cell, const QVariant& value);
    // Seconds from one time of day to another, past midnight where the second is earlier.
    static int secondsBetween(const QTime& from, const QTime& to);

    bool hasSpan() const { return from.isValid() && to.isValid(); }
    int spanSeconds() const { return secondsBetween(from, to); }
    // Whether the breaks are shorter than the span; without breaks or a span they are.
    bool breaksFit() const;
    // Why the breaks do not fit, naming them and the span; empty when they fit.
    QString refusal() const;
};
