#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace KvzTest {
// Selects whole rows of the view (and nothing else), as a user's clicks with Ctrl would;
// the current index moves to `current` first when it is given.
inline void selectRows(QAbstractItemView* view, const QList<int>& rows, int current = -1)
{
    if (current >= 0)
        view->setCurrentIndex(view->model()->index(current, 0));
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
} // namespace KvzTest
