#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class KVZReportSynchronisation;
struct KVZRecordWithInternalDocument;
class QSqlQuery;

// The merge of one exchange file's reports into the open diary. Every report is
// one document transaction: it is appended (or replaces the diary's copy under
// its id and number) with all its rows, or, after any failure, leaves nothing.
// Each report handled gets one outcome record in the worker's result list.
class KVZReportMerge
{
    Q_DECLARE_TR_FUNCTIONS(KVZReportSynchronisation)

public:
    KVZReportMerge(KVZReportSynchronisation& sync, QSqlDatabase db, const QString& path,
                   const QDateTime& importVersion);

    // 0, or 1 after the box when the file's reports cannot be read.
    int run(int reportTotal, int reportOffset, int& reportCounter);

private:
    // One report of the file, its columns by name after the NULL defaults.
    struct FileReport
    {
        int fileEntryId = 0;
        QHash<QString, QVariant> values;
        QString number;
        QString userId;
        QDateTime creationDate; // invalid when missing or no date and time
    };

    static FileReport readRow(const QSqlQuery& query);
    // A report without identity that was made in this diary and deleted there since.
    bool wasDeleted(int fileEntryId) const;
    void mergeReport(FileReport& report);
    // The attached documents that the report's materials and deliveries name.
    QList<KVZRecordWithInternalDocument> documentsNamedBy(int entryId) const;
    // The file's dictation of the report stored, its new id in the report's values;
    // false when it is missing or cannot be stored.
    bool importDictation(FileReport& report);
    // The child rows, in their order; false when one failed.
    bool importChildren(int newEntryId, int fileEntryId, bool replacesEntry);
    // Writes the report counter and commits; false when either fails.
    bool commit();
    // Takes the report's changes back, a widening of the numbers with them.
    void rollBack(bool numbersWidened);
    void record(const QString& reportNumber, const QString& diaryNumber, const QString& userId, bool replaced,
                int code);

    KVZReportSynchronisation& sync;
    QSqlDatabase db;
    QString path;
    QDateTime importVersion;
};
