/*
 * Chooses and builds the editor for a table cell from the kind registered for its column, and
 * decides which cells open or refuse typing. createEditor asks opensEditor first, then tries
 * createKindEditor and falls back to createDefaultEditor, so a kind without an editor of its own
 * still gets the standard one. Keys typed on a computed or locked cell go through editorEvent to
 * refuseKey, which beeps and shows the reason. Kinds must be registered with setEditorType before
 * they have any effect, and they count only for models that kvzModel can resolve.
 */
#include "kvzitemdelegate.h"

#include "ckzcompanycombobox.h"
#include "ckzshared.h"
#include "kvzcheckedspinbox.h"
#include "kvzcombolistkeys.h"
#include "kvzcompleter.h"
#include "kvzcompleterlineedit.h"
#include "kvzdateedit.h"
#include "kvzdocument.h"
#include "kvzfilelineedit.h"
#include "kvzinvalidvalue.h"
#include "kvzkeyrules.h"
#include "kvznumberbox.h"
#include "kvzshellhooks.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztexteditcombobox.h"
#include "kvztimeedit.h"
#include "kvzworkshift.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSpinBox>
#include <limits>

QString KVZItemDelegate::lastEditedText;
// A guarded pointer, which turns null by itself when the model is destroyed.
QPointer<KVZSqlTableModel> KVZItemDelegate::lastEditedModel;

namespace {
constexpr int HelpTooltipPhotos = 6;

// The field title of a learned list: the declared field name, else the column number.
QString declaredFieldName(KVZSqlTableModel* model, int column)
{
    if (model->type(column) != QVariant::Invalid)
        return model->record().fieldName(column);
    return QString::number(column);
}

// Counts from 0 upward with no practical top. The box type can be swapped for a subclass, as the
// breaks column does to add its own check.
template <typename Box = QSpinBox> Box* framelessSpinBox(QWidget* parent)
{
    auto* spin = new Box(parent);
    spin->setFrame(false);
    spin->setFocusPolicy(Qt::StrongFocus);
    spin->setRange(0, std::numeric_limits<int>::max());
    KVZNumberBox::keepTyped(spin);
    return spin;
}

// The numbers of a number cell; an empty text is a value too: it stores none. A text
// that is no number stays as typed, to be refused with a word when the cell is left. The
// value the cell opened with is its own, even one the program computed below the bounds
// or an older diary holds: only what the user typed is checked.
class NumberValidator : public QDoubleValidator
{
public:
    // The line edit is also the validator's parent, so the stored pointer stays valid for as long
    // as the validator lives.
    NumberValidator(double bottom, double top, int decimals, QLineEdit* edit)
        : QDoubleValidator(bottom, top, decimals, edit), edit(edit)
    {
    }
    State validate(QString& input, int& position) const override
    {
        // The modified mark of a line edit is clear after setText and set by the user's typing, so
        // a value loaded into the editor passes even when it is negative.
        if (input.isEmpty() || !edit->isModified())
            return Acceptable;
        const State state = QDoubleValidator::validate(input, position);
        // A line edit drops a keystroke whose result is Invalid. Returning Intermediate lets "abc"
        // or "-5" stay in the field while it still counts as not acceptable.
        return state == Invalid ? Intermediate : state;
    }

private:
    const QLineEdit* edit;
};

template <typename Edit> Edit* framelessEdit(QWidget* parent)
{
    auto* edit = new Edit(parent);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::StrongFocus);
    return edit;
}
} // namespace

KVZItemDelegate::KVZItemDelegate(int registerIndex, QObject* parent)
    : QStyledItemDelegate(parent), registerIdx(registerIndex)
{
    // Both values are static and shared by all delegates, so creating any delegate forgets the
    // last edit.
    lastEditedText.clear();
    lastEditedModel = nullptr;
}

void KVZItemDelegate::setEditorType(int column, EDITOR kind)
{
    editorTypes.insert(column, kind);
}

void KVZItemDelegate::setEditorType(QSqlTableModel* model, const QString& column, EDITOR kind)
{
    // A missing model or an unknown field name is stored under -1. No valid cell has that column,
    // so the entry has no effect.
    editorTypes.insert(model ? model->fieldIndex(column) : -1, kind);
}

// Accepts the table model itself or one proxy directly above it. A proxy on top of another proxy
// gives null, and such cells are treated as having no kind.
KVZSqlTableModel* KVZItemDelegate::kvzModel(const QAbstractItemModel* model)
{
    if (auto* direct = qobject_cast<KVZSqlTableModel*>(const_cast<QAbstractItemModel*>(model)))
        return direct;
    if (auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
        return qobject_cast<KVZSqlTableModel*>(proxy->sourceModel());
    return nullptr;
}

bool KVZItemDelegate::hasKind(const QModelIndex& index) const
{
    return kvzModel(index.model()) && editorTypes.contains(index.column());
}

// A column without a kind opens the standard editor. In a finished report, where editable is
// false, only the two document kinds still open, so that a stored document can be viewed;
// createKindEditor then passes the read-only flag to the field.
bool KVZItemDelegate::opensEditor(const QModelIndex& index) const
{
    if (!hasKind(index))
        return true;
    const EDITOR kind = editorTypes.value(index.column());
    if (!editable && kind != EditorDocument && kind != EditorDocumentOpenOnly)
        return false;
    return !isReadOnlyKind(kind);
}

// Folds runs of blanks into one, so "a   b" becomes "a b". Tabs and line breaks are kept, and a
// blank at the start or end is folded but not removed. An empty text becomes a single blank, so
// the result is never empty.
QString KVZItemDelegate::check_text(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral(" ");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') && result.endsWith(QLatin1Char(' ')))
            continue;
        result.append(c);
    }
    return result;
}

bool KVZItemDelegate::checkDfcyDescription(const QString& text, KVZSqlTableModel* model)
{
    if (!model || text.isEmpty())
        return false;
    // SQL models load their rows in portions, so without this the loop would compare only the rows
    // fetched so far.
    model->fetch_all();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->data(row, QStringLiteral("description"), Qt::EditRole).toString() == text)
            return true;
    }
    return false;
}

void KVZItemDelegate::set_company_data(KVZDocument* document, QComboBox* combo, int kind)
{
    // Must stay the first entry: createEditor registers index 0 as the place where a new company
    // is offered.
    combo->addItem(tr("Neu..."), -1);
    struct List
    {
        KVZSqlTableModel* model;
        int frozenCategory;
        bool format2;
    };
    QList<List> lists;
    // Each list carries the category value whose rows are left out: -1 for the first company model
    // and -2 for the second.
    const List list1{document->modelCompany1(), -1, true};
    if (kind == EditorCompany1) {
        lists << list1;
    } else if (kind == EditorCompany1And2) {
        lists << list1 << List{document->modelCompany2(), -2, true};
    } else {
        // The remaining kinds read the second model only. EditorCompany2Format2 is the one that
        // gets the second text format; the other three use the first.
        const bool format1 =
            kind == EditorCompany2 || kind == EditorDeficiencyPhotoCompany || kind == EditorDeficiencyCompany;
        lists << List{document->modelCompany2(), -2, !format1};
    }
    for (const List& list : lists) {
        if (!list.model)
            continue;
        list.model->fetch_all();
        for (int row = 0; row < list.model->rowCount(); ++row) {
            if (list.model->data(row, QStringLiteral("category"), Qt::EditRole).toInt() ==
                list.frozenCategory)
                continue;
            const QString text = list.format2 ? CKzShared::getCompanyFormat2(list.model, row)
                                              : CKzShared::getCompanyFormat1(list.model, row);
            // A row whose formatted text is empty would show as a blank line, so it is left out.
            if (text.isEmpty())
                continue;
            combo->addItem(text, list.model->data(row, QStringLiteral("id"), Qt::EditRole).toInt());
        }
    }
}

void KVZItemDelegate::setDeficiencyData(KVZDocument* document, KVZTextEditComboBox* picker)
{
    // A negative number means that there is no current report; the picker then stays without
    // entries. Deficiencies without a description are skipped for the same reason as blank
    // companies.
    const int report = KVZShellHooks::callCurrentReport();
    if (!document || report < 0)
        return;
    KVZSqlTableModel* deficiencies = document->modelEntryDfcy(report);
    if (!deficiencies)
        return;
    deficiencies->fetch_all();
    for (int row = 0; row < deficiencies->rowCount(); ++row) {
        const QString description =
            deficiencies->data(row, QStringLiteral("description"), Qt::EditRole).toString();
        if (!description.isEmpty())
            picker->addItem(description, deficiencies->data(row, QStringLiteral("id"), Qt::EditRole).toInt());
    }
}

// Lists the kinds that never open an editor, whether or not the report can still be changed.
bool KVZItemDelegate::isReadOnlyKind(EDITOR kind)
{
    switch (kind) {
    case EditorNone:
    case EditorReadOnlyLine:
    case EditorReadOnlyNumber:
    case EditorImageCount:
        return true;
    default:
        return false;
    }
}

QWidget* KVZItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    KVZSqlTableModel* model = kvzModel(index.model());
    QWidget* editor = nullptr;
    if (!opensEditor(index))
        return nullptr;
    // hasKind is true only when kvzModel found a model, so createKindEditor may use the model
    // pointer without testing it.
    if (hasKind(index))
        editor = createKindEditor(editorTypes.value(index.column()), parent, index, model);
    // Also reached when createKindEditor returns null, for example for a company column whose
    // model has no document.
    if (!editor)
        editor = createDefaultEditor(parent, option, index, model);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        auto* keys = new KVZComboListKeys(combo);
        if (auto* picker = qobject_cast<CKzCompanyComboBox*>(combo)) {
            // Applies to company pickers only: the text typed there is handed to offerCompany when
            // the entry at index 0 is used.
            keys->setNewEntry(0, [picker](const QString& typed) { picker->offerCompany(typed); });
            // The editor's parent is the view's viewport.
            const auto* table = qobject_cast<const KVZTableView*>(parent->parentWidget());
            // The list opens with the editor, except when the table reports that it is merely
            // reopening it.
            picker->setListOnShow(!table || !table->isReopeningEditor());
        }
    }
    return editor;
}

// Steps in only for a key press on a cell that refuses typing. Returning true marks the key as
// handled, so it opens no editor; everything else takes the standard path.
bool KVZItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::KeyPress || !refusesTyping(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A blank alone types no value.
    if (!kvzIsTypedKey(key) || key->text().trimmed().isEmpty())
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    refuseKey(index);
    return true;
}

void KVZItemDelegate::refuseKey(const QModelIndex& index) const
{
    QApplication::beep();
    if (auto* table = qobject_cast<KVZTableView*>(view))
        table->showNote(typingNote(index), index);
}

// A cell refuses typing either because its kind answers keys with a note or because its report is
// finished. The second rule needs an entry_id field in the model, so tables without one are not
// locked by it, and cells that still open an editor, such as documents, stay usable.
bool KVZItemDelegate::refusesTyping(const QModelIndex& index) const
{
    if (answersTyping(editorType(index.column())))
        return true;
    const KVZSqlTableModel* model = kvzModel(index.model());
    const bool reportCell = model && model->fieldIndex(QStringLiteral("entry_id")) >= 0;
    return !editable && reportCell && !opensEditor(index);
}

// Tells whether the value follows from recorded times at present. Hours depend on the record
// having a time span, operating time on both entry and exit being filled in; with only one of them
// valid the answer is false, as it is for other kinds.
bool KVZItemDelegate::computedFromTimes(const QModelIndex& index) const
{
    const KVZSqlTableModel* model = kvzModel(index.model());
    if (!model || !index.isValid())
        return false;
    const EDITOR kind = editorType(index.column());
    if (kind == EditorHours)
        return KVZWorkShift::ofRecord(index).hasSpan();
    if (kind != EditorOperatingTime)
        return false;
    // A field missing from the model has the index -1, which leads to an invalid sibling and an
    // invalid time, so the result is false rather than an error.
    const auto timeAt = [&](const char* column) {
        return index.sibling(index.row(), model->fieldIndex(QLatin1String(column)))
            .data(Qt::EditRole)
            .toTime();
    };
    return timeAt("entry_time").isValid() && timeAt("exit_time").isValid();
}

QString KVZItemDelegate::typingNote(const QModelIndex& index) const
{
    const auto* table = qobject_cast<const KVZTableView*>(view);
    const KVZTableView::ValueSource source =
        table ? table->valueSource(index) : KVZTableView::ValueSource::None;
    // The finished report takes precedence over the computed value. For a finished report with a
    // time recording source, the note says that the report is closed and adds how to open the
    // recording; without a source, it is the first sentence alone.
    QString note;
    if (!editable)
        note = tr("Dieser Bericht ist abgeschlossen und kann nicht mehr geändert werden.");
    else if (source == KVZTableView::ValueSource::None)
        return tr("Dieser Wert wird vom Programm ermittelt und kann nicht eingegeben werden.");
    else
        note = tr("Dieser Wert wird vom Programm ermittelt.");
    // A finished report's deficiency photos do not open.
    if (source == KVZTableView::ValueSource::TimeRecording)
        note += QLatin1Char(' ') + tr("Ein Klick, die Eingabe- oder die Leertaste öffnet die Zeiterfassung.");
    else if (source == KVZTableView::ValueSource::DeficiencyPhotos && editable)
        note += QLatin1Char(' ') +
                tr("Ein Klick, die Eingabe- oder die Leertaste öffnet die Bilder des Mangels.");
    return note;
}

QWidget* KVZItemDelegate::createDefaultEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index, KVZSqlTableModel* model) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    KVZNumberBox::keepTyped(editor);
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Only line edits receive a completer. Spin boxes and other standard editors pass through
    // unchanged, as do cells whose model could not be resolved.
    if (line && model) {
        // Named as the user sees it: the table's title and the column's header.
        const QString header = model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
        line->setCompleter(new KVZCompleter(registerIdx, model->objectName(), int(model->tableId),
                                            header.isEmpty() ? declaredFieldName(model, index.column()) : header,
                                            index.column(), line));
    }
    return editor;
}

// Returns null for a kind that has no case here, and for company kinds without a document;
// createEditor then builds the standard editor.
QWidget* KVZItemDelegate::createKindEditor(EDITOR kind, QWidget* parent, const QModelIndex& index,
                                           KVZSqlTableModel* model) const
{
    KVZDocument* document = model->getDocument();
    const QString title = model->objectName();
    const int tableKind = model->tableId;
    const int column = index.column();
    const QString header = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int row = index.row();
    switch (kind) {
    case EditorCompany1:
    case EditorCompany2:
    case EditorCompany2Format2:
    case EditorCompany1And2:
    case EditorDeficiencyPhotoCompany:
    case EditorDeficiencyCompany:
        return document ? createCompanyPicker(kind, document, parent) : nullptr;
    case EditorPersonType:
    case EditorProcess:
    case EditorMaterialNote:
    case EditorConditions:
    case EditorWorkflow:
    case EditorDeliveryNumber:
    case EditorDeliveryIndex:
    case EditorDeliveryComment:
    case EditorPhotoComment:
    case EditorMeasureLocation:
    case EditorMeasureKks:
    case EditorUnit:
    case EditorEquipmentText:
        return createEditorLine(title, tableKind, header, column, parent);
    case EditorMeasureDescription:
    case EditorMaterial:
    case EditorDescription:
    case EditorObstruction:
    case EditorDeficiency:
    case EditorDelay:
    case EditorAcceptance:
    case EditorAuxiliaryService:
    case EditorDirective:
    case EditorAttendeeComment:
    case EditorWorkforceComment:
    case EditorTelephoneNotice:
    case EditorConcern:
    case EditorDeficiencyDescription:
        return createSpellCheckEditorText(title, tableKind, header, column, index, parent);
    case EditorDate:
        return framelessEdit<KVZDateEdit>(parent);
    case EditorProgressDate: {
        // A progress row's date, a deficiency's deadline among them, may stay empty.
        auto* edit = framelessEdit<KVZDateEdit>(parent);
        edit->setEmptyAllowed(true);
        return edit;
    }
    case EditorTime:
    case EditorEntryTime:
    case EditorExitTime:
        return framelessEdit<KVZTimeEdit>(parent);
    case EditorRecordingTime: {
        auto* edit = framelessEdit<KVZTimeEdit>(parent);
        // The check runs later, while the user edits. A persistent index follows its row when
        // others are inserted or removed, whereas a plain index could then point to the wrong
        // cell.
        const QPersistentModelIndex cell(index);
        edit->setCheck([cell](const QTime& time) { return KVZWorkShift::refusalOf(cell, time); });
        return edit;
    }
    case EditorPersonCount:
        return framelessSpinBox(parent);
    case EditorDocument: {
        // A finished report opens the field read-only. The entry and record ids handed over next
        // are the ones the field later stores with the document and uses to find it again.
        auto* edit = new KVZFileLineEdit(parent, !editable);
        edit->setCompleterData(document, model->data(row, QStringLiteral("entry_id"), Qt::EditRole).toInt(),
                               model->tableName(),
                               model->data(row, QStringLiteral("id"), Qt::EditRole).toInt());
        return edit;
    }
    case EditorDocumentOpenOnly:
        return new KVZFileLineEdit(parent, true);
    case EditorQuantity:
    case EditorHours: {
        auto* edit = new QLineEdit(parent);
        // Allows numbers from 0 up with two decimals, and an empty text as described at the
        // validator.
        auto* validator = new NumberValidator(0, std::numeric_limits<double>::max(), 2, edit);
        edit->setValidator(validator);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    }
    case EditorBreaks: {
        auto* spin = framelessSpinBox<KVZCheckedSpinBox>(parent);
        const QPersistentModelIndex cell(index);
        // Captures a persistent index for the same reason as the recording time above.
        spin->setCheck([cell](int minutes) { return KVZWorkShift::refusalOf(cell, minutes); });
        spin->setSingleStep(5);
        spin->setSuffix(tr(" min"));
        spin->setAlignment(Qt::AlignRight);
        // A value left in a state that is not acceptable is moved to the nearest valid one instead
        // of back to the previous one.
        spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        return spin;
    }
    case EditorOperatingTime:
    case EditorDowntime: {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignCenter);
        // The whole pattern is optional, so the field may be left empty. Hours have no upper limit
        // and minutes end at 59: "26:00" fits, while in "1:75" the 7 is already refused.
        edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("(?:[0-9]+:[0-5][0-9])?")), edit));
        edit->setProperty(KVZInvalidValue::FormatHint,
                          tr("Bitte geben Sie die Dauer in Stunden und Minuten im Format h:mm "
                             "ein, z. B. 1:30 oder 26:00."));
        return edit;
    }
    case EditorDeficiencyPicker: {
        // True for positions below 6, so position 5 still gets the help and position 6 does not.
        const bool help = model->data(row, QStringLiteral("pos"), Qt::EditRole).toInt() < HelpTooltipPhotos;
        auto* picker = new KVZTextEditComboBox(qobject_cast<KVZTableView*>(view), parent, help);
        picker->setFocusPolicy(Qt::StrongFocus);
        picker->setDocument(document);
        setDeficiencyData(document, picker);
        return picker;
    }
    default:
        return nullptr;
    }
}

// The kind decides which handler receives the user's choice. The activated signal fires only for
// choices made by the user, so filling the list at the end triggers none of them.
QWidget* KVZItemDelegate::createCompanyPicker(EDITOR kind, KVZDocument* document, QWidget* parent) const
{
    auto* picker = new CKzCompanyComboBox(parent);
    picker->editorKind = kind;
    if (kind == EditorCompany1)
        connect(picker, QOverload<int>::of(&QComboBox::activated), picker,
                &CKzCompanyComboBox::slot_selectedPersonChanged);
    else if (kind == EditorCompany1And2)
        connect(picker, QOverload<int>::of(&QComboBox::activated), picker,
                &CKzCompanyComboBox::slot_selectedEntryChanged);
    else
        connect(picker, QOverload<int>::of(&QComboBox::activated), picker,
                &CKzCompanyComboBox::slot_selectedCompanyChanged);
    connect(picker, &CKzCompanyComboBox::clear, picker, &QComboBox::clearEditText);
    // The Escape that closes the window afterwards must not take the new company back.
    auto* self = const_cast<KVZItemDelegate*>(this);
    // Commits at once, while the editor stays open, so the new company is already in the model
    // before the editor closes. The signal is not const, which is why the const delegate is cast.
    // Using the delegate as context ends the connection when it is destroyed.
    connect(picker, &CKzCompanyComboBox::companyCreated, self,
            [self, picker] { emit self->commitData(picker); });
    picker->document = document;
    picker->setFrame(false);
    picker->setFocusPolicy(Qt::StrongFocus);
    set_company_data(document, picker, kind);
    return picker;
}

QWidget* KVZItemDelegate::createEditorLine(const QString& title, const int& tableKind, const QString& field,
                                           const int& column, QWidget* parent) const
{
    auto* edit = new KVZCompleterLineEdit(parent);
    // The edit is the completer's parent, so both are deleted together.
    edit->setOwnCompleter(new KVZCompleter(registerIdx, title, tableKind, field, column, edit));
    return edit;
}

QWidget* KVZItemDelegate::createSpellCheckEditorText(const QString& title, const int& tableKind,
                                                     const QString& field, const int& column,
                                                     QModelIndex index, QWidget* parent) const
{
    auto* edit = new KVZSpellCheckerCompleterTextEdit(parent);
    edit->modelIndex = index;
    edit->setCompleter(new KVZCompleter(registerIdx, title, tableKind, field, column, edit));
    // Only the deficiency description also needs to know its table and field, and can ask the view
    // to open another cell.
    if (editorTypes.value(column) == EditorDeficiencyDescription) {
        KVZSqlTableModel* model = kvzModel(index.model());
        edit->tableName = model->tableName();
        edit->fieldName = declaredFieldName(model, column);
        // Queued, so the view opens the next editor only after the current event is done. A direct
        // call could close the sending editor while its own code is still running.
        if (view)
            connect(edit, &KVZSpellCheckerCompleterTextEdit::openEditor, view,
                    QOverload<const QModelIndex&>::of(&QAbstractItemView::edit), Qt::QueuedConnection);
    }
    return edit;
}
