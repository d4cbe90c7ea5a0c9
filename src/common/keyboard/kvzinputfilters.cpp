#include "kvzinputfilters.h"

#include "kvzheldbackkeys.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr int Stages = int(KVZInputFilters::Stage::Boxes) + 1;

// A list open over its field (a completion's) takes the keys for it: the input method's text and
// its questions go to the field, so that a letter composed while the list is open keeps its accent.
bool toTheField(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::InputMethod && event->type() != QEvent::InputMethodQuery)
        return false;
    auto* list = qobject_cast<QWidget*>(watched);
    QWidget* field = list && list->windowType() == Qt::Popup ? list->focusProxy() : nullptr;
    if (!field || field->window() == list)
        return false;
    QCoreApplication::sendEvent(field, event);
    return true;
}

class Router : public QObject
{
public:
    using QObject::QObject;

    // The newest of a stage last.
    std::array<std::vector<QPointer<QObject>>, Stages> filters;

    bool has(const QObject* filter) const
    {
        return std::any_of(filters.begin(), filters.end(), [filter](const auto& stage) {
            return std::find(stage.begin(), stage.end(), filter) != stage.end();
        });
    }

    bool asks(KVZInputFilters::Stage stage, QObject* watched, QEvent* event)
    {
        // A filter may go or come while it looks at the event: those of the stage as it was,
        // each asked while it is still there.
        QVarLengthArray<QObject*, 8> asked;
        const std::vector<QPointer<QObject>>& ofStage = filters[std::size_t(stage)];
        for (auto it = ofStage.rbegin(); it != ofStage.rend(); ++it)
            asked.append(it->data());
        return std::any_of(asked.begin(), asked.end(), [this, watched, event](QObject* filter) {
            return filter && has(filter) && filter->eventFilter(watched, event);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (KVZHeldBackKeys::putsInLine(event) || toTheField(watched, event))
            return true;
        for (int stage = 0; stage < Stages; ++stage) {
            if (asks(KVZInputFilters::Stage(stage), watched, event))
                return true;
        }
        return false;
    }
};

Router* router()
{
    static QPointer<Router> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (!installed && application) {
        installed = new Router(application);
        application->installEventFilter(installed);
    }
    return installed;
}
} // namespace

void KVZInputFilters::add(QObject* filter, Stage stage)
{
    Router* r = router();
    if (!r)
        return;
    remove(filter);
    r->filters[std::size_t(stage)].push_back(filter);
}

void KVZInputFilters::remove(QObject* filter)
{
    Router* r = router();
    if (!r)
        return;
    for (std::vector<QPointer<QObject>>& stage : r->filters) {
        stage.erase(std::remove_if(stage.begin(), stage.end(),
                                   [filter](const QPointer<QObject>& f) { return !f || f == filter; }),
                    stage.end());
    }
}

bool KVZInputFilters::offerHeldBack(QObject* receiver, QEvent* event)
{
    Router* r = router();
    return r && (r->asks(Stage::InFront, receiver, event) || r->asks(Stage::Watch, receiver, event));
}
