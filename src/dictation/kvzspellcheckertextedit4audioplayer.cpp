/*
 * Catches three Ctrl and arrow combinations before the base editor sees them and emits a signal
 * for each; other keys go on to the base class.
 */
#include "kvzspellcheckertextedit4audioplayer.h"

#include <QKeyEvent>

KVZSpellCheckerTextEdit4AudioPlayer::KVZSpellCheckerTextEdit4AudioPlayer(QWidget* parent)
    : KVZSpellCheckerTextEdit(parent)
{
}

void KVZSpellCheckerTextEdit4AudioPlayer::keyPressEvent(QKeyEvent* event)
{
    // Tests the Ctrl bit alone, so Ctrl+Shift+Left rewinds too.
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Down:
            emit playPause();
            return;
        case Qt::Key_Right:
            emit fastForward();
            return;
        case Qt::Key_Left:
            emit rewind();
            return;
        default:
            break;
        }
    }
    KVZSpellCheckerTextEdit::keyPressEvent(event);
}
