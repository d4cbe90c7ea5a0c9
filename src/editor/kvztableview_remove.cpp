// Removing a row with its dependent records, and sorting by a header click.
#include "kvztableview.h"

#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"

#include <QAbstractProxyModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QSqlRecord>

namespace {
// Reads by column name in the edit role, so callers do not depend on where a column stands.
QVariant rowValue(KVZSqlTableModel* model, int row, const char* column)
{
    return model->data(row, QString::fromLatin1(column), Qt::EditRole);
}
} // namespace

void KVZTableView::slotButtonDeleteClicked()
{
    // Without flagAutodelete, a selection model or a selected cell, nothing is removed here and
    // the signal alone goes out. After a removal the same signal follows it.
    if (!flagAutodelete || !selectionModel() || selectionModel()->selectedIndexes().isEmpty()) {
        emit signalButtonDeleteClicked();
        return;
    }
    // No is the default button, and an answer other than Yes keeps the row.
    if (KVZMessageBox::question(this, tr("Eintrag entfernen"),
                                tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Of a larger selection the row of the first index is the one removed. A failed removal ends
    // without the signal.
    if (!removeRowWithDependents(selectionModel()->selectedIndexes().first().row()))
        return;
    emit signalButtonDeleteClicked();
}

// Takes a row of the view's own model, which may be a proxy. The dependents go first, while the
// row still supplies its id, and a failure there keeps the row. dropUntouchedRow takes provisional
// rows back through here too.
bool KVZTableView::removeRowWithDependents(int row)
{
    if (KVZSqlTableModel* m = kvzModel()) {
        // The dependents are addressed by the row of the table model behind any proxy.
        const auto* proxy = qobject_cast<QAbstractProxyModel*>(model());
        // If view row 0 shows source row 5, the dependents are looked up with 5, while removeRows
        // below still gets 0 because it is called on the view's model.
        const int sourceRow = proxy ? proxy->mapToSource(model()->index(row, 0)).row() : row;
        if (!removeDependents(m, sourceRow))
            return false;
    }
    return model()->removeRows(row, 1);
}

// The table name decides what hangs on the row. A table not named here has no dependents to
// handle, and a missing document or dependents' model counts the same: the result is true and the
// row may go. False comes only from the attached-document branch.
bool KVZTableView::removeDependents(KVZSqlTableModel* model, int row)
{
    const QString table = model->tableName();
    KVZDocument* doc = model->getDocument();
    const int id = rowValue(model, row, "id").toInt();
    // entry_id picks the model that holds the dependents, id the records within it.
    const int entryId = rowValue(model, row, "entry_id").toInt();
    if (table == QLatin1String("entry_workforce")) {
        KVZSqlTableModel* times = doc ? doc->modelEntryTimeRecording(entryId) : nullptr;
        if (!times)
            return true;
        // Loaded in full first, since the loop below sees only the rows that rowCount reports.
        times->fetch_all();
        // Runs from the end so that a removal cannot shift rows still to be visited. Going upwards
        // with matches at 2 and 3, the old row 3 would move to 2 and be passed over.
        for (int r = times->rowCount() - 1; r >= 0; --r)
            if (rowValue(times, r, "workforce_id").toInt() == id)
                times->removeRows(r, 1);
        times->submitAll();
    } else if (table == QLatin1String("entry_progress")) {
        KVZSqlTableModel* photos = doc ? doc->modelEntryPhoto2(entryId) : nullptr;
        if (!photos)
            return true;
        photos->removeRelationsFromPhotoModel(id);
        photos->submitAll();
        model->setData(row, QStringLiteral("image_cnt"), 0);
        viewport()->update();
    } else if (table == QLatin1String("entry_scheduleddelivery") ||
               table == QLatin1String("entry_constructionmaterial")) {
        return markAttachedDocumentRemoved(model, row);
    }
    return true;
}

// The attachments are kept in a database of their own, whose path is derived from the diary's. No
// path or no such file means there is nothing to mark, so the row may go. A file that exists but
// does not open returns false and stops the removal.
bool KVZTableView::markAttachedDocumentRemoved(KVZSqlTableModel* model, int row)
{
    KVZDocument* doc = model->getDocument();
    if (!doc)
        return true;
    const QString path = KVZDocumentsDbConnection::pathFor(doc->getFilepath());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    KVZDocumentsDbConnection side(path);
    if (!side.isOpen()) {
        // The error text is taken before the connection is closed, and the connection is closed
        // before the message is shown.
        const QString error = side.errorText();
        side.close();
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), tr("Datenbankfehler Dokumente-Datenbank"),
                                error);
        return false;
    }
    // The record is not deleted here but given status 2, found by table name and id. Zero is the
    // result that lets the row be removed.
    const int failed = doc->setStatus4DocumentRecord(side.database(), model->tableName(),
                                                     rowValue(model, row, "id").toInt(), 2);
    side.close();
    return failed == 0;
}

void KVZTableView::setSortingEnabled(bool enable)
{
    // Must come before the disconnect: enabling makes the base class connect the header to its own
    // sorting, which is then cut. The disconnect also drops the lambda of an earlier call, so
    // enabling twice still sorts once per click.
    QTableView::setSortingEnabled(enable);
    // A header click sorts through sortByColumn, which keeps the current record.
    disconnect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, nullptr);
    if (enable)
        connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
                [this](int column) { sortByColumn(column); });
}

// Keeps the user on the same record: its id is noted, pending edits are submitted, the model is
// sorted, and the record is looked up again by that id.
void KVZTableView::sortByColumn(int column)
{
    // The header reports -1 when no column carries the sort indicator.
    if (column == -1)
        return;
    emit beforeSorting();
    KVZSqlTableModel* m = kvzModel();
    if (!m)
        return;
    // Stays raised until the current cell is set again; a return added in between would have to
    // lower it.
    settingCurrent = true;
    const QModelIndex current = currentIndex();
    const int currentRow = current.isValid() ? current.row() : -1;
    // Read before submitting and sorting, because the row number holds only for the old order. The
    // id is taken from the record's first field.
    const int id = currentRow >= 0 ? m->record(currentRow).value(0).toInt() : -1;
    m->submitAll();
    const Qt::SortOrder order = horizontalHeader()->sortIndicatorOrder();
    m->sort(column, order);
    const int row = currentRow >= 0 ? m->record_position(id) : -1;
    const QModelIndex target = m->index(row, column);
    // A record with id 42 may move from row 3 to row 0, and the cell made current is then row 0 in
    // the sorted column. The index belongs to the table model, so with a proxy in the view it
    // cannot be used and the current cell is left alone.
    if (row >= 0 && target.isValid() && model() == m) {
        setCurrentIndex(target);
        selectRow(row);
        scrollTo(target, QAbstractItemView::PositionAtCenter);
    }
    settingCurrent = false;
    setFocus(Qt::OtherFocusReason);
    recordCompanySort(m, column, order);
}

// Notes the sorting of the two company tables by column name; a model that is neither is ignored.
void KVZTableView::recordCompanySort(KVZSqlTableModel* model, int column, Qt::SortOrder order)
{
    KVZDocument* doc = model->getDocument();
    if (!doc)
        return;
    QString* sortColumn = nullptr;
    Qt::SortOrder* sortOrder = nullptr;
    if (model == doc->modelCompany1()) {
        sortColumn = &sortColumnCompany1;
        sortOrder = &sortOrderCompany1;
    } else if (model == doc->modelCompany2()) {
        sortColumn = &sortColumnCompany2;
        sortOrder = &sortOrderCompany2;
    } else {
        return;
    }
    // Columns 2 to 12 are type to email; below counts as type, beyond as the list order.
    const QStringList& names = CompanyWidthColumns;
    // Column 0 gives index 0 and column 5 gives index 3; an index past the end of the names is
    // stored as "pos".
    const int index = qMax(column, 2) - 2;
    *sortColumn = index < names.size() ? names.at(index) : QStringLiteral("pos");
    *sortOrder = order;
}
