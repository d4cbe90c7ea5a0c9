/*
 * Defines the category behind kvzLog(), with warnings as its default threshold.
 */
#include "kvzlog.h"

Q_LOGGING_CATEGORY(kvzLog, "kelvodex", QtWarningMsg)
