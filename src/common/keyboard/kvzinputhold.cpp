#include "kvzinputhold.h"

#include "kvzfrontwindow.h"
#include "kvzinputfilters.h"
#include "kvzkeyrules.h"
#include "kvztypedkeys.h"

#include <QApplication>
#include <QInputMethod>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
const char* const RefusesInput = "kvzRefusesInput";
const char* const TakesClicks = "kvzTakesClicks";
int liveHolds = 0;

// The widget window an event for a widget or for its window goes to.
const QWidget* windowOf(const QObject* receiver)
{
    if (receiver->isWidgetType())
        return static_cast<const QWidget*>(receiver)->window();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == receiver)
            return window;
    }
    return nullptr;
}
// A notice that can stop the work has the keyboard once it shows, and again after a click
// elsewhere, which acts on nothing: the user's command brought it, and the keys that stop it
// reach it wherever the focus was.
void takeTheKeyboard(QWidget* notice)
{
    if (notice->isVisible()) {
        notice->raise();
        notice->activateWindow();
    }
}

class TakesTheKeyboard : public QObject
{
public:
    explicit TakesTheKeyboard(QWidget* notice) : QObject(notice), notice(notice) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == notice && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { takeTheKeyboard(notice); });
        return false;
    }

private:
    QWidget* notice;
};
} // namespace

class KVZInputHold::Filter : public QObject
{
public:
    Filter()
        : modalBefore(QApplication::activeModalWidget()), frontBefore(KVZFrontWindow::shown()),
          keys(KVZTypedKeys::Kind::Hold, nullptr)
    {
        filters() << this;
        KVZInputFilters::add(this, KVZInputFilters::Stage::InFront);
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }

    ~Filter() override
    {
        filters().removeAll(this);
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }

    static QList<Filter*>& filters()
    {
        static QList<Filter*> live;
        return live;
    }

    KVZTypedKeys::Holder& heldKeys() { return keys; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A key reaches its window first, then the widget it goes to: taken there.
        const bool key = kvzIsKeyEvent(type) && receiver->isWidgetType();
        const bool query = type == QEvent::InputMethodQuery;
        if (!key && !query && (!event->spontaneous() || !kvzIsInputBesideKeys(type)))
            return false;
        // Where a box of the work is open, its modality keeps the other windows out.
        if (opensSince(QApplication::activeModalWidget(), modalBefore) ||
            opensSince(KVZFrontWindow::shown(), frontBefore))
            return false;
        // A letter composed with a dead key is held as the keys are, wherever the focus is.
        if (query)
            return kvzTakesInputMethod(event);
        if (key)
            return keys.take(static_cast<QWidget*>(receiver), event);
        const QWidget* window = windowOf(receiver);
        if (window && window->property(TakesClicks).toBool())
            return false;
        if (type == QEvent::MouseButtonPress) {
            for (QWidget* notice : QApplication::topLevelWidgets()) {
                if (notice->property(TakesClicks).toBool())
                    takeTheKeyboard(notice);
            }
        }
        // A close event or a drag left accepted would still act on the widget it was meant for.
        event->ignore();
        return true;
    }

private:
    static bool opensSince(const QWidget* box, const QWidget* before)
    {
        return box && box != before && !box->property(RefusesInput).toBool();
    }

    QPointer<QWidget> modalBefore;
    QPointer<QWidget> frontBefore;
    KVZTypedKeys::Holder keys;
};

KVZInputHold::KVZInputHold()
{
    ++liveHolds;
    // Only widgets take user input.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        filter = std::make_unique<Filter>();
}

KVZInputHold::~KVZInputHold()
{
    --liveHolds;
}

bool KVZInputHold::active()
{
    return liveHolds > 0;
}

void KVZInputHold::refuseInputTo(QWidget* box)
{
    box->setProperty(RefusesInput, true);
    if (!Filter::filters().isEmpty())
        Filter::filters().last()->heldKeys().showsNotice(box, box->property(TakesClicks).toBool());
}

void KVZInputHold::refuseKeysTo(QWidget* notice)
{
    notice->setProperty(TakesClicks, true);
    refuseInputTo(notice);
    notice->installEventFilter(new TakesTheKeyboard(notice));
}
