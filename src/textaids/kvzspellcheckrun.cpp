/*
 * Walks a text cursor word by word through the document of an edit and asks about each rejected
 * word. For each one, run() notes its place as plain numbers, ask() marks it and opens the dialog,
 * and select() finds it again before anything is replaced. Events are processed during the walk,
 * so the document may change between two steps and a cursor from before the dialog must not be
 * relied on. Cancelling ends the walk, but the closing box and the restored text cursor follow all
 * the same.
 */
#include "kvzspellcheckrun.h"

#include "kvzmessagebox.h"
#include "kvzspellchecker.h"
#include "kvzspellcheckerdialog.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
const char* const SpellingIcon =
    ":/KVZMainWindow/Resources/6 Einstellungen/11-einstellungen-rechtschreib.ico";
} // namespace

KVZSpellCheckRun::KVZSpellCheckRun(QTextEdit* edit, KVZSpellChecker* checker) : edit(edit), checker(checker)
{
    mark.setBackground(QColor(QStringLiteral("#ff6060")));
    mark.setForeground(QColor(QStringLiteral("#000000")));
}

QString KVZSpellCheckRun::selectWord(QTextCursor& walker)
{
    walker.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    QString word = walker.selectedText();
    // Each round moves the anchor one character on and selects up to the old end again: "12ab" at
    // 5 to 9 becomes "ab" at 7 to 9. A selection without letters, such as "123", shrinks to an
    // empty word. Trailing characters stay.
    while (!word.isEmpty() && !word.at(0).isLetter() && walker.anchor() < walker.position()) {
        const int end = walker.position();
        walker.setPosition(walker.anchor() + 1);
        walker.setPosition(end, QTextCursor::KeepAnchor);
        word = walker.selectedText();
    }
    return word;
}

void KVZSpellCheckRun::run()
{
    KVZSpellCheckerDialog dialog(checker, edit);
    const int remembered = edit->textCursor().position();
    found = false;
    QTextCursor walker(edit->document());
    while (!walker.atEnd()) {
        QCoreApplication::processEvents();
        // Kept to prove progress: if the cursor is not beyond this position after the step at the
        // end of the loop, it is pushed on by one character.
        const int start = walker.position();
        const QString word = selectWord(walker);
        if (!word.isEmpty() && !checker->spell(word)) {
            found = true;
            const Place place{walker.selectionStart(), walker.selectionEnd()};
            const int choice = ask(dialog, place, word);
            if (choice == KVZSpellCheckerDialog::Cancelled)
                break;
            QTextCursor chosen = select(place, word);
            if (chosen.isNull()) {
                // The text there changed under the dialog: nothing is replaced, the walk goes on.
                walker = QTextCursor(edit->document());
                // characterCount() includes the final paragraph separator, so the last valid
                // position is one less: "Haus" counts 5 and its positions run from 0 to 4.
                walker.setPosition(qMin(place.start, edit->document()->characterCount() - 1));
            } else {
                if (choice == KVZSpellCheckerDialog::ReplaceAll)
                    replaceLater(chosen, word, dialog.replacement());
                else if (choice == KVZSpellCheckerDialog::ReplaceOnce)
                    chosen.insertText(dialog.replacement());
                // Behind the word or its replacement.
                chosen.clearSelection();
                walker = chosen;
            }
            QCoreApplication::processEvents();
        }
        walker.movePosition(QTextCursor::NextWord);
        // A place where no next word begins is passed character by character.
        if (walker.position() <= start && !walker.movePosition(QTextCursor::NextCharacter))
            break;
    }
    showEnd();
    QTextCursor restored(edit->document());
    // Replacements may have shortened the text: a remembered 40 becomes 30 when the document now
    // counts 31 characters.
    restored.setPosition(qBound(0, remembered, edit->document()->characterCount() - 1));
    edit->setTextCursor(restored);
}

QTextCursor KVZSpellCheckRun::select(const Place& place, const QString& word) const
{
    const int last = edit->document()->characterCount() - 1;
    // Tested first, because a position beyond the end cannot be set and the selection would not be
    // the noted place.
    if (place.end > last)
        return QTextCursor();
    QTextCursor cursor(edit->document());
    cursor.setPosition(place.start);
    cursor.setPosition(place.end, QTextCursor::KeepAnchor);
    return cursor.selectedText() == word ? cursor : QTextCursor();
}

int KVZSpellCheckRun::ask(KVZSpellCheckerDialog& dialog, const Place& place, const QString& word)
{
    QTextCursor wordStart(edit->document());
    wordStart.setPosition(place.start);
    edit->setTextCursor(wordStart);
    edit->ensureCursorVisible();
    // Captures place and word by value and selects afresh on each call, since a refill invalidates
    // earlier selections. If the text there reads differently, no new mark is set. Extra
    // selections belong to the view, so neither the text nor its undo history is touched.
    const auto markWord = [this, place, word] {
        const QTextCursor selected = select(place, word);
        if (selected.isNull())
            return;
        QTextEdit::ExtraSelection selection;
        selection.cursor = selected;
        selection.format = mark;
        edit->setExtraSelections({selection});
    };
    markWord();
    // The mark stays on the word when the field is filled again behind the dialog.
    const QMetaObject::Connection refilled =
        QObject::connect(edit->document(), &QTextDocument::contentsChanged, edit, markWord);
    QCoreApplication::processEvents();

    const int choice = dialog.checkWord(word);

    // Must happen before the mark is removed for good; a connection left in place would mark the
    // word again at the next change of the text.
    QObject::disconnect(refilled);
    edit->setExtraSelections({});
    QCoreApplication::processEvents();
    return choice;
}

void KVZSpellCheckRun::replaceLater(QTextCursor& word, const QString& text, const QString& replacement)
{
    word.insertText(replacement);
    // The walk goes on right behind the first replacement; the later ones are one undo step.
    const int behind = word.position();
    word.beginEditBlock();
    // Starts behind the first replacement, so text before the word is left alone.
    QTextCursor hit(word);
    while (true) {
        // After each insertion the cursor stands behind the new text and the search goes on from
        // there. Replacing "Haus" by "Haus Haus" therefore ends, as inserted text is not searched
        // again.
        hit = edit->document()->find(text, hit, QTextDocument::FindWholeWords);
        if (hit.isNull())
            break;
        hit.insertText(replacement);
    }
    word.endEditBlock();
    // The later hits all lie behind this position, so the number is still right after their
    // replacement.
    word.setPosition(behind);
}

void KVZSpellCheckRun::showEnd()
{
    const QString text = found ? tr("Die Rechtschreibprüfung ist beendet.")
                               : tr("Die Rechtschreibprüfung konnte keinen Fehler finden.");
    KVZMessageBox::plain(edit, QMessageBox::Information, tr("Rechtschreibprüfung"), text,
                         QIcon(QLatin1String(SpellingIcon)));
}
