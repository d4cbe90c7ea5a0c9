/*
 * Registers small recording receivers with the application's one event bus, sends numbered events
 * and compares what the receivers noted. Sending only queues an event, so a test first appends its
 * receivers, then sends, then calls sendPostedEvents() and only afterwards reads the log. The bus
 * outlives the single test, so a receiver takes itself out when it is destroyed. The log is
 * declared ahead of the receivers that write to it and so outlives them.
 */
#include "kvztestsupport.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QCoreApplication>

// Records every bus event it receives, in delivery order.
class Receiver : public QObject
{
public:
    struct Got
    {
        QObject* receiver;
        int number;
        QVariantList arguments;
    };
    explicit Receiver(QList<Got>* log) : log(log) {}
    // Without this the bus, which lives on into the next test, would keep a pointer to a dead
    // object. It also runs for receivers already taken out or never registered, so remove() has to
    // accept those.
    ~Receiver() override { KzEventsController::instance()->remove(this); }

protected:
    // Qt hands events of any user type to customEvent(), hence the cast before reading. The
    // arguments are copied because Qt deletes a posted event once it is delivered.
    void customEvent(QEvent* event) override
    {
        auto* e = dynamic_cast<KzEvent*>(event);
        if (!e)
            return;
        QVariantList args;
        for (int i = 0; i < e->argumentCount(); ++i)
            args << e->argument(i);
        log->append({this, e->number(), args});
    }

private:
    QList<Got>* log;
};

class TstEventBus : public QObject
{
    Q_OBJECT
    KzEventsController* bus() { return KzEventsController::instance(); }

private slots:
    void instanceIsOneObjectOwnedByTheApplication()
    {
        QCOMPARE(KzEventsController::instance(), KzEventsController::instance());
        QCOMPARE(KzEventsController::instance()->parent(), QCoreApplication::instance());
    }

    // The receiver is registered for another number than the one sent, so an entry in the log
    // would mean that the bus ignores the number.
    void eventWithoutReceiversCreatesNothing()
    {
        QList<Receiver::Got> log;
        Receiver r(&log);
        bus()->append(&r, EVENT_EDITORS_ENABLED);
        bus()->send_event(EVENT_GOTO_REPORT, 3);
        QCoreApplication::sendPostedEvents();
        QVERIFY(log.isEmpty());
    }

    void appendTwiceDeliversOnce()
    {
        QList<Receiver::Got> log;
        Receiver r(&log);
        QVERIFY(bus()->append(&r, EVENT_CURRENT_REPORT_ROW));
        // The second append reports false and must leave a single registration, otherwise the one
        // send below would log two entries.
        QVERIFY(!bus()->append(&r, EVENT_CURRENT_REPORT_ROW));
        bus()->send_event(EVENT_CURRENT_REPORT_ROW, 7);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().arguments, QVariantList{7});
    }

    void removeTakesReceiverOutOfEveryNumber()
    {
        QList<Receiver::Got> log;
        Receiver r(&log);
        Receiver never(&log);
        bus()->append(&r, EVENT_CURRENT_REPORT_ROW);
        bus()->append(&r, EVENT_EDITORS_ENABLED);
        QVERIFY(bus()->exists(&r, EVENT_EDITORS_ENABLED));
        bus()->remove(&never); // never registered: no error
        bus()->remove(&r);
        QVERIFY(!bus()->exists(&r, EVENT_CURRENT_REPORT_ROW));
        QVERIFY(!bus()->exists(&r, EVENT_EDITORS_ENABLED));
        bus()->send_event(EVENT_CURRENT_REPORT_ROW, 1);
        bus()->send_event(EVENT_EDITORS_ENABLED, true);
        QCoreApplication::sendPostedEvents();
        QVERIFY(log.isEmpty());
        // Registering again after a remove works.
        QVERIFY(bus()->append(&r, EVENT_CURRENT_REPORT_ROW));
    }

    // Two receivers times three numbers give the six entries. The order is checked for each
    // receiver by itself, so how the entries of a and b interleave is left open.
    void deliveryIsLaterAndInPostOrder()
    {
        QList<Receiver::Got> log;
        Receiver a(&log);
        Receiver b(&log);
        for (Receiver* r : {&a, &b}) {
            for (int n : {EVENT_SAVE_TABLE_METRICS, EVENT_GOTO_REPORT, EVENT_RESTORE_TABLE_METRICS})
                bus()->append(r, n);
        }
        bus()->send_event(EVENT_SAVE_TABLE_METRICS, 10);
        bus()->send_event(EVENT_GOTO_REPORT, 2);
        bus()->send_event(EVENT_RESTORE_TABLE_METRICS, 11);
        QVERIFY(log.isEmpty()); // nobody has run inside send_event
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log.size(), 6);
        for (Receiver* r : {&a, &b}) {
            QList<int> order;
            for (const auto& got : log) {
                if (got.receiver == r)
                    order << got.number;
            }
            QCOMPARE(order,
                     (QList<int>{EVENT_SAVE_TABLE_METRICS, EVENT_GOTO_REPORT, EVENT_RESTORE_TABLE_METRICS}));
        }
    }

    void everyArgumentCountArrives_data()
    {
        QTest::addColumn<int>("count");
        for (int n = 0; n <= 4; ++n)
            QTest::addRow("%d arguments", n) << n;
    }

    void everyArgumentCountArrives()
    {
        QFETCH(int, count);
        QList<Receiver::Got> log;
        Receiver r(&log);
        bus()->append(&r, EVENT_TABLE_ROW_CHANGED);
        const QVariantList values{1, QStringLiteral("zwei"), 3.5, true};
        // The argument count is fixed where the call is written, so each count needs its own call.
        // For count 2 the receiver must log 1 and "zwei", which is values.mid(0, 2).
        switch (count) {
        case 0:
            bus()->send_event(EVENT_TABLE_ROW_CHANGED);
            break;
        case 1:
            bus()->send_event(EVENT_TABLE_ROW_CHANGED, values[0]);
            break;
        case 2:
            bus()->send_event(EVENT_TABLE_ROW_CHANGED, values[0], values[1]);
            break;
        case 3:
            bus()->send_event(EVENT_TABLE_ROW_CHANGED, values[0], values[1], values[2]);
            break;
        default:
            bus()->send_event(EVENT_TABLE_ROW_CHANGED, values[0], values[1], values[2], values[3]);
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().arguments, values.mid(0, count));
    }

    void readingBeyondTheArgumentsGivesNothing()
    {
        KzEvent e(EVENT_GOTO_REPORT, 5);
        QCOMPARE(e.argumentCount(), 1);
        QCOMPARE(e.argument(0).toInt(), 5);
        QVERIFY(!e.argument(1).isValid());
        QVERIFY(!e.argument(-1).isValid());
        // 1001 lies above QEvent::User (1000), the range that QObject passes on to customEvent().
        QCOMPARE(int(e.type()), 1001);
    }

    // The receiver is on the heap so that it can go while its event is still queued. QObject's
    // destructor discards events posted to it, so the later sendPostedEvents() has nothing to
    // deliver.
    void receiverDestroyedBeforeDeliveryDropsItsEvent()
    {
        QList<Receiver::Got> log;
        auto* r = new Receiver(&log);
        bus()->append(r, EVENT_CURRENT_REPORT_ROW);
        bus()->send_event(EVENT_CURRENT_REPORT_ROW, 4);
        delete r;
        QCoreApplication::sendPostedEvents();
        QVERIFY(log.isEmpty());
    }

    // The receivers are settled when the event is sent: b joins while the event for a is still
    // waiting, and the log holds a's entry alone.
    void receiverMayRegisterDuringDelivery()
    {
        QList<Receiver::Got> log;
        Receiver a(&log);
        Receiver b(&log);
        bus()->append(&a, EVENT_EDITORS_ENABLED);
        bus()->send_event(EVENT_EDITORS_ENABLED, false);
        bus()->append(&b, EVENT_EDITORS_ENABLED); // after the send: gets nothing of it
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().receiver, &a);
    }
};

KVZ_TEST_MAIN(TstEventBus)
#include "tst_eventbus.moc"
