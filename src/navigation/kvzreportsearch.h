#pragma once

#include "kvzdocument.h"
#include "kvzsearchmatcher.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <functional>

class KVZSqlTableModel;

// The full-text search over every report of a document, in the order of the
// all-reports model. Reports whose section models exist are read from those
// models (pending edits included); the others, unless every report's models
// are asked for, from one query per section table, with each value converted
// to the type its model declares.
class KVZReportSearch
{
    Q_DECLARE_TR_FUNCTIONS(KVZSearchWidget)

public:
    struct SectionHits
    {
        QString name;
        int count = 0;
    };
    struct ReportHits
    {
        int id = -1;
        QString title;
        int total = 0;
        QList<SectionHits> sections;
    };
    // The translated names of the nine sections, in search order.
    static QStringList sectionNames();

    KVZReportSearch(KVZDocument* document, const KVZSearchMatcher& matcher, bool everyReportModels);

    // Asked before each report and each row of a whole-table pass; when it says
    // yes, run() ends with the reports finished so far.
    void setCancelCheck(std::function<bool()> check) { cancelCheck = std::move(check); }
    bool wasCancelled() const { return cancelled; }

    QList<ReportHits> run();
    // Hits of section 1..9 of the report in that row of the all-reports model.
    int searchSection(int section, int row);
    bool matchCompany(const QVariant& companyId);

private:
    using RowHits = std::function<int(int entryId, const QVector<QVariant>& values)>;
    using RowVisit = std::function<void(int entryId, const QVector<QVariant>& values)>;
    int count(KVZDocument::EntrySection section, int entryId, const QStringList& columns, int slot,
              const RowHits& hits);
    void streamBulk(KVZDocument::EntrySection section, const QStringList& columns, const RowVisit& visit);
    bool readsModels(int entryId) const;
    bool stopNow();
    int allColumn(const QString& field);
    int rowHits(const QVector<QVariant>& values);
    int countTable(KVZDocument::EntrySection section, int entryId, const QStringList& fields);
    int countPhotos(int entryId);
    bool deficiencyMatches(int entryId, int deficiencyId);
    void indexCompanies();

    KVZDocument* document;
    KVZSqlTableModel* all;
    KVZSearchMatcher matcher;
    bool everyReportModels;
    std::function<bool()> cancelCheck;
    bool cancelled = false;
    // Hits per slot from one pass over a table: report id -> hits.
    QHash<int, QHash<int, int>> bulkCounts;
    QSet<QPair<int, int>> matchedDeficiencies;
    bool deficienciesRead = false;
    QHash<int, QPair<KVZSqlTableModel*, int>> companies;
    bool companiesIndexed = false;
    QHash<QString, int> allColumns;
};
