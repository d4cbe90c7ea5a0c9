/*
 * Turns the checked radio button into a list of reports and exports or deletes the dictations
 * attached to them. Both buttons take the same path: estimateEntries() rebuilds entries from the
 * all-reports model, warnWhenNothingChosen() stops an empty run, and a loop over entries looks up
 * each report's audio id. The export then writes files, asking before it replaces one; the
 * deletion zeroes the report's reference and ends in offerCompaction(). The busy cursor is on
 * during both loops, and the helpers that open a box inside them take it off and put it back.
 */
#include "kvzentryselectorwidget4audio.h"

#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzdictationnames.h"
#include "kvzdictationrecords.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzoutputhooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString NumberColumn = QStringLiteral("number");
// The report's reference to its dictation row; a value below 1 means that it has none, and a
// deletion writes 0 here.
const QString AudioColumn = QStringLiteral("progress_audio_id");
} // namespace

KVZEntrySelectorWidget4Audio::KVZEntrySelectorWidget4Audio(KVZDocument* document, int shownRow,
                                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document),
      shownRow(shownRow)
{
    // setupUi() also connects the slots named on_object_signal by their names, so renaming one of
    // them or its button cuts the connection without a compile error.
    ui.setupUi(this);
    // textEdited comes only from typing, not from setText(), so filling in the proposed range does
    // not switch the dialog to mode 3.
    connect(ui.lineEditEntry5From, &QLineEdit::textEdited, this,
            &KVZEntrySelectorWidget4Audio::slot_entryNumberEdited);
    connect(ui.lineEditEntry5To, &QLineEdit::textEdited, this,
            &KVZEntrySelectorWidget4Audio::slot_entryNumberEdited);
    proposeRange();
}

KVZEntrySelectorWidget4Audio::~KVZEntrySelectorWidget4Audio() = default;

// Finds the lowest and highest report number by comparing texts, which matches the numeric order
// while they are equally long: "00007" lies before "00012", whereas "7" would lie after "12".
void KVZEntrySelectorWidget4Audio::proposeRange()
{
    // The bounds start reversed so that a first number such as "00042" replaces both; without a
    // document or reports the fields are filled from these start values.
    QString lowest = QStringLiteral("99999");
    QString highest = QStringLiteral("00000");
    if (document && document->modelEntryAll()) {
        KVZAllEntryTableModel* all = document->modelEntryAll();
        all->fetch_all();
        for (int row = 0; row < all->rowCount(); ++row) {
            const QString number = document->entryNumberString(row);
            if (highest < number)
                highest = number;
            if (number < lowest)
                lowest = number;
        }
    }
    setSelectedMode(2);
    ui.lineEditEntry5From->setText(KVZDictationNames::withoutLeadingZeros(lowest));
    ui.lineEditEntry5To->setText(KVZDictationNames::withoutLeadingZeros(highest));
}

void KVZEntrySelectorWidget4Audio::setSelectedMode(int mode)
{
    ui.radioButtonEntry1->setChecked(mode == 1);
    ui.radioButtonEntry4->setChecked(mode == 2);
    ui.radioButtonEntry5->setChecked(mode == 3);
}

int KVZEntrySelectorWidget4Audio::getSelectedMode() const
{
    if (ui.radioButtonEntry1->isChecked())
        return 1;
    if (ui.radioButtonEntry4->isChecked())
        return 2;
    if (ui.radioButtonEntry5->isChecked())
        return 3;
    return 0;
}

void KVZEntrySelectorWidget4Audio::setSelectionModeSomeEntriesFrom(const QString& text)
{
    ui.lineEditEntry5From->setText(text);
}

void KVZEntrySelectorWidget4Audio::setSelectionModeSomeEntriesTo(const QString& text)
{
    ui.lineEditEntry5To->setText(text);
}

QString KVZEntrySelectorWidget4Audio::getSelectionModeSomeEntriesFrom() const
{
    return ui.lineEditEntry5From->text();
}

QString KVZEntrySelectorWidget4Audio::getSelectionModeSomeEntriesTo() const
{
    return ui.lineEditEntry5To->text();
}

void KVZEntrySelectorWidget4Audio::setLabelText(const QString& text)
{
    ui.label->setText(text);
}

void KVZEntrySelectorWidget4Audio::slot_entryNumberEdited()
{
    setSelectedMode(3);
}

// Stores the id rather than the row, since the loops address the model by id. The key may repeat:
// two reports with the same number both stay in the multimap.
void KVZEntrySelectorWidget4Audio::addReport(int row)
{
    KVZAllEntryTableModel* all = document->modelEntryAll();
    const int id = all->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
    entries.insert(all->dataById(id, NumberColumn, Qt::EditRole).toString(), id);
}

// Starts from an empty selection each time, so a repeated call adds no duplicates; without a
// document or model it stays empty, as it does in mode 0.
void KVZEntrySelectorWidget4Audio::estimateEntries()
{
    entries.clear();
    if (!document || !document->modelEntryAll())
        return;
    KVZAllEntryTableModel* all = document->modelEntryAll();
    switch (getSelectedMode()) {
    case 1:
        // Qt's SQL models can load rows in portions, and rowCount() covers only the loaded ones,
        // so the loop could miss reports without this call.
        all->fetch_all();
        for (int row = 0; row < all->rowCount(); ++row)
            addReport(row);
        break;
    case 2:
        if (shownRow != -1)
            addReport(shownRow);
        break;
    case 3: {
        // The proposed bounds have lost their leading zeros, so both fields are brought to the
        // width of the report numbers before they are compared.
        const int width = document->entryNumberDigits(0);
        const QString from = KVZDictationNames::padded(ui.lineEditEntry5From->text(), width);
        const QString to = KVZDictationNames::padded(ui.lineEditEntry5To->text(), width);
        all->fetch_all();
        for (int row = 0; row < all->rowCount(); ++row) {
            if (KVZDictationNames::inRange(document->entryNumberString(row), from, to))
                addReport(row);
        }
        break;
    }
    default:
        break;
    }
}

bool KVZEntrySelectorWidget4Audio::warnWhenNothingChosen()
{
    if (!entries.isEmpty())
        return false;
    KVZMessageBox::warning(this, tr("Diktate verwalten"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
    return true;
}

void KVZEntrySelectorWidget4Audio::on_pbCancel_clicked()
{
    reject();
}

// The folder stored by the last export wins. Without it the proposal counts: the diary's folder,
// else the file dialogs' current directory, else the home directory.
QString KVZEntrySelectorWidget4Audio::exportStartFolder() const
{
    QSettings settings;
    QString proposal;
    if (!document->getFilepath().isEmpty())
        proposal = QFileInfo(document->getFilepath()).absolutePath();
    else if (settings.contains(QLatin1String(KVZFileDialogHelper::CurrentDirectoryKey)))
        proposal = settings.value(QLatin1String(KVZFileDialogHelper::CurrentDirectoryKey)).toString();
    else
        proposal = QDir::homePath();
    return QDir::toNativeSeparators(settings.value(QLatin1String(ExportFolderKey), proposal).toString());
}

// The two flags belong to one export run and carry an answer given for all files to the next
// calls. Accepting with forAll sets replaceAll, and later files are written unasked; refusing with
// forAll sets keepAll, and later files are written only where none exists yet.
bool KVZEntrySelectorWidget4Audio::mayWrite(const QString& path, bool& replaceAll, bool& keepAll)
{
    if (replaceAll || !QFileInfo::exists(path))
        return true;
    if (keepAll)
        return false;
    bool forAll = false;
    // Rejected is the starting value, so an existing file is kept when no question hook is set.
    int answer = QDialog::Rejected;
    const auto& ask = KVZOutputHooks::instance().askFileExists;
    CKzShared::restore_cursor();
    if (ask) {
        answer = ask(this, tr("Diktate exportieren"),
                     tr("Es existiert bereits eine Datei\n%1\nim Zielordner.\nSoll die Datei ersetzt werden?")
                         .arg(QFileInfo(path).fileName()),
                     forAll);
    }
    CKzShared::set_busy_cursor();
    if (answer != QDialog::Accepted) {
        keepAll = forAll;
        return false;
    }
    replaceAll = forAll;
    return true;
}

// Expects the busy cursor to be on: it is taken off for the failure box and set again for the
// caller's loop.
bool KVZEntrySelectorWidget4Audio::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate empties an existing file at once; the size comparison turns a short write or -1
    // into a failure.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    CKzShared::restore_cursor();
    KVZMessageBox::critical(this, tr("Diktate exportieren"),
                            tr("Fehler beim Export der Datei\n%1").arg(path));
    CKzShared::set_busy_cursor();
    return false;
}

void KVZEntrySelectorWidget4Audio::on_pbExportDictations_clicked()
{
    estimateEntries();
    if (warnWhenNothingChosen())
        return;
    QString folder = KVZFileDialogHelper::getExistingDirectory(this, tr("Export-Ordner wählen"),
                                                               exportStartFolder(), QFileDialog::ShowDirsOnly,
                                                               KVZFileDialogHelper::FileDialogDefault);
    if (folder.isEmpty())
        return;
    folder = QDir::fromNativeSeparators(folder);
    // Stored before the loop, so the folder is remembered even when no file gets written.
    QSettings().setValue(QLatin1String(ExportFolderKey), folder);
    CKzShared::set_busy_cursor();
    KVZAllEntryTableModel* all = document->modelEntryAll();
    int count = 0;
    bool replaceAll = false;
    bool keepAll = false;
    // Runs in the order of the number texts. Reports without a dictation, with an empty recording
    // or, with the box ticked, without completed status are passed over and not counted; neither
    // are kept or failed files.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const int audioId = all->dataById(it.value(), AudioColumn, Qt::EditRole).toInt();
        if (audioId <= 0)
            continue;
        KVZDictationRecords::Recording recording;
        const KVZDictationRecords::Read read = KVZDictationRecords::read(audioId, recording);
        if (read == KVZDictationRecords::Read::Failed) {
            CKzShared::restore_cursor();
            return;
        }
        if (read == KVZDictationRecords::Read::NotFound || recording.bytes.isEmpty())
            continue;
        if (ui.cbCompletedDictationsOnly->isChecked() && recording.status != KVZDictationRecords::Completed)
            continue;
        const QString userId = all->dataById(it.value(), QStringLiteral("user_id"), Qt::EditRole).toString();
        const QString path = folder + QLatin1Char('/') +
                             KVZDictationNames::exportFileName(document->getFilepath(), it.key(), userId);
        if (!mayWrite(path, replaceAll, keepAll))
            continue;
        if (writeFile(path, recording.bytes))
            ++count;
    }
    entries.clear();
    CKzShared::restore_cursor();
    KVZMessageBox::information(this, tr("Diktate exportieren"),
                               tr("Es wurden %1 Diktate exportiert.").arg(count));
}

void KVZEntrySelectorWidget4Audio::on_pbDeleteDictations_clicked()
{
    estimateEntries();
    if (warnWhenNothingChosen())
        return;
    CKzShared::set_busy_cursor();
    KVZAllEntryTableModel* all = document->modelEntryAll();
    int count = 0;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const int audioId = all->dataById(it.value(), AudioColumn, Qt::EditRole).toInt();
        if (audioId < 1)
            continue;
        // Only the status is needed here, so the recording itself is not read; without the tick no
        // dictation row is read at all.
        if (ui.cbCompletedDictationsOnly->isChecked()) {
            KVZDictationRecords::Recording recording;
            const KVZDictationRecords::Read read = KVZDictationRecords::read(audioId, recording, false);
            if (read == KVZDictationRecords::Read::Failed) {
                CKzShared::restore_cursor();
                return;
            }
            if (read == KVZDictationRecords::Read::NotFound ||
                recording.status != KVZDictationRecords::Completed)
                continue;
        }
        document->deleteAudioRecord(audioId);
        // With a reference of 0, later runs skip this report instead of looking for the deleted
        // row.
        all->setDataById(it.value(), AudioColumn, 0, Qt::EditRole);
        ++count;
    }
    entries.clear();
    CKzShared::restore_cursor();
    if (count >= 1) {
        all->submitAll();
        document->resetCompactDbAudioCnt();
    }
    offerCompaction(count);
}

// After no deletion, or in a demo project, only the count is shown and the dialog closes.
// Otherwise compaction is offered, and declining it leaves the dialog open.
void KVZEntrySelectorWidget4Audio::offerCompaction(int count)
{
    const QString deleted = tr("Es wurden %1 Diktate gelöscht.").arg(count);
    if (count == 0 || document->isDemoProject()) {
        KVZMessageBox::information(this, tr("Diktate löschen"), deleted);
        accept();
        return;
    }
    const QString text =
        tr("Es wurden %1 Diktate gelöscht.\n\nDas Löschen von Daten führt zur Fragmentierung der "
           "Datenbank-Datei.\nDurch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend "
           "angeordnet und die Datenbankdatei-Struktur wird neu organisiert.\nDieser Vorgang kann zu einer "
           "z.T. "
           "erheblichen Reduzierung der Dateigröße führen.\nIm Zuge der Datenbank-Bereinigung werden Ihre "
           "Änderungen gespeichert.\n")
            .arg(count);
    // The position of the first button in the list, compared with what choose() returns; any other
    // answer leaves without compacting.
    const int compact = 0;
    if (KVZMessageBox::choose(this, QMessageBox::Information, tr("Diktate löschen"), text,
                              {tr("Datenbank bereinigen"), tr("Abbrechen")}, compact, 1) != compact)
        return;
    if (const auto& compactDB = KVZDocumentHooks::instance().compactDB)
        compactDB(true);
    accept();
}
