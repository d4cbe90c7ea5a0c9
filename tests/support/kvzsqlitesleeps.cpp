/*
 * Registers a copy of SQLite's default VFS as the new default, its sleep function replaced by one
 * that counts and then really sleeps.
 */
#include "kvzsqlitesleeps.h"

#include <sqlite3.h>

#include <atomic>

namespace {
sqlite3_vfs counting;
sqlite3_vfs* original = nullptr;
std::atomic<int> sleeps{0};

int countedSleep(sqlite3_vfs*, int microseconds)
{
    ++sleeps;
    return original->xSleep(original, microseconds);
}
} // namespace

namespace KvzTest {
SqliteSleeps::SqliteSleeps()
{
    // Must come before registering: afterwards this lookup would find the copy, and countedSleep()
    // would call itself.
    original = sqlite3_vfs_find(nullptr);
    counting = *original;
    counting.pNext = nullptr;
    counting.zName = "kvz-counting-sleeps";
    counting.xSleep = countedSleep;
    sleeps = 0;
    sqlite3_vfs_register(&counting, 1);
}

SqliteSleeps::~SqliteSleeps()
{
    // Connections still open keep the copy, which stays.
    sqlite3_vfs_unregister(&counting);
}

int SqliteSleeps::count() const
{
    return sleeps;
}
} // namespace KvzTest
