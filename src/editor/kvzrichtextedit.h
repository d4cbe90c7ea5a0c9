#pragma once

#include "kvzcompleter.h"
#include "kvzrichtexteditform.h"

#include <QColor>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextListFormat>
#include <QWidget>

class QFocusEvent;
class QTextList;

// The formatted-text field: formatting buttons over a spell-checking, completing text edit.
class KVZRichTextEdit : public QWidget
{
    Q_OBJECT

public:
    explicit KVZRichTextEdit(QWidget* parent = nullptr);

    void setCompleter(KVZCompleter* completer);
    void setBackgroundColor(QColor color);
    void mergeCharFormat(const QTextCharFormat& format);
    void list(bool on, QTextListFormat::Style style);
    void setIndent(int step);

    const Ui_KVZRichTextEditClass& form() const { return ui; }
    QColor markerColor() const { return m_markerColor; }
    bool formatCopied() const { return !copiedFormat.properties().isEmpty(); }

    // The tool-bar buttons' icons live in this folder.
    static const QString IconFolder;

protected:
    // The frame takes a click beside the tool bar's buttons but is no stop of its own:
    // Tab goes on into the text, Shift+Tab to the field before.
    void focusInEvent(QFocusEvent* event) override;

public:
    KVZSpellCheckerCompleterTextEdit* editor() const { return ui.textedit; }
    void slot_rehighlight();

protected slots:
    void setTextBold();
    void setTextUnderlined();
    void setTextItalic();
    void setTextStrikeOut();
    void setForegroundColor();
    void slotMarkText();
    void setListBullet(bool checked);
    void setListNum(bool checked);
    void setListAbc(bool checked);
    void setListSquare(bool checked);
    void slotCopyFormat();
    void copyTextFormat();
    void slotCursorPositionChanged();
    void slotSelectionChanged();
    void slotIncreaseIndent();
    void slotDecreaseIndent();

private:
    void colorText(int property, QColor color);
    void checkListButton(QAbstractButton* chosen, bool checked);
    void updateToolbar(const QTextCharFormat& format);
    void setListButtons(const QTextList* list);

    Ui_KVZRichTextEditClass ui;
    QPointer<QTextList> listLastSeen;
    QTextCharFormat copiedFormat;
    QColor m_markerColor = Qt::yellow;
};
