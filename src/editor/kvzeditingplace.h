#pragma once

#include "kvzcaret.h"
#include "kvztableplace.h"

#include <QList>
#include <QPointer>

class KVZEntryWidget;
class QWidget;

// Where the user is in the report editor: the shown report, the page, each table's place
// (KVZTablePlace), the focus and the caret of the field that has it. Writing the report
// selects its rows anew, which closes the cell editors and moves the caret, and a save
// opens the document again, which builds every view anew; the place is taken before and
// put back after, so that the user goes on where they were. While one lives, the document
// opened again shows the same report, not the first (KVZEntryWidget::setReportToReopen).
class KVZEditingPlace
{
public:
    explicit KVZEditingPlace(KVZEntryWidget* editor);
    ~KVZEditingPlace();
    KVZEditingPlace(const KVZEditingPlace&) = delete;
    KVZEditingPlace& operator=(const KVZEditingPlace&) = delete;

    // Puts the place back while the editor shows the same report. Where another report shows
    // now (a report deleted, a new one, a copy), the page and the focus alone go back: the user
    // types on in the field or the table they were in, of the report shown. A field or a cell
    // that refuses its text keeps the focus.
    void restore() const;

private:
    void restoreFocus(bool withCaret) const;

    QPointer<KVZEntryWidget> editor;
    int reportId = -1;
    int page = -1;
    QList<KVZTablePlace> tables;
    // The window's focus widget (also while another window is active); null for none.
    QPointer<QWidget> focus;
    bool hadFocus = false;
    KVZCaret caret;
    int reopenBefore = -1;
};
