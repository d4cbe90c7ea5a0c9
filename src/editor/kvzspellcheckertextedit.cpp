/*
 * Connects a plain QTextEdit to the shared spelling helper: slots, mouse entry and the context
 * menu all pass on to m_spelling. After a spelling run, a field inside a KVZTextEditComboBox also
 * selects the current row of that picker's table again.
 */
#include "kvzspellcheckertextedit.h"

#include "kvzrichtextdocument.h"
#include "kvztableview.h"
#include "kvztexteditcombobox.h"

#include <QAction>
#include <QContextMenuEvent>

KVZSpellCheckerTextEdit::KVZSpellCheckerTextEdit(QWidget* parent) : QTextEdit(parent) {}

QVariant KVZSpellCheckerTextEdit::loadResource(int type, const QUrl& name)
{
    // QTextEdit's own lookup is not called, so what ownResource() returns is final for each image
    // or style sheet the text names.
    return KVZRichTextDocument::ownResource(type, name);
}

void KVZSpellCheckerTextEdit::slot_replaceWordBySuggestion()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        m_spelling.replaceBySuggestion(action->text());
}

void KVZSpellCheckerTextEdit::slot_add2Dictionary()
{
    m_spelling.addToDictionary();
}

void KVZSpellCheckerTextEdit::slot_checkSpelling()
{
    // A false result ends the slot here and leaves the picker's selection alone.
    if (!m_spelling.checkSpelling())
        return;
    // The deficiency picker's table shows its row selected again.
    if (auto* picker = qobject_cast<KVZTextEditComboBox*>(parentWidget())) {
        // Without a current cell the row is -1, for which selectRow() selects nothing.
        if (KVZTableView* view = picker->tableView())
            view->selectRow(view->currentIndex().row());
    }
}

void KVZSpellCheckerTextEdit::slot_rehighlight()
{
    m_spelling.rehighlight();
}

void KVZSpellCheckerTextEdit::enterEvent(QEvent* event)
{
    slot_rehighlight();
    QTextEdit::enterEvent(event);
}

void KVZSpellCheckerTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    m_spelling.contextMenu(event, true);
}
