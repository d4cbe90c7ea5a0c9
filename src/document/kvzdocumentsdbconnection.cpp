#include "kvzdocumentsdbconnection.h"

#include "kvzforeigndatabase.h"
#include "kvzmessagebox.h"

#include <QSqlError>

QString KVZDocumentsDbConnection::pathFor(const QString& diaryPath)
{
    // Without a diary name the cut would leave a bare ".kzd" in the working folder.
    if (diaryPath.size() <= 4)
        return QString();
    return diaryPath.left(diaryPath.size() - 4) + QStringLiteral(".kzd");
}

void KVZDocumentsDbConnection::showSqlError(const QSqlError& error)
{
    KVZMessageBox::warning(nullptr, QStringLiteral("SQL Error"), error.text());
}

KVZDocumentsDbConnection::KVZDocumentsDbConnection(const QString& path)
{
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConnectionName));
    registered = true;
    db.setDatabaseName(path);
    if (!db.open()) {
        openError = db.lastError().text();
        return;
    }
    // The side file lies beside the diary and may have come with it from anywhere.
    const QSqlError disarmed = KVZForeignDatabase::disarm(db);
    if (disarmed.type() != QSqlError::NoError) {
        openError = disarmed.text();
        db.close();
    }
}

KVZDocumentsDbConnection::~KVZDocumentsDbConnection()
{
    close();
}

void KVZDocumentsDbConnection::close()
{
    if (!registered)
        return;
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
    registered = false;
}
