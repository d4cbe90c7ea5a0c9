#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>

// The player's arithmetic of times, the seek bar (0 to 1000 over the recording) and
// the jumps, in milliseconds.
namespace KVZAudioPosition {
constexpr int SeekBarMaximum = 1000;
constexpr qint64 JumpMs = 5000;

// Two-digit minutes and seconds, "mm:ss"; whole hours are dropped.
QString timeString(qint64 ms);
// The position a seek-bar value stands for: value × (duration ÷ 1000 in whole numbers).
qint64 seekTarget(int value, qint64 duration);
// The seek-bar value of a position, truncated; 0 while the duration is unknown.
int seekBarValue(qint64 position, qint64 duration);
// A jump by delta, kept between 0 and the duration.
qint64 jumped(qint64 position, qint64 delta, qint64 duration);
// The slider value under a point of a slider of the size (before any inversion).
int sliderValueAt(int minimum, int maximum, const QPoint& point, const QSize& size,
                  Qt::Orientation orientation);
} // namespace KVZAudioPosition
