#pragma once

#include <QSlider>

// The player's seek bar: a click beside the handle puts the handle under the pointer.
class KVZAudioSlider : public QSlider
{
    Q_OBJECT

public:
    explicit KVZAudioSlider(QWidget* parent = nullptr);

signals:
    void updatePlayer(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
