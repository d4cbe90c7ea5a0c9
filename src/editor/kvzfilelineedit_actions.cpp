// The three actions of the attached-document field: attach, open and remove.
#include "kvzfilelineedit.h"

#include "kvzdesktop.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

namespace {
const char* const DocumentsTable = "documents";
const int StatusAdded = 1;
// A removed document keeps its row in the table. Only the status changes to this value, and
// writeViewingCopy then no longer finds it because its query accepts just 0 and 1.
const int StatusRemoved = 2;

// Holds the flag at true for the lifetime of the scope, so every early return lowers it again. The
// destructor sets false rather than the earlier value, so two scopes on the same flag must follow
// one another and not nest.
class BusyScope
{
public:
    explicit BusyScope(bool& flag) : flag(flag) { flag = true; }
    ~BusyScope() { flag = false; }

private:
    bool& flag;
};

// Derives the path of the documents database from the project's file path. It dereferences
// theDocument, so callers check that pointer first.
QString sidePath()
{
    return KVZDocumentsDbConnection::pathFor(KVZDocument::theDocument->getFilepath());
}

void showOpenError(const KVZDocumentsDbConnection& connection)
{
    KVZMessageBox::critical(KVZDocumentHooks::parentWidget(),
                            KVZFileLineEdit::tr("Datenbankfehler Dokumente-Datenbank"),
                            connection.errorText());
}

// The name a stored document is viewed under: its last path component only.
QString lastComponent(const QString& name)
{
    // With no separator both searches give -1, so the cut is -1 and the whole name is kept. Both
    // kinds of slash count on every platform: "a/b\c.pdf" gives "c.pdf", and a name ending in a
    // slash gives an empty string.
    const int cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString component = name.mid(cut + 1);
    // These two names stand for folders and cannot be written as a file. The empty result makes
    // viewingCopyPath return no path, which opener_clicked reports as a missing file name.
    if (component == QLatin1String(".") || component == QLatin1String(".."))
        return QString();
    return component;
}
} // namespace

// ---- attach ----

void KVZFileLineEdit::completer_clicked()
{
    KVZDocument* doc = KVZDocument::theDocument;
    if (!doc)
        return;
    // The documents database path is derived from the project's path, so a project that was never
    // saved has no place for documents yet.
    if (doc->getFilepath().isEmpty()) {
        KVZMessageBox::information(nullptr, tr("Projekt speichern"),
                                   tr("Bitte speichern Sie zunächst das Projekt, anschließend können Sie "
                                      "Dokumente hizufügen."));
        return;
    }
    BusyScope busyScope(busy);
    const QString side = sidePath();
    // Asks only when the project counts documents but their database file is gone. Agreeing
    // creates nothing here: storeDocument makes the file later, so cancelling the file dialog
    // after this question leaves the disk unchanged.
    if (!doc->isDemoProject() && doc->checkDatabase4Documents() > 0 && !QFile::exists(side) &&
        !confirmMissingDocumentsDb(side))
        return;
    const QString file = chooseDocumentFile();
    if (file.isEmpty()) {
        takeFocus();
        return;
    }
    QByteArray content;
    // A result of 0 means success, with the bytes of the file in content. The database has not
    // been touched up to this point, so a file that cannot be read leaves the row's earlier
    // document as it was.
    if (doc->importDocumentFile(file, content) != 0) {
        KVZMessageBox::warning(this, tr("Dokument einfügen"),
                               tr("Die Dokumentdatei %1 konnte nicht geöffnet werden!").arg(file));
        return;
    }
    // On failure the focus stays where it is and the field keeps its old text, since storeDocument
    // sets the text only after the insert succeeded.
    if (storeDocument(file, content))
        takeFocus();
}

bool KVZFileLineEdit::confirmMissingDocumentsDb(const QString& side)
{
    const QFileInfo info(side);
    const QString text = missingDocumentsDbMessage().arg(
        info.fileName(), QDir::toNativeSeparators(info.path()), info.fileName());
    const int answer =
        KVZMessageBox::choose(KVZDocumentHooks::parentWidget(), QMessageBox::Warning, tr("Dokumente Datei"),
                              text, {tr("Datei erstellen"), tr("Abbrechen")}, 1, 1);
    // The answer is the position of the button in the list, so 0 is the one that creates the file.
    return answer == 0;
}

// The chosen file, asked again while it is too large; empty when cancelled.
QString KVZFileLineEdit::chooseDocumentFile()
{
    for (;;) {
        const QString file = KVZFileDialogHelper::getOpenFileName(
            nullptr, tr("Dokument auswählen"), QString(), QString(), nullptr, QFileDialog::Options(),
            KVZFileDialogHelper::FileDialogDocumentAdd);
        if (file.isEmpty())
            return QString();
        const qint64 size = QFileInfo(file).size();
        // The limit itself is already too large. A file of 52,223,999 bytes passes, while one of
        // 52,224,000 is refused and shown as 51 MB, because the division by 1,024,000 drops the
        // remainder. The slack thus keeps the message from reporting a refused file as 50 MB.
        if (size < MaxDocumentBytes)
            return file;
        const QString text =
            tr("Die gewählte Datei kann aufgrund der Dateigröße (%1 MB) nicht importiert "
               "werden.\nDie maximale Dateigröße für den Import von Dokumenten beträgt %2 MB.\n")
                .arg(size / BytesPerMB)
                .arg(50);
        const int answer = KVZMessageBox::choose(KVZDocumentHooks::parentWidget(), QMessageBox::Warning,
                                                 tr("Dokument importieren"), text,
                                                 {tr("Neues Dokument wählen"), tr("Abbrechen")}, 0, 1);
        // The first button, 0, goes round the loop and opens the file dialog again; other answers
        // end the choice with an empty path, just like cancelling the dialog.
        if (answer != 0)
            return QString();
    }
}

// Writes the document as the row's one live record; true when it was stored.
bool KVZFileLineEdit::storeDocument(const QString& file, const QByteArray& content)
{
    KVZDocument* doc = KVZDocument::theDocument;
    const QString side = sidePath();
    // The file is created before the connection is opened, for the first document of a project or
    // after the user agreed to replace a missing database.
    if (!QFile::exists(side))
        doc->createDocumentsDb(side);
    KVZDocumentsDbConnection connection(side);
    if (!connection.isOpen()) {
        showOpenError(connection);
        return false;
    }
    QSqlDatabase& db = connection.database();
    // The row's earlier records go first, which keeps one live record per row. It also comes
    // before the name is chosen, so that attaching the same file again does not collide with the
    // row's own old name.
    doc->deleteRecordsOnDocumentsDb4RecordId(db, tableName, recordId);
    bool named = false;
    const QString name = uniqueDocumentName(db, QFileInfo(file).fileName(), tableName, entryId, &named);
    // Without a readable list of names no unique name can be promised, so nothing is inserted.
    if (!named)
        return false;
    const int id = doc->getNewRecordId4TableOnDocumentsDb(db, QLatin1String(DocumentsTable));
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO documents (id, entry_id, tablename, documentname, document_content, "
                       "record_id, status) VALUES (:id, :entry_id, :tablename, :documentname, "
                       ":document_content, :record_id, :status)"));
    insert.bindValue(QStringLiteral(":id"), id);
    insert.bindValue(QStringLiteral(":entry_id"), entryId);
    insert.bindValue(QStringLiteral(":tablename"), tableName);
    insert.bindValue(QStringLiteral(":documentname"), name);
    insert.bindValue(QStringLiteral(":document_content"), content);
    insert.bindValue(QStringLiteral(":record_id"), recordId);
    insert.bindValue(QStringLiteral(":status"), StatusAdded);
    if (!insert.exec()) {
        KVZDocumentsDbConnection::showSqlError(insert.lastError());
        return false;
    }
    // Shows the stored name, which may differ from the file's own: a second "plan.pdf" in the same
    // table and report becomes "plan_1.pdf".
    setText(name);
    // The id counter is moved on only after the insert went through, so a failed insert uses up no
    // id.
    doc->setNewRecordId4TableOnDocumentsDb(db, QLatin1String(DocumentsTable), id);
    connection.close();
    pendingChange = DocumentAttached;
    KVZDocument::setModified(true);
    doc->documentsDbModified = true;
    showButtonsForText();
    return true;
}

// ---- open ----

QString KVZFileLineEdit::viewingFolder() const
{
    KVZDocument* doc = KVZDocument::theDocument;
    const QString own = doc ? doc->getImageTempFolder() : QString();
    // The document's own temporary folder is used only while it exists on disk; otherwise the
    // shared fallback takes its place.
    return !own.isEmpty() && QFileInfo(own).isDir() ? own : fallbackFolder();
}

QString KVZFileLineEdit::fallbackFolder()
{
    // One folder serves all fields for the whole run. It is made anew only when it was deleted in
    // the meantime, and may still be empty when none could be created, which opener_clicked
    // checks.
    static QString folder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = KVZDocument::findFreeTempFile(QString(), KVZDocument::TempKind::Folder);
    return folder;
}

QString KVZFileLineEdit::viewingCopyPath(const QString& folder, const QString& name)
{
    const QString component = lastComponent(name);
    if (folder.isEmpty() || component.isEmpty())
        return QString();
    QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') + component);
    const QFileInfo info(component);
    // The exists check follows links and so misses one whose target is gone; the second test
    // counts that name as taken too. If "plan.tar.gz" is taken, the next try is "plan.tar (1).gz",
    // as only the last suffix is split off.
    for (int n = 1; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = QDir::toNativeSeparators(folder + QLatin1Char('/') + info.completeBaseName() +
                                        QStringLiteral(" (") + QString::number(n) + QStringLiteral(").") +
                                        info.suffix());
    return path;
}

// Writes the stored document to a new file in a temporary folder and shows that copy, so changes
// made in the viewer do not reach the database.
void KVZFileLineEdit::opener_clicked()
{
    BusyScope busyScope(busy);
    const QString title = tr("Dokument anzeigen");
    const QString folder = viewingFolder();
    if (folder.isEmpty()) {
        KVZMessageBox::warning(this, title, tr("Der temporäre Userordner konnte nicht geöffnet werden."));
        takeFocus();
        return;
    }
    const QString path = viewingCopyPath(folder, text());
    if (path.isEmpty()) {
        KVZMessageBox::warning(this, title, tr("Der Dateiname fehlt."));
        takeFocus();
        return;
    }
    QFile copy(path);
    // NewOnly makes the open fail if the file appeared after viewingCopyPath looked, instead of
    // overwriting it. The test below then tells this case apart from a folder that cannot be
    // written.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const bool taken = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        KVZMessageBox::warning(
            this, title,
            taken ? tr("Die temporäre Dokumentdatei %1 existiert bereits.").arg(path)
                  : tr("Die temporäre Dokumentdatei %1 konnte nicht geöffnet werden.").arg(path));
        takeFocus();
        return;
    }
    const bool written = writeViewingCopy(copy);
    copy.close();
    if (!written) {
        // Drops the empty or partly written copy, so the next attempt can use the same name again.
        // writeViewingCopy has already told the user why.
        QFile::remove(path);
        takeFocus();
        return;
    }
    // Registers the copy for later removal by the document, since the viewer still needs the file
    // after this method returns.
    if (document)
        document->addFileToDocumentFilesToRemove(path);
    KVZDesktop::showFile(this, title, path);
}

// Fills the viewing copy from the row's live record; reports every failure itself.
bool KVZFileLineEdit::writeViewingCopy(QFile& copy)
{
    const QString title = tr("Dokument anzeigen");
    KVZDocument* doc = KVZDocument::theDocument;
    const QString side = doc ? sidePath() : QString();
    if (side.isEmpty() || !QFile::exists(side)) {
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), tr("Fehler Dokumente-Datenbank"),
            tr("Das Dokument kann nicht angezeigt werden, da die Dokumente-Datenbank %1 nicht "
               "existiert.")
                .arg(side));
        return false;
    }
    QByteArray content;
    {
        // The inner block ends the query and then the connection before the copy is written; only
        // the bytes are carried out of it.
        KVZDocumentsDbConnection connection(side);
        if (!connection.isOpen()) {
            showOpenError(connection);
            return false;
        }
        QSqlQuery query(connection.database());
        query.prepare(
            QStringLiteral("SELECT document_content FROM documents WHERE tablename = :tablename AND "
                           "record_id = :id AND (status = :status1 OR status = :status2);"));
        query.bindValue(QStringLiteral(":tablename"), tableName);
        query.bindValue(QStringLiteral(":id"), recordId);
        query.bindValue(QStringLiteral(":status1"), 0);
        query.bindValue(QStringLiteral(":status2"), 1);
        if (query.exec() && query.next()) {
            content = query.value(0).toByteArray();
            if (query.lastError().isValid()) {
                KVZDocumentsDbConnection::showSqlError(query.lastError());
                return false;
            }
        }
    }
    if (content.isEmpty()) {
        KVZMessageBox::warning(this, title, tr("Das Dokument enthält keine Daten."));
        return false;
    }
    // A failed write returns -1 and a short one fewer bytes than asked for, so one comparison
    // catches both.
    if (copy.write(content) != content.size()) {
        KVZMessageBox::warning(
            this, title,
            tr("Schreibfehler beim Erstellen der temporären Dokumentdatei %1.").arg(copy.fileName()));
        return false;
    }
    return true;
}

// ---- remove ----

void KVZFileLineEdit::remover_clicked()
{
    KVZDocument* doc = KVZDocument::theDocument;
    if (!doc)
        return;
    if (text().isEmpty()) {
        takeFocus();
        return;
    }
    {
        // This block lowers busy again before the second scope raises it, so the two never
        // overlap. Answering No leaves pendingChange and the record untouched.
        BusyScope busyScope(busy);
        if (KVZMessageBox::question(this, tr("Dokument löschen"),
                                    tr("Soll das Dokument tatsächlich gelöscht werden?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    pendingChange = DocumentRemoved;
    BusyScope busyScope(busy);
    const QString side = sidePath();
    if (!QFile::exists(side)) {
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), tr("Fehler Dokumente-Datenbank"),
            tr("Das Dokument kann nicht gelöscht werden, da die Dokumente-Datenbank %1 nicht "
               "existiert.")
                .arg(side));
        return;
    }
    KVZDocumentsDbConnection connection(side);
    if (!connection.isOpen()) {
        showOpenError(connection);
        return;
    }
    // Marks the record instead of deleting it. The text is cleared and the buttons are updated
    // only when the call returns 0, so after a failure the field still shows the document.
    if (doc->setStatus4DocumentRecord(connection.database(), tableName, recordId, StatusRemoved) == 0) {
        clear();
        doc->documentsDbModified = true;
        showButtonsForText();
    }
    connection.close();
    takeFocus();
}
