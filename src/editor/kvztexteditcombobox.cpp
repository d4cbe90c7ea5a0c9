#include "kvztexteditcombobox.h"

#include "kvzcombolistkeys.h"
#include "kvzintmodel.h"
#include "kvzkeyrules.h"
#include "kvzlog.h"
#include "kvztexteditcomboboxlistview.h"
#include "kvztexteditcomboboxtextedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextCursor>
#include <QToolButton>

KVZTextEditComboBox::KVZTextEditComboBox(KVZTableView* view, QWidget* parent, bool showHint)
    : QWidget(parent), m_view(view), m_parent(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);

    m_model = new KVZIntModel(this);

    m_textEdit = new KVZTextEditComboBoxTextEdit(this);
    m_textEdit->setFocusPolicy(Qt::StrongFocus);
    m_textEdit->installEventFilter(this);
    if (showHint)
        m_textEdit->setToolTip(longToolTip());
    m_textEdit->setShowToolTip(true);
    // The picker opened by a key or a click types into its description.
    setFocusProxy(m_textEdit);

    m_listView = new KVZTextEditComboBoxListView(this);
    m_listView->setModel(m_model);
    m_listView->installEventFilter(this);
    m_listView->setToolTip(tr("Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll."));
    m_listView->hide();

    connect(m_textEdit->openButton(), &QToolButton::clicked, this,
            &KVZTextEditComboBox::slot_tbOpenBoxClicked);
    connect(m_listView, &QAbstractItemView::clicked, this, &KVZTextEditComboBox::slot_itemClicked);
    connect(m_textEdit, &KVZTextEditComboBoxTextEdit::textModifiedByUser, this,
            &KVZTextEditComboBox::chooseTyped);
}

QString KVZTextEditComboBox::longToolTip()
{
    return tr(
        "<p style='white-space:pre'><b>Ein Foto einem vorhandenen Mangel zuordnen:</b><br>Wählen Sie "
        "einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.<br><br><b>Die Zuordnung "
        "wieder aufheben:</b><br>Löschen Sie den Text im Feld Mängelbeschreibung.<br><br><b>Einen neuen "
        "Mangel erfassen:</b><br>Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen "
        "Mangel zugeordnet.<br><br><b>Die Mängelbeschreibung ändern:</b><br>Ändern Sie den "
        "Mängelbeschreibungstext.<br>Der Mängelbeschreibungstext wird im Mangel<br>und bei allen dem "
        "Mangel zugeordneten Fotos geändert.");
}

void KVZTextEditComboBox::addItem(const QString& text, int id)
{
    if (!text.trimmed().isEmpty())
        m_model->addItem(text, id);
}

void KVZTextEditComboBox::setText(const QString& text)
{
    m_textEdit->setPlainText(text);
    m_textEdit->moveCursor(QTextCursor::End);
}

QString KVZTextEditComboBox::currentText() const
{
    return m_textEdit->toPlainText();
}

QStringList KVZTextEditComboBox::getLvModelStringList() const
{
    return m_model->getStringList();
}

void KVZTextEditComboBox::selectRow(const QModelIndex& index)
{
    m_listView->setCurrentIndex(index);
}

bool KVZTextEditComboBox::setCurrentId(const QString& text)
{
    const int id = m_model->idOfTyped(text);
    return id != -1 && setCurrentId(id);
}

void KVZTextEditComboBox::chooseTyped()
{
    const QModelIndex chosen = m_model->indexById(m_currentId);
    if (!chosen.isValid() || chosen.data().toString() != currentText())
        setCurrentId(currentText());
}

bool KVZTextEditComboBox::setCurrentId(int id)
{
    const QModelIndex index = m_model->indexById(id);
    if (!index.isValid()) {
        m_currentId = -1;
        return false;
    }
    selectRow(index);
    m_currentId = id;
    setText(index.data(Qt::DisplayRole).toString());
    return true;
}

void KVZTextEditComboBox::placeOver(const QPoint& cell, const QSize& field)
{
    cellAt = cell;
    m_textEdit->resize(field);
    m_listView->resize(2 * field);
    place();
}

void KVZTextEditComboBox::place()
{
    const QSize shown = m_listView->isHidden() ? m_textEdit->size() : m_listView->size();
    resize(shown);
    QPoint at = m_parent ? m_parent->mapToGlobal(cellAt) : cellAt;
    if (const QScreen* screen = m_parent ? m_parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        if (at.y() + shown.height() > area.bottom() + 1)
            at.ry() -= shown.height();
        at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - shown.width())));
    }
    move(at);
}

void KVZTextEditComboBox::slot_tbOpenBoxClicked()
{
    if (m_model->rowCount() == 0)
        return;
    highlightByKeys = false;
    m_listView->move(0, 0);
    m_listView->show();
    m_listView->setFocus();
}

void KVZTextEditComboBox::slot_itemClicked(const QModelIndex& index)
{
    m_currentId = index.data(Qt::UserRole).toInt();
    setText(index.data(Qt::DisplayRole).toString());
    m_textEdit->setFocus();
    m_listView->hide();
}

bool KVZTextEditComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (watched == this)
            return true;
        if (watched == m_textEdit) {
            qCDebug(kvzLog) << "Tooltip";
            if (!m_textEdit->showToolTip())
                return true;
            m_textEdit->setShowToolTip(false);
            return false;
        }
    }
    if (watched == m_listView && event->type() == QEvent::KeyPress &&
        listKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == m_listView && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        place();
    if (watched == m_textEdit && event->type() == QEvent::KeyPress) {
        // Tab, Backtab and the keypad's Enter end the editing as in any cell; the field
        // would type them. Whoever watches the picker (the item delegate) takes them.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Enter) {
            QKeyEvent forwarded(*key);
            QApplication::sendEvent(this, &forwarded);
            return true;
        }
    }
    if (watched == m_textEdit && event->type() == QEvent::FocusOut && !m_textEdit->spellCheckBusy) {
        // Whoever watches the picker (the item delegate) learns that the editing ended.
        QFocusEvent focusOut(QEvent::FocusOut, static_cast<QFocusEvent*>(event)->reason());
        QApplication::sendEvent(this, &focusOut);
    }
    return QWidget::eventFilter(watched, event);
}

void KVZTextEditComboBox::closeList()
{
    m_textEdit->setFocus();
    m_listView->hide();
}

// Return chooses the highlighted deficiency as a click does; Escape, F4, Alt+Up, Alt+Down and
// Ctrl+E close the list. Tab and Backtab close it and leave the cell, with the deficiency the
// cursor keys went to, else with the description as it stands; a typed key closes it and goes
// into the description.
bool KVZTextEditComboBox::listKey(const QKeyEvent& key)
{
    const bool altUp = key.key() == Qt::Key_Up && (key.modifiers() & Qt::AltModifier);
    if (KVZTextEditComboBoxTextEdit::opensList(key) || altUp) {
        closeList();
        return true;
    }
    if (KVZComboListKeys::movesHighlight(key)) {
        highlightByKeys = true;
        return false;
    }
    const QModelIndex highlighted = m_listView->currentIndex();
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (highlighted.isValid())
            slot_itemClicked(highlighted);
        else
            closeList();
        return true;
    case Qt::Key_Escape:
        closeList();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (highlightByKeys && highlighted.isValid())
            slot_itemClicked(highlighted);
        else
            closeList();
        QKeyEvent forwarded(key);
        QApplication::sendEvent(this, &forwarded);
        return true;
    }
    default:
        break;
    }
    if (!kvzIsTypedKey(&key))
        return false;
    closeList();
    QKeyEvent typed(key);
    QApplication::sendEvent(m_textEdit, &typed);
    return true;
}

// A window of its own over the cell: the window manager need not give it the keyboard, so
// it asks for it (the table gives it back to its window as the editing ends).
void KVZTextEditComboBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    place();
    activateWindow();
}

// The toolkit closes the list the typing opened as the window takes the keyboard.
void KVZTextEditComboBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() == this &&
        m_listView->isHidden())
        m_textEdit->offerAgain();
}
