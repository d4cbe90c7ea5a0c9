#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QSqlDatabase>

class QSqlDriver;
struct sqlite3;

// While it lives, ends any single statement on one SQLite connection that has
// worked longer than a limit; once one was ended, any later statement of more
// than a few steps ends too, so that the work around it stops quickly. Time the
// caller spends between two steps of a statement does not count.
class KVZStatementDeadline
{
public:
    // No single statement of a diary's open takes this long, whatever the diary's size.
    static constexpr int OpenLimitMs = 2500;

    KVZStatementDeadline(const QSqlDatabase& db, int limitMs);
    ~KVZStatementDeadline();
    KVZStatementDeadline(const KVZStatementDeadline&) = delete;
    KVZStatementDeadline& operator=(const KVZStatementDeadline&) = delete;

    // A statement was ended.
    bool expired() const { return hit; }
    // False when the connection is not an open SQLite connection.
    bool isWatching() const { return handle != nullptr; }

private:
    static int onProgress(void* self);
    static int onTrace(unsigned type, void* self, void* statement, void* sql);
    void restart();

    QPointer<QSqlDriver> driver;
    sqlite3* handle = nullptr;
    QElapsedTimer clock;
    qint64 lastSeen = 0;
    qint64 worked = 0;
    int limit;
    bool hit = false;
};
