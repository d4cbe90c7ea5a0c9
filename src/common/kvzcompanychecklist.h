#pragma once

#include <QList>
#include <Qt>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QSqlQuery;

// A list of companies to tick: one entry per company, its id as user data.
class KVZCompanyCheckList
{
public:
    KVZCompanyCheckList() = delete;

    // Appends an unticked entry per row of the executed query (columns "id", "type",
    // "company"): the company with its type in brackets, white space simplified; a
    // row with neither gets no entry. The list becomes wide enough for its widest entry,
    // up to half its screen.
    static void fill(QListWidget* list, QSqlQuery& query);
    // The ids of the ticked entries, top down; partly ticked ones do not count.
    static QList<int> checkedIds(const QListWidget* list);
    // Ticks exactly the entries whose id is listed.
    static void check(QListWidget* list, const QList<int>& ids);
    static void checkAll(QListWidget* list);
    static void uncheckAll(QListWidget* list);
    // Unticks the ticked entries and ticks all others (partly ticked ones too).
    static void reverse(QListWidget* list);

private:
    static void fitWidth(QListWidget* list);
    static void setCheckStates(QListWidget* list,
                               const std::function<Qt::CheckState(const QListWidgetItem&)>& state);
};
