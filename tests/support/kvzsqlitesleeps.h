#pragma once

namespace KvzTest {
// Counts the waits of the SQLite connections opened while it lives: a connection that meets
// another's lock with a busy timeout sleeps and tries again, and every such sleep goes through
// the default file layer, which this one replaces by a counting copy. One at a time.
class SqliteSleeps
{
public:
    SqliteSleeps();
    ~SqliteSleeps();
    SqliteSleeps(const SqliteSleeps&) = delete;
    SqliteSleeps& operator=(const SqliteSleeps&) = delete;

    int count() const;
};
} // namespace KvzTest
