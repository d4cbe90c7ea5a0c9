#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// A notice that stays up while long work runs, until close() or the end of its
// scope. Without buttons it shows at once; with a cancel button it shows once
// the work has run for a moment, and the work asks cancelled() as it goes.
// Nothing is shown while message boxes are in test mode.
class KVZBusyNotice
{
public:
    KVZBusyNotice(QWidget* parent, const QString& title, const QString& text);
    KVZBusyNotice(QWidget* parent, const QString& title, const QString& text, const QString& cancelText);
    ~KVZBusyNotice();
    KVZBusyNotice(const KVZBusyNotice&) = delete;
    KVZBusyNotice& operator=(const KVZBusyNotice&) = delete;

    void close();
    // Whether the user cancelled; now and then lets the notice take the click.
    bool cancelled();

    // Test hook: the next notice with a cancel button reports a cancel from its
    // n-th question on (0: never).
    static void setTestCancelAfter(int questions);

private:
    std::unique_ptr<QMessageBox> box;
    bool cancellable = false;
    bool wasCancelled = false;
    int testCancelAt = 0;
    int questions = 0;
    QElapsedTimer running;
    QElapsedTimer sinceEvents;
};
