#include "kvzinputfilters.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr int Stages = int(KVZInputFilters::Stage::Boxes) + 1;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        for (const std::vector<QPointer<QObject>>& stage : filters) {
            // A filter may go or come while it looks at the event: those of the stage as it was,
            // each asked while it is still there.
            QVarLengthArray<QObject*, 8> asked;
            for (auto it = stage.rbegin(); it != stage.rend(); ++it)
                asked.append(it->data());
            for (QObject* filter : asked) {
                if (filter && has(filter) && filter->eventFilter(watched, event))
                    return true;
            }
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
