/*
 * Shows one unknown word at a time and reports the user's decision. checkWord() fills the form,
 * runs the dialog modally and returns the result that the button slots left behind through
 * finish(). The replace slots only report their choice, and the caller changes the text using
 * replacement(); the slots for ignoring all and for adding to the dictionary tell the checker
 * themselves. One dialog object can serve many words, since checkWord() resets the form each time.
 */
#include "kvzspellcheckerdialog.h"

#include "kvzdialogs.h"
#include "kvzspellchecker.h"

#include <QGuiApplication>
#include <QSettings>

KVZSpellCheckerDialog::KVZSpellCheckerDialog(KVZSpellChecker* checker, QWidget* parent)
    : QDialog(parent), checker(checker)
{
    ui.setupUi(this);
    // The two text signals form a chain: choosing a suggestion fills the field, and the changed
    // field picks the default button.
    connect(ui.listWidget, &QListWidget::currentTextChanged, ui.ledtReplaceWith, &QLineEdit::setText);
    connect(ui.btnAdd2Dictionary, &QPushButton::clicked, this, &KVZSpellCheckerDialog::add2Dictionary);
    connect(ui.btnReplaceOnce, &QPushButton::clicked, this, &KVZSpellCheckerDialog::replaceOnce);
    connect(ui.btnReplaceAll, &QPushButton::clicked, this, &KVZSpellCheckerDialog::replaceAll);
    connect(ui.btnIgnoreOnce, &QPushButton::clicked, this, &KVZSpellCheckerDialog::ignoreOnce);
    connect(ui.btnIgnoreAll, &QPushButton::clicked, this, &KVZSpellCheckerDialog::ignoreAll);
    connect(ui.btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.ledtReplaceWith, &QLineEdit::textChanged, this, &KVZSpellCheckerDialog::chooseDefaultButton);
    // No text has changed yet, so the first default button has to be set by hand.
    chooseDefaultButton();
}

KVZSpellCheckerDialog::~KVZSpellCheckerDialog() = default;

QString KVZSpellCheckerDialog::replacement() const
{
    // Holds the user's text after the dialog has closed, until the next checkWord() clears the
    // field.
    return ui.ledtReplaceWith->text();
}

int KVZSpellCheckerDialog::checkWord(const QString& word)
{
    unknownWord = word;
    // Escaped because the label shows rich text; a "<" in the word would otherwise be read as
    // markup.
    ui.lblUnknownWord->setText(QStringLiteral("<b>%1</b>").arg(word.toHtmlEscaped()));
    ui.ledtReplaceWith->clear();
    ui.listWidget->clear();
    ui.listWidget->addItems(checker->suggest(word));
    // Selecting the first suggestion puts it into the field. Without suggestions the field stays
    // empty.
    if (ui.listWidget->count() > 0)
        ui.listWidget->setCurrentRow(0);
    // Cancel and Escape end the dialog without finish(), so this value is what they return;
    // without the reset the answer for the previous word would be returned again.
    result = Cancelled;

    QSettings settings;
    const QVariant x = settings.value(QLatin1String(PositionXKey));
    const QVariant y = settings.value(QLatin1String(PositionYKey));
    const QPoint stored(x.toInt(), y.toInt());
    // isValid() tells a missing coordinate from a stored 0. A place on a screen that is no longer
    // connected, say x = 2500 with one 1920-wide screen left, is not used.
    if (x.isValid() && y.isValid() && QGuiApplication::screenAt(stored))
        move(stored);
    else
        adjustPosition(parentWidget());
    KVZDialogs::exec(this);
    settings.setValue(QLatin1String(PositionXKey), pos().x());
    settings.setValue(QLatin1String(PositionYKey), pos().y());
    return result;
}

// Return applies the replacement while the field holds one (typed or a suggestion) and
// keeps the word while it is empty: it never drops what was typed, nor puts nothing in
// the word's place.
void KVZSpellCheckerDialog::chooseDefaultButton()
{
    QPushButton* answer = ui.ledtReplaceWith->text().isEmpty() ? ui.btnIgnoreOnce : ui.btnReplaceOnce;
    answer->setDefault(true);
}

void KVZSpellCheckerDialog::finish(Result chosen)
{
    result = chosen;
    accept();
}

void KVZSpellCheckerDialog::ignoreOnce()
{
    finish(IgnoreOnce);
}

void KVZSpellCheckerDialog::ignoreAll()
{
    // Later occurrences pass the spell check from now on, so the caller needs no special case for
    // this result.
    checker->ignoreWord(unknownWord);
    finish(IgnoreAll);
}

void KVZSpellCheckerDialog::replaceOnce()
{
    finish(ReplaceOnce);
}

void KVZSpellCheckerDialog::replaceAll()
{
    finish(ReplaceAll);
}

void KVZSpellCheckerDialog::add2Dictionary()
{
    checker->add2UserDictionary(unknownWord);
    finish(AddToDictionary);
}
