/*
 * Takes a snapshot of the report editor when constructed and puts it back in restore(): the page
 * first, then the tables, then the focus. The destructor gives the editor its earlier report to
 * reopen, so a place taken during the life of another leaves the outer one's value in force.
 */
#include "kvzeditingplace.h"

#include "kvzentrywidget.h"
#include "kvzopeningfocus.h"
#include "kvztableview.h"
#include "kzevent.h"

#include <QCoreApplication>

// hadFocus is kept beside the QPointer because focus also turns null when its widget is destroyed:
// restoreFocus clears the focus in the one case and leaves it alone in the other.
KVZEditingPlace::KVZEditingPlace(KVZEntryWidget* entryWidget)
    : editor(entryWidget), reportId(entryWidget->currentReportId()),
      page(entryWidget->ui.tabWidget->currentIndex()), focus(entryWidget->window()->focusWidget()),
      hadFocus(!focus.isNull()), caret(focus), reopenBefore(entryWidget->reportToReopen())
{
    for (KVZTableView* view : entryWidget->sectionViews())
        tables.append(KVZTablePlace(view));
    entryWidget->setReportToReopen(reportId);
}

KVZEditingPlace::~KVZEditingPlace()
{
    if (editor)
        editor->setReportToReopen(reopenBefore);
}

void KVZEditingPlace::restore() const
{
    if (!editor || reportId == -1 || editor->currentReportId() == -1)
        return;
    // A report shown anew posts its row to the views, which take the focus with it: they take
    // it now, not after the place is back.
    QCoreApplication::sendPostedEvents(nullptr, EVENT_CURRENT_REPORT_ROW);
    editor->ui.tabWidget->setCurrentIndex(page);
    const bool sameReport = editor->currentReportId() == reportId;
    if (sameReport) {
        for (const KVZTablePlace& table : tables)
            table.restore();
    }
    restoreFocus(sameReport);
}

void KVZEditingPlace::restoreFocus(bool withCaret) const
{
    if (QWidget* refused = editor->refusedInput()) {
        refused->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (const KVZTablePlace& table : tables) {
        if (table.hadFocus()) {
            table.restoreFocus();
            return;
        }
    }
    QWidget* window = editor->window();
    if (!hadFocus) {
        // A cell editor opened again has taken it.
        if (window->focusWidget())
            window->focusWidget()->clearFocus();
        return;
    }
    if (!focus)
        return;
    KVZOpeningFocus::giveBack({focus}, nullptr);
    // In an inactive window hasFocus() is false even for the window's own focus widget, so either
    // test counts.
    if (withCaret && (focus->hasFocus() || focus->window()->focusWidget() == focus))
        caret.restore(focus);
}
