/*
 * Adds imported entries to the two company list models and submits them list by list. Rows are
 * first appended and filled in the model, and their numbers are kept per list in a map; submit
 * then writes the lists in the given order and drops the numbers of a written list. When a list
 * fails, the numbers still in the map tell which rows to take back.
 */
#include "kvzcompanylistwriter.h"

#include "ckzshared.h"
#include "kvzcompanyfields.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"

#include <QSqlError>

KVZCompanyListWriter::KVZCompanyListWriter(KVZDocument* document) : document(document) {}

KVZSqlTableModel* KVZCompanyListWriter::model(int list) const
{
    return list == 1 ? document->modelCompany1() : document->modelCompany2();
}

int KVZCompanyListWriter::append(int list, const QString& type)
{
    const int row = list == 1 ? document->appendCompany1(type) : document->appendCompany2();
    // Failed appends are not recorded, so takeBack works on rows that exist.
    if (row >= 0)
        appended[list] << row;
    return row;
}

void KVZCompanyListWriter::setValue(int list, int row, const QString& column, const QString& value)
{
    model(list)->setData(row, column, value, Qt::EditRole);
}

void KVZCompanyListWriter::appendRecord(int list, const QMap<int, int>& fieldMap, const QStringList& record)
{
    const int row = append(list);
    if (row < 0)
        return;
    for (auto it = fieldMap.cbegin(); it != fieldMap.cend(); ++it) {
        const int field = it.key();
        const int column = it.value();
        if (column < 0 || column >= record.size() || field < 0 || field >= KVZCompanyFields::Count)
            continue;
        const QString& value = record.at(column);
        const QString fitted = KVZCompanyFields::cutToWidth(value, KVZCompanyFields::width(field));
        if (fitted.size() < value.size())
            ++cut;
        setValue(list, row, KVZCompanyFields::columns().at(field), fitted);
    }
}

bool KVZCompanyListWriter::submitList(int list)
{
    // One transaction per list: a list is written whole or not at all.
    const bool own = document->transactionLevel() == 0;
    // Begin, commit and roll back here just when no transaction is open; inside a caller's
    // transaction the outcome is left to the caller.
    if (own)
        document->beginTransaction();
    const bool ok = model(list)->submitAll();
    if (own) {
        if (ok)
            document->endTransaction();
        else
            document->rollbackTransaction();
    }
    return ok;
}

void KVZCompanyListWriter::takeBack(int list)
{
    QList<int> rows = appended.take(list);
    // Highest row first: reverting a new row takes it out of the model and moves later rows up.
    // With rows 5, 6 and 7, starting at 5 would make 6 and 7 point to the wrong entries.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        model(list)->revertRow(row);
}

bool KVZCompanyListWriter::submit(const QList<int>& lists, QSqlError* error)
{
    bool written = false;
    for (int list : lists) {
        if (submitList(list)) {
            // Count before the remove below, which would turn the count into 0.
            written = written || appendedCount(list) > 0;
            appended.remove(list);
            continue;
        }
        *error = model(list)->lastError();
        // The keys are copied because takeBack removes entries from the map. They cover the failed
        // list and the lists after it: if list 1 is written and list 2 fails, list 2's rows alone
        // are reverted.
        const QList<int> unwritten = appended.keys();
        for (int other : unwritten)
            takeBack(other);
        if (written) {
            document->masterDataModified = true;
        }
        return false;
    }
    return true;
}

bool KVZCompanyListWriter::submitOrShowError(const QList<int>& lists, const QString& className, int line)
{
    QSqlError error;
    const bool ok = submit(lists, &error);
    // The cursor is restored before the error box opens, so the box does not appear under the busy
    // cursor.
    CKzShared::restore_cursor();
    if (!ok)
        CKzShared::check_sql_error(error, className, QStringLiteral("slot_pbImport_clicked"), line);
    return ok;
}

void KVZCompanyListWriter::reportAdded(QWidget* dialog, const QString& title, int added,
                                       const QIcon& icon) const
{
    KVZMessageBox::plain(dialog, QMessageBox::Information, title,
                         tr("%1 Adressen wurden der Firmenliste hinzugefügt.").arg(added), icon);
    if (cut > 0)
        KVZMessageBox::plain(
            dialog, QMessageBox::Information, title,
            tr("Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.")
                .arg(cut),
            icon);
}
