/*
 * Fills the mapped widgets from one model row and writes the user's changes back field by field.
 * setCurrentRow() fills the fields through populate(), which also records what each filled field
 * then shows; commit() compares a field with that record and with the model and writes only real
 * differences. A write comes back as the model's dataChanged signal and refills the columns it
 * names, which renews the record. With automatic writing the event filter calls commit() when a
 * field loses the focus, and holds a field with a refused text. Set the model first, then map the
 * columns, then choose the row.
 */
#include "kvzdatawidgetmapper.h"

#include "kvzcaret.h"
#include "kvzheldclick.h"
#include "kvzhtmlnesting.h"
#include "kvzinvalidvalue.h"
#include "kvzitemdelegate.h"
#include "kvzkeyrules.h"
#include "kvzrichtextdocument.h"
#include "kvzsqltablemodel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {
const QByteArray HtmlProperty = QByteArrayLiteral("html");

// An empty value of the same type: "" for texts, a null date or time, false.
QVariant emptyLike(const QVariant& value)
{
    return QVariant(value.userType(), nullptr);
}
} // namespace

KVZDataWidgetMapper::KVZDataWidgetMapper(QObject* parent) : QObject(parent) {}

// Replacing a model drops the mapping, also when the same model is set again. The current row
// keeps its number and is checked only at its next use.
void KVZDataWidgetMapper::setModel(KVZSqlTableModel* m)
{
    if (model) {
        disconnect(model, &QAbstractItemModel::dataChanged, this,
                   &KVZDataWidgetMapper::slot_model_dataChanged);
        clearMapping();
    }
    model = m;
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &KVZDataWidgetMapper::slot_model_dataChanged);
}

void KVZDataWidgetMapper::clearMapping()
{
    for (const QPointer<QWidget>& widget : qAsConst(widgetMap))
        if (widget)
            widget->removeEventFilter(this);
    widgetMap.clear();
    propertyMap.clear();
    shownValues.clear();
}

void KVZDataWidgetMapper::addMapping(QWidget* widget, int column, const QByteArray& property)
{
    const QPointer<QWidget> earlier = widgetMap.value(column);
    widgetMap.insert(column, widget);
    propertyMap.insert(column, property);
    // The map already holds the new widget here, so isMapped() finds the earlier one only under
    // another column, where it still needs the filter.
    if (earlier && earlier != widget && !isMapped(earlier))
        earlier->removeEventFilter(this);
    widget->installEventFilter(this);
}

void KVZDataWidgetMapper::addMapping(QWidget* widget, const QString& column, const QByteArray& property)
{
    addMapping(widget, model ? model->fieldIndex(column) : -1, property);
}

bool KVZDataWidgetMapper::isValidRow(int row)
{
    if (!model || row < 0)
        return false;
    // A toolkit SQL model may have loaded only part of its rows, and rowCount() counts just those;
    // without the fetch a valid row further down could be turned away.
    model->fetch_all();
    return row < model->rowCount();
}

// Rows can vanish between two calls, so the methods working on the current row ask here first. A
// lost row becomes -1 without a signal and without emptying the fields; submit() and revert()
// empty them themselves.
int KVZDataWidgetMapper::checkedRow()
{
    if (!isValidRow(currentRow_))
        currentRow_ = -1;
    return currentRow_;
}

// Emits the signal also when the row is the same as before. Nothing is written first: the input
// still in the fields is overwritten, so whoever wants to keep it calls submit() before.
bool KVZDataWidgetMapper::setCurrentRow(int row)
{
    if (!isValidRow(row)) {
        currentRow_ = -1;
        populateEmpty();
        return false;
    }
    currentRow_ = row;
    populate(row, -1, -1);
    emit currentRowChanged(row);
    return true;
}

int KVZDataWidgetMapper::currentRow()
{
    return checkedRow();
}

bool KVZDataWidgetMapper::submit()
{
    if (checkedRow() < 0) {
        populateEmpty();
        return false;
    }
    return commit(currentRow_);
}

bool KVZDataWidgetMapper::revert()
{
    if (checkedRow() < 0) {
        populateEmpty();
        return false;
    }
    return populate(currentRow_, -1, -1);
}

bool KVZDataWidgetMapper::toFirst()
{
    return setCurrentRow(0);
}

bool KVZDataWidgetMapper::toLast()
{
    // An empty model gives 0 - 1 = -1, which setCurrentRow() answers by emptying the fields.
    return setCurrentRow(model ? (model->fetch_all(), model->rowCount() - 1) : -1);
}

bool KVZDataWidgetMapper::toNext()
{
    const int row = checkedRow();
    // Wraps around: with 3 rows, row 1 goes to 2 and row 2 back to 0. Without a current row the
    // test ends before it uses the model, which may be null.
    if (row < 0 || row >= model->rowCount() - 1)
        return setCurrentRow(0);
    return setCurrentRow(row + 1);
}

bool KVZDataWidgetMapper::toPrevious()
{
    const int row = checkedRow();
    if (row > 0)
        return setCurrentRow(row - 1);
    return toLast();
}

// A bound of -1 is open, so (-1, -1) fills the whole row.
bool KVZDataWidgetMapper::populate(int row, int firstColumn, int lastColumn)
{
    if (!isValidRow(row))
        return false;
    for (auto it = widgetMap.cbegin(); it != widgetMap.cend(); ++it) {
        const int column = it.key();
        if (!it.value() || (firstColumn != -1 && column < firstColumn) ||
            (lastColumn != -1 && column > lastColumn))
            continue;
        const QByteArray& property = propertyMap.value(column);
        QVariant value = model->data(model->index(row, column), Qt::EditRole);
        if (property == HtmlProperty)
            value = KVZHtmlNesting::flatten(value.toString());
        it.value()->setProperty(property, value);
        // As the field shows it: a time without its seconds, a formatted text as the editor
        // writes it.
        shownValues.insert(column, it.value()->property(property));
    }
    return true;
}

void KVZDataWidgetMapper::populateEmpty()
{
    shownValues.clear();
    for (auto it = widgetMap.cbegin(); it != widgetMap.cend(); ++it) {
        if (!it.value())
            continue;
        const QByteArray& property = propertyMap.value(it.key());
        // The type comes from the field itself, as there is no row to read it from.
        it.value()->setProperty(property, emptyLike(it.value()->property(property)));
    }
}

// True says that the row exists, not that something was written. A field with a refused text is
// passed over; refusedField() finds it.
bool KVZDataWidgetMapper::commit(int row)
{
    if (!isValidRow(row))
        return false;
    for (auto it = widgetMap.cbegin(); it != widgetMap.cend(); ++it) {
        QWidget* widget = it.value();
        if (!widget || KVZItemDelegate::refusesInput(widget))
            continue;
        const int column = it.key();
        const QByteArray& property = propertyMap.value(column);
        const QModelIndex index = model->index(row, column);
        QVariant value = widget->property(property);
        // A stored 08:15:30 in a field without seconds reads back as 08:15:00. That differs from
        // the model but equals the record, so nothing is written and the seconds survive.
        if (value == model->data(index, Qt::EditRole) || isAsShown(column, value))
            continue;
        if (property == HtmlProperty && KVZRichTextDocument::plainText(value.toString()).isEmpty())
            value = QString(QLatin1String(""));
        // The model's change fills the field again, which would put its caret at one end.
        const KVZCaret caret(widget);
        model->setData(index, value, Qt::EditRole);
        caret.restore(widget);
    }
    return true;
}

bool KVZDataWidgetMapper::hasChangedField() const
{
    for (auto it = widgetMap.cbegin(); it != widgetMap.cend(); ++it) {
        const auto shown = shownValues.constFind(it.key());
        if (it.value() && shown != shownValues.cend() &&
            it.value()->property(propertyMap.value(it.key())) != *shown)
            return true;
    }
    return false;
}

bool KVZDataWidgetMapper::isAsShown(int column, const QVariant& value) const
{
    const auto shown = shownValues.constFind(column);
    return shown != shownValues.cend() && *shown == value;
}

int KVZDataWidgetMapper::columnOf(const QObject* object) const
{
    for (auto it = widgetMap.cbegin(); it != widgetMap.cend(); ++it)
        if (it.value() && it.value() == object)
            return it.key();
    return -1;
}

bool KVZDataWidgetMapper::isMapped(QObject* object) const
{
    return columnOf(object) >= 0;
}

bool KVZDataWidgetMapper::holdRefused(QWidget* widget, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            const int column = columnOf(widget);
            // Refilling just this column replaces the refused text and leaves the input in the
            // other fields alone.
            populate(checkedRow(), column, column);
            return true;
        }
        if (!kvzIsLeavingKey(key))
            return false;
        KVZInvalidValue::warn(widget);
        return true;
    }
    if (event->type() != QEvent::FocusOut)
        return false;
    // Only the user leaves the field. Another window, a pop-up or a menu taking the focus
    // lets the text wait, and so does the program, which asks the report editor first
    // (KVZEntryWidget keeps its report and tells the user).
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (kvzFocusLoss(reason) != KVZFocusLoss::UserLeaves || widget->isAncestorOf(QApplication::focusWidget()))
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    KVZInvalidValue::warn(widget);
    if (reason == Qt::MouseFocusReason)
        KVZHeldClick::holdPress();
    return true;
}

QWidget* KVZDataWidgetMapper::refusedField() const
{
    for (const QPointer<QWidget>& widget : widgetMap) {
        if (widget && KVZItemDelegate::refusesInput(widget))
            return widget;
    }
    return nullptr;
}

bool KVZDataWidgetMapper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::FocusOut && type != QEvent::KeyPress) || submitPolicy_ != SUBMIT_AUTO ||
        !isMapped(watched))
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (KVZItemDelegate::refusesInput(widget) && holdRefused(widget, event))
        return true;
    // Another window, a pop-up or a menu taking the focus writes nothing: the text may be
    // half typed ("7.3" on the way to "7.30").
    if (type == QEvent::FocusOut &&
        kvzFocusLoss(static_cast<QFocusEvent*>(event)->reason()) != KVZFocusLoss::Passing) {
        // Also reached by a refused field that holdRefused() let go: the rest of the row is
        // written, the refused text is not.
        const int row = checkedRow();
        if (row >= 0)
            commit(row);
    }
    return QObject::eventFilter(watched, event);
}

void KVZDataWidgetMapper::slot_model_dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const int row = checkedRow();
    if (row < 0 || row < topLeft.row() || row > bottomRight.row())
        return;
    // Only the reported columns are refilled. commit() writes one field at a time, and filling the
    // whole row after each write would overwrite input it has not reached yet.
    populate(row, topLeft.column(), bottomRight.column());
}
