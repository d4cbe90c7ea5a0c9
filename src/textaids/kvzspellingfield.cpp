/*
 * Ties a text edit to its highlighter, its context menu and the spell check. A right click stores
 * its viewport point, and the menu's actions find the word again through that point. The spelling
 * actions hold the edit's busy flag while they work.
 */
#include "kvzspellingfield.h"

#include "kvzspellchecker.h"
#include "kvzspellcheckerhighlighter.h"
#include "kvzspellcheckrun.h"
#include "kvzspellingbroadcast.h"
#include "kvzspellingmenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextEdit>

namespace {
// Sets the flag for the lifetime of the guard.
class BusyGuard
{
public:
    // Remembers the earlier value because guards nest: a suggestion chosen in the menu runs
    // replaceBySuggestion() inside contextMenu(), and the inner guard must not clear the flag too
    // early.
    explicit BusyGuard(bool* flag) : flag(flag), before(*flag) { *flag = true; }
    ~BusyGuard() { *flag = before; }

private:
    bool* flag;
    bool before;
};
} // namespace

KVZSpellingField::KVZSpellingField(QTextEdit* edit, bool* busy)
    : edit(edit), busy(busy), highlighter(new KVZSpellCheckerHighlighter(edit->document()))
{
    QObject::connect(KVZSpellingBroadcast::instance(), &KVZSpellingBroadcast::rehighlightAll, highlighter,
                     &QSyntaxHighlighter::rehighlight);
}

void KVZSpellingField::rehighlight()
{
    // The pointer turns null by itself once the highlighter has been destroyed.
    if (highlighter)
        highlighter->rehighlight();
}

QTextCursor KVZSpellingField::wordAt(const QPoint& point) const
{
    QTextCursor cursor = edit->cursorForPosition(point);
    cursor.movePosition(QTextCursor::StartOfWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    return cursor;
}

void KVZSpellingField::contextMenu(QContextMenuEvent* event, bool offerCheck)
{
    BusyGuard guard(busy);
    position = event->pos();
    event->accept();
    if (!edit->textCursor().hasSelection() && spellChecker && spellChecker->active()) {
        const QString word = wordAt(position).selectedText();
        if (!word.isEmpty() && !spellChecker->spell(word)) {
            KVZSpellingMenu::run(KVZSpellingMenu::spellingMenu(edit, spellChecker->suggest(word)).get());
            return;
        }
    }
    KVZSpellingMenu::run(KVZSpellingMenu::standardMenu(edit, offerCheck).get());
}

void KVZSpellingField::replaceBySuggestion(const QString& suggestion)
{
    BusyGuard guard(busy);
    // Taken before the text changes. Example: the word spans 4 to 8, the suggestion has 6
    // characters and the cursor stands at 10; it then moves to 10 - 4 + 6 = 12.
    const int cursorPosition = edit->textCursor().position();
    QTextCursor word = wordAt(position);
    const int start = word.selectionStart();
    const int end = word.selectionEnd();
    word.insertText(suggestion);
    // The text cursor keeps its place among the characters around the word.
    if (cursorPosition >= end)
        word.setPosition(cursorPosition - (end - start) + suggestion.size());
    else if (cursorPosition <= start)
        word.setPosition(cursorPosition);
    // A cursor that stood inside the word matches neither case and ends behind the suggestion,
    // where insertText() left it.
    edit->setTextCursor(word);
}

void KVZSpellingField::addToDictionary()
{
    if (!spellChecker || !spellChecker->active())
        return;
    BusyGuard guard(busy);
    const int cursorPosition = edit->textCursor().position();
    spellChecker->add2UserDictionary(wordAt(position).selectedText());
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(cursorPosition);
    edit->setTextCursor(cursor);
    // The word may occur elsewhere in the text, so the whole text is marked anew.
    rehighlight();
}

bool KVZSpellingField::checkSpelling()
{
    if (!spellChecker)
        return false;
    BusyGuard guard(busy);
    KVZSpellCheckRun(edit, spellChecker).run();
    return true;
}
