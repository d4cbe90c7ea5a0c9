#pragma once

#include <QCoreApplication>

class QLocale;
class QWidget;

// The warning of a value that a field, a cell or a number box cannot take, with a line on
// how to type the value: the widget's property FormatHint (the time fields, the duration
// cells), else for a number box or a line edit for numbers what numbers it takes. A format
// in that line ("DD/MM/YYYY") is not broken across lines where the box wraps it.
class KVZInvalidValue
{
    Q_DECLARE_TR_FUNCTIONS(KVZInvalidValue)
public:
    static constexpr const char* FormatHint = "formatHint";

    static void warn(const QWidget* widget = nullptr);
    // The warning of a run that the value stops away from its field (a save): what did not
    // happen, the field by the name the user knows it by, and how to type the value.
    static void warnStopped(const QWidget* widget, const QString& stopped);
    // The line on how to type the widget's value; empty where there is none.
    static QString hint(const QWidget* widget);
    // How to type a number from minimum to maximum with at most that many decimals (none: a
    // whole number). A bound at or beyond the range of int bounds nothing and is left out.
    static QString numberHint(int decimals, double minimum, double maximum, const QLocale& locale);
};
