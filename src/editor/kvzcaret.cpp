/*
 * Carries caret, selection and scroll position from one filling of a text field to the next. The
 * constructor records them together with the text, and restore() maps both selection ends through
 * placeIn() onto the text now shown, doing nothing if the field is of another kind.
 */
#include "kvzcaret.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace {
// Where a place in the text `before` falls in the text `after`.
int placeIn(const QString& before, int place, const QString& after)
{
    place = qBound(0, place, before.size());
    if (after == before)
        return place;
    // The characters that stayed at the start and, of those left, at the end.
    int start = 0;
    while (start < before.size() && start < after.size() && before.at(start) == after.at(start))
        ++start;
    int end = 0;
    // Stops short of the common start, so that no character counts twice.
    while (end < before.size() - start && end < after.size() - start &&
           before.at(before.size() - 1 - end) == after.at(after.size() - 1 - end))
        ++end;
    // A caret at the very end is left to the next test: from "07" to "07:00" it moves from 2 to 5.
    if (place <= start && place < before.size())
        return place;
    // From "0730" to "07:30" two characters match at each end, so place 3 becomes 5 - (4 - 3) = 4.
    if (place >= before.size() - end)
        return after.size() - (before.size() - place);
    return after.size() - end;
}
} // namespace

KVZCaret::KVZCaret(const QWidget* field)
{
    if (auto* line = qobject_cast<const QLineEdit*>(field)) {
        kind = Kind::Line;
        text = line->text();
        position = line->cursorPosition();
        anchor = position;
        if (line->hasSelectedText()) {
            const int start = line->selectionStart();
            // The anchor is the selection's other end: with 2 to 5 selected and the caret at 2 it
            // is 5.
            anchor = position == start ? start + line->selectedText().size() : start;
        }
    } else if (auto* edit = qobject_cast<const QTextEdit*>(field)) {
        kind = Kind::Text;
        text = edit->toPlainText();
        const QTextCursor cursor = edit->textCursor();
        position = cursor.position();
        anchor = cursor.anchor();
        vertical = edit->verticalScrollBar()->value();
        horizontal = edit->horizontalScrollBar()->value();
    }
}

void KVZCaret::restore(QWidget* field) const
{
    if (auto* line = qobject_cast<QLineEdit*>(field); line && kind == Kind::Line) {
        const QString now = line->text();
        const int from = placeIn(text, anchor, now);
        // A length of 0 only places the caret; a negative one selects backwards to it.
        line->setSelection(from, placeIn(text, position, now) - from);
    } else if (auto* edit = qobject_cast<QTextEdit*>(field); edit && kind == Kind::Text) {
        const QString now = edit->toPlainText();
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(placeIn(text, anchor, now));
        cursor.setPosition(placeIn(text, position, now), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        // Set last, since placing the cursor may scroll the view.
        edit->verticalScrollBar()->setValue(vertical);
        edit->horizontalScrollBar()->setValue(horizontal);
    }
}
