#include "kvzcompletertextedit.h"

#include "kvzcompleter.h"
#include "kvzcompleterfield.h"
#include "kvzdocument.h"
#include "kvzrichtextdocument.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

namespace {
constexpr int ButtonSize = 14;
}

KVZCompleterTextEdit::KVZCompleterTextEdit(QWidget* parent) : QTextEdit(parent), button(new QToolButton(this))
{
    // The mouse's way to the list, as Ctrl+E is the keyboard's: no stop of its own, so Tab
    // goes from the field to the next one and Shift+Tab comes back into the field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setArrowType(Qt::DownArrow);
    button->setCursor(Qt::ArrowCursor);
    button->resize(ButtonSize, ButtonSize);
    button->setToolTip(
        tr("Diese Funktion erlaubt das automatische Einfügen der \nTexte, die bisher in dieses "
           "Feld eingetragen wurden."));
    button->hide();
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, &KVZCompleterTextEdit::on_toolButtonCompleter_clicked);
    connect(this, &QTextEdit::cursorPositionChanged, this, &KVZCompleterTextEdit::checkCursorPosition);
}

QVariant KVZCompleterTextEdit::loadResource(int type, const QUrl& name)
{
    return KVZRichTextDocument::ownResource(type, name);
}

KVZCompleterTextEdit::~KVZCompleterTextEdit()
{
    delete m_completer;
}

void KVZCompleterTextEdit::setCompleter(KVZCompleter* completer)
{
    if (m_completer) {
        disconnect(m_completer, nullptr, this, nullptr);
        disconnect(this, nullptr, m_completer, nullptr);
    }
    m_completer = completer;
    if (!completer)
        return;
    completer->setField(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    connect(completer, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
            [this](const QModelIndex& row) { insertCompletion(KVZCompleter::entryOf(row)); });
}

void KVZCompleterTextEdit::enableCompleter(bool on)
{
    if (hasFocus())
        button->setVisible(on);
    if (m_completer)
        m_completer->setActive(on);
}

QString KVZCompleterTextEdit::textUnderCursor() const
{
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    cursor.select(QTextCursor::WordUnderCursor);
    return cursor.selectionStart() == position ? QString() : cursor.selectedText();
}

int KVZCompleterTextEdit::frameWidth() const
{
    return button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

int KVZCompleterTextEdit::scrollBarWidth() const
{
    return verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
}

bool KVZCompleterTextEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button && (event->type() == QEvent::ShowToParent ||
                              event->type() == QEvent::HideToParent || event->type() == QEvent::Resize))
        keepTextClearOfButton();
    return QTextEdit::eventFilter(watched, event);
}

// While the button shows, the text's room ends left of it, so that no wrapped line runs
// under it. Its places lie within the button's width and frame left of the scroll bar
// (two pixels more after a resize).
void KVZCompleterTextEdit::keepTextClearOfButton()
{
    const int room = button->width() + qMax(0, frameWidth() - QFrame::frameWidth()) + 2;
    setViewportMargins(0, 0, button->isVisibleTo(this) ? room : 0, 0);
}

void KVZCompleterTextEdit::checkCursorPosition()
{
    if (!hasFocus())
        return;
    button->move(width() - button->width() - frameWidth() - scrollBarWidth(), frameWidth() + 1);
    if (cursorRect().intersects(button->geometry()))
        button->hide();
    else if (m_completer && m_completer->isEnabled())
        button->show();
}

void KVZCompleterTextEdit::insertCompletion(const QString& entry)
{
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    cursor.setPosition(cursor.block().position());
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    cursor.insertText(entry);
    setTextCursor(cursor);
}

void KVZCompleterTextEdit::showPopup()
{
    m_completer->popUpUnder(cursorRect());
}

void KVZCompleterTextEdit::on_toolButtonCompleter_clicked(bool)
{
    if (!m_completer || !m_completer->isEnabled())
        return;
    if (m_completer->size() == 0) {
        KVZCompleterField::explainEmptyList(this);
        return;
    }
    const QString word = textUnderCursor();
    if (word != m_completer->completionPrefix()) {
        m_completer->setCompletionPrefix(word);
        m_completer->highlightTyped();
    }
    showPopup();
}

void KVZCompleterTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_completer || !m_completer->isEnabled()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // A key that reaches the field while its pop-up is open acts as in the pop-up.
    if (m_completer->handlePopupKey(*event)) {
        event->accept();
        return;
    }
    // Passed on from the pop-up, Tab types no tab character and Backtab goes on to leave the
    // field, as it does here without the pop-up.
    if (m_completer->isPassingOn()) {
        event->setAccepted(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    const bool shortcut = KVZCompleterField::isShortcut(event);
    if (!shortcut)
        QTextEdit::keyPressEvent(event);
    const QString prefix = toPlainText().trimmed();
    if (KVZCompleterField::closesPopup(event, prefix)) {
        m_completer->popup()->hide();
        return;
    }
    if (prefix != m_completer->completionPrefix() || prefix.isEmpty()) {
        // A very long field text stops narrowing the list.
        if (m_completer->completionPrefix().size() < MaxPrefixLength)
            m_completer->setCompletionPrefix(prefix);
        m_completer->highlightTyped();
    }
    // An entry that is already typed in full needs no pop-up unless Ctrl+E asks for it.
    if (!shortcut && m_completer->showsExactly(prefix)) {
        m_completer->popup()->hide();
        return;
    }
    showPopup();
}

void KVZCompleterTextEdit::focusInEvent(QFocusEvent* event)
{
    if (m_completer && m_completer->isEnabled() && button->isHidden()) {
        button->move(width() - button->width() - frameWidth(), frameWidth() + 1);
        button->show();
    }
    QTextEdit::focusInEvent(event);
}

void KVZCompleterTextEdit::focusOutEvent(QFocusEvent* event)
{
    button->hide();
    QTextEdit::focusOutEvent(event);
}

void KVZCompleterTextEdit::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    const int scroll = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() + 2 : 0;
    button->move(width() - button->width() - frameWidth() - scroll, frameWidth() + 1);
}
