#pragma once

#include "kvzspellingfield.h"

#include <QTextEdit>

// A text edit that marks misspelled words, offers suggestions on a right click and
// checks its whole text; marks nothing while no spell checker is loaded.
class KVZSpellCheckerTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit KVZSpellCheckerTextEdit(QWidget* parent = nullptr);

    // A report text loads nothing from outside.
    QVariant loadResource(int type, const QUrl& name) override;

    // True while a spelling action of the field changes its text.
    bool spellCheckBusy = false;

public slots:
    void slot_replaceWordBySuggestion();
    void slot_add2Dictionary();
    void slot_checkSpelling();
    void slot_rehighlight();

protected:
    void enterEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    KVZSpellingField m_spelling{this, &spellCheckBusy};
};
