#include "kvzdocument.h"

#include "kvzintegritycheck.h"
#include "kvzschemainfo.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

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
    if (version.isEmpty())
        return false;
    const QString program = QLatin1String(CurrentFileVersion);
    bool ok[4] = {false, false, false, false};
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok[0], 10);
    const int minor = version.section(QLatin1Char('.'), 1, 1).toInt(&ok[1], 10);
    const int programMajor = program.section(QLatin1Char('.'), 0, 0).toInt(&ok[2], 10);
    const int programMinor = program.section(QLatin1Char('.'), 1, 1).toInt(&ok[3], 10);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return false;
    return major > programMajor || (major == programMajor && minor > programMinor);
}

void KVZDocument::rollbackTransaction()
{
    if (transactionDepth > 0) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("ROLLBACK TRANSACTION")))
            qDebug() << query.lastError();
    }
    transactionDepth = 0;
}
