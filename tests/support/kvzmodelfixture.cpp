/*
 * Sets up a table model for a test in a fixed order: the table first, since its columns must be
 * known, then filter and sort, and select() after them so that it loads the rows with both
 * applied.
 */
#include "kvzmodelfixture.h"

#include "kvzdocument.h"

#include <QAbstractItemModelTester>

namespace KvzTest {
KVZSqlTableModel* makeModel(KVZDocument* doc, const QString& table, KVZSqlTableModel::TABLE_NAMES kind,
                            const QString& filter, int sectionKind)
{
    auto* model = new KVZSqlTableModel(kind, doc, *KVZDocument::database());
    model->sectionKind = sectionKind;
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(table);
    if (!filter.isEmpty())
        model->setFilter(filter);
    // fieldIndex gives -1 for a table without this column.
    const int pos = model->fieldIndex(QStringLiteral("pos"));
    if (pos >= 0)
        model->setSort(pos, Qt::AscendingOrder);
    QObject::connect(model, &QSqlTableModel::primeInsert, doc, &KVZDocument::sqlTableIdGenerator);
    model->select();
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
    return model;
}
} // namespace KvzTest
