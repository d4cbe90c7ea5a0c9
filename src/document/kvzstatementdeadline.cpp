#include "kvzstatementdeadline.h"

#include "kvzlog.h"
#include "kvzsqlitehandle.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace {
// Virtual machine steps between two looks at the clock.
constexpr int StepsPerLook = 1000;
// A longer gap between two looks is the caller's time between two steps.
constexpr qint64 PauseMs = 50;
} // namespace

KVZStatementDeadline::KVZStatementDeadline(const QSqlDatabase& db, int limitMs)
    : driver(db.driver()), handle(KVZSqliteHandle::of(db.driver())), limit(limitMs)
{
    if (!handle)
        return;
    clock.start();
    sqlite3_progress_handler(handle, StepsPerLook, &KVZStatementDeadline::onProgress, this);
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &KVZStatementDeadline::onTrace, this);
}

KVZStatementDeadline::~KVZStatementDeadline()
{
    // A connection closed meanwhile took its handlers along.
    if (!handle || KVZSqliteHandle::of(driver) != handle)
        return;
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
}

void KVZStatementDeadline::restart()
{
    worked = 0;
    lastSeen = clock.elapsed();
}

int KVZStatementDeadline::onProgress(void* self)
{
    auto* deadline = static_cast<KVZStatementDeadline*>(self);
    if (deadline->hit)
        return 1;
    const qint64 now = deadline->clock.elapsed();
    deadline->worked += qMin(now - deadline->lastSeen, PauseMs);
    deadline->lastSeen = now;
    if (deadline->worked <= deadline->limit)
        return 0;
    deadline->hit = true;
    qCWarning(kvzLog) << "statement ended after" << deadline->limit << "ms";
    return 1;
}

int KVZStatementDeadline::onTrace(unsigned type, void* self, void* statement, void* sql)
{
    Q_UNUSED(statement)
    // A trigger's start is traced as a comment: it belongs to the statement that fired it.
    const char* text = static_cast<const char*>(sql);
    if (type == SQLITE_TRACE_STMT && !(text && text[0] == '-' && text[1] == '-'))
        static_cast<KVZStatementDeadline*>(self)->restart();
    return 0;
}
