#pragma once

#include <QList>
#include <QStringList>

namespace KvzTest {
// The file as Python's csv module reads it (UTF-8): a list of rows of fields.
QList<QStringList> csvRows(const QString& path);
} // namespace KvzTest
