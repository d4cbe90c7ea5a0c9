#pragma once

#include "kvzspellcheckertextedit.h"

class QCompleter;
class QKeyEvent;
class QToolButton;

// The text field of the deficiency picker: the description with completion over
// the listed deficiencies and a small button that opens the list.
class KVZTextEditComboBoxTextEdit : public KVZSpellCheckerTextEdit
{
    Q_OBJECT
public:
    explicit KVZTextEditComboBoxTextEdit(QWidget* parent = nullptr);

    void setCompleter(QCompleter* completer);
    QCompleter* completer() const { return m_completer; }
    bool showToolTip() const { return m_showToolTip; }
    void setShowToolTip(bool on) { m_showToolTip = on; }
    QToolButton* openButton() const { return button; }

signals:
    void textModifiedByUser(const QString& text);

public slots:
    void slot_insertCompletion(const QString& text);
    void slot_checkCursorPosition();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void leaveFromPopup(const QKeyEvent& key);
    void placeButton(int scrollBarExtra);

    QString textAtFocusIn;
    QCompleter* m_completer = nullptr;
    bool m_showToolTip = false;
    QToolButton* button;
};
