// How cells are painted, and how cell editors are placed, kept open and left by the keys.
#include "kvzitemdelegate.h"

#include "ckzcompanycombobox.h"
#include "kvzallentrytablemodel.h"
#include "kvzbuttonrole.h"
#include "kvzcombolistkeys.h"
#include "kvzcompleter.h"
#include "kvzctrltab.h"
#include "kvzdateedit.h"
#include "kvzdatetext.h"
#include "kvzdocument.h"
#include "kvzfilelineedit.h"
#include "kvzheldclick.h"
#include "kvzinvalidvalue.h"
#include "kvzkeyrules.h"
#include "kvzlog.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztexteditcombobox.h"
#include "kvztimeedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {
using K = KVZItemDelegate;
constexpr int MaxEditorHeight = 100;

bool isMultiLineKind(int kind)
{
    switch (kind) {
    case K::EditorMeasureDescription:
    case K::EditorMaterial:
    case K::EditorObstruction:
    case K::EditorDeficiency:
    case K::EditorDelay:
    case K::EditorAcceptance:
    case K::EditorAuxiliaryService:
    case K::EditorDirective:
    case K::EditorAttendeeComment:
    case K::EditorWorkforceComment:
    case K::EditorTelephoneNotice:
    case K::EditorConcern:
    case K::EditorDeficiencyDescription:
        return true;
    default:
        return false;
    }
}

void shade(QPainter* painter, const QStyleOptionViewItem& option)
{
    painter->fillRect(option.rect, option.palette.brush(QPalette::Midlight));
}

// Background, selection and focus frame of a completed option, without text.
void drawBackground(QPainter* painter, const QStyleOptionViewItem& option)
{
    QStyleOptionViewItem background = option;
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
}

QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

QColor textColor(const QStyleOptionViewItem& option)
{
    return option.palette.color(colorGroup(option), (option.state & QStyle::State_Selected)
                                                        ? QPalette::HighlightedText
                                                        : QPalette::Text);
}

// The style draws the current cell's focus frame in a shade of the selection colour, which
// a selected row hides. This frame is drawn over whatever the cell painted, in the selected
// text's colour inside a line of the text colour, so that it shows on the selection and on a
// cell that painted its own background.
class CurrentCellFrame
{
public:
    CurrentCellFrame(QPainter* painter, const QStyleOptionViewItem& option) : painter(painter), option(option)
    {
    }
    ~CurrentCellFrame()
    {
        const QStyle::State both = QStyle::State_HasFocus | QStyle::State_Selected;
        if ((option.state & both) != both || option.rect.width() < 4 || option.rect.height() < 4)
            return;
        painter->save();
        painter->setBrush(Qt::NoBrush);
        const QRect outer = option.rect.adjusted(0, 0, -1, -1);
        painter->setPen(option.palette.color(colorGroup(option), QPalette::Text));
        painter->drawRect(outer);
        painter->setPen(option.palette.color(colorGroup(option), QPalette::HighlightedText));
        painter->drawRect(outer.adjusted(1, 1, -1, -1));
        painter->restore();
    }
    CurrentCellFrame(const CurrentCellFrame&) = delete;
    CurrentCellFrame& operator=(const CurrentCellFrame&) = delete;

private:
    QPainter* painter;
    const QStyleOptionViewItem& option;
};

bool lockedReport(KVZSqlTableModel* model, int row)
{
    KVZDocument* document = model->getDocument();
    KVZSqlTableModel* reports = document ? document->modelEntryAll() : nullptr;
    if (!reports)
        return false;
    if (reports == model)
        return model->data(row, QStringLiteral("locked"), Qt::EditRole).toBool();
    const int id = model->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
    return reports->dataById(id, QStringLiteral("locked"), Qt::EditRole).toBool();
}
} // namespace

void KVZItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const CurrentCellFrame frame(painter, option);
    const int kind = editorTypes.value(index.column(), EditorDefault);
    QStyleOptionViewItem opt = option;
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    KVZSqlTableModel* table = kvzModel(index.model());
    const QVariant value = index.data(Qt::EditRole);
    QStyleOptionViewItem full = option;
    initStyleOption(&full, index);

    if (kind == EditorImageCount) {
        if (!editable)
            shade(painter, option);
        if (table && value.toInt() == 0) {
            drawBackground(painter, full);
            return;
        }
        QStyleOptionViewItem count = option;
        count.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        count.decorationAlignment = Qt::AlignHCenter | Qt::AlignTop;
        count.decorationPosition = QStyleOptionViewItem::Right;
        count.decorationSize = QSize(12, 12);
        QStyledItemDelegate::paint(painter, count, index);
        return;
    }
    if (kind == EditorDate || kind == EditorProgressDate) {
        painter->save();
        if (!editable)
            shade(painter, option);
        drawBackground(painter, full);
        painter->setPen(textColor(option));
        painter->drawText(option.rect, int(option.displayAlignment), KVZDateText::of(value.toDate()));
        painter->restore();
        return;
    }
    if (kind == EditorTime) {
        const QTime time = value.toTime();
        if (time.hour() == 0 && time.minute() == 0) {
            painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
            return;
        }
    }
    if (kind == EditorOperatingTime || kind == EditorDowntime) {
        const int minutes = value.toInt();
        const QString text =
            minutes != 0 ? durationText(minutes) : (editable ? QStringLiteral("hh:mm") : QString());
        painter->save();
        if (!editable)
            shade(painter, option);
        drawBackground(painter, full);
        painter->setPen(minutes == 0 ? option.palette.color(colorGroup(option), QPalette::Light)
                                     : textColor(option));
        painter->drawText(option.rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignTop, text);
        painter->restore();
        return;
    }
    if (table && table->tableName() == QLatin1String("entry")) {
        const int row = index.row();
        if (lockedReport(table, row))
            shade(painter, option);
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    if (!editable || kind == EditorNone || kind == EditorDocumentOpenOnly)
        shade(painter, option);
    if (isMultiLineKind(kind) || kind == EditorDeficiencyPicker) {
        drawBackground(painter, full);
        painter->save();
        painter->setPen(textColor(option));
        painter->drawText(option.rect, Qt::AlignTop | Qt::AlignLeft, index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    if (kind == EditorBreaks)
        opt.displayAlignment = Qt::AlignRight | Qt::AlignTop;
    QStyledItemDelegate::paint(painter, opt, index);
}

QString KVZItemDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.type() == QVariant::Double)
        return QLocale().toString(value.toDouble(), 'f', 2);
    if (value.type() == QVariant::Date)
        return KVZDateText::of(value.toDate());
    return QStyledItemDelegate::displayText(value, locale);
}

void KVZItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const int kind = hasKind(index) ? int(editorTypes.value(index.column())) : -1;
    const QRect cell = option.rect;
    if (isMultiLineKind(kind) || kind == EditorDescription) {
        QWidget* parent = editor->parentWidget();
        const int parentHeight = parent ? parent->height() : cell.height() * 4;
        const int parentWidth = parent ? parent->width() : cell.width();
        editor->move(cell.topLeft());
        int w = cell.width();
        const int h = qMin(qMin(cell.height() * 4, MaxEditorHeight), parentHeight - 2);
        if (editor->x() + w > parentWidth)
            w = parentWidth - editor->x();
        if (editor->y() + h > parentHeight)
            editor->move(editor->x(), parentHeight - h);
        editor->resize(w, h);
        return;
    }
    if (auto* picker = qobject_cast<KVZTextEditComboBox*>(editor)) {
        picker->placeOver(cell.topLeft(), QSize(cell.width(), qMin(cell.height() * 4, MaxEditorHeight)));
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

bool KVZItemDelegate::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (auto* file = qobject_cast<KVZFileLineEdit*>(object); file && file->busy && type != QEvent::Paint)
        return false;
    if (auto* time = qobject_cast<KVZTimeEdit*>(object); time && time->isPickerOpen())
        return false;
    // A key that closes the cell's open auto-text pop-up goes to it first: Escape closes only
    // the pop-up, and a key that leaves the cell takes the pop-up's entry with it.
    if (type == QEvent::KeyPress && KVZCompleter::popupTakes(object, *static_cast<QKeyEvent*>(event)))
        return false;
    // So does a key that reaches a box while its list is open: Tab takes the entry reached.
    if (type == QEvent::KeyPress && KVZComboListKeys::listIsOpen(object))
        return false;
    if (auto* date = qobject_cast<KVZDateEdit*>(object);
        date && type == QEvent::FocusOut && date->calendar() && date->calendar()->isVisible())
        return false;
    if (auto* picker = qobject_cast<CKzCompanyComboBox*>(object);
        picker && picker->isDialogOpen() && type == QEvent::FocusOut) {
        qCDebug(kvzLog) << "Focus out " << type << " geblockt";
        return false;
    }
    // The refusal warning takes the focus; the editor keeps the text as typed (a spin
    // box would go back to its previous value) and waits for the correction.
    if (warningOpen && type == QEvent::FocusOut)
        return true;
    const bool keyPress = type == QEvent::KeyPress;
    const int key = keyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (object->inherits("QTextEdit") && keyPress && key == Qt::Key_Return)
        return false;
    if (auto* spell = qobject_cast<KVZSpellCheckerCompleterTextEdit*>(object)) {
        if (type == QEvent::FocusOut && spell->spellCheckBusy)
            return false;
        const bool description = spell->tableName == QLatin1String("entry_progress") &&
                                 spell->fieldName == QLatin1String("description");
        if (keyPress && description && !lastEditedText.isEmpty()) {
            if (key == Qt::Key_Tab)
                return true;
            if (key == Qt::Key_Escape) {
                const QModelIndex cell = spell->modelIndex;
                if (cell.isValid() && lastEditedModel)
                    lastEditedModel->setData(cell, lastEditedText, Qt::EditRole);
                lastEditedText.clear();
                lastEditedModel = nullptr;
            }
        }
    }
    // Shift+Tab goes back from every editor, as Backtab does.
    if (keyPress && key == Qt::Key_Tab && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, static_cast<QKeyEvent*>(event)->modifiers());
        QApplication::sendEvent(object, &back);
        return true;
    }
    // Another window, a pop-up or a menu taking the focus leaves the editor open with its
    // text, which the toolkit would write or drop: the typing goes on when it comes back.
    if (kvzFocusPasses(event))
        return true;
    if (auto* editor = qobject_cast<QWidget*>(object)) {
        // Only a key or the focus leaving can end the editing.
        if ((keyPress || type == QEvent::FocusOut) && refusesInput(editor))
            return refuseInput(editor, event);
        // The user leaving the cell ends the editing: a key that closes it (the focus goes only
        // after, by the program's doing, which the cell's list does not take for a leave), or the
        // focus going elsewhere (the cell closes before the list sees the field go).
        if (KVZCompleter* list = KVZCompleter::of(editor)) {
            if (keyPress && kvzIsLeavingKey(static_cast<QKeyEvent*>(event)))
                list->learnFieldText();
            else if (type == QEvent::FocusOut)
                list->learnIfLeft(*static_cast<QFocusEvent*>(event));
        }
        if (keyPress && KVZCtrlTab::is(*static_cast<QKeyEvent*>(event)))
            return leaveByCtrlTab(editor, static_cast<QKeyEvent*>(event));
        if (keyPress && object->inherits("QTextEdit") &&
            leaveTextEdit(editor, static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool KVZItemDelegate::leaveTextEdit(QWidget* editor, const QKeyEvent* key)
{
    EndEditHint hint = NoHint;
    if (key->key() == Qt::Key_Backtab)
        hint = EditPreviousItem;
    else if (key->key() == Qt::Key_Tab)
        hint = EditNextItem;
    else if (key->key() == Qt::Key_Enter)
        hint = SubmitModelCache;
    else
        return false;
    reopenAsked = false;
    emit commitData(editor);
    emit closeEditor(editor, reopenAsked ? NoHint : hint);
    return true;
}

// The cell written and closed, the key goes on from its table (KVZTableView::keyPressEvent):
// to another page of the report or to the next field.
bool KVZItemDelegate::leaveByCtrlTab(QWidget* editor, const QKeyEvent* key)
{
    const QPointer<QWidget> view = editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
    reopenAsked = false;
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
    if (view && !reopenAsked) {
        QKeyEvent again(*key);
        QApplication::sendEvent(view, &again);
    }
    return true;
}

// The keys that would commit, and the user going elsewhere (a click, Tab, a mnemonic; a
// button that takes the text among them), keep the editor open with the text and the
// focus, and a click does not go on. A button that leaves the input (Cancel) and the
// program closing the editor close it, and the cell keeps its value. Either way the user
// is told.
bool KVZItemDelegate::refuseInput(QWidget* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (kvzIsLeavingKey(static_cast<QKeyEvent*>(event))) {
            QScopedValueRollback<bool> open(warningOpen, true);
            KVZInvalidValue::warn(editor);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        QWidget* target = QApplication::focusWidget();
        for (const QWidget* w = target; w; w = w->parentWidget()) {
            if (w == editor)
                return false; // the focus moved within the editor
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (kvzFocusLoss(reason) == KVZFocusLoss::UserLeaves && !KVZButtonRole::leavesInput(target)) {
            QScopedValueRollback<bool> open(warningOpen, true);
            KVZInvalidValue::warn(editor);
            editor->setFocus(reason);
            if (reason == Qt::MouseFocusReason)
                KVZHeldClick::holdPress();
            return true;
        }
        emit closeEditor(editor, NoHint);
        QScopedValueRollback<bool> open(warningOpen, true);
        KVZInvalidValue::warn(editor);
        return false;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
