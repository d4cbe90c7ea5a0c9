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
    int ask(KVZSpellCheckerDialog& dialog, QTextCursor& walker, const QString& word);
    void replaceSelection(const QString& replacement);
    void replaceLater(QTextCursor& walker, const QString& word, const QString& replacement);
    void showEnd();

    QTextEdit* edit;
    KVZSpellChecker* checker;
    QTextCharFormat mark;
    bool found = false;
};
