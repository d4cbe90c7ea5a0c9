#pragma once

#include "ui_kvzspellcheckerdialog.h"

#include <QDialog>

class KVZSpellChecker;

// "Rechtschreibprüfung": one unknown word with the spell checker's suggestions;
// answers what the user chose for it.
class KVZSpellCheckerDialog : public QDialog
{
    Q_OBJECT

public:
    // Where the user left the dialog; without a place (the start-up removes it) the dialog
    // opens centred on its window.
    static constexpr const char* PositionXKey = "spellCheckerDialogX";
    static constexpr const char* PositionYKey = "spellCheckerDialogY";

    enum Result
    {
        Cancelled = 0,
        IgnoreOnce = 1,
        IgnoreAll = 2,
        ReplaceOnce = 3,
        ReplaceAll = 4,
        AddToDictionary = 5
    };

    KVZSpellCheckerDialog(KVZSpellChecker* checker, QWidget* parent = nullptr);
    ~KVZSpellCheckerDialog() override;

    QString replacement() const;
    const Ui_KVZSpellCheckerDialog& form() const { return ui; }

public slots:
    // Runs the dialog for the word where the user left it last, else centred on the
    // window; answers a Result.
    int checkWord(const QString& word);
    void ignoreOnce();
    void ignoreAll();
    void replaceOnce();
    void replaceAll();
    void add2Dictionary();

private:
    void chooseDefaultButton();
    void finish(Result chosen);

    Ui_KVZSpellCheckerDialog ui;
    KVZSpellChecker* checker;
    QString unknownWord;
    int result = Cancelled;
};
