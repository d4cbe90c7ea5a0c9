#include "kvzaudioslider.h"

#include "kvzaudioposition.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

KVZAudioSlider::KVZAudioSlider(QWidget* parent) : QSlider(parent) {}

void KVZAudioSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const QPoint point = event->localPos().toPoint();
        if (!handle.contains(point)) {
            const int value =
                KVZAudioPosition::sliderValueAt(minimum(), maximum(), point, size(), orientation());
            setValue(invertedAppearance() ? maximum() - value : value);
            emit updatePlayer(value);
            event->accept();
        }
    }
    // A press on the handle, also on the one that just jumped under the pointer, starts a drag.
    QSlider::mousePressEvent(event);
}
