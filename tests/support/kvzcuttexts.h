#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace KvzTest {
// A text that a window shows narrower than it is: the widget (its object name, or its
// class where it has none; a header's section as "view[column]"), the text and the
// pixels it needs against those it has.
struct CutText
{
    QString widget;
    QString text;
    int needed = 0;
    int room = 0;

    QString toString() const;
};

// Walks the shown window and every child visible on it, each page of its tab widgets
// in turn, and lists the texts wider than their room: labels (word-wrapped ones by
// their longest word and their height), buttons, group box titles, the texts of tab bars
// within their tabs (and each tab in view, none behind the scroll buttons), the sections of
// horizontal headers (against the header's own size hint, and none behind the vertical scroll
// bar of a table laid out as if it took no room), the items of combo boxes,
// the height of line edits (against their font's line; cell editors aside) and the
// window title (against the window's width less the title bar's icon and buttons); withCells,
// the cells of the rows a table shows too, against their column as far as the table and the
// window show it, the entries of lists against the width the list shows, and the items of trees
// against their column as far as the tree and the window show it.
QList<CutText> cutTexts(QWidget* window, bool withCells = false);
} // namespace KvzTest
