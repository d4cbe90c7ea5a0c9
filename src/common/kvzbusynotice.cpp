#include "kvzbusynotice.h"

#include "kvzinputhold.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
QStringList& recordedTexts()
{
    static QStringList texts;
    return texts;
}

int nextTestCancel = 0;

// The windows of the live notices, the newest last.
QList<QMessageBox*>& liveNotices()
{
    static QList<QMessageBox*> notices;
    return notices;
}
// A cancellable notice appears only for work that lasts.
constexpr qint64 ShowAfterMs = 400;
constexpr qint64 EventsEveryMs = 50;
// How long a notice waits at most for the window system to show it.
constexpr int PaintWaitMs = 1000;

// Quits the loop once the watched window has been painted.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget& window, QEventLoop& loop) : window(window), loop(loop)
    {
        window.installEventFilter(this);
    }

    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window && event->type() == QEvent::Paint) {
            painted = true;
            loop.quit();
        }
        return false;
    }

private:
    QWidget& window;
    QEventLoop& loop;
};

// Shows the window and turns the event loop until the window system has shown it and it is
// painted: the work after a notice may hold the loop for long, and a window mapped after the
// last turn stays an empty frame until then.
void showPainted(QWidget& window)
{
    QEventLoop loop;
    PaintWatch watch(window, loop);
    window.show();
    QApplication::processEvents();
    if (watch.painted)
        return;
    QTimer::singleShot(PaintWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

KVZBusyNotice::KVZBusyNotice(QWidget* parent, const QString& title, const QString& text)
    : inputHold(std::make_unique<KVZInputHold>())
{
    // Shown in tests too: it waits for no answer.
    if (KVZMessageBox::testMode())
        recordedTexts() << text;
    box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    // The hold keeps the user out of the program while the work turns the event loop; the
    // toolkit's modality, a message box's own, would drop the keys typed at the window under it.
    box->setModal(false);
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint) |
                        Qt::CustomizeWindowHint);
    // An invisible button keeps the box from adding its own Ok button. Being the only one it
    // would answer Escape, Enter and the window system's close: the box takes no input at all.
    box->addButton(QString(), QMessageBox::AcceptRole)->setMaximumHeight(0);
    liveNotices() << box.get();
    KVZInputHold::refuseInputTo(box.get());
    showPainted(*box);
}

KVZBusyNotice::KVZBusyNotice(QWidget* parent, const QString& title, const QString& text,
                             const QString& cancelText)
    : inputHold(std::make_unique<KVZInputHold>()), cancellable(true)
{
    if (KVZMessageBox::testMode()) {
        recordedTexts() << text;
        testCancelAt = nextTestCancel;
        nextTestCancel = 0;
        return;
    }
    box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box->setModal(false);
    box->addButton(cancelText, QMessageBox::RejectRole);
    liveNotices() << box.get();
    // The button, Escape and the window's close button all end the work; the keys typed while
    // it shows go on as typed, but for those typed at it after a pause that answer it.
    KVZInputHold::refuseKeysTo(box.get());
    QObject::connect(box.get(), &QMessageBox::finished, [this] { wasCancelled = true; });
    running.start();
    sinceEvents.start();
}

KVZBusyNotice::~KVZBusyNotice()
{
    close();
}

void KVZBusyNotice::setText(const QString& text)
{
    if (KVZMessageBox::testMode())
        recordedTexts() << text;
    if (box)
        box->setText(text);
    // Also without a box, so that the work meets the same events a shown box lets through.
    QApplication::processEvents();
}

void KVZBusyNotice::setWindowIcon(const QIcon& icon)
{
    if (box)
        box->setWindowIcon(icon);
}

void KVZBusyNotice::close()
{
    if (box && box->isVisible()) {
        box->hide();
        QApplication::processEvents();
    }
    liveNotices().removeAll(box.get());
    box.reset();
    inputHold.reset();
}

QWidget* KVZBusyNotice::shown()
{
    const QList<QMessageBox*>& notices = liveNotices();
    for (auto it = notices.crbegin(); it != notices.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

bool KVZBusyNotice::cancelled()
{
    if (!cancellable)
        return false;
    if (testCancelAt > 0)
        return ++questions >= testCancelAt;
    if (!box || wasCancelled || sinceEvents.elapsed() < EventsEveryMs)
        return wasCancelled;
    if (!box->isVisible() && running.elapsed() >= ShowAfterMs)
        box->show();
    if (box->isVisible())
        QApplication::processEvents();
    sinceEvents.restart();
    return wasCancelled;
}

void KVZBusyNotice::setTestCancelAfter(int questions)
{
    nextTestCancel = questions;
}

QStringList KVZBusyNotice::shownTexts()
{
    return recordedTexts();
}

void KVZBusyNotice::clearShownTexts()
{
    recordedTexts().clear();
}
