/*
 * Shrinks the diary's database file: it deletes image rows that nothing refers to, runs VACUUM
 * and, if asked, saves the result in place. From the menu, prepareMenuCompaction first gets the
 * user's consent and a saved document with a file; compactDB then works under a notice and a busy
 * cursor. Every early exit has to close that notice and restore the cursor before a message
 * appears, either in compactDB or in the helper that failed. Save results are shared by all steps:
 * 0 is success, 2 an error to report here, and other values stop the work without a further
 * message.
 */
#include "kvzcompactdb.h"

#include "ckzshared.h"
#include "kvzbusynotice.h"
#include "kvzdocument.h"
#include "kvzinputhold.h"
#include "kvzlog.h"
#include "kvzmasterdataupdate.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

KVZCompactDB::KVZCompactDB(KVZDocument* document, QWidget* parent, Hooks hooks)
    : document(document), parent(parent), h(std::move(hooks))
{
}

void KVZCompactDB::mySleep(int ms)
{
    KVZSleep::sleep(ms);
}

QString KVZCompactDB::sizeText(qint64 bytes)
{
    // The unit changes at 1000 KB, not 1024: 1023999 bytes show as 999 KB and 1024000 as 1 MB.
    // Fractions are cut off.
    if (bytes < 1024000)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 MB").arg(bytes / 1024000);
}

QString KVZCompactDB::resultText(qint64 before, qint64 after)
{
    // Compares the sizes as sizeText shows them, so the text does not claim a reduction between
    // two equal figures. 5000000 and 4200000 bytes both show as 4 MB and give the plain message,
    // while 2048000 to 1023999 is reported as 2 MB to 999 KB. The thresholds have to match those
    // in sizeText.
    const bool beforeMB = before >= 1024000;
    const bool afterMB = after >= 1024000;
    const qint64 shownBefore = beforeMB ? before / 1024000 : before / 1024;
    const qint64 shownAfter = afterMB ? after / 1024000 : after / 1024;
    const bool shrank = (beforeMB && !afterMB) || (beforeMB == afterMB && shownAfter < shownBefore);
    if (!shrank)
        return tr("Die Datenbank wurde erfolgreich bereinigt.\n");
    return tr("Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 auf %2 reduziert.")
        .arg(sizeText(before), sizeText(after));
}

qint64 KVZCompactDB::workingCopySize() const
{
    if (!document)
        return 0;
    // Measures the working copy, which is the file VACUUM rewrites, not the user's saved file. A
    // file that does not exist counts as 0 bytes.
    QFileInfo info(document->getFilepathWorkingCopy());
    info.refresh();
    return info.size();
}

int KVZCompactDB::showDatabaseBox(QMessageBox::Icon icon, const QString& text,
                                  QMessageBox::StandardButtons buttons, const QString& okText,
                                  const QString& cancelText)
{
    QMessageBox box(icon, tr("Datenbank bereinigen"), text, buttons, parent);
    box.setWindowIcon(QIcon(QLatin1String(DatabaseIcon)));
    // The clean-up drops nothing the user still has: Return goes on.
    box.setDefaultButton(QMessageBox::Ok);
    // Own texts on OK and Cancel keep their accept and reject roles.
    if (!okText.isEmpty() && box.button(QMessageBox::Ok))
        box.button(QMessageBox::Ok)->setText(okText);
    // button() returns null when the box was made without Cancel, as for the final result message,
    // which has OK alone.
    if (!cancelText.isEmpty() && box.button(QMessageBox::Cancel))
        box.button(QMessageBox::Cancel)->setText(cancelText);
    return KVZMessageBox::exec(box);
}

// Collects the image ids in use from the logos and the entry photos, then deletes the other rows
// of the image table. Returns 0 when done or when the meta table says it was done before, and 1
// when there is no usable database or a query for the ids fails. The caller must not go on after
// 1.
int KVZCompactDB::removeObsoleteImages()
{
    if (!document || !document->isStateValid() || !KVZDocument::database()->isOpen())
        return 1;
    QSqlDatabase& db = *KVZDocument::database();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
    query.bindValue(QStringLiteral(":key"), QStringLiteral("imageDeletion"));
    if (!query.exec()) {
        KVZMessageBox::warning(parent, QStringLiteral("SQL Error"), query.lastError().text());
        return 1;
    }
    // An earlier run left its mark, so the scan is skipped; the caller still runs VACUUM.
    while (query.next()) {
        if (query.value(0).toString() == QLatin1String("done"))
            return 0;
    }

    QSet<int> referenced;
    if (!query.exec(QStringLiteral("SELECT logo_image_id, logo2_image_id FROM kvz"))) {
        KVZMessageBox::warning(parent, QStringLiteral("SQL Error"), query.lastError().text());
        return 1;
    }
    while (query.next()) {
        for (int column = 0; column < 2; ++column) {
            // A logo column that is NULL reads as 0 and, like 0 itself, refers to no image.
            if (query.value(column).toInt() > 0)
                referenced.insert(query.value(column).toInt());
        }
    }
    if (!query.exec(QStringLiteral("SELECT photo_image_id FROM entry_photo"))) {
        KVZMessageBox::warning(parent, QStringLiteral("SQL Error"), query.lastError().text());
        return 1;
    }
    while (query.next()) {
        if (!query.value(0).isNull())
            referenced.insert(query.value(0).toInt());
    }

    // The ids are gathered first and deleted afterwards, so no row is removed while the query
    // still walks the same table.
    QList<int> obsolete;
    if (!query.exec(QStringLiteral("SELECT id FROM image"))) {
        KVZMessageBox::warning(parent, QStringLiteral("SQL Error"), query.lastError().text());
        return 1;
    }
    while (query.next()) {
        const int id = query.value(0).toInt();
        if (!referenced.contains(id))
            obsolete << id;
    }

    // One transaction for all deletions instead of one commit each.
    document->beginTransaction();
    // Prepared once and only bound anew for each id, which saves parsing the statement for each
    // image.
    QSqlQuery del(db);
    del.prepare(QStringLiteral("DELETE FROM image WHERE id = :id"));
    for (int id : qAsConst(obsolete)) {
        del.bindValue(QStringLiteral(":id"), id);
        if (del.exec())
            ++document->compactDbImageCnt;
        else
            qCDebug(kvzLog) << "SQL-Error:" << del.lastError().text();
    }
    // Has to come before the caller's VACUUM, which cannot run inside an open transaction.
    document->endTransaction();

    if (!query.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ( 'imageDeletion', 'done' )")))
        KVZMessageBox::warning(parent, QStringLiteral("SQL Error"), query.lastError().text());
    return 0;
}

void KVZCompactDB::failed()
{
    KVZMessageBox::critical(parent, tr("Datenbank bereinigen"),
                            tr("Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden."));
}

// On failure it has already closed the notice, restored the cursor and told the user, so the
// caller just returns.
bool KVZCompactDB::runVacuum(KVZBusyNotice& notice)
{
    QSqlQuery query(*KVZDocument::database());
    if (query.exec(QStringLiteral("VACUUM")))
        return true;
    notice.close();
    CKzShared::restore_cursor();
    KVZMessageBox::warning(nullptr, QStringLiteral("SQL Error"), query.lastError().text());
    failed();
    return false;
}

bool KVZCompactDB::saveAfterCompaction(KVZBusyNotice& notice)
{
    // False means that the notice and the cursor are already dealt with. Only result 2 gets a
    // message here.
    const int result = saveRenewingMasterData();
    if (result == 0)
        return true;
    notice.close();
    CKzShared::restore_cursor();
    if (result == 2)
        KVZMessageBox::critical(parent, tr("Datenbank bereinigen"),
                                tr("Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!"));
    return false;
}

void KVZCompactDB::compactDB(bool saveAfter)
{
    // The user's input waits while the diary is rebuilt and saved (the busy cursor already
    // turns the event loop); the notice takes none.
    KVZBusyNotice notice(
        parent, tr("Datenbank bereinigen"),
        tr("Die Datenbank wird jetzt bereinigt.\nDieser Vorgang kann für größere Datenbanken "
           "mehrere Minuten dauern.\n\nUnterbrechen Sie diesen Vorgang nicht und schalten Sie den "
           "Computer nicht aus.\n"));
    notice.setWindowIcon(QIcon(QLatin1String(DatabaseIcon)));
    CKzShared::set_busy_cursor();
    mySleep(NoticePauseMs);

    // Taken before the deletions and compared with the size after the save, so the reported gain
    // covers the whole run.
    const qint64 before = workingCopySize();
    // A 0 from here also proves that document is not null, on which the counters below rely.
    if (removeObsoleteImages() != 0) {
        CKzShared::restore_cursor();
        notice.close();
        failed();
        return;
    }
    if (!runVacuum(notice))
        return;
    // The deletions counted towards the save's clean-up offer are compacted now; left
    // standing, the save below would offer this very clean-up again.
    document->compactDbImageCnt = 0;
    document->compactDbAudioCnt = 0;
    // Optional, like the other hooks: an unset one is skipped.
    if (h.compactSideDatabase)
        h.compactSideDatabase();
    // Without saveAfter the compacted working copy is left for a later save, and the result is
    // still shown.
    if (saveAfter && !saveAfterCompaction(notice))
        return;

    // Notice and cursor go before the result box, which needs the user's answer.
    notice.close();
    const qint64 after = workingCopySize();
    CKzShared::restore_cursor();
    showDatabaseBox(QMessageBox::Information, resultText(before, after), QMessageBox::Ok);
    offerManualSyncExport();
}

int KVZCompactDB::saveRenewingMasterData()
{
    // Without a save hook this reports 2, so the callers treat it like a failed save.
    if (!h.saveInPlace)
        return 2;
    // The plain save is used unless the file is synchronised and its master data export is due.
    // Each missing hook or document also leads there, so the diary is saved in any case.
    if (!document || !h.isSynchronised || !h.isSynchronised(document->getFilepath()) ||
        !KVZMasterDataExport::isDue(*document))
        return h.saveInPlace();
    const QString folder = h.getActiveCloudFolder ? h.getActiveCloudFolder(false) : QString();
    // With no active cloud folder there is no place to put the export, so only the diary is saved.
    if (folder.isEmpty())
        return h.saveInPlace();
    return KVZMasterDataUpdate::save(*document,
                                     KVZMasterDataExport::fileName(folder, document->getFilepath()),
                                     h.exportMasterData, parent, h.saveInPlace);
}

void KVZCompactDB::offerManualSyncExport()
{
    if (document)
        KVZMasterDataExport::offerManualExport(*document, h.isInManualSyncFilelist,
                                               h.showMasterDataExportMessage);
}

// True means that the diary has a file and no unsaved changes, so compactDB may start. Each
// refusal, cancelled question or failed save gives false and leaves the database uncompacted.
bool KVZCompactDB::prepareMenuCompaction()
{
    if (document && document->isDemoProject()) {
        KVZMessageBox::warning(parent, tr("Datenbank bereinigen"),
                               tr("Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich."));
        return false;
    }
    const int explain = showDatabaseBox(
        QMessageBox::Information,
        tr(" Verringern der Datenbankgröße durch Bereinigung der Datenbank\n\nBestimmte Datenbankvorgänge, "
           "wie z.B. "
           "das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.\nDurch das Bereinigen der "
           "Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur "
           "wird neu "
           "organisiert.\nDieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. "
           "erheblichen "
           "Reduzierung der Dateigröße führen.\n"),
        QMessageBox::Ok | QMessageBox::Cancel, tr("Datenbank bereinigen"), tr("Abbrechen"));
    if (explain != QMessageBox::Ok)
        return false;
    // An untitled diary gets its file first; the clean-up saves in place.
    if (document && document->isStateNew())
        return h.saveUntitled && h.saveUntitled() == 0;
    // Nothing is pending, so the second question and the save are not needed.
    if (!KVZDocument::isModified())
        return true;
    const int save = showDatabaseBox(
        QMessageBox::Question,
        tr("Das Dokument wurde geändert.\nVor dem Bereinigen der Datenbank werden die "
           "Änderungen gespeichert.\n"),
        QMessageBox::Ok | QMessageBox::Cancel, tr("Speichern und Bereinigen der Datenbank"), tr("Abbrechen"));
    if (save != QMessageBox::Ok)
        return false;
    // Edits the editor could not write stay pending, and the clean-up stops before it saves.
    if (h.submitPendingEdits && !h.submitPendingEdits())
        return false;
    const int result = h.saveInPlace ? h.saveInPlace() : 2;
    if (result == 0) {
        // Cleared here only after a successful save; on any other result the diary stays marked as
        // changed.
        KVZDocument::setModified(false);
        return true;
    }
    QCoreApplication::processEvents();
    if (result == 2)
        KVZMessageBox::critical(
            parent, tr("Datenbank bereinigen"),
            tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie Datenbank konnte "
               "nicht bereinigt werden.\n"));
    return false;
}

void KVZCompactDB::on_actionCompactDB_triggered()
{
    // Declared outside the block so that the answer outlives the input hold, which ends with the
    // block.
    bool prepared = false;
    {
        // Through its questions and the save before it: the keys typed on after an answer wait
        // for the work the answer sets off, and the clean-up's own notice holds them on.
        const KVZInputHold hold;
        prepared = prepareMenuCompaction();
    }
    // Started from the menu, the clean-up also saves its result, since the changes were saved
    // beforehand with the user's consent.
    if (prepared)
        compactDB(true);
}
