// A row added for the user stays provisional until something is typed or chosen in it:
// left untouched it is taken back, so that no row is stored that the user did not fill.
#include "kvztableview.h"

#include "kvzdocument.h"
#include "kvzshownvalue.h"

#include <QTimer>

void KVZTableView::startProvisionalRow(int row, bool diaryWasModified)
{
    if (dropsUntouchedRows && model())
        newRow.start(model(), row, recordIdOfRow(row), diaryWasModified);
}

int KVZTableView::provisionalRow() const
{
    if (!newRow.isActive() || !model())
        return -1;
    const int rows = model()->rowCount();
    for (int row = rows - 1; row >= 0; --row) {
        if (recordIdOfRow(row) == newRow.id())
            return row;
    }
    return -1;
}

bool KVZTableView::isOnProvisionalRow() const
{
    const int row = provisionalRow();
    return row >= 0 && currentIndex().row() == row;
}

// An editor open in the row with a text of the user's counts as typed, before it is written.
bool KVZTableView::isProvisionalUntouched() const
{
    const int row = provisionalRow();
    if (row < 0 || !newRow.isUntouched(model(), row))
        return false;
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QWidget* editor = indexWidget(model()->index(row, column));
        if (editor && KVZShownValue::isChanged(editor))
            return false;
    }
    return true;
}

bool KVZTableView::dropUntouchedRow()
{
    if (!newRow.isActive() || droppingRow)
        return false;
    const int row = provisionalRow();
    const bool untouched = isProvisionalUntouched();
    const bool diaryUnchanged = newRow.restoresUnchangedDiary();
    newRow.clear();
    if (!untouched)
        return false;
    droppingRow = true;
    const bool removed = removeRowWithDependents(row);
    droppingRow = false;
    if (!removed)
        return false;
    // The removal itself is reported as a change by the model's listeners.
    if (diaryUnchanged)
        KVZDocument::setModified(false);
    emit untouchedRowTakenBack();
    return true;
}

// The row's values are compared before and after the commit: a value the user gave it
// earlier must not be taken as the program's.
void KVZTableView::commitData(QWidget* editor)
{
    const int row = provisionalRow();
    if (newRow.isActive() && (row < 0 || !newRow.isUntouched(model(), row)))
        newRow.clear();
    // Passed over: the editor writes what it showed, a suggestion of the program.
    const bool passed = newRow.isActive() && currentIndex().row() == row &&
                        indexWidget(currentIndex()) == editor && !KVZShownValue::isChanged(editor);
    QTableView::commitData(editor);
    const int after = provisionalRow();
    if (passed && after >= 0)
        newRow.retake(model(), after);
    else if (after >= 0 && !newRow.isUntouched(model(), after))
        newRow.clear();
}

void KVZTableView::focusMoved(QWidget* old, QWidget* now)
{
    const auto inView = [this](const QWidget* widget) { return widget == this || isAncestorOf(widget); };
    const bool left = old && inView(old) && !inView(now);
    if (!inView(old) && inView(now)) {
        focusCameFrom = old;
        // Known while the event that brought the focus (a press on the add button) is handled.
        QTimer::singleShot(0, this, [this] { focusCameFrom = nullptr; });
    }
    // The note is about the keys typed here: it goes with the focus, to another widget, a
    // menu, another window or none.
    if (left)
        hideNote();
    if (!newRow.isActive())
        return;
    // Another window of the program (not a list or a menu) may change the diary meanwhile.
    if (now && now->window() != window() && now->window()->windowType() != Qt::Popup)
        newRow.keepDiaryMark();
    if (!left)
        return;
    // Another window, a pop-up or a menu takes the focus for a while: no leaving.
    if (!now || now->window() != window())
        return;
    dropUntouchedRow();
}
