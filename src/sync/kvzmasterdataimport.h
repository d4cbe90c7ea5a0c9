#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class KVZDocument;
class KVZReportSynchronisation;
class KVZSqlTableModel;
class QSqlQuery;

// The master data of an exchange file taken into the open diary: the project
// record's texts and both company lists, which the file's company rows replace with
// their own ids. A diary company the file lacks stays when a report names it or when
// the mobile app cannot have known it when it wrote the file (no master-data export that
// carried it was old enough then), else it is deleted; the worker lists those it kept and
// those it deleted (the file cannot tell which export the app had read, so a deletion may be
// wrong and must be seen). Everything is written in one document
// transaction: the lists' removals before any new row, so that a company may change lists under its id, and
// any failure takes back all of it.
class KVZMasterDataImport
{
    Q_DECLARE_TR_FUNCTIONS(KVZReportSynchronisation)

public:
    KVZMasterDataImport(KVZReportSynchronisation& sync, QSqlDatabase db, const QString& path);

    // 0 done, 1 refused, 2 failed with nothing kept, 3 the diary has no project
    // record of the file's id.
    int run(bool& masterDataImported);

    // The values of one company row as the list takes them: texts trimmed, NULL as
    // an empty text, NULL numbers as 0.
    static QHash<QString, QVariant> companyValues(const QSqlQuery& query);

private:
    int diaryFrozenCopies() const;
    bool askToClearLists();
    int takeProjectRecord(bool& masterDataImported);
    // clearAll: the user asked to empty the lists; only companies that reports name stay.
    bool replaceLists(bool clearAll);
    // The ids of the file's companies that a list takes.
    QSet<int> fileCompanyIds() const;
    // Removes every row of the list but those kept; false when a removal fails.
    bool removeUnkept(KVZSqlTableModel* list, const QSet<int>& fileIds, const QSet<int>& named,
                      bool clearAll);
    bool raiseCompanyCounter(int largestId, QString& error);
    QString listNotImported() const;
    // Takes back everything written, shows the failure and answers 2.
    int fail(const QString& title, const QString& text, bool& masterDataImported);

    KVZReportSynchronisation& sync;
    KVZDocument* document;
    QSqlDatabase db;
    QString path;
    bool inTransaction = false;
    // Companies the mobile app had when it wrote the file: ids up to this one; -1 none.
    int exportedUpTo = -1;
    // The companies kept although the file lacks them, as the summary names them.
    QStringList kept;
    // The companies deleted because the file lacks them, as the summary describes them.
    QStringList deleted;
};
