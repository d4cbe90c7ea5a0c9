#pragma once

#include <QLoggingCategory>

// The program's diagnostic lines. Debug and info are off unless switched on,
// e.g. QT_LOGGING_RULES="kelvodex.debug=true"; warnings and errors always show.
Q_DECLARE_LOGGING_CATEGORY(kvzLog)
