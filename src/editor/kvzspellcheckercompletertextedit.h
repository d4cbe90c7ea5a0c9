#pragma once

#include "kvzcompletertextedit.h"
#include "kvzspellingfield.h"

#include <QModelIndex>

class KVZSqlTableModel;
class QPushButton;

// The completing text edit with the spelling context menu and the button that
// opens the field in the large editor.
class KVZSpellCheckerCompleterTextEdit : public KVZCompleterTextEdit
{
    Q_OBJECT

public:
    explicit KVZSpellCheckerCompleterTextEdit(QWidget* parent = nullptr);

    // The completer button's floor width and its height.
    static constexpr int CompleterButtonWidth = 51;
    static constexpr int CompleterButtonHeight = 17;

    // Makes the completer button the text button "AutoText".
    void setCompleterButtonText();
    void enableLargeEditorButton(bool on);
    void positionLargeEditorButton();
    QPushButton* largeEditorButton() const { return largeButton; }

    // The field's cell: set by the report editor for its text fields and by the item
    // delegate for a cell editor.
    QString columnName;
    QModelIndex modelIndex;
    KVZSqlTableModel* model = nullptr;
    int fieldNumber = -1; // chooses the large editor's title
    QString tableName;
    QString fieldName;
    // True while a spelling action of the field changes its text.
    bool spellCheckBusy = false;

signals:
    void openEditor(const QModelIndex& index);
    void mouseReleased();

public slots:
    void slot_replaceWordBySuggestion();
    void slot_add2Dictionary();
    void slot_checkSpelling();
    void on_largeEditorButton_clicked();
    void checkCursorPosition4LargeEditorButton();
    void slot_rehighlight();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void placeLargeEditorButton(int scrollBar, int frames);

    KVZSpellingField m_spelling{this, &spellCheckBusy};
    QPushButton* largeButton;
    bool largeEditorEnabled = false;
};
