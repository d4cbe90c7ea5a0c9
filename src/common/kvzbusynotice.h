#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <memory>

class KVZInputHold;
class QIcon;
class QMessageBox;
class QWidget;

// A notice that stays up while long work runs, until close() or the end of its scope. It
// holds the user's input (KVZInputHold) until it closes, so that the user cannot reach the
// program meanwhile: the keys typed meanwhile go on as typed.
// Without buttons it shows at once, and no key and no window control closes it. With a cancel
// button it shows once the work has run for a moment and takes the click on the button, and
// the keys typed at it after a pause that answer it; the work asks cancelled() as it goes.
// Such a notice is not shown while message boxes are in test mode. In test mode every text a
// notice gets is recorded, for the test to read back.
class KVZBusyNotice
{
public:
    KVZBusyNotice(QWidget* parent, const QString& title, const QString& text);
    KVZBusyNotice(QWidget* parent, const QString& title, const QString& text, const QString& cancelText);
    ~KVZBusyNotice();
    KVZBusyNotice(const KVZBusyNotice&) = delete;
    KVZBusyNotice& operator=(const KVZBusyNotice&) = delete;

    // A new line of progress; the box is repainted at once (pending events are processed).
    void setText(const QString& text);
    void setWindowIcon(const QIcon& icon);
    void close();
    // Whether the user cancelled; now and then lets the notice take the click.
    bool cancelled();

    // Test hook: the next notice with a cancel button reports a cancel from its
    // n-th question on (0: never).
    static void setTestCancelAfter(int questions);

    // The window of the newest notice on the screen, null for none.
    static QWidget* shown();

    // Test hooks: the texts of every notice since the last clear, in order.
    static QStringList shownTexts();
    static void clearShownTexts();

private:
    std::unique_ptr<KVZInputHold> inputHold;
    std::unique_ptr<QMessageBox> box;
    bool cancellable = false;
    bool wasCancelled = false;
    int testCancelAt = 0;
    int questions = 0;
    QElapsedTimer running;
    QElapsedTimer sinceEvents;
};
