/*
 * Offers the stored auto-texts of one table field in a pop-up and learns new ones from what is
 * typed there. The list lives in QSettings under group, table title and field title, while the
 * model holds the copy being shown. Changes to the list go through store(), which works on the
 * stored list, refills the model and broadcasts the write, so that other completers of the same
 * list read it again. Learning is triggered by focus loss, by a window being left or through an
 * EditedText, and ends in appendEntry(). Keys and clicks on the pop-up arrive in eventFilter(),
 * which takes, closes, deletes or passes on.
 */
#include "kvzcompleter.h"

#include "kvzautotexts.h"
#include "kvzautotextsbroadcast.h"
#include "kvzcompleterlineedit.h"
#include "kvzcompletermodel.h"
#include "kvzcompletertextedit.h"
#include "kvzkeyrules.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QTextEdit>
#include <QWindow>

KVZCompleter::KVZCompleter(int registerIndex, const QString& tableTitle, const int& tableId,
                           const QString& fieldTitle, const int& columnId, QObject* parent)
    : QCompleter(parent), m_registerIndex(registerIndex), m_tableTitle(tableTitle),
      m_fieldTitle(fieldTitle.isEmpty() ? KVZAutoTexts::SimpleColumnGroup : fieldTitle), m_tableId(tableId),
      m_columnId(columnId)
{
    KVZAutoTexts::resetToDefaults(true);
    rows = new KVZCompleterModel(this);
    setModel(rows);
    // The model has to exist by now, as this fills it. The switch read here is the one handed to
    // the parent field below.
    readSettings();
    setCaseSensitivity(Qt::CaseInsensitive);
    setCompletionMode(QCompleter::PopupCompletion);

    if (auto* lineEdit = qobject_cast<KVZCompleterLineEdit*>(parent))
        lineEdit->enableCompleter(enabled);
    else if (auto* textEdit = qobject_cast<KVZCompleterTextEdit*>(parent))
        textEdit->enableCompleter(enabled);
    popup()->installEventFilter(this);
    // The click that closes the pop-up is passed on here, not by the platform.
    popup()->setAttribute(Qt::WA_NoMouseReplay);

    auto* broadcast = KVZAutoTextsBroadcast::instance();
    connect(broadcast, &KVZAutoTextsBroadcast::listsReplaced, this, &KVZCompleter::updateStatus);
    connect(broadcast, &KVZAutoTextsBroadcast::listWritten, this, &KVZCompleter::takeUpWrite);
    connect(broadcast, &KVZAutoTextsBroadcast::windowLeft, this, &KVZCompleter::learnIfFocusedIn);
}

KVZCompleter::~KVZCompleter()
{
    // Half destroyed, this object takes up no other write.
    KVZAutoTextsBroadcast::instance()->disconnect(this);
    writeSettings(true);
}

QString KVZCompleter::settingsGroup() const
{
    return KVZAutoTexts::currentGroup() + QLatin1Char('/') + m_tableTitle;
}

void KVZCompleter::readSettings()
{
    QSettings settings;
    settings.beginGroup(settingsGroup());
    // A missing id reads as -1, so a stored -1 counts as missing too.
    m_tableIdStored = settings.value(KVZAutoTexts::TableIdKey, -1).toInt() != -1;
    settings.beginGroup(m_fieldTitle);
    enabled = settings.value(KVZAutoTexts::EnabledKey, true).toBool();
    // Remembers the switch as stored, so that store() can tell a change made here from one made
    // elsewhere.
    enabledAsRead = enabled;
    m_registerIndex = settings.value(KVZAutoTexts::RegisterIndexSettingsKey, m_registerIndex).toInt();
    m_columnIdStored = settings.value(KVZAutoTexts::ColumnIdKey, -1).toInt() != -1;
    rows->setEntries(KVZAutoTexts::readValues(settings));
}

void KVZCompleter::writeSettings(bool onlyIfModified)
{
    if (onlyIfModified && !modified)
        return;
    // Hands the stored list back unchanged, so entries written by other completers in the meantime
    // survive; ids, switch and page are written along with it.
    store([](const QStringList& stored) { return stored; });
}

// The change is applied to the list as stored now, not to the rows shown. With A, B shown but C,
// A, B stored meanwhile, learning D gives D, C, A, B and C is not lost. The settings object goes
// out of scope before the write is announced to the readers.
void KVZCompleter::store(const std::function<QStringList(QStringList)>& change)
{
    QStringList list;
    {
        QSettings settings;
        settings.beginGroup(settingsGroup());
        settings.setValue(KVZAutoTexts::TableIdKey, m_tableId);
        settings.beginGroup(m_fieldTitle);
        // A switch or page that the auto-text editor, an import or the page repair stored since
        // the read stays.
        if (enabled != enabledAsRead || !settings.contains(KVZAutoTexts::EnabledKey))
            settings.setValue(KVZAutoTexts::EnabledKey, enabled);
        if (!settings.contains(KVZAutoTexts::RegisterIndexSettingsKey))
            settings.setValue(KVZAutoTexts::RegisterIndexSettingsKey, m_registerIndex);
        settings.setValue(KVZAutoTexts::ColumnIdKey, m_columnId);
        list = KVZAutoTexts::changeValues(settings, change);
    }
    enabledAsRead = enabled;
    rows->setEntries(list);
    completer_modified = true;
    emit KVZAutoTextsBroadcast::instance()->listWritten(listName(), this);
}

void KVZCompleter::takeUpWrite(const QString& list, const QObject* writer)
{
    // The writer has already filled its rows in store(), so only the others with the same list
    // name read again.
    if (writer != this && list == listName())
        readSettings();
}

void KVZCompleter::setActive(bool on)
{
    // Saves nothing by itself; the next store() writes the switch if it differs from the one read.
    enabled = on;
    popup()->setEnabled(on);
}

void KVZCompleter::updateStatus()
{
    readSettings();
    if (auto* lineEdit = qobject_cast<KVZCompleterLineEdit*>(parent()))
        lineEdit->enableCompleter(enabled);
    else if (auto* textEdit = qobject_cast<KVZCompleterTextEdit*>(parent()))
        textEdit->enableCompleter(enabled);
}

QString KVZCompleter::entryOf(const QModelIndex& row)
{
    return row.data(KVZCompleterModel::EntryRole).toString();
}

int KVZCompleter::size() const
{
    return rows->rowCount();
}

QStringList KVZCompleter::entryList() const
{
    return rows->entries();
}

QStringList KVZCompleter::displayList() const
{
    return rows->lines();
}

void KVZCompleter::resetCompleterRegIdx(int registerIndex)
{
    QSettings settings;
    settings.beginGroup(settingsGroup());
    settings.beginGroup(m_fieldTitle);
    // Changes only the stored page; this object takes it up at its next readSettings(), and
    // store() leaves an existing page alone.
    settings.setValue(KVZAutoTexts::RegisterIndexSettingsKey, registerIndex);
}

void KVZCompleter::removeEntry(int index)
{
    if (index < 0 || index >= size())
        return;
    // The text is fetched while the index still fits. The stored list may be ordered differently
    // from the rows, so the entry is removed there by its text, not by its index. The index counts
    // entries of the model, not rows of the narrowed pop-up.
    const QString text = rows->entries().at(index);
    rows->removeEntry(index);
    store([&text](QStringList stored) {
        stored.removeOne(text);
        return stored;
    });
}

bool KVZCompleter::isTyped(const QCompleter* list, const QModelIndex& row)
{
    // Compares the whole line, not its beginning: for the typed "beton", "Beton" matches and
    // "Betonbau" does not.
    return row.data(list->completionRole())
               .toString()
               .compare(list->completionPrefix(), Qt::CaseInsensitive) == 0;
}

namespace {
// The highlight the pop-up gets as it opens or as the typing narrows it is offered, not yet
// reached: the first Down reaches it, so that the user who goes down to the first entry gets
// the first. Moved otherwise (a key, the mouse), the highlight is the user's.
class OfferedHighlight : public QObject
{
public:
    static void offer(QAbstractItemView* popup)
    {
        // Found by name because the class has no Q_OBJECT for findChild() to tell it by. A pop-up
        // keeps one such filter however often a highlight is offered.
        auto* offered = popup->findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly);
        if (!offered)
            offered = new OfferedHighlight(popup);
        static_cast<OfferedHighlight*>(offered)->standing = true;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !standing)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is let through because arrow keys may carry it; Down with another
        // modifier goes on to the list.
        if (key->key() != Qt::Key_Down || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // This Down is swallowed, so the highlight stays on row 0, say, and the next Down moves it
        // to row 1.
        standing = false;
        return true;
    }

private:
    static constexpr const char* Name = "offeredHighlight";

    explicit OfferedHighlight(QAbstractItemView* popup) : QObject(popup)
    {
        setObjectName(QLatin1String(Name));
        popup->installEventFilter(this);
        connect(popup->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { standing = false; });
    }

    bool standing = false;
};
} // namespace

void KVZCompleter::highlightTyped(QCompleter* list)
{
    const QAbstractItemModel* shown = list->completionModel();
    // The first row is the fallback when no line equals the typed text. With no rows the index is
    // invalid and nothing gets highlighted.
    QModelIndex highlighted = shown->index(0, 0);
    for (int row = 0; row < shown->rowCount(); ++row) {
        if (isTyped(list, shown->index(row, 0))) {
            highlighted = shown->index(row, 0);
            break;
        }
    }
    // Down at the last row and Up at the first keep the highlight on the rows.
    list->setWrapAround(false);
    list->popup()->setCurrentIndex(highlighted);
    // Has to follow setCurrentIndex(): moving the highlight emits currentChanged, which would end
    // the offer at once.
    OfferedHighlight::offer(list->popup());
}

bool KVZCompleter::showsExactly(const QString& text) const
{
    // Looks only at the rows offered for the current prefix and, unlike isTyped(), tells upper
    // from lower case.
    const QAbstractItemModel* shown = completionModel();
    for (int row = 0; row < shown->rowCount(); ++row) {
        if (shown->index(row, 0).data(completionRole()).toString() == text)
            return true;
    }
    return false;
}

namespace {
bool isClosingKey(const QKeyEvent& key)
{
    return kvzIsLeavingKey(&key) || key.key() == Qt::Key_Escape;
}
} // namespace

bool KVZCompleter::handlePopupKey(const QKeyEvent& key)
{
    QAbstractItemView* view = popup();
    if (!view->isVisible() || !widget() || !isClosingKey(key))
        return false;
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    // Shift+Tab can arrive as Backtab or as Tab with Shift. Going back, like Escape, closes the
    // pop-up without taking the highlighted row.
    const bool back = key.key() == Qt::Key_Backtab || (tab && (key.modifiers() & Qt::ShiftModifier));
    const QModelIndex highlighted = view->currentIndex();
    view->hide();
    // The typed text in another letter case leaves it as typed.
    if (!back && key.key() != Qt::Key_Escape && highlighted.isValid() && !isTyped(this, highlighted))
        take(highlighted);
    // The field gets Tab only after the row was taken, so it is left with the completed text.
    // Other closing keys end here and never reach the field.
    if (tab) {
        // Leaving may close a cell editor, and this object with it.
        const QPointer<KVZCompleter> alive(this);
        passingOn = true;
        QKeyEvent passed(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                         key.count());
        QApplication::sendEvent(widget(), &passed);
        if (alive)
            passingOn = false;
    }
    return true;
}

bool KVZCompleter::popupTakes(const QObject* field, const QKeyEvent& key)
{
    // Asks without changing anything, so a caller can find out beforehand whether the key belongs
    // to the open pop-up.
    const KVZCompleter* list = of(field);
    return list && list->popup()->isVisible() && isClosingKey(key);
}

KVZCompleter* KVZCompleter::of(const QObject* field)
{
    if (const auto* line = qobject_cast<const KVZCompleterLineEdit*>(field))
        return line->ownCompleter();
    if (const auto* text = qobject_cast<const KVZCompleterTextEdit*>(field))
        return text->completer();
    // A line edit with some other kind of QCompleter yields null here.
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return qobject_cast<KVZCompleter*>(line->completer());
    return nullptr;
}

void KVZCompleter::setField(QWidget* field)
{
    setWidget(field);
    watchParts();
}

void KVZCompleter::setFieldFrame(QWidget* frame)
{
    fieldFrame = frame;
    watchParts();
}

QWidget* KVZCompleter::whole() const
{
    // With a frame set, the frame and the parts inside it count as one field; otherwise the field
    // is the completer's widget alone.
    return fieldFrame ? fieldFrame.data() : widget();
}

bool KVZCompleter::holds(const QWidget* part) const
{
    const QWidget* field = whole();
    // isAncestorOf() stops at window borders, so a dialog or pop-up parented to the field is not a
    // part of it.
    return field && part && (part == field || field->isAncestorOf(part));
}

// The field itself is watched since setWidget().
void KVZCompleter::watchParts()
{
    QWidget* field = whole();
    if (!field)
        return;
    if (field != widget())
        field->installEventFilter(this);
    // Watches only children that exist now and can take the focus; parts added later need another
    // call. Repeated calls do no harm, as Qt moves a filter already installed instead of adding it
    // twice.
    for (QWidget* part : field->findChildren<QWidget*>()) {
        if (part != widget() && part->focusPolicy() != Qt::NoFocus && holds(part))
            part->installEventFilter(this);
    }
}

void KVZCompleter::learnIfLeft(const QFocusEvent& focusOut)
{
    const QWidget* field = whole();
    // A field hidden or disabled with the focus hands it on as Tab would: the program closes a
    // cell's editor, builds the views anew or locks the report, or the field's page goes (the
    // user's going to another page learns before it: KVZPageSwitchLearning).
    if (!learnsOnLeaving || kvzFocusLoss(focusOut.reason()) != KVZFocusLoss::UserLeaves || !field ||
        !field->isVisible() || !field->isEnabled())
        return;
    // During a focus-out, QApplication::focusWidget() already names the receiver. Focus moving
    // between two parts of the same field is therefore no leaving, and nothing is learned yet.
    if (!holds(QApplication::focusWidget()))
        learnFieldText();
}

void KVZCompleter::learnIfFocusedIn(const QWidget* window)
{
    // Uses the window's own focus widget, which is remembered even while the window is inactive
    // and the application's focus is elsewhere.
    if (learnsOnLeaving && holds(window->focusWidget()))
        learnFieldText();
}

KVZCompleter::EditedText::EditedText(const QWidget* root)
{
    // Keeps copies of the list's name and the text being edited under root, so that learn() can
    // run after the field is gone. With the focus outside root, or in a field that does not learn
    // on leaving, list stays unset and learn() does nothing.
    const QWidget* focus = root->window()->focusWidget();
    if (!focus || (focus != root && !root->isAncestorOf(focus)))
        return;
    for (KVZCompleter* field : root->findChildren<KVZCompleter*>()) {
        if (field->learnsOnLeaving && field->holds(focus)) {
            list = field->name();
            text = field->fieldText();
            return;
        }
    }
}

void KVZCompleter::EditedText::learn() const
{
    // A temporary completer loads the list and stores the text; its broadcast lets the living
    // completers of that list take it up.
    if (list)
        KVZCompleter(*list).appendEntry(text);
}

QString KVZCompleter::fieldText() const
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget()))
        return line->text();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget()))
        return edit->toPlainText();
    // Other widgets, or none, give an empty text, which textToLearn() turns down.
    return QString();
}

void KVZCompleter::learnFieldText()
{
    appendEntry(fieldText());
}

// As the toolkit's pop-up does: both signals, for the fields that take either.
void KVZCompleter::take(const QModelIndex& row)
{
    // The index signal carries the row of the completion model, but pathFromIndex() expects one of
    // the source model, hence the mapping.
    const auto* shown = static_cast<const QAbstractProxyModel*>(completionModel());
    emit activated(row);
    emit activated(pathFromIndex(shown->mapToSource(row)));
}

void KVZCompleter::popUpUnder(QRect rect)
{
    QAbstractItemView* view = popup();
    // Widens the pop-up to its longest line. With a line of 180, a frame of 1 and a scroll bar of
    // 17 this gives 199: a field 120 wide gets 199, one 300 wide keeps 300.
    const int widest =
        view->sizeHintForColumn(0) + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    rect.setWidth(qMax(rect.width(), widest));
    complete(rect);
}

QString KVZCompleter::textToLearn(const QString& text) const
{
    // Only the ends are trimmed; blanks inside stay. The lookup is case-sensitive, so "beton" is
    // learned beside a stored "Beton". An empty answer means there is nothing to learn.
    const QString trimmed = text.trimmed();
    if (entryList().contains(trimmed) || trimmed.simplified().isEmpty())
        return QString();
    return trimmed;
}

void KVZCompleter::appendEntry(const QString& text)
{
    const QString learned = textToLearn(text);
    if (learned.isEmpty())
        return;
    modified = true;
    // Puts the text first, so the newest entry leads. It may have been stored elsewhere since the
    // rows were read, so older copies go first: A, B, C with B learned becomes B, A, C.
    store([&learned](QStringList stored) {
        stored.removeAll(learned);
        stored.prepend(learned);
        return stored;
    });
}

// The click reaches the widget under it as the window system would have delivered it,
// so that widget takes the focus and the user's typing lands there.
void KVZCompleter::passClickOn(const QMouseEvent& press)
{
    QWidget* target = QApplication::widgetAt(press.globalPos());
    QWindow* window = target ? target->window()->windowHandle() : nullptr;
    // A click outside the application's windows has no target here and is dropped.
    if (!window)
        return;
    // Sent at once, so that the press comes before the release that follows it.
    const QPointF local = window->mapFromGlobal(press.globalPos());
    QMouseEvent replayed(QEvent::MouseButtonPress, local, local, press.screenPos(), press.button(),
                         press.buttons(), press.modifiers());
    QCoreApplication::sendEvent(window, &replayed);
}

bool KVZCompleter::eventFilter(QObject* watched, QEvent* event)
{
    // Learning does not consume the event; the focus-out continues through the filter.
    if (event->type() == QEvent::FocusOut && watched->isWidgetType() && holds(static_cast<QWidget*>(watched)))
        learnIfLeft(*static_cast<QFocusEvent*>(event));
    // The type first: popup() makes the pop-up when there is none, and making it sends events here.
    if (event->type() == QEvent::MouseButtonPress && watched == popup() && popup()->isVisible()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!popup()->rect().contains(popup()->mapFromGlobal(press->globalPos()))) {
            // Hidden before the click is passed on, because Qt sends mouse presses to an open
            // pop-up and the replayed one would come back here.
            popup()->hide();
            passClickOn(*press);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == popup() &&
        handlePopupKey(*static_cast<QKeyEvent*>(event)))
        return true;
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (event->type() != QEvent::KeyPress || watched == this || !view ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
        return QCompleter::eventFilter(watched, event);

    const QModelIndex current = view->currentIndex();
    const auto* shown = qobject_cast<QAbstractProxyModel*>(view->model());
    // Delete is consumed even with no row highlighted.
    if (!current.isValid() || !shown)
        return true;
    const int row = current.row();
    modified = true;
    // The entry of the row highlighted, also where another entry shows the same line.
    removeEntry(shown->mapToSource(current).row());
    // Keeps the highlight at the same place: after deleting row 1 of 5 it stays at row 1, after
    // deleting the last, row 4, it moves to qMin(4, 3) = 3.
    const int left = shown->rowCount();
    if (left > 0)
        view->setCurrentIndex(shown->index(qMin(row, left - 1), 0));
    return true;
}
