/*
 * Fills a database with what the app needs from the diary: meta rows, the company table, the kvz
 * rows and a list of locked reports. The work runs in two transactions, first the tables and then
 * their content, and the second is committed only after the last insert has gone through. The
 * insert helpers return false on failure, having passed the error to masterDataFailed, so that
 * callers can simply stop. The same export serves two kinds of caller, one that wants message
 * boxes and one that wants the error as text; masterDataReason is the shared switch between them.
 */
#include "kvzdocument.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzrowcopy.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const MasterDataFileVersion = "0.1";

// A date-time as the app reads it: bound as a date-time (ISO 8601 text), NULL when
// the diary has none.
QVariant dateTimeOrNull(const QVariant& value)
{
    // Text that does not parse as a date-time is treated like a missing one and also ends up as
    // NULL.
    const QDateTime dateTime = value.toDateTime();
    return dateTime.isValid() ? QVariant(dateTime) : QVariant(QVariant::DateTime);
}

// Unlike KVZRowCopy, which turns NULL into the empty text, this keeps NULL as a NULL of text type;
// a user id of 7 is bound as "7".
QVariant textOrNull(const QVariant& value)
{
    return value.isNull() ? QVariant(QVariant::String) : QVariant(value.toString());
}
} // namespace

// While masterDataReason is set, the error text goes there and no box appears, whatever box was
// asked for. The result is false on every path, so callers can write "return
// masterDataFailed(...)" or "ok || masterDataFailed(...)".
bool KVZReportSynchronisation::masterDataFailed(const QSqlError& error, FailureBox box)
{
    if (masterDataReason) {
        *masterDataReason = error.text();
        return false;
    }
    switch (box) {
    case FailureBox::SqlError:
        KVZDocumentsDbConnection::showSqlError(error);
        break;
    case FailureBox::DatabaseError:
        KVZMessageBox::warning(nullptr, QStringLiteral("Datenbankfehler"), error.text());
        break;
    case FailureBox::ExportFailed:
        KVZMessageBox::critical(dialogParent, tr("Fehler"),
                                tr("Export-Datenbank konnte nicht erstellt werden!"));
        break;
    }
    return false;
}

// One meta row; the "Datenbankfehler" box when it is refused.
bool KVZReportSynchronisation::insertMeta(QSqlDatabase md, const QString& sql, const QString& placeholder,
                                          const QString& value)
{
    QSqlQuery query(md);
    query.prepare(sql);
    query.bindValue(placeholder, value);
    query.exec();
    return !query.lastError().isValid() || masterDataFailed(query.lastError(), FailureBox::DatabaseError);
}

// One row of the diary's read inserted with every value bound; the box on failure.
bool KVZReportSynchronisation::insertMasterDataRow(QSqlDatabase md, const QString& sql,
                                                   const QVariantList& values)
{
    QSqlQuery insert(md);
    if (!insert.prepare(sql))
        return masterDataFailed(insert.lastError(), FailureBox::SqlError);
    // Binding goes by position although the statements use named placeholders, so the values must
    // stand in the order of the placeholders.
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(i, values.at(i));
    return insert.exec() || masterDataFailed(insert.lastError(), FailureBox::SqlError);
}

bool KVZReportSynchronisation::setFileVersion(QSqlDatabase md)
{
    return insertMeta(md, QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('fileversion', :actVersion);"),
                      QStringLiteral(":actVersion"), QLatin1String(MasterDataFileVersion));
}

bool KVZReportSynchronisation::setDatabaseName(QSqlDatabase md, const QString& name)
{
    return insertMeta(md, QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('database', :databasename);"),
                      QStringLiteral(":databasename"), name);
}

// The returned function keeps the two raw pointers, so document and parent must still exist when
// it is called. Each call builds its own exporter, hence one run's masterDataReason cannot leak
// into another.
KVZMasterDataExport::Fill KVZReportSynchronisation::masterDataWriter(KVZDocument* document, QWidget* parent)
{
    return [document, parent](QSqlDatabase& md, QString& reason) {
        return KVZReportSynchronisation(document, parent).exportMasterData4Synch(md, reason);
    };
}

// Runs the export below with boxes switched off. The pointer is reset afterwards because it refers
// to the caller's string, and later calls on this object must show boxes again.
bool KVZReportSynchronisation::exportMasterData4Synch(QSqlDatabase md, QString& reason)
{
    masterDataReason = &reason;
    const bool written = exportMasterData4Synch(md);
    masterDataReason = nullptr;
    return written;
}

bool KVZReportSynchronisation::exportMasterData4Synch(QSqlDatabase md)
{
    if (!md.isOpen() && !md.open())
        return masterDataFailed(md.lastError(), FailureBox::ExportFailed);
    // In SQLite's exclusive mode the connection keeps its file lock between transactions, so no
    // other connection can get in between the commit of the tables and the writing of the content.
    QSqlQuery(md).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));

    // The four empty tables, committed on their own.
    if (!md.transaction())
        return masterDataFailed(md.lastError(), FailureBox::ExportFailed);
    const QStringList statements =
        KVZDocument::schemaStatements(QLatin1String(KVZDocument::MasterDataSchemaResource));
    // An empty list must count as a failure, since the loop would otherwise run zero times and
    // commit a database without tables.
    if (statements.isEmpty())
        return masterDataFailed(QSqlError(), FailureBox::ExportFailed);
    for (const QString& statement : statements) {
        // One query per statement, because Qt's SQLite driver executes a single statement per
        // call.
        QSqlQuery create(md);
        if (!create.exec(statement))
            return masterDataFailed(create.lastError(), FailureBox::SqlError);
    }
    if (!md.commit())
        return masterDataFailed(md.lastError(), FailureBox::SqlError);

    // The content: left uncommitted after a failure, so that closing drops it.
    if (!md.transaction())
        return masterDataFailed(md.lastError(), FailureBox::ExportFailed);
    // Only the file name is stored, without its folder: /data/site.db gives site.db.
    if (!setFileVersion(md) || !setDatabaseName(md, QFileInfo(document->getFilepath()).fileName()))
        return false;
    // With a reason to fill, insertRows hands its error over in copyError. Without one it gets a
    // null pointer and shows its own box for a failed statement, before the export box.
    QString copyError;
    if (!KVZRowCopy(*document).insertRows(md, QStringLiteral("company"), QString(),
                                          masterDataReason ? &copyError : nullptr))
        return masterDataFailed(QSqlError(QString(), copyError), FailureBox::ExportFailed);

    QSqlQuery project(*KVZDocument::database());
    project.setForwardOnly(true);
    if (project.exec(QStringLiteral("SELECT id, name, headline_left, headline_center, headline_right, "
                                    "footer_left, footer_center, footer_right, createdate FROM kvz"))) {
        while (project.next()) {
            // The order has to match both column lists: index 0 is the id, 1 to 7 are the texts
            // from name to footer_right, and 8 is createdate.
            QVariantList values{project.value(0).toInt()};
            for (int i = 1; i < 8; ++i)
                values << project.value(i).toString();
            values << dateTimeOrNull(project.value(8));
            if (!insertMasterDataRow(
                    md,
                    QStringLiteral("INSERT INTO kvz (id, name, headline_left, headline_center, "
                                   "headline_right, footer_left, footer_center, footer_right, createdate) "
                                   "VALUES (:id, :name, :headline_left, :headline_center, "
                                   ":headline_right, :footer_left, :footer_center, :footer_right, "
                                   ":createdate)"),
                    values))
                return false;
        }
    }

    // Rows whose locked column is NULL are left out too, because in SQL a comparison with NULL is
    // not true.
    QSqlQuery locked(*KVZDocument::database());
    locked.setForwardOnly(true);
    if (locked.exec(QStringLiteral("SELECT id, user_id, creation_date FROM entry WHERE locked != 0"))) {
        while (locked.next()) {
            // For the app: a report without user id or creation date has NULL there.
            if (!insertMasterDataRow(
                    md,
                    QStringLiteral("INSERT INTO locked_reports (id, user_id, creation_date) "
                                   "VALUES (:id, :user_id, :creation_date)"),
                    {locked.value(0).toInt(), textOrNull(locked.value(1)), dateTimeOrNull(locked.value(2))}))
                return false;
        }
    }

    return md.commit() || masterDataFailed(md.lastError(), FailureBox::SqlError);
}
