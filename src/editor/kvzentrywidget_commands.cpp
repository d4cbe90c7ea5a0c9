// Commands on whole reports: new, copy, delete and finish.
#include "kvzentrywidget.h"

#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const DeleteIcon = ":/KVZMainWindow/Resources/5 Baubericht/03-baubericht-löschen.ico";
// Smallest width for zero-padding a number, used even when the document's own digit count is
// lower.
constexpr int MinNumberDigits = 3;
} // namespace

// Reads at entryRow without testing doc or the row, so a caller first makes sure a report is
// shown, and asks before releaseReport() sets entryRow to -1.
QVariant KVZEntryWidget::shownValue(const char* column) const
{
    return doc->modelEntryAll()->data(entryRow, QLatin1String(column), Qt::EditRole);
}

bool KVZEntryWidget::shownIsLocked() const
{
    return shownValue("locked").toBool();
}

// The larger of the two widths applies: with a document count of 2, report 7 becomes "007", with a
// count of 4 it becomes "0007". A number longer than the width is not cut.
QString KVZEntryWidget::numberText(int number) const
{
    const int digits = qMax(MinNumberDigits, doc->entryNumberDigits(0));
    return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

// With no document or no shown report there is nothing to write, and the answer is true. That lets
// appendAndShowReport() create a report while none is shown.
bool KVZEntryWidget::writePendingEdits()
{
    return !doc || entryRow == -1 || submitBeforeLeaving();
}

// The function name and line are the caller's, so that the reported SQL error points to the
// command that failed and not to this helper.
bool KVZEntryWidget::submitChecked(QSqlTableModel* model, const char* function, int line)
{
    if (model->submitAll())
        return true;
    CKzShared::check_sql_error(model->lastError(), QStringLiteral("KVZEntryWidget"), QLatin1String(function),
                               line);
    return false;
}

// The list may be sorted by any column, so the new report is found by its number.
void KVZEntryWidget::showHighestReport()
{
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    // An SQL table model loads its rows in portions; without this, rowCount() could leave out the
    // very report that is looked for.
    all->fetch_all();
    int highest = 0;
    int row = -1;
    for (int r = 0; r < all->rowCount(); ++r) {
        const int number = doc->entryNumberInt(r);
        // The first row is taken whatever its number, so a model with rows always yields one, even
        // if no number is above 0. Of equal numbers the earlier row wins: 4, 9, 9 gives row 1.
        if (row == -1 || number > highest) {
            highest = number;
            row = r;
        }
    }
    showReportWithId(row == -1 ? -1
                               : doc->modelEntryAll()->data(row, QStringLiteral("id"), Qt::EditRole).toInt());
}

// Pending changes are discarded here, so a command that wants to keep them calls
// writePendingEdits() first. The order matters: actionRevert() and disconnectModels() still need
// the shown id, which is cleared only after them. The returned id lets the caller show the report
// again if its command fails.
int KVZEntryWidget::releaseReport()
{
    if (entryRow == -1)
        return -1;
    const int id = entryId;
    actionRevert();
    disconnectModels(id);
    entryRow = -1;
    entryId = -1;
    return id;
}

void KVZEntryWidget::showReportWithId(int id)
{
    // The id -1 stands for no report and is not looked up; actionGoto(-1) then shows none. The row
    // event goes out only for a row that was found.
    const int row = id == -1 ? -1 : doc->modelEntryAll()->rowById(id);
    actionGoto(row);
    if (row != -1)
        KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, row);
}

bool KVZEntryWidget::appendAndShowReport()
{
    // Edits must be written before releaseReport(), which would discard them. If they cannot be,
    // the shown report stays and nothing is appended.
    if (!writePendingEdits())
        return false;
    const int shownId = releaseReport();
    // A negative result means that nothing was appended. The former report is then shown again by
    // its id, because its row was cleared on release.
    if (doc->appendEntry() < 0) {
        showReportWithId(shownId);
        return false;
    }
    submitChecked(doc->modelEntryAll(), "appendAndShowReport", __LINE__);
    emit doc->showUserIds(doc);
    showHighestReport();
    return true;
}

void KVZEntryWidget::actionNew()
{
    if (doc)
        appendAndShowReport();
}

void KVZEntryWidget::actionCopy()
{
    if (!doc || entryRow == -1 || !writePendingEdits())
        return;
    const int shownId = releaseReport();
    // The source row is looked up from the id only now, as writing the edits may have moved the
    // rows.
    if (doc->copyEntryAll(doc->modelEntryAll()->rowById(shownId)) < 0) {
        showReportWithId(shownId);
        return;
    }
    emit doc->showUserIds(doc);
    showHighestReport();
}

void KVZEntryWidget::actionDelete()
{
    if (!doc || entryRow == -1)
        return;
    const QString title = tr("Bericht löschen");
    // A locked report is turned away before the question is asked and before anything is written
    // or released.
    if (shownIsLocked()) {
        KVZMessageBox::plain(this, QMessageBox::Information, title,
                             tr("Sie können einen abgeschlossenen Bericht nicht löschen!"),
                             QIcon(QString::fromUtf8(DeleteIcon)));
        return;
    }
    QMessageBox question(QMessageBox::Question, title, tr("Möchten Sie den Bericht wirklich löschen?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    // Pressing Enter at once answers "No" and keeps the report.
    question.setDefaultButton(QMessageBox::No);
    question.setWindowIcon(QIcon(QString::fromUtf8(DeleteIcon)));
    // Edits are written only after a "Yes"; if they cannot be, the deletion is given up and the
    // report stays shown.
    if (KVZMessageBox::exec(question) != QMessageBox::Yes || !writePendingEdits())
        return;
    // Taken after the write, which may move the report, and before the release, which sets
    // entryRow to -1.
    const int oldRow = entryRow;
    const int shownId = releaseReport();
    if (!doc->removeEntryAll(doc->modelEntryAll()->rowById(shownId))) {
        CKzShared::check_sql_error(doc->modelEntryAll()->lastError(), QStringLiteral("KVZEntryWidget"),
                                   QStringLiteral("actionDelete"), __LINE__);
        showReportWithId(shownId);
        return;
    }
    emit doc->showUserIds(doc);
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    all->fetch_all();
    if (all->rowCount() == 0) {
        actionGoto(-1);
        return;
    }
    // Shows the report that moved up into the gap, or the new last one: deleting row 4 of five
    // reports leaves four, and qMin(4, 3) gives row 3.
    const int row = qMin(oldRow, all->rowCount() - 1);
    actionGoto(row);
    KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, row);
}

int KVZEntryWidget::dictationStatus(int audioId)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("SELECT recording_status FROM audio WHERE id = ?;"));
    query.addBindValue(audioId);
    // A failed query and an id without a record both give -1, which callers treat like a status
    // they do not know.
    if (!query.exec() || !query.next())
        return -1;
    const int status = query.value(0).toInt();
    if (query.lastError().isValid())
        KVZMessageBox::warning(nullptr, QStringLiteral("SQL Error"), query.lastError().text());
    return status;
}

// Statuses 2 and 1 get their own sentence; any other, including the -1 of an unreadable one, gets
// the general sentence. An audio id of 0 or less adds nothing.
QString KVZEntryWidget::finishQuestion(int audioId) const
{
    QString text = tr("Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.");
    if (audioId > 0) {
        const int status = dictationStatus(audioId);
        if (status == 2)
            text += tr("\nDer Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des "
                       "Berichts gelöscht.");
        else if (status == 1)
            text += tr("\nDer Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des "
                       "Berichts gelöscht.");
        else
            text += tr("\nDer Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts "
                       "gelöscht.");
    }
    return text + tr(" Fortsetzen?");
}

void KVZEntryWidget::on_pushButtonFinish_clicked()
{
    // Answered "Nein", the report stays as the user had it.
    if (!doc || entryRow == -1 || !submitInPlace())
        return;
    // Kept in a local variable because the report's reference is set to 0 below, while the audio
    // record is deleted by this id at the end.
    const int audioId = shownValue("progress_audio_id").toInt();
    if (KVZMessageBox::question(this, tr("Bericht abschließen"), finishQuestion(audioId),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    if (audioId > 0)
        all->setData(entryRow, QStringLiteral("progress_audio_id"), 0, Qt::EditRole);
    CKzShared::set_busy_cursor();
    const bool locked = doc->lockEntry(entryRow, true);
    CKzShared::restore_cursor();
    if (!locked) {
        // Nothing of the lock stays pending, and the dictation is kept with the report.
        CKzShared::check_sql_error(all->lastError(), QStringLiteral("KVZEntryWidget"),
                                   QStringLiteral("on_pushButtonFinish_clicked"), __LINE__);
        actionRevert();
        return;
    }
    // Comes last, after the lock succeeded: on a failed lock actionRevert() discards the pending
    // change to the reference, and the record must still exist then.
    if (audioId > 0)
        doc->deleteAudioRecord(audioId);
}
