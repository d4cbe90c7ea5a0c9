/*
 * take() copies the lent marks together with the write count, and restore() gives them back only
 * while that count and the number of marks are still the same.
 */
#include "kvzchangemarks.h"

namespace {
KVZChangeMarks::Lender& lent()
{
    static KVZChangeMarks::Lender lender;
    return lender;
}
} // namespace

void KVZChangeMarks::lend(Lender lender)
{
    lent() = std::move(lender);
}

KVZChangeMarks KVZChangeMarks::take()
{
    KVZChangeMarks taken;
    if (lent().read) {
        taken.marks = lent().read();
        taken.writes = lent().writes();
    }
    return taken;
}

void KVZChangeMarks::restore() const
{
    const Lender& lender = lent();
    if (marks.isEmpty() || !lender.read || lender.writes() != writes)
        return;
    QVector<bool> now = lender.read();
    if (now.size() != marks.size())
        return;
    // A mark stays only if it is set now and was set then: taken {1,0} and now {1,1} writes {1,0}.
    for (int i = 0; i < now.size(); ++i)
        now[i] = now[i] && marks.at(i);
    lender.write(now);
}

bool KVZChangeMarks::diaryWritten() const
{
    return !marks.isEmpty() && lent().writes && lent().writes() != writes;
}
