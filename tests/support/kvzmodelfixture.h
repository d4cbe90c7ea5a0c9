#pragma once

#include "kvzsqltablemodel.h"

#include <QString>

class KVZDocument;

namespace KvzTest {
// A document-owned model on one table, sorted by pos when the table has it, wired
// to the id generator and watched by QAbstractItemModelTester.
KVZSqlTableModel* makeModel(KVZDocument* doc, const QString& table, KVZSqlTableModel::TABLE_NAMES kind,
                            const QString& filter = QString(), int sectionKind = 0);
} // namespace KvzTest
