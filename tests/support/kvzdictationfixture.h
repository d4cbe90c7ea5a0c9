#pragma once

#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvztestsupport.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

// Dictations in a test diary.
namespace KvzTest {
// The two-second mp3 kept in tests/data/dictation.
inline QString recordingPath()
{
    return dataDir() + QStringLiteral("/dictation/diktat.mp3");
}

inline QByteArray recordingBytes()
{
    QFile file(recordingPath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A row of table audio; its id, -1 when the insert failed.
inline int insertDictation(const QByteArray& recording, int status, const QDate& date = QDate(2024, 3, 5),
                           const QTime& time = QTime(7, 45))
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(
        QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                       "VALUES (?, ?, ?, ?)"));
    query.addBindValue(recording);
    query.addBindValue(date.isValid() ? QVariant(date) : QVariant(QStringLiteral("kein Datum")));
    query.addBindValue(time.isValid() ? QVariant(time) : QVariant(QStringLiteral("keine Zeit")));
    query.addBindValue(status);
    return query.exec() ? query.lastInsertId().toInt() : -1;
}

// The report's dictation: a new row of table audio referenced by the report, stored.
inline int addDictation(KVZDocument* doc, int reportId, const QByteArray& recording, int status,
                        const QDate& date = QDate(2024, 3, 5), const QTime& time = QTime(7, 45))
{
    const int id = insertDictation(recording, status, date, time);
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    all->setDataById(reportId, QStringLiteral("progress_audio_id"), id, Qt::EditRole);
    all->submitAll();
    return id;
}

// The dictation's status, -1 when its row is gone.
inline int dictationStatus(int id)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("SELECT recording_status FROM audio WHERE id = ?"));
    query.addBindValue(id);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
} // namespace KvzTest
