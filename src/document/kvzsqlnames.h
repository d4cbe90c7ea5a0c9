#pragma once

#include <QString>

namespace KVZSqlNames {
// A table or column name as an SQL identifier: in double quotes, its own quotes doubled,
// so that a name read from a foreign file can only name, never change the statement.
inline QString quoted(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}
} // namespace KVZSqlNames
