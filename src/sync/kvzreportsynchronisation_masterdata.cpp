#include "kvzdocument.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmasterdataexport.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzrowcopy.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const MasterDataFileVersion = "0.1";

// One meta row; the "Datenbankfehler" box when it is refused.
bool insertMeta(QSqlDatabase md, const QString& sql, const QString& placeholder, const QString& value)
{
    QSqlQuery query(md);
    query.prepare(sql);
    query.bindValue(placeholder, value);
    query.exec();
    if (query.lastError().isValid()) {
        KVZMessageBox::warning(nullptr, QStringLiteral("Datenbankfehler"), query.lastError().text());
        return false;
    }
    return true;
}

// One row of the diary's read inserted with every value bound; the box on failure.
bool insertRow(QSqlDatabase md, const QString& sql, const QVariantList& values)
{
    QSqlQuery insert(md);
    if (!insert.prepare(sql)) {
        KVZDocumentsDbConnection::showSqlError(insert.lastError());
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(i, values.at(i));
    if (!insert.exec()) {
        KVZDocumentsDbConnection::showSqlError(insert.lastError());
        return false;
    }
    return true;
}

// A date-time as the app reads it: bound as a date-time (ISO 8601 text), NULL when
// the diary has none.
QVariant dateTimeOrNull(const QVariant& value)
{
    const QDateTime dateTime = value.toDateTime();
    return dateTime.isValid() ? QVariant(dateTime) : QVariant(QVariant::DateTime);
}

QVariant textOrNull(const QVariant& value)
{
    return value.isNull() ? QVariant(QVariant::String) : QVariant(value.toString());
}
} // namespace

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

bool KVZReportSynchronisation::exportMasterData4Synch(QSqlDatabase md)
{
    auto exportFailed = [this] {
        KVZMessageBox::critical(dialogParent, tr("Fehler"),
                                tr("Export-Datenbank konnte nicht erstellt werden!"));
        return false;
    };
    if (!md.isOpen() && !md.open())
        return exportFailed();
    QSqlQuery(md).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));

    // The four empty tables, committed on their own.
    if (!md.transaction())
        return exportFailed();
    const QStringList statements =
        KVZDocument::schemaStatements(QLatin1String(KVZDocument::MasterDataSchemaResource));
    if (statements.isEmpty())
        return exportFailed();
    for (const QString& statement : statements) {
        QSqlQuery create(md);
        if (!create.exec(statement)) {
            KVZDocumentsDbConnection::showSqlError(create.lastError());
            return false;
        }
    }
    if (!md.commit()) {
        KVZDocumentsDbConnection::showSqlError(md.lastError());
        return false;
    }

    // The content: left uncommitted after a failure, so that closing drops it.
    if (!md.transaction())
        return exportFailed();
    if (!setFileVersion(md) || !setDatabaseName(md, QFileInfo(document->getFilepath()).fileName()))
        return false;
    if (!KVZRowCopy(*document).insertRows(md, QStringLiteral("company"), QString()))
        return exportFailed();

    QSqlQuery project(*KVZDocument::database());
    project.setForwardOnly(true);
    if (project.exec(QStringLiteral("SELECT id, name, headline_left, headline_center, headline_right, "
                                    "footer_left, footer_center, footer_right, createdate FROM kvz"))) {
        while (project.next()) {
            QVariantList values{project.value(0).toInt()};
            for (int i = 1; i < 8; ++i)
                values << project.value(i).toString();
            values << dateTimeOrNull(project.value(8));
            if (!insertRow(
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

    QSqlQuery locked(*KVZDocument::database());
    locked.setForwardOnly(true);
    if (locked.exec(QStringLiteral("SELECT id, user_id, creation_date FROM entry WHERE locked != 0"))) {
        while (locked.next()) {
            // For the app: a report without user id or creation date has NULL there.
            if (!insertRow(
                    md,
                    QStringLiteral("INSERT INTO locked_reports (id, user_id, creation_date) "
                                   "VALUES (:id, :user_id, :creation_date)"),
                    {locked.value(0).toInt(), textOrNull(locked.value(1)), dateTimeOrNull(locked.value(2))}))
                return false;
        }
    }

    if (!md.commit()) {
        KVZDocumentsDbConnection::showSqlError(md.lastError());
        return false;
    }
    KVZMasterDataExport::noteExport(*document);
    return true;
}
