#pragma once

#include <QCoreApplication>

class QWidget;

// The warning of a value that a field, a cell or a number box cannot take. A widget with
// the property FormatHint (the time fields, the duration cells) adds it as a line on how
// to type the value.
class KVZInvalidValue
{
    Q_DECLARE_TR_FUNCTIONS(KVZInvalidValue)
public:
    static constexpr const char* FormatHint = "formatHint";

    static void warn(const QWidget* widget = nullptr);
};
