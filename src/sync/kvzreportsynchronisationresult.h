#pragma once

#include <QObject>
#include <QString>

// The outcome of one report of an exchange-file import, listed by the import's
// summary: 1 merged; -1 the diary's copy is locked; -2 a database error; -4 a newer
// version was imported already; -5 the report was deleted in the diary.
class KVZReportSynchronisationResult : public QObject
{
    Q_OBJECT
public:
    enum Code
    {
        Merged = 1,
        Locked = -1,
        DatabaseError = -2,
        NewerImported = -4,
        Deleted = -5
    };

    explicit KVZReportSynchronisationResult(QObject* parent = nullptr);
    KVZReportSynchronisationResult(const QString& exchangeFile, const QString& reportNumber,
                                   const QString& diaryNumber, const QString& userId, bool replaced,
                                   int resultCode, QObject* parent = nullptr);
    ~KVZReportSynchronisationResult() override;

    QString exchangeFile;
    QString reportNumber;  // the file's number, or the diary copy's for -1 and -4
    QString diaryNumber;   // the number in the diary for 1 and -2, else empty
    QString userId;        // the file's user id; empty for -5
    bool replaced = false; // a -2 whose append failed while it replaced a diary copy
    int resultCode = 0;
};
