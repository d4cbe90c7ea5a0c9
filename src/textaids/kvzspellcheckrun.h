#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTextCharFormat>

class KVZSpellChecker;
class KVZSpellCheckerDialog;
class QTextCursor;
class QTextEdit;

// One spell-check run over the whole text of an edit: every word that the spell
// checker rejects is marked and shown in the dialog "Rechtschreibprüfung", and the
// user's choice is carried out. A closing box says whether anything was found; the
// text cursor goes back to where it stood.
//
// While the dialog has the focus, a field bound to a report writes itself back and is
// filled again, which rebuilds its document and moves every cursor on it. So the run
// keeps the word by its place in the text and selects it anew after each dialog.
class KVZSpellCheckRun
{
    Q_DECLARE_TR_FUNCTIONS(KVZSpellCheckerTextEdit)

public:
    KVZSpellCheckRun(QTextEdit* edit, KVZSpellChecker* checker);

    void run();
    // Whether the run showed at least one word.
    bool foundAny() const { return found; }

    // Extends the walking cursor to the end of its word and drops leading characters
    // that are no letters; answers the selected word (empty when none is left).
    static QString selectWord(QTextCursor& walker);

private:
    struct Place
    {
        int start;
        int end;
    };

    int ask(KVZSpellCheckerDialog& dialog, const Place& place, const QString& word);
    // The word at its place, selected; a null cursor when the text there reads otherwise.
    QTextCursor select(const Place& place, const QString& word) const;
    // Replaces the selected word and every later whole-word occurrence, whatever its case.
    void replaceLater(QTextCursor& word, const QString& text, const QString& replacement);
    void showEnd();

    QTextEdit* edit;
    KVZSpellChecker* checker;
    QTextCharFormat mark;
    bool found = false;
};
