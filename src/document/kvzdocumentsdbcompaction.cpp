/*
 * Shrinks the side database of attached documents with VACUUM, after first deleting, when asked,
 * the records whose row in the diary is gone. offerIfWorthwhile estimates the gain and, if the
 * user agrees, hands over to compact, which opens its own connection and does the work. The search
 * for dead records reads two databases, the side database for the records and
 * KVZDocument::database() for the diary rows, so the diary connection must be open at that point.
 */
#include "kvzdocumentsdbcompaction.h"

#include "kvzdocument.h"
#include "kvzlog.h"

#include "ckzshared.h"
#include "kvzbusynotice.h"
#include "kvzdocumenthooks.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
// This is 1000 * 1024 = 1,024,000 bytes, neither the decimal nor the binary megabyte, so the offer
// threshold comes to 30,720,000 bytes.
constexpr qint64 BytesPerMB = 1024000;
constexpr qint64 BytesPerKB = 1024;
constexpr qint64 OfferThreshold = 30 * BytesPerMB;
constexpr double OfferFreeShare = 0.05;

// A file size as the compaction boxes name it: whole KB below one MB, else whole MB.
struct SizeText
{
    // The unit is kept beside the number because resultText has to compare both.
    bool inMB;
    qint64 number;
    QString text() const { return (inMB ? QStringLiteral("%1 MB") : QStringLiteral("%1 KB")).arg(number); }
};

SizeText sizeText(qint64 bytes)
{
    // Both divisions round down: 1,023,999 bytes give 999 KB and 1,024,000 bytes give 1 MB.
    if (bytes < BytesPerMB)
        return {false, bytes / BytesPerKB};
    return {true, bytes / BytesPerMB};
}

// A dead record's row: its table is one of the two fixed tables, its report the record's report.
bool rowExists(const QString& table, qint64 entryId, qint64 recordId)
{
    // Table names cannot be bound as values, hence two fixed statements. Any other name would fall
    // into the delivery branch, so the caller must filter the names first, as removeDeadRecords
    // does.
    QString sql;
    if (table == QLatin1String("entry_constructionmaterial"))
        sql = QStringLiteral(
            "SELECT COUNT(*) FROM entry_constructionmaterial WHERE id = :id AND entry_id = :entry_id");
    else
        sql = QStringLiteral(
            "SELECT COUNT(*) FROM entry_scheduleddelivery WHERE id = :id AND entry_id = :entry_id");
    QSqlQuery query(*KVZDocument::database());
    query.prepare(sql);
    query.bindValue(QStringLiteral(":id"), recordId);
    // A row with the right id under a different report counts as missing.
    query.bindValue(QStringLiteral(":entry_id"), entryId);
    // A lookup that fails keeps the record: a document is never dropped on a doubt.
    if (!query.exec() || !query.next())
        return true;
    return query.value(0).toLongLong() > 0;
}
} // namespace

KVZDocumentsDbCompaction::KVZDocumentsDbCompaction(KVZDocument& doc) : doc(doc) {}

void KVZDocumentsDbCompaction::offerIfWorthwhile(bool afterSave)
{
    const QString path = KVZDocument::documentsDbPath(doc.getFilepath());
    if (path.isEmpty() || !QFile::exists(path))
        return;
    qint64 freeMB = 0;
    {
        // The connection lives only in this block, so it is gone before the box waits for the user
        // and before compact opens the file again.
        KVZDocumentsDbConnection connection(path);
        if (!connection.isOpen())
            return;
        const qint64 size = QFileInfo(path).size();
        if (size < OfferThreshold)
            return;
        const qint64 fileMB = size / BytesPerMB;
        qint64 content = 0;
        QSqlQuery query(connection.database());
        if (query.exec(QStringLiteral("SELECT SUM(Length(document_content)) FROM documents ;")) &&
            query.next()) {
            // SUM over an empty table is NULL, which reads as 0, so the whole file then counts as
            // free.
            content = query.value(0).toLongLong();
            qCDebug(kvzLog) << "\n\nDokumente: " << content / BytesPerMB << " MB";
            qCDebug(kvzLog) << "Dateigröße: " << fileMB << " MB";
            qCDebug(kvzLog) << "Datei - DB: " << fileMB - content / BytesPerMB << " MB\n\n";
        }
        freeMB = fileMB - content / BytesPerMB;
        // In a file of 100 MB, 96 MB of content leaves 4 MB, below the 5 MB share, and nothing is
        // offered; 95 MB leaves 5 MB and the box appears. The difference also covers the other
        // columns and the file's own structures, so it is only an estimate.
        if (OfferFreeShare * double(fileMB) > double(freeMB))
            return;
    }
    const int choice = KVZMessageBox::choose(
        KVZDocumentHooks::parentWidget(), QMessageBox::Information,
        KVZDocument::tr("Dokumente-Datenbank bereinigen"),
        KVZDocument::tr("Sie können jetzt die Dokumente-Datenbank komprimieren, um Speicherplatz zu sparen.\n"
                        "Dadurch werden ca. %1 MB freigegeben.")
            .arg(freeMB),
        {KVZDocument::tr("Datenbank komprimieren"), KVZDocument::tr("Abbrechen")}, 0, 1);
    if (choice == 0)
        compact(true, afterSave);
}

// Without interactive it runs with no notice, cursor change or result box of its own.
void KVZDocumentsDbCompaction::compact(bool interactive, bool dropDeadRecords)
{
    // The notice stays up, without a button to click, until the work is done.
    std::unique_ptr<KVZBusyNotice> notice;
    // Captures by reference because the notice is created later. It exists only in interactive
    // mode, so this must not be called otherwise.
    auto endNotice = [&notice] { notice->close(); };
    if (interactive) {
        CKzShared::set_busy_cursor();
        notice = std::make_unique<KVZBusyNotice>(
            KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dokumente-Datenbank komprimieren"),
            KVZDocument::tr(
                "Die Dokumente-Datenbank wird jetzt komprimiert.\nDieser Vorgang kann für größere "
                "Datenbanken "
                "mehrere Minuten dauern.\n\nUnterbrechen Sie diesen Vorgang nicht und schalten Sie den "
                "Computer "
                "nicht aus.\n"));
        KVZSleep::sleep(5000);
    }

    const QString path = KVZDocument::documentsDbPath(doc.getFilepath());
    if (path.isEmpty() || !QFile::exists(path)) {
        if (interactive) {
            endNotice();
            CKzShared::restore_cursor();
            KVZMessageBox::critical(KVZDocumentHooks::parentWidget(),
                                    KVZDocument::tr("Dokumente-Datenbank komprimieren"),
                                    KVZDocument::tr("Die Dokumente-Datenbank %1 existiert nicht.").arg(path));
        }
        return;
    }
    // Measured before any record is deleted, so the reported reduction covers the dead records as
    // well as the free space.
    const qint64 bytesBefore = QFileInfo(path).size();
    {
        KVZDocumentsDbConnection connection(path);
        if (!connection.isOpen()) {
            connection.close();
            if (interactive) {
                endNotice();
                CKzShared::restore_cursor();
                KVZMessageBox::critical(
                    KVZDocumentHooks::parentWidget(), KVZDocument::tr("Dokumente-Datenbank komprimieren"),
                    KVZDocument::tr("Die Dokumente-Datenbank %1 konnte nicht geöffnet werden.").arg(path));
            }
            return;
        }
        // The deletes must come before VACUUM: they only free pages inside the file, and VACUUM is
        // what makes the file smaller.
        if (dropDeadRecords)
            removeDeadRecords(connection.database());
        // SQLite refuses VACUUM inside a transaction, so none may be open on this connection here.
        QSqlQuery(connection.database()).exec(QStringLiteral("VACUUM"));
    }

    if (interactive) {
        endNotice();
        const QString text = resultText(bytesBefore, QFileInfo(path).size());
        CKzShared::restore_cursor();
        KVZMessageBox::information(KVZDocumentHooks::parentWidget(),
                                   KVZDocument::tr("Dokumente-Datenbank bereinigen"), text);
    }
    // The early returns above skip this, so the flag keeps its value when the database is missing
    // or does not open.
    doc.documentsDbModified = false;
}

QString KVZDocumentsDbCompaction::resultText(qint64 bytesBefore, qint64 bytesAfter)
{
    const SizeText before = sizeText(bytesBefore);
    const SizeText after = sizeText(bytesAfter);
    // The units are compared before the numbers: 2,048,000 to 1,000,000 bytes is 2 MB to 976 KB, a
    // reduction although 976 is larger than 2. A change from 31,000,000 to 30,800,000 bytes shows
    // as 30 MB both times and gets the plain message.
    const bool reduced =
        (before.inMB && !after.inMB) || (before.inMB == after.inMB && after.number < before.number);
    if (!reduced)
        return KVZDocument::tr("Die Datenbank wurde erfolgreich bereinigt.\n");
    return KVZDocument::tr(
               "Die Dokumente-Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 auf %2 "
               "reduziert.")
        .arg(before.text(), after.text());
}

// The status column is not looked at, so pending marks should be settled first: a record marked
// removed that is deleted here could no longer be restored by a rollback.
void KVZDocumentsDbCompaction::removeDeadRecords(QSqlDatabase sideDb)
{
    QSqlQuery records(sideDb);
    if (!records.exec(QStringLiteral("SELECT id, entry_id, tablename, record_id FROM documents;"))) {
        if (records.lastError().isValid())
            KVZDocumentsDbConnection::showSqlError(records.lastError());
        return;
    }
    // Collected first, so that no delete runs while the reading statement is active.
    struct Record
    {
        qint64 id, entryId, recordId;
        QString table;
    };
    QList<Record> candidates;
    while (records.next()) {
        const QString table = records.value(2).toString();
        // Only documents of these two tables can be judged by rowExists; those of any other table
        // are kept.
        if (table == QLatin1String("entry_constructionmaterial") ||
            table == QLatin1String("entry_scheduleddelivery"))
            candidates.append({records.value(0).toLongLong(), records.value(1).toLongLong(),
                               records.value(3).toLongLong(), table});
    }
    if (records.lastError().isValid())
        KVZDocumentsDbConnection::showSqlError(records.lastError());
    records.finish();
    for (const Record& record : qAsConst(candidates)) {
        if (rowExists(record.table, record.entryId, record.recordId))
            continue;
        // Deletes by the document's own id, since a record_id is not unique across tables.
        QSqlQuery remove(sideDb);
        remove.prepare(QStringLiteral("DELETE FROM documents WHERE id = :id"));
        remove.bindValue(QStringLiteral(":id"), record.id);
        if (!remove.exec())
            KVZDocumentsDbConnection::showSqlError(remove.lastError());
    }
}
