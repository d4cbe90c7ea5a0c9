#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
class QKeyEvent;
class QWidget;

// The keys a fast typist goes on typing while a dialog opened by a key comes up. Until the
// dialog is active they reach the windows that were there before it (the key already queued
// when a list closes, keys waiting before the dialog shows, keys arriving while it shows but
// is not yet active), and a modal dialog would have the window system's keys dropped there.
// While a KVZTypeAhead lives, every key that reaches those windows goes to the dialog's
// focused field instead, in the order typed: the typed characters and Backspace; other keys
// nowhere, so that none acts on the widgets under the dialog. The dialog shows without the
// toolkit's modality, which would drop those keys; the KVZTypeAhead keeps the user's clicks,
// wheel and close requests from the windows under it instead. Windows opened since (a
// question over the dialog) take their input as usual.
class KVZTypeAhead : public QObject
{
    Q_OBJECT
public:
    explicit KVZTypeAhead(QDialog* dialog);
    ~KVZTypeAhead() override;

    // Hands the dialog the keys typed so far, before it shows.
    void takeWaiting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isUnderTheDialog(const QWidget* receiver) const;
    void handOver(const QKeyEvent& key);

    QPointer<QDialog> dialog;
    QList<QPointer<QWidget>> windowsBefore;
};
