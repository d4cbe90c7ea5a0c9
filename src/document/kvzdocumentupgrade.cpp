/*
 * Tells whether a version text is newer than the program's own, without touching a document, and
 * takes back an open transaction on the document's database.
 */
#include "kvzdocumentupgrade.h"

#include "kvzdocument.h"
#include "kvzlog.h"

#include <QSqlError>
#include <QSqlQuery>

KVZDocumentUpgrade::KVZDocumentUpgrade(KVZDocument& doc) : doc(doc) {}

bool KVZDocumentUpgrade::isNewerFileVersion(const QString& version)
{
    if (version.isEmpty())
        return false;
    const QString program = QLatin1String(KVZDocument::CurrentFileVersion);
    bool ok[4] = {false, false, false, false};
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok[0], 10);
    const int minor = version.section(QLatin1Char('.'), 1, 1).toInt(&ok[1], 10);
    const int programMajor = program.section(QLatin1Char('.'), 0, 0).toInt(&ok[2], 10);
    const int programMinor = program.section(QLatin1Char('.'), 1, 1).toInt(&ok[3], 10);
    // A text such as "1" has no second part and therefore counts as not newer.
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return false;
    // Numbers are compared, so 0.10 ranks above 0.9.
    return major > programMajor || (major == programMajor && minor > programMinor);
}

void KVZDocumentUpgrade::rollbackTransaction()
{
    if (doc.transactionDepth > 0) {
        QSqlQuery query(*KVZDocument::database());
        if (!query.exec(QStringLiteral("ROLLBACK TRANSACTION")))
            qCDebug(kvzLog) << query.lastError();
    }
    // The depth is reset even if the rollback failed.
    doc.transactionDepth = 0;
}
