/*
 * Fills a list widget with companies from a query and reads or changes their ticks. Each entry
 * carries its id under Qt::UserRole and its tick under Qt::CheckStateRole, and the other functions
 * work on these, with no state kept outside the list. The functions that tick or untick go through
 * setCheckStates(), which asks a callback for the new state of each entry.
 */
#include "kvzcompanychecklist.h"

#include "ckzshared.h"

#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>

void KVZCompanyCheckList::fill(QListWidget* list, QSqlQuery& query)
{
    const QSqlRecord columns = query.record();
    const int id = columns.indexOf(QStringLiteral("id"));
    const int type = columns.indexOf(QStringLiteral("type"));
    const int company = columns.indexOf(QStringLiteral("company"));
    while (query.next()) {
        const QString text = CKzShared::firma_description(
            query.value(type).toString().simplified(), query.value(company).toString().simplified(), false);
        if (text.isEmpty())
            continue;
        // Giving the list as parent appends the item and makes the list its owner, so nothing here
        // deletes it.
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, query.value(id).toInt());
        // An item shows a check box only once this role holds a value.
        item->setData(Qt::CheckStateRole, static_cast<int>(Qt::Unchecked));
    }
    fitWidth(list);
}

void KVZCompanyCheckList::fitWidth(QListWidget* list)
{
    const int entries = list->sizeHintForColumn(0);
    // A list without entries hints -1; its minimum width is then left as it is.
    if (entries <= 0)
        return;
    // Entries 300 wide, a frame of 1 and a scroll bar of 15 need 317; a screen 1920 wide allows
    // 960, so 317 becomes the minimum.
    const int needed = entries + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    const QScreen* screen = list->screen();
    const int most = screen ? screen->availableGeometry().width() / 2 : needed;
    list->setMinimumWidth(qMin(needed, most));
}

QList<int> KVZCompanyCheckList::checkedIds(const QListWidget* list)
{
    QList<int> ids;
    const int count = list->count();
    for (int row = 0; row < count; ++row) {
        const QListWidgetItem* item = list->item(row);
        if (item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ids << item->data(Qt::UserRole).toInt();
    }
    return ids;
}

void KVZCompanyCheckList::check(QListWidget* list, const QList<int>& ids)
{
    setCheckStates(list, [&ids](const QListWidgetItem& item) {
        return ids.contains(item.data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked;
    });
}

void KVZCompanyCheckList::checkAll(QListWidget* list)
{
    setCheckStates(list, [](const QListWidgetItem&) { return Qt::Checked; });
}

void KVZCompanyCheckList::uncheckAll(QListWidget* list)
{
    setCheckStates(list, [](const QListWidgetItem&) { return Qt::Unchecked; });
}

void KVZCompanyCheckList::reverse(QListWidget* list)
{
    setCheckStates(list, [](const QListWidgetItem& item) {
        return item.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    });
}

void KVZCompanyCheckList::setCheckStates(QListWidget* list,
                                         const std::function<Qt::CheckState(const QListWidgetItem&)>& state)
{
    const int count = list->count();
    for (int row = 0; row < count; ++row)
        if (QListWidgetItem* item = list->item(row))
            item->setData(Qt::CheckStateRole, static_cast<int>(state(*item)));
}
