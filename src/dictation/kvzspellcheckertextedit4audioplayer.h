#pragma once

#include "kvzspellcheckertextedit.h"

// The player's text field: Ctrl with Down, Right or Left pauses, skips forward or
// back, so that the hands stay on the keyboard while typing.
class KVZSpellCheckerTextEdit4AudioPlayer : public KVZSpellCheckerTextEdit
{
    Q_OBJECT

public:
    explicit KVZSpellCheckerTextEdit4AudioPlayer(QWidget* parent = nullptr);

signals:
    void playPause();
    void fastForward();
    void rewind();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
