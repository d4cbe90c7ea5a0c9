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
        const int start = walker.position();
        const QString word = selectWord(walker);
        if (!word.isEmpty() && !checker->spell(word)) {
            found = true;
            const int choice = ask(dialog, walker, word);
            if (choice == KVZSpellCheckerDialog::Cancelled) {
                edit->setExtraSelections({});
                break;
            }
            if (choice == KVZSpellCheckerDialog::ReplaceAll)
                replaceLater(walker, word, dialog.replacement());
            else if (choice == KVZSpellCheckerDialog::ReplaceOnce)
                replaceSelection(dialog.replacement());
            QCoreApplication::processEvents();
        }
        walker.movePosition(QTextCursor::NextWord);
        // A place where no next word begins is passed character by character.
        if (walker.position() <= start && !walker.movePosition(QTextCursor::NextCharacter))
            break;
    }
    showEnd();
    QTextCursor restored(edit->document());
    restored.setPosition(qBound(0, remembered, edit->document()->characterCount() - 1));
    edit->setTextCursor(restored);
}

int KVZSpellCheckRun::ask(KVZSpellCheckerDialog& dialog, QTextCursor& walker, const QString& word)
{
    QTextCursor wordStart(walker);
    wordStart.setPosition(walker.selectionStart());
    edit->setTextCursor(wordStart);
    edit->ensureCursorVisible();
    QTextEdit::ExtraSelection selection;
    selection.cursor = walker;
    selection.format = mark;
    edit->setExtraSelections({selection});
    QCoreApplication::processEvents();

    const int choice = dialog.checkWord(word);

    edit->setTextCursor(walker);
    edit->setExtraSelections({});
    QCoreApplication::processEvents();
    return choice;
}

void KVZSpellCheckRun::replaceSelection(const QString& replacement)
{
    QTextCursor cursor = edit->textCursor();
    cursor.insertText(replacement);
    edit->setTextCursor(cursor);
}

void KVZSpellCheckRun::replaceLater(QTextCursor& walker, const QString& word, const QString& replacement)
{
    replaceSelection(replacement);
    // The walk goes on right behind the first replacement.
    const int behind = edit->textCursor().position();
    walker.clearSelection();
    walker.beginEditBlock();
    QTextCursor hit(walker);
    hit.setPosition(behind);
    while (true) {
        hit = edit->document()->find(word, hit, QTextDocument::FindWholeWords);
        if (hit.isNull())
            break;
        hit.insertText(replacement);
    }
    walker.endEditBlock();
    walker.setPosition(behind);
    edit->setTextCursor(walker);
}

void KVZSpellCheckRun::showEnd()
{
    const QString text = found ? tr("Die Rechtschreibprüfung ist beendet.")
                               : tr("Die Rechtschreibprüfung konnte keinen Fehler finden.");
    KVZMessageBox::plain(edit, QMessageBox::Information, tr("Rechtschreibprüfung"), text,
                         QIcon(QLatin1String(SpellingIcon)));
}
