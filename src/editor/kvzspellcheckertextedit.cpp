#include "kvzspellcheckertextedit.h"

#include "kvzrichtextdocument.h"
#include "kvzspellingmenu.h"

#include <QContextMenuEvent>
#include <QSyntaxHighlighter>

KVZSpellCheckerTextEdit::KVZSpellCheckerTextEdit(QWidget* parent) : QTextEdit(parent) {}

QVariant KVZSpellCheckerTextEdit::loadResource(int type, const QUrl& name)
{
    return KVZRichTextDocument::ownResource(type, name);
}

void KVZSpellCheckerTextEdit::slot_replaceWordBySuggestion() {}

void KVZSpellCheckerTextEdit::slot_add2Dictionary() {}

void KVZSpellCheckerTextEdit::slot_checkSpelling() {}

void KVZSpellCheckerTextEdit::slot_rehighlight()
{
    if (highlighter)
        highlighter->rehighlight();
}

void KVZSpellCheckerTextEdit::enterEvent(QEvent* event)
{
    slot_rehighlight();
    QTextEdit::enterEvent(event);
}

void KVZSpellCheckerTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    menuPosition = event->pos();
    KVZSpellingMenu::showStandardMenu(this, true, [this] { slot_checkSpelling(); });
    event->accept();
}
