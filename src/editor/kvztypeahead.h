#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
class QWidget;

// The keys a fast typist goes on typing while a dialog opened by a key comes up. Until the
// dialog is active the window system delivers them to the window they were typed into, and
// once a modal dialog shows, it drops them there. While a KVZTypeAhead lives, the keys that
// reach the widgets typed into go to the dialog instead: typed characters into its focused
// field, other keys nowhere, so that none acts on the widgets under the dialog.
class KVZTypeAhead : public QObject
{
    Q_OBJECT
public:
    KVZTypeAhead(QDialog* dialog, const QList<QWidget*>& typedInto);

    // Hands the dialog the keys typed so far, before it shows.
    void takeWaiting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QDialog> dialog;
};
