#include "kvzdictationrecords.h"

#include "kvzdocument.h"
#include "kvzmessagebox.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
QString& lastErrorText()
{
    static QString text;
    return text;
}

bool failed(const QSqlQuery& query)
{
    if (!query.lastError().isValid())
        return false;
    lastErrorText() = query.lastError().text();
    KVZDictationRecords::showSqlError(lastErrorText());
    return true;
}
} // namespace

KVZDictationRecords::Read KVZDictationRecords::read(int id, Recording& recording, bool withRecording)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(withRecording ? QStringLiteral("SELECT recording_status, recording, recording_date, "
                                                 "recording_time FROM audio WHERE id = :id")
                                : QStringLiteral("SELECT recording_status FROM audio WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return Read::NotFound;
    recording.status = query.value(0).toInt();
    if (withRecording) {
        recording.bytes = query.value(1).toByteArray();
        recording.date = query.value(2).toDate();
        recording.time = query.value(3).toTime();
    }
    return failed(query) ? Read::Failed : Read::Found;
}

int KVZDictationRecords::insert(const QByteArray& bytes, const QDate& date, const QTime& time)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(
        QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                       "VALUES (:recording, :recording_date, :recording_time, :recording_status)"));
    query.bindValue(QStringLiteral(":recording"), bytes);
    query.bindValue(QStringLiteral(":recording_date"), date);
    query.bindValue(QStringLiteral(":recording_time"), time);
    query.bindValue(QStringLiteral(":recording_status"), int(Pending));
    query.exec();
    if (failed(query))
        return -1;
    return query.lastInsertId().toInt();
}

bool KVZDictationRecords::setStatus(int id, int status)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("UPDATE audio SET recording_status = :newStatus WHERE id = :audioId"));
    query.bindValue(QStringLiteral(":newStatus"), status);
    query.bindValue(QStringLiteral(":audioId"), id);
    query.exec();
    return !failed(query);
}

void KVZDictationRecords::showSqlError(const QString& text)
{
    KVZMessageBox::plain(nullptr, QMessageBox::Warning, QStringLiteral("SQL Error"), text);
}

QString KVZDictationRecords::lastError()
{
    return lastErrorText();
}
