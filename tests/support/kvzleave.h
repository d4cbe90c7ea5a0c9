#pragma once

#include <QList>
#include <QMetaType>

namespace KvzTest {
// How the user leaves a field, a cell or a box: Tab, Return, or a click elsewhere (another
// cell, a dialog's OK).
enum class Leave
{
    Tab,
    Return,
    Click
};

struct LeaveWay
{
    const char* name; // for the test row
    Leave how;
};

// The three ways, the click named as the test clicks.
inline QList<LeaveWay> leaveWays(const char* click = "click")
{
    return {{"Tab", Leave::Tab}, {"Return", Leave::Return}, {click, Leave::Click}};
}
} // namespace KvzTest

Q_DECLARE_METATYPE(KvzTest::Leave)
