#pragma once

#include <QVariant>

class QWidget;

// What a widget shows as its value (its user property: the text of a line, the value of a
// number box, the entry of a list, a check box's mark); invalid for one without.
// A cell editor remembers it as it is filled from its cell, so that its commit can tell a cell
// the user changed from one only passed over.
namespace KVZShownValue {
QVariant of(const QWidget* widget);
void remember(QWidget* editor);
// True also for an editor without a user property, or one never filled.
bool isChanged(const QWidget* editor);
} // namespace KVZShownValue
