#include "kvzcaret.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

KVZCaret::KVZCaret(const QWidget* field)
{
    if (auto* line = qobject_cast<const QLineEdit*>(field)) {
        kind = Kind::Line;
        position = line->cursorPosition();
        anchor = position;
        if (line->hasSelectedText()) {
            const int start = line->selectionStart();
            anchor = position == start ? start + line->selectedText().size() : start;
        }
    } else if (auto* text = qobject_cast<const QTextEdit*>(field)) {
        kind = Kind::Text;
        const QTextCursor cursor = text->textCursor();
        position = cursor.position();
        anchor = cursor.anchor();
        vertical = text->verticalScrollBar()->value();
        horizontal = text->horizontalScrollBar()->value();
    }
}

void KVZCaret::restore(QWidget* field) const
{
    if (auto* line = qobject_cast<QLineEdit*>(field); line && kind == Kind::Line) {
        const int end = line->text().size();
        const int from = qMin(anchor, end);
        // A length of 0 only places the caret; a negative one selects backwards to it.
        line->setSelection(from, qMin(position, end) - from);
    } else if (auto* text = qobject_cast<QTextEdit*>(field); text && kind == Kind::Text) {
        const int end = text->document()->characterCount() - 1;
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(qMin(anchor, end));
        cursor.setPosition(qMin(position, end), QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        text->verticalScrollBar()->setValue(vertical);
        text->horizontalScrollBar()->setValue(horizontal);
    }
}
