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
    // F4, Alt+Down and Ctrl+E open the list of deficiencies, as in the other drop-down and
    // auto-text fields; also from the auto-text pop-up.
    static bool opensList(const QKeyEvent& key);
    // The list of the listed deficiencies the typed text is part of, shown again where it went
    // with no key of the user's (the picker's window taking the keyboard after the typing began).
    void offerAgain();

signals:
    void textModifiedByUser(const QString& text);

public slots:
    void slot_insertCompletion(const QString& text);
    void slot_checkCursorPosition();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void leaveFromPopup(const QKeyEvent& key);
    // Shows the list for the text typed; false where no entry is offered.
    bool offerCompletion();
    void placeButton(int scrollBarExtra);

    QString textAtFocusIn;
    QCompleter* m_completer = nullptr;
    bool m_showToolTip = false;
    // The last key typed offered the list.
    bool offered = false;
    QToolButton* button;
};
