// Moving between reports, the header line, writing and discarding the shown report.
#include "kvzentrywidget.h"

#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzdatawidgetmapper.h"
#include "kvzdatetext.h"
#include "kvzdocument.h"
#include "kvzdraftmark.h"
#include "kvzeditingplace.h"
#include "kvzinvalidvalue.h"
#include "kvzitemdelegate.h"
#include "kvzopencelleditors.h"
#include "kvzshownvalue.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QSqlRecord>

#include <algorithm>

// Takes any target and clamps it to the existing rows, so callers need not check the ends: with
// five reports, INT_MAX becomes row 4 and -1 becomes row 0. The row event is sent only if the move
// succeeded, and with entryRow instead of the target, since writing the edits may have moved the
// rows.
void KVZEntryWidget::moveTo(int target)
{
    KVZAllEntryTableModel* model = doc ? doc->modelEntryAll() : nullptr;
    // All rows are loaded before they are counted; otherwise the last report would be the last one
    // loaded so far.
    if (model)
        model->fetch_all();
    const int count = model ? model->rowCount() : 0;
    if (count == 0) {
        actionGoto(-1);
        return;
    }
    if (gotoRow(qBound(0, target, count - 1)))
        KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, entryRow);
}

void KVZEntryWidget::actionToFirst()
{
    moveTo(0);
}

void KVZEntryWidget::actionToLast()
{
    moveTo(INT_MAX);
}

void KVZEntryWidget::actionToNext()
{
    // With no report shown the move starts at row 0. On the last row the target lies one past the
    // end and is clamped back to the same report.
    moveTo(entryRow == -1 ? 0 : entryRow + 1);
}

void KVZEntryWidget::actionToPrevious()
{
    moveTo(entryRow == -1 ? 0 : entryRow - 1);
}

void KVZEntryWidget::actionToInvalid()
{
    // Calls actionGoto() directly, because moveTo() would clamp -1 to row 0 and show the first
    // report.
    actionGoto(-1);
}

bool KVZEntryWidget::actionGotoNumber(const QString& number)
{
    // The comparison is on text, so the number has to be spelled as entryNumberString() returns
    // it, leading zeros included.
    return gotoFirstMatch([this, &number](int row) { return doc->entryNumberString(row) == number; });
}

bool KVZEntryWidget::actionGotoDate(const QDate& date)
{
    // If several reports share the date, the first one in the model's present sorting is shown.
    return gotoFirstMatch([this, &date](int row) {
        return doc->modelEntryAll()->record(row).value(QStringLiteral("inspection_date")).toDate() == date;
    });
}

// False has two meanings: no row matches, or a match was found but the shown report could not be
// left. The search ends at the first match in either case.
bool KVZEntryWidget::gotoFirstMatch(const std::function<bool(int)>& matches)
{
    if (!doc)
        return false;
    KVZAllEntryTableModel* model = doc->modelEntryAll();
    model->fetch_all();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!matches(row))
            continue;
        if (!gotoRow(row))
            return false;
        KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, entryRow);
        return true;
    }
    return false;
}

void KVZEntryWidget::goto_record(int row)
{
    gotoRow(row);
}

bool KVZEntryWidget::gotoRow(int row)
{
    // The id is taken before the write, as the row may then belong to another report. If the list
    // is sorted by a column just edited, the report asked for at row 5 can be at row 4 afterwards,
    // and rowById() still finds it.
    const int id = idAtRow(row);
    if (!submitBeforeLeaving())
        return false;
    actionGoto(id == -1 ? -1 : doc->modelEntryAll()->rowById(id));
    return true;
}

// Every way to another report passes here (the report list, the calendar, next and
// previous, the window's commands), and every command that needs the report written.
bool KVZEntryWidget::submitBeforeLeaving()
{
    // With nothing shown there is nothing to lose, so the move is allowed.
    if (!mapper || !doc || entryRow == -1)
        return true;
    if (holdRefusedInput())
        return false;
    actionAskForSubmit();
    // actionAskForSubmit() returns nothing; dirty tells the outcome. It is cleared by a successful
    // actionSubmit() and stays set after a failed one.
    if (!dirty)
        return true;
    emit reportKept();
    return false;
}

bool KVZEntryWidget::submitInPlace()
{
    // Remembered before the write, which can close the open cell editors, and restored whether or
    // not the write succeeded.
    const KVZEditingPlace place(this);
    const bool written = submitBeforeLeaving();
    place.restore();
    return written;
}

// Does not rely on dirty alone: a value typed into a field or an open cell editor is not in a
// model until it is submitted. So the fields, the models and the open editors are each asked, and
// nothing is written or changed by asking.
bool KVZEntryWidget::hasUnwrittenEdits() const
{
    if (!mapper || !doc || entryRow == -1)
        return false;
    if (mapper->hasChangedField() || doc->modelEntryAll()->isDirty())
        return true;
    for (KVZSqlTableModel* model : sectionModels(entryId)) {
        if (model->isDirty())
            return true;
    }
    const QList<QWidget*> editors = KVZOpenCellEditors::of(this);
    return std::any_of(editors.cbegin(), editors.cend(),
                       [](const QWidget* editor) { return KVZShownValue::isChanged(editor); });
}

// Header fields are asked before cell editors, so with a refused text in both, the field is the
// one the user is led to first.
QWidget* KVZEntryWidget::refusedInput() const
{
    if (!mapper)
        return nullptr;
    if (QWidget* field = mapper->refusedField())
        return field;
    for (QWidget* editor : KVZOpenCellEditors::of(this)) {
        if (KVZItemDelegate::refusesInput(editor))
            return editor;
    }
    return nullptr;
}

// A field or a cell holding a text it cannot take ("24" for a time) would lose it with the
// report, or the row would be written without it: the user is told, and the field or the
// cell's editor keeps its text and has the focus back.
bool KVZEntryWidget::holdRefusedInput()
{
    QWidget* input = refusedInput();
    if (!input)
        return false;
    KVZInvalidValue::warn(input);
    emit reportKept();
    // The focus is set last, since the warning and the receivers of reportKept() may have moved
    // it.
    input->setFocus(Qt::OtherFocusReason);
    return true;
}

// Also false when no report is shown, as entryRow is -1 then.
bool KVZEntryWidget::is_not_first() const
{
    return entryRow > 0;
}

bool KVZEntryWidget::is_not_last() const
{
    return doc && entryRow != -1 && entryRow < doc->modelEntryAll()->rowCount() - 1;
}

// What the fields and the open cell editors show is written as it stands, wherever the
// focus is (the menu bar after Alt, another window, none); a row added for typing that got
// none is taken back, as leaving it would.
void KVZEntryWidget::actionAskForSubmit()
{
    if (!mapper || !doc || entryRow == -1)
        return;
    // Both calls hand over what the user sees, and a value handed over only now can set dirty.
    // Testing the flag before them would miss such an edit.
    mapper->submit();
    KVZOpenCellEditors::leave(this);
    if (!dirty)
        return;
    // The rows are selected anew, which takes the cell editors away: closed first, they
    // leave the focus to their views instead of to the next widget of the window.
    KVZOpenCellEditors::close(this);
    actionSubmit();
}

// Uses doc and mapper unchecked, so it needs an open document. The order is fixed: untouched added
// rows go first, then the fields are handed to the report's model, then the models are written,
// and only then is the mapper placed again.
bool KVZEntryWidget::actionSubmit()
{
    // A row added for typing that got none is not written.
    for (KVZTableView* view : sectionViews())
        view->dropUntouchedRow();
    mapper->submit();
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    // The report's own row is written before the rows of its sections.
    QList<KVZSqlTableModel*> models{all};
    models += sectionModels(entryId);
    // Every model is written; the first failure is reported and the report stays pending.
    KVZSqlTableModel* failed = nullptr;
    for (KVZSqlTableModel* model : models) {
        // submitAll() stands first in the condition on purpose: the other way round, short-circuit
        // evaluation would skip the remaining models after the first failure.
        if (!model->submitAll() && !failed)
            failed = model;
    }
    // Writing selects the model's rows anew, so the mapper has to be put back on the shown
    // report's row.
    mapper->setCurrentRow(entryRow);
    if (failed) {
        dirty = true;
        CKzShared::check_sql_error(failed->lastError(), QStringLiteral("KVZEntryWidget"),
                                   QStringLiteral("actionSubmit"), __LINE__);
    } else {
        dirty = false;
    }
    updateGui();
    return !failed;
}

// Discards the changes in the section models and in the all-reports model, not only those of the
// shown row. With no report id there are no section models to ask, and only the all-reports model
// is reverted.
void KVZEntryWidget::actionRevert()
{
    if (entryId != -1) {
        for (KVZSqlTableModel* model : sectionModels(entryId))
            model->revertAll();
    }
    doc->modelEntryAll()->revertAll();
    // Setting the row again refills the fields, which would otherwise go on showing the discarded
    // values.
    mapper->setCurrentRow(entryRow);
    dirty = false;
    updateGui();
}

// Works only as a slot, since it asks sender() which model changed. A change in the "entry" table
// counts as an edit only if its rows include the shown one: with row 3 shown, a change of rows 2
// to 4 sets dirty, one of row 7 does not. Rows of other tables are not report rows, so their
// changes always count.
void KVZEntryWidget::dataChangedHandler(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    auto* model = qobject_cast<QSqlTableModel*>(sender());
    const bool otherReport = model && model->tableName() == QLatin1String("entry") &&
                             (entryRow < topLeft.row() || entryRow > bottomRight.row());
    if (!otherReport)
        dirty = true;
    updateGui();
}

void KVZEntryWidget::updateGui()
{
    const bool shown = mapper && doc && entryRow != -1;
    ui.labelEntryInfo->setText(headerLine());
    // Stays true when no report is shown, which disables the editor just as a locked report does.
    bool locked = true;
    if (shown) {
        updateDictationIcon();
        locked = doc->modelEntryAll()->record(entryRow).value(QStringLiteral("locked")).toBool();
    }
    enableGui(!locked);
    updateGuiWorkforceCount();
}

// Empty without a document, and a plain notice without a report. Otherwise number, author id and
// draft mark are joined: number "012" with author id "AB" gives "012-AB", followed by the draft
// mark while the report is not locked. The second line with the author appears only if there is an
// id.
QString KVZEntryWidget::headerLine() const
{
    if (!mapper || !doc)
        return QString();
    if (entryRow == -1)
        return tr("<b>Kein Bericht ausgewählt.</b>");
    const QSqlRecord record = doc->modelEntryAll()->record(entryRow);
    const bool locked = record.value(QStringLiteral("locked")).toBool();
    const QString userId = record.value(QStringLiteral("user_id")).toString();
    const QDate date = record.value(QStringLiteral("inspection_date")).toDate();
    const QString project = doc->modelKvz()->dataById(1, QStringLiteral("name"), Qt::EditRole).toString();
    QString number = doc->entryNumberString(entryRow);
    if (!userId.isEmpty())
        number += QLatin1Char('-') + userId;
    if (!locked)
        number += KVZDraftMark::text();
    const QString dateText = KVZDateText::of(date);
    if (userId.isEmpty())
        return tr("<b>Projekt: %0, Baubericht %1 vom %2</b>").arg(project, number, dateText);
    // One arg() call with all the values replaces the markers in a single pass, so a "%1" within
    // the project name stays as it is.
    return tr("<b>Projekt: %0, Baubericht %1 vom %2<br>Bericht erstellt von: %3</b>")
        .arg(project, number, dateText, userId);
}

// Any status other than 1 and 2 gets the icon for no dictation, including the -1 of an unreadable
// one.
QString KVZEntryWidget::dictationIcon(int status)
{
    static const QString folder = QStringLiteral(":/KVZMainWindow/Resources/");
    if (status == 2)
        return folder + QStringLiteral("icon-dictation-completed.png");
    if (status == 1)
        return folder + QStringLiteral("icon-dictation-pending.png");
    return folder + QStringLiteral("icon-dictation-none.png");
}

void KVZEntryWidget::updateDictationIcon()
{
    const int audioId =
        doc->modelEntryAll()->data(entryRow, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
    // Without a dictation id the status is taken as 0 and the database is not queried.
    const QString path = dictationIcon(audioId >= 1 ? dictationStatus(audioId) : 0);
    // A new icon of the same picture would be scaled and cached anew at every report shown.
    if (path == dictationIconPath)
        return;
    dictationIconPath = path;
    ui.pbAudio->setIcon(QIcon(path));
}

// The section views are not disabled themselves; they lose dragging and dropping here, and
// configureViews() is told whether they are editable.
void KVZEntryWidget::enableGui(bool on)
{
    KzEventsController::instance()->send_event(EVENT_EDITORS_ENABLED, on);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.entrydataInspectionDate,
                                                           ui.entrydataInspectionTimeFrom,
                                                           ui.entrydataInspectionTimeTo,
                                                           ui.entrydataEnvWeather1,
                                                           ui.entrydataEnvTemperature,
                                                           ui.entrydataEnvWeather2,
                                                           ui.entrydataEnvHumidity,
                                                           ui.entrydataEnvWeather3,
                                                           ui.entrydataEnvTime,
                                                           ui.pushButtonPhotos1,
                                                           ui.entrydataProgress,
                                                           ui.pushButtonPhotos2,
                                                           ui.pushButtonPhotos3,
                                                           ui.pushButtonPhotos4,
                                                           ui.pushButtonPhotos5,
                                                           ui.entrydataTests,
                                                           ui.entrydataIntervention,
                                                           ui.entrydataSpecialIncident,
                                                           ui.entrydataNotice,
                                                           ui.entrydataConstructionMaterialSample,
                                                           ui.entrydataPrintTelephoneNotice,
                                                           ui.entrydataPrintNotice,
                                                           ui.pushButtonFinish,
                                                           ui.pushButtonSketch1,
                                                           ui.pushButtonSketch2,
                                                           ui.pushButtonSketch3,
                                                           ui.pbAudio})
        widget->setEnabled(on);
    for (KVZTableView* view : sectionViews()) {
        view->setDragEnabled(on);
        view->setAcceptDrops(on);
        view->setDropIndicatorShown(on);
    }
    configureViews(on);
}

void KVZEntryWidget::updateGuiWorkforceCount()
{
    if (!mapper || !doc || entryRow == -1) {
        ui.labelWorkforceCount->clear();
        return;
    }
    KVZSqlTableModel* workforce = doc->modelEntryWorkforce(entryId);
    // The sum needs every row, so all are loaded first. A row without a count adds 0: the counts
    // 3, empty and 5 give 8.
    workforce->fetch_all();
    int persons = 0;
    for (int row = 0; row < workforce->rowCount(); ++row)
        persons += workforce->data(row, QStringLiteral("person_count"), Qt::EditRole).toInt();
    ui.labelWorkforceCount->setText(tr("%1 Personen").arg(persons));
}
