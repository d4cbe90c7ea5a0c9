// Moving values between the cells and their editors, with the report tables' rules.
#include "kvzitemdelegate.h"

#include "ckzcompanycombobox.h"
#include "ckzshared.h"
#include "kvzdateedit.h"
#include "kvzdocument.h"
#include "kvzfilelineedit.h"
#include "kvzinvalidvalue.h"
#include "kvzmessagebox.h"
#include "kvznumberbox.h"
#include "kvzshellhooks.h"
#include "kvzshownvalue.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztexteditcombobox.h"
#include "kvztimeedit.h"
#include "kvzworkshift.h"

#include <QAbstractProxyModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QValidator>

namespace {
using K = KVZItemDelegate;

// Column names for the by-name data and setData calls of the table models. Those calls take a row
// of the table itself, so a row from a proxy view has to be mapped to the source first.
const QString Description = QStringLiteral("description");
const QString ImageCount = QStringLiteral("image_cnt");
const QString CompanyId = QStringLiteral("company_id");
const QString Id = QStringLiteral("id");
const QString EntryId = QStringLiteral("entry_id");
const QString EntryTime = QStringLiteral("entry_time");
const QString ExitTime = QStringLiteral("exit_time");
const QString OperatingTime = QStringLiteral("operating_time");

bool isOneOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Kinds edited in a combo box whose entries carry the company id under Qt::UserRole.
// EditorCompanyText is left out because its cell is plain text and setModelData has a branch of
// its own for it.
bool isCompanyKind(int kind)
{
    return isOneOf(kind,
                   {K::EditorCompany1, K::EditorCompany2, K::EditorCompany2Format2, K::EditorCompany1And2,
                    K::EditorDeficiencyPhotoCompany, K::EditorDeficiencyCompany});
}

// Kinds whose one-line text goes to the model as typed. Hours, quantities and durations also use a
// line edit but are left out, since their text has to be parsed before it is written.
bool isLineKind(int kind)
{
    return isOneOf(kind, {K::EditorPersonType, K::EditorProcess, K::EditorMaterialNote, K::EditorConditions,
                          K::EditorWorkflow, K::EditorDeliveryNumber, K::EditorDeliveryIndex,
                          K::EditorDeliveryComment, K::EditorPhotoComment, K::EditorMeasureLocation,
                          K::EditorMeasureKks, K::EditorUnit, K::EditorEquipmentText});
}

// Kinds edited in a multi-line field and normalised by check_text on commit.
// EditorDeficiencyDescription belongs here for filling the editor, but setModelData must test for
// it before this group, or its duplicate check would be skipped.
bool isTextKind(int kind)
{
    return isOneOf(kind, {K::EditorMeasureDescription, K::EditorMaterial, K::EditorDescription,
                          K::EditorObstruction, K::EditorDeficiency, K::EditorDelay, K::EditorAcceptance,
                          K::EditorAuxiliaryService, K::EditorDirective, K::EditorAttendeeComment,
                          K::EditorWorkforceComment, K::EditorTelephoneNotice, K::EditorConcern,
                          K::EditorDeficiencyDescription});
}

// The text a text cell's editor shows: the blank that stands for an empty cell is left
// out, so that nothing typed into an empty cell is stored with it.
QString editorText(const QString& value)
{
    // check_text turns an empty text into one blank, so this single comparison covers an empty
    // value as well as one made of blanks only.
    const QString text = K::check_text(value);
    return text == QLatin1String(" ") ? QString() : text;
}

// The typed number: null for an empty text; false (after the warning) when unreadable.
bool readNumber(const QLineEdit* editor, QVariant* value)
{
    const QString text = editor->text();
    if (text.isEmpty()) {
        *value = QVariant();
        // An empty field counts as success, so that commitNumber writes the null and thereby
        // empties the cell.
        return true;
    }
    bool ok = false;
    // Reads by the default locale, the same one fillEditor formats with: under a German locale
    // "4,5" gives 4.5.
    const double number = QLocale().toDouble(text, &ok);
    if (!ok) {
        KVZInvalidValue::warn(editor);
        return false;
    }
    *value = number;
    return true;
}

// An invalid time becomes a null value, so a cleared field empties the cell instead of storing an
// invalid QTime.
QVariant timeValue(const QTime& time)
{
    return time.isValid() ? QVariant(time) : QVariant();
}

// Minutes from entry to exit; an exit before the entry is on the next day.
int minutesBetween(const QTime& entry, const QTime& exit)
{
    // From 22:00 to 06:00 is 28800 seconds, which gives 480 minutes. The integer division drops
    // seconds short of a full minute.
    return KVZWorkShift::secondsBetween(entry, exit) / 60;
}

// The decremented image count of a deficiency, never below 0.
void dropImage(KVZSqlTableModel* deficiencies, int id)
{
    // A missing model or an id without a row ends here, so callers can pass the previous link of a
    // photo that had none.
    const int row = deficiencies ? deficiencies->rowById(id) : -1;
    if (row < 0)
        return;
    const int count = deficiencies->data(row, ImageCount, Qt::EditRole).toInt();
    // A count of 3 becomes 2 and 1 becomes 0; a null count reads as 0 and is written as 0.
    deficiencies->setData(row, ImageCount, count > 1 ? count - 1 : 0, Qt::EditRole);
}

// Null without a document or while no report is current (a negative number), so each caller has to
// test the result before using it.
KVZSqlTableModel* currentDeficiencies(KVZDocument* document)
{
    const int report = KVZShellHooks::callCurrentReport();
    return document && report >= 0 ? document->modelEntryDfcy(report) : nullptr;
}
} // namespace

QString KVZItemDelegate::durationText(int minutes)
{
    return CKzShared::period2TimeString(minutes);
}

bool KVZItemDelegate::editsText(const QModelIndex& index) const
{
    const KVZSqlTableModel* model = kvzModel(index.model());
    if (!model || !opensEditor(index))
        return false;
    const int kind = editorType(index.column());
    // A column without a special kind gets the toolkit's editor, which is a text field only if the
    // column holds strings.
    if (kind == EditorDefault)
        return model->type(index.column()) == QVariant::String;
    return isLineKind(kind) || isTextKind(kind) || kind == EditorCompanyText;
}

bool KVZItemDelegate::picksCompany(const QModelIndex& index) const
{
    return opensEditor(index) && isCompanyKind(editorType(index.column()));
}

bool KVZItemDelegate::refusesInput(const QWidget* editor)
{
    if (auto* line = qobject_cast<const QLineEdit*>(editor)) {
        const QValidator* validator = line->validator();
        // A line edit without a validator takes any text, so it is never refused.
        if (!validator || line->hasAcceptableInput())
            return false;
        // The fixup works on a copy: the field keeps what the user typed, and only the question
        // whether it could be repaired is answered here.
        QString text = line->text();
        validator->fixup(text);
        int position = 0;
        return validator->validate(text, position) != QValidator::Acceptable;
    }
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(editor)) {
        // A number box correcting to the nearest value takes an emptied text as 0 (breaks:
        // no value).
        const bool nearest = spin->correctionMode() == QAbstractSpinBox::CorrectToNearestValue;
        if (KVZNumberBox::isNumberBox(spin))
            return !KVZNumberBox::readsAsTyped(spin, nearest ? KVZNumberBox::Empty::Allowed
                                                             : KVZNumberBox::Empty::Refused);
        // For other spin boxes unacceptable input is refused only if the box does not correct to
        // the nearest value by itself.
        return !spin->hasAcceptableInput() && !nearest;
    }
    // Editors that are neither line edits nor spin boxes, such as text edits, combo boxes and
    // check boxes, are never refused.
    return false;
}

void KVZItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    fillEditor(editor, index);
    // Must come after the filling: commitNumber later compares the field with the text remembered
    // here to tell a typed number from the rounded display of the stored one.
    KVZShownValue::remember(editor);
}

void KVZItemDelegate::fillEditor(QWidget* editor, const QModelIndex& index) const
{
    if (!hasKind(index)) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const int kind = editorTypes.value(index.column());
    const QVariant value = index.data(Qt::EditRole);
    if (isCompanyKind(kind)) {
        // A company id missing from the list gives index -1, so nothing is selected, and
        // commitCompany then leaves the stored id alone.
        if (auto* picker = qobject_cast<QComboBox*>(editor))
            picker->setCurrentIndex(
                picker->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (kind == EditorBool && qobject_cast<QCheckBox*>(editor)) {
        static_cast<QCheckBox*>(editor)->setCheckState(value.toBool() ? Qt::Checked : Qt::Unchecked);
    } else if (isLineKind(kind) && qobject_cast<QLineEdit*>(editor)) {
        static_cast<QLineEdit*>(editor)->setText(value.toString());
    } else if (isTextKind(kind) && qobject_cast<QTextEdit*>(editor)) {
        // Selected, as the toolkit does in a line edit: a key typed into the cell reached
        // by Tab replaces the text (a click puts the cursor where it clicked).
        auto* text = static_cast<QTextEdit*>(editor);
        text->setPlainText(editorText(value.toString()));
        text->selectAll();
    } else if (auto* date = qobject_cast<KVZDateEdit*>(editor)) {
        date->setBoundDate(value.toDate());
    } else if (auto* time = qobject_cast<KVZTimeEdit*>(editor)) {
        // Chosen by the editor's class, so the recording, entry and exit times are all filled
        // here; their kinds part ways only in setModelData.
        time->setTime(value.toTime());
    } else if ((kind == EditorQuantity || kind == EditorHours) && qobject_cast<QLineEdit*>(editor)) {
        // A null value shows as an empty field and not as zero, while 7.5 shows as "7,50" under a
        // German locale.
        static_cast<QLineEdit*>(editor)->setText(
            value.isNull() ? QString() : QLocale().toString(value.toDouble(), 'f', 2));
    } else if (kind == EditorBreaks && qobject_cast<QSpinBox*>(editor)) {
        auto* spin = static_cast<QSpinBox*>(editor);
        // Clearing empties only the text, so breaks that were never entered look different from a
        // stored 0.
        if (value.isNull())
            spin->clear();
        else
            spin->setValue(value.toInt());
    } else if ((kind == EditorOperatingTime || kind == EditorDowntime) && qobject_cast<QLineEdit*>(editor)) {
        // Null and 0 both show as an empty field; 90 minutes show as "1:30".
        const int minutes = value.toInt();
        static_cast<QLineEdit*>(editor)->setText(minutes != 0 ? durationText(minutes) : QString());
    } else if (auto* picker = qobject_cast<KVZTextEditComboBox*>(editor)) {
        picker->setCurrentId(value.toInt());
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void KVZItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Asked before any kind is looked at, so it also covers the toolkit's own editors. After the
    // warning nothing is written and the cell keeps its value.
    if (refusesInput(editor)) {
        KVZInvalidValue::warn(editor);
        return;
    }
    if (!hasKind(index)) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const int kind = editorTypes.value(index.column());
    // The stored value from before the commit. The branches below compare with it, so that leaving
    // a cell unchanged neither sends a signal nor marks anything as modified.
    const QVariant value = index.data(Qt::EditRole);
    if (isCompanyKind(kind)) {
        commitCompany(editor, model, index);
    } else if (kind == EditorBool && qobject_cast<QCheckBox*>(editor)) {
        model->setData(index, static_cast<QCheckBox*>(editor)->checkState() == Qt::Checked, Qt::EditRole);
    } else if (isLineKind(kind) && qobject_cast<QLineEdit*>(editor)) {
        // The text is passed on without check_text, unlike the multi-line kinds: double blanks
        // stay, and an emptied field gives an empty string instead of one blank.
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    } else if (kind == EditorDeficiencyDescription && qobject_cast<QTextEdit*>(editor)) {
        commitDeficiencyDescription(editor, model, index);
    } else if (isTextKind(kind) && qobject_cast<QTextEdit*>(editor)) {
        // An emptied field is written as one blank, which editorText leaves out again when the
        // cell is next opened.
        model->setData(index, check_text(static_cast<QTextEdit*>(editor)->toPlainText()), Qt::EditRole);
    } else if (auto* date = qobject_cast<KVZDateEdit*>(editor)) {
        model->setData(index, date->date(), Qt::EditRole);
    } else if (kind == EditorTime && qobject_cast<KVZTimeEdit*>(editor)) {
        model->setData(index, static_cast<KVZTimeEdit*>(editor)->time(), Qt::EditRole);
    } else if (kind == EditorRecordingTime && qobject_cast<KVZTimeEdit*>(editor)) {
        // A time as it stood is no change: the record keeps its hours as stored.
        const QTime time = static_cast<KVZTimeEdit*>(editor)->time2();
        if (time == value.toTime())
            return;
        model->setData(index, timeValue(time), Qt::EditRole);
        // Sent after the write, so a receiver reads the new time from the model; the flag is true
        // when the time was cleared. The cast is needed because this method is const and the
        // signal is not.
        emit const_cast<KVZItemDelegate*>(this)->timeRecordingTimeChangedByUser(index, !time.isValid());
    } else if (kind == EditorEntryTime || kind == EditorExitTime) {
        commitEquipmentTime(editor, model, index);
    } else if (kind == EditorDocument && qobject_cast<KVZFileLineEdit*>(editor)) {
        auto* file = static_cast<KVZFileLineEdit*>(editor);
        auto* table = qobject_cast<KVZSqlTableModel*>(model);
        // Behind a proxy the cast gives null and nothing is written: documents are committed only
        // in a view directly on the table model.
        if (!kvzModel(model)->getDocument() || !table)
            return;
        // Only attaching or removing a document writes the cell. The mark is reset before
        // submitAll, so a further commit of the same editor finds nothing pending.
        if (file->pendingChange == KVZFileLineEdit::DocumentAttached ||
            file->pendingChange == KVZFileLineEdit::DocumentRemoved) {
            model->setData(index, file->text(), Qt::EditRole);
            file->pendingChange = KVZFileLineEdit::NoChange;
            table->submitAll();
        }
    } else if ((kind == EditorQuantity || kind == EditorHours) && qobject_cast<QLineEdit*>(editor)) {
        commitNumber(editor, model, index);
    } else if (kind == EditorBreaks && qobject_cast<QSpinBox*>(editor)) {
        auto* spin = static_cast<QSpinBox*>(editor);
        // A text left empty or unfinished reads as its corrected value; breaks as they stood
        // are no change.
        spin->interpretText();
        const int minutes = spin->value();
        // A null value reads as 0 here, so a field left empty on a cell without breaks is no
        // change either.
        if (minutes == value.toInt())
            return;
        // Breaks of 0 are stored as null and 30 as 30, so a cell set to 0 opens empty the next
        // time.
        model->setData(index, minutes == 0 ? QVariant() : QVariant(minutes), Qt::EditRole);
        emit const_cast<KVZItemDelegate*>(this)->timeRecordingTimeChangedByUser(index, false);
    } else if ((kind == EditorOperatingTime || kind == EditorDowntime) && qobject_cast<QLineEdit*>(editor)) {
        commitDuration(editor, model, index);
    } else if (kind == EditorDeficiencyPicker && qobject_cast<KVZTextEditComboBox*>(editor)) {
        commitDeficiencyLink(editor, model, index);
    } else if (kind == EditorCompanyText) {
        auto* line = qobject_cast<QLineEdit*>(editor);
        KVZDocument* document = kvzModel(model)->getDocument();
        // The flag is set only for a text that differs, though the toolkit's commit below runs in
        // either case.
        if (line && document && line->text() != value.toString())
            document->companiesModified = true;
        QStyledItemDelegate::setModelData(editor, model, index);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void KVZItemDelegate::commitCompany(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    auto* picker = qobject_cast<QComboBox*>(editor);
    // Index 0 is the "Neu..." entry and -1 means no selection; neither is a company, so the cell
    // stays as it is.
    if (!picker || picker->currentIndex() <= 0)
        return;
    const int kind = editorTypes.value(index.column());
    const QVariant chosen = picker->itemData(picker->currentIndex(), Qt::UserRole);
    const int company = chosen.toInt();
    KVZSqlTableModel* table = kvzModel(model);
    auto* proxy = qobject_cast<QAbstractProxyModel*>(model);
    // The table calls below need the source row, whereas the final setData goes through the view's
    // model and keeps the index as given.
    const int row = proxy ? proxy->mapToSource(index).row() : index.row();
    // Linked records follow only a real change. The comparison works because the cell itself is
    // written last and still holds the old company here.
    if (company != index.data(Qt::EditRole).toInt()) {
        // A photo and its deficiency share one company. The deficiency gets the new one first; its
        // other photos are updated only if it counts more than one image, because this photo's own
        // cell is written at the end.
        if (kind == EditorDeficiencyPhotoCompany && proxy) {
            const int relation = table->data(row, QStringLiteral("relation_id"), Qt::EditRole).toInt();
            KVZSqlTableModel* deficiencies =
                relation > 0 ? currentDeficiencies(table->getDocument()) : nullptr;
            const int deficiencyRow = deficiencies ? deficiencies->rowById(relation) : -1;
            if (deficiencyRow >= 0) {
                deficiencies->setData(deficiencyRow, CompanyId, company, Qt::EditRole);
                if (deficiencies->data(deficiencyRow, ImageCount, Qt::EditRole).toInt() > 1)
                    table->updateCompany4PhotoModel(relation, company, row);
            }
        } else if (kind == EditorDeficiencyCompany && table->getDocument()) {
            // The change comes from the deficiency's side: the photos of the report named in its
            // row take the company over and are submitted at once. The last argument is -1 because
            // no photo row is being edited.
            const int report = table->data(row, EntryId, Qt::EditRole).toInt();
            if (KVZSqlTableModel* photos = table->getDocument()->modelEntryPhoto2(report)) {
                photos->updateCompany4PhotoModel(table->data(row, Id, Qt::EditRole).toInt(), company, -1);
                photos->submitAll();
            }
        }
    }
    model->setData(index, chosen, Qt::EditRole);
}

void KVZItemDelegate::commitNumber(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The text shown as the cell opened stands for its value with all its places (computed
    // hours of 4.3333 show 4,33): only a number typed that differs from it is written, not one
    // typed and taken back.
    auto* line = static_cast<QLineEdit*>(editor);
    if (!KVZShownValue::isChanged(line))
        return;
    // Read before the write, since the model would afterwards return the new number.
    const double before = index.data(Qt::EditRole).toDouble();
    QVariant number;
    // readNumber has already warned about an unreadable text, and the cell keeps its value.
    if (!readNumber(line, &number))
        return;
    model->setData(index, number, Qt::EditRole);
    // An emptied field counts as 0 in this comparison: clearing 4 hours sends the signal, clearing
    // a stored 0 does not.
    if (editorTypes.value(index.column()) == EditorHours && number.toDouble() != before)
        emit const_cast<KVZItemDelegate*>(this)->hoursChangedByUser(index);
}

void KVZItemDelegate::commitDuration(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const
{
    const int before = index.data(Qt::EditRole).toInt();
    const QString text = static_cast<QLineEdit*>(editor)->text();
    int minutes = 0;
    // minutes stays 0 in this branch, so emptying a cell that held 90 still counts as a change for
    // the entry and exit times below.
    if (text.isEmpty()) {
        model->setData(index, QVariant(), Qt::EditRole);
    } else {
        // "1:30" gives the parts 1 and 30, hence 90 minutes. Empty parts are skipped, so ":30" has
        // one part just like "90"; both are warned about and not written.
        const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (parts.size() != 2) {
            KVZInvalidValue::warn(editor);
            return;
        }
        minutes = parts.at(0).toInt() * 60 + parts.at(1).toInt();
        if (minutes != before)
            model->setData(index, minutes, Qt::EditRole);
    }
    auto* table = qobject_cast<KVZSqlTableModel*>(model);
    // An operating time typed by hand replaces the calculated one, so entry and exit are cleared
    // and cannot contradict it. Downtime is independent of these times and leaves them alone.
    if (editorTypes.value(index.column()) == EditorOperatingTime && minutes != before && table) {
        table->setData(index.row(), EntryTime, QVariant(), Qt::EditRole);
        table->setData(index.row(), ExitTime, QVariant(), Qt::EditRole);
    }
}

void KVZItemDelegate::commitEquipmentTime(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const
{
    auto* edit = qobject_cast<KVZTimeEdit*>(editor);
    if (!edit)
        return;
    const QTime before = index.data(Qt::EditRole).toTime();
    const QTime time = edit->time2();
    // Two invalid times compare equal, so leaving an empty cell empty also ends here, and an
    // operating time typed by hand is not overwritten.
    if (before == time)
        return;
    model->setData(index, timeValue(time), Qt::EditRole);
    auto* table = qobject_cast<KVZSqlTableModel*>(model);
    if (!table)
        return;
    const int row = index.row();
    const bool entry = editorTypes.value(index.column()) == EditorEntryTime;
    const QString other = entry ? ExitTime : EntryTime;
    const QTime otherTime = table->data(row, other, Qt::EditRole).toTime();
    // One time alone gives no duration, so an operating time already in the row stays until the
    // second time is entered.
    if (!otherTime.isValid())
        return;
    // Clearing one time of a complete pair clears the other and the operating time too, so the row
    // does not keep a duration that its times no longer support.
    if (!time.isValid()) {
        table->setData(row, other, QVariant(), Qt::EditRole);
        table->setData(row, OperatingTime, QVariant(), Qt::EditRole);
        return;
    }
    // The arguments must be entry first, then exit: typing the entry 22:00 beside the exit 06:00
    // gives 480 minutes, while the reverse order would give 960.
    table->setData(row, OperatingTime,
                   entry ? minutesBetween(time, otherTime) : minutesBetween(otherTime, time), Qt::EditRole);
}

// Commits the deficiency a photo is linked to. The picker's id and text together decide: no id
// with a text creates a deficiency, an id without a text removes the link, and an id with a text
// links to it and may change its description. A link of -1 means none.
void KVZItemDelegate::commitDeficiencyLink(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const
{
    auto* picker = static_cast<KVZTextEditComboBox*>(editor);
    // A key or click ends the editing before the field sees its focus go.
    picker->chooseTyped();
    const int id = picker->currentId();
    const QString text = picker->currentText();
    KVZSqlTableModel* photos = kvzModel(model);
    auto* proxy = qobject_cast<QAbstractProxyModel*>(model);
    const int row = proxy ? proxy->mapToSource(index).row() : index.row();
    KVZDocument* document = picker->document();
    KVZSqlTableModel* deficiencies = currentDeficiencies(document);
    const int before = index.data(Qt::EditRole).toInt();

    if (id == -1 && text.isEmpty()) {
        model->setData(index, -1, Qt::EditRole);
        return;
    }
    if (id == -1) {
        const int report = KVZShellHooks::callCurrentReport();
        // The result is the new deficiency's row, not its id; it is negative if none could be
        // created, and the photo then stays without a link.
        const int created = deficiencies ? document->appendEntryDfcy(report) : -1;
        if (created < 0) {
            model->setData(index, -1, Qt::EditRole);
            return;
        }
        deficiencies->setData(created, Description, text, Qt::EditRole);
        // The new deficiency takes over the photo's company, so both agree from the start, and its
        // image count begins at 1 for this photo.
        deficiencies->setData(created, CompanyId, photos->data(row, CompanyId, Qt::EditRole), Qt::EditRole);
        deficiencies->setData(created, ImageCount, 1, Qt::EditRole);
        // The link stores the id, because row numbers can change.
        model->setData(index, deficiencies->data(created, Id, Qt::EditRole), Qt::EditRole);
        return;
    }
    // The text was emptied, so the photo leaves the deficiency, which itself remains with one
    // image less. Resetting the picker to -1 keeps a further commit from lowering the count a
    // second time.
    if (text.isEmpty()) {
        dropImage(deficiencies, before);
        model->setData(index, -1, Qt::EditRole);
        picker->setCurrentId(-1);
        return;
    }
    // Compared before the link is written, while the cell still shows the text of the old one.
    const bool same = text == index.data(Qt::DisplayRole).toString();
    const int deficiencyRow = deficiencies ? deficiencies->rowById(id) : -1;
    if (id != before) {
        // Moving a photo takes one image from the old deficiency and adds one to the new: counts
        // of 3 and 2 become 2 and 3. A null or negative count of the new one starts again at 1.
        dropImage(deficiencies, before);
        if (deficiencyRow >= 0) {
            const int count = deficiencies->data(deficiencyRow, ImageCount, Qt::EditRole).toInt();
            deficiencies->setData(deficiencyRow, ImageCount, count > 0 ? count + 1 : 1, Qt::EditRole);
            const int photoCompany = photos->data(row, CompanyId, Qt::EditRole).toInt();
            const int deficiencyCompany = deficiencies->data(deficiencyRow, CompanyId, Qt::EditRole).toInt();
            if (deficiencyCompany != photoCompany) {
                // A deficiency without a company (0) takes the photo's, otherwise the photo
                // follows the deficiency. With photo company 7, a deficiency company of 0 becomes
                // 7, while one of 9 makes the photo's company 9 in a proxy view.
                if (deficiencyCompany == 0) {
                    deficiencies->setData(deficiencyRow, CompanyId, photoCompany, Qt::EditRole);
                    // The count already includes this photo, so more than 1 means that other
                    // photos need the company as well.
                    if (proxy && deficiencies->data(deficiencyRow, ImageCount, Qt::EditRole).toInt() > 1)
                        photos->updateCompany4PhotoModel(id, photoCompany, row);
                } else if (proxy) {
                    photos->setData(row, CompanyId, deficiencyCompany, Qt::EditRole);
                }
            }
        }
        model->setData(index, id, Qt::EditRole);
    }
    // With an unchanged id this is how editing the picker's text changes the description of the
    // linked deficiency, and with it what its other photos refer to.
    if (!same && deficiencyRow >= 0)
        deficiencies->setData(deficiencyRow, Description, text, Qt::EditRole);
}

void KVZItemDelegate::commitDeficiencyDescription(QWidget* editor, QAbstractItemModel* model,
                                                  const QModelIndex& index) const
{
    auto* edit = static_cast<QTextEdit*>(editor);
    const QString text = check_text(edit->toPlainText());
    const QString before = index.data(Qt::EditRole).toString();
    KVZSqlTableModel* table = kvzModel(model);
    // Trimmed because check_text has turned an empty field into one blank.
    if (text.trimmed().isEmpty()) {
        KVZDocument* document = table->getDocument();
        // Only the step from a description to none detaches the photos and sets the image count to
        // 0; a row that was already blank has nothing to undo.
        if (!before.trimmed().isEmpty() && document) {
            const int report = table->data(index.row(), EntryId, Qt::EditRole).toInt();
            if (KVZSqlTableModel* photos = document->modelEntryPhoto2(report)) {
                photos->removeRelationsFromPhotoModel(table->data(index.row(), Id, Qt::EditRole).toInt());
                table->setData(index.row(), ImageCount, 0, Qt::EditRole);
            }
        }
        lastEditedText.clear();
    } else {
        const QString typed = edit->toPlainText();
        auto* direct = qobject_cast<KVZSqlTableModel*>(model);
        // A rejected text is written to the row as well, so on the next commit it equals the
        // stored one. The remembered earlier text makes the check run again even then.
        const bool changed = typed != before || !lastEditedText.isEmpty();
        if (changed && checkDfcyDescription(typed, direct)) {
            KVZMessageBox::warning(
                editor, tr("Mängeltabelle"),
                tr("Es existiert bereits ein Mangel mit dieser Beschreibung.\nBitte ändern "
                   "Sie die Beschreibung."));
            // Only the first rejection stores the earlier text: on a repeated one the row already
            // holds the rejected text, which must not replace the text to go back to.
            if (lastEditedText.isEmpty()) {
                lastEditedText = before;
                lastEditedModel = direct;
            }
            if (auto* spell = qobject_cast<KVZSpellCheckerCompleterTextEdit*>(editor)) {
                // Set before the signal, so that the flag already stands when the cell is opened
                // again and Tab stays in it.
                reopenAsked = true;
                emit spell->openEditor(index);
            }
        } else {
            lastEditedText.clear();
        }
    }
    // Runs for a duplicate too: the row then holds the rejected text, while lastEditedText and
    // lastEditedModel keep what is needed to restore the earlier one. It must follow the duplicate
    // check, or a new text would match its own row.
    model->setData(index, text, Qt::EditRole);
}
