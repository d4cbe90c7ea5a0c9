#pragma once

#include <QMap>
#include <QObject>
#include <QVariant>

#include <set>

// The application event bus: receivers register for event numbers, senders post
// one KzEvent to each receiver of a number; the event loop delivers them later
// to the receivers' customEvent, in the order they were posted.
class KzEventsController : public QObject
{
    Q_OBJECT
public:
    static KzEventsController* instance();
    ~KzEventsController() override;

    bool append(QObject* receiver, int number);
    bool exists(QObject* receiver, int number) const;
    void remove(QObject* receiver);

    void send_event(int number);
    void send_event(int number, const QVariant& a1);
    void send_event(int number, const QVariant& a1, const QVariant& a2);
    void send_event(int number, const QVariant& a1, const QVariant& a2, const QVariant& a3);
    void send_event(int number, const QVariant& a1, const QVariant& a2, const QVariant& a3,
                    const QVariant& a4);

private:
    explicit KzEventsController(QObject* parent);
    template <typename... Args> void post(int number, const Args&... args);

    QMap<int, std::set<QObject*>> registry;
};
