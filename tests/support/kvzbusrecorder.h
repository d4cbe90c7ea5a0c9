#pragma once

#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QObject>
#include <QVariantList>

namespace KvzTest {
// Records the first argument of every bus event of one number.
class BusRecorder : public QObject
{
public:
    explicit BusRecorder(int number) { KzEventsController::instance()->append(this, number); }
    ~BusRecorder() override { KzEventsController::instance()->remove(this); }
    QVariantList values;

protected:
    void customEvent(QEvent* event) override
    {
        if (auto* e = dynamic_cast<KzEvent*>(event))
            values << e->argument(0);
    }
};
} // namespace KvzTest
