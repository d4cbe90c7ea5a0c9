/*
 * Offers the learned texts of one list in a line edit: while typing, on Ctrl+E or through the
 * arrow button at its right edge. setCompleterData has to come before createCompleter, which
 * builds the list object and hands it to setOwnCompleter. A key press passes event first, where an
 * open pop-up may take it, and then keyPressEvent, which lets the line edit change its text before
 * matching it against the list. A row chosen in the pop-up comes back through insertCompletion.
 * Without a list object the field behaves as a plain line edit.
 */
#include "kvzcompleterlineedit.h"

#include "kvzcompleter.h"
#include "kvzcompleterfield.h"
#include "kvzdocument.h"
#include "kvzpopupbutton.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int ButtonWidth = 14;
}

KVZCompleterLineEdit::KVZCompleterLineEdit(QWidget* parent) : QLineEdit(parent), button(new QToolButton(this))
{
    // The mouse's way to the list, as Ctrl+E is the keyboard's: no stop of its own, so Tab
    // goes from the field to the next one and Shift+Tab comes back into the field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setArrowType(Qt::DownArrow);
    button->setCursor(Qt::ArrowCursor);
    button->resize(button->sizeHint());
    button->hide();
    button->setToolTip(
        tr("Diese Funktion erlaubt das automatische Einfügen der \nTexte, die bisher in dieses "
           "Feld eingetragen wurden."));
    connect(button, &QToolButton::clicked, this, &KVZCompleterLineEdit::on_toolButtonCompleter_clicked);
    setStyleSheet(QStringLiteral(":focus { padding-right: %1; }").arg(button->width()));
}

void KVZCompleterLineEdit::setCompleterData(int registerIndex, const QString& tableTitle, const int& tableId,
                                            const QString& fieldTitle, const int& columnId)
{
    m_registerIndex = registerIndex;
    m_tableTitle = tableTitle;
    m_tableId = tableId;
    m_fieldTitle = fieldTitle;
    m_columnId = columnId;
}

void KVZCompleterLineEdit::createCompleter()
{
    // Still -1 when no list was named: the field then keeps whatever list object it has.
    if (m_registerIndex == -1)
        return;
    auto* completer =
        new KVZCompleter(m_registerIndex, m_tableTitle, m_tableId, m_fieldTitle, m_columnId, this);
    if (completer->isEnabled()) {
        setOwnCompleter(completer);
        return;
    }
    // A list that is switched off leaves no object behind. The null pointer then sends the keys
    // straight to the line edit, and the button goes.
    delete completer;
    setOwnCompleter(nullptr);
    enableCompleter(false);
}

// Takes over the object and deletes the one held before, whose connections go with it. The
// argument must therefore be another object than the current one, or null for no list.
void KVZCompleterLineEdit::setOwnCompleter(KVZCompleter* completer)
{
    delete m_completer;
    m_completer = completer;
    if (!completer)
        return;
    completer->setField(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    connect(completer, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
            [this](const QModelIndex& row) { insertCompletion(KVZCompleter::entryOf(row)); });
}

void KVZCompleterLineEdit::enableCompleter(bool on)
{
    // The button belongs to the focused field only; elsewhere focusInEvent decides when the focus
    // arrives.
    if (hasFocus())
        button->setVisible(on);
}

void KVZCompleterLineEdit::insertCompletion(const QString& entry)
{
    setText(entry);
}

void KVZCompleterLineEdit::showPopup(const QString& prefix, bool asked)
{
    // An unchanged prefix, as with Ctrl+E on a text already matched, leaves the highlighted row
    // where it is.
    if (prefix != m_completer->completionPrefix()) {
        m_completer->setCompletionPrefix(prefix);
        m_completer->highlightTyped();
    }
    // An entry that is already typed in full needs no pop-up unless asked for.
    if (!asked && m_completer->showsExactly(prefix)) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->popUpUnder(rect());
}

void KVZCompleterLineEdit::on_toolButtonCompleter_clicked(bool)
{
    if (!m_completer)
        return;
    if (m_completer->size() == 0) {
        KVZCompleterField::explainEmptyList(this);
        return;
    }
    m_completer->setCompletionPrefix(text());
    m_completer->highlightTyped();
    m_completer->popUpUnder(rect());
}

// A key that reaches the field while its pop-up is open acts as in the pop-up; Tab is
// looked at here, before the toolkit moves the focus with it.
bool KVZCompleterLineEdit::event(QEvent* event)
{
    // Returning true ends the key here, so neither the line edit nor the toolkit's focus handling
    // sees it.
    if (event->type() == QEvent::KeyPress && m_completer &&
        m_completer->handlePopupKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QLineEdit::event(event);
}

void KVZCompleterLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_completer || !m_completer->isEnabled()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // F4 and Alt+Down open the list as its arrow does.
    if (KVZPopupButton::opensPopup(*event)) {
        on_toolButtonCompleter_clicked();
        event->accept();
        return;
    }
    const bool shortcut = KVZCompleterField::isShortcut(event);
    // Ctrl+E is kept from the line edit, which may have a meaning of its own for it.
    if (!shortcut)
        QLineEdit::keyPressEvent(event);
    // Shift or Ctrl pressed alone, or with a key that has no text, leaves the pop-up as it is.
    // Without this test the empty text would make closesPopup close it.
    if ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) && event->text().isEmpty() &&
        !shortcut)
        return;
    // Read only after the line edit has handled the key: "Wan" and a typed "d" give "Wand".
    const QString prefix = text();
    if (KVZCompleterField::closesPopup(event, prefix)) {
        m_completer->popup()->hide();
        return;
    }
    showPopup(prefix, shortcut);
}

void KVZCompleterLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_completer && m_completer->isEnabled())
        button->show();
    QLineEdit::focusInEvent(event);
}

void KVZCompleterLineEdit::focusOutEvent(QFocusEvent* event)
{
    button->hide();
    QLineEdit::focusOutEvent(event);
}

void KVZCompleterLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Inside the frame at the right edge. A field 200 wide and 24 high with a frame of 1 puts the
    // button at x 185 and y 2, 14 wide and 21 high, which leaves the frame's one pixel free below
    // it.
    button->setGeometry(width() - ButtonWidth - frame, frame + 1, ButtonWidth, height() - 1 - 2 * frame);
}
