#pragma once

#include "kvzfrontwindow.h"

class QDialog;

// The keys a fast typist goes on typing while a dialog opened by a key comes up. Until the
// dialog is active they reach the windows that were there before it (the key already queued
// when a list closes, keys waiting before the dialog shows, keys arriving while it shows but
// is not yet active), and a modal dialog would have the window system's keys dropped there.
// While a KVZTypeAhead lives, every key that reaches those windows goes to the dialog's
// focused field instead, in the order typed: the typed characters, the letters an input method
// or a dead key composes, and Backspace; other keys nowhere, so that none acts on the widgets
// under the dialog. The dialog is in front of those windows (KVZFrontWindow), without the
// toolkit's modality, which would drop those keys.
class KVZTypeAhead : public KVZFrontWindow
{
    Q_OBJECT
public:
    explicit KVZTypeAhead(QDialog* dialog);

    // Hands the dialog the keys typed so far, before it shows.
    void takeWaiting();

protected:
    void typedBehind(QWidget* receiver, QEvent* typed) override;

private:
    QPointer<QDialog> dialog;
};
