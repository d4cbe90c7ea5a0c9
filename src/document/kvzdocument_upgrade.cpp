/*
 * Forwards calls on KVZDocument: checking, finding a backup and restoring it go to
 * KVZIntegrityCheck, schema reading to KVZSchemaInfo, version comparison and rollback to
 * KVZDocumentUpgrade. Nothing is computed or kept here, so a change of behaviour belongs in those
 * classes. Only the table reading and the rollback hand over this document's own state.
 */
#include "kvzdocument.h"

#include "kvzdocumentupgrade.h"
#include "kvzintegritycheck.h"
#include "kvzschemainfo.h"

QString KVZDocument::checkDbIntegrity(QSqlDatabase database)
{
    return KVZIntegrityCheck::check(database);
}

QString KVZDocument::getBackupFile4Restore(const QString& path, int& found)
{
    return KVZIntegrityCheck::findBackup(path, found);
}

int KVZDocument::restoreBackupFile(const QString& path, const QString& backup, QString& newName,
                                   QString& error)
{
    return KVZIntegrityCheck::restore(path, backup, newName, error);
}

QHash<QString, QHash<QString, QString>> KVZDocument::read_tables_info() const
{
    return KVZSchemaInfo::readTables(db);
}

QHash<QString, QString> KVZDocument::read_fields_info(const QString& createStatement) const
{
    return KVZSchemaInfo::readFields(createStatement);
}

bool KVZDocument::isNewerFileVersion(const QString& version)
{
    return KVZDocumentUpgrade::isNewerFileVersion(version);
}

void KVZDocument::rollbackTransaction()
{
    KVZDocumentUpgrade(*this).rollbackTransaction();
}
