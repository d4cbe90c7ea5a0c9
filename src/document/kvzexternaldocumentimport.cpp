/*
 * Moves document files named in two diary tables into the side database, unless the marker in the
 * meta table shows that this was done. run collects the candidates of both tables first, then
 * store opens the side database and storeFile handles one file at a time. Files that cannot be
 * taken are skipped, with absent ones gathered in missing for one message at the end, while a
 * database error stops the run. The marker is written last, so a stopped run leaves none. The
 * messages expect a busy cursor to be set when run is called.
 */
#include "kvzexternaldocumentimport.h"

#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmessagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// For messages after which the import goes on: the busy cursor is lifted for the dialog and set
// again afterwards. Paths that end the import call restore_cursor alone and leave the normal
// cursor in place.
void showBetweenCursors(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    CKzShared::restore_cursor();
    if (icon == QMessageBox::Warning)
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), title, text);
    else
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), title, text);
    CKzShared::set_busy_cursor();
}

} // namespace

KVZExternalDocumentImport::KVZExternalDocumentImport(KVZDocument& document, QSqlDatabase database,
                                                     const QString& diaryPath)
    : doc(document), db(database), diary(diaryPath)
{
}

QString KVZExternalDocumentImport::filesFolder(const QString& diaryPath)
{
    const QFileInfo info(diaryPath);
    // Only the last suffix is dropped: "/data/haus.alt.db" gives "/data/haus.alt_files".
    return QDir::toNativeSeparators(info.absolutePath()) + QDir::separator() + info.completeBaseName() +
           QStringLiteral("_files");
}

bool KVZExternalDocumentImport::isStoredReference(const QString& document)
{
    bool number = false;
    // Only the last five characters before the suffix are tested, and all of them must form a
    // number: "Plan_00012.pdf" gives "00012" and passes, while "Plan_12.pdf" gives "an_12" and
    // fails.
    QFileInfo(document).completeBaseName().right(5).toInt(&number, 10);
    return number;
}

bool KVZExternalDocumentImport::run()
{
    // Only a query that ran and found no row starts the import. A failed query skips it and run
    // still answers true, so the open goes on.
    if (marker() == Marker::Absent) {
        const QList<KVZDocument2Import> materials = collect(QStringLiteral("entry_constructionmaterial"));
        const QList<KVZDocument2Import> deliveries = collect(QStringLiteral("entry_scheduleddelivery"));
        // A false answer returns before the marker is written, so a later run on the same database
        // finds it absent and tries again.
        if (!store(materials, QStringLiteral("entry_constructionmaterial")) ||
            !store(deliveries, QStringLiteral("entry_scheduleddelivery")))
            return false;
        showMissing();
        writeMarker();
    }
    return true;
}

KVZExternalDocumentImport::Marker KVZExternalDocumentImport::marker()
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = '%1'").arg(QLatin1String(MarkerKey)));
    if (!query.exec())
        return Marker::QueryFailed;
    // The row's existence decides, not its value.
    return query.next() ? Marker::Present : Marker::Absent;
}

QList<KVZDocument2Import> KVZExternalDocumentImport::collect(const QString& table)
{
    QList<KVZDocument2Import> list;
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral(
            "SELECT id, entry_id, document FROM %1 \t\t\t\t\t\t\t\t\tWHERE LENGTH(TRIM(document))>0;")
            .arg(table));
    query.exec();
    if (!query.isActive())
        return list;
    const QString folder = filesFolder(diary);
    while (query.next()) {
        const QString document = query.value(2).toString();
        // Rows whose name does not have the stored form are left as they are and not reported.
        if (document.isEmpty() || !isStoredReference(document))
            continue;
        const QString path = QDir::toNativeSeparators(folder + QDir::separator() + document);
        list.append({query.value(1).toInt(), query.value(0).toInt(), path});
    }
    return list;
}

bool KVZExternalDocumentImport::store(const QList<KVZDocument2Import>& list, const QString& table)
{
    // With nothing to import, no side database is created or opened.
    if (list.isEmpty())
        return true;
    const QString sidePath = KVZDocument::documentsDbPath(diary);
    // The side database is created only when its file does not exist yet; createDocumentsDb
    // answers 0 for success.
    if (!QFileInfo::exists(sidePath) && doc.createDocumentsDb(sidePath) != 0) {
        CKzShared::restore_cursor();
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(),
                                QObject::tr("Datenbankfehler Dokumente-Datenbank"),
                                QObject::tr("Dokumente-Datenbank konnte nicht angelegt werden."));
        return false;
    }
    KVZDocumentsDbConnection connection(sidePath);
    if (!connection.isOpen()) {
        CKzShared::restore_cursor();
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(),
                                QObject::tr("Datenbankfehler Dokumente-Datenbank"),
                                QObject::tr("Dokumente-Datenbank konnte nicht geöffnet werden."));
        return false;
    }
    for (const KVZDocument2Import& item : list) {
        // storeFile also answers true for a skipped file, so false here means a database error and
        // ends the loop. Items stored before it are not undone here.
        if (!storeFile(connection.database(), item, table))
            return false;
    }
    return true;
}

bool KVZExternalDocumentImport::isInsideFilesFolder(const QString& diaryPath, const QString& path)
{
    // Canonical paths have links and ".." resolved, so a name such as "../x_00001.pdf" is judged
    // by where it really leads. Both are empty for a path that does not exist.
    const QString folder = QFileInfo(filesFolder(diaryPath)).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // The added "/" keeps a sibling such as "haus_files2" from matching "haus_files". Without the
    // empty test, a folder that does not exist would leave just "/", which every absolute path
    // begins with.
    return !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

bool KVZExternalDocumentImport::storeFile(QSqlDatabase& side, const KVZDocument2Import& item,
                                          const QString& table)
{
    const QFileInfo info(item.path);
    // A name stored in the diary must not reach files outside the diary's own folder.
    if (!info.exists() || !isInsideFilesFolder(diary, item.path)) {
        missing << item.path;
        return true;
    }
    // The limit fits the whole number shown to the user: with 1024000 bytes to the MB, a file of
    // 52223999 bytes still divides to 50 and passes, while 52224000 divides to 51 and is refused.
    if (info.size() >= MaxFileSize) {
        CKzShared::restore_cursor();
        // The path is shown as it stands, never as rich text.
        KVZMessageBox::plain(
            KVZDocumentHooks::parentWidget(), QMessageBox::Warning, QObject::tr("Dokument importieren"),
            QObject::tr("Die Dokument-Datei %1 kann aufgrund der Dateigröße (%2 MB) nicht importiert "
                        "werden.\nDie maximale Dateigröße für den Import von Dokumenten beträgt %3 MB.\n")
                .arg(item.path)
                .arg(info.size() / 1024000)
                .arg(50),
            QIcon(QStringLiteral(":/KVZMainWindow/Resources/6 Einstellungen/07-einstellungen-texte-druck.ico")));
        CKzShared::set_busy_cursor();
        return true;
    }
    QByteArray content;
    if (doc.importDocumentFile(item.path, content) < 0) {
        showBetweenCursors(
            QMessageBox::Warning, QObject::tr("Dateifehler"),
            QObject::tr("Die externe Dokumentendatei %1 konnte aufgrund eines Lesefehlers nicht "
                        "importiert werden.\n")
                .arg(item.path));
        return true;
    }
    // Null content without a read error skips the file silently; an empty but non-null array is
    // still stored.
    if (content.isNull())
        return true;

    const QString tableName = QStringLiteral("documents");
    const int id = doc.getNewRecordId4TableOnDocumentsDb(side, tableName);
    const QString name = info.fileName();
    QSqlQuery insert(side);
    insert.prepare(
        QStringLiteral("INSERT INTO documents (id, entry_id, tablename, documentname, document_content, "
                       "record_id, status) \t\t\t\t\t\t    VALUES (:id, :entry_id, :tablename, "
                       ":documentname, :document_content, :record_id, :status);"));
    // entry_id, tablename and record_id together lead from the stored document back to its diary
    // row.
    insert.bindValue(QStringLiteral(":id"), id);
    insert.bindValue(QStringLiteral(":entry_id"), item.entryId);
    insert.bindValue(QStringLiteral(":tablename"), table);
    insert.bindValue(QStringLiteral(":documentname"), name);
    insert.bindValue(QStringLiteral(":document_content"), content);
    insert.bindValue(QStringLiteral(":record_id"), item.recordId);
    insert.bindValue(QStringLiteral(":status"), 1);
    insert.exec();
    if (insert.lastError().type() != QSqlError::NoError) {
        CKzShared::restore_cursor();
        KVZDocumentsDbConnection::showSqlError(insert.lastError());
        return false;
    }
    // The id is recorded as used only after the insert succeeded.
    doc.setNewRecordId4TableOnDocumentsDb(side, tableName, id);

    // The diary row is changed only once the content is in the side database. It then holds the
    // bare file name, the same text as documentname there.
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE %1 SET document = :documentName WHERE id = :recId").arg(table));
    update.bindValue(QStringLiteral(":documentName"), name);
    update.bindValue(QStringLiteral(":recId"), item.recordId);
    update.exec();
    if (update.lastError().type() != QSqlError::NoError) {
        CKzShared::restore_cursor();
        KVZDocumentsDbConnection::showSqlError(update.lastError());
        return false;
    }
    // Set once a file has passed both writes, so documentsImported stays false when every file was
    // skipped.
    imported = true;
    return true;
}

void KVZExternalDocumentImport::showMissing()
{
    if (missing.isEmpty())
        return;
    QString text = QObject::tr(
        "Folgende externe Dokumente konnten nicht importiert werden, da sie nicht existieren:\n\n");
    // qAsConst keeps the loop from detaching the shared list.
    for (const QString& path : qAsConst(missing))
        text += path + QLatin1Char('\n');
    showBetweenCursors(QMessageBox::Warning, QObject::tr("Dateifehler"), text);
}

void KVZExternalDocumentImport::writeMarker()
{
    // The key is looked up again so that an existing row is updated instead of a second one being
    // inserted.
    const bool present = marker() == Marker::Present;
    QSqlQuery query(db);
    if (present)
        query.exec(QStringLiteral("UPDATE meta SET value = '%1' WHERE key ='%2';")
                       .arg(QStringLiteral("done"), QLatin1String(MarkerKey)));
    else
        query.exec(QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('%1', '%2');")
                       .arg(QLatin1String(MarkerKey), QStringLiteral("done")));
}
