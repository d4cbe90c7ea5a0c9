#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

class QWidget;

// The rows of table audio on the document connection: the dictations of the reports,
// each an mp3 recording with its date, time and status.
class KVZDictationRecords
{
public:
    enum Status
    {
        Pending = 1,
        Completed = 2
    };

    struct Recording
    {
        QByteArray bytes;
        QDate date;
        QTime time;
        int status = 0;
    };

    enum class Read
    {
        Found,
        NotFound, // the statement failed or found no row
        Failed    // a row was read, and then the query reported an error
    };

    // The dictation's row; without withRecording the recording itself is not read.
    static Read read(int id, Recording& recording, bool withRecording = true);
    // A new row with status 1; its id, or -1 after the box "SQL Error".
    static int insert(const QByteArray& bytes, const QDate& date, const QTime& time);
    // False after the box "SQL Error".
    static bool setStatus(int id, int status);

    // The warning "SQL Error" with the database's text, without parent.
    static void showSqlError(const QString& text);
    // The last error of the last statement run here.
    static QString lastError();
};
