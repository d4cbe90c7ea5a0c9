#pragma once

#include "kvzcaret.h"

#include <QHash>
#include <QPointer>

class KVZTableView;

// Where the user is in a report table: the current cell, held by its record's id and its
// column since a write selects the rows anew, the scroll position, the column widths and row
// heights, and a cell editor open there with its caret, its list open or closed, and the
// focus.
class KVZTablePlace
{
public:
    explicit KVZTablePlace(KVZTableView* view);

    // Puts it back on the rows the view shows now: the cell current again (none where its
    // record is gone), its editor open again where it was, the rows as they were scrolled.
    void restore() const;
    // Whether the window's focus was in the view or its cell editor; restoreFocus() gives it
    // back there, with the editor's caret.
    bool hadFocus() const { return focused; }
    void restoreFocus() const;

private:
    QPointer<KVZTableView> view;
    int recordId = -1;
    int column = -1;
    bool editing = false;
    bool listShown = false;
    bool focused = false;
    KVZCaret caret;
    int vertical = 0;
    int horizontal = 0;
    QHash<int, int> columnWidths;
    QHash<int, int> rowHeights;
};
