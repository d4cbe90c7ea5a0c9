#pragma once

class QWidget;

// What a cell editor showed when it was filled from its cell (its user property: the
// text of a line, the value of a number box, the entry of a list), so that its commit
// can tell a cell the user changed from one only passed over.
namespace KVZShownValue {
void remember(QWidget* editor);
// True also for an editor without a user property, or one never filled.
bool isChanged(const QWidget* editor);
} // namespace KVZShownValue
