/*
 * Holds the typed description, offers matching entries in a pop-up during typing, and carries a
 * small button that opens the full list. A key press goes through keyPressEvent to
 * offerCompletion, and a picked entry replaces the whole text. The text is noted as the focus
 * comes and compared as it goes, and a difference is reported through textModifiedByUser. The
 * completer is built from the picker's entries on each showing, so entries must be added before
 * the field is shown.
 */
#include "kvztexteditcomboboxtextedit.h"

#include "kvzcompleter.h"
#include "kvzcompleterfield.h"
#include "kvzpopupbutton.h"
#include "kvztexteditcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int ButtonSize = 14;
constexpr int MaxPrefixLength = 1000;
const char* ButtonStyle =
    "QToolButton {margin: 1px;border-color: #0c457e;border-style: outset;border-radius: 3px;border-width: "
    "1px;color: black;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffff6a, stop: 1 "
    "#b4b4b4);}QToolButton:hover!pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: "
    "0 #fbfd67, stop: 1 #fff7be);}";
} // namespace

KVZTextEditComboBoxTextEdit::KVZTextEditComboBoxTextEdit(QWidget* parent) : KVZSpellCheckerTextEdit(parent)
{
    button = new QToolButton(this);
    // The mouse's way to the list: no stop of its own, so one Tab leaves the cell.
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(ButtonSize, ButtonSize);
    button->setArrowType(Qt::DownArrow);
    button->setCursor(Qt::ArrowCursor);
    button->setToolTip(tr("Mängel-Auswahlliste öffnen"));
    button->setStyleSheet(QLatin1String(ButtonStyle));
    button->hide();
    connect(this, &QTextEdit::cursorPositionChanged, this,
            &KVZTextEditComboBoxTextEdit::slot_checkCursorPosition);
}

void KVZTextEditComboBoxTextEdit::setCompleter(QCompleter* completer)
{
    // Cuts the old completer's signals to this field, so that it can no longer insert text here.
    if (m_completer)
        m_completer->disconnect(this);
    m_completer = completer;
    if (!m_completer)
        return;
    m_completer->setWidget(this);
    // An open pop-up receives the keys, so the ones that open the full list have to be caught
    // there, before the completer handles them.
    m_completer->popup()->installEventFilter(this);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    connect(m_completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &KVZTextEditComboBoxTextEdit::slot_insertCompletion);
}

// The list completes the whole description, which the picker then reads as its deficiency.
void KVZTextEditComboBoxTextEdit::slot_insertCompletion(const QString& text)
{
    QTextCursor cursor = textCursor();
    // With the whole document selected the insertion replaces it: "ri" becomes "Riss in Wand", not
    // both in a row. Unlike setPlainText, this keeps the undo history.
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    setTextCursor(cursor);
}

// Shared by the field, its pop-up and the picker's open list, so the keys that open the list also
// close it.
bool KVZTextEditComboBoxTextEdit::opensList(const QKeyEvent& key)
{
    return KVZPopupButton::opensPopup(key) || KVZCompleterField::isShortcut(&key);
}

bool KVZTextEditComboBoxTextEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (m_completer && watched == m_completer->popup() && event->type() == QEvent::KeyPress &&
        opensList(*static_cast<QKeyEvent*>(event))) {
        m_completer->popup()->hide();
        button->click();
        return true;
    }
    return KVZSpellCheckerTextEdit::eventFilter(watched, event);
}

void KVZTextEditComboBoxTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (opensList(*event)) {
        if (m_completer)
            m_completer->popup()->hide();
        // Takes the same way as a mouse click, through the button's clicked signal to the picker's
        // slot; this works while the button is hidden too.
        button->click();
        event->accept();
        return;
    }
    const bool popupShown = m_completer && m_completer->popup()->isVisible();
    if (popupShown) {
        switch (event->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_Escape:
            // The completer shows the field a key first and handles it itself if it stays ignored:
            // Return then takes the highlighted entry and Escape closes the pop-up, and neither
            // reaches the text.
            event->ignore();
            return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            leaveFromPopup(*event);
            event->accept();
            return;
        default:
            break;
        }
    }
    KVZSpellCheckerTextEdit::keyPressEvent(event);
    // Escape, which ends the editing, brings no list back.
    if (!m_completer || event->text().isEmpty() || event->key() == Qt::Key_Escape)
        return;
    // Remembered for offerAgain. Keys without text, such as the arrows, return above and leave it
    // as it was.
    offered = offerCompletion();
}

// Returns true if the pop-up was opened. Callers must have checked that a completer is set.
bool KVZTextEditComboBoxTextEdit::offerCompletion()
{
    const QString prefix = toPlainText().trimmed();
    if (prefix.isEmpty() || prefix.size() > MaxPrefixLength) {
        m_completer->popup()->hide();
        return false;
    }
    m_completer->setCompletionPrefix(prefix);
    // A single match that equals the text has nothing to add. The comparison minds letter case:
    // "Riss" typed for the entry "Riss" brings no pop-up, "riss" does.
    if (m_completer->completionCount() == 0 ||
        (m_completer->completionCount() == 1 && m_completer->currentCompletion() == prefix)) {
        m_completer->popup()->hide();
        return false;
    }
    KVZCompleter::highlightTyped(m_completer);
    // The pop-up takes its width from this rectangle, and the cursor's own would be far too narrow
    // for the entries.
    QRect rect = cursorRect();
    rect.setWidth(m_completer->popup()->sizeHintForColumn(0) +
                  m_completer->popup()->verticalScrollBar()->sizeHint().width());
    m_completer->complete(rect);
    return true;
}

void KVZTextEditComboBoxTextEdit::offerAgain()
{
    // Reopens only what the last typed key had opened, and only if the field is still its window's
    // focus widget.
    if (offered && m_completer && !m_completer->popup()->isVisible() && window()->focusWidget() == this)
        offerCompletion();
}

// Tab takes the highlighted entry as Return does, Backtab none; either goes on to the picker,
// which leaves the cell, as without the pop-up.
void KVZTextEditComboBoxTextEdit::leaveFromPopup(const QKeyEvent& key)
{
    const QModelIndex highlighted = m_completer->popup()->currentIndex();
    m_completer->popup()->hide();
    if (key.key() == Qt::Key_Tab && highlighted.isValid())
        slot_insertCompletion(highlighted.data(m_completer->completionRole()).toString());
    if (QWidget* picker = parentWidget()) {
        // A copy is sent because delivery changes an event's accepted state and the one received
        // is const.
        QKeyEvent forwarded(key);
        QApplication::sendEvent(picker, &forwarded);
    }
}

void KVZTextEditComboBoxTextEdit::placeButton(int scrollBarExtra)
{
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // At a width of 200 and a frame of 1 the button goes to x 185; a visible scroll bar of 16 with
    // an extra of 2 moves it to 167.
    const int bar = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() + scrollBarExtra : 0;
    button->move(width() - ButtonSize - frame - bar, frame + 1);
}

void KVZTextEditComboBoxTextEdit::slot_checkCursorPosition()
{
    // Placed before the test, which needs the button's present position. The button gives way
    // while the cursor stands under it.
    placeButton(0);
    button->setVisible(!cursorRect().intersects(button->geometry()));
}

void KVZTextEditComboBoxTextEdit::focusInEvent(QFocusEvent* event)
{
    placeButton(2);
    button->show();
    // The baseline for focusOutEvent: text set by the program before the focus came does not count
    // as typed.
    textAtFocusIn = toPlainText();
    KVZSpellCheckerTextEdit::focusInEvent(event);
}

void KVZTextEditComboBoxTextEdit::focusOutEvent(QFocusEvent* event)
{
    button->hide();
    // Only the end result matters, so text changed and then restored is not reported.
    if (toPlainText() != textAtFocusIn)
        emit textModifiedByUser(toPlainText());
    KVZSpellCheckerTextEdit::focusOutEvent(event);
}

void KVZTextEditComboBoxTextEdit::resizeEvent(QResizeEvent* event)
{
    KVZSpellCheckerTextEdit::resizeEvent(event);
    placeButton(2);
}

void KVZTextEditComboBoxTextEdit::showEvent(QShowEvent* event)
{
    KVZSpellCheckerTextEdit::showEvent(event);
    // An offer from an earlier showing must not be brought back by offerAgain.
    offered = false;
    auto* editor = qobject_cast<KVZTextEditComboBox*>(parentWidget());
    if (!editor)
        return;
    // Works on the list as it is now; entries added later are offered from the next showing on.
    auto* completer = new QCompleter(editor->getLvModelStringList(), this);
    // Matches anywhere in an entry, so "wand" finds "Riss in Wand".
    completer->setFilterMode(Qt::MatchContains);
    setCompleter(completer);
}
