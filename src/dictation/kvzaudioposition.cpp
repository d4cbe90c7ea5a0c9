#include "kvzaudioposition.h"

QString KVZAudioPosition::timeString(qint64 ms)
{
    const qint64 seconds = (ms / 1000) % 3600;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

qint64 KVZAudioPosition::seekTarget(int value, qint64 duration)
{
    return value * (duration / SeekBarMaximum);
}

int KVZAudioPosition::seekBarValue(qint64 position, qint64 duration)
{
    if (duration == 0)
        return 0;
    return int(double(position) / double(duration) * SeekBarMaximum);
}

qint64 KVZAudioPosition::jumped(qint64 position, qint64 delta, qint64 duration)
{
    return qBound<qint64>(0, position + delta, qMax<qint64>(0, duration));
}

int KVZAudioPosition::sliderValueAt(int minimum, int maximum, const QPoint& point, const QSize& size,
                                    Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return size.width() > 0 ? minimum + (maximum - minimum) * point.x() / size.width() : minimum;
    return size.height() > 0 ? minimum + (maximum - minimum) * (size.height() - point.y()) / size.height()
                             : minimum;
}
